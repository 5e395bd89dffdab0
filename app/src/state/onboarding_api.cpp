/*
 * Fetches the first-run state and keeps the whole answer beside the due flag. An answer of the
 * wrong shape throws inside the coroutine, so the exception reaches whoever awaits it.
 */
#include "state/onboarding_api.h"

#include "api/api_exception.h"
#include "state/business_controller.h"

Onboarding Onboarding::fromJson(const QJsonValue& value) {
    if (!value.isObject())
        throw FormatException(QStringLiteral("onboarding: the answer is not an object"));
    const QJsonObject json = value.toObject();
    // A text or a number is not converted: "due": 1 gives false.
    return {.json = json,
            .due = json.value(QStringLiteral("due")).toBool(false) &&
                   json.value(QStringLiteral("due")).isBool()};
}

QCoro::Task<Onboarding> OnboardingApi::_load(BusinessController& c) {
    auto onboardingCall = c.api().get(QStringLiteral("/onboarding"));
    const QJsonValue answer = co_await std::move(onboardingCall);
    co_return Onboarding::fromJson(answer);
}
