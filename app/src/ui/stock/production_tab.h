#pragma once
// The cooking (production) page. A stand-in until the page itself comes: it shows the page's
// name.

#include "ui/app_screen.h"

class ProductionTab : public AppScreen {
    Q_OBJECT
public:
    explicit ProductionTab(BusinessController& controller, QWidget* parent = nullptr);
};
