// The metrics view over the fake server on a fixed clock: the periods' queries, the number
// forms, the rows of the three sections, the drill-down and the order in which answers land.
#include "app_language.h"
#include "app_theme.h"
#include "i18n/common/strings.h"
#include "machine_zone.h"
#include "test_main.h"
#include "toolbar_fixture.h"
#include "widgets/components.h"
#include "widgets/table.h"

#include <QTest>

namespace {

// The default period as the view puts it in the query: seven dates, 27 February to 5 March 2025,
// both ends included. Tests compare whole query strings, so the order of the parameters matters
// too, and the drill-down queries are built by appending to this text.
const QString kWeek = u"restaurantId=r2&from=2025-02-27&to=2025-03-05"_s;

// Keys in extra are inserted last, so they add to the row or replace the mode and count given
// here.
QJsonObject modeRow(const QString& mode, int deliveries, const QJsonObject& extra = {}) {
    QJsonObject row{{"mode", mode}, {"deliveries", deliveries}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

// One answer that covers full and sparse rows. The arguments are the sections by mode, by courier
// and by shift, in that order: a mode row with all its figures, one with a count alone, no
// couriers, a complete shift, and a shift without a name or check-in time. Tests refer to these
// rows by index, so adding or reordering rows changes what they tap and compare.
QJsonObject sampleMetrics() {
    return metricsJson(
        QJsonArray{modeRow(u"QUEUE"_s, 21,
                           {{"onTimePercent", "87.5"},
                            {"avgLateMinutes", "75.0"},
                            {"kmPerOrder", "3.45"},
                            {"courierWaitMinutes", "59.96"},
                            {"orderWaitMinutes", "-2.5"}}),
                   QJsonObject{{"deliveries", 3}}},
        QJsonArray{},
        QJsonArray{QJsonObject{{"courierUserId", "u7"},
                               {"name", "Ерлан"},
                               {"shiftId", "sh1"},
                               {"checkInAt", "2025-03-05T04:30:00Z"},
                               {"deliveries", 12},
                               {"onTimePercent", "91.67"}},
                   QJsonObject{{"courierUserId", "u8"}, {"shiftId", "sh2"}, {"deliveries", 11}}});
}

// The delivery time is in UTC; under the Etc/GMT-5 zone, which is five hours ahead of UTC, 05:42
// reads as 10:42 in the sheet. Keys in extra add to these fields or replace them.
QJsonObject drillItem(const QString& id, int number, const QJsonObject& extra = {}) {
    QJsonObject item{{"deliveryId", id},
                     {"orderNumber", number},
                     {"courierName", "Ерлан"},
                     {"deliveredAt", "2025-03-05T05:42:00Z"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        item.insert(it.key(), it.value());
    return item;
}

// Takes the main text of each cell and leaves out its detail line and weight, which the tests
// check separately.
QStringList cellTexts(const ReportRow& row) {
    QStringList out;
    for (const report::ReportCell& cell : row.cells)
        out << cell.text;
    return out;
}

// Taps a row of a section's wide table where the user sees it.
void tapRow(ReportTable* table, int row) {
    TabroTable* kit = table->table();
    // A failed check here returns from this helper only; the calling test goes on and fails later,
    // at its wait for the sheet.
    QVERIFY(kit);
    // The line's rectangle is used as viewport coordinates, so the click goes to the viewport and
    // not to the table widget around it.
    QTest::mouseClick(kit->viewport(), Qt::LeftButton, {}, kit->lineRect(row).center());
}

} // namespace

// Qt Test runs each private slot as a test and calls a slot ending in _data first to supply its
// rows. Tests that load metrics set the fake answers before open(), because opening already sends
// the first request. They then wait for the figures or for a request count, and use settled()
// before checking that something did not happen.
class MetricsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Rounding is half away from zero on the decimal text: 12.35 gives 12,4 and -3.25 gives −3,3,
    // while 12.345 gives 12,3 because only the second decimal decides. A value that rounds to zero
    // loses its sign, so -0.04 shows as 0,0. The expected minus is the typographic one, not a
    // hyphen.
    void oneDecimal_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown");
        QTest::newRow("12.345") << u"12.345"_s << u"12,3"_s;
        QTest::newRow("12.35") << u"12.35"_s << u"12,4"_s;
        QTest::newRow("0.05") << u"0.05"_s << u"0,1"_s;
        QTest::newRow("7") << u"7"_s << u"7,0"_s;
        QTest::newRow(".5") << u".5"_s << u"0,5"_s;
        QTest::newRow("-3.25") << u"-3.25"_s << u"−3,3"_s;
        QTest::newRow("-0.04") << u"-0.04"_s << u"0,0"_s;
        QTest::newRow("9.96 carries") << u"9.96"_s << u"10,0"_s;
        // Far more digits than a double can hold, so a conversion through floating point would
        // fail here. The .95 rounds up and the carry runs through the nines: ...899.95 becomes
        // ...900,0.
        QTest::newRow("30-digit integer part")
            << u"123456789012345678901234567899.95"_s << u"123456789012345678901234567900,0"_s;
    }
    void oneDecimal() {
        QFETCH(QString, input);
        QFETCH(QString, shown);
        // The leading :: is needed: inside the class the plain name finds this test slot, which
        // takes no arguments, and hides the function under test.
        QCOMPARE(::oneDecimal(input), shown);
    }

    // Under an hour the text keeps one decimal; from an hour on it is hours and minutes. Rounding
    // comes before that choice, so 59.96 becomes 60 and shows as one hour, with the zero minutes
    // left out. Number and unit are joined by a no-break space, and an ordinary space would fail
    // the comparison.
    void minutesText_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown");
        QTest::newRow("75.0") << u"75.0"_s << u"1\u00A0ч 15\u00A0мин"_s;
        QTest::newRow("59.96") << u"59.96"_s << u"1\u00A0ч"_s;
        QTest::newRow("-2.5") << u"-2.5"_s << u"−2,5\u00A0мин"_s;
        QTest::newRow("4.5") << u"4.5"_s << u"4,5\u00A0мин"_s;
    }
    void minutesText() {
        QFETCH(QString, input);
        QFETCH(QString, shown);
        QCOMPARE(::minutesText(input, Strings::of().common()), shown);
    }

    // Seven and thirty dates including today, and today alone; the first load is the week.
    void periodQueries() {
        MetricsPage p;
        p.f->server.on("GET", kMetricsPath, FakeResponse::json(metricsJson({})));
        p.open();
        QTRY_VERIFY(p.screen->metrics());
        p.press(u"period-today"_s);
        // Each press waits for its request before the next one, so the log holds the queries in
        // the order of the presses. The count starts at one because opening the view has already
        // asked for the week.
        QTRY_COMPARE(p.queries(kMetricsPath).size(), 2);
        p.press(u"period-month"_s);
        QTRY_COMPARE(p.queries(kMetricsPath).size(), 3);
        QVERIFY(p.settled());
        // The month runs from 4 February to 5 March: 25 dates in February and 5 in March make
        // thirty.
        QCOMPARE(p.queries(kMetricsPath),
                 (QStringList{kWeek, u"restaurantId=r2&from=2025-03-05&to=2025-03-05"_s,
                              u"restaurantId=r2&from=2025-02-04&to=2025-03-05"_s}));
    }

    // Calendar days, not 24-hour steps: across the spring clock change a week from 00:30 still
    // starts six dates back (stepping back 144 hours would land on the day before).
    void periodAcrossClockChange() {
        // The zone has to be in force before the date and time below are built, since QDateTime
        // reads them as local time. Berlin's clocks went forward on 30 March 2025, inside the week
        // being tested.
        const MachineZone zone("Europe/Berlin");
        const QDateTime justAfterMidnight(QDate(2025, 4, 1), QTime(0, 30));
        // Shows that the case tells the two methods apart: 144 hours before 00:30 on 1 April is
        // 23:30 on 25 March, because one of the days between had 23 hours. Counting dates gives 26
        // March.
        QCOMPARE(justAfterMidnight.addSecs(-6 * 86400).date(), QDate(2025, 3, 25));
        const auto [from, to] = DispatchMetricsScreen::range(u"week"_s, justAfterMidnight);
        QCOMPARE(from, QDate(2025, 3, 26));
        QCOMPARE(to, QDate(2025, 4, 1));
        // Thirty dates with both ends included: 3 to 31 March is 29, and 1 April is the thirtieth.
        QCOMPARE(DispatchMetricsScreen::range(u"month"_s, justAfterMidnight).first, QDate(2025, 3, 3));
    }

    void rows() {
        // The sign in Etc zone names is reversed, so this is UTC+5 and the check-in at 04:30 UTC
        // must read 09:30.
        const MachineZone zone("Etc/GMT-5");
        MetricsPage p;
        p.f->server.on("GET", kMetricsPath, FakeResponse::json(sampleMetrics()));
        p.open();
        QTRY_VERIFY(p.screen->metrics());
        QVERIFY(p.settled());
        const auto& modes = p.screen->table(DispatchMetricsScreen::Section::byMode)->params();
        QCOMPARE(modes.columns.size(), size_t(7));
        QCOMPARE(modes.columns[3].label, u"Опоздание"_s);
        QCOMPARE(modes.columns[3].flex, 1.2);
        QVERIFY(!modes.columns[0].numeric && modes.columns[6].numeric);
        QCOMPARE(modes.rows.size(), size_t(2));
        const ReportRow& queue = modes.rows[0];
        QCOMPARE(queue.id, u"QUEUE"_s);
        QCOMPARE(queue.title, u"По очереди"_s);
        // The server's figures after formatting, in column order: 3.45 km rounds to 3,5, 59.96
        // minutes becomes a full hour, and the negative wait keeps its sign.
        QCOMPARE(cellTexts(queue),
                 (QStringList{u"По очереди"_s, u"21"_s, u"87,5 %"_s, u"1\u00A0ч 15\u00A0мин"_s, u"3,5"_s,
                              u"1\u00A0ч"_s, u"−2,5\u00A0мин"_s}));
        QCOMPARE(queue.cells[2].weight, 600);
        // The same figures as one line of text. The counts in the sample also go through the three
        // Russian plural forms: 21 takes доставка here, and further down 3 takes доставки and 12
        // takes доставок.
        QCOMPARE(*queue.subtitle,
                 u"21 доставка · опоздание 1\u00A0ч 15\u00A0мин · 3,5 км на заказ · курьер ждал 1\u00A0ч · "
                 u"заказ ждал −2,5\u00A0мин"_s);
        QCOMPARE(*queue.value, u"вовремя 87,5 %"_s);
        // A row without a mode and without figures.
        const ReportRow& bare = modes.rows[1];
        // A missing mode leaves the id empty while the title gets words of its own. Skipping the
        // title and the count leaves five cells, and each must say that there is no data instead
        // of showing a zero.
        QCOMPARE(bare.id, QString());
        QCOMPARE(bare.title, u"Без записи режима"_s);
        QCOMPARE(cellTexts(bare).mid(2), QStringList(5, u"нет данных"_s));
        QCOMPARE(*bare.value, u"вовремя нет данных"_s);
        QVERIFY(bare.subtitle->startsWith(u"3 доставки · опоздание нет данных"_s));

        // The empty section says so; the others still show.
        ReportTable* couriers = p.screen->table(DispatchMetricsScreen::Section::byCourier);
        QVERIFY(couriers->emptyLabel() && couriers->emptyLabel()->isVisible());
        QCOMPARE(couriers->emptyLabel()->text(), u"За период доставок нет"_s);

        const auto& shifts = p.screen->table(DispatchMetricsScreen::Section::byShift)->params();
        // A shift row's id is the courier's id followed directly by the shift's id: u7 and sh1
        // give u7sh1.
        QCOMPARE(shifts.rows[0].id, u"u7sh1"_s);
        QCOMPARE(shifts.rows[0].cells[0].detail, u"смена с 05.03 09:30"_s);
        QVERIFY(shifts.rows[0].subtitle->startsWith(u"смена с 05.03 09:30 · 12 доставок"_s));
        // The second shift has neither a name nor a check-in time, so its title stays empty and
        // its detail says that the shift was not found, although its id is present.
        QCOMPARE(shifts.rows[1].title, QString());
        QCOMPARE(shifts.rows[1].cells[0].detail, u"смена не найдена"_s);
        QCOMPARE(labelsUnder(p.need(u"metricsByModeCaption"_s)), QStringList{u"По режимам"_s});
        QCOMPARE(p.text(u"metricsTitle"_s), u"Сравнение режимов"_s);
        QCOMPARE(p.need(u"metricsBack"_s)->toolTip(), u"Назад к доске"_s);
        p.press(u"metricsBack"_s);
        QCOMPARE(p.backs, 1);
    }

    // A new language re-reads the texts in place: the figures and the period stay, nothing reloads.
    void languageSwitch() {
        MetricsPage p;
        p.f->server.on("GET", kMetricsPath, FakeResponse::json(sampleMetrics()));
        p.open();
        QTRY_VERIFY(p.screen->metrics());
        // A period other than the default week, so that a view rebuilt from scratch by the
        // language change would be caught by its period as well.
        p.press(u"period-month"_s);
        QTRY_COMPARE(p.queries(kMetricsPath).size(), 2);
        QVERIFY(p.settled());
        // The captions are the same widgets, and the focused period keeps the focus.
        const QPointer<QWidget> caption = p.need(u"metricsByModeCaption"_s);
        QWidget* month = p.need(u"period-month"_s);
        month->setFocus();
        QVERIFY(month->hasFocus());
        const auto russianAgain = switchAppLanguage(u"kk"_s);
        QTRY_COMPARE(p.text(u"metricsTitle"_s), u"Режимдерді салыстыру"_s);
        QVERIFY(caption);
        QCOMPARE(p.need(u"metricsByModeCaption"_s), caption.data());
        QVERIFY(month->hasFocus());
        QCOMPARE(labelsUnder(caption), QStringList{u"Режимдер бойынша"_s});
        QVERIFY(p.screen->table(DispatchMetricsScreen::Section::byMode)->params().rows[0].title !=
                u"По очереди"_s);
        QCOMPARE(p.screen->period(), u"month"_s);
        // Work still queued could send a late request, so it is run before the count. The two
        // queries are the first load and the month.
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.queries(kMetricsPath).size(), 2);
    }

