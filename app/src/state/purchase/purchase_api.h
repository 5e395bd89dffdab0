#pragma once
// Purchasing: the need list the server computes from the kitchens' requests, purchase orders and
// their steps, goods receipts made against an order, suppliers, their catalogue and prices.

#include "state/common/record_info.h"

#include "state/common/business_controller.h"
#include "state/common/rights.h"
#include "state/purchase/purchase_drafts.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One stock item that the kitchens of one branch asked for. Quantities are decimal texts in the
// item's base unit.
struct NeedRow {
    struct Supplier {
        QString supplierId;
        QString supplierName;
        bool operator==(const Supplier&) const = default;
    };
    QString restaurantId;
    QString restaurantName;
    QString warehouseId;
    QString itemId;
    QString itemName;
    QString baseUnit;
    QString requestedQty;
    QString onHand;
    QString avgDailyUse;
    QString openOrderQty;
    QStringList requestLineIds;
    std::optional<Supplier> supplier;
    int suppliers = 0; // offering suppliers; null counts as none
    bool hiddenByCount = false;

    bool operator==(const NeedRow&) const = default;
    // One item of one branch warehouse: marks are kept by it, so they survive a reload.
    QString key() const { return restaurantId + u'|' + warehouseId + u'|' + itemId; }
    RECORD_FIELDS(NeedRow)
};

struct PurchaseOrderLine {
    QString id;
    QString name;
    QString purchaseUnit;
    QString qty;
    QString receivedQty;
    QString remainingQty;
    std::optional<QString> unitPrice;
    bool operator==(const PurchaseOrderLine&) const = default;
    RECORD_FIELDS(PurchaseOrderLine)
};

struct PurchaseOrderEvent {
    std::optional<QString> toStatus;
    QString occurredAt;
    std::optional<QString> actorName;
    std::optional<QString> comment;
    bool operator==(const PurchaseOrderEvent&) const = default;
    RECORD_FIELDS(PurchaseOrderEvent)
};

struct PurchaseOrder {
    QString id;
    QString number;
    QString status; // "DRAFT", "APPROVED", "SENT", "CONFIRMED", "PARTIALLY_RECEIVED", "RECEIVED",
                    // "CLOSED_SHORT", "CANCELLED"
    QString supplierName;
    QString warehouseId;
    QString warehouseName;
    std::optional<QString> expectedAt;
    std::optional<QString> total;
    QList<PurchaseOrderLine> lines;
    QStringList warnings;
    QList<PurchaseOrderEvent> events;
    // The server's own object, handed on unchanged to the goods receipt.
    QJsonObject json;

    bool operator==(const PurchaseOrder&) const = default;
    // Counted by the need list as still awaited.
    bool open() const;
    // FormatException when "id" is not a text.
    RECORD_FIELDS(PurchaseOrder)
};

struct SupplierMessage {
    std::optional<QString> text;
    std::optional<QString> whatsappUrl;
    bool operator==(const SupplierMessage&) const = default;
    RECORD_FIELDS(SupplierMessage)
};

struct OrdersMade {
    QStringList purchaseOrderIds;
    QStringList skipped; // why each skipped request line went into no order
    bool operator==(const OrdersMade&) const = default;
};

struct GoodsReceipt {
    QString id;
    std::optional<qint64> version; // whole numbers only
    QString status;                // "DRAFT", "CHECKING", "READY_TO_POST", "POSTED", "CANCELLED"
    QString purchaseOrderId;
    QString occurredAt;
    QJsonObject json;

    bool operator==(const GoodsReceipt&) const = default;
    bool open() const { return status != u"POSTED" && status != u"CANCELLED"; }
    // FormatException when "id" is not a text.
    RECORD_FIELDS(GoodsReceipt)
};

struct SupplierProductTerms {
    std::optional<QString> price;
    std::optional<QString> minOrderQty;
    std::optional<qint64> leadTimeDays;
    bool operator==(const SupplierProductTerms&) const = default;
    RECORD_FIELDS(SupplierProductTerms)
};

