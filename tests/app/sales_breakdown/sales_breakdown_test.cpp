// The sales breakdown against the fake server: the query of every filter, the filter lists and
// their failures, reloads and stale answers, the menus, the exact order of amounts, the tables
// of each mode and view with opening stations, the chart, and the printed page and spreadsheet.
#include "../reports/export_fixture.h"
#include "app_language.h"
#include "sales_fixture.h"
#include "test_main.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"
#include "widgets/workspace.h"
#include "xlsx_reader.h"

#include <QLabel>

using namespace sales;

namespace {
// The query part that the fixture's default inputs give. Whole strings are compared, so the order
// of the parameters matters too.
const QString kBase = u"from=2025-03-01&to=2025-03-05&restaurantId=r2"_s;

// Looks through the widgets of the whole application, not the screen's children, so an open menu
// is found wherever it is parented. Hidden entries are skipped, so a menu that was closed but
// still exists does not count.
QSet<QString> menuKeys() {
    QSet<QString> keys;
    for (QWidget* w : QApplication::allWidgets())
        if (w->isVisible() && w->objectName().startsWith(u"pick-"))
            keys.insert(w->objectName());
    return keys;
}

// Gives the value on the first visible button of that name, or a null string if there is none,
// which a comparison with a label then reports as a mismatch.
QString shownChoice(QWidget* root, const QString& key) {
    for (auto* button : root->findChildren<TabroSelectButton*>(key))
        if (button->isVisible())
            return button->params().value;
    return {};
}

void pressVisible(const QString& name) {
    QWidget* w = nullptr;
    // The found widget is kept from inside the wait, so the one that passed the check is the one
    // pressed. On a timeout the function returns before the press.
    QTRY_VERIFY((w = visibleNamed(name)) != nullptr);
    pressControl(w);
}
} // namespace

