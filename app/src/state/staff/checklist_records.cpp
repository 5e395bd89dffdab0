#include "state/staff/checklist_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/staff/checklists_api.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

bool isTrue(const QJsonObject& json, QLatin1StringView key) {
    return json.value(key) == QJsonValue(true);
}

QString shown(const QJsonObject& json, QLatin1StringView key) {
    return looseShown(json.value(key)).value_or(QString());
}

std::optional<QString> decimalOrNone(const QJsonValue& value) {
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    return checklistDecimalText(value);
}

int count(const QJsonObject& json, QLatin1StringView key) {
    return clampedInt(looseWhole(json.value(key)).value_or(0));
}

} // namespace

ChecklistMark ChecklistMark::fromJson(const QJsonObject& o) {
    return {.done = isTrue(o, "done"_L1),
            .outOfRange = isTrue(o, "outOfRange"_L1),
            .late = isTrue(o, "late"_L1),
            .number = decimalOrNone(o.value("number"_L1)),
            .text = looseShown(o.value("text"_L1)),
            .photoId = looseShown(o.value("photoId"_L1)),
            .comment = looseShown(o.value("comment"_L1)),
            .reason = looseShown(o.value("reason"_L1)),
            .employeeName = shown(o, "employeeName"_L1),
            .createdAt = looseOptString(o, "createdAt"_L1)};
}

ChecklistItem ChecklistItem::fromJson(const QJsonObject& o) {
    ChecklistItem item;
    item.position = shown(o, "position"_L1);
    item.title = shown(o, "title"_L1);
    item.kind = looseString(o, "kind"_L1);
    item.required = isTrue(o, "required"_L1);
    item.unit = looseShown(o.value("unit"_L1));
    item.norm = {.min = decimalOrNone(o.value("min"_L1)),
                 .max = decimalOrNone(o.value("max"_L1)),
                 .unitSuffix = item.unit ? u' ' + *item.unit : QString()};
    if (const QJsonValue mark = o.value("mark"_L1); mark.isObject())
        item.mark = ChecklistMark::fromJson(mark.toObject());
    item.history = looseList(o, "history"_L1, ChecklistMark::fromJson);
    return item;
}

ChecklistAssignment ChecklistAssignment::fromJson(const QJsonObject& o) {
    return {.id = shown(o, "id"_L1),
            .restaurantId = shown(o, "restaurantId"_L1),
            .targetName = shown(o, "targetName"_L1),
            .days = weekdaysOf(o.value("days"_L1)),
            .dueTime = shown(o, "dueTime"_L1)};
}

ChecklistTemplate ChecklistTemplate::fromJson(const QJsonObject& o) {
    return {.id = shown(o, "id"_L1),
            .name = shown(o, "name"_L1),
            .editable = isTrue(o, "editable"_L1),
            .items = looseList(o, "items"_L1, ChecklistItem::fromJson),
            .assignments = looseList(o, "assignments"_L1, ChecklistAssignment::fromJson)};
}

ChecklistRun ChecklistRun::fromJson(const QJsonObject& o) {
    return {.id = shown(o, "id"_L1),
            .title = shown(o, "title"_L1),
            .manual = isTrue(o, "manual"_L1),
            .targetName = shown(o, "targetName"_L1),
            .dueAt = looseOptString(o, "dueAt"_L1),
            .doneCount = count(o, "doneCount"_L1),
            .itemCount = count(o, "itemCount"_L1),
            .completedAt = looseShown(o.value("completedAt"_L1)),
            .completedByName = shown(o, "completedByName"_L1),
            .outOfRangeCount = count(o, "outOfRangeCount"_L1),
            .overdue = isTrue(o, "overdue"_L1),
            .items = looseList(o, "items"_L1, ChecklistItem::fromJson)};
}
