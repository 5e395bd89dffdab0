#pragma once
// Selling schedules as the schedule block and its editor read them: a dish's or category's own
// schedule, the one it inherits, the per-branch preview, and the network's out-of-schedule
// setting. Read once; a member of another type reads as none, codes stay as they came.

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

    static ScheduleInterval fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

struct MenuSchedule {
    // Channel codes as they came; other entries left out.
    QStringList channels;
    QList<ScheduleInterval> intervals;
    // Only on an inherited schedule: the category's name.
    QString targetName;

    static MenuSchedule fromJson(const QJsonObject& json);
    // The schedule as it is sent: channels and intervals in their order.
    QJsonObject toJson() const;
};

// One branch of the preview: whether the item is on sale there now, and why not.
struct SchedulePreviewEntry {
    QString restaurantId;
    QString restaurantName;
    bool open = false;
    QString text;
};

// The answer of GET, PUT and DELETE on an item's schedule.
struct MenuScheduleAnswer {
    // False for an empty answer, which changes nothing the block shows.
    bool filled = false;
    std::optional<MenuSchedule> schedule;
    std::optional<MenuSchedule> inherited;
    QList<SchedulePreviewEntry> preview;

    static MenuScheduleAnswer fromJson(const QJsonObject& json);
};

// The network's out-of-schedule setting: "HIDE", "SHOW" or another code as it came; "" for none.
struct OutOfScheduleSetting {
    QString outOfSchedule;

    static OutOfScheduleSetting fromJson(const QJsonObject& json);
};
