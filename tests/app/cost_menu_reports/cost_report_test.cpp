// The cost report against the fake server: the share against the band, the notes, the signed
// percentages, the day chart as painted, every tap and the spreadsheet.
#include "app_language.h"
#include "cost_menu_fixture.h"
#include "i18n/reports/reports_texts.h"
#include "kit_test_theme.h"
#include "state/reports/report_count.h"
#include "test_main.h"
#include "ui/common/report_cells.h"
#include "ui/reports/goals_button.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// The loaded report's spreadsheet button, focused as the user would; none if it never came.
QWidget* focusedExcel(const Shown<CostReport>& s) {
    // Each poll looks the button up again, because it may not exist until the report is loaded;
    // the loaded() test comes first so that the search is skipped before then. Null comes back
    // when either wait times out, so callers check the result before using it.
    QWidget* excel = nullptr;
    if (!tabroWaitFor([&] { return s.loaded() && (excel = s.find(u"reportExcel"_s)) && excel->isVisible(); },
                      kTabroTestWaitMs))
        return nullptr;
    // Qt gives a widget real focus only once its window is active, which may come later. Hence
    // hasFocus() is waited for instead of being read straight after this call.
    excel->setFocus(Qt::TabFocusReason);
    return tabroWaitFor([excel] { return excel->hasFocus(); }, kTabroTestWaitMs) ? excel : nullptr;
}

// Puts the given share and upper bound into a copy of a cost answer. value("total") hands out a
// copy as well, so the changed total has to be inserted back or the new share would be lost. A
// null share is written as JSON null.
QJsonObject withTotal(QJsonObject answer, const QJsonValue& share, const QString& max) {
    QJsonObject total = answer.value("total").toObject();
    total.insert("foodCostPct", share);
    answer.insert("total", total);
    answer.insert("targetMaxPct", max);
    return answer;
}

// Makes one day for each share, on consecutive dates from first. An empty string becomes JSON
// null, a day without a share: four shares from 2025-03-01 with the last one empty leave
// 2025-03-04 without one. Orders, revenue and cost are the same fixed values on each day and do
// not follow the share.
QList<CostDay> daysOf(const QList<QString>& shares, const QDate& first) {
    QList<CostDay> out;
    for (int i = 0; i < shares.size(); ++i)
        out << CostDay::fromJson(
            QJsonObject{{"date", first.addDays(i).toString(Qt::ISODate)},
                        {"foodCostPct", shares[i].isEmpty() ? QJsonValue() : QJsonValue(shares[i])},
                        {"orders", 10},
                        {"revenue", "1000.00"},
                        {"cost", "300.00"}});
    return out;
}

} // namespace

