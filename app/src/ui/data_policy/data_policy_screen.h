#pragma once
// The personal-data policy the user accepts. For now it shows the policy's title; the screen comes with the
// data policy feature.

#include "ui/app_screen.h"

class QLabel;

class DataPolicyScreen : public AppScreen {
    Q_OBJECT
public:
    explicit DataPolicyScreen(BusinessController& controller, QWidget* parent = nullptr);

protected:
    void apply() override;

private:
    QLabel* _text;
};
