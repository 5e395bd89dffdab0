#include "state/finance/till_receipts_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/finance/till_shift_records.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A count within the range of int; none for a fraction, a text or anything else.
std::optional<int> countOf(const QJsonObject& json, QLatin1StringView key) {
    const std::optional<qint64> whole = jsonInteger(json.value(key));
    if (!whole || *whole < std::numeric_limits<int>::min() || *whole > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*whole);
}

TillReceiptDiscount discountOf(const QJsonObject& json) {
    return {.name = looseString(json, "name"_L1),
            .kind = looseString(json, "kind"_L1),
            .amount = looseOptText(json, "amount"_L1),
            .appliedByName = looseOptText(json, "appliedByName"_L1),
            .approvedByName = looseOptText(json, "approvedByName"_L1)};
}

TillReceiptRefund refundOf(const QJsonObject& json) {
    return {.refundId = looseOptText(json, "refundId"_L1),
            .at = tillMoment(json.value("at"_L1)),
            .orderNo = looseOptText(json, "orderNo"_L1),
            .byName = looseOptText(json, "byName"_L1),
            .amount = looseOptText(json, "amount"_L1),
            .reason = looseOptText(json, "reason"_L1)};
}

} // namespace

TillReceipt TillReceipt::fromJson(const QJsonObject& json) {
    TillReceipt receipt{.paymentId = looseOptText(json, "paymentId"_L1),
                        .at = tillMoment(json.value("at"_L1)),
                        .orderNo = looseOptText(json, "orderNo"_L1),
                        .cashierName = looseOptText(json, "cashierName"_L1),
                        .amount = looseOptText(json, "amount"_L1),
                        .orderType = looseString(json, "orderType"_L1),
                        .table = looseOptText(json, "table"_L1),
                        .prepaid = looseTrue(json.value("prepaid"_L1)),
                        .orderTotal = looseOptText(json, "orderTotal"_L1),
                        .discounts = looseList(json, "discounts"_L1, discountOf)};
    for (const QJsonValue& name : json.value("otherTypes"_L1).toArray())
        if (const std::optional<QString> shown = looseOptText(name))
            receipt.otherTypes << *shown;
    return receipt;
}

TillReceiptSection TillReceiptSection::fromJson(const QJsonObject& json) {
    return {.paymentTypeId = looseOptText(json, "paymentTypeId"_L1),
            .name = looseString(json, "name"_L1),
            .receipts = looseList(json, "receipts"_L1, TillReceipt::fromJson),
            .refunds = looseList(json, "refunds"_L1, refundOf),
            .salesCount = countOf(json, "salesCount"_L1),
            .salesSum = looseOptText(json, "salesSum"_L1),
            .refundsCount = countOf(json, "refundsCount"_L1),
            .refundsSum = looseOptText(json, "refundsSum"_L1),
            .total = looseOptText(json, "total"_L1)};
}

TillReceiptsReport TillReceiptsReport::fromJson(const QJsonObject& json) {
    const QDate day = QDate::fromString(looseString(json, "businessDate"_L1).left(10), Qt::ISODate);
    return {.number = looseOptText(json, "number"_L1),
            .businessDate = day.isValid() ? std::optional(day) : std::nullopt,
            .restaurantId = looseOptString(json, "restaurantId"_L1),
            .companyName = looseOptText(json, "companyName"_L1),
            .restaurantName = looseOptText(json, "restaurantName"_L1),
            .cashierName = looseOptText(json, "cashierName"_L1),
            .openedAt = tillMoment(json.value("openedAt"_L1)),
            .closedAt = tillMoment(json.value("closedAt"_L1)),
            .acceptedByName = looseOptText(json, "acceptedByName"_L1),
            .sections = looseList(json, "sections"_L1, TillReceiptSection::fromJson),
            .salesCount = countOf(json, "salesCount"_L1),
            .total = looseOptText(json, "total"_L1)};
}
