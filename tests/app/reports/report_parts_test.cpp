// The report page parts and number helpers: the cell texts, the tile grid, the table's wide and
// narrow forms, the page's centring and refresh, the goals button and the filter bar.
#include "kit_test_theme.h"
#include "reports_fixture.h"
#include "state/reports/analytics_api.h"
#include "state/reports/report_count.h"
#include "test_main.h"
#include "ui/common/message_area.h"
#include "ui/finance/finance_common.h"
#include "ui/reports/analytics_common.h"
#include "widgets/context_menu.h"
#include "widgets/overlay.h"
#include "widgets/table.h"
#include "widgets/workspace.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <set>

namespace {
// Built from its code point, because a no-break space typed into an expected string looks just
// like a plain one.
const QString nb = QString(QChar(0x00A0));
// The minus sign U+2212 is what the display helpers print. round1 uses the plain hyphen, as its
// negative case shows.
const QString minus = QString(QChar(0x2212));

// Cells of a sample report.
std::vector<ReportRow> sampleRows(int count) {
    // Each row carries both forms of the same data: the cells serve the wide table, while the
    // title, subtitle and value serve the narrow list. A test that changes a row has to change
    // both.
    std::vector<ReportRow> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(
            {.id = QString::number(i),
             .cells = {report::nameCell(u"Кассир %1"_s.arg(i), u"Абая"_s), report::numCell(u"1 200 ₸"_s)},
             .title = u"Кассир %1"_s.arg(i),
             .subtitle = u"Абая"_s,
             .value = u"1 200 ₸"_s});
    return rows;
}

std::vector<ReportColumn> sampleColumns() {
    // Two columns to match the two cells of a sample row, the first with twice the share of the
    // width.
    return {{.label = u"Кассир"_s, .flex = 2}, {.label = u"Выручка"_s, .flex = 1, .numeric = true}};
}
} // namespace

class ReportPartsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The cell texts depend on the language in use, and the expected ones below are Russian.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    void numbers_data() {
        // The first column names the function under test, so a single table covers four helpers
        // that take nearly the same input.
        QTest::addColumn<QString>("helper");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("text");
        // A default QJsonValue is null, which stands for a figure the server did not give.
        const QJsonValue missing;
        // One decimal is kept and the next digit decides: 12.345 has a 4 there and gives 12,3,
        // while 12.35 has a 5 and gives 12,4.
        QTest::newRow("percent rounds down") << "percent" << QJsonValue("12.345") << u"12,3 %"_s;
        QTest::newRow("percent rounds half up") << "percent" << QJsonValue("12.35") << u"12,4 %"_s;
        QTest::newRow("percent whole") << "percent" << QJsonValue("7") << u"7 %"_s;
        QTest::newRow("percent number") << "percent" << QJsonValue(7) << u"7 %"_s;
        // 3.96 rounds to 4.0 and the zero after the comma is dropped, so a whole result reads "4",
        // as it does for 7.
        QTest::newRow("percent negative") << "percent" << QJsonValue("-3.96") << minus + u"4 %"_s;
        QTest::newRow("percent to a hundred") << "percent" << QJsonValue("99.96") << u"100 %"_s;
        QTest::newRow("percent missing") << "percent" << missing << u"нет"_s;
        // The value rounds to zero and loses its sign with it; "−0 %" must not appear.
        QTest::newRow("percent near zero") << "percent" << QJsonValue("-0.04") << u"0 %"_s;
        // A missing quantity reads as 0, while a missing percent just above reads "нет". The two
        // helpers differ here on purpose of the cells they fill, so neither can stand in for the
        // other.
        QTest::newRow("qty missing") << "qty" << missing << u"0"_s;
        QTest::newRow("qty trailing zeros") << "qty" << QJsonValue("2.500") << u"2,5"_s;
        QTest::newRow("qty negative") << "qty" << QJsonValue("-1.5") << minus + u"1,5"_s;
        // A gain carries an explicit plus. 1234.50 rounds up to 1 235, with no-break spaces
        // between the groups and before the currency sign.
        QTest::newRow("money gain") << "signedMoney" << QJsonValue("1234.50")
                                    << u"+1"_s + nb + u"235"_s + nb + u"₸"_s;
        QTest::newRow("money loss") << "signedMoney" << QJsonValue("-12.40") << minus + u"12"_s + nb + u"₸"_s;
        QTest::newRow("money zero") << "signedMoney" << QJsonValue("0.00") << u"0"_s + nb + u"₸"_s;
        QTest::newRow("money missing") << "signedMoney" << missing << u"0"_s + nb + u"₸"_s;
        // The sign is chosen after rounding: 0.40 either way becomes 0 and shows none, while 0.50
        // in the last of these rows becomes 1 and gets its plus.
        QTest::newRow("money small loss") << "signedMoney" << QJsonValue("-0.40") << u"0"_s + nb + u"₸"_s;
        QTest::newRow("money small gain") << "signedMoney" << QJsonValue("0.40") << u"0"_s + nb + u"₸"_s;
        QTest::newRow("money half") << "signedMoney" << QJsonValue("0.50") << u"+1"_s + nb + u"₸"_s;
        QTest::newRow("round down") << "round1" << QJsonValue("12.345") << u"12.3"_s;
        QTest::newRow("round up") << "round1" << QJsonValue("12.35") << u"12.4"_s;
        // Unlike percent, round1 always keeps one decimal and writes it after a dot.
        QTest::newRow("round whole") << "round1" << QJsonValue("7") << u"7.0"_s;
        QTest::newRow("round small") << "round1" << QJsonValue("0.05") << u"0.1"_s;
        QTest::newRow("round carries") << "round1" << QJsonValue("99.96") << u"100.0"_s;
        // A half moves away from zero, so -1.25 gives -1.3 and not -1.2.
        QTest::newRow("round negative") << "round1" << QJsonValue("-1.25") << u"-1.3"_s;
        // Only the second decimal counts. In 12.349 it is 4, so the 9 behind it must not first
        // lift it to 5.
        QTest::newRow("round ignores the third digit") << "round1" << QJsonValue("12.349") << u"12.3"_s;
        // Twenty digits are more than a double can hold exactly, so the rounding must not pass
        // through one. The .96 also carries into the whole part, from 210 to 211.
        QTest::newRow("round long") << "round1" << QJsonValue("98765432109876543210.96")
                                    << u"98765432109876543211.0"_s;
    }
    void numbers() {
        QFETCH(QString, helper);
        QFETCH(QJsonValue, value);
        QFETCH(QString, text);
        // Three of the helpers take what reportValueText makes of the JSON value, which is how the
        // number 7 and a missing value get in. round1 takes a plain string, and any other helper
        // name ends up there.
        if (helper == "percent")
            QCOMPARE(report::percent(reportValueText(value)), text);
        else if (helper == "qty")
            QCOMPARE(report::qty(reportValueText(value)), text);
        else if (helper == "signedMoney")
            QCOMPARE(report::signedMoney(reportValueText(value)), text);
        else
            QCOMPARE(report::round1(value.toString()), text);
    }

    void moneySignPlus() {
        // Zero counts as no gain, so it gets no plus.
        QVERIFY(!report::moneySignPlus("0.00"));
        QVERIFY(!report::moneySignPlus("-5"));
        QVERIFY(report::moneySignPlus("5"));
        QVERIFY(report::moneySignPlus("0.50"));
        // The texts passed in win over the language set for the class, so the word for a missing
        // value comes out in Kazakh.
        QCOMPARE(report::percent(std::nullopt, &stringsFor(u"kk"_qs).reports()), u"жоқ"_s);
    }

    void tiles_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("perRow");
        QTest::addColumn<double>("tileWidth");
        // The expected widths take out a gap of 12 between neighbours: three tiles leave two gaps,
        // 24 in all, and four leave three, 36 in all.
        QTest::newRow("three wide") << 3 << 1000.0 << 1.0 << 3 << (1000.0 - 24) / 3;
        QTest::newRow("five wide") << 5 << 1000.0 << 1.0 << 4 << (1000.0 - 36) / 4;
        // Two tiles of (320 - 12) / 2 = 154 still fit at normal text size. At a scale of 1.1 in
        // the next row they no longer do, and a single tile takes the full 320.
        QTest::newRow("narrow, two fit") << 3 << 320.0 << 1.0 << 2 << 154.0;
        QTest::newRow("narrow, scaled text") << 3 << 320.0 << 1.1 << 1 << 320.0;
    }
    void tiles() {
        QFETCH(int, count);
        QFETCH(double, width);
        QFETCH(double, scale);
        QFETCH(int, perRow);
        QFETCH(double, tileWidth);
        // Both functions are static and need no widget, so the arithmetic is checked apart from
        // the layout.
        QCOMPARE(ReportTiles::perRow(count, width, scale), perRow);
        QCOMPARE(ReportTiles::tileWidth(perRow, width), tileWidth);
    }

    // Five tiles in 1000: four in the first row, the fifth alone below at the same width.
    void tilesWrap() {
        QList<QWidget*> tiles;
        for (int i = 0; i < 5; ++i) {
            auto* tile = new QWidget;
            // The tiles are empty widgets, so this minimum is what gives a row its height.
            tile->setMinimumHeight(80);
            tiles.append(tile);
        }
        ReportTiles grid(tiles);
        grid.resize(1000, grid.heightForWidth(1000));
        grid.show();
        // Two rows of 80 with a gap of 12 between them, 172 in all.
        QCOMPARE(grid.heightForWidth(1000), 80 + 12 + 80);
        // QRect::right() is the left edge plus the width minus one, so 999 means that the fourth
        // tile ends exactly at the edge of the 1000 wide grid.
        QCOMPARE(tiles[3]->geometry().right(), 999);
        // The second row starts at 80 + 12 = 92.
        QCOMPARE(tiles[4]->geometry().topLeft(), QPoint(0, 92));
        QCOMPARE(tiles[4]->width(), tiles[0]->width());
    }

    void tableForms_data() {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("form");
        // The width is well above the limit, so it is the lack of rows alone that brings up the
        // empty form.
        QTest::newRow("no rows") << 1200 << 0 << "empty";
        // One pixel below the limit and the limit itself: the wide form starts at kWideWidthFrom,
        // not after it.
        QTest::newRow("below wide") << kWideWidthFrom - 1 << 3 << "list";
        QTest::newRow("wide") << kWideWidthFrom << 3 << "table";
    }
    void tableForms() {
        QFETCH(int, windowWidth);
        QFETCH(int, rows);
        QFETCH(QString, form);
        QWidget window;
        window.resize(windowWidth, 600);
        auto* table = new ReportTable({.columns = sampleColumns(), .rows = sampleRows(rows)});
        // The table fills the window: its own width is judged.
        auto* column = new QVBoxLayout(&window);
        // The layout's default margins would make the table narrower than the window, and the case
        // right at the limit would then show a list.
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(table);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // These three checks together prove that exactly one form exists and that the other two
        // accessors return null.
        QCOMPARE(table->emptyLabel() != nullptr, form == "empty");
        QCOMPARE(table->list() != nullptr, form == "list");
        QCOMPARE(table->table() != nullptr, form == "table");
        if (form == "empty")
            QCOMPARE(table->emptyLabel()->text(), u"За период ничего нет"_s);
        if (form == "table") {
            // The row's key is its id with a prefix. The name cell arrives as one bold text with
            // the branch as its detail line.
            const TabroTableRow& first = table->table()->row(0);
            QCOMPARE(first.key, u"row-0"_s);
            QCOMPARE(first.styles.front().weight, 600);
            QCOMPARE(first.styles.front().detail, u"Абая"_s);
        }
        if (form == "list")
            QCOMPARE(table->list()->line(2).key, u"row-2"_s);
        // Crossing 900 switches the form.
        if (form != "empty") {
            // The expected result is the opposite of the starting form: a list widened to 1000
            // becomes a table, and a table narrowed to 800 becomes a list. The wait allows for a
            // switch that comes after the resize.
            window.resize(form == "list" ? 1000 : 800, 600);
            QTRY_COMPARE(table->table() != nullptr, form == "list");
        }
    }

    // Cramped rows fold the badge, the figure and the subtitle into one toned line.
    void crampedRows() {
        // The first row fills every field that can be folded, the second has only a title and
        // tests the case with nothing to fold.
        std::vector<ReportRow> rows{{.id = "a",
                                     .title = "Отмена",
                                     .subtitle = "по просьбе гостя",
                                     .value = "1 200 ₸",
                                     .badge = ReportBadge{.tone = TabroStatus::problem, .text = "Без чека"}},
                                    {.id = "b", .title = "Пусто"}};
        // Large text and a small width must come together to make a row cramped: a smaller scale
        // at the same 400, or 420 at the same scale, is already roomy.
        QVERIFY(!ReportTable::roomy(1.3, 400));
        QVERIFY(ReportTable::roomy(1.15, 400));
        QVERIFY(ReportTable::roomy(1.3, 420));
        // The second argument tells whether the row is roomy and the third whether it is the last
        // one.
        const std::vector cramped{ReportRowList::lineOf(rows[0], false, false),
                                  ReportRowList::lineOf(rows[1], false, true)};
        // The order is badge, value, subtitle. The badge leads, and its tone passes to the whole
        // line.
        QCOMPARE(cramped[0].subtitle, std::optional<QString>(u"Без чека · 1 200 ₸ · по просьбе гостя"_s));
        QCOMPARE(cramped[0].tone, std::optional<TabroStatus>(TabroStatus::problem));
        // What was folded must be cleared, or the line would show the figure and the badge twice.
        QVERIFY(!cramped[0].value && !cramped[0].badge);
        // With nothing to fold the subtitle is set but empty, which is not the same as having
        // none.
        QCOMPARE(cramped[1].subtitle, std::optional<QString>(QString()));
        QVERIFY(!cramped[0].last && cramped[1].last);
        // In a roomy row each field stays in its own place and the subtitle takes no tone, even
        // though the row has a badge.
        const std::vector roomyLines{ReportRowList::lineOf(rows[0], true, false)};
        QCOMPARE(roomyLines[0].subtitle, std::optional<QString>(u"по просьбе гостя"_s));
        QCOMPARE(roomyLines[0].value, std::optional<QString>(u"1 200 ₸"_s));
        QVERIFY(!roomyLines[0].tone);

        // On screen: a 400 wide window with text scale 1.3.
        QWidget window;
        // The scale is set on the window before the table is added, so the table is laid out with
        // it from the start.
        tabroSetTextScale(&window, 1.3);
        window.resize(400, 600);
        auto* table = new ReportTable({.columns = sampleColumns(), .rows = rows});
        (new QVBoxLayout(&window))->addWidget(table);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(table->list());
        // Ties the widget to the static function: the list on screen chose the cramped form by
        // itself.
        QCOMPARE(table->list()->line(0).subtitle, cramped[0].subtitle);
    }

    void pagePadding_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("side");
        // The content is limited to 1280, so a 1600 wide page leaves (1600 - 1280) / 2 = 160 on
        // each side. At 1000 there is nothing to share out and the given margin of 24 stays.
        QTest::newRow("1600") << 1600 << 160;
        QTest::newRow("1000") << 1000 << 24;
    }
    void pagePadding() {
        QFETCH(int, width);
        QFETCH(int, side);
        QCOMPARE(ReportPage::sidePadding(width, QMargins(24, 8, 24, 24)), side);
        int refreshed = 0;
        ReportPage page(
            {.children = {new QLabel("x")}, .onRefresh = [&] { ++refreshed; }, .listKey = "cashiersReport"});
        page.resize(width, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Only the sides follow the width; the top and bottom padding are the same in both cases.
        QCOMPARE(page.contentPadding(), QMargins(side, 16, side, 24));
        // The list key becomes the object name of the scroll area, by which the page's list can be
        // found.
        QCOMPARE(page.findChild<QScrollArea*>("cashiersReport"), page.scrollArea());
        if (width == 1600)
            QCOMPARE(page.scrollArea()->widget()->width() - 2 * side, 1280);
        // F5 pressed on the page calls the refresh handler exactly once.
        QTest::keyClick(&page, Qt::Key_F5);
        QCOMPARE(refreshed, 1);
    }

    // In a page the table is as tall as its rows, yet paints only the lines in view.
    void tableInPagePaintsWhatShows() {
        auto* table = new ReportTable({.columns = sampleColumns(), .rows = sampleRows(2000)});
        ReportPage page({.children = {table}});
        page.resize(1200, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        TabroTable* kit = table->table();
        QVERIFY(kit);
        // The table does not scroll by itself. It takes its full height and the page's scroll area
        // moves it, so what it paints has to be limited by the visible part.
        QCOMPARE(kit->height(), kit->headHeight() + 2000 * kit->linePitch());
        // Waiting for a valid first line makes sure a paint has taken place before the upper bound
        // is judged.
        QTRY_VERIFY(kit->lastPainted().first >= 0);
        QVERIFY(kit->lastPainted().second < 30);
        QScrollBar* bar = page.scrollArea()->verticalScrollBar();
        bar->setValue(bar->maximum());
        // At the bottom the last painted line is index 1999, and the first one above 1960 shows
        // that the lines in between were not painted from the top on.
        QTRY_VERIFY(kit->lastPainted().second == 1999);
        QVERIFY(kit->lastPainted().first > 1960);
    }

    // Narrow, the rows are one painted list: as many widgets for 2,000 rows as for 3, only the
    // lines in view painted, and a press or the keys tap a line's row.
    void narrowRowsAreOnePaintedList() {
        int tapped = -1;
        const auto rows = [&tapped](int n) {
            std::vector<ReportRow> out = sampleRows(n);
            for (int i = 0; i < n; ++i)
                out[size_t(i)].onTap = [&tapped, i] { tapped = i; };
            return out;
        };
        auto* table = new ReportTable({.columns = sampleColumns(), .rows = rows(3)});
        ReportPage page({.children = {table}});
        page.resize(420, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(table->list());
        // The count with three rows is the measure for 2,000 rows. A widget for each row would
        // make the two differ.
        const qsizetype widgets = table->findChildren<QWidget*>().size();
        table->setParams({.columns = sampleColumns(), .rows = rows(2000)});
        QTRY_VERIFY(table->list() && table->list()->count() == 2000);
        // Widgets given to deleteLater remain children until this event is handled, so they are
        // flushed before the count is compared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(table->findChildren<QWidget*>().size(), widgets);
        ReportRowList* list = table->list();
        QTRY_VERIFY(list->lastPainted().first >= 0);
        QVERIFY(list->lastPainted().second < 30);
        QTest::mouseClick(list, Qt::LeftButton, {}, list->lineRect(2).center());
        QCOMPARE(tapped, 2);
        list->setCurrent(4);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(tapped, 5);
    }

    // New rows go into the form shown, not a form made anew: the same kit table or list, and
    // the page keeps its scroll. Narrow, rows given by a maker are made as the list needs them:
    // of a long report only those in view and a few measured, not every one.
    void newRowsInPlace_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1200;
        QTest::newRow("narrow") << 420;
    }
    void newRowsInPlace() {
        QFETCH(int, width);
        // 300 rows make the page long enough in both forms to scroll well past the 600 used below.
        auto* table = new ReportTable({.columns = sampleColumns(), .rows = sampleRows(300)});
        ReportPage page({.children = {table}});
        page.resize(width, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Takes whichever form is showing. The cast gives both branches one pointer type, and the
        // same expression is used later to see that the widget is still the same.
        QWidget* shown = table->table() ? static_cast<QWidget*>(table->table()) : table->list();
        QVERIFY(shown);
        QScrollBar* bar = page.scrollArea()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 1000);
        bar->setValue(600);
        std::vector<ReportRow> again = sampleRows(300);
        // The title feeds the narrow list and the first cell feeds the wide table, so both are
        // changed and either form can be checked.
        again[0].title = u"Кассир ноль"_s;
        again[0].cells[0].text = u"Кассир ноль"_s;
        table->setParams({.columns = sampleColumns(), .rows = std::move(again)});
        QCOMPARE(table->table() ? static_cast<QWidget*>(table->table()) : table->list(), shown);
        // The scroll is read right after the rows were replaced, so it must not jump even for a
        // moment.
        QCOMPARE(bar->value(), 600);
        if (table->table())
            QCOMPARE(table->table()->row(0).cells.first(), u"Кассир ноль"_s);
        else
            QCOMPARE(table->list()->line(0).title, u"Кассир ноль"_s);

        // A set of indexes counts each row once, however many times the maker is called for it.
        std::set<int> made;
        table->setParams({.columns = sampleColumns(),
                          .rowCount = 20000,
                          .makeRow =
                              [&made](int i) {
                                  made.insert(i);
                                  return sampleRows(1).front();
                              }});
        QTRY_VERIFY(shown->isVisible());
        QCOMPARE(table->table() ? static_cast<QWidget*>(table->table()) : table->list(), shown);
        // repaint() paints at once and does not queue the work, so the rows needed for the view
        // have been made when the set is counted.
        shown->repaint();
        // 200 is a loose upper bound. What matters is that the number stays far from the 20,000
        // rows the table was told about.
        QVERIFY2(made.size() < 200, qPrintable(QString::number(made.size())));
    }

    void barButton() {
        // No handler is given, and that alone leaves the button disabled.
        ReportBarButton disabled(
            {.label = "Скачать Excel", .glyph = TabroIcon::named(u"download"), .key = "reportExcel"});
        QVERIFY(!disabled.isEnabled());
        QCOMPARE(disabled.accessibleName(), u"Скачать Excel"_s);
        QVERIFY(disabled.sizeHint().height() >= 40);
        int taps = 0;
        ReportBarButton button({.label = "Обновить", .onTap = [&] { ++taps; }});
        // The button stands in no layout, so it is given its preferred size before it is shown and
        // clicked.
        button.resize(button.sizeHint());
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(taps, 1);
    }
};

// The goals button over the fake server, with a goals dialog that answers as told.
class GoalsButtonTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }
    void init() { _opener = goalsDialogOpener(); }
    void cleanup() { goalsDialogOpener() = _opener; }

    void closes_data() {
        QTest::addColumn<bool>("saved");
        QTest::newRow("saved") << true;
        QTest::newRow("closed") << false;
    }
    void closes() {
        QFETCH(bool, saved);
        auto f = reportsFixture();
        f->server.on("GET", "/api/v1/analytics/settings",
                     FakeResponse::json(QJsonObject{{"costTarget", "30"}}));
        AnalyticsSettings given;
        goalsDialogOpener() = [&given, saved](QWidget*, BusinessController&,
                                              AnalyticsSettings settings) -> QCoro::Task<bool> {
            given = settings;
            co_return saved;
        };
        int reloads = 0;
        QWidget page;
        auto* button = new GoalsButton(
            *f->controller, [&] { ++reloads; }, &page);
        QCOMPARE(button->objectName(), u"networkGoals"_s);
        QCOMPARE(button->label(), u"Цели сети"_s);
        awaitTask(button->press());
        // The goal proves the order of steps: the button reads the settings first and then hands
        // them to the dialog.
        QCOMPARE(given.goal(u"costTarget"_s), std::optional(u"30"_s));
        // The page reloads only when the dialog says it saved something; closing it changes
        // nothing and so costs no read.
        QCOMPARE(reloads, saved ? 1 : 0);
    }

    void failingRead() {
        auto f = reportsFixture();
        f->server.on("GET", "/api/v1/analytics/settings", FakeResponse::error(500, "INTERNAL_ERROR", "Сбой"));
        bool opened = false;
        goalsDialogOpener() = [&opened](QWidget*, BusinessController&,
                                        AnalyticsSettings) -> QCoro::Task<bool> {
            opened = true;
            co_return true;
        };
        QWidget page;
        page.resize(600, 400);
        // The page is shown because the error has to appear in its message area.
        page.show();
        auto* button = new GoalsButton(
            *f->controller, [] {}, &page);
        awaitTask(button->press());
        // Without the current goals the dialog must not open, as it would have nothing true to
        // show.
        QVERIFY(!opened);
        // Checked for null first, since the next line follows the pointer.
        QVERIFY(MessageArea::of(&page)->shown());
        QCOMPARE(MessageArea::of(&page)->shown()->tone, PageMessage::Tone::error);
    }

    void pageClosedMidRead() {
        auto f = reportsFixture();
        // The delay of 150 ms keeps the read open long enough for the page to be destroyed in the
        // middle of it.
        f->server.on("GET", "/api/v1/analytics/settings", FakeResponse::json(QJsonObject{}).delayHead(150));
        bool opened = false;
        goalsDialogOpener() = [&opened](QWidget*, BusinessController&,
                                        AnalyticsSettings) -> QCoro::Task<bool> {
            opened = true;
            co_return true;
        };
        auto page = std::make_unique<QWidget>();
        auto* button = new GoalsButton(
            *f->controller, [] {}, page.get());
        // The press is held outside the page, so its state can still be asked once the button is
        // gone.
        TabroSharedTask<void> press(button->press());
        // This deletes the button as well, as it is a child of the page, while its coroutine is
        // still waiting for the settings.
        page.reset();
        // The press has to come to an end and not hang, and it must do so without opening a dialog
        // over a page that no longer exists.
        QTRY_VERIFY(press.isDone());
        QVERIFY(!opened);
    }

