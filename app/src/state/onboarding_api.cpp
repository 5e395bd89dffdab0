#include "state/onboarding_api.h"

#include "api/api_exception.h"
#include "state/business_controller.h"

Onboarding Onboarding::fromJson(const QJsonValue& value) {
    if (!value.isObject())
        throw FormatException(QStringLiteral("onboarding: the answer is not an object"));
    const QJsonObject json = value.toObject();
    return {json,
            json.value(QStringLiteral("due")).toBool(false) && json.value(QStringLiteral("due")).isBool()};
}

QCoro::Task<Onboarding> OnboardingApi::loadOnboarding() {
    auto pending50 = _c.api().get(QStringLiteral("/onboarding"));
    const QJsonValue answer = co_await std::move(pending50);
    co_return Onboarding::fromJson(answer);
}
