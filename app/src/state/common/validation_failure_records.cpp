#include "state/common/validation_failure_records.h"

#include "state/common/record_fields.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The text messages of the reasons, in their order; written back as reasons with a message.
struct ReasonMessages : KindOf<QStringList, true> {
    static QStringList read(const QJsonValue& reasons) {
        QStringList messages;
        for (const QJsonValue& reason : reasons.toArray())
            if (const QJsonValue text = reason.toObject().value("message"_L1); text.isString())
                messages.append(text.toString());
        return messages;
    }
    static QJsonValue write(const QStringList& messages) {
        QJsonArray reasons;
        for (const QString& message : messages)
            reasons.append(QJsonObject{{"message"_L1, message}});
        return reasons;
    }
};

// The first message of each field named with one, in the server's order.
struct MessagedFields : KindOf<QList<ValidationField>, true> {
    static Value read(const QJsonValue& entries) {
        Value fields;
        for (const ValidationEntry& entry : LooseObjects<ValidationEntry>::read(entries))
            if (entry.field && !entry.messages.isEmpty() &&
                std::none_of(fields.cbegin(), fields.cend(),
                             [&entry](const ValidationField& kept) { return kept.field == *entry.field; }))
                fields.append({.field = *entry.field, .message = entry.messages.first()});
        return fields;
    }
    static QJsonValue write(const Value&) { return {}; }
};

} // namespace

bool ValidationFailure::names(const QString& field) const {
    return std::any_of(entries.cbegin(), entries.cend(),
                       [&field](const ValidationEntry& entry) { return entry.field == field; });
}

RECORD_TABLE(ValidationEntry, FIELD(field, LooseOptString), member<&R::messages, ReasonMessages>("reasons"))

// The fields are told again from the entries: each named field with a message, once.
RECORD_TABLE(ValidationFailure, member<&R::entries, LooseObjects<ValidationEntry>>("fields"),
             member<&R::fields, MessagedFields>("fields").readOnly())
