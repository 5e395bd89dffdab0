// The till shift report page against the fake server: signed amounts and the laid-out chip, what
// a shift's status and the user's rights show, the report's blocks and their operations, the two
// layouts, cancelling a deduction, and the page and its sheet closed while they read.
#include "i18n/common/strings.h"
#include "app_language.h"
#include "test_main.h"
#include "ui/reports/order_receipt.h"
#include "till_fixture.h"
#include "ui/finance/till/cash_accept_block.h"
#include "ui/finance/till/till_common.h"
#include "ui/finance/till/till_sessions_screen.h"
#include "ui/common/form_helpers.h"
#include "ui/journal/journal_common.h"
#include "widgets/components.h"
#include "widgets/kit_control.h"
#include "widgets/screen_parts.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

using namespace till;

namespace {
// The sums agree with one another: 52000 and 86400 make the net sales of 138400, and 20000 + 52000
// − 15000 makes the expected cash of 57000. Change them together. The second category has no
// amount on purpose.
QJsonObject report(const QString& kind) {
    QJsonObject r{
        {"byType", QJsonArray{QJsonObject{{"paymentTypeId", "pt-cash"},
                                          {"name", "Наличные"},
                                          {"net", "52000.00"},
                                          {"payments", 41},
                                          {"refunds", "1200.00"},
                                          {"atDoor", "0.00"}},
                              QJsonObject{{"paymentTypeId", "pt-card"},
                                          {"name", "Карта"},
                                          {"net", "86400.00"},
                                          {"payments", 57},
                                          {"refunds", "0.00"},
                                          {"atDoor", "0.00"}}}},
        {"salesNet", "138400.00"},
        {"byCategory", QJsonArray{QJsonObject{{"categoryId", "c1"}, {"name", "Горячее"}, {"quantity", "4"},
                                              {"amount", "900.00"}},
                                  QJsonObject{{"categoryId", "c2"}, {"name", "Напитки"}, {"quantity", "9"}}}},
        {"cashLines", QJsonArray{QJsonObject{{"code", "OPENING"}, {"name", "На начало"}, {"amount", "20000.00"}},
                                 QJsonObject{{"code", "SALES"}, {"name", "Продажи"}, {"amount", "52000.00"}},
                                 QJsonObject{{"code", "CASH_OUT"}, {"name", "Изъятия"}, {"amount", "-15000.00"}}}},
        {"cashExpected", "57000.00"}};
    // An empty kind leaves the key out, which is how the tests get a report that does not say
    // whether it is Z or X.
    if (!kind.isEmpty())
        r.insert("kind", kind);
    return r;
}

// The base record is a closed shift that opened exactly and closed short: 56850 counted against
// 57000 expected is −150. Tests pass the fields in which their shift differs.
QJsonObject session(QJsonObject extra = {}) {
    QJsonObject s{{"id", "s1"},
                  {"status", "CLOSED"},
                  {"restaurantId", "r1"},
                  {"cashierName", "Ким Дмитрий"},
                  {"openedAt", "2026-12-19T03:00:00Z"},
                  {"closedAt", "2026-12-19T15:30:00Z"},
                  {"openingExpected", "20000.00"},
                  {"openingCounted", "20000.00"},
                  {"openingDifference", "0.00"},
                  {"closingExpected", "57000.00"},
                  {"closingCounted", "56850.00"},
                  {"closingDifference", "-150.00"},
                  {"threshold", "1000.00"},
                  {"cashRequired", true},
                  {"report", report("Z")}};
    // Extras replace whole top-level values and are not merged, so a test that passes "report"
    // must pass a complete one. A key can be replaced this way but not removed.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        s.insert(it.key(), it.value());
    return s;
}

// Opens the page for shift s1 and waits until it is built, so that tests can look for widgets
// right away. The session is declared first because the page is created inside its window.
struct Page {
    Signed s;
    TillSessionPage* page = nullptr;
    // The waiting macros return from this constructor when they fail. The object exists all the
    // same, so the test method carries on after a recorded failure.
    Page(const QStringList& rights, const QJsonObject& record, int width = 1280, TillSessionParams params = {})
        : s(rights) {
        // The route comes before the page, which reads its shift as soon as it is shown. The id is
        // set here too, so callers may leave it out of their params.
        s.server().on("GET", b + "/till-sessions/s1", FakeResponse::json(record));
        params.sessionId = u"s1"_qs;
        page = s.show(new TillSessionPage(s.c(), params), {width, 900});
        QTRY_VERIFY(page->shift().has_value());
        // The record being in does not mean that the blocks are made; the queued work that builds
        // them has to run as well.
        QVERIFY(queuedWorkDone());
    }
};
} // namespace

class TillSessionPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A plus marks a surplus and a true minus sign, not a hyphen, a shortage.
    void signedMoney_data() {
        QTest::addColumn<std::optional<QString>>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("-150.00") << std::optional<QString>("-150.00") << "−150\u00a0₸";
        QTest::newRow("150.00") << std::optional<QString>("150.00") << "+150\u00a0₸";
        // Zero carries no sign, and a missing value reads the same as zero.
        QTest::newRow("0.00") << std::optional<QString>("0.00") << "0\u00a0₸";
        QTest::newRow("none") << std::optional<QString>() << "0\u00a0₸";
        // Decimals are dropped for whole sums only; here they stay, with a comma, and the sign is
        // kept although the whole part is zero.
        QTest::newRow("-0.50") << std::optional<QString>("-0.50") << "−0,50\u00a0₸";
    }
    void signedMoney() {
        QFETCH(std::optional<QString>, value);
        QTEST(tillSignedMoney(value), "shown");
    }

    // The chip has three outcomes: everything distributed, a remainder named with its sum, and no
    // chip when the record does not say.
    void laidOut_data() {
        QTest::addColumn<QJsonValue>("undistributed");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<int>("tone");
        QTest::newRow("0.00") << QJsonValue("0.00") << "Разнесена" << int(TabroStatus::success);
        QTest::newRow("12.50") << QJsonValue("12.50") << "Не разнесено 12,50\u00a0₸" << int(TabroStatus::attention);
        // The tone is a filler in this row, since the test ends before it is compared.
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << "" << 0;
    }
    void laidOut() {
        QFETCH(QJsonValue, undistributed);
        QFETCH(QString, chip);
        QJsonObject shift;
        // An undefined value must leave the key out of the record; this is the case where no chip
        // may be made.
        if (!undistributed.isUndefined())
            shift.insert("undistributed", undistributed);
        // Made without a parent, so no widget owns the chip and the test has to free it.
        std::unique_ptr<TabroChip> made(laidOutBadge(nullptr, TillShift::fromJson(shift), u"k"_qs));
        QCOMPARE(made != nullptr, !chip.isEmpty());
        if (!made)
            return;
        QCOMPARE(made->text(), chip);
        QTEST(int(made->tone()), "tone");
        QCOMPARE(made->objectName(), u"k"_qs);
    }

    // The header and blocks a closed shift shows, and the operations behind a row.
    void closedShift() {
        // The shift is fully distributed and its shortage is already recorded as a deduction. The
        // user may accept cash and manage debts but not adjust finances, which decides the buttons
        // checked below.
        Page p({"till.accept", "employee.debt.manage"},
               session({{"undistributed", "0.00"}, {"deductionId", "d1"}, {"deductionStatus", "ACTIVE"}}));
        ScreenHarness& ui = p.s.ui;
        QCOMPARE(ui.need<StatusBadge>("tillSessionStatus")->label()->text(), QStringLiteral("Закрыта"));
        QVERIFY(ui.shows("tillSessionLaidOut"));
        QVERIFY(ui.shows("tillReceipts"));
        // Both times are moved by the branch's five hours: 03:00 UTC to 08:00 and 15:30 to 20:30.
        QCOMPARE(ui.text("tillSessionLine"), QStringLiteral("Абая · открыта 19.12, 08:00 · закрыта 19.12, 20:30"));
        QCOMPARE(ui.text("tillClosingDiffValue"), QStringLiteral("−150\u00a0₸"));
        // The opening was counted exactly, and a zero difference gets no row of its own, unlike
        // the −150 at closing.
        QVERIFY(!ui.find("tillOpeningDiff"));
        QVERIFY(ui.shows("tillClosing"));
        QCOMPARE(ui.text("tillDeduction"), QStringLiteral("Записано удержанием из зарплаты кассира: 150\u00a0₸"));
        // The deduction is active and could be cancelled, but that takes finance.adjust, which
        // this user lacks.
        QVERIFY(!ui.find("cancelDeduction"));
        QVERIFY(ui.shows("shortageDecision"));
        // The cash block carries the status in its name. Other tests use this to see one block
        // replaced by that of the next status.
        QVERIFY(ui.shows("cash-CLOSED"));
        // Z and X, refunds shown only when not zero, no category without an amount.
        QCOMPARE(ui.need<QLabel>("tillTypeNote-pt-cash")->text(), QStringLiteral("оплат: 41 · возвраты −1\u00a0200\u00a0₸"));
        // The card row has refunds of 0.00, so the part about refunds is left out.
        QCOMPARE(ui.need<QLabel>("tillTypeNote-pt-card")->text(), QStringLiteral("оплат: 57"));
        QVERIFY(ui.find("tillCategory-c1"));
        QVERIFY(!ui.find("tillCategory-c2"));
        // The opening cash is neither signed nor tappable; the others are both.
        QCOMPARE(ui.text("tillLine-OPENINGValue"), QStringLiteral("20\u00a0000\u00a0₸"));
        // The row is a plain widget and not a disabled button: an opening balance has no
        // operations behind it to list.
        QVERIFY(!qobject_cast<TabroPressable*>(ui.find("tillLine-OPENING")));
        QCOMPARE(ui.text("tillLine-SALESValue"), QStringLiteral("+52\u00a0000\u00a0₸"));
        QCOMPARE(ui.text("tillLine-CASH_OUTValue"), QStringLiteral("−15\u00a0000\u00a0₸"));
        // The expected cash is a balance and not a movement, so it stands without a plus.
        QCOMPARE(ui.text("tillExpectedValue"), QStringLiteral("57\u00a0000\u00a0₸"));

        // The operations are not part of the shift record. Their route is added after the page has
        // loaded, because they are read when a row is pressed.
        p.s.server().on("GET", b + "/till-sessions/s1/operations",
                        FakeResponse::json(list({QJsonObject{{"id", "o1"}, {"kind", "ORDER"}, {"title", "Заказ № 7"},
                                                             {"at", "2026-12-19T05:00:00Z"}, {"amount", "500.00"}},
                                                 QJsonObject{{"id", "o2"}, {"kind", "CASH_OUT"}, {"title", "Изъятие"},
                                                             {"amount", "-300.00"}, {"byName", "Ким Д."}}})));
        ui.press("tillLine-CASH_OUT");
        QVERIFY(p.s.server().waitForRequest("GET", b + "/till-sessions/s1/operations"));
        // A cash row asks for its operations by the line's code, while the sheet's title below
        // uses the line's name.
        QCOMPARE(p.s.server().requests("GET", b + "/till-sessions/s1/operations").first().query.queryItemValue("line"),
                 QStringLiteral("CASH_OUT"));
        QTRY_VERIFY(ui.find("tillOperation-o1"));
        QCOMPARE(ui.text("tillOperationsTitle"), QStringLiteral("Изъятия"));
        QCOMPARE(ui.text("tillOperationsCount"), QStringLiteral("Операций: 2"));
        // An order payment without an order: its facts, the amount signed there.
        ui.press("tillOperation-o1");
        // This operation has kind ORDER but no order id, so there is no receipt to open and its
        // facts are shown instead.
        QTRY_VERIFY(ui.find("tillOperationFacts"));
        QVERIFY(ui.find("tillOperationFacts")->findChildren<QLabel*>().size() >= 6);
        // The labels of the facts are looked through by text: 500.00 must appear as +500, signed
        // as in the report's cash rows.
        bool signedShown = false;
        for (QLabel* label : ui.find("tillOperationFacts")->findChildren<QLabel*>())
            signedShown = signedShown || label->text() == u"+500\u00a0₸";
        QVERIFY(signedShown);
        // Going back returns to the same sheet's list, where the other operation can be found
        // again.
        ui.press("tillOperationsBack");
        QTRY_VERIFY(ui.find("tillOperation-o2"));
    }

    // A report that does not state its kind is titled as an X report, so it is not presented as
    // the final Z.
    void reportTitle_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("Z") << "Z" << "Z-отчёт: по способам оплаты";
        QTest::newRow("X") << "X" << "X-отчёт: по способам оплаты";
        QTest::newRow("none") << "" << "X-отчёт: по способам оплаты";
    }
    void reportTitle() {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        // The report is passed whole, since session() replaces that key and does not merge it.
        Page p({}, session({{"report", report(kind)}}));
        bool found = false;
        for (QLabel* label : p.s.ui.need("tillByType")->findChildren<QLabel*>())
            found = found || label->text() == title;
        QVERIFY(found);
    }

    // What a status and the rights leave out.
    void whatShows_data() {
        // Each row lists widget names that must be visible and names that must not exist at all.
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        // Only the status and the closing time change. The closing sums stay in the record, so the
        // closing block has to be left out although there are figures for it.
        QJsonObject open = session({{"status", "OPEN"}});
        open.remove("closedAt");
        QTest::newRow("open") << open << QStringList{"till.accept", "employee.debt.manage"}
                              << QStringList{"tillOpening", "tillByType"}
                              << QStringList{"tillClosing", "shortageDecision", "tillAcceptBlock"};
        // The record still has its shortage of 150, so the decision block is missing for want of
        // the right and not for want of a reason.
        QTest::newRow("shortage without the debt right") << session() << QStringList{"till.accept"}
                                                         << QStringList{"tillClosing", "tillAcceptBlock"}
                                                         << QStringList{"shortageDecision"};
        // For a record marked blind neither the receipts button nor the laid-out chip is on the
        // page, while the status stays.
        QTest::newRow("blind") << session({{"blind", true}}) << QStringList{} << QStringList{"tillSessionStatus"}
                               << QStringList{"tillReceipts", "tillSessionLaidOut"};
        // The block stays to tell what became of the deduction. The button is gone although the
        // user has the right, because there is nothing left to cancel.
        QTest::newRow("cancelled deduction")
            << session({{"deductionId", "d1"}, {"deductionStatus", "CANCELLED"}, {"deductionCancelReason", "нашлись"}})
            << QStringList{"finance.adjust"} << QStringList{"tillDeductionBlock"} << QStringList{"cancelDeduction"};
        QTest::newRow("needs review") << session({{"status", "NEEDS_REVIEW"}}) << QStringList{"till.accept"}
                                      << QStringList{"tillReviewNote", "tillFinalNote"} << QStringList{"tillAccepted"};
        // Once accepted, the shift shows who accepted it, and the notes that belong to the step
        // before acceptance disappear.
        QTest::newRow("accepted") << session({{"status", "ACCEPTED"}, {"acceptedByName", "Бухгалтер"},
                                              {"acceptedAt", "2026-12-19T18:00:00Z"}})
                                  << QStringList{"till.accept"} << QStringList{"tillAccepted"}
                                  << QStringList{"tillFinalNote", "tillReviewNote"};
    }
    void whatShows() {
        QFETCH(QJsonObject, record);
        QFETCH(QStringList, rights);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        Page p(rights, record);
        for (const QString& key : shown)
            QVERIFY2(p.s.ui.shows(key), qPrintable(key));
        // find() returning null is stronger than being hidden: the part was never made. The key is
        // passed as the message, since a failure inside a loop would not say which name it was.
        for (const QString& key : absent)
            QVERIFY2(!p.s.ui.find(key), qPrintable(key));
    }

    // Two columns on a wide page, from 900; below, one column with the journal history at the end.
    void layouts_data() {
        // 899 and 900 are the two sides of the limit, so a comparison off by one pixel fails in
        // one of the rows.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        QTest::newRow("899") << 899 << false;
        QTest::newRow("900") << 900 << true;
    }
    void layouts() {
        QFETCH(int, width);
        QFETCH(bool, wide);
        Page p({"till.accept"}, session(), width);
        QCOMPARE(p.page->wideLayout(), wide);
        QWidget* opening = p.s.ui.need("tillOpening");
        QWidget* report = p.s.ui.need("tillByType");
        // Positions mean nothing until the layout has given both blocks a width.
        QTRY_VERIFY(opening->width() > 0 && report->width() > 0);
        // The blocks may sit in different columns with different parents, so both corners are
        // converted to the page's coordinates before they are compared.
        const QPoint a = opening->mapTo(p.page, QPoint(0, 0));
        const QPoint r = report->mapTo(p.page, QPoint(0, 0));
        // Side by side, the report is to the right and not lower; stacked, it is lower and not to
        // the right. Checking both rules out a mixture of the two forms.
        QCOMPARE(r.x() > a.x(), wide);
        QCOMPARE(r.y() > a.y(), !wide);
        // From the lowest wide page the two columns still fit it.
        QVERIFY(r.x() + report->width() <= p.page->width());
        // Across the line the layout follows the width.
        p.s.window->resize(wide ? 899 : 900, 900);
        QTRY_COMPARE(p.page->wideLayout(), !wide);
    }

    // Beside the navigation the page's class decides, over the text scale; a resize within the
    // class keeps the parts.
    void theFormFollowsThePagesWidthClass_data() { widthClassRows(); }
    void theFormFollowsThePagesWidthClass() {
        // The row gives the window's size, the text scale, the expected form, and a second window
        // width that stays in the same class.
        const auto [window, scale, wide, within] = widthClassRow();
        Signed s({"till.accept"});
        s.server().on("GET", b + "/till-sessions/s1", FakeResponse::json(session()));
        auto* page = s.showBeside(new TillSessionPage(s.c(), TillSessionParams{.sessionId = u"s1"_qs}), window, scale);
        QTRY_VERIFY(page->shift().has_value());
        // The page gets what the navigation leaves of the window, and it is this smaller width
        // that its layout has to go by.
        QTRY_COMPARE(page->width(), window.width() - kNavigationWidth);
        QVERIFY(queuedWorkDone());
        QCOMPARE(page->wideLayout(), wide);
        const QPointer<QWidget> opening = s.ui.need("tillOpening");
        const QPointer<QWidget> report = s.ui.need("tillByType");
        // Only the width changes. As the class stays the same, the page has no reason to rebuild,
        // and the pointers taken above must still lead to the widgets found by name.
        s.window->resize(within, window.height());
        QTRY_COMPARE(page->width(), within - kNavigationWidth);
        QVERIFY(queuedWorkDone());
        QCOMPARE(page->wideLayout(), wide);
        QVERIFY(opening && report);
        QCOMPARE(s.ui.find("tillOpening"), opening.data());
        QCOMPARE(s.ui.find("tillByType"), report.data());
    }

    // Under a wide page the history stands under the report: a switch of language keeps the
    // section, which reads again once (its words are the language's), not once more made anew.
    void aLanguageSwitchKeepsTheHistory() {
        // One pixel below the wide limit is the widest form that has the history under the report.
        // The section also needs its own right to read the journal.
        Page p({"till.accept", "journal.till.view"}, session(), kWideWidthFrom - 1);
        const QString history = b + "/journal/objects/till_session/s1";
        QTRY_VERIFY(allAnswered(*p.s.c().api().client()));
        // Exactly one read is the starting point for the count after the switch.
        QTRY_COMPARE(p.s.server().count("GET", history), 1);
        const QPointer<JournalHistorySection> section = p.page->findChild<JournalHistorySection*>();
        QVERIFY(section && section->isVisible());

        // The switch is made by hand, step by step: the strings first, then the stored choice,
        // then the announcement, so that widgets told of the change already find the new words.
        setAppStrings(stringsFor(u"kk"_qs));
        awaitTask(p.s.c().language().choose(u"kk"_qs));
        tabroAnnounceLanguage();
        QTRY_VERIFY(allAnswered(*p.s.c().api().client()));
        // The results are stored in locals and judged later, after the language has been put back.
        const int reads = p.s.server().count("GET", history);
        const bool kept =
            section && p.page->findChild<JournalHistorySection*>() == section.data() && section->isVisible();
        // A failing check returns from the test at once. Restoring Russian before the checks keeps
        // a failure here from leaving the next tests in Kazakh.
        setAppStrings(stringsFor(u"ru"_qs));
        awaitTask(p.s.c().language().choose(u"ru"_qs));
        tabroAnnounceLanguage();

        // One read from opening the page and one from the switch. A section made anew might also
        // have read once, so the count alone is not enough and the pointer is checked too.
        QCOMPARE(reads, 2);
        QVERIFY(kept);
    }

    // A new language, wide and narrow: the page's parts take their words in place, the focused
    // control and the scroll stay, and nothing is read again.
    void aLanguageSwitchKeepsThePage_data() {
        // The two rows cover both sorts of focusable part: a row of the report and a button.
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("focused");
        QTest::newRow("wide, a report row") << 1280 << "tillType-pt-cash";
        QTest::newRow("narrow, a button") << 900 << "cancelDeduction";
    }
    void aLanguageSwitchKeepsThePage() {
        QFETCH(int, width);
        QFETCH(QString, focused);
        // The report is filled out with blocks the base record lacks, so that the switch has to
        // re-word a correction, a cash operation and a mix-up hint as well.
        QJsonObject withAll = report("Z");
        withAll.insert("paymentCorrections",
                       QJsonArray{QJsonObject{{"number", "7"},
                                              {"orderNo", "4802"},
                                              {"cash", "0.00"},
                                              {"before", QJsonArray{QJsonObject{{"name", "Карта"}, {"amount", "500.00"}}}},
                                              {"after", QJsonArray{QJsonObject{{"name", "Kaspi"}, {"amount", "500.00"}}}},
                                              {"reason", "ошибка"}}});
        withAll.insert("cashOperations", QJsonArray{QJsonObject{{"typeId", "o1"},
                                                                {"name", "Инкассация"},
                                                                {"direction", "OUT"},
                                                                {"operations", 1},
                                                                {"amount", "15000.00"}}});
        // The rights are chosen to put as many parts on the page as possible; finance.adjust in
        // particular brings the cancel button that one of the rows focuses.
        Page p({"till.accept", "finance.adjust", "employee.debt.manage"},
               session({{"undistributed", "0.00"},
                        {"deductionId", "d1"},
                        {"deductionStatus", "ACTIVE"},
                        {"mixupHints", QJsonArray{QJsonObject{{"surplus", "500.00"},
                                                              {"paymentTypeName", "Карта"},
                                                              {"amount", "500.00"},
                                                              {"orderNo", "4802"},
                                                              {"at", "2026-12-19T10:00:00Z"},
                                                              {"byName", "Ким Д."}}}},
                        {"report", withAll}}),
               width);
        ScreenHarness& ui = p.s.ui;
        // The window is made low so that the content overflows. Without a scroll range there would
        // be no position to keep.
        p.s.window->resize(width, 500);
        auto* scroll = ui.need<QScrollArea>("tillSessionPage");
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        // If the page were rebuilt, its scrolled body would be replaced and this pointer would
        // become null.
        const QPointer<QWidget> body = scroll->widget();
        const QPointer<QWidget> control = ui.find(focused);
        QVERIFY(control);
        control->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(control->hasFocus());
        // Halfway down, a jump to the top and a jump to the end would both be noticed. The
        // position is read back after it is set, as the bar may limit it.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum() / 2);
        const int at = scroll->verticalScrollBar()->value();
        // The old wording is kept so that the checks can show the text really changed and does not
        // merely match the new table.
        const QString note = ui.text("tillTypeNote-pt-cash");
        const QString deduction = ui.text("tillDeduction");
        // The total of all requests is compared at the end, so a read of any kind caused by the
        // switch would be seen.
        const qsizetype sent = p.s.server().requests().size();

        const auto language = switchAppLanguage(u"kk"_qs);
        const FinanceTexts& kk = stringsFor(u"kk"_qs).finance();
        QVERIFY(queuedWorkDone());
        QVERIFY(body && control);
        // The same body, the same control, focus and scroll position: the switch may change words,
        // not widgets.
        QCOMPARE(scroll->widget(), body.data());
        QCOMPARE(ui.find(focused), control.data());
        QVERIFY(control->hasFocus());
        QCOMPARE(scroll->verticalScrollBar()->value(), at);
        QCOMPARE(ui.need<StatusBadge>("tillSessionStatus")->label()->text(), tillBadgeText(kk, u"CLOSED"_qs));
        QCOMPARE(ui.need<TitledBar>("tillSessionBar")->title()->text(), kk.tillShift());
        QCOMPARE(ui.need<TabroButton>("tillReceipts")->params().label, kk.rcButton());
        QCOMPARE(ui.need<TabroButton>("cancelDeduction")->params().label, kk.cancelDeduction());
        // The sentence is in the new language, but the time inside it is still the branch's 08:00.
        QVERIFY(ui.text("tillSessionLine").contains(kk.openedAt(u"19.12, 08:00"_qs)));
        QVERIFY(ui.text("tillTypeNote-pt-cash").startsWith(kk.paymentsCount(u"41"_qs)));
        QVERIFY(ui.text("tillTypeNote-pt-cash") != note);
        QVERIFY(ui.text("tillDeduction") != deduction);
        // The correction moved 500 from one non-cash type to another, so its cash part is 0.00,
        // and words stand in place of a sum.
        QCOMPARE(ui.text("tillCorrection-7Value"), kk.tillCorrectionNoCash());
        // The hint's title has no name of its own, so it is looked for among all the labels of the
        // notice.
        const QList<QLabel*> hintLabels = ui.need<TabroNotice>("tillMixupHints")->findChildren<QLabel*>();
        QVERIFY(std::any_of(hintLabels.begin(), hintLabels.end(),
                            [&](const QLabel* label) { return label->text() == kk.mixupTitle(); }));
        QCOMPARE(p.s.server().requests().size(), sent);
    }

    // Cancelling a deduction sends the chosen outcome and the trimmed reason once, then the
    // page reloads and tells its holder.
    void cancelDeduction() {
        int told = 0;
        // The callback captures the counter by reference, so the counter is declared before the
        // page and outlives it.
        TillSessionParams params{.embedded = true, .onChanged = [&]() -> QCoro::Task<void> {
                                     ++told;
                                     return doneTask();
                                 }};
        Page p({"finance.adjust"}, session({{"deductionId", "d1"}, {"deductionStatus", "ACTIVE"}}), 1280, params);
        p.s.server().on("POST", b + "/payroll-deductions/d1/cancel", FakeResponse::json(QJsonObject{{"id", "d1"}}));
        p.s.ui.press("cancelDeduction");
        QTRY_VERIFY(p.s.ui.find("deductionCancelReason"));
        p.s.ui.press("deductionOutcome-WRITE_OFF");
        // Two characters are too short a reason, so saving stays off.
        p.s.ui.type("deductionCancelReason", "аб");
        QVERIFY(!p.s.ui.enabled("saveDeductionCancel"));
        // Typing replaces what was in the field. The spaces at both ends must be gone in the
        // request checked below.
        p.s.ui.type("deductionCancelReason", "  Не вина кассира  ");
        p.s.ui.press("saveDeductionCancel");
        // The holder is told last, so once the counter is at one, the second read and the message
        // can be checked without waiting.
        QTRY_COMPARE(told, 1);
        const FakeRequest sent = p.s.server().requests("POST", b + "/payroll-deductions/d1/cancel").first();
        QCOMPARE(sent.json().toObject(), (QJsonObject{{"outcome", "WRITE_OFF"}, {"reason", "Не вина кассира"}}));
        // The key lets a repeated send be recognised as the same operation; the next two tests
        // show the answer for a key already used.
        QVERIFY(!sent.header("Idempotency-Key").isEmpty());
        // One read opened the page and the second followed the cancellation.
        QCOMPARE(p.s.server().count("GET", b + "/till-sessions/s1"), 2);
        QVERIFY(p.page->changed());
        QCOMPARE(p.s.message()->text, QStringLiteral("Удержание отменено"));
    }

    // A cancellation already recorded: the notice, and the shift read again.
    void recordedCancellation() {
        // The server answers that the key was already used. The page treats this as an operation
        // already done, not as an error to correct.
        Page p({"finance.adjust"}, session({{"deductionId", "d1"}, {"deductionStatus", "ACTIVE"}}));
        p.s.server().on("POST", b + "/payroll-deductions/d1/cancel", FakeResponse::error(409, "IDEMPOTENCY_KEY_REUSED"));
        p.s.ui.press("cancelDeduction");
        QTRY_VERIFY(p.s.ui.find("deductionCancelReason"));
        // No outcome is chosen here and saving still works, so the dialog starts with one
        // selected.
        p.s.ui.type("deductionCancelReason", "Нашлись в сейфе");
        p.s.ui.press("saveDeductionCancel");
        // There may be no message yet while waiting, hence the test of the pointer before its key
        // is read.
        QTRY_VERIFY(p.s.message() && p.s.message()->key == u"operationRecorded");
        QTRY_COMPARE(p.s.server().count("GET", b + "/till-sessions/s1"), 2);
    }

    // An acceptance already recorded: the notice, and the page reads the shift again.
    void recordedAcceptance() {
        // The same rule for the cash block, where the answer to the press carries no shift and the
        // new state has to come from a fresh read.
        Page p({"till.accept"}, session());
        p.s.server().on("POST", b + "/till-sessions/s1/cash-accept", FakeResponse::error(409, "IDEMPOTENCY_KEY_REUSED"));
        // The earlier press was taken: the shift reads as accepted now.
        p.s.server().on("GET", b + "/till-sessions/s1",
                        FakeResponse::json(session({{"status", "CASH_ACCEPTED"},
                                                    {"cashAcceptedAt", "2026-12-19T16:00:00Z"},
                                                    {"cashCounted", "56850.00"}})));
        // The sum is typed with a space between thousands, as a person would write it.
        p.s.ui.type("cashCounted", "56 850");
        p.s.ui.press("cashAccept");
        // The name with CASH_ACCEPTED can only come from the second read, since the POST was
        // refused.
        QTRY_VERIFY(p.s.ui.find("cash-CASH_ACCEPTED"));
        QVERIFY(p.s.message() && p.s.message()->key == u"operationRecorded");
        QCOMPARE(p.s.server().count("GET", b + "/till-sessions/s1"), 2);
        // The block must not show the refusal as a mistake in the count, because the earlier
        // acceptance stands.
        QVERIFY(!p.s.ui.shows("cashError"));
    }

    // The cash block's answer replaces the record: a fresh block of the new status.
    void acceptedCash() {
        int told = 0;
        TillSessionParams params{.embedded = true, .onChanged = [&]() -> QCoro::Task<void> {
                                     ++told;
                                     return doneTask();
                                 }};
        Page p({"till.accept"}, session(), 1280, params);
        // A successful acceptance returns the complete shift, and the page takes its new state
        // from this answer.
        p.s.server().on("POST", b + "/till-sessions/s1/cash-accept",
                        FakeResponse::json(session({{"status", "CASH_ACCEPTED"},
                                                    {"cashAcceptedAt", "2026-12-19T16:00:00Z"},
                                                    {"cashAcceptedByName", "Ким Дмитрий"},
                                                    {"cashCounted", "56850.00"},
                                                    {"cashDifference", "-150.00"}})));
        p.s.ui.type("cashCounted", "56 850");
        p.s.ui.press("cashAccept");
        QTRY_VERIFY(p.s.ui.find("cash-CASH_ACCEPTED"));
        QTRY_COMPARE(told, 1);
        // The old block must be gone and not merely joined by the new one, or the cash could be
        // entered twice.
        QVERIFY(!p.s.ui.find("cash-CLOSED"));
        QVERIFY(p.page->changed());
        // 16:00 UTC is 21:00 in the branch, and the name is shortened to surname and initial.
        QCOMPARE(p.s.ui.text("cashAccepted"), QStringLiteral("Наличные принял Ким Д., 19.12, 21:00"));
    }

    // A failed read of the operations is shown inside the sheet. The row pressed is a payment
    // type, which asks by paymentTypeId where a cash row asks by line.
    void sheetFailure() {
        Page p({}, session());
        p.s.server().on("GET", b + "/till-sessions/s1/operations", FakeResponse::error(500, "INTERNAL", "Сбой"));
        p.s.ui.press("tillType-pt-card");
        QTRY_VERIFY(p.s.ui.find("tillOperationsFailed"));
        QCOMPARE(p.s.server().requests("GET", b + "/till-sessions/s1/operations").first().query.queryItemValue(
                     "paymentTypeId"),
                 QStringLiteral("pt-card"));
    }

    // A new language in the operations sheet: the rows stay with the focus and take the new
    // words; an open receipt stays and is not read again.
    void theOperationsSheetKeepsItsPartsOverALanguageSwitch() {
        // The sheet is shown on its own, without the page behind it, so every request counted here
        // is its own or the receipt's.
        Signed s({});
        // The first operation names its order and the second does not; that is what makes pressing
        // the first open a receipt.
        s.server().on("GET", b + "/till-sessions/s1/operations",
                      FakeResponse::json(list({QJsonObject{{"id", "o1"}, {"kind", "ORDER"}, {"title", "Заказ № 7"},
                                                           {"orderId", "ord-7"}, {"amount", "500.00"}},
                                               QJsonObject{{"id", "o2"}, {"kind", "CASH_OUT"}, {"title", "Изъятие"},
                                                           {"amount", "-300.00"}}})));
        auto* sheet = s.show(new TillOperationsSheet(s.c(), u"s1"_qs, u"Все"_qs, {}, std::nullopt));
        QTRY_VERIFY(s.ui.find(u"tillOperation-o2"_qs));
        const QPointer<QWidget> row = s.ui.find(u"tillOperation-o2"_qs);
        row->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(row->hasFocus());
        const QString count = s.ui.text(u"tillOperationsCount"_qs);
        {
            // The inner block limits how long the object returned by the switch lives; a second
            // switch follows later, with the receipt open.
            const auto language = switchAppLanguage(u"kk"_qs);
            QVERIFY(row);
            QCOMPARE(s.ui.find(u"tillOperation-o2"_qs), row.data());
            // Asks the application for the focus, so a new row that only looked the same would not
            // pass.
            QCOMPARE(QApplication::focusWidget(), row.data());
            QCOMPARE(s.ui.text(u"tillOperationsCount"_qs), stringsFor(u"kk"_qs).finance().operationsCount(2));
            QVERIFY(s.ui.text(u"tillOperationsCount"_qs) != count);
        }
        s.ui.press("tillOperation-o1");
        // Unlike the operation without an order id in the closed shift's test, this one leads to
        // the order's receipt.
        QTRY_VERIFY(sheet->findChild<OrderReceipt*>());
        const QPointer<OrderReceipt> receipt = sheet->findChild<OrderReceipt*>();
        // The receipt makes reads of its own. They must be over before the count is taken, or they
        // would be blamed on the language.
        QVERIFY(allAnswered(*s.c().api().client()));
        const qsizetype sent = s.server().requests().size();
        const auto language = switchAppLanguage(u"kk"_qs);
        QVERIFY(allAnswered(*s.c().api().client()));
        QCOMPARE(sheet->findChild<OrderReceipt*>(), receipt.data());
        // The receipt takes the switch without asking the server again, unlike the journal
        // history, whose words come from it.
        QCOMPARE(s.server().requests().size(), sent);
    }

    // Closed while reading, the page and the sheet take nothing in.
    void closedMidRequest() {
        // The page and the sheet are tested in turn by the same steps: hold the answer, wait for
        // the request, delete the widget, release.
        Signed s({});
        FakeHold gate;
        s.server().on("GET", b + "/till-sessions/s1", FakeResponse::json(session()).held(gate));
        auto* page = s.show(new TillSessionPage(s.c(), TillSessionParams{.sessionId = u"s1"_qs}));
        // Deleting before the request is out would test a page that never started reading.
        QVERIFY(gate.waitForRequest());
        delete page;
        // The answer now has no page to go to. Waiting for it to be delivered is what would bring
        // out any use of the deleted one.
        gate.release();
        QVERIFY(allAnswered(*s.c().api().client()));

        FakeHold sheetGate;
        s.server().on("GET", b + "/till-sessions/s1/operations", FakeResponse::json(list({})).held(sheetGate));
        // The sheet is created directly in the window and begins to read on its own, without being
        // opened from a page.
        auto* sheet = new TillOperationsSheet(s.c(), u"s1"_qs, u"Все"_qs, {}, std::nullopt, s.window.get());
        QVERIFY(sheetGate.waitForRequest());
        delete sheet;
        sheetGate.release();
        QVERIFY(allAnswered(*s.c().api().client()));
    }
};

// As the Q_OBJECT class stands in this .cpp file, its .moc must be included below it for the test
// to link.
TABRO_TEST(TillSessionPageTest)
#include "till_session_page_test.moc"
