#include "state/finance/till_journal_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/finance/till_shift_records.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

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
            .orderId = looseOptText(json, "orderId"_L1),
            .orderNo = looseOptText(orderNo),
            .orderNoAsSent = json.contains("orderNo"_L1) ? std::optional(orderNo) : std::nullopt,
            .name = looseOptText(json, "name"_L1),
            .businessDate = dayOf(json.value("businessDate"_L1)),
            .at = tillMoment(json.value("at"_L1)),
            .sessionNumber = looseOptText(json, "sessionNumber"_L1),
            .restaurantName = looseOptText(json, "restaurantName"_L1),
            .cashierName = looseOptText(json, "cashierName"_L1),
            .fullAmount = looseOptText(json, "fullAmount"_L1),
            .discountAmount = looseOptText(json, "discountAmount"_L1),
            .discountPercent = looseOptText(json, "discountPercent"_L1),
            .total = looseOptText(json, "total"_L1),
            .paymentTypes = textsOf(json.value("paymentTypes"_L1)),
            .authorizedBy = textsOf(json.value("authorizedBy"_L1)),
            .problems = looseOptText(json, "problems"_L1)};
}

bool TillJournalLines::paysOrDiscounts(qsizetype i) const {
    if (const std::optional<TillJournalLine>& line = readAlready(i))
        return !line->paymentTypes.isEmpty() || line->discountAmount;
    const QJsonObject json = object(i);
    return !textsOf(json.value("paymentTypes"_L1)).isEmpty() || looseOptText(json, "discountAmount"_L1);
}

TillJournal TillJournal::fromJson(const QJsonObject& json) {
    return {.rows = TillJournalLines(json.value("rows"_L1).toArray()),
            .total = looseOptText(json, "total"_L1),
            .salesSum = looseOptText(json, "salesSum"_L1),
            .salesCount = jsonInteger(json.value("salesCount"_L1)),
            .refundsSum = looseOptText(json, "refundsSum"_L1),
            .cashIn = looseOptText(json, "cashIn"_L1),
            .cashOut = looseOptText(json, "cashOut"_L1)};
}
