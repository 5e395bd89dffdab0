/*
 * Turns refused, unreachable and malformed answers into exceptions, and a caught exception into
 * one text in the user's language. The status and decoded body of an answer go through
 * fromEnvelope, which builds the refusal; errorMessage later rethrows what was caught and picks
 * the text by type, leaving a refusal's wording to userMessage. gatewayDown tells a gateway's own
 * failure from a refusal of the server, so that callers can report an unreachable server instead.
 * Nothing here keeps state between calls.
 */
#include "api/api_exception.h"

#include "api/lost_answer.h"
#include "api/no_branch.h"
#include "api/server_address.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "i18n/delivery/delivery_texts.h"
#include "i18n/stock/stock_texts.h"
#include "store/store_failure.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <limits>

// The validation is read from the member, not from the moved-out parameter, so details must stay
// declared before validation in the class.
ApiException::ApiException(int statusCode_, QString code_, QString message_, QJsonObject details_,
                           std::optional<QString> correlationId_)
    : statusCode(statusCode_), code(std::move(code_)), message(std::move(message_)),
      details(std::move(details_)), correlationId(std::move(correlationId_)),
      validation(ValidationFailure::ofDetails(details)) {
    // Built once here because what() is noexcept and hands out a pointer into this string. Status
    // 409, code CONFLICT and message "stale" give "ApiException(409 CONFLICT: stale)".
    _text = QString(QStringLiteral("ApiException(") + QString::number(statusCode) + u' ' + code +
                    QStringLiteral(": ") + message + u')')
                .toStdString();
}

