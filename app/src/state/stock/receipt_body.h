#pragma once
// A supplier goods receipt as its card saves it, and as a saved document reads back: the bodies of
// a draft's creation, change and a posted receipt's fix, and the form in which a sent body and the
// document it made compare equal. Quantities and prices are exact decimal texts.

#include "state/stock/stock_document_records.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// What a save sends, and what a saved document reads back as. The invoice day is kept as the
// server spelled it; a blank text is none and goes as null.
struct ReceiptBody {
    std::optional<QString> supplierName;
    std::optional<QString> externalNo;
    std::optional<QString> invoiceDate;
    std::optional<QDateTime> occurredAt;
    std::optional<QString> comment;
    QList<StockDraftLine> lines;

    // A draft's change: every header member, none as null.
    QJsonObject toJson() const;
    // A draft's creation: the body without its nulls, as a receipt of the warehouse.
    QJsonObject creationBody(const QString& warehouseId) const;
    // A posted receipt's fix: the filled header fields, the lines, and the reason when one is typed.
    QJsonObject correctionBody(const QString& typedReason) const;
    bool operator==(const ReceiptBody&) const = default;
};

// The body that would give the saved document, read back from it.
ReceiptBody receiptBodyOf(const StockDocument& document);
// The body with what the server may spell otherwise made one: the invoice day, the moment and the
// decimals. A sent body and the document it made give equal ones.
ReceiptBody receiptSpelled(const ReceiptBody& body);

// A day as the server takes it: yyyy-MM-dd.
QString receiptDay(const QDate& day);
// A decimal as a field shows it: trailing zeros dropped, a comma for the point.
QString receiptFieldText(const std::optional<QString>& value);
