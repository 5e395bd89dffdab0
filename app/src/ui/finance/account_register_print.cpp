/*
 * Turns one register answer into two forms: an HTML page for printing and a header with rows for a
 * spreadsheet. Both walk the answer in the same order, an opening row, one row per entry and a
 * closing row with the totals, and both split a signed amount into an in and an out column. The
 * page has seven columns and escapes its texts; the sheet has nine and carries amounts as numbers.
 * Nothing is summed here: balances and totals are taken from the answer as they stand.
 */
#include "ui/finance/account_register_print.h"

#include "format/display_forms.h"
#include "i18n/accountant.h"
#include "i18n/strings.h"
#include "state/money.h"
#include "ui/common/print_document.h"
#include "ui/common/value_texts.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/account_register_screen.h"
#include "ui/finance/register_sides.h"
#include "ui/reports/report_export.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// Put together once, when the program's statics are set up, and shared by each print.
const QString kStyle = print_style::page(u"A4 landscape", 12) + print_style::body(11) +
                       u"h1{font-size:17px;margin:0 0 6px;text-align:center}p.c{text-align:center;margin:0 0 3px}"_s +
                       print_style::table(10) + print_style::cells() + print_style::numberCells() +
                       print_style::negativeCells() + print_style::totalRows() + print_style::rowsAcrossPages() +
                       print_style::notes();

QString textOf(const QJsonValue& value) {
    return str(value.toVariant());
}

// Wraps plain text as a JSON value so that it takes the same escaping path as fields of the
// answer.
QString e(const QString& text) {
    return htmlText(QJsonValue(text));
}

// One right-aligned money cell; red when the value is negative.
QString n(const std::optional<QString>& value) {
    // The sign is read from the decimal text, without converting it to a number. An absent value
    // still yields a cell, only an empty one, so the columns stay aligned.
    const bool negative = value && value->startsWith(u'-');
    return u"<td class=\"n"_s + (negative ? u" neg"_s : QString()) + u"\">"_s + (value ? e(tenge(*value)) : QString()) +
           u"</td>"_s;
}

QString dateOf(const QJsonValue& value) {
    return dmy(value.toVariant());
}

} // namespace

// Escapes after the conversion to text, so values from the answer can go straight into the markup.
QString htmlText(const QJsonValue& value) {
    return htmlEscaped(textOf(value));
}

