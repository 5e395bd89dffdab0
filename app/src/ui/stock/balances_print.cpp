/*
 * Builds the printable stock balance sheet as one HTML string. The text grows from top to bottom:
 * page start with the styles, heading, the network, warehouse and date lines, the table, then the
 * two signature lines. The warehouse list picks the table's shape, once for the captions and again
 * for the cells of each row, and the two choices have to stay in step. Nothing is kept between
 * calls.
 */
#include "ui/stock/balances_print.h"

#include "i18n/stock/goods_texts.h"
#include "i18n/stock/stock_texts.h"
#include "state/common/branch_records.h"
#include "ui/common/print_document.h"
#include "ui/stock/stock_common.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// An absent quantity becomes the no-value text. Otherwise qtyParts splits it into a main text and
// an optional second one, which goes in brackets after the first. The result is plain text, so the
// caller has to escape it.
QString qtyCell(const StockTexts& t, const std::optional<QString>& qty, const QString& unit) {
    if (!qty)
        return t.noValue();
    const QtyParts parts = qtyParts(t, qty, unit);
    return parts.second ? parts.main + u" ("_s + *parts.second + u')' : parts.main;
}

} // namespace

QString balancesPrintHtml(const QString& dateText, const GoodsTexts& goods, bool withCost,
                          const std::optional<QString>& networkName, const QString& place,
                          const QList<StockBalance>& rows, const StockTexts& stock,
                          const QList<Warehouse>& warehouses) {
    // Captions and cells are matched by position alone. With two warehouses and costs the table
    // has six columns: item, two warehouses, total, average price, value. A column added here
    // needs its cell at the same place in the row loop.
    QStringList captions{stock.colItem()};
    if (warehouses.isEmpty()) {
        captions << stock.colBalance() << stock.colReserved() << stock.colFree();
    } else {
        for (const Warehouse& w : warehouses)
            captions << w.name;
        captions << goods.total();
    }
    if (withCost)
        captions << stock.colAvgPrice() << stock.colValue();

    const QString style =
        print_style::page(u"A4 portrait", 15) + print_style::body(11) + u"h1{font-size:18px;margin:0 0 8px}p{margin:0 0 3px}"_s +
        print_style::table(10) + print_style::cells() + print_style::numberCells() + print_style::notes() +
        print_style::rowsAcrossPages() +
        u".signs{margin-top:28px;page-break-inside:avoid}.sign{display:flex;align-items:flex-end;margin-top:22px}"
        u".sign b{width:90px}.line{flex:1;border-bottom:1px solid "_s + print_style::ink +
        u";margin-left:12px;position:relative}.line span{position:absolute;top:4px;left:0;font-size:9px;color:"_s +
        print_style::muted + u'}';
    QString html = printPageStart(htmlEscaped(goods.balancesPrintTitle()), style);
    html += u"<h1>"_s + htmlEscaped(goods.balancesPrintTitle()) + u"</h1>"_s;
    if (networkName && !networkName->isEmpty())
        html += u"<p><b>"_s + htmlEscaped(goods.printOrganisation()) + u":</b> "_s + htmlEscaped(*networkName) + u"</p>"_s;
    html += u"<p><b>"_s + htmlEscaped(goods.printWarehouse()) + u":</b> "_s + htmlEscaped(place) + u"</p>"_s;
    html += u"<p><b>"_s + htmlEscaped(goods.printDate()) + u":</b> "_s + htmlEscaped(dateText) + u"</p>"_s;
    html += u"<table><thead><tr>"_s;
    for (qsizetype i = 0; i < captions.size(); ++i)
        html += (i == 0 ? u"<th>"_s : u"<th class=\"n\">"_s) + htmlEscaped(captions.at(i)) + u"</th>"_s;
    html += u"</tr></thead><tbody>"_s;
    for (const StockBalance& row : rows) {
        const QString& unit = row.baseUnit;
        QStringList kind;
        const QString type = stock.itemType(row.itemType);
        if (!type.isEmpty())
            kind << type;
        if (row.itemArticle && !row.itemArticle->isEmpty())
            kind << *row.itemArticle;
        // The name is escaped before the markup is joined to it, and the whole is written below as
        // it stands; escaping it again there would print the tags as text.
        QString item = htmlEscaped(row.itemName);
        if (!kind.isEmpty())
            item += u"<br><span class=\"k\">"_s + htmlEscaped(kind.join(u", "_s)) + u"</span>"_s;
        QStringList cells;
        if (warehouses.isEmpty()) {
            cells << qtyCell(stock, row.onHand, unit) << qtyCell(stock, row.reserved, unit)
                  << qtyCell(stock, row.available, unit);
        } else {
            // A warehouse with no entry for the item prints a zero quantity, while an absent total
            // prints the no-value text.
            for (const Warehouse& w : warehouses)
                cells << qtyCell(stock, row.qty.value(w.id, u"0"_s), unit);
            cells << qtyCell(stock, row.onHand, unit);
        }
        if (withCost) {
            if (const auto& cost = row.avgUnitCost) {
                const UnitCostParts parts = unitCostParts(stock, *cost, unit);
                cells << stock.costPer(parts.money, parts.unitWord);
            } else {
                cells << stock.noValue();
            }
            // Without a value the cell stays empty but is still added, so the row keeps its column
            // count.
            cells << (row.value ? tengeWholeOrAsIs(*row.value) : QString());
        }
        html += u"<tr><td>"_s + item + u"</td>"_s;
        for (const QString& cell : cells)
            html += u"<td class=\"n\">"_s + htmlEscaped(cell) + u"</td>"_s;
        html += u"</tr>"_s;
    }
    html += u"</tbody></table><div class=\"signs\">"_s;
    for (const QString& label : {goods.signedBy(), goods.checkedBy()})
        html += u"<div class=\"sign\"><b>"_s + htmlEscaped(label) + u"</b><div class=\"line\"><span>"_s +
                htmlEscaped(goods.signCaption()) + u"</span></div></div>"_s;
    html += u"</div></body></html>"_s;
    return html;
}
