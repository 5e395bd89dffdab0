#pragma once
// The details of a refusal with the code VALIDATION_FAILED: which fields the server complains
// about and what it says of each. Read once, with the refusal itself: entries that are no map
// are left out, a field that is no text reads as none, and only text messages count, so details
// of any shape read as some fields or none, never as a failure.

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct ValidationField {
    QString field;
    // The first reason of the field that carries a text message.
    QString message;

    bool operator==(const ValidationField&) const = default;
};

// One entry of "fields" as the server sent it.
struct ValidationEntry {
    std::optional<QString> field;
    // The text messages of its reasons, in their order.
    QStringList messages;

    bool operator==(const ValidationEntry&) const = default;
};

struct ValidationFailure {
    // Every entry that is a map, in the server's order.
    QList<ValidationEntry> entries;
    // The text fields with a message, in the order the server gave them; a field named again
    // keeps its first message.
    QList<ValidationField> fields;

    // The failure a refusal's details tell.
    static ValidationFailure ofDetails(const QJsonObject& details);
    // Whether an entry names this field, with or without a message.
    bool names(const QString& field) const;

    bool operator==(const ValidationFailure&) const = default;
};
