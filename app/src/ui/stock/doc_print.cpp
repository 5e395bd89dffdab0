/*
 * Turns the rows of a document list into a printable HTML page or a spreadsheet. The page gives
 * each document a section with its lines, while the spreadsheet gives it a single row without
 * them. In both, sums decides whether amounts appear, and the status text comes from the same
 * label function.
 */
#include "ui/stock/doc_print.h"

#include "i18n/common/strings.h"
#include "ui/common/print_document.h"
#include "ui/common/report_export.h"

#include <QVariantList>

using namespace Qt::StringLiterals;

namespace {

// Falls back to the stock texts' name when the document texts have none for the type.
QString kindOf(const Strings& s, const QString& type) {
    return s.docs().kind(type).value_or(s.stock().documentType(type));
}

// Leaves the paragraph open: the caller appends the escaped value and the closing tag.
QString caption(const QString& name) {
    return u"<p><b>"_s + htmlEscaped(name) + u":</b> "_s;
}

} // namespace

QString docsPrintHtml(const QWidget* context, const QString& title, const QList<DocRow>& rows, bool sums) {
    const Strings& s = Strings::of(context);
    const DocsTexts& d = s.docs();
    const QString style = print_style::page(u"A4 portrait", 15) + print_style::body(11) +
                          u"h1{font-size:17px;margin:18px 0 6px}p{margin:0 0 3px}"_s + print_style::table(8) +
                          print_style::cells() + print_style::numberCells() + u"section{page-break-inside:avoid}"_s;
    QString html = printPageStart(htmlEscaped(title), style);
    for (const DocRow& row : rows) {
        // Trimming drops the space left over when the number is empty, so "Receipt " becomes
        // "Receipt".
        const QString heading = QString(kindOf(s, row.type) + u' ' + row.number).trimmed();
        html += u"<section><h1>"_s + htmlEscaped(heading) + u"</h1>"_s;
        html += caption(d.colStatus()) + htmlEscaped(DocStatusBadge::label(d, row.state, row.type)) + u"</p>"_s;
        html += caption(d.colDate()) + htmlEscaped(row.date) + u"</p>"_s;
        if (!row.subtitle.isEmpty())
            html += u"<p>"_s + htmlEscaped(row.subtitle) + u"</p>"_s;
        if (!row.warehouse.isEmpty())
            html += caption(d.colWarehouse()) + htmlEscaped(row.warehouse) + u"</p>"_s;
        if (!row.author.isEmpty())
            html += caption(d.colWho()) + htmlEscaped(row.author) + u"</p>"_s;
        if (sums && row.total)
            html += caption(d.colSum()) + htmlEscaped(*row.total) + u"</p>"_s;
        if (row.lines && !row.lines->isEmpty()) {
            // Decided once per document: a single line with an amount is enough to give the whole
            // table the column. With amounts of 5 and none, both lines get four cells, the second
            // ending in a blank one.
            const bool sumColumn =
                sums && std::any_of(row.lines->begin(), row.lines->end(),
                                    [](const DocRowLine& l) { return l.amount.has_value(); });
            html += u"<table><thead><tr><th>№</th><th>"_s + htmlEscaped(s.stock().colItem()) +
                    u"</th><th class=\"n\">"_s + htmlEscaped(s.stock().colQty()) + u"</th>"_s;
            if (sumColumn)
                html += u"<th class=\"n\">"_s + htmlEscaped(d.colSum()) + u"</th>"_s;
            html += u"</tr></thead><tbody>"_s;
            // Numbering starts again at 1 in each document.
            int number = 0;
            for (const DocRowLine& line : *row.lines) {
                html += u"<tr><td>"_s + QString::number(++number) + u"</td><td>"_s + htmlEscaped(line.name) +
                        u"</td><td class=\"n\">"_s + htmlEscaped(line.quantity) + u"</td>"_s;
                // Tests the same flag as the header, not the line's own amount, or the cells would
                // no longer match the headings.
                if (sumColumn)
                    html += u"<td class=\"n\">"_s + htmlEscaped(line.amount.value_or(QString())) + u"</td>"_s;
                html += u"</tr>"_s;
            }
            html += u"</tbody></table>"_s;
        }
        html += u"</section>"_s;
    }
    html += u"</body></html>"_s;
    return html;
}

QCoro::Task<void> printDocs(QWidget* context, BusinessController& c, QString title, QList<DocRow> rows,
                            bool sums) {
    // The HTML is complete before printing starts, so the rows are not needed after this call.
    return printHtmlPage(context, c, title, docsPrintHtml(context, title, rows, sums));
}

QCoro::Task<void> excelDocs(QWidget* context, BusinessController& c, QString title, QString subjectTitle,
                            QList<DocRow> rows, bool sums) {
    const DocsTexts& d = Strings::of(context).docs();
    // The order here must match the values appended below; the subject's title heads the subtitle
    // column.
    const QStringList header{d.colNo(),  d.colDate(), subjectTitle, d.colWarehouse(),
                             d.colSum(), d.colWho(),  d.colStatus()};
    QList<QVariantList> data;
    data.reserve(rows.size());
    // Without sums the column stays and its cells are blank, so a row has seven values either way.
    // A row without a total also gets a blank cell.
    for (const DocRow& row : rows)
        data.append(QVariantList{row.number, row.date, row.subtitle, row.warehouse,
                                 sums ? row.total.value_or(QString()) : QString(), row.author,
                                 DocStatusBadge::label(d, row.state, row.type)});
    return exportExcel(context, c, title, header, data);
}
