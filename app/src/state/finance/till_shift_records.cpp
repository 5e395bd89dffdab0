/*
 * Reads a till shift, its report, checks, handovers and operations from the server's JSON, and
 * answers two lookups on the result. The tables name a kind for each member; times go through one
 * shared parser, and small local kinds cover values that need their shape checked. The lookups
 * work on the members already read: one gives the report's payment type lines, the other finds the
 * confirmation that belongs to such a line by its paymentTypeId.
 */
#include "state/finance/till_shift_records.h"

#include "format/server_instant.h"
#include "state/finance/finance_kinds.h"

std::optional<QDateTime> tillMoment(const QJsonValue& value) {
    // A number is turned away here, so a time sent as a count of seconds reads as none and not as
    // a guessed instant.
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString();
    // This parser is asked first, and its result is returned as it stands; the general ISO parser
    // below sees just the texts it declines.
    if (const std::optional<QDateTime> utc = serverInstant(text))
        return utc;
    // For a text that gets this far, "T10:00:00+05:00" after the day ends as 05:00 UTC, while
    // "T10:00:00" without an offset stays 10:00 local time. Converting the second to UTC as well
    // would shift it by the zone of the computer the program runs on.
    const QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!at.isValid())
        return std::nullopt;
    // A time with an offset is an instant; one without stays the local time it names.
    return at.timeSpec() == Qt::LocalTime ? at : at.toUTC();
}

namespace {

// A map's "amount" when it is one: the report's Kaspi transfers.
struct KaspiTransfers : KindOf<std::optional<QString>, true> {
    static Value read(const QJsonValue& value) {
        // {"amount": "1500.00"} reads as "1500.00", but a bare "1500.00" reads as none. A map
        // without a usable amount is none too, which is why hasKaspiTransfers is kept beside this
        // value.
        return value.isObject() ? LooseOptText::read(value.toObject().value(QLatin1StringView("amount")))
                                : std::nullopt;
    }
    static QJsonValue write(const Value& amount) {
        // The map is rebuilt around the amount, so that reading it again gives the same value.
        // None is written as null, which is no map and reads as none again.
        return amount ? QJsonValue(QJsonObject{{QStringLiteral("amount"), *amount}}) : QJsonValue();
    }
};

// The value is a map.
struct IsMap : KindOf<bool, true> {
    // An empty map counts as true, while null, a list or a text counts as false. Both members that
    // use this kind are read-only, since a bool could not give the map back.
    static bool read(const QJsonValue& value) { return value.isObject(); }
};

} // namespace

// In these tables FIELD uses the member's name as the JSON key, so renaming a member changes what
// is read. The longer member form names the key itself, for a nested value such as
// "noRevenue.orders" or for a second member on one key. Where two members share a key, one of them
// is read-only, so the key has a single writer. With "cashRequired", true sets cashRequired, false
// sets cashNotRequired, and an absent key leaves both false; do not treat one as the opposite of
// the other.
RECORD_TABLE(TillTypeAccount, FIELD(accountId, LooseOptText), FIELD(accountName, LooseString),
             FIELD(accountType, LooseString))

RECORD_TABLE(TillTypeLine, FIELD(paymentTypeId, LooseText), FIELD(displayName, LooseString), FIELD(name, LooseString),
             FIELD(kind, LooseString), FIELD(net, LooseOptText), FIELD(payments, LooseWhole),
             FIELD(refunds, LooseOptText), FIELD(atDoor, LooseOptText), FIELD(refundIds, EntryTextsOrDigits),
             FIELD(accounts, LooseObjects<TillTypeAccount>))

RECORD_TABLE(TillCheckAllocation, FIELD(transactionId, LooseOptText), FIELD(accountName, LooseString),
             FIELD(amount, LooseOptText))

RECORD_TABLE(TillTypeCheck, FIELD(paymentTypeId, LooseText), FIELD(amount, LooseOptText),
             FIELD(confirmedByName, LooseOptText), FIELD(confirmedAt, TillMoment),
             FIELD(allocations, LooseObjects<TillCheckAllocation>))

RECORD_TABLE(TillHandover, FIELD(id, LooseOptText), FIELD(confirmedAt, TillMoment), FIELD(createdAt, TillMoment),
             FIELD(fromName, LooseOptText), FIELD(toName, LooseOptText), FIELD(fromCounted, LooseOptText),
             FIELD(toCounted, LooseOptText), FIELD(difference, LooseOptText), FIELD(reason, LooseOptText),
             FIELD(fromComment, LooseOptText))

RECORD_TABLE(TillMixupHint, FIELD(surplus, LooseOptText), FIELD(amount, LooseOptText),
             FIELD(paymentTypeName, LooseString), FIELD(orderNo, LooseOptText), FIELD(at, TillMoment),
             FIELD(byName, LooseString))

RECORD_TABLE(TillCategoryLine, FIELD(categoryId, LooseOptText), FIELD(name, LooseString),
             FIELD(quantity, LooseOptText), FIELD(amount, LooseOptText))

RECORD_TABLE(TillCashLine, FIELD(code, LooseString), FIELD(name, LooseString), FIELD(amount, LooseOptText))

RECORD_TABLE(TillPaymentWay, FIELD(name, LooseString), FIELD(amount, LooseOptText))

