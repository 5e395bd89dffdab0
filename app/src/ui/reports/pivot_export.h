#pragma once
// A table prepared for export as it is shown (header, rows with the totals row last, and lines
// that describe it), and its three writers: a printable landscape page, a semicolon-separated
// CSV file and a spreadsheet. The CSV and spreadsheet writers carry the server's values as
// given; only the printed page formats numbers, through the caller's formatter.

#include "ui/common/report_export.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <utility>

class BusinessController;
class QWidget;

// A numeric cell: the measure it belongs to and the value as the server sent it (a decimal text,
// a count by its digits), none when missing.
struct PivotNumber {
    QString measure;
    std::optional<QString> value;
};
Q_DECLARE_METATYPE(PivotNumber)

struct PivotTable {
    QString title;
    QStringList header;
    // Cells: a QString, a PivotNumber, or an invalid QVariant for an empty cell. The last row
    // is the totals row.
    QList<QVariantList> rows;
    QList<std::pair<QString, QString>> meta;
};

using PivotFormat = std::function<QString(const PivotNumber&)>;

FileSaver& csvSaver();

// The complete printable page.
QString pivotHtml(const PivotTable& table, const PivotFormat& format, const QString& footer);
// The CSV file: a UTF-8 byte-order mark, CR LF after every line, the rows, an empty line and
// the describing lines. A text that a spreadsheet would read as a formula gets a leading
// apostrophe.
QByteArray pivotCsvBytes(const PivotTable& table);

// Never throw: the outcome is shown on the context while it is there.
QCoro::Task<void> pivotPrint(QWidget* context, BusinessController& c, PivotTable table, PivotFormat format);
QCoro::Task<void> pivotCsv(QWidget* context, BusinessController& c, PivotTable table);
QCoro::Task<void> pivotExcel(QWidget* context, BusinessController& c, PivotTable table);
