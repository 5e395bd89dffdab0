/*
 * Reads a goods receipt with its lines and builds the line inputs that a save sends back. Each
 * line keeps both its parsed fields and the server's own object, and input draws on the two:
 * quantities and price from the fields, links, reasons, lot and dates from the object.
 * receiptLineInputs then lays the user's changes over the edited line and returns the inputs of
 * all the lines, so a save starts from the receipt as last read.
 */
#include "state/purchase/goods_receipt_records.h"

#include "state/common/answers.h"
#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"

#include <QJsonValue>

namespace {

// An empty text, zero or false counts as present; just undefined (no such member) and null do not.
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
    // Looks for a digit and parses no number: "0.00" has no digit from 1 to 9, while "0.05" is
    // decided at its 5.
    for (const QChar c : *qty)
        if (c >= u'1' && c <= u'9')
            return true;
    return false;
}

// The line's object is kept whole too: its input sends back the members it does not hold.
RECORD_TABLE(GoodsReceiptLine, FIELD(id, LooseText), FIELD(lineNo, LooseText), FIELD(productName, LooseText),
             FIELD(itemId, LooseText), FIELD(itemName, LooseText), FIELD(purchaseUnit, LooseText),
             FIELD(baseQtyPerPurchaseUnit, LooseOptText), FIELD(orderedQty, LooseOptText),
             FIELD(receivedQty, LooseOptText), FIELD(rejectedQty, LooseOptText),
             FIELD(rejectReason, LooseOptString), FIELD(overReceiptReason, LooseOptString),
             FIELD(unitPrice, LooseOptText), FIELD(lotNo, LooseOptString),
             FIELD(productionDate, LooseOptString), FIELD(expiryDate, LooseOptString),
             FIELD(trackExpiry, LooseTrue), FIELD(baseUnit, LooseText), FIELD(baseQty, LooseOptText),
             FIELD(returnedQty, LooseOptText), member<&R::json, WholeObject>("").readOnly())

QJsonObject GoodsReceiptLine::input() const {
    QJsonObject in{{QStringLiteral("supplierProductId"), json.value(QStringLiteral("supplierProductId"))},
                   {QStringLiteral("receivedQty"), orNull(receivedQty)},
                   {QStringLiteral("unitPrice"), orNull(unitPrice)}};
    // QJsonObject stores no undefined value, so a line without the member has no key yet; it is
    // put in as null to keep the key there.
    if (!present(in.value(QStringLiteral("supplierProductId"))))
        in.insert(QStringLiteral("supplierProductId"), QJsonValue::Null);
    if (receiptQtyPositive(rejectedQty))
        in.insert(QStringLiteral("rejectedQty"), *rejectedQty);
    // Copied from the kept object, so setting a field such as lotNo on the struct does not change
    // what is sent; edits come in through receiptLineInputs.
    for (const QString& key :
         {QStringLiteral("rejectReason"), QStringLiteral("overReceiptReason"), QStringLiteral("lotNo"),
          QStringLiteral("productionDate"), QStringLiteral("expiryDate"),
          QStringLiteral("purchaseOrderLineId"), QStringLiteral("supplierInvoiceLineId"),
          QStringLiteral("substituteForLineId"), QStringLiteral("substitutionReason")})
        if (present(json.value(key)))
            in.insert(key, json.value(key));
    return in;
}

// Read by hand: the receipt's id, version and status are the list's receipt, read from the same
// object, which a member table cannot write back.
GoodsReceiptRecord GoodsReceiptRecord::fromJson(const QJsonObject& json) {
    GoodsReceiptRecord r;
    r.receipt = GoodsReceipt::fromJson(json);
    r.supplierId = looseOptText(json, QStringLiteral("supplierId"));
    r.supplierName = LooseOptString::read(json.value(QStringLiteral("supplierName")));
    r.occurredAt = LooseOptString::read(json.value(QStringLiteral("occurredAt")));
    r.postedAt = LooseOptString::read(json.value(QStringLiteral("postedAt")));
    r.readyReason = LooseOptString::read(json.value(QStringLiteral("readyReason")));
    r.cancelReason = LooseOptString::read(json.value(QStringLiteral("cancelReason")));
    r.stockDocumentId = looseOptText(json, QStringLiteral("stockDocumentId"));
    r.lines = LooseObjects<GoodsReceiptLine>::read(json.value(QStringLiteral("lines")));
    return r;
}

QList<QJsonObject> receiptLineInputs(const GoodsReceiptRecord& receipt, const QString& editedId,
                                     const QJsonObject& changes) {
    QList<QJsonObject> inputs;
    for (const GoodsReceiptLine& line : receipt.lines) {
        QJsonObject in = line.input();
        if (line.id == editedId) {
            // With the changes {receivedQty: "5", lotNo: null}, the quantity is replaced and the
            // null lotNo is removed below, as is a unitPrice that was already null. The other
            // lines keep their nulls.
            for (auto it = changes.begin(); it != changes.end(); ++it)
                in.insert(it.key(), it.value());
            // keys() returns a separate list, so removing members does not disturb the loop.
            for (const QString& key : in.keys())
                if (!present(in.value(key)))
                    in.remove(key);
        }
        inputs.append(in);
    }
    return inputs;
}