RECORD_TABLE(TillPaymentCorrection, FIELD(number, LooseOptText), FIELD(orderNo, LooseOptText),
             FIELD(cash, LooseOptText), FIELD(before, LooseObjects<TillPaymentWay>),
             FIELD(after, LooseObjects<TillPaymentWay>), FIELD(reason, LooseOptText))

RECORD_TABLE(TillCashOperationGroup, FIELD(typeId, LooseOptText), FIELD(name, LooseString),
             FIELD(operations, LooseWhole), FIELD(direction, LooseString), FIELD(amount, LooseOptText))

// Whether the Kaspi transfers and the orders without revenue came as maps is read beside them.
RECORD_TABLE(TillShiftReport, FIELD(kind, LooseString), FIELD(salesNet, LooseOptText),
             FIELD(byType, LooseObjects<TillTypeLine>),
             member<&R::hasKaspiTransfers, IsMap>("kaspiTransfers").readOnly(),
             member<&R::kaspiTransfers, KaspiTransfers>("kaspiTransfers"),
             member<&R::hasNoRevenue, IsMap>("noRevenue").readOnly(),
             member<&R::noRevenueOrders, LooseWhole>("noRevenue.orders"),
             member<&R::noRevenueCost, LooseOptText>("noRevenue.cost"),
             FIELD(byCategory, LooseObjects<TillCategoryLine>), FIELD(cashLines, LooseObjects<TillCashLine>),
             FIELD(cashExpected, LooseOptText), FIELD(paymentCorrections, LooseObjects<TillPaymentCorrection>),
             FIELD(cashOperations, LooseObjects<TillCashOperationGroup>))

const QList<TillTypeLine>& TillShift::types() const {
    // The method returns a reference, so the empty list has to outlive the call; a local one would
    // leave the caller with a dangling reference.
    static const QList<TillTypeLine> none;
    // An empty result can mean no report or a report without lines; look at report to tell them
    // apart. The reference into the report holds just as long as this shift and its report stay in
    // place, so copy the list to keep it longer.
    return report ? report->byType : none;
}

std::optional<TillTypeCheck> TillShift::checkOf(const QString& paymentTypeId) const {
    // The order of checks matters when a type occurs twice: the earlier one wins. Ids are compared
    // exactly, and "" matches a check whose own id is "". The result is a copy, so changing it
    // does not change the shift.
    for (const TillTypeCheck& check : checks)
        if (check.paymentTypeId == paymentTypeId)
            return check;
    // None says there is no check at all; a check that was found may still have no amount or time.
    return std::nullopt;
}

// The cash acceptance and a cash requirement that is a plain false are marks read beside their keys.
RECORD_TABLE(TillShift, FIELD(id, LooseText), FIELD(number, LooseOptText), FIELD(status, LooseString),
             FIELD(restaurantId, LooseOptString), FIELD(businessDate, LooseText), FIELD(openedAt, TillMoment),
             FIELD(closedAt, TillMoment), FIELD(cashierName, LooseOptText),
             FIELD(report, LooseOptNested<TillShiftReport>), FIELD(acceptedByName, LooseOptText),
             FIELD(acceptedAt, TillMoment), FIELD(acceptComment, LooseOptText), FIELD(blind, LooseTrue),
             FIELD(undistributed, LooseOptText), FIELD(cashRequired, LooseTrue),
             member<&R::cashNotRequired, JsonFalse>("cashRequired").readOnly(),
             member<&R::cashAccepted, TextGiven>("cashAcceptedAt").readOnly(), FIELD(cashAcceptedAt, TillMoment),
             FIELD(cashAcceptedByName, LooseOptText), FIELD(cashCounted, LooseOptText),
             FIELD(cashDifference, LooseOptText), FIELD(cashComment, LooseOptText),
             FIELD(openingExpected, LooseOptText), FIELD(openingCounted, LooseOptText),
             FIELD(openingDifference, LooseOptText), FIELD(openingReason, LooseOptText),
             FIELD(closingExpected, LooseOptText), FIELD(closingCounted, LooseOptText),
             FIELD(closingDifference, LooseOptText), FIELD(closingReason, LooseOptText),
             FIELD(closedByOther, LooseTrue), FIELD(threshold, LooseOptText),
             FIELD(mixupHints, LooseObjects<TillMixupHint>), FIELD(deductionId, LooseOptText),
             FIELD(deductionStatus, LooseString), FIELD(deductionCancelReason, LooseOptText),
             FIELD(openedByHandover, LooseOptNested<TillHandover>),
             FIELD(closedByHandover, LooseOptNested<TillHandover>), FIELD(checks, LooseObjects<TillTypeCheck>))

// The time is read twice: as an instant and as the server wrote it, for keeping its order.
RECORD_TABLE(TillOperation, FIELD(id, LooseText), FIELD(kind, LooseString), FIELD(at, TillMoment),
             member<&R::atText, LooseString>("at").readOnly(), FIELD(title, LooseString), FIELD(payer, LooseOptText),
             FIELD(byName, LooseOptText), FIELD(detail, LooseOptText), FIELD(comment, LooseOptText),
             FIELD(amount, LooseOptText), FIELD(orderId, LooseOptText))

QList<TillAccount> tillAccounts(const QList<QJsonObject>& accounts) {
    QList<TillAccount> out;
    out.reserve(accounts.size());
    // The order and the number of accounts stay as given, with no filtering. TillAccount is
    // another name for MoneyAccount, so a change to how that record is read changes this list too.
    for (const QJsonObject& account : accounts)
        out << TillAccount::fromJson(account);
    return out;
}
