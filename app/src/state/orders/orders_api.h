#pragma once
// Orders: the list of a branch page by page, one order and its history, and who sees orders,
// refunds, preorders and order history.

#include "state/common/business_controller.h"
#include "state/common/rights.h"
#include "state/delivery/door_payment_records.h"
#include "state/orders/order_history_records.h"
#include "state/orders/order_receipt_records.h"
#include "state/orders/order_records.h"
#include "state/orders/refund_plan.h"

#include <QDate>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include <QCoro/QCoroTask>

// One part of a refund with the id the client gave it; a part sent again keeps its id.
struct RefundRecord {
    QString clientRefundId;
    RefundPart part;
};

// A new line of a corrected payment split.
struct PaymentCorrectionLine {
    qint64 amount; // tiyn
    QString paymentTypeId;
};

// A page of the current branch's orders between two days, found by text when given.
struct OrdersPageQuery {
    QDate from;
    QDate to;
    int limit;
    QString q{};
    // Status codes, sent joined with ","; empty: every status.
    QStringList status{};
    std::optional<QString> source{};
    std::optional<QString> paymentTypeId{};
    // The page after the one that gave it; none: the first page.
    std::optional<QString> cursor{};
    // Also the counts of the orders by status ("statusCounts").
    bool counts = false;
};

// What an order's receipt reads: each part is none when its read or its record failed.
struct OrderReceiptReads {
    std::optional<Order> order{};
    std::optional<OrderUnitEconomics> economics{};
    std::optional<QList<MoneyTransaction>> transactions{};
};

// The ten statuses of orders still under way, in their order.
const QStringList& activeOrderStatuses();

class OrdersApi {
public:
    explicit OrdersApi(BusinessController& controller) : _c(controller) {}

    static bool canRefund(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("refund.create"));
    }
    static bool canSeeOrderHistory(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("order.history.view"));
    }
    static bool canSeePreorders(const BusinessController& c) {
        return holdsAny(c.permissions(), {"order.create", "order.accept", "order.cancel", "payment.create",
                                          "refund.create", "kitchen.start", "kitchen.ready", "assembly.ready",
                                          "assembly.override", "delivery.view"});
    }

    // GET /orders of the current branch; without one it fails before sending.
    QCoro::Task<OrderListPage> ordersPage(OrdersPageQuery query) const;
    // The full order a card shows.
    QCoro::Task<Order> order(QString id) const;
    // What happened to the order.
    QCoro::Task<OrderHistory> orderHistory(QString id) const;
    // The order, its unit economics and its money movements, read together; one that fails
    // leaves the others.
    QCoro::Task<OrderReceiptReads> receipt(QString id) const;

    // Gives the parts back once: the operation is named after the first record's client
    // refund id, so the same records sent again reuse the stored key. Records must not be
    // empty. The answer is the updated order.
    QCoro::Task<Order> refundOrder(QString orderId, QString channel, QString operationNumber,
                                   QList<RefundRecord> records, QString reason) const;
    // Moves the order's payments onto new lines once, under the caller's operation name. The
    // answer holds the correction document's number.
    QCoro::Task<PaymentCorrectionDone> correctPayment(QString orderId, QList<PaymentCorrectionLine> lines, QString operationName,
                                            QStringList paymentIds, QString reason) const;
    // A client refund id (UUID version 7).
    static QString newRefundId();

    // The door payments a courier took, with their totals by method, for the day the server
    // chooses: GET /couriers/{id}/door-payments of the current branch.
    QCoro::Task<DoorPayments> doorPayments(QString courierUserId) const;
    // A payment slip's photo at 400 or 1600 px: its bytes, at most paymentPhotoLimit of them.
    static constexpr qint64 paymentPhotoLimit = 8 * 1024 * 1024;
    QCoro::Task<QByteArray> paymentPhoto(QString slipPhotoId, int size = 400) const;
    // GET /preorders of the current branch: its items; without a branch it fails before sending.
    QCoro::Task<QList<Preorder>> preorders() const;

private:
    static QCoro::Task<OrderListPage> _ordersPage(BusinessController& c, OrdersPageQuery page);
    static QCoro::Task<QJsonObject> _read(BusinessController& c, QString id, bool history);
    static QCoro::Task<OrderReceiptReads> _receipt(BusinessController& c, QString id);
    static QCoro::Task<QJsonObject> _refund(BusinessController& c, QString orderId, QString channel,
                                            QString operationNumber, QList<RefundRecord> records, QString reason);
    static QCoro::Task<QJsonObject> _correct(BusinessController& c, QString orderId,
                                             QList<PaymentCorrectionLine> lines, QString operationName,
                                             QStringList paymentIds, QString reason);

    static QCoro::Task<QList<QJsonObject>> _preorders(BusinessController& c);

    BusinessController& _c;
};

// The money of orders and payments in whole tiyn (1/100 tenge), read and written strictly:
// these never guess, unlike Money::parse and Money::tryInput, whose callers keep their rules.

// The server's money text ("-", digits, optionally "." and one or two digits) as tiyn; a null
// value is 0. Anything else, or a sum beyond 64 bits, throws DecimalFormatError.
qint64 tiyn(const QString& value);
// The same for a JSON member: null or absent is 0, a value that is not a text is no sum.
qint64 tiyn(const QJsonValue& value);
// A sum as read: its tiyn, DecimalFormatError when it is no money text.
qint64 tiyn(const OrderSum& sum);
// A typed amount: blanks of every kind and "₸" dropped, "," read as "."; none when empty,
// unreadable or negative.
std::optional<qint64> tiynInput(const QString& typed);
// Back to the server's form with exactly two decimals: -1 gives "-0.01".
QString tiynToApi(qint64 tiyn);
// The succeeded, uncorrected, unrefunded cash and card payments of an order that may still be
// corrected, in the order's order; a malformed "refunded" throws DecimalFormatError.
QList<OrderPayment> correctablePayments(const Order& order);
