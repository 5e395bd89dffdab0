/*
 * Offers five calls on selling schedules, each a thin forwarder to a private static coroutine that
 * takes the controller by reference and the remaining arguments by value. A static coroutine has
 * no `this`, so this object may be destroyed while a call is still suspended.
 */
#pragma once
// Selling schedules of dishes ("products") and categories ("menu-categories") on the server, and
// the network's out-of-schedule setting. No call sends a version.

#include <QJsonObject>
#include <QString>

#include <QCoro/QCoroTask>

class BusinessController;

class MenuScheduleApi {
public:
    explicit MenuScheduleApi(BusinessController& controller) : _c(controller) {}

    QCoro::Task<QJsonObject> menuSchedules() { return _menuSchedules(_c); }
    // The strings are moved into the coroutine's own parameters, which live in its frame, so the
    // caller's strings may end before the answer arrives.
    QCoro::Task<QJsonObject> menuSchedule(QString kind, QString id) {
        return _menuSchedule(_c, std::move(kind), std::move(id));
    }
    QCoro::Task<QJsonObject> setMenuSchedule(QString kind, QString id, QJsonObject schedule) {
        return _setMenuSchedule(_c, std::move(kind), std::move(id), std::move(schedule));
    }
    QCoro::Task<QJsonObject> removeMenuSchedule(QString kind, QString id) {
        return _removeMenuSchedule(_c, std::move(kind), std::move(id));
    }
    QCoro::Task<QJsonObject> setOutOfSchedule(QString value) { return _setOutOfSchedule(_c, std::move(value)); }

private:
    static QCoro::Task<QJsonObject> _menuSchedules(BusinessController& c);
    static QCoro::Task<QJsonObject> _menuSchedule(BusinessController& c, QString kind, QString id);
    static QCoro::Task<QJsonObject> _setMenuSchedule(BusinessController& c, QString kind, QString id,
                                                     QJsonObject schedule);
    static QCoro::Task<QJsonObject> _removeMenuSchedule(BusinessController& c, QString kind, QString id);
    static QCoro::Task<QJsonObject> _setOutOfSchedule(BusinessController& c, QString value);

    // Not owned: the controller must outlive every call started here, not just this object.
    BusinessController& _c;
};
