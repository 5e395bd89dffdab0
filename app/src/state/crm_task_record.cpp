/*
 * Reads one CRM task from JSON into a flat record, without failing on missing or mistyped members.
 */
#include "state/crm_task_record.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {
// Null, missing and mistyped members all become "", so callers cannot tell them from an empty
// text.
QString text(const QJsonObject& o, QLatin1StringView key) {
    const QJsonValue v = o.value(key);
    return v.isString() ? v.toString() : QString();
}

// For members where absence matters: "" stays a present value, anything but a text is none.
std::optional<QString> textOrNone(const QJsonObject& o, QLatin1StringView key) {
    const QJsonValue v = o.value(key);
    return v.isString() ? std::optional(v.toString()) : std::nullopt;
}
} // namespace

// The initialisers must follow the order in which the fields are declared. The overdue mark is
// taken from the answer, not worked out from dueAt; without a JSON true it is false.
CrmTask CrmTask::fromJson(const QJsonObject& o) {
    return {.id = text(o, "id"_L1),
            .status = text(o, "status"_L1),
            .assigneeId = text(o, "assigneeId"_L1),
            .assigneeName = text(o, "assigneeName"_L1),
            .restaurantId = text(o, "restaurantId"_L1),
            .autoCause = textOrNone(o, "autoCause"_L1),
            .reason = text(o, "reason"_L1),
            .customerName = text(o, "customerName"_L1),
            .customerPhone = text(o, "customerPhone"_L1),
            .description = text(o, "description"_L1),
            .overdue = o.value("overdue"_L1).toBool(),
            .dueAt = textOrNone(o, "dueAt"_L1),
            .result = textOrNone(o, "result"_L1)};
}
