// The payroll page against the fake server: the actions each status, right and scope offer and
// what they send, the period shown first, the requested line, the blocking notice, the tiles,
// the table, the control window, the export and pages closed while their answers wait.
#include "payroll_fixture.h"
#include "test_main.h"
#include "i18n/common/strings.h"
#include "native/tabro_clipboard.h"
#include "ui/common/plain_table.h"
#include "ui/common/tile_grid.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/overlay.h"
#include "log_capture.h"
#include "app_language.h"
#include "kit_test_theme.h"
#include "kept_widgets.h"
#include "stand_in_sample.h"
#include "screen_harness.h"
#include "ui/common/windows/window_area.h"
#include "ui/common/windows/window_frame.h"

#include <QStackedWidget>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalSpy>

#include <memory>

using namespace Qt::StringLiterals;
using namespace payroll_fixture;

namespace {
// Managing is given together with viewing, so a test that swaps this list for kView takes away the
// one right to act and leaves the page readable.
const QStringList kManage{u"payroll.view"_s, u"payroll.manage"_s};
const QStringList kView{u"payroll.view"_s};

// Serves one period with the lines l1 and l2, in that order; tests rely on l1 being the line
// chosen at first. The last pattern gives one and the same breakdown for both lines, so a test
// tells them apart by the path asked and not by the content.
void onePeriod(FakeServer& s, const Obj& p, const Arr& warnings = {}) {
    s.on("GET", kPeriods, FakeResponse::json(items(Arr{p})));
    // The path is built from the period's own id, so the list and the detail cannot name different
    // periods.
    s.on("GET", kPeriods + u'/' + p.value("id").toString(),
         FakeResponse::json(detail(p, Arr{line("l1", "Аружан Бекова"), line("l2", "Даулет Смагулов")}, warnings)));
    s.on("GET", kPeriods + u"/*/lines/*"_s, FakeResponse::json(lineDetail()));
}

// Collects the texts of the labels below the widget at any depth, hidden ones too. If the widget
// is itself a label, its own text is not among them.
QStringList shownWords(const QWidget* widget) {
    QStringList out;
    for (const QLabel* label : widget->findChildren<QLabel*>())
        out << label->text();
    return out;
}

// Switches to the whole network's view and waits until the period is shown in it.
bool switchToNetwork(PayrollPage& p) {
    // The spy has to exist before the press, or a quick answer could be signalled before anyone
    // counts it.
    QSignalSpy shown(p.screen, &PayrollScreen::loaded);
    QWidget* segment = p.find(u"scope-true"_s);
    // A page without the scope switch gives false, so the caller's check fails at its own line
    // instead of this helper pressing a null widget.
    if (!segment)
        return false;
    pressControl(segment);
    // The page shows the period, then reads its chosen line, whose answer redraws the page: a
    // press made before it lands may meet the menu of a head that is going.
    return tabroWaitFor([&] { return shown.count() > 0; }, kTabroTestWaitMs) && p.screen->network() &&
           allAnswered(*p.x.controller().api().client());
}

// The page over a closed period with its control window open on the answer given; none when the
// window did not open.
std::unique_ptr<PayrollPage> controlOpened(const QJsonObject& answer) {
    // The answer is captured by value, so the route does not depend on how long the caller's
    // object lives. The page has just the viewing right, which is enough to open the control
    // window.
    auto p = std::make_unique<PayrollPage>(kView, [answer](FakeServer& s) {
        onePeriod(s, period(u"p1"_s, u"CLOSED"_s));
        s.on("GET", kPeriods + u"/p1/control"_s, FakeResponse::json(answer));
    });
    if (!p->shows(u"p1"_s))
        return nullptr;
    p->pick(u"payrollControl"_s);
    if (!tabroWaitFor([&] { return p->find(u"control"_s) != nullptr; }, kTabroTestWaitMs))
        return nullptr;
    return p;
}
} // namespace

