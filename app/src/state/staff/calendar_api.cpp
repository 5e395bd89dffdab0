/*
 * Reads and changes the work calendar. The public methods are plain functions, not coroutines:
 * each builds its request at once and passes the pending call to monthOf or writtenOf. Those free
 * coroutines hold nothing of the CalendarApi object, so it may be gone before the answer comes.
 */
#include "state/staff/calendar_api.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "state/common/answers.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

// Used for the read alone. Unlike writtenOf it makes no exception for an empty answer, since a
// read has to bring a month.
QCoro::Task<CalendarMonth> monthOf(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    co_return CalendarMonth::fromJson(answerObject(answer));
}

// A write the server took without a body (204) changed the month all the same; the page then
// keeps what it shows.
QCoro::Task<CalendarMonth> writtenOf(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    if (answer.isNull() || answer.isUndefined())
        co_return CalendarMonth();
    co_return CalendarMonth::fromJson(answerObject(answer));
}

} // namespace

QCoro::Task<CalendarMonth> CalendarApi::calendarMonth(QString monthKey, std::optional<QString> cityId,
                                                      std::optional<QString> restaurantId) const {
    // An unset city or branch adds no parameter, but one that is set to an empty text is still
    // sent. With neither, the query holds the month alone.
    ApiQuery query{{u"month"_s, monthKey}};
    if (cityId)
        query.append(qMakePair(u"cityId"_s, *cityId));
    if (restaurantId)
        query.append(qMakePair(u"restaurantId"_s, *restaurantId));
    return monthOf(_c.api().get(u"/calendar"_s, query));
}

QCoro::Task<CalendarMonth> CalendarApi::saveCalendarCountry(std::optional<QString> code) const {
    // No country is sent as {"country": null}, not as a missing member, so the body states the
    // choice of no holidays outright.
    const QJsonObject body{{u"country"_s, code ? QJsonValue(*code) : QJsonValue(QJsonValue::Null)}};
    return writtenOf(_c.api().put(u"/calendar/settings"_s, body));
}

QCoro::Task<CalendarMonth> CalendarApi::addCalendarEvent(CalendarEventWrite event) const {
    return writtenOf(_c.api().post(u"/calendar/events"_s, event.toJson()));
}

QCoro::Task<CalendarMonth> CalendarApi::removeCalendarEvent(QString eventId) const {
    return writtenOf(_c.api().del(apiPath({u"calendar"_s, u"events"_s, eventId})));
}

QCoro::Task<CalendarMonth> CalendarApi::saveCalendarDay(CalendarDayWrite day) const {
    return writtenOf(_c.api().put(u"/calendar/days"_s, day.toJson()));
}

QCoro::Task<CalendarMonth> CalendarApi::removeCalendarDay(QString dayId) const {
    return writtenOf(_c.api().del(apiPath({u"calendar"_s, u"days"_s, dayId})));
}
