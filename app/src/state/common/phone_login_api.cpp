#include "state/common/phone_login_api.h"

#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

PhoneLoginCode PhoneLoginCode::fromJson(const QJsonObject& json) {
    const QJsonObject links = json.value("storeLinks"_L1).toObject();
    std::optional<QDateTime> expires;
    if (const QJsonValue end = json.value("expiresAt"_L1); end.isString())
        if (const QDateTime at = QDateTime::fromString(end.toString(), Qt::ISODateWithMs); at.isValid())
            expires = at;
    return {.qr = looseString(json, "qr"_L1),
            .expiresAt = expires,
            .androidLink = looseOptString(links, "android"_L1),
            .iosLink = looseOptString(links, "ios"_L1)};
}

QCoro::Task<PhoneLoginCode> PhoneLoginApi::_code(BusinessController& c) {
    auto codeCall = c.api().post(QStringLiteral("/auth/phone-code"), QJsonObject());
    const QJsonValue answer = co_await std::move(codeCall);
    co_return PhoneLoginCode::fromJson(answerObject(answer));
}
