/*
 * Turns order JSON into the structs behind the orders list, the order card and the preorders. Each
 * struct has a field table that pairs its members with kinds, and a kind says how a JSON value is
 * read and, where it can be, written back. Tables nest, so reading a page reads its orders, and
 * each order reads its items, payments, refunds and history. The local kinds cover sums, derived
 * flags and odd shapes; they answer unusable input with an empty, zero or missing value instead of
 * an error.
 */
#include "state/orders/order_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/money.h"
#include "state/common/record_fields.h"
#include "state/orders/orders_api.h"

#include <QJsonArray>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A sum as OrderSum reads it; written back as its text.
struct Sum : KindOf<OrderSum, true> {
    static OrderSum read(const QJsonValue& value) { return OrderSum::of(value); }
    // Only the text is written, since tiyn is derived from it. A null text goes out as JSON null,
    // and a sum that came as a number goes out as a text.
    static QJsonValue write(const OrderSum& sum) {
        return sum.text.isNull() ? QJsonValue() : QJsonValue(sum.text);
    }
};

// Any JSON value's decimal text, as jsonDecimalText gives it.
struct DecimalAsIs : KindOf<QString, true> {
    static QString read(const QJsonValue& value) { return jsonDecimalText(value); }
};

// The name a payment goes by: the first of paymentTypeName, displayName and name that is present
// and not null, "" when that one is no text.
struct ShownName : KindOf<QString, true> {
    static QString read(const QJsonValue& payment) {
        const QJsonObject json = payment.toObject();
        // The first key that is given decides, even when its value is unusable:
        // {"paymentTypeName": 5, "name": "Cash"} gives "" and not "Cash". A null is passed over,
        // so the next key gets its turn.
        for (const QLatin1StringView key : {"paymentTypeName"_L1, "displayName"_L1, "name"_L1})
            if (const QJsonValue value = json.value(key); record_fields::given(value))
                return value.isString() ? value.toString() : QString();
        return {};
    }
};

// What the door payment line shows of a payment, read from the payment's own object.
struct DoorLineOf : KindOf<CollectedPayment, true> {
    static CollectedPayment read(const QJsonValue& payment) { return CollectedPayment::fromJson(payment.toObject()); }
    // Read only: the payment's own members write it.
    static QJsonValue write(const CollectedPayment&) { return QJsonValue(QJsonValue::Undefined); }
};

// Absent or null: the first entry of a history has no "from".
struct NotGiven : KindOf<bool, true> {
    static bool read(const QJsonValue& value) { return !record_fields::given(value); }
    // The flag does not hold what "from" said, so there is no status to write back.
    static QJsonValue write(bool) { return QJsonValue(); }
};

// The number of a till shift object as text; none unless it is an object.
struct ShiftNumber : KindOf<std::optional<QString>, true> {
    // A value means that the shift object was there, whatever its number: {"number": 12} gives
    // "12", while a null or a plain 12 gives none.
    static Value read(const QJsonValue& value) {
        return value.isObject() ? Value(LooseText::read(value.toObject().value("number"_L1))) : std::nullopt;
    }
    static QJsonValue write(const Value& number) {
        // Wrapped in an object again, because read accepts nothing else; the number itself goes
        // out as a text.
        return number ? QJsonValue(QJsonObject{{u"number"_s, *number}}) : QJsonValue();
    }
};

// Orders by status from a list of {status, count}; a count that is no whole number from 0 is left out.
struct StatusCounts : KindOf<QHash<QString, qint64>, true> {
    static Value read(const QJsonValue& value) {
        Value counts;
        for (const QJsonValue& entry : value.toArray()) {
            const QJsonObject pair = entry.toObject();
            const std::optional<QString> status = looseOptString(pair, "status"_L1);
            const std::optional<qint64> count = jsonInteger(pair.value("count"_L1));
            // A count of 0 is kept and -1 is skipped. When a status is listed twice the later
            // count wins, as insert replaces the earlier one.
            if (status && count && *count >= 0)
                counts.insert(*status, *count);
        }
        return counts;
    }
    static QJsonValue write(const Value& counts) {
        QJsonArray out;
        // QHash has no fixed order, so the written list need not follow the order that was read.
        for (auto it = counts.begin(); it != counts.end(); ++it)
            out.append(QJsonObject{{u"status"_s, it.key()}, {u"count"_s, it.value()}});
        return out;
    }
};

