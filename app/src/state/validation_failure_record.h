#pragma once
// The details of a refusal with the code VALIDATION_FAILED: which fields the server complains
// about and what it says of each. Read once; entries that are no map, fields that are no text and
// fields without a text message are left out.

#include <QJsonObject>
#include <QList>
#include <QString>

struct ValidationField {
    QString field;
    // The first reason of the field that carries a text message.
    QString message;

    bool operator==(const ValidationField&) const = default;
};

struct ValidationFailure {
    // In the order the server gave them; a field named again keeps its first message.
    QList<ValidationField> fields;

    static ValidationFailure fromJson(const QJsonObject& details);
    bool operator==(const ValidationFailure&) const = default;
};
