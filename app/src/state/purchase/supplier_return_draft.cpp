/*
 * Turns a drafted supplier return into its JSON request body. A missing receipt stays in the body
 * as an explicit null, while a blank reason leaves its key out.
 */
#include "state/purchase/supplier_return_draft.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

QJsonObject SupplierReturnDraft::toJson() const {
    QJsonArray list;
    for (const Line& line : lines)
        list.append(QJsonObject{
            {u"receiptLineId"_s, line.receiptLineId}, {u"qty"_s, line.qty}, {u"reasonCode"_s, line.reasonCode}});
    QJsonObject body{{u"goodsReceiptId"_s, goodsReceiptId ? QJsonValue(*goodsReceiptId) : QJsonValue()},
                     {u"lines"_s, list}};
    // A reason typed as "  torn box " goes as "torn box".
    if (const QString trimmed = reason.trimmed(); !trimmed.isEmpty())
        body.insert(u"reason"_s, trimmed);
    return body;
}
