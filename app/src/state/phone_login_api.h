#pragma once
// A one-time code with which a phone signs in as this user.

#include <QJsonObject>

#include <QCoro/QCoroTask>

class BusinessController;

class PhoneLoginApi {
public:
    explicit PhoneLoginApi(BusinessController& controller) : _c(controller) {}
    QCoro::Task<QJsonObject> phoneLoginCode();

private:
    BusinessController& _c;
};