// Covers the pure helpers first, then the chart by itself, then the whole report. Tests that show
// the report register the fake replies before building Shown, because building it starts the load,
// and then wait for loaded() before looking up widgets that depend on the answer.
class CostReportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs this once before the other tests. Literals expected below, such as "нет" and
    // "новый", are Russian, so the language has to be set by then.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    // Digits after the sixth decimal are cut, not rounded: 31.4000009 would round to 31.400001 and
    // compare greater than 31.4, while the expected sign is 0.
    void compareDecimalText_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("sign");
        QTest::newRow("trailing zeros") << u"31.4"_s << u"31.400000"_s << 0;
        QTest::newRow("seventh digit cut") << u"31.4000009"_s << u"31.4"_s << 0;
        QTest::newRow("sixth digit counts") << u"31.400001"_s << u"31.4"_s << 1;
        QTest::newRow("negative below zero") << u"-0.5"_s << u"0"_s << -1;
        QTest::newRow("zero and zero") << u"0"_s << u"0.000"_s << 0;
        // The two values differ by 0.1 in the thirtieth digit. A double holds about 17 significant
        // digits and would see them as equal, so this row fails if the comparison goes through
        // floating point.
        QTest::newRow("30 digits") << u"123456789012345678901234567890"_s
                                   << u"123456789012345678901234567889.9"_s << 1;
        QTest::newRow("30 digits negative")
            << u"-123456789012345678901234567890"_s << u"-123456789012345678901234567890.000000"_s << 0;
    }
    void compareDecimalText() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, sign);
        // The leading :: is needed because this method has the same name as the free function and
        // would hide it.
        const int got = ::compareDecimalText(a, b);
        // Only the sign is compared, so the function may return any positive or negative number.
        QCOMPARE((got > 0) - (got < 0), sign);
        // Swapping the arguments must turn the sign round. For an expected 1 the swapped call is
        // negative, which makes this expression 0 + 1 = 1.
        QCOMPARE(-(::compareDecimalText(b, a) > 0) + (::compareDecimalText(b, a) < 0), sign);
    }

    // Values are shown with one decimal and an explicit sign, so -4.48 reads 4,5 after the minus.
    // The sign comes from the value before rounding: -0.04 rounds to 0 yet keeps its minus, while
    // an exact zero gets a plus. The minus is U+2212, not a hyphen.
    void signedPct_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zero") << QJsonValue("0") << u"+0\u00A0%"_s;
        QTest::newRow("positive") << QJsonValue("13.41") << u"+13,4\u00A0%"_s;
        QTest::newRow("negative") << QJsonValue("-4.48") << u"\u22124,5\u00A0%"_s;
        QTest::newRow("-0.04") << QJsonValue("-0.04") << u"\u22120\u00A0%"_s;
        QTest::newRow("missing") << QJsonValue() << u"нет"_s;
    }
    void signedPct() {
        QFETCH(QJsonValue, value);
        QFETCH(QString, shown);
        // Ordinary spaces are turned into no-break ones on the result, so the rows hold whichever
        // kind of space the text uses.
        QCOMPARE(
            QString(_signedPct(reportValueText(value), appStrings().reports())).replace(u' ', u'\u00A0'),
            shown);
    }

    void scaleAndLabels() {
        // The expected tops agree with rounding the highest value or bound up to a ten and adding
        // ten more: 27.3 goes to 30 and then 40, 40 goes to 50. All zeros still give 10, since a
        // bar's height is its share divided by the top.
        QCOMPARE(CostShareChart::scaleTop({0, 0, 0}, 0), 10.0);
        QCOMPARE(CostShareChart::scaleTop({12, 40}, 32), 50.0);
        QCOMPARE(CostShareChart::scaleTop({27.3}, 20), 40.0);
        QCOMPARE(CostShareChart::scaleTop({30}, 30), 40.0);
        // Up to 14 days each day has its label. From 15 on only day 1 and the multiples of five
        // keep theirs, so a 31-day month ends its labels at 30.
        QList<int> fifteen;
        for (int day = 1; day <= 15; ++day)
            if (CostShareChart::labelled(day, 15))
                fifteen << day;
        QCOMPARE(fifteen, (QList<int>{1, 5, 10, 15}));
        for (int day = 1; day <= 14; ++day)
            QVERIFY(CostShareChart::labelled(day, 14));
        QList<int> month;
        for (int day = 1; day <= 31; ++day)
            if (CostShareChart::labelled(day, 31))
                month << day;
        QCOMPARE(month, (QList<int>{1, 5, 10, 15, 20, 25, 30}));
    }

    // Heights, widths and colours as painted, and a day's tap opening that day's orders.
    void chartBars() {
        auto f = analyticsFixture();
        f->server.on("GET", "/api/v1/analytics/orders",
                     FakeResponse::json(QJsonObject{{"count", 0}, {"items", QJsonArray()}}));
        QWidget window;
        window.resize(440, 240);
        QList<CostDay> tapped;
        auto* chart = new CostShareChart(
            daysOf({u"20"_s, u"32"_s, u"32.5"_s, u""_s}, QDate(2025, 3, 1)), u"28"_s, u"32"_s,
            [&tapped](const CostDay& day) { tapped << day; }, &window);
        // The rectangles follow the current size, so the chart is resized before they are read. At
        // this size 40 pixels on the left are outside the columns, and a full-height bar would be
        // 180 pixels tall, standing on y = 190.
        chart->resize(440, 218);
        window.show();
        // The highest share is 32.5, above the upper bound of 32, and the top comes out as 50. The
        // bar heights below depend on it.
        QCOMPARE(chart->top(), 50.0);
        const double column = (440 - 40) / 4.0;
        QCOMPARE(chart->barRect(0).width(), 28.0); // half of 100, at most 28
        // A share of 20 on a scale of 50 takes 20 * 180 / 50 = 72 pixels.
        QCOMPARE(chart->barRect(0).height(), 20 * 180 / 50.0);
        QCOMPARE(chart->barRect(0).bottom(), 190.0);
        // A day without a share has a bar of no height but keeps its column, so later days would
        // not shift to the left.
        QCOMPARE(chart->barRect(3).height(), 0.0);
        // Columns are 100 wide here, so the second one is centred at 40 + 150 = 190.
        QCOMPARE(chart->barRect(1).center().x(), 40 + column * 1.5);
        const TabroTheme& th = TabroTheme::of(chart);
        QCOMPARE(chart->barColor(1), th.palette.color); // on the upper bound: within
        QCOMPARE(chart->barColor(2), th.problem.foreground);
        // The button is found by its ISO date, while its accessible name carries the date and
        // share as the user reads them, 03.03.2025 and 32,5.
        auto* day = window.findChild<QAbstractButton*>(u"costDay-2025-03-03"_s);
        QVERIFY(day);
        QVERIFY(day->accessibleName().startsWith(u"03.03.2025: 32,5"_s));
        QTest::mouseClick(day, Qt::LeftButton, {}, day->rect().center());
        QCOMPARE(tapped.size(), 1);
        QCOMPARE(tapped[0].date, u"2025-03-03"_s);
        // A narrow chart keeps bars within their columns.
        chart->resize(120, 218);
        // Columns are now 20 wide, so half a column, 10, applies and the limit of 28 does not.
        QCOMPARE(chart->barRect(0).width(), (120 - 40) / 4.0 / 2);
    }

    // The bound itself is still within the target. The decision uses the full value and the text a
    // rounded one, so 32.000001 is over while both it and 32 read as 32 %. A missing share is
    // shown as "нет" and does not count as over.
    void overTarget_data() {
        QTest::addColumn<QJsonValue>("share");
        QTest::addColumn<QString>("max");
        QTest::addColumn<bool>("over");
        QTest::addColumn<QString>("shown");
        QTest::newRow("equal") << QJsonValue("32") << u"32"_s << false << u"32\u00A0%"_s;
        QTest::newRow("equal, trailing zeros")
            << QJsonValue("32.000000") << u"32.00"_s << false << u"32\u00A0%"_s;
        QTest::newRow("0.000001 above") << QJsonValue("32.000001") << u"32"_s << true << u"32\u00A0%"_s;
        QTest::newRow("missing") << QJsonValue() << u"32"_s << false << u"нет"_s;
    }
    void overTarget() {
        QFETCH(QJsonValue, share);
        QFETCH(QString, max);
        QFETCH(bool, over);
        QFETCH(QString, shown);
        auto f = analyticsFixture();
        f->server.on("GET", "/api/v1/analytics/cost",
                     FakeResponse::json(withTotal(standInAnswer("cost"), share, max)));
        Shown<CostReport> s(*f->controller);
        QTRY_VERIFY(s.loaded());
        auto* tile = s.find<TabroMetricCard>(u"costShare"_s);
        QVERIFY(tile);
        // Being over shows in two ways, a thicker border and the problem colour. Comparing with
        // the flag tests both directions, so a tile that is coloured without being over fails too.
        QCOMPARE(tile->borderWidth(), over ? 2 : 1);
        QCOMPARE(tile->valueColor() == TabroTheme::of(tile).problem.foreground, over);
        auto* value = tile->findChild<QWidget*>(u"costShareValue"_s);
        QVERIFY(value);
        QCOMPARE(value->accessibleName().replace(u' ', u'\u00A0'), shown);
    }

    // Undefined stands for a member that is not in the answer at all, which differs from JSON
    // null. Zero and negative amounts must read the same as no staff sales; a positive amount
    // alone brings the longer note.
    void staffNote_data() {
        QTest::addColumn<QJsonValue>("staff");
        QTest::addColumn<bool>("withStaff");
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << false;
        QTest::newRow("0") << QJsonValue("0") << false;
        QTest::newRow("0.00") << QJsonValue("0.00") << false;
        QTest::newRow("negative") << QJsonValue("-120.00") << false;
        QTest::newRow("positive") << QJsonValue("18400.00") << true;
    }
    void staffNote() {
        QFETCH(QJsonValue, staff);
        QFETCH(bool, withStaff);
        auto f = analyticsFixture();
        QJsonObject answer = standInAnswer("cost");
        // The member is removed first so that the "absent" row really lacks it, whatever the
        // prepared answer holds.
        answer.remove("staffSaleCost");
        if (!staff.isUndefined())
            answer.insert("staffSaleCost", staff);
        f->server.on("GET", "/api/v1/analytics/cost", FakeResponse::json(answer));
        Shown<CostReport> s(*f->controller);
        QTRY_VERIFY(s.loaded());
        const ReportsTexts& t = appStrings().reports();
        // The first amount comes from the prepared answer, the second from the positive row,
        // 18400.00. Both notes are built by the same text functions the program has, so a change
        // of wording does not break the test.
        const QString plain = t.before(u"1 701 200 ₸"_s);
        const QString staffed = t.beforeWithStaff(u"1 701 200 ₸"_s, u"18 400 ₸"_s);
        QStringList notes;
        for (QLabel* l : s.window->findChildren<QLabel*>())
            notes << l->text().replace(u'\u00A0', u' ');
        // The text is taken by value because replace() changes it in place. Both sides have
        // no-break spaces turned into ordinary ones, otherwise equal looking notes would differ.
        const auto has = [&notes](QString text) { return notes.contains(text.replace(u'\u00A0', u' ')); };
        // Exactly one of the two notes may be present, so showing both or neither fails.
        QCOMPARE(has(staffed), withStaff);
        QCOMPARE(has(plain), !withStaff);
    }

    // Product rows open their receipt lines, recipe rows the recipe sheet with its versions,
    // whose button opens the item's orders with staff sales.
    void causes() {
        auto f = analyticsFixture();
        f->server.on("GET", "/api/v1/analytics/cost", FakeResponse::json(standInAnswer("cost")));
        f->server.on("GET", "/api/v1/analytics/purchase-lines",
                     FakeResponse::json(QJsonObject{{"items", QJsonArray()}}));
        f->server.on("GET", "/api/v1/analytics/orders",
                     FakeResponse::json(QJsonObject{{"count", 0}, {"items", QJsonArray()}}));
        Shown<CostReport> s(*f->controller);
        QTRY_VERIFY(s.loaded());
        ReportTable* causes = s.table(u"costCauses"_s);
        QVERIFY(causes);
        // Products come before recipes in one table, and the prefix tells the two kinds apart. The
        // checks below rely on this order: rows 0 to 2 are products, 3 and 4 recipes.
        QCOMPARE(rowIds(causes), (QStringList{"product-itm-beef", "product-itm-cheese", "product-itm-truffle",
                                              "recipe-var-burger-l", "recipe-var-pasta"}));
        const auto& rows = causes->params().rows;
        QCOMPARE(rows[2].cells[1].detail, u"новый"_s);
        // A recipe change with known versions names both, here 3 and 4, with its comment as the
        // detail. The pasta row has the general wording instead and an empty detail.
        QCOMPARE(rows[3].cells[1].text, appStrings().reports().versionsMoved(3, 4));
        QCOMPARE(rows[3].cells[1].detail, u"Меньше соуса на порцию"_s);
        QCOMPARE(rows[4].cells[1].text, u"нормы изменились"_s);
        QCOMPARE(rows[4].cells[1].detail, QString());
        // The effect cell is coloured by its meaning: the first product has the problem colour,
        // the second the success colour.
        QCOMPARE(rows[0].cells[3].color, TabroTheme::of().problem.foreground);
        QCOMPARE(rows[1].cells[3].color, TabroTheme::of().success.foreground);

        // The rows can be read from params() before the inner table exists, but a tap needs that
        // table, so it is waited for.
        QTRY_VERIFY(causes->table());
        tapLine(causes, 0);
        QVERIFY(f->server.waitForRequest("GET", "/api/v1/analytics/purchase-lines"));
        // The request carries the bare item id, without the "product-" prefix of the row id.
        QCOMPARE(f->server.requests("GET", "/api/v1/analytics/purchase-lines")
                     .last()
                     .query.queryItemValue("itemId"),
                 u"itm-beef"_s);

        QJsonObject pasta;
        const QJsonArray recipes =
            standInAnswer("cost").value("causes").toObject().value("recipes").toArray();
        // The cause is picked by its variant id, not by position, so reordering the prepared
        // answer does not change which recipe is opened.
        for (const QJsonValue& r : recipes)
            if (r.toObject().value("variantId") == "var-pasta")
                pasta = r.toObject();
        s.report->openRecipe(CostRecipeCause::fromJson(pasta));
        QWidget* sheet = nullptr;
        // The sheet may appear a little later, so each try searches again and keeps what it found.
        // The inner parentheses mark the assignment as meant.
        QTRY_VERIFY((sheet = s.window->findChild<QWidget*>(u"recipeSheet"_s)));
        QStringList titles;
        for (auto* row : sheet->findChildren<TabroListRow*>())
            for (QLabel* l : row->findChildren<QLabel*>())
                titles << l->text();
        // This recipe had no earlier version, so the sheet must say so on the "Раньше" side
        // instead of leaving that side out. On failure the titles found are printed.
        QVERIFY2(titles.contains(appStrings().reports().noRecipe(u"Раньше"_s)),
                 qPrintable(titles.join(u'|')));
        QVERIFY(sheet->findChild<QWidget*>(u"version-rv-20"_s));
        auto* orders = sheet->findChild<TabroButton*>(u"recipeOrders"_s);
        QVERIFY(orders);
        // With the log emptied, the orders request found below can only come from the button's
        // action.
        f->server.clearLog();
        orders->params().action();
        QVERIFY(f->server.waitForRequest("GET", "/api/v1/analytics/orders"));
        const QUrlQuery sent = f->server.requests("GET", "/api/v1/analytics/orders").last().query;
        QVERIFY(sent.queryItemValue("filters").contains(u"var-pasta"_s));
    }

    // Item rows are made as the table shows them: each reads its own item, and a tap opens the
    // orders of that item's variant.
    void itemRows() {
        auto f = analyticsFixture();
        f->server.on("GET", "/api/v1/analytics/cost", FakeResponse::json(standInAnswer("cost")));
        f->server.on("GET", "/api/v1/analytics/orders",
                     FakeResponse::json(QJsonObject{{"count", 0}, {"items", QJsonArray()}}));
        Shown<CostReport> s(*f->controller);
        QTRY_VERIFY(s.loaded());
        ReportTable* items = s.table(u"costItems"_s);
        QVERIFY(items);
        // Row ids are made of a prefix and the variant id, and the order is part of the
        // expectation, since the checks below go by index.
        QCOMPARE(rowIds(items), (QStringList{"item-var-burger-l", "item-var-pasta", "item-var-steak", "item-var-lemonade"}));
        // madeRows() gives complete rows to check, without depending on which ones the table has
        // shown so far.
        const std::vector<ReportRow> rows = items->madeRows();
        QCOMPARE(rows[0].title, u"Бургер классический L"_s);
        // The mark for a new item belongs to the lemonade alone of the two rows compared. Checking
        // the burger as well catches rows that share or mix up their items.
        QCOMPARE(rows[3].cells[2].detail, appStrings().reports().newItem());
        QVERIFY(rows[0].cells[2].detail != appStrings().reports().newItem());

        QTRY_VERIFY(items->table());
        // A row from the middle is tapped, so an action tied to the first or the last item would
        // send the wrong variant.
        tapLine(items, 2);
        QVERIFY(f->server.waitForRequest("GET", "/api/v1/analytics/orders"));
        const QUrlQuery sent = f->server.requests("GET", "/api/v1/analytics/orders").last().query;
        QVERIFY(sent.queryItemValue("filters").contains(u"var-steak"_s));
    }

    // A new language re-texts the report where it stands: the focused spreadsheet button keeps
    // its focus, the tiles and tables are the same widgets with the new words, nothing is read.
    void aLanguageSwitchKeepsTheReport() {
        auto f = analyticsFixture();
        f->server.on("GET", "/api/v1/analytics/cost", FakeResponse::json(standInAnswer("cost")));
        Shown<CostReport> s(*f->controller);
        QWidget* excel = focusedExcel(s);
        QVERIFY(excel);
        // QPointer turns null when its widget is destroyed. A rebuilt table is therefore noticed
        // even if the new one happens to get the old address.
        const QPointer<ReportTable> causes = s.table(u"costCauses"_s);
        const QPointer<QWidget> tile = s.find(u"costShare"_s);
        QVERIFY(causes && tile);
        // Counted after the load, so any request caused by the switch shows as a difference at the
        // end.
        const qsizetype sent = f->server.requests().size();

        // The returned object is held in a variable so that it lives until the test ends; a
        // discarded one would be gone at the end of this statement.
        const auto russianAgain = switchAppLanguage(u"kk"_s);
        // The checks wait for queued work, so that updates posted by the switch have run.
        QVERIFY(queuedWorkDone());
        const ReportsTexts& kk = stringsFor(u"kk"_s).reports();
        QVERIFY(excel->hasFocus());
        QCOMPARE(s.table(u"costCauses"_s), causes.data());
        QCOMPARE(s.find(u"costShare"_s), tile.data());
        QCOMPARE(causes->params().columns[0].label, kk.colReason());
        QCOMPARE(causes->params().rows[2].cells[1].detail, kk.newProductShort());
        QCOMPARE(s.table(u"costItems"_s)->params().columns[0].label, kk.colItem());
        QStringList words;
        for (const QLabel* label : tile->findChildren<QLabel*>())
            words << label->text();
        QVERIFY2(words.contains(kk.costShare()), qPrintable(words.join(u'|')));
        QCOMPARE(f->server.requests().size(), sent);
    }

    // A switch to the dark theme re-colours the report where it stands: the bar, the tiles and
    // tables are the same widgets, the focus and the page's scroll stay, the coloured cells take
    // the new theme's colours, nothing is read.
    void aThemeSwitchKeepsTheReport() {
        auto f = analyticsFixture();
        f->server.on("GET", "/api/v1/analytics/cost", FakeResponse::json(standInAnswer("cost")));
        Shown<CostReport> s(*f->controller);
        QWidget* excel = focusedExcel(s);
        QVERIFY(excel);
        QScrollBar* scroll = s.report->findChild<ReportPage*>()->scrollArea()->verticalScrollBar();
        // Without something to scroll, the position would be 0 before and after, and the check on
        // it would prove nothing.
        QTRY_VERIFY(scroll->maximum() > 0);
        // Halfway differs from both ends, so a page that jumps to the top or the bottom is
        // noticed.
        scroll->setValue(scroll->maximum() / 2);
        const int scrolled = scroll->value();
        const QPointer<ReportTable> causes = s.table(u"costCauses"_s);
        const QPointer<QWidget> tile = s.find(u"costShare"_s);
        const QPointer<QWidget> bar = s.find(u"reportFilterBar"_s);
        const QPointer<QWidget> day = s.find(u"costDay-2026-03-05"_s);
        QVERIFY(causes && tile && bar && day);
        // The colour is copied, not referenced, because the switch may replace the rows it was
        // read from.
        const std::optional<QColor> effect = causes->params().rows[0].cells[3].color;
        QVERIFY(effect);
        const qsizetype sent = f->server.requests().size();

        // The dark theme applies for as long as this object lives, so it has to stay in scope
        // through all the checks.
        const KitScope dark({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(queuedWorkDone());
        // Any widget destroyed by the switch has made its pointer null by now, before the look-ups
        // compare addresses.
        QVERIFY(causes && tile && bar && day);
        QCOMPARE(s.table(u"costCauses"_s), causes.data());
        QCOMPARE(s.find(u"costShare"_s), tile.data());
        QCOMPARE(s.find(u"reportFilterBar"_s), bar.data());
        QCOMPARE(s.find(u"costDay-2026-03-05"_s), day.data());
        QVERIFY(excel->hasFocus());
        QCOMPARE(scroll->value(), scrolled);
        // The colour is optional, so its presence is checked before it is dereferenced on the next
        // line.
        QVERIFY(causes->params().rows[0].cells[3].color);
        QVERIFY(*causes->params().rows[0].cells[3].color != *effect);
        QCOMPARE(f->server.requests().size(), sent);
    }

    // A day's tap asks for that day's orders only; the file holds orders as text and the
    // percentage header with a no-break space.
    void dayOrdersAndFile() {
        auto f = analyticsFixture();
        f->server.on("GET", "/api/v1/analytics/cost", FakeResponse::json(standInAnswer("cost")));
        f->server.on("GET", "/api/v1/analytics/orders",
                     FakeResponse::json(QJsonObject{{"count", 0}, {"items", QJsonArray()}}));
        Shown<CostReport> s(*f->controller);
        QTRY_VERIFY(s.loaded());
        auto* day = s.find<QAbstractButton>(u"costDay-2026-03-05"_s);
        QVERIFY(day);
        day->click();
        QVERIFY(f->server.waitForRequest("GET", "/api/v1/analytics/orders"));
        const QUrlQuery sent = f->server.requests("GET", "/api/v1/analytics/orders").last().query;
        // Both ends of the period are the tapped date, which makes the range a single day.
        QCOMPARE(sent.queryItemValue("from"), u"2026-03-05"_s);
        QCOMPARE(sent.queryItemValue("to"), u"2026-03-05"_s);

        QCOMPARE(s.report->excelHeader().last(), u"Доля себестоимости,\u00A0%"_s);
        const QList<QVariantList> rows = s.report->excelRows();
        // March 2026 has 31 days, and the file has a row for each, including a day without a
        // share.
        QCOMPARE(rows.size(), 31);
        QCOMPARE(rows[0][0].toString(), u"01.03.2026"_s);
        // The type is checked apart from the text, because toString() would give "60" for a number
        // as well.
        QCOMPARE(rows[0][1].typeId(), QMetaType::QString);
        QCOMPARE(rows[0][1].toString(), u"60"_s);
        QCOMPARE(rows[30][4], QVariant()); // a day without a share leaves its cell empty
    }

    // Saving the goals from the report's button loads the report again.
    void goalsSaveReloads() {
        auto f = analyticsFixture();
        f->server.on("GET", "/api/v1/analytics/cost", FakeResponse::json(standInAnswer("cost")));
        f->server.on("GET", "/api/v1/analytics/settings", FakeResponse::json(standInAnswer("settings")));
        // The reply repeats the body that was sent, so the save succeeds with the goals the sheet
        // held.
        f->server.on("PUT", "/api/v1/analytics/settings",
                     [](const FakeRequest& r) { return FakeResponse::json(r.json().toObject()); });
        Shown<CostReport> s(*f->controller);
        QTRY_VERIFY(s.loaded());
        auto* goals = s.window->findChild<GoalsButton*>();
        QVERIFY(goals);
        QTest::mouseClick(goals, Qt::LeftButton, {}, goals->rect().center());
        TabroButton* save = nullptr;
        QTRY_VERIFY((save = s.window->findChild<TabroButton*>(u"saveGoals"_s)));
        // The button can be found before its action is set, so the action is waited for; calling
        // an empty one would fail.
        QTRY_VERIFY(bool(save->params().action));
        save->params().action();
        QVERIFY(f->server.waitForRequest("PUT", "/api/v1/analytics/settings"));
        // The 2 matters: the first cost request belongs to the opening of the report, and only the
        // second shows that saving has loaded it again.
        QVERIFY(f->server.waitForRequest("GET", "/api/v1/analytics/cost", 2));
        QTRY_VERIFY(s.loaded());
    }

    // The report is destroyed while its answer is still held back, and the answer is let go
    // afterwards. The test passes if nothing touches the deleted report, which is why it ends
    // without comparing any result.
    void closedMidLoad() {
        auto f = analyticsFixture();
        FakeHold gate;
        f->server.on("GET", "/api/v1/analytics/cost", FakeResponse::json(standInAnswer("cost")).held(gate));
        // Held by a pointer so that the report can be destroyed in the middle of the test, before
        // the gate opens.
        auto s = std::make_unique<Shown<CostReport>>(*f->controller);
        QVERIFY(gate.waitForRequest());
        s.reset();
        gate.release();
        QVERIFY(f->server.waitForRequest("GET", "/api/v1/analytics/cost"));
        // Gives a late reply the chance to be delivered while the test is still running, so that a
        // crash would be counted against it.
        QCoreApplication::processEvents();
    }
};

// The class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included after it.
TABRO_TEST(CostReportTest)
#include "cost_report_test.moc"
