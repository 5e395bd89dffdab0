/*
 * Keeps one notifier per controller, as its direct QObject child, and reports an order change
 * first to RecordChanges and then through its own signal.
 */
#include "state/orders/order_changes.h"

#include "state/common/business_controller.h"
#include "state/common/record_changes.h"

#include <QJsonObject>

QString orderGuestId(const QJsonObject& order) {
    const QJsonValue id = order.value(u"customer").toObject().value(u"id");
    return id.isString() ? id.toString() : QString();
}

// The child list is the only registry: later calls find the first call's object by its type.
OrderChanges& OrderChanges::of(BusinessController& controller) {
    auto* found = controller.findChild<OrderChanges*>(QString(), Qt::FindDirectChildrenOnly);
    return found ? *found : *new OrderChanges(&controller);
}

void OrderChanges::raise(const QString& orderId, const QString& guestId) {
    // The cast relies on the parent being the controller passed by of().
    RecordChanges::of(*static_cast<BusinessController*>(parent())).announce(RecordKind::order, orderId, nullptr);
    Q_EMIT changed(orderId, guestId);
}

#include "moc_order_changes.cpp"
