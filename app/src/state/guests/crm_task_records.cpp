#include "state/guests/crm_task_records.h"

#include "state/common/loose_fields.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

CrmTask CrmTask::fromJson(const QJsonObject& o) {
    return {.id = looseString(o, "id"_L1),
            .status = looseString(o, "status"_L1),
            .assigneeId = looseString(o, "assigneeId"_L1),
            .assigneeName = looseString(o, "assigneeName"_L1),
            .restaurantId = looseString(o, "restaurantId"_L1),
            .autoCause = looseOptString(o, "autoCause"_L1),
            .reason = looseString(o, "reason"_L1),
            .customerName = looseString(o, "customerName"_L1),
            .customerPhone = looseString(o, "customerPhone"_L1),
            .description = looseString(o, "description"_L1),
            .overdue = o.value("overdue"_L1).toBool(),
            .dueAt = looseOptString(o, "dueAt"_L1),
            .result = looseOptString(o, "result"_L1)};
}

CrmAssignee CrmAssignee::fromJson(const QJsonObject& o) {
    return {.userId = looseString(o, "userId"_L1), .name = looseString(o, "name"_L1)};
}
