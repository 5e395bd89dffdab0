// The board's panels: the side requests (hour or day, money only with "pnl.view" and no channel,
// each failing alone, a stale load's data dropped), the children table and rows with their
// columns and openings, the KPI cell rule, the open problems with their age, and the customers.
#include "board_fixture.h"
#include "test_main.h"

#include "i18n/control/control_texts.h"
#include "i18n/tabro_strings.h"
#include "ui/common/page.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/table.h"

using namespace board;

// Most tests open a BoardWindow with faked answers, wait for settled(), and compare the side data
// in extra() or the named widgets with what was answered. The column, KPI cell and age rules are
// called directly on BoardRules, with no window. Routes are set before open(), since opening
// starts the load.
class PanelsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // The period starts on 2024-03-15 in every row, so "to" decides the step: the same day gives
    // hours, 2024-03-21 gives days. A step listed twice means the current and the comparison
    // series.
    void sideRequests_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<QStringList>("asked"); // by, in any order
        QTest::newRow("one day by hour")
            << kMoney << QString() << u"2024-03-15"_s << true << QStringList{"hour", "hour", "channel"};
        QTest::newRow("longer by day")
            << kMoney << QString() << u"2024-03-21"_s << true << QStringList{"day", "day", "channel"};
        QTest::newRow("no previousFrom")
            << kMoney << QString() << u"2024-03-21"_s << false << QStringList{"day", "channel"};
        QTest::newRow("no pnl.view") << QStringList{"control.view"} << QString() << u"2024-03-15"_s << true
                                     << QStringList{};
        // The right to money is there, but a chosen channel still leaves out all the breakdowns,
        // the one by channel included.
        QTest::newRow("a channel") << kMoney << u"APP"_s << u"2024-03-15"_s << true << QStringList{};
    }
    // Which breakdowns go out beside the open problems, always asked.
    void sideRequests() {
        QFETCH(QStringList, rights);
        QFETCH(QString, channel);
        QFETCH(QString, to);
        QFETCH(bool, previous);
        QFETCH(QStringList, asked);
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        QJsonObject period{{"from", "2024-03-15"}, {"to", to}, {"comparison", "неделя назад"}};
        // Without these two fields there is nothing to compare with, so the second series is not
        // requested.
        if (previous) {
            period.insert("previousFrom", "2024-03-08");
            period.insert("previousTo", "2024-03-14");
        }
        // The window starts on city c1, so the breakdowns must carry cityId=c1, which is checked
        // for each one below.
        BoardWindow w(
            rights,
            [&](ControllerFixture& f) {
                f.server.on("GET", kBoard, FakeResponse::json(boardAnswer(u"Вся сеть"_s, true, period)));
            },
            1280, ViewPlace::city(u"c1"_s));
        // The city's board is asked for with a query, so it gets its own answer with the same
        // period.
        w.f->server.on("GET", kBoard + u"?cityId=c1"_s,
                       FakeResponse::json(boardAnswer(u"Алматы"_s, false, period)));
        w.open();
        QVERIFY(w.settled());
        // The first load ran without a channel and sent its breakdowns. The log is cleared and the
        // board loaded again, so that only requests made with the channel are counted.
        if (!channel.isEmpty()) {
            w.board->chooseChannel(channel);
            QVERIFY(w.settled());
            w.f->server.clearLog();
            w.board->load();
            QVERIFY(w.settled());
        }
        QStringList seen;
        for (const FakeRequest& r : w.f->server.requests("GET", kBreakdown)) {
            seen.append(r.query.queryItemValue(u"by"_s));
            QCOMPARE(r.query.queryItemValue(u"cityId"_s), u"c1"_s);
        }
        // The requests may arrive in any order, so both lists are sorted. Duplicates stay: for one
        // day the result is channel, hour, hour.
        seen.sort();
        asked.sort();
        QCOMPARE(seen, asked);
        // The open problems do not depend on the right to money or on the channel, so they are
        // requested in every row.
        QVERIFY(w.f->server.count("GET", kProblems) >= 1);
        // The chart belongs to the hour or day series and the channels to their own breakdown, so
        // each part exists just when its request was made.
        QCOMPARE(bool(w.board->extra().chart), asked.contains(u"hour"_s) || asked.contains(u"day"_s));
        QCOMPARE(bool(w.board->extra().channels), asked.contains(u"channel"_s));
        // The comparison series is known by its start, 2024-03-08, and has to end at previousTo,
        // 2024-03-14, not at the end of the current period.
        if (previous && !asked.isEmpty()) {
            for (const FakeRequest& r : w.f->server.requests("GET", kBreakdown))
                if (r.query.queryItemValue(u"from"_s) == u"2024-03-08")
                    QCOMPARE(r.query.queryItemValue(u"to"_s), u"2024-03-14"_s);
        }
        QVERIFY(w.shows(u"revenueChart"_s) == bool(w.board->extra().chart));
    }

    // The names match what the breakdown route below works out for each request; "problems" has
    // its own path and is handled apart.
    void failsAlone_data() {
        QTest::addColumn<QString>("failing");
        QTest::newRow("current series") << u"hour-current"_s;
        QTest::newRow("comparison series") << u"hour-previous"_s;
        QTest::newRow("channels") << u"channel"_s;
        QTest::newRow("open problems") << u"problems"_s;
    }
    // Each side request fails alone, silently, leaving only its part empty.
    void failsAlone() {
        QFETCH(QString, failing);
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        const QJsonObject rows{{"rows", QJsonArray{QJsonObject{{"key", "12"}, {"netRevenue", "1000.00"}}}}};
        BoardWindow w(kMoney, [&](ControllerFixture& f) {
            // Captured by value, since the handler is called for requests that come after this
            // setup has returned.
            f.server.on("GET", kBreakdown, [failing, rows](const FakeRequest& r) {
                const QString by = r.query.queryItemValue(u"by"_s);
                // Both hourly series ask by=hour and differ only in their start: 2024-03-15 is the
                // current one, any other start the comparison. The channels are known by "by"
                // alone.
                const QString which =
                    by == u"hour" ? (r.query.queryItemValue(u"from"_s) == u"2024-03-15" ? u"hour-current"_s
                                                                                        : u"hour-previous"_s)
                                  : by;
                return which == failing ? FakeResponse::error(500, u"INTERNAL_ERROR"_s)
                                        : FakeResponse::json(rows);
            });
            if (failing == u"problems")
                f.server.on("GET", kProblems, FakeResponse::error(500, u"INTERNAL_ERROR"_s));
        });
        w.open();
        QVERIFY(w.settled());
        const BoardExtra& extra = w.board->extra();
        // The current series carries the chart: if it fails there is no chart at all, while a
        // failed comparison only leaves the second series empty.
        QCOMPARE(bool(extra.chart), failing != u"hour-current");
        // With the current series failed there is no chart to look into, so the second series is
        // checked only when one exists.
        if (extra.chart)
            QCOMPARE(extra.chart->second.isEmpty(), failing == u"hour-previous");
        QCOMPARE(bool(extra.channels), failing != u"channel");
        QCOMPARE(bool(extra.problems), failing != u"problems");
        QCOMPARE(w.message(), QString());
        // Failed open problems: the chips only.
        QVERIFY(w.shows(u"problemCounts"_s));
        // An empty list and a failed request differ: "no open problems" may be said only when the
        // server has answered so.
        QCOMPARE(bool(w.find(u"noOpenProblems"_s)), failing != u"problems");
    }

    // The side data of a load that a newer one overtook are dropped.
    void staleSideDataDropped() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        // Declared before the window, so the hold outlives the server that keeps an answer waiting
        // on it.
        FakeHold old;
        BoardWindow w(kMoney, [&](ControllerFixture& f) {
            // queue() gives this held answer to the first request; the second one gets the usual
            // route, whose list is empty.
            f.server.queue(
                "GET", kProblems,
                FakeResponse::json(QJsonObject{{"items", QJsonArray{problemItem(u"old"_s)}}}).held(old));
        });
        w.open();
        QVERIFY(w.f->server.waitForRequest("GET", kProblems));
        // Choosing another board starts a second load while the first still waits for its
        // problems.
        w.board->chooseBoard(u"OPERATIONS"_s);
        QVERIFY(w.f->server.waitForRequest("GET", kProblems, 2));
        // The new data must be in place before the old answer is let go. Released earlier, the old
        // item could be overwritten by the newer list and the test would pass without proving
        // anything.
        QTRY_VERIFY(w.board->extra().problems);
        old.release();
        QTRY_COMPARE(old.waiting(), 0);
        QVERIFY(queuedWorkDone());
        // Had the old answer been taken, the list would hold the item "old".
        QVERIFY(w.board->extra().problems->items.isEmpty());
        QVERIFY(!w.find(u"openProblem-old"_s));
    }

    // The network's cities in a table: codes of the columns, the summary row, a city row moving
    // the place; a city board's branches, whose row opens the branch view on its own page.
    void childrenWide() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        BoardWindow w;
        w.open();
        QVERIFY(w.settled());
        auto* table = w.need<TabroTable>(u"childrenTable"_s);
        const auto& columns = table->params().columns;
        QStringList heads;
        for (const TabroTableColumn& c : columns)
            heads.append(c.caption);
        // The last column has no caption: it holds the opening arrow.
        QCOMPARE(heads, (QStringList{u"Город"_s, u"Срочных"_s, u"Выручка"_s, u"Заказы"_s, u"Средний чек"_s,
                                     u"Доставка в срок"_s, u"Себестоимость"_s, QString()}));
        // Two cities and the summary row, which comes last.
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->row(0).key, u"child-c1"_s);
        QCOMPARE(table->row(1).cells[1], u"0"_s); // openP1 absent
        QCOMPARE(table->row(2).cells[0], u"Вся сеть"_s);
        QCOMPARE(table->row(2).cells[1], u"1"_s);
        // The summary stands for the whole network already on show, so it is highlighted and opens
        // nothing.
        QVERIFY(table->row(2).highlighted && !table->row(2).onTap);
        // Index 5 is the delivery column among the captions above; styles and cells share the
        // columns' indexes.
        QVERIFY(table->row(0).styles[5].badge); // the delivery figure as a chip
        // The opening arrow is the icon, not a glyph among the texts.
        QCOMPARE(table->row(0).styles.back().mark, std::optional(TabroIcon::named(u"open_in_new")));
        QVERIFY(table->row(0).cells.back().isEmpty());
        // The tap first moves the controller's place and the board follows, so both are waited for
        // before the new board is read.
        table->row(0).onTap();
        QTRY_COMPARE(w.f->controller->place(), ViewPlace::city(u"c1"_s));
        QTRY_COMPARE(w.board->cityId(), std::optional(u"c1"_s));
        QVERIFY(w.settled());
        QCOMPARE(w.need<TabroPanel>(u"children"_s)->findChild<QLabel*>()->text(), u"Филиалы"_s);
        // Looked up again: the earlier table pointer and column reference belong to the network's
        // board.
        auto* branches = w.need<TabroTable>(u"childrenTable"_s);
        QCOMPARE(branches->params().columns[0].caption, u"Филиал"_s);
        branches->row(0).onTap();
        QTRY_VERIFY(w.find(u"branch-r1"_s));
        QCOMPARE(w.need<QLabel>(u"branchPageTitle"_s)->text(), u"Абая"_s);
        // Opening a branch from the table leaves the place at the city, unlike tapping a city row.
        QCOMPARE(w.f->controller->place(), ViewPlace::city(u"c1"_s));
        w.press(u"branchPageClose"_s);
        QTRY_VERIFY(!w.find(u"branch-r1"_s));
    }

    // The owner's board has its own order of columns, whatever the order of the answer; a code it
    // does not know, such as X, is dropped and a missing one leaves no gap. The operations board
    // takes the answer's order and stops after five, so F and G fall away.
    void columnCodes_data() {
        QTest::addColumn<QString>("boardKind");
        QTest::addColumn<QStringList>("kpis");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("owner") << u"OWNER"_s << QStringList{"ORDERS",    "FOOD_COST_PCT",    "NET_REVENUE",
                                                            "AVG_CHECK", "DELIVERY_SLA_PCT", "X"}
                               << QStringList{"NET_REVENUE", "ORDERS", "AVG_CHECK", "DELIVERY_SLA_PCT",
                                              "FOOD_COST_PCT"};
        QTest::newRow("owner without food cost")
            << u"OWNER"_s << QStringList{"ORDERS", "NET_REVENUE"} << QStringList{"NET_REVENUE", "ORDERS"};
        QTest::newRow("seven KPIs: the first five")
            << u"OPERATIONS"_s << QStringList{"A", "B", "C", "D", "E", "F", "G"}
            << QStringList{"A", "B", "C", "D", "E"};
    }
    void columnCodes() {
        QFETCH(QString, boardKind);
        QFETCH(QStringList, kpis);
        QFETCH(QStringList, codes);
        QJsonArray records;
        for (const QString& code : kpis)
            records.append(QJsonObject{{"code", code}});
        // The codes are read through ControlDashboard::fromJson, so these KPIs carry nothing but a
        // code, which is enough for choosing columns.
        QCOMPARE(BoardRules::columnCodes(boardKind, ControlDashboard::fromJson({{"kpis", records}}).kpis),
                 codes);
    }

    // An empty object stands for a missing KPI and -1 for no tone. Only revenue is expected in
    // bold and only the delivery figure as a chip.
    void kpiCell_data() {
        QTest::addColumn<QJsonObject>("kpi");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tone");
        QTest::addColumn<bool>("chip");
        QTest::addColumn<bool>("bold");
        QTest::newRow("no record") << QJsonObject{} << QString() << -1 << false << false;
        QTest::newRow("no access") << kpi(u"ORDERS"_s, {}, u"COUNT"_s, u"5"_s, u"NO_ACCESS"_s)
                                   << u"нет доступа"_s << -1 << false << false;
        QTest::newRow("revenue red, bold") << kpi(u"NET_REVENUE"_s, {}, u"MONEY"_s, u"1500"_s, u"RED"_s)
                                           << u"1 500 ₸"_s << int(TabroStatus::problem) << false << true;
        QTest::newRow("delivery chip ok") << kpi(u"DELIVERY_SLA_PCT"_s, {}, u"PERCENT"_s, u"91"_s)
                                          << u"91 %"_s << int(TabroStatus::success) << true << false;
        // Without data the value 91 is not shown: the text takes its place, and the tone and the
        // chip go with it.
        QTest::newRow("delivery no data: text")
            << kpi(u"DELIVERY_SLA_PCT"_s, {}, u"PERCENT"_s, u"91"_s, u"NO_DATA"_s) << u"нет данных"_s << -1
            << false << false;
        QTest::newRow("warn") << kpi(u"ORDERS"_s, {}, u"COUNT"_s, u"12"_s, u"WARN"_s) << u"12"_s
                              << int(TabroStatus::attention) << false << false;
    }
    void kpiCell() {
        // QFETCH needs the column's name, so this local `kpi` hides the fixture's builder of the
        // same name within this method.
        QFETCH(QJsonObject, kpi);
        QFETCH(QString, text);
        QFETCH(int, tone);
        QFETCH(bool, chip);
        QFETCH(bool, bold);
        // A missing KPI is passed as nullopt rather than as a parsed empty record.
        const BoardCell cell =
            BoardRules::kpiCell(appStrings().control(),
                                kpi.isEmpty() ? std::nullopt : std::optional(DashboardKpi::fromJson(kpi)));
        QCOMPARE(QString(cell.text).replace(QChar(0xA0), u' '), text);
        // The tone is optional, so it is turned into an int with -1 for none, to compare with the
        // column.
        QCOMPARE(cell.tone ? int(*cell.tone) : -1, tone);
        QCOMPARE(cell.chip, chip);
        QCOMPARE(cell.bold, bold);
    }

    // The narrow layout: one row per child with its second line, revenue and delivery chip.
    void childrenNarrow() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        // At a width of 600 the children are list rows and the table must not exist.
        BoardWindow w(kMoney, {}, 600);
        w.open();
        QVERIFY(w.settled());
        QVERIFY(!w.find(u"childrenTable"_s));
        auto* row = w.need<TabroListRow>(u"child-c1"_s);
        // The texts are gathered from the row's labels, with plain spaces, so the checks do not
        // depend on where a label stands.
        const QStringList texts = [&] {
            QStringList list;
            for (QLabel* l : row->findChildren<QLabel*>())
                list.append(l->text().replace(QChar(0xA0), u' '));
            return list;
        }();
        // The order count is written without a separator, 1264, while the revenue below is grouped
        // as 4 820 000.
        QVERIFY2(texts.contains(u"1264 зак. · срочных 2"_s), qPrintable(texts.join(u'|')));
        QVERIFY(texts.contains(u"4 820 000 ₸"_s));
        QCOMPARE(row->findChild<TabroChip*>()->tone(), TabroStatus::attention);
        QVERIFY(w.need<TabroListRow>(u"child-c2"_s)->isLast());
    }

    // Measured against noon on 15 March. 12:01 the day before gives 23 h 59 min; one minute
    // earlier makes a full 24 h and the date is shown instead. Whole hours drop the minutes, a
    // future moment counts as 0 minutes, and an unreadable one gives an empty text.
    void age_data() {
        QTest::addColumn<QString>("detectedAt");
        QTest::addColumn<QString>("age");
        QTest::newRow("23 h 59 min") << u"2024-03-14T12:01:00+05:00"_s << u"23 ч 59 мин"_s;
        QTest::newRow("24 h") << u"2024-03-14T12:00:00+05:00"_s << u"с 14.03.2024"_s;
        QTest::newRow("under an hour") << u"2024-03-15T11:15:00+05:00"_s << u"45 мин"_s;
        QTest::newRow("whole hours") << u"2024-03-15T10:00:00+05:00"_s << u"2 ч"_s;
        QTest::newRow("future") << u"2024-03-15T13:00:00+05:00"_s << u"0 мин"_s;
        QTest::newRow("unreadable") << u"вчера"_s << QString();
    }
    void age() {
        QFETCH(QString, detectedAt);
        QFETCH(QString, age);
        // A fixed offset of 5 * 3600 = 18000 seconds, the same +05:00 as in the data, so the
        // result does not depend on the machine's time zone.
        const QDateTime now(QDate(2024, 3, 15), QTime(12, 0), QTimeZone(5 * 3600));
        // The current moment is a parameter, which lets the test stand exactly on the 24 h border.
        const QString shown = BoardRules::_age(appStrings().control(), appStrings().common(),
                                               problemMoment(QJsonValue(detectedAt)), now);
        QCOMPARE(QString(shown).replace(QChar(0xA0), u' '), age);
    }

    // Four lines of six, the counts' chips, "Все n" only with the shell's callback; on a city
    // board only problems of the city's branches.
    void problemsPanel() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        QJsonArray six;
        // The first problem belongs to r3 and the other five to r1, so moving to city c1 later
        // removes exactly one.
        for (int i = 1; i <= 6; ++i)
            six.append(problemItem(QString::number(i), i == 1 ? u"r3"_s : u"r1"_s));
        {
            BoardWindow w(kMoney, [&](ControllerFixture& f) {
                f.server.on("GET", kProblems, FakeResponse::json(QJsonObject{{"items", six}}));
            });
            QString opened;
            // The callback turns on "Все n" and makes the lines pressable; the second window below
            // has none.
            new PageScope(&w.window,
                          PageScopeData{.open = [&opened](const QString& place) { opened = place; }});
            w.open();
            QVERIFY(w.settled());
            QTRY_VERIFY(w.find(u"openProblem-1"_s));
            QVERIFY(w.find(u"openProblem-4"_s) && !w.find(u"openProblem-5"_s));
            // The 3 comes from the counts in the chips, 1 + 2 + 0, not from the six items. The
            // overdue one is not added, as it is a count of its own.
            QCOMPARE(w.need<TabroButton>(u"allProblems"_s)->params().label, u"Все 3"_s);
            QStringList chips;
            for (TabroChip* chip : w.need<QWidget>(u"problemCounts"_s)->findChildren<TabroChip*>())
                chips.append(chip->text());
            QCOMPARE(chips, (QStringList{u"Срочно: 1"_s, u"Важно: 2"_s, u"Обычно: 0"_s, u"Просрочено: 1"_s}));
            // A line does not open its own problem but the "problems" place, as the recorded value
            // shows.
            pressControl(w.need<QWidget>(u"openProblem-2"_s)->findChild<TabroPressable*>());
            QCOMPARE(opened, u"problems"_s);
            awaitTask(w.f->controller->setPlace(ViewPlace::city(u"c1"_s)));
            QVERIFY(w.settled());
            QTRY_VERIFY(!w.find(u"openProblem-1"_s)); // r3 lies in another city
            // Problem 5 appears now: the city's filter is applied before the cut to four lines, so
            // 2 to 5 are shown. Cutting first would leave just 2, 3 and 4.
            QVERIFY(w.find(u"openProblem-2"_s) && w.find(u"openProblem-5"_s));
        }
        // Outside the shell: no button and nothing pressable.
        BoardWindow w;
        // Replaces the problems route after construction but before open(), so the first load
        // already gets the one item.
        w.f->server.on("GET", kProblems,
                       FakeResponse::json(QJsonObject{{"items", QJsonArray{problemItem(u"1"_s)}}}));
        w.open();
        QVERIFY(w.settled());
        QTRY_VERIFY(w.find(u"openProblem-1"_s));
        QVERIFY(!w.find(u"allProblems"_s));
        QVERIFY(!w.need<QWidget>(u"openProblem-1"_s)->findChild<TabroPressable*>());
    }

    // The customers block: segments, an effect still counting, and the empty lists.
    void customers() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        // "ODD" is a segment the program has no name for, the campaign is not final and has no
        // effect value, and there is no list of audiences: each case must give a text, not a gap.
        const QJsonObject customers{
            {"avgCheckBySegment",
             QJsonArray{QJsonObject{{"lifecycle", "VIP"}, {"avgCheck", "7250"}, {"orders", 48}},
                        QJsonObject{{"lifecycle", "ODD"}, {"avgCheck", "100"}, {"orders", 1}}}},
            {"campaigns",
             QJsonArray{QJsonObject{
                 {"id", "k1"}, {"name", "Весна"}, {"treatment", 1200}, {"control", 300}, {"final", false}}}}};
        BoardWindow w(kMoney, [&](ControllerFixture& f) {
            // The customers go in as an extra part of the usual board answer, so the block is read
            // from the board's own request.
            f.server.on("GET", kBoard,
                        FakeResponse::json(boardAnswer(u"Вся сеть"_s, true, {}, {{"customers", customers}})));
        });
        w.open();
        QVERIFY(w.settled());
        // The sizes 1200 and 300 are shown ungrouped. With no effect value the text says there is
        // no data, and "final" being false adds that counting goes on.
        QCOMPARE(w.text(u"campaign-k1"_s),
                 u"Весна: воздействие 1200 / контроль 300 · эффект конверсии нет данных (учёт ещё идёт)"_s);
        QStringList texts;
        for (QLabel* l : w.need<QWidget>(u"customers"_s)->findChildren<QLabel*>())
            texts.append(l->text().replace(QChar(0xA0), u' '));
        // VIP is shown under its own name, while the unknown "ODD" falls back to "Без сегмента"
        // and keeps its figures.
        QVERIFY2(texts.contains(u"Особые гости: 7 250 ₸ · заказов 48"_s), qPrintable(texts.join(u'|')));
        QVERIFY(texts.contains(u"Без сегмента: 100 ₸ · заказов 1"_s));
        QVERIFY(texts.contains(u"Аудиторий пока нет"_s));
    }
};

// The moc code is included below because the Q_OBJECT class lives in this .cpp and not in a
// header.
TABRO_TEST(PanelsTest)
#include "panels_test.moc"
