/*
 * Announces courier changes through one shared object per controller.
 */
#include "state/delivery/courier_changes.h"

#include "state/common/business_controller.h"
#include "state/common/record_changes.h"

// Only direct children are searched; a new object gets the controller as parent, so the next call
// finds it.
CourierChanges& CourierChanges::of(BusinessController& controller) {
    auto* found = controller.findChild<CourierChanges*>(QString(), Qt::FindDirectChildrenOnly);
    return found ? *found : *new CourierChanges(&controller);
}

// The cast relies on the parent being the controller. The shared announcement goes out before this
// object's own signal.
void CourierChanges::raise(const QObject* source) {
    RecordChanges::of(*static_cast<BusinessController*>(parent())).announce(RecordKind::courier, QString(), source);
    Q_EMIT changed(source);
}

#include "moc_courier_changes.cpp"
