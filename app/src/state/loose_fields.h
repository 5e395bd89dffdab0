#pragma once
// Reading the members of server records that screens show as far as they can: a member of another
// type than expected reads as absent, so one odd field never hides a whole list. Only an id that
// the calls need is required.

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

// A text member, or a number's shortest digits; none for anything else.
std::optional<QString> looseOptText(const QJsonValue& value);
std::optional<QString> looseOptText(const QJsonObject& json, const QString& key);
// The same, "" for none.
QString looseText(const QJsonObject& json, const QString& key);
// A whole number (exact as the server wrote it); none for a fraction, a text or anything else.
std::optional<qint64> looseWhole(const QJsonValue& value);
// The texts of a list, other entries left out.
QStringList looseTexts(const QJsonValue& value);
// The record's text "id"; FormatException naming what the record is when it has none.
QString recordId(const QJsonObject& json, const char* what);
