/*
 * Reads a refusal's JSON details in one pass into two lists, the full entries and a shorter one
 * with a single message per field name; the name lookup searches the full one.
 */
#include "api/validation_failure.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::StringLiterals;

ValidationFailure ValidationFailure::ofDetails(const QJsonObject& details) {
    ValidationFailure failure;
    for (const QJsonValue& each : details.value("fields"_L1).toArray()) {
        if (!each.isObject())
            continue;
        const QJsonObject entry = each.toObject();
        ValidationEntry read;
        if (const QJsonValue field = entry.value("field"_L1); field.isString())
            read.field = field.toString();
        for (const QJsonValue& reason : entry.value("reasons"_L1).toArray())
            if (const QJsonValue text = reason.toObject().value("message"_L1); text.isString())
                read.messages.append(text.toString());
        // An entry for "name" without messages is skipped here, so a later "name" entry with one
        // still gets in.
        if (read.field && !read.messages.isEmpty() &&
            std::none_of(failure.fields.cbegin(), failure.fields.cend(),
                         [&read](const ValidationField& kept) { return kept.field == *read.field; }))
            failure.fields.append({.field = *read.field, .message = read.messages.first()});
        // Moved last, because the check above still reads it.
        failure.entries.append(std::move(read));
    }
    return failure;
}

bool ValidationFailure::names(const QString& field) const {
    // An entry without a field equals no name, not even an empty one.
    return std::any_of(entries.cbegin(), entries.cend(),
                       [&field](const ValidationEntry& entry) { return entry.field == field; });
}
