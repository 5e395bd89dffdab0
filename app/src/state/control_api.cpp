#include "state/control_api.h"

#include "state/answers.h"

QCoro::Task<QJsonObject> ControlApi::_decisions(BusinessController& c, int rows) {
    const ApiQuery query{{QStringLiteral("rows"), QString::number(rows)}};
    auto decisionsCall = c.api().get(QStringLiteral("/me/decisions"), query);
    const QJsonValue answer = co_await std::move(decisionsCall);
    co_return answerObject(answer);
}
