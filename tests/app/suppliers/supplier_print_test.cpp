// The printed supplier pages compared whole with the HTML they must be: escaped texts, blank
// zero movements but printed zero balances, the notes under a document, the result sentence.
#include "i18n/purchase/suppliers_texts.h"
#include "i18n/purchase/suppliers_texts_kk.h"
#include "test_main.h"
#include "ui/suppliers/supplier_print.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The name carries & < > " ' and /, the same characters the escape test checks, so a page that
// prints it raw in one place differs from the expected HTML.
const QString kName = u"A&B <\"Ко'\"> / ТОО"_s;
// Escaped by hand and not through `_e`, so the whole-page tests still fail if `_e` itself starts
// to give something else.
const QString kNameHtml = u"A&amp;B &lt;&quot;Ко&#39;&quot;&gt; &#47; ТОО"_s;

// Part of the whole-page comparisons, so a change to the printed style sheet, even one space, must
// be repeated here. The neighbouring literals are joined with nothing between them, which is why a
// property may be split over two lines: `font-` and `size:9px` become `font-size:9px`.
const QString kStyle = u"@page{size:A4 portrait;margin:15mm}body{font-family:Arial,Helvetica,sans-serif;color:#111;"
                       "font-size:11px}h1{font-size:17px;margin:0 0 6px;text-align:center}p{margin:0 0 3px}"
                       "p.c{text-align:center}table{border-collapse:collapse;width:100%;margin-top:10px}th,td{border:"
                       "1px solid #999;padding:4px 6px;vertical-align:top}th{background:#eee;text-align:left}td.n,th.n"
                       "{text-align:right;white-space:nowrap}td.neg{color:#b42318}tr.t td{font-weight:bold;background:"
                       "#f6f6f6}thead{display:table-header-group}tr{page-break-inside:avoid}.k{color:#555;font-size:"
                       "10px}.result{margin-top:12px;font-weight:bold}.signs{display:flex;gap:40px;margin-top:30px;"
                       "page-break-inside:avoid}.side{flex:1}.line{border-bottom:1px solid #111;height:28px}.cap{font-"
                       "size:9px;color:#555}"_s;

// Money as printed: digits grouped by no-break spaces, then the tenge sign.
QString m(const QString& digits) {
    // The parameter is const and `replace` changes its string in place, hence the copy. `1 500`
    // becomes 1, U+00A0, 500, U+00A0, ₸, so neither space can break the line. A minus is no part
    // of this: for a negative amount the expected text puts `-` in front of the call.
    return QString(digits).replace(u' ', u'\u00a0') + u"\u00a0₸"_s;
}

// Title and body go in as they are, so a caller must pass text that is already escaped.
QString page(const QString& title, const QString& body) {
    return u"<!doctype html><html><head><meta charset=\"utf-8\"><title>"_s + title + u"</title><style>"_s + kStyle +
           u"</style></head><body>"_s + body + u"</body></html>"_s;
}

// The rows add up to zero: 1000 + 500 - 1500 = 0. The closing is a separate argument and the tests
// also pass amounts such as `-250.50`, so the expected pages rely on the closing being printed as
// given, not worked out again from the rows.
SupplierLedger ledger(const QString& closing) {
    SupplierLedger l;
    l.name = kName;
    l.from = u"2025-03-01"_s;
    l.to = u"2025-03-31"_s;
    l.opening = u"1000.00"_s;
    l.totalIncrease = u"500.00"_s;
    l.totalDecrease = u"1500.00"_s;
    l.closing = closing;
    // The rows differ in the note under the document. The first has a restaurant and the ledger's
    // own supplier, so the note is the restaurant alone; the second names another supplier, which
    // is printed; the third has neither and gets no note. Its balance of `-0.00` must come out as
    // a plain 0 without the `neg` class.
    l.items = {{.date = u"2025-03-05"_s, .title = u"Приход №1"_s, .restaurantName = u"Абая"_s, .supplierName = kName,
                .increase = u"500.00"_s, .decrease = u"0.00"_s, .balance = u"1500.00"_s},
               {.date = u"2025-03-10"_s, .title = u"Оплата"_s, .supplierName = u"Другой"_s, .increase = u"0.00"_s,
                .decrease = u"1500.00"_s, .balance = u"0.00"_s},
               {.date = u"2025-03-20"_s, .title = u"Возврат"_s, .supplierName = kName, .increase = u"0.00"_s,
                .decrease = u"0.00"_s, .balance = u"-0.00"_s}};
    return l;
}

