#include "state/finance/cash_book_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> textOf(const QJsonObject& json, QLatin1StringView key) {
    return looseOptText(json.value(key));
}

// A whole number by its plain digits (no decimal round trip, which thousands of lines would pay
// for each); anything else as a text member reads.
std::optional<QString> numberText(const QJsonValue& value) {
    if (const std::optional<qint64> whole = jsonInteger(value))
        return QString::number(*whole);
    return looseOptText(value);
}

int countOf(const QJsonValue& value) {
    const std::optional<qint64> whole = jsonInteger(value);
    return whole ? int(std::clamp<qint64>(*whole, 0, std::numeric_limits<int>::max())) : 0;
}

std::optional<CashBookSource> sourceOf(const QJsonValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject json = value.toObject();
    return CashBookSource{.entityType = looseString(json, "entityType"_L1),
                          .entityId = looseKey(json.value("entityId"_L1))};
}

} // namespace

CashBookLine CashBookLine::fromJson(const QJsonObject& json) {
    const QJsonValue number = json.value("number"_L1);
    return {.number = numberText(number),
            .numberIsFigure = number.isDouble(),
            .direction = looseString(json, "direction"_L1),
            .amount = textOf(json, "amount"_L1),
            .counterparty = textOf(json, "counterparty"_L1),
            .corresponding = textOf(json, "corresponding"_L1),
            .comment = textOf(json, "comment"_L1),
            .shiftKind = looseOptString(json, "shiftKind"_L1),
            .shiftNumber = numberText(json.value("shiftNumber"_L1)),
            .count = countOf(json.value("count"_L1)),
            .cashOperationType = textOf(json, "cashOperationType"_L1),
            .kind = looseString(json, "kind"_L1),
            .reversal = looseTrue(json.value("reversal"_L1)),
            .source = sourceOf(json.value("source"_L1))};
}

bool CashBookLines::hasComment(qsizetype i) const {
    if (const std::optional<CashBookLine>& line = readAlready(i))
        return line->comment && !line->comment->isEmpty();
    const std::optional<QString> comment = textOf(object(i), "comment"_L1);
    return comment && !comment->isEmpty();
}

std::optional<QString> CashBookLines::amount(qsizetype i) const {
    if (const std::optional<CashBookLine>& line = readAlready(i))
        return line->amount;
    return textOf(object(i), "amount"_L1);
}

CashBookDay CashBookDay::fromJson(const QJsonObject& json) {
    return {.day = looseText(json, u"day"_s),
            .opening = textOf(json, "opening"_L1),
            .totalIn = textOf(json, "totalIn"_L1),
            .totalOut = textOf(json, "totalOut"_L1),
            .closing = textOf(json, "closing"_L1),
            .lines = CashBookLines(json.value("lines"_L1).toArray())};
}

CashBook CashBook::fromJson(const QJsonObject& json) {
    return {.organization = textOf(json, "organization"_L1),
            .taxId = textOf(json, "taxId"_L1),
            .restaurantName = looseText(json, u"restaurantName"_s),
            .from = looseOptString(json, "from"_L1),
            .to = looseOptString(json, "to"_L1),
            .opening = textOf(json, "opening"_L1),
            .totalIn = textOf(json, "totalIn"_L1),
            .totalOut = textOf(json, "totalOut"_L1),
            .closing = textOf(json, "closing"_L1),
            .days = looseList(json, "days"_L1, CashBookDay::fromJson)};
}
