#include "state/finance/till_journal_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/finance/till_shift_records.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> textOf(const QJsonObject& json, QLatin1StringView key) {
    return looseOptText(json.value(key));
}

QStringList textsOf(const QJsonValue& list) {
    QStringList out;
    for (const QJsonValue& each : list.toArray())
        if (const std::optional<QString> one = looseOptText(each))
            out << *one;
    return out;
}

std::optional<QDate> dayOf(const QJsonValue& value) {
    const QDate day = QDate::fromString(value.toString().left(10), Qt::ISODate);
    return day.isValid() ? std::optional(day) : std::nullopt;
}

} // namespace

TillJournalLine TillJournalLine::fromJson(const QJsonObject& json) {
    const QJsonValue orderNo = json.value("orderNo"_L1);
    return {.id = looseText(json, u"id"_s),
            .kind = looseString(json, "kind"_L1),
            .orderId = textOf(json, "orderId"_L1),
            .orderNo = looseOptText(orderNo),
            .orderNoAsSent = json.contains("orderNo"_L1) ? std::optional(orderNo) : std::nullopt,
            .name = textOf(json, "name"_L1),
            .businessDate = dayOf(json.value("businessDate"_L1)),
            .at = tillMoment(json.value("at"_L1)),
            .sessionNumber = textOf(json, "sessionNumber"_L1),
            .restaurantName = textOf(json, "restaurantName"_L1),
            .cashierName = textOf(json, "cashierName"_L1),
            .fullAmount = textOf(json, "fullAmount"_L1),
            .discountAmount = textOf(json, "discountAmount"_L1),
            .discountPercent = textOf(json, "discountPercent"_L1),
            .total = textOf(json, "total"_L1),
            .paymentTypes = textsOf(json.value("paymentTypes"_L1)),
            .authorizedBy = textsOf(json.value("authorizedBy"_L1)),
            .problems = textOf(json, "problems"_L1)};
}

bool TillJournalLines::paysOrDiscounts(qsizetype i) const {
    if (const std::optional<TillJournalLine>& line = readAlready(i))
        return !line->paymentTypes.isEmpty() || line->discountAmount;
    const QJsonObject json = object(i);
    return !textsOf(json.value("paymentTypes"_L1)).isEmpty() || textOf(json, "discountAmount"_L1);
}

TillJournal TillJournal::fromJson(const QJsonObject& json) {
    return {.rows = TillJournalLines(json.value("rows"_L1).toArray()),
            .total = textOf(json, "total"_L1),
            .salesSum = textOf(json, "salesSum"_L1),
            .salesCount = jsonInteger(json.value("salesCount"_L1)),
            .refundsSum = textOf(json, "refundsSum"_L1),
            .cashIn = textOf(json, "cashIn"_L1),
            .cashOut = textOf(json, "cashOut"_L1)};
}
