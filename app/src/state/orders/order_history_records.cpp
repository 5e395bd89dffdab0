/*
 * Maps the JSON of an order's history onto its structs, with one field table per struct. The
 * tables build on each other: line item, state and details come first, then the event that nests
 * them, then the history as a list of events. The local kinds above the tables handle values whose
 * presence matters or that come in more than one form.
 */
#include "state/orders/order_history_records.h"

#include "format/json_number.h"
#include "state/common/money.h"
#include "state/common/record_fields.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

// An amount or quantity as its text when sent (a number by its digits); none for absent or null.
struct SentDecimal : KindOf<std::optional<QString>, true> {
    // Presence is checked before the conversion, so a member that was not sent stays distinct from
    // one that was; a sent 5 becomes "5".
    static Value read(const QJsonValue& value) {
        return record_fields::given(value) ? Value(jsonDecimalText(value)) : std::nullopt;
    }
};

// The modifiers' names: the history sends texts, an order's own lines objects with a name.
struct ModifierNames : KindOf<QStringList, true> {
    // The form is chosen entry by entry, so a mixed list works: ["Cheese", {"name": "Bacon"}, 7]
    // gives Cheese and Bacon, as the 7 yields an empty name and is dropped. Anything but an array
    // gives an empty list.
    static QStringList read(const QJsonValue& list) {
        QStringList names;
        for (const QJsonValue& modifier : list.toArray()) {
            const QString name = modifier.isObject() ? LooseString::read(modifier[u"name"_s]) : modifier.toString();
            if (!name.isEmpty())
                names << name;
        }
        return names;
    }
    // Only the names were kept, so modifiers that came as objects are not written back in that
    // form.
    static QJsonValue write(const QStringList& names) { return Texts::write(names); }
};

// Present when sent: a number by its whole part, anything else 0.
struct ReprintNo : KindOf<std::optional<int>, true> {
    // None means not sent and 0 means sent but unreadable, so the two must not be merged. A whole
    // part beyond int is clamped, not wrapped.
    static Value read(const QJsonValue& value) {
        if (!record_fields::given(value))
            return std::nullopt;
        return clampedInt(jsonWhole(value).value_or(0));
    }
};

} // namespace

// In these tables an entry written with member spells out a JSON key that differs from the
// struct's member, as approved does with "approvedBy".
RECORD_TABLE(OrderHistoryItem, FIELD(name, LooseString), FIELD(sizeLabel, LooseString),
             FIELD(modifiers, ModifierNames))

RECORD_TABLE(OrderHistoryState, FIELD(quantity, SentDecimal), FIELD(unitPrice, SentDecimal),
             FIELD(lineTotal, SentDecimal), FIELD(discountTotal, SentDecimal), FIELD(total, SentDecimal),
             FIELD(amount, SentDecimal), FIELD(paidTotal, SentDecimal), FIELD(orderTotal, SentDecimal),
             FIELD(method, LooseOptString), FIELD(paymentType, LooseOptString), FIELD(status, LooseOptString),
             FIELD(channel, LooseOptString), FIELD(printer, LooseOptString), FIELD(reprintNo, ReprintNo))

RECORD_TABLE(OrderHistoryDetails, FIELD(amount, SentDecimal), FIELD(percent, SentDecimal),
             FIELD(code, LooseOptString), FIELD(kind, LooseString), FIELD(action, LooseString),
             FIELD(riskKind, LooseString), member<&R::approved, Given>("approvedBy"))

RECORD_TABLE(OrderHistoryEvent, FIELD(id, LooseKey), FIELD(occurredAt, LooseInstant), FIELD(kind, LooseString),
             FIELD(userName, LooseString), FIELD(item, LooseOptNested<OrderHistoryItem>),
             FIELD(before, LooseOptNested<OrderHistoryState>), FIELD(after, LooseOptNested<OrderHistoryState>),
             FIELD(details, LooseNested<OrderHistoryDetails>), FIELD(reason, LooseString),
             FIELD(comment, LooseString))

RECORD_TABLE(OrderHistory, FIELD(itemsRecordedSince, LooseInstant), FIELD(items, LooseObjects<OrderHistoryEvent>))
