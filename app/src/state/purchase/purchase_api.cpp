/*
 * Sends purchasing requests through the business controller's API and decodes the JSON answers
 * into records. The PurchaseApi members forward to static coroutines that take the controller by
 * reference and the rest by value, so a running request needs the controller to stay alive but not
 * the PurchaseApi object or the caller's arguments. Reads decode whole lists or single objects.
 * Writes differ in what guards them: some carry an operation key, receipt lines and payment delays
 * carry a version, and order steps are plain posts. The record tables in the middle say how each
 * field is read from JSON.
 */
#include "state/purchase/purchase_api.h"

#include "api/api_exception.h"
#include "api/api_paths.h"
#include "api/core_api.h"
#include "async/off_thread.h"
#include "state/common/answers.h"
#include "state/common/loose_fields.h"
#include "state/common/loose_kinds.h"
#include "state/common/money.h"
#include "state/common/record_answers.h"
#include "state/purchase/goods_receipt_records.h"
#include "state/purchase/supplier_catalogue_records.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Unwraps the item list of an answer still on its way, which lets suppliers() chain it into
// answerRecords without being a coroutine itself. The task is held by value, so it lives in this
// coroutine's frame until the answer arrives.
QCoro::Task<QList<QJsonObject>> itemsOf(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    co_return answerItems(answer);
}

// A coroutine of its own because suppliers() uses plain return, and one function cannot mix return
// with co_return.
QCoro::Task<QList<SupplierRecord>> noSuppliers() {
    co_return QList<SupplierRecord>();
}

} // namespace

// Keys without an entry in the table are skipped, and a key missing from the object leaves the
// field's default: empty text, no supplier, 0 suppliers, not hidden.
NeedRow NeedRow::fromJson(const QJsonObject& json) {
    // One pass over the members: a need list holds thousands of rows, and a lookup by name for
    // each of the fields costs a search of the object every time.
    enum Field {
        // The enumerators share their names with the row's fields, so inside this function a bare
        // restaurantId is the enumerator and the field is reached only through row.
        restaurantId,
        restaurantName,
        warehouseId,
        itemId,
        itemName,
        baseUnit,
        requestedQty,
        onHand,
        avgDailyUse,
        openOrderQty,
        requestLineIds,
        supplier,
        suppliers,
        hiddenByCount
    };
    // Built once, on the first call, and only read afterwards. A new field needs an enumerator, an
    // entry here and a case in the switch; without the entry its key is passed over silently.
    static const QHash<QString, Field> fields{{QStringLiteral("restaurantId"), restaurantId},
                                              {QStringLiteral("restaurantName"), restaurantName},
                                              {QStringLiteral("warehouseId"), warehouseId},
                                              {QStringLiteral("itemId"), itemId},
                                              {QStringLiteral("itemName"), itemName},
                                              {QStringLiteral("baseUnit"), baseUnit},
                                              {QStringLiteral("requestedQty"), requestedQty},
                                              {QStringLiteral("onHand"), onHand},
                                              {QStringLiteral("avgDailyUse"), avgDailyUse},
                                              {QStringLiteral("openOrderQty"), openOrderQty},
                                              {QStringLiteral("requestLineIds"), requestLineIds},
                                              {QStringLiteral("supplier"), supplier},
                                              {QStringLiteral("suppliers"), suppliers},
                                              {QStringLiteral("hiddenByCount"), hiddenByCount}};
    NeedRow row;
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        const auto field = fields.constFind(it.key());
        if (field == fields.constEnd())
            continue;
        const QJsonValue value = it.value();
        switch (*field) {
        case restaurantId:
            row.restaurantId = looseOptText(value).value_or(QString());
            break;
        case restaurantName:
            row.restaurantName = looseOptText(value).value_or(QString());
            break;
        case warehouseId:
            row.warehouseId = looseOptText(value).value_or(QString());
            break;
        case itemId:
            row.itemId = looseOptText(value).value_or(QString());
            break;
        case itemName:
            row.itemName = looseOptText(value).value_or(QString());
            break;
        case baseUnit:
            row.baseUnit = looseOptText(value).value_or(QString());
            break;
        case requestedQty:
            row.requestedQty = jsonDecimalText(value);
            break;
        case onHand:
            row.onHand = jsonDecimalText(value);
            break;
        case avgDailyUse:
            row.avgDailyUse = jsonDecimalText(value);
            break;
        case openOrderQty:
            row.openOrderQty = jsonDecimalText(value);
            break;
        case requestLineIds:
            row.requestLineIds = looseTexts(value);
            break;
        case supplier:
            // A null or any other value that is not an object leaves the supplier unset, which
            // differs from a Supplier with empty texts.
            if (value.isObject()) {
                const QJsonObject s = value.toObject();
                row.supplier = Supplier{looseText(s, QStringLiteral("supplierId")),
                                        looseText(s, QStringLiteral("supplierName"))};
            }
            break;
        case suppliers:
            row.suppliers = int(looseWhole(value).value_or(0));
            break;
        case hiddenByCount:
            // toBool() gives false for whatever is not a JSON boolean, so the number 1 or the text
            // "true" does not hide the quantity.
            row.hiddenByCount = value.toBool();
            break;
        }
    }
    return row;
}

