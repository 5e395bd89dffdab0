#pragma once
// The first-run wizard's state as the central state needs it: whether it is due.

#include <QJsonObject>
#include <QJsonValue>

#include <QCoro/QCoroTask>

class BusinessController;

struct Onboarding {
    QJsonObject json;
    bool due = false;

    // FormatException when the answer is not an object.
    static Onboarding fromJson(const QJsonValue& value);
};

// A call group is made for a call and is often gone before the call ends: each public member
// hands the central state and its arguments by value to a static coroutine, which never
// touches the group.
class OnboardingApi {
public:
    explicit OnboardingApi(BusinessController& controller) : _c(controller) {}
    QCoro::Task<Onboarding> loadOnboarding() { return _load(_c); }

private:
    static QCoro::Task<Onboarding> _load(BusinessController& c);

    BusinessController& _c;
};