// Each row must fill seven columns: four of text, then in, out and balance. A column added to the
// head has to be added to the entry rows and to the colspans of the opening and closing rows too.
QString registerPrintHtml(const Strings& strings, const QString& accountName, const QJsonObject& answer) {
    const AccountantTexts& a = strings.accountant();
    const FinanceTexts& f = strings.finance();
    const QString title = a.registerOf(accountName);
    QString html = printPageStart(e(title), kStyle);
    html += u"<h1>"_s + e(title) + u"</h1>"_s;
    html += u"<p class=\"c\">"_s +
            e(a.printPeriod(dateOf(answer.value(u"from")), dateOf(answer.value(u"to")))) + u"</p>"_s;
    html += u"<table><thead><tr>"_s;
    for (const QString& heading : {a.when(), a.colKind(), a.colSide(), a.colComment()})
        html += u"<th>"_s + e(heading) + u"</th>"_s;
    for (const QString& heading : {a.colIn(), f.expense(), f.cuColBalance()})
        html += u"<th class=\"n\">"_s + e(heading) + u"</th>"_s;
    html += u"</tr></thead><tbody>"_s;
    // One date, a caption across five columns and the balance make seven; the caption covers the
    // in and out columns, which have no figure yet.
    html += u"<tr class=\"t\"><td>"_s + e(dateOf(answer.value(u"from"))) + u"</td><td colspan=\"5\">"_s +
            e(a.opening()) + u"</td>"_s + n(registerAmount(answer.value(u"opening"))) + u"</tr>"_s;
    for (const QJsonValue& value : answer.value(u"lines").toArray()) {
        const QJsonObject entry = value.toObject();
        html += u"<tr><td>"_s + e(dateOf(entry.value(u"occurredAt"))) + u"</td>"_s;
        html += u"<td>"_s + e(kindWithNumber(a, entry)) + u"</td>"_s;
        html += u"<td>"_s + e(sideName(entry)) + u"</td>"_s;
        html += u"<td>"_s + htmlText(entry.value(u"comment")) + u"<br><span class=\"k\">"_s +
                htmlText(entry.value(u"postedByName")) + u"</span></td>"_s;
        const std::optional<QString> amount = registerAmount(entry.value(u"amount"));
        // A minus sends the amount to the out column without its sign: "-1500" gives an empty in
        // cell and 1500 under out, in plain ink. A positive or absent amount takes the in cell and
        // leaves out empty.
        if (amount && amount->startsWith(u'-'))
            html += u"<td></td>"_s + n(amount->mid(1));
        else
            html += n(amount) + u"<td></td>"_s;
        html += n(registerAmount(entry.value(u"balanceAfter"))) + u"</tr>"_s;
    }
    // Here the caption spans only three columns, because in and out carry the period's totals.
    html += u"<tr class=\"t\"><td>"_s + e(dateOf(answer.value(u"to"))) + u"</td><td colspan=\"3\">"_s +
            e(f.closingBalance()) + u"</td>"_s + n(registerAmount(answer.value(u"totalIn"))) +
            n(registerAmount(answer.value(u"totalOut"))) + n(registerAmount(answer.value(u"closing"))) +
            u"</tr></tbody></table>"_s;
    html += u"</body></html>"_s;
    return html;
}

// The order of these nine headings is the order in which registerExcelRows fills its cells; change
// both together.
QStringList registerExcelHeader(const Strings& strings) {
    const AccountantTexts& a = strings.accountant();
    const FinanceTexts& f = strings.finance();
    return {a.when(), a.posted(), a.colKind(), a.colSide(), a.colComment(), a.colIn(), f.expense(), f.cuColBalance(),
            f.whoPosted()};
}

// Each row has nine cells, with an empty QVariant where a column does not apply, so that figures
// stay under their headings.
QList<QVariantList> registerExcelRows(const Strings& strings, const QJsonObject& answer) {
    const AccountantTexts& a = strings.accountant();
    const FinanceTexts& f = strings.finance();
    QList<QVariantList> rows;
    rows.append({dateOf(answer.value(u"from")), QVariant(), a.opening(), QVariant(), QVariant(), QVariant(), QVariant(),
                 excelNumber(registerAmount(answer.value(u"opening"))), QVariant()});
    for (const QJsonValue& value : answer.value(u"lines").toArray()) {
        const QJsonObject entry = value.toObject();
        const std::optional<QString> amount = registerAmount(entry.value(u"amount"));
        // Same split as on the printed page: "-1500" becomes an empty in cell and 1500 under out,
        // so the out column holds positive figures.
        const bool out = amount && amount->startsWith(u'-');
        rows.append({dateOf(entry.value(u"occurredAt")), dateOf(entry.value(u"postedAt")),
                     kindWithNumber(a, entry, u" "_s), sideName(entry), textOf(entry.value(u"comment")),
                     out ? QVariant() : excelNumber(amount), out ? excelNumber(std::optional(amount->mid(1))) : QVariant(),
                     excelNumber(registerAmount(entry.value(u"balanceAfter"))), textOf(entry.value(u"postedByName"))});
    }
    // The totals stand in the sixth and seventh cells and the closing balance in the eighth, below
    // the entries' own figures.
    rows.append({dateOf(answer.value(u"to")), QVariant(), f.closingBalance(), QVariant(), QVariant(),
                 excelNumber(registerAmount(answer.value(u"totalIn"))), excelNumber(registerAmount(answer.value(u"totalOut"))),
                 excelNumber(registerAmount(answer.value(u"closing"))), QVariant()});
    return rows;
}
