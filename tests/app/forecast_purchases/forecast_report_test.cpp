// The forecast page over the fake server: which branch it shows, the two reads it sends together,
// what it drops, and how its figures, words and tables read.
#include "app_language.h"
#include "kit_test_theme.h"
#include "fp_fixture.h"
#include "i18n/reports/reports_texts.h"
#include "state/reports/report_count.h"
#include "state/reports/report_filter.h"
#include "test_main.h"
#include "ui/common/page.h"
#include "ui/common/report_cells.h"
#include "ui/reports/forecast_report.h"
#include "ui/reports/report_orders.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/workspace.h"

#include <QLabel>
#include <QTest>

namespace {

// Tests call this again in mid-run to change what the next load receives, so a later call has to
// win over the answers set before it.
void routeAnswers(FakeServer& server, const QJsonObject& forecast = sampleForecast(),
                  const QJsonObject& plan = samplePlan()) {
    server.on("GET", kApi + "/analytics/forecast", FakeResponse::json(forecast));
    server.on("GET", kApi + "/analytics/plan", FakeResponse::json(plan));
}

// The page counts as loaded only with both answers in. The widgets may follow later, so tests that
// look for them wait for them separately.
bool loaded(const ForecastReport& page) {
    return page.forecast() && page.plan();
}

// The figure is read from the tile's accessible name. A missing tile gives an empty string, so the
// comparison fails with a message instead of following a null pointer.
QString tileValue(const QWidget* root, const QString& key) {
    const auto* value = root->findChild<QWidget*>(key);
    return value ? value->accessibleName() : QString();
}

// The match is on the whole text of a label, not a part of it. The search goes through all levels
// below the root and does not ask whether the label is visible.
bool hasText(const QWidget* root, const QString& text) {
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (label->text() == text)
            return true;
    return false;
}

// Only the scope is replaced; the filter is copied first so that its other settings, such as the
// channel, stay as they were.
void setScope(BusinessController& c, ReportScope scope) {
    ReportFilter filter = reportFilterOf(c).value();
    filter.scope = scope;
    reportFilterOf(c).setValue(filter);
}

} // namespace

