// The till shifts page against the fake server: the list by business day with its notes, order,
// titles and chips, the reads each right allows, overlapping loads, the first pick, checks and
// their journal, the period and the network's till settings; and the times of records in their
// own branch's zone.
#include "app_language.h"
#include "i18n/common/strings.h"
#include "shown_texts.h"
#include "test_main.h"
#include "till_fixture.h"
#include "ui/finance/till/till_common.h"
#include "ui/finance/till/till_reports_screen.h"
#include "widgets/date_range_picker.h"
#include "widgets/screen_parts.h"

#include <QLineEdit>

using namespace till;

namespace {

// Builds one shift as the list endpoint returns it. Left to its defaults it is CLOSED, in branch
// r1, closed at 15:00 UTC on 19 December and without a report, so a test names just what it is
// about.
QJsonObject shift(const QString& id, int number, const QString& day, const QString& opened,
                  const std::optional<QString>& closed = QStringLiteral("2026-12-19T15:00:00Z"),
                  const QString& status = QStringLiteral("CLOSED"), const QString& branch = QStringLiteral("r1"),
                  const std::optional<QString>& salesNet = std::nullopt) {
    QJsonObject s{{"id", id},       {"number", number},         {"status", status},
                  {"restaurantId", branch}, {"businessDate", day}, {"openedAt", opened},
                  {"cashierName", "Иванова Айгерим Сериковна"}};
    // An absent closing time is sent as an explicit null, not as a missing key. Passing
    // std::nullopt is therefore how a test gets a shift that the list shows as still running.
    s.insert("closedAt", closed ? QJsonValue(*closed) : QJsonValue());
    // Without a net sum there is no report object at all. Such a shift shows no sum in its row and
    // adds nothing to its day's total.
    if (salesNet)
        s.insert("report", QJsonObject{{"salesNet", *salesNet}});
    return s;
}

// Builds one payment check. The session number is fixed at 9 whatever shift id is passed, so a
// title with № 9 shows that the number came from the check itself and not from the loaded shifts.
// The whole 1200.00 is allocated to one account.
QJsonObject check(const QString& id, const QString& session, const QString& at, const QString& branch = "r1") {
    return QJsonObject{{"id", id},
                       {"tillSessionId", session},
                       {"sessionNumber", 9},
                       {"restaurantId", branch},
                       {"paymentTypeName", "Карта"},
                       {"amount", "1200.00"},
                       {"allocations", QJsonArray{QJsonObject{{"accountName", "Банк"}, {"amount", "1200.00"}}}},
                       {"confirmedByName", "Ким Дмитрий"},
                       {"confirmedAt", at}};
}

// Searches in two steps, so that a list of the same class elsewhere in the window cannot be picked
// up. The till screen must already be in the window, because the inner search runs on the result
// of the outer one.
TillMasterRows* rowsOf(QWidget* root) {
    return root->findChild<QWidget*>(QStringLiteral("tillMaster"))->findChild<TillMasterRows*>();
}

// An empty box means the row is not in the list, and a click at its centre would land on nothing
// useful. QVERIFY returns from this helper alone: the test is marked failed, but the calling
// method still runs its next lines.
void pressRow(TabroPaintedList* list, QRect box) {
    QVERIFY(!box.isEmpty());
    QTest::mouseClick(list, Qt::LeftButton, {}, box.center());
}

// Keys come out in the list's own order, day headers included, so one comparison checks the
// grouping, the sorting and the absence of extra rows together.
QStringList keys(const TillMasterRows* rows) {
    QStringList out;
    for (const auto& row : rows->rows())
        out << row.key;
    return out;
}

// This right makes the page read the payment checks and the accounts as well as the shifts, which
// is why the tests using it also register those two routes.
const QStringList kMoney{"finance.transaction.create"};

} // namespace

