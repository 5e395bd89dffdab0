/*
 * Reads the work calendar's answers through field tables and builds the bodies of its changes by
 * hand. Reading runs from the month down to its days, events and countries, and from a day to its
 * marks. A day's body is put together in layers: the four times first, then the mark's kind and
 * note, then the scope and the date. An event's body takes the same scope step but carries no
 * mark.
 */
#include "state/staff/work_calendar_records.h"

#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

RECORD_TABLE(CalendarMark, FIELD(kind, LooseString), FIELD(level, LooseString), FIELD(movedDayOff, LooseTrue),
             FIELD(note, LooseString), FIELD(opensAt, LooseString), FIELD(closesAt, LooseString),
             FIELD(lastPickupAt, LooseString), FIELD(lastDeliveryAt, LooseString), FIELD(dayId, LooseKey))

// A mark's body is written by hand: its hours go as null when cleared.
QJsonObject CalendarMark::hoursJson() const {
    // A default QJsonValue is null, so a cleared time keeps its key: an empty opensAt with
    // closesAt "22:00" gives "opensAt": null beside "closesAt": "22:00".
    const auto timeOrNull = [](const QString& time) {
        return time.isEmpty() ? QJsonValue() : QJsonValue(time);
    };
    return {{u"opensAt"_s, timeOrNull(opensAt)},
            {u"closesAt"_s, timeOrNull(closesAt)},
            {u"lastPickupAt"_s, timeOrNull(lastPickupAt)},
            {u"lastDeliveryAt"_s, timeOrNull(lastDeliveryAt)}};
}

QJsonObject CalendarMark::toJson() const {
    QJsonObject body = hoursJson();
    body.insert(u"kind"_s, kind);
    // Unlike the times, an empty note leaves no key in the body.
    if (!note.isEmpty())
        body.insert(u"note"_s, note);
    return body;
}

RECORD_TABLE(CalendarDay, FIELD(date, LooseString), FIELD(effective, LooseOptNested<CalendarMark>),
             FIELD(own, LooseOptNested<CalendarMark>), FIELD(overridden, LooseObjects<CalendarMark>))

RECORD_TABLE(CalendarEvent, FIELD(id, LooseKey), FIELD(date, LooseString), FIELD(name, LooseString),
             FIELD(level, LooseString))

const CalendarDay* CalendarMonth::day(const QString& date) const {
    // The pointer returned leads into this month's own list, so it holds only while the month
    // lives and its days are not changed.
    for (const CalendarDay& d : days)
        if (d.date == date)
            return &d;
    return nullptr;
}

RECORD_TABLE(CalendarCountry, FIELD(code, LooseString), FIELD(name, LooseString))

RECORD_TABLE(CalendarMonth, FIELD(month, LooseString), FIELD(today, LooseString), FIELD(canManage, LooseTrue),
             FIELD(days, LooseObjects<CalendarDay>), FIELD(events, LooseObjects<CalendarEvent>),
             FIELD(country, LooseString), FIELD(countryName, LooseString),
             FIELD(countries, LooseObjects<CalendarCountry>))

std::optional<QString> CalendarScope::cityId() const {
    return level == Level::city ? looseFilled(id) : std::nullopt;
}

std::optional<QString> CalendarScope::restaurantId() const {
    return level == Level::branch ? looseFilled(id) : std::nullopt;
}

void CalendarScope::writeTo(QJsonObject& body) const {
    if (level == Level::network)
        return;
    // The key is written even without an id: a city scope with none gives "cityId": null, since
    // leaving the key out would make the body look like a change for the whole network.
    body.insert(level == Level::city ? "cityId"_L1 : "restaurantId"_L1, id ? QJsonValue(*id) : QJsonValue());
}

QJsonObject CalendarDayWrite::toJson() const {
    QJsonObject body = mark.toJson();
    scope.writeTo(body);
    body.insert("date"_L1, date);
    return body;
}

QJsonObject CalendarEventWrite::toJson() const {
    QJsonObject body;
    scope.writeTo(body);
    body.insert("date"_L1, date);
    body.insert("name"_L1, name);
    return body;
}
