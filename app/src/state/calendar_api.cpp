/*
 * Reads a month of the work calendar and sends the changes to it. Each method builds its request
 * and passes the started call to one of two readers: reading a month demands an object, while a
 * write may also come back without a body.
 */
#include "state/calendar_api.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "state/answers.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

// An empty answer throws here, since without an object there is no month to show.
QCoro::Task<QJsonObject> monthOf(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    co_return answerObject(answer);
}

// A write the server took without a body (204) changed the month all the same; the page then
// keeps what it shows.
QCoro::Task<QJsonObject> writtenOf(QCoro::Task<QJsonValue> call) {
    // An empty object therefore means "written, nothing new to show", and a caller must not take
    // it for an empty month.
    const QJsonValue answer = co_await std::move(call);
    if (answer.isNull() || answer.isUndefined())
        co_return QJsonObject();
    co_return answerObject(answer);
}

} // namespace

QCoro::Task<QJsonObject> CalendarApi::calendarMonth(QString monthKey, std::optional<QString> cityId,
                                                    std::optional<QString> restaurantId) const {
    // With neither id the query holds the month alone; with both, both are sent.
    ApiQuery query{{u"month"_s, monthKey}};
    if (cityId)
        query.append(qMakePair(u"cityId"_s, *cityId));
    if (restaurantId)
        query.append(qMakePair(u"restaurantId"_s, *restaurantId));
    return monthOf(_c.api().get(u"/calendar"_s, query));
}

QCoro::Task<QJsonObject> CalendarApi::saveCalendarCountry(std::optional<QString> code) const {
    // No country is sent as an explicit null, not by leaving the key out.
    const QJsonObject body{{u"country"_s, code ? QJsonValue(*code) : QJsonValue(QJsonValue::Null)}};
    return writtenOf(_c.api().put(u"/calendar/settings"_s, body));
}

QCoro::Task<QJsonObject> CalendarApi::addCalendarEvent(QJsonObject body) const {
    return writtenOf(_c.api().post(u"/calendar/events"_s, body));
}

QCoro::Task<QJsonObject> CalendarApi::removeCalendarEvent(QString eventId) const {
    return writtenOf(_c.api().del(apiPath({u"calendar"_s, u"events"_s, eventId})));
}

QCoro::Task<QJsonObject> CalendarApi::saveCalendarDay(QJsonObject body) const {
    return writtenOf(_c.api().put(u"/calendar/days"_s, body));
}

QCoro::Task<QJsonObject> CalendarApi::removeCalendarDay(QString dayId) const {
    return writtenOf(_c.api().del(apiPath({u"calendar"_s, u"days"_s, dayId})));
}
