#include "state/guest_care_api.h"

#include "state/answers.h"
#include "state/business_controller.h"

QCoro::Task<QJsonObject> GuestCareApi::notifications(bool unread) {
    ApiQuery query{{QStringLiteral("app"), QStringLiteral("BUSINESS")}};
    if (unread)
        query.append({QStringLiteral("unread"), QStringLiteral("true")});
    auto pending35 = _c.api().get(QStringLiteral("/me/notifications"), query);
    const QJsonValue answer = co_await std::move(pending35);
    co_return answerObject(answer);
}
