/*
 * Lists the review flags of one status and resolves a single flag. The public methods only hand
 * the controller and their arguments to static coroutines, so a running call does not need the
 * ImportApi that started it, but does need the controller.
 */
#include "state/import_api.h"

#include "api/api_paths.h"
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

QCoro::Task<void> ImportApi::resolveReviewFlag(QString flagId, QString resolution) const {
    return _resolveReviewFlag(_c, std::move(flagId), std::move(resolution));
}

QCoro::Task<void> ImportApi::_resolveReviewFlag(BusinessController& c, QString flagId, QString resolution) {
    // Built before sending: an id that cannot be a path segment fails through the task.
    const QString path = apiPath({QStringLiteral("recipe-review-flags"), flagId, QStringLiteral("resolve")});
    auto resolveCall = c.api().post(path, QJsonObject{{QStringLiteral("resolution"), resolution}});
    // The answer's content is dropped; the caller learns only that the call ended or failed.
    co_await std::move(resolveCall);
}
