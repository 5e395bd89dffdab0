/*
 * Turns the refusal details into a list with one message per field, skipping entries it cannot
 * use.
 */
#include "state/validation_failure_record.h"

#include <QJsonArray>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

ValidationFailure ValidationFailure::fromJson(const QJsonObject& details) {
    ValidationFailure failure;
    for (const QJsonValue& entry : details.value("fields"_L1).toArray()) {
        if (!entry.isObject())
            continue;
        const QJsonValue field = entry.toObject().value("field"_L1);
        std::optional<QString> message;
        // Stops at the first text message: reasons with the messages 5 and "Too short" give "Too
        // short".
        for (const QJsonValue& reason : entry.toObject().value("reasons"_L1).toArray()) {
            const QJsonValue text = reason.toObject().value("message"_L1);
            if (text.isString()) {
                message = text.toString();
                break;
            }
        }
        if (!field.isString() || !message)
            continue;
        const QString key = field.toString();
        // A linear search keeps the server's order, which a map sorted by key would lose.
        if (std::none_of(failure.fields.cbegin(), failure.fields.cend(),
                         [&key](const ValidationField& kept) { return kept.field == key; }))
            failure.fields.append({.field = key, .message = *message});
    }
    return failure;
}
