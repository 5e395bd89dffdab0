/*
 * Turns a finished pivot table into a printed page, a CSV file or an Excel file. The three entry
 * points pivotPrint(), pivotCsv() and pivotExcel() take the same PivotTable and hand the result to
 * the shared print, save and export helpers. What they share is the split of cells by isNumber():
 * a PivotNumber is written as a number in the form its target needs, everything else as text.
 */
#include "ui/reports/pivot_export.h"

#include "i18n/common/strings.h"
#include "i18n/reports/reports_texts.h"
#include "state/common/business_controller.h"
#include "state/common/xlsx.h"
#include "ui/common/print_document.h"
#include "ui/common/report_cells.h"

#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

namespace {

// Compares the exact stored type, so a cell holding a bare int or double is treated as text.
bool isNumber(const QVariant& cell) {
    return cell.metaType() == QMetaType::fromType<PivotNumber>();
}

QString cellText(const QVariant& cell) {
    return cell.isValid() ? cell.toString() : QString();
}

// The whole text has to match: "-12.50" passes, while "+5", ".5" and "1e5" do not. The pattern is
// built once and kept.
bool plainDecimal(const QString& text) {
    static const QRegularExpression decimal(
        QRegularExpression::anchoredPattern(QStringLiteral("-?[0-9]+(\\.[0-9]+)?")));
    return decimal.match(text).hasMatch();
}

// A text a spreadsheet would take for a formula is kept a text by a leading apostrophe.
QString guarded(const QString& text) {
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        return u'\'' + text;
    return text;
}

// Numbers get a decimal comma, so "-1234.5" becomes "-1234,5"; a number without a value becomes an
// empty field.
QString csvField(const QVariant& cell) {
    QString text;
    if (isNumber(cell)) {
        const std::optional<QString> value = cell.value<PivotNumber>().value;
        if (value) {
            text = *value;
            text.replace(u'.', u',');
            // Tested on the original text with its point. A real negative number keeps its minus
            // unguarded, which would otherwise make it a text; a value that is no plain decimal is
            // guarded like text.
            if (!plainDecimal(*value))
                text = guarded(text);
        }
    } else {
        text = guarded(cellText(cell));
    }
    // Quoting comes after the guard, so the apostrophe stands inside the quotes. The semicolon is
    // the separator here, and inner quotes are doubled: a;"b" is written as "a;""b""".
    if (text.contains(u';') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r'))
        return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
    return text;
}

QString csvLine(const QVariantList& cells) {
    QStringList fields;
    fields.reserve(cells.size());
    for (const QVariant& cell : cells)
        fields.append(csvField(cell));
    return fields.join(u';');
}

} // namespace

// Returns a reference to one shared saver, so assigning to it changes how each later pivotCsv()
// saves.
FileSaver& csvSaver() {
    static FileSaver saver = saveWithDialog;
    return saver;
}

// Title, labels, cells and footer are escaped as they are put in, formatted numbers included, so
// characters such as < and & print as themselves.
QString pivotHtml(const PivotTable& table, const PivotFormat& format, const QString& footer) {
    const QString style = print_style::page(u"landscape", 12) + print_style::body(11) +
                          QStringLiteral("h1{font-size:18px;margin:0 0 6px}p{margin:0 0 3px}") +
                          print_style::table(10) + print_style::cells() +
                          QStringLiteral("td.n{text-align:right;white-space:nowrap}tr.total td{font-weight:bold;"
                                         "background:#f4f4f4}") +
                          print_style::rowsAcrossPages() + QStringLiteral(".printed{margin-top:10px;color:") +
                          print_style::muted + u'}';
    QString page = printPageStart(table.title.toHtmlEscaped(), style);
    page += QStringLiteral("<h1>") + table.title.toHtmlEscaped() + QStringLiteral("</h1>");
    for (const auto& [label, value] : table.meta)
        page += QStringLiteral("<p><b>") + label.toHtmlEscaped() + QStringLiteral(":</b> ") + value.toHtmlEscaped() +
                QStringLiteral("</p>");
    page += QStringLiteral("<table><thead><tr>");
    for (const QString& head : table.header)
        page += QStringLiteral("<th>") + head.toHtmlEscaped() + QStringLiteral("</th>");
    page += QStringLiteral("</tr></thead><tbody>");
    for (qsizetype i = 0; i < table.rows.size(); ++i) {
        // The last row is styled as the total merely by its position, so the table must come with
        // its totals last.
        page += i == table.rows.size() - 1 ? QStringLiteral("<tr class=\"total\">") : QStringLiteral("<tr>");
        for (const QVariant& cell : table.rows[i]) {
            if (isNumber(cell))
                page += QStringLiteral("<td class=\"n\">") + format(cell.value<PivotNumber>()).toHtmlEscaped() +
                        QStringLiteral("</td>");
            else
                page += QStringLiteral("<td>") + cellText(cell).toHtmlEscaped() + QStringLiteral("</td>");
        }
        page += QStringLiteral("</tr>");
    }
    page += QStringLiteral("</tbody></table><p class=\"printed\">") + footer.toHtmlEscaped() +
            QStringLiteral("</p></body></html>");
    return page;
}

// Order of the file: header, rows, an empty line, then the meta pairs, so the table itself starts
// at the first line.
QByteArray pivotCsvBytes(const PivotTable& table) {
    QStringList lines;
    QVariantList header;
    for (const QString& head : table.header)
        header.append(head);
    lines.append(csvLine(header));
    for (const QVariantList& row : table.rows)
        lines.append(csvLine(row));
    lines.append(QString());
    for (const auto& [label, value] : table.meta)
        lines.append(csvLine({label, value}));
    const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    // The leading bytes are the UTF-8 byte order mark, by which Excel recognises the encoding;
    // without it Cyrillic text may open garbled.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

// Not a coroutine itself: the footer and the page are made at the call, in the language of that
// moment, and the printing task is returned.
QCoro::Task<void> pivotPrint(QWidget* context, BusinessController& c, PivotTable table, PivotFormat format) {
    const QString footer = Strings::of(context).reports().pivotPrinted(reportToday(c));
    const QString page = pivotHtml(table, format, footer);
    return printHtmlPage(context, c, table.title, page);
}

// The bytes are made before the saver is called, so the file holds the table as it was at the
// call. The QPointer turns null if the widget is destroyed meanwhile.
QCoro::Task<void> pivotCsv(QWidget* context, BusinessController& c, PivotTable table) {
    const QString name = reportFileName(c, table.title, QStringLiteral(".csv"));
    return saveAndTell(
        QPointer<QWidget>(context), csvSaver(),
        SaveFile{
            .context = context, .dialogs = &c.fileDialogs(), .name = name, .bytes = pivotCsvBytes(table)},
        [](const ReportsTexts& texts, const QString& file) { return texts.fileSaved(file); });
}

QCoro::Task<void> pivotExcel(QWidget* context, BusinessController& c, PivotTable table) {
    QList<QVariantList> rows;
    // The extra one is the blank row between the table and the meta pairs.
    rows.reserve(table.rows.size() + table.meta.size() + 1);
    for (const QVariantList& row : table.rows) {
        QVariantList cells;
        cells.reserve(row.size());
        // Numbers go through excelNumber(), while text cells are passed on unchanged, without the
        // apostrophe that the CSV adds.
        for (const QVariant& cell : row)
            cells.append(isNumber(cell) ? excelNumber(cell.value<PivotNumber>().value) : cell);
        rows.append(cells);
    }
    rows.append(QVariantList());
    for (const auto& [label, value] : table.meta)
        rows.append({label, value});
    return exportExcel(context, c, table.title, table.header, rows);
}
