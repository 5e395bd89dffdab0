#include "state/purchase/goods_receipt_records.h"

#include "state/common/answers.h"
#include "state/common/loose_fields.h"

#include <QJsonValue>

namespace {

std::optional<QString> textOf(const QJsonObject& json, const QString& key) {
    const QJsonValue value = json.value(key);
    if (value.isString())
        return value.toString();
    return std::nullopt;
}

bool present(const QJsonValue& value) {
    return !value.isUndefined() && !value.isNull();
}

QJsonValue orNull(const std::optional<QString>& value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

} // namespace

bool receiptQtyPositive(const std::optional<QString>& qty) {
    if (!qty)
        return false;
    for (const QChar c : *qty)
        if (c >= u'1' && c <= u'9')
            return true;
    return false;
}

GoodsReceiptLine GoodsReceiptLine::fromJson(const QJsonObject& json) {
    GoodsReceiptLine line;
    line.id = looseText(json, QStringLiteral("id"));
    line.lineNo = looseText(json, QStringLiteral("lineNo"));
    line.productName = looseText(json, QStringLiteral("productName"));
    line.itemId = looseText(json, QStringLiteral("itemId"));
    line.itemName = looseText(json, QStringLiteral("itemName"));
    line.purchaseUnit = looseText(json, QStringLiteral("purchaseUnit"));
    line.baseQtyPerPurchaseUnit = looseOptText(json, QStringLiteral("baseQtyPerPurchaseUnit"));
    line.orderedQty = looseOptText(json, QStringLiteral("orderedQty"));
    line.receivedQty = looseOptText(json, QStringLiteral("receivedQty"));
    line.rejectedQty = looseOptText(json, QStringLiteral("rejectedQty"));
    line.rejectReason = textOf(json, QStringLiteral("rejectReason"));
    line.overReceiptReason = textOf(json, QStringLiteral("overReceiptReason"));
    line.unitPrice = looseOptText(json, QStringLiteral("unitPrice"));
    line.lotNo = textOf(json, QStringLiteral("lotNo"));
    line.productionDate = textOf(json, QStringLiteral("productionDate"));
    line.expiryDate = textOf(json, QStringLiteral("expiryDate"));
    line.trackExpiry = json.value(QStringLiteral("trackExpiry")).toBool(false);
    line.baseUnit = looseText(json, QStringLiteral("baseUnit"));
    line.baseQty = looseOptText(json, QStringLiteral("baseQty"));
    line.returnedQty = looseOptText(json, QStringLiteral("returnedQty"));
    line.json = json;
    return line;
}

QJsonObject GoodsReceiptLine::input() const {
    QJsonObject in{{QStringLiteral("supplierProductId"), json.value(QStringLiteral("supplierProductId"))},
                   {QStringLiteral("receivedQty"), orNull(receivedQty)},
                   {QStringLiteral("unitPrice"), orNull(unitPrice)}};
    if (!present(in.value(QStringLiteral("supplierProductId"))))
        in.insert(QStringLiteral("supplierProductId"), QJsonValue::Null);
    if (receiptQtyPositive(rejectedQty))
        in.insert(QStringLiteral("rejectedQty"), *rejectedQty);
    for (const QString& key :
         {QStringLiteral("rejectReason"), QStringLiteral("overReceiptReason"), QStringLiteral("lotNo"),
          QStringLiteral("productionDate"), QStringLiteral("expiryDate"),
          QStringLiteral("purchaseOrderLineId"), QStringLiteral("supplierInvoiceLineId"),
          QStringLiteral("substituteForLineId"), QStringLiteral("substitutionReason")})
        if (present(json.value(key)))
            in.insert(key, json.value(key));
    return in;
}

GoodsReceiptRecord GoodsReceiptRecord::fromJson(const QJsonObject& json) {
    GoodsReceiptRecord r;
    r.receipt = GoodsReceipt::fromJson(json);
    r.supplierId = looseOptText(json, QStringLiteral("supplierId"));
    r.supplierName = textOf(json, QStringLiteral("supplierName"));
    r.occurredAt = textOf(json, QStringLiteral("occurredAt"));
    r.postedAt = textOf(json, QStringLiteral("postedAt"));
    r.readyReason = textOf(json, QStringLiteral("readyReason"));
    r.cancelReason = textOf(json, QStringLiteral("cancelReason"));
    r.stockDocumentId = looseOptText(json, QStringLiteral("stockDocumentId"));
    for (const QJsonObject& line : objectsIn(json.value(QStringLiteral("lines"))))
        r.lines.append(GoodsReceiptLine::fromJson(line));
    return r;
}

QList<QJsonObject> receiptLineInputs(const GoodsReceiptRecord& receipt, const QString& editedId,
                                     const QJsonObject& changes) {
    QList<QJsonObject> inputs;
    for (const GoodsReceiptLine& line : receipt.lines) {
        QJsonObject in = line.input();
        if (line.id == editedId) {
            for (auto it = changes.begin(); it != changes.end(); ++it)
                in.insert(it.key(), it.value());
            for (const QString& key : in.keys())
                if (!present(in.value(key)))
                    in.remove(key);
        }
        inputs.append(in);
    }
    return inputs;
}
