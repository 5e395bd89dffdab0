/*
 * Turns the menu's rows, as MenuRules::table gives them for the view, into a printed page or a
 * spreadsheet. Both ways share one title and one table: print wraps them in the HTML document from
 * printPage, while excel repacks the strings as variants. Each then passes the result to a common
 * export function and returns that function's task.
 */
#include "ui/menu/menu_export.h"

#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "ui/common/report_export.h"

#include <QVariantList>
#include <QWidget>

QString MenuExport::printPage(const QString& title, const QStringList& header, const QList<QStringList>& rows) {
    // The title and the header names are escaped like the cells, so a name such as Fish & Chips
    // prints as typed and can't break the markup.
    QString html =
        QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>") + title.toHtmlEscaped() +
        QStringLiteral("</title><style>body{font:12px sans-serif}table{border-collapse:collapse}"
                       "td,th{border:1px solid #999;padding:4px 8px;text-align:left}</style></head>"
                       "<body><h1>") +
        title.toHtmlEscaped() + QStringLiteral("</h1><table><tr>");
    for (const QString& cell : header)
        html += QStringLiteral("<th>") + cell.toHtmlEscaped() + QStringLiteral("</th>");
    html += QStringLiteral("</tr>");
    for (const QStringList& row : rows) {
        html += QStringLiteral("<tr>");
        for (const QString& cell : row)
            html += QStringLiteral("<td>") + cell.toHtmlEscaped() + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table></body></html>");
    return html;
}

QCoro::Task<void> MenuExport::print(QWidget* page, BusinessController& c, const MenuView& view,
                                    const MenuData& data) {
    const QString title = Strings::of(page).sectionName(QStringLiteral("menu"));
    const auto [header, rows] = MenuRules::table(view, data, Strings::of(page).finance().none());
    return printHtmlPage(page, c, title, printPage(title, header, rows));
}

QCoro::Task<void> MenuExport::excel(QWidget* page, BusinessController& c, const MenuView& view,
                                    const MenuData& data) {
    const QString title = Strings::of(page).sectionName(QStringLiteral("menu"));
    const auto [header, rows] = MenuRules::table(view, data, Strings::of(page).finance().none());
    // Each variant made here holds a string, so figures reach the sheet as the same text that
    // print shows.
    QList<QVariantList> cells;
    for (const QStringList& row : rows) {
        QVariantList line;
        for (const QString& cell : row)
            line.append(cell);
        cells.append(line);
    }
    return exportExcel(page, c, title, header, cells);
}
