#pragma once
// A branch's opening hours (GET and PUT /restaurants/{id}/hours): the week and the special days.
// Read once; a member of another type reads as absent.

#include "state/common/record_info.h"
#include "state/staff/work_calendar_records.h"

#include <QJsonObject>
#include <QList>
#include <QString>

struct HoursWeekday {
    // 1 (Monday) to 7.
    int weekday = 0;
    // Its four times; "" for none (a closed day has no opening time).
    CalendarMark hours;

    bool operator==(const HoursWeekday&) const = default;
    RECORD_FIELDS(HoursWeekday)
    // {"weekday"} and the four times, an empty one as null.
    QJsonObject toJson() const;
};

struct HoursSpecialDay {
    QString date;
    // Its kind, level, note and times.
    CalendarMark mark;

    bool operator==(const HoursSpecialDay&) const = default;
    RECORD_FIELDS(HoursSpecialDay)
};

struct BranchHours {
    // Only a JSON true: hours were saved for the branch at all.
    bool configured = false;
    // Entries whose "weekday" is no whole number from 1 to 7, or that are no objects, are left out.
    QList<HoursWeekday> week;
    QList<HoursSpecialDay> specialDays;

    RECORD_FIELDS(BranchHours)
    bool operator==(const BranchHours&) const = default;
};