bool PurchaseOrder::open() const {
    // A draft is not open yet, while a partly received order still is. A status outside these
    // four, including one this code does not know, counts as not open, so a new awaited status has
    // to be added here for _openOrders to keep it.
    return status == u"APPROVED" || status == u"SENT" || status == u"CONFIRMED" ||
           status == u"PARTIALLY_RECEIVED";
}

namespace {

// Named arrays rather than literals at the point of use: they are template arguments of
// RecordIdOf, and a string literal cannot be passed as a pointer or reference template argument.
constexpr char purchaseOrder[] = "purchase order";
constexpr char goodsReceipt[] = "goods receipt";
constexpr char supplierProduct[] = "supplier product";

// A quantity as the server wrote it, "" when absent.
struct Quantity : KindOf<QString, true> {
    // The same reader NeedRow uses for its quantities, so amounts in need rows and order lines
    // have one textual form.
    static QString read(const QJsonValue& value) { return jsonDecimalText(value); }
};

} // namespace

RECORD_TABLE(PurchaseOrderLine, FIELD(id, LooseText), FIELD(name, LooseText), FIELD(purchaseUnit, LooseText),
             FIELD(qty, Quantity), FIELD(receivedQty, Quantity), FIELD(remainingQty, Quantity),
             FIELD(unitPrice, LooseOptText))

RECORD_TABLE(PurchaseOrderEvent, FIELD(toStatus, LooseOptText), FIELD(occurredAt, LooseText),
             FIELD(actorName, LooseOptText), FIELD(comment, LooseOptText))

// The order's object is kept whole too, for the calls that send it back.
RECORD_TABLE(PurchaseOrder, FIELD(id, RecordIdOf<purchaseOrder>), FIELD(number, LooseText),
             FIELD(status, LooseText), FIELD(supplierName, LooseText), FIELD(warehouseId, LooseText),
             FIELD(warehouseName, LooseText), FIELD(expectedAt, LooseOptText), FIELD(total, LooseOptText),
             FIELD(lines, LooseObjects<PurchaseOrderLine>), FIELD(warnings, LooseTexts),
             FIELD(events, LooseObjects<PurchaseOrderEvent>), member<&R::json, WholeObject>("").readOnly())

RECORD_TABLE(GoodsReceipt, FIELD(id, RecordIdOf<goodsReceipt>), FIELD(version, LooseSafeWhole),
             FIELD(status, LooseText), FIELD(purchaseOrderId, LooseText), FIELD(occurredAt, LooseText),
             member<&R::json, WholeObject>("").readOnly())

RECORD_TABLE(SupplierProductTerms, FIELD(price, LooseOptText), FIELD(minOrderQty, LooseOptText),
             FIELD(leadTimeDays, LooseSafeWhole))

