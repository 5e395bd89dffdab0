/*
 * Maps the JSON of the cash forecast, the payment calendar and the documents around it onto
 * records, and writes the what-if scenario back out. The local kinds at the top cover values that
 * need their own bounds or their own rule for being empty. Reading is lenient: a malformed part
 * turns into a default and the rest of the record is still read. For the scenario, the difference
 * between a null and an empty array decides whether a part is sent.
 */
#include "state/finance/payment_calendar_records.h"

#include "state/finance/finance_kinds.h"

using namespace Qt::StringLiterals;

namespace {

// A whole number of days kept within -100 000 to 100 000; 0 when absent or no whole number.
struct Days : KindOf<int, true> {
    static int read(const QJsonValue& value) {
        // Clamped as a 64-bit number before the cast: 5000000000 becomes 100000, where casting
        // first could give an unrelated int.
        return int(std::clamp<qint64>(jsonInteger(value).value_or(0), -100000, 100000));
    }
};

// Receipts or obligations by id, each with the days it moves.
struct Shifts : KindOf<QList<std::pair<QString, int>>, true> {
    static Value read(const QJsonValue& value) {
        Value out;
        // An entry that is no object still adds a pair, read from an empty object. Order is kept,
        // and an id listed twice stays two pairs.
        for (const QJsonValue& entry : value.toArray()) {
            const QJsonObject shift = entry.toObject();
            out.append({looseString(shift, "id"_L1), ClampedInt::read(shift.value("days"_L1))});
        }
        return out;
    }
    static QJsonValue write(const Value& shifts) {
        // An empty list is written as an empty array and not as null, which is how a list that was
        // given but holds nothing still gets sent.
        QJsonArray out;
        for (const auto& [id, days] : shifts)
            out.append(QJsonObject{{u"id"_s, id}, {u"days"_s, days}});
        return out;
    }
};

// A day as yyyy-mm-dd.
struct Day : KindOf<QDate, true> {
    // A text that is no real day, such as "2023-02-30", gives an invalid QDate, which write turns
    // into an empty text.
    static QDate read(const QJsonValue& value) { return QDate::fromString(value.toString(), Qt::ISODate); }
    static QJsonValue write(const QDate& day) { return day.toString(Qt::ISODate); }
};

// The extra outflows; none are sent when there are none.
struct Outflows : KindOf<QList<WhatIfScenario::Outflow>, true> {
    static Value read(const QJsonValue& value) { return LooseObjects<WhatIfScenario::Outflow>::read(value); }
    static QJsonValue write(const Value& outflows) {
        // Unlike Shifts, an empty list becomes null here: extraOutflows is a plain list, so it has
        // no separate state for "not given".
        return outflows.isEmpty() ? QJsonValue() : LooseObjects<WhatIfScenario::Outflow>::write(outflows);
    }
    static bool kept(const Value& a, const Value& b) { return LooseObjects<WhatIfScenario::Outflow>::kept(a, b); }
};

} // namespace

RECORD_TABLE(CashGap, FIELD(date, LooseOptString), FIELD(deficit, LooseOptText), FIELD(minBalance, LooseOptText),
             FIELD(minBalanceDate, LooseOptString))

RECORD_TABLE(CashHorizon, FIELD(days, Days), FIELD(expectedInflow, LooseOptText),
             FIELD(requiredOutflow, LooseOptText), FIELD(projectedClosingCash, LooseOptText),
             FIELD(gap, LooseOptNested<CashGap>))

RECORD_TABLE(CashForecast, FIELD(openingCash, LooseOptText), FIELD(horizons, LooseList<CashHorizon>),
             FIELD(gap, LooseOptNested<CashGap>), FIELD(formula, LooseString), FIELD(scenario, LooseString))

RECORD_TABLE(CalendarItem, FIELD(type, LooseString), FIELD(title, LooseString), FIELD(amount, LooseOptText))

RECORD_TABLE(CalendarBucket, FIELD(period, LooseString), FIELD(openingCash, LooseOptText),
             FIELD(expectedInflow, LooseOptText), FIELD(requiredOutflow, LooseOptText),
             FIELD(projectedClosingCash, LooseOptText), FIELD(items, LooseList<CalendarItem>))

RECORD_TABLE(CalendarOverdue, FIELD(title, LooseString), FIELD(amount, LooseOptText), FIELD(date, LooseOptString),
             FIELD(kind, LooseString))

RECORD_TABLE(PaymentCalendar, FIELD(buckets, LooseList<CalendarBucket>), FIELD(overdue, LooseList<CalendarOverdue>))

bool PaymentObligation::open() const {
    // Tests for the two closed codes, so a code not known here, or an empty status, counts as
    // open.
    return status != u"PAID" && status != u"CANCELLED";
}

RECORD_TABLE(PaymentObligation, FIELD(id, LooseKey), FIELD(title, LooseString), FIELD(kind, LooseString),
             FIELD(status, LooseString), FIELD(counterparty, LooseString), FIELD(dueDate, LooseOptString),
             FIELD(overdue, LooseTrue), FIELD(amount, LooseOptText), FIELD(remainingAmount, LooseOptText),
             FIELD(categoryName, LooseString))

RECORD_TABLE(ExpectedReceipt, FIELD(id, LooseKey), FIELD(title, LooseString), FIELD(kind, LooseString),
             FIELD(status, LooseString), FIELD(expectedDate, LooseOptString), FIELD(amount, LooseOptText),
             FIELD(probability, LooseOptText), FIELD(weightedAmount, LooseOptText))

RECORD_TABLE(SupplierInvoiceToPay, FIELD(id, LooseText), FIELD(invoiceNo, LooseText),
             FIELD(invoiceDate, LooseOptString), FIELD(totalAmount, LooseOptText), FIELD(status, LooseString))

RECORD_TABLE(PurchaseOrderToPay, FIELD(id, LooseText), FIELD(number, LooseText), FIELD(supplierName, LooseString),
             FIELD(total, LooseOptText), FIELD(status, LooseString))

// The what-if body: parts not given are left out, a given list goes even when empty.
RECORD_TABLE(WhatIfScenario::Outflow, FIELD(date, Day), FIELD(amount, LooseString), FIELD(title, LooseString))

RECORD_TABLE(WhatIfScenario, FIELD(name, LooseString), FIELD(delayReceipts, Shifts), FIELD(moveObligations, Shifts),
             FIELD(receiptsChangePct, LooseOptString), FIELD(extraOutflows, Outflows))
