/*
 * Reads schedule JSON through field tables, where a schedule's intervals are read by the table of
 * their own record, and builds the body of a save in hand-written toJson methods, a schedule
 * calling that of each interval.
 */
#include "state/menu/menu_schedule_records.h"

#include "state/menu/menu_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// Weekdays 1 (Monday) to 7 (Sunday) as they came; other entries left out.
struct Weekdays : KindOf<QList<int>, true> {
    // A value that is no array gives an empty list. Order and duplicates are kept: [7, 0, 1, 1, 8]
    // reads as 7, 1, 1. The range is tested on the 64-bit value before narrowing, so a huge number
    // cannot wrap into a weekday.
    static QList<int> read(const QJsonValue& list) {
        QList<int> days;
        for (const QJsonValue& d : list.toArray())
            if (const std::optional<qint64> day = looseWhole(d); day && *day >= 1 && *day <= 7)
                days << int(*day);
        return days;
    }
    static QJsonValue write(const QList<int>& days) {
        QJsonArray out;
        for (int d : days)
            out.append(d);
        return out;
    }
};

// Not empty: an empty answer changes nothing the block shows.
struct NotEmpty : KindOf<bool, true> {
    // A value that is no object counts as empty; {"schedule": null} has a member and so reads as
    // true.
    static bool read(const QJsonValue& json) { return !json.toObject().isEmpty(); }
    static QJsonValue write(bool) { return QJsonValue(); }
};

} // namespace

RECORD_TABLE(ScheduleInterval, FIELD(days, Weekdays), FIELD(from, LooseString), FIELD(to, LooseString))
QJsonObject ScheduleInterval::toJson() const {
    // The days are sent as held, so whoever fills them keeps them within 1 to 7.
    QJsonArray dayList;
    for (int d : days)
        dayList.append(d);
    return {{"days", dayList}, {"from", from}, {"to", to}};
}

RECORD_TABLE(MenuSchedule, FIELD(channels, LooseTexts), FIELD(intervals, LooseObjects<ScheduleInterval>),
             FIELD(targetName, LooseString))

QJsonObject MenuSchedule::toJson() const {
    // targetName is not sent; empty lists go out as [] rather than being left out.
    QJsonArray intervalList;
    for (const ScheduleInterval& interval : intervals)
        intervalList.append(interval.toJson());
    return {{"channels", QJsonArray::fromStringList(channels)}, {"intervals", intervalList}};
}

RECORD_TABLE(SchedulePreviewEntry, FIELD(restaurantId, LooseText), FIELD(restaurantName, LooseText),
             FIELD(open, LooseTrue), FIELD(text, LooseText))

RECORD_TABLE(MenuScheduleAnswer, member<&R::filled, NotEmpty>("").readOnly(),
             FIELD(schedule, LooseOptNested<MenuSchedule>), FIELD(inherited, LooseOptNested<MenuSchedule>),
             FIELD(preview, LooseObjects<SchedulePreviewEntry>))

RECORD_TABLE(OutOfScheduleSetting, FIELD(outOfSchedule, LooseString))
