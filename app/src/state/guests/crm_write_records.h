#pragma once
// What the CRM screens send: a new task, a new audience and a segment definition. Each is a
// record with a member table, and the call writes its body from it.

#include "state/common/record_info.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A CRM task set for one guest.
struct NewCrmTask {
    QString customerId;
    QString reason;
    QString description;
    QString assigneeUserId;
    // Sent in UTC with milliseconds and "Z".
    QDateTime dueAt;

    bool operator==(const NewCrmTask&) const = default;
    RECORD_FIELDS(NewCrmTask)
};

// An audience taken from an own segment (by id) or a system one (by code).
struct NewAudience {
    QString name;
    std::optional<QString> segmentId;
    std::optional<QString> systemSegment;
    std::optional<QString> channel;
    // As typed: the server judges the percent.
    QString controlPercent;
    qint64 attributionDays = 0;

    bool operator==(const NewAudience&) const = default;
    RECORD_FIELDS(NewAudience)
};

// The two ends of an hour span.
struct SegmentSpan {
    qint64 from = 0;
    qint64 to = 0;

    bool operator==(const SegmentSpan&) const = default;
    RECORD_FIELDS(SegmentSpan)
};

// One node of a segment's tree: a group ("op" and its "items") or a condition ("field", "cmp",
// one form of "value" and maybe "windowDays"). Only the members of its form are set.
struct SegmentNode {
    std::optional<QString> op;
    std::optional<QList<SegmentNode>> items;
    std::optional<QString> field;
    std::optional<QString> cmp;
    // "value" in one of its forms: codes, whole numbers, a span or a text.
    std::optional<QStringList> codes;
    std::optional<QList<qint64>> wholes;
    std::optional<SegmentSpan> span;
    std::optional<QString> value;
    std::optional<int> windowDays;

    // Out of line: the list of nodes compares through this very operator.
    bool operator==(const SegmentNode&) const;
    RECORD_FIELDS(SegmentNode)
};
