#include "state/stock/stock_document_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> keyOf(const QJsonObject& json, QLatin1StringView key) {
    return looseKey(json.value(key));
}

std::optional<QString> decimalOf(const QJsonObject& json, QLatin1StringView key) {
    return looseOptText(json.value(key));
}

// A member in its text form, as the history shows it: a text, a number's digits, "true" or
// "false"; none for null or absent, "" for a list or an object.
std::optional<QString> shownOf(const QJsonObject& json, QLatin1StringView key) {
    const QJsonValue value = json.value(key);
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    if (value.isBool())
        return value.toBool() ? u"true"_s : u"false"_s;
    return looseOptText(value).value_or(QString());
}

} // namespace

StockDocumentLine StockDocumentLine::fromJson(const QJsonObject& json) {
    return {.id = keyOf(json, "id"_L1),
            .lineNo = looseOptText(json.value("lineNo"_L1)),
            .itemId = keyOf(json, "itemId"_L1),
            .itemName = looseOptString(json, "itemName"_L1),
            .role = looseOptString(json, "role"_L1),
            .origin = looseOptString(json, "origin"_L1),
            .selectionId = keyOf(json, "selectionId"_L1),
            .lotNo = looseOptText(json.value("lotNo"_L1)),
            .comment = looseOptString(json, "comment"_L1),
            .expiryDate = looseOptString(json, "expiryDate"_L1),
            .inputQty = decimalOf(json, "inputQty"_L1),
            .inputUnit = looseOptString(json, "inputUnit"_L1),
            .baseQty = decimalOf(json, "baseQty"_L1),
            .baseUnit = looseOptString(json, "baseUnit"_L1),
            .conversionFactor = decimalOf(json, "conversionFactor"_L1),
            .inputUnitPrice = decimalOf(json, "inputUnitPrice"_L1),
            .amount = decimalOf(json, "amount"_L1),
            .costShare = decimalOf(json, "costShare"_L1),
            .receivedQty = decimalOf(json, "receivedQty"_L1),
            .inTransitQty = decimalOf(json, "inTransitQty"_L1),
            .discrepancyReason = looseOptString(json, "discrepancyReason"_L1)};
}

StockDocumentSelection StockDocumentSelection::fromJson(const QJsonObject& json) {
    return {.id = keyOf(json, "id"_L1),
            .name = looseString(json, "name"_L1),
            .kind = looseString(json, "kind"_L1),
            .itemType = looseOptString(json, "itemType"_L1),
            .itemId = keyOf(json, "itemId"_L1),
            .productVariantId = keyOf(json, "productVariantId"_L1),
            .modifierId = keyOf(json, "modifierId"_L1),
            .inputQty = decimalOf(json, "inputQty"_L1),
            .inputUnit = looseOptString(json, "inputUnit"_L1),
            .amount = decimalOf(json, "amount"_L1)};
}

StockDocumentRecost StockDocumentRecost::fromJson(const QJsonObject& json) {
    return {.movementId = keyOf(json, "movementId"_L1),
            .documentId = keyOf(json, "documentId"_L1),
            .documentType = looseString(json, "documentType"_L1),
            .documentNo = looseOptText(json.value("documentNo"_L1)),
            .amount = decimalOf(json, "amount"_L1)};
}

StockDocumentMovement StockDocumentMovement::fromJson(const QJsonObject& json) {
    return {.id = keyOf(json, "id"_L1),
            .type = looseString(json, "type"_L1),
            .recostOf = keyOf(json, "recostOf"_L1),
            .itemId = keyOf(json, "itemId"_L1),
            .quantity = decimalOf(json, "quantity"_L1),
            .baseUnit = looseOptString(json, "baseUnit"_L1),
            .amount = decimalOf(json, "amount"_L1)};
}

