#include "ui/shell/home_screen.h"

#include "state/business_controller.h"

#include <QLabel>
#include <QVBoxLayout>

HomeScreen::HomeScreen(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(QStringLiteral("homeScreen"));
    auto* layout = new QVBoxLayout(this);
    _text = new QLabel(this);
    _text->setObjectName(QStringLiteral("homeScreenText"));
    _text->setTextFormat(Qt::PlainText);
    _text->setAlignment(Qt::AlignCenter);
    layout->addWidget(_text);
    apply();
}

void HomeScreen::apply() {
    _text->setText(controller().displayName().value_or(QString()));
}
