/*
 * Builds the reconciliation act, the balance list and the operations page as HTML strings and
 * hands them to the report kit. Each page's function joins its body from small helpers, and _page
 * adds the style and the closing tags; the act and the operations page share one table. Text is
 * escaped exactly once, where it enters the markup: _e, day, heading and paragraph escape, while
 * cell and _page's body take markup that is ready.
 */
#include "ui/suppliers/supplier_print.h"

#include "i18n/common/strings.h"
#include "i18n/purchase/suppliers_texts.h"
#include "ui/common/print_document.h"
#include "ui/common/report_export.h"
#include "ui/suppliers/supplier_common.h"

using namespace Qt::StringLiterals;
using namespace supplier_common;

namespace supplier_print {

QString _e(const std::optional<QString>& text) {
    return text ? htmlEscaped(*text) : QString();
}

// The sign picks the class, and a zero may leave the content blank, but the cell itself is still
// written, so the columns stay in line.
QString _sum(const SupplierMoney& value, bool empty) {
    const QString cls = isNegative(value) ? u"n neg"_s : u"n"_s;
    const QString content = empty && isZeroMoney(value) ? QString() : _e(sumText(value));
    return u"<td class=\""_s + cls + u"\">"_s + content + u"</td>"_s;
}

// The title is escaped here but the body is inserted as it is, so callers must pass finished
// markup.
QString _page(const QString& title, const QString& body) {
    // Built on the first call and then reused, which works because it depends on neither argument.
    // The block of signatures is kept from being split between two sheets.
    static const QString style =
        print_style::page(u"A4 portrait", 15) + print_style::body(11) +
        u"h1{font-size:17px;margin:0 0 6px;text-align:center}p{margin:0 0 3px}p.c{text-align:center}"_s +
        print_style::table(10) + print_style::cells() + print_style::numberCells() + print_style::negativeCells() +
        print_style::totalRows() + print_style::rowsAcrossPages() + print_style::notes() +
        u".result{margin-top:12px;font-weight:bold}"
        u".signs{display:flex;gap:40px;margin-top:30px;page-break-inside:avoid}.side{flex:1}"
        u".line{border-bottom:1px solid "_s +
        print_style::ink + u";height:28px}.cap{font-size:9px;color:"_s + print_style::muted + u'}';
    return printPageStart(_e(title), style) + body + u"</body></html>"_s;
}

namespace {

// Takes text that is already escaped, or markup such as a name with a second line. Plain data
// passed here would be read as tags.
QString cell(const QString& escaped) {
    return u"<td>"_s + escaped + u"</td>"_s;
}

// Headings over sums carry the same class as the money cells below them.
QString heading(const QString& text, bool number = false) {
    return (number ? u"<th class=\"n\">"_s : u"<th>"_s) + _e(text) + u"</th>"_s;
}

QString day(const QString& ymdText) {
    return _e(dayText(ymdText));
}

// The text is escaped but the class is not, so the class must be a fixed word, as it is in the
// calls here.
QString paragraph(const QString& text, const QString& cls = {}) {
    return (cls.isEmpty() ? u"<p>"_s : u"<p class=\""_s + cls + u"\">"_s) + _e(text) + u"</p>"_s;
}

// Present and not empty, so that a caption is not printed with nothing after it.
bool given(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

} // namespace

// A table of five columns. The branch has no column of its own here, unlike in the spreadsheet: it
// goes under the document's title.
QString _operationRows(const SupplierLedger& ledger, const SupplierTexts& t) {
    QString html = u"<table><thead><tr>"_s + heading(t.colDate()) + heading(t.colDocument()) +
                   heading(t.colIncrease(), true) + heading(t.colDecrease(), true) +
                   heading(t.colSaldo(), true) + u"</tr></thead><tbody>"_s;
    // The two empty cells stand for increase and decrease, so that the opening balance falls in
    // the fifth column.
    html += u"<tr class=\"t\">"_s + cell(day(ledger.from)) + cell(_e(t.saldoStart())) + cell({}) + cell({}) +
            _sum(ledger.opening) + u"</tr>"_s;
    for (const SupplierLedgerEntry& entry : ledger.items) {
        QStringList additions;
        if (entry.restaurantName)
            additions << *entry.restaurantName;
        // The supplier is added only when it is not the one the ledger is about, as in the second
        // line on the screen.
        if (!entry.supplierName.isEmpty() && entry.supplierName != ledger.name)
            additions << entry.supplierName;
        QString document = _e(entry.title);
        // Title and additions are escaped separately and the tags put between them; escaping the
        // joined text would print the tags as words.
        if (!additions.isEmpty())
            document += u"<br><span class=\"k\">"_s + _e(additions.join(u", ")) + u"</span>"_s;
        // A zero increase or decrease is left blank, but a zero balance is printed: an operation
        // that settles the debt shows its decrease and a balance of zero.
        html += u"<tr>"_s + cell(day(entry.date)) + cell(document) + _sum(entry.increase, true) +
                _sum(entry.decrease, true) + _sum(entry.balance) + u"</tr>"_s;
    }
    // The caption joins two catalogue phrases, the second in lower case because it continues the
    // first. Totals are printed even at zero.
    html += u"<tr class=\"t\">"_s + cell(day(ledger.to)) +
            cell(_e(t.turnover() + u", "_s + t.saldoEnd().toLower())) + _sum(ledger.totalIncrease) +
            _sum(ledger.totalDecrease) + _sum(ledger.closing) + u"</tr>"_s;
    return html + u"</tbody></table>"_s;
}

} // namespace supplier_print

using namespace supplier_print;

namespace {

// The sign of the closing balance chooses the sentence: zero is settled, below zero is an advance,
// above zero is a debt.
QString resultSentence(const SupplierLedger& act, const SupplierTexts& t) {
    const QString end = dayText(act.to);
    const QString network = act.networkName.value_or(QString());
    if (isZeroMoney(act.closing))
        return t.settledOn(end);
    // The advance sentence gets the sum without its sign, so the first character is cut off:
    // "-1500" becomes "1500".
    if (isNegative(act.closing))
        return t.advanceOn(end, act.name, sumText(act.closing->mid(1)));
    return t.debtOn(end, network, act.name, sumText(act.closing));
}

QString side(const QString& party, const SupplierTexts& t) {
    return u"<div class=\"side\"><p><b>"_s + _e(t.fromSide(party)) + u"</b></p><div class=\"line\"></div>"_s +
           paragraph(t.signCaption(), u"cap"_s) + u"</div>"_s;
}

} // namespace

// Title, period and parties come first, then the supplier's details, the table, the result and the
// two signatures. A missing network name becomes an empty text.
QString actPrintHtml(const SupplierLedger& act, const SupplierTexts& t) {
    const QString network = act.networkName.value_or(QString());
    QString body = u"<h1>"_s + _e(t.actTitle()) + u"</h1>"_s +
                   paragraph(t.actPeriod(dayText(act.from), dayText(act.to)), u"c"_s) +
                   paragraph(t.actBetween(network, act.name), u"c"_s);
    // Tax number and bank details are each printed only when given; the check also guards the
    // dereference.
    if (given(act.taxId))
        body += paragraph(act.name + u", "_s + t.bin() + u' ' + *act.taxId);
    if (given(act.bankDetails))
        body += paragraph(t.bank() + u": "_s + *act.bankDetails);
    body += _operationRows(act, t);
    body += paragraph(resultSentence(act, t), u"result"_s);
    // The network signs on the left and the supplier on the right, in the order the parties are
    // named above.
    body += u"<div class=\"signs\">"_s + side(network, t) + side(act.name, t) + u"</div>"_s;
    return _page(t.actTitle(), body);
}

// The rows come from the caller, but the last row's sums are taken from balances and not added up
// from those rows.
QString balancePrintHtml(const SupplierBalances& balances, const QString& dayShown,
                         const std::optional<QString>& networkName, const QList<SupplierBalanceRow>& rows,
                         const SupplierTexts& t) {
    QString body = u"<h1>"_s + _e(t.pgBalance()) + u"</h1>"_s;
    if (given(networkName))
        body += paragraph(*networkName, u"c"_s);
    body += paragraph(t.onDate() + u": "_s + dayShown, u"c"_s);
    body += u"<table><thead><tr>"_s + heading(t.colSupplier()) + heading(t.colDebt(), true) +
            heading(t.colAdvance(), true) + heading(t.colBalance(), true) + u"</tr></thead><tbody>"_s;
    for (const SupplierBalanceRow& row : rows) {
        QString name = _e(row.name);
        if (given(row.taxId))
            name += u"<br><span class=\"k\">"_s + _e(t.bin() + u' ' + *row.taxId) + u"</span>"_s;
        // Debt and advance are blank at zero, so a supplier with a debt alone shows an empty
        // advance cell; the balance is printed in any case.
        body += u"<tr>"_s + cell(name) + _sum(row.debt, true) + _sum(row.advance, true) + _sum(row.balance) +
                u"</tr>"_s;
    }
    body += u"<tr class=\"t\">"_s + cell(_e(t.total())) + _sum(balances.totalDebt) +
            _sum(balances.totalAdvance) + _sum(balances.total) + u"</tr></tbody></table>"_s;
    return _page(t.pgBalance(), body);
}

// The same table as the act, under the supplier's name, without its details, result sentence or
// signatures.
QString operationsPrintHtml(const SupplierLedger& operations, const SupplierTexts& t) {
    const QString body = u"<h1>"_s + _e(t.openOperations()) + u"</h1>"_s +
                         paragraph(operations.name, u"c"_s) +
                         paragraph(t.actPeriod(dayText(operations.from), dayText(operations.to)), u"c"_s) +
                         _operationRows(operations, t);
    return _page(t.openOperations(), body);
}

// The whole page is built before the task is returned, in the language the context has at that
// moment. The same holds for the two functions below.
QCoro::Task<void> printAct(QWidget* context, BusinessController& c, SupplierLedger act) {
    const SupplierTexts& t = Strings::of(context).suppliers();
    return printHtmlPage(context, c, t.actTitle(), actPrintHtml(act, t));
}

QCoro::Task<void> printBalances(QWidget* context, BusinessController& c, SupplierBalances balances,
                                QString day, std::optional<QString> networkName,
                                QList<SupplierBalanceRow> rows) {
    const SupplierTexts& t = Strings::of(context).suppliers();
    return printHtmlPage(context, c, t.pgBalance(), balancePrintHtml(balances, day, networkName, rows, t));
}

QCoro::Task<void> printOperations(QWidget* context, BusinessController& c, SupplierLedger operations) {
    const SupplierTexts& t = Strings::of(context).suppliers();
    return printHtmlPage(context, c, t.openOperations(), operationsPrintHtml(operations, t));
}
