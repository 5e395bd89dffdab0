#include "state/finance/posting_records.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

Posting Posting::fromJson(const QJsonObject& json) {
    return {.transactionId = looseShown(json.value("transactionId"_L1)).value_or(QString()),
            .relation = looseString(json, "relation"_L1),
            .typeName = looseShown(json.value("typeName"_L1)).value_or(QString()),
            .day = looseOptString(json, "day"_L1),
            .amount = looseOptText(json.value("amount"_L1)),
            .debit = looseShown(json.value("debit"_L1)).value_or(QString()),
            .credit = looseShown(json.value("credit"_L1)).value_or(QString()),
            .comment = looseShown(json.value("comment"_L1))};
}
