#pragma once
// Reading the members of server records that screens show as far as they can: a member of another
// type than expected reads as absent, so one odd field never hides a whole list. Only an id that
// the calls need is required.

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A text member, or a number's shortest digits; none for anything else.
std::optional<QString> looseOptText(const QJsonValue& value);
std::optional<QString> looseOptText(const QJsonObject& json, const QString& key);
std::optional<QString> looseOptText(const QJsonObject& json, QLatin1StringView key);
// A text read as above, none when it is empty too.
std::optional<QString> looseFilled(std::optional<QString> text);
// The same, "" for none.
QString looseText(const QJsonObject& json, const QString& key);
// True only for a JSON true: a text "true", a 1 or a missing member are false.
bool looseTrue(const QJsonValue& value);
// A whole number (exact as the server wrote it); none for a fraction, a text or anything else.
std::optional<qint64> looseWhole(const QJsonValue& value);
// A text member only (a number is none here); "" for none in the second form.
std::optional<QString> looseOptString(const QJsonObject& json, QLatin1StringView key);
QString looseString(const QJsonObject& json, QLatin1StringView key);
// An amount or a quantity: a text as it came, a number by its exact digits; none for anything else.
std::optional<QString> looseDecimal(const QJsonObject& json, QLatin1StringView key);
// A count or a number of days as shown: a number's whole part, a text as it came; none else.
std::optional<QString> looseCount(const QJsonValue& value);
// Each object of a list member read by `read`; anything but an object reads as an empty one.
template <typename Read>
auto looseList(const QJsonObject& json, QLatin1StringView key, Read read) {
    QList<decltype(read(QJsonObject()))> list;
    for (const QJsonValue& entry : json.value(key).toArray())
        list << read(entry.toObject());
    return list;
}
// Each object of a list read by `read`, other entries left out.
template <typename Read> auto looseObjects(const QJsonValue& list, Read read) {
    QList<decltype(read(QJsonObject()))> out;
    for (const QJsonValue& entry : list.toArray())
        if (entry.isObject())
            out << read(entry.toObject());
    return out;
}
// An id or a code as text, also when the server sent a whole number; none for anything else.
std::optional<QString> looseKey(const QJsonValue& value);
// Any member present as the text a variant gives it (a number by its digits, a truth value as
// "true" or "false", a list or an object as ""); none for null or absent.
std::optional<QString> looseShown(const QJsonValue& value);
// An instant of a text in the server's shape or another ISO 8601 form (one without an offset is
// local time); none for anything else.
std::optional<QDateTime> looseInstant(const QJsonValue& value);
// The texts of a list, other entries left out.
QStringList looseTexts(const QJsonValue& value);
// The record's text "id"; FormatException naming what the record is when it has none.
QString recordId(const QJsonObject& json, const char* what);