private:
    // The opener found before the test, kept from init() to cleanup().
    GoalsDialogOpener _opener;
};

// The filter bar of a cashiers report: the channel menu, the period line and the Excel button.
class ReportFilterBarTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    void channelMenu() {
        KitScope scope({.reducedMotion = true});
        auto f = reportsFixture();
        BusinessController& c = *f->controller;
        f->server.on("GET", "/api/v1/analytics/cashiers", FakeResponse::json(QJsonObject{}));
        QWidget window;
        window.resize(1000, 700);
        // The bar and the loader do not know each other; they meet only in the controller. A
        // channel picked in the bar changes the filter kept there, and the loader reads again.
        auto* bar = new ReportFilterBar({.controller = &c, .channels = true});
        auto* loader = new ReportLoaderOf<CashiersAnswer>(
            &window, c, [&c](ReportFilter filter) { return AnalyticsApi::cashiers(c, filter); });
        auto* column = new QVBoxLayout(&window);
        column->addWidget(bar);
        column->addWidget(loader->placeholder());
        column->addStretch(1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The first read has to be over before the log is cleared further down, or it could be
        // counted as the answer to a pick.
        QTRY_VERIFY(loader->data());
        auto* select = window.findChild<TabroSelectButton*>("reportChannel");
        QVERIFY(select);
        QCOMPARE(select->params().caption, u"Канал"_s);
        QCOMPARE(select->params().value, u"Все каналы"_s);
        // No Excel handler was given, so the bar has no such button.
        QVERIFY(!window.findChild<QWidget*>("reportExcel"));

        // Opens the menu and taps the entry with this label. The entry is searched for repeatedly,
        // because it appears only once the menu is open.
        auto pick = [&](const QString& label) {
            QTest::mouseClick(select, Qt::LeftButton);
            QWidget* entry = nullptr;
            QTRY_VERIFY((entry = window.findChild<QWidget*>(u"pick-"_s + label)));
            QTest::mouseClick(entry, Qt::LeftButton);
        };
        // Calling last() needs at least one logged request, so this is used only after the count
        // has been waited for.
        auto lastChannel = [&] {
            return f->server.requests("GET", "/api/v1/analytics/cashiers")
                .last()
                .query.queryItemValue("channel");
        };
        // From here on the counts refer to picks alone: one after the first, two after the return
        // to all channels.
        f->server.clearLog();
        pick(u"Агрегатор"_s);
        QTRY_COMPARE(f->server.count("GET", "/api/v1/analytics/cashiers"), 1);
        // The label is translated, but the query carries the server's own code.
        QCOMPARE(lastChannel(), u"AGGREGATOR"_s);
        QCOMPARE(select->params().value, u"Агрегатор"_s);

        // The menu opens under the button, as wide as it within 220 to 320.
        QTest::mouseClick(select, Qt::LeftButton);
        TabroRoute* route = nullptr;
        // The route exists before its menu has been placed, so the wait also asks for a valid
        // rectangle.
        QTRY_VERIFY((route = TabroOverlay::of(&window)->top()) && route->placement().isValid());
        // The menu's top is 4 pixels below the button, measured in the window's coordinates.
        const QPoint below = select->mapTo(&window, QPoint(0, select->height() + 4));
        QCOMPARE(route->placement().top(), below.y());
        QVERIFY(route->placement().width() >= 220 && route->placement().width() <= 320);
        QCOMPARE(window.findChild<QWidget*>(u"pick-Касса"_s)->height(), 48);
        // Clicking outside closes it and nothing is sent.
        QTest::mouseClick(route, Qt::LeftButton, {}, QPoint(route->width() - 5, route->height() - 5));
        QTRY_VERIFY(route->isClosed());
        // Everything sent must be answered before the count is read, so that a stray request would
        // be seen.
        QVERIFY(allAnswered(*f->controller->api().client()));
        QCOMPARE(f->server.count("GET", "/api/v1/analytics/cashiers"), 1);
        // Closing the menu without a choice leaves the earlier channel in the filter.
        QCOMPARE(reportFilterOf(c).value().channel, std::optional<QString>("AGGREGATOR"));

        pick(u"Все каналы"_s);
        QTRY_COMPARE(f->server.count("GET", "/api/v1/analytics/cashiers"), 2);
        // All channels means that the parameter is absent, not that it is sent empty.
        QVERIFY(
            !f->server.requests("GET", "/api/v1/analytics/cashiers").last().query.hasQueryItem("channel"));
        QCOMPARE(select->params().value, u"Все каналы"_s);
    }