// Most checks drive the screen through its own methods, such as pickDocType or setInputs, and then
// look at the sent query, the count of sales reads or the state; the menus, the retry, a bar and
// the export are pressed as a user would. Loads run asynchronously, so a check that something did
// not happen first waits until the requests are answered or the queue is empty.
class SalesBreakdownTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once before the first test, so the whole class shares the theme.
    void initTestCase() { kitTestTheme(); }

    // The ticks are toggles applied to the starting state, not the final choice. SALE and REFUND
    // start ticked, so ticking REFUND removes it, while ticking NO_REVENUE adds it.
    void query_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("docTicks");
        QTest::addColumn<QStringList>("rowTicks");
        QTest::addColumn<QString>("station");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("dish");
        QTest::addColumn<QString>("tail");
        // The starting pair SALE and REFUND is not written to the query at all.
        QTest::newRow("default types") << "product" << QStringList{} << QStringList{} << ""
                                       << ""
                                       << ""
                                       << "&by=product";
        // From SALE and REFUND, one tick removes REFUND and the other adds NO_REVENUE, leaving
        // SALE,NO_REVENUE.
        QTest::newRow("sale and no revenue")
            << "product" << QStringList{"REFUND", "NO_REVENUE"} << QStringList{} << ""
            << ""
            << ""
            << "&by=product&docTypes=SALE,NO_REVENUE";
        QTest::newRow("all three any order") << "product" << QStringList{"NO_REVENUE"} << QStringList{} << ""
                                             << ""
                                             << ""
                                             << "&by=product&docTypes=SALE,REFUND,NO_REVENUE";
        // Unticking SALE leaves a single type, which differs from the starting pair and so is
        // sent.
        QTest::newRow("refund alone") << "product" << QStringList{"SALE"} << QStringList{} << ""
                                      << ""
                                      << ""
                                      << "&by=product&docTypes=REFUND";
        // Ticked as gifts, combos, modifiers, but sent in a fixed order: combos has its own
        // parameter, and split lists MODIFIERS before GIFTS.
        QTest::newRow("row options") << "product" << QStringList{}
                                     << QStringList{"gifts", "combos", "modifiers"} << ""
                                     << ""
                                     << ""
                                     << "&by=product&combos=LINE&split=MODIFIERS,GIFTS";
        QTest::newRow("row options dropped for stations")
            << "station" << QStringList{} << QStringList{"gifts", "combos"} << ""
            << ""
            << ""
            << "&by=station";
        // Sales without a station are filtered with the id NONE, sent like an ordinary station id.
        QTest::newRow("no station") << "station" << QStringList{} << QStringList{} << "NONE"
                                    << ""
                                    << ""
                                    << "&stationId=NONE&by=station";
        QTest::newRow("category and dish") << "product" << QStringList{} << QStringList{} << "st-hot"
                                           << "c1"
                                           << "p1"
                                           << "&stationId=st-hot&categoryId=c1&productId=p1&by=product";
    }
    // The order of the query, docTypes off the default pair, row options only by dish.
    void query() {
        QFETCH(QString, mode);
        QFETCH(QStringList, docTicks);
        QFETCH(QStringList, rowTicks);
        QFETCH(QString, station);
        QFETCH(QString, category);
        QFETCH(QString, dish);
        QFETCH(QString, tail);
        // The screen starts by dish whatever the row's mode is, so row options are picked while
        // they apply; the mode under test comes later through setInputs.
        Breakdown b(u"product"_s);
        QVERIFY(b.loaded());
        for (const QString& type : docTicks)
            b.screen->pickDocType(type);
        for (const QString& option : rowTicks)
            b.screen->pickRowOption(option);
        if (!station.isEmpty())
            b.screen->pickStation(station);
        // The category goes before the dish, because changing the category can drop a chosen dish
        // that is not in it.
        if (!category.isEmpty())
            b.screen->pickCategory(category);
        if (!dish.isEmpty())
            b.screen->pickDish(dish);
        SalesBreakdownInputs in = inputs(mode);
        b.screen->setInputs(in);
        // Earlier picks may send queries of their own, so this waits until the last one sent is
        // the expected one.
        QTRY_COMPARE(b.lastSalesQuery(), kBase + tail);
        if (mode == u"station") {
            // Back by dish, the options are sent again.
            b.screen->setInputs(inputs());
            // The station row that ticks options ticks gifts and combos, hence this fixed tail.
            // They were left out of the station query but not forgotten.
            QTRY_VERIFY(b.lastSalesQuery().endsWith(
                u"&by=product"_s + (rowTicks.isEmpty() ? u""_s : u"&combos=LINE&split=GIFTS"_s)));
        }
    }

    void lists_data() {
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<int>("count");
        QTest::newRow("items") << QJsonValue(Obj{{"items", Arr{Obj{{"id", "c1"}, {"name", "Супы"}}}}}) << 1;
        // The second entry has no name and still counts.
        QTest::newRow("bare list") << QJsonValue(Arr{Obj{{"id", "c1"}, {"name", "Супы"}}, Obj{{"id", "c2"}}})
                                   << 2;
        // An object without items is read as an empty list, not as a failure.
        QTest::newRow("object without items") << QJsonValue(Obj{{"total", 3}}) << 0;
    }
    void lists() {
        QFETCH(QJsonValue, answer);
        QFETCH(int, count);
        Breakdown b;
        b.server().on("GET", "/api/v1/menu-categories", FakeResponse::json(answer));
        QVERIFY(b.loaded());
        QVERIFY(b.answered());
        QCOMPARE(b.screen->state().categories.size(), count);
        // The shape of the categories answer does not disturb the stations, which come from a
        // request of their own.
        QCOMPARE(b.screen->state().stations.size(), 2);
        // One more than the answer held, for the fixed entry at no category chosen: an empty list
        // still gives a menu of one.
        QCOMPARE(b.screen->categoryItems().size(), count + 1);
    }

    // One list failing leaves the menus their fixed entries; the next load asks for all again.
    void failedListsAskedAgain() {
        // The list routes are set by hand below, with the stations failing; listRoutes later puts
        // working ones in their place.
        Breakdown b(u"product"_s, 1280, false);
        FakeServer& s = b.server();
        s.on("GET", "/api/v1/production-stations", FakeResponse::error(500, "INTERNAL_ERROR"));
        s.on("GET", "/api/v1/menu-categories", FakeResponse::json(Arr{Obj{{"id", "c1"}, {"name", "Супы"}}}));
        s.on("GET", "/api/v1/products", FakeResponse::json(Arr{}));
        QVERIFY(b.loaded());
        QVERIFY(b.answered());
        // The categories were answered with one entry, yet none is kept: the lists are taken
        // together or not at all.
        QVERIFY(b.screen->state().categories.isEmpty());
        QCOMPARE(b.screen->stationItems().size(), 2); // "Все цеха", "Без цеха"
        QCOMPARE(b.screen->categoryItems().size(), 1);
        // No list holds this id, so the label falls back to the general word instead of showing
        // the id.
        b.screen->pickStation(u"st-x"_s);
        QCOMPARE(b.screen->_stationLabel(), u"Цех"_s);
        listRoutes(s);
        // An empty id clears the filter and starts the load that brings the lists in.
        b.screen->pickStation(QString());
        QTRY_COMPARE(b.screen->state().stations.size(), 2);
        QCOMPARE(b.screen->state().categories.size(), 2);
        // Two requests in all: the round in which the stations failed and one repeat, though the
        // station was picked twice in between.
        QCOMPARE(s.count("GET", u"/api/v1/menu-categories"_s), 2);
        QVERIFY(b.answered());
        b.screen->setShow(u"chart"_s);
        QVERIFY(b.answered());
        // Once the lists are in, going over to the chart does not ask for them again.
        QCOMPARE(s.count("GET", u"/api/v1/menu-categories"_s), 2);
    }

    // Mode, period, city and branch reload; the place name alone does not; choices stay.
    void inputsReload() {
        Breakdown b;
        QVERIFY(b.loaded());
        b.screen->pickRowOption(u"gifts"_s);
        b.screen->setView(u"profit"_s);
        // The second read is for the gifts option. Switching to the profit view adds none, since
        // it shows the same answer differently.
        QTRY_COMPARE(b.salesReads(), 2);
        QVERIFY(b.answered());
        SalesBreakdownInputs in = inputs();
        in.placeName = u"Абай"_s;
        b.screen->setInputs(in);
        QVERIFY(b.answered());
        // All requests are answered before counting, so a read caused by the new place name would
        // be seen here.
        QCOMPARE(b.salesReads(), 2);
        int reads = 2;
        // The changes pile up on the same inputs, so each step differs from the one before in a
        // single field and must cause exactly one more read.
        for (auto change : std::vector<std::function<void(SalesBreakdownInputs&)>>{
                 [](SalesBreakdownInputs& i) { i.mode = u"station"_s; },
                 [](SalesBreakdownInputs& i) { i.to = u"2025-03-09"_s; },
                 [](SalesBreakdownInputs& i) { i.cityId = u"almaty"_s; },
                 [](SalesBreakdownInputs& i) { i.restaurantId.reset(); }}) {
            change(in);
            b.screen->setInputs(in);
            ++reads;
            // Each read is awaited before the next change; otherwise two quick changes could not
            // be told apart from one.
            QTRY_COMPARE(b.salesReads(), reads);
        }
        QCOMPARE(b.screen->state().view, u"profit"_s);
        // The gifts option is kept even though the mode is now by station, where it is not sent.
        QCOMPARE(b.screen->state().rowOptions, QSet<QString>{u"gifts"_s});
        // The dish list was read once, for the first load; the later reloads reuse it.
        QCOMPARE(b.server().count("GET", u"/api/v1/products"_s), 1);
    }

    // An earlier load answered after a later one changes nothing.
    void staleLoadIgnored() {
        Breakdown b;
        QVERIFY(b.loaded());
        FakeHold first;
        // The held answer is the one for stations, unlike the dish answer the route gives
        // otherwise, so taking the stale one would show in the comparison below.
        b.server().queue("GET", "/api/v1/analytics/sales", FakeResponse::json(stationAnswer()).held(first));
        b.screen->pickDocType(u"NO_REVENUE"_s);
        // The held answer must be claimed by this load before the next pick, or the later load
        // could take it from the queue.
        QVERIFY(first.waitForRequest());
        // The same tick again restores the starting types and starts the third load, which is
        // answered while the second is still held.
        b.screen->pickDocType(u"NO_REVENUE"_s);
        QTRY_VERIFY(b.screen->state().answer.has_value());
        // The older answer arrives last, and the state must still hold the newer one.
        first.release();
        QVERIFY(b.answered());
        QCOMPARE(b.screen->state().answer, SalesAnswer::fromJson(dishAnswer()));
        // Three loads: the opening one and one for each tick. The counter goes up when a load
        // starts, whether or not its answer is used.
        QCOMPARE(b.screen->state().loadCounter, 3);
    }

    // A refusal shows the server's message; retry runs the same request.
    void failureAndRetry() {
        Breakdown b;
        b.server().on("GET", "/api/v1/analytics/sales?by=product",
                      FakeResponse::error(422, "BAD_PERIOD", u"Период слишком длинный"_s));
        QVERIFY(b.loaded());
        QTRY_VERIFY(visibleNamed(u"salesError"_s));
        const auto* notice = visibleNamed(u"salesError"_s);
        QStringList texts;
        for (const QLabel* l : notice->findChildren<QLabel*>())
            texts.append(l->text());
        // The notice carries both texts: a general heading of the screen's own and the reason sent
        // by the server.
        QVERIFY(texts.contains(u"Не удалось загрузить продажи"_s));
        QVERIFY(texts.contains(u"Период слишком длинный"_s));
        // The route is mended before the press, because the retry sends its request at once.
        b.server().on("GET", "/api/v1/analytics/sales?by=product", FakeResponse::json(dishAnswer()));
        pressVisible(u"salesRetry"_s);
        QTRY_VERIFY(b.screen->state().answer.has_value());
        // The refused read and the retry make two, so nothing was repeated without the press.
        QCOMPARE(b.salesReads(), 2);
    }

    // The menus under their buttons: keys, "выключен", category and dish, the last type refused.
    void menus() {
        Breakdown b;
        QVERIFY(b.loaded());
        QVERIFY(b.answered());
        pressVisible(u"salesWorkshop"_s);
        QTRY_COMPARE(menuKeys().size(), 4);
        // Two stations from the list and two fixed entries. The switched-off one can still be
        // picked and is marked in the menu.
        QCOMPARE(menuKeys(), (QSet<QString>{u"pick-Все цеха"_s, u"pick-Горячий цех"_s,
                                            u"pick-Аппарат (выключен)"_s, u"pick-Без цеха"_s}));
        pressVisible(u"pick-Без цеха"_s);
        // The menu entry is named by its label, while the state holds the id NONE.
        QTRY_COMPARE(b.screen->state().station, std::optional<QString>(u"NONE"_s));
        QTRY_VERIFY(shownChoice(b.screen, u"salesWorkshop"_s) == u"Без цеха"_s);
        b.screen->pickStation(u"st-old"_s);
        // The mark for switched off belongs to the menu alone; the button shows the plain name.
        QCOMPARE(b.screen->_stationLabel(), u"Аппарат"_s);
        b.screen->pickDish(u"p1"_s);
        QCOMPARE(b.screen->_dishLabel(), u"Борщ"_s);
        b.screen->pickCategory(QString());
        // Clearing the category widens the choice, so the dish stays; c1 keeps it as well, because
        // p1 belongs to c1.
        QCOMPARE(b.screen->state().dish, std::optional<QString>(u"p1"_s));
        b.screen->pickCategory(u"c1"_s);
        QCOMPARE(b.screen->state().dish, std::optional<QString>(u"p1"_s));
        QCOMPARE(b.screen->dishItems().size(), 2);
        b.screen->pickCategory(u"c2"_s);
        // p1 is not in c2, so keeping it would ask for a dish outside the chosen category.
        QVERIFY(!b.screen->state().dish);
        pressVisible(u"salesDocTypes"_s);
        QTRY_COMPARE(menuKeys(), (QSet<QString>{u"pick-SALE"_s, u"pick-REFUND"_s, u"pick-NO_REVENUE"_s}));
        pressVisible(u"pick-REFUND"_s);
        QTRY_COMPARE(b.screen->_docsLabel(), u"Продажи"_s);
        QVERIFY(b.answered());
        // Taken after everything is answered, so a late read from the pick above is not blamed on
        // the next one.
        const int reads = b.salesReads();
        b.screen->pickDocType(u"SALE"_s);
        // SALE is the last ticked type, so the tick is refused: the set stays, and no request goes
        // out.
        QCOMPARE(b.screen->state().docTypes, QSet<QString>{u"SALE"_s});
        QVERIFY(b.answered());
        QCOMPARE(b.salesReads(), reads);
        QCOMPARE(b.screen->_docsLabel(), u"Продажи"_s);
    }

    void cmp_data() {
        // A null text stands for a missing value.
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        // Compared as text, "1000.5" would come before "999.99"; the order must follow the value.
        QTest::newRow("1000.5 over 999.99") << u"1000.5"_s << u"999.99"_s << 1;
        QTest::newRow("10.5 equals 10.50") << u"10.5"_s << u"10.50"_s << 0;
        // Among negatives the larger digits mean the smaller value: -10.5 is below -2.
        QTest::newRow("negatives") << u"-10.5"_s << u"-2"_s << -1;
        // A missing amount counts as zero, so -0.01 is below it.
        QTest::newRow("negative under zero") << u"-0.01"_s << QString() << -1;
        QTest::newRow("missing is zero") << QString() << u"0.00"_s << 0;
        // Digits past the fourth decimal are cut, not rounded: both become 1.0000. Rounding would
        // give 1.0001 against 1.0000 and a different order.
        QTest::newRow("cut at four decimals") << u"1.00009"_s << u"1.00001"_s << 0;
        QTest::newRow("fifth decimal no help") << u"1.00019"_s << u"1.0001"_s << 0;
        // The whole part has 24 digits, more than a 64-bit integer holds, and a double would lose
        // the last decimal and call the two equal.
        QTest::newRow("beyond 64 bits") << u"123456789012345678901234.5"_s << u"123456789012345678901234.4"_s << 1;
        QTest::newRow("a number's digits") << u"12.5"_s << u"12.49"_s << 1;
    }
    void cmp() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        // Only a null text becomes a missing value, so the data rows use QString() for it.
        const auto given = [](const QString& text) { return text.isNull() ? std::nullopt : std::optional(text); };
        QCOMPARE(SalesBreakdown::_cmp(given(a), given(b)), order);
        // Swapping the sides must flip the sign, as sorting needs; the equal cases give 0 both
        // ways.
        QCOMPARE(SalesBreakdown::_cmp(given(b), given(a)), -order);
    }

    // Dish rows: gift and add-on names and ids, repeated ids, the no-revenue column, delivery.
    void dishTable() {
        Breakdown b;
        QVERIFY(b.loaded());
        // The piece between the two dashes is the station, empty in this mode; inside an opened
        // station the same row is dish-st-hot-p1. The second p1 gets the suffix -2, so row ids
        // stay unique.
        QCOMPARE(b.rowIds(), (QStringList{"dish--p1", "dish--p2", "dish--gift-g1", "dish--modifier-m1",
                                          "dish--p1-2", "total", "delivery", "revenue"}));
        const std::vector<ReportRow> rows = b.screen->tableRows();
        QCOMPARE(rows[2].title, u"Подарок: Чизкейк"_s);
        QCOMPARE(rows[3].title, u"Модификатор: Двойной сыр"_s);
        QCOMPARE(*rows[0].subtitle, u"Супы · Горячий цех · 12 шт."_s);
        QCOMPARE(b.screen->_columns().size(), size_t(10));
        QCOMPARE(rows[6].cells.size(), size_t(10));
        // Delivery stands in cell 8 of ten here; the last cell stays empty.
        QCOMPARE(rows[6].cells[8].text, u"500\u00A0₸"_s);
        QVERIFY(rows[6].cells[9].text.isEmpty());
        QVERIFY(rows[7].highlighted);
        b.screen->pickDocType(u"NO_REVENUE"_s);
        QVERIFY(b.loaded());
        QTRY_VERIFY(b.screen->state().answer.has_value());
        // The no-revenue column goes in at index 8 and pushes what follows one to the right, so
        // delivery moves from cell 8 to cell 9.
        QCOMPARE(b.screen->_columns().size(), size_t(11));
        QCOMPARE(b.screen->_columns()[8].label, u"Без выручки"_s);
        QVERIFY(b.screen->tableRows()[0].subtitle->endsWith(u" · без выручки 150\u00A0₸"_s));
        // The gift row has no such amount, so its subtitle leaves the part out instead of showing
        // a zero.
        QVERIFY(!b.screen->tableRows()[2].subtitle->contains(u"без выручки"_s));
        QVERIFY(!b.screen->tableRows()[6].cells[9].text.isEmpty());
        // Export: the delivery amount one cell to the right.
        const PivotTable t = b.screen->_table();
        // Revenue is the last exported row, so delivery is the one before it.
        QCOMPARE(t.rows[t.rows.size() - 2][0].toString(), u"Доставка"_s);
        // The amount is exported as a number object, not as text, and cell 8 beside it is left
        // without a value.
        QVERIFY(t.rows[t.rows.size() - 2][9].canConvert<PivotNumber>());
        QVERIFY(!t.rows[t.rows.size() - 2][8].isValid());
        // Profit view: no delivery lines, on screen or exported.
        b.screen->setView(u"profit"_s);
        QCOMPARE(b.rowIds(), (QStringList{"profit-p1", "profit-p2", "profit-gift-g1", "profit-modifier-m1",
                                          "profit-p1-2", "total"}));
        // Five dish rows and the total; the delivery and revenue lines are left out of the export
        // as well.
        QCOMPARE(b.screen->_table().rows.size(), 6);
    }

    // Stations sorted exactly; a station opens into its dishes, closes while loading, a reload
    // drops its answer, a failure closes it.
    void stationTable() {
        Breakdown b(u"station"_s);
        QVERIFY(b.loaded());
        // By default the stations go by net amount, the largest first, and the total, delivery and
        // revenue follow after the sorted rows.
        QCOMPARE(b.rowIds(), (QStringList{"station-st-hot", "station-st-cold", "station-NONE",
                                          "station-st-old", "total", "delivery", "revenue"}));
        b.screen->setSort(u"name"_s);
        // By name the order is alphabetical, with the fixed name for no station, "Без цеха",
        // sorted in among the others.
        QCOMPARE(b.rowIds().mid(0, 4),
                 (QStringList{"station-st-old", "station-NONE", "station-st-hot", "station-st-cold"}));
        b.screen->setSort(u"quantity"_s);
        QCOMPARE(b.rowIds().first(), u"station-st-old"_s);
        // Back to the amounts, where the switched-off station is again the fourth row.
        b.screen->setSort(u"net"_s);
        QCOMPARE(b.screen->tableRows()[3].subtitle->split(u" · "_s).first(), u"выключен"_s);

        FakeHold dishes;
        b.server().on("GET", "/api/v1/analytics/sales?stationId=st-hot&by=product",
                      FakeResponse::json(Obj{{"rows", Arr{dish("p1", "Борщ", "800.00")}}}).held(dishes));
        // The answer is held, so the opened station shows a loading row in place of its dishes.
        b.screen->_toggleStation(u"st-hot"_s);
        QCOMPARE(b.rowIds()[1], u"loading-st-hot"_s);
        QVERIFY(dishes.waitForRequest());
        b.screen->_toggleStation(u"st-hot"_s); // closed while loading
        QCOMPARE(b.rowIds()[1], u"station-st-cold"_s);
        dishes.release();
        QVERIFY(b.answered());
        // The answer that came after the closing must not open the station again.
        QVERIFY(!b.screen->state().expanded.contains(u"st-hot"_s));

        b.screen->_toggleStation(u"st-hot"_s);
        QTRY_COMPARE(b.rowIds()[1], u"dish-st-hot-p1"_s);
        // The fold icon before the station's name, not a glyph in its text.
        const std::vector<ReportRow> opened = b.screen->tableRows();
        const report::ReportCell& hot = opened[0].cells[0];
        QCOMPARE(hot.mark, std::optional(TabroIcon::named(u"expand_more")));
        QCOMPARE(hot.text, u"Горячий цех"_s);
        // Row 1 is the nested dish, so the next station, still closed, is row 2.
        QCOMPARE(opened[2].cells[0].mark, std::optional(TabroIcon::named(u"chevron_right")));
        const ReportRow nested = opened[1];
        QCOMPARE(nested.indent, 24);
        QCOMPARE(nested.cells[0].text, u"Борщ"_s);
        // The dish name is shifted by the width of the fold mark, since the row has no mark of its
        // own.
        QCOMPARE(nested.cells[0].indent, TabroTableCellStyle::kMarkWidth);
        // The station is left out of the subtitle because the row already stands under it; the
        // flat table shows "Супы · Горячий цех · 12 шт." for such a dish.
        QCOMPARE(*nested.subtitle, u"Супы · 12 шт."_s);
        const PivotTable t = b.screen->_table();
        // In the export a nested dish repeats its station in the first cell and puts its own name
        // in the last, so each row can be read by itself.
        QCOMPARE(t.rows[1].first().toString(), u"Горячий цех"_s);
        QCOMPARE(t.rows[1].last().toString(), u"Борщ"_s);

        // A reload while a station loads drops its answer.
        FakeHold cold;
        b.server().on("GET", "/api/v1/analytics/sales?stationId=st-cold&by=product",
                      FakeResponse::json(Obj{{"rows", Arr{dish("p2", "Салат", "80.00")}}}).held(cold));
        b.screen->_toggleStation(u"st-cold"_s);
        QVERIFY(cold.waitForRequest());
        b.screen->setInputs(inputs(u"station"_s));
        // This pick starts the reload while the station's dishes are still held; the answer
        // released next belongs to the old filters.
        b.screen->pickDocType(u"NO_REVENUE"_s);
        cold.release();
        QVERIFY(b.loaded());
        QVERIFY(b.answered());
        // The reload closes both stations, the loaded one as well as the loading one, since their
        // dishes were read for other document types.
        QVERIFY(b.screen->state().expanded.isEmpty());

        // A failure closes the station.
        b.server().on("GET", "/api/v1/analytics/sales?stationId=NONE&by=product",
                      FakeResponse::error(500, "INTERNAL_ERROR"));
        b.screen->_toggleStation(u"NONE"_s);
        QVERIFY(b.answered());
        QVERIFY(!b.screen->state().expanded.contains(u"NONE"_s));
    }

    // 25 rows of which 12 positive: 10 bars and 15 more; widths; bars open the lines.
    void chart() {
        Breakdown b;
        Arr rows;
        // Rows 0 to 10 get 100 to 1100 in steps of 100, and row 11 is the smallest positive
        // amount. From 12 on, odd rows are zero and even ones negative.
        for (int i = 0; i < 25; ++i)
            rows.append(dish(u"p%1"_s.arg(i), u"Блюдо %1"_s.arg(i),
                             i < 12 ? u"%1.00"_s.arg(i == 11 ? 0.01 : 100 * (i + 1))
                                    : (i % 2 ? u"0.00"_s : u"-5.00"_s)));
        // Set as a whole text, because the pattern in the loop adds ".00" to its number.
        rows[11] = dish(u"p11"_s, u"Блюдо 11"_s, u"0.01"_s);
        b.server().on("GET", "/api/v1/analytics/sales?by=product",
                      FakeResponse::json(Obj{{"rows", rows}, {"total", dish("", "", "1.00")}}));
        b.screen->setShow(u"chart"_s);
        b.screen->pickRowOption(u"modifiers"_s);
        QTRY_VERIFY(b.screen->state().answer.has_value());
        SalesChart* chart = nullptr;
        QTRY_VERIFY((chart = b.screen->findChild<SalesChart*>()) != nullptr);
        // Ten bars at most, the largest first, so p10 with 1100 leads. The count of 12 takes in
        // the positive rows only: eleven hundreds and the 0.01.
        QCOMPARE(chart->bars().size(), size_t(10));
        QCOMPARE(chart->bars().front().key, u"bar-p10"_s);
        QCOMPARE(chart->count(), 12);
        QCOMPARE(chart->barWidth(0, 400), 400.0);
        // Widths are in proportion to the first bar. The tenth bar is p1 with 200, so at 400 wide
        // it gets 400 * 200 / 1100, about 73.
        QCOMPARE(chart->barWidth(9, 400), 400.0 * 200 / 1100);
        // In proportion this would be under 2, so the least width of 4 applies and the bar can
        // still be seen.
        QCOMPARE(chart->barWidth(9, 10), 4.0);
        QTRY_VERIFY(chart->barRect(0).width() > chart->barRect(1).width());

        // An add-on bar: modifierId and rowKind.
        QJsonObject modifier = dish(u"m1"_s, u"Сыр"_s, u"50.00"_s, u"MODIFIER"_s);
        // The row's kind decides the parameter: an add-on's id goes into modifierId, a dish's into
        // productId. Both carry rowKind while the rows are split.
        QCOMPARE(joined(b.screen->linesQuery(SalesRow::fromJson(modifier), std::nullopt)),
                 kBase + u"&split=MODIFIERS&modifierId=m1&rowKind=MODIFIER"_s);
        QJsonObject plain = dish(u"p1"_s, u"Борщ"_s, u"50.00"_s);
        QCOMPARE(joined(b.screen->linesQuery(SalesRow::fromJson(plain), std::nullopt)),
                 kBase + u"&split=MODIFIERS&productId=p1&rowKind=DISH"_s);
        b.screen->pickRowOption(u"modifiers"_s);
        b.screen->pickDish(u"p9"_s);
        // The option is now off, so split and rowKind are both gone. The row's own id p1 is sent,
        // not the p9 of the dish filter.
        QCOMPARE(joined(b.screen->linesQuery(SalesRow::fromJson(plain), std::nullopt)), kBase + u"&productId=p1"_s);
        // A station's bar: its key and an empty product, even with a dish filter.
        SalesBreakdownInputs in = inputs(u"station"_s);
        b.screen->setInputs(in);
        QTRY_VERIFY(b.screen->state().answer.has_value());
        // The chart is looked up again on each try, so the test does not depend on the earlier
        // widget being kept. Four bars are the four stations.
        QTRY_VERIFY((chart = b.screen->findChild<SalesChart*>()) != nullptr && chart->bars().size() == 4);
        QCOMPARE(chart->bars().front().key, u"bar-st-hot"_s);
        QCOMPARE(chart->bars()[2].key, u"bar-NONE"_s);
        // Each bar is a part of its line: found by its key, named as the line, pressed by mouse.
        std::optional<TabroFoundPart> noStation;
        QTRY_VERIFY((noStation = chart->part(u"bar-NONE"_s)).has_value());
        // The part's row counts from one: bar index 2 is row 3.
        QCOMPARE(noStation->row, 3);
        QVERIFY(noStation->enabled);
        QCOMPARE(noStation->accessibleName, chart->bars()[2].label + u", "_s + chart->bars()[2].amount);
        QTest::mouseClick(chart, Qt::LeftButton, {}, noStation->box.center());
        SalesLinesSheet* sheet = nullptr;
        QTRY_VERIFY((sheet = qobject_cast<SalesLinesSheet*>(visibleNamed(u"salesLines"_s))) != nullptr);
        QVERIFY(b.f->server.waitForRequest("GET", u"/api/v1/analytics/sales/lines"_s));
        // Opening the sheet asks for the first hundred lines. The station is sent, but neither the
        // dish filter p9 nor the mode.
        QCOMPARE(sentQuery(b.f->server.requests("GET", u"/api/v1/analytics/sales/lines"_s).last()),
                 kBase + u"&stationId=NONE&offset=0&limit=100"_s);
    }

    // A sort, the chart and back, and a language change set the parts already made: the bar's
    // buttons, the switches and the table stay, and so does the focus; the words change and
    // nothing more is read.
    void clicksAndALanguageKeepTheParts() {
        Breakdown b(u"station"_s);
        QVERIFY(b.loaded());
        QVERIFY(b.answered());
        // A QPointer turns null when its widget is destroyed, so testing it later proves that the
        // very same widget is still there.
        const QPointer<TabroSelectButton> workshop = b.screen->findChild<TabroSelectButton*>(u"salesWorkshop"_s);
        const QPointer<TabroSegmented> sort = b.screen->findChild<TabroSegmented*>(u"salesSort"_s);
        const QPointer<ReportTable> table = b.screen->findChild<ReportTable*>(u"sales-station"_s);
        QVERIFY(workshop && sort && table);
        // A widget can take the keyboard focus only in an active window, so this comes before
        // setFocus.
        b.window->activateWindow();
        workshop->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(workshop->hasFocus());
        // Counts requests of every kind, so a reread of the lists would show as well as one of the
        // sales.
        const qsizetype sent = b.f->server.requests().size();

        b.screen->setSort(u"name"_s);
        b.screen->setShow(u"chart"_s);
        QTRY_VERIFY(visibleNamed(u"salesChart"_s));
        b.screen->setShow(u"table"_s);
        QVERIFY(queuedWorkDone());
        QVERIFY(workshop && sort && table && table->isVisible());
        QVERIFY(workshop->hasFocus());
        // The sort chosen before the trip to the chart is still the selected one.
        QCOMPARE(sort->params().selected.toString(), u"name"_s);

        const auto language = switchAppLanguage(u"kk"_qs);
        const ReportsTexts& kk = stringsFor(u"kk"_qs).reports();
        QVERIFY(queuedWorkDone());
        QVERIFY(workshop && sort && table);
        // Found by name again, it must be the same object: no second table was built beside the
        // first.
        QCOMPARE(b.screen->findChild<ReportTable*>(u"sales-station"_s), table.data());
        QVERIFY(workshop->hasFocus());
        QCOMPARE(workshop->params().caption, kk.salesWorkshop());
        QCOMPARE(workshop->params().value, kk.salesAllWorkshops());
        QCOMPARE(sort->params().segments[2].label, kk.salesSort(u"name"_s));
        QCOMPARE(sort->params().selected.toString(), u"name"_s);
        QCOMPARE(b.screen->findChild<QLabel*>(u"salesNote"_s)->text(), kk.salesBreakdownNote());
        QCOMPARE(table->params().columns[7].label, kk.salesColNet());
        // The first row by name is the switched-off station, so its subtitle begins with that word
        // in the new language.
        QCOMPARE(table->params().makeRow(0).subtitle->split(u" · "_s).first(), kk.salesWorkshopOff());
        // The station names come from the server and do not change with the language, so the order
        // by name holds.
        QCOMPARE(b.rowIds().first(), u"station-st-old"_s);
        QCOMPARE(b.f->server.requests().size(), sent);
    }

    // The reports section's sales page: its mode switch follows the language with the breakdown
    // kept and nothing read again.
    void thePageFollowsTheLanguage() {
        Breakdown b;
        QVERIFY(b.loaded());
        QVERIFY(b.answered());
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // A second breakdown over the same controller and server. The one in b only supplies them,
        // and its own requests are finished before the count below is taken.
        QWidget* page = salesBreakdownPage(*b.f->controller);
        layout->addWidget(page);
        window.resize(1280, 900);
        window.show();
        // Held as a QPointer, so the check after the switch fails if the page replaced its
        // breakdown.
        const QPointer<SalesBreakdown> breakdown = page->findChild<SalesBreakdown*>();
        QVERIFY(breakdown);
        QTRY_VERIFY(breakdown->state().answer.has_value());
        QVERIFY(b.answered());
        const qsizetype sent = b.f->server.requests().size();
        const auto language = switchAppLanguage(u"kk"_qs);
        const ReportsTexts& kk = stringsFor(u"kk"_qs).reports();
        QVERIFY(queuedWorkDone());
        QVERIFY(breakdown);
        QCOMPARE(page->findChild<TabroSegmented*>(u"salesMode"_s)->params().segments[1].label,
                 kk.salesMode(u"station"_s));
        QCOMPARE(b.f->server.requests().size(), sent);
    }

    // The printed page on 5 March 2025 as a golden file; the spreadsheet read back.
    void exports() {
        Breakdown b;
        QVERIFY(b.loaded());
        // With an option on, the spreadsheet gets its closing line on what the rows are made of,
        // checked at the end.
        b.screen->pickRowOption(u"gifts"_s);
        QTRY_VERIFY(b.screen->state().answer.has_value());
        const QString html = b.screen->pageHtml();
        QFile golden((tabroSourceDir() + QStringLiteral("/tests/app/sales_breakdown/sales_page.golden.html")));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        // The whole page is compared as text, so any change in the markup, even a space, needs the
        // golden file changed with it.
        QCOMPARE(html, QString::fromUtf8(golden.readAll()));

        HooksBack hooks;
        QByteArray bytes;
        QString name;
        excelSaver() = [&bytes, &name](SaveFile file) -> QCoro::Task<std::optional<QString>> {
            bytes = file.bytes;
            name = file.name;
            co_return file.name;
        };
        pressVisible(u"salesExcel"_s);
        // The file is built and saved asynchronously after the press, so the bytes are the sign
        // that the saver was called.
        QTRY_VERIFY(!bytes.isEmpty());
        QCOMPARE(name, u"Продажи по блюдам 05.03.2025.xlsx"_s);
        const Sheet sheet = readSheet(bytes);
        QVERIFY(sheet.error.isEmpty());
        QCOMPARE(sheet.rows[0][0].text, u"Блюдо"_s);
        QCOMPARE(sheet.rows[1][0].text, u"Борщ"_s);
        QCOMPARE(sheet.rows[1][8].text, u"1000.50"_s);
        // A cell without a type is a number in a spreadsheet, so the amount can be summed there,
        // and its text still has both decimals.
        QCOMPARE(sheet.rows[1][8].type, QString());
        QCOMPARE(sheet.rows.last()[0].text, u"Состав строк"_s);
        QCOMPARE(sheet.rows.last()[1].text, u"Подарки отдельными строками"_s);
    }
};

TABRO_TEST(SalesBreakdownTest)
#include "sales_breakdown_test.moc"
