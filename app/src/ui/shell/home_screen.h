#pragma once
// The signed-in main screen. For now it greets the user by name; the sections come with the app shell.

#include "ui/app_screen.h"

class QLabel;

class HomeScreen : public AppScreen {
    Q_OBJECT
public:
    explicit HomeScreen(BusinessController& controller, QWidget* parent = nullptr);

protected:
    void apply() override;

private:
    QLabel* _text;
};
