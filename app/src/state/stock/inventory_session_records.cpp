#include "state/stock/inventory_session_records.h"

#include "state/common/loose_fields.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

InventoryAttempt InventoryAttempt::fromJson(const QJsonObject& json) {
    return {.id = looseString(json, "id"_L1),
            .attemptNo = looseWhole(json.value("attemptNo"_L1)),
            .actualQty = looseOptText(json.value("actualQty"_L1)),
            .countedAt = looseInstant(json.value("countedAt"_L1)),
            .provisionalSystemQty = looseOptText(json.value("provisionalSystemQty"_L1))};
}

InventoryLineChange InventoryLineChange::fromJson(const QJsonObject& json) {
    return {.quantity = looseOptText(json.value("quantity"_L1)),
            .documentType = looseString(json, "documentType"_L1),
            .externalNo = looseOptText(json.value("externalNo"_L1)),
            .occurredAt = looseInstant(json.value("occurredAt"_L1)),
            .postedAt = looseInstant(json.value("postedAt"_L1))};
}

const InventoryAttempt* InventorySessionLine::chosenAttempt() const {
    if (attempts.isEmpty())
        return nullptr;
    if (!finalAttemptId.isEmpty())
        for (const InventoryAttempt& attempt : attempts)
            if (attempt.id == finalAttemptId)
                return &attempt;
    return &attempts.last();
}

InventorySessionLine InventorySessionLine::fromJson(const QJsonObject& json) {
    return {.id = looseString(json, "id"_L1),
            .itemId = looseString(json, "itemId"_L1),
            .itemName = looseString(json, "itemName"_L1),
            .baseUnit = looseString(json, "baseUnit"_L1),
            .countedQty = looseOptText(json.value("countedQty"_L1)),
            .attempts = looseObjects(json.value("attempts"_L1), InventoryAttempt::fromJson),
            .finalAttemptId = looseString(json, "finalAttemptId"_L1),
            .finalSystemQty = looseOptText(json.value("finalSystemQty"_L1)),
            .provisionalSystemQty = looseOptText(json.value("provisionalSystemQty"_L1)),
            .varianceQty = looseOptText(json.value("varianceQty"_L1)),
            .variancePct = looseOptText(json.value("variancePct"_L1)),
            .varianceValue = looseOptText(json.value("varianceValue"_L1)),
            .notCounted = looseTrue(json.value("notCounted"_L1)),
            .recountRequired = looseTrue(json.value("recountRequired"_L1)),
            .reasonCode = looseOptText(json.value("reasonCode"_L1)),
            .finalReason = looseOptText(json.value("finalReason"_L1)),
            .changes = looseObjects(json.value("changes"_L1), InventoryLineChange::fromJson)};
}

InventorySession InventorySession::fromJson(const QJsonObject& json) {
    return {.id = looseString(json, "id"_L1),
            .version = looseWhole(json.value("version"_L1)),
            .status = looseString(json, "status"_L1),
            .kind = looseString(json, "kind"_L1),
            .blind = looseTrue(json.value("blind"_L1)),
            .comment = looseOptText(json.value("comment"_L1)),
            .counterIds = looseTexts(json.value("counterIds"_L1)),
            .startedAt = looseInstant(json.value("startedAt"_L1)),
            .approvedAt = looseInstant(json.value("approvedAt"_L1)),
            .createdAt = looseInstant(json.value("createdAt"_L1)),
            .createdByName = looseOptString(json, "createdByName"_L1),
            .postedAt = looseInstant(json.value("postedAt"_L1)),
            .cancelReason = looseOptText(json.value("cancelReason"_L1)),
            .notCountedReason = looseOptText(json.value("notCountedReason"_L1)),
            .adjustmentDocumentId = looseOptText(json.value("adjustmentDocumentId"_L1)),
            .lines = looseObjects(json.value("lines"_L1), InventorySessionLine::fromJson)};
}

std::optional<QList<InventorySessionLine>> InventorySession::uncountedOf(const QJsonObject& details) {
    const QJsonValue lines = details.value("lines"_L1);
    if (!lines.isArray())
        return std::nullopt;
    return looseObjects(lines, InventorySessionLine::fromJson);
}