// A whole number within int; 0 for anything else.
struct IntOrZero : KindOf<int, true> {
    static int read(const QJsonValue& value) {
        const std::optional<qint64> whole = jsonInteger(value);
        // Clamping serves as the range test: 3000000000 clamps to 2147483647, the two differ, and
        // the result is 0 rather than the nearest limit.
        return whole && *whole == clampedInt(*whole) ? int(*whole) : 0;
    }
};

} // namespace

OrderSum OrderSum::of(const QJsonValue& value) {
    // The text is stored before the value is parsed, so a sum that is no money text can still be
    // shown as it came.
    OrderSum sum{.text = jsonDecimalText(value), .tiyn = std::nullopt};
    try {
        // The :: is needed, since plain tiyn would name the struct's own member here. When the
        // function throws DecimalFormatError the assignment does not happen and tiyn stays none,
        // so one bad sum does not stop the rest of the order from being read.
        sum.tiyn = ::tiyn(value);
    } catch (const DecimalFormatError&) {
    }
    return sum;
}

// A text is returned unchanged, even an empty one. A number must be whole: 42 gives "42", while
// 4.5, null or an object gives an empty text.
QString orderNumberOf(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (const std::optional<qint64> whole = jsonInteger(value))
        return QString::number(*whole);
    return {};
}

// The tables run from the parts to the whole. Entries marked readOnly are derived from other JSON,
// such as corrected from the presence of "correctedBy"; the struct keeps only the result, not the
// source. LooseObjects and LooseList are not interchangeable: the first leaves out entries that
// are no objects, the second keeps them as empty records, so swapping them changes how many
// entries a list has. Filled turns an empty nextCursor into none, which marks the last page.
RECORD_TABLE(OrderModifier, FIELD(name, LooseString), FIELD(priceDelta, LooseOptText))

RECORD_TABLE(OrderItem, FIELD(id, LooseString), FIELD(name, LooseString), FIELD(sizeLabel, LooseString),
             FIELD(variantCode, LooseString), FIELD(comment, LooseString),
             FIELD(modifiers, LooseList<OrderModifier>), FIELD(quantity, DecimalAsIs), FIELD(lineTotal, Sum),
             FIELD(paidTotal, Sum), FIELD(refunded, Sum), FIELD(refundable, Sum))

RECORD_TABLE(OrderPayment, FIELD(id, LooseString), FIELD(paymentTypeName, LooseString),
             FIELD(method, LooseString), FIELD(paymentTypeId, LooseString),
             member<&R::shownName, ShownName>("").readOnly(), FIELD(status, LooseString),
             FIELD(provider, LooseString), FIELD(kind, LooseString), FIELD(amount, Sum), FIELD(refunded, Sum),
             member<&R::corrected, Given>("correctedBy").readOnly(), FIELD(correctedByNo, LooseKey),
             member<&R::fromCorrection, Given>("correctionId").readOnly(), FIELD(correctionNo, LooseKey),
             member<&R::collected, Given>("collectedBy").readOnly(), FIELD(collectedByName, LooseString),
             FIELD(completedAt, LooseOptString), FIELD(createdAt, LooseOptString),
             member<&R::door, DoorLineOf>("").readOnly())

RECORD_TABLE(OrderRefund, FIELD(id, LooseString), FIELD(amount, Sum), FIELD(channel, LooseString),
             FIELD(reason, LooseString))

