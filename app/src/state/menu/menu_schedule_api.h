/*
 * Offers the schedule requests as member calls that forward to private static coroutines. These
 * receive the controller as a parameter, so a suspended request refers to the controller and not
 * to the MenuScheduleApi object, which may be a temporary that is gone before the answer arrives.
 * The controller must outlive each task.
 */
#pragma once
// Selling schedules of dishes ("products") and categories ("menu-categories") on the server, and
// the network's out-of-schedule setting. No call sends a version.

#include "state/menu/menu_schedule_records.h"

#include <QString>

#include <QCoro/QCoroTask>

class BusinessController;

class MenuScheduleApi {
public:
    explicit MenuScheduleApi(BusinessController& controller) : _c(controller) {}

    // The network's setting, from the answer's "settings".
    QCoro::Task<OutOfScheduleSetting> menuSchedules() { return _menuSchedules(_c); }
    // Both strings are moved into the coroutine's frame, so the caller's originals need not live
    // until the answer.
    QCoro::Task<MenuScheduleAnswer> menuSchedule(QString kind, QString id) {
        return _menuSchedule(_c, std::move(kind), std::move(id));
    }
    QCoro::Task<MenuScheduleAnswer> setMenuSchedule(QString kind, QString id, MenuSchedule schedule) {
        return _setMenuSchedule(_c, std::move(kind), std::move(id), std::move(schedule));
    }
    QCoro::Task<MenuScheduleAnswer> removeMenuSchedule(QString kind, QString id) {
        return _removeMenuSchedule(_c, std::move(kind), std::move(id));
    }
    QCoro::Task<OutOfScheduleSetting> setOutOfSchedule(QString value) {
        return _setOutOfSchedule(_c, std::move(value));
    }

private:
    // Static on purpose of lifetime: a member coroutine would keep `this` and read `_c` through it
    // after a suspension.
    static QCoro::Task<OutOfScheduleSetting> _menuSchedules(BusinessController& c);
    static QCoro::Task<MenuScheduleAnswer> _menuSchedule(BusinessController& c, QString kind, QString id);
    static QCoro::Task<MenuScheduleAnswer> _setMenuSchedule(BusinessController& c, QString kind, QString id,
                                                            MenuSchedule schedule);
    static QCoro::Task<MenuScheduleAnswer> _removeMenuSchedule(BusinessController& c, QString kind,
                                                               QString id);
    static QCoro::Task<OutOfScheduleSetting> _setOutOfSchedule(BusinessController& c, QString value);

    // Not owned; it is only passed on when a call starts.
    BusinessController& _c;
};