StockDocument StockDocument::fromJson(const QJsonObject& json) {
    StockDocument d{.id = keyOf(json, "id"_L1).value_or(QString()),
                    .version = jsonInteger(json.value("version"_L1)),
                    .type = looseString(json, "type"_L1),
                    .status = looseString(json, "status"_L1),
                    .docNo = looseOptText(json.value("docNo"_L1)),
                    .occurredAt = looseInstant(json.value("occurredAt"_L1)),
                    .receivedAt = looseInstant(json.value("receivedAt"_L1)),
                    .createdAt = looseInstant(json.value("createdAt"_L1)),
                    .postedAt = looseInstant(json.value("postedAt"_L1)),
                    .invoiceDate = looseOptString(json, "invoiceDate"_L1),
                    .warehouseId = keyOf(json, "warehouseId"_L1),
                    .warehouseName = looseOptString(json, "warehouseName"_L1),
                    .destinationWarehouseId = keyOf(json, "destinationWarehouseId"_L1),
                    .destinationName = looseOptString(json, "destinationName"_L1),
                    .supplierId = keyOf(json, "supplierId"_L1),
                    .supplierName = looseOptString(json, "supplierName"_L1),
                    .externalNo = looseOptText(json.value("externalNo"_L1)),
                    .reasonCode = looseOptString(json, "reasonCode"_L1),
                    .reasonName = looseOptString(json, "reasonName"_L1),
                    .expenseCategoryId = keyOf(json, "expenseCategoryId"_L1),
                    .createdByName = looseOptString(json, "createdByName"_L1),
                    .postedByName = looseOptString(json, "postedByName"_L1),
                    .totalAmount = decimalOf(json, "totalAmount"_L1),
                    .comment = looseOptString(json, "comment"_L1),
                    .cancelReason = looseOptString(json, "cancelReason"_L1),
                    .sourceType = looseOptString(json, "sourceType"_L1),
                    .sourceId = keyOf(json, "sourceId"_L1),
                    .reversalOfDocumentId = keyOf(json, "reversalOfDocumentId"_L1),
                    .reversedByDocumentId = keyOf(json, "reversedByDocumentId"_L1),
                    .correctionOfDocumentId = keyOf(json, "correctionOfDocumentId"_L1),
                    .correctedByDocumentId = keyOf(json, "correctedByDocumentId"_L1),
                    .settlementDocumentId = keyOf(json, "settlementDocumentId"_L1),
                    .latestRevisionId = keyOf(json, "latestRevisionId"_L1),
                    .deleted = json.value("deleted"_L1) == QJsonValue(true),
                    .selections = looseObjects(json.value("selections"_L1), StockDocumentSelection::fromJson),
                    .recosts = looseObjects(json.value("recosts"_L1), StockDocumentRecost::fromJson),
                    .movements = looseObjects(json.value("movements"_L1), StockDocumentMovement::fromJson),
                    .raw = json};
    if (const std::optional<qint64> revision = jsonInteger(json.value("revisionNo"_L1));
        revision && *revision == clampedInt(*revision))
        d.revisionNo = int(*revision);
    if (const QJsonValue lines = json.value("lines"_L1); lines.isArray())
        d.lines = looseList(json, "lines"_L1, StockDocumentLine::fromJson);
    return d;
}

std::optional<QString> StockDocument::linked(const std::optional<QString>& id) {
    return id && !id->isEmpty() ? id : std::nullopt;
}

const QList<StockDocumentLine>& StockDocument::lineList() const {
    static const QList<StockDocumentLine> none;
    return lines ? *lines : none;
}

QList<StockDraftLine> StockDraftLine::listOf(const StockDocument& document) {
    const bool processing = document.type == u"PROCESSING";
    QList<StockDraftLine> outputs;
    for (const StockDocumentLine& line : document.lineList())
        if (line.role == u"OUTPUT")
            outputs.append({.itemId = line.itemId,
                            .qty = line.inputQty,
                            .unit = line.inputUnit,
                            .role = u"OUTPUT"_s,
                            .costShare = line.costShare,
                            .name = line.itemName});
    QList<StockDraftLine> chosen;
    for (const StockDocumentSelection& selection : document.selections) {
        StockDraftLine line{.qty = selection.inputQty, .unit = selection.inputUnit, .name = selection.name};
        if (selection.kind == u"DISH")
            line.productVariantId = selection.productVariantId;
        else if (selection.kind == u"MODIFIER")
            line.modifierId = selection.modifierId;
        else
            line.itemId = selection.itemId;
        if (processing)
            line.role = u"INPUT"_s;
        chosen.append(line);
    }
    if (!outputs.isEmpty() || !chosen.isEmpty())
        return outputs + chosen;
    QList<StockDraftLine> lines;
    for (const StockDocumentLine& line : document.lineList()) {
        StockDraftLine draft = sentOf(line);
        draft.comment = line.comment;
        draft.name = line.itemName;
        lines.append(draft);
    }
    return lines;
}

StockDraftLine StockDraftLine::sentOf(const StockDocumentLine& line) {
    return {.itemId = line.itemId,
            .qty = line.inputQty,
            .unit = line.inputUnit,
            .unitPrice = line.inputUnitPrice,
            .lotNo = line.lotNo,
            .expiryDate = line.expiryDate};
}

StockDraftLine StockDraftLine::openingOf(const StockDocumentLine& line) {
    return {.itemId = line.itemId,
            .qty = StockDocument::linked(line.inputQty),
            .unit = line.inputUnit,
            .unitPrice = StockDocument::linked(line.inputUnitPrice),
            .lotNo = StockDocument::linked(line.lotNo),
            .expiryDate = StockDocument::linked(line.expiryDate),
            .name = line.itemName};
}

