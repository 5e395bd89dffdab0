/*
 * Reads the receipt journal from JSON, leaving its lines unparsed until they are asked for. The
 * tables tie members to kinds, and the check for payment types or a discount answers from a parsed
 * line or, failing that, from two keys of the raw object.
 */
#include "state/finance/till_journal_records.h"

#include "state/finance/finance_kinds.h"

using namespace Qt::StringLiterals;

namespace {

// A day as the first ten characters of a text; none for anything else.
struct DayOf : KindOf<std::optional<QDate>, true> {
    static Value read(const QJsonValue& value) {
        // A time after the day is cut off with no zone shift. A value that is no string becomes
        // "", whose date is invalid and so none.
        const QDate day = QDate::fromString(value.toString().left(10), Qt::ISODate);
        return day.isValid() ? Value(day) : std::nullopt;
    }
    static QJsonValue write(const Value& day) { return day ? QJsonValue(day->toString(Qt::ISODate)) : QJsonValue(); }
};

} // namespace

// The order number is read twice: as a text and as it came, for the order window.
RECORD_TABLE(TillJournalLine, FIELD(id, LooseText), FIELD(kind, LooseString), FIELD(orderId, LooseOptText),
             FIELD(orderNo, LooseOptText), member<&R::orderNoAsSent, KeptValue>("orderNo").readOnly(),
             FIELD(name, LooseOptText), FIELD(businessDate, DayOf), FIELD(at, TillMoment),
             FIELD(sessionNumber, LooseOptText), FIELD(restaurantName, LooseOptText), FIELD(cashierName, LooseOptText),
             FIELD(fullAmount, LooseOptText), FIELD(discountAmount, LooseOptText),
             FIELD(discountPercent, LooseOptText), FIELD(total, LooseOptText), FIELD(paymentTypes, TextEntries),
             FIELD(authorizedBy, TextEntries), FIELD(problems, LooseOptText))

bool TillJournalLines::paysOrDiscounts(qsizetype i) const {
    // Presence is what counts: a discountAmount of "0" also answers true.
    if (const std::optional<TillJournalLine>& line = readAlready(i))
        return !line->paymentTypes.isEmpty() || line->discountAmount;
    // These reads must follow the same kinds as the line's table, or the answer could change once
    // the line has been read.
    const QJsonObject json = object(i);
    return !TextEntries::read(json.value("paymentTypes"_L1)).isEmpty() || looseOptText(json, "discountAmount"_L1);
}

RECORD_TABLE(TillJournal, FIELD(rows, LazyRows<TillJournalLines>), FIELD(total, LooseOptText),
             FIELD(salesSum, LooseOptText), FIELD(salesCount, LooseWhole), FIELD(refundsSum, LooseOptText),
             FIELD(cashIn, LooseOptText), FIELD(cashOut, LooseOptText))