    void periodLineAndExcel() {
        auto f = reportsFixture();
        BusinessController& c = *f->controller;
        // Set before the bar is built, so the first text already has a known period.
        setReportPeriod(c, QDate(2025, 3, 1), QDate(2025, 3, 9));
        int excels = 0;
        ReportFilterBar bar({.controller = &c, .onExcel = [&] { ++excels; }});
        auto* period = bar.findChild<QLabel*>("reportPeriodText");
        QVERIFY(period);
        QCOMPARE(period->text(), u"С 1 по 9 марта · заказы выданы или доставлены, по бизнес-дню филиала"_s);
        // Channels were not asked for in this bar, so the menu is not made.
        QVERIFY(!bar.findChild<QWidget*>("reportChannel"));
        auto* excel = bar.findChild<ReportBarButton*>("reportExcel");
        QVERIFY(excel);
        QCOMPARE(excel->label(), u"Скачать Excel"_s);
        bar.resize(600, 100);
        bar.show();
        QTest::mouseClick(excel, Qt::LeftButton);
        QCOMPARE(excels, 1);
        // The note takes the end of the period line, after the dot.
        ReportFilterBar noted({.controller = &c, .note = u"по дате отмены"_s});
        QVERIFY(noted.findChild<QLabel*>("reportPeriodText")->text().endsWith(u" · по дате отмены"_s));
        // A new period is shown at once.
        setReportPeriod(c, QDate(2025, 3, 4), QDate(2025, 3, 4));
        // The label found at the start is read with no wait in between, so the bar must change its
        // text at once and keep the same label. A period of one day is covered here too.
        QVERIFY(period->text().startsWith(periodText(QDate(2025, 3, 4), QDate(2025, 3, 4))));
    }
};

TABRO_TEST(ReportPartsTest)
TABRO_TEST(GoalsButtonTest)
TABRO_TEST(ReportFilterBarTest)
#include "report_parts_test.moc"
