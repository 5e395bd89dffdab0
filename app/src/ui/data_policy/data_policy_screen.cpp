#include "ui/data_policy/data_policy_screen.h"

#include "state/business_controller.h"

#include <QLabel>
#include <QVBoxLayout>

DataPolicyScreen::DataPolicyScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(QStringLiteral("dataPolicyScreen"));
    auto* layout = new QVBoxLayout(this);
    _text = new QLabel(this);
    _text->setObjectName(QStringLiteral("dataPolicyScreenText"));
    _text->setTextFormat(Qt::PlainText);
    _text->setAlignment(Qt::AlignCenter);
    layout->addWidget(_text);
    apply();
}

void DataPolicyScreen::apply() {
    const std::optional<DataPolicy>& policy = controller().dataPolicy();
    _text->setText(policy ? policy->title : QString());
}
