#include "ui/data_policy/data_policy_screen.h"

#include "i18n/strings.h"
#include "state/business_controller.h"

#include <QLabel>
#include <QVBoxLayout>

DataPolicyScreen::DataPolicyScreen(BusinessController& controller, QWidget* parent)
    : QWidget(parent), _controller(controller) {
    setObjectName(QStringLiteral("dataPolicyScreen"));
    auto* layout = new QVBoxLayout(this);
    _text = new QLabel(this);
    _text->setObjectName(QStringLiteral("dataPolicyScreenText"));
    _text->setTextFormat(Qt::PlainText);
    _text->setAlignment(Qt::AlignCenter);
    layout->addWidget(_text);
    retranslate();
}

void DataPolicyScreen::retranslate() {
    _text->setText(_controller.dataPolicy() ? _controller.dataPolicy()->title : QString());
}
