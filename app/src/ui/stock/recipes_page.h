#pragma once
// The recipes of the menu's products. A stand-in until the page itself comes: it shows the page's
// name.

#include "ui/app_screen.h"

class RecipesPage : public AppScreen {
    Q_OBJECT
public:
    explicit RecipesPage(BusinessController& controller, QWidget* parent = nullptr);
};
