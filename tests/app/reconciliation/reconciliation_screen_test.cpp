// The daily reconciliation page against the fake server: the list query with and without the
// issues filter, the day it shows first, a silent dashboard failure, scope switches and chips
// tapped quickly (the newest answer wins), the line statuses and the phone banner, a closed day,
// the actual balance dialog, paging of the history, the account cards, opening, recomputing and
// closing a day, and a page closed while its request runs.
#include "reconciliation_fixture.h"
#include "app_theme.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/common/code_words.h"
#include "ui/common/stat_tile.h"
#include "ui/common/tile_grid.h"

#include <QLineEdit>

using namespace rec;

namespace {
QJsonArray twoLines() {
    return {lineOf("l1", "cash", "CASH_REGISTER", "5000.00", std::nullopt, std::nullopt),
            lineOf("l2", "bank", "BANK", "7000.00", "6500.00", "-500.00")};
}

// Days r1 (closed), r2 (open), r3 (issue), each answering its record with the two lines.
void threeDays(FakeServer& s) {
    s.on("GET", b + "/reconciliations",
         items({summaryOf("r1", "2026-03-14", "CLOSED"), summaryOf("r2", "2026-03-13", "OPEN"),
                summaryOf("r3", "2026-03-12", "ISSUE")}));
    for (const char* id : {"r1", "r2", "r3"})
        s.on("GET", b + "/reconciliations/" + id,
             FakeResponse::json(recordOf(id, "2026-03-13", id == QStringLiteral("r1") ? "CLOSED" : "OPEN", twoLines())));
}

QJsonArray manyDays(int count, int from = 0) {
    QJsonArray list;
    for (int i = from; i < from + count; ++i)
        list.append(summaryOf(u"d"_s + QString::number(i), QDate(2026, 3, 14).addDays(-i).toString(Qt::ISODate),
                              "CLOSED"));
    return list;
}
} // namespace

class ReconciliationScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kitTestTheme(); }

    // The list of the branch, the dashboard failing quietly, the first day not closed shown; the
    // issues chip asks for "ISSUE" only and starts the history again at ten.
    void loadsTheListAndShowsTheFirstOpenDay() {
        RecPage page([](FakeServer& s) {
            threeDays(s);
            s.on("GET", b + "/money-dashboard", FakeResponse::error(500, "INTERNAL_ERROR", "упало"));
        });
        QVERIFY(page.loaded());
        const QList<FakeRequest> lists = page.gets("/reconciliations");
        QCOMPARE(lists.size(), 1);
        QCOMPARE(lists[0].query.queryItemValue("restaurantId"), u"r2"_s);
        QVERIFY(!lists[0].query.hasQueryItem("status"));
        QVERIFY(!lists[0].query.hasQueryItem("to"));
        QCOMPARE(page.shownId(), u"r2"_s);
        QCOMPARE(page.gets("/reconciliations/r2").size(), 1);
        QVERIFY(!page.screen->accountSummaries());
        QVERIFY(!page.find(u"recAccounts"_s));
        QVERIFY(!page.message());
        QVERIFY(page.screen->morePossible());
        // The chips: day and month, the status; the shown one bordered.
        auto* chip = page.need<TabroPressable>(u"rec-r2"_s);
        QVERIFY(chip);
        QCOMPARE(chip->accessibleName(), u"13.03 · Открыта"_s);
        QVERIFY(chip->property("marked").toBool());
        QVERIFY(!page.need<QWidget>(u"rec-r1"_s)->property("marked").toBool());

        page.screen->_more();
        QCOMPARE(page.screen->shownCount(), 10);
        page.press(u"recIssues"_s);
        QVERIFY(page.loaded());
        QVERIFY(page.screen->issuesOnly());
        QCOMPARE(page.screen->shownCount(), 10);
        QCOMPARE(page.gets("/reconciliations").last().query.queryItemValue("status"), u"ISSUE"_s);
    }

    // A change of theme re-colours the page in place: the day's panel, its chips and the history
    // stay, and their texts take the new theme's colours.
    void aThemeChangeKeepsThePage() {
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        RecPage page([](FakeServer& s) { threeDays(s); });
        QVERIFY(page.loaded());
        const QPointer<QWidget> panel = page.need<QWidget>(u"recPanel"_s);
        const QPointer<QWidget> chip = page.need<QWidget>(u"rec-r2"_s);
        const QPointer<QWidget> history = page.need<QWidget>(u"recTableAll"_s);
        const QPointer<QLabel> title = page.need<QLabel>(u"recTitle"_s);
        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(panel && chip && history && title);
        QCOMPARE(page.need<QWidget>(u"recPanel"_s), panel.data());
        QCOMPARE(title->palette().color(QPalette::WindowText), TabroTheme::of().neutrals.text);
        QCOMPARE(page.need<QLabel>(u"recTotals"_s)->palette().color(QPalette::WindowText),
                 TabroTheme::of().neutrals.muted);
        // The refresh glyph is drawn in the icon ink of the theme in force.
        QVERIFY(drawnIn(page.need<QWidget>(u"refresh"_s), TabroTheme::of().neutrals.icon));
    }

    // A change of language reads the days again in the new language and keeps the page: the
    // day's panel, its lines, the chips, the account cards, the history and the focus stay, and
    // every word is in the new language; the dark theme keeps them as well. Wide and narrow.
    void aLanguageSwitchKeepsThePage_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("history");
        QTest::newRow("wide") << 1280 << u"recTable"_s << u"recTableAll"_s;
        QTest::newRow("narrow") << 700 << u"recCards"_s << u"recHistoryRows"_s;
    }
    void aLanguageSwitchKeepsThePage() {
        QFETCH(int, width);
        QFETCH(QString, lines);
        QFETCH(QString, history);
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        RecPage page(
            [](FakeServer& s) {
                threeDays(s);
                s.on("GET", b + "/money-dashboard", FakeResponse::json(dashboard({account("a1", "SAFE", "100.50")})));
            },
            width);
        QVERIFY(page.loaded());
        const QStringList keys{u"recPanel"_s, u"recTitle"_s, u"recStatus"_s, lines, u"rec-r2"_s, history,
                               u"recHistory"_s, u"account-a1"_s, u"openReconciliation"_s, u"scope"_s};
        std::vector<QPointer<QWidget>> kept;
        for (const QString& key : keys)
            kept.emplace_back(page.need<QWidget>(key));
        QWidget* focused = page.need<QWidget>(lines);
        focused->setFocus();
        const QString title = page.need<QLabel>(u"recTitle"_s)->text();
        const FinanceTexts& kk = stringsFor(u"kk"_s).finance();

        setAppStrings(stringsFor(u"kk"_s));
        awaitTask(page.c().language().choose(u"kk"_s));
        tabroAnnounceLanguage();
        QTRY_COMPARE(page.gets("/reconciliations").size(), 2);
        QVERIFY(page.loaded());
        const QString kkTitle = page.need<QLabel>(u"recTitle"_s)->text();
        const QString kkOpen = page.need<TabroButton>(u"openReconciliation"_s)->params().label;
        const QString kkNote = page.need<QLabel>(u"recNote"_s)->text();
        const QString kkChip = page.need<TabroPressable>(u"rec-r2"_s)->accessibleName();
        const QString kkFact = page.need<ReconciliationLines>(lines)->lines().front().actual->text;
        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        std::vector<bool> same;
        for (size_t i = 0; i < kept.size(); ++i)
            same.push_back(kept[i] && page.need<QWidget>(keys[int(i)]) == kept[i].data());
        const bool focusKept = QApplication::focusWidget() == focused;
        setAppStrings(stringsFor(u"ru"_s));
        awaitTask(page.c().language().choose(u"ru"_s));
        tabroAnnounceLanguage();
        QTRY_COMPARE(page.gets("/reconciliations").size(), 3);
        QVERIFY(page.loaded());

        for (size_t i = 0; i < kept.size(); ++i)
            QVERIFY2(same[i], qPrintable(keys[int(i)]));
        QVERIFY(focusKept);
        QVERIFY(kkTitle != title && !kkTitle.isEmpty());
        QCOMPARE(kkOpen, kk.businessDayReconciliation());
        QCOMPARE(kkNote, kk.systemNote());
        QCOMPARE(kkChip, u"13.03 · "_s + codeWords::reconciliationStatuses.of(kk, u"OPEN"_s));
        QCOMPARE(kkFact, kk.enterFact());
        QCOMPARE(page.need<QLabel>(u"recTitle"_s)->text(), title);
        for (size_t i = 0; i < kept.size(); ++i)
            QCOMPARE(page.need<QWidget>(keys[int(i)]), kept[i].data());
    }

    void everyDayClosedShowsTheOpeningHint() {
        RecPage page([](FakeServer& s) {
            s.on("GET", b + "/reconciliations",
                 items({summaryOf("r1", "2026-03-14", "CLOSED"), summaryOf("r2", "2026-03-13", "CLOSED")}));
        });
        QVERIFY(page.loaded());
        QVERIFY(!page.screen->shown());
        QVERIFY(page.shows(u"openReconciliationHint"_s));
        QCOMPARE(page.text(u"openReconciliationHint"_s),
                 u"Откройте сверку дня: «Система» считается из проводок, факт вводят за каждый счёт"_s);
        QVERIFY(!page.find(u"refreshSystem"_s));
        QVERIFY(!page.find(u"closeReconciliation"_s));
        QCOMPARE(page.server().count("GET", b + "/reconciliations/r1"), 0);
    }

    // A switch while the branch's load is still out: the network's list and its first open day
    // are shown, the branch's late answers change nothing.
    void scopeSwitchShowsTheNewScopesFirstOpenDay() {
        FakeHold branchList;
        RecPage page([&](FakeServer& s) {
            s.on("GET", b + "/reconciliations",
                 items({summaryOf("n0", "2026-03-14", "CLOSED", {{"restaurantName", QJsonValue()}}),
                        summaryOf("n1", "2026-03-13", "ISSUE", {{"restaurantName", QJsonValue()}})}));
            s.on("GET", b + "/reconciliations?restaurantId=r2",
                 items({summaryOf("b1", "2026-03-14", "OPEN")}).held(branchList));
            s.on("GET", b + "/reconciliations/b1", FakeResponse::json(recordOf("b1", "2026-03-14", "OPEN", {})));
            s.on("GET", b + "/reconciliations/n1",
                 FakeResponse::json(recordOf("n1", "2026-03-13", "ISSUE", twoLines(), {{"restaurantName", QJsonValue()}})));
        });
        QVERIFY(branchList.waitForRequest());
        page.press(u"scope-true"_s);
        QTRY_COMPARE(page.shownId(), u"n1"_s);
        QVERIFY(page.screen->network());
        QVERIFY(!page.gets("/reconciliations").last().query.hasQueryItem("restaurantId"));
        branchList.release();
        QVERIFY(page.loaded());
        QCOMPARE(page.shownId(), u"n1"_s);
        QCOMPARE(page.server().count("GET", b + "/reconciliations/b1"), 0);
        QVERIFY(page.text(u"recTitle"_s).endsWith(u" · счета компании"_s));
        // The network's history names the place.
        auto* table = page.need<TabroTable>(u"recTableAll"_s);
        QVERIFY(table);
        QCOMPARE(table->params().columns[1].caption, u"Где"_s);
        QCOMPARE(table->row(0).cells[1], u"Счета компании"_s);
    }

    // Two chips tapped quickly, the first answer arriving last: the second day stays.
    void theNewestChipWins() {
        FakeHold first;
        RecPage page([&](FakeServer& s) {
            threeDays(s);
            s.on("GET", b + "/reconciliations/r1",
                 FakeResponse::json(recordOf("r1", "2026-03-14", "CLOSED", twoLines())).held(first));
        });
        QVERIFY(page.loaded());
        page.press(u"rec-r1"_s);
        QVERIFY(first.waitForRequest());
        page.press(u"rec-r3"_s);
        QTRY_COMPARE(page.shownId(), u"r3"_s);
        first.release();
        QVERIFY(page.loaded());
        QCOMPARE(page.shownId(), u"r3"_s);
    }

    void lineStatus_data() {
        QTest::addColumn<QJsonObject>("line");
        QTest::addColumn<TabroStatus>("tone");
        QTest::addColumn<QString>("label");
        QTest::newRow("no actual, a variance")
            << lineOf("l", "a", "BANK", "10.00", std::nullopt, "-5.00") << TabroStatus::neutral << u"Не введено"_s;
        QTest::newRow("0.004 matches") << lineOf("l", "a", "BANK", "10.00", "10.004", "0.004") << TabroStatus::success
                                       << u"Сходится"_s;
        QTest::newRow("no variance matches")
            << lineOf("l", "a", "BANK", "10.00", "10.00", std::nullopt) << TabroStatus::success << u"Сходится"_s;
        QTest::newRow("0.005 is one tiyn") << lineOf("l", "a", "BANK", "10.00", "10.005", "0.005")
                                           << TabroStatus::problem << u"Расхождение"_s;
        QTest::newRow("settled") << lineOf("l", "a", "BANK", "10.00", "9.00", "-1.00", {{"settled", true}})
                                 << TabroStatus::info << u"Объяснено"_s;
    }
    void lineStatus() {
        QFETCH(QJsonObject, line);
        QFETCH(TabroStatus, tone);
        QFETCH(QString, label);
        const auto [gotTone, gotLabel] = ReconciliationScreen::_lineStatus(ReconciliationAccountLine::fromJson(line),
                                                                             Strings::of(nullptr).finance());
        QCOMPARE(gotTone, tone);
        QCOMPARE(gotLabel, label);
    }

    void phoneBanner_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("variance");
        QTest::addColumn<QString>("shown");
        QTest::newRow("short") << u"ISSUE"_s << u"-1500.00"_s << QString(u"Не хватает "_s + tenge(u"1500.00"_s));
        QTest::newRow("extra") << u"ISSUE"_s << u"1500.00"_s << QString(u"Лишние "_s + tenge(u"1500.00"_s));
        QTest::newRow("open") << u"OPEN"_s << u"-1500.00"_s << QString();
        QTest::newRow("zero") << u"ISSUE"_s << u"0.00"_s << QString();
    }
    void phoneBanner() {
        QFETCH(QString, status);
        QFETCH(QString, variance);
        QFETCH(QString, shown);
        RecPage page(
            [&](FakeServer& s) {
                s.on("GET", b + "/reconciliations", items({summaryOf("r1", "2026-03-14", status)}));
                s.on("GET", b + "/reconciliations/r1",
                     FakeResponse::json(recordOf("r1", "2026-03-14", status, twoLines(), {{"totalVariance", variance}})));
            },
            700);
        QVERIFY(page.loaded());
        QVERIFY(!page.screen->wide());
        QCOMPARE(page.shows(u"phoneBanner"_s), !shown.isEmpty());
        if (shown.isEmpty())
            return;
        QCOMPARE(page.text(u"phoneBannerAmount"_s), shown);
        QCOMPARE(page.text(u"phoneBannerDay"_s), u"Сверка за 14 марта · расхождение"_s);
    }

    // A closed day: actual amounts as plain texts, no refresh, close or explain; "Найти причину"
    // stays on the line with a variance.
    void aClosedDayOffersOnlyTheSearch() {
        RecPage page([](FakeServer& s) {
            s.on("GET", b + "/reconciliations", items({summaryOf("r1", "2026-03-14", "CLOSED")}));
            s.on("GET", b + "/reconciliations/r1", FakeResponse::json(recordOf("r1", "2026-03-14", "CLOSED", twoLines())));
        });
        QVERIFY(page.loaded());
        page.press(u"rec-r1"_s);
        QTRY_COMPARE(page.shownId(), u"r1"_s);
        QVERIFY(page.loaded());
        QVERIFY(page.find(u"recTable"_s));
        // The actual as a text, not a button.
        QVERIFY(!page.hasLine(u"actual-bank"_s));
        QVERIFY(page.line(u"bank"_s));
        QCOMPARE(page.line(u"bank"_s)->fact, tenge(u"6500.00"_s));
        QVERIFY(page.line(u"cash"_s));
        QCOMPARE(page.line(u"cash"_s)->fact, u"не введено"_s);
        for (const char* gone : {"refreshSystem", "closeReconciliation", "explain-bank"})
            QVERIFY2(!page.find(QString::fromLatin1(gone)) && !page.hasLine(QString::fromLatin1(gone)), gone);
        QVERIFY(page.hasLine(u"investigate-bank"_s));
        QVERIFY(!page.hasLine(u"investigate-cash"_s));
        QVERIFY(page.shows(u"openReconciliation"_s));
    }

    // An open day: the actual as a button, the refresh and close by rights.
    void rightsDecideTheDayButtons() {
        RecPage page(threeDays, 1280, {kCreate});
        QVERIFY(page.loaded());
        QVERIFY(linePart(page.root(), u"actual-bank"_s) && linePart(page.root(), u"actual-bank"_s)->enabled);
        QVERIFY(page.shows(u"refreshSystem"_s));
        QVERIFY(!page.find(u"closeReconciliation"_s));
        QVERIFY(page.hasLine(u"explain-bank"_s));
        RecPage reader(threeDays, 1280, {kClose});
        QVERIFY(reader.loaded());
        QVERIFY(!reader.find(u"refreshSystem"_s));
        QVERIFY(reader.shows(u"closeReconciliation"_s));
        QVERIFY(!reader.hasLine(u"explain-bank"_s));
        QVERIFY(reader.hasLine(u"investigate-bank"_s));
    }

    void actualInput_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("sent");
        QTest::newRow("groups and a comma") << u"12 500,5"_s << QString() << u"12500.5"_s;
        QTest::newRow("a minus, a comment") << u"-300"_s << u"  пересчитали  "_s << u"-300"_s;
        QTest::newRow("three decimals") << u"1.234"_s << QString() << QString();
    }
    // Both fields start empty; the amount is sent as typed and normalised, the comment only when
    // given; the answer is shown, then the list loads again.
    void actualInput() {
        QFETCH(QString, typed);
        QFETCH(QString, comment);
        QFETCH(QString, sent);
        RecPage page([](FakeServer& s) {
            threeDays(s);
            s.on("PUT", b + "/reconciliations/r2/lines/l2/actual",
                 FakeResponse::json(recordOf("r2", "2026-03-13", "ISSUE", twoLines(), {{"totalActual", "6500.00"}})));
        });
        QVERIFY(page.loaded());
        const int listsBefore = page.gets("/reconciliations").size();
        page.press(u"actual-bank"_s);
        QTRY_VERIFY(visibleNamed(u"saveActual"_s));
        QCOMPARE(qobject_cast<QLineEdit*>(visibleNamed(u"actual"_s))->text(), QString());
        QCOMPARE(qobject_cast<QLineEdit*>(visibleNamed(u"actualComment"_s))->text(), QString());
        QCOMPARE(Hosted::textAnywhere(u"actualSystem"_s), QString(u"Система: "_s + tenge(u"7000.00"_s)));
        Hosted::typeAnywhere(u"actual"_s, typed);
        if (!comment.isEmpty())
            Hosted::typeAnywhere(u"actualComment"_s, comment);
        QCOMPARE(Hosted::enabledAnywhere(u"saveActual"_s), !sent.isEmpty());
        if (sent.isEmpty()) {
            Hosted::pressAnywhere(u"formCancel"_s);
            QTRY_VERIFY(!visibleNamed(u"formDialog"_s));
            return;
        }
        Hosted::pressAnywhere(u"saveActual"_s);
        QTRY_VERIFY(!visibleNamed(u"formDialog"_s));
        QVERIFY(page.loaded());
        const QList<QJsonObject> bodies = page.bodiesTo(u"/actual"_s);
        QCOMPARE(bodies.size(), 1);
        QJsonObject expected{{"actual", sent}};
        if (!comment.isEmpty())
            expected.insert("comment", comment.trimmed());
        QCOMPARE(bodies[0], expected);
        QCOMPARE(page.gets("/reconciliations").size(), listsBefore + 1);
        QCOMPARE(page.gets("/reconciliations/r2").size(), 2);
    }

    // 12 loaded and 10 shown: the button shows 12 without a request; then it asks for days up to
    // the last loaded one; an answer of known days only takes the button away.
    void pagingTheHistory() {
        RecPage page([](FakeServer& s) {
            s.on("GET", b + "/reconciliations", items(manyDays(12)));
            s.on("GET", b + "/reconciliations?to=2026-03-03", items(manyDays(2, 10)));
        });
        QVERIFY(page.loaded());
        QCOMPARE(page.historyKeys().size(), 10);
        QCOMPARE(page.historyKeys().first(), u"recRow-d0"_s);
        page.press(u"moreRecs"_s);
        QCOMPARE(page.historyKeys().size(), 12);
        QCOMPARE(page.gets("/reconciliations").size(), 1);
        QTRY_VERIFY(page.shows(u"moreRecs"_s));
        page.press(u"moreRecs"_s);
        QVERIFY(page.loaded());
        const QList<FakeRequest> lists = page.gets("/reconciliations");
        QCOMPARE(lists.size(), 2);
        QCOMPARE(lists[1].query.queryItemValue("to"), u"2026-03-03"_s);
        QCOMPARE(lists[1].query.queryItemValue("restaurantId"), u"r2"_s);
        QCOMPARE(page.screen->reconciliations()->size(), 12);
        QVERIFY(!page.screen->morePossible());
        QVERIFY(!page.find(u"moreRecs"_s));
    }

    // "Показать ещё", another day shown and a reload keep the history's table: its rows are
    // painted values, so none of them makes or drops a widget.
    void theHistoryMakesNoRowWidgets() {
        RecPage page([](FakeServer& s) {
            s.on("GET", b + "/reconciliations", items(manyDays(60)));
            s.on("GET", b + "/reconciliations/*", FakeResponse::json(recordOf("d1", "2026-03-13", "ISSUE", twoLines())));
        });
        QVERIFY(page.loaded());
        QPointer<TabroTable> table = page.need<TabroTable>(u"recTableAll"_s);
        QVERIFY(table);
        const qsizetype widgets = page.root()->findChildren<QWidget*>().size();
        QPointer<QWidget> more = page.need<QWidget>(u"moreRecs"_s);
        page.press(u"moreRecs"_s);
        page.press(u"moreRecs"_s);
        QCOMPARE(page.historyKeys().size(), 50);
        QCOMPARE(page.root()->findChildren<QWidget*>().size(), widgets);
        QCOMPARE(page.need<QWidget>(u"moreRecs"_s), more.data());
        // The shown day's row is marked in place.
        table->row(1).onTap();
        QTRY_COMPARE(page.shownId(), u"d1"_s);
        QVERIFY(page.loaded());
        QCOMPARE(page.need<TabroTable>(u"recTableAll"_s), table.data());
        QVERIFY(table->row(1).selected);
        QVERIFY(!table->row(0).selected);
        QTest::keyClick(page.screen, Qt::Key_F5);
        QTRY_COMPARE(page.gets("/reconciliations").size(), 2);
        QVERIFY(page.loaded());
        QCOMPARE(page.need<TabroTable>(u"recTableAll"_s), table.data());
        QCOMPARE(table->rowCount(), 50);
    }

    void theDaysLinesMakeNoWidgets_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("bankRow");
        QTest::newRow("wide, under the captions") << 1280 << 2;
        QTest::newRow("narrow, cards") << 640 << 1;
    }
    // The day's lines are painted: a reload that brings more lines, and the keys over them, make
    // no widget; a line's button is reached by the keys and pressed as the mouse presses it.
    void theDaysLinesMakeNoWidgets() {
        QFETCH(int, width);
        QFETCH(int, bankRow);
        RecPage page([](FakeServer& s) {
            s.on("GET", b + "/reconciliations", items({summaryOf("d1", "2026-03-13", "ISSUE")}));
            s.on("GET", b + "/reconciliations/d1", FakeResponse::json(recordOf("d1", "2026-03-13", "ISSUE", twoLines())));
            s.on("GET", b + "/reconciliations/d1/lines/*/operations", FakeResponse::json(emptyInvestigation()));
        }, width);
        QVERIFY(page.loaded());
        QVERIFY(dayLines(page.root()));
        QCOMPARE(dayLines(page.root())->lines().size(), size_t(2));
        const qsizetype widgets = page.root()->findChildren<QWidget*>().size();
        QJsonArray more = twoLines();
        for (const char* account : {"safe", "card", "wallet", "tips"})
            more.append(lineOf(QString::fromLatin1(account), QString::fromLatin1(account), "BANK", "100.00", "90.00",
                               "-10.00"));
        page.server().on("GET", b + "/reconciliations/d1",
                         FakeResponse::json(recordOf("d1", "2026-03-13", "ISSUE", more)));
        QTest::keyClick(page.screen, Qt::Key_F5);
        QTRY_COMPARE(page.gets("/reconciliations/d1").size(), 2);
        QVERIFY(page.loaded());
        ReconciliationLines* lines = dayLines(page.root());
        QVERIFY(lines);
        QCOMPARE(lines->lines().size(), size_t(6));
        QVERIFY(page.hasLine(u"investigate-tips"_s));
        QCOMPARE(page.root()->findChildren<QWidget*>().size(), widgets);
        // The keys: the bank's line, Right to its actual, Right to its search; Enter opens it.
        page.window->activateWindow();
        lines->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(lines->hasFocus());
        lines->setCurrent(bankRow);
        QTest::keyClick(lines, Qt::Key_Right);
        QCOMPARE(lines->accessibleName(), tenge(u"6500.00"_s));
        QTest::keyClick(lines, Qt::Key_Right);
        QCOMPARE(lines->accessibleName(), u"Найти причину"_s);
        QCOMPARE(page.root()->findChildren<QWidget*>().size(), widgets);
        QTest::keyClick(lines, Qt::Key_Return);
        QTRY_COMPARE(page.screen->selectedLineId().value_or(QString()), u"l2"_s);
        QVERIFY(page.line(u"bank"_s)->selected);
    }

    // The narrow page's days are painted rows: a reload with other days and the keys over them
    // make no widget in the history; Enter on a day shows it, as a tap does.
    void theNarrowHistoryMakesNoRowWidgets() {
        RecPage page(
            [](FakeServer& s) {
                s.on("GET", b + "/reconciliations", items(manyDays(12)));
                s.on("GET", b + "/reconciliations/*", [](const FakeRequest& r) {
                    return FakeResponse::json(recordOf(r.path.section(u'/', -1), "2026-03-10", "CLOSED", twoLines()));
                });
            },
            700);
        QVERIFY(page.loaded());
        QCOMPARE(page.historyKeys().size(), 10);
        const QPointer<QWidget> history = page.find<QWidget>(u"recHistory"_s);
        const QPointer<TabroRowList> rows = page.find<TabroRowList>(u"recHistoryRows"_s);
        QVERIFY(history && rows);
        const qsizetype widgets = history->findChildren<QWidget*>().size();
        QCOMPARE(rows->rows()[0].title, dmy(QVariant(u"2026-03-14"_s)));
        QVERIFY(rows->rows()[0].subtitle.contains(u'\n'));
        QJsonArray other = manyDays(12, 3);
        other[0] = summaryOf("d3", "2026-03-11", "ISSUE", {{"totalVariance", "-250.00"}});
        page.server().on("GET", b + "/reconciliations", items(other));
        QTest::keyClick(page.screen, Qt::Key_F5);
        QTRY_COMPARE(page.historyKeys().first(), u"recRow-d3"_s);
        QVERIFY(page.loaded());
        QCOMPARE(page.historyKeys().size(), 10);
        QCOMPARE(page.find<QWidget>(u"recHistory"_s), history.data());
        QCOMPARE(page.find<TabroRowList>(u"recHistoryRows"_s), rows.data());
        QCOMPARE(history->findChildren<QWidget*>().size(), widgets);
        QCOMPARE(rows->rows()[0].tone, std::optional(TabroStatus::problem));
        QVERIFY(!rows->rows()[1].tone);
        page.window->activateWindow();
        rows->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(rows->hasFocus());
        rows->setCurrent(1);
        QTest::keyClick(rows, Qt::Key_Return);
        QTRY_COMPARE(page.shownId(), u"d4"_s);
        QVERIFY(page.loaded());
        QCOMPARE(page.find<TabroRowList>(u"recHistoryRows"_s), rows.data());
        QCOMPARE(history->findChildren<QWidget*>().size(), widgets);
    }

    // An older page with new days appends them after the list, in the server's order.
    void anOlderPageAppendsNewDays() {
        RecPage page(
            [](FakeServer& s) {
                s.on("GET", b + "/reconciliations", items(manyDays(10)));
                s.on("GET", b + "/reconciliations?to=2026-03-05", items(manyDays(4, 9)));
            },
            700);
        QVERIFY(page.loaded());
        page.press(u"moreRecs"_s);
        QVERIFY(page.loaded());
        QCOMPARE(page.screen->reconciliations()->size(), 13);
        QCOMPARE(page.historyKeys().last(), u"recRow-d12"_s);
        QVERIFY(page.screen->morePossible());
        QVERIFY(page.shows(u"moreRecs"_s));
    }

    // The filter changed while an older page was out: that page belongs to the other filter
    // and is not appended.
    void anOlderPageOfAnotherFilterIsDropped() {
        FakeHold older;
        RecPage page([&](FakeServer& s) {
            s.on("GET", b + "/reconciliations", items(manyDays(10)));
            s.on("GET", b + "/reconciliations?to=2026-03-05", items(manyDays(4, 9)).held(older));
            s.on("GET", b + "/reconciliations?status=ISSUE", items(manyDays(2, 20)));
        });
        QVERIFY(page.loaded());
        page.press(u"moreRecs"_s);
        QVERIFY(older.waitForRequest());
        QVERIFY(page.screen->loadingMore());
        QVERIFY(!page.enabled(u"moreRecs"_s));
        page.press(u"recIssues"_s);
        QTRY_COMPARE(page.screen->reconciliations()->size(), 2);
        older.release();
        QVERIFY(page.loaded());
        QCOMPARE(page.screen->reconciliations()->size(), 2);
        QCOMPARE(page.screen->reconciliations()->first().id, u"d20"_s);
        QVERIFY(!page.screen->loadingMore());
        QCOMPARE(page.screen->shownCount(), 10);
    }

    // Narrow: four of five accounts, two a row; wide: up to five, as many as the width holds.
    void accountCards() {
        QJsonArray five;
        for (int i = 0; i < 5; ++i)
            five.append(account(qPrintable(u"a"_s + QString::number(i)), "SAFE", "100.50"));
        const auto routes = [five](FakeServer& s) {
            threeDays(s);
            s.on("GET", b + "/money-dashboard", FakeResponse::json(dashboard(five)));
        };
        RecPage narrow(routes, 700);
        QVERIFY(narrow.loaded());
        auto* grid = narrow.need<TileGrid>(u"recAccounts"_s);
        QVERIFY(grid);
        QCOMPARE(grid->findChildren<StatTile*>().size(), 4);
        QVERIFY(!narrow.find(u"account-a4"_s));
        QCOMPARE(grid->perRow(grid->width()), 2);
        auto* tile = narrow.need<StatTile>(u"account-a0"_s);
        QCOMPARE(tile->valueLabel()->text(), tengeWhole(u"100.50"_s));

        RecPage wide(routes, 1280);
        QVERIFY(wide.loaded());
        auto* wideGrid = wide.need<TileGrid>(u"recAccounts"_s);
        QVERIFY(wideGrid);
        QCOMPARE(wideGrid->findChildren<StatTile*>().size(), 5);
        QCOMPARE(wideGrid->perRow(1280), 5);
        QCOMPARE(wideGrid->perRow(700), 3);
    }

    // The picker starts the day before, inside its span; the new day is shown, then the list
    // loads again. A refused open shows the refusal and changes nothing.
    void openingADay() {
        RecPage page([](FakeServer& s) {
            threeDays(s);
            s.queue("POST", b + "/reconciliations", FakeResponse::error(409, "ALREADY_EXISTS", "Сверка уже есть"));
            s.on("POST", b + "/reconciliations", FakeResponse::json(recordOf("new", "2026-03-10", "OPEN", twoLines())));
            s.on("GET", b + "/reconciliations/new", FakeResponse::json(recordOf("new", "2026-03-10", "OPEN", twoLines())));
        });
        QVERIFY(page.loaded());
        page.press(u"openReconciliation"_s);
        TabroDatePicker* picker = nullptr;
        QTRY_VERIFY((picker = page.window->findChild<TabroDatePicker*>()));
        QCOMPARE(picker->picked(), QDate(2026, 3, 14));
        QCOMPARE(picker->calendar()->minimumDate(), QDate(2026, 1, 1));
        QCOMPARE(picker->calendar()->maximumDate(), QDate(2026, 3, 15));
        Q_EMIT picker->done(QDate(2026, 3, 10));
        QTRY_VERIFY(page.message().has_value());
        QVERIFY(page.loaded());
        QCOMPARE(page.shownId(), u"r2"_s);
        QCOMPARE(page.gets("/reconciliations").size(), 1);

        QTRY_VERIFY(!page.window->findChild<TabroDatePicker*>());
        page.press(u"openReconciliation"_s);
        QTRY_VERIFY((picker = page.window->findChild<TabroDatePicker*>()));
        Q_EMIT picker->done(QDate(2026, 3, 10));
        QTRY_COMPARE(page.shownId(), u"new"_s);
        QVERIFY(page.loaded());
        const QList<QJsonObject> bodies = page.bodiesTo(u"/reconciliations"_s);
        QCOMPARE(bodies.size(), 2);
        QCOMPARE(bodies[1], (QJsonObject{{"businessDate", "2026-03-10"}, {"restaurantId", "r2"}}));
        QCOMPARE(page.gets("/reconciliations").size(), 2);
        QCOMPARE(page.shownId(), u"new"_s);
    }

    // A day opened while the read of another day is still out: the late read changes nothing.
    void aLateReadDoesNotHideTheOpenedDay() {
        FakeHold read, reload;
        RecPage page([&](FakeServer& s) {
            threeDays(s);
            // The list after the open waits until the late read has been answered.
            s.queue("GET", b + "/reconciliations", items({summaryOf("r2", "2026-03-13", "OPEN")}));
            s.on("GET", b + "/reconciliations", items({summaryOf("r2", "2026-03-13", "OPEN")}).held(reload));
            s.on("GET", b + "/reconciliations/r2", FakeResponse::json(recordOf("r2", "2026-03-13", "OPEN", {})).held(read));
            s.on("POST", b + "/reconciliations", FakeResponse::json(recordOf("new", "2026-03-10", "OPEN", twoLines())));
            s.on("GET", b + "/reconciliations/new", FakeResponse::json(recordOf("new", "2026-03-10", "OPEN", twoLines())));
        });
        QVERIFY(read.waitForRequest());
        page.press(u"openReconciliation"_s);
        TabroDatePicker* picker = nullptr;
        QTRY_VERIFY((picker = page.window->findChild<TabroDatePicker*>()));
        Q_EMIT picker->done(QDate(2026, 3, 10));
        QTRY_COMPARE(page.shownId(), u"new"_s);
        QVERIFY(reload.waitForRequest());
        read.release();
        reload.release();
        QVERIFY(page.loaded());
        QCOMPARE(page.shownId(), u"new"_s);
        QCOMPARE(page.server().count("GET", b + "/reconciliations/r2"), 1);
    }

    // On the first selectable day the day before lies out of reach: the picker starts on that day.
    void thePickerStartsInsideItsSpan() {
        RecPage page(threeDays);
        QVERIFY(page.loaded());
        const FixedFinanceDay newYear(QDateTime(QDate(2026, 1, 1), QTime(9, 0), QTimeZone(5 * 3600)));
        page.press(u"openReconciliation"_s);
        TabroDatePicker* picker = nullptr;
        QTRY_VERIFY((picker = page.window->findChild<TabroDatePicker*>()));
        QCOMPARE(picker->picked(), QDate(2026, 1, 1));
        Q_EMIT picker->cancelled();
        QTRY_VERIFY(!page.window->findChild<TabroDatePicker*>());
        QVERIFY(page.bodiesTo(u"/reconciliations"_s).isEmpty());
    }

    // Recomputing and closing: an empty body each, the answer shown, the list again; closing says
    // so and asks nothing first.
    void refreshAndClose() {
        auto day = std::make_shared<QJsonObject>(recordOf("r2", "2026-03-13", "OPEN", twoLines()));
        RecPage page([&](FakeServer& s) {
            threeDays(s);
            s.on("GET", b + "/reconciliations/r2", [day](const FakeRequest&) { return FakeResponse::json(*day); });
            s.on("POST", b + "/reconciliations/r2/refresh", [day](const FakeRequest&) {
                day->insert("totalSystem", "2000.00");
                return FakeResponse::json(*day);
            });
            s.on("POST", b + "/reconciliations/r2/close", [day](const FakeRequest&) {
                day->insert("status", "CLOSED");
                return FakeResponse::json(*day);
            });
        });
        QVERIFY(page.loaded());
        page.press(u"refreshSystem"_s);
        QVERIFY(page.server().waitForRequest("POST", b + "/reconciliations/r2/refresh"));
        QVERIFY(page.loaded());
        QCOMPARE(page.screen->shown()->totalSystem.value_or(QString()), u"2000.00"_s);
        QCOMPARE(page.text(u"recTotals"_s),
                 QString(u"Итого: система "_s + tengeWhole(u"2000.00"_s) + u" · факт нет · разница нет"_s));
        QCOMPARE(page.gets("/reconciliations").size(), 2);
        page.press(u"closeReconciliation"_s);
        QVERIFY(page.server().waitForRequest("POST", b + "/reconciliations/r2/close"));
        QVERIFY(page.loaded());
        QCOMPARE(page.bodiesTo(u"/close"_s), (QList<QJsonObject>{QJsonObject()}));
        QCOMPARE(page.bodiesTo(u"/refresh"_s), (QList<QJsonObject>{QJsonObject()}));
        QCOMPARE(page.message()->text, u"Сверка закрыта"_s);
        QCOMPARE(page.gets("/reconciliations").size(), 3);
        QVERIFY(!page.find(u"closeReconciliation"_s));
        QVERIFY(!page.find(u"refreshSystem"_s));
        QCOMPARE(page.need<TabroChip>(u"recStatus"_s)->text(), u"Закрыта"_s);
    }

    // The page closed while its day is read, under AddressSanitizer: nothing resumes into it.
    void closedWhileARequestRuns() {
        FakeHold hold;
        RecPage page([&](FakeServer& s) {
            threeDays(s);
            s.on("GET", b + "/reconciliations/r2", FakeResponse::json(recordOf("r2", "2026-03-13", "OPEN", {})).held(hold));
        });
        QVERIFY(hold.waitForRequest());
        delete page.screen.data();
        hold.release();
        QVERIFY(allAnswered(*page.c().api().client()));
        QVERIFY(queuedWorkDone());
    }
};

TABRO_TEST(ReconciliationScreenTest)
#include "reconciliation_screen_test.moc"
