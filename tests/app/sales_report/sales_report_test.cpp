// The sales report against the fake server: the refused-scope fallback and other loads, the
// tree's figures and drill-downs, one period per load, stale and failed drill-downs, the
// wide threshold and the receipt, the narrow pages, discounts, the spreadsheet, and a change of
// language that sets the words again on the parts shown.
#include "app_language.h"
#include "ui/app_screen.h"
#include "kit_test_theme.h"
#include "sales_report_fixture.h"
#include "test_main.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"
#include "xlsx_reader.h"

#include <QLabel>

using namespace salesreport;

namespace {
// Seven days counted inclusively, 27 February to 5 March 2025, which a Report asks for when no
// other period is set. Scope parameters are appended after it, and the queries are compared as
// whole strings, so their order matters too.
const QString kWeek = u"from=2025-02-27&to=2025-03-05"_s;

// A macro and not a function, because QTRY_VERIFY2 leaves the function it stands in when it fails:
// in a helper it would only leave the helper and the test would run on. The argument is evaluated
// more than once, so pass a plain name.
#define PRESS(name)                                                                                          \
    do {                                                                                                     \
        QWidget* w = nullptr;                                                                                \
        QTRY_VERIFY2((w = visibleNamed(name)) != nullptr, qPrintable(name));                                 \
        pressControl(w);                                                                                     \
    } while (false)

// A sheet cell by its column letter; empty cells are not written.
QString at(const QList<Cell>& row, QChar column) {
    // Only the first character of the reference is compared, so "C12" is found by C. This holds
    // for columns A to Z.
    for (const Cell& c : row)
        if (c.ref.startsWith(column))
            return c.text;
    return {};
}

QString cell(const std::optional<TabroTableRow>& row, int column) {
    return row ? row->cells.value(column) : u"<none>"_s;
}
} // namespace