RECORD_TABLE(SupplierProduct, FIELD(id, RecordIdOf<supplierProduct>),
             FIELD(terms, LooseOptNested<SupplierProductTerms>), member<&R::json, WholeObject>("").readOnly())

RECORD_TABLE(SupplierMessage, FIELD(text, LooseOptText), FIELD(whatsappUrl, LooseOptText))

QCoro::Task<QList<SupplierRecord>> PurchaseApi::suppliers(BusinessController& c) {
    // This function is not a coroutine, so the right is checked at the moment of the call, before
    // the request is created.
    if (!canListSuppliers(c))
        return noSuppliers();
    return answerRecords<SupplierRecord>(itemsOf(c.api().get(QStringLiteral("/suppliers"))));
}

QCoro::Task<QList<PriceChangeEntry>> PurchaseApi::supplierPriceJournal(QString supplierId,
                                                                       std::optional<QString> productId) {
    // The arguments are moved into the coroutine's own parameters, so nothing refers back to this
    // call's frame while the request runs.
    return _priceJournal(_c, std::move(supplierId), std::move(productId));
}

QCoro::Task<SupplierRecord> PurchaseApi::setSupplierPaymentDelay(const SupplierRecord& supplier,
                                                                 std::optional<int> days) {
    // Hands over a copy of the supplier's JSON, since the caller's record may be gone before the
    // answer comes. The id and the version are both taken from that JSON.
    return _paymentDelay(_c, supplier.json, days);
}

QCoro::Task<QList<NeedRow>> PurchaseApi::_dashboard(BusinessController& c) {
    auto call = c.api().get(QStringLiteral("/supply-dashboard"));
    const QJsonValue answer = co_await std::move(call);
    const QJsonValue rows = answerObject(answer).value(QStringLiteral("rows"));
    // A missing or malformed "rows" is an error, so a broken answer cannot pass for an empty need
    // list. An empty array is valid and gives an empty list.
    if (!rows.isArray())
        throw FormatException(QStringLiteral("supply dashboard: no rows"));
    QList<NeedRow> need;
    for (const QJsonObject& row : objectsIn(rows))
        need.append(NeedRow::fromJson(row));
    co_return need;
}

QCoro::Task<QList<PurchaseOrder>> PurchaseApi::_orders(BusinessController& c, std::optional<QString> status) {
    // Without a status no query is sent at all. With one, for example "SENT", the filtering is
    // left to the server: every item it answers is decoded and kept.
    std::optional<ApiQuery> query;
    if (status)
        query = ApiQuery{{QStringLiteral("status"), *status}};
    auto call = c.api().get(QStringLiteral("/purchase-orders"), std::move(query));
    const QJsonValue answer = co_await std::move(call);
    QList<PurchaseOrder> orders;
    for (const QJsonObject& item : answerItems(answer))
        orders.append(PurchaseOrder::fromJson(item));
    co_return orders;
}

QCoro::Task<QList<PurchaseOrder>> PurchaseApi::_openOrders(BusinessController& c) {
    // Fetches the raw bytes rather than a parsed value, so that parsing the JSON moves to the work
    // pool along with decoding the records. No status is asked for, as PurchaseOrder::open() does
    // the choosing.
    auto call = c.api().getBytes(QStringLiteral("/purchase-orders"));
    const QByteArray body = co_await std::move(call);
    // The lambda captures the body by value and touches nothing else from here, neither the
    // controller nor this coroutine's frame, so it shares no changing state with the calling
    // thread.
    auto readCall =
        tabroOffThread<std::optional<QList<PurchaseOrder>>>([body]() -> std::optional<QList<PurchaseOrder>> {
            // The work pool's work must not throw: an unreadable answer comes back as none.
            try {
                QJsonParseError error;
                const QJsonDocument document = QJsonDocument::fromJson(body, &error);
                // An array at the top level is refused as well: object() would return an empty
                // object for it, and the real content would be lost.
                if (error.error != QJsonParseError::NoError || !document.isObject())
                    return std::nullopt;
                QList<PurchaseOrder> open;
                for (const QJsonObject& item : answerItems(document.object())) {
                    // Each order is decoded before its status is looked at. One order whose id is
                    // not a text therefore throws and makes the whole answer unreadable, even if
                    // that order is closed.
                    PurchaseOrder order = PurchaseOrder::fromJson(item);
                    if (order.open())
                        open.append(std::move(order));
                }
                return open;
            } catch (...) {
                return std::nullopt;
            }
        });
    const std::optional<QList<PurchaseOrder>> open = co_await std::move(readCall);
    // Back in the coroutine the failure can be thrown again and reaches whoever awaits the result.
    // An empty list is not a failure; it means that no order is open.
    if (!open)
        throw FormatException(QStringLiteral("purchase orders: the answer is not readable"));
    co_return *open;
}

