// The file import of the opening-balance editor: real files through the file dialog seam.

#include "opening_fixture.h"
#include "test_main.h"

#include <QStringEncoder>

namespace {

const QByteArray kTable = "\xEF\xBB\xBF"
                          "Позиция;Количество;Ед;Цена\n"
                          "M2;2,5;кг.;450\n"
                          "Яйцо;30;коробка;60\n"
                          "m2;1;кг;1\n"
                          "\"=HYPERLINK(\"\"x\"\")\";1;шт;1\n"
                          "<b>x</b>;1;шт;1\n"
                          "Яйцо;30;шт;60\n";

// The preview names each refused row's label after its line number in the file, the header
// included.
QString problemOf(OpeningFixture& o, int line) {
    return o.e.text(u"csvBad-"_s + QString::number(line));
}

} // namespace

class OpeningImportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void thePreviewListsEveryRowAndAddsOnlyOnConfirmation() {
        EditorClock clock;
        OpeningFixture o;
        o.open();
        // One line and a finished check come first, so that the cancelled import has something it
        // could wrongly change.
        o.addLine(u"i-salt"_s, u"1"_s, u"1"_s);
        QVERIFY(o.e.press(u"checkOpening"_s));
        QTRY_VERIFY(o.editor->checkResult().has_value());

        // Cancelled: nothing changes, the check result stays.
        o.nextFile(kTable);
        QVERIFY(o.e.press(u"importCsv"_s));
        QTRY_VERIFY(o.e.shown(u"importPreview"_s));
        QVERIFY(o.e.press(u"importCancel"_s));
        // The dialog closes asynchronously, so the wait comes before the editor's state is
        // compared.
        QTRY_VERIFY(!o.e.find<QWidget>(u"importPreview"_s));
        QCOMPARE(o.editor->lines().size(), 1);
        QVERIFY(o.editor->checkResult().has_value());

        o.nextFile(kTable);
        QVERIFY(o.e.press(u"importCsv"_s));
        QTRY_VERIFY(o.e.shown(u"importPreview"_s));
        const StockTexts& t = Strings::of(o.editor).stock();
        // Two good rows, 2.5 × 450 = 1125 and 30 × 60 = 1800, make 2925.00; the other four are
        // refused and add nothing to the sum.
        QCOMPARE(o.e.text(u"importSummary"_s), t.importSummary(2, tenge(u"2925.00"_s), 4));
        QVERIFY(o.e.shown(u"csvOk-2"_s));
        QVERIFY(o.e.shown(u"csvOk-7"_s));
        QCOMPARE(problemOf(o, 3), t.rowProblem(3, t.csvBadUnit(u"коробка"_s, t.unit(u"pcs"_s))));
        QCOMPARE(problemOf(o, 4), t.rowProblem(4, t.csvRepeat()));
        // Cells from the file show as they are, never as markup.
        QCOMPARE(problemOf(o, 5), t.rowProblem(5, t.csvNoItem(u"=HYPERLINK(\"x\")"_s)));
        QCOMPARE(problemOf(o, 6), t.rowProblem(6, t.csvNoItem(u"<b>x</b>"_s)));
        // With automatic detection a QLabel would render the tags from the file, so the format
        // itself is checked as well as the text.
        QCOMPARE(o.e.find<QLabel>(u"csvBad-6"_s)->textFormat(), Qt::PlainText);
        QCOMPARE(o.e.find<TabroButton>(u"importAdd"_s)->params().label, t.addToDocument(2));
        QVERIFY(o.e.press(u"importAdd"_s));
        // The salt line typed by hand plus the two good rows.
        QTRY_COMPARE(o.editor->lines().size(), 3);
        QTRY_VERIFY(!o.e.find<QWidget>(u"importPreview"_s));
        // The import stores normalised values: "M2" becomes the item's id and name, "2,5" gets a
        // point and "кг." becomes the unit code. Index 1 shows that imported lines go after the
        // existing one.
        QCOMPARE(o.editor->lines().at(1), (StockDraftLine{.itemId = u"i-flour2"_s,
                                                          .qty = u"2.5"_s,
                                                          .unit = u"kg"_s,
                                                          .unitPrice = u"450"_s,
                                                          .name = u"Мука"_s}));
        // The earlier check did not cover the new lines, so its result is dropped once they are
        // added.
        QVERIFY(!o.editor->checkResult().has_value());

