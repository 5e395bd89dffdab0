// The server's error envelope: any status and body either reads as an ApiException of that
// status or fails as a format failure (an envelope member of the wrong type); the texts for the
// user never fail and are never empty, in both languages.
#include "fuzz_checks.h"

#include "api/api_exception.h"
#include "i18n/common/strings.h"
#include "i18n/common/strings_kk.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

#include <cstring>

namespace {
// The body as the server client decodes it: JSON, or none.
QJsonValue decoded(const QByteArray& body) {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isObject())
        return document.object();
    if (document.isArray())
        return document.array();
    return QJsonValue(QJsonValue::Null);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const int status = 400 + (data[0] | (data[1] << 8)) % 200;
    const QByteArray body = fuzzBytes(data + 2, size - 2);
    const QString shown = QString::number(status) + " " + fuzzShown(QString::fromUtf8(body));
    const bool down = gatewayDown(status, body);
    fuzzCheck(!down || (status >= 502 && status <= 504), "only 502, 503 and 504 can be gateway down", shown);

    const QJsonValue value = decoded(body);
    std::optional<ApiException> error;
    try {
        error = ApiException::fromEnvelope(status, value, QStringLiteral("c-1"));
    } catch (const FormatException&) {
        fuzzCheck(value.toObject().value(QStringLiteral("error")).isObject(),
                  "only an envelope can be malformed", shown);
        return 0;
    }
    fuzzCheck(error->statusCode == status, "the refusal keeps its status", shown);
    fuzzCheck(!error->code.isEmpty() || value.toObject().value(QStringLiteral("error")).isObject(),
              "without an envelope the code is INTERNAL_ERROR", shown);
    fuzzCheck(!down || !value.toObject().value(QStringLiteral("error")).isObject(),
              "an envelope is never gateway down", shown);
    fuzzCheck(!error->versionConflict() || status == 409, "only a 409 is a version conflict", shown);
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1772359200, QTimeZone::utc());
    static const Strings russian;
    static const KkStrings kazakh;
    fuzzCheck(!error->userMessage(russian, now).isEmpty() && !error->userMessage(kazakh, now).isEmpty(),
              "the text for the user is never empty", shown);
    fuzzCheck(!lockedMessage(error->details, now, russian).isEmpty(), "a lock-out text is never empty",
              shown);
    fuzzCheck(std::strlen(error->what()) > 0, "the refusal has a text form", shown);
    return 0;
}