QCoro::Task<PurchaseOrder> PurchaseApi::_order(BusinessController& c, QString id) {
    // The id is given as a path piece of its own: id 42 asks for 42 under purchase-orders.
    auto call = c.api().get(apiPath({QStringLiteral("purchase-orders"), id}));
    const QJsonValue answer = co_await std::move(call);
    co_return PurchaseOrder::fromJson(answerObject(answer));
}

QCoro::Task<SupplierMessage> PurchaseApi::_message(BusinessController& c, QString id) {
    auto call = c.api().get(apiPath({QStringLiteral("purchase-orders"), id, QStringLiteral("message")}));
    const QJsonObject answer = answerObject(co_await std::move(call));
    co_return SupplierMessage::fromJson(answer);
}

QCoro::Task<QList<GoodsReceipt>> PurchaseApi::_receiptsOf(BusinessController& c, PurchaseOrder order) {
    auto call = c.api().get(QStringLiteral("/goods-receipts"),
                            ApiQuery{{QStringLiteral("warehouseId"), order.warehouseId}});
    const QJsonValue answer = co_await std::move(call);
    QList<GoodsReceipt> receipts;
    for (const QJsonObject& item : answerItems(answer))
        if (item.value(QStringLiteral("purchaseOrderId")) == QJsonValue(order.id))
            receipts.append(GoodsReceipt::fromJson(item));
    co_return receipts;
}

QCoro::Task<QList<SupplierProduct>> PurchaseApi::_products(BusinessController& c, QString supplierId) {
    auto call = c.api().get(QStringLiteral("/supplier-products"),
                            ApiQuery{{QStringLiteral("supplierId"), supplierId}});
    const QJsonValue answer = co_await std::move(call);
    QList<SupplierProduct> products;
    for (const QJsonObject& item : answerItems(answer))
        products.append(SupplierProduct::fromJson(item));
    co_return products;
}

QCoro::Task<QList<PriceChangeEntry>> PurchaseApi::_priceJournal(BusinessController& c, QString supplierId,
                                                                std::optional<QString> productId) {
    // The supplier is part of the path and the product only an optional query, so leaving the
    // product out asks for the journal of the supplier as a whole.
    std::optional<ApiQuery> query;
    if (productId)
        query = ApiQuery{{QStringLiteral("supplierProductId"), *productId}};
    auto call =
        c.api().get(apiPath({QStringLiteral("suppliers"), supplierId, QStringLiteral("price-journal")}),
                    std::move(query));
    co_return recordsOf<PriceChangeEntry>(answerItems(co_await std::move(call)));
}

QCoro::Task<OrdersMade> PurchaseApi::_fromRequests(BusinessController& c, QStringList ids) {
    // Kept until answered: the same lines ordered again after a lost answer make no second order.
    auto call =
        c.api().postKept(QStringLiteral("/purchase-orders/from-requests"),
                         QJsonObject{{QStringLiteral("requestLineIds"), QJsonArray::fromStringList(ids)}},
                         QStringLiteral("purchase-orders-from-requests"));
    const QJsonObject answer = answerObject(co_await std::move(call));
    // One answer can hold both new orders and skipped lines. Skipped lines raise no exception, so
    // a caller has to look at both lists to know what became of its requests.
    OrdersMade made;
    made.purchaseOrderIds = looseTexts(answer.value(QStringLiteral("purchaseOrderIds")));
    for (const QJsonObject& skipped : objectsIn(answer.value(QStringLiteral("skipped"))))
        made.skipped.append(looseText(skipped, QStringLiteral("message")));
    co_return made;
}

