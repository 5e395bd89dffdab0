/*
 * Builds the shared pieces of a printed HTML page as strings: escaped values, the opening up to
 * the body, and the CSS rules, one group per function. A sheet joins the rules it wants into the
 * style argument of printPageStart(), then appends its content and closes the body and the page
 * itself. Nothing here keeps state, so the pieces can be made in any order.
 */
#include "ui/common/print_document.h"

using namespace Qt::StringLiterals;

// Named references for the first four, numeric ones for the apostrophe and the slash.
QString htmlEscaped(const QString& text) {
    // One pass over the source, so the "&" of a reference just written is not escaped again: "R&D"
    // gives "R&amp;D". Escaping that result a second time would give "R&amp;amp;D", so a value
    // goes through once.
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

QString printPageStart(const QString& escapedTitle, const QString& style) {
    return u"<!doctype html><html><head><meta charset=\"utf-8\"><title>"_s + escapedTitle +
           u"</title><style>"_s + style + u"</style></head><body>"_s;
}

namespace print_style {

QString page(QStringView size, int marginMm) {
    // The margin is written in millimetres, the unit applyPageStyle() looks for when it sets up
    // the printer.
    return u"@page{size:"_s + size + u";margin:"_s + QString::number(marginMm) + u"mm}"_s;
}

QString body(int fontPx) {
    return u"body{font-family:Arial,Helvetica,sans-serif;color:"_s + ink + u";font-size:"_s +
           QString::number(fontPx) + u"px}"_s;
}

QString table(int marginTopPx) {
    // The brace stays open until the margin is decided: 0 ends the rule at "width:100%}", 8 at
    // "width:100%;margin-top:8px}".
    QString rules = u"table{border-collapse:collapse;width:100%"_s;
    if (marginTopPx > 0)
        rules += u";margin-top:"_s + QString::number(marginTopPx) + u"px"_s;
    return rules + u'}';
}

QString cells() {
    return u"th,td{border:1px solid "_s + rule + u";padding:4px 6px;vertical-align:top}th{background:"_s +
           headFill + u";text-align:left}"_s;
}

QString numberCells() {
    return u"td.n,th.n{text-align:right;white-space:nowrap}"_s;
}

QString negativeCells() {
    return u"td.neg{color:"_s + negative + u'}';
}

QString totalRows() {
    return u"tr.t td{font-weight:bold;background:"_s + totalFill + u'}';
}

QString rowsAcrossPages() {
    return u"thead{display:table-header-group}tr{page-break-inside:avoid}"_s;
}

QString notes() {
    return u".k{color:"_s + muted + u";font-size:10px}"_s;
}

} // namespace print_style
