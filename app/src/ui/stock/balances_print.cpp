#include "ui/stock/balances_print.h"

#include "i18n/goods.h"
#include "i18n/stock.h"
#include "state/models.h"
#include "ui/stock/stock_common.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString esc(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += u"&amp;"_s; break;
        case u'<': out += u"&lt;"_s; break;
        case u'>': out += u"&gt;"_s; break;
        case u'"': out += u"&quot;"_s; break;
        case u'\'': out += u"&#39;"_s; break;
        case u'/': out += u"&#47;"_s; break;
        default: out += c;
        }
    }
    return out;
}

std::optional<QString> textOf(const QJsonObject& row, const QString& key) {
    const QJsonValue v = row.value(key);
    if (v.isString())
        return v.toString();
    return std::nullopt;
}

QString qtyCell(const StockTexts& t, const std::optional<QString>& qty, const QString& unit) {
    if (!qty)
        return t.noValue();
    const QtyParts parts = qtyParts(t, qty, unit);
    return parts.second ? parts.main + u" ("_s + *parts.second + u')' : parts.main;
}

} // namespace

QString balancesPrintHtml(const QString& dateText, const GoodsTexts& goods, bool withCost,
                          const std::optional<QString>& networkName, const QString& place,
                          const QList<QJsonObject>& rows, const StockTexts& stock,
                          const QList<QJsonObject>& warehouses) {
    QStringList captions{stock.colItem()};
    if (warehouses.isEmpty()) {
        captions << stock.colBalance() << stock.colReserved() << stock.colFree();
    } else {
        for (const QJsonObject& w : warehouses)
            captions << w.value(u"name"_s).toString();
        captions << goods.total();
    }
    if (withCost)
        captions << stock.colAvgPrice() << stock.colValue();

    QString html = u"<!doctype html><html><head><meta charset=\"utf-8\"><title>"_s +
                   esc(goods.balancesPrintTitle()) + u"</title><style>"_s;
    html += u"@page{size:A4 portrait;margin:15mm}body{font-family:Arial,Helvetica,sans-serif;color:#111;font-size:11px}"_s;
    html += u"h1{font-size:18px;margin:0 0 8px}p{margin:0 0 3px}table{border-collapse:collapse;width:100%;margin-top:10px}"_s;
    html += u"th,td{border:1px solid #999;padding:4px 6px;vertical-align:top}th{background:#eee;text-align:left}"_s;
    html += u"td.n,th.n{text-align:right;white-space:nowrap}.k{color:#555;font-size:10px}"_s;
    html += u"thead{display:table-header-group}tr{page-break-inside:avoid}"_s;
    html += u".signs{margin-top:28px;page-break-inside:avoid}.sign{display:flex;align-items:flex-end;margin-top:22px}"_s;
    html += u".sign b{width:90px}.line{flex:1;border-bottom:1px solid #111;margin-left:12px;position:relative}"_s;
    html += u".line span{position:absolute;top:4px;left:0;font-size:9px;color:#555}"_s;
    html += u"</style></head><body>"_s;
    html += u"<h1>"_s + esc(goods.balancesPrintTitle()) + u"</h1>"_s;
    if (networkName && !networkName->isEmpty())
        html += u"<p><b>"_s + esc(goods.printOrganisation()) + u":</b> "_s + esc(*networkName) + u"</p>"_s;
    html += u"<p><b>"_s + esc(goods.printWarehouse()) + u":</b> "_s + esc(place) + u"</p>"_s;
    html += u"<p><b>"_s + esc(goods.printDate()) + u":</b> "_s + esc(dateText) + u"</p>"_s;
    html += u"<table><thead><tr>"_s;
    for (qsizetype i = 0; i < captions.size(); ++i)
        html += (i == 0 ? u"<th>"_s : u"<th class=\"n\">"_s) + esc(captions.at(i)) + u"</th>"_s;
    html += u"</tr></thead><tbody>"_s;
    for (const QJsonObject& row : rows) {
        const QString unit = row.value(u"baseUnit"_s).toString();
        QStringList kind;
        const QString type = stock.itemType(row.value(u"itemType"_s).toString());
        if (!type.isEmpty())
            kind << type;
        if (const auto article = textOf(row, u"itemArticle"_s); article && !article->isEmpty())
            kind << *article;
        QString item = esc(row.value(u"itemName"_s).toString());
        if (!kind.isEmpty())
            item += u"<br><span class=\"k\">"_s + esc(kind.join(u", "_s)) + u"</span>"_s;
        QStringList cells;
        if (warehouses.isEmpty()) {
            cells << qtyCell(stock, textOf(row, u"onHand"_s), unit)
                  << qtyCell(stock, textOf(row, u"reserved"_s), unit)
                  << qtyCell(stock, textOf(row, u"available"_s), unit);
        } else {
            const QJsonObject qty = row.value(u"qty"_s).toObject();
            for (const QJsonObject& w : warehouses) {
                const QJsonValue v = qty.value(w.value(u"id"_s).toString());
                cells << qtyCell(stock, v.isString() ? v.toString() : u"0"_s, unit);
            }
            cells << qtyCell(stock, textOf(row, u"onHand"_s), unit);
        }
        if (withCost) {
            if (const auto cost = textOf(row, u"avgUnitCost"_s)) {
                const UnitCostParts parts = unitCostParts(stock, *cost, unit);
                cells << stock.costPer(parts.money, parts.unitWord);
            } else {
                cells << stock.noValue();
            }
            const auto value = textOf(row, u"value"_s);
            cells << (value ? tengeWhole(*value) : QString());
        }
        html += u"<tr><td>"_s + item + u"</td>"_s;
        for (const QString& cell : cells)
            html += u"<td class=\"n\">"_s + esc(cell) + u"</td>"_s;
        html += u"</tr>"_s;
    }
    html += u"</tbody></table><div class=\"signs\">"_s;
    for (const QString& label : {goods.signedBy(), goods.checkedBy()})
        html += u"<div class=\"sign\"><b>"_s + esc(label) + u"</b><div class=\"line\"><span>"_s +
                esc(goods.signCaption()) + u"</span></div></div>"_s;
    html += u"</div></body></html>"_s;
    return html;
}
