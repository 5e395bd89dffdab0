#pragma once
// The work calendar's month (GET /calendar and every change's answer), read once: its marked
// days with the mark in force, the level's own mark and the marks it replaces, the forecast
// events, and the country whose public holidays apply. A member of another type reads as
// absent (texts as ""); codes stay as they came.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// A day's mark at one level: its kind, times (HH:MM, "" for none) and note.
struct CalendarMark {
    QString kind;
    QString level;
    bool movedDayOff = false;
    QString note;
    QString opensAt;
    QString closesAt;
    QString lastPickupAt;
    QString lastDeliveryAt;
    // The own mark's id, a text or a whole number's digits.
    QString dayId;

    bool operator==(const CalendarMark&) const = default;
    RECORD_FIELDS(CalendarMark)
    // The four times, an empty one as null.
    QJsonObject hoursJson() const;
    // What a day's own mark sends: its kind, the four times and the note when there is one.
    QJsonObject toJson() const;
};

struct CalendarDay {
    QString date;
    // None when the server sent no object.
    std::optional<CalendarMark> effective;
    std::optional<CalendarMark> own;
    // Nearest first; entries that are no objects are left out.
    QList<CalendarMark> overridden;

    bool operator==(const CalendarDay&) const = default;
    RECORD_FIELDS(CalendarDay)
};

struct CalendarEvent {
    QString id;
    QString date;
    QString name;
    QString level;

    bool operator==(const CalendarEvent&) const = default;
    RECORD_FIELDS(CalendarEvent)
};

struct CalendarCountry {
    QString code;
    QString name;

    bool operator==(const CalendarCountry&) const = default;
    RECORD_FIELDS(CalendarCountry)
};

struct CalendarMonth {
    QString month;
    QString today;
    bool canManage = false;
    QList<CalendarDay> days;
    QList<CalendarEvent> events;
    QString country;
    QString countryName;
    QList<CalendarCountry> countries;

    // The first day of the date, none when the month has no mark on it.
    const CalendarDay* day(const QString& date) const;

    bool operator==(const CalendarMonth&) const = default;
    RECORD_FIELDS(CalendarMonth)
};

// Where a month is read and a change applies: the whole network, the current branch's city or
// the branch itself.
struct CalendarScope {
    enum class Level { network, city, branch };
    Level level = Level::network;
    // The city's or the branch's id; none for a branch without a city.
    std::optional<QString> id;

    // The level's id for the month's query; none at the other levels and for an empty id.
    std::optional<QString> cityId() const;
    std::optional<QString> restaurantId() const;
    // "cityId" at the city level, "restaurantId" at the branch level (null for no id); nothing
    // at the network.
    void writeTo(QJsonObject& body) const;

    bool operator==(const CalendarScope&) const = default;
};

// A day's mark to save (PUT /calendar/days): the day dialog's members (kind, the times, the
// note) as it wrote them, then the scope and the date.
struct CalendarDayWrite {
    CalendarMark mark;
    CalendarScope scope;
    QString date;

    QJsonObject toJson() const;
};

// A forecast event to add (POST /calendar/events).
struct CalendarEventWrite {
    CalendarScope scope;
    QString date;
    QString name;

    QJsonObject toJson() const;
};
