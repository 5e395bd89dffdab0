#include "state/common/validation_failure_records.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::StringLiterals;

bool ValidationFailure::names(const QString& field) const {
    return std::any_of(entries.cbegin(), entries.cend(),
                       [&field](const ValidationEntry& entry) { return entry.field == field; });
}

ValidationFailure ValidationFailure::fromJson(const QJsonObject& details) {
    ValidationFailure failure;
    for (const QJsonValue& value : details.value("fields"_L1).toArray()) {
        if (!value.isObject())
            continue;
        const QJsonObject object = value.toObject();
        ValidationEntry entry;
        if (const QJsonValue field = object.value("field"_L1); field.isString())
            entry.field = field.toString();
        for (const QJsonValue& reason : object.value("reasons"_L1).toArray())
            if (const QJsonValue text = reason.toObject().value("message"_L1); text.isString())
                entry.messages.append(text.toString());
        if (entry.field && !entry.messages.isEmpty() &&
            std::none_of(failure.fields.cbegin(), failure.fields.cend(),
                         [&entry](const ValidationField& kept) { return kept.field == *entry.field; }))
            failure.fields.append({.field = *entry.field, .message = entry.messages.first()});
        failure.entries.append(entry);
    }
    return failure;
}
