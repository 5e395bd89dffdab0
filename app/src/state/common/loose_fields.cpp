/*
 * Turns single JSON values into C++ values and tests the type before converting, so a mismatch
 * gives none, an empty text, an empty list or false instead of an error. The forms that take a key
 * look the member up first; an absent key arrives as an undefined value and fails the type test
 * like any other mismatch. Only recordId throws on a mismatch of its own. The functions keep no
 * state between calls.
 */
#include "state/common/loose_fields.h"

#include "api/api_exception.h"
#include "format/json_number.h"
#include "format/server_instant.h"
#include "state/common/money.h"

#include <QJsonArray>
#include <QVariant>

std::optional<QString> looseOptText(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return jsonDecimalText(value);
    return std::nullopt;
}

std::optional<QString> looseOptText(const QJsonObject& json, const QString& key) {
    return looseOptText(json.value(key));
}

std::optional<QString> looseOptText(const QJsonObject& json, QLatin1StringView key) {
    return looseOptText(json.value(key));
}

std::optional<QString> looseFilled(std::optional<QString> text) {
    return text && !text->isEmpty() ? text : std::nullopt;
}

std::optional<QString> looseOptString(const QJsonObject& json, QLatin1StringView key) {
    const QJsonValue value = json.value(key);
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

std::optional<QString> looseCount(const QJsonValue& value) {
    if (value.isDouble()) {
        // Exact for an integer the server wrote; a number past the 64-bit range is no count.
        if (value.toVariant().typeId() == QMetaType::LongLong)
            return QString::number(value.toInteger());
        const std::optional<qint64> whole = jsonWhole(value);
        return whole ? std::optional(QString::number(*whole)) : std::nullopt;
    }
    if (value.isString())
        return value.toString();
    return std::nullopt;
}

// An absent member, a number and an empty text all come out as "", so a caller that must tell them
// apart needs looseOptString.
QString looseString(const QJsonObject& json, QLatin1StringView key) {
    return looseOptString(json, key).value_or(QString());
}

QString looseText(const QJsonObject& json, const QString& key) {
    return looseOptText(json, key).value_or(QString());
}

std::optional<QString> looseDecimal(const QJsonObject& json, QLatin1StringView key) {
    const QJsonValue value = json.value(key);
    if (!value.isString() && !value.isDouble())
        return std::nullopt;
    return jsonDecimalText(value);
}

bool looseTrue(const QJsonValue& value) {
    return value.isBool() && value.toBool();
}

std::optional<qint64> looseWhole(const QJsonValue& value) {
    if (!value.isDouble())
        return std::nullopt;
    // Qt keeps an integer the server wrote exact; a real number must be whole and within the
    // range a double holds exactly.
    if (value.toVariant().typeId() == QMetaType::LongLong)
        return value.toInteger();
    const double n = value.toDouble();
    // The range test has to come before the cast, because casting a double outside qint64 is
    // undefined; written as a negation it turns away NaN too. Then 2.5 casts to 2, which differs
    // from 2.5, and gives none, while 3.0 gives 3.
    if (!(n >= -9.0e15 && n <= 9.0e15) || n != double(qint64(n)))
        return std::nullopt;
    return qint64(n);
}

std::optional<QString> looseKey(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (const std::optional<qint64> whole = jsonInteger(value))
        return QString::number(*whole);
    return std::nullopt;
}

std::optional<QString> looseShown(const QJsonValue& value) {
    // Null is stopped here because its variant would turn into "" and look like a member that is
    // present.
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    return value.toVariant().toString();
}

std::optional<QDateTime> looseInstant(const QJsonValue& value) {
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString();
    // The server's own shape is read without the general parser: long lists hold thousands.
    if (std::optional<QDateTime> utc = serverInstant(text))
        return utc;
    const QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
    // A text that does not parse, such as one with month 13, yields an invalid date, which becomes
    // none.
    return at.isValid() ? std::optional(at) : std::nullopt;
}

QStringList looseTexts(const QJsonValue& value) {
    QStringList texts;
    // A value that is not a list converts to an empty array, so the result is then empty.
    for (const QJsonValue& v : value.toArray())
        if (v.isString())
            texts.append(v.toString());
    return texts;
}

QString recordId(const QJsonObject& json, const char* what) {
    const QJsonValue id = json.value(QStringLiteral("id"));
    // Only the type is tested: an empty text passes as an id. With "Order" as what, the message is
    // "Order: no id".
    if (!id.isString())
        throw FormatException(QString::fromLatin1(what) + QStringLiteral(": no id"));
    return id.toString();
}
