// The today page over the fake server: its blocks and keys, the badge it keeps, the board of its
// figures, the "more" links, the page outside the shell, the direct actions, documents that
// reload on close, loads that answer out of order, the first failure, the empty and partial
// states, the two widths, and the page closed while it waits.
#include "i18n/common/strings.h"
#include "i18n/tabro_language.h"
#include "state/common/recent_places.h"
#include "state/common/today_api.h"
#include "stand_in_routes.h"
#include "async/spawn.h"
#include "test_main.h"
#include "today_fixture.h"
#include "ui/common/announcers.h"
#include "ui/common/place_rules.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/control/control_common.h"
#include "ui/control/problem_card.h"
#include "ui/finance/accountant_day.h"
#include "ui/finance/approvals_screen.h"
#include "ui/payments/till_approvals_screen.h"
#include "ui/stock/document_screen.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"

#include <QScopeGuard>
#include <QScrollArea>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Tests read this before an action and compare the difference afterwards, so they need not know
// how many loads came earlier.
int decisionReads(const PageFixture& x) {
    return x.gets(u"/me/decisions"_s);
}

// The count is what the server claims and listed is how many rows it sends, so the two can differ.
// Approvals add a payroll count without rows: onlyProblems(12, 12, 3) gives a total of 15, twelve
// problem rows and three approvals that are counted but not listed.
Obj onlyProblems(int count, int listed, std::optional<int> approvals = std::nullopt) {
    Obj out{{"total", count + approvals.value_or(0)}, {"problems", group(count, problems(listed))}};
    if (approvals)
        out.insert("payroll", group(*approvals));
    return out;
}


} // namespace

