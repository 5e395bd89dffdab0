#pragma once
// The items page (folder tree of stock items) of one warehouse. A stand-in until the page itself
// comes: it shows the page's name.

#include "ui/app_screen.h"

#include <QJsonObject>

class NomenclaturePage : public AppScreen {
    Q_OBJECT
public:
    NomenclaturePage(BusinessController& controller, QJsonObject warehouse, QWidget* chooser = nullptr, QWidget* parent = nullptr);
};
