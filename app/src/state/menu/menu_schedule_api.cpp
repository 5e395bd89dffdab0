/*
 * Turns schedule operations into HTTP requests and their JSON answers into records. Each coroutine
 * suspends on the controller's API client and parses the result; the item calls share one path and
 * differ by verb, while the network setting is read and written at different paths. An answer that
 * is no object is parsed as an empty one.
 */
#include "state/menu/menu_schedule_api.h"

#include "api/api_paths.h"
#include "state/common/business_controller.h"

QCoro::Task<OutOfScheduleSetting> MenuScheduleApi::_menuSchedules(BusinessController& c) {
    auto schedulesCall = c.api().get(QStringLiteral("/menu-schedules"));
    const QJsonValue answer = co_await std::move(schedulesCall);
    // Here the setting sits one level down; without "settings" an empty object is parsed and the
    // code is "".
    co_return OutOfScheduleSetting::fromJson(answer.toObject().value(QLatin1String("settings")).toObject());
}

QCoro::Task<MenuScheduleAnswer> MenuScheduleApi::_menuSchedule(BusinessController& c, QString kind,
                                                               QString id) {
    // Kind "products" with id "42" gives the segments products, 42, schedule.
    auto scheduleCall = c.api().get(apiPath({kind, id, QStringLiteral("schedule")}));
    const QJsonValue answer = co_await std::move(scheduleCall);
    co_return MenuScheduleAnswer::fromJson(answer.toObject());
}

QCoro::Task<MenuScheduleAnswer> MenuScheduleApi::_setMenuSchedule(BusinessController& c, QString kind,
                                                                  QString id, MenuSchedule schedule) {
    auto putCall = c.api().put(apiPath({kind, id, QStringLiteral("schedule")}), schedule.toJson());
    const QJsonValue answer = co_await std::move(putCall);
    co_return MenuScheduleAnswer::fromJson(answer.toObject());
}

QCoro::Task<MenuScheduleAnswer> MenuScheduleApi::_removeMenuSchedule(BusinessController& c, QString kind,
                                                                     QString id) {
    // The DELETE answer is parsed as well; an empty one leaves `filled` false, which tells it
    // apart from an answer without a schedule.
    auto removeCall = c.api().del(apiPath({kind, id, QStringLiteral("schedule")}));
    const QJsonValue answer = co_await std::move(removeCall);
    co_return MenuScheduleAnswer::fromJson(answer.toObject());
}

QCoro::Task<OutOfScheduleSetting> MenuScheduleApi::_setOutOfSchedule(BusinessController& c, QString value) {
    auto putCall = c.api().put(QStringLiteral("/menu-schedule-settings"),
                               QJsonObject{{QStringLiteral("outOfSchedule"), value}});
    const QJsonValue answer = co_await std::move(putCall);
    // Unlike the GET, this answer holds the setting at its top level.
    co_return OutOfScheduleSetting::fromJson(answer.toObject());
}
