#pragma once
// The sign-in screen. For now it only shows its hint; the sign-in form comes with the entry screens.

#include <QWidget>

class BusinessController;
class QLabel;

class LoginScreen : public QWidget {
    Q_OBJECT
public:
    explicit LoginScreen(BusinessController& controller, QWidget* parent = nullptr);
    void retranslate();

private:
    BusinessController& _controller;
    QLabel* _text;
};
