#pragma once
// Opening balances without state: the quantity and price rules of a typed or imported value,
// the exact amount of a line in tiyn, the line limit and the reader of the CSV table a user can
// import lines from. Nothing here throws on bad input and nothing passes through floating point:
// each line's quantity times its price is rounded half up to whole tiyn before lines are added,
// so a document's sum is always the sum of its shown line sums.

#include "state/common/money.h"
#include "state/purchase/supplier_catalogue_records.h"
#include "state/stock/inventory_item_records.h"
#include "state/stock/stock_document_records.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace opening_balance {

// The digits of a decimal text with the point removed, and how many of them follow the point.
struct ParsedDecimal {
    BigInt mantissa;
    int scale = 0;
};

// The quantity in its normal form (spaces dropped, "," read as "."), or none when it breaks the
// quantity rule: up to nine whole and six decimal digits, no sign, not zero.
std::optional<QString> _qty(const QString& typed);
// A plain decimal as the lines hold it (no comma, no sign), or none.
std::optional<ParsedDecimal> _parse(const QString& text);

} // namespace opening_balance

// The price in its normal form, or none: up to twelve whole and four decimal digits, not zero.
std::optional<QString> openingPriceOrNull(const QString& typed);

// The line's amount in tiyn, or none when the quantity or the price is missing or no plain decimal.
std::optional<BigInt> lineTiyn(const QJsonValue& qty, const QJsonValue& unitPrice);
// "1234.56" for 123456 tiyn, "-0.05" for -5.
QString tiynText(qint64 tiyn);
QString tiynText(const BigInt& tiyn);
// The line's amount as money text, or none when the quantity or the price is missing or is no
// plain decimal (digits, an optional point and decimals; no sign).
std::optional<QString> lineSum(const QJsonValue& qty, const QJsonValue& unitPrice);
// The sum over the lines' "qty" and "unitPrice"; a line without an amount adds nothing.
QString documentSum(const QList<QJsonObject>& lines);
// The line's amount as money text, or none, as lineSum gives it.
std::optional<QString> draftLineSum(const StockDraftLine& line);
// The sum over the editor's lines, as documentSum gives it.
QString draftLinesSum(const QList<StockDraftLine>& lines);

// At most this many lines in one opening-balance document.
inline constexpr int openingLineLimit = 500;
// Whether the lines already there and those to add exceed the limit.
bool openingOverLimit(qsizetype already, qsizetype adding);

// One record of a CSV text: the physical line it starts on (from 1) and its trimmed cells.
struct CsvRecord {
    int line = 0;
    QStringList cells;
    // A double quote opened in this record is never closed: the rest of the text went into it.
    bool unclosedQuote = false;
};

// ";" when the first non-blank line holds one, else a tab when it holds one, else ",".
QChar csvDelimiter(const QString& text);
// The records of the text that hold at least one non-empty cell, in order.
QList<CsvRecord> splitCsvLines(const QString& text);

// Why a data row of an imported table cannot be taken; the ui words it.
struct CsvProblem {
    enum class Kind {
        openQuote,    // a quote never closed
        decimalComma, // five or more cells in a comma-separated table: a price written with ","
        moreColumns,  // five or more cells
        fourColumns,  // fewer than four filled cells
        noItem,       // cell: no item has that code or name
        several,      // cell: several items have that name
        tracked,      // the item keeps lots or expiry dates
        badQty,       // cell
        badUnit,      // cell; units: the unit codes the item allows
        badPrice,     // cell
        repeat,       // the item is in the document or in an earlier row
    };
    Kind kind = Kind::openQuote;
    QString cell{};
    QStringList units{};

    bool operator==(const CsvProblem&) const = default;
};

// One data row of an imported table. It is good exactly when it has no problem.
struct CsvRow {
    int line = 0;
    std::optional<InventoryItem> item{};
    std::optional<QString> qty{};
    std::optional<QString> unit{};
    std::optional<QString> unitPrice{};
    std::optional<CsvProblem> problem{};

    bool good() const { return !problem.has_value(); }
    // The opening-balance line of a good row; imported lines carry no lot or expiry.
    StockDraftLine toLine() const;
};

// A new opening-balance document of one warehouse, as it is created. No day: the server's now.
struct OpeningBalanceDraft {
    QString warehouseId;
    std::optional<QDateTime> occurredAt;
    // Sent trimmed, and only when something is left.
    QString comment;
    QList<StockDraftLine> lines;

    QJsonObject toJson() const;
};

// What an imported table's rows are read against: the active items the server listed, its
// measurement units and the items the document holds already.
struct OpeningCsvKnown {
    QList<InventoryItem> items;
    QList<MeasureUnit> units;
    QSet<QString> takenItemIds{};
};

// The rows of a decoded table, one per data record, in file order.
QList<CsvRow> readOpeningCsv(const QString& text, const OpeningCsvKnown& known);