// Each page test fills a fake server in a callback, opens the page over it, waits until the period
// is shown, then presses parts by their keys and compares what is on screen with the requests the
// server counted. Tests that expect nothing to be sent first let queued work finish, since a zero
// read too early proves little. Formatting rules are checked on the page's static functions with
// records read from small objects.
class PayrollScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows vary the status, the managing right, the scope and the number of problem shifts.
    // Approving is offered for a draft and a calculated period, reopening and closing for an
    // approved one, and nothing for a closed one. The calculate item is in the menu as long as
    // approving is offered with the right to manage.
    void actionsByStatusRightAndScope_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("manage");
        QTest::addColumn<bool>("network");
        QTest::addColumn<int>("problems");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<bool>("approveEnabled");
        QTest::addColumn<QStringList>("menu");
        const QStringList all{u"payrollControl"_s, u"payrollCalculate"_s, u"payrollCsv"_s};
        const QStringList plain{u"payrollControl"_s, u"payrollCsv"_s};
        // A draft shows the approve button but disabled: it has to be calculated first.
        QTest::newRow("draft") << u"DRAFT"_s << true << false << 0 << QStringList{u"approve"_s} << false << all;
        // The button is enabled in a branch's view too, although pressing it there sends nothing;
        // approvingFromABranchSendsNothing covers what the press does.
        QTest::newRow("calculated, branch") << u"CALCULATED"_s << true << false << 0 << QStringList{u"approve"_s}
                                            << true << all;
        QTest::newRow("calculated, network") << u"CALCULATED"_s << true << true << 0 << QStringList{u"approve"_s}
                                             << true << all;
        // The same state as the row above but for two problem shifts, which are enough to disable
        // approving.
        QTest::newRow("calculated with problems") << u"CALCULATED"_s << true << true << 2
                                                  << QStringList{u"approve"_s} << false << all;
        // No approve button is expected here, so the false after the list is not compared with
        // anything.
        QTest::newRow("approved") << u"APPROVED"_s << true << false << 0
                                  << QStringList{u"reopen"_s, u"closePayroll"_s} << false << plain;
        QTest::newRow("closed") << u"CLOSED"_s << true << true << 0 << QStringList() << false << plain;
        QTest::newRow("calculated, no right") << u"CALCULATED"_s << false << true << 0 << QStringList() << false
                                              << plain;
    }
    void actionsByStatusRightAndScope() {
        QFETCH(QString, status);
        QFETCH(bool, manage);
        QFETCH(bool, network);
        QFETCH(int, problems);
        QFETCH(QStringList, buttons);
        QFETCH(bool, approveEnabled);
        QFETCH(QStringList, menu);
        // Zero problems gives no warning at all, not a warning that counts zero shifts.
        const Arr warnings = problems ? Arr{problemShifts(problems)} : Arr{};
        PayrollPage p(manage ? kManage : kView, [&](FakeServer& s) { onePeriod(s, period(u"p1"_s, status), warnings); });
        QVERIFY(p.shows(u"p1"_s));
        // The page opens in the branch's view, so just the rows for the network need a switch.
        if (network)
            QVERIFY(switchToNetwork(p));
        QCOMPARE(p.screen->network(), network);
        // The keys are tried in a fixed order, and the expected lists must follow it: reopen
        // stands before closePayroll.
        QStringList shown;
        for (const QString& key : {u"approve"_s, u"reopen"_s, u"closePayroll"_s})
            if (p.visible(key))
                shown << key;
        QCOMPARE(shown, buttons);
        // The button is asked for its state after the list has shown that it exists; for the other
        // rows there is no button to ask.
        if (buttons.contains(u"approve"_s))
            QCOMPARE(p.x.button(u"approve"_s)->isEnabled(), approveEnabled);
        QCOMPARE(p.visible(u"payrollBlocked"_s), problems > 0);
        QCOMPARE(p.menuItems(), menu);
        if (menu.contains(u"payrollCalculate"_s)) {
            auto* item = p.find<QAbstractButton>(u"menu-payrollCalculate"_s);
            // The menu item may be a button with a text or another widget that carries its words
            // as the accessible name, and both are read. The menu must still be open from the
            // menuItems call above.
            const QString label = item ? item->text() : p.find(u"menu-payrollCalculate"_s)->accessibleName();
            // The first calculation and a repeated one have different words; of the statuses that
            // offer the item, the draft alone gets the first.
            QCOMPARE(label, status == u"DRAFT"_s ? u"Рассчитать"_s : u"Пересчитать"_s);
        }
    }

    void approvingFromABranchSendsNothing() {
        PayrollPage p(kManage, [](FakeServer& s) { onePeriod(s, period(u"p1"_s, u"CALCULATED"_s)); });
        QVERIFY(p.shows(u"p1"_s));
        QVERIFY(p.x.press(u"approve"_s));
        auto* approve = p.find<TabroButton>(u"approve"_s);
        // The press is answered by a hint on the button about what is missing, so the button must
        // stay pressable for the user to learn the reason.
        QTRY_VERIFY(approve->showingMissing());
        QCOMPARE(approve->params().missing, std::optional(u"Утверждается из вида всей сети"_s));
        // A request sent late would escape the count, so queued work is finished before zero is
        // compared.
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.x.server().count("POST", kPeriods + u"/p1/approve"_s), 0);
    }

    // A row names either a button to press or a menu item to pick, and leaves the other empty. An
    // empty message means that the text shown on success is not checked.
    void actionsSendShowAndReloadOnce_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("approve") << u"CALCULATED"_s << u"approve"_s << QString() << u"/p1/approve"_s << Obj()
                                 << u"Период утверждён"_s;
        QTest::newRow("calculate") << u"DRAFT"_s << QString() << u"payrollCalculate"_s << u"/p1/calculate"_s << Obj()
                                   << u"Период рассчитан"_s;
        QTest::newRow("close") << u"APPROVED"_s << u"closePayroll"_s << QString() << u"/p1/close"_s << Obj()
                               << u"Период закрыт"_s;
        // The body holds the reason without the spaces that the test types around it.
        QTest::newRow("reopen") << u"APPROVED"_s << u"reopen"_s << QString() << u"/p1/reopen"_s
                                << Obj{{"reason", "ошибка в табеле"}} << QString();
    }
    void actionsSendShowAndReloadOnce() {
        QFETCH(QString, status);
        QFETCH(QString, press);
        QFETCH(QString, menuItem);
        QFETCH(QString, path);
        QFETCH(QJsonObject, body);
        QFETCH(QString, message);
        // Each action runs twice on a new page, once accepted and once refused with 422, so that
        // both ends are held to the same single request.
        for (const bool fails : {false, true}) {
            PayrollPage p(kManage, [&](FakeServer& s) {
                onePeriod(s, period(u"p1"_s, status));
                s.on("POST", kPeriods + path,
                     fails ? FakeResponse::error(422, u"PERIOD_LOCKED"_s, u"Период уже изменён"_s)
                           : FakeResponse::json(period(u"p1"_s, status)));
            });
            QVERIFY(p.shows(u"p1"_s));
            // Approving is sent from the whole network's view alone; without the switch the press
            // would give just the hint.
            if (press == u"approve"_s)
                QVERIFY(switchToNetwork(p));
            // Taken after the switch, whose own reading of the periods would otherwise be counted
            // as the action's reload.
            const int reads = p.periodReads();
            if (!menuItem.isEmpty())
                p.pick(menuItem);
            else
                QVERIFY(p.x.press(press));
            if (press == u"reopen"_s) {
                QTRY_VERIFY(p.find<QLineEdit>(u"reason"_s));
                // The text goes in with spaces on both sides, and the body compared below has
                // none, so the page trims the reason before sending it.
                p.find<QLineEdit>(u"reason"_s)->insert(u"  ошибка в табеле "_s);
                QVERIFY(p.x.press(u"confirmReason"_s));
            }
            QVERIFY(p.x.server().waitForRequest("POST", kPeriods + path));
            // Comparing the whole list of bodies also shows that the action was sent exactly once.
            QCOMPARE(p.x.bodies("POST", u"/payroll-periods"_s + path), QList<QJsonObject>{body});
            if (fails) {
                // A refusal shows the server's own words and reloads nothing: the count of reads
                // stays where it was.
                QTRY_COMPARE(p.x.message(), u"Период уже изменён"_s);
                QVERIFY(queuedWorkDone());
                QCOMPARE(p.periodReads(), reads);
            } else {
                QTRY_COMPARE(p.periodReads(), reads + 1);
                // The period itself is read once at opening and once after the action, which makes
                // 2. Approving adds 1 for the switch to the network, and the comparison in
                // brackets gives that 1 as a bool.
                QVERIFY(p.x.server().waitForRequest("GET", kPeriods + u"/p1"_s, 2 + (press == u"approve"_s)));
                if (!message.isEmpty())
                    QCOMPARE(p.x.message(), message);
                // Waiting again and comparing the same number catches a second reload that would
                // start after the first.
                QVERIFY(queuedWorkDone());
                QCOMPARE(p.periodReads(), reads + 1);
            }
        }
    }

    void dismissedReasonSendsNothing() {
        PayrollPage p(kManage, [](FakeServer& s) { onePeriod(s, period(u"p1"_s, u"APPROVED"_s)); });
        QVERIFY(p.shows(u"p1"_s));
        QVERIFY(p.x.press(u"reopen"_s));
        QTRY_VERIFY(p.find<QLineEdit>(u"reason"_s));
        QTest::keyClicks(p.find<QLineEdit>(u"reason"_s), u"ok"_s);
        QVERIFY(!p.x.press(u"confirmReason"_s));  // two characters are not a reason
        // Going back closes the question about the reason; the action behind it must then end
        // without a request.
        pressControl(p.find(u"reasonBack"_s));
        QTRY_VERIFY(!p.find(u"reason"_s));
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.x.server().count("POST", kPeriods + u"/p1/reopen"_s), 0);
    }

    // The ids follow the place in the list, p0, p1 and so on, so the expected id tells which entry
    // was picked.
    void firstPeriodShown_data() {
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << QStringList() << QString() << QString();
        // p0 is closed and skipped, and p1 is taken although the draft comes after it: the order
        // of the list decides, not how far the status has come.
        QTest::newRow("first not closed") << QStringList{u"CLOSED"_s, u"APPROVED"_s, u"DRAFT"_s} << QString()
                                          << u"p1"_s;
        // With nothing open left, the page falls back to the first entry.
        QTest::newRow("all closed") << QStringList{u"CLOSED"_s, u"CLOSED"_s} << QString() << u"p0"_s;
        // An asked period wins over the rule, even when it is closed and an open one follows.
        QTest::newRow("asked, though closed") << QStringList{u"CLOSED"_s, u"DRAFT"_s} << u"p0"_s << u"p0"_s;
    }
    void firstPeriodShown() {
        QFETCH(QStringList, statuses);
        QFETCH(QString, asked);
        QFETCH(QString, shown);
        QList<Obj> periods;
        for (int i = 0; i < statuses.size(); ++i)
            periods << period(u"p%1"_s.arg(i), statuses[i]);
        PayrollPage p(kManage, [&](FakeServer& s) { routes(s, periods); }, 1280,
                      asked.isEmpty() ? std::nullopt : std::optional(asked));
        QVERIFY(p.loaded());
        // Naming a period alone leaves the page in the branch's view; naming a line as well opens
        // the network's, as requestedLineOpensOnce checks.
        QVERIFY(!p.screen->network());
        // With no periods the page shows the prompt to choose one and has neither a menu nor an
        // approve button, and nothing below applies.
        if (shown.isEmpty()) {
            QVERIFY(!p.screen->detail());
            QVERIFY(p.visible(u"payrollChoose"_s));
            QVERIFY(!p.find(u"payrollMore"_s));
            QVERIFY(!p.find(u"approve"_s));
            return;
        }
        QVERIFY(p.shows(shown));
        // In the branch's view the request for the period carries the restaurant; in the network's
        // view the query is empty.
        QCOMPARE(p.x.server().requests("GET", kPeriods + u'/' + shown).first().query.toString(), u"restaurantId=r2"_s);
        auto* card = p.find(u"period-"_s + shown);
        QVERIFY(card);
    }

    // Two answers are kept back on purpose of the order: the detail of p0, then the line l1 of p1.
    // By the time they arrive the user has moved on from both, and neither may replace what is
    // shown.
    void theNewestShowingWins() {
        // The holds are declared before the page and so are destroyed after it; the page is never
        // left with an answer tied to a hold that is gone.
        FakeHold periodHold;
        FakeHold lineHold;
        PayrollPage p(kManage, [&](FakeServer& s) {
            routes(s, {period(u"p0"_s, u"DRAFT"_s), period(u"p1"_s, u"CALCULATED"_s)});
            s.on("GET", kPeriods + u"/p0"_s,
                 FakeResponse::json(detail(period(u"p0"_s, u"DRAFT"_s), Arr{line(u"l0"_s, u"Старый"_s)})).held(periodHold));
            s.on("GET", kPeriods + u"/p1/lines/l1"_s, FakeResponse::json(lineDetail()).held(lineHold));
        });
        // Confirms that p0 was really asked for and is waiting; without this the press on p1 might
        // come before there is any older request to overtake.
        QVERIFY(periodHold.waitForRequest());
        QTRY_VERIFY(p.find(u"period-p1"_s));
        pressControl(p.find(u"period-p1"_s));
        QVERIFY(p.shows(u"p1"_s));
        QVERIFY(lineHold.waitForRequest());
        // The line asked for p1 answers after another line was chosen: it is dropped.
        p.find<TabroTable>(u"payrollTable"_s)->row(1).onTap();
        QTRY_VERIFY(p.screen->lineRequest() && p.screen->lineRequest()->done);
        QCOMPARE(p.screen->lineRequest()->lineId, u"l2"_s);
        periodHold.release();
        lineHold.release();
        // The late answers have to be taken in before the checks, or the test could pass just
        // because they had not arrived yet.
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        QVERIFY(p.shows(u"p1"_s));
        // The choice and the request must both still name l2: an old answer could disturb one and
        // leave the other.
        QCOMPARE(p.screen->selectedLine(), std::optional(u"l2"_s));
        QCOMPARE(p.screen->lineRequest()->lineId, u"l2"_s);
    }

    // The narrow width is one pixel below the bound, the nearest case on that side. The line l9
    // does not exist in the period and must not open a sheet.
    void requestedLineOpensOnce_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("lineId");
        QTest::addColumn<bool>("sheet");
        QTest::newRow("narrow") << kWideWidthFrom - 1 << u"l2"_s << true;
        QTest::newRow("wide") << 1280 << u"l2"_s << false;
        QTest::newRow("narrow, line not in the period") << kWideWidthFrom - 1 << u"l9"_s << false;
    }
    void requestedLineOpensOnce() {
        QFETCH(int, width);
        QFETCH(QString, lineId);
        QFETCH(bool, sheet);
        PayrollPage p(kManage, [](FakeServer& s) { onePeriod(s, period(u"p1"_s, u"CALCULATED"_s)); }, width, u"p1"_s,
                      lineId);
        QVERIFY(p.shows(u"p1"_s));
        // A requested line opens the whole network's view, so the period is read without a
        // restaurant in the query.
        QVERIFY(p.screen->network());
        QVERIFY(p.x.server().requests("GET", kPeriods + u"/p1"_s).first().query.isEmpty());
        // An unknown line falls back to the first one, l1, and the page stays usable.
        QCOMPARE(p.screen->selectedLine(), std::optional(lineId == u"l9"_s ? u"l1"_s : lineId));
        QTRY_VERIFY(p.screen->lineRequest() && p.screen->lineRequest()->done);
        QVERIFY(queuedWorkDone());
        // Counts the sheets in the whole window, so a second one opened over the first would be
        // seen as 2.
        const auto sheets = [&] { return p.x.window->findChildren<QWidget*>(u"payrollSheet"_s).size(); };
        QCOMPARE(sheets(), sheet ? 1 : 0);
        QCOMPARE(p.visible(u"payrollPanel"_s), widthClassOf(width) >= PayrollScreen::kWideFrom);
        // Another load shows the same period again: the line does not open a second time.
        const int reads = p.periodReads();
        // Changing the scope makes the page load again, which is the chance for the request to be
        // carried out a second time.
        p.screen->_setNetwork(false);
        QTRY_COMPARE(p.periodReads(), reads + 1);
        QVERIFY(p.x.server().waitForRequest("GET", kPeriods + u"/p1"_s, 2));
        QVERIFY(queuedWorkDone());
        QCOMPARE(sheets(), sheet ? 1 : 0);
    }

    void blockingNoticeOpensTheTimesheet() {
        // The two warnings take different ways: the problem shifts block approval and go to the
        // notice, whose text counts 3 of them, and the page also shows a separate warning row.
        PayrollPage p(kManage, [](FakeServer& s) { onePeriod(s, period(u"p1"_s, u"CALCULATED"_s), Arr{problemShifts(3), Obj{{"code", "NO_RULE"}, {"message", "Нет правила — у двоих"}}}); },
                      1280, std::nullopt, std::nullopt, true);
        QVERIFY(p.shows(u"p1"_s));
        auto* notice = p.find<TabroNotice>(u"payrollBlocked"_s);
        QVERIFY(notice);
        QStringList texts;
        for (QLabel* label : notice->findChildren<QLabel*>())
            texts << label->text();
        QVERIFY(texts.contains(u"Утвердить нельзя: 3 смены с проблемой"_s));
        QVERIFY(texts.contains(u"Исправьте смены в табеле, потом пересчитайте"_s));
        QVERIFY(p.visible(u"payrollWarning-0"_s));
        QVERIFY(p.x.press(u"openTimesheet"_s));
        // The fixture notes which place the page asked to open, and the button must ask for it
        // exactly once.
        QCOMPARE(p.opened, QStringList{u"staff"_s});
    }

    // A change of language sets new words on the parts shown: the same widgets, the focus kept,
    // the open line's breakdown kept, and nothing read again.
    void aLanguageSwitchKeepsThePage_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("list");
        QTest::newRow("wide") << 1280 << u"payrollTable"_s;
        QTest::newRow("narrow") << kWideWidthFrom - 1 << u"payrollLines"_s;
    }
    void aLanguageSwitchKeepsThePage() {
        QFETCH(int, width);
        QFETCH(QString, list);
        const bool wide = widthClassOf(width) >= PayrollScreen::kWideFrom;
        PayrollPage p(
            kManage, [](FakeServer& s) { onePeriod(s, period(u"p1"_s, u"CALCULATED"_s)); }, width);
        QWidget* more = p.focusedMore(u"p1"_s, wide);
        QVERIFY(more);
        // A QPointer turns null when its widget is destroyed. A widget that was rebuilt therefore
        // fails the comparison below, even if the new one happened to take the old address.
        const QPointer<QWidget> rows = p.find(list);
        const QPointer<QWidget> card = p.find(u"period-p1"_s);
        const QPointer<QWidget> panel = p.find(u"payrollPanel"_s);
        QVERIFY(rows && card);
        // The narrow page has no panel, so its pointer is null before and after the switch, and
        // the later comparison covers both widths.
        QCOMPARE(bool(panel), wide);
        // The number of all requests so far; comparing it at the end shows that new words alone
        // cause no reading.
        const qsizetype sent = p.x.server().requests().size();

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        QVERIFY(queuedWorkDone());
        const FinanceTexts& kk = stringsFor(u"kk"_s).finance();
        QVERIFY(more->hasFocus());
        QCOMPARE(p.find(list), rows.data());
        QCOMPARE(p.find(u"period-p1"_s), card.data());
        QCOMPARE(p.find(u"payrollPanel"_s), panel.data());
        QCOMPARE(more->accessibleName(), kk.more());
        // The card's name also holds other text before the status, so just its end is compared.
        QVERIFY2(card->accessibleName().endsWith(kk.calculatedWaiting()), qPrintable(card->accessibleName()));
        // The wide page is checked through its table heading, a tile and the panel, the narrow one
        // through the status chip.
        if (auto* table = qobject_cast<TabroTable*>(rows.data())) {
            QCOMPARE(table->params().columns[0].caption, kk.employee());
            auto* tile = p.find<TabroMetricCard>(u"payrollStat-accrued"_s);
            QVERIFY(tile && shownWords(tile).contains(kk.accrued()));
            QVERIFY(shownWords(panel).contains(kk.payable()));
        } else {
            auto* chip = p.find<TabroChip>(u"payrollStatusChip"_s);
            QVERIFY(chip);
            QCOMPARE(chip->text(), kk.payrollStatuses().value(u"CALCULATED"_s).value_or(QString()));
        }
        QCOMPARE(p.x.server().requests().size(), sent);
    }

    // A change of theme re-colours the parts shown: the same widgets, the focus kept, the open
    // line's breakdown kept, its names in the new theme's ink.
    void aThemeSwitchKeepsThePage_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("name");
        QTest::newRow("wide") << 1280 << u"payrollTable"_s << u"payrollLineName"_s;
        QTest::newRow("narrow") << kWideWidthFrom - 1 << u"payrollLines"_s << u"payrollPhoneTitle"_s;
    }
    void aThemeSwitchKeepsThePage() {
        QFETCH(int, width);
        QFETCH(QString, list);
        QFETCH(QString, name);
        // The scope starts from a known light theme, so the later step to dark is a real change
        // for each run.
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        const bool wide = widthClassOf(width) >= PayrollScreen::kWideFrom;
        PayrollPage p(
            kManage, [](FakeServer& s) { onePeriod(s, period(u"p1"_s, u"CALCULATED"_s)); }, width);
        QWidget* more = p.focusedMore(u"p1"_s, wide);
        QVERIFY(more);
        // The label with the name is among the kept widgets as well, so its new colour must be set
        // on the same label and not come from a new one.
        const QStringList keys{list, u"period-p1"_s, u"payrollMore"_s, name};
        std::vector<QPointer<QWidget>> kept;
        for (const QString& key : keys)
            kept.emplace_back(p.find(key));
        const QPointer<QWidget> panel = p.find(u"payrollPanel"_s);
        QCOMPARE(bool(panel), wide);

        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(queuedWorkDone());
        // Checks two things for each key: the old widget is still alive, and a search by the key
        // still leads to it.
        for (qsizetype i = 0; i < keys.size(); ++i)
            QVERIFY2(kept[size_t(i)] && p.find(keys[i]) == kept[size_t(i)].data(), qPrintable(keys[i]));
        QCOMPARE(p.find(u"payrollPanel"_s), panel.data());
        QVERIFY(more->hasFocus());
        // Compared with the theme in force now, so a label that kept its light ink would fail.
        QCOMPARE(p.find<QLabel>(name)->palette().color(QPalette::WindowText), TabroTheme::of().neutrals.text);
    }

    void tilesPerRowAndTheirNotes() {
        PayrollPage p(kManage, [](FakeServer& s) { onePeriod(s, period(u"p1"_s, u"CALCULATED"_s)); });
        QVERIFY(p.shows(u"p1"_s));
        auto* grid = p.find<TileGrid>(u"payrollTiles"_s);
        QVERIFY(grid);
        // The number of tiles in a row goes from 4 to 2 between the widths 1000 and 800; three is
        // not used at either.
        QCOMPARE(grid->perRow(1000), 4);
        QCOMPARE(grid->perRow(800), 2);
        // Without a labour block the fourth tile counts the employees.
        QVERIFY(p.find(u"payrollStat-employees"_s));
        QVERIFY(!p.find(u"payrollStat-labor"_s));

        const FinanceTexts& t = stringsFor(u"ru"_s).finance();
        // The period with an id is there because the detail cannot be read without it; the totals
        // are the part under test.
        const auto totals = [](const Obj& json) {
            return PayrollDetail::fromJson(Obj{{"period", Obj{{"id", "p1"}}}, {"totals", json}}).totals;
        };
        // Zero fines and missing fines both give no note, so the tile does not mention fines of
        // nothing. 1500.50 rounds to 1501 in the note.
        QCOMPARE(PayrollScreen::_finesNote(totals(Obj{{"fines", "0.00"}}), t), std::nullopt);
        QCOMPARE(PayrollScreen::_finesNote(totals(Obj()), t), std::nullopt);
        QCOMPARE(PayrollScreen::_finesNote(totals(Obj{{"fines", "1500.50"}}), t),
                 std::optional(u"штрафы 1\u00a0501\u00a0₸"_s));
    }

    // Both ends belong to the target: 30 and 25.00 are a success, 30.01 is a problem and 24.99
    // needs attention. Rows mix numbers and texts, and 25.00 is printed without its empty
    // fraction.
    void laborBand_data() {
        QTest::addColumn<QJsonValue>("pct");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("tone");
        QTest::newRow("above") << QJsonValue("30.01") << u"30,01 %"_s << int(TabroStatus::problem);
        QTest::newRow("top") << QJsonValue(30) << u"30 %"_s << int(TabroStatus::success);
        QTest::newRow("bottom") << QJsonValue("25.00") << u"25 %"_s << int(TabroStatus::success);
        QTest::newRow("below") << QJsonValue("24.99") << u"24,99 %"_s << int(TabroStatus::attention);
        // A null share has its own words and no tone; -1 stands for that in the table, since the
        // column is a plain int.
        QTest::newRow("no revenue") << QJsonValue() << u"нет выручки"_s << -1;
    }
    void laborBand() {
        QFETCH(QJsonValue, pct);
        QFETCH(QString, value);
        QFETCH(int, tone);
        const Obj json{{"pct", pct}, {"targetMinPct", "25"}, {"targetMaxPct", "30"}, {"revenue", "1000000.00"}};
        const std::optional<PayrollLaborCost> cost =
            PayrollDetail::fromJson(Obj{{"period", Obj{{"id", "p1"}}}, {"labor", json}}).labor;
        QVERIFY(cost);
        const PayrollLabor labor = PayrollScreen::_labor(*cost, stringsFor(u"ru"_s).finance());
        QCOMPARE(labor.value, value);
        QCOMPARE(labor.tone ? int(*labor.tone) : -1, tone);
        // The note comes from the targets and the revenue, so it is the same for each row, also
        // for the one without a share.
        QCOMPARE(labor.note, u"цель от 25 до 30 %, выручка 1\u00a0000\u00a0000\u00a0₸"_s);
    }

    // The cells stand in the order of the table's eleven columns, so a moved column has to be
    // moved in each row here.
    void tableCells_data() {
        QTest::addColumn<QJsonObject>("line");
        QTest::addColumn<QStringList>("cells");
        Obj plain = line(u"l1"_s, u"Аружан"_s);
        // No deliveries and nothing withheld leave their cells empty instead of printing zeros,
        // which keeps the figures that matter in sight.
        QTest::newRow("nothing withheld")
            << plain
            << QStringList{u"Аружан"_s, u"Достык"_s, u"10"_s, u"80,5"_s, u"80\u00a0000\u00a0₸"_s, QString(), QString(),
                           u"5\u00a0000\u00a0₸"_s, u"85\u00a0000\u00a0₸"_s, QString(), u"85\u00a0000\u00a0₸"_s};
        // Missing hours leave an empty cell, while a missing bonus amount prints the word for
        // none. The payable is the server's own figure and is not worked out again: it stays 85000
        // beside 1200.40 withheld.
        Obj down = line(u"l1"_s, u"Аружан"_s, u"1200.40"_s);
        down.insert("deliveries", 12);
        down.insert("deliveryAmount", "9600.00");
        down.remove("hours");
        down.remove("bonusAmount");
        QTest::newRow("withheld, deliveries, missing figures")
            << down
            << QStringList{u"Аружан"_s, u"Достык"_s, u"10"_s, QString(), u"80\u00a0000\u00a0₸"_s, u"12"_s,
                           u"9\u00a0600\u00a0₸"_s, u"нет"_s, u"85\u00a0000\u00a0₸"_s, u"\u22121\u00a0200\u00a0₸"_s,
                           u"85\u00a0000\u00a0₸"_s};
        // 1200.50 becomes 1201 where the row above turns 1200.40 into 1200; the minus is added by
        // the page, as the server sends the amount as positive.
        QTest::newRow("withheld rounds half up")
            << line(u"l1"_s, u"Аружан"_s, u"1200.50"_s)
            << QStringList{u"Аружан"_s, u"Достык"_s, u"10"_s, u"80,5"_s, u"80\u00a0000\u00a0₸"_s, QString(), QString(),
                           u"5\u00a0000\u00a0₸"_s, u"85\u00a0000\u00a0₸"_s, u"\u22121\u00a0201\u00a0₸"_s,
                           u"85\u00a0000\u00a0₸"_s};
    }
    void tableCells() {
        QFETCH(QJsonObject, line);
        QFETCH(QStringList, cells);
        QCOMPARE(PayrollScreen::_cells(PayrollLine::fromJson(line), stringsFor(u"ru"_s).finance()), cells);
    }

    void selectedRowStaysMarkedOverAReload() {
        PayrollPage p(kManage, [](FakeServer& s) { onePeriod(s, period(u"p1"_s, u"CALCULATED"_s)); });
        QVERIFY(p.shows(u"p1"_s));
        auto* table = p.find<TabroTable>(u"payrollTable"_s);
        QVERIFY(table);
        QCOMPARE(table->params().columns.size(), size_t(11));
        QVERIFY(table->row(rowOf(table, u"line-l1"_s)).selected);
        // The count before the tap is the base for the wait below, so an earlier request for l2
        // could not satisfy it.
        const int fetches = p.x.server().count("GET", kPeriods + u"/p1/lines/l2"_s);
        table->row(rowOf(table, u"line-l2"_s)).onTap();
        QVERIFY(p.x.server().waitForRequest("GET", kPeriods + u"/p1/lines/l2"_s, fetches + 1));
        const int reads = p.periodReads();
        spawn(p.screen->_load(), u"test"_s);
        QTRY_COMPARE(p.periodReads(), reads + 1);
        QVERIFY(p.x.server().waitForRequest("GET", kPeriods + u"/p1"_s, 2));
        QTRY_VERIFY(p.screen->lineRequest() && p.screen->lineRequest()->done);
        // The table is looked up again after the reload, so the checks do not depend on the old
        // widget having been kept.
        table = p.find<TabroTable>(u"payrollTable"_s);
        QVERIFY(table->row(rowOf(table, u"line-l2"_s)).selected);
        // Checks the other row too: l1 is the first choice of a fresh page, and a reload that
        // forgot the user's choice would mark it again.
        QVERIFY(!table->row(rowOf(table, u"line-l1"_s)).selected);
    }

    void controlWindow_data() {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QStringList>("texts");
        // All four lists are present and empty, and the window then says that everything is ready.
        // The full row starts as a copy of this and fills three of them.
        const Obj empty{{"problemShifts", Arr()}, {"missingRules", Arr()}, {"missingKpi", Arr()},
                        {"changesAfterClose", Arr()}};
        QTest::newRow("all empty") << empty << QStringList{u"controlReady"_s} << QStringList{u"Всё готово к расчёту"_s};
        Obj full = empty;
        // The first shift has a status and a problem, which are joined in one cell; the second has
        // no problem and shows its status alone. The expected texts below cover both.
        full.insert("problemShifts",
                    Arr{Obj{{"employeeName", "Аружан"}, {"restaurantName", "Достык"}, {"businessDate", "2026-03-05"},
                            {"status", "OPEN"}, {"problem", "NOT_CLOSED"}},
                        Obj{{"employeeName", "Даулет"}, {"restaurantName", "Достык"}, {"businessDate", "2026-03-06"},
                            {"status", "CORRECTED"}}});
        full.insert("missingKpi", Arr{Obj{{"restaurantName", "Достык"}, {"label", "Средний чек"},
                                          {"bonusRules", Arr{"Премия А", "Премия Б"}}},
                                      Obj{{"restaurantName", "Абая"}, {"label", "Списания"}, {"bonusRules", Arr()}}});
        full.insert("changesAfterClose",
                    Arr{Obj{{"employeeName", "Мадина"}, {"message", "смена исправлена"}, {"at", "2026-03-02T09:30:00Z"}}});
        QTest::newRow("shifts, indicators, changes")
            << full << QStringList{u"controlProblemShifts"_s, u"controlMissingKpi"_s, u"controlChanges"_s}
            << QStringList{u"05.03.2026"_s, u"Открыта · смена не закрыта"_s, u"Исправлена"_s, u"Премия А, Премия Б"_s};
    }
    void controlWindow() {
        QFETCH(QJsonObject, answer);
        QFETCH(QStringList, parts);
        QFETCH(QStringList, texts);
        const std::unique_ptr<PayrollPage> p = controlOpened(answer);
        QVERIFY(p);
        QWidget* window = p->find(u"control"_s);
        for (const QString& part : parts)
            QVERIFY2(window->findChild<QWidget*>(part), qPrintable(part));
        QStringList shown;
        for (QLabel* label : window->findChildren<QLabel*>())
            shown << label->text();
        for (const QString& text : texts)
            QVERIFY2(shown.contains(text), qPrintable(text));
        // The missing rules are empty in both rows, and an empty list must not leave a heading of
        // its own in the window.
        QVERIFY(!window->findChild<QWidget*>(u"controlMissingRules"_s));
        auto* changes = window->findChild<TabroRowList*>(u"controlChanges"_s);
        // The title joins the employee and the message. The row with empty lists has no such part,
        // hence the condition.
        if (changes)
            QCOMPARE(changes->rows().front().title, u"Мадина: смена исправлена"_s);
    }

    // The control window words its headings, table headings and labels again on a language
    // switch while it stays open, in the same widgets; the server's names and lines stay.
    void theControlWindowFollowsTheLanguage_data() {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QStringList>("kept");
        // The sample is read for a fixed day and hour, so the dates made from it do not change
        // with the day the test runs.
        const QJsonObject sample = standInSampleFrom(u"payroll-periods/_any/control.json"_s, QDate(2026, 12, 31),
                                                     QDateTime(QDate(2026, 12, 31), QTime(9, 0), QTimeZone::utc()));
        QTest::newRow("the stand-in's sample") << sample << QStringList{u"Мадина Ержанова: смена 14.02 исправлена после закрытия"_s};
        QTest::newRow("ready") << QJsonObject(Obj{{"problemShifts", Arr()}, {"missingRules", Arr()},
                                                  {"missingKpi", Arr()}, {"changesAfterClose", Arr()}})
                               << QStringList();
    }
    void theControlWindowFollowsTheLanguage() {
        QFETCH(QJsonObject, answer);
        QFETCH(QStringList, kept);
        const std::unique_ptr<PayrollPage> p = controlOpened(answer);
        QVERIFY(p);
        QWidget* window = p->find(u"control"_s);
        // Late changes from opening the window have to settle first, or they would be taken for
        // widgets made by the language switch.
        QVERIFY(queuedWorkDone());
        using Words = std::function<QString(const Strings&)>;
        const bool ready = answer.value("problemShifts").toArray().isEmpty();
        // The words are kept as functions and not as texts, because each has to be asked for
        // twice: in Russian to find its label and in Kazakh to check it. The order matches the
        // labels list below.
        const std::vector<Words> words =
            ready ? std::vector<Words>{[](const Strings& s) { return s.finance().readyToCalculate(); }}
                  : std::vector<Words>{
                        [](const Strings& s) { return s.finance().problemShifts(); },
                        [](const Strings& s) { return s.finance().noPayRule(); },
                        [](const Strings& s) { return s.finance().kpiWithoutData(); },
                        [](const Strings& s) { return s.finance().changedAfterClose(); },
                        [](const Strings& s) { return s.finance().status(); },
                        [](const Strings& s) { return s.finance().position(); },
                        [](const Strings& s) { return s.finance().metric(); },
                        [](const Strings& s) -> QString {
                            return s.finance().shiftStatuses().value(u"OPEN"_s).value_or(QString()) + u" · "_s +
                                   s.finance().shiftProblems().value(u"NOT_CLOSED"_s).value_or(QString());
                        },
                        [](const Strings& s) {
                            return s.finance().shiftStatuses().value(u"AUTO_CLOSED"_s).value_or(QString());
                        }};
        // Gives the first label whose whole text is equal, or a null pointer when there is none,
        // which the callers check.
        const auto labelShowing = [window](const QString& text) {
            for (QLabel* label : window->findChildren<QLabel*>())
                if (label->text() == text)
                    return QPointer<QLabel>(label);
            return QPointer<QLabel>();
        };
        const Strings& ru = stringsFor(u"ru"_s);
        const Strings& kk = stringsFor(u"kk"_s);
        QList<QPointer<QLabel>> labels;
        for (const Words& text : words) {
            labels.append(labelShowing(text(ru)));
            QVERIFY2(labels.back(), qPrintable(text(ru)));
        }
        // Remembers the widgets of the window before the switch; afterwards it names those made
        // and those gone, and both lists must be empty.
        const KeptWidgets held(window);

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        QVERIFY(queuedWorkDone());
        QVERIFY2(held.made().isEmpty(), qPrintable(held.made().join(u", "_s)));
        QVERIFY2(held.gone().isEmpty(), qPrintable(held.gone().join(u", "_s)));
        for (size_t i = 0; i < words.size(); ++i) {
            // If a word were the same in both languages, the comparison below would pass without
            // any change, so the words must differ first.
            QVERIFY2(words[i](kk) != words[i](ru), qPrintable(words[i](kk)));
            QVERIFY(labels[qsizetype(i)]);
            QCOMPARE(labels[qsizetype(i)]->text(), words[i](kk));
        }
        if (auto* changes = window->findChild<TabroRowList*>(u"controlChanges"_s))
            QCOMPARE(QStringList{changes->rows().front().title}, kept);
        // The person's name comes from the server and must still be there untouched. The ready
        // window has no names, so its one sentence is looked for in the new language.
        QVERIFY(labelShowing(ready ? kk.finance().readyToCalculate() : u"Сауле Нурланова"_s));
        // Longer words make taller rows: each table's box grows to show them all.
        for (PlainTable* table : window->findChildren<PlainTable*>())
            QTRY_VERIFY2(table->scroller()->height() >= table->scroller()->widget()->sizeHint().height(),
                         qPrintable(table->scroller()->objectName()));
    }

    // In the shell's window area the control window has the frame's title and close button
    // alone, and opening it from the menu paints without clashes.
    void controlWindowInTheAreaHasOneClose() {
        // Motion is switched on here, so the menu and the window go through their animated opening
        // and any painting clash has a chance to occur.
        const KitScope motion({.theme = kitTheme(), .reducedMotion = false});
        PageFixture x(kView, [](FakeServer& s) {
            onePeriod(s, period(u"p1"_s, u"CLOSED"_s));
            s.on("GET", kPeriods + u"/p1/control"_s,
                 FakeResponse::json(Obj{{"problemShifts", Arr()}, {"missingRules", Arr()}, {"missingKpi", Arr()},
                                        {"changesAfterClose", Arr()}}));
        });
        // The page is built by hand because it has to lie in a tab inside a window area. The
        // widgets made with new are handed to Qt parents through the stack, the layouts and the
        // constructors, so none is deleted here.
        auto* pages = new QStackedWidget;
        auto* tabPage = new QWidget;
        pages->addWidget(tabPage);
        auto* column = new QVBoxLayout(tabPage);
        column->setContentsMargins(0, 0, 0, 0);
        auto* screen = new PayrollScreen(x.controller(), std::nullopt, std::nullopt, tabPage);
        column->addWidget(screen);
        auto* area = new WindowArea({}, pages, x.window.get());
        x.window->layout()->addWidget(area);
        x.window->resize(1440, 900);
        x.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(x.window.get()));
        QTRY_VERIFY(screen->detail());
        QVERIFY(queuedWorkDone());
        // Starts after the page is up, so the messages counted at the end belong to opening the
        // menu and the window.
        const LogCapture log;
        QTest::mouseClick(x.find(u"payrollMore"_s), Qt::LeftButton);
        QTRY_VERIFY(x.find(u"menu-payrollControl"_s));
        pressControl(x.find(u"menu-payrollControl"_s));
        QTRY_COMPARE(area->windows().size(), 1);
        QWidget* frame = area->windows().first()->frame;
        QTRY_VERIFY(frame->findChild<QWidget*>(u"controlReady"_s));
        // Waiting for the menu to go brings its closing into the captured log as well.
        QTRY_VERIFY(!x.find(u"menu-payrollControl"_s));
        QVERIFY(frame->findChild<QWidget*>(u"windowClose"_s));
        // The frame brings its own close button, so the window's content must not add a second
        // one.
        QVERIFY(!frame->findChild<QWidget*>(u"closeWindow"_s));
        QCOMPARE(log.lines(u"QPainter"_s), 0);
    }

    // Runs both outcomes on one page: a good export in the branch's view, then a refused one in
    // the network's. The clipboard gets a known text before each, so a change and the lack of one
    // can both be told.
    void exportFollowsTheScopeAndKeepsTheClipboardOnFailure() {
        PayrollPage p(kView, [](FakeServer& s) {
            onePeriod(s, period(u"p1"_s, u"CALCULATED"_s));
            // The answer starts with the three bytes of a UTF-8 byte order mark; the text expected
            // in the clipboard has none, so the mark is removed on the way.
            s.on("GET", kPeriods + u"/p1/export"_s,
                 FakeResponse::text("\xEF\xBB\xBFСотрудник;К выплате\nАружан;85000.00\n", 200, "text/csv"));
        });
        QVERIFY(p.shows(u"p1"_s));
        QGuiApplication::clipboard()->setText(u"было"_s);
        p.pick(u"payrollCsv"_s);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), u"Сотрудник;К выплате\nАружан;85000.00\n"_s);
        QCOMPARE(p.x.message(), u"Таблица скопирована: вставьте в Excel, разделитель «;»"_s);
        QCOMPARE(p.x.server().requests("GET", kPeriods + u"/p1/export"_s).first().query.toString(), u"restaurantId=r2"_s);

        QVERIFY(switchToNetwork(p));
        // Setting the path again puts the refusal in place of the good answer for the requests
        // that follow.
        p.x.server().on("GET", kPeriods + u"/p1/export"_s, FakeResponse::error(422, u"EXPORT_FAILED"_s, u"Сбой выгрузки"_s));
        QGuiApplication::clipboard()->setText(u"было"_s);
        p.pick(u"payrollCsv"_s);
        QTRY_COMPARE(p.x.message(), u"Сбой выгрузки"_s);
        // The last request is the one made after the switch; the first one, for the branch, still
        // has its restaurant in the query.
        QVERIFY(p.x.server().requests("GET", kPeriods + u"/p1/export"_s).last().query.isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), u"было"_s);
    }

    // A line the page could not ask for again fails the showing with the usual message; the
    // periods stay and the next good answer shows.
    void aLineWithoutAnIdFailsTheShowing() {
        const Obj p1 = period(u"p1"_s, u"CALCULATED"_s);
        Obj broken = line(u"l1"_s, u"Аружан"_s);
        broken.remove("id");
        PayrollPage p(kManage, [&](FakeServer& s) {
            routes(s, {p1});
            // The first line is good and the second has no id, and still the whole detail is
            // refused: a partly read period is not shown.
            s.on("GET", kPeriods + u"/p1"_s, FakeResponse::json(detail(p1, Arr{line(u"l0"_s, u"Ерлан"_s), broken})));
        });
        QTRY_COMPARE(p.x.message(), stringsFor(u"ru"_s).unclearAnswer());
        QVERIFY(p.screen->periods() && p.screen->periods()->size() == 1);
        // The list of periods had been read before and stays, but no detail is set from the
        // refused answer.
        QVERIFY(!p.screen->detail());
        p.x.server().on("GET", kPeriods + u"/p1"_s, FakeResponse::json(detail(p1, Arr{line(u"l1"_s, u"Аружан"_s)})));
        spawn(p.screen->_load(), u"reload"_s);
        QVERIFY(p.shows(u"p1"_s));
    }

    // Each row names the one answer that is still on its way when the page closes: the list, the
    // period, the breakdown or an action's reply.
    void closedWhileLoading_data() {
        QTest::addColumn<QString>("held");
        QTest::newRow("list") << u"list"_s;
        QTest::newRow("period") << u"period"_s;
        QTest::newRow("line") << u"line"_s;
        QTest::newRow("action") << u"action"_s;
    }
    void closedWhileLoading() {
        QFETCH(QString, held);
        FakeHold hold;
        PayrollPage p(kManage, [&](FakeServer& s) {
            // The usual answers are set first; the lines below then replace the one under test
            // with a held answer, and the rest still come at once.
            onePeriod(s, period(u"p1"_s, u"DRAFT"_s));
            const Obj p1 = period(u"p1"_s, u"DRAFT"_s);
            if (held == u"list"_s)
                s.on("GET", kPeriods, FakeResponse::json(items(Arr{p1})).held(hold));
            if (held == u"period"_s)
                s.on("GET", kPeriods + u"/p1"_s, FakeResponse::json(detail(p1, Arr{line(u"l1"_s, u"А"_s)})).held(hold));
            if (held == u"line"_s)
                s.on("GET", kPeriods + u"/*/lines/*"_s, FakeResponse::json(lineDetail()).held(hold));
            s.on("POST", kPeriods + u"/p1/calculate"_s, FakeResponse::json(p1).held(hold));
        });
        // Opening the page is enough to reach the other three holds. The action has to be started
        // by hand, and for that the period must be shown first.
        if (held == u"action"_s) {
            QVERIFY(p.shows(u"p1"_s));
            p.pick(u"payrollCalculate"_s);
        }
        // The page is closed while the hold still keeps its answer back, so the coroutine waiting
        // for it has to cope with its screen being gone.
        QVERIFY(closedWhileHeld(p.screen, hold));
    }
};

TABRO_TEST(PayrollScreenTest)
#include "payroll_screen_test.moc"
