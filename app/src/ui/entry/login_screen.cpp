#include "ui/entry/login_screen.h"

#include "i18n/strings.h"
#include "state/business_controller.h"

#include <QLabel>
#include <QVBoxLayout>

LoginScreen::LoginScreen(BusinessController& controller, QWidget* parent)
    : QWidget(parent), _controller(controller) {
    setObjectName(QStringLiteral("loginScreen"));
    auto* layout = new QVBoxLayout(this);
    _text = new QLabel(this);
    _text->setObjectName(QStringLiteral("loginScreenText"));
    _text->setTextFormat(Qt::PlainText);
    _text->setAlignment(Qt::AlignCenter);
    layout->addWidget(_text);
    retranslate();
}

void LoginScreen::retranslate() {
    _text->setText(_controller.strings().signInHint());
}