struct SupplierProduct {
    QString id;
    std::optional<SupplierProductTerms> terms;
    QJsonObject json;
    bool operator==(const SupplierProduct&) const = default;
    RECORD_FIELDS(SupplierProduct)
};

struct PriceChangeEntry;
struct SupplierRecord;
struct GoodsReceiptRecord;

class PurchaseApi {
public:
    explicit PurchaseApi(BusinessController& controller) : _c(controller) {}

    // Rights: the permission set only, never the server.
    static bool canSeePurchase(const BusinessController& c) {
        return holdsAny(c.permissions(), {"po.create", "po.send"});
    }
    static bool canCreateOrders(const BusinessController& c) {
        return holdsAny(c.permissions(), {"po.create"});
    }
    static bool canSendOrders(const BusinessController& c) { return holdsAny(c.permissions(), {"po.send"}); }
    static bool canDraftGoodsReceipt(const BusinessController& c) {
        return holdsAny(c.permissions(), {"receipt.post", "po.create"});
    }
    static bool canPostGoodsReceipt(const BusinessController& c) {
        return holdsAny(c.permissions(), {"receipt.post"});
    }
    static bool canManageSuppliers(const BusinessController& c) {
        return holdsAny(c.permissions(), {"supplier.manage"});
    }
    static bool canListSuppliers(const BusinessController& c) {
        return holdsAny(c.permissions(), {"po.create", "po.send", "receipt.post", "writeoff.approve",
                                          "stock.document.create", "pnl.view"});
    }
    // The network's suppliers, merged ones too; an empty list, with nothing sent, for a user
    // who may not list them.
    static QCoro::Task<QList<SupplierRecord>> suppliers(BusinessController& c);

    // Reading.
    QCoro::Task<QList<NeedRow>> supplyDashboard() { return _dashboard(_c); }
    QCoro::Task<QList<PurchaseOrder>> purchaseOrders(std::optional<QString> status = std::nullopt) {
        return _orders(_c, std::move(status));
    }
    // The open orders among all, read and sorted out on the work pool: ten thousand orders
    // decoded on the window's thread would hold it up just after a page shows.
    QCoro::Task<QList<PurchaseOrder>> openOrders() { return _openOrders(_c); }
    QCoro::Task<PurchaseOrder> purchaseOrder(QString id) { return _order(_c, std::move(id)); }
    QCoro::Task<SupplierMessage> purchaseOrderMessage(QString id) { return _message(_c, std::move(id)); }
    // Only the receipts of this order, though the server is asked for its warehouse's.
    QCoro::Task<QList<GoodsReceipt>> goodsReceiptsOf(PurchaseOrder order) {
        return _receiptsOf(_c, std::move(order));
    }
    QCoro::Task<QList<SupplierProduct>> supplierProducts(QString supplierId) {
        return _products(_c, std::move(supplierId));
    }
    QCoro::Task<QList<PriceChangeEntry>> supplierPriceJournal(QString supplierId,
                                                              std::optional<QString> productId);

    // Purchase orders.
    QCoro::Task<OrdersMade> ordersFromRequests(QStringList requestLineIds) {
        return _fromRequests(_c, std::move(requestLineIds));
    }
    QCoro::Task<void> approvePurchaseOrder(QString id) {
        return _step(_c, std::move(id), QStringLiteral("approve"), {});
    }
    QCoro::Task<void> sendPurchaseOrder(QString id, QString channel) {
        return _step(_c, std::move(id), QStringLiteral("send"),
                     QJsonObject{{QStringLiteral("channel"), channel}});
    }
    QCoro::Task<void> confirmPurchaseOrder(QString id) {
        return _step(_c, std::move(id), QStringLiteral("confirm"), {});
    }
    QCoro::Task<void> closePurchaseOrderShort(QString id, QString reason) {
        return _step(_c, std::move(id), QStringLiteral("close-short"),
                     QJsonObject{{QStringLiteral("reason"), reason}});
    }
    QCoro::Task<void> cancelPurchaseOrder(QString id, QString reason) {
        return _step(_c, std::move(id), QStringLiteral("cancel"),
                     QJsonObject{{QStringLiteral("reason"), reason}});
    }

