#pragma once
// Checklist templates, their assignments and a day's runs with their items and marks, read once
// from the server's answers. Texts of the checklist screens read any value as its text (a number
// by its digits); a member that is null or absent is none. Moments stay the texts the server
// wrote, read in the branch's zone where they are shown.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// A template or run item's norm as its texts show it: the bounds in checklistDecimalText's form
// (see checklists_api.h), the unit as " °C" (empty without one).
struct ChecklistNorm {
    std::optional<QString> min;
    std::optional<QString> max;
    QString unitSuffix;

    bool operator==(const ChecklistNorm&) const = default;
};

// One mark on a run item, or an earlier one of its history.
struct ChecklistMark {
    // Not done: the mark was taken back.
    bool done = false;
    bool outOfRange = false;
    bool late = false;
    // In checklistDecimalText's form.
    std::optional<QString> number;
    std::optional<QString> text;
    std::optional<QString> photoId;
    std::optional<QString> comment;
    std::optional<QString> reason;
    QString employeeName;
    std::optional<QString> createdAt;

    bool operator==(const ChecklistMark&) const = default;
    RECORD_FIELDS(ChecklistMark)
};

// An item of a template or of a run; a run's item carries its mark and the marks before it.
struct ChecklistItem {
    QString position;
    QString title;
    // "CHECK", "PHOTO", "NUMBER", "TEXT" or whatever else came, as it came; empty when no text.
    QString kind;
    bool required = false;
    std::optional<QString> unit;
    ChecklistNorm norm;
    std::optional<ChecklistMark> mark;
    QList<ChecklistMark> history;

    bool operator==(const ChecklistItem&) const = default;
    RECORD_FIELDS(ChecklistItem)
};

struct ChecklistAssignment {
    QString id;
    QString restaurantId;
    QString targetName;
    // Weekday numbers 1 to 7 in the order given.
    QList<int> days;
    QString dueTime;

    bool operator==(const ChecklistAssignment&) const = default;
    RECORD_FIELDS(ChecklistAssignment)
};

struct ChecklistTemplate {
    QString id;
    QString name;
    bool editable = false;
    QList<ChecklistItem> items;
    QList<ChecklistAssignment> assignments;

    bool operator==(const ChecklistTemplate&) const = default;
    RECORD_FIELDS(ChecklistTemplate)
};

struct ChecklistRun {
    QString id;
    QString title;
    bool manual = false;
    QString targetName;
    std::optional<QString> dueAt;
    int doneCount = 0;
    int itemCount = 0;
    // Present: the run is completed (whatever the value says).
    std::optional<QString> completedAt;
    QString completedByName;
    int outOfRangeCount = 0;
    bool overdue = false;
    QList<ChecklistItem> items;

    bool operator==(const ChecklistRun&) const = default;
    RECORD_FIELDS(ChecklistRun)
};
