#pragma once
// The actions of the menu list's rows: a dish's stop and return, a channel of a dish or a
// category, a price of a size for the view's place (asking first when branches below keep their
// own), the two answers of the add-ons hint, and the message after each with its undo. Each runs
// as a flow of the page under the key of its record, so actions on different rows may overlap.

#include "state/menu/dish_records.h"
#include "state/menu/menu_scope_records.h"

#include <QCoro/QCoroTask>

#include <QString>

#include <optional>

class MenuHost;
class MenuTexts;

// A channel switched for a dish or for a category.
struct MenuChannelChange {
    // What the message names.
    QString name;
    QString code;
    bool on = false;
    std::optional<QString> productId;
    std::optional<QString> categoryId;
};

class MenuRowActions {
public:
    explicit MenuRowActions(MenuHost& host) : _host(host) {}

    // A stop asks a reason; a return (the dish is off in `off` branches) asks to confirm. Then
    // the menu reloads quietly and the message offers the undo.
    QCoro::Task<void> stop(Dish dish, int off);
    // Then the summary and prices reload.
    QCoro::Task<void> channel(MenuChannelChange change);
    // A new whole price of the size for the place, and (when the user wants it the same
    // everywhere) for each level below that keeps its own. Gives the server's refusal text, or
    // none after success or a cancel.
    QCoro::Task<std::optional<QString>> savePrice(DishSize size, std::optional<MenuScopePrice> price,
                                                  qint64 whole);
    // The hint's answers: off on the site and the app, or "these are dishes".
    QCoro::Task<void> addonsOff(QString categoryId, QString name);
    QCoro::Task<void> addonsAreDishes(QString categoryId, QString name);
    // Tells what was done, while the page is shown, with the undo of the change when the answer
    // named one: 30 s after a bulk action (many), else 10 s.
    void done(const QString& message, std::optional<QString> changeId, bool many = false);

    // "для всей сети", a city's or a branch's words for the view's place.
    QString where() const;
    QString where(const MenuTexts& texts) const;
    QString branchName(const QString& id) const;

private:
    void undo(QString changeId);

    MenuHost& _host;
};
