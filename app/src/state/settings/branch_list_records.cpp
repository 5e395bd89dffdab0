#include "state/settings/branch_list_records.h"

#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

RECORD_TABLE(BranchListEntry, FIELD(id, LooseString), FIELD(name, LooseString), FIELD(active, LooseNotFalse),
             FIELD(cityId, LooseOptString), FIELD(address, LooseOptString), FIELD(closedAt, LooseOptString),
             FIELD(closedReason, LooseOptString), FIELD(timezone, LooseOptString))

std::optional<QList<BranchListEntry>> branchListOf(const QJsonValue& answer) {
    const QJsonValue items = answer.toObject().value("items"_L1);
    if (!items.isArray())
        return std::nullopt;
    return looseList(answer.toObject(), "items"_L1, BranchListEntry::fromJson);
}
