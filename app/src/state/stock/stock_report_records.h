#pragma once
// The stock reports read once: the turnover statement (GET /stock/reports/turnover) and an
// item's card over a period (GET /stock/reports/item-card). Quantities and amounts are the exact
// decimal texts the server sent (a JSON number by its digits); kinds, types and codes stay as
// they came; a member of another type reads as none. A report's rows are read when first asked
// for: a statement holds tens of thousands of items.

#include "state/common/lazy_records.h"
#include "state/common/record_info.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A balance or a turnover figure: a quantity in the item's base unit and its value in tenge.
struct StockFigure {
    std::optional<QString> qty;
    std::optional<QString> amount;

    RECORD_FIELDS(StockFigure)
    bool operator==(const StockFigure&) const = default;
};

enum class TurnoverSide { incoming, outgoing };

// What came in or went out by one kind of movement.
struct TurnoverEntry {
    QString kind;
    StockFigure figure;

    bool operator==(const TurnoverEntry&) const = default;
};

// The kinds a row has an entry of, in the row's own order.
struct TurnoverKinds {
    QStringList incoming;
    QStringList outgoing;
};

struct TurnoverRow {
    // Text, or a whole number's digits.
    QString itemId;
    QString itemName;
    QString itemType;
    QString baseUnit;
    StockFigure opening;
    // Objects only, in the server's order.
    QList<TurnoverEntry> incoming;
    QList<TurnoverEntry> outgoing;
    // The amounts of totalIn and totalOut.
    std::optional<QString> totalIn;
    std::optional<QString> totalOut;
    std::optional<QString> revaluation;
    StockFigure closing;

    // The first entry of the kind on the side; none without one.
    std::optional<TurnoverEntry> entryOf(TurnoverSide side, const QString& kind) const;
    TurnoverKinds kinds() const;
    RECORD_FIELDS(TurnoverRow)
    bool operator==(const TurnoverRow&) const = default;
};

class TurnoverRows : public JsonRows<TurnoverRow> {
public:
    using JsonRows::JsonRows;
    // What the search and the columns need of every row, without reading all of it.
    QString nameOf(qsizetype i) const;
    TurnoverKinds kindsOf(qsizetype i) const;
};

// The server's sums over the whole answer.
struct TurnoverTotals {
    std::optional<QString> opening;
    std::optional<QString> totalIn;
    std::optional<QString> totalOut;
    std::optional<QString> closing;

    RECORD_FIELDS(TurnoverTotals)
    bool operator==(const TurnoverTotals&) const = default;
};

struct StockTurnover {
    TurnoverTotals totals;
    // No rows: an empty report.
    TurnoverRows rows;

    RECORD_FIELDS(StockTurnover)
    bool operator==(const StockTurnover&) const = default;
};

// One movement of an item's card.
struct ItemCardMovement {
    // Ids as text, or a whole number's digits; "" for none.
    QString movementId;
    QString documentId;
    QString documentType;
    // A text or a number's digits.
    std::optional<QString> documentExternalNo;
    std::optional<QString> documentSupplierName;
    std::optional<QString> documentReasonCode;
    // "REVERSAL" on a line of a cancelling document.
    QString movementType;
    QString kind;
    std::optional<QDateTime> occurredAt;
    std::optional<QString> actorName;
    // Signed; "0" for a movement that changes only value.
    std::optional<QString> quantity;
    std::optional<QString> unitCost;
    // Signed money.
    std::optional<QString> amount;
    std::optional<QString> balanceAfter;
    std::optional<QString> valueAfter;

    RECORD_FIELDS(ItemCardMovement)
    bool operator==(const ItemCardMovement&) const = default;
};

class ItemCardRows : public JsonRows<ItemCardMovement> {
public:
    using JsonRows::JsonRows;
    // What lays the card out, without reading all of a row.
    std::optional<QString> quantityOf(qsizetype i) const;
};

struct ItemCardReport {
    QString baseUnit;
    StockFigure opening;
    StockFigure closing;
    // Only a truth value true: the server sent part of the period's movements.
    bool truncated = false;
    // In time order.
    ItemCardRows rows;

    RECORD_FIELDS(ItemCardReport)
    bool operator==(const ItemCardReport&) const = default;
};
