#include "ui/stock/receipt_rules.h"

#include "state/stock_decimal.h"
#include "widgets/date_time_pickers.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QJsonValue orNull(const QString& text) {
    const QString t = text.trimmed();
    return t.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(t);
}

} // namespace

std::optional<QString> receiptTextOf(const QJsonValue& v) {
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 17);
    return std::nullopt;
}

QString receiptFieldText(const QJsonValue& v) {
    std::optional<QString> text = receiptTextOf(v);
    if (!text)
        return {};
    QString t = text->trimmed();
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
    return item.value(u"trackExpiry"_s) == QJsonValue(true);
}

bool ReceiptLine::whole() const {
    return q() && p() && (!needsExpiry() || expiry);
}

QJsonObject ReceiptLine::toJson() const {
    QJsonObject o{{u"itemId"_s, item.value(u"id"_s)},
                  {u"qty"_s, q().value_or(QString())},
                  {u"unit"_s, unit},
                  {u"unitPrice"_s, p().value_or(QString())}};
    if (!lot.trimmed().isEmpty())
        o.insert(u"lotNo"_s, lot.trimmed());
    if (expiry)
        o.insert(u"expiryDate"_s, *expiry);
    return o;
}

QString receiptUnitOf(const QJsonObject& item) {
    const QString base = item.value(u"baseUnit"_s).toString();
    if (base == u"g")
        return u"kg"_s;
    if (base == u"ml")
        return u"l"_s;
    return base;
}

std::optional<QString> shelfLifeExpiry(const QJsonObject& item, const QDateTime& arrival,
                                       const BranchClock& clock) {
    const QJsonValue days = item.value(u"shelfLifeDays"_s);
    if (!days.isDouble() || days.toDouble() != std::floor(days.toDouble()))
        return std::nullopt;
    return receiptDay(clock.of(arrival).date().addDays(days.toInt()));
}

std::optional<QString> receiptTotal(const QList<ReceiptLine>& lines) {
    std::optional<QString> total;
    for (const ReceiptLine& line : lines) {
        if (const std::optional<QString> s = line.sum())
            total = total ? decAdd(*total, *s) : *s;
    }
    return total;
}

ReceiptLine receiptLineOf(const QJsonObject& l, const QList<QJsonObject>& items) {
    ReceiptLine line;
    const QString id = l.value(u"itemId"_s).toString();
    for (const QJsonObject& item : items) {
        if (item.value(u"id"_s).toString() == id) {
            line.item = item;
            break;
        }
    }
    if (line.item.isEmpty()) {
        const QString base = l.value(u"baseUnit"_s).toString();
        line.item = QJsonObject{{u"id"_s, id},
                                {u"name"_s, l.value(u"itemName"_s)},
                                {u"baseUnit"_s, base.isEmpty() ? l.value(u"inputUnit"_s) : QJsonValue(base)}};
    }
    line.unit = l.value(u"inputUnit"_s).toString();
    line.qty = receiptFieldText(l.value(u"inputQty"_s));
    line.price = receiptFieldText(l.value(u"inputUnitPrice"_s));
    line.lot = l.value(u"lotNo"_s).toString();
    if (l.value(u"expiryDate"_s).isString())
        line.expiry = l.value(u"expiryDate"_s).toString();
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

QJsonObject receiptBody(const ReceiptFields& f) {
    QJsonArray lines;
    for (const ReceiptLine& l : f.lines) {
        if (l.whole())
            lines.append(l.toJson());
    }
    return QJsonObject{
        {u"supplierName"_s, orNull(f.supplierName)},
        {u"externalNo"_s, orNull(f.externalNo)},
        {u"invoiceDate"_s, f.invoiceDate ? QJsonValue(receiptDay(*f.invoiceDate)) : QJsonValue(QJsonValue::Null)},
        {u"occurredAt"_s, f.occurredAt.toUTC().toString(Qt::ISODateWithMs)},
        {u"comment"_s, orNull(f.comment)},
        {u"lines"_s, lines},
    };
}

QString receiptBodyText(const QJsonObject& body) {
    return QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
}

QJsonObject receiptCreationBody(const QJsonObject& body, const QJsonValue& warehouseId) {
    QJsonObject o{{u"type"_s, u"RECEIPT"_s}, {u"warehouseId"_s, warehouseId}};
    for (auto it = body.begin(); it != body.end(); ++it) {
        if (!it.value().isNull())
            o.insert(it.key(), it.value());
    }
    return o;
}

QJsonObject receiptCorrectionBody(const QJsonObject& b, const QString& typedReason) {
    QJsonObject o;
    const QString reason = typedReason.trimmed();
    if (!reason.isEmpty())
        o.insert(u"reason"_s, reason);
    for (const QString& key : {u"supplierName"_s, u"externalNo"_s, u"invoiceDate"_s, u"comment"_s}) {
        if (!b.value(key).isNull())
            o.insert(key, b.value(key));
    }
    o.insert(u"lines"_s, b.value(u"lines"_s));
    return o;
}

QJsonObject receiptBodyOf(const QJsonObject& d) {
    QJsonArray lines;
    for (const QJsonValue& v : d.value(u"lines"_s).toArray()) {
        const QJsonObject l = v.toObject();
        QJsonObject o{{u"itemId"_s, l.value(u"itemId"_s)},
                      {u"qty"_s, l.value(u"inputQty"_s)},
                      {u"unit"_s, l.value(u"inputUnit"_s)},
                      {u"unitPrice"_s, l.value(u"inputUnitPrice"_s)}};
        if (l.contains(u"lotNo"_s) && !l.value(u"lotNo"_s).isNull())
            o.insert(u"lotNo"_s, l.value(u"lotNo"_s));
        if (l.contains(u"expiryDate"_s) && !l.value(u"expiryDate"_s).isNull())
            o.insert(u"expiryDate"_s, l.value(u"expiryDate"_s));
        lines.append(o);
    }
    const auto field = [&](const QString& key) {
        return d.contains(key) ? d.value(key) : QJsonValue(QJsonValue::Null);
    };
    return QJsonObject{
        {u"supplierName"_s, field(u"supplierName"_s)}, {u"externalNo"_s, field(u"externalNo"_s)},
        {u"invoiceDate"_s, field(u"invoiceDate"_s)},   {u"occurredAt"_s, field(u"occurredAt"_s)},
        {u"comment"_s, field(u"comment"_s)},           {u"lines"_s, lines}};
}

QString receiptSpelled(const QJsonObject& body) {
    QJsonObject o = body;
    const QDate invoice = QDate::fromString(body.value(u"invoiceDate"_s).toString().left(10), Qt::ISODate);
    o.insert(u"invoiceDate"_s, invoice.isValid() ? QJsonValue(receiptDay(invoice)) : QJsonValue(QJsonValue::Null));
    const QDateTime at = QDateTime::fromString(body.value(u"occurredAt"_s).toString(), Qt::ISODateWithMs);
    o.insert(u"occurredAt"_s, at.isValid() ? QJsonValue(double(at.toMSecsSinceEpoch())) : QJsonValue());
    QJsonArray lines;
    for (const QJsonValue& v : body.value(u"lines"_s).toArray()) {
        QJsonObject l = v.toObject();
        l.insert(u"qty"_s, receiptFieldText(l.value(u"qty"_s)));
        l.insert(u"unitPrice"_s, receiptFieldText(l.value(u"unitPrice"_s)));
        lines.append(l);
    }
    o.insert(u"lines"_s, lines);
    return receiptBodyText(o);
}
