#include "state/finance/cash_book_records.h"

#include "state/finance/finance_kinds.h"

namespace {

// A whole number by its plain digits (no decimal round trip, which thousands of lines would pay
// for each); anything else as a text member reads.
struct NumberText : KindOf<std::optional<QString>, true> {
    static Value read(const QJsonValue& value) {
        if (const std::optional<qint64> whole = jsonInteger(value))
            return QString::number(*whole);
        return looseOptText(value);
    }
};

// The server wrote a JSON number.
struct IsFigure : KindOf<bool, true> {
    static bool read(const QJsonValue& value) { return value.isDouble(); }
};

} // namespace

RECORD_TABLE(CashBookSource, FIELD(entityType, LooseString), FIELD(entityId, LooseOptKey))

// Whether the number came as a figure is read beside its text, never written back.
RECORD_TABLE(CashBookLine, FIELD(number, NumberText), member<&R::numberIsFigure, IsFigure>("number").readOnly(),
             FIELD(direction, LooseString), FIELD(amount, LooseOptText), FIELD(counterparty, LooseOptText),
             FIELD(corresponding, LooseOptText), FIELD(comment, LooseOptText), FIELD(shiftKind, LooseOptString),
             FIELD(shiftNumber, NumberText), FIELD(count, ClampedCount), FIELD(cashOperationType, LooseOptText),
             FIELD(kind, LooseString), FIELD(reversal, LooseTrue), FIELD(source, LooseOptNested<CashBookSource>))

bool CashBookLines::hasComment(qsizetype i) const {
    if (const std::optional<CashBookLine>& line = readAlready(i))
        return line->comment && !line->comment->isEmpty();
    const std::optional<QString> comment = looseOptText(object(i).value(QLatin1StringView("comment")));
    return comment && !comment->isEmpty();
}

std::optional<QString> CashBookLines::amount(qsizetype i) const {
    if (const std::optional<CashBookLine>& line = readAlready(i))
        return line->amount;
    return looseOptText(object(i).value(QLatin1StringView("amount")));
}

RECORD_TABLE(CashBookDay, FIELD(day, LooseText), FIELD(opening, LooseOptText), FIELD(totalIn, LooseOptText),
             FIELD(totalOut, LooseOptText), FIELD(closing, LooseOptText), FIELD(lines, LazyRows<CashBookLines>))

RECORD_TABLE(CashBook, FIELD(organization, LooseOptText), FIELD(taxId, LooseOptText),
             FIELD(restaurantName, LooseText), FIELD(from, LooseOptString), FIELD(to, LooseOptString),
             FIELD(opening, LooseOptText), FIELD(totalIn, LooseOptText), FIELD(totalOut, LooseOptText),
             FIELD(closing, LooseOptText), FIELD(days, LooseList<CashBookDay>))
