#include "state/menu/addon_records.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

AddonSizeRow AddonSizeRow::fromJson(const QJsonObject& json) {
    return {.productVariantId = looseText(json, u"productVariantId"_s),
            .priceDelta = looseDecimal(json, "priceDelta"_L1),
            .isDefault = json.value("isDefault"_L1) == QJsonValue(true),
            .raw = json};
}

AddonSizeRow AddonSizeRow::offering(const QString& sizeId) {
    return fromJson(QJsonObject{{"productVariantId", sizeId}});
}

AddonSizeRow AddonSizeRow::withPrice(const std::optional<QString>& price) const {
    AddonSizeRow row = *this;
    row.priceDelta = price;
    row.raw.insert(u"priceDelta", price ? QJsonValue(*price) : QJsonValue(QJsonValue::Null));
    return row;
}

QJsonObject AddonSizeRow::toJson() const {
    return {{"productVariantId", productVariantId},
            {"priceDelta", priceDelta ? QJsonValue(*priceDelta) : QJsonValue(QJsonValue::Null)},
            {"isDefault", isDefault}};
}

AddonStockRow AddonStockRow::fromJson(const QJsonObject& json) {
    return {.itemId = looseText(json, u"itemId"_s),
            .productVariantId = looseOptText(json, u"productVariantId"_s),
            .grossQtyDelta = looseDecimal(json, "grossQtyDelta"_L1),
            .netQtyDelta = looseDecimal(json, "netQtyDelta"_L1),
            .costInclusion = looseOptString(json, "costInclusion"_L1),
            .raw = json};
}

QJsonObject AddonStockRow::sentBack(const QJsonValue& unit) const {
    QJsonObject sent{{"productVariantId", raw.value("productVariantId"_L1)},
                     {"itemId", raw.value("itemId"_L1)},
                     {"qty", raw.value("grossQtyDelta"_L1)},
                     {"unit", unit},
                     {"costInclusion", raw.value("costInclusion"_L1)}};
    if (netQtyDelta.value_or(QString()) != grossQtyDelta.value_or(QString()))
        sent.insert(u"netQty", raw.value("netQtyDelta"_L1));
    return sent;
}

std::optional<QString> Addon::costOf(const QJsonObject& answer) {
    return looseDecimal(answer, "cost"_L1);
}

Addon Addon::fromJson(const QJsonObject& json) {
    return {.id = looseText(json, u"id"_s),
            .name = looseText(json, u"name"_s),
            .nameKk = looseText(json, u"nameKk"_s),
            .article = looseText(json, u"article"_s),
            .priceDelta = looseDecimal(json, "priceDelta"_L1),
            .groupId = looseOptString(json, "groupId"_L1),
            .version = looseWhole(json.value("version"_L1)),
            .kind = looseText(json, u"kind"_s),
            .active = looseTrue(json.value("active"_L1)),
            .variants = looseObjects(json.value("variants"_L1), AddonSizeRow::fromJson),
            .deltas = looseObjects(json.value("deltas"_L1), AddonStockRow::fromJson),
            .raw = json};
}
