/*
 * Turns the JSON of a full shift report into nested records: the report holds sections, a section
 * holds receipts and refunds, and a receipt holds its discounts. Counts and sums are read from
 * their own keys and not worked out from the receipts, so the two may differ if the server's
 * figures do.
 */
#include "state/finance/till_receipts_records.h"

#include "state/finance/finance_kinds.h"

namespace {

// A day as the first ten characters of a text; none for anything else.
struct DayOf : KindOf<std::optional<QDate>, true> {
    static Value read(const QJsonValue& value) {
        // The cut comes before parsing, so a day followed by "T23:30:00Z" stays that day and is
        // not moved into the branch's zone.
        const QDate day = QDate::fromString(LooseString::read(value).left(10), Qt::ISODate);
        // A text that is too short or names no real day, such as 31 April, gives an invalid date;
        // it is turned into none so that a day that is present is a valid one.
        return day.isValid() ? Value(day) : std::nullopt;
    }
    // Writes the bare day, without any time that was cut off in reading; none becomes a JSON null.
    static QJsonValue write(const Value& day) { return day ? QJsonValue(day->toString(Qt::ISODate)) : QJsonValue(); }
};

} // namespace

RECORD_TABLE(TillReceiptDiscount, FIELD(name, LooseString), FIELD(kind, LooseString), FIELD(amount, LooseOptText),
             FIELD(appliedByName, LooseOptText), FIELD(approvedByName, LooseOptText))

RECORD_TABLE(TillReceipt, FIELD(paymentId, LooseOptText), FIELD(at, TillMoment), FIELD(orderNo, LooseOptText),
             FIELD(cashierName, LooseOptText), FIELD(amount, LooseOptText), FIELD(orderType, LooseString),
             FIELD(table, LooseOptText), FIELD(prepaid, LooseTrue), FIELD(orderTotal, LooseOptText),
             FIELD(discounts, LooseList<TillReceiptDiscount>), FIELD(otherTypes, TextEntries))

RECORD_TABLE(TillReceiptRefund, FIELD(refundId, LooseOptText), FIELD(at, TillMoment), FIELD(orderNo, LooseOptText),
             FIELD(byName, LooseOptText), FIELD(amount, LooseOptText), FIELD(reason, LooseOptText))

RECORD_TABLE(TillReceiptSection, FIELD(paymentTypeId, LooseOptText), FIELD(name, LooseString),
             FIELD(receipts, LooseList<TillReceipt>), FIELD(refunds, LooseList<TillReceiptRefund>),
             FIELD(salesCount, WholeWithin<>), FIELD(salesSum, LooseOptText), FIELD(refundsCount, WholeWithin<>),
             FIELD(refundsSum, LooseOptText), FIELD(total, LooseOptText))

RECORD_TABLE(TillReceiptsReport, FIELD(number, LooseOptText), FIELD(businessDate, DayOf),
             FIELD(restaurantId, LooseOptString), FIELD(companyName, LooseOptText),
             FIELD(restaurantName, LooseOptText), FIELD(cashierName, LooseOptText), FIELD(openedAt, TillMoment),
             FIELD(closedAt, TillMoment), FIELD(acceptedByName, LooseOptText),
             FIELD(sections, LooseList<TillReceiptSection>), FIELD(salesCount, WholeWithin<>),
             FIELD(total, LooseOptText))
