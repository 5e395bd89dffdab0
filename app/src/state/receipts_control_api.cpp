#include "state/receipts_control_api.h"

#include "state/answers.h"

QCoro::Task<QJsonObject> ReceiptsControlApi::companySettings(BusinessController& c) {
    auto settingsCall = c.api().get(QStringLiteral("/company-settings"));
    const QJsonValue answer = co_await std::move(settingsCall);
    co_return answerObject(answer);
}
