#pragma once
// The add-on card's choices and rows as a value: the kind, what it replaces and its group (for
// a new add-on), the sizes that offer it with a price each, and the stock rows; what a save
// sends of them and what refuses it. The names, article and price are the card's text fields.

#include "state/menu/addon_records.h"
#include "state/menu/menu_stock_item_records.h"
#include "ui/menu/menu_data.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct AddonDraft {
    // A stock row for every size, as the card edits it.
    struct DeltaRow {
        QString itemId;
        QString gross;
        QString net;
    };

    QString kind = QStringLiteral("ADD");
    std::optional<QString> replacesItemId{};
    std::optional<QString> groupId{};
    QStringList chosenSizes{};
    // By size id, as typed: empty is the general price.
    QHash<QString, QString> sizePrices{};
    QList<DeltaRow> deltaRows{};
    // The rows of single sizes, kept as stored: the card does not edit them.
    QList<AddonStockRow> sizeDeltas{};

    // The sizes, their prices and the stock rows of a stored add-on, and its group when it
    // names one.
    void take(const Addon& addon);

    // A stored price as its field shows it: "" for none.
    static QString priceShown(const std::optional<QString>& price);
    // Order-free key of size rows: "size=price" sorted, 150 and 150.00 alike.
    static QString variantsKey(const QList<AddonSizeRow>& rows);
    // The key of the size rows a stored add-on holds.
    static QString storedVariantsKey(const Addon& addon);
    QString deltasKey() const;
    // The size rows a save sends; a size keeps the default mark the stored add-on gave it.
    QList<AddonSizeRow> variantItems(const std::optional<Addon>& addon) const;
    // A size price as it is stored: null for the general price, "0" free, else an amount of at
    // most two decimals; none when the text is neither.
    static std::optional<std::optional<QString>> sizePrice(const QString& typed);
    // The first chosen size whose price is no amount.
    std::optional<QString> badSizePrice() const;
    // Whether the items of every stock row are known (else the rows are not sent).
    bool itemsKnown(const MenuData& data) const;
    // The stock rows as sent, in the items' base units; none when a quantity is no positive
    // amount.
    std::optional<QList<AddonDeltaLine>> stockRows(const MenuData& data) const;
};
