/*
 * Posts an empty body to ask the server for a sign-in code and returns the answer as an object.
 */
#include "state/phone_login_api.h"

#include "state/answers.h"
#include "state/business_controller.h"

QCoro::Task<QJsonObject> PhoneLoginApi::_code(BusinessController& c) {
    auto codeCall = c.api().post(QStringLiteral("/auth/phone-code"), QJsonObject());
    const QJsonValue answer = co_await std::move(codeCall);
    co_return answerObject(answer);
}
