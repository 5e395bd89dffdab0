#include "state/menu/bundle_composition_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"

#include <limits>

using namespace Qt::StringLiterals;

CompositionOption CompositionOption::fromJson(const QJsonObject& json) {
    return {.productVariantId = looseText(json, u"productVariantId"_s),
            .priceDelta = looseDecimal(json, "priceDelta"_L1).value_or(u"0"_s),
            .isDefault = looseTrue(json.value("isDefault"_L1))};
}

QJsonObject CompositionOption::toJson() const {
    return {{u"productVariantId"_s, productVariantId},
            {u"priceDelta"_s, priceDelta},
            {u"isDefault"_s, isDefault}};
}

CompositionSlot CompositionSlot::fromJson(const QJsonObject& json) {
    const std::optional<qint64> quantity = jsonInteger(json.value("quantity"_L1));
    return {.code = looseFilled(looseOptText(json, u"code"_s)),
            .name = looseText(json, u"name"_s),
            .quantity = quantity && *quantity >= 1 && *quantity <= std::numeric_limits<int>::max()
                            ? int(*quantity)
                            : 1,
            .options = looseList(json, "options"_L1, CompositionOption::fromJson)};
}

QJsonObject CompositionSlot::toJson() const {
    QJsonArray sent;
    for (const CompositionOption& option : options)
        sent.append(option.toJson());
    QJsonObject json{{u"name"_s, name}, {u"quantity"_s, quantity}, {u"options"_s, sent}};
    if (code)
        json.insert(u"code"_s, *code);
    return json;
}

SizeComposition SizeComposition::fromJson(const QJsonObject& json) {
    return {.version = looseWhole(json.value("version"_L1)),
            .slots = looseList(json, "slots"_L1, CompositionSlot::fromJson)};
}

QJsonObject SizeComposition::body(const QList<CompositionSlot>& slots) {
    QJsonArray sent;
    for (const CompositionSlot& slot : slots)
        sent.append(slot.toJson());
    return {{u"slots"_s, sent}};
}
