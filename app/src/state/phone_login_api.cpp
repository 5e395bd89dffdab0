#include "state/phone_login_api.h"

#include "state/answers.h"
#include "state/business_controller.h"

QCoro::Task<QJsonObject> PhoneLoginApi::phoneLoginCode() {
    auto pending51 = _c.api().post(QStringLiteral("/auth/phone-code"), QJsonObject());
    const QJsonValue answer = co_await std::move(pending51);
    co_return answerObject(answer);
}
