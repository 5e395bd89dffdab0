#include "state/stock/stock_movement_records.h"

#include "state/common/loose_fields.h"
#include "state/stock/stock_document_records.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {


} // namespace

StockMovement StockMovement::fromJson(const QJsonObject& json) {
    return {.id = looseKey(json.value("id"_L1)).value_or(QString()),
            .type = looseString(json, "type"_L1),
            .recostOf = looseKey(json.value("recostOf"_L1)),
            .occurredAt = looseInstant(json.value("occurredAt"_L1)),
            .postedAt = looseInstant(json.value("postedAt"_L1)),
            .quantity = looseOptText(json.value("quantity"_L1)),
            .unitCost = looseOptText(json.value("unitCost"_L1)),
            .amount = looseOptText(json.value("amount"_L1)),
            .balanceAfter = looseOptText(json.value("balanceAfter"_L1)),
            .documentId = looseKey(json.value("documentId"_L1)).value_or(QString()),
            .documentType = looseString(json, "documentType"_L1),
            .documentExternalNo = looseOptText(json.value("documentExternalNo"_L1)),
            .documentSupplierName = looseOptString(json, "documentSupplierName"_L1),
            .documentReasonCode = looseOptString(json, "documentReasonCode"_L1),
            .actorName = looseOptString(json, "actorName"_L1),
            .offline = looseTrue(json.value("offline"_L1)),
            .tempNegative = looseTrue(json.value("tempNegative"_L1))};
}

StockMovementPage StockMovementPage::fromJson(const QJsonObject& json) {
    return {.items = looseList(json, "items"_L1, StockMovement::fromJson), .nextCursor = stockNextCursor(json)};
}

StockLot StockLot::fromJson(const QJsonObject& json) {
    return {.id = looseKey(json.value("id"_L1)).value_or(QString()),
            .expiresAt = looseInstant(json.value("expiresAt"_L1)),
            .expiryDate = looseOptString(json, "expiryDate"_L1),
            .state = looseString(json, "state"_L1),
            .lotNo = looseOptText(json.value("lotNo"_L1)),
            .onHand = looseOptText(json.value("onHand"_L1)),
            .qty = looseOptText(json.value("qty"_L1))};
}
