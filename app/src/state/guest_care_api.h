#pragma once
// Guest-care calls the central state needs: the user's notifications.

#include <QJsonObject>

#include <QCoro/QCoroTask>

class BusinessController;

class GuestCareApi {
public:
    explicit GuestCareApi(BusinessController& controller) : _c(controller) {}
    QCoro::Task<QJsonObject> notifications(bool unread = false);

private:
    BusinessController& _c;
};
