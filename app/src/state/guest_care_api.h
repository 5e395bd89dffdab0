#pragma once
// Guest-care calls the central state needs (the user's notifications) and its rights.

#include "state/business_controller.h"

#include <QJsonObject>

#include <QCoro/QCoroTask>

// A call group is made for a call and is often gone before the call ends: each public member
// hands the central state and its arguments by value to a static coroutine, which never
// touches the group.
class GuestCareApi {
public:
    explicit GuestCareApi(BusinessController& controller) : _c(controller) {}
    QCoro::Task<QJsonObject> notifications(bool unread = false) { return _notifications(_c, unread); }

    static bool canManageHours(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("restaurant.hours.manage"));
    }
    static bool canSeeRatings(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("guest.rating.view"));
    }

private:
    static QCoro::Task<QJsonObject> _notifications(BusinessController& c, bool unread);

    BusinessController& _c;
};
