/*
 * Reads add-ons with their size and stock rows and makes the rows that a save sends back. Size
 * rows are sent from raw, not from the typed fields, so a change to one has to reach both.
 */
#include "state/menu/addon_records.h"

#include "state/menu/menu_fields.h"

using namespace Qt::StringLiterals;

RECORD_TABLE(AddonSizeRow, FIELD(productVariantId, LooseText), FIELD(priceDelta, LooseDecimal),
             FIELD(isDefault, LooseTrue), member<&R::raw, WholeObject>("").readOnly())

AddonSizeRow AddonSizeRow::offering(const QString& sizeId) {
    // Going through fromJson fills raw too, which is what replaceModifierVariants sends; it holds
    // the size id alone.
    return fromJson(QJsonObject{{"productVariantId", sizeId}});
}

AddonSizeRow AddonSizeRow::withPrice(const std::optional<QString>& price) const {
    AddonSizeRow row = *this;
    row.priceDelta = price;
    // Without this the old price would still be sent. None is written as an explicit null.
    row.raw.insert(u"priceDelta", price ? QJsonValue(*price) : QJsonValue(QJsonValue::Null));
    return row;
}

AddonSizeRow AddonSizeRow::made(const QString& sizeId, const std::optional<QString>& price, bool isDefault) {
    return fromJson({{"productVariantId", sizeId},
                     {"priceDelta", price ? QJsonValue(*price) : QJsonValue(QJsonValue::Null)},
                     {"isDefault", isDefault}});
}

RECORD_TABLE(AddonStockRow, FIELD(itemId, LooseText), FIELD(productVariantId, LooseOptText),
             FIELD(grossQtyDelta, LooseDecimal), FIELD(netQtyDelta, LooseDecimal),
             FIELD(costInclusion, LooseOptString), member<&R::raw, WholeObject>("").readOnly())

QJsonObject AddonStockRow::sentBack(const QJsonValue& unit) const {
    // The values come from raw, so a quantity received as a number goes back as a number, under
    // the name qty instead of grossQtyDelta.
    QJsonObject sent{{"productVariantId", raw.value("productVariantId"_L1)},
                     {"itemId", raw.value("itemId"_L1)},
                     {"qty", raw.value("grossQtyDelta"_L1)},
                     {"unit", unit},
                     {"costInclusion", raw.value("costInclusion"_L1)}};
    // None and the empty text count as equal here. Gross "5" with net "4" sends both; gross "5"
    // with net "5" sends qty alone.
    if (netQtyDelta.value_or(QString()) != grossQtyDelta.value_or(QString()))
        sent.insert(u"netQty", raw.value("netQtyDelta"_L1));
    return sent;
}

QJsonObject AddonDeltaLine::toJson() const {
    const QJsonValue unitSent = unit ? QJsonValue(*unit) : QJsonValue(QJsonValue::Null);
    // A stored row wins over this line's own itemId, qty and netQty; only the unit is taken from
    // the line.
    if (stored)
        return stored->sentBack(unitSent);
    QJsonObject sent{{"itemId", itemId}, {"qty", qty}, {"unit", unitSent}};
    // The two are compared as texts, so "1.0" and "1" count as different.
    if (netQty && *netQty != qty)
        sent.insert(u"netQty", *netQty);
    return sent;
}

std::optional<QString> Addon::costOf(const QJsonObject& answer) {
    return looseDecimal(answer, "cost"_L1);
}

RECORD_TABLE(Addon, FIELD(id, LooseText), FIELD(name, LooseText), FIELD(nameKk, LooseText),
             FIELD(article, LooseText), FIELD(priceDelta, LooseDecimal), FIELD(groupId, LooseOptString),
             FIELD(version, LooseSafeWhole), FIELD(kind, LooseText), FIELD(active, LooseTrue),
             FIELD(variants, LooseObjects<AddonSizeRow>), FIELD(deltas, LooseObjects<AddonStockRow>),
             member<&R::raw, WholeObject>("").readOnly())
