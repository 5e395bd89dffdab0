/*
 * Reads cash operations and answers questions about their marks and their shift. The marks are
 * seen in two ways: newestCheck() and checked() take the first entry whatever it came as, while
 * marks() and lastCheck() pass over entries that were no maps. For long lists, CashOperationPlace
 * takes its few members from an operation already read, else from the raw object, so that grouping
 * or finding does not read whole operations.
 */
#include "state/finance/cash_operation_records.h"

#include "state/finance/finance_kinds.h"

using namespace Qt::StringLiterals;

std::optional<CashOperationCheck> CashOperation::newestCheck() const {
    // first() must not be called on an empty list, so emptiness is tested before it.
    return checks.isEmpty() ? std::nullopt : std::optional(checks.first());
}

bool CashOperation::checked() const {
    // A first entry that was no map has an empty status and makes this false, even when the mark
    // after it says "CHECKED"; lastCheck() gives "CHECKED" for the same list.
    const std::optional<CashOperationCheck> check = newestCheck();
    return check && check->status == u"CHECKED";
}

QList<CashOperationCheck> CashOperation::marks() const {
    QList<CashOperationCheck> out;
    for (const CashOperationCheck& check : checks)
        if (check.map)
            out << check;
    return out;
}

std::optional<QString> CashOperation::lastCheck() const {
    for (const CashOperationCheck& check : checks)
        if (check.map)
            return check.status;
    return std::nullopt;
}

QString CashOperation::shiftId() const {
    // The id named directly wins. The test of tillSession also guards the dereference below, which
    // is reached only with an empty direct id and a shift present.
    if (!tillSessionId.isEmpty() || !tillSession)
        return tillSessionId;
    return tillSession->id;
}

// These kinds must stay the same as those of the same members in the CashOperation table, or of()
// would answer differently once an operation has been read whole.
RECORD_TABLE(CashOperationPlace, FIELD(id, LooseString), FIELD(occurredAt, TillMoment),
             FIELD(restaurantId, LooseOptString))

CashOperationPlace CashOperationPlace::of(const CashOperations& list, qsizetype i) {
    if (const CashOperation* op = list.readAlready(i))
        return {.id = op->id, .occurredAt = op->occurredAt, .restaurantId = op->restaurantId};
    return fromJson(list.object(i));
}

QString CashOperationPlace::idOf(const CashOperations& list, qsizetype i) {
    if (const CashOperation* op = list.readAlready(i))
        return op->id;
    // Reads the one key instead of building a place, which would parse the moment as well.
    return looseString(list.object(i), "id"_L1);
}

CashOperations cashOperations(QList<QJsonObject> items) {
    return CashOperations(std::move(items), &CashOperation::fromJson);
}

RECORD_TABLE(CashOperationCheck, FIELD(id, LooseText), FIELD(status, LooseString),
             FIELD(actualAmount, LooseOptText), FIELD(createdByName, LooseOptText), FIELD(createdAt, TillMoment),
             FIELD(comment, LooseOptText))

RECORD_TABLE(CashOperationPhoto, FIELD(id, LooseText), FIELD(uploadedByName, LooseOptText),
             FIELD(createdAt, TillMoment))

RECORD_TABLE(CashCategoryChange, FIELD(beforeName, LooseOptText), FIELD(afterName, LooseOptText),
             FIELD(byName, LooseOptText), FIELD(at, TillMoment))

RECORD_TABLE(CashOperationShift, FIELD(id, LooseString), FIELD(number, LooseOptText),
             FIELD(cashierName, LooseOptText))

namespace {

// The marks, newest first. A mark that is no map still holds its place: the shift's step counts
// only the first one.
struct Marks : KindOf<QList<CashOperationCheck>, true> {
    static Value read(const QJsonValue& value) {
        Value out;
        for (const QJsonValue& entry : value.toArray()) {
            CashOperationCheck check = CashOperationCheck::fromJson(entry.toObject());
            // The table of CashOperationCheck has no field for map, so fromJson leaves it false.
            // Without this line marks() would be empty and lastCheck() none for every operation
            // read.
            check.map = entry.isObject();
            out << check;
        }
        return out;
    }
    static QJsonValue write(const Value& checks) { return LooseList<CashOperationCheck>::write(checks); }
    static bool kept(const Value& a, const Value& b) { return LooseList<CashOperationCheck>::kept(a, b); }
};

} // namespace

RECORD_TABLE(CashOperation, FIELD(id, LooseString), FIELD(number, LooseOptText), FIELD(typeName, LooseString),
             FIELD(occurredAt, TillMoment), FIELD(restaurantId, LooseOptString), FIELD(restaurantName, LooseOptText),
             FIELD(createdByName, LooseOptText), FIELD(comment, LooseOptText), FIELD(amount, LooseOptText),
             FIELD(status, LooseString), FIELD(direction, LooseString), FIELD(transactionType, LooseString),
             FIELD(photoRequired, LooseTrue), FIELD(photos, LooseObjects<CashOperationPhoto>),
             FIELD(checks, Marks), FIELD(categoryChange, LooseOptNested<CashCategoryChange>),
             FIELD(tillSessionId, LooseString), FIELD(tillSession, LooseOptNested<CashOperationShift>),
             FIELD(categoryId, LooseOptText), FIELD(categoryName, LooseOptText),
             FIELD(accountDisplayName, LooseOptText), FIELD(accountName, LooseOptText),
             FIELD(counterparty, LooseOptText), FIELD(approvedByName, LooseOptText))
