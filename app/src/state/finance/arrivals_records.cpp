#include "state/finance/arrivals_records.h"

#include "state/common/loose_fields.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

ArrivalDay ArrivalDay::fromJson(const QJsonObject& json) {
    return {.day = looseText(json, u"day"_s),
            .amount = looseOptText(json, u"amount"_s),
            .settled = looseOptText(json, u"settled"_s),
            .left = looseOptText(json, u"left"_s),
            .expectedOn = looseFilled(looseOptText(json, u"expectedOn"_s)),
            .late = looseTrue(json.value("late"_L1))};
}

AccountArrivals AccountArrivals::fromJson(const QJsonObject& json) {
    return {.days = looseList(json, "days"_L1, ArrivalDay::fromJson),
            .suggested = looseOptText(json, u"suggested"_s),
            .late = looseOptText(json, u"late"_s),
            .closed = looseTrue(json.value("closed"_L1))};
}
