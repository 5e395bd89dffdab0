#pragma once
// The signed-in main screen. For now it greets the user by name; the sections come with the app shell.

#include <QWidget>

class BusinessController;
class QLabel;

class HomeScreen : public QWidget {
    Q_OBJECT
public:
    explicit HomeScreen(BusinessController& controller, QWidget* parent = nullptr);
    void retranslate();

private:
    BusinessController& _controller;
    QLabel* _text;
};
