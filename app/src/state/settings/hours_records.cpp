#include "state/settings/hours_records.h"

#include "format/json_number.h"
#include "state/common/record_fields.h"

using namespace Qt::StringLiterals;

namespace {

// A day of the week from 1 (Monday) to 7; 0 for anything else.
struct Weekday : KindOf<int, true> {
    static int read(const QJsonValue& value) {
        const std::optional<qint64> weekday = jsonInteger(value);
        return weekday && *weekday >= 1 && *weekday <= 7 ? int(*weekday) : 0;
    }
};

// The week's objects that name their day; the others are left out.
struct Week : LooseListOf<LooseNested<HoursWeekday>, true> {
    static Value read(const QJsonValue& list) {
        Value week = LooseListOf::read(list);
        week.removeIf([](const HoursWeekday& day) { return day.weekday == 0; });
        return week;
    }
};

} // namespace

QJsonObject HoursWeekday::toJson() const {
    QJsonObject body = hours.hoursJson();
    body.insert(u"weekday"_s, weekday);
    return body;
}

// The day's times and marks stand beside its own members, in the same object.
RECORD_TABLE(HoursWeekday, FIELD(weekday, Weekday), member<&R::hours, LooseNested<CalendarMark>>("").readOnly())

RECORD_TABLE(HoursSpecialDay, FIELD(date, LooseString), member<&R::mark, LooseNested<CalendarMark>>("").readOnly())

RECORD_TABLE(BranchHours, FIELD(configured, LooseTrue), FIELD(week, Week),
             FIELD(specialDays, LooseObjects<HoursSpecialDay>))
