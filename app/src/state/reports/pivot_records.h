#pragma once
// The pivot answer read once per answer: its rows and columns, the figures of their crossings
// and totals, looked up by index, and the period and place they cover.

#include "state/common/record_info.h"

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A measure key -> its value as exact decimal text (a number by its shortest digits); none for
// null or any other type. A measure the server left out reads as none too.
using PivotValues = QHash<QString, std::optional<QString>>;

// A result row or column: one value key and its name per field of the definition.
struct PivotLine {
    QStringList key;   // an entry that is neither text nor whole number reads as ""
    QStringList label; // the same
    RECORD_FIELDS(PivotLine)
    bool operator==(const PivotLine&) const = default;
};

struct PivotAnswer {
    QList<PivotLine> rows;
    QList<PivotLine> columns;
    QHash<qint64, PivotValues> cells; // (row << 32) | column
    QHash<int, PivotValues> rowTotals;
    QHash<int, PivotValues> columnTotals;
    PivotValues total;
    QString revenueBasis; // as it came
    QDate from;           // invalid when missing or not a date
    QDate to;
    QString scopeName;

    // The money measures are sums of dishes after discounts, without delivery.
    bool itemsBasis() const { return revenueBasis == QLatin1StringView("ITEMS"); }
    static qint64 pair(int row, int column) { return (qint64(row) << 32) | quint32(column); }
    const PivotValues* cell(int row, int column) const;
    static PivotAnswer fromJson(const QJsonObject& json);
};

// A saved view of the pivot, as listed and as a save answers it.
struct PivotView {
    QString id;
    QString name;
    bool shared = false;            // only a JSON true
    bool canEdit = true;            // only a JSON false takes it away
    QJsonObject definition;         // passed to the definition's own reader unread
    std::optional<QString> channel; // the definition's sales channel; none for all or an empty text

    RECORD_FIELDS(PivotView)
    bool operator==(const PivotView&) const = default;
};

// One value of a field that has figures in the period: the first key and label of a row of the
// one-field pivot the value filter asks for (a number or a truth value by its text).
struct PivotFieldValue {
    QString key;
    QString label;
    bool operator==(const PivotFieldValue&) const = default;
};
// The values in the answer's order; std::runtime_error when the rows are no list, a row is no
// object, or a row lacks its key or label list: the filter then shows the failure, not half a list.
QList<PivotFieldValue> pivotFieldValues(const QJsonObject& answer);