RECORD_TABLE(OrderCorrectionWay, FIELD(paymentTypeName, LooseString), FIELD(method, LooseString),
             FIELD(amount, Sum))

// A side's ways are read whatever they are: an entry that is no object is a way with nothing.
RECORD_TABLE(OrderCorrection, FIELD(number, LooseKey), FIELD(createdAt, LooseOptString),
             FIELD(createdByName, LooseString), FIELD(reason, LooseString),
             FIELD(before, LooseList<OrderCorrectionWay>), FIELD(after, LooseList<OrderCorrectionWay>))

RECORD_TABLE(OrderHistoryEntry, member<&R::created, NotGiven>("from").readOnly(), FIELD(to, LooseString),
             FIELD(reason, LooseString), FIELD(at, LooseOptString))

RECORD_TABLE(OrderGuest, FIELD(id, LooseOptString), FIELD(name, LooseOptString), FIELD(phone, LooseOptString))

RECORD_TABLE(OrderAddress, FIELD(street, LooseString), FIELD(house, LooseString),
             FIELD(apartment, LooseString), FIELD(intercomStatus, LooseOptString))

RECORD_TABLE(OrderDiscount, FIELD(orderItemId, LooseOptKey), FIELD(amount, LooseText))

RECORD_TABLE(OrderManualFee, FIELD(amount, Sum), FIELD(reason, LooseString))

RECORD_TABLE(Order, FIELD(id, LooseString), FIELD(number, LooseKey), FIELD(status, LooseString),
             FIELD(source, LooseString), FIELD(orderType, LooseString), FIELD(restaurantId, LooseString),
             FIELD(training, LooseTrue), FIELD(createdAt, LooseOptString), FIELD(completedAt, LooseOptString),
             FIELD(promisedAt, LooseOptString), FIELD(businessDate, LooseString),
             member<&R::tillShiftNumber, ShiftNumber>("tillShift"), FIELD(cashierName, LooseOptString),
             FIELD(customer, LooseNested<OrderGuest>), FIELD(customerName, LooseString),
             FIELD(customerPhone, LooseString), FIELD(deliveryAddress, LooseOptNested<OrderAddress>),
             FIELD(intendedPaymentMethod, LooseOptString), FIELD(cashChangeFrom, Sum),
             FIELD(returnReason, LooseOptString), FIELD(cancelReason, LooseOptString), FIELD(total, Sum),
             FIELD(discountTotal, Sum), FIELD(deliveryFee, Sum),
             FIELD(deliveryFeeManual, LooseOptNested<OrderManualFee>), FIELD(items, LooseObjects<OrderItem>),
             FIELD(discounts, LooseList<OrderDiscount>), FIELD(payments, LooseObjects<OrderPayment>),
             FIELD(refunds, LooseObjects<OrderRefund>),
             FIELD(paymentCorrections, LooseObjects<OrderCorrection>),
             FIELD(history, LooseObjects<OrderHistoryEntry>))

RECORD_TABLE(PaymentCorrectionDone, FIELD(number, LooseKey))

RECORD_TABLE(OrderListPage, FIELD(items, LooseObjects<Order>), FIELD(nextCursor, Filled<LooseOptString>),
             FIELD(statusCounts, StatusCounts))

RECORD_TABLE(PreorderItem, FIELD(qty, LooseText), FIELD(name, LooseString), FIELD(modifiers, LooseTexts))

RECORD_TABLE(Preorder, FIELD(orderId, LooseString), FIELD(number, IntOrZero), FIELD(day, LooseString),
             FIELD(promisedAt, LooseOptString), FIELD(orderType, LooseString), FIELD(source, LooseString),
             FIELD(customerName, LooseString), FIELD(customerPhone, LooseString),
             FIELD(total, LooseOptString), FIELD(items, LooseList<PreorderItem>),
             FIELD(startsSoon, LooseTrue), FIELD(training, LooseTrue), FIELD(startsInMinutes, IntOrZero))
