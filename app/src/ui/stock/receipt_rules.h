#pragma once
// The rules of a supplier goods receipt without its widgets: a typed line and its sum, the unit
// and best-before day a new line starts with, the days the pickers offer, and the body the card
// sends made of its fields. Quantities and prices are exact decimal texts throughout.

#include "state/stock/inventory_item_records.h"
#include "state/stock/receipt_body.h"
#include "state/stock/stock_document_records.h"
#include "ui/common/branch_clock.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One line of a receipt, as typed.
struct ReceiptLine {
    InventoryItem item;
    QString unit;
    QString qty;
    QString price;
    QString lot;
    std::optional<QString> expiry; // year-month-day
    QList<ItemConversion> conversions;
    std::optional<ItemLastReceipt> last;
    std::optional<QString> hint;

    std::optional<QString> q() const;
    // A blank price takes the hint; a typed one never does, even when it is refused.
    std::optional<QString> p() const;
    std::optional<QString> sum() const;
    bool needsExpiry() const;
    bool whole() const;
    // The line as a save sends it.
    StockDraftLine body() const;
};

// The unit a new line starts in: grams arrive per kilogram, millilitres per litre.
QString receiptUnitOf(const InventoryItem& item);
// The best-before day of an item arriving at the moment, in the clock's zone; none without a
// shelf life.
std::optional<QString> shelfLifeExpiry(const InventoryItem& item, const QDateTime& arrival,
                                       const BranchClock& clock);
// The exact total of the lines that have a sum, or none.
std::optional<QString> receiptTotal(const QList<ReceiptLine>& lines);
// The line of a loaded document.
ReceiptLine receiptLineOf(const StockDocumentLine& documentLine, const QList<InventoryItem>& items);
// The first and last day a picker offers, and the day it opens on, moved inside them.
struct DayBounds {
    QDate first;
    QDate last;
    QDate open;
};
// Arrival and invoice days: from the same day a year ago (28 February for 29 February) to today.
DayBounds arrivalDays(const QDate& today, const QDate& current);
// Best-before days: 1 January of last year to 1 January five years ahead.
DayBounds expiryDays(const QDate& today, const std::optional<QDate>& current);

// What the card's fields hold. Blank texts go as null.
struct ReceiptFields {
    QString supplierName;
    QString externalNo;
    std::optional<QDate> invoiceDate;
    QDateTime occurredAt;
    QString comment;
    QList<ReceiptLine> lines;
};
// The body of a save: only the whole lines.
ReceiptBody receiptBody(const ReceiptFields& fields);