QCoro::Task<void> PurchaseApi::_step(BusinessController& c, QString id, QString step, QJsonObject body) {
    // Shared by approve, send, confirm, close-short and cancel; the step is the last path piece,
    // so approving order 42 posts to approve under that order. The answer is dropped, and a caller
    // that needs the new status has to read the order again.
    auto call = c.api().post(apiPath({QStringLiteral("purchase-orders"), id, step}), body);
    co_await std::move(call);
}

QCoro::Task<GoodsReceipt> PurchaseApi::_receive(BusinessController& c, PurchaseOrder order,
                                                QString clientDocumentId) {
    // clientDocumentId comes from the caller and goes both into the body and into the operation
    // key, as in "goods-receipt:d1" for d1. A repeated attempt must pass the same id, since a
    // fresh one makes it a different operation.
    const QJsonObject body{{QStringLiteral("warehouseId"), order.warehouseId},
                           {QStringLiteral("purchaseOrderId"), order.id},
                           {QStringLiteral("clientDocumentId"), clientDocumentId}};
    auto call = c.api().postOnce(QStringLiteral("/goods-receipts"), body,
                                 QStringLiteral("goods-receipt:") + clientDocumentId);
    co_return GoodsReceipt::fromJson(answerObject(co_await std::move(call)));
}

QCoro::Task<GoodsReceipt> PurchaseApi::_lines(BusinessController& c, GoodsReceipt receipt,
                                              QList<QJsonObject> lines) {
    // The version is dereferenced for the request below, so it has to be checked first.
    if (!receipt.version)
        throw FormatException(QStringLiteral("goods receipt: no whole version"));
    QJsonArray list;
    for (const QJsonObject& line : lines)
        list.append(line);
    // The body holds just the lines given here, so a caller passes the complete list and not only
    // the changed line. The returned receipt is decoded from the answer, and a following save
    // should start from it, as it holds the version the server gave last.
    auto call = c.api().put(apiPath({QStringLiteral("goods-receipts"), receipt.id, QStringLiteral("lines")}),
                            QJsonObject{{QStringLiteral("lines"), list}}, ApiVersion(*receipt.version));
    co_return GoodsReceipt::fromJson(answerObject(co_await std::move(call)));
}

QCoro::Task<GoodsReceiptRecord> PurchaseApi::saveReceiptLine(const GoodsReceiptRecord& receipt, const QString& lineId,
                                                             const ReceiptLineChanges& changes) {
    // The line inputs are worked out here, while the three references are still valid; the
    // coroutine then gets values of its own.
    return _savedLines(_c, receipt.receipt, receiptLineInputs(receipt, lineId, changes.toJson()));
}

QCoro::Task<GoodsReceiptRecord> PurchaseApi::_savedLines(BusinessController& c, GoodsReceipt receipt,
                                                         QList<QJsonObject> lines) {
    auto savedCall = _lines(c, std::move(receipt), std::move(lines));
    const GoodsReceipt saved = co_await std::move(savedCall);
    // Reads the answer a second time, from the whole object GoodsReceipt keeps in json, so fields
    // GoodsReceipt has no member for still reach the fuller record.
    co_return GoodsReceiptRecord::fromJson(saved.json);
}

QCoro::Task<GoodsReceipt> PurchaseApi::_receiptStep(BusinessController& c, QString receiptId, QString step,
                                                    QString reason) {
    QJsonObject body;
    // An empty reason is left out of the body rather than sent as an empty text, so a step without
    // a reason posts an empty object.
    if (!reason.isEmpty())
        body.insert(QStringLiteral("reason"), reason);
    auto call = c.api().postOnce(apiPath({QStringLiteral("goods-receipts"), receiptId, step}), body,
                                 QStringLiteral("goods-receipt-") + step + u':' + receiptId);
    co_return GoodsReceipt::fromJson(answerObject(co_await std::move(call)));
}

