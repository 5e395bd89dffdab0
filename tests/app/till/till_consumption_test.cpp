// The stock consumption of chosen shifts against the fake server: costs hidden and shown, with
// and without rows, on screen, in print and in the spreadsheet; kinds and units the texts do not
// know; the write-off lines of one item with a reversal and a cut list; and the page and its
// sheet closed while they read.
#include "app_language.h"
#include "i18n/finance/finance_texts.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "till_windows_fixture.h"
#include "ui/finance/till/till_consumption_page.h"
#include "widgets/controls.h"

#include <QApplication>
#include <QPointer>

#include <algorithm>

using namespace till;

namespace {
// With the fixture's prefix this is "/api/v1/till-sessions/consumption". The fake server answers
// by method and path, so the lines path below needs an answer of its own.
const QString path = b + "/till-sessions/consumption";
const QString linesPath = b + "/till-sessions/consumption/lines";

// Two rows that differ on purpose in what they carry: i1 has a kind and a unit the texts know and
// an amount, i2 has an unknown kind and unit, a negative quantity and no amount member. Tests
// reach them by position, so their order matters: i1 is table row 0 and i2 row 1.
QJsonArray items() {
    return {QJsonObject{{"itemId", "i1"}, {"name", "Мука"}, {"code", "MUKA"}, {"type", "RAW"}, {"orders", 6},
                        {"quantity", "2.500"}, {"baseUnit", "kg"}, {"amount", "1320.50"}},
            QJsonObject{{"itemId", "i2"}, {"name", "Лоток"}, {"code", "X1"}, {"type", "OTHER"}, {"orders", 3},
                        {"quantity", "-1.5"}, {"baseUnit", "tray"}}};
}

// Builds an answer of the consumption read. The total is sent whatever costs says, so a test with
// hidden costs shows that costVisible keeps the total off the page, not a missing total. costs is
// a raw JSON value, which lets a test send a text instead of a boolean.
QJsonObject consumption(const QJsonArray& rows, QJsonValue costs, QJsonObject extra = {}) {
    QJsonObject made{{"sessions", 2}, {"orders", 9}, {"rows", rows}, {"total", "1320.50"}};
    // An undefined value stands for a missing member, which differs from sending null.
    if (!costs.isUndefined())
        made.insert("costVisible", costs);
    // Goes in last, and insert overwrites, so a member given here replaces the one of the same
    // name set above.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        made.insert(it.key(), it.value());
    return made;
}

// The lines of an item: one reversal, more cut off.
void oneReversal(FakeServer& server) {
    // The line has no amount and more is true, so the sheet opened over this answer shows one line
    // and the cut note as well.
    server.on("GET", linesPath,
              FakeResponse::json(QJsonObject{{"lines", QJsonArray{QJsonObject{{"movementId", "m1"}, {"orderNo", 4802},
                                                                             {"movementType", "REVERSAL"},
                                                                             {"occurredAt", "2026-12-19T08:31:00Z"},
                                                                             {"quantity", "-0.150"}}}},
                                             {"more", true}}));
}

// A signed-in user without rights and a page of two shifts that has already read its data. page is
// a plain pointer into the window that s holds, so it is valid for as long as that window and the
// page in it are.
struct Consumption {
    Signed s{{}};
    TillConsumptionPage* page = nullptr;
    explicit Consumption(const QJsonObject& answer) {
        // The answer is set before the page exists, because the page asks for its data by itself
        // once it is made and shown.
        s.server().on("GET", path, FakeResponse::json(answer));
        page = s.show(new TillConsumptionPage(s.c(), {u"s1"_qs, u"s2"_qs}, u"Смена № 117; Смена № 118"_qs));
        // Tests built on this struct look at the page's parts straight away, so the wait for the
        // data belongs here.
        QTRY_VERIFY(page->data().has_value());
    }
};
} // namespace

