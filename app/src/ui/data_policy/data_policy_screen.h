#pragma once
// The personal-data policy the user accepts. For now it shows the policy's title; the screen comes with the
// data policy feature.

#include <QWidget>

class BusinessController;
class QLabel;

class DataPolicyScreen : public QWidget {
    Q_OBJECT
public:
    explicit DataPolicyScreen(BusinessController& controller, QWidget* parent = nullptr);
    void retranslate();

private:
    BusinessController& _controller;
    QLabel* _text;
};
