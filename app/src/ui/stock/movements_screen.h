#pragma once
// The movements of one item at a warehouse, as a page of its own. For now only its title: the
// stock reports bring the list.

#include "ui/app_screen.h"

#include <QJsonObject>
#include <optional>

class MovementsScreen : public AppScreen {
    Q_OBJECT
public:
    MovementsScreen(BusinessController& controller, QJsonObject warehouse, QJsonObject item,
                    std::optional<QJsonObject> balance, bool embedded = false, QWidget* parent = nullptr);
};
