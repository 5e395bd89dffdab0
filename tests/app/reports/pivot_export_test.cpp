// A prepared table exported as CSV, as a printable page and as a spreadsheet on 5 March 2025,
// and the page printed through the file-dialog seam into a PDF read back with pdftotext.
#include "export_fixture.h"
#include "native/tabro_printing.h"
#include "state/common/xlsx.h"
#include "test_file_dialogs.h"
#include "test_main.h"
#include "ui/common/message_area.h"
#include "ui/common/print_page.h"
#include "ui/reports/pivot_export.h"
#include "xlsx_reader.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Passing std::nullopt gives a number cell without a value. That differs from an empty QVariant,
// which is no number cell at all: the page still marks the former as numeric.
QVariant num(const std::optional<QString>& value, const QString& measure = u"revenue"_s) {
    return QVariant::fromValue(PivotNumber{measure, value});
}

// Each row exercises something: the first name holds characters that HTML must escape, the second
// has no revenue, and the last is the total row. Tests below rely on this order and on there being
// exactly two meta pairs.
PivotTable smallPivot() {
    return PivotTable{.title = u"Сводная"_s,
                      .header = {u"Филиал"_s, u"Выручка"_s, u"Заказы"_s},
                      .rows = {{u"Абая <центр> & «Ко\"фе»"_s, num("1234.50"), num(u"12"_s, u"orders"_s)},
                               {u"Достык"_s, num(std::nullopt), num(u"3"_s, u"orders"_s)},
                               {u"Всего"_s, num("1234.50"), num(u"15"_s, u"orders"_s)}},
                      .meta = {{u"Период"_s, u"01.03.2025 – 05.03.2025"_s}, {u"Место"_s, u"Алматы"_s}}};
}

// Stands in for the screen's number formatting. The brackets and the measure name prove that a
// figure on the page went through this callback: 1234.50 of revenue becomes [revenue:1234.50], and
// no value becomes [revenue:].
QString shown(const PivotNumber& n) {
    return u"["_s + n.measure + u":"_s + n.value.value_or(QString()) + u"]"_s;
}

// The final dash sends the text to standard output. If the tool is not installed or runs past 30
// seconds, the text comes back empty or cut short, and the caller's search then fails.
QString pdfText(const QString& pdf) {
    QProcess run;
    run.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    run.waitForFinished(30000);
    return QString::fromUtf8(run.readAllStandardOutput());
}

QString pdfInfo(const QString& pdf) {
    QProcess run;
    run.start(u"pdfinfo"_s, {pdf});
    run.waitForFinished(30000);
    return QString::fromUtf8(run.readAllStandardOutput());
}
} // namespace

