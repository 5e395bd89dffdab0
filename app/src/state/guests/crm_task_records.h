#pragma once
// A CRM task as the task list reads it, and who may be given a new one, once from the server's
// answer.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QString>

#include <optional>

struct CrmTask {
    QString id;
    // "OPEN", "IN_PROGRESS", "DONE", "CANCELLED" or a code the program does not know.
    QString status;
    QString assigneeId;
    QString assigneeName;
    // Set for a task of one branch, which a user with the branch right may take.
    QString restaurantId;
    // Set for a task the system made; the reason names the others.
    std::optional<QString> autoCause;
    QString reason;
    QString customerName;
    QString customerPhone;
    QString description;
    bool overdue = false;
    std::optional<QString> dueAt;
    std::optional<QString> result;

    bool operator==(const CrmTask&) const = default;
    RECORD_FIELDS(CrmTask)
};

// A user a new task may be given to.
struct CrmAssignee {
    // "" when missing or no text.
    QString userId;
    QString name;

    bool operator==(const CrmAssignee&) const = default;
    RECORD_FIELDS(CrmAssignee)
};
