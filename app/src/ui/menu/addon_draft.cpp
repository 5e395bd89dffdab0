/*
 * Turns a stored add-on into editable text and back into the rows a save sends. take() loads the
 * sizes, prices and stock rows; variantItems() and stockRows() parse the typed text on the way
 * out. Stock rows tied to a single size skip the editing and travel through as records. The key
 * functions flatten rows into one string, so that two states can be compared as text.
 */
#include "ui/menu/addon_draft.h"

#include "format/display_forms.h"
#include "state/common/money.h"
#include "ui/common/card_parts.h"
#include "ui/common/value_texts.h"
#include "ui/menu/dish_addons.h"
#include "ui/menu/menu_card_parts.h"

namespace {

// A stored quantity as the field shows it: decimal comma, the ASCII minus.
QString qtyText(const std::optional<QString>& value) {
    return decimalText(value.value_or(QString())).replace(QChar(0x2212), u'-');
}

// Compares text, not amounts: a missing quantity equals an empty one, but "1.5" and "1.50" differ.
bool sameQty(const AddonStockRow& row) {
    return row.netQtyDelta.value_or(QString()) == row.grossQtyDelta.value_or(QString());
}

// None when the item is unknown or names no unit.
std::optional<QString> baseUnit(const MenuData& data, const QString& itemId) {
    const std::optional<MenuStockItem> item = data.stockItem(itemId);
    return item ? item->baseUnit : std::nullopt;
}

} // namespace

QString AddonDraft::priceShown(const std::optional<QString>& price) {
    return addonPriceText(price);
}

void AddonDraft::take(const Addon& addon) {
    // An add-on that names no group leaves the group already in the draft.
    if (addon.groupId)
        groupId = addon.groupId;
    chosenSizes.clear();
    sizePrices.clear();
    for (const AddonSizeRow& row : addon.variants) {
        // A size listed twice is chosen once, while the price of its later row wins, because
        // insert() overwrites.
        if (!chosenSizes.contains(row.productVariantId))
            chosenSizes << row.productVariantId;
        sizePrices.insert(row.productVariantId, priceShown(row.priceDelta));
    }
    deltaRows.clear();
    sizeDeltas.clear();
    for (const AddonStockRow& record : addon.deltas) {
        if (record.productVariantId) {
            sizeDeltas << record;
            continue;
        }
        // Equal quantities leave the net field empty, and stockRows() reads an empty net as none.
        deltaRows.append({record.itemId, qtyText(record.grossQtyDelta),
                          sameQty(record) ? QString() : qtyText(record.netQtyDelta)});
    }
}

QString AddonDraft::variantsKey(const QList<AddonSizeRow>& rows) {
    QStringList parts;
    for (const AddonSizeRow& row : rows) {
        QString shown;
        if (row.priceDelta) {
            QString text = *row.priceDelta;
            // Only whole amounts are padded: "150" becomes "150.00", while "150.5" goes on
            // unchanged. A row without a price keeps an empty value, "size=".
            if (!text.contains(u'.'))
                text += QStringLiteral(".00");
            shown = addonPriceText(text);
        }
        parts << row.productVariantId + u'=' + shown;
    }
    parts.sort();
    return parts.join(u';');
}

QString AddonDraft::storedVariantsKey(const Addon& addon) {
    return variantsKey(addon.variants);
}

// Unlike the size key, this one keeps the row order, so moving a row changes it. The rows in
// sizeDeltas are left out, since typing cannot alter them.
QString AddonDraft::deltasKey() const {
    QStringList parts;
    for (const DeltaRow& row : deltaRows)
        parts << row.itemId + u'=' + row.gross.trimmed() + u'/' + row.net.trimmed();
    return parts.join(u';');
}

QList<AddonSizeRow> AddonDraft::variantItems(const std::optional<Addon>& addon) const {
    QHash<QString, bool> defaults;
    if (addon)
        for (const AddonSizeRow& row : addon->variants)
            defaults.insert(row.productVariantId, row.isDefault);
    QList<AddonSizeRow> items;
    for (const QString& size : chosenSizes) {
        // A text that is no amount falls back to the general price here; the save refuses it first.
        const std::optional<QString> price = sizePrice(sizePrices.value(size)).value_or(std::nullopt);
        items << AddonSizeRow::made(size, price, defaults.value(size, false));
    }
    return items;
}

// The outer optional tells whether the text could be read, the inner one whether it names a price:
// "" gives a filled outer with an empty inner.
std::optional<std::optional<QString>> AddonDraft::sizePrice(const QString& typed) {
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return std::optional<QString>();
    // Zero has to be caught before positiveDecimal(), and only this exact spelling takes the
    // shortcut.
    if (text == u"0")
        return std::optional<QString>(QStringLiteral("0"));
    const std::optional<QString> amount = positiveDecimal(text, 2);
    if (!amount)
        return std::nullopt;
    return amount;
}

std::optional<QString> AddonDraft::badSizePrice() const {
    for (const QString& size : chosenSizes)
        if (!sizePrice(sizePrices.value(size)))
            return size;
    return std::nullopt;
}

bool AddonDraft::itemsKnown(const MenuData& data) const {
    for (const DeltaRow& row : deltaRows)
        if (!data.item(row.itemId))
            return false;
    for (const AddonStockRow& record : sizeDeltas)
        if (!data.item(record.itemId))
            return false;
    return true;
}

std::optional<QList<AddonDeltaLine>> AddonDraft::stockRows(const MenuData& data) const {
    QList<AddonDeltaLine> rows;
    for (const DeltaRow& row : deltaRows) {
        const std::optional<QString> gross = positiveDecimal(row.gross);
        const QString netText = row.net.trimmed();
        const std::optional<QString> net = netText.isEmpty() ? std::nullopt : positiveDecimal(netText);
        // A blank net is allowed, but a typed net that does not parse refuses the whole list, so a
        // partial list is never returned.
        if (!gross || (!netText.isEmpty() && !net))
            return std::nullopt;
        rows.append({.itemId = row.itemId, .qty = *gross, .netQty = net, .unit = baseUnit(data, row.itemId)});
    }
    // A size's rows travel as they came.
    for (const AddonStockRow& record : sizeDeltas)
        rows.append({.itemId = record.itemId, .unit = baseUnit(data, record.itemId), .stored = record});
    return rows;
}
