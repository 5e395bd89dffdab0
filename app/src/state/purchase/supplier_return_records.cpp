/*
 * Ties JSON fields to the members of a supplier return and its lines, and writes the body of a
 * correction. The return's table reads its "lines" list through the line table; a correction then
 * carries those read lines back, each beside its new quantity.
 */
#include "state/purchase/supplier_return_records.h"

#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

// Filled wraps the readers of the fields that turn out none when empty, so a correction does not
// send an empty comment back.
RECORD_TABLE(SupplierReturnLine, FIELD(id, LooseKey), FIELD(receiptLineId, LooseOptKey),
             FIELD(itemName, LooseString), FIELD(qty, Filled<LooseOptText>), FIELD(baseUnit, LooseString),
             FIELD(reasonCode, LooseOptString), FIELD(comment, Filled<LooseOptString>))

RECORD_TABLE(SupplierReturn, FIELD(id, LooseKey), FIELD(number, LooseOptText), FIELD(status, LooseString),
             FIELD(supplierName, LooseString), FIELD(reason, LooseString), FIELD(createdAt, LooseInstant),
             FIELD(postedAt, LooseInstant), FIELD(createdByName, LooseOptString),
             FIELD(postedByName, LooseOptString), FIELD(amount, Filled<LooseOptText>),
             FIELD(stockDocumentId, Filled<LooseOptKey>), FIELD(correctedByReturnId, Filled<LooseOptKey>),
             FIELD(correctionOfReturnId, Filled<LooseOptKey>), FIELD(lines, LooseObjects<SupplierReturnLine>))

// Written by hand: a line goes with its corrected quantity, the reason only when given.
QJsonObject SupplierReturnCorrection::toJson() const {
    QJsonArray sent;
    for (const Line& l : lines) {
        // The corrected quantity goes, not the one read: a line read with "5" and corrected to "3"
        // sends "3". Optional members that are none leave their keys out.
        QJsonObject line{{u"qty"_s, l.qty}};
        if (l.line.receiptLineId)
            line.insert(u"receiptLineId"_s, *l.line.receiptLineId);
        if (l.line.reasonCode)
            line.insert(u"reasonCode"_s, *l.line.reasonCode);
        if (l.line.comment)
            line.insert(u"comment"_s, *l.line.comment);
        sent.append(line);
    }
    QJsonObject body{{u"lines"_s, sent}};
    if (const QString trimmed = reason.trimmed(); !trimmed.isEmpty())
        body.insert(u"reason"_s, trimmed);
    return body;
}
