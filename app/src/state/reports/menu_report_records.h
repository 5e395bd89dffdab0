#pragma once
// The menu analysis read once: each dish size sold with its ABC and XYZ groups, advice and
// repeat guests, the totals, and the unsold dishes and long stop-list entries beside it.

#include "state/common/record_info.h"
#include "state/common/lazy_records.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// The three ABC letters of a dish: by revenue, sales count and margin ("" for none).
struct MenuAbcGroups {
    bool present = false; // the server sent the groups at all
    QString revenue;
    QString quantity;
    QString margin;

    // The letter of a basis: "revenue", "quantity" or "margin"; "" for another.
    QString of(const QString& basis) const;
    RECORD_FIELDS(MenuAbcGroups)
    bool operator==(const MenuAbcGroups&) const = default;
};

struct MenuRepeat {
    std::optional<qint64> guests; // whole numbers only
    std::optional<qint64> repeated;
    std::optional<QString> sharePct;
    std::optional<QString> categorySharePct;

    bool operator==(const MenuRepeat&) const = default;
    RECORD_FIELDS(MenuRepeat)
};

struct MenuXyz {
    bool present = false;
    QString group; // "X", "Y", "Z" or as it came
    std::optional<QString> variation;

    bool operator==(const MenuXyz&) const = default;
    RECORD_FIELDS(MenuXyz)
};

// Amounts are the decimal texts the server sent (a JSON number by its shortest digits).
struct MenuAbcRow {
    QString variantId;
    QString name;
    QString size;
    QString category;
    std::optional<QString> quantity;
    std::optional<QString> revenue;
    std::optional<QString> cost;
    std::optional<QString> margin;
    std::optional<QString> marginPct;
    std::optional<QString> marginPerSale;
    bool noRecipe = false;
    MenuAbcGroups groups;
    std::optional<QString> previousQuantity;
    std::optional<QString> previousRevenue;
    MenuAbcGroups previousGroups;
    QString adviceCode; // as it came
    QString adviceText;
    // Other dishes of its category to compare with; none when it is the only one.
    bool inCategory = false;
    std::optional<QString> categoryAverageMarginPerSale;
    MenuRepeat repeat;
    MenuXyz xyz;

    // The row's amount of a basis: "revenue", "quantity" or "margin"; none for another.
    std::optional<QString> amountOf(const QString& basis) const;
    RECORD_FIELDS(MenuAbcRow)
    bool operator==(const MenuAbcRow&) const = default;
};

// The analysis' rows, each read into its record when first asked for and kept: a menu of
// thousands shows its first rows without reading every one. Copies share the reads.
class MenuAbcRows : public JsonRows<MenuAbcRow> {
public:
    using JsonRows::JsonRows;
    // What the order and the group counts need of every row, without reading all of it.
    std::optional<QString> amountOf(qsizetype i, const QString& basis) const;
    QString groupOf(qsizetype i, const QString& basis) const;
};

struct MenuAbcTotals {
    std::optional<QString> revenue;
    std::optional<QString> quantity;
    std::optional<QString> margin;
    std::optional<QString> marginPct;

    bool operator==(const MenuAbcTotals&) const = default;
    RECORD_FIELDS(MenuAbcTotals)
};

struct MenuAbcReport {
    MenuAbcRows rows;
    MenuAbcTotals totals;
    MenuAbcTotals previousTotals;
    QString abcAPct;
    QString abcBPct;
    std::optional<QString> xyzXPct;
    std::optional<QString> xyzYPct;
    std::optional<int> xyzWeeks; // none: the server gave no XYZ period
    int repeatDays = 0;
    int repeatMinGuests = 0;
    // The period covers a full repeat window: who came back is known.
    bool repeatKnown = false;

    RECORD_FIELDS(MenuAbcReport)
    bool operator==(const MenuAbcReport&) const = default;
};

struct UnsoldDish {
    QString variantId;
    QString name;
    QString size;
    QString category;
    QString restaurantName;
    QString restaurantId;
    QDate lastSoldOn; // invalid: no sale within the window
    std::optional<QString> daysWithout;

    RECORD_FIELDS(UnsoldDish)
    bool operator==(const UnsoldDish&) const = default;
};

struct StopListEntry {
    QString variantId;
    QString name;
    QString size;
    QString restaurantName;
    QString restaurantId;
    QString channel;
    QString reason;
    QString since; // the moment as the server wrote it
    std::optional<QString> hours;

    RECORD_FIELDS(StopListEntry)
    bool operator==(const StopListEntry&) const = default;
};

struct UnsoldReport {
    bool present = false; // an empty answer shows neither list
    int days = 0;
    QList<UnsoldDish> unsold;
    std::optional<QString> stopListMaxHours;
    QList<StopListEntry> stopList;

    RECORD_FIELDS(UnsoldReport)
    bool operator==(const UnsoldReport&) const = default;
};

// The menu report's load: the analysis ("menu") and the unsold lists ("unsold") together.
struct MenuReportAnswer {
    MenuAbcReport menu;
    UnsoldReport unsold;

    RECORD_FIELDS(MenuReportAnswer)
    bool operator==(const MenuReportAnswer&) const = default;
};
