/*
 * Spreads word of a purchasing change within one session: raise tells the controller's
 * RecordChanges first and then emits the signal.
 */
#include "state/purchase/supply_changes.h"

#include "state/common/business_controller.h"
#include "state/common/record_changes.h"

#include <QJsonObject>

bool SupplyChange::madeIn(const QObject* screen) const {
    return changedFromWithin(screen, from.data());
}

// Parenting to the controller lets the next call find the same object, and raise relies on it when
// it casts parent() back.
SupplyChanges& SupplyChanges::of(BusinessController& controller) {
    auto* found = controller.findChild<SupplyChanges*>(QString(), Qt::FindDirectChildrenOnly);
    return found ? *found : *new SupplyChanges(&controller);
}

void SupplyChanges::raise(const SupplyChange& change) {
    // The order's id names the changed record when there is one, otherwise the supplier's.
    RecordChanges::of(*static_cast<BusinessController*>(parent()))
        .announce(RecordKind::supply, change.purchaseOrderId.isEmpty() ? change.supplierId : change.purchaseOrderId,
                  change.from.data());
    Q_EMIT changed(change);
}

void SupplyChanges::raiseForDocument(const QJsonObject& document, QObject* from) {
    // A numeric id 42 becomes "42"; a missing or null one gives empty text, so nothing is raised.
    const QJsonValue supplier = document.value(u"supplierId");
    const QString id = supplier.isString() ? supplier.toString()
                       : supplier.isDouble() ? QString::number(supplier.toInteger())
                                             : QString();
    if (!id.isEmpty())
        raise({.supplierId = id, .from = from});
}

#include "moc_supply_changes.cpp"
