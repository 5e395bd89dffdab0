#pragma once
// The first-run wizard. For now a placeholder that names itself; the wizard comes with the entry screens.

#include "ui/app_screen.h"

class QLabel;

class OnboardingScreen : public AppScreen {
    Q_OBJECT
public:
    explicit OnboardingScreen(BusinessController& controller, QWidget* parent = nullptr);

protected:
    void retranslate() override;

private:
    QLabel* _text;
};
