#include "ui/stock/doc_print.h"

#include "i18n/strings.h"
#include "ui/reports/report_export.h"

#include <QVariantList>

using namespace Qt::StringLiterals;

namespace {

// Named references for the first four, numeric ones for the apostrophe and the slash.
QString esc(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case u'&':
            out += u"&amp;"_s;
            break;
        case u'<':
            out += u"&lt;"_s;
            break;
        case u'>':
            out += u"&gt;"_s;
            break;
        case u'"':
            out += u"&quot;"_s;
            break;
        case u'\'':
            out += u"&#39;"_s;
            break;
        case u'/':
            out += u"&#47;"_s;
            break;
        default:
            out += ch;
        }
    }
    return out;
}

QString kindOf(const Strings& s, const QString& type) {
    return s.docs().kind(type).value_or(s.stock().documentType(type));
}

QString caption(const QString& name) {
    return u"<p><b>"_s + esc(name) + u":</b> "_s;
}

} // namespace

QString docsPrintHtml(const QWidget* context, const QString& title, const QList<DocRow>& rows, bool sums) {
    const Strings& s = Strings::of(context);
    const DocsTexts& d = s.docs();
    QString html =
        u"<!doctype html><html><head><meta charset=\"utf-8\"><title>"_s + esc(title) + u"</title><style>"_s;
    html +=
        u"@page{size:A4 portrait;margin:15mm}body{font-family:Arial,Helvetica,sans-serif;color:#111;font-size:11px}"_s
        u"h1{font-size:17px;margin:18px 0 6px}p{margin:0 0 3px}table{border-collapse:collapse;width:100%;margin-top:8px}"_s
        u"th,td{border:1px solid #999;padding:4px 6px;vertical-align:top}th{background:#eee;text-align:left}"_s
        u"td.n,th.n{text-align:right;white-space:nowrap}section{page-break-inside:avoid}"_s;
    html += u"</style></head><body>"_s;
    for (const DocRow& row : rows) {
        const QString heading = QString(kindOf(s, row.type) + u' ' + row.number).trimmed();
        html += u"<section><h1>"_s + esc(heading) + u"</h1>"_s;
        html += caption(d.colStatus()) + esc(DocStatusBadge::label(d, row.state, row.type)) + u"</p>"_s;
        html += caption(d.colDate()) + esc(row.date) + u"</p>"_s;
        if (!row.subtitle.isEmpty())
            html += u"<p>"_s + esc(row.subtitle) + u"</p>"_s;
        if (!row.warehouse.isEmpty())
            html += caption(d.colWarehouse()) + esc(row.warehouse) + u"</p>"_s;
        if (!row.author.isEmpty())
            html += caption(d.colWho()) + esc(row.author) + u"</p>"_s;
        if (sums && row.total)
            html += caption(d.colSum()) + esc(*row.total) + u"</p>"_s;
        if (row.lines && !row.lines->isEmpty()) {
            const bool sumColumn =
                sums && std::any_of(row.lines->begin(), row.lines->end(),
                                    [](const DocRowLine& l) { return l.amount.has_value(); });
            html += u"<table><thead><tr><th>№</th><th>"_s + esc(s.stock().colItem()) +
                    u"</th><th class=\"n\">"_s + esc(s.stock().colQty()) + u"</th>"_s;
            if (sumColumn)
                html += u"<th class=\"n\">"_s + esc(d.colSum()) + u"</th>"_s;
            html += u"</tr></thead><tbody>"_s;
            int number = 0;
            for (const DocRowLine& line : *row.lines) {
                html += u"<tr><td>"_s + QString::number(++number) + u"</td><td>"_s + esc(line.name) +
                        u"</td><td class=\"n\">"_s + esc(line.quantity) + u"</td>"_s;
                if (sumColumn)
                    html += u"<td class=\"n\">"_s + esc(line.amount.value_or(QString())) + u"</td>"_s;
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
    return printHtmlPage(context, c, title, docsPrintHtml(context, title, rows, sums));
}

QCoro::Task<void> excelDocs(QWidget* context, BusinessController& c, QString title, QString subjectTitle,
                            QList<DocRow> rows, bool sums) {
    const DocsTexts& d = Strings::of(context).docs();
    const QStringList header{d.colNo(),  d.colDate(), subjectTitle, d.colWarehouse(),
                             d.colSum(), d.colWho(),  d.colStatus()};
    QList<QVariantList> data;
    data.reserve(rows.size());
    for (const DocRow& row : rows)
        data.append(QVariantList{row.number, row.date, row.subtitle, row.warehouse,
                                 sums ? row.total.value_or(QString()) : QString(), row.author,
                                 DocStatusBadge::label(d, row.state, row.type)});
    return exportExcel(context, c, title, header, data);
}
