#include "state/guest_care_api.h"

#include "state/answers.h"
#include "state/business_controller.h"

QCoro::Task<QJsonObject> GuestCareApi::_notifications(BusinessController& c, bool unread) {
    ApiQuery query{{QStringLiteral("app"), QStringLiteral("BUSINESS")}};
    if (unread)
        query.append({QStringLiteral("unread"), QStringLiteral("true")});
    auto notificationsCall = c.api().get(QStringLiteral("/me/notifications"), query);
    const QJsonValue answer = co_await std::move(notificationsCall);
    co_return answerObject(answer);
}
