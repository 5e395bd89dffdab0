// The register's printed page and spreadsheet: the rows, the escaping, the number sign's joint,
// the Kazakh captions, and the files as saved (their names made plain, the numbers as numbers).
#include "../till/till_windows_fixture.h"
#include "register_fixture.h"
#include "state/common/xlsx.h"
#include "state/finance/account_register_records.h"
#include "test_main.h"
#include "ui/common/print_document.h"
#include "ui/finance/registers/account_register_print.h"

using namespace reg;

namespace {

// Checks the register's HTML page and spreadsheet rows against literal expected text, first by
// calling the builders directly, then by saving both files from a live screen. The direct tests
// parse answer(...) with AccountRegister::fromJson and hand the result to registerPrintHtml and
// registerExcelRows, so page and sheet are judged on the same data. The last test presses the
// export buttons and reads back what reached the disk. kStyle is the stylesheet expected word for
// word inside the page, so a change to the page's CSS has to be repeated here.
const QString kStyle =
    u"@page{size:A4 landscape;margin:12mm}body{font-family:Arial,Helvetica,sans-serif;color:#111;font-size:11px}"
    u"h1{font-size:17px;margin:0 0 6px;text-align:center}p.c{text-align:center;margin:0 0 3px}"
    u"table{border-collapse:collapse;width:100%;margin-top:10px}th,td{border:1px solid #999;padding:4px 6px;"
    u"vertical-align:top}th{background:#eee;text-align:left}td.n,th.n{text-align:right;white-space:nowrap}"
    u"td.neg{color:#b42318}tr.t td{font-weight:bold;background:#f6f6f6}thead{display:table-header-group}"
    u"tr{page-break-inside:avoid}.k{color:#555;font-size:10px}"_s;

// The balances run on from line to line: -500.00 + 2500.50 = 2000.50. The first line carries the
// hard cases (a negative balance, a number, markup in the comment); the second leaves out number
// and category, so entry() decides those.
QJsonObject sample() {
    return answer({entry(u"e1"_s, {{"amount", "-1500.00"},
                                   {"balanceAfter", "-500.00"},
                                   {"number", 7},
                                   {"comment", "<b>Тест</b> & \"кавычки\" 'апостроф'"},
                                   {"category", QJsonObject{{"entityId", "c1"}, {"name", "Аренда"}}}}),
                   entry(u"e2"_s, {{"amount", "2500.50"}, {"balanceAfter", "2000.50"}, {"kind", "INCOME"}})});
}

} // namespace

class RegisterPrintTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theEscape() {
        QCOMPARE(htmlEscaped(u"a<b>&\"c'/d"_s), u"a&lt;b&gt;&amp;&quot;c&#39;&#47;d"_s);
        QCOMPARE(htmlEscaped(QString()), QString());
        QCOMPARE(htmlEscaped(u"12"_s), u"12"_s);
        // An ampersand that already starts an entity is escaped again, so text must go through the
        // function exactly once.
        QCOMPARE(htmlEscaped(u"&amp;"_s), u"&amp;amp;"_s);
    }

    void aPageWithoutLines() {
        const QString html =
            registerPrintHtml(stringsFor(u"ru"_qs), u"Касса"_s, AccountRegister::fromJson(answer({})));
        // The totals come from the answer and are not summed from lines: there are no lines here,
        // yet the closing row shows 500 in and 1 500 out, and 1 000 + 500 - 1 500 = 0. Each
        // balance row must still span seven columns: 1 + 5 + 1 at the opening, 1 + 3 + 3 at the
        // closing.
        QCOMPARE(html,
                 u"<!doctype html><html><head><meta charset=\"utf-8\"><title>Реестр: Касса</title><style>"_s + kStyle +
                     u"</style></head><body><h1>Реестр: Касса</h1><p class=\"c\">Период: с 01.03.2026 по 15.03.2026</p>"
                     u"<table><thead><tr><th>Учётная дата</th><th>Тип</th><th>Вторая сторона</th><th>Комментарий</th>"
                     u"<th class=\"n\">Приход</th><th class=\"n\">Расход</th><th class=\"n\">Остаток</th></tr></thead>"
                     u"<tbody><tr class=\"t\"><td>01.03.2026</td><td colspan=\"5\">Остаток на начало</td>"
                     u"<td class=\"n\">1\u00a0000\u00a0₸</td></tr><tr class=\"t\"><td>15.03.2026</td>"
                     u"<td colspan=\"3\">Остаток на конец</td><td class=\"n\">500\u00a0₸</td>"
                     u"<td class=\"n\">1\u00a0500\u00a0₸</td><td class=\"n\">0\u00a0₸</td></tr></tbody></table>"
                     u"</body></html>"_s);
        // The rows come without a header, which registerExcelHeader supplies separately; the
        // balance captions sit in the third column.
        const QList<QVariantList> rows =
            registerExcelRows(stringsFor(u"ru"_qs), AccountRegister::fromJson(answer({})));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0][2].toString(), u"Остаток на начало"_s);
        QCOMPARE(rows[1][2].toString(), u"Остаток на конец"_s);
    }

    void entryRows() {
        const QString html = registerPrintHtml(stringsFor(u"ru"_qs), u"<Касса & \"1\">"_s,
                                               AccountRegister::fromJson(sample()));
        QVERIFY(html.contains(u"<title>Реестр: &lt;Касса &amp; &quot;1&quot;&gt;</title>"_s));
        // The amount -1500.00 is printed without its sign, since the expense column already tells
        // the direction, and whole amounts lose their decimals. The balance keeps its sign and
        // gets the neg class as well.
        QVERIFY(html.contains(u"<tr><td>10.03.2026</td><td>Расход, № 7</td><td>Аренда</td>"
                              u"<td>&lt;b&gt;Тест&lt;&#47;b&gt; &amp; &quot;кавычки&quot; &#39;апостроф&#39;"
                              u"<br><span class=\"k\">Айгерим</span></td><td></td><td class=\"n\">1\u00a0500\u00a0₸</td>"
                              u"<td class=\"n neg\">-500\u00a0₸</td></tr>"_s));
        QVERIFY(html.contains(u"<td class=\"n\">2\u00a0500,50\u00a0₸</td><td></td><td class=\"n\">2\u00a0000,50\u00a0₸</td></tr>"_s));
        // The page's own body and br tags do not match this string, so a hit would mean the
        // comment got through unescaped.
        QVERIFY(!html.contains(u"<b>"_s));
        const QList<QVariantList> rows =
            registerExcelRows(stringsFor(u"ru"_qs), AccountRegister::fromJson(sample()));
        // Opening balance, two lines, closing balance: the line e1 is therefore at index 1.
        QCOMPARE(rows.size(), 4);
        // The sheet joins kind and number with a space, where the printed page puts a comma
        // between them.
        QCOMPARE(rows[1][2].toString(), u"Расход № 7"_s);
        QCOMPARE(rows[1][3].toString(), u"Аренда"_s);
        // The unused side of a line is an invalid QVariant, not a zero or an empty string.
        QVERIFY(!rows[1][5].isValid());
        // XlsxNumber carries plain decimal text, without the grouping and currency sign of the
        // printed page.
        QCOMPARE(rows[1][6].value<XlsxNumber>().text, u"1500.00"_s);
        QCOMPARE(rows[1][7].value<XlsxNumber>().text, u"-500.00"_s);
        QCOMPARE(rows[2][5].value<XlsxNumber>().text, u"2500.50"_s);
        QVERIFY(!rows[2][6].isValid());
        QCOMPARE(rows[2][8].toString(), u"Айгерим"_s);
    }

    void inKazakh() {
        const Strings& kk = stringsFor(u"kk"_qs);
        const QString html = registerPrintHtml(kk, u"Касса"_s, AccountRegister::fromJson(answer({})));
        QVERIFY(html.contains(u"<title>Тізілім: Касса</title><style>"_s + kStyle + u"</style>"_s));
        QVERIFY(html.contains(u"<p class=\"c\">Кезең: 01.03.2026 бастап 15.03.2026 дейін</p>"_s));
        // These captions are read from the same Strings object the page was built with, so
        // rewording a translation does not break the test.
        QVERIFY(html.contains(u"<th>"_s + kk.accountant().when() + u"</th>"_s));
        QVERIFY(html.contains(u"<th class=\"n\">"_s + kk.finance().expense() + u"</th>"_s));
        QVERIFY(html.contains(kk.accountant().opening()));
        QVERIFY(!html.contains(u"Остаток"_s));
        // Nine captions match the row indexes 0 to 8 used above.
        QCOMPARE(registerExcelHeader(kk).size(), 9);
        QVERIFY(!registerExcelHeader(kk).contains(u"Кто провёл"_s));
    }

    void savedFilesFromTheScreen() {
        // The account name holds a colon, which Windows does not allow in file names; the
        // suggested names must lose it while the page heading keeps it.
        RegisterPage page(kBoth, 1280, [](FakeServer& s) { s.on("GET", registerPath(), FakeResponse::json(sample())); },
                          account("b1", "BANK", "1.00", {{"name", "Касса: главная"}}));
        till::SavedFiles files(page.c());
        // A fixed clock makes the date at the end of the suggested names predictable.
        page.c().viewClock = [] { return QDateTime(QDate(2026, 3, 15), QTime(10, 0)); };
        QVERIFY(page.loaded());
        const QString sheet = files.next(u"register.xlsx"_s);
        page.press(u"registerExcel"_s);
        QTRY_VERIFY(QFile::exists(sheet));
        QVERIFY(!files.suggested().contains(u':'));
        QVERIFY(files.suggested().startsWith(u"Реестр Касса"_s));
        QVERIFY(files.suggested().endsWith(u" 15.03.2026.xlsx"_s));
        const Sheet read = readSheet(till::SavedFiles::read(sheet));
        // The header plus the four rows of sample(), so e1 is now at index 2 and its expense,
        // index 6, is in column G.
        QCOMPARE(read.rows.size(), 5);
        QHash<QString, till::ReadCell> header = till::cellsOf(read.rows[0]);
        QCOMPARE(header.value(u"I"_s).text, u"Кто провёл"_s);
        QHash<QString, till::ReadCell> first = till::cellsOf(read.rows[2]);
        QVERIFY(first.value(u"G"_s).number);
        // Compared as a value, so 1500 and 1500.00 in the file both pass.
        QCOMPARE(first.value(u"G"_s).text.toDouble(), 1500.0);
        QVERIFY(first.value(u"H"_s).number);
        QCOMPARE(first.value(u"H"_s).text.toDouble(), -500.0);
        // An empty income cell may be missing from the file or present without text.
        QVERIFY(!first.contains(u"F"_s) || first.value(u"F"_s).text.isEmpty());
        QCOMPARE(first.value(u"C"_s).text, u"Расход № 7"_s);

        const QString printed = files.next(u"register.html"_s);
        page.press(u"registerPrint"_s);
        QTRY_VERIFY(QFile::exists(printed));
        QVERIFY(!files.suggested().contains(u':'));
        QVERIFY(files.suggested().endsWith(u" 15.03.2026.html"_s));
        const QString html = QString::fromUtf8(till::SavedFiles::read(printed));
        QVERIFY(html.contains(u"<h1>Реестр: Касса: главная</h1>"_s));
    }
};

TABRO_TEST(RegisterPrintTest)

#include "register_print_test.moc"