// Each test makes its own Report, so answers, request counts and opened rows don't pass from one
// test to the next. An answer has to be set before the step that asks for it.
class SalesReportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kitTestTheme(); }

    // The "queries" column is the complete ordered list of /pnl queries. With network and city
    // both refused it runs: the bare week, the week with cityId=c1, the week with restaurantId=r2.
    // "branchReads" is 1 where the branch list is read and 0 where the answer for one branch
    // already gives the row.
    void scope_data() {
        QTest::addColumn<QString>("place");       // network, city, branch
        QTest::addColumn<QStringList>("refused"); // /pnl queries answered FORBIDDEN
        QTest::addColumn<bool>("citiesFail");
        QTest::addColumn<QStringList>("queries");
        QTest::addColumn<int>("branchReads");
        QTest::addColumn<QString>("total");
        QTest::newRow("network, allowed")
            << "network" << QStringList{} << false << QStringList{kWeek} << 1 << "Вся сеть";
        QTest::newRow("network refused, city named")
            << "network" << QStringList{kWeek} << false << QStringList{kWeek, kWeek + u"&cityId=c1"_s} << 1
            << "Алматы";
        // The city list fails here, yet the queries equal those of the row above: a missing city
        // name changes the word on the total, not the scope that is asked for.
        QTest::newRow("network refused, city unnamed")
            << "network" << QStringList{kWeek} << true << QStringList{kWeek, kWeek + u"&cityId=c1"_s} << 1
            << "Город";
        QTest::newRow("network and city refused, branch")
            << "network" << QStringList{kWeek, kWeek + u"&cityId=c1"_s} << false
            << QStringList{kWeek, kWeek + u"&cityId=c1"_s, kWeek + u"&restaurantId=r2"_s} << 0 << "Достык";
        QTest::newRow("city refused, branch")
            << "city" << QStringList{kWeek + u"&cityId=c1"_s} << false
            << QStringList{kWeek + u"&cityId=c1"_s, kWeek + u"&restaurantId=r2"_s} << 0 << "Достык";
        QTest::newRow("branch place") << "branch" << QStringList{} << false
                                      << QStringList{kWeek + u"&restaurantId=r2"_s} << 0 << "Достык";
        // A branch is the narrowest scope, so its refusal has no further step and becomes the
        // page's error. The empty total marks this case for the test body.
        QTest::newRow("branch refused: shown")
            << "branch" << QStringList{kWeek + u"&restaurantId=r2"_s} << false
            << QStringList{kWeek + u"&restaurantId=r2"_s} << 0 << "";
    }
    // Each refusal narrows one step; the branch rows come from the branch list or the answer.
    void scope() {
        QFETCH(QString, place);
        QFETCH(QStringList, refused);
        QFETCH(bool, citiesFail);
        QFETCH(QStringList, queries);
        QFETCH(int, branchReads);
        QFETCH(QString, total);
        Report r;
        // The decision is made per request from the exact query, so one handler can refuse the
        // wide scope and then answer the narrower one that follows it.
        r.server().on("GET", "/api/v1/pnl", [refused](const FakeRequest& q) {
            if (refused.contains(sentQuery(q)))
                return FakeResponse::error(403, u"FORBIDDEN"_s, u"Нет доступа к сети"_s);
            return FakeResponse::json(objectLines("15000.00", "-500.00", "14500.00"));
        });
        if (citiesFail)
            r.server().on("GET", "/api/v1/cities", FakeResponse::error(500, u"INTERNAL"_s));
        // "branch" sets nothing: a Report without a place call stands at branch r2, as the
        // expected queries show.
        if (place == u"network")
            r.place(network());
        else if (place == u"city")
            r.place(cityPlace(u"c1"_s));
        r.open();
        QVERIFY(r.loaded());
        // Checked before the lists and counts, so that they aren't compared while a request is
        // still on its way.
        QVERIFY(allAnswered(*r.c().api().client()));
        QCOMPARE(r.pnlQueries(), queries);
        QCOMPARE(r.count(u"/pnl/branches"_s), branchReads);
        if (total.isEmpty()) {
            QCOMPARE(*r.screen->state().error, u"Нет доступа к сети"_s);
            QVERIFY(visibleNamed(u"salesError"_s));
            return;
        }
        QCOMPARE(cell(r.row(u"sales-total"_s), 0), total);
        if (branchReads == 0) {
            // One row built from the answer, named after the current branch.
            QCOMPARE(r.rowKeys(), (QStringList{u"sales-total"_s, u"sales-branch-r2"_s}));
            // Column 4 is the net: 15000.00 with a discount of -500.00 arrives as 14500.00 and is
            // shown without the decimals.
            QCOMPARE(cell(r.row(u"sales-branch-r2"_s), 4), u"14\u00A0500\u00A0₸"_s);
        }
    }

    // An empty "text" means that some message must be shown, without fixing its words.
    void failures_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("branch list refused") << "/api/v1/pnl/branches" << 403 << "Нет доступа к сети";
        QTest::newRow("unreachable") << "/api/v1/pnl" << 503 << "";
    }
    // A refused branch list shows its message at once; an unreachable server the usual words;
    // "Повторить" asks again with the scope the fallback chose.
    void failures() {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QString, text);
        Report r;
        r.place(network());
        r.server().on("GET", path,
                      status == 503 ? FakeResponse::gatewayPage(503)
                                    : FakeResponse::error(status, u"FORBIDDEN"_s, text));
        r.open();
        QVERIFY(r.loaded());
        QVERIFY(r.screen->state().error);
        if (!text.isEmpty())
            QCOMPARE(*r.screen->state().error, text);
        else
            QVERIFY(!r.screen->state().error->isEmpty());
        QTRY_VERIFY(visibleNamed(u"salesRetry"_s));
        // The mode switch is not offered while the error stands.
        QVERIFY(!visibleNamed(u"salesMode"_s));
        // One query in both rows: neither a 403 from the branch list nor a 503 from /pnl narrows
        // the scope. Only a refusal of /pnl itself does that.
        QCOMPARE(r.pnlQueries().size(), 1);
        // visibleNamed takes no window, so the first report is hidden before the second opens.
        // Otherwise its own "salesRetry" could be found and pressed instead.
        r.window->hide();

        // Refused network, then a failing branch list for the city: the retry keeps the city.
        Report f;
        f.place(network());
        f.server().on("GET", "/api/v1/pnl", [](const FakeRequest& q) {
            if (!q.query.hasQueryItem(u"cityId"_s))
                return FakeResponse::error(403, u"FORBIDDEN"_s);
            return FakeResponse::json(listLines("1.00", "0.00", "1.00"));
        });
        // A queued answer is used once and then the standing one applies, so the first branch read
        // fails and the read after the retry succeeds.
        f.server().queue("GET", "/api/v1/pnl/branches", FakeResponse::gatewayPage(502));
        f.open();
        QVERIFY(f.loaded());
        QVERIFY(f.screen->state().error);
        QTRY_VERIFY(visibleNamed(u"salesRetry"_s));
        PRESS(u"salesRetry"_s);
        QVERIFY(f.loaded());
        QTRY_VERIFY(f.screen->state().branches.has_value());
        // The totals and the branch list must both have been asked last for the same city, or the
        // tree would set rows of one scope under a total of another.
        QCOMPARE(f.pnlQueries().last(), kWeek + u"&cityId=c1"_s);
        QCOMPARE(sentQuery(f.server().requests("GET", u"/api/v1/pnl/branches"_s).last()),
                 kWeek + u"&cityId=c1"_s);
    }

    // Both forms of "lines" give the same figures; zero orders give an average of 0 ₸.
    void figures() {
        // Kept outside the loop because each Report ends with its own pass, while the two rows are
        // compared afterwards.
        std::optional<TabroTableRow> rows[2];
        for (int i = 0; i < 2; ++i) {
            Report r;
            r.place(network());
            r.server().on("GET", "/api/v1/pnl",
                          FakeResponse::json(i == 0 ? listLines("15000.00", "-500.00", "14500.00")
                                                    : objectLines("15000.00", "-500.00", "14500.00")));
            r.open();
            QVERIFY(r.loaded());
            rows[i] = r.row(u"sales-total"_s);
        }
        QCOMPARE(rows[0]->cells, rows[1]->cells);
        // The cells run: name, orders, before discounts, discounts, net, average. The average is
        // 14500 / 10 = 1450. Thousands are parted by no-break spaces and the minus is U+2212, so
        // an ordinary space or hyphen would not match.
        QCOMPARE(rows[0]->cells,
                 (QStringList{u"Вся сеть"_s, u"10"_s, u"15\u00A0000\u00A0₸"_s, u"\u2212500\u00A0₸"_s,
                              u"14\u00A0500\u00A0₸"_s, u"1\u00A0450\u00A0₸"_s}));
        QCOMPARE(rows[0]->styles[0].detail, u"с\u00A027.02.2025\u00A0по\u00A005.03.2025"_s);
        // The average divides the net by the order count, both held as texts. A count of zero or
        // one that is no number gives 0 and no division; 1000.00 over 3 orders is 333.33 and shows
        // as 333.
        QCOMPARE(SalesReport::_avg({.orders = u"0"_s, .net = u"500.00"_s}), u"0\u00A0₸"_s);
        QCOMPARE(SalesReport::_avg({.orders = u"x"_s}), u"0\u00A0₸"_s);
        QCOMPARE(SalesReport::_avg({.orders = u"3"_s, .net = u"1000.00"_s}), u"333\u00A0₸"_s);
    }

    // The server may send a discount with or without its minus. Both 500.00 and -500.00 must read
    // as minus 500, and zero carries no sign.
    void discounts_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("shown");
        QTest::newRow("with minus") << "-500.00" << u"\u2212500\u00A0₸"_s;
        QTest::newRow("without minus") << "500.00" << u"\u2212500\u00A0₸"_s;
        QTest::newRow("zero") << "0.00" << u"0\u00A0₸"_s;
    }
    void discounts() {
        QFETCH(QString, amount);
        QFETCH(QString, shown);
        Report r;
        // The net stays at 500.00 whatever the discount is, even for 0.00, so the three amounts
        // don't always add up. Only the discount cell is looked at.
        r.server().on("GET", "/api/v1/pnl", FakeResponse::json(objectLines("1000.00", amount, "500.00")));
        r.open();
        QVERIFY(r.loaded());
        QCOMPARE(cell(r.row(u"sales-total"_s), 3), shown);
    }

    // Days newest first; 5 orders, then all 12 and no "more"; an item without details.
    void drillDown() {
        Report r;
        r.place(network());
        Obj orders = ordersAnswer(false);
        Arr items = orders.value("items").toArray();
        Obj bare = items[0].toObject();
        bare.remove("details");
        // Values taken out of a JSON container are copies, so the changed order has to be put back
        // into the array, and the array back into the answer.
        items[0] = bare;
        orders.insert("items", items);
        r.server().on("GET", "/api/v1/pnl/drill-down", FakeResponse::json(orders));
        r.open();
        QVERIFY(r.loaded());
        r.tap(u"sales-branch-r2"_s);
        // Checked without waiting: the loading note must be the last row as soon as the branch
        // opens. A note has no name of its own, so its text stands among the row keys.
        QCOMPARE(r.rowKeys().last(), u"Загружаем дни"_s);
        QTRY_VERIFY(r.screen->state().days.contains(u"r2"_s));
        QCOMPARE(sentQuery(r.server().requests("GET", u"/api/v1/pnl/breakdown"_s).last()),
                 u"by=day&"_s + kWeek + u"&restaurantId=r2"_s);
        // The first three rows are the total and the two branches; r2 is the last branch, so its
        // days follow directly.
        QCOMPARE(r.rowKeys().mid(3),
                 (QStringList{u"sales-day-r2|2025-03-05"_s, u"sales-day-r2|2025-03-04"_s}));
        QCOMPARE(cell(r.row(u"sales-day-r2|2025-03-05"_s), 0), u"Ср, 5 марта"_s);
        r.tap(u"sales-day-r2|2025-03-05"_s);
        QTRY_VERIFY(r.screen->state().orders.contains(u"r2|2025-03-05"_s));
        // A day's orders are asked for as a period of one day, with from and to on the same date.
        QCOMPARE(sentQuery(r.server().requests("GET", u"/api/v1/pnl/drill-down"_s).last()),
                 u"line=NET_REVENUE&from=2025-03-05&to=2025-03-05&restaurantId=r2"_s);
        QStringList keys = r.rowKeys();
        // Of the 12 orders loaded, 5 are listed at first, so the "more" row must offer 12 - 5 = 7.
        QCOMPARE(keys.filter(u"sales-order-"_s).size(), 5);
        QCOMPARE(cell(r.row(u"more-r2|2025-03-05"_s), 0), u"Ещё 7 заказов · показать"_s);
        // Without details: before discounts and net are its amount.
        QCOMPARE(cell(r.row(u"sales-order-o1"_s), 2), u"999\u00A0₸"_s);
        QCOMPARE(cell(r.row(u"sales-order-o1"_s), 4), u"999\u00A0₸"_s);
        // This order keeps its details, so its discount is filled in, unlike the order above.
        QCOMPARE(cell(r.row(u"sales-order-o2"_s), 3), u"\u2212100\u00A0₸"_s);
        r.tap(u"more-r2|2025-03-05"_s);
        keys = r.rowKeys();
        QCOMPARE(keys.filter(u"sales-order-"_s).size(), 12);
        QVERIFY(!r.row(u"more-r2|2025-03-05"_s));
        // The remaining 7 orders were already in the first answer, so showing them must not ask
        // the server for further ones.
        QCOMPARE(r.count(u"/control/kpis/NET_REVENUE/drill-down"_s), 0);
        // Closing and opening uses what was loaded.
        r.tap(u"sales-branch-r2"_s);
        r.tap(u"sales-branch-r2"_s);
        // Still the single request from the first opening.
        QCOMPARE(r.count(u"/pnl/breakdown"_s), 1);
    }

    // A cut day: once all 12 show, the "more" row asks from every stored item, 500 at a time,
    // once however often it is tapped, and lists up to 20 more rows.
    void furtherOrders() {
        Report r;
        r.server().on("GET", "/api/v1/pnl/drill-down", FakeResponse::json(ordersAnswer(true)));
        // The held answer leaves time to tap the row again while the request is under way.
        FakeHold hold;
        r.server().on("GET", "/api/v1/control/kpis/NET_REVENUE/drill-down",
                      FakeResponse::json(moreAnswer(25, true)).held(hold));
        r.open();
        QVERIFY(r.loaded());
        QVERIFY(r.openDay());
        // The first tap only unfolds what is loaded, 5 to 12 orders. The row stays after it
        // because the day's answer was cut short, and now its words offer to load.
        r.tap(u"more-r2|2025-03-05"_s);
        QCOMPARE(cell(r.row(u"more-r2|2025-03-05"_s), 0), u"Показаны первые 12 · Показать ещё"_s);
        r.tap(u"more-r2|2025-03-05"_s);
        // Tapped a second time before the answer: a second request for the same offset would bring
        // the same orders twice.
        r.tap(u"more-r2|2025-03-05"_s);
        QVERIFY(hold.waitForRequest());
        QCOMPARE(r.count(u"/control/kpis/NET_REVENUE/drill-down"_s), 1);
        const FakeRequest sent =
            r.server().requests("GET", u"/api/v1/control/kpis/NET_REVENUE/drill-down"_s).last();
        // The offset is 13 though 12 orders are listed: it counts every stored item, listed or
        // not. Counting the listed rows would fetch one item again.
        QCOMPARE(
            sentQuery(sent),
            u"board=OWNER&period=custom&from=2025-03-05&to=2025-03-05&restaurantId=r2&offset=13&limit=500"_s);
        hold.release();
        // The offset moves by the 25 items that came, not by the 500 asked for, so it ends at 38
        // and a next request would start right behind them.
        QTRY_COMPARE(r.screen->state().orders.value(u"r2|2025-03-05"_s).offset, 13 + 25);
        const QStringList orders = r.rowKeys().filter(u"sales-order-"_s);
        // Of the 25 new orders 20 are listed at once, which makes 32 rows and leaves the 5 named
        // by the "more" row.
        QCOMPARE(orders.size(), 12 + 20);
        QCOMPARE(cell(r.row(u"sales-order-m0"_s), 0), u"Заказ №100"_s);
        QCOMPARE(cell(r.row(u"more-r2|2025-03-05"_s), 0), u"Ещё 5 заказов · показать"_s);
        // Those last 5 are in memory already, so the count of requests stays at one.
        QCOMPARE(r.count(u"/control/kpis/NET_REVENUE/drill-down"_s), 1);
    }

    // Quick period changes show only the last load; a reload during a day's load drops it; the
    // clock past midnight keeps the drill-downs in the loaded period.
    void periods() {
        Report r;
        FakeHold first;
        // The first load answers with a net of 1.00 and later loads with 14500.00, so the total
        // shows which of them won.
        r.server().queue("GET", "/api/v1/pnl",
                         FakeResponse::json(listLines("1.00", "0.00", "1.00")).held(first));
        r.open();
        QVERIFY(first.waitForRequest());
        r.c().setPeriod(ViewPeriod{.preset = u"TODAY"_s});
        QVERIFY(r.loaded());
        // Released only after the second load is on the page: the older answer arrives last and
        // must be dropped, not written over the newer figures.
        first.release();
        QVERIFY(allAnswered(*r.c().api().client()));
        QCOMPARE(cell(r.row(u"sales-total"_s), 4), u"14\u00A0500\u00A0₸"_s);
        // A period of one day is shown as a single date, without the "from" and "to" words of a
        // week.
        QCOMPARE(r.row(u"sales-total"_s)->styles[0].detail, u"05.03.2025"_s);

        // Past midnight: the day list still asks for the loaded period.
        r.c().viewClock = [] { return QDateTime(QDate(2025, 3, 6), QTime(0, 5), QTimeZone(5 * 3600)); };
        // The clock now reads 00:05 on 6 March, so working out "today" anew would ask for
        // 2025-03-06. The query must keep 2025-03-05, or the days would not belong to the total
        // above them.
        r.tap(u"sales-branch-r2"_s);
        QTRY_VERIFY(r.screen->state().days.contains(u"r2"_s));
        QCOMPARE(sentQuery(r.server().requests("GET", u"/api/v1/pnl/breakdown"_s).last()),
                 u"by=day&from=2025-03-05&to=2025-03-05&restaurantId=r2"_s);

        // A reload while the day's orders load: they never land under the new totals.
        FakeHold orders;
        r.server().on("GET", "/api/v1/pnl/drill-down", FakeResponse::json(ordersAnswer(false)).held(orders));
        r.tap(u"sales-day-r2|2025-03-05"_s);
        QVERIFY(orders.waitForRequest());
        r.screen->_load();
        QVERIFY(r.loaded());
        // The branch's days are loaded again before the old answer is let go, so the late orders
        // would have a day to land under if they were not dropped.
        r.tap(u"sales-branch-r2"_s);
        QTRY_VERIFY(r.screen->state().days.contains(u"r2"_s));
        orders.release();
        QVERIFY(allAnswered(*r.c().api().client()));
        QVERIFY(r.screen->state().orders.isEmpty());
    }

    // A failed drill-down shows a failure line, not a loading note; closing and opening asks again.
    void failedDrillDown() {
        Report r;
        // Only the first request fails; the one after it gets the standing answer, which lets the
        // reopened branch recover.
        r.server().queue("GET", "/api/v1/pnl/breakdown", FakeResponse::error(500, u"INTERNAL"_s, u"Сбой"_s));
        r.open();
        QVERIFY(r.loaded());
        r.tap(u"sales-branch-r2"_s);
        QTRY_COMPARE(r.rowKeys().last(), u"Не удалось загрузить продажи"_s);
        r.tap(u"sales-branch-r2"_s);
        // The first of the two taps closes the branch and the second opens it. The failed load
        // must not count as loaded, so a second request goes out.
        r.tap(u"sales-branch-r2"_s);
        QTRY_VERIFY(r.screen->state().days.contains(u"r2"_s));
        QCOMPARE(r.count(u"/pnl/breakdown"_s), 2);
    }

    void threshold_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("scale 1") << 1.0;
        QTest::newRow("scale 1.5") << 1.5;
    }
    // Wide from the wide breakpoint times the text scale: the tree beside the hint, then the
    // chosen receipt, which a reload clears.
    void threshold() {
        QFETCH(double, scale);
        // The window starts just under the breakpoint, so the page first lays itself out narrow at
        // either text scale.
        Report r(int((kWideWidthFrom - 1) * scale));
        tabroSetTextScale(r.window.get(), scale);
        r.open();
        QVERIFY(r.loaded());
        QTRY_VERIFY(r.screen->width() > 0);
        // The breakpoint times the scale may be a fraction, while widths are whole. A product of
        // 1351.5, for example, makes 1352 the first wide width and 1351 the last narrow one, hence
        // the rounding up before taking one away.
        r.window->resize(int(std::ceil(kWideWidthFrom * scale)) - 1, 900);
        QTRY_COMPARE(r.screen->width(), int(std::ceil(kWideWidthFrom * scale)) - 1);
        QVERIFY(!r.screen->wide());
        // The crumbs belong to the narrow pages and the tree to the wide one, so each tells which
        // layout is shown.
        QTRY_VERIFY(visibleNamed(u"salesCrumb-0"_s));
        QVERIFY(!visibleNamed(u"salesTree"_s));
        r.window->resize(int(std::ceil(kWideWidthFrom * scale)), 900);
        QTRY_VERIFY(r.screen->wide());
        QTRY_VERIFY(visibleNamed(u"salesTree"_s));
        QVERIFY(visibleNamed(u"salesHint"_s));
        QVERIFY(r.openDay());
        r.tap(u"sales-order-o2"_s);
        QVERIFY(r.row(u"sales-order-o2"_s)->selected);
        // The receipt pointer is tested first because it can still be null while the chosen order
        // is being shown.
        QTRY_VERIFY(r.screen->receipt() && r.screen->receipt()->isVisible());
        QCOMPARE(r.screen->receipt()->orderId(), u"o2"_s);
        r.screen->_load();
        QVERIFY(r.loaded());
        QTRY_VERIFY(visibleNamed(u"salesHint"_s));
        // The chosen order has to be forgotten with the reload, not merely hidden, or the receipt
        // could come back for an order the new figures don't hold.
        QVERIFY(!r.screen->state().orderId);
        QVERIFY(allAnswered(*r.c().api().client()));
    }

    // The narrow pages: crumbs act only where they lead somewhere; the plural words; days
    // loaded in the tree show without a request; a day without orders shows the empty card.
    void narrow() {
        Report r(420);
        r.place(network());
        // Counts of 1, 3 and 11 need three different Russian word forms. 11 ends in 1 but takes
        // the form for many, so a rule that looked at the last digit alone would fail here.
        r.server().on("GET", "/api/v1/pnl/branches",
                      FakeResponse::json(Obj{{"branches", Arr{branch("r1", "Абая", 1, "4000.00"),
                                                              branch("r2", "Достык", 3, "7500.00"),
                                                              branch("r3", "Мангилик Ел", 11, "9000.00")}}}));
        r.open();
        QVERIFY(r.loaded());
        QTRY_VERIFY(visibleNamed(u"sales-branch-r1"_s));
        // Joins the label texts of a row with bars, so that "|1 заказ|" matches a whole label and
        // not a part of "11 заказов". A row that isn't found gives an empty text and fails the
        // check.
        const auto subtitle = [](const QString& key) {
            QStringList texts;
            if (QWidget* row = visibleNamed(key))
                for (const QLabel* label : row->findChildren<QLabel*>())
                    texts.append(label->text());
            return texts.join(u'|');
        };
        QVERIFY(subtitle(u"sales-branch-r1"_s).contains(u"|1 заказ|"_s));
        QVERIFY(subtitle(u"sales-branch-r2"_s).contains(u"|3 заказа|"_s));
        QVERIFY2(subtitle(u"sales-branch-r3"_s).contains(u"|11 заказов|"_s),
                 qPrintable(subtitle(u"sales-branch-r3"_s)));
        // The first crumb does nothing at the place.
        PRESS(u"salesCrumb-0"_s);
        QVERIFY(!r.screen->state().phoneBranch);
        PRESS(u"sales-branch-r2"_s);
        QTRY_VERIFY(visibleNamed(u"sales-day-r2|2025-03-05"_s));
        QCOMPARE(r.count(u"/pnl/breakdown"_s), 1);
        PRESS(u"salesCrumb-1"_s); // no action at the branch
        // The crumb of the page being shown must leave the branch as it is, neither clearing it
        // nor loading again.
        QCOMPARE(*r.screen->state().phoneBranch, u"r2"_s);
        // Set only now, as the day's orders are first asked for when the day is entered on the
        // next line.
        r.server().on("GET", "/api/v1/pnl/drill-down",
                      FakeResponse::json(Obj{{"items", Arr{}}, {"truncated", false}}));
        PRESS(u"sales-day-r2|2025-03-05"_s);
        QTRY_VERIFY(visibleNamed(u"salesEmpty"_s));
        QVERIFY(visibleNamed(u"salesCrumb-2"_s));
        // The same crumb that did nothing on the branch page now leads back to it, since the day
        // lies one step deeper. It clears the day and keeps the branch; the first crumb then
        // clears the branch.
        PRESS(u"salesCrumb-1"_s);
        QTRY_VERIFY(!r.screen->state().phoneDay);
        PRESS(u"salesCrumb-0"_s);
        QTRY_VERIFY(!r.screen->state().phoneBranch);
        // Days loaded before: stepping in asks for nothing.
        PRESS(u"sales-branch-r2"_s);
        QTRY_VERIFY(visibleNamed(u"sales-day-r2|2025-03-04"_s));
        // The days from the first visit are used again, so the count has not grown.
        QCOMPARE(r.count(u"/pnl/breakdown"_s), 1);
    }

    // Two branches, one opened: one request for the other, rows in order, read back; a period
    // of one day has one date.
    void spreadsheet_data() {
        QTest::addColumn<bool>("oneDay");
        QTest::newRow("week") << false;
        QTest::newRow("one day") << true;
    }
    void spreadsheet() {
        QFETCH(bool, oneDay);
        // Stands before the saver is replaced: the lambda below writes to this test's locals by
        // reference and must not stay in place once they are gone.
        HooksBack hooks;
        QByteArray bytes;
        QString name;
        // Takes the place of the real save step: it keeps the bytes and the offered name and
        // answers with that name as if the file had been saved.
        excelSaver() = [&bytes, &name](SaveFile file) -> QCoro::Task<std::optional<QString>> {
            bytes = file.bytes;
            name = file.name;
            co_return file.name;
        };
        Report r;
        r.place(network());
        if (oneDay)
            r.c().setPeriod(ViewPeriod{.preset = u"TODAY"_s});
        r.open();
        QVERIFY(r.loaded());
        // Opening r2 loads its days before the export, which then has to ask only for the other
        // branch: one request here and one there make the 2 below.
        r.tap(u"sales-branch-r2"_s);
        QTRY_VERIFY(r.screen->state().days.contains(u"r2"_s));
        PRESS(u"salesTreeExcel"_s);
        QTRY_VERIFY(!bytes.isEmpty());
        QCOMPARE(r.count(u"/pnl/breakdown"_s), 2);
        // The name carries the single date 05.03.2025 in both cases, the week included; the full
        // period stands inside the sheet.
        QCOMPARE(name, u"Продажи по филиалам 05.03.2025.xlsx"_s);
        const Sheet sheet = readSheet(bytes);
        QStringList firsts;
        // An empty row gives an empty string, while a row with a branch and no day gives the name
        // and a bar. That keeps the blank line before the period apart from the branch totals.
        for (const auto& row : sheet.rows)
            firsts.append(row.isEmpty() ? QString() : at(row, u'A') + u'|' + at(row, u'B'));
        QCOMPARE(
            firsts,
            (QStringList{u"Филиал|День"_s, u"Абая|"_s, u"Абая|05.03.2025"_s, u"Абая|04.03.2025"_s,
                         u"Достык|"_s, u"Достык|05.03.2025"_s, u"Достык|04.03.2025"_s, u"Итого|"_s, QString(),
                         u"Период|"_s + (oneDay ? u"05.03.2025"_s : u"27.02.2025 - 05.03.2025"_s),
                         u"Где|Вся сеть"_s}));
        // Amounts with the server's sign; the average rounded to whole tenge.
        QCOMPARE(at(sheet.rows[1], u'C'), u"1"_s);
        // Row 0 is the header, row 1 the first branch, rows 2 and 3 its days, row 4 the second
        // branch and row 5 its newest day. The sheet keeps a plain hyphen and two decimals where
        // the tree shows U+2212 and whole tenge.
        QCOMPARE(at(sheet.rows[1], u'E'), u"-500.00"_s);
        QCOMPARE(at(sheet.rows[1], u'G'), u"4000.00"_s);
        QCOMPARE(at(sheet.rows[5], u'G'), u"375.00"_s);
    }

    // A branch whose days fail: no file. Closed mid-export and mid-load: nothing resumes into it.
    void spreadsheetFailure() {
        HooksBack hooks;
        int saved = 0;
        excelSaver() = [&saved](SaveFile file) -> QCoro::Task<std::optional<QString>> {
            ++saved;
            co_return file.name;
        };
        {
            Report r;
            r.place(network());
            // The first branch gets its days and the second an error, so the export fails half
            // way. The days that did arrive must not be saved as a partial file.
            r.server().queue("GET", "/api/v1/pnl/breakdown", FakeResponse::json(daysAnswer()));
            r.server().on("GET", "/api/v1/pnl/breakdown", FakeResponse::error(500, u"INTERNAL"_s));
            r.open();
            QVERIFY(r.loaded());
            r.screen->_treeExcel();
            QVERIFY(r.server().waitForRequest("GET", u"/api/v1/pnl/breakdown"_s, 2));
            QVERIFY(allAnswered(*r.c().api().client()));
            // A check that nothing was saved means something only after the export had its chance
            // to run on, so the answers and the queued work are finished first.
            QVERIFY(queuedWorkDone());
            QCOMPARE(saved, 0);
        }
        {
            Report r;
            r.place(network());
            FakeHold hold;
            r.server().on("GET", "/api/v1/pnl/breakdown", FakeResponse::json(daysAnswer()).held(hold));
            r.open();
            QVERIFY(r.loaded());
            r.screen->_treeExcel();
            QVERIFY(hold.waitForRequest());
            // The page goes while the export still waits for the days, and the answer is released
            // only afterwards. The export must then stop without calling the saver.
            delete r.screen;
            hold.release();
            QVERIFY(allAnswered(*r.c().api().client()));
            QVERIFY(queuedWorkDone());
            QCOMPARE(saved, 0);
        }
        {
            Report r;
            FakeHold hold;
            r.server().on("GET", "/api/v1/pnl",
                          FakeResponse::json(listLines("1.00", "0.00", "1.00")).held(hold));
            r.open();
            QVERIFY(hold.waitForRequest());
            // The same for the first load. There is no result to compare: the test passes by
            // reaching its end without the late answer touching the deleted page.
            delete r.screen;
            hold.release();
            QVERIFY(allAnswered(*r.c().api().client()));
        }
    }

    // A new language re-words the page on the parts it shows: none is made anew, the focus
    // stays, and nothing is asked again (the figures are no words).
    void aLanguageSwitchKeepsTheParts_data() {
        // The test waits for the last part in each list, so that must be one that appears once the
        // figures are loaded. Each part named must carry words that differ between the two
        // languages.
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("wide") << 1280 << QStringList{u"salesTitle"_s, u"salesNote"_s, u"salesMode"_s, u"salesTree"_s,
                                                     u"salesPickOrder"_s};
        QTest::newRow("narrow") << 420 << QStringList{u"salesTitle"_s, u"salesMode"_s, u"salesCrumb-0"_s,
                                                      u"salesSummaryOrders"_s, u"sales-branch-r1"_s};
    }
    void aLanguageSwitchKeepsTheParts() {
        QFETCH(int, width);
        QFETCH(QStringList, parts);
        Report r(width);
        r.place(network());
        r.open();
        QVERIFY(r.loaded());
        QTRY_VERIFY(visibleNamed(parts.last()));
        QTRY_VERIFY(allAnswered(*r.c().api().client()));
        // A QPointer turns null when its widget is deleted, so a new widget at the same address
        // can't pass for the old one.
        QList<QPointer<QWidget>> shown;
        QStringList before;
        // Gathers the words a part shows. Table captions, segment labels and button labels are
        // read from their params, because they need not stand in a QLabel.
        const auto words = [](QWidget* part) {
            QStringList texts;
            if (auto* label = qobject_cast<QLabel*>(part))
                texts << label->text();
            for (const QLabel* label : part->findChildren<QLabel*>())
                texts << label->text();
            if (auto* table = qobject_cast<TabroTable*>(part))
                for (const TabroTableColumn& column : table->params().columns)
                    texts << column.caption;
            if (auto* modes = qobject_cast<TabroSegmented*>(part))
                for (const TabroSegment& segment : modes->params().segments)
                    texts << segment.label;
            if (auto* button = qobject_cast<TabroButton*>(part))
                texts << button->params().label;
            return texts.join(u'|');
        };
        for (const QString& name : parts) {
            QWidget* part = visibleNamed(name);
            QVERIFY2(part, qPrintable(name));
            shown << part;
            before << words(part);
        }
        QWidget* focused = visibleNamed(u"salesMode"_s);
        focused->setFocus(Qt::TabFocusReason);
        const qsizetype sent = r.server().requests().size();

        // Bound to a name so that the returned object lives to the end of the test; without the
        // name it would be destroyed on this very line.
        const auto russianAgain = switchAppLanguage(u"kk"_s);
        QCoreApplication::processEvents();

        for (qsizetype i = 0; i < parts.size(); ++i) {
            // Two things are checked: the old widget is alive, and the one now found by that name
            // is the same. A hidden old part beside a new one would fail the second.
            QVERIFY2(shown[i] && visibleNamed(parts[i]) == shown[i].data(), qPrintable(parts[i] + u" was made anew"_s));
            QVERIFY2(words(shown[i]) != before[i], qPrintable(parts[i] + u": "_s + before[i]));
        }
        QVERIFY(focused->hasFocus());
        QCOMPARE(r.server().requests().size(), sent);

        // A theme switch re-colours the same parts; the muted period takes the dark theme's colour.
        const KitScope dark({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(queuedWorkDone());
        for (qsizetype i = 0; i < parts.size(); ++i)
            QVERIFY2(shown[i] && visibleNamed(parts[i]) == shown[i].data(), qPrintable(parts[i] + u" was made anew"_s));
        QVERIFY(focused->hasFocus());
        auto* period = qobject_cast<QLabel*>(visibleNamed(u"salesPeriod"_s));
        QVERIFY(period);
        // The expected colour is looked up after the switch, so a label that kept its former
        // colour would differ from it.
        QCOMPARE(period->palette().color(QPalette::WindowText), TabroTheme::of(period).neutrals.muted);
        QCOMPARE(r.server().requests().size(), sent);
    }

    // The modes hand the place and the period to the breakdown.
    void modes() {
        Report r;
        // Leaving the tree makes the breakdown load its own data; an empty list of rows is enough,
        // since only its inputs are checked.
        r.server().on("GET", "/api/v1/analytics/sales", FakeResponse::json(Obj{{"rows", Arr{}}}));
        r.open();
        QVERIFY(r.loaded());
        r.screen->setMode(u"station"_s);
        QTRY_VERIFY(r.screen->breakdown());
        // All reads of these inputs come before the mode goes back to the tree, because the
        // reference may point into the breakdown.
        const SalesBreakdownInputs& in = r.screen->breakdown()->inputs();
        QCOMPARE(in.mode, u"station"_s);
        QCOMPARE(in.from, u"2025-02-27"_s);
        QCOMPARE(in.to, u"2025-03-05"_s);
        // The report stands at a branch, so the scope is handed over as a branch id together with
        // its name.
        QCOMPARE(*in.restaurantId, u"r2"_s);
        QCOMPARE(in.placeName, u"Достык"_s);
        r.screen->setMode(u"tree"_s);
        // The tree's rows are there again without waiting for a load.
        QVERIFY(r.row(u"sales-total"_s));
        QVERIFY(allAnswered(*r.c().api().client()));
    }
};

TABRO_TEST(SalesReportTest)
#include "sales_report_test.moc"
