#include "ui/shell/home_screen.h"

#include "i18n/strings.h"
#include "state/business_controller.h"

#include <QLabel>
#include <QVBoxLayout>

HomeScreen::HomeScreen(BusinessController& controller, QWidget* parent)
    : QWidget(parent), _controller(controller) {
    setObjectName(QStringLiteral("homeScreen"));
    auto* layout = new QVBoxLayout(this);
    _text = new QLabel(this);
    _text->setObjectName(QStringLiteral("homeScreenText"));
    _text->setTextFormat(Qt::PlainText);
    _text->setAlignment(Qt::AlignCenter);
    layout->addWidget(_text);
    retranslate();
}

void HomeScreen::retranslate() {
    _text->setText(_controller.displayName().value_or(QString()));
}
