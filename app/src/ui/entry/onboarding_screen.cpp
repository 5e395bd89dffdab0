#include "ui/entry/onboarding_screen.h"

#include "i18n/strings.h"
#include "state/business_controller.h"

#include <QLabel>
#include <QVBoxLayout>

OnboardingScreen::OnboardingScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(QStringLiteral("onboardingScreen"));
    auto* layout = new QVBoxLayout(this);
    _text = new QLabel(this);
    _text->setObjectName(QStringLiteral("onboardingScreenText"));
    _text->setTextFormat(Qt::PlainText);
    _text->setAlignment(Qt::AlignCenter);
    layout->addWidget(_text);
    retranslate();
}

void OnboardingScreen::retranslate() {
    _text->setText(controller().strings().appTitle());
}
