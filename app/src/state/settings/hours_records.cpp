#include "state/settings/hours_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

QJsonObject HoursWeekday::toJson() const {
    QJsonObject body = hours.hoursJson();
    body.insert(u"weekday"_s, weekday);
    return body;
}

BranchHours BranchHours::fromJson(const QJsonObject& json) {
    BranchHours hours{.configured = looseTrue(json.value("configured"_L1))};
    for (const QJsonValue& entry : json.value("week"_L1).toArray()) {
        const QJsonObject day = entry.toObject();
        const std::optional<qint64> weekday = jsonInteger(day.value("weekday"_L1));
        if (entry.isObject() && weekday && *weekday >= 1 && *weekday <= 7)
            hours.week.append({.weekday = int(*weekday), .hours = CalendarMark::fromJson(day)});
    }
    hours.specialDays = looseObjects(json.value("specialDays"_L1), [](const QJsonObject& day) {
        return HoursSpecialDay{.date = looseString(day, "date"_L1), .mark = CalendarMark::fromJson(day)};
    });
    return hours;
}
