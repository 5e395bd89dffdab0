#pragma once
// The answer of a bulk approval of recipe versions (POST /recipe-versions/approve-many): how many
// were approved and which failed, and why. A missing list counts as empty; a name or a reason that
// is no text reads as "".

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

struct RecipeApprovalFailure {
    QString name;
    QString reason;

    bool operator==(const RecipeApprovalFailure&) const = default;
    RECORD_FIELDS(RecipeApprovalFailure)
};

struct RecipeApprovalReport {
    // Every entry of "approved" counts.
    int approved = 0;
    // Each entry of "failed"; one that is no object reads as one without name or reason.
    QList<RecipeApprovalFailure> failed;

    bool operator==(const RecipeApprovalReport&) const = default;
    RECORD_FIELDS(RecipeApprovalReport)
};
