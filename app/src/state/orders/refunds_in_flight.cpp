#include "state/orders/refunds_in_flight.h"

#include "state/common/business_controller.h"

#include <QHash>
#include <QObject>

namespace {
const QString kBookName = QStringLiteral("refundsInFlight");

// Lives with the controller, so a refund outlives the dialog and the card that sent it.
class Book : public QObject {
public:
    explicit Book(QObject* parent) : QObject(parent) { setObjectName(kBookName); }
    QHash<QString, PendingRefund> refunds;
};

Book* bookOf(BusinessController& c) {
    // Found by its name: only this file makes a child of that name.
    if (auto* book = c.findChild<QObject*>(kBookName, Qt::FindDirectChildrenOnly))
        return static_cast<Book*>(book);
    return new Book(&c);
}

QString slotOf(const BusinessController& c, const QString& orderId) {
    return c.userId().value_or(QString()) + u'\n' + orderId;
}
} // namespace

std::optional<PendingRefund> RefundsInFlight::pending(BusinessController& c, const QString& orderId) {
    const Book* book = bookOf(c);
    const auto found = book->refunds.constFind(slotOf(c, orderId));
    if (found == book->refunds.cend())
        return std::nullopt;
    return *found;
}

void RefundsInFlight::keep(BusinessController& c, const QString& orderId, PendingRefund refund) {
    bookOf(c)->refunds.insert(slotOf(c, orderId), std::move(refund));
}

void RefundsInFlight::drop(BusinessController& c, const QString& orderId) {
    bookOf(c)->refunds.remove(slotOf(c, orderId));
}
