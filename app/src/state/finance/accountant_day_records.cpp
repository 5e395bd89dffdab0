#include "state/finance/accountant_day_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> amountOf(const QJsonObject& json) {
    return looseFilled(looseOptText(json.value("amount"_L1)));
}

} // namespace

AccountantCase AccountantCase::fromJson(const QJsonObject& json) {
    return {.entityType = looseText(json, u"entityType"_s),
            .entityId = looseText(json, u"entityId"_s),
            .title = looseText(json, u"title"_s),
            .note = looseText(json, u"note"_s),
            .day = looseText(json, u"day"_s),
            .amount = amountOf(json)};
}

AccountantCounter AccountantCounter::fromJson(const QJsonObject& json) {
    return {.code = looseText(json, u"code"_s),
            .title = looseText(json, u"title"_s),
            .amount = amountOf(json),
            .count = jsonInteger(json.value("count"_L1)),
            .items = looseList(json, "items"_L1, AccountantCase::fromJson)};
}

AccountantDay AccountantDay::fromJson(const QJsonObject& json) {
    return {.today = looseText(json, u"today"_s),
            .counters = looseList(json, "counters"_L1, AccountantCounter::fromJson)};
}
