/*
 * Reads the user's notifications, marks them read, and loads or saves the notification settings.
 * Each coroutine starts its request through the controller, suspends until the answer comes and
 * returns it as a JSON object. The controller is touched only before the suspension, and the other
 * arguments live in the coroutine's own frame.
 */
#include "state/guest_care_api.h"

#include "state/answers.h"
#include "state/business_controller.h"

#include <QJsonArray>

QCoro::Task<QJsonObject> GuestCareApi::_notifications(BusinessController& c, bool unread) {
    ApiQuery query{{QStringLiteral("app"), QStringLiteral("BUSINESS")}};
    // For false the parameter is left out, not sent as "false".
    if (unread)
        query.append({QStringLiteral("unread"), QStringLiteral("true")});
    auto notificationsCall = c.api().get(QStringLiteral("/me/notifications"), query);
    const QJsonValue answer = co_await std::move(notificationsCall);
    co_return answerObject(answer);
}

QCoro::Task<QJsonObject> GuestCareApi::_read(BusinessController& c, std::optional<QStringList> ids) {
    QJsonObject body;
    // Absent ids post an empty object, which means all; an empty list still posts "ids": [], a
    // different request.
    if (ids)
        body.insert(QStringLiteral("ids"), QJsonArray::fromStringList(*ids));
    auto readCall = c.api().post(QStringLiteral("/me/notifications/read"), body);
    const QJsonValue answer = co_await std::move(readCall);
    co_return answerObject(answer);
}

QCoro::Task<QJsonObject> GuestCareApi::_settings(BusinessController& c) {
    auto settingsCall = c.api().get(QStringLiteral("/me/notification-settings"));
    const QJsonValue answer = co_await std::move(settingsCall);
    co_return answerObject(answer);
}

QCoro::Task<QJsonObject> GuestCareApi::_saveSettings(BusinessController& c, QJsonObject settings) {
    auto saveCall = c.api().put(QStringLiteral("/me/notification-settings"), settings);
    const QJsonValue answer = co_await std::move(saveCall);
    co_return answerObject(answer);
}
