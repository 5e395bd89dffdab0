#pragma once
// A one-time code with which a phone signs in as this user.

#include <QJsonObject>

#include <QCoro/QCoroTask>

class BusinessController;

// A call group is made for a call and is often gone before the call ends: each public member
// hands the central state and its arguments by value to a static coroutine, which never
// touches the group.
class PhoneLoginApi {
public:
    explicit PhoneLoginApi(BusinessController& controller) : _c(controller) {}
    QCoro::Task<QJsonObject> phoneLoginCode() { return _code(_c); }

private:
    static QCoro::Task<QJsonObject> _code(BusinessController& c);

    BusinessController& _c;
};
