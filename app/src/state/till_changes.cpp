/*
 * Announces changed till shifts and cash operations through signals of one object per controller.
 * Each signal carries its source, so a screen can use changedFromWithin to recognise changes it
 * made itself.
 */
#include "state/till_changes.h"

#include "state/business_controller.h"

#include <QJsonObject>

// A text tillSessionId wins over the id inside tillSession; if neither is text the result is
// empty.
QString cashOperationShiftId(const QJsonObject& operation) {
    const QJsonValue direct = operation.value(u"tillSessionId");
    if (direct.isString())
        return direct.toString();
    const QJsonValue nested = operation.value(u"tillSession").toObject().value(u"id");
    return nested.isString() ? nested.toString() : QString();
}

bool changedFromWithin(const QObject* screen, const QObject* source) {
    // The walk starts at source itself, so a screen counts as within itself. A null source gives
    // false.
    for (const QObject* each = source; each; each = each->parent())
        if (each == screen)
            return true;
    return false;
}

TillChanges& TillChanges::of(BusinessController& controller) {
    // Only direct children are searched, matching the controller passed to the new object.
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

void TillChanges::raiseCashOperation(const QJsonObject& operation, const QObject* source) {
    const QJsonValue id = operation.value(u"id");
    // An id that is not text becomes empty, and the overload above then emits nothing, even when
    // the shift is known.
    raiseCashOperation(id.isString() ? id.toString() : QString(), cashOperationShiftId(operation), source);
}
