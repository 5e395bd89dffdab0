#pragma once
// A write-off reason as GET /write-off-reasons lists it, and the body that adds or changes one.
// A member of another type reads as none; the code stays as it came.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QString>

#include <optional>

struct WriteOffReason {
    // Text, or a whole number's digits.
    QString id;
    QString code;
    // The name shown in the list.
    QString title;
    // The Russian name, as edited.
    QString name;
    std::optional<QString> nameKk;
    std::optional<QString> categoryId;
    std::optional<QString> categoryName;
    // None unless the server sent a truth value.
    std::optional<bool> active;

    RECORD_FIELDS(WriteOffReason)
    bool operator==(const WriteOffReason&) const = default;
};

// What saving a reason sends.
struct WriteOffReasonChange {
    QString name;
    QString nameKk;
    std::optional<QString> categoryId;
    // Sent only when an existing reason is changed.
    std::optional<bool> active;

    // The names trimmed; an empty Kazakh name and no category go as null.
    QJsonObject toJson() const;
};
