#pragma once
// The recipe of one semi-finished stock item in a floating document window: loads what the
// semi-finished card needs (the stock items and the chef flags) and hosts that card.

#include "ui/app_screen.h"
#include "ui/menu/menu_data.h"

#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class QVBoxLayout;
class SemiCard;

class SemiRecipeWindow : public AppScreen {
    Q_OBJECT
public:
    SemiRecipeWindow(BusinessController& controller, InventoryItem item,
                     std::optional<QString> versionId = std::nullopt, QWidget* parent = nullptr);

    QCoro::Task<void> load();
    const std::optional<MenuData>& data() const { return _data; }
    SemiCard* card() const;

private:
    void _showCard();

    InventoryItem _item;
    std::optional<QString> _versionId;
    std::optional<MenuData> _data;
    QVBoxLayout* _layout;
    QWidget* _waiting;
    QPointer<SemiCard> _card;
};

// Opens the window (a full page where there is no window area); completes when it is closed.
QCoro::Task<void> openSemiRecipe(QWidget* context, BusinessController& c, InventoryItem item,
                                 std::optional<QString> versionId = std::nullopt);
