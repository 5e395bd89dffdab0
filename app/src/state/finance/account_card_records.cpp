#include "state/finance/account_card_records.h"

#include "state/common/loose_fields.h"
#include "state/finance/till_shift_records.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

AccountCount AccountCount::fromJson(const QJsonObject& json) {
    return {.id = looseText(json, u"id"_s),
            .createdByName = looseText(json, u"createdByName"_s),
            .createdAt = tillMoment(json.value("createdAt"_L1)),
            .reason = looseText(json, u"reason"_s),
            .categoryName = looseText(json, u"categoryName"_s),
            .status = looseText(json, u"status"_s),
            .difference = looseText(json, u"difference"_s),
            .systemAmount = looseOptText(json, u"systemAmount"_s),
            .countedAmount = looseOptText(json, u"countedAmount"_s)};
}

std::optional<QString> AccountTillCheck::amountFor(const QString& accountId) const {
    for (const Allocation& allocation : allocations)
        if (allocation.accountId == accountId)
            return allocation.amount;
    return std::nullopt;
}

AccountTillCheck AccountTillCheck::fromJson(const QJsonObject& json) {
    return {.id = looseText(json, u"id"_s),
            .tillSessionId = looseText(json, u"tillSessionId"_s),
            .sessionNumber = looseText(json, u"sessionNumber"_s),
            .paymentTypeName = looseText(json, u"paymentTypeName"_s),
            .businessDate = looseText(json, u"businessDate"_s),
            .confirmedByName = looseText(json, u"confirmedByName"_s),
            .confirmedAt = tillMoment(json.value("confirmedAt"_L1)),
            .allocations = looseList(json, "allocations"_L1,
                                     [](const QJsonObject& a) {
                                         return Allocation{.accountId = looseText(a, u"accountId"_s),
                                                           .amount = looseOptText(a, u"amount"_s),
                                                           .accountName = looseText(a, u"accountName"_s)};
                                     }),
            .restaurantId = looseOptString(json, "restaurantId"_L1),
            .amount = looseOptText(json, u"amount"_s),
            .confirmedAtText = looseString(json, "confirmedAt"_L1)};
}

AccountEntry AccountEntry::fromJson(const QJsonObject& json) {
    return {.type = looseText(json, u"type"_s),
            .status = looseText(json, u"status"_s),
            .sourceType = looseText(json, u"sourceType"_s),
            .reason = looseText(json, u"reason"_s),
            .postedAt = tillMoment(json.value("postedAt"_L1)),
            .amount = looseOptText(json, u"amount"_s)};
}
