// The finance shared controls as they are used: the plain table and its cards, the tile grid
// count, the period and scope bars, the list window and the similar-names hint against the
// fake server.
#include "app_language.h"
#include "finance_fixture.h"
#include "i18n/common/strings.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/app_screen.h"
#include "ui/common/form_helpers.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/list_dialog.h"
#include "ui/finance/payroll/payroll_breakdown.h"
#include "ui/finance/amount_texts.h"
#include "ui/finance/payroll/payroll_dialogs.h"
#include "ui/common/windows/window_area.h"
#include "ui/common/money_form_parts.h"
#include "ui/common/more_menu.h"
#include "ui/common/period_bar.h"
#include "ui/common/pick_field.h"
#include "ui/common/plain_table.h"
#include "ui/finance/settings/similar_names_hint.h"
#include "ui/common/stat_tile.h"
#include "layout_check.h"
#include "widgets/controls.h"
#include "widgets/date_range_picker.h"
#include "widgets/screen_parts.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Every route the tests register on the fake server starts with this prefix. The counter below
// matches only the end of a path, so it does not depend on it.
const QString b = QStringLiteral("/api/v1");

QLabel* text(const QString& value) {
    return new QLabel(value);
}

// Seven cells in the order of the headings in cardTable(). The row's name goes into the button's
// object name, so a test can tell which row a button came from. The fifth cell is empty on
// purpose: a card is expected to drop it, while the table keeps its column.
QList<QWidget*> row(const QString& name) {
    auto* action = new QPushButton(QStringLiteral("Открыть"));
    action->setObjectName(QStringLiteral("open-") + name);
    return {text(name),
            text(QStringLiteral("Абая")),
            text(QStringLiteral("1 200 ₸")),
            text(QStringLiteral("Провёл Ким")),
            text(QString()),
            action,
            text(QStringLiteral("Касса"))};
}

// The phone card takes columns 0 to 3 for its title, subtitle, amount and footer. That leaves
// columns 4, 5 and 6 to be listed under their headings. Each call makes new cell widgets, so one
// result serves one table.
PlainTableParams cardTable() {
    return {.headings = {"Название", "Филиал", "Сумма", "Кто", "Комментарий", "Действие", "Счёт"},
            .rows = {row(QStringLiteral("Аренда")), row(QStringLiteral("Свет"))},
            .key = QStringLiteral("ops"),
            .phone = PhoneCard{.title = 0, .subtitle = 1, .amount = 2, .footer = 3}};
}

// Collects only the labels named as headings, at any depth in the card. Cells used as title,
// subtitle, amount or footer should add nothing here.
QStringList cardHeadings(QWidget* card) {
    QStringList out;
    for (QLabel* heading : card->findChildren<QLabel*>(QStringLiteral("plainCardHeading")))
        out.append(heading->text());
    return out;
}

// An answer with a single similar name. A delay above zero holds back the start of the response,
// which keeps the request in flight long enough for a test to act in between.
FakeResponse namesAnswer(const QString& name, int delayMs = 0) {
    FakeResponse answer = FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"name", name}}}}});
    answer.headDelayMs = delayMs;
    return answer;
}

// Counts every similar-names request since the server was made, whatever its query. The total is
// never reset, so later steps of a test wait for 2 or 3 rather than for 1 again.
int asked(const FakeServer& server) {
    int n = 0;
    for (const FakeRequest& r : server.requests())
        n += r.path.endsWith(QStringLiteral("/finance-names-similar"));
    return n;
}
} // namespace

