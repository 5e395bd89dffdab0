/*
 * Passes on changes to till shifts and cash operations through one notifier per controller. Each
 * raise call first announces the record in RecordChanges, then emits its own signal with the same
 * source.
 */
#include "state/finance/till_changes.h"

#include "state/common/business_controller.h"
#include "state/common/record_changes.h"
#include "state/finance/cash_operation_records.h"

// The new object becomes the controller's child: later calls find it there, and the controller
// deletes it.
TillChanges& TillChanges::of(BusinessController& controller) {
    auto* found = controller.findChild<TillChanges*>(QString(), Qt::FindDirectChildrenOnly);
    return found ? *found : *new TillChanges(&controller);
}

void TillChanges::raiseShift(const QString& shiftId, const QObject* source) {
    if (shiftId.isEmpty())
        return;
    RecordChanges::of(*static_cast<BusinessController*>(parent())).announce(RecordKind::tillShift, shiftId, source);
    Q_EMIT shiftChanged(shiftId, source);
}

void TillChanges::raiseCashOperation(const QString& operationId, const QString& shiftId, const QObject* source) {
    // Only the operation's id is required; an empty shiftId is still passed on in the signal.
    if (operationId.isEmpty())
        return;
    RecordChanges::of(*static_cast<BusinessController*>(parent()))
        .announce(RecordKind::cashOperation, operationId, source);
    Q_EMIT cashOperationChanged(operationId, shiftId, source);
}

void TillChanges::raiseCashOperation(const CashOperation& operation, const QObject* source) {
    raiseCashOperation(operation.id, operation.shiftId(), source);
}

#include "moc_till_changes.cpp"
