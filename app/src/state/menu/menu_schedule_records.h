#pragma once
// Selling schedules as the schedule block and its editor read them: a dish's or category's own
// schedule, the one it inherits, the per-branch preview, and the network's out-of-schedule
// setting. Read once; a member of another type reads as none, codes stay as they came.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct ScheduleInterval {
    // Weekdays 1 (Monday) to 7 (Sunday) as they came; other entries left out.
    QList<int> days;
    // "HH:MM" texts as they came, "" for none.
    QString from;
    QString to;

    RECORD_FIELDS(ScheduleInterval)
    bool operator==(const ScheduleInterval&) const = default;
    QJsonObject toJson() const;
};

struct MenuSchedule {
    // Channel codes as they came; other entries left out.
    QStringList channels;
    QList<ScheduleInterval> intervals;
    // Only on an inherited schedule: the category's name.
    QString targetName;

    RECORD_FIELDS(MenuSchedule)
    bool operator==(const MenuSchedule&) const = default;
    // The schedule as it is sent: channels and intervals in their order.
    QJsonObject toJson() const;
};

// One branch of the preview: whether the item is on sale there now, and why not.
struct SchedulePreviewEntry {
    QString restaurantId;
    QString restaurantName;
    bool open = false;
    QString text;

    RECORD_FIELDS(SchedulePreviewEntry)
    bool operator==(const SchedulePreviewEntry&) const = default;
};

// The answer of GET, PUT and DELETE on an item's schedule.
struct MenuScheduleAnswer {
    // False for an empty answer, which changes nothing the block shows.
    bool filled = false;
    std::optional<MenuSchedule> schedule;
    std::optional<MenuSchedule> inherited;
    QList<SchedulePreviewEntry> preview;

    RECORD_FIELDS(MenuScheduleAnswer)
    bool operator==(const MenuScheduleAnswer&) const = default;
};

// The network's out-of-schedule setting: "HIDE", "SHOW" or another code as it came; "" for none.
struct OutOfScheduleSetting {
    QString outOfSchedule;

    RECORD_FIELDS(OutOfScheduleSetting)
    bool operator==(const OutOfScheduleSetting&) const = default;
};
