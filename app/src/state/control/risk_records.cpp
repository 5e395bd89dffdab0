/*
 * Maps the JSON of the risk journal and of the exceptions report to records through tables that
 * pair a member with a key and a tolerant reader. Journal events stay raw until asked for: the
 * accessors of RiskEvents use a record already read, or else take one key from the raw object. The
 * report's lines are read whole, with their lists of kinds.
 */
#include "state/control/risk_records.h"

#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// A count as a whole number: a text's leading whole number or 0; a number whole and in range.
struct WholeOfCount : KindOf<qint64, true> {
    // "12" gives 12 and a text that is no whole number gives 0, so one odd count cannot spoil a
    // sum.
    static qint64 read(const QJsonValue& count) {
        return count.isString() ? count.toString().toLongLong() : looseWhole(count).value_or(0);
    }
};

} // namespace

// A dotted key reaches into the nested "details": change comes from "details.amount", while amount
// is the event's own top-level key.
RECORD_TABLE(RiskEvent, FIELD(id, LooseString), FIELD(kind, LooseString), FIELD(afterKitchen, LooseTrue),
             member<&R::failed, LooseTrue>("details.failed"), member<&R::change, LooseOptText>("details.amount"),
             member<&R::cashierUserId, LooseOptKey>("details.cashierUserId"),
             member<&R::accountId, LooseOptKey>("details.accountId"), FIELD(occurredAt, LooseString),
             FIELD(userId, LooseOptString), FIELD(userName, LooseOptString), FIELD(approvedByName, LooseOptString),
             FIELD(restaurantId, LooseOptString), FIELD(restaurantName, LooseString), FIELD(reason, LooseOptString),
             FIELD(orderId, LooseOptString), FIELD(orderNumber, LooseOptText), FIELD(amount, LooseOptText),
             FIELD(entityType, LooseOptString), FIELD(entityId, LooseOptString))

RiskEvents RiskEvents::fromJson(const QJsonObject& answer) {
    return RiskEvents(answer.value("items"_L1).toArray());
}

// The key and reader used on the raw object must match the table's row for this member, or the
// result would change once the event has been read.
std::optional<QString> RiskEvents::userIdOf(qsizetype i) const {
    if (const std::optional<RiskEvent>& event = readAlready(i))
        return event->userId;
    return looseOptString(object(i), "userId"_L1);
}

std::optional<QString> RiskEvents::userNameOf(qsizetype i) const {
    if (const std::optional<RiskEvent>& event = readAlready(i))
        return event->userName;
    return looseOptString(object(i), "userName"_L1);
}

// A missing reason and an empty one both count as no reason.
bool RiskEvents::hasReason(qsizetype i) const {
    if (const std::optional<RiskEvent>& event = readAlready(i))
        return event->reason && !event->reason->isEmpty();
    return !looseString(object(i), "reason"_L1).isEmpty();
}

// One key feeds two members: count keeps what was sent, whole is the number to add up.
RECORD_TABLE(RiskKindCount, FIELD(kind, LooseString), FIELD(count, LooseOptText),
             member<&R::whole, WholeOfCount>("count").readOnly())

qint64 ExceptionLine::operations() const {
    // Counts of "3", 2 and "x" add up to 5; no kinds give 0.
    qint64 total = 0;
    for (const RiskKindCount& kind : kinds)
        total += kind.whole;
    return total;
}

RECORD_TABLE(ExceptionLine, FIELD(userId, LooseString), FIELD(name, LooseString), FIELD(amount, LooseOptText),
             FIELD(revenue, LooseOptText), FIELD(sharePct, LooseOptText), FIELD(flagged, LooseTrue),
             FIELD(count, LooseOptText), FIELD(kinds, LooseObjects<RiskKindCount>))

RECORD_TABLE(ExceptionsAnswer, FIELD(employees, LooseObjects<ExceptionLine>),
             FIELD(approvers, LooseObjects<ExceptionLine>), FIELD(online, LooseOptNested<ExceptionLine>),
             FIELD(factor, LooseOptText), FIELD(networkSharePct, LooseOptText))
