/*
 * Keeps one notifier per controller, as its direct child, and passes a settled decision first to
 * RecordChanges and then out through its own signal.
 */
#include "state/common/waiting_changes.h"

#include "state/common/business_controller.h"
#include "state/common/record_changes.h"

WaitingChanges& WaitingChanges::of(BusinessController& controller) {
    // No deeper search, so a grandchild is not taken.
    auto* found = controller.findChild<WaitingChanges*>(QString(), Qt::FindDirectChildrenOnly);
    return found ? *found : *new WaitingChanges(&controller);
}

void WaitingChanges::raise(const QString& place, const QObject* source) {
    RecordChanges::of(*static_cast<BusinessController*>(parent())).announce(RecordKind::decision, place, source);
    Q_EMIT settled(place, source);
}

#include "moc_waiting_changes.cpp"
