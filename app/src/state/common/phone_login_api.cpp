/*
 * Asks the server for a one-time phone sign-in code with an empty POST body and reads the answer
 * into a PhoneLoginCode, whose expiry goes through a reader of its own.
 */
#include "state/common/phone_login_api.h"

#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "state/common/record_fields.h"

using namespace Qt::StringLiterals;

namespace {

// An ISO 8601 date-time; none when absent or no date-time.
struct CodeExpiry : KindOf<std::optional<QDateTime>, true> {
    static Value read(const QJsonValue& end) {
        // A number or other non-text gives an invalid QDateTime, just as text that does not parse
        // does, so the one validity check below turns both into none.
        const QDateTime at = end.isString() ? QDateTime::fromString(end.toString(), Qt::ISODateWithMs) : QDateTime();
        return at.isValid() ? Value(at) : std::nullopt;
    }
    static QJsonValue write(const Value& at) { return at ? Instant::write(*at) : QJsonValue(); }
};

} // namespace

RECORD_TABLE(PhoneLoginCode, FIELD(qr, LooseString), FIELD(expiresAt, CodeExpiry),
             member<&R::androidLink, LooseOptString>("storeLinks.android"),
             member<&R::iosLink, LooseOptString>("storeLinks.ios"))

QCoro::Task<PhoneLoginCode> PhoneLoginApi::_code(BusinessController& c) {
    auto codeCall = c.api().post(QStringLiteral("/auth/phone-code"), QJsonObject());
    const QJsonValue answer = co_await std::move(codeCall);
    co_return PhoneLoginCode::fromJson(answerObject(answer));
}
