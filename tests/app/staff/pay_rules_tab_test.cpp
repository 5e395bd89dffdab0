// The pay rules tab: its load, call after call, for each kind of user and after failures; its
// small helpers; which rule of a position is current, next and in its history; the rates table,
// the history sheet and the courier setting; the tab closed while it waits.
#include "app_language.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/staff/staff_texts.h"
#include "kit_test_theme.h"
#include "pay_rules_fixture.h"
#include "shown_texts.h"
#include "test_main.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "widgets/table.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The boundary rows below are written around this day: a rule ending 2026-03-15 still counts and
// one ending 2026-03-14 does not. Moving the day means rewriting those rows.
const QDate kToday(2026, 3, 15);

QJsonObject rule(const QString& id, const QString& position, const QString& from, const QString& to = {},
                 const QString& branch = {}) {
    QJsonObject r{{"id", id}, {"positionId", position}, {"baseKind", "PER_SHIFT"}, {"baseRate", "10000.00"},
                  {"effectiveFrom", from}};
    // An empty argument leaves the key out altogether, which gives a rule with no end or no branch
    // instead of one with an empty string in it.
    if (!to.isEmpty())
        r.insert("effectiveTo", to);
    if (!branch.isEmpty()) {
        r.insert("restaurantId", branch);
        r.insert("restaurantName", "Абая 52");
    }
    return r;
}

// The order is part of what is tested, and tests cut prefixes from it: the first seven leave out
// the zones, and the first six end with the bonus rules. A new call in the load has to be put at
// its true place here.
const QStringList kEightCalls{u"GET /positions"_s,          u"GET /compensation-rules"_s,
                              u"GET /payroll/adjustment-types"_s, u"GET /payroll/day-types"_s,
                              u"GET /shift-plans"_s,        u"GET /bonus-rules"_s,
                              u"GET /payroll/settings"_s,   u"GET /compensation-rules/zones"_s};

// One record of each list the views show: a position's rate and a personal one, a day type, a
// catalogue item, a shift plan and a bonus rule.
void everyViewRoutes(FakeServer& s) {
    // A rule with an employee is a personal one. It shares position and branch fields with
    // ordinary rules, so it gives the rates view its personal rules section.
    QJsonObject personal = rule(u"own"_s, u"pos-cook"_s, u"2026-02-01"_s, {}, u"r1"_s);
    personal.insert("employeeId", "e1");
    personal.insert("employeeName", "Айгерим");
    // Comes first because the on() calls below then replace its answers for the same paths. In the
    // other order the views would not get the records set here.
    payRoutes(s, {rule(u"now"_s, u"pos-cook"_s, u"2026-01-01"_s), personal});
    const QString b = kStaffBase;
    s.on("GET", b + "/payroll/day-types",
         FakeResponse::json(itemsOf({QJsonObject{{"id", "d1"}, {"name", "Праздник"}, {"multiplier", "2"},
                                                 {"active", false}, {"paidWithoutShift", true}}})));
    s.on("GET", b + "/payroll/adjustment-types",
         FakeResponse::json(itemsOf({QJsonObject{{"id", "a1"}, {"kind", "PENALTY"}, {"name", "Опоздание"},
                                                 {"defaultAmount", QJsonValue::Null}, {"active", false}}})));
    s.on("GET", b + "/shift-plans",
         FakeResponse::json(itemsOf({QJsonObject{{"id", "p1"}, {"positionName", "Кассир"},
                                                 {"restaurantName", QJsonValue::Null}, {"startTime", "09:00:00"},
                                                 {"endTime", "21:00:00"}, {"effectiveFrom", "2026-03-01"}}})));
    s.on("GET", b + "/bonus-rules",
         FakeResponse::json(itemsOf({QJsonObject{
             {"id", "b1"}, {"code", "A"}, {"name", "Правило A"}, {"status", "ARCHIVED"}, {"version", 1},
             {"effectiveFrom", "2026-03-01"}, {"archiveReason", "старое"},
             {"formula", QJsonObject{{"award", QJsonObject{{"type", "AMOUNT"}, {"amount", "5000"}}}}}}})));
    s.on("GET", b + "/payroll/settings",
         FakeResponse::json(QJsonObject{{"payNotDelivered", false}, {"holidayDayTypeId", "d1"},
                                        {"lateTiers", QJsonArray{QJsonObject{{"minutes", 10}, {"amount", "1500.00"}}}}}));
}

