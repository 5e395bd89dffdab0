#pragma once
// A branch's time zone change as the server judges it: the check of a new zone (GET
// /restaurants/{id}/timezone) and the details of a refusal because the branch's day is still open.
// Read once; a member of another type reads as absent.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// A preorder whose time moves with the zone: by the old clock and by the new one, as written.
struct TimezonePreorder {
    // A whole number's digits or a text; "" else.
    QString orderNo;
    QString before;
    QString after;

    bool operator==(const TimezonePreorder&) const = default;
    RECORD_FIELDS(TimezonePreorder)
};

struct TimezoneCheck {
    // Only a JSON true allows the change.
    bool canChange = false;
    // The texts of the list, other entries left out.
    QStringList blockers;
    QString warning;
    QList<TimezonePreorder> preorders;

    RECORD_FIELDS(TimezoneCheck)
    bool operator==(const TimezoneCheck&) const = default;
};

// What keeps the branch's day open; counts are whole and at least 0 (a missing or unreadable one
// is 0).
struct TimezoneBusy {
    int orders = 0;
    // The numbers that read as one, in server order.
    QStringList orderNumbers;
    int tillSessions = 0;
    int staffOnShift = 0;
    bool edgeNotSent = false;

    RECORD_FIELDS(TimezoneBusy)
    bool operator==(const TimezoneBusy&) const = default;
};
