/*
 * Reads an inventory count from JSON as nested records: a session holds lines, and a line holds
 * its attempts and later changes. Besides the tables there are two decisions: which attempt speaks
 * for a line, and whether the details of a refusal carry a list of lines at all. That list is read
 * by the same line table as the session's own.
 */
#include "state/stock/inventory_session_records.h"

#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

RECORD_TABLE(InventoryAttempt, FIELD(id, LooseString), FIELD(attemptNo, LooseSafeWhole),
             FIELD(actualQty, LooseOptText), FIELD(countedAt, LooseInstant),
             FIELD(provisionalSystemQty, LooseOptText))

RECORD_TABLE(InventoryLineChange, FIELD(quantity, LooseOptText), FIELD(documentType, LooseString),
             FIELD(externalNo, LooseOptText), FIELD(occurredAt, LooseInstant), FIELD(postedAt, LooseInstant))

const InventoryAttempt* InventorySessionLine::chosenAttempt() const {
    // The result points into this line's own list, so it lasts only as long as the line lives and
    // its attempts stay unchanged.
    if (attempts.isEmpty())
        return nullptr;
    // An empty final id is never compared, or an attempt whose id is also empty would pass for the
    // chosen one.
    if (!finalAttemptId.isEmpty())
        for (const InventoryAttempt& attempt : attempts)
            if (attempt.id == finalAttemptId)
                return &attempt;
    // Also reached when the final id matches no attempt: with attempts "a" and "b" and a final id
    // "c", the answer is "b".
    return &attempts.last();
}

RECORD_TABLE(InventorySessionLine, FIELD(id, LooseString), FIELD(itemId, LooseString), FIELD(itemName, LooseString),
             FIELD(baseUnit, LooseString), FIELD(countedQty, LooseOptText),
             FIELD(attempts, LooseObjects<InventoryAttempt>), FIELD(finalAttemptId, LooseString),
             FIELD(finalSystemQty, LooseOptText), FIELD(provisionalSystemQty, LooseOptText),
             FIELD(varianceQty, LooseOptText), FIELD(variancePct, LooseOptText),
             FIELD(varianceValue, LooseOptText), FIELD(notCounted, LooseTrue), FIELD(recountRequired, LooseTrue),
             FIELD(reasonCode, LooseOptText), FIELD(finalReason, LooseOptText),
             FIELD(changes, LooseObjects<InventoryLineChange>))

RECORD_TABLE(InventorySession, FIELD(id, LooseString), FIELD(version, LooseSafeWhole), FIELD(status, LooseString),
             FIELD(kind, LooseString), FIELD(blind, LooseTrue), FIELD(comment, LooseOptText),
             FIELD(counterIds, LooseTexts), FIELD(startedAt, LooseInstant), FIELD(approvedAt, LooseInstant),
             FIELD(createdAt, LooseInstant), FIELD(createdByName, LooseOptString), FIELD(postedAt, LooseInstant),
             FIELD(cancelReason, LooseOptText), FIELD(notCountedReason, LooseOptText),
             FIELD(adjustmentDocumentId, LooseOptText), FIELD(lines, LooseObjects<InventorySessionLine>))

std::optional<QList<InventorySessionLine>> InventorySession::uncountedOf(const QJsonObject& details) {
    const QJsonValue lines = details.value("lines"_L1);
    // A missing member is no array either, so it gives none, while an empty array still goes on to
    // be read as a list.
    if (!lines.isArray())
        return std::nullopt;
    return looseObjects(lines, InventorySessionLine::fromJson);
}
