#include "state/import_api.h"

#include "api/core_api.h"
#include "state/answers.h"

QCoro::Task<QList<QJsonObject>> ImportApi::reviewFlags(QString status) const {
    return _reviewFlags(_c, std::move(status));
}

QCoro::Task<QList<QJsonObject>> ImportApi::_reviewFlags(BusinessController& c, QString status) {
    auto flagsCall = c.api().get(QStringLiteral("/recipe-review-flags"),
                                 ApiQuery{{QStringLiteral("status"), std::move(status)}});
    const QJsonValue answer = co_await std::move(flagsCall);
    co_return answerItems(answer);
}
