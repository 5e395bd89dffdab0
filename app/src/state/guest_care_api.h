#pragma once
// Guest-care calls the central state needs (the user's notifications) and its rights.

#include "state/business_controller.h"

#include <QJsonObject>
#include <QStringList>

#include <optional>

#include <QCoro/QCoroTask>

// A call group is made for a call and is often gone before the call ends: each public member
// hands the central state and its arguments by value to a static coroutine, which never
// touches the group.
class GuestCareApi {
public:
    explicit GuestCareApi(BusinessController& controller) : _c(controller) {}
    QCoro::Task<QJsonObject> notifications(bool unread = false) { return _notifications(_c, unread); }
    // POST "/me/notifications/read": the given ids, or all when none are given; the new list.
    QCoro::Task<QJsonObject> readNotifications(std::optional<QStringList> ids = std::nullopt) {
        return _read(_c, std::move(ids));
    }
    QCoro::Task<QJsonObject> notificationSettings() { return _settings(_c); }
    QCoro::Task<QJsonObject> saveNotificationSettings(QJsonObject settings) {
        return _saveSettings(_c, std::move(settings));
    }

    static bool canSubscribe(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("notification.subscribe"));
    }

    static bool canManageHours(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("restaurant.hours.manage"));
    }
    static bool canSeeRatings(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("guest.rating.view"));
    }

private:
    static QCoro::Task<QJsonObject> _notifications(BusinessController& c, bool unread);
    static QCoro::Task<QJsonObject> _read(BusinessController& c, std::optional<QStringList> ids);
    static QCoro::Task<QJsonObject> _settings(BusinessController& c);
    static QCoro::Task<QJsonObject> _saveSettings(BusinessController& c, QJsonObject settings);

    BusinessController& _c;
};