namespace {

// An absent key gives an undefined value, which is no string, so absent, null and wrongly typed
// members all end as none; an empty text is still returned.
std::optional<QString> detailText(const QJsonObject& details, const QString& key) {
    const QJsonValue value = details.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

} // namespace

std::optional<QString> ApiException::rule() const {
    return detailText(details, QStringLiteral("rule"));
}

std::optional<QString> ApiException::field() const {
    return detailText(details, QStringLiteral("field"));
}

// The status and code alone are not enough: both version members must be present too. Only their
// presence counts, not their values.
bool ApiException::versionConflict() const {
    return statusCode == 409 && code == QStringLiteral("CONFLICT") &&
           details.contains(QStringLiteral("expectedVersion")) &&
           details.contains(QStringLiteral("currentVersion"));
}

QString ApiException::userMessage(const Strings& strings) const {
    return userMessage(strings, QDateTime::currentDateTime());
}

QString ApiException::userMessage(const Strings& strings, const QDateTime& now) const {
    // An absent rule compares unequal, so only a real lock-out ends here. It comes before the code
    // and the server's message, which would not tell the remaining wait.
    if (rule() == QStringLiteral("ACCOUNT_LOCKED"))
        return lockedMessage(details, now, strings);
    if (code == QStringLiteral("VALIDATION_FAILED")) {
        // The first field's first reason, the refusal's own message, the general text: the first
        // of them that says something, never an empty error.
        const QJsonValue reason = details.value(QStringLiteral("fields")).toArray().at(0).toObject()
                                      .value(QStringLiteral("reasons")).toArray().at(0);
        // A missing or wrongly typed step in the lookup above yields an empty container or an
        // undefined value, so details of another shape simply fall through to the next choice.
        const QJsonValue text = reason.toObject().value(QStringLiteral("message"));
        if (text.isString() && !text.toString().trimmed().isEmpty())
            return text.toString();
        if (!message.trimmed().isEmpty())
            return message;
        return strings.validationFailed();
    }
    if (!message.isEmpty())
        return message;
    return strings.common().serverError();
}

ApiException ApiException::fromEnvelope(int status, const QJsonValue& body,
                                        const std::optional<QString>& correlationId) {
    // Without an envelope the refusal has the default code and an empty message, which userMessage
    // shows as the general server error.
    if (!body.isObject() || !body.toObject().value(QStringLiteral("error")).isObject())
        return ApiException(status);
    const QJsonObject envelope = body.toObject().value(QStringLiteral("error")).toObject();
    // An absent or null member takes the fallback, while one of another type makes the whole
    // envelope unreadable.
    const auto text = [&](const QString& name, const QString& fallback) -> QString {
        const QJsonValue value = envelope.value(name);
        if (value.isUndefined() || value.isNull())
            return fallback;
        if (!value.isString())
            throw FormatException(QStringLiteral("the error's \"") + name +
                                  QStringLiteral("\" is not a text"));
        return value.toString();
    };
    // Checked by hand because toObject() would quietly turn a text or a number into an empty
    // object. Absent and null are allowed and do become empty.
    const QJsonValue detailsValue = envelope.value(QStringLiteral("details"));
    if (!detailsValue.isUndefined() && !detailsValue.isNull() && !detailsValue.isObject())
        throw FormatException(QStringLiteral("the error's \"details\" is not an object"));
    const QString code = text(QStringLiteral("code"), QStringLiteral("INTERNAL_ERROR"));
    const QString message = text(QStringLiteral("message"), QString());
    std::optional<QString> correlation = correlationId;
    // The envelope's own id wins over the one passed in. One of another type is ignored rather
    // than thrown, since the refusal is readable without it.
    const QJsonValue envelopeId = envelope.value(QStringLiteral("correlationId"));
    if (envelopeId.isString())
        correlation = envelopeId.toString();
    return ApiException(status, code, message, detailsValue.toObject(), correlation);
}

OfflineException::OfflineException(QString cause_) : cause(std::move(cause_)) {
    _text = QString(QStringLiteral("OfflineException(") + cause + u')').toStdString();
}

FormatException::FormatException(QString message_) : message(std::move(message_)) {
    _text = message.toStdString();
}

// A 503 with {"error":{}} is the server's own refusal and gives false; a 503 with an empty body,
// an HTML page or {"status":"down"} gives true. A 500 is not a gateway's answer, whatever its
// body.
bool gatewayDown(int status, const QByteArray& body) {
    if (status != 502 && status != 503 && status != 504)
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return true;
    return !(document.isObject() && document.object().value(QStringLiteral("error")).isObject());
}

QString lockedMessage(const QJsonObject& details, const QDateTime& now, const Strings& strings) {
    const QJsonValue retryAfter = details.value(QStringLiteral("retryAfterSeconds"));
    const QJsonValue lockedUntil = details.value(QStringLiteral("lockedUntil"));
    // A wait beyond 64 bits of seconds is as unreadable as a missing one.
    std::optional<qint64> seconds = jsonWhole(retryAfter);
    // The relative wait is preferred: the absolute time is measured against now, so its result
    // depends on the clock behind it.
    if (!seconds && lockedUntil.isString()) {
        const QDateTime until = QDateTime::fromString(lockedUntil.toString(), Qt::ISODateWithMs);
        if (until.isValid())
            seconds = now.secsTo(until);
    }
    if (!seconds)
        return strings.lockedLater();
    // Rounds up, so the user is not sent back too early: 61 seconds give 2 minutes, 120 give 2.
    // Anything up to 60, zero and negative waits included, gives 1. Adding the remainder's minute
    // after dividing cannot overflow.
    const qint64 minutes = *seconds > 60 ? *seconds / 60 + (*seconds % 60 != 0 ? 1 : 0) : 1;
    // The duration texts count minutes in an int: a longer wait cannot be shown, only "later".
    if (minutes > std::numeric_limits<int>::max())
        return strings.lockedLater();
    // The rounded value decides: 3541 seconds become 60 minutes and already take this text.
    if (minutes >= 60)
        return strings.lockedFor(minutes);
    return strings.lockedMinutes(minutes);
}

// The pointer must hold an exception, since rethrowing a null one is undefined. A handler for a
// derived type has to stand before that of its base, or it is never reached.
QString errorMessage(std::exception_ptr error, const Strings& strings) {
    try {
        std::rethrow_exception(error);
    } catch (const ApiException& e) {
        return e.userMessage(strings);
    } catch (const UserTextException& e) {
        return e.text;
    } catch (const NoBranchChosen&) {
        return strings.stock().noBranchChosen();
    } catch (const BranchWithoutCity&) {
        return strings.delivery().branchWithoutCity();
    } catch (const NoBranchesInReach&) {
        return strings.noBranches();
    } catch (const ServerAddressException& e) {
        switch (e.problem) {
        case ServerAddressProblem::empty:
            return strings.serverAddressEmpty();
        case ServerAddressProblem::malformed:
            return strings.serverAddressMalformed();
        case ServerAddressProblem::cleartext:
            return strings.serverAddressCleartext();
        }
        // Covers a value outside the cases above, so that this path returns a text too.
        return strings.serverAddressMalformed();
    } catch (const FormatException&) {
        return strings.unclearAnswer();
    } catch (const OfflineException& e) {
        // Doubt about a change outranks the cause: a POST lost behind a gateway shows
        // outcomeUnknown, not serverUnavailable.
        const OfflineKind kind = offlineKindOf(e);
        if (kind.maybeDone)
            return strings.outcomeUnknown();
        return kind.gateway ? strings.serverUnavailable() : strings.offline();
    } catch (const StoreBusy&) {
        return strings.storeBusy();
    } catch (const StoreFailure&) {
        return strings.storeFailed();
    } catch (...) {
        return strings.unknownError();
    }
}
