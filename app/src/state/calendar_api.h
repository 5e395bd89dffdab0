#pragma once
// The work calendar's server calls: one month of marked days and forecast events at the
// network, a city or a branch, and the writes that change them. Every write answers the month
// answer of the month it changed.

#include "state/business_controller.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>

#include <optional>

class CalendarApi {
public:
    explicit CalendarApi(BusinessController& controller) : _c(controller) {}

    // monthKey as YYYY-MM; the city and the branch go only when given.
    QCoro::Task<QJsonObject> calendarMonth(QString monthKey, std::optional<QString> cityId,
                                           std::optional<QString> restaurantId) const;
    // The country whose public holidays apply to the network; none for no holidays.
    QCoro::Task<QJsonObject> saveCalendarCountry(std::optional<QString> code) const;
    QCoro::Task<QJsonObject> addCalendarEvent(QJsonObject body) const;
    QCoro::Task<QJsonObject> removeCalendarEvent(QString eventId) const;
    QCoro::Task<QJsonObject> saveCalendarDay(QJsonObject body) const;
    QCoro::Task<QJsonObject> removeCalendarDay(QString dayId) const;

private:
    BusinessController& _c;
};
