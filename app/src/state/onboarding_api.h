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

class OnboardingApi {
public:
    explicit OnboardingApi(BusinessController& controller) : _c(controller) {}
    QCoro::Task<Onboarding> loadOnboarding();

private:
    BusinessController& _c;
};