// Ends after the two turnover cells of the last row, because the closing cell differs from test to
// test. Whoever uses it must add that cell and then close the row, the body and the table. The
// opening row's two empty cells have no class, while a blank movement keeps `class="n"`; the
// comparison sees that difference.
const QString kTable =
    u"<table><thead><tr><th>Дата</th><th>Документ</th><th class=\"n\">Долг вырос</th><th class=\"n\">Оплачено, "
    "возвращено</th><th class=\"n\">Остаток</th></tr></thead><tbody>"
    "<tr class=\"t\"><td>01.03.2025</td><td>Сальдо на начало</td><td></td><td></td><td class=\"n\">"_s +
    m(u"1 000"_s) +
    u"</td></tr><tr><td>05.03.2025</td><td>Приход №1<br><span class=\"k\">Абая</span></td><td class=\"n\">"_s +
    m(u"500"_s) + u"</td><td class=\"n\"></td><td class=\"n\">"_s + m(u"1 500"_s) +
    u"</td></tr><tr><td>10.03.2025</td><td>Оплата<br><span class=\"k\">Другой</span></td><td class=\"n\"></td>"
    "<td class=\"n\">"_s +
    m(u"1 500"_s) + u"</td><td class=\"n\">"_s + m(u"0"_s) +
    u"</td></tr><tr><td>20.03.2025</td><td>Возврат</td><td class=\"n\"></td><td class=\"n\"></td><td class=\"n\">"_s +
    m(u"0"_s) +
    u"</td></tr><tr class=\"t\"><td>31.03.2025</td><td>Обороты за период, сальдо на конец</td><td class=\"n\">"_s +
    m(u"500"_s) + u"</td><td class=\"n\">"_s + m(u"1 500"_s) + u"</td>"_s;

// The party is inserted unescaped, so the supplier is passed as `kNameHtml` and not as `kName`.
QString side(const QString& party) {
    return u"<div class=\"side\"><p><b>От "_s + party +
           u"</b></p><div class=\"line\"></div><p class=\"cap\">подпись</p></div>"_s;
}

} // namespace