// Each test builds its own fixture, sets the server's answers and only then creates the page,
// because the page starts loading once it opens. Widgets are found by object name, so renaming one
// in the page breaks the lookups here.
class ForecastReportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once before the other slots; the Russian words and number formats expected
    // below depend on it.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // The filter's branch, else the current one; read once when the page opens.
    void branchChoice_data() {
        QTest::addColumn<QString>("scopeBranch");
        QTest::addColumn<QString>("scopeCity");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("filter branch") << "r3"
                                       << ""
                                       << "r3";
        // Empty columns stand for "not set" and become nullopt below. With neither a branch nor a
        // city in the scope, the current branch r2 is used.
        QTest::newRow("network") << ""
                                 << ""
                                 << "r2";
        // A city alone names no single branch, so this also falls back to r2.
        QTest::newRow("city") << ""
                              << "c1"
                              << "r2";
    }
    void branchChoice() {
        QFETCH(QString, scopeBranch);
        QFETCH(QString, scopeCity);
        QFETCH(QString, chosen);
        auto f = reportsFixture();
        routeAnswers(f->server);
        BusinessController& c = *f->controller;
        // The fallback rows expect r2 and the filter row r3, so the two sources can be told apart
        // only while the current branch is r2.
        QCOMPARE(c.currentBranch()->id, u"r2"_s);
        setScope(c, {.cityId = scopeCity.isEmpty() ? std::nullopt : std::optional(scopeCity),
                     .restaurantId = scopeBranch.isEmpty() ? std::nullopt : std::optional(scopeBranch)});
        auto* page = new ForecastReport(c);
        Shown shown(page);
        QCOMPARE(page->chosenBranch(), chosen);
        // The wait has to come before the checks below, since last() needs a list with at least
        // one request.
        QVERIFY(f->server.waitForRequest("GET", kApi + "/analytics/plan"));
        QCOMPARE(f->server.requests("GET", kApi + "/analytics/forecast")
                     .last()
                     .query.queryItemValue("restaurantId"),
                 chosen);
        QCOMPARE(
            f->server.requests("GET", kApi + "/analytics/plan").last().query.queryItemValue("restaurantId"),
            chosen);
        QTRY_VERIFY(loaded(*page));
        auto* button = page->findChild<TabroSelectButton*>(u"forecastBranch"_s);
        QVERIFY(button && button->isEnabled());
        // A later change of the view place leaves the branch as it is.
        setScope(c, {.restaurantId = u"r1"_s});
        QCOMPARE(page->chosenBranch(), chosen);
    }

    // None listed: the page says so and sends nothing; one listed: that one, with no choice.
    void fewBranches() {
        {
            // Branches taken away after sign-in, which refuses a user without any.
            auto f = reportsFixture();
            f->server.on("GET", kApi + "/restaurants",
                         FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
            // The emptied list must have reached the controller before the page is created,
            // because the page picks its branch as it opens.
            awaitTask(f->controller->reloadBranches());
            routeAnswers(f->server);
            auto* page = new ForecastReport(*f->controller);
            Shown shown(page);
            QVERIFY(page->chosenBranch().isEmpty());
            QVERIFY(page->findChild<QLabel*>(u"forecastNoBranches"_s));
            QVERIFY(!page->findChild<TabroSelectButton*>(u"forecastBranch"_s)->isEnabled());
            // Even a direct call to load must send nothing without a branch; the count of 0 covers
            // this call as well as the opening.
            page->load();
            QCOMPARE(f->server.count("GET", kApi + "/analytics/forecast"), 0);
        }
        auto f = branchesFixture({branchJson("r9", "Абая", "c1", "Asia/Almaty")});
        routeAnswers(f->server);
        // The scope is cleared so that the branch comes from the list and not from the filter.
        setScope(*f->controller, {});
        auto* page = new ForecastReport(*f->controller);
        Shown shown(page);
        QCOMPARE(page->chosenBranch(), u"r9"_s);
        QTRY_VERIFY(loaded(*page));
        auto* button = page->findChild<TabroSelectButton*>(u"forecastBranch"_s);
        // With one branch there is nothing to choose between, so the button is disabled but still
        // shows the branch's name.
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->params().value, u"Абая"_s);
    }

    // Picking from the menu loads the new branch; picking the shown one sends nothing.
    void branchMenu() {
        auto f = reportsFixture();
        routeAnswers(f->server);
        auto* page = new ForecastReport(*f->controller);
        Shown shown(page);
        QTRY_VERIFY(loaded(*page));
        // r2 is already shown, so the count of forecast requests stays at the one sent on opening.
        page->chooseBranch(u"r2"_s);
        QCOMPARE(f->server.count("GET", kApi + "/analytics/forecast"), 1);
        page->pickBranch();
        QWidget* entry = nullptr;
        // The menu entry is searched for from the window and not from the page, since a menu need
        // not be a child of the page. It may also take a moment to appear, hence the retry.
        QTRY_VERIFY((entry = shown.window.findChild<QWidget*>(u"forecastBranch-r3"_s)));
        QTest::mouseClick(entry, Qt::LeftButton, {}, entry->rect().center());
        QTRY_COMPARE(page->chosenBranch(), u"r3"_s);
        // The 2 asks for a second forecast request in total: the first came from opening the page
        // with r2, this one from picking r3.
        QVERIFY(f->server.waitForRequest("GET", kApi + "/analytics/forecast", 2));
        QTRY_VERIFY(loaded(*page));
        QCOMPARE(page->findChild<TabroSelectButton*>(u"forecastBranch"_s)->params().value, u"Мангилик Ел"_s);
    }

    // The plan is asked for the day after the view clock's date, and the rows cross a month, a
    // leap day and a year: 28 February 2024 gives the 29th, not 1 March.
    void tomorrow_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("sent");
        QTest::newRow("month end") << QDate(2025, 1, 31) << "2025-02-01";
        QTest::newRow("leap day") << QDate(2024, 2, 28) << "2024-02-29";
        QTest::newRow("year end") << QDate(2025, 12, 31) << "2026-01-01";
    }
    void tomorrow() {
        QFETCH(QDate, today);
        QFETCH(QString, sent);
        auto f = reportsFixture();
        routeAnswers(f->server);
        // The clock says 23:30 at UTC+5, so a page that moved the time to a zone one hour further
        // east would already count from the next day and send a date one too late. It is set
        // before the page exists, as opening sends the requests.
        f->controller->viewClock = [today] { return QDateTime(today, QTime(23, 30), QTimeZone(5 * 3600)); };
        auto* page = new ForecastReport(*f->controller);
        Shown shown(page);
        QVERIFY(f->server.waitForRequest("GET", kApi + "/analytics/plan"));
        QCOMPARE(f->server.requests("GET", kApi + "/analytics/plan").last().query.queryItemValue("date"),
                 sent);
    }

    // Both reads wait on the server at once; either failing shows the notice, whose retry loads.
    void bothReadsTogether_data() {
        QTest::addColumn<QString>("failing");
        QTest::newRow("forecast") << "/analytics/forecast";
        QTest::newRow("plan") << "/analytics/plan";
    }
    void bothReadsTogether() {
        QFETCH(QString, failing);
        auto f = reportsFixture();
        // Both answers hang on one gate, so neither read can finish until the test lets go.
        FakeHold gate;
        f->server.on("GET", kApi + "/analytics/forecast", FakeResponse::json(sampleForecast()).held(gate));
        f->server.on("GET", kApi + "/analytics/plan", FakeResponse::json(samplePlan()).held(gate));
        // This replaces one of the two good answers set above, depending on the row. It is held by
        // the same gate, so the failure also comes only after the release.
        f->server.on(
            "GET", kApi + failing,
            FakeResponse::error(503, "UNAVAILABLE", u"Прогноз считается, попробуйте позже"_s).held(gate));
        auto* page = new ForecastReport(*f->controller);
        Shown shown(page);
        QVERIFY(f->server.waitForRequest("GET", kApi + "/analytics/forecast"));
        QVERIFY(f->server.waitForRequest("GET", kApi + "/analytics/plan"));
        // Two waiting requests prove that the reads overlap; if the plan were sent only after the
        // forecast's answer, the count would stop at 1.
        QCOMPARE(gate.waiting(), 2);
        QVERIFY(page->findChild<QWidget*>(u"forecastLoading"_s));
        gate.release();
        QTRY_VERIFY(page->error());
        // The text is the server's own message passed through, not a general wording of the page.
        QCOMPARE(*page->error(), u"Прогноз считается, попробуйте позже"_s);
        QVERIFY(page->findChild<TabroNotice*>(u"forecastFailed"_s));
        QVERIFY(!page->findChild<QWidget*>(u"forecastChart"_s));
        // The branch can still be changed after a failure, so retrying is not the only way on.
        QVERIFY(page->findChild<TabroSelectButton*>(u"forecastBranch"_s)->isEnabled());
        // Good answers without a gate must be in place before the click, or the retry would meet
        // the same failure again.
        routeAnswers(f->server);
        auto* retry = page->findChild<TabroButton*>(u"forecastRetry"_s);
        QVERIFY(retry);
        QTest::mouseClick(retry->face(), Qt::LeftButton);
        QTRY_VERIFY(loaded(*page));
        QVERIFY(!page->error());
        QTRY_VERIFY(!page->findChild<TabroNotice*>(u"forecastFailed"_s));
    }

    // An answer that comes after a newer branch was picked is dropped.
    void staleAnswerDropped() {
        auto f = reportsFixture();
        FakeHold first;
        // The old answer is marked with 1 order per person and hour where the sample has 6.5, so
        // the check at the end can tell whose answer the page holds.
        QJsonObject old = sampleForecast();
        old.insert("ordersPerPersonHour", "1");
        // These routes include the query, so r2 can be held back while r3 answers at once.
        f->server.on("GET", kApi + "/analytics/forecast?restaurantId=r2",
                     FakeResponse::json(old).held(first));
        f->server.on("GET", kApi + "/analytics/plan?restaurantId=r2",
                     FakeResponse::json(samplePlan()).held(first));
        f->server.on("GET", kApi + "/analytics/forecast?restaurantId=r3",
                     FakeResponse::json(sampleForecast()));
        f->server.on("GET", kApi + "/analytics/plan?restaurantId=r3", FakeResponse::json(samplePlan()));
        auto* page = new ForecastReport(*f->controller);
        Shown shown(page);
        // The first load must already be waiting on the server before the branch changes,
        // otherwise there would be no stale answer to drop.
        QVERIFY(first.waitForRequest());
        page->chooseBranch(u"r3"_s);
        QTRY_VERIFY(loaded(*page));
        // Released only after r3 has loaded, so that the older answer arrives last and would
        // overwrite the newer one if it were accepted.
        first.release();
        QVERIFY(f->server.waitForRequest("GET", kApi + "/analytics/plan", 2));
        QTRY_COMPARE(first.waiting(), 0);
        // Gives a late answer the chance to reach the page before the checks; without this they
        // could pass simply by running too early.
        QCoreApplication::processEvents();
        QCOMPARE(page->forecast()->ordersPerPersonHour, std::optional(u"6.5"_s));
        QCOMPARE(page->chosenBranch(), u"r3"_s);
    }

    // The word follows the Russian plural rules. The last digit decides for 2 and 21, but 11 and
    // 112 end in 11 and 12 and take the form for many. A real fraction such as 2.5 takes
    // "заказов", while 3.0 and 3.00 count as the whole number 3. Text that is no number falls back
    // to the form for many.
    void ordersWord_data() {
        QTest::addColumn<QString>("orders");
        QTest::addColumn<QString>("word");
        QTest::newRow("2") << "2"
                           << "заказа";
        QTest::newRow("11") << "11"
                            << "заказов";
        QTest::newRow("21") << "21"
                            << "заказ";
        QTest::newRow("2.5") << "2.5"
                             << "заказов";
        QTest::newRow("3.0") << "3.0"
                             << "заказа";
        QTest::newRow("3.00") << "3.00"
                              << "заказа";
        QTest::newRow("112") << "112"
                             << "заказов";
        QTest::newRow("unreadable") << "много"
                                    << "заказов";
    }
    void ordersWord() {
        QFETCH(QString, orders);
        QFETCH(QString, word);
        QCOMPARE(ForecastReport::ordersWordOf(orders, appStrings().reports()), word);
    }

    void numbers() {
        const ReportsTexts& t = appStrings().reports();
        // One decimal is kept and a half rounds away from zero, so -4.25 becomes 4,3 and not 4,2.
        // The sign is U+2212, the true minus, not a hyphen.
        QCOMPARE(ForecastReport::signedError(reportValueText(QJsonValue("-4.25")), t), u"\u22124,3 %"_s);
        // Zero carries a plus and no decimals, which sets it apart from a missing error, shown as
        // "нет" below.
        QCOMPARE(ForecastReport::signedError(reportValueText(QJsonValue(0)), t), u"+0 %"_s);
        QCOMPARE(ForecastReport::signedError(reportValueText(QJsonValue("7.8")), t), u"+7,8 %"_s);
        QCOMPARE(ForecastReport::signedError(reportValueText(QJsonValue()), t), u"нет"_s);
        // Bars use whole amounts with halves rounded away from zero on both sides: 1234.50 gives
        // 1235 and -1234.50 gives -1235, while 1234.49 stays at 1234.
        QCOMPARE(ForecastReport::barValue(reportValueText(QJsonValue("1234.50"))), 1235.0);
        QCOMPARE(ForecastReport::barValue(reportValueText(QJsonValue("-1234.50"))), -1235.0);
        QCOMPARE(ForecastReport::barValue(reportValueText(QJsonValue("1234.49"))), 1234.0);
        // 1234600 is 1234.6 thousand, rounded to 1235. Zero stands alone without the word for
        // thousands.
        QCOMPARE(ForecastReport::axisText(1234600, t), u"1235 тыс"_s);
        QCOMPARE(ForecastReport::axisText(0, t), u"0"_s);
        const TabroStrings& kit = appStrings().common();
        // The flag decides whether the weekday stands before the day number; without it only the
        // number is left.
        QCOMPARE(ForecastReport::barLabel(u"2025-03-06"_s, true, kit), u"Чт 6"_s);
        QCOMPARE(ForecastReport::barLabel(u"2025-03-06"_s, false, kit), u"6"_s);
        QCOMPARE(ForecastReport::dayLabel(u"2025-05-09"_s, kit, t), u"Пт 9 мая"_s);
    }

    // The content of a loaded forecast, wide: tiles, chart, hours, plan, staff and accuracy.
    void content() {
        auto f = reportsFixture();
        routeAnswers(f->server);
        auto* page = new ForecastReport(*f->controller);
        Shown shown(page);
        QTRY_VERIFY(loaded(*page));
        QTRY_VERIFY(page->findChild<QWidget*>(u"forecastChart"_s));
        // The spaces between the digit groups and before the currency sign are U+00A0, so an
        // ordinary space in the expected text would not match.
        QCOMPARE(tileValue(page, u"forecastTomorrow"_s), u"1\u00A0235\u00A0₸"_s);
        QVERIFY(hasText(page, u"2,5 заказов"_s));
        // 1234.50 + 612400 + 398000 + 452300.50 + 488900 + 0 + 701250, exactly.
        QCOMPARE(tileValue(page, u"forecastNext7"_s), u"2\u00A0654\u00A0085\u00A0₸"_s);
        // The range runs from the first to the last day inclusive: 6 to 12 March is seven days.
        QVERIFY(hasText(page, u"с 06.03.2025 по 12.03.2025"_s));
        QCOMPARE(tileValue(page, u"forecastAccuracy"_s), u"91,4 %"_s);
        QCOMPARE(tileValue(page, u"forecastPeak"_s), u"19:00"_s);
        QVERIFY(!page->findChild<TabroNotice*>(u"forecastLittleHistory"_s));

        // The peak hour's people in semibold, the others regular.
        const auto* hours = tableRows(page, u"forecastHours"_s);
        // QVERIFY leaves the test when it fails, so the rows below are indexed only if the table
        // exists and has all three.
        QVERIFY(hours && hours->size() == 3);
        QCOMPARE((*hours)[1].cells[3].weight, 600);
        QCOMPARE((*hours)[0].cells[3].weight, 400);
        QCOMPARE((*hours)[2].cells[3].weight, 400);
        QCOMPARE((*hours)[1].cells[2].text, u"нет"_s);
        QCOMPARE(*(*hours)[0].subtitle, u"8,5 заказов · людей 2"_s);
        QVERIFY(hasText(page, u"Людей на смене: заказов в час, делённые на 6,5 на человека"_s));

        // Plan lines with unit labels; an unknown code reads as it is, a missing supplier says so.
        const auto* order = tableRows(page, u"forecastOrder"_s);
        QVERIFY(order && order->size() == 2);
        QCOMPARE((*order)[0].id, u"order-i1"_s);
        QCOMPARE((*order)[0].cells[4].text, u"65 кг"_s);
        QCOMPARE((*order)[0].cells[4].weight, 600);
        // The amounts and the supplier share one line: 95 needed and 30 on hand go with the 65 in
        // the cell above.
        QCOMPARE(*(*order)[0].subtitle, u"нужно 95 кг, есть 30 кг · Зерно и Ко"_s);
        QCOMPARE((*order)[1].cells[1].text, u"Нет поставщика"_s);
        QCOMPARE((*order)[1].cells[3].text, u"0 bunch"_s);
        // Without a supplier the subtitle simply ends after the amounts, with no separator left
        // hanging; the column says "Нет поставщика" instead.
        QCOMPARE(*(*order)[1].subtitle, u"нужно 8 bunch, есть 0 bunch"_s);
        const auto* staff = tableRows(page, u"forecastStaff"_s);
        QCOMPARE((*staff)[0].cells[0].text, u"Чт, 06.03.2025"_s);
        QCOMPARE((*staff)[0].title, u"Чт 6 мар"_s);
        QCOMPARE((*staff)[1].cells[1].text, u"нет"_s);
        // A staff day without a peak still has its row, with "нет" in the cell and these words in
        // the subtitle.
        QCOMPARE(*(*staff)[1].subtitle, u"заказов не ждём"_s);

        // Latest day first; the signed errors, the absent amounts.
        const auto* past = tableRows(page, u"forecastAccuracyDays"_s);
        QVERIFY(past && past->size() == 3);
        QCOMPARE((*past)[0].id, u"accuracy-2025-03-04"_s);
        QCOMPARE((*past)[0].cells[2].text, u"нет"_s);
        QCOMPARE((*past)[0].cells[3].text, u"нет"_s);
        // An error of zero is a real result and is shown as such, unlike the row above, where the
        // amounts are absent.
        QCOMPARE((*past)[1].cells[3].text, u"+0 %"_s);
        QCOMPARE((*past)[2].cells[3].text, u"\u22124,3 %"_s);
        QCOMPARE((*past)[2].cells[3].color, std::optional(TabroTheme::of().neutrals.muted));
    }

    // A bar picks its day: the holiday's note stands under the hours heading.
    void dayChosen() {
        auto f = reportsFixture();
        routeAnswers(f->server);
        auto* page = new ForecastReport(*f->controller);
        Shown shown(page);
        QTRY_VERIFY(page->findChild<QWidget*>(u"forecastChart"_s));
        QWidget* bar = nullptr;
        // Bars are numbered from 0, so bar 1 is the second day, 7 March, which is the one with the
        // holiday.
        QTRY_VERIFY((bar = page->findChild<QWidget*>(u"forecastBar-1"_s)));
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->rect().center());
        QTRY_COMPARE(page->selectedDay(), 1);
        QTRY_VERIFY(hasText(page, u"По часам: пятница, 07.03.2025"_s));
        QVERIFY(hasText(page, u"Праздник «Наурыз»: прогноз по обычным дням, может не сбыться"_s));
        // Day 6 has no peak: no hour is in semibold.
        page->selectDay(5);
        const auto* hours = tableRows(page, u"forecastHours"_s);
        for (const ReportRow& row : *hours)
            QCOMPARE(row.cells[3].weight, 400);
        // A reload returns to the first day.
        page->load();
        QTRY_VERIFY(loaded(*page));
        QCOMPARE(page->selectedDay(), 0);
    }

    // The little-history notice shows only when no day rests on any past week.
    void littleHistory() {
        auto f = reportsFixture();
        // Passing 0 gives a forecast that brings up the notice; the second half then changes just
        // one day of it.
        QJsonObject forecast = sampleForecast(0);
        routeAnswers(f->server, forecast);
        auto* page = new ForecastReport(*f->controller);
        Shown shown(page);
        QTRY_VERIFY(page->findChild<TabroNotice*>(u"forecastLittleHistory"_s));
        QJsonArray days = forecast.value("days").toArray();
        QJsonObject last = days.last().toObject();
        // A single week behind the last day is enough to remove the notice, even with the other
        // days unchanged.
        last.insert("basisWeeks", 1);
        // Qt's JSON classes are values, so last and days are copies: the day has to be put back
        // into the array and the array into the forecast, or the change would be lost.
        days.replace(days.size() - 1, last);
        forecast.insert("days", days);
        routeAnswers(f->server, forecast);
        page->load();
        QTRY_VERIFY(page->findChild<QWidget*>(u"forecastChart"_s));
        QVERIFY(!page->findChild<TabroNotice*>(u"forecastLittleHistory"_s));
    }

    // A forecast without days: the notice and the plan, no tiles, chart or hours.
    void noDays() {
        auto f = reportsFixture();
        // With no days at all, the rule that no day rests on a past week holds as well, so the
        // same notice appears.
        routeAnswers(f->server, QJsonObject{{"days", QJsonArray{}}, {"accuracy", QJsonObject{}}});
        auto* page = new ForecastReport(*f->controller);
        Shown shown(page);
        QTRY_VERIFY(page->findChild<TabroNotice*>(u"forecastLittleHistory"_s));
        QVERIFY(!page->findChild<TabroMetricCard*>());
        QVERIFY(!page->findChild<QWidget*>(u"forecastChart"_s));
        QVERIFY(!page->findChild<ReportTable*>(u"forecastHours"_s));
        // The plan is a read of its own, so its tables are drawn even when the forecast has
        // nothing to show.
        QVERIFY(page->findChild<ReportTable*>(u"forecastPrep"_s));
        // The accuracy table itself stays, with no rows in it.
        QVERIFY(page->findChild<ReportTable*>(u"forecastAccuracyDays"_s)->params().rows.empty());
    }

    // A revenue that is no amount: the failure notice, not a half-drawn page.
    void badAmount() {
        auto f = reportsFixture();
        QJsonObject forecast = sampleForecast();
        QJsonArray days = forecast.value("days").toArray();
        QJsonObject day = days[2].toObject();
        // The revenue is kept as text when the answer is read, so a value like this gets through
        // parsing and matters only when the page needs an amount.
        day.insert("revenue", "12.x");
        days.replace(2, day);
        forecast.insert("days", days);
        routeAnswers(f->server, forecast);
        auto* page = new ForecastReport(*f->controller);
        Shown shown(page);
        QTRY_VERIFY(page->findChild<TabroNotice*>(u"forecastFailed"_s));
        // Only the third day is bad, yet not one tile is drawn, not even the one for tomorrow,
        // whose own amount is fine.
        QVERIFY(!page->findChild<TabroMetricCard*>());
    }

    // A new language re-texts the page where it stands: the focused control keeps its focus
    // and the chosen day stays, the parts are the same widgets with the new words, nothing is
    // read.
    void aLanguageSwitchKeepsThePage_data() {
        QTest::addColumn<bool>("failing");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("kept");
        // The two rows cover both states of the page: one keeps the table of hours and a chart
        // bar, the other the failure notice and its retry button.
        QTest::newRow("the figures, a bar focused") << false << u"forecastBar-1"_s << u"forecastHours"_s;
        QTest::newRow("a failure, the retry focused") << true << u"forecastRetry"_s << u"forecastFailed"_s;
    }
    void aLanguageSwitchKeepsThePage() {
        QFETCH(bool, failing);
        QFETCH(QString, focused);
        QFETCH(QString, kept);
        auto f = reportsFixture();
        routeAnswers(f->server);
        if (failing)
            f->server.on("GET", kApi + "/analytics/forecast", FakeResponse::error(500, u"INTERNAL"_s, u"Сбой"_s));
        auto* page = new ForecastReport(*f->controller);
        Shown shown(page);
        QWidget* control = nullptr;
        QTRY_VERIFY((control = page->findChild<QWidget*>(focused)));
        QTRY_VERIFY(control->isVisible());
        if (!failing) {
            QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
            QTRY_COMPARE(page->selectedDay(), 1);
            // Looked up again because choosing a day may redraw the chart, and the earlier pointer
            // could then refer to a bar that is gone.
            control = page->findChild<QWidget*>(focused);
        }
        // Focus is set after the click and the lookup, so that it lies on the very widget checked
        // after the switch.
        control->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(control->hasFocus());
        // A QPointer turns null when its widget is destroyed, so the comparisons below fail if the
        // page builds a new widget under the same name instead of changing the old one.
        const QPointer<QWidget> part = page->findChild<QWidget*>(kept);
        const QPointer<QWidget> branch = page->findChild<QWidget*>(u"forecastBranch"_s);
        QVERIFY(part && branch);
        // The count is taken before the switch; finding it unchanged at the end shows that neither
        // the language nor the theme caused a read.
        const qsizetype sent = f->server.requests().size();

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        // The page may change its texts in queued work, so the queue has to be emptied before
        // anything is compared.
        QVERIFY(queuedWorkDone());
        // The expected words come from the Kazakh string table and not from literals, so a change
        // of wording there does not break this test.
        const ReportsTexts& kk = stringsFor(u"kk"_s).reports();
        QVERIFY(control->hasFocus());
        QCOMPARE(page->findChild<QWidget*>(kept), part.data());
        QCOMPARE(page->findChild<QWidget*>(u"forecastBranch"_s), branch.data());
        QCOMPARE(static_cast<TabroSelectButton*>(branch.data())->params().label, kk.branch());
        QVERIFY(hasText(page, kk.forecastNote()));
        if (failing) {
            QVERIFY(hasText(part, kk.forecastFailed()));
            QCOMPARE(static_cast<TabroButton*>(control)->params().label, stringsFor(u"kk"_s).common().retry());
        } else {
            QCOMPARE(page->selectedDay(), 1);
            QCOMPARE(static_cast<ReportTable*>(part.data())->params().columns[0].label, kk.colHour());
            // This word stands inside a row and not in a column heading, so it shows that the rows
            // are re-texted as well.
            QCOMPARE(tableRows(page, u"forecastOrder"_s)->at(1).cells[1].text, kk.noSupplier());
            QVERIFY(hasText(page, kk.peakPeople()));
            QVERIFY(hasText(page, kk.tomorrow()));
        }
        QCOMPARE(f->server.requests().size(), sent);

        // A new theme keeps them too; the note takes the theme's muted colour.
        const KitScope dark({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(queuedWorkDone());
        QVERIFY(control->hasFocus());
        QCOMPARE(page->findChild<QWidget*>(kept), part.data());
        QCOMPARE(page->findChild<QWidget*>(u"forecastBranch"_s), branch.data());
        auto* note = page->findChild<QLabel*>(u"forecastNote"_s);
        // The muted colour is looked up at the note itself after the change; a colour stored when
        // the page was built would still be that of the old theme.
        QCOMPARE(note->palette().color(QPalette::WindowText), TabroTheme::of(note).neutrals.muted);
        QCOMPARE(f->server.requests().size(), sent);
    }

    // An accuracy row opens that day's orders of the chosen branch alone, every channel.
    void accuracyOrders() {
        auto f = reportsFixture();
        routeAnswers(f->server);
        f->server.on("GET", kApi + "/analytics/orders",
                     FakeResponse::json(QJsonObject{{"count", 0}, {"items", QJsonArray{}}}));
        ReportFilter filter = reportFilterOf(*f->controller).value();
        // City, branch and channel are all set so that the missing cityId and channel below prove
        // something: the page leaves them out although the filter has them.
        filter.scope = {.cityId = u"c1"_s, .restaurantId = u"r1"_s};
        filter.channel = u"WEB"_s;
        reportFilterOf(*f->controller).setValue(filter);
        auto* page = new ForecastReport(*f->controller);
        Shown shown(page);
        QTRY_VERIFY(page->findChild<ReportTable*>(u"forecastAccuracyDays"_s));
        // Rows run from the latest day back, so row 1 is 3 March and not the second-oldest day.
        const auto* past = tableRows(page, u"forecastAccuracyDays"_s);
        (*past)[1].onTap();
        QVERIFY(f->server.waitForRequest("GET", kApi + "/analytics/orders"));
        const QUrlQuery sent = f->server.requests("GET", kApi + "/analytics/orders").last().query;
        // from and to carry the same date, which limits the list to a single day.
        QCOMPARE(sent.queryItemValue("from"), u"2025-03-03"_s);
        QCOMPARE(sent.queryItemValue("to"), u"2025-03-03"_s);
        QCOMPARE(sent.queryItemValue("restaurantId"), u"r1"_s);
        QVERIFY(!sent.hasQueryItem("cityId"));
        QVERIFY(!sent.hasQueryItem("channel"));
        // The search starts at the window, so the heading is found even if the orders open above
        // the page and not inside it.
        QTRY_VERIFY(hasText(&shown.window, u"Заказы 03.03.2025"_s));
    }

    // The holidays button needs the right and a page scope that opens places.
    void holidaysButton_data() {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("scope");
        QTest::addColumn<bool>("shown");
        QTest::newRow("right and scope") << true << true << true;
        QTest::newRow("no right") << false << true << false;
        QTest::newRow("no scope") << true << false << false;
    }
    void holidaysButton() {
        QFETCH(bool, right);
        QFETCH(bool, scope);
        QFETCH(bool, shown);
        // Both lists include analytics.view; only restaurant.hours.manage differs, so that right
        // alone decides.
        auto f = reportsFixture(right ? QStringList{"analytics.view", "restaurant.hours.manage"}
                                      : QStringList{"analytics.view"});
        routeAnswers(f->server);
        QWidget holder;
        QString opened;
        if (scope)
            new PageScope(&holder, {.open = [&opened](const QString& place) { opened = place; }});
        auto* page = new ForecastReport(*f->controller);
        auto* column = new QVBoxLayout(&holder);
        // Adding the page to the layout makes the holder its parent, so the page is destroyed
        // together with the holder at the end of the test.
        column->addWidget(page);
        holder.resize(1280, 900);
        holder.show();
        QTRY_VERIFY(loaded(*page));
        auto* button = page->findChild<ReportBarButton*>(u"forecastHolidays"_s);
        // When a condition is missing the button is not there at all, rather than present and
        // disabled.
        QCOMPARE(bool(button), shown);
        if (!button)
            return;
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        // The page does not open the calendar itself; it hands the name of the place to the
        // scope's open callback.
        QCOMPARE(opened, u"calendar"_s);
    }

    // Closed while both reads are in flight: nothing resumes into the page.
    void closedMidLoad() {
        auto f = reportsFixture();
        FakeHold gate;
        f->server.on("GET", kApi + "/analytics/forecast", FakeResponse::json(sampleForecast()).held(gate));
        // One answer succeeds and the other fails, so both ways of finishing a read are tried
        // after the page has gone.
        f->server.on("GET", kApi + "/analytics/plan", FakeResponse::error(500, "ERR").held(gate));
        auto* page = new ForecastReport(*f->controller);
        {
            // The inner block ends the life of the shown window while the gate still holds both
            // answers; page must not be used after it.
            Shown shown(page);
            QVERIFY(f->server.waitForRequest("GET", kApi + "/analytics/plan"));
        }
        gate.release();
        QTRY_COMPARE(gate.waiting(), 0);
        // Nothing is compared after this point. Once the held answers are out, their remaining
        // events run here, and a read that resumed into the closed page would touch freed memory
        // and could crash the test.
        QCoreApplication::processEvents();
    }
};

TABRO_TEST(ForecastReportTest)
#include "forecast_report_test.moc"