// Each test builds its own page, server and controller, so nothing is carried over through them.
// The application strings and the text scale are shared by the process, and a test that changes
// them has to put them back. A slot ending in _data supplies the rows for the slot of the same
// name.
class TodayScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Walks once through the fixture's full answer. Its total of 9 is one each of problem, till
    // request, payroll, chat, review, returned order and sent document, plus two drafts.
    void blocks() {
        TodayPage p;
        // Checked before loaded(), because the loading state is there only until the first answer
        // is in.
        QVERIFY(p.x.find(u"todayLoading"_s));
        p.x.controller().recent().document(u"d9"_s, u"RECEIPT"_s, u"31"_s);
        // The journal is not among kVisible, so this visit must not become a row although it is
        // the newest. That is why the receipt below is the single recent place.
        p.x.controller().recent().visit(u"journal"_s, std::nullopt);
        p.loaded();
        // The figures and the accountant's day come from requests of their own, so loaded(), which
        // looks at the decisions alone, does not cover them.
        QTRY_VERIFY(p.x.find(u"today.numbers"_s));
        QTRY_VERIFY(p.x.find(u"today.accountant"_s));
        QVERIFY(p.x.find(u"todayNote"_s));
        QVERIFY(!p.x.find(u"waitingPartly"_s));
        // Six figures show four.
        QCOMPARE(p.x.find(u"today.numbers"_s)->findChildren<KpiTile*>().size(), 4);
        // The two stock actions come with "stock.document.create"; noFigures() shows them for a
        // user with that right alone.
        QTRY_COMPARE(p.keys(u"quick-"_s),
                     (QStringList{u"quick-newReceipt"_s, u"quick-newWriteOff"_s, u"quick-acceptTills"_s}));

        // The title joins the name of the document's type with its number: RECEIPT and 12 give
        // "Н-12".
        QCOMPARE(p.text(u"today.toPost-d1"_s, u"todayRowTitle"_s), u"Приходная накладная Н-12"_s);
        // The note joins supplier, amount and author with a middle dot and leaves out what the
        // document lacks, as the next draft shows. The amount goes through moneyWhole here as on
        // the page, so the test does not fix its format.
        QCOMPARE(p.text(u"today.toPost-d1"_s, u"todayRowNote"_s),
                 u"Ромашка · "_s + moneyWhole(u"12500.00"_s) + u" · Создал: Айгерим"_s);
        // Without a number the kind alone; without supplier and amount the author alone.
        QCOMPARE(p.text(u"today.toPost-d2"_s, u"todayRowTitle"_s), u"Акт списания"_s);
        QCOMPARE(p.text(u"today.toPost-d2"_s, u"todayRowNote"_s), u"Создал: Айгерим"_s);
        QCOMPARE(p.text(u"today.toPost"_s, u"todayBlockCount"_s), u"2"_s);
        // Sent documents are read only, without their author.
        QCOMPARE(p.text(u"today.sent-d3"_s, u"todayRowNote"_s), moneyWhole(u"800.00"_s));
        // A row without a part has no button painted on it.
        QVERIFY(!p.row(u"today.sent-d3"_s)->part);
        QCOMPARE(p.partText(u"today.toPostOpen-d1"_s), u"Открыть"_s);

        // One row for each of the six kinds that wait for a decision; the drafts and the sent
        // document are listed in blocks of their own. The count checked further down is 9 - 2 = 7,
        // which still includes the sent document, so it is one more than these rows.
        QTRY_COMPARE(p.keys(u"waiting-"_s),
                 (QStringList{u"waiting-problems-p1"_s, u"waiting-till-approvals-tr1"_s,
                              u"waiting-approvals-payroll-pp1"_s, u"waiting-messages-ch1"_s, u"waiting-ratings-rv1"_s,
                              u"waiting-delivery-o1"_s}));
        QCOMPARE(p.text(u"waiting-problems-p1"_s, u"todayRowKind"_s), u"Проблема"_s);
        // The note is the restaurant's name followed by the severity in words, here for P1.
        QCOMPARE(p.text(u"waiting-problems-p1"_s, u"todayRowNote"_s), u"Абая · Срочно"_s);
        // Taking a problem is not this user's (no "problem.manage"); opening a place is anyone's.
        QCOMPARE(p.partText(u"waitingAct-problems-p1"_s), u"-"_s);
        QCOMPARE(p.partText(u"waitingAct-delivery-o1"_s), u"Решить"_s);
        // Total less the drafts.
        QCOMPARE(p.text(u"today.answer"_s, u"todayBlockCount"_s), u"7"_s);
        QTRY_COMPARE(p.keys(u"today.recent-"_s), (QStringList{u"today.recent-0"_s}));
        QCOMPARE(p.text(u"today.recent-0"_s, u"todayRowTitle"_s), u"Приходная накладная Н-31"_s);
        // The badge follows the answer.
        QCOMPARE(p.x.controller().waitingCount(), 9);
        // The empty state must stay away as long as there is something to list.
        QVERIFY(!p.x.find(u"todayNothing"_s));
    }

    // A switch of language keeps the blocks, the figures and the quick actions and re-words them.
    void aLanguageSwitchKeepsTheBlocks() {
        TodayPage p;
        p.loaded();
        QTRY_VERIFY(p.x.find(u"today.numbers"_s));
        QTRY_VERIFY(p.x.find(u"quick-newReceipt"_s));
        // A QPointer turns null when its widget is deleted. Together with the lookup by name
        // below, it tells a block that was re-worded from one that was rebuilt under the same
        // name.
        const QPointer<QWidget> answer = p.x.find(u"today.answer"_s);
        const QPointer<QWidget> numbers = p.x.find(u"today.numbers"_s);
        const QPointer<QWidget> quick = p.x.find(u"quick-newReceipt"_s);
        QVERIFY(answer && numbers && quick);
        setAppStrings(stringsFor(u"kk"_s));
        tabroAnnounceLanguage();
        const Strings& kk = stringsFor(u"kk"_s);
        // Everything is gathered while the Kazakh strings are on and compared after Russian is
        // back. A failing check returns from the test at once and would otherwise leave Kazakh to
        // the tests after it.
        const bool kept = answer && numbers && quick && p.x.find(u"today.answer"_s) == answer &&
                          p.x.find(u"today.numbers"_s) == numbers && p.x.find(u"quick-newReceipt"_s) == quick;
        // The head of a block is painted, so its title is read from a property and not from a
        // label.
        const auto title = [](QWidget* block) {
            return block->findChild<QWidget*>(u"todayBlockHead"_s)->property("title").toString();
        };
        const QString answerTitle = title(answer);
        const QString numbersTitle = title(numbers);
        const QString quickName = quick->accessibleName();
        const QString kind = p.text(u"waiting-problems-p1"_s, u"todayRowKind"_s);
        setAppStrings(stringsFor(u"ru"_s));
        tabroAnnounceLanguage();
        QVERIFY(kept);
        QCOMPARE(answerTitle, kk.todayAnswer());
        QCOMPARE(numbersTitle, kk.todayNumbers());
        QCOMPARE(quickName, kk.quickAction(u"newReceipt"_s));
        QCOMPARE(kind, kk.waitingKind(u"problems"_s));
        // The same block has to follow the way back too, not just the first switch.
        QCOMPARE(title(answer), stringsFor(u"ru"_s).todayAnswer());
    }

    // The badge starts at 5 and the answer counts 3. A complete answer is the truth and lowers it
    // to 3. A partial one may lack exactly the entries that make up the difference, so 5 stays.
    void badge_data() {
        QTest::addColumn<bool>("partial");
        QTest::addColumn<int>("badge");
        QTest::newRow("partial answer keeps a higher badge") << true << 5;
        QTest::newRow("complete answer sets it") << false << 3;
    }
    void badge() {
        QFETCH(bool, partial);
        Obj answer = onlyProblems(3, 3);
        if (partial)
            answer.insert("failed", Arr{"payroll"});
        TodayPage p(kTodayRights, [&](FakeServer& s) {
            s.on("GET", kApi + u"/me/decisions"_qs, FakeResponse::json(answer));
        });
        // Set before loaded() waits, so that the answer meets a badge that is already higher than
        // its own total.
        p.x.controller().setWaitingCount(5);
        p.loaded();
        QCOMPARE(bool(p.x.find(u"waitingPartly"_s)), partial);
        QTEST(p.x.controller().waitingCount(), "badge");
    }

    // A home refresh begun before the page's load and answered after it does not win.
    void lateHomeRefresh() {
        // Holds back the home refresh's answer until the page has read a newer one, which makes
        // the race come out the same on each run.
        FakeHold home;
        TodayPage p(kTodayRights, [&](FakeServer& s) {
            // The home refresh asks with rows=0 and the page with rows=20. The different queries
            // let the test hold one of them and answer the other.
            s.on("GET", kApi + u"/me/decisions?rows=0"_qs, FakeResponse::json(Obj{{"total", 40}}).held(home));
        });
        p.loaded();
        QCOMPARE(p.x.controller().waitingCount(), 9);
        // Started without waiting for it: its answer is held, so waiting here would never end.
        spawn(refreshWaiting(p.x.controller()));
        QVERIFY(home.waitForRequest());
        // A queued answer is used for one request and goes before the standing route of the same
        // path.
        p.x.server().queue("GET", kApi + u"/me/decisions?rows=20"_qs, FakeResponse::json(onlyProblems(3, 3)));
        // The fixture gives the page a poll period that does not run out during a test, so a poll
        // happens when the test makes the timer's pause pass.
        QVERIFY(pausePasses(p.screen->pollTimer()));
        QTRY_COMPARE(p.x.controller().waitingCount(), 3);
        home.release();
        // The late answer of 40 has to be taken in before the badge is read again; an earlier
        // check would hold whether or not the page ignores it.
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        QCOMPARE(p.x.controller().waitingCount(), 3);
    }

    // A user with rights from two groups gets the board of operations, so the order in which the
    // groups are tried matters. Money and stock rights lead to the same board, and a user with
    // neither gets the owner's.
    void board_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QString>("board");
        QTest::newRow("operations win over money") << QStringList{u"order.cancel"_s, u"till.accept"_s} << u"OPERATIONS"_s;
        QTest::newRow("money") << QStringList{u"cash.operation"_s} << u"RESOURCES"_s;
        QTest::newRow("stock") << QStringList{u"recipe.edit"_s} << u"RESOURCES"_s;
        QTest::newRow("neither") << QStringList{u"pnl.view"_s} << u"OWNER"_s;
    }
    void board() {
        QFETCH(QStringList, rights);
        // The choice depends on the rights alone, so it is asked for directly, without a page or a
        // server.
        QTEST(TodayScreen::boardFor(Rights{.permissions = QSet<QString>(rights.begin(), rights.end())}), "board");
    }

    // Each change of the view makes one more dashboard request: the first load, then the period,
    // then the place. The list of sent requests is later read in that order.
    void figures() {
        TodayPage p;
        p.loaded();
        QTRY_COMPARE(p.x.gets(u"/control/dashboard"_s), 1);
        // The view place is the branch r2; the period is always today's.
        FakeRequest first = p.x.server().requests("GET", kApi + u"/control/dashboard"_s).first();
        // The fixture's rights include "order.cancel" and "till.accept", the pair that
        // board_data() maps to this board.
        QCOMPARE(first.query.queryItemValue(u"board"_s), u"OPERATIONS"_s);
        QCOMPARE(first.query.queryItemValue(u"restaurantId"_s), u"r2"_s);
        QCOMPARE(first.query.queryItemValue(u"period"_s), u"today"_s);
        QVERIFY(!first.query.hasQueryItem(u"cityId"_s));
        // The change of period does cause another load, yet the request still asks for today.
        p.x.controller().setPeriod(ViewPeriod::of(u"DAYS_30"_s));
        QTRY_COMPARE(p.x.gets(u"/control/dashboard"_s), 2);
        // Moving from a branch to a city has to swap the parameters: cityId comes in and
        // restaurantId goes out, so that a request never carries both.
        awaitTask(p.x.controller().setPlace(ViewPlace::city(u"c1"_s)));
        QTRY_COMPARE(p.x.gets(u"/control/dashboard"_s), 3);
        const QList<FakeRequest> sent = p.x.server().requests("GET", kApi + u"/control/dashboard"_s);
        QCOMPARE(sent[1].query.queryItemValue(u"period"_s), u"today"_s);
        QCOMPARE(sent[2].query.queryItemValue(u"cityId"_s), u"c1"_s);
        QCOMPARE(sent[2].query.queryItemValue(u"period"_s), u"today"_s);
        QVERIFY(!sent[2].query.hasQueryItem(u"restaurantId"_s));
    }

    void noFigures() {
        // With this one right the page has neither figures nor an accountant's day to ask for, and
        // the empty object stands for an answer in which no group is present.
        TodayPage p({u"stock.document.create"_s}, [](FakeServer& s) {
            s.on("GET", kApi + u"/me/decisions"_qs, FakeResponse::json(Obj{}));
        });
        p.loaded();
        // Waits until nothing is under way. A count of zero read earlier could simply mean that
        // the request had not been sent yet.
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.x.gets(u"/control/dashboard"_s), 0);
        QCOMPARE(p.x.gets(u"/accountant-day"_s), 0);
        QVERIFY(!p.x.find(u"today.numbers"_s));
        // Nothing waits: the empty state, still after the quick actions.
        QVERIFY(p.x.find(u"todayNothing"_s));
        QTRY_COMPARE(p.keys(u"quick-"_s), (QStringList{u"quick-newReceipt"_s, u"quick-newWriteOff"_s}));
    }

    void moreLinks() {
        // Twelve problems and three approvals none of which is on screen.
        TodayPage p(kTodayRights, [](FakeServer& s) {
            // The answer claims 15 in all: twelve problems with their rows and three approvals
            // with none.
            s.on("GET", kApi + u"/me/decisions"_qs, FakeResponse::json(onlyProblems(12, 12, 3)));
        });
        p.loaded();
        // The block lists eight rows at most. The links count what is left of each place: 12 - 8 =
        // 4 problems, and 3 - 0 = 3 approvals.
        QTRY_COMPARE(p.keys(u"waiting-"_s).size(), 8);
        QCOMPARE(p.partText(u"today.more-problems"_s), u"Ещё 4: открыть раздел"_s);
        QCOMPARE(p.partText(u"today.more-approvals"_s), u"Ещё 3: открыть раздел"_s);
        // Links of the same words tell their places apart by the place's kind.
        QCOMPARE(p.text(u"today.more-problems"_s, u"todayRowKind"_s), u"Проблема"_s);
        QCOMPARE(p.text(u"today.more-approvals"_s, u"todayRowKind"_s), u"На согласование"_s);
        // The link opens the section as a whole, so the place recorded is the bare section name.
        QVERIFY(p.press(u"today.more-problems"_s));
        QCOMPARE(p.opened, QStringList{u"problems"_s});
    }

    // Pages that read as their section alone are one recent row, the newest visit; other
    // places keep their own rows.
    void recentPlacesReadOnce() {
        TodayPage p;
        RecentPlaces& recent = p.x.controller().recent();
        // Three different pages of one section, none with a title of its own, so all three would
        // read as the same row.
        for (const QString& page : {u"unnamed-1"_s, u"unnamed-2"_s, u"unnamed-3"_s})
            recent.visit(u"stock"_s, page);
        // Recorded last, so it is the newest and takes the first row; the three stock visits share
        // the second.
        recent.document(u"d9"_s, u"RECEIPT"_s, u"31"_s);
        p.loaded();
        QTRY_COMPARE(p.keys(u"today.recent-"_s), (QStringList{u"today.recent-0"_s, u"today.recent-1"_s}));
        QCOMPARE(p.text(u"today.recent-0"_s, u"todayRowTitle"_s), u"Приходная накладная Н-31"_s);
        QCOMPARE(p.text(u"today.recent-1"_s, u"todayRowTitle"_s), Strings::of().sectionName(u"stock"_s));
        p.x.controller().focusRequest.reset();
        p.tap(u"today.recent-1"_s);
        // The shared row leads to the newest of its pages, written as section and page.
        QCOMPARE(p.opened, QStringList{u"stock/unnamed-3"_s});
    }

    // Other sections record their visits as they open; a page hidden behind them keeps its
    // blocks until it shows again, and then lists the places visited meanwhile.
    void recentPlacesWhileHiddenWaitForTheShow() {
        TodayPage p;
        RecentPlaces& recent = p.x.controller().recent();
        recent.document(u"d9"_s, u"RECEIPT"_s, u"31"_s);
        p.loaded();
        QTRY_VERIFY(p.row(u"today.recent-0"_s));
        // Keeps the list widget itself, to see that the hidden page does not rebuild its block.
        // rowOf() also finds lists that are hidden.
        const QPointer<TodayRows> shown = p.rowOf(u"today.recent-0"_s).first;
        p.screen->hide();
        recent.visit(u"journal"_s, std::nullopt);
        // Visited last, so it has to come out on top when the page shows again.
        recent.visit(u"money"_s, std::nullopt);
        // Gives the page a chance to react to the visits. Without this the checks below would pass
        // even if a redraw were already queued.
        QCoreApplication::processEvents();
        QVERIFY(shown);
        QCOMPARE(p.rowOf(u"today.recent-0"_s).first, shown.data());
        QCOMPARE(p.text(u"today.recent-0"_s, u"todayRowTitle"_s), u"Приходная накладная Н-31"_s);
        // The three changes are now taken in at once, and the row that held the receipt names the
        // section visited last.
        p.screen->show();
        QTRY_COMPARE(p.text(u"today.recent-0"_s, u"todayRowTitle"_s), Strings::of().sectionName(u"money"_s));
    }

    void wholeList() {
        // One payroll is counted and one is listed, so nothing is left over. The link then offers
        // the whole list instead of a number, unlike in moreLinks().
        Obj answer{{"total", 1}, {"payroll", group(1, {Obj{{"period", Obj{{"id", "pp1"}, {"name", "Март"}}}}})}};
        TodayPage p(kTodayRights, [&](FakeServer& s) {
            s.on("GET", kApi + u"/me/decisions"_qs, FakeResponse::json(answer));
        });
        p.loaded();
        QCOMPARE(p.partText(u"today.more-approvals"_s), u"Весь список: Согласовать"_s);
    }

    // A place the user cannot open gets no link, and its recent entries are not listed.
    void hiddenPlace() {
        // Taking out the stock section also affects the recent places, because a receipt is opened
        // from there.
        QSet<QString> visible = kVisible;
        visible.remove(u"problems"_s);
        visible.remove(u"stock"_s);
        TodayPage p(kTodayRights, [](FakeServer& s) {
            // The same twelve problems would give a link for the four that do not fit if the
            // section could be opened.
            s.on("GET", kApi + u"/me/decisions"_qs, FakeResponse::json(onlyProblems(12, 12)));
        }, true, 1280, visible);
        p.x.controller().recent().document(u"d9"_s, u"RECEIPT"_s, u"31"_s);
        p.loaded();
        QVERIFY(!p.row(u"today.more-problems"_s));
        // The receipt was the only visit, so with its section out of reach the whole block goes
        // and no empty heading stays behind.
        QVERIFY(!p.x.find(u"today.recent"_s));
    }

    void outsideShell() {
        // Without a PageScope the page has no way to open another place. The quick actions, the
        // links and the recent places all depend on that and have to be absent, while the
        // decisions still load and show.
        TodayPage p(kTodayRights, {}, false);
        p.x.controller().recent().visit(u"money"_s, std::nullopt);
        p.loaded();
        QVERIFY(p.x.find(u"todayNote"_s));
        QVERIFY(p.keys(u"quick-"_s).isEmpty());
        QVERIFY(p.keys(u"today.more-"_s).isEmpty());
        QVERIFY(!p.x.find(u"today.recent"_s));
        // A tap that would open a place does nothing.
        p.tap(u"waiting-delivery-o1"_s);
        QVERIFY(p.opened.isEmpty());
    }

    // A decision's button is offered exactly when its right is held, so that nothing offered
    // ends in the server's refusal.
    void waitingActionsFollowTheirRights_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("label");
        // The base user may see the entries but decide none of them. The rows come in pairs, this
        // user alone and then with the one right that decides, so each button is tied to exactly
        // that right. An empty label means that no button is expected.
        const QStringList reader{u"control.view"_s, u"payroll.view"_s, u"pnl.view"_s};
        QTest::newRow("take, read only") << reader << u"waitingAct-problems-p1"_s << QString();
        QTest::newRow("take") << (reader + QStringList{u"problem.manage"_s}) << u"waitingAct-problems-p1"_s << u"Беру"_s;
        QTest::newRow("till request, read only") << reader << u"waitingAct-till-approvals-tr1"_s << QString();
        QTest::newRow("till request") << (reader + QStringList{u"operation.approve"_s})
                                      << u"waitingAct-till-approvals-tr1"_s << u"Подтвердить"_s;
        QTest::newRow("payroll, read only") << reader << u"waitingAct-approvals-payroll-pp1"_s << QString();
        QTest::newRow("payroll") << (reader + QStringList{u"payroll.manage"_s}) << u"waitingAct-approvals-payroll-pp1"_s
                                 << u"Утвердить"_s;
    }
    void waitingActionsFollowTheirRights() {
        QFETCH(QStringList, rights);
        QFETCH(QString, part);
        QFETCH(QString, label);
        TodayPage p(rights);
        p.loaded();
        // Turns the button's key into its row's key: "waitingAct-problems-p1" becomes
        // "waiting-problems-p1".
        const QString row = u"waiting-"_s + part.mid(u"waitingAct-"_s.size());
        // The row has to be there first. partText() gives "-" for a missing row as well as for a
        // missing button, so the read-only cases would otherwise pass on an empty page.
        QTRY_VERIFY(p.keys(u"waiting-"_s).contains(row));
        QCOMPARE(p.partText(part), label.isEmpty() ? u"-"_s : label);
    }

    void payrollWarning() {
        // The warning names two shifts, and the length of that list is the number expected in the
        // text.
        Obj answer{{"total", 1},
                   {"payroll", group(1, {Obj{{"period", Obj{{"id", "pp1"}, {"name", "Март"}}},
                                             {"warnings", Arr{Obj{{"code", "PROBLEM_SHIFTS"},
                                                                  {"details", Obj{{"shiftIds", Arr{"s1", "s2"}}}}}}}}})}};
        TodayPage p(QStringList{u"payroll.view"_s, u"payroll.manage"_s}, [&](FakeServer& s) {
            s.on("GET", kApi + u"/me/decisions"_qs, FakeResponse::json(answer));
        });
        p.loaded();
        // text() returns the note under this name only when the row is marked as a warning, so
        // both the mark and the words are checked.
        QCOMPARE(p.text(u"waiting-approvals-payroll-pp1"_s, u"todayRowWarning"_s),
                 Strings::of().finance().shiftsWithProblem(2));
        // The user does hold "payroll.manage", so it is the warning and not a missing right that
        // keeps the button at rest.
        QVERIFY(!p.partEnabled(u"waitingAct-approvals-payroll-pp1"_s));
        // Tapping the row itself still works and leads to the approvals, where the payroll can be
        // looked at.
        p.tap(u"waiting-approvals-payroll-pp1"_s);
        QCOMPARE(p.opened, QStringList{u"approvals"_s});
    }

    void focusedOpening() {
        TodayPage p;
        p.loaded();
        // Opening a chat takes two steps: the section is opened by its name, and the chat's id is
        // left with the controller for that section to pick up with takeFocus().
        QVERIFY(p.press(u"waitingAct-messages-ch1"_s));
        QCOMPARE(p.opened, QStringList{u"messages"_s});
        QCOMPARE(p.x.controller().takeFocus(u"guest_chat"_s), std::optional<QString>(u"ch1"_s));
        // Without an action the button opens the place.
        QVERIFY(p.press(u"waitingAct-delivery-o1"_s));
        QCOMPARE(p.opened.last(), u"delivery"_s);
    }

    // A problem opens in its own window; once it closes the decisions are read again.
    void problemWindowReloads() {
        TodayPage p;
        p.loaded();
        // The number of reads is noted here, compared after the window opens (unchanged) and again
        // after it closes (one more).
        const int reads = decisionReads(p.x);
        p.tap(u"waiting-problems-p1"_s);
        ProblemScreen* problem = nullptr;
        // The assignment is part of the condition that is tried again, so the pointer is the one
        // found by the try that succeeded. The extra parentheses mark it as intended.
        QTRY_VERIFY((problem = p.x.find<ProblemScreen>()));
        // The problem has a window of its own, so the shell must not be asked to open a section.
        QVERIFY(p.opened.isEmpty());
        QCOMPARE(decisionReads(p.x), reads);
        closeWindowOf(problem);
        QTRY_COMPARE(decisionReads(p.x), reads + 1);
    }

    // A till request settled in one list leaves the other at once, not at its next poll:
    // confirmed on the today screen, the till requests page reads its requests again; confirmed
    // on that page, the today screen reads its decisions again.
    void aSettledTillRequestReachesTheOtherList_data() {
        QTest::addColumn<bool>("onToday");
        QTest::newRow("confirmed on the today screen") << true;
        QTest::newRow("confirmed on the till requests page") << false;
    }
    void aSettledTillRequestReachesTheOtherList() {
        QFETCH(bool, onToday);
        // The fake server goes on listing tr1 as pending after it is approved. The test therefore
        // counts how often each list is read and does not wait for rows to vanish.
        const QString requests = kApi + u"/approval-requests"_s;
        const Obj pending{{"id", "tr1"},         {"kind", "SHIFT_CLOSE"},   {"status", "PENDING"},
                          {"restaurantName", "Абая"}, {"requestedByName", "Ким"}, {"createdAt", "2026-03-15T06:30:00Z"}};
        TodayPage p(kTodayRights + QStringList{u"operation.approve"_s}, [&](FakeServer& s) {
            // Answers the list both with and without the status in the query, so either form of
            // the request finds a route.
            s.on("GET", requests, FakeResponse::json(Obj{{"items", Arr{pending}}}));
            s.on("GET", requests + u"?status=PENDING"_s, FakeResponse::json(Obj{{"items", Arr{pending}}}));
            s.on("GET", kApi + u"/restaurants/*/approval-pins"_s,
                 FakeResponse::json(Obj{{"withoutPin", Arr{}}, {"pausedCashiers", Arr{}}}));
            s.on("POST", requests + u"/tr1/approve"_s, FakeResponse::json(Obj{{"id", "tr1"}}));
        });
        // This page gets the endless poll period too. With no timer at work on either side, a
        // further read can only come from the settled request.
        auto* page = new TillApprovalsScreen(p.x.controller(), p.x.window.get(), kTabroNeverMs);
        p.x.window->layout()->addWidget(page);
        page->show();
        p.loaded();
        QTRY_VERIFY(page->pending().has_value());
        // Both pages have to be done with their first loads before the counts are taken, or a late
        // load would pass for the expected re-read.
        QVERIFY(allAnswered(*p.x.f->controller->api().client()));
        const int decisions = decisionReads(p.x);
        const int pendingReads = p.x.gets(u"/approval-requests"_s);

        if (onToday)
            QVERIFY(p.press(u"waitingAct-till-approvals-tr1"_s));
        else
            QVERIFY(p.x.press(u"approve-tr1"_s));
        QTRY_COMPARE(p.x.f->server.count("POST", requests + u"/tr1/approve"_s), 1);
        // Both lists are waited for in one condition, since either may be the first to read again.
        QTRY_VERIFY(decisionReads(p.x) > decisions && p.x.gets(u"/approval-requests"_s) > pendingReads);
        QVERIFY(allAnswered(*p.x.f->controller->api().client()));
        // Each list read itself once more: the one that settled it after its own answer, the
        // other because it was told.
        QCOMPARE(decisionReads(p.x), decisions + 1);
        // Deleted here, while the controller it was given still exists, and not left to the
        // teardown of the window.
        delete page;
    }

    // An expense posted on the approvals page, open beside the today screen, leaves the today
    // list, its count and the accountant's counters at once: the post is announced and the
    // today screen reads them again; posted on the today screen, the approvals page reads again.
    void anExpensePostedElsewhereLeavesTheOtherList_data() {
        QTest::addColumn<bool>("onToday");
        QTest::newRow("posted on the approvals page") << false;
        QTest::newRow("posted on the today screen") << true;
    }
    void anExpensePostedElsewhereLeavesTheOtherList() {
        QFETCH(bool, onToday);
        // The server's state in this test: the handlers below share one flag, and each answers
        // according to it at the time of the request.
        auto posted = std::make_shared<bool>(false);
        const Obj expense{{"id", "tx1"}, {"amount", "12500.00"}, {"documentRef", "№ 15"}, {"categoryName", "Хозтовары"}};
        TodayPage p(kActingRights, [&](FakeServer& s) {
            s.on("GET", kApi + u"/me/decisions"_s, [posted, expense](const FakeRequest&) {
                Obj answer = fullDecisions();
                // The fixture's nine decisions and this expense make 10; once it is posted the
                // total is 9 again.
                answer.insert("total", *posted ? 9 : 10);
                answer.insert("expenses", group(*posted ? 0 : 1, *posted ? Arr{} : Arr{expense}));
                return FakeResponse::json(answer);
            });
            s.on("GET", kApi + u"/financial-transactions"_s, [posted, expense](const FakeRequest&) {
                return FakeResponse::json(Obj{{"items", *posted ? Arr{} : Arr{expense}}});
            });
            // The accountant's counter follows the same flag, going from one case to none, so a
            // stale counter shows up as a 1 that stays.
            s.on("GET", kApi + u"/accountant-day"_s, [posted](const FakeRequest&) {
                const Arr cases = *posted ? Arr{} : Arr{Obj{{"entityType", "FINANCIAL_TRANSACTION"}, {"entityId", "tx1"}}};
                return FakeResponse::json(Obj{{"today", "2026-03-15"},
                                              {"counters", Arr{Obj{{"code", "PENDING"},
                                                                   {"title", "Расходы ждут проведения"},
                                                                   {"count", *posted ? 0 : 1},
                                                                   {"items", cases}}}}});
            });
            // The flag changes before the answer is sent, so any list read after the post already
            // finds the expense gone.
            s.on("POST", kApi + u"/financial-transactions/tx1/post"_s, [posted, expense](const FakeRequest&) {
                *posted = true;
                Obj done = expense;
                done.insert("status", "POSTED");
                return FakeResponse::json(done);
            });
        });
        auto* approvals = new ApprovalsScreen(p.x.controller(), p.x.window.get(), {.period = std::chrono::milliseconds(kTabroNeverMs)});
        p.x.window->layout()->addWidget(approvals);
        approvals->show();
        p.loaded();
        // The expense has to be on both lists at the start, or its absence at the end would prove
        // nothing.
        QTRY_VERIFY(approvals->items().has_value() && p.x.find(u"approval-expense-tx1"_s));
        QTRY_COMPARE(p.partText(u"waitingAct-approvals-expense-tx1"_s), u"Провести"_s);
        QCOMPARE(p.x.controller().waitingCount(), 10);
        QTRY_VERIFY(p.screen->accountantDay() && p.screen->accountantDay()->counters.value(0).count == 1);
        // Everything must be answered before the reads are counted, for the same reason as in the
        // test of the till requests.
        QVERIFY(allAnswered(*p.x.f->controller->api().client()));
        const int decisions = decisionReads(p.x);
        const int listReads = p.x.gets(u"/financial-transactions"_s);

        if (onToday)
            QVERIFY(p.press(u"waitingAct-approvals-expense-tx1"_s));
        else
            QVERIFY(p.x.press(u"approve-expense-tx1"_s));
        QTRY_COMPARE(p.x.f->server.count("POST", kApi + u"/financial-transactions/tx1/post"_s), 1);
        // Here the rows do have to disappear, from the painted list of the today page and from the
        // widgets of the approvals page.
        QTRY_VERIFY(!p.row(u"waiting-approvals-expense-tx1"_s));
        QTRY_VERIFY(!p.x.find(u"approval-expense-tx1"_s));
        QTRY_VERIFY(allAnswered(*p.x.f->controller->api().client()));
        QCOMPARE(p.x.controller().waitingCount(), 9);
        QTRY_VERIFY(p.screen->accountantDay()->counters.value(0).count == 0);
        // Each list read itself once more: the one that posted after its own answer, the other
        // because it was told.
        QCOMPARE(decisionReads(p.x), decisions + 1);
        // One more read and not two: the page that posted also hears the announcement and must not
        // read again because of it.
        QCOMPARE(p.x.gets(u"/financial-transactions"_s), listReads + 1);
        delete approvals;
    }

    // Each row names a button and the request it has to send: the id of the entry goes into the
    // path, and the press itself settles the matter without opening a place.
    void directActions_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("path");
        QTest::newRow("take a problem") << u"waitingAct-problems-p1"_s << u"/problems/p1/take"_s;
        QTest::newRow("confirm a till request") << u"waitingAct-till-approvals-tr1"_s << u"/approval-requests/tr1/approve"_s;
    }
    void directActions() {
        QFETCH(QString, button);
        QFETCH(QString, path);
        // Holds the answer to the POST so that the time between press and answer can be looked at.
        FakeHold gate;
        TodayPage p(kActingRights, [&](FakeServer& s) {
            s.on("POST", kApi + path, FakeResponse::json(Obj{{"ok", true}}).held(gate));
        });
        p.loaded();
        QTRY_VERIFY(p.x.find(u"today.numbers"_s));
        const int reads = decisionReads(p.x);
        // press() returns false when the button is missing or at rest. The second call a few lines
        // down relies on this: until the answer comes the same button must not take another press.
        QVERIFY(p.press(button));
        QVERIFY(gate.waitForRequest());
        // One request per press.
        QVERIFY(!p.press(button));
        gate.release();
        QTRY_COMPARE(p.x.message(), u"Ответ записан"_s);
        // A confirmed action reads the decisions again, once, and does not wait for the next poll.
        QTRY_COMPARE(decisionReads(p.x), reads + 1);
        QCOMPARE(p.x.f->server.count("POST", kApi + path), 1);
    }

    void failedAction() {
        TodayPage p(kActingRights, [](FakeServer& s) {
            // The 409 carries a message of the server's own, and that text is what the user has to
            // see.
            s.on("POST", kApi + u"/problems/p1/take"_qs, FakeResponse::error(409, u"TAKEN"_s, u"Проблему уже взяли"_s));
        });
        p.loaded();
        const int reads = decisionReads(p.x);
        QVERIFY(p.press(u"waitingAct-problems-p1"_s));
        QTRY_COMPARE(p.x.message(), u"Проблему уже взяли"_s);
        // Lets everything finish first, so that a re-read started by mistake would be in the
        // count.
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        QVERIFY(queuedWorkDone());
        QCOMPARE(decisionReads(p.x), reads);
        // After a refusal the button has to become usable again, or the user could not try once
        // more.
        QTRY_VERIFY(p.partEnabled(u"waitingAct-problems-p1"_s));
    }

    void documentReloads() {
        TodayPage p;
        p.loaded();
        const int reads = decisionReads(p.x);
        // A tap on the draft's row does the opening, without its button.
        p.tap(u"today.toPost-d1"_s);
        DocumentScreen* document = nullptr;
        QTRY_VERIFY((document = p.x.find<DocumentScreen>()));
        QCOMPARE(document->documentId(), u"d1"_s);
        // The visit is recorded.
        QCOMPARE(p.x.controller().recent().entries().first().documentId, std::optional<QString>(u"d1"_s));
        // Opening the document is not yet a reason to read the decisions; closing its window is,
        // because the draft may have been changed there.
        QCOMPARE(decisionReads(p.x), reads);
        closeWindowOf(document);
        QTRY_COMPARE(decisionReads(p.x), reads + 1);
    }

    // Poll, pull and language loads answered newest first: the newest stays.
    void outOfOrder() {
        FakeHold first, second, third;
        TodayPage p(kTodayRights, [&](FakeServer& s) {
            // Queued answers are handed out in the order of the requests. The first load thus gets
            // one problem, the poll two and F5 three, and the number of rows on the page tells
            // whose answer it shows.
            s.queue("GET", kApi + u"/me/decisions"_qs, FakeResponse::json(onlyProblems(1, 1)).held(first));
            s.queue("GET", kApi + u"/me/decisions"_qs, FakeResponse::json(onlyProblems(2, 2)).held(second));
            s.queue("GET", kApi + u"/me/decisions"_qs, FakeResponse::json(onlyProblems(3, 3)).held(third));
        });
        // Each request has to reach the server before the next load is started, otherwise the
        // answers could go to the wrong loads.
        QVERIFY(first.waitForRequest());
        QVERIFY(pausePasses(p.screen->pollTimer()));
        QVERIFY(second.waitForRequest());
        // The key press has to reach the screen, so its window is made active and the screen takes
        // the focus.
        p.x.window->activateWindow();
        p.screen->setFocus();
        QTest::keyClick(p.screen, Qt::Key_F5);
        QVERIFY(third.waitForRequest());
        // The newest answer goes out first. The two older ones follow and must change neither the
        // rows nor the badge.
        third.release();
        QTRY_COMPARE(p.keys(u"waiting-"_s).size(), 3);
        second.release();
        first.release();
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        QVERIFY(queuedWorkDone());
        QTRY_COMPARE(p.keys(u"waiting-"_s).size(), 3);
        QCOMPARE(p.x.controller().waitingCount(), 3);

        // A language switch reloads too, and its answer wins over an older poll's.
        FakeHold poll, language;
        // The same idea for the second half: the poll is asked first and gets four problems, the
        // language load comes second and gets five.
        p.x.server().queue("GET", kApi + u"/me/decisions"_qs, FakeResponse::json(onlyProblems(4, 4)).held(poll));
        p.x.server().queue("GET", kApi + u"/me/decisions"_qs, FakeResponse::json(onlyProblems(5, 5)).held(language));
        QVERIFY(pausePasses(p.screen->pollTimer()));
        QVERIFY(poll.waitForRequest());
        setAppStrings(stringsFor(u"kk"_s));
        // Started without waiting, so that the test can go on to watch for the reload while the
        // older poll's answer is still held.
        spawn(p.x.controller().language().choose(u"kk"_s));
        tabroAnnounceLanguage();
        QVERIFY(language.waitForRequest());
        language.release();
        QTRY_COMPARE(p.keys(u"waiting-"_s).size(), 5);
        poll.release();
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        QVERIFY(queuedWorkDone());
        QTRY_COMPARE(p.keys(u"waiting-"_s).size(), 5);
        // The row that stays is in Kazakh too, so the late poll brought back neither its data nor
        // the old words.
        QCOMPARE(p.text(u"waiting-problems-p1"_s, u"todayRowKind"_s), stringsFor(u"kk"_s).waitingKind(u"problems"_s));
        setAppStrings(stringsFor(u"ru"_s));
        tabroAnnounceLanguage();
    }

    void pollsWhileShown() {
        TodayPage p;
        p.loaded();
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        const int reads = decisionReads(p.x);
        p.screen->hide();
        // The pause runs out while the page is hidden, and this must not lead to a request.
        QVERIFY(pausePasses(p.screen->pollTimer()));
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        QCOMPARE(decisionReads(p.x), reads);
        p.screen->show();
        QVERIFY(pausePasses(p.screen->pollTimer()));
        // Showing the page and one pass of the timer make one read together, not one each.
        QTRY_COMPARE(decisionReads(p.x), reads + 1);
    }

    // Rows are painted: a poll that brings what is shown leaves every widget of the page as it
    // is, and one that brings more rows makes no widget for them.
    void pollMakesNoRowWidgets() {
        TodayPage p;
        p.loaded();
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        QVERIFY(queuedWorkDone());
        // Remembers every widget of the page in a pointer that turns null on deletion. The count
        // compared below would miss a widget replaced by a new one; these pointers would not.
        QList<QPointer<QWidget>> before;
        for (QWidget* w : p.screen->findChildren<QWidget*>())
            before << w;
        // Looks the block up on each call, so the number stays right even if the block has been
        // made anew.
        const auto answerWidgets = [&p] { return p.x.find(u"today.answer"_s)->findChildren<QWidget*>().size(); };
        const qsizetype answerBefore = answerWidgets();
        QCOMPARE(p.keys(u"waiting-"_s).size(), 6);

        QVERIFY(pausePasses(p.screen->pollTimer()));
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        QVERIFY(queuedWorkDone());
        // The poll brought the same answer as before, so no widget may have been added or taken
        // away.
        QCOMPARE(p.screen->findChildren<QWidget*>().size(), before.size());
        QVERIFY(std::all_of(before.begin(), before.end(), [](const QPointer<QWidget>& w) { return !w.isNull(); }));

        // Twelve problems in place of the mixed answer: the list grows from six rows to its limit
        // of eight and gains a link, all painted by the widgets already there.
        p.x.server().queue("GET", kApi + u"/me/decisions"_qs, FakeResponse::json(onlyProblems(12, 12)));
        QVERIFY(pausePasses(p.screen->pollTimer()));
        QTRY_COMPARE(p.keys(u"waiting-"_s).size(), 8);
        QCOMPARE(p.partText(u"today.more-problems"_s), u"Ещё 4: открыть раздел"_s);
        QCOMPARE(answerWidgets(), answerBefore);
    }

    void firstFailure() {
        TodayPage p(kTodayRights, [](FakeServer& s) {
            // Only the first request fails. The fixture's standing route answers the next one,
            // which is what lets the retry succeed.
            s.queue("GET", kApi + u"/me/decisions"_qs, FakeResponse::error(500, u"BROKEN"_s));
        });
        QTRY_VERIFY(p.x.find(u"todayRetry"_s));
        QVERIFY(p.screen->failed());
        // With no earlier answer to fall back on, the retry offer takes the place of the list.
        QVERIFY(!p.x.find(u"todayList"_s));
        QVERIFY(p.x.press(u"todayRetryButton"_s));
        p.loaded();
        QVERIFY(!p.x.find(u"todayRetry"_s));
        // A later failure keeps the list and says nothing.
        p.x.server().queue("GET", kApi + u"/me/decisions"_qs, FakeResponse::error(500, u"BROKEN"_s));
        QVERIFY(pausePasses(p.screen->pollTimer()));
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        QVERIFY(queuedWorkDone());
        // The rows of the last good answer stay, and neither the retry offer nor a message
        // appears, so a poll that fails now and then does not disturb the user.
        QVERIFY(p.row(u"waiting-problems-p1"_s));
        QVERIFY(!p.x.find(u"todayRetry"_s));
        QCOMPARE(p.x.message(), QString());
    }

    void malformedAnswer() {
        TodayPage p(kTodayRights, [](FakeServer& s) {
            // The one problem in the list has no fields, not even an id. The answer as a whole is
            // then treated like a failed first load, and no half-read row is shown.
            s.on("GET", kApi + u"/me/decisions"_qs, FakeResponse::json(Obj{{"problems", group(1, {Obj{}})}}));
        });
        QTRY_VERIFY(p.x.find(u"todayRetry"_s));
    }

    // After a switch to Kazakh the server's texts on the page (the figures' names, the
    // accountant's counters, the problems' titles) come back in Kazakh from the stand-in's samples.
    void kazakhServerTexts() {
        TodayPage p(kTodayRights, [](FakeServer& s) {
            routeToStandIn(s, {.methods = {"GET"},
                               .paths = {u"/me"_s, u"/restaurants"_s, u"/cities"_s, u"/me/decisions"_s,
                                         u"/control/dashboard"_s, u"/accountant-day"_s},
                               .base = kApi});
        });
        p.loaded();
        // Collects the visible labels of a block and looks the block up each time, because a
        // reload may replace it. Hidden labels are left out so that old text does not count as
        // shown.
        const auto labels = [&p](const QString& block) {
            QStringList out;
            if (QWidget* holder = p.x.find(block))
                for (const QLabel* label : holder->findChildren<QLabel*>())
                    if (label->isVisibleTo(p.x.window.get()))
                        out << label->text();
            return out;
        };
        // The Russian texts have to be seen first; only then does their change to Kazakh show that
        // the data was loaded again.
        QTRY_VERIFY(labels(u"today.numbers"_s).contains(u"Время приготовления"_s));
        QTRY_VERIFY(labels(u"today.accountant"_s).contains(u"Расходы ждут проведения"_s));
        setAppStrings(stringsFor(u"kk"_s));
        // The texts checked here come from the server, so the switch of the application's own
        // strings is not enough: the controller has to take the new language too.
        spawn(p.x.controller().language().choose(u"kk"_s));
        tabroAnnounceLanguage();
        // On failure the labels that were found are printed, since a missing text says little by
        // itself.
        QTRY_VERIFY2(labels(u"today.numbers"_s).contains(u"Дайындау уақыты"_s), qPrintable(labels(u"today.numbers"_s).join(u" | ")));
        for (const QString& shown : {u"Мерзімінде жеткізу"_s, u"Кешіккен тапсырыстар"_s, u"Бас тартулар"_s})
            QVERIFY2(labels(u"today.numbers"_s).contains(shown), qPrintable(shown));
        QTRY_VERIFY(labels(u"today.accountant"_s).contains(u"Шығыстар өткізуді күтуде"_s));
        QVERIFY(labels(u"today.accountant"_s).contains(u"Минустағы шоттар"_s));
        QVERIFY(!labels(u"today.accountant"_s).contains(u"Расходы ждут проведения"_s));
        // The problems are painted rows and have no labels, so they are read through text().
        QTRY_COMPARE(p.text(u"waiting-problems-pb-cash"_s, u"todayRowTitle"_s), u"Кассадағы айырма"_s);
        QCOMPARE(p.text(u"waiting-problems-pb-ask"_s, u"todayRowTitle"_s), u"Себепсіз есептен шығару"_s);
        setAppStrings(stringsFor(u"ru"_s));
        tabroAnnounceLanguage();
    }

    void widths_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sideBySide");
        // The limit lies at 900: one width is well above it and the other just one pixel below.
        QTest::newRow("1200") << 1200 << true;
        QTest::newRow("899") << 899 << false;
    }
    void widths() {
        QFETCH(int, width);
        TodayPage p(kTodayRights, {}, true, width);
        p.loaded();
        QTRY_VERIFY(p.x.find(u"today.numbers"_s));
        QTRY_COMPARE(p.screen->sideBySide(), QTest::currentDataTag() == QByteArray("1200"));
        // Blocks are made anew as the page lays itself out: each read finds them again.
        const auto sent = [&p] { return p.x.find(u"today.sent"_s); };
        const auto answer = [&p] { return p.x.find(u"today.answer"_s); };
        if (p.screen->sideBySide()) {
            // The side column has a fixed width of 340 and starts to the right of where the main
            // column ends. Positions are mapped to the screen because the blocks do not share a
            // direct parent for certain.
            QTRY_COMPARE(sent()->width(), 340);
            QTRY_VERIFY(sent()->mapTo(p.screen, QPoint()).x() >
                        answer()->mapTo(p.screen, QPoint()).x() + answer()->width());
        } else {
            // In one column the order is from top to bottom, with the sent documents below the
            // decisions.
            QTRY_VERIFY(sent()->mapTo(p.screen, QPoint()).y() > answer()->mapTo(p.screen, QPoint()).y());
        }
        // Laid out with every answer in, the page holds still: no redraw follows its own scroll bar.
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        QVERIFY(queuedWorkDone());
        const auto body = [&p] { return p.x.find<QScrollArea>(u"todayList"_s)->widget(); };
        // Remembers the content widget of the scroll area. A redraw would put another in its
        // place, which the pointer and the comparison after three more turns would show.
        const QPointer<QWidget> page = body();
        for (int turn = 0; turn < 3; ++turn)
            QVERIFY(queuedWorkDone());
        QVERIFY(page);
        QVERIFY(body() == page.data());
    }

    void columns_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("columns");
        // The first two rows show that the class of the page decides and not the space alone: 800
        // pixels on a wide page give four columns, 879 on a medium one give two. The others mark
        // the lower limit: 312 is just enough for two columns, 311 is not, and at a text scale of
        // 1.2 the same 312 holds one.
        QTest::newRow("wide page") << kWideWidthFrom << 800 << 1.0 << 4;
        QTest::newRow("medium page") << kWideWidthFrom - 1 << 879 << 1.0 << 2;
        QTest::newRow("312") << 500 << 312 << 1.0 << 2;
        QTest::newRow("311") << 500 << 311 << 1.0 << 1;
        QTest::newRow("312 at 1.2") << 500 << 312 << 1.2 << 1;
    }
    void columns() {
        QFETCH(int, page);
        QFETCH(int, width);
        QFETCH(double, scale);
        QTEST(TodayScreen::columnsFor(widthClassOf(page), width, scale), "columns");
    }

    // The page's width class over the text scale decides the columns of the quick actions: four
    // from a wide page, two on a medium one (a 1024 window beside the navigation) and on a
    // wide window at a larger text.
    void theColumnsFollowThePagesWidthClass_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("inARow");
        QTest::newRow("760") << 760 << 1.0 << 2;
        // There are three quick actions, so a wide page with room for four columns shows all three
        // in one row.
        QTest::newRow("900") << kWideWidthFrom << 1.0 << 3;
        QTest::newRow("1336") << 1336 << 1.0 << 3;
        // The window is wide in pixels, but 1120 / 1.25 = 896 is below 900, so the page is treated
        // as medium and the third action wraps.
        QTest::newRow("1120 at 1.25") << 1120 << 1.25 << 2;
    }
    void theColumnsFollowThePagesWidthClass() {
        QFETCH(int, width);
        QFETCH(double, scale);
        QFETCH(int, inARow);
        // The scale is set before the page is built, so that it is laid out with it from the
        // start.
        TabroTextScale::setFactor(scale);
        // Puts the scale back however the test ends, including the early return of a failed check.
        const auto plainScale = qScopeGuard([] { TabroTextScale::setFactor(1.0); });
        TodayPage p;
        p.loaded();
        // The page is built at the fixture's 1280 and brought to its width here, so the columns
        // also have to follow a resize across the limit.
        p.x.window->resize(width, 800);
        QTRY_COMPARE(p.screen->width(), width);
        QVERIFY(queuedWorkDone());
        const QStringList keys{u"quick-newReceipt"_s, u"quick-newWriteOff"_s, u"quick-acceptTills"_s};
        QTRY_COMPARE(p.keys(u"quick-"_s), keys);
        const int top = p.x.find(keys.first())->mapTo(p.screen, QPoint()).y();
        // Tiles in the same row share their top edge, so those level with the first one make up
        // the first row.
        const auto inFirstRow = std::count_if(keys.begin(), keys.end(), [&](const QString& key) {
            return p.x.find(key)->mapTo(p.screen, QPoint()).y() == top;
        });
        QCOMPARE(int(inFirstRow), inARow);
    }

    // A resize within the page's width class keeps the quick and figure tiles and gives them
    // their new width; the columns stay as the class decides.
    void aResizeWithinTheClassKeepsTheTiles() {
        TodayPage p;
        p.loaded();
        // Both widths of this test, 1200 and 1500, are in the wide class; the fixture's own 1280
        // is left first so that the start is well defined.
        p.x.window->resize(1200, 800);
        QTRY_COMPARE(p.screen->width(), 1200);
        QVERIFY(queuedWorkDone());
        QTRY_VERIFY(p.x.find(u"quick-newReceipt"_s) && p.x.find(u"today.numbers"_s));
        const QPointer<QWidget> quick = p.x.find(u"quick-newReceipt"_s);
        const QPointer<QWidget> numbers = p.x.find(u"today.numbers"_s);
        const QPointer<KpiTile> figure = numbers->findChild<KpiTile*>();
        QVERIFY(figure);
        // The widths are kept as plain numbers, since the same tiles are measured again after the
        // resize.
        const int quickWidth = quick->width();
        const int figureWidth = figure->width();

        p.x.window->resize(1500, 800);
        QTRY_COMPARE(p.screen->width(), 1500);
        QVERIFY(queuedWorkDone());
        // The old pointer must still be alive and the lookup by name must lead to the same widget,
        // so the tile was stretched and not replaced.
        QVERIFY(quick && p.x.find(u"quick-newReceipt"_s) == quick);
        QVERIFY(numbers && p.x.find(u"today.numbers"_s) == numbers);
        QVERIFY(figure && numbers->findChild<KpiTile*>() == figure);
        QVERIFY(quick->width() > quickWidth);
        QVERIFY(figure->width() > figureWidth);
    }

    void closedMidLoad() {
        // Keeps the first load open, so that the screen is closed while it still waits for its
        // answer.
        FakeHold gate;
        TodayPage p(kTodayRights, [&](FakeServer& s) {
            s.on("GET", kApi + u"/me/decisions"_qs, FakeResponse::json(fullDecisions()).held(gate));
        });
        QVERIFY(closedWhileHeld(p.screen, gate));
        // The held answer arrives after the screen has gone. Waiting for it and for the queued
        // work makes any code that still reaches for the screen run inside this test and not in a
        // later one.
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        QVERIFY(queuedWorkDone());
    }
};

TABRO_TEST(TodayScreenTest)
#include "today_screen_test.moc"
