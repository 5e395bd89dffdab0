#pragma once
// The branch's warehouses and their settings, as a page of its own. A stand-in until the screen
// itself comes: it shows its name.

#include "ui/app_screen.h"

class WarehousesScreen : public AppScreen {
    Q_OBJECT
public:
    explicit WarehousesScreen(BusinessController& controller, QWidget* parent = nullptr);
};
