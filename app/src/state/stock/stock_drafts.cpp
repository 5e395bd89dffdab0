/*
 * Builds the JSON bodies of the stock screens' side actions. Plain records are described by field
 * tables, while the warehouse defaults and item changes are put together by hand, since there a
 * null says something other than a missing member.
 */
#include "state/stock/stock_drafts.h"

#include "state/common/json_body.h"
#include "state/common/record_fields.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

QJsonValue idOrNull(const std::optional<QString>& id) {
    return id ? QJsonValue(*id) : QJsonValue(QJsonValue::Null);
}

} // namespace

RECORD_TABLE(WarehouseChange, FIELD(active, Truth), FIELD(name, Text))

RECORD_TABLE(NewInventoryCount, FIELD(warehouseId, Id), FIELD(kind, Text), FIELD(itemIds, Texts), FIELD(blind, Truth),
             FIELD(comment, Text))

RECORD_TABLE(ReceivedTransferLine, FIELD(lineId, Id), FIELD(receivedQty, Decimal), FIELD(discrepancyReason, Text))

QJsonObject WarehouseDefaults::toJson() const {
    QJsonObject body;
    insertGiven(body, u"mainWarehouseId"_s, mainWarehouseId);
    body.insert(u"receiptWarehouseId"_s, idOrNull(receiptWarehouseId));
    QJsonArray list;
    // A station without a choice still gets an entry, such as {"stationId": "s1", "warehouseId":
    // null}, so the null reaches the server.
    for (const auto& [station, warehouse] : stations)
        list.append(QJsonObject{{u"stationId"_s, station}, {u"warehouseId"_s, idOrNull(warehouse)}});
    body.insert(u"stations"_s, list);
    return body;
}

QJsonObject InventoryItemChanges::toJson() const {
    QJsonObject changes;
    insertGiven(changes, u"name"_s, name);
    // With nameKk none the member is left out; with a none inside it is sent as null.
    insertNullable(changes, u"nameKk"_s, nameKk);
    insertNullable(changes, u"barcode"_s, barcode);
    insertGiven(changes, u"category"_s, category);
    insertNullable(changes, u"shelfLifeDays"_s, shelfLifeDays);
    insertGiven(changes, u"trackLot"_s, trackLot);
    insertGiven(changes, u"trackExpiry"_s, trackExpiry);
    return changes;
}
