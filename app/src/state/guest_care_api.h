#pragma once
// Guest-care calls the central state needs (the user's notifications) and its rights.

#include "state/business_controller.h"

#include <QJsonObject>

#include <QCoro/QCoroTask>

class GuestCareApi {
public:
    explicit GuestCareApi(BusinessController& controller) : _c(controller) {}
    QCoro::Task<QJsonObject> notifications(bool unread = false);

    static bool canManageHours(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("restaurant.hours.manage"));
    }
    static bool canSeeRatings(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("guest.rating.view"));
    }

private:
    BusinessController& _c;
};
