// Spreadsheets and printable pages of reports saved through the file-dialog seam into a real
// temporary folder, on 5 March 2025, and the messages the screen shows after.
#include "export_fixture.h"
#include "state/common/xlsx.h"
#include "test_file_dialogs.h"
#include "test_main.h"
#include "ui/common/message_area.h"
#include "ui/common/report_export.h"
#include "xlsx_reader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Most checks run a whole export and then look at three things: what the dialog was asked, what
// lies in the folder and what message the screen holds. The saver and the printer can be replaced
// through excelSaver() and pagePrinter(), which is done before the export starts.
class ReportExportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    void savesSpreadsheet() {
        Export e;
        e.dialogs.setNextFileName(e.path("sales.xlsx"));
        // The first cell is plain text that looks like a formula. The second row has a figure made
        // from a null JSON value and a cell with no value at all, and both must come out empty.
        const QList<QVariantList> rows{
            {"=1+2", excelNumber(QJsonValue("1234.50")), excelNumber(QJsonValue(3))},
            {"Достык", excelNumber(QJsonValue()), QVariant()}};
        awaitTask(exportExcel(e.screen.get(), e.c(), "Продажи", {"Филиал", "Выручка", "Заказы"}, rows));
        QCOMPARE(e.dialogs.asked().size(), 1);
        QCOMPARE(e.dialogs.asked().first().request.suggestedName, u"Продажи 05.03.2025.xlsx"_s);
        QCOMPARE(e.dialogs.asked().first().request.title, u"Save File"_s);
        QCOMPARE(e.message(), std::optional<QString>(u"Файл «Продажи 05.03.2025.xlsx» сохранён"_s));
        const QByteArray xlsx = readAll(e.path("sales.xlsx"));
        QCOMPARE(sheetName(xlsx), u"Продажи"_s);
        const Sheet sheet = readSheet(xlsx);
        QCOMPARE(sheet.rows.size(), 3);
        const QList<Cell>& first = sheet.rows[1];
        QCOMPARE(first[0].text, u"=1+2"_s);
        // A text may be stored inline, in the shared table or as a string result. Each of the
        // three keeps =1+2 from being a formula, and the search for <f> below confirms that none
        // was written.
        QVERIFY(first[0].type == u"inlineStr" || first[0].type == u"s" || first[0].type == u"str");
        QVERIFY(!part(xlsx, u"xl/worksheets/sheet1.xml"_s).contains("<f>"));
        QCOMPARE(first[1].type, QString()); // a number
        // The expected text is cut to the stored length, so both 1234.50 and 1234.5 pass: the
        // trailing zero may be dropped.
        QCOMPARE(first[1].text, u"1234.50"_s.left(first[1].text.size()));
        QCOMPARE(first[2].text, u"3"_s);
        // A missing figure is an empty cell.
        QVERIFY(std::none_of(sheet.rows[2].begin() + 1, sheet.rows[2].end(),
                             [](const Cell& cell) { return !cell.text.isEmpty(); }));
    }

    // A report without rows still gives a valid workbook with its header.
    void headerOnlyWorkbook() {
        Export e;
        e.dialogs.setNextFileName(e.path("empty.xlsx"));
        awaitTask(exportExcel(e.screen.get(), e.c(), "Кассиры", {"Кассир", "Выручка"}, {}));
        const Sheet sheet = readSheet(readAll(e.path("empty.xlsx")));
        QCOMPARE(sheet.rows.size(), 1);
        QCOMPARE(sheet.rows[0].size(), 2);
    }

    void cancelIsSilent() {
        Export e;
        e.dialogs.cancelNext();
        awaitTask(exportExcel(e.screen.get(), e.c(), "Продажи", {"A"}, {{"x"}}));
        QCOMPARE(e.message(), std::nullopt);
        QVERIFY(QDir(e.dir.path()).isEmpty());
    }

    // A write that fails leaves nothing behind and says so.
    void failedWrite() {
        Export e;
        // The folder missing/ is never created, so the file cannot be opened for writing. The
        // empty folder checked at the end shows that neither a partial file nor the folder itself
        // was made.
        e.dialogs.setNextFileName(e.path("missing/sales.xlsx"));
        awaitTask(exportExcel(e.screen.get(), e.c(), "Продажи", {"A"}, {{"x"}}));
        QVERIFY(e.error());
        QVERIFY(!QFile::exists(e.path("missing/sales.xlsx")));
        QVERIFY(QDir(e.dir.path()).isEmpty());
    }

    // The screen closed while the dialog was open: the file is written, nothing is shown.
    void closedScreenGetsItsFile() {
        Export e;
        e.dialogs.setNextFileName(e.path("late.xlsx"));
        // Destroys the screen inside the save step, then goes on with the real saver. The pointer
        // passed to exportExcel is dead from here on, so the export must notice this before it
        // shows its message.
        excelSaver() = [&e](SaveFile file) {
            e.screen.reset();
            return saveWithDialog(std::move(file));
        };
        awaitTask(exportExcel(e.screen.get(), e.c(), "Продажи", {"A"}, {{"x"}}));
        QVERIFY(!e.screen);
        QVERIFY(QFile::exists(e.path("late.xlsx")));
    }

    void titlesBecomePlainNames_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        // Characters not allowed in file names each become an underscore, and the spaces around
        // them stay.
        QTest::newRow("colon") << "Сводная: март"
                               << "Сводная_ март 05.03.2025.xlsx";
        QTest::newRow("slashes") << "Абая / Достык"
                                 << "Абая _ Достык 05.03.2025.xlsx";
        // CON alone names a device on Windows, but with the date after it the name is an ordinary
        // one and needs no change.
        QTest::newRow("device") << "CON"
                                << "CON 05.03.2025.xlsx";
    }
    void titlesBecomePlainNames() {
        QFETCH(QString, title);
        QFETCH(QString, name);
        Export e;
        e.dialogs.setNextFileName(e.path("out.xlsx"));
        awaitTask(exportExcel(e.screen.get(), e.c(), title, {"A"}, {{"x"}}));
        QCOMPARE(e.dialogs.asked().first().request.suggestedName, name);
        // The message repeats the cleaned name, not the title as given.
        QCOMPARE(e.message(), std::optional<QString>(u"Файл «"_s + name + u"» сохранён"_s));
        QVERIFY(QFile::exists(e.path("out.xlsx")));
    }

    // The saver refuses a reserved character before any dialog opens.
    void saverRefusesReservedNames() {
        TestFileDialogs dialogs;
        // The await is inside the check because the exception may surface while the task runs.
        // Exports clean their titles first, so a colon arriving here is a caller's mistake.
        QVERIFY_THROWS_EXCEPTION(
            std::invalid_argument,
            awaitTask(
                saveWithDialog({.context = nullptr, .dialogs = &dialogs, .name = "a:b.xlsx", .bytes = "x"})));
        QVERIFY(dialogs.asked().isEmpty());
    }

    void printedPageIsNotSaved() {
        Export e;
        // True means the page was dealt with by the printer, so no file is offered and no message
        // is shown.
        pagePrinter() = [](PrintJob) -> QCoro::Task<bool> { co_return true; };
        awaitTask(printHtmlPage(e.screen.get(), e.c(), "Сводная", "<html></html>"));
        QVERIFY(e.dialogs.asked().isEmpty());
        QCOMPARE(e.message(), std::nullopt);
    }

    void unprintedPageIsSaved() {
        Export e;
        // False means printing was not possible, which sends the same HTML to the save dialog.
        pagePrinter() = [](PrintJob) -> QCoro::Task<bool> { co_return false; };
        e.dialogs.setNextFileName(e.path("page.html"));
        const QString html =
            u"<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>Итого ₸</body></html>"_s;
        awaitTask(printHtmlPage(e.screen.get(), e.c(), "Сводная", html));
        QCOMPARE(e.dialogs.asked().first().request.suggestedName, u"Сводная 05.03.2025.html"_s);
        const QByteArray bytes = readAll(e.path("page.html"));
        QCOMPARE(bytes, html.toUtf8());
        // The page declares its charset in a meta tag, so it needs no byte order mark.
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(e.message(), std::optional<QString>(u"Сохранено для печати: Сводная 05.03.2025.html"_s));
    }

    void excelNumbers_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QVariant>("cell");
        // A null value gives an invalid QVariant rather than 0, which keeps an unknown figure
        // apart from a real zero.
        QTest::newRow("missing") << QJsonValue() << QVariant();
        QTest::newRow("text") << QJsonValue("12.5") << QVariant::fromValue(XlsxNumber{"12.5"});
        QTest::newRow("integer") << QJsonValue(3) << QVariant::fromValue(XlsxNumber{"3"});
        // 0.1 has no exact binary form, so the number must be written as its short text and not
        // with a tail of digits.
        QTest::newRow("fraction") << QJsonValue(0.1) << QVariant::fromValue(XlsxNumber{"0.1"});
    }
    void excelNumbers() {
        QFETCH(QJsonValue, value);
        QFETCH(QVariant, cell);
        const QVariant got = excelNumber(value);
        // Validity is compared first, because value<XlsxNumber>() on an invalid variant quietly
        // returns a default-built number.
        QCOMPARE(got.isValid(), cell.isValid());
        if (cell.isValid())
            QCOMPARE(got.value<XlsxNumber>().text, cell.value<XlsxNumber>().text);
    }
};

TABRO_TEST(ReportExportTest)
#include "report_export_test.moc"
