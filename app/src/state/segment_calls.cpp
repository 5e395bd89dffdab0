// The controller's calls of guest audiences and own segments.
#include "api/api_paths.h"
#include "state/answers.h"
#include "state/business_controller.h"

QCoro::Task<QJsonObject> BusinessController::audience(QString id) {
    auto audienceCall = _api->get(apiPath({QStringLiteral("crm"), QStringLiteral("audiences"), id}));
    const QJsonValue answer = co_await std::move(audienceCall);
    co_return answerObject(answer);
}

QCoro::Task<QJsonObject> BusinessController::createAudience(QJsonObject body) {
    // The body goes out as given, so the caller builds the whole object, unlike the segment calls
    // below, which wrap the definition themselves.
    auto createCall = _api->post(QStringLiteral("/crm/audiences"), body);
    const QJsonValue answer = co_await std::move(createCall);
    co_return answerObject(answer);
}

QCoro::Task<QJsonObject> BusinessController::previewSegment(QJsonObject definition) {
    // The definition is nested under the same key that saveSegment uses, so one object can be
    // previewed and then saved.
    const QJsonObject body{{QStringLiteral("definition"), definition}};
    auto previewCall = _api->post(QStringLiteral("/crm/segments/preview"), body);
    const QJsonValue answer = co_await std::move(previewCall);
    co_return answerObject(answer);
}

QCoro::Task<QJsonObject> BusinessController::saveSegment(QString name, QJsonObject definition) {
    // The name is trimmed on its way out: " VIP " is sent as "VIP", and spaces alone as an empty
    // text.
    const QJsonObject body{{QStringLiteral("name"), name.trimmed()},
                           {QStringLiteral("definition"), definition}};
    auto saveCall = _api->post(QStringLiteral("/crm/segments"), body);
    const QJsonValue answer = co_await std::move(saveCall);
    co_return answerObject(answer);
}
