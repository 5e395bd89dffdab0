/*
 * Sends the new-branch page's requests and checks the shape of each answer before handing it on. A
 * wrong shape throws FormatException out of the awaited task, as does any failure of the call
 * itself.
 */
#include "state/branches_api.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "state/answers.h"

QCoro::Task<QJsonObject> BranchesApi::copyBranch(BusinessController& c, QJsonObject body, QString key) {
    // The key comes from the caller and is passed on unchanged; making a new one here would turn a
    // repeated attempt into a separate creation.
    auto copyCall = c.api().postDraft(QStringLiteral("/restaurants/copy"), body, key);
    const QJsonValue answer = co_await std::move(copyCall);
    co_return answerObject(answer);
}

QCoro::Task<QJsonObject> BranchesApi::branchCopyPreview(BusinessController& c, QString sourceId) {
    auto previewCall =
        c.api().get(apiPath({QStringLiteral("restaurants"), sourceId, QStringLiteral("copy-preview")}));
    const QJsonValue answer = co_await std::move(previewCall);
    co_return answerObject(answer);
}

QCoro::Task<QList<QJsonObject>> BranchesApi::addressHints(BusinessController& c, QString branchId,
                                                          QString text) {
    // Query values are texts, hence "6" for the limit.
    const ApiQuery query{{QStringLiteral("restaurantId"), branchId},
                         {QStringLiteral("q"), text},
                         {QStringLiteral("limit"), QStringLiteral("6")}};
    auto hintsCall = c.api().get(QStringLiteral("/geo/suggest"), query);
    const QJsonValue answer = co_await std::move(hintsCall);
    co_return answerItems(answer);
}
