#pragma once
// What the menu page lends the pieces that act for it (its row actions and its bulk actions):
// its widget, the calls its flows run under, what it shows, and its loads. The pieces are parts
// of the page and live exactly as long as it does.

#include "state/menu/menu_snapshot.h"
#include "ui/menu/menu_data.h"
#include "ui/menu/menu_rules.h"

#include <QCoro/QCoroTask>

#include <optional>

class BusinessController;
class QWidget;
class TabroScreenCalls;

class MenuHost {
public:
    virtual QWidget* page() const = 0;
    virtual BusinessController& business() const = 0;
    virtual TabroScreenCalls& flows() = 0;
    virtual const std::optional<MenuData>& menu() const = 0;
    virtual MenuView listView() const = 0;
    // The whole load (quiet: its failure shows nothing), or only the place's summary and
    // prices; a flow awaits them as its steps.
    virtual QCoro::Task<void> reload(bool quiet) = 0;
    virtual QCoro::Task<void> reloadScope() = 0;
    virtual void refresh() = 0;
    // Someone answered that the category holds dishes: it no longer looks like add-ons.
    virtual void holdsDishes(const QString& categoryId) = 0;

protected:
    ~MenuHost() = default;
};
