#include "state/finance/till_changes.h"

#include "state/common/business_controller.h"
#include "state/finance/cash_operation_records.h"

bool changedFromWithin(const QObject* screen, const QObject* source) {
    for (const QObject* each = source; each; each = each->parent())
        if (each == screen)
            return true;
    return false;
}

TillChanges& TillChanges::of(BusinessController& controller) {
    auto* found = controller.findChild<TillChanges*>(QString(), Qt::FindDirectChildrenOnly);
    return found ? *found : *new TillChanges(&controller);
}

void TillChanges::raiseShift(const QString& shiftId, const QObject* source) {
    if (!shiftId.isEmpty())
        Q_EMIT shiftChanged(shiftId, source);
}

void TillChanges::raiseCashOperation(const QString& operationId, const QString& shiftId, const QObject* source) {
    if (!operationId.isEmpty())
        Q_EMIT cashOperationChanged(operationId, shiftId, source);
}

void TillChanges::raiseCashOperation(const CashOperation& operation, const QObject* source) {
    raiseCashOperation(operation.id, operation.shiftId(), source);
}

#include "moc_till_changes.cpp"
