#pragma once
// Members of a request body that go only when the caller gives them.

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// A value given goes as it is; none leaves the member out.
template <typename T> void insertGiven(QJsonObject& body, const QString& key, const std::optional<T>& value) {
    if (value)
        body.insert(key, *value);
}

// A value given inside as none goes as null; none outside leaves the member out.
template <typename T>
void insertNullable(QJsonObject& body, const QString& key, const std::optional<std::optional<T>>& value) {
    if (value)
        body.insert(key, *value ? QJsonValue(**value) : QJsonValue(QJsonValue::Null));
}