bool StockDraftLine::output() const {
    return role == u"OUTPUT";
}

QJsonObject StockDraftLine::toJson() const {
    QJsonObject json;
    const auto put = [&json](QLatin1StringView key, const std::optional<QString>& value) {
        if (value)
            json.insert(key, *value);
    };
    put("itemId"_L1, itemId);
    put("productVariantId"_L1, productVariantId);
    put("modifierId"_L1, modifierId);
    put("qty"_L1, qty);
    put("unit"_L1, unit);
    put("unitPrice"_L1, unitPrice);
    put("lotNo"_L1, lotNo);
    put("expiryDate"_L1, expiryDate);
    put("comment"_L1, comment);
    put("role"_L1, role);
    put("costShare"_L1, costShare);
    return json;
}

QJsonArray StockDraftLine::listToJson(const QList<StockDraftLine>& lines) {
    QJsonArray json;
    for (const StockDraftLine& line : lines)
        json.append(line.toJson());
    return json;
}

std::optional<QString> stockNextCursor(const QJsonObject& page) {
    return StockDocument::linked(looseOptString(page, "nextCursor"_L1));
}

StockDocumentPage StockDocumentPage::fromJson(const QJsonObject& json) {
    return {.items = looseList(json, "items"_L1, StockDocument::fromJson),
            .nextCursor = stockNextCursor(json)};
}

StockRevisionSnapshot StockRevisionSnapshot::fromJson(const QJsonObject& json) {
    return {.occurredAt = looseInstant(json.value("occurredAt"_L1)),
            .totalAmount = decimalOf(json, "totalAmount"_L1),
            .lines = looseList(json, "lines"_L1, [](const QJsonObject& line) {
                return Line{.name = shownOf(line, "name"_L1).value_or(QString()),
                            .qty = shownOf(line, "qty"_L1).value_or(QString()),
                            .unit = shownOf(line, "unit"_L1)};
            })};
}

StockRevision StockRevision::fromJson(const QJsonObject& json) {
    StockRevision r{.revisionNo = shownOf(json, "revisionNo"_L1).value_or(QString()),
                    .action = shownOf(json, "action"_L1).value_or(QString()),
                    .versionId = keyOf(json, "versionId"_L1),
                    .createdAt = looseInstant(json.value("createdAt"_L1)),
                    .actorName = shownOf(json, "actorName"_L1),
                    .reason = shownOf(json, "reason"_L1)};
    const QJsonValue before = json.value("before"_L1);
    const QJsonValue after = json.value("after"_L1);
    if (before.isObject() && after.isObject()) {
        r.before = StockRevisionSnapshot::fromJson(before.toObject());
        r.after = StockRevisionSnapshot::fromJson(after.toObject());
    }
    return r;
}

QList<StockRevision> StockRevision::listFromJson(const QJsonObject& answer) {
    return looseList(answer, "items"_L1, StockRevision::fromJson);
}

StockShortage StockShortage::fromJson(const QJsonObject& json) {
    return {.itemName = looseString(json, "itemName"_L1),
            .shortQty = decimalOf(json, "short"_L1),
            .baseUnit = looseString(json, "baseUnit"_L1)};
}

StockDuplicateCandidate StockDuplicateCandidate::fromJson(const QJsonObject& json) {
    return {.documentId = shownOf(json, "documentId"_L1).value_or(QString()),
            .path = looseString(json, "path"_L1),
            .externalNo = shownOf(json, "externalNo"_L1).value_or(QString()),
            .supplierName = shownOf(json, "supplierName"_L1).value_or(QString()),
            .warehouseName = shownOf(json, "warehouseName"_L1).value_or(QString()),
            .occurredAt = looseInstant(json.value("occurredAt"_L1))};
}

QList<StockDuplicateCandidate> StockDuplicateCandidate::listFromDetails(const QJsonObject& details) {
    return looseList(details, "candidates"_L1, StockDuplicateCandidate::fromJson);
}

KeptStockDocument KeptStockDocument::fromPress(const QJsonObject& first, const QJsonObject& body,
                                               const QJsonObject& view) {
    const std::optional<QString> type = StockDocument::linked(looseOptString(first, "type"_L1));
    return {.type = type.value_or(u"WRITE_OFF"_s),
            .occurredAt = looseInstant(body.value("occurredAt"_L1)),
            .supplierName = looseOptString(body, "supplierName"_L1),
            .comment = looseOptString(body, "comment"_L1),
            .reason = looseOptString(view, "reason"_L1),
            .lines = looseList(view, "lines"_L1, [](const QJsonObject& line) {
                return Line{.name = looseOptString(line, "name"_L1),
                            .qty = decimalOf(line, "qty"_L1),
                            .unit = looseOptString(line, "unit"_L1)};
            })};
}
