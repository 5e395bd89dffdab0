/*
 * Renders a goods receipt as the JSON of a draft's change, a creation or a fix, and reads one back
 * from a saved document. creationBody filters what toJson renders, while correctionBody builds its
 * own object. To compare a sent body with a saved one, pass both through receiptSpelled first,
 * because == compares the texts exactly.
 */
#include "state/stock/receipt_body.h"

#include "state/common/json_body.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

QJsonValue orNull(const std::optional<QString>& text) {
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

} // namespace

// No value gives an empty text. Zeros are cut only when there is a point, so "12.500" gives
// "12,5", "10.00" gives "10" and "100" stays "100".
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

QJsonObject ReceiptBody::toJson() const {
    return QJsonObject{
        {u"supplierName"_s, orNull(supplierName)},
        {u"externalNo"_s, orNull(externalNo)},
        {u"invoiceDate"_s, orNull(invoiceDate)},
        {u"occurredAt"_s, occurredAt ? QJsonValue(occurredAt->toUTC().toString(Qt::ISODateWithMs))
                                     : QJsonValue(QJsonValue::Null)},
        {u"comment"_s, orNull(comment)},
        {u"lines"_s, StockDraftLine::listToJson(lines)}};
}

QJsonObject ReceiptBody::creationBody(const QString& warehouseId) const {
    QJsonObject o{{u"type"_s, u"RECEIPT"_s}, {u"warehouseId"_s, warehouseId}};
    const QJsonObject all = toJson();
    // toJson has neither type nor warehouseId, so this loop cannot overwrite the two members set
    // above.
    for (auto it = all.begin(); it != all.end(); ++it) {
        if (!it.value().isNull())
            o.insert(it.key(), it.value());
    }
    return o;
}

QJsonObject ReceiptBody::correctionBody(const QString& typedReason) const {
    QJsonObject o;
    const QString reason = typedReason.trimmed();
    // A reason made of blanks alone counts as none typed.
    insertGiven(o, u"reason"_s, reason.isEmpty() ? std::nullopt : std::optional(reason));
    insertGiven(o, u"supplierName"_s, supplierName);
    insertGiven(o, u"externalNo"_s, externalNo);
    insertGiven(o, u"invoiceDate"_s, invoiceDate);
    insertGiven(o, u"comment"_s, comment);
    o.insert(u"lines"_s, StockDraftLine::listToJson(lines));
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

ReceiptBody receiptSpelled(const ReceiptBody& body) {
    ReceiptBody b = body;
    // Ten characters hold yyyy-MM-dd, so "2024-05-03T00:00:00Z" reads as 2024-05-03. A day that
    // cannot be read becomes none, equal to a missing one.
    const QDate invoice = QDate::fromString(body.invoiceDate.value_or(QString()).left(10), Qt::ISODate);
    b.invoiceDate = invoice.isValid() ? std::optional<QString>(receiptDay(invoice)) : std::nullopt;
    for (StockDraftLine& l : b.lines) {
        // "2.50" and "2.5" both become "2,5". The comma form is for comparing, not for sending.
        l.qty = receiptFieldText(l.qty);
        l.unitPrice = receiptFieldText(l.unitPrice);
        // What a body never sends does not count.
        l.name.reset();
    }
    // The moment to the millisecond, whatever its zone.
    b.occurredAt = body.occurredAt && body.occurredAt->isValid()
                       ? std::optional(QDateTime::fromMSecsSinceEpoch(body.occurredAt->toMSecsSinceEpoch(), Qt::UTC))
                       : std::nullopt;
    return b;
}