// Tests that save or print create their own Export, so dialogs, messages and files do not carry
// over from one to the next. The dialog's answer is set before the export starts, because
// awaitTask comes back only when the export is over.
class PivotExportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once before the other slots. The expected messages and file names are
    // Russian, so the strings must be in place first.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // Fixes the whole CSV form at once: a byte order mark, semicolons between fields, CRLF line
    // ends and a decimal comma, so 1234.50 becomes 1234,50. A field holding a semicolon or a quote
    // is quoted, with inner quotes doubled. A number without a value and an empty QVariant both
    // leave an empty field.
    void csvBytes() {
        PivotTable table{.title = u"Сводная"_s,
                         .header = {u"Категория"_s, u"Выручка"_s},
                         .rows = {{u"Кофе; чай"_s, num("1234.50")},
                                  {u"Торт \"Наполеон\""_s, num(std::nullopt)},
                                  {QVariant(), num("-12.5")}},
                         .meta = {{u"Период"_s, u"март"_s}}};
        const QByteArray expected = "\xEF\xBB\xBF"
                                    "Категория;Выручка\r\n"
                                    "\"Кофе; чай\";1234,50\r\n"
                                    "\"Торт \"\"Наполеон\"\"\";\r\n"
                                    ";-12,5\r\n"
                                    "\r\n"
                                    "Период;март\r\n";
        QCOMPARE(pivotCsvBytes(table), QByteArray(expected));
        table.meta.clear();
        // The blank line after the rows is written even when there is no meta to follow it.
        QVERIFY(pivotCsvBytes(table).endsWith(";-12,5\r\n\r\n"));
    }

    // Texts a spreadsheet would run as formulas stay texts; numbers keep their minus.
    void csvFormulaGuard_data() {
        // The cell goes in as it would stand in a table, and the field is the exact bytes expected
        // for it, including any quoting. A leading apostrophe is what turns a formula into text.
        QTest::addColumn<QVariant>("cell");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("equals") << QVariant(u"=SUM(A1)"_s) << QByteArray("'=SUM(A1)");
        QTest::newRow("plus") << QVariant(u"+7 701"_s) << QByteArray("'+7 701");
        QTest::newRow("minus text") << QVariant(u"-скидка"_s) << QByteArray("'-скидка");
        QTest::newRow("at") << QVariant(u"@cmd"_s) << QByteArray("'@cmd");
        QTest::newRow("tab") << QVariant(u"\tx"_s) << QByteArray("'\tx");
        // The carriage return needs both measures: the apostrophe because of its leading position,
        // and quotes because a bare one would break the row. The tab above needs only the
        // apostrophe.
        QTest::newRow("carriage return") << QVariant(u"\rx"_s) << QByteArray("\"'\rx\"");
        QTest::newRow("plain text") << QVariant(u"Кофе"_s) << QByteArray("Кофе");
        QTest::newRow("negative number") << num("-1500.25") << QByteArray("-1500,25");
        QTest::newRow("count by its digits") << num(u"-3"_s) << QByteArray("-3");
        // A PivotNumber is not exempt by its type. Its value has to look like a plain decimal,
        // otherwise it is guarded like any text.
        QTest::newRow("odd number value") << num("=1+2") << QByteArray("'=1+2");
        // An exponent is not a plain decimal, so the leading minus counts as a formula start here,
        // unlike in -1500.25.
        QTest::newRow("odd minus value") << num("-1e5") << QByteArray("'-1e5");
        // A regular expression ending in $ also matches just before a final line feed, so a check
        // written that way would take this for the number -5.
        QTest::newRow("minus value with a final line feed") << num("-5\n") << QByteArray("\"'-5\n\"");
    }
    void csvFormulaGuard() {
        QFETCH(QVariant, cell);
        QFETCH(QByteArray, field);
        const PivotTable table{.title = u"T"_s, .header = {u"A"_s}, .rows = {{cell}}, .meta = {}};
        const QByteArray bytes = pivotCsvBytes(table);
        // The byte order mark and the header are separate literals because A is a hex digit:
        // joined, \xBFA would be read as one escape.
        QCOMPARE(bytes, QByteArray("\xEF\xBB\xBF"
                                   "A\r\n") +
                            field + "\r\n\r\n");
    }

    void csvSavedUnderTitleAndDate() {
        Export e;
        e.dialogs.setNextFileName(e.path("out.csv"));
        awaitTask(pivotCsv(e.screen.get(), e.c(), smallPivot()));
        QCOMPARE(e.dialogs.asked().first().request.suggestedName, u"Сводная 05.03.2025.csv"_s);
        // The file goes to the path chosen in the dialog, out.csv, while the message names the
        // suggested file.
        QCOMPARE(readAll(e.path("out.csv")), pivotCsvBytes(smallPivot()));
        QCOMPARE(e.message(), std::optional<QString>(u"Файл «Сводная 05.03.2025.csv» сохранён"_s));
        Export cancelled;
        cancelled.dialogs.cancelNext();
        awaitTask(pivotCsv(cancelled.screen.get(), cancelled.c(), smallPivot()));
        // Cancelling is not an error: no message appears and the folder stays empty.
        QCOMPARE(cancelled.message(), std::nullopt);
        QVERIFY(QDir(cancelled.dir.path()).isEmpty());
    }

    // Compares the whole page, so any change to the style sheet or markup in pivotHtml has to be
    // repeated here. Number cells get class n even without a value, and the last row gets class
    // total.
    void htmlPage() {
        const QString expected =
            u"<!doctype html><html><head><meta charset=\"utf-8\"><title>Сводная</title><style>"
            "@page{size:landscape;margin:12mm}body{font-family:Arial,Helvetica,sans-serif;color:#111;font-"
            "size:11px}"
            "h1{font-size:18px;margin:0 0 6px}p{margin:0 0 "
            "3px}table{border-collapse:collapse;width:100%;margin-top:10px}"
            "th,td{border:1px solid #999;padding:4px "
            "6px;vertical-align:top}th{background:#eee;text-align:left}"
            "td.n{text-align:right;white-space:nowrap}tr.total td{font-weight:bold;background:#f4f4f4}"
            "thead{display:table-header-group}tr{page-break-inside:avoid}.printed{margin-top:10px;color:#555}"
            "</style></head><body><h1>Сводная</h1>"
            "<p><b>Период:</b> 01.03.2025 – 05.03.2025</p><p><b>Место:</b> Алматы</p>"
            "<table><thead><tr><th>Филиал</th><th>Выручка</th><th>Заказы</th></tr></thead><tbody>"
            "<tr><td>Абая &lt;центр&gt; &amp; «Ко&quot;фе»</td><td class=\"n\">[revenue:1234.50]</td>"
            "<td class=\"n\">[orders:12]</td></tr>"
            "<tr><td>Достык</td><td class=\"n\">[revenue:]</td><td class=\"n\">[orders:3]</td></tr>"
            "<tr class=\"total\"><td>Всего</td><td class=\"n\">[revenue:1234.50]</td><td "
            "class=\"n\">[orders:15]</td></tr>"
            "</tbody></table><p class=\"printed\">Сводная Ovelka, напечатано 05.03.2025</p></body></html>"_s;
        QCOMPARE(pivotHtml(smallPivot(), shown, u"Сводная Ovelka, напечатано 05.03.2025"_s), expected);

        // With no rows there is nothing to mark as the total, yet the header and an empty body
        // must remain.
        PivotTable empty = smallPivot();
        empty.rows.clear();
        const QString page = pivotHtml(empty, shown, u"f"_s);
        QVERIFY(page.contains(u"</tr></thead><tbody></tbody></table>"_s));
        QVERIFY(!page.contains(u"class=\"total\""_s));
    }

    void spreadsheetReadBack() {
        Export e;
        e.dialogs.setNextFileName(e.path("out.xlsx"));
        PivotTable table = smallPivot();
        // Inserted after the first row, this becomes sheet.rows[2], since the header is
        // sheet.rows[0]. It pairs a text that looks like a formula with an empty last cell.
        table.rows.insert(1, {u"=HYPERLINK(\"x\")"_s, num("99.5"), QVariant()});
        awaitTask(pivotExcel(e.screen.get(), e.c(), table));
        QCOMPARE(e.dialogs.asked().first().request.suggestedName, u"Сводная 05.03.2025.xlsx"_s);
        const Sheet sheet = readSheet(readAll(e.path("out.xlsx")));
        QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
        // header, four rows, an empty row, two meta rows
        QCOMPARE(sheet.rows.size(), 8);
        // A row lists only the cells that were written, so an index equals the column only where
        // no earlier cell is absent, as in this row.
        const QList<Cell>& first = sheet.rows[1];
        QVERIFY(first[1].type != u"inlineStr"_s); // a number, stored as a value
        QCOMPARE(first[1].text.toDouble(), 1234.5);
        const QList<Cell>& formula = sheet.rows[2];
        QCOMPARE(formula[0].type, u"inlineStr"_s);
        QCOMPARE(formula[0].text, u"=HYPERLINK(\"x\")"_s);
        QCOMPARE(formula.size(), 2); // the empty cell is not written
        const QList<Cell>& missing = sheet.rows[3];
        QCOMPARE(missing.size(), 2); // Достык, no revenue cell, 3 orders
        // The skipped revenue cell would be B4, so the second stored cell is C4. References count
        // rows from 1, which makes sheet.rows[3] row 4.
        QCOMPARE(missing[1].ref, u"C4"_s);
        QVERIFY(sheet.rows[5].isEmpty());
        QCOMPARE(sheet.rows[6].size(), 2);
        QCOMPARE(sheet.rows[6][0].text, u"Период"_s);
        QCOMPARE(sheet.rows[6][1].text, u"01.03.2025 – 05.03.2025"_s);
        QCOMPARE(sheet.rows[6][1].type, u"inlineStr"_s);
    }

    void printedToPdf() {
        Export e;
        const QString pdf = e.path("page.pdf");
        e.dialogs.printNextTo(pdf);
        awaitTask(pivotPrint(e.screen.get(), e.c(), smallPivot(), shown));
        // Only the print dialog opened, so a successful print does not go on to offer a file.
        QCOMPARE(e.dialogs.asked().size(), 1);
        QCOMPARE(e.dialogs.asked().first().kind, TestFileDialogs::Kind::print);
        QCOMPARE(e.message(), std::nullopt);
        const QString text = pdfText(pdf);
        const QStringList order{u"Сводная"_s,
                                u"Период:"_s,
                                u"Филиал"_s,
                                u"Абая <центр> & «Ко\"фе»"_s,
                                u"Достык"_s,
                                u"Всего"_s,
                                u"Сводная Ovelka, напечатано 05.03.2025"_s};
        // Each search starts where the previous match ended, which checks the order as well as the
        // presence. It also separates the repeated word Сводная: the heading matches first, and
        // the footer is sought only after Всего.
        qsizetype at = 0;
        for (const QString& piece : order) {
            const qsizetype found = text.indexOf(piece, at);
            QVERIFY2(found >= 0, qPrintable(piece + u" in\n"_s + text));
            at = found + piece.size();
        }
        // The page's 11-pixel body text prints at about 8 points, not shrunk to the printer's dots.
        QProcess boxes;
        // This mode lists each word with its box in points, which gives the real printed size.
        // Достык is used because it is a single word.
        boxes.start(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
        boxes.waitForFinished(30000);
        const QRegularExpressionMatch word =
            QRegularExpression(u"yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">Достык<"_s)
                .match(QString::fromUtf8(boxes.readAllStandardOutput()));
        QVERIFY(word.hasMatch());
        const double height = word.captured(2).toDouble() - word.captured(1).toDouble();
        // 11 pixels at 96 per inch are 11 × 72 / 96 = 8.25 points, and the box adds some room for
        // the font's height. Taken as dots of a 600 dpi printer, the same 11 would give 1.32
        // points and fail.
        QVERIFY2(height > 6 && height < 14, qPrintable(QString::number(height)));
        // A4 landscape: wider than tall.
        const QRegularExpressionMatch size =
            QRegularExpression(u"Page size:\\s+([\\d.]+) x ([\\d.]+)"_s).match(pdfInfo(pdf));
        QVERIFY(size.hasMatch());
        QVERIFY(size.captured(1).toDouble() > size.captured(2).toDouble());
    }

    void closedPrintDialogSavesNothing() {
        Export e;
        e.dialogs.closeNextPrint();
        awaitTask(pivotPrint(e.screen.get(), e.c(), smallPivot(), shown));
        QCOMPARE(e.dialogs.asked().size(), 1);
        // Closing the print dialog is the user's choice, so it must not lead to the save dialog
        // that a failed print opens.
        QCOMPARE(e.message(), std::nullopt);
        QVERIFY(QDir(e.dir.path()).isEmpty());
    }

    // A printer that cannot write its output: the page is saved for printing instead.
    void failedPrintSavesPage() {
        Export e;
        // The folder does not exist, so the print fails only after its dialog was accepted. The
        // save dialog follows as the second one asked, and needs its own answer set in advance.
        e.dialogs.printNextTo(e.path("no/such/folder/page.pdf"));
        e.dialogs.setNextFileName(e.path("page.html"));
        awaitTask(pivotPrint(e.screen.get(), e.c(), smallPivot(), shown));
        QCOMPARE(e.dialogs.asked().size(), 2);
        QCOMPARE(e.dialogs.asked()[1].request.suggestedName, u"Сводная 05.03.2025.html"_s);
        QVERIFY(readAll(e.path("page.html")).startsWith("<!doctype html>"));
        QCOMPARE(e.message(), std::optional<QString>(u"Сохранено для печати: Сводная 05.03.2025.html"_s));
    }

    // Without the printing module no dialog shows and the page is saved for printing instead.
    void missingPrintModuleSavesPage() {
        Export e;
        QTemporaryDir empty;
        tabroSetPrintingFolder(empty.path());
        // A failed check returns from the test at once, so the guard is what puts the setting back
        // for the tests that follow. Declared after the temporary folder, it runs before that
        // folder is removed.
        const auto back = qScopeGuard([] { tabroSetPrintingFolder({}); });
        e.dialogs.setNextFileName(e.path("page.html"));
        // Has to come before the call that logs the warning. Qt Test also fails the test if the
        // expected warning never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^printing is not available: "_s));
        awaitTask(pivotPrint(e.screen.get(), e.c(), smallPivot(), shown));
        QCOMPARE(e.dialogs.asked().size(), 1);
        QCOMPARE(e.dialogs.asked()[0].kind, TestFileDialogs::Kind::save);
        QVERIFY(readAll(e.path("page.html")).startsWith("<!doctype html>"));
        QCOMPARE(e.message(), std::optional<QString>(u"Сохранено для печати: Сводная 05.03.2025.html"_s));
    }

    void pageStyleSetsThePrinter() {
        QPrinter printer;
        applyPageStyle(u"<style>@page{size:landscape;margin:12mm}</style>"_s, printer);
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(printer.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(12, 12, 12, 12));
        QPrinter plain;
        // The default orientation depends on the printer at hand, so the page without a style is
        // compared with what this printer had before.
        const QPageLayout before = plain.pageLayout();
        applyPageStyle(u"<p>no style</p>"_s, plain);
        QCOMPARE(plain.pageLayout().orientation(), before.orientation());
    }
};

// The class with Q_OBJECT lives in a .cpp file, so the generated .moc must be included below it.
TABRO_TEST(PivotExportTest)
#include "pivot_export_test.moc"
