#include "state/staff/work_calendar_records.h"

#include "state/common/loose_fields.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

std::optional<CalendarMark> markOf(const QJsonValue& value) {
    return value.isObject() ? std::optional(CalendarMark::fromJson(value.toObject())) : std::nullopt;
}

} // namespace

CalendarMark CalendarMark::fromJson(const QJsonObject& json) {
    return {.kind = looseString(json, "kind"_L1),
            .level = looseString(json, "level"_L1),
            .movedDayOff = looseTrue(json.value("movedDayOff"_L1)),
            .note = looseString(json, "note"_L1),
            .opensAt = looseString(json, "opensAt"_L1),
            .closesAt = looseString(json, "closesAt"_L1),
            .lastPickupAt = looseString(json, "lastPickupAt"_L1),
            .lastDeliveryAt = looseString(json, "lastDeliveryAt"_L1),
            .dayId = looseKey(json.value("dayId"_L1)).value_or(QString())};
}

QJsonObject CalendarMark::hoursJson() const {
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
    if (!note.isEmpty())
        body.insert(u"note"_s, note);
    return body;
}

CalendarDay CalendarDay::fromJson(const QJsonObject& json) {
    return {.date = looseString(json, "date"_L1),
            .effective = markOf(json.value("effective"_L1)),
            .own = markOf(json.value("own"_L1)),
            .overridden = looseObjects(json.value("overridden"_L1), CalendarMark::fromJson)};
}

CalendarEvent CalendarEvent::fromJson(const QJsonObject& json) {
    return {.id = looseKey(json.value("id"_L1)).value_or(QString()),
            .date = looseString(json, "date"_L1),
            .name = looseString(json, "name"_L1),
            .level = looseString(json, "level"_L1)};
}

const CalendarDay* CalendarMonth::day(const QString& date) const {
    for (const CalendarDay& d : days)
        if (d.date == date)
            return &d;
    return nullptr;
}

CalendarMonth CalendarMonth::fromJson(const QJsonObject& json) {
    return {.month = looseString(json, "month"_L1),
            .today = looseString(json, "today"_L1),
            .canManage = looseTrue(json.value("canManage"_L1)),
            .days = looseObjects(json.value("days"_L1), CalendarDay::fromJson),
            .events = looseObjects(json.value("events"_L1), CalendarEvent::fromJson),
            .country = looseString(json, "country"_L1),
            .countryName = looseString(json, "countryName"_L1),
            .countries = looseObjects(json.value("countries"_L1), [](const QJsonObject& c) {
                return CalendarCountry{.code = looseString(c, "code"_L1), .name = looseString(c, "name"_L1)};
            })};
}

std::optional<QString> CalendarScope::cityId() const {
    return level == Level::city ? looseFilled(id) : std::nullopt;
}

std::optional<QString> CalendarScope::restaurantId() const {
    return level == Level::branch ? looseFilled(id) : std::nullopt;
}

void CalendarScope::writeTo(QJsonObject& body) const {
    if (level == Level::network)
        return;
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
