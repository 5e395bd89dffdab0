#pragma once
// A dish (product) as its card reads it: texts, category, the "new" mark, and its sizes with their
// production place. Read once; a member of another type reads as none, codes stay as they came, and
// the object as received is kept for the saves that patch against it.

#include "state/common/record_info.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One size (variant) of a dish.
struct DishSize {
    QString id;
    // What a save of its packaging or composition sends when the block has none of its own.
    std::optional<qint64> version;
    // Texts in their text form: a number by its digits, "" for none.
    QString name;
    QString nameKk;
    QString sizeLabel;
    QString sizeLabelKk;
    // None when the server did not say (a new size then follows the row before it).
    std::optional<bool> productionRequired;
    bool assemblyOnly = false;
    std::optional<QString> stationId;
    bool stationMissing = false;
    // On sale.
    bool active = false;
    // "COMPOSITE" for a bundle, another kind as it came; "" for none.
    QString kind;
    // The network's price, exact decimal text; none when it has none.
    std::optional<QString> price;
    QJsonObject raw;

    RECORD_FIELDS(DishSize)
    bool operator==(const DishSize&) const = default;
    // The unit cost of a size's cost answer (GET /product-variants/{id}/cost) as exact decimal
    // text; none when it names none.
    static std::optional<QString> unitCostOf(const QJsonObject& answer);
    bool cooked() const { return productionRequired.value_or(false); }
    // The version in the keys of the blocks made for it: a new version keeps none made for the old.
    QString versionKey() const { return version ? QString::number(*version) : QString(); }
};

struct Dish {
    QString id;
    // The server code its sizes' codes are made from; "" for none.
    QString code;
    // What a save sends in If-Match; none refuses the save.
    std::optional<qint64> version;
    QString name;
    QString nameKk;
    QString description;
    QString descriptionKk;
    std::optional<QString> categoryId;
    bool isNew = false;
    // The last day of the mark, as the server wrote it.
    std::optional<QString> newUntil;
    bool active = false;
    // Addresses: text only, "" for none.
    QString imageUrl;
    QString imageThumbUrl;
    QList<DishSize> sizes;
    // It lacks its Kazakh texts: the Kazakh name is missing, or a description is given without its
    // Kazakh one. An empty Kazakh name counts as given.
    bool untranslated = false;
    QJsonObject raw;

    RECORD_FIELDS(Dish)
    bool operator==(const Dish&) const = default;
    // The id alone, read as fromJson reads it.
    static QString idIn(const QJsonObject& json);
    // Whether a dish, or another record with the same texts, lacks its Kazakh texts as above.
    static bool untranslatedIn(const QJsonObject& json);
    // The production place of the sizes: none when a size lacks one, the empty text for assembly
    // without a kitchen, else the station of the first cooked size (or of the first size).
    std::optional<QString> place() const;
    // Some size lacks its production place.
    bool placeMissing() const;
};

// One price row of a size. Rows are never edited: a new one closes the one in force.
struct DishPrice {
    QString id;
    // "NETWORK", "CITY", "RESTAURANT" or another scope as it came.
    QString scopeType;
    QString cityId;
    QString restaurantId;
    // None (or an empty text): every channel.
    std::optional<QString> channel;
    std::optional<QString> aggregator;
    // Exact decimal text.
    std::optional<QString> price;
    std::optional<QDateTime> validFrom;
    // None: open-ended.
    std::optional<QDateTime> validTo;
    std::optional<QString> reason;
    QJsonObject raw;

    RECORD_FIELDS(DishPrice)
    bool operator==(const DishPrice& other) const { return raw == other.raw; }
};

// The network's menu checks: the share of a price that the cost should stay within, in percent.
struct MenuCostChecks {
    // Exact decimal texts; none when the answer names none.
    std::optional<QString> costMinPercent;
    std::optional<QString> costMaxPercent;
    // The least quantity of a recipe line in its base unit that is not taken for a slip.
    std::optional<QString> minBaseQty;

    RECORD_FIELDS(MenuCostChecks)
    bool operator==(const MenuCostChecks&) const = default;
};

// One line of a size's packaging: for an order type, a stock item and how many go with the dish.
struct SizePackagingLine {
    // Texts in their text form: a number by its digits, "" for none.
    QString orderType;
    // None when the line names no item.
    std::optional<QString> itemId;
    QString qty;

    RECORD_FIELDS(SizePackagingLine)
    bool operator==(const SizePackagingLine&) const = default;
};

// A size's packaging (GET /product-variants/{id}/packaging) with the version its save sends.
struct SizePackagingRecord {
    // A whole number only.
    std::optional<qint64> version;
    // A line that is not an object stays in its place, as an empty one.
    QList<SizePackagingLine> items;

    RECORD_FIELDS(SizePackagingRecord)
    bool operator==(const SizePackagingRecord&) const = default;
};
