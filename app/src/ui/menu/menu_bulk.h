#pragma once
// The menu list's selection and the bulk actions over it: which dishes are picked (by the key
// "p:" and the dish id), the band with the count, the links that pick every dish of the filter
// or on screen, and the actions the user's rights allow: hide and return, stop and lift,
// channels, add-on groups, another category, and the approval of recipe drafts. A bulk request
// runs under one key, so the band is disabled while it is under way; after it the selection
// empties, the menu reloads quietly and the message offers the undo for 30 s.

#include "state/menu/addon_group_records.h"
#include "state/menu/dish_records.h"
#include "state/menu/menu_category_records.h"
#include "state/menu/menu_change_records.h"
#include "state/menu/recipe_approval_records.h"

#include <QCoro/QCoroTask>

#include <QColor>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class MenuHost;
class MenuRowActions;
class QWidget;
class TabroCallTicket;
class TabroRoute;
struct TabroMenuItem;

class MenuBulk {
public:
    MenuBulk(MenuHost& host, MenuRowActions& actions) : _host(host), _actions(actions) {}

    const QSet<QString>& picked() const { return _picked; }
    bool selecting() const { return _selecting; }
    // A bulk request or approval is under way.
    bool busy() const;
    // The last bulk approval's answer, shown above the list until selecting ends.
    const std::optional<RecipeApprovalReport>& approveReport() const { return _approveReport; }
    // The loaded dishes whose key is picked, in menu order.
    QList<Dish> selectedDishes() const;

    void toggle(const QString& key);
    void pickAll(const QList<Dish>& dishes);
    // Picks or clears the dishes of the ids (the list's box over every row).
    void setPicked(const QStringList& ids, bool picked);
    void toggleSelecting();
    // The filter or the category changed: nothing stays picked.
    void clear() { _picked.clear(); }

    // The band: how many are picked, the links that pick many, and the actions.
    QWidget* band(QWidget* parent);
    // The band's buttons held while a bulk request is under way, and free again after it.
    void hold(QWidget* band);

    // The actions over the dishes given.
    void setActive(QList<Dish> dishes, bool show);
    void stop(QList<Dish> dishes, bool lift);
    void channel(QList<Dish> dishes, QString code, bool on);
    void group(QList<Dish> dishes, AddonGroup group, bool attach);
    void move(QList<Dish> dishes, MenuCategory category);
    // The drafts of the picked dishes' recipes, or every draft of the network.
    QCoro::Task<void> approve(bool allDrafts);

private:
    using Send = std::function<QCoro::Task<MenuChange>()>;
    using Message = std::function<QString()>;
    QWidget* actions(QWidget* band, const QColor& ink);
    void openMenu(QWidget* anchor, std::vector<TabroMenuItem> items);
    bool allows(const char* action) const;
    // The bulk request; after it the quiet reload and the message.
    void send(Send request, Message message);

    MenuHost& _host;
    MenuRowActions& _actions;
    QSet<QString> _picked;
    bool _selecting = false;
    std::optional<RecipeApprovalReport> _approveReport;
    QPointer<TabroRoute> _bulkMenu;
};
