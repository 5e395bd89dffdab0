#pragma once
// The menu page's load as one value: the catalogue, the links and answers the list rules read,
// and the availability summary and prices of the view's place. Read here once, in the order the
// server is asked (MenuApi::snapshot()), so the screens look at typed fields, not at answers.

#include "state/menu_scope_records.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// A record's value as the menu shows and compares it: a string as it is, a number in its
// shortest digits, "true"/"false", "null" for null or missing, "" for a list or an object.
QString menuValueText(const QJsonValue& value);

// One size of a branch menu with its category and dish.
struct MenuRow {
    QJsonObject category;
    QJsonObject product;
    QJsonObject size;
};

// Every size of a branch menu answer, categories, then dishes, then sizes in answer order;
// FormatException when "categories", a "products" or a "variants" is not a list.
QList<MenuRow> menuRows(const QJsonObject& branchMenu);
// The size records of a branch menu answer by id, each with its dish's "availableFrom" as
// "productAvailableFrom"; FormatException when a level of the answer is not a list.
QHash<QString, QJsonObject> menuAvailabilityOf(const QJsonObject& branchMenu);

// The records of the menu. Add-ons of every kind are kept for the look-up by id and their group.
struct MenuCatalogue {
    QList<QJsonObject> categories;
    QList<QJsonObject> products;
    QList<QJsonObject> stations;
    QList<QJsonObject> groups;
    QList<QJsonObject> modifiers;
    QList<QJsonObject> items;
    // None when the user may not see recipes or they did not load.
    std::optional<QList<QJsonObject>> recipes;
    // The current branch's POS menu by size id, each with "productAvailableFrom".
    QHash<QString, QJsonObject> availability;
    QList<QJsonObject> variantStops;
    QList<QJsonObject> modifierStops;
    QList<QJsonObject> flags;
};

// The availability summary and the prices of the view's place; each none when it did not load.
struct MenuScopeSnapshot {
    std::optional<QJsonObject> summary;
    std::optional<QJsonObject> prices;
    // The summary's entries by id, the prices by size id: the first entry of an id counts.
    QHash<QString, MenuSummaryEntry> summaryItems;
    QHash<QString, MenuScopePrice> priceItems;
    // The branches the summary covers.
    int branches = 0;

    static MenuScopeSnapshot of(std::optional<QJsonObject> summary, std::optional<QJsonObject> prices);
    // The summary entry of a dish or category, or none.
    std::optional<MenuSummaryEntry> entryOf(const QString& id) const;
    std::optional<MenuScopePrice> priceOf(const QString& sizeId) const;
};

struct MenuSnapshot {
    MenuCatalogue catalogue;
    // The dishes that have add-on groups; none when the links did not load.
    std::optional<QSet<QString>> withAddons;
    // The categories someone answered are dishes, not add-ons.
    QSet<QString> notAddons;
    MenuScopeSnapshot scope;
};