// Qt Test runs the private slots, and a slot ending in _data feeds the slot of the same name, once
// per row. A test that shows a page builds its own Signed, so routes, request counts and the
// window start afresh. Routes are registered before the page is shown, because showing it starts
// its first reads.
class TillReportsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Times of a shift, a check or an operation: in the zone of the record's own branch.
    void timesInTheRecordsZone_data() {
        // The dayTime and hm columns hold the expected texts. QTEST looks a column up by name at
        // run time, so a renamed column must be renamed in the check as well.
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QString>("dayTime");
        QTest::addColumn<QString>("hm");
        QTest::newRow("none") << QJsonValue() << "" << "" << "";
        // Text that is no timestamp gives an empty string, the same as a missing value, instead of
        // being shown as it came.
        QTest::newRow("garbage") << QJsonValue("вчера") << "r1" << "" << "";
        // A time without a zone mark is not shifted: 07:09 stays 07:09 although r4 is a +6 branch.
        QTest::newRow("no zone: as it stands") << QJsonValue("2026-03-05T07:09:00") << "r4" << "05.03, 07:09"
                                               << "07:09";
        // 07:09 UTC plus five hours is 12:09 on the same day.
        QTest::newRow("UTC, Almaty branch") << QJsonValue("2026-03-05T07:09:00Z") << "r1" << "05.03, 12:09"
                                            << "12:09";
        // The same instant as in the row above, one hour later on the clock: the record's branch
        // decides, not the chosen one.
        QTest::newRow("UTC, +6 branch") << QJsonValue("2026-03-05T07:09:00Z") << "r4" << "05.03, 13:09" << "13:09";
        // The late hour is deliberate: 20:30 UTC plus five hours is 01:30 on the next day, so the
        // date has to move from 05.03 to 06.03 along with the time.
        QTest::newRow("UTC, no branch: the chosen one's")
            << QJsonValue("2026-03-05T20:30:00Z") << "" << "06.03, 01:30" << "01:30";
        // A branch the session does not know falls back to the +5 zone instead of leaving the time
        // in UTC or empty.
        QTest::newRow("UTC, unknown branch") << QJsonValue("2026-03-05T07:09:00Z") << "r9" << "05.03, 12:09"
                                             << "12:09";
    }
    void timesInTheRecordsZone() {
        QFETCH(QJsonValue, value);
        QFETCH(QString, branch);
        Signed s({});
        // The table writes "no branch" as an empty string, and it must reach tillZone as
        // std::nullopt; an empty id would test the unknown-branch path instead.
        const std::optional<QString> zone =
            tillZone(s.c(), branch.isEmpty() ? std::nullopt : std::optional(branch));
        QTEST(dayTime(value.toVariant(), zone), "dayTime");
        QTEST(hm(value.toVariant(), zone), "hm");
    }

    // Days newest first with the exact sum of their shifts' net sales, shifts newest first by
    // opening, titles naming the branch only in network scope, and each status's chip.
    void listByDay() {
        // The page starts in network scope here, and the right to money operations makes it read
        // checks and accounts too. Both are answered empty, because this test is about the shifts
        // alone.
        Signed s(kMoney);
        s.server().on("GET", b + "/till-payment-checks", FakeResponse::json(list({})));
        s.server().on("GET", b + "/financial-accounts", FakeResponse::json(list({})));
        // The answer is deliberately out of display order: the older day comes first, and within
        // each day the earlier opening comes first. A list that merely kept the server's order
        // would fail the comparison of keys below.
        s.server().on("GET", b + "/till-sessions",
                      FakeResponse::json(list(
                          {shift("a", 1, "2026-12-19", "2026-12-19T03:00:00Z", "2026-12-19T09:00:00Z", "CLOSED", "r1",
                                 "1500.50"),
                           shift("b", 2, "2026-12-19", "2026-12-19T04:00:00Z"),
                           shift("c", 3, "2026-12-19", "2026-12-19T05:00:00Z", std::nullopt, "OPEN", "r9"),
                           shift("e", 5, "2026-12-20", "2026-12-20T03:00:00Z", std::nullopt, "CASH_ACCEPTED", "r3"),
                           shift("f", 6, "2026-12-20", "2026-12-20T09:00:00Z", std::nullopt, "CASH_ACCEPTED", "r3")})));
        auto* page = s.show(new TillReportsScreen(s.c(), TillReportsMode::report), {900, 800});
        TillMasterRows* rows = rowsOf(s.window.get());
        // Seven rows are two day headers and five shifts.
        QTRY_COMPARE(rows->count(), 7);
        // On 20 December f opened at 09:00 and e at 03:00, so f stands first. On the 19th the
        // order is c at 05:00, b at 04:00, a at 03:00.
        QCOMPARE(keys(rows), (QStringList{"day-2026-12-20", "shift-f", "shift-e", "day-2026-12-19", "shift-c",
                                          "shift-b", "shift-a"}));
        QCOMPARE(rows->row("day-2026-12-20")->title, QStringLiteral("20 декабря"));
        // Neither shift of this day carries a report, so the header shows no sum at all rather
        // than a zero.
        QCOMPARE(rows->row("day-2026-12-20")->subtitle, QString());
        // Shifts b and c have no net sum, so the day's total is a's 1500.50 alone. The thousands
        // and currency gaps are no-break spaces, which a plain space in the expected text would
        // not match.
        QCOMPARE(rows->row("day-2026-12-19")->subtitle, QStringLiteral("1\u00a0500,50\u00a0₸"));
        QCOMPARE(rows->row("shift-a")->title, QStringLiteral("Смена № 1 · Абая"));
        // Branch r9 is unknown to the session, so the title keeps its separator with an empty name
        // after it.
        QCOMPARE(rows->row("shift-c")->title, QStringLiteral("Смена № 3 · "));
        // 03:00 and 09:00 UTC become 08:00 and 14:00 at +5. The cashier's full name is cut to the
        // surname and one initial, and the sum is appended because this shift has a report.
        QCOMPARE(rows->row("shift-a")->subtitle, QStringLiteral("08:00-14:00 · Иванова А. · 1\u00a0500,50\u00a0₸"));
        // Мангилик Ел keeps Asia/Aqtobe (+5) time, the unknown branch the chosen one's.
        QCOMPARE(rows->row("shift-f")->subtitle, QStringLiteral("14:00, идёт · Иванова А."));
        // A shift that is closed but not yet accepted is worded by what is still to be done, and
        // gets the attention tone.
        QCOMPARE(rows->row("shift-b")->chip, QStringLiteral("Не принята"));
        QCOMPARE(rows->row("shift-b")->tone, TabroStatus::attention);
        // The chip follows the status alone: this shift has no closing time and still reads as
        // accepted cash.
        QCOMPARE(rows->row("shift-e")->chip, QStringLiteral("Наличные приняты"));
        QCOMPARE(rows->row("shift-e")->tone, TabroStatus::info);

        // Leaving network scope must cause a second read, since the first one covered the network.
        // The wait on the count comes before last(), or the first read would be examined instead.
        s.ui.press("scope-false");
        QTRY_VERIFY(s.server().count("GET", b + "/till-sessions") == 2);
        const FakeRequest branchRead = s.server().requests("GET", b + "/till-sessions").last();
        // In branch scope the query names one branch and gives both ends of the period. 14 to 20
        // December inclusive is the seven-day default.
        QCOMPARE(branchRead.query.queryItemValue("restaurantId"), QStringLiteral("r2"));
        QCOMPARE(branchRead.query.queryItemValue("from"), QStringLiteral("2026-12-14"));
        QCOMPARE(branchRead.query.queryItemValue("to"), QStringLiteral("2026-12-20"));
        // The fake server answers the same rows again, so the only thing that can change the title
        // is the scope. The wait covers the time until the second answer is in, and the list
        // object itself is the one found earlier.
        QTRY_COMPARE(rows->row("shift-a")->title, QStringLiteral("Смена № 1"));
        QVERIFY(!page->network());
    }

    // The line in the empty list has two meanings, and the test sees both: reading, and read but
    // empty.
    void emptyAndLoadingLines() {
        Signed s({"till.accept"});
        // Holding the answer keeps the page in its loading state for as long as the check needs;
        // otherwise the answer might arrive before the line is read.
        FakeHold gate;
        s.server().on("GET", b + "/till-sessions", FakeResponse::json(list({})).held(gate));
        s.show(new TillReportsScreen(s.c(), TillReportsMode::acceptance), {900, 800});
        // Once the request is known to have reached the server, the loading text can be compared
        // directly, without waiting.
        QVERIFY(gate.waitForRequest());
        QCOMPARE(s.ui.text("tillListLine"), QStringLiteral("Загружаем смены"));
        gate.release();
        QTRY_COMPARE(s.ui.text("tillListLine"), QStringLiteral("За эти дни смен нет"));
    }

    // Checks and accounts only with the rights to them; the settings only for a network
    // administrator, read once, and a failed read of them says nothing.
    void readsByRights_data() {
        // The first column holds the user's ordinary rights and the second the network-wide ones;
        // Signed takes them as two separate lists. The two flags say which optional reads are
        // expected.
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QStringList>("network");
        QTest::addColumn<bool>("checks");
        QTest::addColumn<bool>("settings");
        QTest::newRow("till accept only") << QStringList{"till.accept"} << QStringList{} << false << false;
        QTest::newRow("cash flow") << QStringList{"dds.view"} << QStringList{} << true << false;
        QTest::newRow("administrator") << QStringList{"till.accept"} << QStringList{"network.settings"} << false
                                       << true;
    }
    // Runs two complete loads and counts requests per endpoint, so each expected number is reads
    // per load times two, or zero where the right is missing.
    void readsByRights() {
        QFETCH(QStringList, rights);
        QFETCH(QStringList, network);
        QFETCH(bool, checks);
        QFETCH(bool, settings);
        Signed s(rights, network);
        // All four routes are answered whatever the rights, so a read made without its right would
        // succeed and show up in the counts instead of vanishing as an error.
        s.server().on("GET", b + "/till-sessions", FakeResponse::json(list({shift("a", 1, "2026-12-19", "2026-12-19T03:00:00Z")})));
        s.server().on("GET", b + "/till-payment-checks", FakeResponse::json(list({})));
        s.server().on("GET", b + "/financial-accounts",
                      FakeResponse::json(list({QJsonObject{{"id", "fa"}, {"name", "Касса"}}})));
        // The tolerance is left out of the answer on purpose; the last check of this test relies
        // on that.
        s.server().on("GET", b + "/company-settings", FakeResponse::json(QJsonObject{{"tillBlindCount", true}}));
        auto* page = s.show(new TillReportsScreen(s.c(), TillReportsMode::acceptance), {900, 800});
        QTRY_VERIFY(page->shifts().has_value());
        // The shifts may arrive while other reads are still out. Waiting for all of them keeps the
        // first load from running into the second and makes the counts final.
        QVERIFY(allAnswered(*s.c().api().client()));
        awaitTask(page->load());
        QVERIFY(allAnswered(*s.c().api().client()));
        QCOMPARE(s.server().count("GET", b + "/till-sessions"), 2);
        QCOMPARE(s.server().count("GET", b + "/till-payment-checks"), checks ? 2 : 0);
        QCOMPARE(s.server().count("GET", b + "/financial-accounts"), checks ? 2 : 0);
        // The accounts are asked for without a branch, so the list covers more than the chosen
        // one.
        if (checks)
            QCOMPARE(s.server().requests("GET", b + "/financial-accounts").first().query.hasQueryItem("restaurantId"),
                     false);
        QCOMPARE(page->accounts().size(), checks ? 1 : 0);
        // Without the right to the checks there is nothing to switch to, so the mode switch is not
        // made at all.
        QCOMPARE(s.ui.find("tillReportsMode") != nullptr, checks);
        // Blind count and tolerance: two reads of the first load, none later.
        QCOMPARE(s.server().count("GET", b + "/company-settings"), settings ? 2 : 0);
        QCOMPARE(s.ui.shows("tillBlindCount"), settings);
        QCOMPARE(s.ui.shows("tillMixupTolerance"), settings);
        // The settings answer had no tolerance, so 100.00 is the page's own default, already in
        // the two-decimal form used for money.
        if (settings)
            QCOMPARE(*page->mixupTolerance(), QStringLiteral("100.00"));
    }

    // The head's controls and the tolerance row stay through a reload and a change of language
    // (a focused one keeps its focus), re-worded in place.
    void theHeadStaysThroughReloadsAndLanguage() {
        // Both kinds of rights are needed to have all the parts under test: dds.view brings the
        // mode switch, network.settings the tolerance row.
        Signed s({"dds.view"}, {"network.settings"});
        s.server().on("GET", b + "/till-sessions", FakeResponse::json(list({shift("a", 1, "2026-12-19", "2026-12-19T03:00:00Z")})));
        s.server().on("GET", b + "/till-payment-checks", FakeResponse::json(list({})));
        s.server().on("GET", b + "/financial-accounts", FakeResponse::json(list({})));
        s.server().on("GET", b + "/company-settings", FakeResponse::json(QJsonObject{{"tillBlindCount", true}}));
        auto* page = s.show(new TillReportsScreen(s.c(), TillReportsMode::acceptance), {900, 800});
        QTRY_VERIFY(page->shifts().has_value());
        QTRY_VERIFY(s.ui.shows("tillMixupTolerance"));
        // QPointer turns null when its widget is deleted. Together with the later comparison
        // against a fresh search, this shows that the controls were kept and not replaced by new
        // ones with the same names.
        const QPointer<TabroSegmented> modes = s.ui.find<TabroSegmented>("tillReportsMode");
        const QPointer<TabroButton> period = s.ui.find<TabroButton>("trPeriod");
        const QPointer<QWidget> tolerance = s.ui.find("tillMixupTolerance");
        QVERIFY(modes && period && tolerance);
        // The reload is finished before the language changes, so each of the two events has had
        // its chance to rebuild the head by the time the pointers are checked.
        awaitTask(page->load());
        QVERIFY(allAnswered(*s.c().api().client()));
        // The returned object is held in a named variable until the end of the test; do not drop
        // it as unused.
        const auto back = switchAppLanguage(u"kk"_qs);
        QVERIFY(allAnswered(*s.c().api().client()));
        QVERIFY(modes && modes == s.ui.find<TabroSegmented>("tillReportsMode"));
        QVERIFY(period && period == s.ui.find<TabroButton>("trPeriod"));
        QVERIFY(tolerance && tolerance == s.ui.find("tillMixupTolerance"));
        const FinanceTexts& kk = stringsFor(u"kk"_qs).finance();
        // Keeping the widgets is half of the rule. Their texts must also come from the new
        // language's table, so both a segment label and the tolerance title are compared with it.
        QCOMPARE(modes->params().segments.front().label, kk.trShifts());
        QVERIFY(shownTexts(tolerance).contains(kk.mixupToleranceTitle()));
    }

    // A failed settings read must not disturb the shifts: they still load, no message appears, and
    // the switch is simply missing.
    void settingsFailureIsSilent() {
        Signed s({"till.accept"}, {"network.settings"});
        s.server().on("GET", b + "/till-sessions", FakeResponse::json(list({})));
        s.server().on("GET", b + "/company-settings", FakeResponse::error(500, "INTERNAL", "Сбой настроек"));
        auto* page = s.show(new TillReportsScreen(s.c(), TillReportsMode::acceptance), {900, 800});
        QTRY_VERIFY(page->shifts().has_value());
        QVERIFY(allAnswered(*s.c().api().client()));
        QVERIFY(!s.message());
        QVERIFY(!s.ui.shows("tillBlindCount"));
        // Registering the path again replaces the earlier answer. The next load asks for the
        // settings once more because they are not yet known, unlike after a successful read, which
        // is not repeated. The value false also shows that the switch appears because the setting
        // is known, not because it is on.
        s.server().on("GET", b + "/company-settings", FakeResponse::json(QJsonObject{{"tillBlindCount", false}}));
        awaitTask(page->load());
        QTRY_VERIFY(s.ui.shows("tillBlindCount"));
    }

    // A failed read of the checks says why where the checks would be.
    void failedChecksSayWhy() {
        Signed s({"dds.view"});
        s.server().on("GET", b + "/till-sessions", FakeResponse::json(list({})));
        s.server().on("GET", b + "/financial-accounts", FakeResponse::json(list({})));
        s.server().on("GET", b + "/till-payment-checks", FakeResponse::error(503, "UNAVAILABLE", "Проверки недоступны"));
        auto* page = s.show(new TillReportsScreen(s.c(), TillReportsMode::acceptance), {900, 800});
        // checks() is filled after a failed read too, so has_value() means that the read is over,
        // not that it succeeded.
        QTRY_VERIFY(page->checks().has_value());
        // At 900 pixels the checks share the master list with the shifts, so the reason appears in
        // that list's line once the history is chosen.
        page->setHistory(true);
        QCOMPARE(s.ui.text("tillListLine"), QStringLiteral("Проверки недоступны"));
        // Widening the window brings up the separate journal, which must give the same reason
        // without a new read.
        s.window->resize(1280, 800);
        QTRY_VERIFY(s.ui.shows("tillJournal"));
        QCOMPARE(s.ui.text("tillJournalLine"), QStringLiteral("Проверки недоступны"));
        QVERIFY(!s.message());
        // The next successful load has to clear the old reason; the journal then says that the
        // period has no checks.
        s.server().on("GET", b + "/till-payment-checks", FakeResponse::json(list({})));
        awaitTask(page->load());
        QCOMPARE(s.ui.text("tillJournalLine"), QStringLiteral("Проверок за эти дни нет"));
    }

    // Two period changes answered in the other order: the second one's shifts stay.
    void newestPeriodWins() {
        Signed s({"till.accept"});
        // An unheld answer lets the first load end before the overlap is staged. The routes added
        // later name a from date, so each of the two periods gets its own answer and its own hold.
        s.server().on("GET", b + "/till-sessions", FakeResponse::json(list({})));
        auto* page = s.show(new TillReportsScreen(s.c(), TillReportsMode::report), {900, 800});
        QTRY_VERIFY(page->shifts().has_value());
        FakeHold first, second;
        s.server().on("GET", b + "/till-sessions?from=2026-12-01",
                      FakeResponse::json(list({shift("old", 1, "2026-12-01", "2026-12-01T03:00:00Z")})).held(first));
        s.server().on("GET", b + "/till-sessions?from=2026-12-10",
                      FakeResponse::json(list({shift("new", 2, "2026-12-10", "2026-12-10T03:00:00Z")})).held(second));
        // Each change must have its request at the server before the test goes on. Without these
        // waits the first read might never be sent, and there would be no overlap to test.
        page->setPeriod(QDate(2026, 12, 1), QDate(2026, 12, 5));
        QVERIFY(first.waitForRequest());
        page->setPeriod(QDate(2026, 12, 10), QDate(2026, 12, 12));
        QVERIFY(second.waitForRequest());
        // The newer request is answered first, then the older one. A page that took whatever came
        // last would end up showing the shift "old".
        second.release();
        QTRY_COMPARE(page->shifts()->size(), 1);
        QCOMPARE(page->shifts()->first().shift.id, QStringLiteral("new"));
        first.release();
        // The late answer must really have been delivered before the second comparison; checked
        // earlier, the comparison would prove nothing.
        QVERIFY(allAnswered(*s.c().api().client()));
        QCOMPARE(page->shifts()->first().shift.id, QStringLiteral("new"));
        QVERIFY(rowsOf(s.window.get())->row("shift-new"));
    }

    // On a wide page the server's first shift is chosen once, after the first frame.
    void firstPick_data() {
        // The two widths sit on either side of the limit: at 1000 a shift is chosen automatically,
        // one pixel below it none is.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("picked");
        QTest::newRow("1000") << 1000 << true;
        QTest::newRow("999") << 999 << false;
    }
    void firstPick() {
        QFETCH(int, width);
        QFETCH(bool, picked);
        Signed s({"till.accept"});
        // The wildcard serves the detail read of whichever shift gets chosen. The record inside
        // has the id x, so the name ts-older checked later can only come from the choice and not
        // from the answer.
        s.server().on("GET", b + "/till-sessions/*", FakeResponse::json(shift("x", 1, "2026-12-18", "2026-12-18T03:00:00Z")));
        // The server's first is not the list's top row.
        s.server().on("GET", b + "/till-sessions",
                      FakeResponse::json(list({shift("older", 1, "2026-12-18", "2026-12-18T03:00:00Z"),
                                               shift("newer", 2, "2026-12-19", "2026-12-19T03:00:00Z")})));
        auto* page = s.show(new TillReportsScreen(s.c(), TillReportsMode::report), {width, 800});
        QTRY_VERIFY(page->shifts().has_value());
        // The choice is made in queued work. Without letting that run, the narrow case would pass
        // simply because nothing had happened yet.
        QVERIFY(queuedWorkDone());
        QCOMPARE(page->selectedId().has_value(), picked);
        if (!picked)
            return;
        // The list puts "newer" on top, but the choice follows the order of the server's answer,
        // whose first shift is "older".
        QCOMPARE(*page->selectedId(), QStringLiteral("older"));
        QCOMPARE(page->detail()->objectName(), QStringLiteral("ts-older"));
        QVERIFY(rowsOf(s.window.get())->row("shift-older")->selected);
        // After the user clears the choice, a reload must not bring it back: the automatic choice
        // is made once for the page, not once per load.
        page->clearSelection();
        awaitTask(page->load());
        QVERIFY(queuedWorkDone());
        QVERIFY(!page->selectedId());
        QVERIFY(!page->detail());
    }

    // A journal row of a shift outside the list opens that shift at once and reloads the lists.
    void journalOpensItsShift() {
        Signed s(kMoney);
        s.server().on("GET", b + "/till-sessions", FakeResponse::json(list({shift("a", 1, "2026-12-19", "2026-12-19T03:00:00Z")})));
        s.server().on("GET", b + "/financial-accounts", FakeResponse::json(list({})));
        // Check k1 belongs to a shift in the list. Check k2 belongs to the shift "far", which the
        // list does not contain, and to a branch in another zone.
        s.server().on("GET", b + "/till-payment-checks",
                      FakeResponse::json(list({check("k1", "a", "2026-12-19T10:00:00Z"),
                                               check("k2", "far", "2026-12-20T04:00:00Z", "r4")})));
        auto* page = s.show(new TillReportsScreen(s.c(), TillReportsMode::acceptance), {1280, 800});
        QTRY_VERIFY(page->checks().has_value());
        QVERIFY(queuedWorkDone());
        // The page is wide enough for the journal, but it appears only after the switch is set to
        // the history.
        s.ui.press("tillReportsMode-true");
        QTRY_VERIFY(s.ui.shows("tillJournal"));
        auto* journal = s.window->findChild<QWidget*>("tillJournal")->findChild<TillCheckJournal*>();
        QCOMPARE(journal->count(), 2);
        // Newest first, each in its branch's time.
        QCOMPARE(journal->rows()[0].key, QStringLiteral("check-k2"));
        // 04:00 UTC at +6 is 10:00. At the chosen branch's +5 it would read 09:00, so the cell
        // also shows whose zone was used.
        QCOMPARE(journal->rows()[0].cells[0], QStringLiteral("20.12, 10:00"));
        QCOMPARE(journal->rows()[0].cells[1], QStringLiteral("Смена № 9, Шымкент"));
        // Whole sums drop their decimals, and the gaps are no-break spaces.
        QCOMPARE(journal->rows()[0].cells[3], QStringLiteral("1\u00a0200\u00a0₸"));
        QCOMPARE(journal->rows()[0].cells[4], QStringLiteral("Банк 1\u00a0200\u00a0₸"));
        QCOMPARE(journal->rows()[0].cells[5], QStringLiteral("Ким Д."));
        pressRow(journal, journal->rowRect(0));
        // Compared without waiting: the shift is chosen within the click itself, before any answer
        // to the reload.
        QCOMPARE(*page->selectedId(), QStringLiteral("far"));
        // Opening a shift from the journal also leaves the history mode. The detail page is named
        // with tr- in acceptance mode and with ts- in report mode.
        QVERIFY(!page->history());
        QCOMPARE(page->detail()->objectName(), QStringLiteral("tr-far"));
        // The count goes from one to two because "far" was not among the loaded shifts.
        QTRY_COMPARE(s.server().count("GET", b + "/till-sessions"), 2);
        // One of the list does not reload.
        QVERIFY(allAnswered(*s.c().api().client()));
        // The previous click turned the history off, so it is turned on again before the second
        // row, k1, is pressed.
        page->setHistory(true);
        pressRow(journal, journal->rowRect(1));
        QCOMPARE(*page->selectedId(), QStringLiteral("a"));
        // Any reload would have been sent and answered by now, so a count still at two means that
        // none was made.
        QVERIFY(allAnswered(*s.c().api().client()));
        QCOMPARE(s.server().count("GET", b + "/till-sessions"), 2);
    }

    // On a narrow page there is no separate journal: the checks take the place of the shifts in
    // the master list, grouped by day under the same kind of headers.
    void narrowHistory() {
        Signed s(kMoney);
        s.server().on("GET", b + "/till-sessions", FakeResponse::json(list({})));
        s.server().on("GET", b + "/financial-accounts", FakeResponse::json(list({})));
        s.server().on("GET", b + "/till-payment-checks",
                      FakeResponse::json(list({check("k1", "a", "2026-12-19T20:00:00Z")})));
        auto* page = s.show(new TillReportsScreen(s.c(), TillReportsMode::acceptance), {900, 800});
        QTRY_VERIFY(page->checks().has_value());
        page->setHistory(true);
        TillMasterRows* rows = rowsOf(s.window.get());
        // 20:00 UTC is the next day in Almaty.
        QCOMPARE(keys(rows), (QStringList{"day-2026-12-20", "check-k1"}));
        QCOMPARE(rows->row("check-k1")->title, QStringLiteral("Карта · 1\u00a0200\u00a0₸"));
        // A master row folds the journal's columns into one line: shift and branch, allocation,
        // then who confirmed it and when. 20:00 UTC at +5 gives 01:00.
        QCOMPARE(rows->row("check-k1")->subtitle, QStringLiteral("Смена № 9, Абая · Банк 1\u00a0200\u00a0₸ · Ким Д., 01:00"));
        QVERIFY(s.ui.shows("tillHistoryNote"));
        pressRow(rows, rows->rowRect("check-k1"));
        // The shift list is empty, yet the check still opens its shift, because the id comes from
        // the check.
        QCOMPARE(*page->selectedId(), QStringLiteral("a"));
        QTRY_VERIFY(s.ui.shows("tr-a"));
    }

    // The default period ends today by the finance clock; the picker keeps its first range
    // inside 1 January 2026 .. today.
    void period() {
        // Uses two screens: one under the fixture's clock for the default label, and one created
        // after the clock is moved to the start of 2026 for the lower limit.
        Signed s({"till.accept"});
        s.server().on("GET", b + "/till-sessions", FakeResponse::json(list({})));
        auto* page = s.show(new TillReportsScreen(s.c(), TillReportsMode::report), {900, 800});
        // Read before any answer arrives, as the period depends on the clock and not on the
        // server. It counts both ends: 14 to 20 December is seven days.
        QCOMPARE(s.ui.need<TabroButton>("trPeriod")->params().label, QStringLiteral("С 14 по 20 декабря"));
        QTRY_VERIFY(page->shifts().has_value());
        // The finance clock is global, so the first screen's load is allowed to end before it is
        // replaced. The second screen must be created after this line to take its period from the
        // new date.
        setFinanceNow([] { return QDateTime(QDate(2026, 1, 3), QTime(9, 0)); });
        auto* early = new TillReportsScreen(s.c(), TillReportsMode::report, s.window.get());
        // Six days before 3 January is 28 December. The page itself may start in the previous
        // year; the limit belongs to the picker.
        QCOMPARE(early->from(), QDate(2025, 12, 28));
        // The task stays suspended while the dialog is open, so it is kept now and awaited after
        // the dialog is confirmed.
        auto picking = early->pickPeriod();
        QTRY_VERIFY(s.window->findChild<TabroDateRangePicker*>());
        auto* picker = s.window->findChild<TabroDateRangePicker*>();
        // The start is moved from 28 December up to 1 January, while the end, already today, stays
        // at the 3rd.
        QCOMPARE(picker->range(), (std::optional<QPair<QDate, QDate>>({QDate(2026, 1, 1), QDate(2026, 1, 3)})));
        picker->pick(QDate(2026, 1, 2));
        picker->pick(QDate(2026, 1, 3));
        s.ui.press("dateRangeDone");
        // The picked period is applied and read by the time the task ends, so the last request can
        // be examined at once.
        awaitTask(std::move(picking));
        const FakeRequest read = s.server().requests("GET", b + "/till-sessions").last();
        QCOMPARE(read.query.queryItemValue("from"), QStringLiteral("2026-01-02"));
        QCOMPARE(early->from(), QDate(2026, 1, 2));
    }

    // The switch follows the server: it changes on a confirmed answer and keeps its old value on a
    // refusal.
    void blindSwitch() {
        Signed s({"till.accept"}, {"network.settings"});
        s.server().on("GET", b + "/till-sessions", FakeResponse::json(list({})));
        s.server().on("GET", b + "/company-settings", FakeResponse::json(QJsonObject{{"tillBlindCount", false}}));
        s.server().on("PATCH", b + "/company-settings", FakeResponse::json(QJsonObject{{"tillBlindCount", true}}));
        auto* page = s.show(new TillReportsScreen(s.c(), TillReportsMode::acceptance), {900, 800});
        QTRY_VERIFY(s.ui.shows("tillBlindCount"));
        page->setBlind(true);
        QTRY_VERIFY(page->blind() == std::optional<bool>(true));
        // The body holds the changed setting alone, so saving it cannot overwrite the tolerance.
        QCOMPARE(s.server().requests("PATCH", b + "/company-settings").first().json().toObject(),
                 (QJsonObject{{"tillBlindCount", true}}));
        QCOMPARE(s.message()->text, QStringLiteral("Пересчёт вслепую включён"));
        // Replacing the answer makes the second change fail. The server's own wording is shown,
        // and blind() still reports true, the last value that was accepted.
        s.server().on("PATCH", b + "/company-settings", FakeResponse::error(403, "FORBIDDEN", "Нет права"));
        page->setBlind(false);
        QTRY_COMPARE(s.message()->text, QStringLiteral("Нет права"));
        QCOMPARE(page->blind(), std::optional<bool>(true));
    }

    // The tolerance dialog starts at what is stored (100 when nothing is), keeps save off for an
    // empty field, and sends what was typed as money with two decimals.
    void tolerance_data() {
        // An empty "sent" stands for a dialog that may not be saved, so that row expects no
        // request.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        // Zero is a real value and must not be taken for an empty field: it is sent as 0.00.
        QTest::newRow("zero: exact matches only") << "0" << "0.00";
        QTest::newRow("decimal comma") << "150,5" << "150.50";
        QTest::newRow("empty") << "" << "";
    }
    void tolerance() {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        Signed s({"till.accept"}, {"network.settings"});
        s.server().on("GET", b + "/till-sessions", FakeResponse::json(list({})));
        s.server().on("GET", b + "/company-settings", FakeResponse::json(QJsonObject{{"tillBlindCount", false}}));
        // The handler echoes the body, so the value the page ends up with is exactly what was
        // sent.
        s.server().on("PATCH", b + "/company-settings", [](const FakeRequest& r) {
            return FakeResponse::json(r.json().toObject());
        });
        auto* page = s.show(new TillReportsScreen(s.c(), TillReportsMode::acceptance), {900, 800});
        QTRY_VERIFY(s.ui.shows("tillMixupTolerance"));
        auto editing = page->editMixup();
        QTRY_VERIFY(s.ui.find("mixupToleranceAmount"));
        // Nothing is stored, so the field starts from the default 100.00, shown without its
        // decimals.
        QCOMPARE(s.ui.text("mixupToleranceAmount"), QStringLiteral("100"));
        s.ui.type("mixupToleranceAmount", typed);
        if (sent.isEmpty()) {
            QVERIFY(!s.ui.enabled("saveMixupTolerance"));
            return;
        }
        s.ui.press("saveMixupTolerance");
        awaitTask(std::move(editing));
        // As with the blind switch, the change names its own key and leaves the other setting out.
        // 150,5 arrives as 150.50.
        QCOMPARE(s.server().requests("PATCH", b + "/company-settings").first().json().toObject(),
                 (QJsonObject{{"tillMixupTolerance", sent}}));
        QCOMPARE(*page->mixupTolerance(), sent);
    }

    // Closed with its reads under way: nothing resumes into it.
    void closedMidLoad() {
        // The checks are held while the shifts and accounts are answered, so the page is deleted
        // in the middle of a load and not before or after it.
        Signed s(kMoney, {"network.settings"});
        FakeHold gate;
        s.server().on("GET", b + "/till-sessions", FakeResponse::json(list({})));
        s.server().on("GET", b + "/financial-accounts", FakeResponse::json(list({})));
        s.server().on("GET", b + "/till-payment-checks", FakeResponse::json(list({})).held(gate));
        auto* page = s.show(new TillReportsScreen(s.c(), TillReportsMode::acceptance), {1280, 800});
        QVERIFY(gate.waitForRequest());
        // The page must go before the gate opens. The held answer then arrives for a load whose
        // page no longer exists, and waiting for it gives any code that still touched the page the
        // chance to fail.
        delete page;
        gate.release();
        QVERIFY(allAnswered(*s.c().api().client()));
    }

    // The lists' chip and the report's badge read a status each their own way.
    void statusMaps_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<int>("chipTone");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<int>("badgeTone");
        QTest::newRow("OPEN") << "OPEN" << "Открыта" << int(TabroStatus::neutral) << "Открыта"
                              << int(TabroStatus::neutral);
        // Here the two readings part: a list chip says what is left to do, the report's badge what
        // has happened, in the same tone.
        QTest::newRow("CLOSED") << "CLOSED" << "Не принята" << int(TabroStatus::attention) << "Закрыта"
                                << int(TabroStatus::attention);
        QTest::newRow("NEEDS_REVIEW") << "NEEDS_REVIEW" << "Требует проверки" << int(TabroStatus::problem)
                                      << "Требует проверки" << int(TabroStatus::problem);
        QTest::newRow("CASH_ACCEPTED") << "CASH_ACCEPTED" << "Наличные приняты" << int(TabroStatus::info)
                                       << "Наличные приняты" << int(TabroStatus::info);
        QTest::newRow("ACCEPTED") << "ACCEPTED" << "Принята" << int(TabroStatus::success) << "Принята"
                                  << int(TabroStatus::success);
        // For a status it does not know, the chip falls back to "not accepted" with the attention
        // tone, while the badge prints the code itself with the success tone.
        QTest::newRow("unknown") << "ARCHIVED" << "Не принята" << int(TabroStatus::attention) << "ARCHIVED"
                                 << int(TabroStatus::success);
    }
    void statusMaps() {
        QFETCH(QString, status);
        const FinanceTexts& t = appStrings().finance();
        QTEST(tillStatusText(t, status), "chip");
        // Tones are compared as int, because that is the type of the table's columns.
        QTEST(int(tillStatusTone(status)), "chipTone");
        QTEST(tillBadgeText(t, status), "badge");
        QTEST(int(tillBadgeTone(status)), "badgeTone");
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated .moc has to be included
// after it.
TABRO_TEST(TillReportsTest)
#include "till_reports_test.moc"
