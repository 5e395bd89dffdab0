#pragma once
// The work calendar's server calls: one month of marked days and forecast events at the
// network, a city or a branch, and the writes that change them. Every write answers the month
// answer of the month it changed.

#include "state/common/business_controller.h"
#include "state/staff/work_calendar_records.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class CalendarApi {
public:
    explicit CalendarApi(BusinessController& controller) : _c(controller) {}

    // monthKey as YYYY-MM; the city and the branch go only when given.
    QCoro::Task<CalendarMonth> calendarMonth(QString monthKey, std::optional<QString> cityId,
                                             std::optional<QString> restaurantId) const;
    // The writes answer the changed month; a write the server took without a body (204) gives
    // an empty month, whose key matches no shown month.
    // The country whose public holidays apply to the network; none for no holidays.
    QCoro::Task<CalendarMonth> saveCalendarCountry(std::optional<QString> code) const;
    QCoro::Task<CalendarMonth> addCalendarEvent(CalendarEventWrite event) const;
    QCoro::Task<CalendarMonth> removeCalendarEvent(QString eventId) const;
    QCoro::Task<CalendarMonth> saveCalendarDay(CalendarDayWrite day) const;
    QCoro::Task<CalendarMonth> removeCalendarDay(QString dayId) const;

private:
    BusinessController& _c;
};