QCoro::Task<GoodsReceiptRecord> PurchaseApi::receiptStepRecord(QString receiptId, QString step, QString reason) {
    return _steppedRecord(_c, std::move(receiptId), std::move(step), std::move(reason));
}

QCoro::Task<GoodsReceiptRecord> PurchaseApi::_steppedRecord(BusinessController& c, QString receiptId,
                                                            QString step, QString reason) {
    // Goes through _receiptStep, so the operation key and the handling of the reason are the same
    // whichever form of the receipt the caller wants back.
    auto stepCall = _receiptStep(c, std::move(receiptId), std::move(step), std::move(reason));
    const GoodsReceipt answer = co_await std::move(stepCall);
    co_return GoodsReceiptRecord::fromJson(answer.json);
}

QCoro::Task<SupplierProduct> PurchaseApi::_createProduct(BusinessController& c, QString operationId,
                                                         QJsonObject body) {
    // operationId appears only in the key, not in the body, so the caller has to keep it and pass
    // it again when repeating the same creation.
    auto call = c.api().postOnce(QStringLiteral("/supplier-products"), body,
                                 QStringLiteral("supplier-product:") + operationId);
    co_return SupplierProduct::fromJson(answerObject(co_await std::move(call)));
}

QCoro::Task<void> PurchaseApi::_changePrice(BusinessController& c, SupplierProduct product, QString price,
                                            std::optional<QString> reason,
                                            std::optional<QString> reasonCode) {
    // The terms the price does not change travel with it, as the product has them.
    QJsonObject body{{QStringLiteral("price"), price}};
    // toObject() gives an empty object when the terms are missing or null, and the loop below then
    // adds nothing.
    const QJsonObject terms = product.json.value(QStringLiteral("terms")).toObject();
    // Copied from the raw JSON rather than the typed terms, so each value goes back in the form
    // the server sent. With minOrderQty "5", leadTimeDays null and a new price of "12", the body
    // holds price "12" and minOrderQty "5".
    for (const QString& key : {QStringLiteral("minOrderQty"), QStringLiteral("leadTimeDays")})
        if (terms.contains(key) && !terms.value(key).isNull())
            body.insert(key, terms.value(key));
    // The code and the reason are independent, and either may be absent. An empty reason that was
    // given is still sent, unlike in _receiptStep.
    if (reasonCode)
        body.insert(QStringLiteral("reasonCode"), *reasonCode);
    if (reason)
        body.insert(QStringLiteral("reason"), *reason);
    auto call =
        c.api().postOnce(apiPath({QStringLiteral("supplier-products"), product.id, QStringLiteral("terms")}),
                         body, QStringLiteral("supplier-price:") + product.id + u':' + price);
    co_await std::move(call);
}

QCoro::Task<SupplierRecord> PurchaseApi::_paymentDelay(BusinessController& c, QJsonObject supplier,
                                                       std::optional<int> days) {
    // A supplier without a whole version is patched with no version at all, whereas _lines refuses
    // to send a receipt in that state.
    std::optional<ApiVersion> version;
    if (const std::optional<qint64> v = looseWhole(supplier.value(QStringLiteral("version"))))
        version = ApiVersion(*v);
    // No days is sent as an explicit null, so the member is present in every request and stays
    // distinct from 0 days.
    const QJsonObject body{
        {QStringLiteral("paymentDelayDays"), days ? QJsonValue(*days) : QJsonValue(QJsonValue::Null)}};
    auto call =
        c.api().patch(apiPath({QStringLiteral("suppliers"), supplier.value(QStringLiteral("id")).toString()}),
                      body, std::move(version));
    co_return SupplierRecord::fromJson(answerObject(co_await std::move(call)));
}
