/*
 * Turns the editor's draft into JSON: the body that creates a document, the body that fixes or
 * revises one, and the short view for the stock queue. The document's type decides which keys go
 * in. Typed texts are trimmed and leave no key when nothing remains, while a write-off's unset
 * reason code goes as null. The draft itself is only read.
 */
#include "state/stock/document_draft.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool isWriteOff(const DocumentDraft& d) {
    return d.type == u"WRITE_OFF";
}
bool isReceipt(const DocumentDraft& d) {
    return d.type == u"RECEIPT";
}

// 10:00 at UTC+5 is written with the time 05:00:00.000Z.
QString utcText(const QDateTime& moment) {
    return moment.toUTC().toString(Qt::ISODateWithMs);
}

// Parts are padded with zeros, so day 7 of month 3 ends in "-03-07". The day must be valid: a null
// QDate has 0 for every part and would give "0000-00-00".
QString isoDate(const QDate& day) {
    return QStringLiteral("%1-%2-%3")
        .arg(day.year(), 4, 10, QChar(u'0'))
        .arg(day.month(), 2, 10, QChar(u'0'))
        .arg(day.day(), 2, 10, QChar(u'0'));
}

// The receipt's supplier and invoice number, when typed.
void insertInvoice(QJsonObject& body, const DocumentDraft& d) {
    if (const QString supplier = d.supplier.trimmed(); !supplier.isEmpty())
        body.insert(u"supplierName"_s, supplier);
    if (const QString number = d.invoiceNo.trimmed(); !number.isEmpty())
        body.insert(u"externalNo"_s, number);
}

} // namespace

QJsonObject documentCreationBody(const DocumentDraft& d) {
    QJsonObject body{{u"type"_s, d.type}, {u"warehouseId"_s, d.warehouseId}};
    if (isReceipt(d)) {
        insertInvoice(body, d);
        // A typed invoice date wins, then today while the moment is "now", then the moment's own
        // day. That day is taken in the moment's zone, not in UTC: 02:00 at UTC+5 keeps its local
        // day here, although occurredAt then falls on the day before.
        const QDate invoice = d.invoiceDate ? *d.invoiceDate : d.dateIsNow ? d.today : d.when.date();
        body.insert(u"invoiceDate"_s, isoDate(invoice));
    }
    if (isWriteOff(d))
        body.insert(u"reasonCode"_s, d.reasonCode ? QJsonValue(*d.reasonCode) : QJsonValue());
    if (d.categoryShown)
        body.insert(u"expenseCategoryId"_s,
                    d.categoryOverride ? QJsonValue(*d.categoryOverride) : QJsonValue());
    // A transfer's destination and a processing's output share the key destinationWarehouseId. The
    // type checks let at most one of them through, even when the draft holds both.
    if (d.type == u"TRANSFER" && d.destination)
        body.insert(u"destinationWarehouseId"_s, *d.destination);
    if (d.type == u"PROCESSING" && d.output)
        body.insert(u"destinationWarehouseId"_s, *d.output);
    if (const QString comment = d.comment.trimmed(); !comment.isEmpty())
        body.insert(u"comment"_s, comment);
    if (!d.dateIsNow)
        body.insert(u"occurredAt"_s, utcText(d.when));
    if (d.correctionOf)
        body.insert(u"correctionOfDocumentId"_s, *d.correctionOf);
    body.insert(u"lines"_s, StockDraftLine::listToJson(d.lines));
    return body;
}

QJsonObject StockDraftChange::toJson() const {
    return {{u"expenseCategoryId"_s, expenseCategoryId ? QJsonValue(*expenseCategoryId) : QJsonValue()},
            {u"lines"_s, StockDraftLine::listToJson(lines)}};
}

QJsonObject documentChangeBody(const DocumentDraft& d, bool revision,
                               const std::optional<QDateTime>& sourceMoment) {
    QJsonObject body;
    if (const QString reason = d.reason.trimmed(); !reason.isEmpty())
        body.insert(u"reason"_s, reason);
    // Instants are compared, not clock texts: 10:00 at UTC+5 against a source of 05:00 UTC counts
    // as unmoved and sends nothing.
    if (revision && (!sourceMoment || sourceMoment->toMSecsSinceEpoch() != d.when.toMSecsSinceEpoch()))
        body.insert(u"occurredAt"_s, utcText(d.when));
    if (isReceipt(d)) {
        insertInvoice(body, d);
        // No day is filled in here, unlike for a new document: an unset invoice date leaves the
        // key out.
        if (d.invoiceDate)
            body.insert(u"invoiceDate"_s, isoDate(*d.invoiceDate));
    }
    if (isWriteOff(d))
        body.insert(u"reasonCode"_s, d.reasonCode ? QJsonValue(*d.reasonCode) : QJsonValue());
    if (const QString comment = d.comment.trimmed(); !comment.isEmpty())
        body.insert(u"comment"_s, comment);
    body.insert(u"lines"_s, StockDraftLine::listToJson(d.lines));
    return body;
}

QJsonObject documentQueueView(const DocumentDraft& d, const QList<WriteOffReason>& reasons) {
    QJsonArray lines;
    for (const StockDraftLine& line : d.lines) {
        // A line with no name, quantity or unit still adds an empty object, so the view has as
        // many lines as the draft.
        QJsonObject shown;
        if (line.name)
            shown.insert(u"name"_s, *line.name);
        if (line.qty)
            shown.insert(u"qty"_s, *line.qty);
        if (line.unit)
            shown.insert(u"unit"_s, *line.unit);
        lines.append(shown);
    }
    QJsonObject view{{u"lines"_s, lines}};
    if (isWriteOff(d)) {
        // The first listed reason with the draft's code gives the title; when none matches, the
        // key stays with null.
        const auto reason = std::find_if(reasons.begin(), reasons.end(),
                                         [&d](const WriteOffReason& r) { return r.code == d.reasonCode; });
        view.insert(u"reason"_s, reason != reasons.end() ? QJsonValue(reason->title) : QJsonValue());
    }
    return view;
}
