/*
 * Fetches one customer's consent history and returns the answer's item objects; being static, the
 * coroutine runs without a LoyaltyApi.
 */
#include "state/loyalty_api.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "state/answers.h"

QCoro::Task<QList<QJsonObject>> LoyaltyApi::_consentHistory(BusinessController& c, QString customerId) {
    auto historyCall = c.api().get(apiPath(
        {QStringLiteral("crm"), QStringLiteral("customers"), customerId, QStringLiteral("consent-history")}));
    const QJsonValue answer = co_await std::move(historyCall);
    co_return answerItems(answer);
}
