#pragma once
// A goods receipt made against a purchase order, as its screen and the supplier return editor
// show it: the header facts and the lines with their quantities and prices as exact decimal texts. The line
// inputs that a save of the lines sends are built here too, from the lines as the server last answered them.

#include "state/common/record_info.h"

#include "state/purchase/purchase_api.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct GoodsReceiptLine {
    QString id;
    QString lineNo;
    QString productName;
    QString itemId;
    QString itemName;
    QString purchaseUnit;
    std::optional<QString> baseQtyPerPurchaseUnit;
    std::optional<QString> orderedQty;
    std::optional<QString> receivedQty;
    std::optional<QString> rejectedQty;
    std::optional<QString> rejectReason;
    std::optional<QString> overReceiptReason;
    std::optional<QString> unitPrice;
    std::optional<QString> lotNo;
    std::optional<QString> productionDate;
    std::optional<QString> expiryDate;
    bool trackExpiry = false;
    // A posted line in the item's base unit: what arrived and what has gone back to the supplier
    // already, exact decimal texts.
    QString baseUnit;
    std::optional<QString> baseQty;
    std::optional<QString> returnedQty;
    // The server's own line: its links go back unchanged.
    QJsonObject json;

    bool operator==(const GoodsReceiptLine&) const = default;
    RECORD_FIELDS(GoodsReceiptLine)
    // What a save sends for the line as it stands: never its id or number.
    QJsonObject input() const;
};

struct GoodsReceiptRecord {
    GoodsReceipt receipt; // id, version, status
    std::optional<QString> supplierId;
    std::optional<QString> supplierName;
    std::optional<QString> occurredAt;
    std::optional<QString> postedAt;
    std::optional<QString> readyReason;
    std::optional<QString> cancelReason;
    std::optional<QString> stockDocumentId;
    QList<GoodsReceiptLine> lines;

    bool operator==(const GoodsReceiptRecord&) const = default;
    const QString& id() const { return receipt.id; }
    const QString& status() const { return receipt.status; }
    // FormatException when "id" is not a text.
    static GoodsReceiptRecord fromJson(const QJsonObject& json);
};

// A quantity counts as non-zero when it is a text that holds a digit 1 to 9.
bool receiptQtyPositive(const std::optional<QString>& qty);

// The inputs of every line, in the receipt's order, as a save of one line sends them: the line
// of editedId takes the changes (a null change drops that key) and then loses every key
// without a value.
QList<QJsonObject> receiptLineInputs(const GoodsReceiptRecord& receipt, const QString& editedId,
                                     const QJsonObject& changes);
