#pragma once
// A stored add-on as its card and draft read it: its names, article and price, the group, the sizes that
// offer it and the stock rows written off per add-on sold. Read once; a member of another type reads as none,
// amounts and quantities are exact decimal texts, codes stay as they came.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// A size that offers the add-on.
struct AddonSizeRow {
    QString productVariantId;
    // Decimal text; none is the add-on's general price.
    std::optional<QString> priceDelta;
    bool isDefault = false;
    // The row as received: members this program does not know travel back unchanged.
    QJsonObject raw;

    RECORD_FIELDS(AddonSizeRow)
    bool operator==(const AddonSizeRow&) const = default;
    // A new row that offers the add-on on a size, at the add-on's general price.
    static AddonSizeRow offering(const QString& sizeId);
    // A row the card makes, sent with all three members: a null price for the general one.
    static AddonSizeRow made(const QString& sizeId, const std::optional<QString>& price, bool isDefault);
    // The row with its own price replaced (none: the general price applies), all else as it came.
    AddonSizeRow withPrice(const std::optional<QString>& price) const;
};

// A stock item written off per add-on sold.
struct AddonStockRow {
    QString itemId;
    // None for every size.
    std::optional<QString> productVariantId;
    std::optional<QString> grossQtyDelta;
    std::optional<QString> netQtyDelta;
    std::optional<QString> costInclusion;
    // The row as received: a size's row is sent back unchanged when the general rows are replaced.
    QJsonObject raw;

    RECORD_FIELDS(AddonStockRow)
    bool operator==(const AddonStockRow&) const = default;
    // The row sent back as it came (ids, quantities and cost inclusion unread), in `unit`; the net
    // quantity only where it differs from the gross one.
    QJsonObject sentBack(const QJsonValue& unit) const;
};

// One stock row a save of an add-on's rows sends, in its item's base unit (none goes as null).
struct AddonDeltaLine {
    QString itemId;
    QString qty;
    // Sent only where it differs from qty.
    std::optional<QString> netQty{};
    std::optional<QString> unit{};
    // A single size's row as stored: sent back as it came, in `unit`.
    std::optional<AddonStockRow> stored{};

    bool operator==(const AddonDeltaLine&) const = default;
    QJsonObject toJson() const;
};

struct Addon {
    QString id;
    // Texts in their text form: a number by its digits, "" for none.
    QString name;
    QString nameKk;
    QString article;
    // Decimal text: what the add-on adds to a dish's price.
    std::optional<QString> priceDelta;
    std::optional<QString> groupId;
    // What a save sends in If-Match; none refuses the save.
    std::optional<qint64> version;
    // "ADD" or another kind as it came; "" for none.
    QString kind;
    // Shown only when the server says true.
    bool active = false;
    QList<AddonSizeRow> variants;
    QList<AddonStockRow> deltas;
    // The object as it came, for the cards that still patch against it.
    QJsonObject raw;

    RECORD_FIELDS(Addon)
    bool operator==(const Addon&) const = default;
    // The amount of an add-on's cost answer (GET /stock/modifier-cost/{id}) as exact decimal
    // text; none when it names none.
    static std::optional<QString> costOf(const QJsonObject& answer);
};