    // A new theme: the back arrow is drawn in the icon ink of the theme in force.
    void themeSwitchInksTheBackArrow() {
        MetricsPage p;
        p.f->server.on("GET", kMetricsPath, FakeResponse::json(sampleMetrics()));
        p.open();
        QTRY_VERIFY(p.screen->metrics());
        QWidget* back = p.need(u"metricsBack"_s);
        // The button is looked up before the switch, so the same widget has to redraw itself. The
        // expected ink is read after the switch and so belongs to the new theme.
        const auto themeBefore = switchAppTheme();
        QVERIFY(drawnIn(back, TabroTheme::of().neutrals.icon));
    }

    // A row's deliveries: the query names the row, the sheet is titled with it, and its rows
    // read the server's list; a chosen delivery opens, a closed sheet opens nothing.
    void drill_data() {
        // The section number is cast to the Section enum, so 0 and 2 depend on the order of its
        // values. The row is an index into that section of sampleMetrics().
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("choose");
        QTest::newRow("mode row, chosen") << 0 << 0 << kWeek + u"&mode=QUEUE"_s << u"По очереди"_s << true;
        QTest::newRow("shift row, closed") << 2 << 0 << kWeek + u"&courierUserId=u7&shiftId=sh1"_s
                                           << u"Ерлан, смена с 05.03 09:30"_s << false;
        // With neither a name nor a start time the sheet has an empty title, yet the query still
        // carries both ids.
        QTest::newRow("shift without start")
            << 2 << 1 << kWeek + u"&courierUserId=u8&shiftId=sh2"_s << QString() << false;
    }
    void drill() {
        QFETCH(int, section);
        QFETCH(int, row);
        QFETCH(QString, query);
        QFETCH(QString, title);
        QFETCH(bool, choose);
        const MachineZone zone("Etc/GMT-5");
        MetricsPage p;
        p.f->server.on("GET", kMetricsPath, FakeResponse::json(sampleMetrics()));
        // Each item covers one form of the second line: on time with a distance, late with
        // minutes, late without minutes, and no verdict at all. The last one also carries a mode
        // and an unreadable due time, which must leave no trace in its text.
        p.f->server.on(
            "GET", kDrillPath,
            FakeResponse::json(QJsonObject{
                {"items", QJsonArray{drillItem(u"dl-1"_s, 4207, {{"onTime", true}, {"km", "3.45"}}),
                                     drillItem(u"dl-2"_s, 4208, {{"onTime", false}, {"lateMinutes", "12.5"}}),
                                     drillItem(u"dl-3"_s, 4209, {{"onTime", false}, {"km", "2"}}),
                                     drillItem(u"dl-4"_s, 4210, {{"mode", "QUEUE"}, {"dueAt", "x"}})}}}));
        p.open();
        QTRY_VERIFY(p.screen->metrics());
        QVERIFY(p.settled());
        tapRow(p.screen->table(DispatchMetricsScreen::Section(section)), row);
        QTRY_VERIFY(visibleNamed(u"drillSheet"_s));
        QCOMPARE(p.queries(kDrillPath), QStringList{query});
        // This relies on the title being the first label found in the sheet; a label added before
        // it would be read in its place.
        QCOMPARE(visibleNamed(u"drillSheet"_s)->findChildren<QLabel*>().value(0)->text(), title);
        QCOMPARE(labelsUnder(visibleNamed(u"drill-4207"_s)),
                 (QStringList{u"№ 4207 · Ерлан"_s, u"доставлен 10:42 · вовремя · 3,5 км"_s}));
        // value(1) gives an empty string when the second label is missing, so the comparison fails
        // instead of reading past the end of the list.
        QCOMPARE(labelsUnder(visibleNamed(u"drill-4208"_s)).value(1),
                 u"доставлен 10:42 · опоздание 12,5\u00A0мин"_s);
        // Late without a number of minutes is shown as zero minutes late, not left out.
        QCOMPARE(labelsUnder(visibleNamed(u"drill-4209"_s)).value(1),
                 u"доставлен 10:42 · опоздание 0,0\u00A0мин · 2,0 км"_s);
        QCOMPARE(labelsUnder(visibleNamed(u"drill-4210"_s)).value(1), u"доставлен 10:42"_s);
        QVERIFY(qobject_cast<TabroListRow*>(visibleNamed(u"drill-4210"_s))->isLast());
        QVERIFY(!qobject_cast<TabroListRow*>(visibleNamed(u"drill-4209"_s))->isLast());
        // Rows are named by order number but open by delivery id, so choosing 4208 must report
        // dl-2.
        pressControl(visibleNamed(choose ? u"drill-4208"_s : u"drillClose"_s));
        QTRY_VERIFY(!visibleNamed(u"drillSheet"_s));
        // Runs what is still queued, so that an opening that comes after the sheet has closed
        // would be seen by the next check.
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.opened, choose ? QStringList{u"dl-2"_s} : QStringList());
    }

    void drillEmptyAndRefused() {
        MetricsPage p;
        p.f->server.on("GET", kMetricsPath, FakeResponse::json(sampleMetrics()));
        p.f->server.on("GET", kDrillPath, FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        p.open();
        QTRY_VERIFY(p.screen->metrics());
        QVERIFY(p.settled());
        tapRow(p.screen->table(DispatchMetricsScreen::Section::byMode), 0);
        QTRY_VERIFY(visibleNamed(u"drillEmpty"_s));
        QCOMPARE(qobject_cast<QLabel*>(visibleNamed(u"drillEmpty"_s))->text(), u"Доставок нет"_s);
        pressControl(visibleNamed(u"drillClose"_s));
        QTRY_VERIFY(!visibleNamed(u"drillSheet"_s));

        p.f->server.on("GET", kDrillPath, FakeResponse::error(500, u"INTERNAL"_s, u"Сбой расчёта"_s));
        // The same row again: the error can only appear if the tap asks the server anew instead of
        // reusing the empty list.
        tapRow(p.screen->table(DispatchMetricsScreen::Section::byMode), 0);
        QTRY_VERIFY(visibleNamed(u"errorText"_s));
        QVERIFY(p.settled());
        QVERIFY(!visibleNamed(u"drillSheet"_s));
    }

    // A failure before any figures stands in their place; after figures it changes nothing on
    // screen, and the figures stay until a newer answer lands.
    void failuresKeepFigures() {
        MetricsPage p;
        p.f->server.on("GET", kMetricsPath, FakeResponse::error(503, u"UNAVAILABLE"_s, u"Сервер занят"_s));
        p.open();
        QTRY_VERIFY(p.shows(u"metricsError"_s));
        // The page shows the general server error text and not the message that came with the 503.
        QCOMPARE(p.text(u"metricsError"_s), Strings::of().common().serverError());
        QVERIFY(!p.shows(u"metricsSections"_s));
        p.f->server.on("GET", kMetricsPath, FakeResponse::json(sampleMetrics()));
        p.press(u"period-today"_s);
        QTRY_VERIFY(p.shows(u"metricsSections"_s));
        QVERIFY(!p.shows(u"metricsError"_s));
        p.f->server.on("GET", kMetricsPath, FakeResponse::error(503, u"UNAVAILABLE"_s, u"Сервер занят"_s));
        p.press(u"period-week"_s);
        QTRY_COMPARE(p.queries(kMetricsPath).size(), 3);
        QVERIFY(p.settled());
        QVERIFY(p.shows(u"metricsSections"_s) && !p.shows(u"metricsError"_s));
        QCOMPARE(p.screen->metrics()->byMode.size(), 2);
        // The failed reload is still recorded on the screen object, even though the view goes on
        // showing the two earlier rows.
        QVERIFY(p.screen->failure());
    }

    // Two period changes answered out of order: the period chosen last shows, the earlier
    // answer arriving after it is dropped, and the old figures stay until then.
    void newestPeriodWins() {
        MetricsPage p;
        FakeHold today;
        FakeHold month;
        // The answer depends on the start date, and each period has its own mode, so the first
        // row's mode tells which answer is on show: QUEUE for the week, MANUAL for today, FASTEST
        // for the month.
        p.f->server.on("GET", kMetricsPath, [&](const FakeRequest& request) {
            const QString from = request.query.queryItemValue(u"from"_s);
            if (from == u"2025-03-05")
                return FakeResponse::json(metricsJson({modeRow(u"MANUAL"_s, 1)})).held(today);
            if (from == u"2025-02-04")
                return FakeResponse::json(metricsJson({modeRow(u"FASTEST"_s, 30)})).held(month);
            return FakeResponse::json(metricsJson({modeRow(u"QUEUE"_s, 7)}));
        });
        p.open();
        QTRY_VERIFY(p.screen->metrics());
        p.press(u"period-today"_s);
        p.press(u"period-month"_s);
        // Both held requests must have reached the server before either is released; otherwise the
        // answers might not come back in the reversed order the test needs.
        QVERIFY(p.f->server.waitForRequest("GET", kMetricsPath, 3));
        QCOMPARE(p.screen->metrics()->byMode.at(0).mode, std::optional<QString>(u"QUEUE"_s));
        QVERIFY(p.shows(u"metricsSections"_s) && !p.shows(u"metricsLoading"_s));
        month.release();
        QTRY_COMPARE(p.screen->metrics()->byMode.at(0).mode, std::optional<QString>(u"FASTEST"_s));
        today.release();
        QVERIFY(p.settled());
        // Checked after everything has settled, because a value that must not change proves
        // nothing until the older answer has had its chance to land.
        QCOMPARE(p.screen->metrics()->byMode.at(0).mode, std::optional<QString>(u"FASTEST"_s));
        QCOMPARE(p.screen->period(), u"month"_s);
    }

    // Closing the view while the metrics or a row's deliveries are on their way.
    void closedMidway_data() {
        QTest::addColumn<bool>("inDrill");
        QTest::newRow("mid-load") << false;
        QTest::newRow("mid-drill") << true;
    }
    void closedMidway() {
        QFETCH(bool, inDrill);
        MetricsPage p;
        FakeHold gate;
        if (inDrill) {
            p.f->server.on("GET", kMetricsPath, FakeResponse::json(sampleMetrics()));
            p.f->server.on(
                "GET", kDrillPath,
                FakeResponse::json(QJsonObject{{"items", QJsonArray{drillItem(u"dl-1"_s, 1)}}}).held(gate));
        } else {
            p.f->server.on("GET", kMetricsPath, FakeResponse::json(sampleMetrics()).held(gate));
        }
        p.open();
        if (inDrill) {
            QTRY_VERIFY(p.screen->metrics());
            tapRow(p.screen->table(DispatchMetricsScreen::Section::byMode), 0);
            // Waiting for the request to arrive makes sure that the close below falls while the
            // answer is pending.
            QVERIFY(p.f->server.waitForRequest("GET", kDrillPath));
        } else {
            QVERIFY(p.f->server.waitForRequest("GET", kMetricsPath));
        }
        // Destroying the window destroys the screen with it. The answer is released only
        // afterwards, so it comes back to a view that no longer exists and must neither show the
        // sheet nor open a delivery.
        p.window.reset();
        QVERIFY(!p.screen);
        gate.release();
        QVERIFY(p.settled());
        QVERIFY(!visibleNamed(u"drillSheet"_s));
        QVERIFY(p.opened.isEmpty());
    }

    // From the board: the toolbar opens the view, a delivery it offers opens its card, and back
    // from the card returns to the same view with its period.
    void fromTheBoard() {
        BoardPage p;
        p.routeBoard(boardWith({{"autoAssign", true}}, QJsonArray{cardJson(u"d1"_s, 4207)}));
        p.routeReturned({});
        p.f->server.on("GET", kMetricsPath, FakeResponse::json(sampleMetrics()));
        p.f->server.on("GET", kDrillPath,
                       FakeResponse::json(QJsonObject{{"items", QJsonArray{drillItem(u"d1"_s, 4207)}}}));
        p.f->server.on("GET", u"/api/v1/deliveries/d1"_s,
                       FakeResponse::json(deliveryJson(u"d1"_s, 4207, u"ON_THE_WAY"_s)));
        p.open();
        QTRY_VERIFY(p.screen->board());
        p.press(u"openMetrics"_s);
        QTRY_VERIFY(p.find<DispatchMetricsScreen>(u"metricsView"_s));
        // Watches the lifetime of the view: it must outlive the card that covers it, and be gone
        // once the user leaves the metrics.
        QPointer<DispatchMetricsScreen> view = p.find<DispatchMetricsScreen>(u"metricsView"_s);
        QTRY_VERIFY(view->metrics());
        p.press(u"period-today"_s);
        QTRY_COMPARE(p.f->server.count("GET", kMetricsPath), 2);
        QVERIFY(p.settled());
        tapRow(view->table(DispatchMetricsScreen::Section::byMode), 0);
        QTRY_VERIFY(visibleNamed(u"drill-4207"_s));
        pressControl(visibleNamed(u"drill-4207"_s));
        QTRY_VERIFY(p.screen->card());
        QCOMPARE(p.screen->card()->objectName(), u"delivery-d1"_s);
        // The view is hidden under the card, not closed, which is how the chosen period survives
        // the way back.
        QVERIFY(!view->isVisible());
        QVERIFY(p.screen->back());
        QVERIFY(p.shows(u"metricsView"_s));
        QCOMPARE(p.find<DispatchMetricsScreen>(u"metricsView"_s), view.data());
        QCOMPARE(view->period(), u"today"_s);
        p.press(u"metricsBack"_s);
        QVERIFY(!p.screen->metricsOpen());
        // The board reports the view closed at once, but the object itself may be destroyed a
        // little later, hence the wait.
        QTRY_VERIFY(!view);
    }
};

TABRO_TEST(MetricsTest)
#include "metrics_test.moc"