    // Goods receipts.
    QCoro::Task<GoodsReceipt> receiveOrder(PurchaseOrder order, QString clientDocumentId) {
        return _receive(_c, std::move(order), std::move(clientDocumentId));
    }
    // FormatException, before any request, when the receipt has no whole version.
    QCoro::Task<GoodsReceipt> receiptLines(GoodsReceipt receipt, QList<QJsonObject> lines) {
        return _lines(_c, std::move(receipt), std::move(lines));
    }
    // A save of one line's changes: every line of the receipt goes, as the server last answered them.
    QCoro::Task<GoodsReceiptRecord> saveReceiptLine(const GoodsReceiptRecord& receipt, const QString& lineId,
                                                    const ReceiptLineChanges& changes);
    QCoro::Task<GoodsReceipt> receiptStep(QString receiptId, QString step, QString reason = {}) {
        return _receiptStep(_c, std::move(receiptId), std::move(step), std::move(reason));
    }
    // The same step, its answer as the receipt's card reads it.
    QCoro::Task<GoodsReceiptRecord> receiptStepRecord(QString receiptId, QString step, QString reason = {});

    // Supplier catalogue and suppliers.
    QCoro::Task<SupplierProduct> createSupplierProduct(QString operationId, const NewSupplierProduct& product) {
        return _createProduct(_c, std::move(operationId), product.toJson());
    }
    QCoro::Task<void> changeSupplierPrice(SupplierProduct product, QString price,
                                          std::optional<QString> reason, std::optional<QString> reasonCode) {
        return _changePrice(_c, std::move(product), std::move(price), std::move(reason),
                            std::move(reasonCode));
    }
    // The supplier as the server has it after the change.
    QCoro::Task<SupplierRecord> setSupplierPaymentDelay(const SupplierRecord& supplier, std::optional<int> days);

private:
    static QCoro::Task<QList<NeedRow>> _dashboard(BusinessController& c);
    static QCoro::Task<GoodsReceiptRecord> _savedLines(BusinessController& c, GoodsReceipt receipt,
                                                       QList<QJsonObject> lines);
    static QCoro::Task<QList<PurchaseOrder>> _orders(BusinessController& c, std::optional<QString> status);
    static QCoro::Task<QList<PurchaseOrder>> _openOrders(BusinessController& c);
    static QCoro::Task<PurchaseOrder> _order(BusinessController& c, QString id);
    static QCoro::Task<SupplierMessage> _message(BusinessController& c, QString id);
    static QCoro::Task<QList<GoodsReceipt>> _receiptsOf(BusinessController& c, PurchaseOrder order);
    static QCoro::Task<QList<SupplierProduct>> _products(BusinessController& c, QString supplierId);
    static QCoro::Task<QList<PriceChangeEntry>> _priceJournal(BusinessController& c, QString supplierId,
                                                              std::optional<QString> productId);
    static QCoro::Task<OrdersMade> _fromRequests(BusinessController& c, QStringList ids);
    static QCoro::Task<void> _step(BusinessController& c, QString id, QString step, QJsonObject body);
    static QCoro::Task<GoodsReceipt> _receive(BusinessController& c, PurchaseOrder order,
                                              QString clientDocumentId);
    static QCoro::Task<GoodsReceipt> _lines(BusinessController& c, GoodsReceipt receipt,
                                            QList<QJsonObject> lines);
    static QCoro::Task<GoodsReceipt> _receiptStep(BusinessController& c, QString receiptId, QString step,
                                                  QString reason);
    static QCoro::Task<GoodsReceiptRecord> _steppedRecord(BusinessController& c, QString receiptId, QString step,
                                                          QString reason);
    static QCoro::Task<SupplierProduct> _createProduct(BusinessController& c, QString operationId,
                                                       QJsonObject body);
    static QCoro::Task<void> _changePrice(BusinessController& c, SupplierProduct product, QString price,
                                          std::optional<QString> reason, std::optional<QString> reasonCode);
    static QCoro::Task<SupplierRecord> _paymentDelay(BusinessController& c, QJsonObject supplier,
                                                     std::optional<int> days);

    BusinessController& _c;
};