        // The second import sees the first one's items as taken.
        o.nextFile("M2;1;кг;1\n");
        QVERIFY(o.e.press(u"importCsv"_s));
        QTRY_VERIFY(o.e.shown(u"importPreview"_s));
        QCOMPARE(problemOf(o, 1), t.rowProblem(1, t.csvRepeat()));
        QVERIFY(!o.e.enabled(u"importAdd"_s));
        QVERIFY(o.e.press(u"importCancel"_s));
    }

    void refusedFilesAddNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message"); // the stock text's name
        // Cyrillic letters in this encoding are single bytes that do not form valid UTF-8, so the
        // file is refused before any row is read.
        QStringEncoder cp1251("windows-1251");
        QTest::newRow("cp1251") << QByteArray(cp1251.encode(u"Мука;1;кг;1\n"_s)) << u"notUtf8"_s;
        QTest::newRow("empty") << QByteArray() << u"noRows"_s;
        QTest::newRow("header only") << QByteArray("Позиция;Количество;Ед;Цена\n") << u"noRows"_s;
        QByteArray many;
        // 501 rows are one more than a document may hold, yet the preview opens, because refused
        // rows do not count towards the limit.
        for (int i = 0; i < 501; ++i)
            many += "Мука;1;кг;1\n";
        // Rows that all have problems (two items are named "Мука") still open the preview.
        QTest::newRow("every row refused") << many << u"preview"_s;
    }
    void refusedFilesAddNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        EditorClock clock;
        OpeningFixture o;
        o.open();
        o.addLine(u"i-egg"_s, u"1"_s, u"1"_s);
        QVERIFY(o.e.press(u"checkOpening"_s));
        QTRY_VERIFY(o.editor->checkResult().has_value());
        o.nextFile(bytes);
        QVERIFY(o.e.press(u"importCsv"_s));
        const StockTexts& t = Strings::of(o.editor).stock();
        // This case opens the preview with nothing to add; the others show an error text and no
        // preview.
        if (message == u"preview") {
            QTRY_VERIFY(o.e.shown(u"importPreview"_s));
            QVERIFY(!o.e.enabled(u"importAdd"_s));
            QVERIFY(o.e.press(u"importCancel"_s));
        } else {
            QTRY_VERIFY(o.e.shown(u"errorText"_s));
            QCOMPARE(o.e.text(u"errorText"_s), message == u"notUtf8" ? t.notUtf8() : t.noRows());
            QVERIFY(!o.e.shown(u"importPreview"_s));
        }
        // Whichever way the file was turned down, the line typed by hand and its check result must
        // survive.
        QCOMPARE(o.editor->lines().size(), 1);
        QVERIFY(o.editor->checkResult().has_value());
    }

    void theLimitCountsTheEditorsLines() {
        // 480 lines and 20 more make exactly 500, which is allowed; 21 make 501, which is not.
        for (const int goodRows : {20, 21}) {
            EditorClock clock;
            // The ids run from x0 to x519, so even the 21st row, X500, finds its item and the
            // refusal can come from the limit alone.
            OpeningFixture o([](FakeServer& server) {
                QJsonArray items;
                for (int i = 0; i < 520; ++i)
                    items.append(QJsonObject{{"id", u"x%1"_s.arg(i)},
                                             {"code", u"X%1"_s.arg(i)},
                                             {"name", u"Позиция %1"_s.arg(i)},
                                             {"type", "RAW"},
                                             {"baseUnit", "pcs"}});
                server.on("GET", kBase + "/inventory-items", FakeResponse::json(jsonItems(items)));
            });
            // 480 lines in the editor, taken from a draft of them.
            QJsonArray lines;
            for (int i = 0; i < 480; ++i)
                lines.append(QJsonObject{{"itemId", u"x%1"_s.arg(i)}, {"itemName", u"Позиция %1"_s.arg(i)},
                                         {"inputQty", "1"}, {"inputUnit", "pcs"}, {"inputUnitPrice", "1"}});
            // The editor opens on a saved draft, which is far quicker than entering 480 lines
            // through the dialogs.
            o.open(QJsonObject{{"id", "big"}, {"version", 1}, {"occurredAt", "2025-03-01T19:00:00Z"}, {"lines", lines}});
            QByteArray file;
            // The codes start at X480, just past the draft's last item x479, so none of these rows
            // is a repeat.
            for (int i = 0; i < goodRows; ++i)
                file += u"X%1;1;шт;1\n"_s.arg(480 + i).toUtf8();
            // Seven rows naming no item. If they counted, the first case would reach 480 + 20 + 7
            // = 507 and fail.
            for (int i = 0; i < 7; ++i)
                file += "нет;1;шт;1\n";
            o.nextFile(file);
            QVERIFY(o.e.press(u"importCsv"_s));
            if (goodRows == 20) {
                QTRY_VERIFY(o.e.shown(u"importPreview"_s));
                QVERIFY(o.e.press(u"importAdd"_s));
                QTRY_COMPARE(o.editor->lines().size(), 500);
            } else {
                QTRY_VERIFY(o.e.shown(u"errorText"_s));
                QCOMPARE(o.e.text(u"errorText"_s), Strings::of(o.editor).stock().openingLimit());
                // Over the limit the file is refused as a whole; it is not cut down to the 20 rows
                // that would fit.
                QCOMPARE(o.editor->lines().size(), 480);
            }
        }
    }
};

TABRO_TEST(OpeningImportTest)
#include "opening_import_test.moc"
