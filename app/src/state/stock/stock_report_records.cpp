#include "state/stock/stock_report_records.h"

#include "state/common/loose_fields.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

QList<TurnoverEntry> entriesOf(const QJsonValue& side) {
    return looseObjects(side, [](const QJsonObject& entry) {
        return TurnoverEntry{.kind = looseString(entry, "kind"_L1), .figure = StockFigure::fromJson(entry)};
    });
}

QStringList kindsIn(const QList<TurnoverEntry>& entries) {
    QStringList kinds;
    kinds.reserve(entries.size());
    for (const TurnoverEntry& entry : entries)
        kinds << entry.kind;
    return kinds;
}

// The kinds of a side read from the row's object alone.
QStringList kindsIn(const QJsonValue& side) {
    QStringList kinds;
    for (const QJsonValue& entry : side.toArray())
        if (entry.isObject())
            kinds << looseString(entry.toObject(), "kind"_L1);
    return kinds;
}

} // namespace

StockFigure StockFigure::fromJson(const QJsonObject& json) {
    return {.qty = looseOptText(json.value("qty"_L1)), .amount = looseOptText(json.value("amount"_L1))};
}

std::optional<TurnoverEntry> TurnoverRow::entryOf(TurnoverSide side, const QString& kind) const {
    for (const TurnoverEntry& entry : side == TurnoverSide::incoming ? incoming : outgoing)
        if (entry.kind == kind)
            return entry;
    return std::nullopt;
}

TurnoverKinds TurnoverRow::kinds() const {
    return {.incoming = kindsIn(incoming), .outgoing = kindsIn(outgoing)};
}

TurnoverRow TurnoverRow::fromJson(const QJsonObject& json) {
    return {.itemId = looseKey(json.value("itemId"_L1)).value_or(QString()),
            .itemName = looseString(json, "itemName"_L1),
            .itemType = looseString(json, "itemType"_L1),
            .baseUnit = looseString(json, "baseUnit"_L1),
            .opening = StockFigure::fromJson(json.value("opening"_L1).toObject()),
            .incoming = entriesOf(json.value("incoming"_L1)),
            .outgoing = entriesOf(json.value("outgoing"_L1)),
            .totalIn = looseOptText(json.value("totalIn"_L1).toObject().value("amount"_L1)),
            .totalOut = looseOptText(json.value("totalOut"_L1).toObject().value("amount"_L1)),
            .revaluation = looseOptText(json.value("revaluation"_L1)),
            .closing = StockFigure::fromJson(json.value("closing"_L1).toObject())};
}

QString TurnoverRows::nameOf(qsizetype i) const {
    if (const std::optional<TurnoverRow>& made = readAlready(i))
        return made->itemName;
    return looseString(object(i), "itemName"_L1);
}

TurnoverKinds TurnoverRows::kindsOf(qsizetype i) const {
    if (const std::optional<TurnoverRow>& made = readAlready(i))
        return made->kinds();
    const QJsonObject row = object(i);
    return {.incoming = kindsIn(row.value("incoming"_L1)), .outgoing = kindsIn(row.value("outgoing"_L1))};
}

StockTurnover StockTurnover::fromJson(const QJsonObject& json) {
    const QJsonObject totals = json.value("totals"_L1).toObject();
    return {.totals = {.opening = looseOptText(totals.value("opening"_L1)),
                       .totalIn = looseOptText(totals.value("totalIn"_L1)),
                       .totalOut = looseOptText(totals.value("totalOut"_L1)),
                       .closing = looseOptText(totals.value("closing"_L1))},
            .rows = TurnoverRows(json.value("rows"_L1).toArray())};
}

ItemCardMovement ItemCardMovement::fromJson(const QJsonObject& json) {
    return {.movementId = looseKey(json.value("movementId"_L1)).value_or(QString()),
            .documentId = looseKey(json.value("documentId"_L1)).value_or(QString()),
            .documentType = looseString(json, "documentType"_L1),
            .documentExternalNo = looseOptText(json.value("documentExternalNo"_L1)),
            .documentSupplierName = looseOptString(json, "documentSupplierName"_L1),
            .documentReasonCode = looseOptString(json, "documentReasonCode"_L1),
            .movementType = looseString(json, "movementType"_L1),
            .kind = looseString(json, "kind"_L1),
            .occurredAt = looseInstant(json.value("occurredAt"_L1)),
            .actorName = looseOptString(json, "actorName"_L1),
            .quantity = looseOptText(json.value("quantity"_L1)),
            .unitCost = looseOptText(json.value("unitCost"_L1)),
            .amount = looseOptText(json.value("amount"_L1)),
            .balanceAfter = looseOptText(json.value("balanceAfter"_L1)),
            .valueAfter = looseOptText(json.value("valueAfter"_L1))};
}

std::optional<QString> ItemCardRows::quantityOf(qsizetype i) const {
    if (const std::optional<ItemCardMovement>& made = readAlready(i))
        return made->quantity;
    return looseOptText(object(i).value("quantity"_L1));
}

ItemCardReport ItemCardReport::fromJson(const QJsonObject& json) {
    return {.baseUnit = looseString(json, "baseUnit"_L1),
            .opening = StockFigure::fromJson(json.value("opening"_L1).toObject()),
            .closing = StockFigure::fromJson(json.value("closing"_L1).toObject()),
            .truncated = looseTrue(json.value("truncated"_L1)),
            .rows = ItemCardRows(json.value("rows"_L1).toArray())};
}
