#pragma once
// The first-run wizard. For now a placeholder that names itself; the wizard comes with the entry screens.

#include <QWidget>

class BusinessController;
class QLabel;

class OnboardingScreen : public QWidget {
    Q_OBJECT
public:
    explicit OnboardingScreen(BusinessController& controller, QWidget* parent = nullptr);
    void retranslate();

private:
    BusinessController& _controller;
    QLabel* _text;
};
