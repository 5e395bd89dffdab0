#include "ui/stock/receipt_rules.h"

#include "state/common/loose_fields.h"
#include "state/stock/stock_decimal.h"
#include "widgets/date_time_pickers.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> filled(const QString& text) {
    const QString t = text.trimmed();
    return t.isEmpty() ? std::nullopt : std::optional<QString>(t);
}

QJsonValue orNull(const std::optional<QString>& text) {
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

QJsonObject headOf(const ReceiptBody& b, const QJsonValue& occurredAt, const QJsonArray& lines) {
    return QJsonObject{{u"supplierName"_s, orNull(b.supplierName)}, {u"externalNo"_s, orNull(b.externalNo)},
                       {u"invoiceDate"_s, orNull(b.invoiceDate)},   {u"occurredAt"_s, occurredAt},
                       {u"comment"_s, orNull(b.comment)},           {u"lines"_s, lines}};
}

} // namespace

QString receiptFieldText(const std::optional<QString>& value) {
    if (!value)
        return {};
    QString t = value->trimmed();
    if (t.contains(u'.')) {
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u'.'))
            t.chop(1);
    }
    return t.replace(u'.', u',');
}

QString receiptDay(const QDate& day) {
    return day.toString(u"yyyy-MM-dd"_s);
}

// ---- Lines --------------------------------------------------------------------------------------

std::optional<QString> ReceiptLine::q() const {
    return qtyOrNull(qty);
}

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

std::optional<QString> shelfLifeExpiry(const InventoryItem& item, const QDateTime& arrival,
                                       const BranchClock& clock) {
    if (!item.shelfLifeDays)
        return std::nullopt;
    return receiptDay(clock.of(arrival).date().addDays(*item.shelfLifeDays));
}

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

DayBounds expiryDays(const QDate& today, const std::optional<QDate>& current) {
    const QDate first(today.year() - 1, 1, 1);
    const QDate last(today.year() + 5, 1, 1);
    return {first, last, TabroDatePicker::within(current.value_or(today), first, last)};
}

// ---- Bodies -------------------------------------------------------------------------------------

QJsonObject ReceiptBody::toJson() const {
    return headOf(*this,
                  occurredAt ? QJsonValue(occurredAt->toUTC().toString(Qt::ISODateWithMs))
                             : QJsonValue(QJsonValue::Null),
                  StockDraftLine::listToJson(lines));
}

ReceiptBody receiptBody(const ReceiptFields& f) {
    ReceiptBody b{.supplierName = filled(f.supplierName),
                  .externalNo = filled(f.externalNo),
                  .invoiceDate =
                      f.invoiceDate ? std::optional<QString>(receiptDay(*f.invoiceDate)) : std::nullopt,
                  .occurredAt = f.occurredAt,
                  .comment = filled(f.comment)};
    for (const ReceiptLine& l : f.lines) {
        if (l.whole())
            b.lines.append(l.body());
    }
    return b;
}

QString receiptBodyText(const ReceiptBody& body) {
    return QString::fromUtf8(QJsonDocument(body.toJson()).toJson(QJsonDocument::Compact));
}

QJsonObject receiptCreationBody(const ReceiptBody& body, const QString& warehouseId) {
    QJsonObject o{{u"type"_s, u"RECEIPT"_s}, {u"warehouseId"_s, warehouseId}};
    const QJsonObject all = body.toJson();
    for (auto it = all.begin(); it != all.end(); ++it) {
        if (!it.value().isNull())
            o.insert(it.key(), it.value());
    }
    return o;
}

QJsonObject receiptCorrectionBody(const ReceiptBody& b, const QString& typedReason) {
    QJsonObject o;
    const auto put = [&o](const QString& key, const std::optional<QString>& value) {
        if (value)
            o.insert(key, *value);
    };
    put(u"reason"_s, filled(typedReason));
    put(u"supplierName"_s, b.supplierName);
    put(u"externalNo"_s, b.externalNo);
    put(u"invoiceDate"_s, b.invoiceDate);
    put(u"comment"_s, b.comment);
    o.insert(u"lines"_s, StockDraftLine::listToJson(b.lines));
    return o;
}

ReceiptBody receiptBodyOf(const StockDocument& d) {
    ReceiptBody b{.supplierName = d.supplierName,
                  .externalNo = d.externalNo,
                  .invoiceDate = d.invoiceDate,
                  .occurredAt = d.occurredAt,
                  .comment = d.comment};
    for (const StockDocumentLine& l : d.lineList())
        b.lines.append(StockDraftLine::sentOf(l));
    return b;
}

QString receiptSpelled(const ReceiptBody& body) {
    ReceiptBody b = body;
    const QDate invoice = QDate::fromString(body.invoiceDate.value_or(QString()).left(10), Qt::ISODate);
    b.invoiceDate = invoice.isValid() ? std::optional<QString>(receiptDay(invoice)) : std::nullopt;
    for (StockDraftLine& l : b.lines) {
        l.qty = receiptFieldText(l.qty);
        l.unitPrice = receiptFieldText(l.unitPrice);
    }
    const QJsonValue at = body.occurredAt && body.occurredAt->isValid()
                              ? QJsonValue(double(body.occurredAt->toMSecsSinceEpoch()))
                              : QJsonValue(QJsonValue::Null);
    return QString::fromUtf8(
        QJsonDocument(headOf(b, at, StockDraftLine::listToJson(b.lines))).toJson(QJsonDocument::Compact));
}
