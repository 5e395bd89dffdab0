#pragma once
// The supplier returns page of one warehouse. A stand-in until the page itself comes: it shows
// the page's name and the warehouse choice it was given.

#include "ui/app_screen.h"

#include <QJsonObject>

class ReturnsTab : public AppScreen {
    Q_OBJECT
public:
    ReturnsTab(BusinessController& controller, QJsonObject warehouse, QWidget* chooser = nullptr, QWidget* parent = nullptr);
};
