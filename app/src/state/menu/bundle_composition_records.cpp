/*
 * Reads a bundle size's slots with their options and turns them back into the body of a save.
 * SizeComposition::body calls toJson on the slots, and a slot calls it on its options, so both
 * lists keep their order.
 */
#include "state/menu/bundle_composition_records.h"

#include "format/json_number.h"
#include "state/menu/menu_fields.h"

#include <limits>

using namespace Qt::StringLiterals;

RECORD_TABLE(CompositionOption, FIELD(productVariantId, LooseText), FIELD(priceDelta, DecimalOrZero),
             FIELD(isDefault, LooseTrue))

QJsonObject CompositionOption::toJson() const {
    return {{u"productVariantId"_s, productVariantId},
            {u"priceDelta"_s, priceDelta},
            {u"isDefault"_s, isDefault}};
}

namespace {

// How many of a slot: at least 1, within int; 1 when the server names no whole number in range.
struct SlotQuantity : KindOf<int, true> {
    static int read(const QJsonValue& value) {
        // Both bounds are tested before the cast to int, which could otherwise change the number:
        // 3 stays 3, while 0 and 2147483648 both give 1.
        const std::optional<qint64> quantity = jsonInteger(value);
        return quantity && *quantity >= 1 && *quantity <= std::numeric_limits<int>::max() ? int(*quantity)
                                                                                          : 1;
    }
};

} // namespace

RECORD_TABLE(CompositionSlot, FIELD(code, Filled<LooseOptText>), FIELD(name, LooseText),
             FIELD(quantity, SlotQuantity), FIELD(options, LooseList<CompositionOption>))

QJsonObject CompositionSlot::toJson() const {
    QJsonArray sent;
    for (const CompositionOption& option : options)
        sent.append(option.toJson());
    QJsonObject json{{u"name"_s, name}, {u"quantity"_s, quantity}, {u"options"_s, sent}};
    // A slot without a code is sent without the member, not with a null or an empty text.
    if (code)
        json.insert(u"code"_s, *code);
    return json;
}

RECORD_TABLE(SizeComposition, FIELD(version, LooseSafeWhole), FIELD(slots, LooseList<CompositionSlot>))

QJsonObject SizeComposition::body(const QList<CompositionSlot>& slots) {
    // The version is not part of this body; putComposition sets it on the request.
    QJsonArray sent;
    for (const CompositionSlot& slot : slots)
        sent.append(slot.toJson());
    return {{u"slots"_s, sent}};
}
