#pragma once
// The register of semi-finished items of one warehouse. A stand-in until the page itself comes:
// it shows the page's name.

#include "ui/app_screen.h"

#include <QJsonObject>

class ItemsRegisterPage : public AppScreen {
    Q_OBJECT
public:
    ItemsRegisterPage(BusinessController& controller, QJsonObject warehouse, QWidget* chooser = nullptr, QWidget* parent = nullptr);
};