// A test makes its own signed-in state and fake server, so answers and the request log do not
// carry over from one test to the next. Parts are looked up by object name, and lists are checked
// by the key of a line, such as "cnRow-i1", which ends in the item's id.
class TillConsumptionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Without costs: the note says why, six columns, no cost anywhere and no total.
    void costsHidden() {
        // The text "true" is not the boolean true, so the costs count as hidden although the
        // answer carries an amount and a total.
        Consumption c(consumption(items(), "true"));
        ScreenHarness& ui = c.s.ui;
        // Both shift ids travel in one parameter, joined by a comma. Full decoding makes the check
        // hold whether the comma was sent as it is or percent-encoded.
        QCOMPARE(c.s.server().requests("GET", path).first().query.queryItemValue(u"ids"_qs, QUrl::FullyDecoded), u"s1,s2"_qs);
        QCOMPARE(ui.text(u"cnShifts"_qs), u"Смена № 117; Смена № 118"_qs);
        QCOMPARE(ui.text(u"cnHead"_qs), u"Смен: 2, оплаченных заказов: 9"_qs);
        QVERIFY(ui.shows(u"cnNoCost"_qs));
        QVERIFY(!ui.find(u"cnTotal"_qs));
        auto* rows = ui.need<TillLineList>(u"cnRows"_qs);
        QVERIFY(rows);
        const TillLine* flour = lineOf(rows, u"cnRow-i1"_qs);
        // The note joins the kind's text, the code and the order count. RAW turns into its word,
        // while the code stays as sent.
        QCOMPARE(flour->notes, QStringList{u"Сырьё · MUKA · заказов: 6"_qs});
        // "2.500" loses its trailing zeros and takes a decimal comma, and kg becomes the unit's
        // text.
        QCOMPARE(flour->value, u"2,5 кг"_qs);
        QCOMPARE(flour->valueNote, QString());
        // A kind and a unit the texts do not know.
        const TillLine* tray = lineOf(rows, u"cnRow-i2"_qs);
        // An unknown kind gives an empty text, but the separator after it stays, so the note
        // begins with " · ".
        QCOMPARE(tray->notes, QStringList{u" · X1 · заказов: 3"_qs});
        // The unknown unit is shown as the server sent it. The minus is the typographic sign, not
        // the hyphen of "-1.5", so a comparison with a plain hyphen would fail.
        QCOMPARE(tray->value, u"−1,5 tray"_qs);

        QCOMPARE(c.page->head(), (QStringList{u"Код"_qs, u"Товар"_qs, u"Вид"_qs, u"Количество"_qs, u"Единица"_qs,
                                               u"Заказов"_qs}));
        // Quantity and unit sit in separate columns here, unlike the single text of the list. The
        // unknown kind is an empty string, so the later columns keep their places.
        QCOMPARE(c.page->tableRows(false),
                 (QList<QVariantList>{{u"MUKA"_qs, u"Мука"_qs, u"Сырьё"_qs, u"2,5"_qs, u"кг"_qs, u"6"_qs},
                                      {u"X1"_qs, u"Лоток"_qs, QString(), u"−1,5"_qs, u"tray"_qs, u"3"_qs}}));
    }

    // With costs: the cost under each quantity ("нет" without one), the total card, seven
    // columns and the total row in print and in the file; the fact goes to print only.
    void costsShown() {
        Consumption c(consumption(items(), true));
        ScreenHarness& ui = c.s.ui;
        QVERIFY(!ui.find(u"cnNoCost"_qs));
        auto* rows = ui.need<TillLineList>(u"cnRows"_qs);
        // "1320.50" is grouped by thousands and joined to the currency sign with no-break spaces,
        // which the expected text must spell out.
        QCOMPARE(lineOf(rows, u"cnRow-i1"_qs)->valueNote, u"1\u00a0320,50\u00a0₸"_qs);
        QCOMPARE(lineOf(rows, u"cnRow-i2"_qs)->valueNote, u"нет"_qs);
        QCOMPARE(ui.text(u"cnTotalValue"_qs), u"1\u00a0320,50\u00a0₸"_qs);
        QCOMPARE(c.page->head().size(), 7);
        const QList<QVariantList> printed = c.page->tableRows(false);
        // Two items and the total row.
        QCOMPARE(printed.size(), 3);
        // Column 5 is the cost, between the unit and the order count. The row without an amount
        // prints a word there, not a zero.
        QCOMPARE(printed[1][5], QVariant(u"нет"_qs));
        // The total stands in the cost column. The other cells are empty values, so the order
        // counts are not added up: one order may well use several items.
        QCOMPARE(printed[2], (QVariantList{u"Итого"_qs, QVariant(), QVariant(), QVariant(), QVariant(),
                                           u"1\u00a0320,50\u00a0₸"_qs, QVariant()}));

        SavedFiles files(c.s.c());
        // The path for the next saved file is set before the button is pressed, since the press
        // starts the saving. The same order holds for the spreadsheet below.
        const QString page = files.next(u"consumption.html"_qs);
        ui.press(u"cnPrint"_qs);
        // The file is waited for, as it need not exist yet when the press returns.
        QTRY_VERIFY(QFile::exists(page));
        QVERIFY(files.suggested().startsWith(u"Расход продуктов "_qs));
        const QString html = QString::fromUtf8(SavedFiles::read(page));
        QVERIFY(html.contains(u"<p><b>Смен: 2, оплаченных заказов: 9:</b> Смена № 117; Смена № 118</p>"_qs));
        QVERIFY(html.contains(u"<tr class=\"total\"><td>Итого</td>"_qs));

        const QString file = files.next(u"consumption.xlsx"_qs);
        ui.press(u"cnExcel"_qs);
        QTRY_VERIFY(QFile::exists(file));
        const Sheet sheet = readSheet(SavedFiles::read(file));
        // The head, two items and the total row, so the items are at indexes 1 and 2 and the total
        // at 3.
        QCOMPARE(sheet.rows.size(), 4);
        const auto flour = cellsOf(sheet.rows[1]);
        // The spreadsheet keeps the server's digits: "2.500" and "1320.50", where the print has
        // "2,5" and "1 320,50 ₸".
        QCOMPARE(flour.value("D"), (ReadCell{u"2.500"_qs, true}));
        QCOMPARE(flour.value("F"), (ReadCell{u"1320.50"_qs, true}));
        QCOMPARE(flour.value("G"), (ReadCell{u"6"_qs, false}));
        // Item i2 has no amount, so its cost cell is left out of the file, while the print says
        // "нет" in that place.
        QVERIFY(!cellsOf(sheet.rows[2]).contains("F"));
        QCOMPARE(cellsOf(sheet.rows[3]).value("F"), (ReadCell{u"1320.50"_qs, true}));
    }

    // Costs shown and no rows: the empty text, no total card, and the total row alone.
    void costsShownWithoutRows() {
        // The answer still carries the total "1320.50" here, so the missing total card follows
        // from the empty rows and not from a missing total.
        Consumption c(consumption({}, true));
        QCOMPARE(c.s.ui.text(u"cnEmpty"_qs), u"По заказам этих смен склад не списывался"_qs);
        QVERIFY(!c.s.ui.find(u"cnTotal"_qs));
        QCOMPARE(c.page->tableRows(true).size(), 1);
        QCOMPARE(c.page->tableRows(true)[0][0], QVariant(u"Итого"_qs));
    }

    // A row's lines: the reversal with the minus sign in quantity and cost, an absent cost left
    // out; a cut list says so, an empty one shows only its head.
    void lines() {
        // The second line has an unknown kind and neither quantity nor amount, so one list covers
        // a complete line and a sparse one.
        Consumption c(consumption(items(), true));
        c.s.server().on(
            "GET", linesPath,
            FakeResponse::json(QJsonObject{
                {"lines", QJsonArray{QJsonObject{{"movementId", "m1"}, {"orderNo", 4802},
                                                 {"movementType", "REVERSAL"}, {"occurredAt", "2026-12-19T08:31:00Z"},
                                                 {"quantity", "-0.150"}, {"amount", "-82.50"}},
                                     QJsonObject{{"movementId", "m2"}, {"orderNo", 4806},
                                                 {"movementType", "WHATEVER"}, {"occurredAt", "2026-12-19T09:22:00Z"}}}}}));
        auto* rows = c.s.ui.need<TillLineList>(u"cnRows"_qs);
        // press takes a position, so the row's key is turned into its index first. The sheet's
        // list appears after its own read has been answered, hence the wait.
        rows->press(rows->indexOf(u"cnRow-i1"_qs));
        QTRY_VERIFY(c.s.window->findChild<TillLineList*>(u"cnLineList"_qs));
        // The sheet asks for the same shifts as the page and adds the item, so its lines belong to
        // the quantity of the pressed row.
        const QUrlQuery asked = c.s.server().requests("GET", linesPath).first().query;
        QCOMPARE(asked.queryItemValue(u"ids"_qs, QUrl::FullyDecoded), u"s1,s2"_qs);
        QCOMPARE(asked.queryItemValue(u"itemId"_qs), u"i1"_qs);
        auto* list = c.s.window->findChild<TillLineList*>(u"cnLineList"_qs);
        const TillLine* reversal = lineOf(list, u"cnLine-m1"_qs);
        QCOMPARE(reversal->title, u"№ 4802 · Сторно"_qs);
        // 08:31 UTC is shown as 13:31, because the fixture's chosen branch is in Asia/Almaty, five
        // hours ahead.
        QCOMPARE(reversal->notes, QStringList{u"19.12, 13:31"_qs});
        // The lines carry no unit of their own. The text "кг" comes from the pressed row, whose
        // base unit is kg.
        QCOMPARE(reversal->value, u"−0,15 кг"_qs);
        QCOMPARE(reversal->valueNote, u"−82,50\u00a0₸"_qs);
        const TillLine* other = lineOf(list, u"cnLine-m2"_qs);
        QCOMPARE(other->title, u"№ 4806 · "_qs);
        // A missing quantity is shown as zero with the unit, whereas a missing amount leaves the
        // cost note empty.
        QCOMPARE(other->value, u"0 кг"_qs);
        QCOMPARE(other->valueNote, QString());
        // The answer has no more member, which reads as a list that is not cut.
        QVERIFY(!c.s.window->findChild<QWidget*>(u"cnMore"_qs));
    }

    // A new language: the page and the open lines sheet take their words in place; the focused
    // list keeps the focus and nothing is read again.
    void aLanguageSwitchKeepsThePageAndTheSheet() {
        Consumption c(consumption(items(), true));
        oneReversal(c.s.server());
        // A QPointer turns null when its widget is destroyed, which is how the checks after the
        // switch notice a rebuilt list.
        const QPointer<TillLineList> rows = c.s.ui.need<TillLineList>(u"cnRows"_qs);
        rows->press(rows->indexOf(u"cnRow-i1"_qs));
        QTRY_VERIFY(c.s.window->findChild<TillLineList*>(u"cnLineList"_qs));
        const QPointer<TillLineList> lines = c.s.window->findChild<TillLineList*>(u"cnLineList"_qs);
        // A list that is rebuilt would lose the focus, so it is given to the list before the
        // switch and checked after it.
        lines->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(lines->hasFocus());
        const QPointer<QWidget> print = c.s.ui.find(u"cnPrint"_qs);
        QVERIFY(print);
        // Counted once the page and the sheet have both loaded, so a further request can come only
        // from what follows.
        const qsizetype sent = c.s.server().requests().size();

        const auto language = switchAppLanguage(u"kk"_qs);
        const FinanceTexts& kk = stringsFor(u"kk"_qs).finance();
        QVERIFY(rows && lines && print);
        QCOMPARE(c.s.ui.find(u"cnRows"_qs), rows.data());
        QCOMPARE(QApplication::focusWidget(), lines.data());
        QCOMPARE(c.s.ui.text(u"cnHead"_qs), c.page->facts().front().first);
        // The comparison above would also hold if neither the label nor the page's fact had
        // changed, so the text must differ from the Russian one too.
        QVERIFY(c.s.ui.text(u"cnHead"_qs) != u"Смен: 2, оплаченных заказов: 9"_qs);
        QCOMPARE(c.s.ui.text(u"cnNote"_qs), kk.cnNote());
        QCOMPARE(c.s.ui.text(u"cnTotalLabel"_qs), kk.cnTotal());
        QCOMPARE(print->toolTip(), kk.print());
        // The expected note is put together from the Kazakh texts around the unchanged code, so
        // the test does not depend on their exact wording.
        QCOMPARE(lineOf(rows, u"cnRow-i1"_qs)->notes.first(),
                 stringsFor(u"kk"_qs).items().kind(u"RAW"_qs) + u" · MUKA · "_qs + kk.cnOrders(6));
        QCOMPARE(lineOf(lines, u"cnLine-m1"_qs)->title, kk.numberOf(u"4802"_qs) + u" · "_qs + kk.cnLineKind(u"REVERSAL"_qs));
        QCOMPARE(c.s.ui.text(u"cnMore"_qs), kk.cnMore());
        QCOMPARE(c.s.server().requests().size(), sent);
    }

    // A new theme: the page and the open lines sheet re-colour in place; the page's parts and
    // the sheet's stay, the focused list keeps the focus and nothing is read again.
    void aThemeChangeKeepsThePageAndTheSheet() {
        // Set before the page is made, so the page starts in the light theme and the later change
        // is a real one.
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        Consumption c(consumption(items(), true));
        oneReversal(c.s.server());
        const QPointer<TillLineList> rows = c.s.ui.need<TillLineList>(u"cnRows"_qs);
        rows->press(rows->indexOf(u"cnRow-i1"_qs));
        QTRY_VERIFY(c.s.window->findChild<TillLineList*>(u"cnLineList"_qs));
        const auto sheetPart = [&c](const QString& key) { return c.s.window->findChild<QWidget*>(key); };
        const QStringList pageKeys{u"cnShifts"_qs, u"cnHead"_qs, u"cnNote"_qs, u"cnCard"_qs, u"cnTotal"_qs,
                                   u"cnTotalValue"_qs, u"tillConsumptionPage"_qs};
        const QStringList sheetKeys{u"cnLineList"_qs, u"cnLinesItem"_qs, u"cnMore"_qs};
        // The page's parts come first and the sheet's after them. With seven page keys, the
        // sheet's first part is at index 7, which is why the second loop below adds
        // pageKeys.size().
        std::vector<QPointer<QWidget>> kept;
        for (const QString& key : pageKeys)
            kept.emplace_back(c.s.ui.need<QWidget>(key));
        for (const QString& key : sheetKeys)
            kept.emplace_back(sheetPart(key));
        auto* lines = qobject_cast<TillLineList*>(sheetPart(u"cnLineList"_qs));
        lines->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(lines->hasFocus());
        const qsizetype sent = c.s.server().requests().size();

        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        // Read after the change, so the expected colours are the dark theme's.
        const TabroTheme& dark = TabroTheme::of();
        for (int i = 0; i < pageKeys.size(); ++i)
            QCOMPARE(c.s.ui.find(pageKeys[i]), kept[size_t(i)].data());
        for (int i = 0; i < sheetKeys.size(); ++i)
            QCOMPARE(sheetPart(sheetKeys[i]), kept[size_t(pageKeys.size() + i)].data());
        // The lookups above compare pointers, and a part that is gone would give null on both
        // sides and still match. This check rules that out.
        QVERIFY(std::all_of(kept.begin(), kept.end(), [](const QPointer<QWidget>& part) { return !part.isNull(); }));
        QCOMPARE(QApplication::focusWidget(), lines);
        // Takes the text colour from the widget's palette, so the colours are compared without
        // drawing anything.
        const auto ink = [&](QWidget* part) { return part->palette().color(QPalette::WindowText); };
        QCOMPARE(ink(c.s.ui.need<QWidget>(u"cnShifts"_qs)), dark.neutrals.text);
        QCOMPARE(ink(c.s.ui.need<QWidget>(u"cnNote"_qs)), dark.neutrals.muted);
        QCOMPARE(ink(c.s.ui.need<QWidget>(u"cnTotalValue"_qs)), dark.neutrals.text);
        QCOMPARE(ink(sheetPart(u"cnLinesItem"_qs)), dark.neutrals.text);
        QCOMPARE(ink(sheetPart(u"cnMore"_qs)), dark.neutrals.muted);
        QCOMPARE(c.s.server().requests().size(), sent);
    }

    void cutListWithoutLines() {
        Signed s({});
        s.server().on("GET", linesPath, FakeResponse::json(QJsonObject{{"more", true}}));
        // The sheet is made without a page, from a row holding just an id and a name. The unit's
        // text is handed in ready to show.
        auto* sheet = s.show(new ConsumptionLinesSheet(
            s.c(), {u"s1"_qs}, TillConsumptionRow::fromJson(QJsonObject{{"itemId", "i1"}, {"name", "Мука"}}),
            u"кг"_qs));
        QTRY_VERIFY(sheet->data().has_value());
        QCOMPARE(s.ui.text(u"cnLinesItem"_qs), u"Мука"_qs);
        QCOMPARE(s.ui.text(u"cnMore"_qs),
                 u"Показаны первые 2000 списаний. Выберите меньше смен, чтобы увидеть все"_qs);
        // With no lines the list widget is not made at all, while the item's name and the cut note
        // still are.
        QVERIFY(!s.ui.find(u"cnLineList"_qs));
    }

    // A failed load of the sheet waits in its own loading view for the retry.
    void sheetRetries() {
        Signed s({});
        // The queued answer is used up by the first read, and the standing one below serves the
        // retry.
        s.server().queue("GET", linesPath, FakeResponse::error(503, u"UNAVAILABLE"_qs));
        s.server().on("GET", linesPath, FakeResponse::json(QJsonObject{{"lines", QJsonArray{}}}));
        auto* sheet = s.show(new ConsumptionLinesSheet(
            s.c(), {u"s1"_qs}, TillConsumptionRow::fromJson(QJsonObject{{"itemId", "i1"}}), u"кг"_qs));
        QTRY_VERIFY(s.ui.shows(u"loadError"_qs));
        s.ui.press(u"loadRetry"_qs);
        // An empty list still counts as loaded data, so the loading view gives way to it.
        QTRY_VERIFY(sheet->data().has_value());
    }

    // An answer that arrives after its widget is gone must not reach it. The gate holds the answer
    // back, the widget is deleted in between, and the release lets the answer come in.
    void closedMidLoad() {
        Signed s({});
        FakeHold gate;
        s.server().on("GET", path, FakeResponse::json(consumption(items(), true)).held(gate));
        auto* page = s.show(new TillConsumptionPage(s.c(), {u"s1"_qs}, u"Смена № 1"_qs));
        // Without this wait the page could be deleted before its request had reached the server,
        // and nothing would be left to arrive late.
        QVERIFY(gate.waitForRequest());
        // Deleting a child takes it out of its parent, so the window does not delete it again and
        // can hold the sheet below.
        delete page;
        gate.release();
        // Runs until the client has no open requests, so the late answer is dealt with inside this
        // test.
        QVERIFY(allAnswered(*s.c().api().client()));

        FakeHold sheetGate;
        s.server().on("GET", linesPath, FakeResponse::json(QJsonObject{}).held(sheetGate));
        auto* sheet = new ConsumptionLinesSheet(s.c(), {u"s1"_qs},
                                                TillConsumptionRow::fromJson(QJsonObject{{"itemId", "i1"}}),
                                                u"кг"_qs, s.window.get());
        QVERIFY(sheetGate.waitForRequest());
        delete sheet;
        sheetGate.release();
        QVERIFY(allAnswered(*s.c().api().client()));
    }
};

TABRO_TEST(TillConsumptionTest)
#include "till_consumption_test.moc"
