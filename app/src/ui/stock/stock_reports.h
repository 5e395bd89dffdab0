#pragma once
// The goods movement (turnover) page of the branch's warehouses. A stand-in until the page itself
// comes: it shows the page's name.

#include "ui/app_screen.h"

#include <QJsonObject>
#include <QList>

class TurnoverTab : public AppScreen {
    Q_OBJECT
public:
    TurnoverTab(BusinessController& controller, QJsonObject warehouse, QList<QJsonObject> warehouses,
                QWidget* parent = nullptr);
};
