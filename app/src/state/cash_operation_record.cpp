/*
 * Reads a till's cash operation with the accountant's marks and tells whether it stands as
 * checked. The marks keep the order of the answer, and the state rests on the first of them.
 */
#include "state/cash_operation_record.h"

#include "state/loose_fields.h"
#include "state/till_shift_record.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

// Relies on the list being newest first; nothing here sorts it. The mark is returned as a copy.
std::optional<CashOperationCheck> CashOperation::newestCheck() const {
    return checks.isEmpty() ? std::nullopt : std::optional(checks.first());
}

// Marks of "QUESTION" then "CHECKED" give false, because the newer question outweighs the older
// check.
bool CashOperation::checked() const {
    const std::optional<CashOperationCheck> check = newestCheck();
    return check && check->status == u"CHECKED";
}

// Missing members do not make the record fail here; the marks are added after the plain members,
// one for each entry of "checks".
CashOperation CashOperation::fromJson(const QJsonObject& json) {
    CashOperation operation{.id = looseString(json, "id"_L1),
                            .number = looseOptText(json.value("number"_L1)),
                            .typeName = looseString(json, "typeName"_L1),
                            .occurredAt = tillMoment(json.value("occurredAt"_L1)),
                            .restaurantId = looseOptString(json, "restaurantId"_L1),
                            .createdByName = looseOptText(json.value("createdByName"_L1)),
                            .comment = looseOptText(json.value("comment"_L1)),
                            .amount = looseOptText(json.value("amount"_L1)),
                            .status = looseString(json, "status"_L1)};
    // A mark that is no map still holds its place: only the first one counts.
    for (const QJsonValue& check : json.value("checks"_L1).toArray())
        operation.checks << CashOperationCheck{.status = looseString(check.toObject(), "status"_L1),
                                               .actualAmount =
                                                   looseOptText(check.toObject().value("actualAmount"_L1))};
    return operation;
}
