/*
 * Ties the members of the stock report records to their JSON names and readers, and answers small
 * questions about rows. `TurnoverEntries` converts one side of a turnover row both ways, while the
 * tables handle the rest. Rows sit behind `LazyRows`, so the row accessors first look for a record
 * already made and otherwise take just the needed member from the raw object. Both routes must
 * give the same answer, so a change to how a table reads such a member has to be repeated in its
 * accessor.
 */
#include "state/stock/stock_report_records.h"

#include "state/common/lazy_rows.h"
#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

// A side of a row: each entry's kind beside its figure, in one object.
struct TurnoverEntries : KindOf<QList<TurnoverEntry>, true> {
    // The same object feeds both parts: {"kind": "A", "qty": "5", "amount": "100"} gives kind "A"
    // and the figure 5 / 100.
    static Value read(const QJsonValue& side) {
        return looseObjects(side, [](const QJsonObject& entry) {
            return TurnoverEntry{.kind = looseString(entry, "kind"_L1), .figure = StockFigure::fromJson(entry)};
        });
    }
    // Inverse of `read`: the figure's members and the kind go back into one flat object, in list
    // order.
    static QJsonValue write(const Value& entries) {
        QJsonArray out;
        for (const TurnoverEntry& entry : entries) {
            QJsonObject json = recordBody(entry.figure);
            json.insert("kind"_L1, entry.kind);
            out.append(json);
        }
        return out;
    }
};

// Repeated kinds stay repeated; a caller that needs distinct ones must remove duplicates.
QStringList kindsIn(const QList<TurnoverEntry>& entries) {
    QStringList kinds;
    kinds.reserve(entries.size());
    for (const TurnoverEntry& entry : entries)
        kinds << entry.kind;
    return kinds;
}

// The kinds of a side read from the row's object alone.
QStringList kindsIn(const QJsonValue& side) {
    // A side that isn't an array yields an empty list, since `toArray()` then returns an empty
    // array. Entries that aren't objects are skipped, as in the full read, so ["x", {"kind": "A"}]
    // gives just "A".
    QStringList kinds;
    for (const QJsonValue& entry : side.toArray())
        if (entry.isObject())
            kinds << looseString(entry.toObject(), "kind"_L1);
    return kinds;
}

} // namespace

RECORD_TABLE(StockFigure, FIELD(qty, LooseOptText), FIELD(amount, LooseOptText))

std::optional<TurnoverEntry> TurnoverRow::entryOf(TurnoverSide side, const QString& kind) const {
    // A linear search that returns a copy, so the result stays valid after the row is gone.
    for (const TurnoverEntry& entry : side == TurnoverSide::incoming ? incoming : outgoing)
        if (entry.kind == kind)
            return entry;
    return std::nullopt;
}

TurnoverKinds TurnoverRow::kinds() const {
    return {.incoming = kindsIn(incoming), .outgoing = kindsIn(outgoing)};
}

// The two totals are taken from inside nested objects: {"totalIn": {"qty": "5", "amount": "100"}}
// leaves "100" in `totalIn`, and that quantity is not kept.
RECORD_TABLE(TurnoverRow, FIELD(itemId, LooseKey), FIELD(itemName, LooseString), FIELD(itemType, LooseString),
             FIELD(baseUnit, LooseString), FIELD(opening, LooseNested<StockFigure>),
             FIELD(incoming, TurnoverEntries), FIELD(outgoing, TurnoverEntries),
             member<&R::totalIn, LooseOptText>("totalIn.amount"), member<&R::totalOut, LooseOptText>("totalOut.amount"),
             FIELD(revaluation, LooseOptText), FIELD(closing, LooseNested<StockFigure>))

QString TurnoverRows::nameOf(qsizetype i) const {
    if (const std::optional<TurnoverRow>& made = readAlready(i))
        return made->itemName;
    return looseString(object(i), "itemName"_L1);
}

// Gives the same kinds whether or not the row has been read, without building figures for an
// unread one.
TurnoverKinds TurnoverRows::kindsOf(qsizetype i) const {
    if (const std::optional<TurnoverRow>& made = readAlready(i))
        return made->kinds();
    const QJsonObject row = object(i);
    return {.incoming = kindsIn(row.value("incoming"_L1)), .outgoing = kindsIn(row.value("outgoing"_L1))};
}

// Unlike in a row, `totalIn` and `totalOut` are plain values here, not objects with an amount.
RECORD_TABLE(TurnoverTotals, FIELD(opening, LooseOptText), FIELD(totalIn, LooseOptText),
             FIELD(totalOut, LooseOptText), FIELD(closing, LooseOptText))

RECORD_TABLE(StockTurnover, FIELD(totals, LooseNested<TurnoverTotals>), FIELD(rows, LazyRows<TurnoverRows>))

RECORD_TABLE(ItemCardMovement, FIELD(movementId, LooseKey), FIELD(documentId, LooseKey),
             FIELD(documentType, LooseString), FIELD(documentExternalNo, LooseOptText),
             FIELD(documentSupplierName, LooseOptString), FIELD(documentReasonCode, LooseOptString),
             FIELD(movementType, LooseString), FIELD(kind, LooseString), FIELD(occurredAt, LooseInstant),
             FIELD(actorName, LooseOptString), FIELD(quantity, LooseOptText), FIELD(unitCost, LooseOptText),
             FIELD(amount, LooseOptText), FIELD(balanceAfter, LooseOptText), FIELD(valueAfter, LooseOptText))

std::optional<QString> ItemCardRows::quantityOf(qsizetype i) const {
    // Must read the quantity as the table's `LooseOptText` does, or a row's layout could change
    // once it is read.
    if (const std::optional<ItemCardMovement>& made = readAlready(i))
        return made->quantity;
    return looseOptText(object(i).value("quantity"_L1));
}

RECORD_TABLE(ItemCardReport, FIELD(baseUnit, LooseString), FIELD(opening, LooseNested<StockFigure>),
             FIELD(closing, LooseNested<StockFigure>), FIELD(truncated, LooseTrue),
             FIELD(rows, LazyRows<ItemCardRows>))
