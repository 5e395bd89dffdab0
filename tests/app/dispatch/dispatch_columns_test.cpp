// The board's frame over the fake server: which column a card stands in and what each counts,
// the tint of the problems column, the wide and the narrow layout, the subtitle, the polling
// whatever is shown, the way back, cards kept across polls, and which of overlapping loads wins.
#include "dispatch_fixture.h"
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "machine_zone.h"
#include "state/delivery/dispatch_api.h"
#include "app_language.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/common/branch_time.h"
#include "ui/common/chosen_branch_zone.h"
#include "ui/delivery/dispatch_columns.h"
#include "ui/delivery/dispatch_returned.h"
#include "widgets/card_column.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

using Columns = QMap<QString, QStringList>;

// The order here is the order of the expected counts: counts.at(i) belongs to kColumns.at(i) in
// both layouts' tests, so moving a code means rewriting each counts list in boards().
const QStringList kColumns{u"PREPARING"_s, u"WAITING_COURIER"_s, u"ON_ROUTE"_s, u"PROBLEMS"_s};

// The extra fields go in after the column, and insert replaces a key that is already there, so a
// "column" inside extra would win over the argument.
QJsonObject at(const QString& column, const QJsonObject& extra = {}) {
    QJsonObject out{{"column", column}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

// The keys of the cards a widget shows, sorted.
QStringList shownCards(const QWidget* root) {
    // The keys are asked of the column widgets, and a column hidden inside root is skipped.
    // isVisibleTo looks only at the widgets between the two, so root itself need not be on screen.
    QStringList out;
    for (const TabroCardColumn* column : root->findChildren<TabroCardColumn*>())
        if (column->isVisibleTo(root))
            out << column->keys();
    // Sorting makes the comparison independent of the order in which columns are found and of the
    // order of cards inside them, so tests using this helper don't check the order of cards.
    out.sort();
    return out;
}

// Returned orders are widgets of their own, not keys of a card column, so they are found by type
// and told by the "returned-" prefix of the object name. The full names are returned, as
// "returned-501".
QStringList shownReturned(const QWidget* root) {
    QStringList out;
    for (const ReturnedCardView* row : root->findChildren<ReturnedCardView*>())
        if (row->objectName().startsWith(u"returned-") && row->isVisibleTo(root))
            out << row->objectName();
    out.sort();
    return out;
}

// Segments are matched by value, which is the bare column code; the key carries a "tab-" prefix
// and would not match. With no such segment the result is a null string, so the caller's
// comparison fails instead of crashing.
QString segmentLabel(const TabroSegmented* tabs, const QString& code) {
    for (const TabroSegment& segment : tabs->params().segments)
        if (segment.value.toString() == code)
            return segment.label;
    return {};
}

// Emits the timer's signal by hand, so a test need not wait out the polling period, then waits for
// the answers. By default a failing QVERIFY leaves only this helper: the test is marked failed,
// but its caller runs on.
void tick(BoardPage& p) {
    QVERIFY(QMetaObject::invokeMethod(p.screen->pollTimer(), "timeout"));
    QVERIFY(p.settled());
}

} // namespace

// The same boards are run through the wide and the narrow layout, so a new row in boards() is
// checked twice. boards() stands outside the slots section, as Qt Test would otherwise run it as a
// test.
class DispatchColumnsTest : public QObject {
    Q_OBJECT

    static void boards() {
        // Each row must stream its values in the order of these columns, and QFETCH finds them by
        // exactly these names and types.
        QTest::addColumn<QJsonArray>("cards");
        QTest::addColumn<QList<QJsonObject>>("returned");
        // Only columns with cards need an entry: the tests read this map with value(code), which
        // gives an empty list for a missing code and so expects an empty column.
        QTest::addColumn<Columns>("shown");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<bool>("tinted");
        QTest::addColumn<QStringList>("returnedShown");

        QTest::newRow("no cards") << QJsonArray{} << QList<QJsonObject>{} << Columns{}
                                  << QList<int>{0, 0, 0, 0} << false << QStringList{};
        // A card with a problem leaves its server column: order 11 stands only under PROBLEMS, as
        // problem-11, so WAITING_COURIER counts 1 and not 2. One problem is enough for the tint.
        QTest::newRow("problem waiting for a courier")
            << QJsonArray{cardJson(u"d1"_s, 11, u"PENDING"_s,
                                   at(u"WAITING_COURIER"_s, {{"problem", "LATE"}})),
                          cardJson(u"d2"_s, 12, u"PENDING"_s, at(u"WAITING_COURIER"_s))}
            << QList<QJsonObject>{}
            << Columns{{u"WAITING_COURIER"_s, {u"card-12"_s}}, {u"PROBLEMS"_s, {u"problem-11"_s}}}
            << QList<int>{0, 1, 0, 1} << true << QStringList{};
        // Server columns fold into fewer shown ones: IN_PRODUCTION and SOON give the 2 in
        // PREPARING, while ASSIGNED, READY, PICKED_UP and ON_THE_WAY give the 4 in ON_ROUTE. The
        // DONE card stands nowhere, so seven cards are sent and six are counted.
        QTest::newRow("every server column")
            << QJsonArray{cardJson(u"d1"_s, 21, u"PENDING"_s, at(u"IN_PRODUCTION"_s)),
                          cardJson(u"d2"_s, 22, u"PENDING"_s, at(u"SOON"_s)),
                          cardJson(u"d3"_s, 23, u"ASSIGNED"_s, at(u"ASSIGNED"_s)),
                          cardJson(u"d4"_s, 24, u"ASSIGNED"_s, at(u"READY"_s)),
                          cardJson(u"d5"_s, 25, u"PICKED_UP"_s, at(u"PICKED_UP"_s)),
                          cardJson(u"d6"_s, 26, u"ON_THE_WAY"_s, at(u"ON_THE_WAY"_s)),
                          cardJson(u"d7"_s, 27, u"DELIVERED"_s, at(u"DONE"_s))}
            << QList<QJsonObject>{}
            << Columns{{u"PREPARING"_s, {u"card-21"_s, u"card-22"_s}},
                       {u"ON_ROUTE"_s, {u"card-23"_s, u"card-24"_s, u"card-25"_s, u"card-26"_s}}}
            << QList<int>{2, 0, 4, 0} << false << QStringList{};
        // The problems count takes only returns still waiting for a decision. Order 501 has a null
        // outcome and counts; 502 is written off and is listed without counting, so two rows give
        // a count of 1.
        QTest::newRow("two returns, one decided")
            << QJsonArray{}
            << QList<QJsonObject>{returnedJson(u"o1"_s, 501), returnedJson(u"o2"_s, 502, u"WRITE_OFF"_s)}
            << Columns{} << QList<int>{0, 0, 0, 1} << true
            << QStringList{u"returned-501"_s, u"returned-502"_s};
        // A decided return stays listed but neither counts nor tints. It is the row in which a
        // count of 0 does not mean an empty column.
        QTest::newRow("only decided returns")
            << QJsonArray{} << QList<QJsonObject>{returnedJson(u"o2"_s, 502, u"WRITE_OFF"_s)} << Columns{}
            << QList<int>{0, 0, 0, 0} << false << QStringList{u"returned-502"_s};
    }

private Q_SLOTS:
    void wideColumns_data() { boards(); }
    void wideColumns() {
        QFETCH(QJsonArray, cards);
        QFETCH(QList<QJsonObject>, returned);
        QFETCH(Columns, shown);
        QFETCH(QList<int>, counts);
        QFETCH(bool, tinted);
        QFETCH(QStringList, returnedShown);
        BoardPage p;
        p.routeBoard(boardJson(cards));
        p.routeReturned(returned);
        p.open(1280, 900);
        // Returned orders arrive by requests apart from the board's, a list and then one read for
        // each order, so they are waited for separately. In rows without returns 0 equals 0 at
        // once, and the settled() below does the waiting.
        QTRY_COMPARE(p.screen->returned().size(), returned.size());
        QVERIFY(p.settled());
        QVERIFY(p.screen->wide());
        QVERIFY(p.shows(u"board"_s));
        for (int i = 0; i < kColumns.size(); ++i) {
            const QString& code = kColumns.at(i);
            auto* column = p.find<DispatchColumn>(u"column-"_s + code);
            // The message names the missing column, and the check comes before the pointer is used
            // in the lines below.
            QVERIFY2(column, qPrintable(code));
            QCOMPARE(shownCards(column), shown.value(code));
            QCOMPARE(p.find<TabroCount>(u"count-"_s + code)->count(), counts.at(i));
        }
        // The tint and the returned orders are read from the problems column alone; the loop above
        // compares only the keys of cards, which don't include returned orders.
        auto* problems = p.find<DispatchColumn>(u"column-PROBLEMS"_s);
        QCOMPARE(problems->tinted(), tinted);
        QCOMPARE(shownReturned(problems), returnedShown);
        QCOMPARE(p.find<QLabel>(u"title-PREPARING"_s)->text(), u"Готовятся"_s);
        QCOMPARE(p.find<QLabel>(u"title-WAITING_COURIER"_s)->text(), u"Ждут курьера"_s);
        QCOMPARE(p.find<QLabel>(u"title-ON_ROUTE"_s)->text(), u"Назначены и в пути"_s);
        QCOMPARE(p.find<QLabel>(u"title-PROBLEMS"_s)->text(), u"Проблемы"_s);
    }

    // The same boards as tabs: the label of each with its count, and "Пока пусто" only where a
    // tab shows nothing at all.
    void narrowTabs_data() { boards(); }
    void narrowTabs() {
        QFETCH(QJsonArray, cards);
        QFETCH(QList<QJsonObject>, returned);
        QFETCH(Columns, shown);
        QFETCH(QList<int>, counts);
        QFETCH(QStringList, returnedShown);
        BoardPage p;
        p.routeBoard(boardJson(cards));
        p.routeReturned(returned);
        // At 800 open() also gives the page scope a wide flag of false, so the width and the scope
        // agree on the narrow layout.
        p.open(800, 900);
        QTRY_COMPARE(p.screen->returned().size(), returned.size());
        QVERIFY(p.settled());
        QVERIFY(!p.screen->wide());
        QVERIFY(p.shows(u"columns"_s));
        // Looks for the board by name instead of asking whether it is shown, so a wide board that
        // was built and merely hidden would fail here too.
        QVERIFY(!p.find(u"board"_s));
        auto* tabs = p.find<TabroSegmented>(u"dispatchTabs"_s);
        QCOMPARE(tabs->params().selected.toString(), u"WAITING_COURIER"_s);
        const QMap<QString, QString> names{{u"WAITING_COURIER"_s, u"Ждут"_s},
                                           {u"ON_ROUTE"_s, u"Везут"_s},
                                           {u"PROBLEMS"_s, u"Сбои"_s},
                                           {u"PREPARING"_s, u"Кухня"_s}};
        // The tabs have an order of their own: WAITING_COURIER comes first and is the one chosen
        // at the start, while PREPARING, the first of the wide columns, comes last.
        QStringList order;
        for (const TabroSegment& segment : tabs->params().segments)
            order << segment.key;
        QCOMPARE(order, (QStringList{u"tab-WAITING_COURIER"_s, u"tab-ON_ROUTE"_s, u"tab-PROBLEMS"_s,
                                     u"tab-PREPARING"_s}));
        auto* list = p.find<QScrollArea>(u"columns"_s);
        // One scroll area serves all the tabs, so each pass presses a tab and waits for the screen
        // to report its code before reading the list. Read earlier, it could still show the
        // previous tab's cards. The labels are name and count, as "Ждут 1" in the row with a
        // problem.
        for (int i = 0; i < kColumns.size(); ++i) {
            const QString& code = kColumns.at(i);
            QCOMPARE(segmentLabel(tabs, code), names.value(code) + u' ' + QString::number(counts.at(i)));
            p.press(u"tab-"_s + code);
            QTRY_COMPARE(p.screen->tab(), code);
            QCOMPARE(shownCards(list), shown.value(code));
            // Returned orders are expected under the PROBLEMS tab only; under the others a listed
            // one is a failure.
            const QStringList listed = code == u"PROBLEMS" ? returnedShown : QStringList{};
            QCOMPARE(shownReturned(list), listed);
            // Emptiness follows what is listed, not the count: with only decided returns the label
            // reads "Сбои 0", yet returned-502 is in the list and emptyTab must stay hidden.
            const bool empty = shown.value(code).isEmpty() && listed.isEmpty();
            QCOMPARE(p.shows(u"emptyTab"_s), empty);
        }
        // The loop ends on PREPARING, which has cards in one of the rows, so the label is found
        // and read here even when it isn't shown.
        QCOMPARE(p.find<QLabel>(u"emptyTab"_s)->text(), u"Пока пусто"_s);
    }

    // Wide from the wide breakpoint when the page scope allows it; a resize switches the layout
    // and keeps the chosen tab.
    void wideFromTheBreakpoint_data() {
        QTest::addColumn<int>("width");
        // The scope's flag is set in each row and not left to open(), which would derive it from
        // the width. With true given at 899 the narrow layout has to come from the screen's own
        // check of the width.
        QTest::addColumn<std::optional<bool>>("scopeWide");
        QTest::addColumn<bool>("wide");
        QTest::newRow("899") << 899 << std::optional<bool>(true) << false;
        QTest::newRow("900") << 900 << std::optional<bool>(true) << true;
        // The reverse case: the width is ample, and the scope's false alone must keep the layout
        // narrow.
        QTest::newRow("1280, scope forbids") << 1280 << std::optional<bool>(false) << false;
    }
    void wideFromTheBreakpoint() {
        QFETCH(int, width);
        QFETCH(std::optional<bool>, scopeWide);
        QFETCH(bool, wide);
        BoardPage p;
        // The card is put in WAITING_COURIER because the narrow layout opens on that tab. With
        // cardJson's default column it would stand in ON_ROUTE, and the wait for card-101 would
        // time out in the narrow rows.
        p.routeBoard(
            boardJson(QJsonArray{cardJson(u"d1"_s, 101, u"PENDING"_s, {{"column", "WAITING_COURIER"}})}));
        p.routeReturned({});
        p.open(width, 800, scopeWide);
        QTRY_VERIFY(p.shows(u"card-101"_s));
        QCOMPARE(p.screen->wide(), wide);
        QCOMPARE(p.shows(u"board"_s), wide);
        QCOMPARE(p.shows(u"columns"_s), !wide);
        // Only the wide layout tells where to press to report a breakdown.
        QCOMPARE(bool(p.find(u"dispatchTabs"_s)), !wide);
    }

    // open() sets the page scope to wide once, at 1280, and the resizes below don't touch it, so
    // the window's width is what drives each switch.
    void resizingSwitchesTheLayout() {
        BoardPage p;
        p.routeBoard(boardJson(QJsonArray{cardJson(u"d1"_s, 101)}));
        p.routeReturned({});
        p.open(1280, 800);
        QTRY_VERIFY(p.shows(u"board"_s));
        p.window->resize(899, 800);
        QTRY_VERIFY(p.shows(u"columns"_s));
        // A tab other than the starting one is chosen, so the last two checks can tell a kept
        // choice from a fresh start: on WAITING_COURIER card-101 would not be listed.
        p.press(u"tab-ON_ROUTE"_s);
        QTRY_VERIFY(p.shows(u"card-101"_s));
        p.window->resize(1100, 800);
        QTRY_VERIFY(p.shows(u"board"_s));
        p.window->resize(899, 800);
        QTRY_VERIFY(p.shows(u"columns"_s));
        QCOMPARE(p.screen->tab(), u"ON_ROUTE"_s);
        QVERIFY(p.shows(u"card-101"_s));
    }

    // The tail is what follows the clock in the subtitle. It is empty for a board without travel
    // or speed; otherwise the way of reckoning the route comes first and the speed note after it.
    void subtitle_data() {
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<QString>("tail");
        QTest::newRow("straight") << QJsonObject{} << QString();
        QTest::newRow("roads") << QJsonObject{{"travel", "ROADS"}} << u" · путь по дорогам"_s;
        QTest::newRow("provider with a speed note")
            << QJsonObject{{"travel", "PROVIDER"}, {"speed", QJsonObject{{"note", "22 км/ч"}}}}
            << u" · путь по карте с пробками · 22 км/ч"_s;
    }
    void subtitle() {
        QFETCH(QJsonObject, extra);
        QFETCH(QString, tail);
        BoardPage p;
        // boardJson has no arguments for travel and speed, so they are added at the top level of
        // the board, beside the cards.
        QJsonObject board = boardJson();
        for (auto it = extra.begin(); it != extra.end(); ++it)
            board.insert(it.key(), it.value());
        p.routeBoard(board);
        p.routeReturned({});
        p.open();
        QTRY_VERIFY(p.screen->board());
        const QString branch = p.f->controller->currentBranch()->name;
        // The board's clock reads in the branch's zone.
        const QString now = TabroFormat::time(chosenBranchClock().of(QDateTime(QDate(2025, 3, 5), QTime(12, 0))));
        // The label is retried because its text may follow the board's arrival. The 15 seconds in
        // it are the period that BoardPage::open gives the screen.
        QTRY_COMPARE(p.find<QLabel>(u"boardSubtitle"_s)->text(),
                     branch + u" · обновляется каждые 15 секунд · сейчас "_s + now + tail);
    }

    // On a computer that keeps UTC the board reads its clock and its cards' times in the
    // branch's zone, as the orders and couriers do.
    void timesInTheBranchZone() {
        MachineZone utc("UTC");
        // The zone source is global to the test program. The destructor puts the old one back even
        // when a failed check returns early, so UTC+05:00 can't leak into later tests.
        struct Restore {
            std::function<std::optional<QString>()> zone = chosenBranchZone();
            ~Restore() { chosenBranchZone() = zone; }
        } restore;
        chosenBranchZone() = [] { return std::optional<QString>(u"UTC+05:00"_s); };
        BoardPage p;
        p.routeBoard(
            boardJson({cardJson(u"d1"_s, 101, u"ON_THE_WAY"_s, {{"slaDueAt", "2025-03-05T12:40:00Z"}})}));
        p.routeReturned({});
        p.open();
        // This has to follow open(), which installs a clock of its own. The time is now stated in
        // UTC: 12:00 becomes 17:00 five hours ahead, and the card's 12:40Z becomes 17:40.
        p.screen->dispatchNow = [] { return QDateTime(QDate(2025, 3, 5), QTime(12, 0), Qt::UTC); };
        QTRY_VERIFY(p.screen->board());
        QTRY_VERIFY(p.find<QLabel>(u"boardSubtitle"_s)->text().contains(u"сейчас 17:00"_s));
        // The card's times are painted text and not a label, so the test waits until they have
        // been painted before reading them.
        QTRY_VERIFY(p.painted(u"times-101"_s));
        QCOMPARE(p.text(u"times-101"_s), u"доставить до 17:40"_s);
    }

    // Russian has three forms here: 1 and 21 take "секунду", 3 takes "секунды", and 11 takes
    // "секунд" although it ends in 1 as 21 does. A rule that looked only at the last digit would
    // fail on 11.
    void secondsInTheSubtitle() {
        const DeliveryTexts& d = Strings::of(nullptr).delivery();
        QCOMPARE(d.refreshesEvery(1), u"обновляется каждые 1 секунду"_s);
        QCOMPARE(d.refreshesEvery(3), u"обновляется каждые 3 секунды"_s);
        QCOMPARE(d.refreshesEvery(11), u"обновляется каждые 11 секунд"_s);
        QCOMPARE(d.refreshesEvery(21), u"обновляется каждые 21 секунду"_s);
    }
};

// These tests check what a reload may change and what it must leave alone. Ticks are fired by hand
// and boardReads() counts the requests for the board, which shows whether a reload took place.
class DispatchPollTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The timer reloads quietly under the board, the metrics and a card alike; a failing tick says
    // nothing, a failing refresh says what failed and keeps the board; the timer goes with the
    // screen.
    void pollsWhateverIsShown() {
        BoardPage p;
        p.routeBoard(boardJson(QJsonArray{cardJson(u"d1"_s, 101)}));
        p.routeReturned({});
        // Opening the card reads the delivery at its own path, so it needs a route besides the
        // board's.
        p.f->server.on("GET", u"/api/v1/deliveries/d1"_s,
                       FakeResponse::json(deliveryJson(u"d1"_s, 101, u"ON_THE_WAY"_s)));
        p.open();
        QTRY_VERIFY(p.shows(u"card-101"_s));
        QVERIFY(p.settled());
        // The exact counts from here on rely on the real timer, set to 15 seconds, not firing by
        // itself while the test runs.
        QCOMPARE(p.boardReads(), 1);
        tick(p);
        QCOMPARE(p.boardReads(), 2);

        p.screen->openMetrics();
        QVERIFY(p.shows(u"metricsView"_s));
        tick(p);
        QCOMPARE(p.boardReads(), 3);
        p.screen->openDelivery(u"d1"_s);
        // A QPointer turns null when its object is destroyed, so the comparison after the tick
        // proves that the same card lived through the reload and was not built anew.
        QPointer<DeliveryCard> card = p.screen->card();
        QVERIFY(card);
        tick(p);
        QCOMPARE(p.boardReads(), 4);
        QCOMPARE(p.screen->card(), card.data());

        // From here every read of the board fails, for the silent tick and for the refresh pressed
        // further down alike. The difference in what is shown comes from who asked.
        p.f->server.on("GET", kBoardPath, FakeResponse::error(503, "UNAVAILABLE", "Сервер занят"));
        tick(p);
        QCOMPARE(p.boardReads(), 5);
        QVERIFY(!visibleNamed(u"errorText"_s));
        QVERIFY(p.screen->board());

        // Back from the card to the metrics, then to the board.
        QVERIFY(p.screen->back());
        // The card was opened over the metrics, so one step back closes only the card. Alt+Left
        // then takes the second step, and back() returns false once nothing is left to close.
        QVERIFY(p.shows(u"metricsView"_s));
        QVERIFY(!p.screen->card());
        QTest::keyClick(p.screen, Qt::Key_Left, Qt::AltModifier);
        QTRY_VERIFY(p.shows(u"card-101"_s));
        QVERIFY(!p.screen->metricsOpen());
        QVERIFY(!p.screen->back());

        // The 503 is still routed. The user asked for this reload, so the error must appear, while
        // the cards of the last good answer stay.
        p.press(u"boardRefresh"_s);
        QTRY_VERIFY(visibleNamed(u"errorText"_s));
        QVERIFY(p.settled());
        QVERIFY(p.shows(u"card-101"_s));

        QPointer<QTimer> timer = p.screen->pollTimer();
        QVERIFY(timer->isActive());
        // The screen is a child of the window and goes with it. The timer must go too, or it would
        // fire for a screen that no longer exists.
        p.window.reset();
        QVERIFY(!timer);
    }

    // A poll changes the cards it holds in place: no widget made or dropped, the column where it
    // was scrolled to, and a menu left open.
    void pollsKeepCardsScrollAndMenus() {
        BoardPage p;
        QJsonArray cards;
        // Thirty cards numbered 100 to 129, all in ON_ROUTE, make that column taller than the
        // 700-pixel window, so there is something to scroll.
        for (int i = 0; i < 30; ++i)
            cards.append(cardJson(
                u"d"_s + QString::number(i), 100 + i, u"ASSIGNED"_s,
                {{"column", "ASSIGNED"}, {"courier", QJsonObject{{"userId", "u1"}, {"name", "Ерлан"}}}}));
        p.routeBoard(boardJson(cards));
        p.routeReturned({});
        p.open(1280, 700);
        QTRY_VERIFY(p.shows(u"card-105"_s));
        QVERIFY(p.settled());
        QScrollArea* scroll = p.find<DispatchColumn>(u"column-ON_ROUTE"_s)->scrollArea();
        // The range must exceed 300 before the bar is set to 300; a shorter one would clamp the
        // value and the later comparison would fail.
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 300);
        p.press(u"actions-101"_s);
        QTRY_VERIFY(visibleNamed(u"menu-assign"_s));
        scroll->verticalScrollBar()->setValue(300);
        // A snapshot of the widget pointers, taken with the menu already open. The equality check
        // after the poll fails if a widget was added, removed or moved in the tree.
        const QList<QWidget*> widgets = p.window->findChildren<QWidget*>();

        QJsonObject changed = cards.at(5).toObject();
        changed.insert("address", "ул. Новая, 1");
        cards.replace(5, changed);
        // Card 129 changes column, status and courier together, so that it reads as a card waiting
        // for a courier. It must move without a widget being made for it.
        QJsonObject waiting = cards.at(29).toObject();
        waiting.insert("column", "WAITING_COURIER");
        waiting.insert("status", "PENDING");
        waiting.remove("courier");
        cards.replace(29, waiting);
        p.routeBoard(boardJson(cards));
        tick(p);
        QTRY_COMPARE(p.text(u"address-105"_s), u"ул. Новая, 1"_s);
        QCOMPARE(scroll->verticalScrollBar()->value(), 300);
        QVERIFY(visibleNamed(u"menu-assign"_s));
        // A widget dropped with deleteLater stays in the tree until the event loop gets to it, so
        // queued work is finished before the lists are compared.
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.window->findChildren<QWidget*>(), widgets);
        QCOMPARE(shownCards(p.find<DispatchColumn>(u"column-WAITING_COURIER"_s)), QStringList{u"card-129"_s});
        QVERIFY(!shownCards(p.find<DispatchColumn>(u"column-ON_ROUTE"_s)).contains(u"card-129"_s));
        // One of the thirty cards has moved to WAITING_COURIER, which leaves 29.
        QCOMPARE(p.find<TabroCount>(u"count-ON_ROUTE"_s)->count(), 29);
        TabroRoute::of(visibleNamed(u"menu-assign"_s))->dismiss();
    }

    // A new language re-texts the board where it stands: the same view, the focus and the scroll
    // stay, the column, tab, courier and card texts read in the new language, nothing reloads.
    void aLanguageSwitchRetextsTheBoardInPlace_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1280;
        QTest::newRow("narrow") << 800;
    }
    void aLanguageSwitchRetextsTheBoardInPlace() {
        QFETCH(int, width);
        BoardPage p;
        QJsonArray cards;
        // All the cards go to WAITING_COURIER, the tab that is open at the start, so both layouts
        // have a long list to scroll without a press.
        for (int i = 0; i < 30; ++i)
            cards.append(cardJson(u"d"_s + QString::number(i), 100 + i, u"PENDING"_s, at(u"WAITING_COURIER"_s)));
        p.routeBoard(boardJson(cards, {courierJson(u"u1"_s, u"Ерлан"_s, u"AVAILABLE"_s)}));
        p.routeReturned({returnedJson(u"o1"_s, 501)});
        p.open(width, 700);
        QTRY_VERIFY(p.shows(u"card-105"_s));
        QTRY_COMPARE(p.screen->returned().size(), 1);
        QVERIFY(p.settled());
        const QPointer<QWidget> board = p.find(u"dispatchBoard"_s);
        QVERIFY(board);
        auto* focused = p.find<TabroRoundButton>(u"boardRefresh"_s);
        QVERIFY(focused);
        focused->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(focused->hasFocus());
        // The wide layout scrolls each column by itself, the narrow one has a single area for the
        // chosen tab, so the widget whose position must survive depends on the width.
        QScrollArea* scroll = width >= kWideWidthFrom ? p.find<DispatchColumn>(u"column-WAITING_COURIER"_s)->scrollArea()
                                            : p.find<QScrollArea>(u"columns"_s);
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 200);
        scroll->verticalScrollBar()->setValue(200);
        // The old texts are kept to prove that the words changed. A comparison with the Kazakh
        // strings alone would also pass if both languages happened to read the same.
        const QString couriers = p.find<QLabel>(u"couriersTitle"_s)->text();
        const QString route = p.text(u"route-105"_s);
        const int reads = p.boardReads();

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        QVERIFY(queuedWorkDone());
        const DeliveryTexts& kk = Strings::of(p.screen).delivery();
        // board is a QPointer, so a board destroyed and rebuilt under the same name would leave
        // null here and fail the comparison.
        QCOMPARE(p.find(u"dispatchBoard"_s), board.data());
        QVERIFY(focused->hasFocus());
        QCOMPARE(scroll->verticalScrollBar()->value(), 200);
        QVERIFY(p.find<QLabel>(u"couriersTitle"_s)->text() != couriers);
        QCOMPARE(p.find<QLabel>(u"couriersTitle"_s)->text(), kk.couriersBarTitle());
        QVERIFY(p.text(u"route-105"_s) != route);
        if (width >= kWideWidthFrom) {
            QCOMPARE(p.find<QLabel>(u"title-PREPARING"_s)->text(), kk.column(u"PREPARING"_s));
            QCOMPARE(p.find<QLabel>(u"title-PROBLEMS"_s)->text(), kk.problemsColumn());
        } else {
            QCOMPARE(segmentLabel(p.find<TabroSegmented>(u"dispatchTabs"_s), u"WAITING_COURIER"_s),
                     kk.phoneTab(u"WAITING_COURIER"_s) + u" 30"_s);
            // The tab holds 30 cards, so this label has nothing to announce, yet its text must
            // follow the language too, ready for a tab that is empty.
            QCOMPARE(p.find<QLabel>(u"emptyTab"_s)->text(), kk.emptyColumn());
        }
        // Nothing was requested again: the new texts are made from the board already in memory.
        QCOMPARE(p.boardReads(), reads);

        // A new theme re-colours the same board.
        const QPointer<QLabel> title = p.find<QLabel>(u"couriersTitle"_s);
        kitTestTheme(TabroBrightness::dark);
        // The guard puts the default theme back on every way out, including a failed check, so
        // later tests don't run in the dark one.
        const auto lightAgain = qScopeGuard([] { kitTestTheme(); });
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.find(u"dispatchBoard"_s), board.data());
        QCOMPARE(p.find<QLabel>(u"couriersTitle"_s), title.data());
        QVERIFY(focused->hasFocus());
        QCOMPARE(scroll->verticalScrollBar()->value(), 200);
        QCOMPARE(title->palette().color(QPalette::WindowText), TabroTheme::of().neutrals.text);
        QCOMPARE(p.find<QLabel>(u"boardSubtitle"_s)->palette().color(QPalette::WindowText),
                 TabroTheme::of().neutrals.muted);
        // The toolbar's icons are drawn in the new theme's icon colour.
        const QImage shot = focused->grab().toImage();
        // One pixel of exactly the icon colour is enough, and the search stops there. Pixels at
        // the edge of a stroke may be blended with the background, so most of the icon need not
        // match.
        bool inked = false;
        for (int y = 0; y < shot.height() && !inked; ++y)
            for (int x = 0; x < shot.width() && !inked; ++x)
                inked = shot.pixelColor(x, y).rgb() == TabroTheme::of().neutrals.icon.rgb();
        QVERIFY(inked);
        QCOMPARE(p.boardReads(), reads);
    }

    // A slow tick overtaken by the reload after an action: its late board and returned orders
    // are dropped, the reload's stay.
    void aSlowTickLosesToTheActionsReload() {
        BoardPage p;
        p.routeBoard(boardJson(QJsonArray{cardJson(u"first"_s, 1)}));
        p.routeReturned({returnedJson(u"o1"_s, 501)});
        p.open();
        QTRY_COMPARE(p.returnedIds(), QStringList{u"o1"_s});
        QVERIFY(p.settled());

        // The hold keeps the tick's answer back until release(), which lets the test decide that
        // the older request is answered last.
        FakeHold slow;
        p.f->server.queue("GET", kBoardPath,
                          FakeResponse::json(boardJson(QJsonArray{cardJson(u"stale"_s, 2)})).held(slow));
        QVERIFY(QMetaObject::invokeMethod(p.screen->pollTimer(), "timeout"));
        // The tick's request must have reached the server before the action starts. Otherwise the
        // action's reload could take the queued stale answer, and the two loads would change
        // places.
        QVERIFY(slow.waitForRequest());

        p.routeBoard(boardJson(QJsonArray{cardJson(u"fresh"_s, 3)}));
        p.routeReturned({returnedJson(u"o2"_s, 502)});
        p.f->server.on("POST", u"/api/v1/deliveries/first/unassign"_s, FakeResponse::json(QJsonObject{}));
        BusinessController* c = p.f->controller.get();
        auto runCall =
            p.screen->_run([c] { return DispatchApi(*c).unassign(u"first"_s, u"Курьер заболел"_s); });
        // The action and the reload after it are finished when this returns, so the fresh board
        // and o2 are compared without retrying. The tick is still waiting for its answer.
        awaitTask(std::move(runCall));
        QCOMPARE(p.screen->board()->cards.first().deliveryId, u"fresh"_s);
        QCOMPARE(p.returnedIds(), QStringList{u"o2"_s});

        // Only now does the stale board arrive. settled() waits until it has been answered;
        // without that the checks below could pass simply by coming too early.
        slow.release();
        QVERIFY(p.settled());
        QCOMPARE(p.screen->board()->cards.first().deliveryId, u"fresh"_s);
        QCOMPARE(p.returnedIds(), QStringList{u"o2"_s});
        QVERIFY(p.shows(u"card-3"_s));
        QVERIFY(!p.painted(u"card-2"_s));
    }
};

TABRO_TEST(DispatchColumnsTest)
TABRO_TEST(DispatchPollTest)
#include "dispatch_columns_test.moc"
