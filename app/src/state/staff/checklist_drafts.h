#pragma once
// What the checklist screens send: a template as edited, and a template handed to a position or
// an employee, on weekdays (an assignment) or once by a moment (a run). Records with member
// tables; the calls write their bodies and add the current branch.

#include "state/common/record_info.h"

#include <QList>
#include <QString>

#include <optional>

// One item of a template as edited; the unit and bounds only for a number, each when typed.
struct ChecklistDraftLine {
    QString kind;
    QString title;
    bool required = false;
    std::optional<QString> unit;
    // Decimal text with a point.
    std::optional<QString> min;
    std::optional<QString> max;

    bool operator==(const ChecklistDraftLine&) const = default;
    RECORD_FIELDS(ChecklistDraftLine)
};

struct ChecklistTemplateDraft {
    QString name;
    QList<ChecklistDraftLine> items;

    bool operator==(const ChecklistTemplateDraft&) const = default;
    RECORD_FIELDS(ChecklistTemplateDraft)
};

// A template given to a position or an employee: weekdays and a time of day for an assignment,
// a due moment (UTC text) for a run handed out once.
struct ChecklistHandout {
    QString templateId;
    // "POSITION", "EMPLOYEE" or another target the sheet offers.
    QString target;
    std::optional<QString> positionId;
    std::optional<QString> employeeId;
    std::optional<QString> dueAt;
    std::optional<QList<int>> days;
    std::optional<QString> dueTime;

    bool operator==(const ChecklistHandout&) const = default;
    RECORD_FIELDS(ChecklistHandout)
};
