/*
 * Turns the editable lines and fields of a stock receipt into the body to be sent, and loaded
 * document lines back into editable ones. Each line derives its quantity, price and sum from the
 * typed text on demand, so nothing computed is stored that could go stale. The same completeness
 * test decides which lines enter the body, while the running total asks only for a sum. The
 * remaining helpers supply units, expiry dates and the day ranges for date pickers.
 */
#include "ui/stock/receipt_rules.h"

#include "state/common/loose_fields.h"
#include "state/stock/stock_decimal.h"
#include "widgets/date_time_pickers.h"


#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Whitespace-only text becomes nullopt, so optional fields are left unset rather than sent blank.
std::optional<QString> filled(const QString& text) {
    const QString t = text.trimmed();
    return t.isEmpty() ? std::nullopt : std::optional<QString>(t);
}

} // namespace



// ---- Lines --------------------------------------------------------------------------------------

std::optional<QString> ReceiptLine::q() const {
    return qtyOrNull(qty);
}

// The hint stands in only for a blank price. Text that priceOrNull rejects gives nullopt, not the
// hint, so a typing mistake is not hidden by a suggested price.
std::optional<QString> ReceiptLine::p() const {
    if (price.trimmed().isEmpty())
        return hint;
    return priceOrNull(price);
}

std::optional<QString> ReceiptLine::sum() const {
    const std::optional<QString> a = q();
    const std::optional<QString> b = p();
    if (!a || !b)
        return std::nullopt;
    return decMul(*a, *b);
}

bool ReceiptLine::needsExpiry() const {
    return item.trackExpiry;
}

bool ReceiptLine::whole() const {
    return q() && p() && (!needsExpiry() || expiry);
}

// The empty-string fallbacks for quantity and price matter only when the line is not whole();
// receiptBody checks that first.
StockDraftLine ReceiptLine::body() const {
    return {.itemId = item.id.isEmpty() ? std::nullopt : std::optional(item.id),
            .qty = q().value_or(QString()),
            .unit = unit,
            .unitPrice = p().value_or(QString()),
            .lotNo = filled(lot),
            .expiryDate = expiry};
}

QString receiptUnitOf(const InventoryItem& item) {
    const QString& base = item.baseUnit;
    if (base == u"g")
        return u"kg"_s;
    if (base == u"ml")
        return u"l"_s;
    return base;
}

// The days are counted from the arrival's date on the branch clock, so an arrival near midnight
// depends on that clock. Arrival on 30 January with 3 days gives 2 February.
std::optional<QString> shelfLifeExpiry(const InventoryItem& item, const QDateTime& arrival,
                                       const BranchClock& clock) {
    if (!item.shelfLifeDays)
        return std::nullopt;
    return receiptDay(clock.of(arrival).date().addDays(*item.shelfLifeDays));
}

// Lines without a sum are skipped, and nullopt means no line had one, which differs from a total
// of zero.
std::optional<QString> receiptTotal(const QList<ReceiptLine>& lines) {
    std::optional<QString> total;
    for (const ReceiptLine& line : lines) {
        if (const std::optional<QString> s = line.sum())
            total = total ? decAdd(*total, *s) : *s;
    }
    return total;
}

ReceiptLine receiptLineOf(const StockDocumentLine& l, const QList<InventoryItem>& items) {
    ReceiptLine line;
    const QString id = l.itemId.value_or(QString());
    // The empty-id check keeps a line without an item from matching a listed item whose id is also
    // empty.
    const auto known = std::find_if(items.begin(), items.end(), [&](const InventoryItem& item) { return !id.isEmpty() && item.id == id; });
    if (known != items.end()) {
        line.item = *known;
    } else {
        // An item no longer listed keeps what the line says of it.
        const QString base = l.baseUnit.value_or(QString());
        line.item = InventoryItem{.id = id,
                                  .name = l.itemName.value_or(QString()),
                                  .baseUnit = base.isEmpty() ? l.inputUnit.value_or(QString()) : base};
    }
    line.unit = l.inputUnit.value_or(QString());
    line.qty = receiptFieldText(l.inputQty);
    line.price = receiptFieldText(l.inputUnitPrice);
    line.lot = l.lotNo.value_or(QString());
    line.expiry = l.expiryDate;
    return line;
}

DayBounds arrivalDays(const QDate& today, const QDate& current) {
    // QDate::addYears gives 28 February for 29 February of a year that has none.
    const QDate first = today.addYears(-1);
    return {first, today, TabroDatePicker::within(current, first, today)};
}

// For any day in 2025 the range runs from 1 January 2024 to 1 January 2030.
DayBounds expiryDays(const QDate& today, const std::optional<QDate>& current) {
    const QDate first(today.year() - 1, 1, 1);
    const QDate last(today.year() + 5, 1, 1);
    return {first, last, TabroDatePicker::within(current.value_or(today), first, last)};
}

// ---- Bodies -------------------------------------------------------------------------------------


ReceiptBody receiptBody(const ReceiptFields& f) {
    ReceiptBody b{.supplierName = filled(f.supplierName),
                  .externalNo = filled(f.externalNo),
                  .invoiceDate =
                      f.invoiceDate ? std::optional<QString>(receiptDay(*f.invoiceDate)) : std::nullopt,
                  .occurredAt = f.occurredAt,
                  .comment = filled(f.comment)};
    // Incomplete lines are dropped without notice, so the body can hold fewer lines than the form,
    // or none.
    for (const ReceiptLine& l : f.lines) {
        if (l.whole())
            b.lines.append(l.body());
    }
    return b;
}





