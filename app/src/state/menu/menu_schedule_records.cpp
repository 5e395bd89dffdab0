#include "state/menu/menu_schedule_records.h"

#include "state/common/loose_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

std::optional<MenuSchedule> scheduleOf(const QJsonValue& value) {
    return value.isObject() ? std::optional(MenuSchedule::fromJson(value.toObject())) : std::nullopt;
}

} // namespace

ScheduleInterval ScheduleInterval::fromJson(const QJsonObject& json) {
    ScheduleInterval interval{.from = looseString(json, "from"_L1), .to = looseString(json, "to"_L1)};
    for (const QJsonValue& d : json.value("days"_L1).toArray())
        if (const std::optional<qint64> day = looseWhole(d); day && *day >= 1 && *day <= 7)
            interval.days << int(*day);
    return interval;
}

QJsonObject ScheduleInterval::toJson() const {
    QJsonArray dayList;
    for (int d : days)
        dayList.append(d);
    return {{"days", dayList}, {"from", from}, {"to", to}};
}

MenuSchedule MenuSchedule::fromJson(const QJsonObject& json) {
    QStringList channels;
    for (const QJsonValue& c : json.value("channels"_L1).toArray())
        if (c.isString())
            channels << c.toString();
    return {.channels = channels,
            .intervals = looseObjects(json.value("intervals"_L1), ScheduleInterval::fromJson),
            .targetName = looseString(json, "targetName"_L1)};
}

QJsonObject MenuSchedule::toJson() const {
    QJsonArray intervalList;
    for (const ScheduleInterval& interval : intervals)
        intervalList.append(interval.toJson());
    return {{"channels", QJsonArray::fromStringList(channels)}, {"intervals", intervalList}};
}

MenuScheduleAnswer MenuScheduleAnswer::fromJson(const QJsonObject& json) {
    return {.filled = !json.isEmpty(),
            .schedule = scheduleOf(json.value("schedule"_L1)),
            .inherited = scheduleOf(json.value("inherited"_L1)),
            .preview = looseObjects(json.value("preview"_L1), [](const QJsonObject& entry) {
                return SchedulePreviewEntry{.restaurantId = looseText(entry, u"restaurantId"_s),
                                            .restaurantName = looseText(entry, u"restaurantName"_s),
                                            .open = looseTrue(entry.value("open"_L1)),
                                            .text = looseText(entry, u"text"_s)};
            })};
}

OutOfScheduleSetting OutOfScheduleSetting::fromJson(const QJsonObject& json) {
    return {.outOfSchedule = looseString(json, "outOfSchedule"_L1)};
}
