/*
 * Turns a loaded register answer into two forms of the same table: an HTML page with seven columns
 * and spreadsheet rows with nine. Both start with the opening balance, give one row per entry and
 * end with the totals and the closing balance, and both split the signed amount into an in and an
 * out column. The functions keep no state; kindWithNumber() and sideName() word the entries. A
 * change of columns has to be made in the headings, the entry rows and the opening and closing
 * rows together.
 */
#include "ui/finance/registers/account_register_print.h"

#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/accountant_texts.h"
#include "state/common/money.h"
#include "state/finance/account_register_records.h"
#include "ui/common/print_document.h"
#include "ui/common/report_export.h"
#include "ui/common/value_texts.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/registers/account_register_screen.h"
#include "ui/finance/registers/register_sides.h"

using namespace Qt::StringLiterals;

namespace {

// Put together from the shared print pieces; the heading and the centred period line p.c get their
// rules here.
const QString kStyle = print_style::page(u"A4 landscape", 12) + print_style::body(11) +
                       u"h1{font-size:17px;margin:0 0 6px;text-align:center}p.c{text-align:center;margin:0 0 3px}"_s +
                       print_style::table(10) + print_style::cells() + print_style::numberCells() +
                       print_style::negativeCells() + print_style::totalRows() + print_style::rowsAcrossPages() +
                       print_style::notes();

QString e(const QString& text) {
    return htmlEscaped(text);
}

// One right-aligned money cell; red when the value is negative.
QString n(const std::optional<QString>& value) {
    // The sign is read from the first character of the text, so "-200" is red and an absent value
    // gives an empty, plain cell.
    const bool negative = value && value->startsWith(u'-');
    return u"<td class=\"n"_s + (negative ? u" neg"_s : QString()) + u"\">"_s + (value ? e(tenge(*value)) : QString()) +
           u"</td>"_s;
}

// An empty text stays empty rather than going to dmy() as a QVariant.
QString dateOf(const QString& text) {
    return text.isEmpty() ? QString() : dmy(QVariant(text));
}

} // namespace

QString registerPrintHtml(const Strings& strings, const QString& accountName, const AccountRegister& answer) {
    const AccountantTexts& a = strings.accountant();
    const FinanceTexts& f = strings.finance();
    const QString title = a.registerOf(accountName);
    QString html = printPageStart(e(title), kStyle);
    html += u"<h1>"_s + e(title) + u"</h1>"_s;
    html += u"<p class=\"c\">"_s + e(a.printPeriod(dateOf(answer.from), dateOf(answer.to))) + u"</p>"_s;
    html += u"<table><thead><tr>"_s;
    for (const QString& heading : {a.when(), a.colKind(), a.colSide(), a.colComment()})
        html += u"<th>"_s + e(heading) + u"</th>"_s;
    for (const QString& heading : {a.colIn(), f.expense(), f.cuColBalance()})
        html += u"<th class=\"n\">"_s + e(heading) + u"</th>"_s;
    html += u"</tr></thead><tbody>"_s;
    // Date, label over five columns and balance: 1 + 5 + 1 = 7, the width of the heading row.
    html += u"<tr class=\"t\"><td>"_s + e(dateOf(answer.from)) + u"</td><td colspan=\"5\">"_s +
            e(a.opening()) + u"</td>"_s + n(answer.opening) + u"</tr>"_s;
    for (const AccountRegisterLine& entry : answer.lines) {
        html += u"<tr><td>"_s + e(dateOf(entry.occurredAt)) + u"</td>"_s;
        html += u"<td>"_s + e(kindWithNumber(a, entry)) + u"</td>"_s;
        html += u"<td>"_s + e(sideName(entry)) + u"</td>"_s;
        html += u"<td>"_s + e(entry.comment.value_or(QString())) + u"<br><span class=\"k\">"_s +
                e(entry.postedByName) + u"</span></td>"_s;
        // The sign picks the column: "-1500" leaves the in cell empty and puts "1500" under out,
        // without its minus and so not in red. An absent amount takes the second branch and leaves
        // both cells empty.
        const std::optional<QString>& amount = entry.amount;
        if (amount && amount->startsWith(u'-'))
            html += u"<td></td>"_s + n(amount->mid(1));
        else
            html += n(amount) + u"<td></td>"_s;
        html += n(entry.balanceAfter) + u"</tr>"_s;
    }
    // The label spans three columns here because the totals fill in and out: 1 + 3 + 3 = 7.
    html += u"<tr class=\"t\"><td>"_s + e(dateOf(answer.to)) + u"</td><td colspan=\"3\">"_s +
            e(f.closingBalance()) + u"</td>"_s + n(answer.totalIn) + n(answer.totalOut) + n(answer.closing) +
            u"</tr></tbody></table>"_s;
    html += u"</body></html>"_s;
    return html;
}

QStringList registerExcelHeader(const Strings& strings) {
    const AccountantTexts& a = strings.accountant();
    const FinanceTexts& f = strings.finance();
    return {a.when(), a.posted(), a.colKind(), a.colSide(), a.colComment(), a.colIn(), f.expense(), f.cuColBalance(),
            f.whoPosted()};
}

QList<QVariantList> registerExcelRows(const Strings& strings, const AccountRegister& answer) {
    const AccountantTexts& a = strings.accountant();
    const FinanceTexts& f = strings.finance();
    QList<QVariantList> rows;
    // Nine cells in the order of registerExcelHeader(); the balance is the eighth, so the empty
    // ones before it hold its place.
    rows.append({dateOf(answer.from), QVariant(), a.opening(), QVariant(), QVariant(), QVariant(), QVariant(),
                 excelNumber(answer.opening), QVariant()});
    for (const AccountRegisterLine& entry : answer.lines) {
        const std::optional<QString>& amount = entry.amount;
        // The amount is dereferenced below when this is true, so outgoing() has to imply that
        // there is an amount.
        const bool out = entry.outgoing();
        rows.append({dateOf(entry.occurredAt), dateOf(entry.postedAt), kindWithNumber(a, entry, u" "_s),
                     sideName(entry), entry.comment.value_or(QString()),
                     out ? QVariant() : excelNumber(amount),
                     out ? excelNumber(std::optional(amount->mid(1))) : QVariant(),
                     excelNumber(entry.balanceAfter), entry.postedByName});
    }
    rows.append({dateOf(answer.to), QVariant(), f.closingBalance(), QVariant(), QVariant(),
                 excelNumber(answer.totalIn), excelNumber(answer.totalOut), excelNumber(answer.closing),
                 QVariant()});
    return rows;
}
