/*
 * Rethrows a stored failure to learn its type, then picks the words or details for an
 * ApiException; other types fall through the empty catch to a general answer.
 */
#include "ui/common/error_message.h"

#include "i18n/common/strings.h"

QString loadFailure(std::exception_ptr error, const Strings& strings) {
    try {
        std::rethrow_exception(error);
    } catch (const ApiException& e) {
        // Tested before the rule, so a 403 that also carries ACCOUNT_LOCKED reads as missing
        // rights.
        if (e.statusCode == 403)
            return strings.noRights();
        if (e.rule() == QStringLiteral("ACCOUNT_LOCKED"))
            return e.userMessage(strings);
        // The server's text is for support, often in another language: it goes to the details.
        return strings.common().serverError();
    } catch (...) {
    }
    return errorMessage(error, strings);
}

bool refusedForRights(std::exception_ptr error) {
    // Rethrowing a null exception_ptr is undefined, so it is answered first.
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const ApiException& e) {
        return e.statusCode == 403;
    } catch (...) {
    }
    return false;
}

std::optional<QString> loadFailureDetails(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const ApiException& e) {
        // Status 409, code BUSY, message "Wait" and id "a1" give "409 BUSY: Wait · a1"; an empty
        // message or id drops its separator too.
        QString text = QString::number(e.statusCode) + u' ' + e.code;
        if (!e.message.isEmpty())
            text += QStringLiteral(": ") + e.message;
        if (e.correlationId && !e.correlationId->isEmpty())
            text += QStringLiteral(" · ") + *e.correlationId;
        return text;
    } catch (...) {
    }
    return std::nullopt;
}