// Qt Test runs each private slot as a separate test, except initTestCase(), which it runs once
// before them. Widgets and fixtures are therefore made inside each test and are not shared.
class FinanceControlsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        kitTestTheme();
        // The tests compare against Russian wording, so the language is fixed here. A test that
        // switches it has to leave Russian in force for the next one.
        setAppStrings(stringsFor(u"ru"_qs));
    }

    void anEmptyTableShowsOneRow() {
        PlainTable table({.headings = {"Дата", "Сумма", "Статус"}, .phone = PhoneCard{}});
        table.resize(300, 200);
        table.show();
        auto* grid = static_cast<QGridLayout*>(table.scroller()->widget()->layout());
        // Row 0 holds the headings and row 1 the line for the empty state.
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(grid->columnCount(), 3);
        auto* empty = qobject_cast<QLabel*>(grid->itemAtPosition(1, 0)->widget());
        QCOMPARE(empty->text(), u"Пока пусто"_qs);
        // A grid layout returns a spanning item for each position it covers. A message stretched
        // over the row would show up here too, so this pins it to the first column, with the other
        // two positions still filled.
        QVERIFY(!qobject_cast<QLabel*>(grid->itemAtPosition(1, 1)->widget()));
        QVERIFY(grid->itemAtPosition(1, 2));
        // No rows: the table, whatever the width.
        QVERIFY(!table.showsCards());
        // This table is not shown or resized: the caller's own wording has to be in place straight
        // from construction.
        PlainTable own({.headings = {"Дата"}, .empty = u"Смен нет"_qs});
        QCOMPARE(own.findChild<QLabel*>(QStringLiteral("plainTableEmpty"))->text(), u"Смен нет"_qs);
    }

    void cardsOnANarrowPage() {
        PlainTable table(cardTable());
        table.show();
        // The two widths in this test lie one pixel apart, on either side of the threshold: one
        // below it gives cards, the threshold itself gives the table.
        table.resize(kMediumWidthFrom - 1, 400);
        QTRY_VERIFY(table.showsCards());
        QVERIFY(!table.scroller()->isVisible());
        const QList<QWidget*> cards = table.findChildren<QWidget*>(QStringLiteral("plainCard"));
        QCOMPARE(cards.size(), 2);
        // The empty comment is left out; the button and the account are listed.
        QCOMPARE(cardHeadings(cards[0]), (QStringList{u"Действие: "_qs, u"Счёт: "_qs}));
        // The card must carry the caller's button and not just its caption, or the action would be
        // lost on a narrow page.
        QVERIFY(cards[0]->findChild<QPushButton*>(QStringLiteral("open-Аренда")));
        table.resize(kMediumWidthFrom, 400);
        QTRY_VERIFY(!table.showsCards());
        QVERIFY(table.scroller()->isVisible());
        QCOMPARE(table.scroller()->objectName(), u"ops"_qs);
        auto* grid = static_cast<QGridLayout*>(table.scroller()->widget()->layout());
        // Headings take row 0, so row 2 is the second data row, and column 5 is the action. The
        // button has to outlive the card it was in and return to its grid cell.
        QCOMPARE(grid->itemAtPosition(2, 5)->widget()->objectName(), u"open-Свет"_qs);
        // The search also finds hidden children, so the cards must really be gone and not only out
        // of sight.
        QVERIFY(table.findChildren<QWidget*>(QStringLiteral("plainCard")).isEmpty());
    }

    void cardsPerRowOfTheWidth() {
        // The arguments are the number of cards and the width. The width decides how many share a
        // row, within two limits: 100 still gives one, and 2000 for two cards gives no more than
        // two.
        QCOMPARE(cardsPerRow(nullptr, 4, 700), 3);
        QCOMPARE(cardsPerRow(nullptr, 4, 100), 1);
        QCOMPARE(cardsPerRow(nullptr, 2, 2000), 2);
        QCOMPARE(cardsPerRow(nullptr, 4, 352), 2);
    }

    void periodBarOffersNoDayBefore2026() {
        QWidget window;
        window.resize(900, 700);
        bool network = false;
        // Stays empty until the bar reports a period, so the test can tell that no report has come
        // yet from a report with some particular dates.
        std::optional<QPair<QDateTime, QDateTime>> picked;
        int refreshed = 0;
        auto* bar = new PeriodBar({.from = QDateTime(QDate(2026, 3, 1), QTime(0, 0)),
                                   .to = QDateTime(QDate(2026, 3, 15), QTime(23, 59)),
                                   .onPeriod =
                                       [&](const QDateTime& from, const QDateTime& to) {
                                           picked = {from, to};
                                       },
                                   .onRefresh = [&] { ++refreshed; },
                                   .onNetwork = [&](bool value) { network = value; }},
                                  &window);
        bar->resize(880, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* period = window.findChild<TabroButton*>(QStringLiteral("period"));
        // Both days fall in the same month, so the label names the month once.
        QCOMPARE(period->params().label, u"С 1 по 15 марта"_qs);
        // The lower bound is fixed at 1 January 2026 and the upper one is 400 days after the given
        // day. From 1 February 2026, 365 days lead to 1 February 2027 and 35 more to 8 March. The
        // time of day plays no part.
        QCOMPARE(PeriodBar::pickable(QDateTime(QDate(2026, 2, 1), QTime(10, 0))),
                 (QPair<QDate, QDate>(QDate(2026, 1, 1), QDate(2027, 3, 8))));
        period->face()->click();
        QTRY_VERIFY(window.findChild<TabroDateRangePicker*>());
        auto* picker = window.findChild<TabroDateRangePicker*>();
        QCOMPARE(picker->calendar()->minimumDate(), QDate(2026, 1, 1));
        QCOMPARE(picker->calendar()->maximumDate(), QDate::currentDate().addDays(400));
        const auto initial = picker->range();
        // This is the day just before the lower bound. The picker must ignore it and keep its
        // range; if it were taken as a first day, the two picks below would pair up differently.
        picker->pick(QDate(2025, 12, 31));
        QCOMPARE(picker->range(), initial);
        // The first pick starts a new range and the second ends it. The bar reports the range once
        // the done button is pressed.
        picker->pick(QDate(2026, 2, 2));
        picker->pick(QDate(2026, 2, 9));
        window.findChild<QPushButton*>(QStringLiteral("dateRangeDone"))->click();
        QTRY_VERIFY(picked);
        QCOMPARE(picked->first.date(), QDate(2026, 2, 2));
        QCOMPARE(picked->second.date(), QDate(2026, 2, 9));
        window.findChild<QAbstractButton*>(QStringLiteral("scope-true"))->click();
        QVERIFY(network);
        // The refresh control is looked up as a plain widget, which has no click(), so a mouse
        // event is sent to it.
        QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("refresh")), Qt::LeftButton);
        QCOMPARE(refreshed, 1);
    }

    // The branch and network choice stands in one row whenever the row holds it: made in a
    // narrow window it stacks, and grown with the window it lies in one row again.
    void theScopeChoiceLiesInOneRowWhenItFits() {
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* bar = new PeriodBar({.from = QDateTime(QDate(2026, 3, 1), QTime(0, 0)),
                                   .to = QDateTime(QDate(2026, 3, 15), QTime(23, 59)),
                                   .onNetwork = [](bool) {},
                                   .branchLabel = u"Абая 52"_qs},
                                  &window);
        // The layout ties the bar to the window's width, so resizing the window is enough to make
        // the choice lay itself out again. The stretch below takes up the spare height.
        column->addWidget(bar);
        column->addStretch(1);
        // The narrow width is set before the first show, so the choice starts out stacked. The
        // growth to 1200 then tests the way back to one row.
        window.resize(150, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* scope = window.findChild<FitSegmentedButton*>(u"scope"_qs);
        QTRY_VERIFY(!scope->horizontal());
        window.resize(1200, 400);
        QTRY_VERIFY(scope->horizontal());
        // The direction can change before the buttons have been moved, so their positions are
        // awaited separately. Equal tops mean that they share a row.
        QTRY_COMPARE(window.findChild<QWidget*>(u"scope-false"_qs)->y(),
                     window.findChild<QWidget*>(u"scope-true"_qs)->y());
        // Only faults of the kind "wrapped" fail the test, but the message lists all that were
        // found.
        const QList<LayoutFault> faults = layoutFaults(&window);
        QVERIFY2(std::none_of(faults.begin(), faults.end(), [](const LayoutFault& f) { return f.kind == u"wrapped"; }),
                 qPrintable(describeFaults(faults)));
    }

    // Tiles that take two rows of a tile row stand evenly on them: six of which five fit a
    // row stand three and three; where one row holds them all it does.
    void tilesSpreadEvenlyOverTheirRows() {
        QWidget row;
        auto* wrap = new WrapLayout(&row, 8);
        wrap->setBalanced(true);
        QList<QLabel*> tiles;
        for (int i = 0; i < 6; ++i) {
            auto* tile = new QLabel(QString::number(i), &row);
            tile->setFixedSize(150, 40);
            wrap->addWidget(tile);
            tiles << tile;
        }
        // Five tiles need 5 * 150 + 4 * 8 = 782 and fit into 800; six need 940 and do not. Two
        // rows of 40 with a gap of 8 give a height of 88.
        QCOMPARE(wrap->heightForWidth(800), 40 + 8 + 40);
        row.resize(800, wrap->heightForWidth(800));
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QList<int> tops;
        for (QLabel* tile : tiles)
            tops << tile->y();
        // Filling greedily would put five tiles on top and one below. Balanced rows hold three
        // each, the second starting at 40 + 8 = 48.
        QCOMPARE(tops, (QList<int>{0, 0, 0, 48, 48, 48}));
        // Exactly 940 wide, the six tiles still fit into one row: the limit is inclusive.
        QCOMPARE(wrap->heightForWidth(6 * 150 + 5 * 8), 40);
    }

    void scopeSwitchAndSmallControls() {
        bool network = true;
        // The switch is made without a parent, so the test owns it. With no branch name given, the
        // first segment falls back to the general word for a branch.
        std::unique_ptr<QWidget> scope(scopeSwitch(std::nullopt, true, [&](bool value) { network = value; }));
        QCOMPARE(scope->objectName(), u"scope"_qs);
        QCOMPARE(static_cast<TabroSegmented*>(scope.get())->params().segments[0].label, u"Филиал"_qs);
        QCOMPARE(static_cast<TabroSegmented*>(scope.get())->params().segments[1].label, u"Вся сеть"_qs);
        // Calls the handler directly instead of clicking. The flag starts as true, so it turns
        // false only if the value is passed on.
        static_cast<TabroSegmented*>(scope.get())->params().onChanged(false);
        QVERIFY(!network);

        QString chosen;
        PickField pick({.label = u"Счёт"_qs,
                        .selected = u"a2"_qs,
                        .onChanged = [&](const QString& id) { chosen = id; },
                        .key = u"account"_qs,
                        .choices = {{u"a1"_qs, u"Касса"_qs}, {u"a2"_qs, u"Банк"_qs}}});
        QComboBox* combo = pick.select()->combo();
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->currentText(), u"Банк"_qs);
        // Setting the index from code does not emit activated(), which Qt keeps for the user's own
        // choice. The signal is therefore sent by hand, and the handler must get the id "a1", not
        // the shown text.
        combo->setCurrentIndex(0);
        Q_EMIT combo->activated(0);
        QCOMPARE(chosen, u"a1"_qs);

        StatTile tile(
            {.name = u"Выручка"_qs, .value = u"12 345 678 ₸"_qs, .hint = u"За период"_qs, .width = 120});
        tile.show();
        QCOMPARE(tile.width(), 120);
        // The long amount has to fit into 120 - 28 = 92 pixels. It does so by a smaller font, as
        // the next check shows, and not by widening the tile.
        QVERIFY(QFontMetrics(tile.valueLabel()->font()).horizontalAdvance(tile.valueLabel()->text()) <= 120 - 28);
        QVERIFY(tile.valueLabel()->font().pixelSize() < 24);
        // Without a width of its own the tile falls back to the shared minimum.
        StatTile wide({.name = u"Выручка"_qs, .value = u"1 ₸"_qs, .hint = u"За период"_qs});
        QCOMPARE(wide.minimumWidth(), StatTile::kMinWidth);
    }

    // Items worded from the texts take the new words on a language change, the shown choice
    // with them; the choice, the order and the focus stay.
    void pickItemsFollowTheLanguage() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // The label is given as a function of the texts and not as a ready string, so it can be
        // worded again after a switch.
        auto* pick = new PickField({.labelOf = [](const Strings& s) { return s.finance().fromAccount(); },
                                    .selected = u"a2"_qs,
                                    .onChanged = [](const QString&) {},
                                    .key = u"account"_qs,
                                    .entries = accountBalances(moneyAccounts(QJsonArray{
                                        QJsonObject{{"id", "a1"}, {"name", "Банк"}, {"balance", "10.00"}},
                                        QJsonObject{{"id", "a2"}, {"name", "Касса"}}}))});
        layout->addWidget(pick);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QComboBox* combo = pick->select()->combo();
        // A widget has keyboard focus only in an active window, so the window is activated before
        // focus is asked for.
        window.activateWindow();
        combo->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(combo->hasFocus());
        const FinanceTexts& ru = stringsFor(u"ru"_qs).finance();
        QCOMPARE(combo->currentText(), u"Касса · "_qs + ru.none());
        const QString bank = combo->itemText(0);

        // The result is kept in a variable so that it lives until the test ends.
        const auto language = switchAppLanguage(u"kk"_qs);
        const FinanceTexts& kk = stringsFor(u"kk"_qs).finance();
        // The same combo box must still be there. A rebuilt one would lose the focus and leave the
        // pointer used below dangling.
        QCOMPARE(pick->select()->combo(), combo);
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(combo->currentText(), u"Касса · "_qs + kk.none());
        // This item holds a name and an amount, which read the same in both languages.
        QCOMPARE(combo->itemText(0), bank);
        QCOMPARE(pick->select()->accessibleName(), kk.fromAccount());
        QVERIFY(combo->hasFocus());
    }

    void moreMenuPassesTheChosenValue() {
        QWidget window;
        window.resize(600, 400);
        QVariant chosen;
        auto* menu = new MoreMenu({.label = u"Ещё"_qs,
                                   .items = {{u"export"_qs, u"Выгрузить"_qs}, {u"print"_qs, u"Печать"_qs}},
                                   .onSelected = [&](const QVariant& value) { chosen = value; }},
                                  &window);
        menu->move(20, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(menu->toolTip(), u"Ещё"_qs);
        QTest::mouseClick(menu, Qt::LeftButton);
        QTRY_VERIFY(window.findChild<QWidget*>(u"menu-print"_qs));
        QWidget* entry = window.findChild<QWidget*>(u"menu-print"_qs);
        // The entry may be a button or some other widget. A button is clicked through its own
        // method, anything else by a mouse event, so the test does not depend on how the menu is
        // built.
        if (auto* button = qobject_cast<QAbstractButton*>(entry))
            button->click();
        else
            QTest::mouseClick(entry, Qt::LeftButton);
        QTRY_COMPARE(chosen, QVariant(u"print"_qs));
    }

    void listDialogOpensAWindowOfLines() {
        QWidget window;
        window.resize(900, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Opening the window gives a task that stays pending while the window is up. It is held
        // here so that the test can check both that it waits and that it ends on closing.
        TabroSharedTask<void> open(listDialog(&window, {text(u"Строка 1"_qs), text(u"Строка 2"_qs)},
                                              u"linesPage"_qs, u"Остатки"_qs));
        QTRY_VERIFY(window.findChild<QWidget*>(u"window-LINES"_qs));
        QWidget* page = window.findChild<QWidget*>(u"linesPage"_qs);
        QVERIFY(page);
        QCOMPARE(page->findChild<TitledBar*>()->title()->text(), u"Остатки"_qs);
        QVERIFY(!open.isDone());
        QTest::mouseClick(page->findChild<QWidget*>(u"closeWindow"_qs), Qt::LeftButton);
        QTRY_VERIFY(open.isDone());
    }

    // The sources window words its lines again on a language switch while it stays open: the
    // sum over the component's note, the table's headings and its empty line, in the same widgets.
    void theSourcesWindowFollowsTheLanguage() {
        // Declared first and so destroyed last: the controller outlives the window and the task
        // that use it.
        const auto f = financeFixture({});
        const PayrollLine line{.employeeName = u"Аружан"_qs};
        const PayrollComponent component{.kind = u"BASE_HOUR"_qs, .amount = u"12000"_qs};
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* context = new QWidget;
        column->addWidget(context);
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TabroSharedTask<void> open(PayrollSourcesWindow(*f->controller, context, true, {}).open(context, line, component));
        QTRY_VERIFY(window.findChild<QWidget*>(u"payrollSources"_qs));
        QWidget* page = window.findChild<QWidget*>(u"payrollSources"_qs);
        // Finds a label by its exact text. The guarded pointer turns null if the label is deleted
        // later, which is how the test notices a widget that was replaced instead of reworded.
        const auto reading = [page](const QString& text) {
            for (QLabel* label : page->findChildren<QLabel*>())
                if (label->text() == text)
                    return QPointer<QLabel>(label);
            return QPointer<QLabel>();
        };
        // Builds the expected sum line in a given language: the component's note, an equals sign
        // and the exact amount.
        const auto sumIn = [&component](const Strings& s) -> QString {
            return PayrollBreakdown::componentNote(component, s.finance()) + u" = "_qs +
                   exactAmountOf(component.amount, s.finance());
        };
        const Strings& ru = stringsFor(u"ru"_qs);
        const Strings& kk = stringsFor(u"kk"_qs);
        // Both lists follow the same order, so one index pairs a Russian text with its
        // translation.
        const QList<QString> before{sumIn(ru), ru.finance().noSources(), ru.finance().source()};
        const QList<QString> after{sumIn(kk), kk.finance().noSources(), kk.finance().source()};
        QList<QPointer<QLabel>> labels;
        // The labels are found by their Russian text before the switch. Searching afterwards by
        // the new text could not tell a reworded label from a new one.
        for (const QString& text : before) {
            labels.append(reading(text));
            QVERIFY2(labels.back(), qPrintable(text));
        }
        const auto russianAgain = switchAppLanguage(u"kk"_qs);
        // Work queued by the switch has to run before the labels are read, or they could still
        // hold the old words.
        QVERIFY(queuedWorkDone());
        for (qsizetype i = 0; i < labels.size(); ++i) {
            // If a text were the same in both languages, the comparison below would pass even with
            // nothing updated.
            QVERIFY2(after[i] != before[i], qPrintable(after[i]));
            QVERIFY(labels[i]);
            QCOMPARE(labels[i]->text(), after[i]);
        }
        QTest::mouseClick(page->findChild<QWidget*>(u"closeWindow"_qs), Qt::LeftButton);
        QTRY_VERIFY(open.isDone());
    }

    // A window of lines opened by a page words its title again on a language switch while it
    // stays open: in the work surface its frame's title, elsewhere the page's own bar; a title
    // that holds a name keeps the name.
    void listWindowsFollowTheLanguage() {
        const auto f = financeFixture({});
        const PayrollLine line{.employeeName = u"Аружан"_qs};
        const PayrollComponent component{.kind = u"BASE_HOUR"_qs};
        // One window to try: the object name of its page, how to open it on a given widget, and
        // the title expected in a given language.
        struct Case {
            const char* name;
            QString key;
            std::function<QCoro::Task<void>(QWidget*)> open;
            std::function<QString(const Strings&)> title;
        };
        const std::vector<Case> cases{
            {"payroll control", u"control"_qs,
             [](QWidget* at) { return PayrollControlWindow::open(at, PayrollControl{}); },
             [](const Strings& s) { return s.finance().controlTitle(); }},
            {"payroll sources", u"payrollSources"_qs,
             [&](QWidget* at) { return PayrollSourcesWindow(*f->controller, at, true, {}).open(at, line, component); },
             [&](const Strings& s) -> QString {
                 // The employee's name stands in front unchanged, and only the component's title,
                 // in lower case, comes from the texts.
                 return u"Аружан: "_qs + PayrollBreakdown::componentTitle(component, s.finance()).toLower();
             }},
        };
        for (const Case& c : cases) {
            for (const bool framed : {true, false}) {
                const QString where = QString::fromLatin1(c.name) + (framed ? u" in a frame"_qs : u" alone"_qs);
                QWidget window;
                auto* column = new QVBoxLayout(&window);
                column->setContentsMargins(0, 0, 0, 0);
                auto* context = new QWidget;
                WindowArea* area = nullptr;
                // With a frame, the context sits among the pages of a window area, and the opened
                // window gets its title from there. Without one, the page has to bring its own
                // title bar.
                if (framed) {
                    auto* pages = new QStackedWidget;
                    pages->addWidget(context);
                    area = new WindowArea({}, pages, &window);
                    column->addWidget(area);
                } else {
                    column->addWidget(context);
                }
                window.resize(1280, 800);
                window.show();
                QVERIFY(QTest::qWaitForWindowExposed(&window));
                TabroSharedTask<void> open(c.open(context));
                QTRY_VERIFY2(window.findChild<QWidget*>(c.key), qPrintable(where));
                QWidget* page = window.findChild<QWidget*>(c.key);
                // Looks the title up anew on each call, so it does not matter here whether the
                // switch rewords the label or replaces it.
                const auto shownTitle = [&] {
                    return framed ? window.findChild<QLabel*>(u"windowTitle"_qs)->text()
                                  : page->findChild<TitledBar*>()->title()->text();
                };
                QCOMPARE(shownTitle(), c.title(stringsFor(u"ru"_qs)));
                // Exactly one of the two shows the title: a framed page must have no bar of its
                // own, or the title would appear twice.
                QCOMPARE(bool(page->findChild<TitledBar*>()), !framed);

                // Held within this pass of the loop. The next pass begins by expecting Russian
                // titles, so the switch has to be undone when this goes out of scope.
                const auto russianAgain = switchAppLanguage(u"kk"_qs);
                QVERIFY(queuedWorkDone());
                QVERIFY2(c.title(stringsFor(u"kk"_qs)) != c.title(stringsFor(u"ru"_qs)), qPrintable(where));
                QVERIFY2(shownTitle() == c.title(stringsFor(u"kk"_qs)), qPrintable(where + u": "_qs + shownTitle()));
                // A framed window is closed through its area, one standing alone by the button on
                // its page. Both ways must finish the task.
                if (framed)
                    area->close(area->windows().first());
                else
                    QTest::mouseClick(page->findChild<QWidget*>(u"closeWindow"_qs), Qt::LeftButton);
                QTRY_VERIFY2(open.isDone(), qPrintable(where));
            }
        }
    }

    void similarNamesAskOncePerBurst() {
        const auto f = financeFixture({});
        QWidget window;
        auto* field = new QLineEdit(&window);
        auto* hint = new SimilarNamesHint(*f->controller, field, std::chrono::milliseconds(150), &window);
        window.show();
        // Registered without a query, so it answers whatever name is asked for.
        f->server.on("GET", b + "/finance-names-similar", namesAnswer(u"Аренда зала"_qs));
        // Letter by letter, well within the quiet time of one another.
        for (const QChar letter : u"Аренда"_qs)
            field->insert(QString(letter));
        QTRY_COMPARE(asked(f->server), 1);
        QCOMPARE(f->server.requests().last().query.queryItemValue("name", QUrl::FullyDecoded), u"Аренда"_qs);
        auto* label = hint->findChild<QLabel*>(u"similarNames"_qs);
        QTRY_VERIFY(hint->isVisible());
        QCOMPARE(label->text(),
                 u"Похожие названия уже есть: «Аренда зала». Проверьте, что это не то же самое"_qs);

        // Changed and changed back before the timer fires: nothing new is asked.
        field->setText(u"Аренда1"_qs);
        // The trailing space does not make a new question: the name is the one already asked
        // about.
        field->setText(u"Аренда "_qs);
        // The count is read only after the timer has run out. Checked sooner, it would still be 1
        // simply because nothing could have been sent yet.
        QTRY_VERIFY(!hint->timer()->isActive());
        QCOMPARE(asked(f->server), 1);

        // Under three characters: nothing is sent and nothing shows.
        field->setText(u"Ар"_qs);
        QTRY_VERIFY(!hint->timer()->isActive());
        QTRY_VERIFY(hint->isHidden());
        QCOMPARE(asked(f->server), 1);
        // Lets outstanding requests finish before the window and the fixture are taken down.
        QTRY_COMPARE(f->controller->api().client()->inFlight(), 0);
    }

    void theNewestQuestionWins() {
        const auto f = financeFixture({});
        QWidget window;
        auto* field = new QLineEdit(&window);
        auto* hint = new SimilarNamesHint(*f->controller, field, std::chrono::milliseconds(50), &window);
        window.show();
        auto* label = hint->findChild<QLabel*>(u"similarNames"_qs);
        // The first question is answered late, the second at once.
        f->server.on("GET", b + "/finance-names-similar?name=Свет", namesAnswer(u"Свет офис"_qs, 600));
        f->server.on("GET", b + "/finance-names-similar?name=Светлый", namesAnswer(u"Светлый зал"_qs));
        field->setText(u"Свет"_qs);
        // The first question must really be sent before the text changes. Otherwise the quiet time
        // would merge both changes into one request and there would be no late answer to test.
        QTRY_COMPARE(asked(f->server), 1);
        field->setText(u"Светлый"_qs);
        QTRY_COMPARE(asked(f->server), 2);
        QTRY_VERIFY(label->text().contains(u"Светлый зал"_qs));
        // With nothing left in flight, the slow first answer can no longer arrive. Only now does
        // the repeated check show that it did not overwrite the newer one.
        QTRY_COMPARE(f->controller->api().client()->inFlight(), 0);
        QVERIFY(label->text().contains(u"Светлый зал"_qs));

        // A late failure of an older question leaves the newest hint.
        FakeResponse failing = FakeResponse::error(500, "INTERNAL_ERROR");
        failing.headDelayMs = 400;
        f->server.on("GET", b + "/finance-names-similar?name=Газ", failing);
        f->server.on("GET", b + "/finance-names-similar?name=Газета", namesAnswer(u"Газета Шанс"_qs));
        // The same order as above, but the older question fails after 400 ms, when the newer
        // answer is already on show. The failure must neither hide the hint nor change its text.
        field->setText(u"Газ"_qs);
        QTRY_COMPARE(asked(f->server), 3);
        field->setText(u"Газета"_qs);
        QTRY_VERIFY(label->text().contains(u"Газета Шанс"_qs));
        QTRY_COMPARE(f->controller->api().client()->inFlight(), 0);
        QVERIFY(hint->isVisible());
        QVERIFY(label->text().contains(u"Газета Шанс"_qs));

        // The newest question failing empties the hint.
        f->server.on("GET", b + "/finance-names-similar?name=Вода",
                     FakeResponse::error(500, "INTERNAL_ERROR"));
        // Here the failing question is the latest one, so the names shown for the previous text no
        // longer apply and the hint must go.
        field->setText(u"Вода"_qs);
        QTRY_VERIFY(hint->isHidden());
    }

    void theHintRemovedMidQuestion() {
        const auto f = financeFixture({});
        // Held by pointer so that the window, with the field and the hint in it, can be destroyed
        // in the middle of the test while the fixture lives on.
        auto window = std::make_unique<QWidget>();
        auto* field = new QLineEdit(window.get());
        new SimilarNamesHint(*f->controller, field, std::chrono::milliseconds(10), window.get());
        window->show();
        f->server.on("GET", b + "/finance-names-similar", namesAnswer(u"Аренда"_qs, 300));
        field->setText(u"Аренда"_qs);
        QTRY_COMPARE(asked(f->server), 1);
        // The request has been sent and its answer is 300 ms away, so the hint is gone before the
        // reply comes. The reply must not touch it, and the client must still count the request as
        // finished.
        window.reset();
        QTRY_COMPARE(f->controller->api().client()->inFlight(), 0);
    }
};

TABRO_TEST(FinanceControlsTest)
#include "finance_controls_test.moc"
