#pragma once
// Body and name pieces the finance server calls share (their source files only).

#include "api/api_paths.h"

#include <QCoro/QCoroTask>

#include <QJsonObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <initializer_list>
#include <optional>

namespace finance_parts {

inline void insertWhenGiven(QJsonObject& body, const QString& name, const std::optional<QString>& value) {
    if (value)
        body.insert(name, *value);
}

inline void insertWhenNotEmpty(QJsonObject& body, const QString& name, const QString& value) {
    if (!value.isEmpty())
        body.insert(name, value);
}

inline QJsonObject reasonBody(const QString& reason) {
    return QJsonObject{{QStringLiteral("reason"), reason}};
}

// The parts of an operation name joined by ":"; a missing part reads "null".
inline QString operationName(const QString& operation, std::initializer_list<std::optional<QString>> parts) {
    QString name = operation;
    for (const std::optional<QString>& part : parts)
        name += QLatin1Char(':') + part.value_or(QStringLiteral("null"));
    return name;
}

// {"includeInactive": "true"} when asked, else no query.
inline std::optional<ApiQuery> inactiveQuery(bool includeInactive) {
    if (!includeInactive)
        return std::nullopt;
    return ApiQuery{{QStringLiteral("includeInactive"), QStringLiteral("true")}};
}

// A write whose answer no page shows: it still fails when the answer is no object.
inline QCoro::Task<void> writeDone(QCoro::Task<QJsonObject> call) {
    co_await std::move(call);
}

} // namespace finance_parts