// QtTest runs the private slots as tests and feeds a slot from the one of the same name ending in
// `_data`. As the `Q_OBJECT` class stands in a .cpp, its moc output has to be included after it,
// at the end of the file.
class SupplierPrintTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void escapesEveryMarkupCharacter() {
        // The ampersand has to be replaced before the others. Done last, it would hit the fresh
        // entities too and turn `&lt;` into `&amp;lt;`, which this comparison would catch.
        QCOMPARE(supplier_print::_e(u"a&b<c>d\"e'f/g h"_s), u"a&amp;b&lt;c&gt;d&quot;e&#39;f&#47;g h"_s);
        // A missing value gives an empty text, so optional fields can be passed without a check.
        QCOMPARE(supplier_print::_e(std::nullopt), QString());
    }

    void theActWhole() {
        SupplierLedger act = ledger(u"0.00"_s);
        // The act needs what a bare ledger lacks: the network as the other party, and the tax id
        // and bank details for their two paragraphs. The slash in the bank details shows that this
        // field is escaped as well.
        act.networkName = u"Сеть"_s;
        act.taxId = u"123456789012"_s;
        act.bankDetails = u"KZ01 / Халык"_s;
        const QString body =
            u"<h1>Акт сверки взаимных расчётов</h1><p class=\"c\">за период с 01.03.2025 по 31.03.2025</p>"
            "<p class=\"c\">между Сеть и "_s +
            kNameHtml + u"</p><p>"_s + kNameHtml + u", БИН 123456789012</p><p>Реквизиты: KZ01 &#47; Халык</p>"_s +
            kTable + u"<td class=\"n\">"_s + m(u"0"_s) +
            u"</td></tr></tbody></table><p class=\"result\">На 31.03.2025 взаиморасчёты закрыты</p>"
            "<div class=\"signs\">"_s +
            side(u"Сеть"_s) + side(kNameHtml) + u"</div>"_s;
        // The whole string is compared, so the order of the parts counts too: heading, period,
        // parties, details, table, result, and then the signatures with the network before the
        // supplier.
        QCOMPARE(actPrintHtml(act, SupplierTexts()), page(u"Акт сверки взаимных расчётов"_s, body));
    }

    void theActsResultSentence_data() {
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("settled") << u"0.00"_s << u"<td class=\"n\">"_s + m(u"0"_s)
                                 << u"На 31.03.2025 взаиморасчёты закрыты"_s;
        // A zero with a minus is still a zero: settled, and not printed red.
        QTest::newRow("-0.00") << u"-0.00"_s << u"<td class=\"n\">"_s + m(u"0"_s)
                               << u"На 31.03.2025 взаиморасчёты закрыты"_s;
        // Amounts are printed in whole tenge, so 250.50 becomes 251. In the cell the minus stands
        // before the number and the class turns it red; in the sentence the word for an advance
        // replaces the minus.
        QTest::newRow("an advance") << u"-250.50"_s << u"<td class=\"n neg\">-"_s + m(u"251"_s)
                                    << u"На 31.03.2025 аванс у "_s + kNameHtml + u": "_s + m(u"251"_s);
        // The other side of the rounding: 1500.49 goes down to 1 500. This sentence names both
        // parties, the network as the one that owes.
        QTest::newRow("a debt") << u"1500.49"_s << u"<td class=\"n\">"_s + m(u"1 500"_s)
                                << u"На 31.03.2025 долг Сеть перед "_s + kNameHtml + u": "_s + m(u"1 500"_s);
    }
    void theActsResultSentence() {
        QFETCH(QString, closing);
        QFETCH(QString, cell);
        QFETCH(QString, sentence);
        SupplierLedger act = ledger(closing);
        act.networkName = u"Сеть"_s;
        const QString html = actPrintHtml(act, SupplierTexts());
        // Cell, closing tags and sentence are searched for as one piece. That ties the amount to
        // the last cell of the table and the sentence to the place right after it, so an equal
        // amount in another row can't satisfy the check. On failure the page itself is shown.
        QVERIFY2(html.contains(cell + u"</td></tr></tbody></table><p class=\"result\">"_s + sentence + u"</p>"_s),
                 qPrintable(html));
        // Without a tax id and bank details there are no lines for them.
        QVERIFY(!html.contains(u"БИН"_s));
        QVERIFY(!html.contains(u"Реквизиты"_s));
    }

    void theOperationsWhole() {
        // Same table as in the act, but with the supplier alone in the heading and neither a
        // result sentence nor signatures after it. The closing of -10.00 gives the red cell.
        const QString body = u"<h1>Операции поставщика</h1><p class=\"c\">"_s + kNameHtml +
                             u"</p><p class=\"c\">за период с 01.03.2025 по 31.03.2025</p>"_s + kTable +
                             u"<td class=\"n neg\">-"_s + m(u"10"_s) + u"</td></tr></tbody></table>"_s;
        QCOMPARE(operationsPrintHtml(ledger(u"-10.00"_s), SupplierTexts()), page(u"Операции поставщика"_s, body));
    }

    void theBalancesWhole_data() {
        QTest::addColumn<std::optional<QString>>("network");
        QTest::addColumn<QString>("line");
        QTest::newRow("a network") << std::optional<QString>(u"Сеть <1>"_s) << u"<p class=\"c\">Сеть &lt;1&gt;</p>"_s;
        QTest::newRow("no network") << std::optional<QString>() << u""_s;
        // An empty network name counts as none: the line is left out, not printed as an empty
        // paragraph.
        QTest::newRow("an empty network") << std::optional<QString>(u""_s) << u""_s;
    }
    void theBalancesWhole() {
        QFETCH(std::optional<QString>, network);
        QFETCH(QString, line);
        // The totals come from this record and the lines from the separate `rows` list, so `items`
        // stays unset here. 1000 - 300 = 700 is the total the last line shows.
        SupplierBalances balances;
        balances.totalDebt = u"1000.00"_s;
        balances.totalAdvance = u"300.00"_s;
        balances.total = u"700.00"_s;
        // The first supplier has a tax id and gets a note under the name; the second has none and
        // gets no note. Zero debt and zero advance become blank cells, while the balance of -300
        // is printed with its minus and the `neg` class.
        const QList<SupplierBalanceRow> rows{
            {.supplierId = u"s1"_s, .name = kName, .taxId = u"123456789012"_s, .debt = u"1000.00"_s,
             .advance = u"0.00"_s, .balance = u"1000.00"_s},
            {.supplierId = u"s2"_s, .name = u"Береке"_s, .debt = u"0.00"_s, .advance = u"300.00"_s,
             .balance = u"-300.00"_s}};
        const QString body =
            u"<h1>Баланс по поставщикам</h1>"_s + line +
            u"<p class=\"c\">На дату: 31.03.2025</p><table><thead><tr><th>Поставщик</th><th class=\"n\">Долг</th>"
            "<th class=\"n\">Аванс</th><th class=\"n\">Итог</th></tr></thead><tbody><tr><td>"_s +
            kNameHtml + u"<br><span class=\"k\">БИН 123456789012</span></td><td class=\"n\">"_s + m(u"1 000"_s) +
            u"</td><td class=\"n\"></td><td class=\"n\">"_s + m(u"1 000"_s) +
            u"</td></tr><tr><td>Береке</td><td class=\"n\"></td><td class=\"n\">"_s + m(u"300"_s) +
            u"</td><td class=\"n neg\">-"_s + m(u"300"_s) + u"</td></tr><tr class=\"t\"><td>Итого</td><td class=\"n\">"_s +
            m(u"1 000"_s) + u"</td><td class=\"n\">"_s + m(u"300"_s) + u"</td><td class=\"n\">"_s + m(u"700"_s) +
            u"</td></tr></tbody></table>"_s;
        // The date is handed over ready to print, unlike the ISO dates in the ledger.
        QCOMPARE(balancePrintHtml(balances, u"31.03.2025"_s, network, rows, SupplierTexts()),
                 page(u"Баланс по поставщикам"_s, body));
    }

    // A page is printed in the language it is given.
    void kazakhTexts() {
        const QString html = operationsPrintHtml(ledger(u"0.00"_s), SupplierTextsKk());
        const SupplierTextsKk kk;
        // The expected text goes through `_e` because the page escapes its texts, and a
        // translation may hold a quote or a slash.
        QVERIFY(html.contains(u"<title>"_s + supplier_print::_e(kk.openOperations()) + u"</title>"_s));
        QVERIFY(html.contains(supplier_print::_e(kk.saldoStart())));
        // Guards against a label written into the page in Russian instead of being taken from the
        // given texts.
        QVERIFY(!html.contains(u"Сальдо на начало"_s));
    }
};

TABRO_TEST(SupplierPrintTest)
#include "supplier_print_test.moc"