// What a view reads: its labels and buttons, and the words its tables paint.
QStringList viewTexts(const QWidget* body) {
    QStringList out = shownTexts(body);
    // Table text is painted and belongs to no label, so shownTexts() alone would miss it. Captions
    // and cells are read from the table's parameters instead.
    for (const TabroTable* table : body->findChildren<TabroTable*>()) {
        for (const TabroTableColumn& column : table->params().columns)
            out << column.caption;
        for (const TabroTableRow& row : table->params().rows)
            out << row.cells;
    }
    return out;
}

// Takes the request for the user out wherever it stands, so the comparisons cover just the tab's
// own calls.
QStringList withoutMe(QStringList calls) {
    calls.removeAll(u"GET /me"_s);
    return calls;
}

} // namespace

// Drives the tab through PayTab and a fake server. Answers given with on() stay for all later
// requests, while queue() answers one request first, which is how a single failure or a single
// slow reply is placed inside a load.
class PayRulesTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test and every data row, so a test that moves the clock, as helpers()
    // does, leaves nothing behind for the next one.
    void init() { fixTodayAt(kToday); }

    // Checks the static text helpers without a tab or a server. The expected words are Russian, so
    // the app language has to be Russian when this runs.
    void helpers() {
        const StaffTexts& t = Strings::of().staff();
        // Only a whole ".00" is cut off. "2000.0" and "1500.50" stay as they are, and a missing
        // amount gives an empty text.
        QCOMPARE(PayRulesTab::_plain(u"2000.00"_s), u"2000"_s);
        QCOMPARE(PayRulesTab::_plain(u"2000.0"_s), u"2000.0"_s);
        QCOMPARE(PayRulesTab::_plain(u"1500.50"_s), u"1500.50"_s);
        QCOMPARE(PayRulesTab::_plain(std::nullopt), QString());
        QCOMPARE(PayRulesTab::_date(u"2026-03-01"_s), u"01.03.2026"_s);
        QCOMPARE(PayRulesTab::_date(std::nullopt), QString());
        QCOMPARE(PayRulesTab::_span(u"2026-03-01"_s, std::nullopt, t), u"с 01.03.2026"_s);
        QCOMPARE(PayRulesTab::_span(u"2026-03-01"_s, u"2026-03-31"_s, t), u"с 01.03.2026 по 31.03.2026"_s);
        // The next calendar day, also across the year.
        payRulesNow() = [] { return QDateTime(QDate(2026, 12, 31), QTime(23, 30)); };
        // At 23:30 on 31 December the answer is the first day of the next year, so the step is
        // made on the calendar and carries over month and year.
        QCOMPARE(PayRulesTab::_tomorrow(), u"2027-01-01"_s);
    }

    // An id that is not among the loaded positions gets the general word "должность" and is not
    // dropped, and an empty list reads as all positions, not as none.
    void positionsAreNamedByTheLoadedOnes() {
        PayTab x;
        payRoutes(x.server(), {});
        PayRulesTab* tab = x.open();
        QCOMPARE(tab->_positionsText({u"pos-cook"_s, u"pos-gone"_s}), u"Повар, должность"_s);
        QCOMPARE(tab->_positionsText({}), u"все должности"_s);
    }

    void theLoadIsOneCallAfterAnother_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("a pay manager") << QStringList{u"payroll.manage"_s} << kEightCalls;
        // The zones are the last call and this user does not ask for them, so the expected list is
        // the first seven.
        QTest::newRow("shift corrections only, no zones")
            << QStringList{u"shift.correct"_s} << kEightCalls.mid(0, 7);
    }
    void theLoadIsOneCallAfterAnother() {
        QFETCH(QStringList, rights);
        QFETCH(QStringList, calls);
        PayTab x(rights);
        payRoutes(x.server(), {});
        // Clears what setting up the tab has already asked, so that the log starts with the tab's
        // own load.
        x.server().clearLog();
        x.open();
        QVERIFY(allAnswered(*x.c().api().client()));
        QCOMPARE(withoutMe(x.calls()), calls);

        // Another view is drawn from what is loaded.
        x.server().clearLog();
        // Going to the bonuses and back must rebuild the rates table from memory. The log was
        // cleared just before, so the empty list at the end proves that neither switch asked the
        // server.
        x.press(u"payRules-bonuses"_s);
        QCOMPARE(x.tab->view(), PayRulesTab::View::bonuses);
        QVERIFY(!x.find(u"ratesTable"_s));
        x.press(u"payRules-rates"_s);
        QVERIFY(x.find(u"ratesTable"_s));
        QVERIFY(allAnswered(*x.c().api().client()));
        QCOMPARE(x.calls(), QStringList());
    }

    // The sixth call fails after the second has already brought an empty rate list. The old single
    // rate must still be there, which shows that a load puts nothing in place until all its calls
    // have succeeded.
    void aFailedReloadStopsAndKeepsWhatIsShown() {
        PayTab x;
        payRoutes(x.server(), {rule(u"r1"_s, u"pos-cook"_s, u"2026-01-01"_s)});
        PayRulesTab* tab = x.open();
        // The queued error serves one request only. The empty rate list set below stays, and would
        // wipe the table if a half-finished load were applied.
        x.server().queue("GET", kStaffBase + "/bonus-rules", FakeResponse::error(500, u"INTERNAL_ERROR"_s, u"Сбой"_s));
        x.server().on("GET", kStaffBase + "/compensation-rules", FakeResponse::json(itemsOf({})));
        x.server().clearLog();
        auto reloadCall = tab->_load();
        awaitTask(std::move(reloadCall));
        // Six calls and no more: the settings and the zones come after the failed bonus rules and
        // are not asked for.
        QCOMPARE(withoutMe(x.calls()), kEightCalls.mid(0, 6));
        QCOMPARE(tab->rates().size(), 1);
        QCOMPARE(x.need<TabroTable>(u"ratesTable"_s)->row(1).cells[2], u"01.01.2026"_s);
        QTRY_VERIFY(!x.message().isEmpty());
    }

    // Before anything has loaded there is no old content to keep, so the error shows in the
    // loading frame and the tab does not count as loaded.
    void aFailedFirstLoadRetriesFromTheLoadingFrame() {
        PayTab x;
        payRoutes(x.server(), {});
        x.server().queue("GET", kStaffBase + "/positions", FakeResponse::error(500, u"INTERNAL_ERROR"_s, u"Сбой"_s));
        // The second argument keeps open() from waiting for a finished load, which would not come
        // here because the first call fails.
        PayRulesTab* tab = x.open(1280, false);
        QTRY_VERIFY(tab->loading()->error());
        QVERIFY(tab->loading()->isVisible());
        QVERIFY(!tab->loaded());
        // The failed call is the first of the load, so the second must not have been sent.
        QCOMPARE(x.server().count("GET", kStaffBase + "/compensation-rules"), 0);
        // The queued error is used up by now, so the retry gets the ordinary answers and goes
        // through to the end.
        tab->loading()->retry();
        QTRY_VERIFY(tab->loaded());
        QVERIFY(x.shows(u"ratesTable"_s));
    }

    // Two loads overlap and the older one answers last. Its late result must be thrown away, or a
    // slow reply would put outdated rates back on the screen.
    void theNewestOfOverlappingLoadsWins() {
        PayTab x;
        payRoutes(x.server(), {});
        PayRulesTab* tab = x.open();
        FakeHold first;
        // The next request for the rules takes this held answer with "old", and later ones get
        // "new" at once. That fixes which load receives which list.
        x.server().queue("GET", kStaffBase + "/compensation-rules",
                         FakeResponse::json(itemsOf({rule(u"old"_s, u"pos-cook"_s, u"2026-01-01"_s)})).held(first));
        x.server().on("GET", kStaffBase + "/compensation-rules",
                      FakeResponse::json(itemsOf({rule(u"new"_s, u"pos-cook"_s, u"2026-02-01"_s)})));
        spawn(tab->_load(), u"first"_s);
        // The first load must have reached the rules request before the second starts. Otherwise
        // the second could take the held answer and the two would change roles.
        QVERIFY(first.waitForRequest());
        auto secondCall = tab->_load();
        awaitTask(std::move(secondCall));
        // Lets the first load go on only after the second has finished. Its "old" rule arrives now
        // and must not replace "new".
        first.release();
        QVERIFY(allAnswered(*x.c().api().client()));
        QCOMPARE(tab->rates().size(), 1);
        QCOMPARE(tab->rates().first().id, u"new"_s);
    }

    // The rows state the choice against a today of 2026-03-15. The current rule is the first
    // listed one that is in force and not limited to a branch, with both its first and last day
    // counted. An empty expected id means there is no such rule.
    void whichRuleIsCurrentAndNext_data() {
        QTest::addColumn<QJsonArray>("rules");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("upcoming");
        // In force since January but for one branch only, so it does not become the position's
        // current rate.
        QTest::newRow("limited to a branch: no current")
            << QJsonArray{rule(u"b"_s, u"pos-cook"_s, u"2026-01-01"_s, {}, u"r-abay"_s)} << QString() << QString();
        QTest::newRow("starting today is current")
            << QJsonArray{rule(u"t"_s, u"pos-cook"_s, u"2026-03-15"_s)} << u"t"_s << QString();
        QTest::newRow("ending today is still current")
            << QJsonArray{rule(u"e"_s, u"pos-cook"_s, u"2026-01-01"_s, u"2026-03-15"_s)} << u"e"_s << QString();
        QTest::newRow("ended yesterday")
            << QJsonArray{rule(u"y"_s, u"pos-cook"_s, u"2026-01-01"_s, u"2026-03-14"_s)} << QString() << QString();
        // List order decides, not the shape of the rule: both began before today, and "a" wins
        // because the server named it first.
        QTest::newRow("two in force: the first listed")
            << QJsonArray{rule(u"a"_s, u"pos-cook"_s, u"2026-02-01"_s), rule(u"b"_s, u"pos-cook"_s, u"2026-01-01"_s)}
            << u"a"_s << QString();
        // Here a branch limit does not rule a rule out, and list order decides again: f2 from 1
        // May is taken although f1 starts on 1 April.
        QTest::newRow("a future rule limited to a branch is next")
            << QJsonArray{rule(u"now"_s, u"pos-cook"_s, u"2026-01-01"_s),
                          rule(u"f2"_s, u"pos-cook"_s, u"2026-05-01"_s, {}, u"r-abay"_s),
                          rule(u"f1"_s, u"pos-cook"_s, u"2026-04-01"_s)}
            << u"now"_s << u"f2"_s;
        QTest::newRow("another position's rule")
            << QJsonArray{rule(u"o"_s, u"pos-cashier"_s, u"2026-01-01"_s)} << QString() << QString();
    }
    void whichRuleIsCurrentAndNext() {
        QFETCH(QJsonArray, rules);
        QFETCH(QString, current);
        QFETCH(QString, upcoming);
        PayTab x;
        payRoutes(x.server(), rules);
        PayRulesTab* tab = x.open();
        const Position cook = Position::fromJson(QJsonObject{{"id", "pos-cook"}, {"name", "Повар"}});
        // With no rule found, the default CompensationRule has an empty id, which compares equal
        // to the QString() of the row. This way one comparison covers both cases.
        QCOMPARE(tab->_current(cook).value_or(CompensationRule()).id, current);
        QCOMPARE(tab->_upcoming(cook).value_or(CompensationRule()).id, upcoming);
        // Every rule of the position is in its history, latest first.
        QStringList history;
        for (const CompensationRule& r : tab->_history(cook))
            history << r.id;
        QStringList expected;
        QList<QJsonObject> own;
        // The expected history is worked out from the raw rules of the row, including ended,
        // future and branch-limited ones. Only rules of other positions are left out.
        for (const QJsonValue& r : rules)
            if (r.toObject().value("positionId") == "pos-cook")
                own << r.toObject();
        // The dates are written year first, so comparing them as text orders them by day. The
        // stable sort keeps rules of one day in the server's order. For the row with f2 and f1 the
        // result is f2, f1, now.
        std::stable_sort(own.begin(), own.end(), [](const QJsonObject& a, const QJsonObject& b) {
            return a.value("effectiveFrom").toString() > b.value("effectiveFrom").toString();
        });
        for (const QJsonObject& r : own)
            expected << r.value("id").toString();
        QCOMPARE(history, expected);
        // The row says so.
        auto* table = x.need<TabroTable>(u"ratesTable"_s);
        QVERIFY(table);
        const TabroTableRow& row = table->row(1);
        QCOMPARE(row.key, u"rate-pos-cook"_s);
        // The amount is grouped with no-break spaces, and these are turned into plain ones so the
        // expected text can be typed normally. Without a current rule the cell says "ставки нет",
        // even when a branch rule exists.
        QCOMPARE(QString(row.cells[1]).replace(QChar(0xA0), u' '), current.isEmpty() ? u"ставки нет"_s : u"10 000 ₸ за смену"_s);
    }

    // Parts are joined with " + " in a fixed order: base, delivery, zones, overtime. A part
    // missing from the rule leaves no trace in the text.
    void rateTexts_data() {
        QTest::addColumn<QJsonObject>("rule");
        QTest::addColumn<QString>("text");
        // The zone with a null rate is still named, as "Юг нет", while the zone with a rate shows
        // its amount.
        QTest::newRow("every part")
            << QJsonObject{{"baseKind", "PER_SHIFT"}, {"baseRate", "9000.00"}, {"deliveryRate", "700.00"},
                           {"zoneRates", QJsonArray{QJsonObject{{"zoneName", "Центр"}, {"rate", "600.00"}},
                                                    QJsonObject{{"zoneName", "Юг"}, {"rate", QJsonValue()}}}},
                           {"overtimeRate", "1500.00"}}
            << u"9 000 ₸ за смену + 700 ₸ за доставку + по зонам: Центр 600 ₸, Юг нет + 1 500 ₸ за час переработки"_s;
        QTest::newRow("a salary") << QJsonObject{{"baseKind", "FIXED"}, {"baseRate", "350000.00"}}
                                  << u"350 000 ₸ оклад за период"_s;
        // A rule of kind NONE with no other rates gives an empty text, so a caller has to put its
        // own words in that case.
        QTest::newRow("nothing") << QJsonObject{{"baseKind", "NONE"}} << QString();
    }
    void rateTexts() {
        QFETCH(QJsonObject, rule);
        QFETCH(QString, text);
        QCOMPARE(PayRulesTab::_rateText(CompensationRule::fromJson(rule), Strings::of().staff()).replace(QChar(0xA0), u' '),
                 text);
    }

    // One future rule for the cook adds the column for the whole table, so the other position
    // fills it with "нет". With no future rule the table has four columns and not an empty fifth.
    void theNextRateColumnIsThereForEveryRowOrNone() {
        for (const bool future : {true, false}) {
            PayTab x;
            QJsonArray rules{rule(u"now"_s, u"pos-cook"_s, u"2026-01-01"_s)};
            if (future)
                rules.append(rule(u"next"_s, u"pos-cook"_s, u"2026-04-01"_s));
            payRoutes(x.server(), rules);
            x.open();
            auto* table = x.need<TabroTable>(u"ratesTable"_s);
            QVERIFY(table);
            QCOMPARE(int(table->params().columns.size()), future ? 5 : 4);
            if (future) {
                QCOMPARE(table->row(0).cells[3], u"нет"_s);
                QCOMPARE(QString(table->row(1).cells[3]).replace(QChar(0xA0), u' '), u"с 01.04.2026: 10 000 ₸ за смену"_s);
            }
        }
    }

    // At 700 the table gives way to cards, and the history opens from a card's button. The three
    // rules cover an ended one and two that start on the same day, one of them for a branch.
    void aNarrowPageShowsCardsAndTheHistorySheet() {
        PayTab x;
        payRoutes(x.server(), {rule(u"h1"_s, u"pos-cook"_s, u"2026-01-01"_s, u"2026-02-28"_s),
                               rule(u"h2"_s, u"pos-cook"_s, u"2026-03-01"_s),
                               rule(u"h3"_s, u"pos-cook"_s, u"2026-03-01"_s, {}, u"r-abay"_s)});
        x.open(700);
        QVERIFY(!x.find(u"ratesTable"_s));
        QVERIFY(x.shows(u"rate-pos-cook"_s));
        x.press(u"history-pos-cook"_s);
        QTRY_VERIFY(x.find(u"rateHistory"_s));
        // Latest first; rules of one day in the server's order.
        QStringList rows;
        // findChildren returns the rows in the order they sit in the widget tree, so this reads
        // the order of the list. The hyphen in the pattern keeps out names that merely start like
        // the sheet's own.
        for (QObject* row : x.find(u"rateHistory"_s)->findChildren<QObject*>(QRegularExpression(u"^rateHistory-"_s)))
            rows << row->objectName();
        QCOMPARE(rows, (QStringList{u"rateHistory-h2"_s, u"rateHistory-h3"_s, u"rateHistory-h1"_s}));
    }

    // A switch of language or theme keeps every view's widgets; after it a view reads as the same
    // view made in the new language.
    void eachViewKeepsItsWidgetsThroughASwitch_data() {
        // The view travels as an int and is cast back to PayRulesTab::View in the test body. The
        // key names a widget that exists only in that view and at that width.
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("key");
        // A heading the view shows, in Russian.
        QTest::addColumn<QString>("heading");
        // The headings are taken from the Russian texts by name, so they do not depend on the
        // language that is set while the rows are made.
        const StaffTexts& t = stringsFor(u"ru"_s).staff();
        QTest::newRow("rates wide") << int(PayRulesTab::View::rates) << 1280 << u"ratesTable"_s << t.courierPayTitle();
        QTest::newRow("rates narrow") << int(PayRulesTab::View::rates) << 700 << u"rate-pos-cook"_s
                                      << t.personalRules();
        QTest::newRow("catalogue") << int(PayRulesTab::View::catalogue) << 1280 << u"type-a1"_s << t.penalties();
        QTest::newRow("shifts wide") << int(PayRulesTab::View::shifts) << 1280 << u"plansTable"_s << t.plannedShifts();
        QTest::newRow("shifts narrow") << int(PayRulesTab::View::shifts) << 700 << u"plan-p1"_s << t.lateTitle();
        QTest::newRow("days") << int(PayRulesTab::View::days) << 1280 << u"dayType-d1"_s << t.holidayFromCalendar();
        QTest::newRow("bonuses") << int(PayRulesTab::View::bonuses) << 1280 << u"bonus-A"_s << t.newBonusRule();
    }
    void eachViewKeepsItsWidgetsThroughASwitch() {
        QFETCH(int, view);
        QFETCH(int, width);
        QFETCH(QString, key);
        QFETCH(QString, heading);
        PayTab x;
        everyViewRoutes(x.server());
        x.open(width);
        x.tab->setView(PayRulesTab::View(view));
        // A QPointer turns null when its widget is deleted. The later checks of body and part
        // therefore fail if the view was rebuilt, even if a new widget has the same name.
        const QPointer<QWidget> body = x.need(u"payRulesBody"_s);
        const QPointer<QWidget> part = x.need(key);
        const QPointer<QWidget> focused = x.need(u"payRulesView"_s);
        // A widget gets the keyboard focus only in an active window, so this comes before
        // setFocus(). The focus is then used as one more sign that the view buttons were not
        // replaced.
        x.window->activateWindow();
        focused->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focused.data());
        const QStringList inRussian = viewTexts(body);
        // Makes sure the texts are really being collected. Two empty lists would also compare
        // equal in the checks further down.
        QVERIFY2(inRussian.contains(heading), qPrintable(inRussian.join(u'|')));
        {
            // The language goes back when this object leaves the block, and right after it the
            // same widgets must read exactly as they did at the start.
            const auto russian = switchAppLanguage(u"kk"_s);
            // The shell hands the section's title in the new language, as it does on a switch.
            PageScope* scope = PageScope::maybeOf(x.tab);
            PageScopeData data = scope->data();
            data.title = stringsFor(u"kk"_s).staff().tabPayRules();
            scope->setData(std::move(data));
            QVERIFY(body && part);
            QCOMPARE(x.find(u"payRulesBody"_s), body.data());
            QCOMPARE(QApplication::focusWidget(), focused.data());
            // A second tab is built while the language is already Kazakh, and its texts serve as
            // the model. A label that was not translated in the old tab shows up as a difference,
            // with no need to list translations here.
            PayTab made;
            everyViewRoutes(made.server());
            made.open(width);
            made.tab->setView(PayRulesTab::View(view));
            const QStringList worded = viewTexts(made.need(u"payRulesBody"_s));
            // If both languages gave the same texts, the next comparison would prove nothing.
            QVERIFY(worded != inRussian);
            QCOMPARE(viewTexts(body), worded);
        }
        QCOMPARE(viewTexts(body), inRussian);
        kitTestTheme(TabroBrightness::dark);
        // A failed check returns from the test at once, and the guard still brings the light theme
        // back for the tests that follow.
        const auto light = qScopeGuard([] { kitTestTheme(); });
        QVERIFY(body && part);
        QCOMPARE(x.find(u"payRulesBody"_s), body.data());
        // The view's own labels take the dark theme's colours.
        const std::pair<QString, bool> inked[] = {{u"personalRules"_s, false}, {u"heading-PENALTY"_s, false},
                                                  {u"plannedShifts"_s, false}, {u"holidayText"_s, true},
                                                  {u"ruleInfo"_s, true}};
        // Only labels found in this view are checked, because the names belong to different views.
        // The flag says whether the label should have the muted colour or the normal text colour.
        for (const auto& [name, muted] : inked)
            if (auto* label = body->findChild<QLabel*>(name)) {
                const TabroNeutrals& n = TabroTheme::of(label).neutrals;
                QCOMPARE(label->palette().color(QPalette::WindowText), muted ? n.muted : n.text);
            }
    }

    void theHistorySheetFollowsTheLanguage() {
        PayTab x;
        payRoutes(x.server(), {});
        x.open(700);
        x.press(u"history-pos-cook"_s);
        QTRY_VERIFY(x.find(u"noRatesYet"_s));
        // Searches for the sheet again on every call, so it also works if the sheet is rebuilt on
        // the switch. The sheet must exist, because the result of find() is used directly.
        const auto titled = [&x](const QString& title) {
            for (QLabel* label : x.find(u"rateHistory"_s)->findChildren<QLabel*>())
                if (label->text() == title)
                    return true;
            return false;
        };
        QVERIFY(titled(u"История ставок: Повар"_s));
        setAppStrings(stringsFor(u"kk"_s));
        tabroAnnounceLanguage();
        // The sheet is looked for first, because titled() would otherwise work on a null pointer.
        // Both parts are tried again until the new title appears.
        QTRY_VERIFY(x.find(u"rateHistory"_s) && titled(u"Мөлшерлемелер тарихы: Повар"_s));
        // The strings belong to the whole application, so Russian has to be put back for the tests
        // after this one.
        setAppStrings(stringsFor(u"ru"_s));
        tabroAnnounceLanguage();
    }

    // The row's actions are buttons in its last cell, the context menu the same.
    void theWideTableOffersTheActionsOfARow() {
        PayTab x;
        payRoutes(x.server(), {rule(u"now"_s, u"pos-cook"_s, u"2026-01-01"_s)});
        x.open();
        auto* table = x.need<TabroTable>(u"ratesTable"_s);
        QVERIFY(table);
        // The row itself reacts to no tap, so the buttons in its last cell are the way to its
        // actions.
        QVERIFY(!table->row(1).onTap);
        const auto newRate = table->part(u"newRate-pos-cook"_s);
        QVERIFY(newRate && newRate->enabled);
        QCOMPARE(newRate->accessibleName, u"Новая ставка"_s);
        const auto history = table->part(u"history-pos-cook"_s);
        // Fixes the order inside the cell: the history button ends before the new rate button
        // begins.
        QVERIFY(history && history->box.right() < newRate->box.left());
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, history->box.center());
        QTRY_VERIFY(x.find(u"rateHistory-now"_s));
    }

    // With the right to view only, the history stays open to the user, the new rate button is not
    // made at all, and the courier setting is shown but cannot be changed.
    void onlyAPayManagerStartsRates() {
        PayTab x({u"payroll.view"_s});
        payRoutes(x.server(), {});
        x.open(700);
        QVERIFY(x.shows(u"history-pos-cook"_s));
        QVERIFY(!x.find(u"newRate-pos-cook"_s));
        QVERIFY(!x.find(u"payNotDelivered"_s)->isEnabled());
    }

    void theCourierSettingIsSentAndEverythingLoadsAgain() {
        PayTab x;
        payRoutes(x.server(), {});
        x.open();
        x.server().on("PUT", kStaffBase + "/payroll/settings", FakeResponse::json(QJsonObject{{"payNotDelivered", true}}));
        // The reload reads the settings again, so the GET has to carry the new value too. With the
        // old answer the saved setting would jump back.
        x.server().on("GET", kStaffBase + "/payroll/settings", FakeResponse::json(QJsonObject{{"payNotDelivered", true}}));
        x.server().clearLog();
        x.press(u"payNotDelivered"_s);
        // The zones are the last call of a load. One request for them after the log was cleared
        // shows that a whole new load ran, not just a read of the settings.
        QTRY_COMPARE(x.server().count("GET", kStaffBase + "/compensation-rules/zones"), 1);
        // One request was sent, and it holds the changed setting and nothing else.
        QCOMPARE(requestlog::bodies(x.server().requests("PUT", kStaffBase + "/payroll/settings")),
                 (QList<QJsonObject>{QJsonObject{{"payNotDelivered", true}}}));
        QTRY_COMPARE(x.message(), u"Сохранено. Применится при следующем расчёте зарплаты"_s);
        QTRY_VERIFY(x.tab->settings()->payNotDelivered);
    }

    // The tab is deleted while one of its requests is still open, first in a load and then in a
    // save. The answer arrives afterwards, and the waiting code must not touch the deleted tab.
    void closedWhileLoadingOrSaving() {
        {
            PayTab x;
            payRoutes(x.server(), {});
            FakeHold hold;
            x.server().on("GET", kStaffBase + "/payroll/day-types", FakeResponse::json(itemsOf({})).held(hold));
            // open() must not wait for the load here, because the day types are held back and the
            // load cannot finish.
            x.open(1280, false);
            QVERIFY(hold.waitForRequest());
            delete x.tab;
            // Only now does the answer come back, when the tab that asked for it no longer exists.
            hold.release();
            QVERIFY(allAnswered(*x.c().api().client()));
        }
        {
            PayTab x;
            payRoutes(x.server(), {});
            x.open();
            FakeHold hold;
            x.server().on("PUT", kStaffBase + "/payroll/settings", FakeResponse::json(QJsonObject{}).held(hold));
            x.press(u"payNotDelivered"_s);
            QVERIFY(hold.waitForRequest());
            delete x.tab;
            hold.release();
            QVERIFY(allAnswered(*x.c().api().client()));
            // The one request for positions is from the opening load. A second would mean that the
            // save went on to reload for a closed tab.
            QCOMPARE(x.server().count("GET", kStaffBase + "/positions"), 1);
        }
    }
};

TABRO_TEST(PayRulesTabTest)
#include "pay_rules_tab_test.moc"
