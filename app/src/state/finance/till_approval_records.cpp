/*
 * Binds the tills' approval requests and the PIN state to JSON kinds, adding four local kinds for
 * shapes these answers need: decimals taken from any sent value, pauses in seconds, a flag carried
 * by a key's presence, and names inside objects. The payload, refund and movements of a request
 * are read by tables of their own, and the PIN state uses Names and Seconds directly.
 */
#include "state/finance/till_approval_records.h"

#include "state/common/money.h"
#include "state/finance/finance_kinds.h"

namespace {

// Any value sent, as decimal text (a number by its shortest digits); none for null or absent.
struct SentDecimal : KindOf<std::optional<QString>, true> {
    static Value read(const QJsonValue& value) {
        // Null and absent are sorted out before the conversion, so they stay none and never turn
        // into a text. Value is spelled out so that both branches have the optional type.
        return record_fields::given(value) ? Value(jsonDecimalText(value)) : std::nullopt;
    }
};

// Seconds as a whole number, a fraction cut and a value past the range clamped; 0 for no number.
struct Seconds : KindOf<qint64, true> {
    static qint64 read(const QJsonValue& value) {
        // 12.9 gives 12 and -12.9 gives -12. The fallback of 0 equals the records' default, so an
        // unreadable pause looks the same as no pause.
        return jsonWhole(value, WholeRounding::towardZero, OutOfRange::clamp).value_or(0);
    }
};

// The key is there, whatever it holds.
struct KeyThere : KindOf<bool, true> {
    // Only an absent key is undefined in Qt's JSON; null and false are values, so {"confirm":
    // false} still reads as true.
    static bool read(const QJsonValue& value) { return !value.isUndefined(); }
    static QJsonValue write(bool there) { return there ? QJsonValue(true) : QJsonValue(); }
};

// The names of the entries that are objects.
struct Names : KindOf<QStringList, true> {
    static QStringList read(const QJsonValue& value) {
        QStringList out;
        // A value that is no array gives no names. Order and repeated names are kept, so two
        // people of the same name remain two entries.
        for (const QJsonValue& person : value.toArray())
            if (person.isObject())
                out << looseString(person.toObject(), QLatin1StringView("name"));
        return out;
    }
    // Each name is wrapped in an object again, the shape read expects; other members of the
    // original entries are not kept.
    static QJsonValue write(const QStringList& names) {
        QJsonArray out;
        for (const QString& name : names)
            out.append(QJsonObject{{QStringLiteral("name"), name}});
        return out;
    }
};

} // namespace

// The order's number and its amounts share SentDecimal, so 15 and "15" read alike. The refund is
// always a record, while the two movements are optional and can tell a request without one.
RECORD_TABLE(TillApprovalRefund::Payment, FIELD(amount, SentDecimal), FIELD(method, LooseString))

RECORD_TABLE(TillApprovalRefund, FIELD(total, SentDecimal), FIELD(channel, LooseString),
             FIELD(payments, LooseObjects<R::Payment>), FIELD(items, LooseTexts))

RECORD_TABLE(TillApprovalMovement, FIELD(direction, LooseString), FIELD(amount, SentDecimal),
             FIELD(typeName, LooseString))

RECORD_TABLE(TillApprovalRequest::Payload, FIELD(confirm, KeyThere), FIELD(percent, SentDecimal),
             FIELD(amount, SentDecimal), FIELD(employeeId, LooseString), FIELD(restaurantId, LooseString))

RECORD_TABLE(TillApprovalRequest, FIELD(id, LooseString), FIELD(kind, LooseString), FIELD(status, LooseString),
             FIELD(restaurantName, LooseString), FIELD(orderNumber, SentDecimal), FIELD(orderTotal, SentDecimal),
             FIELD(cancelReason, LooseString), FIELD(reason, LooseString), FIELD(requestedByName, LooseString),
             FIELD(createdAt, LooseInstant), FIELD(decidedByName, LooseString), FIELD(decisionComment, LooseString),
             FIELD(payload, LooseNested<R::Payload>), FIELD(refund, LooseNested<TillApprovalRefund>),
             FIELD(cashOperation, LooseOptNested<TillApprovalMovement>),
             FIELD(noRevenue, LooseOptNested<TillApprovalMovement>))

RECORD_TABLE(ApprovalPins::Paused, FIELD(name, LooseString), FIELD(seconds, Seconds))

RECORD_TABLE(ApprovalPins, FIELD(withoutPin, Names), FIELD(branchPauseSeconds, Seconds),
             FIELD(pausedCashiers, LooseObjects<R::Paused>))
