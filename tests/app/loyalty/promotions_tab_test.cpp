// The promotions tab and the promotion card: the phase and the period days on a set clock, the
// economics asked four at a time and kept for the period, the summary, the layouts, and the
// card's texts, rows, tiles and buttons.
#include "loyalty_fixture.h"
#include "screen_harness.h"
#include "test_main.h"
#include "ui/common/chosen_branch_zone.h"
#include "ui/loyalty/promotion_builder_screen.h"
#include "ui/loyalty/promotion_card.h"
#include "ui/loyalty/promotions_tab.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/table.h"
#include "widgets/workspace.h"

#include <QApplication>
#include <QJsonArray>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The list is read from this path and new promotions are posted to it. Economics and archiving
// hang below it by promotion id, so the fake answers and the request counts must be built from the
// same text.
const QString kPromotions = kCrmBase + u"/promotions"_s;
// Fixture dates are chosen against this instant: a start of 2026-01-01 makes a promotion running
// and 2026-09-01 makes it planned. Moving it changes the phase in many tests.
const QDateTime kNow(QDate(2026, 6, 15), QTime(12, 0), Qt::UTC);

// Replaces the process-wide clock function for the lifetime of the object. Two may be alive at
// once, as in the summary test; they are destroyed in reverse order, so each puts back the clock
// it found.
struct NowAt {
    // The member initialiser runs before the constructor body, so the earlier clock is saved
    // before it is overwritten.
    std::function<QDateTime()> before = promotionsNow;
    explicit NowAt(QDateTime now) {
        promotionsNow = [now] { return now; };
    }
    ~NowAt() { promotionsNow = before; }
};

// Builds one list entry: a running ten percent promotion unless told otherwise. The code is "C-"
// plus the id, which is why button names in the tests end in C-a or C-b.
QJsonObject promotion(const QString& id, const QJsonObject& version = {}, const QString& status = u"ACTIVE"_s) {
    QJsonObject current{{"name", QString(u"Акция "_s + id)}, {"mechanic", "PERCENT"}, {"params", QJsonObject{{"percent", "10"}}},
                        {"priority", 0}, {"versionNo", 1}, {"validFrom", "2026-01-01T00:00:00Z"}};
    // Members replace the defaults whole, with no merging inside nested objects. A version that
    // passes params loses the default percent.
    for (auto it = version.begin(); it != version.end(); ++it)
        current.insert(it.key(), it.value());
    return QJsonObject{{"id", id}, {"code", QString(u"C-"_s + id)}, {"status", status}, {"current", current}};
}

// Only the order count and the discount cost vary, since those are the two figures the summary
// adds up. The other values are fixed filler.
QJsonObject economics(int orders, const QString& cost) {
    return QJsonObject{{"orders", orders}, {"discountCost", cost}, {"revenue", "10000"}, {"grossProfit", "4000"},
                       {"avgCheck", "2500"}, {"promoCodeUses", 3}};
}

// Holds the fake server with its controller, the set clock, the window and the tab. The base is
// built before the members, so it receives the address of a window that is not constructed yet and
// must do no more than keep it.
struct TabWindow : ScreenHarness {
    std::unique_ptr<ControllerFixture> f;
    NowAt clock{kNow};
    QWidget window;
    QPointer<PromotionsTab> tab;

    // With start false nothing is shown yet, so a test can register economics answers before the
    // tab sends its first request.
    explicit TabWindow(const QJsonArray& promotions, int width = 1200, bool start = true) : ScreenHarness(&window) {
        f = loyaltyFixture({"loyalty.manage"});
        f->server.on("GET", kPromotions, FakeResponse::json(QJsonObject{{"items", promotions}}));
        f->server.on("GET", kCrmBase + "/menu-categories",
                     FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "k1"}, {"name", "Супы"}}}}}));
        // The width chooses the layout: 899 gives cards and 900 gives the table with the side
        // panel.
        window.resize(width, 800);
        if (start)
            show();
    }
    void show() {
        // Drops what the fixture logged, so that request counts start with the tab's own requests.
        f->server.clearLog();
        auto* layout = new QVBoxLayout(&window);
        // Without margins the tab gets the full window width, which the tests at 899 and 900
        // depend on.
        layout->setContentsMargins(0, 0, 0, 0);
        tab = new PromotionsTab(*f->controller, &window);
        layout->addWidget(tab);
        window.show();
        // qFail records the failure but cannot leave the calling slot from inside this function,
        // so the test runs on after it.
        if (!QTest::qWaitForWindowExposed(&window))
            QTest::qFail("window not shown", __FILE__, __LINE__);
    }
    // The body runs before any member is destroyed, so the tab goes while the controller and the
    // window still exist. If a test has already deleted the tab, the QPointer is null and the
    // delete does nothing.
    ~TabWindow() { delete tab; }
    // True once the promotion list has arrived, even if it is empty. Economics may still be on
    // their way.
    bool loaded() const {
        return tabroWaitFor([this] { return tab && tab->promotions().has_value(); }, kTabroTestWaitMs);
    }
    int asked(const QString& id) const { return f->server.count("GET", kPromotions + u"/"_s + id + u"/economics"_s); }
    // Counts economics requests for all promotions and periods together. Each comparison adds one
    // or zero.
    int askedAll() const {
        int n = 0;
        for (const FakeRequest& r : f->server.requests())
            n += r.method == "GET" && r.path.endsWith(u"/economics"_s);
        return n;
    }
};

// The open builder has read what its choices need.
PromotionBuilderScreen* readyBuilder() {
    // Searches every widget of the application, not just children of the tab's window. Until the
    // builder has its reference data the result is null, so it can be polled inside QTRY_VERIFY.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* builder = qobject_cast<PromotionBuilderScreen*>(w); builder && builder->refsLoaded())
            return builder;
    return nullptr;
}

// Ids run from p1 to the count, matching the numbered economics paths that the tests register.
QJsonArray numbered(int count) {
    QJsonArray out;
    for (int i = 1; i <= count; ++i)
        out.append(promotion(u"p"_s + QString::number(i)));
    return out;
}

} // namespace

class PromotionsTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void phaseOnAClock() {
        struct Case {
            const char* name;
            QJsonObject promotion;
            PromotionPhase phase;
        };
        const QDateTime now(QDate(2026, 6, 15), QTime(12, 0), Qt::UTC);
        // The order of the rules shows in the rows: an archived status outweighs a future end, and
        // a past end outweighs a future start. Both bounds belong to the period: an end of 17:00
        // at +05:00 is 12:00 UTC, exactly now, and still runs, while 11:59:59 UTC is finished. An
        // end that cannot be read sets no bound.
        const Case cases[] = {
            {"archived with a future end", promotion(u"a"_s, {{"validTo", "2027-01-01T00:00:00Z"}}, u"ARCHIVED"_s),
             PromotionPhase::finished},
            {"past end, future start",
             promotion(u"b"_s, {{"validFrom", "2026-07-01T00:00:00Z"}, {"validTo", "2026-06-01T00:00:00Z"}}),
             PromotionPhase::finished},
            {"no bounds", QJsonObject{{"id", "c"}, {"status", "ACTIVE"}, {"current", QJsonObject{}}},
             PromotionPhase::running},
            {"unreadable end", promotion(u"d"_s, {{"validTo", "скоро"}}), PromotionPhase::running},
            {"future start", promotion(u"e"_s, {{"validFrom", "2026-06-15T12:00:01Z"}}), PromotionPhase::planned},
            {"exactly at the start", promotion(u"f"_s, {{"validFrom", "2026-06-15T12:00:00Z"}}), PromotionPhase::running},
            {"exactly at the end", promotion(u"g"_s, {{"validTo", "2026-06-15T17:00:00+05:00"}}), PromotionPhase::running},
            {"a second after the end", promotion(u"h"_s, {{"validTo", "2026-06-15T11:59:59Z"}}), PromotionPhase::finished},
        };
        for (const Case& c : cases)
            QVERIFY2(promotionPhase(Promotion::fromJson(c.promotion), now) == c.phase, c.name);
        // Without a zone the text is the machine's local time.
        const QDateTime local(QDate(2026, 6, 15), QTime(9, 0));
        // Both sides are local times, so the start lies one second ahead of the clock in whatever
        // zone the machine uses.
        QCOMPARE(promotionPhase(
                     Promotion::fromJson(promotion(u"l"_s, {{"validFrom", "2026-06-15T09:00:01"}})), local),
                 PromotionPhase::planned);
    }

    void periodDays() {
        using Days = std::optional<std::pair<QString, QString>>;
        // In January the previous month falls in the year before, so the expected days are 1 to 31
        // December 2026.
        const QDateTime january(QDate(2027, 1, 15), QTime(10, 0));
        // Five minutes into 1 March of a leap year: the previous month must end on 29 February.
        const QDateTime march(QDate(2028, 3, 1), QTime(0, 5));
        QCOMPARE(economicsDays(EconomicsPeriod::all, january), Days());
        // The current month ends today, on the 15th, not on the last day of the month.
        QCOMPARE(economicsDays(EconomicsPeriod::month, january), Days({u"2027-01-01"_s, u"2027-01-15"_s}));
        QCOMPARE(economicsDays(EconomicsPeriod::previousMonth, january), Days({u"2026-12-01"_s, u"2026-12-31"_s}));
        QCOMPARE(economicsDays(EconomicsPeriod::previousMonth, march), Days({u"2028-02-01"_s, u"2028-02-29"_s}));
    }

    // Ten promotions are visible and every answer is held, so the number of waiting requests shows
    // how many the tab sends before it needs an answer back.
    void economicsFourAtATime() {
        TabWindow w(numbered(10), 1200, false);
        FakeHold gate;
        for (int i = 1; i <= 10; ++i)
            w.f->server.on("GET", kPromotions + u"/p%1/economics"_s.arg(i), FakeResponse::json(economics(i, u"100"_s)).held(gate));
        w.show();
        QVERIFY(w.loaded());
        QTRY_COMPARE(gate.waiting(), 4);
        // Checked again after queued work has run, since a fifth request could otherwise still be
        // about to leave when the count is taken.
        QVERIFY(queuedWorkDone());
        QCOMPARE(w.askedAll(), 4);
        // All time sends no days.
        for (const FakeRequest& r : w.f->server.requests())
            if (r.path.endsWith(u"/economics"_s))
                QVERIFY(r.query.isEmpty());
        // An answer still awaited gives an empty text. That differs from a failed one, which reads
        // "нет".
        QCOMPARE(w.tab->economicsText(u"p1"_s, u"orders"_s), QString());
        QCOMPARE(w.tab->summary(), QString());
        // One release is enough for all ten: the six requests sent later use the same gate and
        // find it open.
        gate.release();
        QTRY_COMPARE(w.tab->economicsCache().size(), 10);
        QCOMPARE(w.askedAll(), 10);
        for (int i = 1; i <= 10; ++i)
            QCOMPARE(w.asked(u"p"_s + QString::number(i)), 1);
        // Each promotion's order count equals its number, so a 7 for p7 shows that answers are
        // stored under the right id.
        QCOMPARE(w.tab->economicsText(u"p7"_s, u"orders"_s), u"7"_s);
    }

    void periodSwitchDropsLateAnswers() {
        TabWindow w(numbered(2), 1200, false);
        FakeHold old;
        // These two answers belong to the first period, all time, and stay held until the month's
        // answers are in.
        w.f->server.on("GET", kPromotions + u"/p1/economics"_s, FakeResponse::json(economics(1, u"100"_s)).held(old));
        w.f->server.on("GET", kPromotions + u"/p2/economics"_s, FakeResponse::json(economics(2, u"200"_s)).held(old));
        w.show();
        QVERIFY(w.loaded());
        QTRY_COMPARE(old.waiting(), 2);
        // The month's answers come at once; the old ones only after them.
        w.f->server.on("GET", kPromotions + u"/p1/economics"_s, FakeResponse::json(economics(11, u"1100"_s)));
        // Registering a path again affects later requests only. The two held requests still give
        // their old answers of 1 and 2 orders.
        w.f->server.on("GET", kPromotions + u"/p2/economics"_s, FakeResponse::error(500, u"boom"_s));
        w.tab->_setPeriod(EconomicsPeriod::month);
        // The failed p2 counts as an entry too, so a size of 2 means both requests of the new
        // period have ended.
        QTRY_COMPARE(w.tab->economicsCache().size(), 2);
        const QList<FakeRequest> month = w.f->server.requests("GET", kPromotions + u"/p1/economics"_s);
        // The days follow from the set clock of 15 June: the first of the month up to today.
        QCOMPARE(month.last().query.queryItemValue(u"from"_s), u"2026-06-01"_s);
        QCOMPARE(month.last().query.queryItemValue(u"to"_s), u"2026-06-15"_s);
        // The old answers now arrive last. They must replace neither the 11 orders of p1 nor the
        // failure of p2.
        old.release();
        QTRY_VERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(queuedWorkDone());
        QCOMPARE(w.tab->economicsText(u"p1"_s, u"orders"_s), u"11"_s);
        QCOMPARE(w.tab->economicsText(u"p2"_s, u"orders"_s), u"нет"_s);
        // A failed promotion is not asked again in the period, but is after a switch.
        const int before = w.asked(u"p2"_s);
        // Turning a filter on and off makes the tab look again for promotions without economics.
        // The stored failure keeps p2 from being asked once more.
        w.tab->_setFilter(PromotionPhase::running);
        w.tab->_setFilter(std::nullopt);
        QTRY_VERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.asked(u"p2"_s), before);
        w.tab->_setPeriod(EconomicsPeriod::all);
        // p2 was asked once for all time and once for the month, so before is 2 and the switch
        // back makes it 3.
        QTRY_COMPARE(w.asked(u"p2"_s), before + 1);
    }

    void filterAsksOnlyNewlyVisible() {
        TabWindow w(QJsonArray{promotion(u"run"_s), promotion(u"plan"_s, {{"validFrom", "2026-09-01T00:00:00Z"}})}, 1200,
                    false);
        for (const char* id : {"run", "plan"})
            w.f->server.on("GET", kPromotions + u"/"_s + QLatin1String(id) + u"/economics"_s,
                           FakeResponse::json(economics(1, u"1"_s)));
        w.tab = nullptr;
        w.show();
        w.tab->_setFilter(PromotionPhase::running); // before the list comes: nothing visible yet
        QVERIFY(w.loaded());
        // Only the running promotion passes the filter, so one entry is all that can come and
        // nothing was asked for the planned one.
        QTRY_COMPARE(w.tab->economicsCache().size(), 1);
        QCOMPARE(w.asked(u"plan"_s), 0);
        // Removing the filter makes the planned promotion visible and asks for it alone. The
        // running one is served from the cache and stays at one request.
        w.tab->_setFilter(std::nullopt);
        QTRY_COMPARE(w.tab->economicsCache().size(), 2);
        QCOMPARE(w.asked(u"run"_s), 1);
        QCOMPARE(w.asked(u"plan"_s), 1);
    }

    // Amounts are added exactly and rounded only for display: 1000.50 + 2000.50 = 3001. Rounding
    // each amount first would give 3000 or 3002. Orders are 1200 + 3 = 1203, and the failed p3
    // adds nothing without hiding the summary.
    void summaryExact() {
        TabWindow w(numbered(3), 1200, false);
        w.f->server.on("GET", kPromotions + u"/p1/economics"_s, FakeResponse::json(economics(1200, u"1000.50"_s)));
        w.f->server.on("GET", kPromotions + u"/p2/economics"_s, FakeResponse::json(economics(3, u"2000.50"_s)));
        w.f->server.on("GET", kPromotions + u"/p3/economics"_s, FakeResponse::error(500, u"boom"_s));
        w.show();
        QVERIFY(w.loaded());
        QTRY_COMPARE(w.tab->economicsCache().size(), 3);
        // Thousands and the currency sign are set off by non-breaking spaces, so plain spaces in
        // the expected text would not match.
        QTRY_COMPARE(w.text(u"promotionsSummary"_s),
                     u"Скидки по акциям за всё время: 3\u00a0001\u00a0₸ · заказов с акцией 1\u00a0203"_s);
        // Answers that come while a chip is on add only the promotions it shows.
        TabWindow f(QJsonArray{promotion(u"r"_s), promotion(u"q"_s, {{"validFrom", "2026-09-01T00:00:00Z"}})}, 1200, false);
        FakeHold gate;
        f.f->server.on("GET", kPromotions + u"/r/economics"_s, FakeResponse::json(economics(2, u"10.25"_s)).held(gate));
        f.f->server.on("GET", kPromotions + u"/q/economics"_s, FakeResponse::json(economics(5, u"500"_s)).held(gate));
        f.show();
        QVERIFY(f.loaded());
        // Both requests are already out before the chip is pressed, so the answer for the hidden
        // promotion still arrives and is cached.
        QTRY_COMPARE(gate.waiting(), 2);
        f.press(u"phase-running"_s);
        gate.release();
        QTRY_COMPARE(f.tab->economicsCache().size(), 2);
        // Only r is visible: 10.25 shows as 10, with 2 orders.
        QTRY_COMPARE(f.text(u"promotionsSummary"_s), u"Скидки по акциям за всё время: 10\u00a0₸ · заказов с акцией 2"_s);
        f.press(u"phase-ALL"_s);
        // The cached answer for q now joins in: 10.25 + 500 = 510.25 shows as 510, and 2 + 5
        // orders make 7.
        QTRY_COMPARE(f.text(u"promotionsSummary"_s), u"Скидки по акциям за всё время: 510\u00a0₸ · заказов с акцией 7"_s);
    }

    // 899 and 900 stand on either side of the width where the layout changes. The inner block
    // destroys the narrow window, and with it its clock, before the wide one is made.
    void layoutAndSelection() {
        const QJsonArray list{promotion(u"a"_s), promotion(u"b"_s, {{"validFrom", "2026-09-01T00:00:00Z"}})};
        {
            TabWindow narrow(list, 899);
            QVERIFY(narrow.loaded());
            QTRY_VERIFY(narrow.shows(u"promotionCards"_s));
            QVERIFY(!narrow.tab->wide());
            QVERIFY(!narrow.shows(u"promotionPanel"_s));
        }
        TabWindow w(list, 900);
        QVERIFY(w.loaded());
        QTRY_VERIFY(w.shows(u"promotionsTable"_s));
        // Nothing has been opened yet, so the panel falls back to the first visible promotion.
        QVERIFY(w.shows(u"promotion-detail-a"_s));
        w.tab->_open(u"b"_s);
        QTRY_VERIFY(w.shows(u"promotion-detail-b"_s));
        QCOMPARE(w.tab->table()->row(1).selected, true);
        // A phase chip clears the selection; with nothing visible there is no panel.
        w.press(u"phase-finished"_s);
        // The press has cleared the selection at once, before the empty list is drawn.
        QVERIFY(!w.tab->selectedId());
        QTRY_VERIFY(w.shows(u"noPromotions"_s));
        QCOMPARE(w.text(u"noPromotions"_s), u"Акций нет"_s);
        QVERIFY(!w.shows(u"promotionPanel"_s));
        w.press(u"phase-planned"_s);
        // The selection is still empty. The panel shows b because it is now the first visible
        // promotion.
        QTRY_VERIFY(w.shows(u"promotion-detail-b"_s));
    }

    // Narrow: the period is the kit's select (no glyph in its words) whose menu marks the
    // current period and picks another; the phase chips are the kit's chips, the current one on,
    // and a press on it keeps it on.
    void narrowPeriodSelectAndPhaseChips() {
        // 700 lies below the 900 limit, so the narrow layout is used.
        TabWindow w(QJsonArray{promotion(u"a"_s), promotion(u"b"_s, {{"validFrom", "2026-09-01T00:00:00Z"}})}, 700);
        QVERIFY(w.loaded());
        // Looks the button up on every call, so the checks after the period change do not rely on
        // a pointer taken before it.
        const auto select = [&w] { return w.tab->findChild<TabroSelectButton*>(u"economicsPeriod"_s); };
        QTRY_VERIFY(select() && select()->isVisibleTo(w.tab));
        QCOMPARE(select()->params().value, u"Скидки за всё время"_s);
        QTest::mouseClick(select(), Qt::LeftButton, {}, QPoint(10, select()->height() / 2));
        QTRY_VERIFY(visibleNamed(u"period-month"_s));
        pressControl(visibleNamed(u"period-month"_s));
        QTRY_COMPARE(w.tab->period(), EconomicsPeriod::month);
        QCOMPARE(select()->params().value, u"Скидки за этот месяц"_s);

        const auto chip = [&w](const QString& key) { return w.tab->findChild<TabroFilterChip*>(key); };
        QVERIFY(chip(u"phase-ALL"_s) && chip(u"phase-running"_s));
        QVERIFY(chip(u"phase-ALL"_s)->params().selected);
        // The state is also published as a widget property, which has to agree with the chip's
        // parameters.
        QCOMPARE(chip(u"phase-ALL"_s)->property("selected"), QVariant(true));
        w.press(u"phase-planned"_s);
        QTRY_COMPARE(w.tab->phaseFilter(), std::optional(PromotionPhase::planned));
        QVERIFY(chip(u"phase-planned"_s)->params().selected);
        QVERIFY(!chip(u"phase-ALL"_s)->params().selected);
        // Pressing the active chip again does not act as a toggle: the filter stays planned
        // instead of falling back to all.
        w.press(u"phase-planned"_s);
        QCOMPARE(w.tab->phaseFilter(), std::optional(PromotionPhase::planned));
        QVERIFY(chip(u"phase-planned"_s)->params().selected);
    }

    void sidePanelRefillsItsWidgets() {
        // Promotion a has weekdays and hours and so fills more fact rows than b, which leaves rows
        // to hide when the panel changes over.
        const QJsonArray list{promotion(u"a"_s, {{"conditions", QJsonObject{{"weekdays", QJsonArray{1, 5}},
                                                                            {"hours", QJsonObject{{"from", 10}, {"to", 14}}}}}}),
                              promotion(u"b"_s, {{"validFrom", "2026-09-01T00:00:00Z"}})};
        TabWindow w(list, 1200, false);
        w.f->server.on("GET", kPromotions + u"/a/economics"_s, FakeResponse::json(economics(5, u"99.50"_s)));
        w.show();
        QVERIFY(w.loaded());
        QTRY_VERIFY(w.shows(u"economics-orders"_s));
        // Waits for all answers first, so that no late refill changes the widgets after the set
        // has been taken.
        QTRY_VERIFY(allAnswered(*w.f->controller->api().client()));
        auto* detail = w.tab->findChild<PromotionDetail*>();
        QVERIFY(detail);
        // Collects every descendant by address, hidden ones included. Equal sets therefore mean
        // that nothing was deleted, rebuilt or added.
        const auto children = [detail] {
            const QList<QWidget*> all = detail->findChildren<QWidget*>();
            return QSet<QWidget*>(all.begin(), all.end());
        };
        const QSet<QWidget*> made = children();
        // Another phase, fewer rows, no economics: the same widgets, refilled.
        w.tab->_open(u"b"_s);
        QTRY_VERIFY(w.shows(u"promotion-detail-b"_s));
        QCOMPARE(w.text(u"promotionName"_s), u"Акция b"_s);
        // A planned promotion shows a note in place of the economics tiles. It can be finished
        // already but offers no new version.
        QVERIFY(w.shows(u"economicsLater"_s));
        QVERIFY(!w.shows(u"economics-orders"_s));
        QVERIFY(w.shows(u"archivePromotion-C-b"_s));
        QVERIFY(!w.shows(u"newVersion-C-b"_s));
        // The row that a needed is hidden for b, not destroyed, and it shows again when a is
        // reopened.
        QVERIFY(!w.shows(u"fact-7"_s));
        QCOMPARE(children(), made);
        w.tab->_open(u"a"_s);
        QTRY_VERIFY(w.shows(u"promotion-detail-a"_s));
        QVERIFY(w.shows(u"newVersion-C-a"_s));
        QVERIFY(w.shows(u"economics-orders"_s));
        QVERIFY(w.shows(u"fact-7"_s));
        QCOMPARE(children(), made);
    }

    void cardTexts() {
        auto f = loyaltyFixture({"loyalty.manage"}, false);
        const Strings& s = Strings::of(nullptr);
        const CrmTexts& t = s.crm();
        // k9 is left out of the map on purpose of the cases below, where it stands for a category
        // without a known name.
        const QHash<QString, QString> names{{u"k1"_s, u"Супы"_s}, {u"k2"_s, u"Горячее"_s}};
        const auto naming = [&](const QStringList& ids) { return branchNames(*f->controller, ids, t); };
        struct Case {
            const char* name;
            QJsonObject version;
            QString conditions;
        };
        // Parts without a value are left out, while channels and priority are always stated. In
        // the conditions line one unknown category turns the whole list into a count, so k1 and k9
        // read "категорий: 2". Days 1, 5 and 7 read as Monday, Friday and Sunday.
        const Case cases[] = {
            {"no conditions", {{"priority", 0}}, u"все каналы, кроме заказов через посредника · приоритет 0"_s},
            {"known categories, days, channels",
             {{"priority", 2},
              {"conditions", QJsonObject{{"categoryIds", QJsonArray{"k1", "k2"}},
                                         {"weekdays", QJsonArray{1, 5, 7}},
                                         {"channels", QJsonArray{"WEB", "APP"}}}}},
             u"Супы, Горячее · пн, пт, вс · Сайт, Приложение · приоритет 2"_s},
            {"an unknown category, branch, hours, code, group",
             {{"priority", 1},
              {"requiresCode", true},
              {"compatibilityGroup", "g1"},
              {"conditions", QJsonObject{{"restaurantIds", QJsonArray{"nowhere"}},
                                         {"categoryIds", QJsonArray{"k1", "k9"}},
                                         {"hours", QJsonObject{{"from", 10}, {"to", 14}}}}}},
             u"другой филиал · категорий: 2 · с 10:00 до 14:00 · все каналы, кроме заказов через посредника · по промокоду · приоритет 1 · группа g1"_s},
        };
        for (const Case& c : cases)
            QVERIFY2(
                promotionConditions(PromotionVersion::fromJson(c.version), names, s, naming) == c.conditions,
                qPrintable(promotionConditions(PromotionVersion::fromJson(c.version), names, s, naming)));
        const QJsonObject unknown{{"conditions", QJsonObject{{"categoryIds", QJsonArray{"k1", "k9"}}}},
                                  {"allowBonusSpend", true}};
        const auto facts = promotionFacts(*f->controller, PromotionVersion::fromJson(unknown), names, s);
        // The fact rows treat an unknown category differently from the conditions line: the known
        // name stays and k9 is named "другая".
        QVERIFY(facts.contains({t.categories(), u"Супы, другая"_s}));
        QVERIFY(facts.contains({t.channels(), u"все, кроме заказов через посредника"_s}));
        for (const auto& fact : facts)
            QVERIFY(fact.first != t.bonusSpend()); // the loyalty flag is off
        QCOMPARE(promotionValue(PromotionVersion::fromJson(
                                    {{"mechanic", "N_PLUS_M"}, {"params", QJsonObject{{"n", 2}, {"m", 1}}}}),
                                t),
                 u"Подарок за количество 2+1"_s);
        // A bundle without params shows the name of its mechanic alone.
        QCOMPARE(promotionValue(PromotionVersion::fromJson({{"mechanic", "BUNDLE"}}), t), u"Набор / комбо"_s);
    }

    void cardButtonsAndTiles() {
        NowAt clock(kNow);
        auto f = loyaltyFixture({"loyalty.manage"});
        struct Case {
            const char* name;
            QJsonObject promotion;
            bool banner;
            bool version;
        };
        // An archived promotion has neither banner nor buttons, a planned one can only be
        // finished, and a running one can also get a new version. The banner and the finish button
        // share one expected value, since they appear together.
        const Case cases[] = {
            {"archived", promotion(u"a"_s, {}, u"ARCHIVED"_s), false, false},
            {"planned", promotion(u"p"_s, {{"validFrom", "2026-09-01T00:00:00Z"}}), true, false},
            {"running", promotion(u"r"_s), true, true},
        };
        for (const Case& c : cases) {
            QWidget window;
            window.resize(300, 900);
            auto* layout = new QVBoxLayout(&window);
            layout->setContentsMargins(0, 0, 0, 0);
            // The card gets its economics directly, so no request has to be answered before the
            // checks.
            auto* detail =
                new PromotionDetail(*f->controller,
                                    {.promotion = Promotion::fromJson(c.promotion),
                                     .economics = PromotionEconomics::fromJson(economics(5, u"99.50"_s))},
                                    &window);
            layout->addWidget(detail);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            ScreenHarness h(&window);
            const QString code = c.promotion.value("code").toString();
            QVERIFY2(h.shows(u"promotionBanner-"_s + code) == c.banner, c.name);
            QVERIFY2(h.shows(u"archivePromotion-"_s + code) == c.banner, c.name);
            QVERIFY2(h.shows(u"newVersion-"_s + code) == c.version, c.name);
            QCOMPARE(h.text(u"economicsHeading"_s), u"Экономика за всё время"_s);
        }
        // At 300 a tile is 146 wide, so two tiles fit with 8 to spare. At 250 a tile takes the
        // full width.
        QCOMPARE(PromotionDetail::tileWidth(300 - 32 + 32), 146);
        QCOMPARE(PromotionDetail::tileWidth(250), 250);
    }

    void eveningEndInAZoneAhead() {
        const CrmTexts& t = Strings::of(nullptr).crm();
        // The chosen branch is in a zone ahead of UTC: 20:30 UTC is the next day there.
        const auto before = chosenBranchZone();
        chosenBranchZone() = [] { return std::optional<QString>(u"UTC+05:00"_s); };
        // The zone function is shared by the whole process. The guard puts it back even when a
        // failing QCOMPARE returns early, so later tests do not run in this zone.
        const auto restore = qScopeGuard([&] { chosenBranchZone() = before; });
        const QJsonObject version{{"validFrom", "2026-03-01T10:00:00Z"}, {"validTo", "2026-03-31T20:30:00Z"}};
        // The end is 20:30 UTC on 31 March plus five hours, that is 01:30 on 1 April. The start
        // moves to 15:00 and stays on 1 March.
        QCOMPARE(promotionPeriod(PromotionVersion::fromJson(version), t), u"с 01.03 по 01.04"_s);
    }

    void finishingReloadsTheList() {
        TabWindow w(QJsonArray{promotion(u"a"_s)}, 1200, false);
        w.f->server.on("GET", kPromotions + u"/a/economics"_s, FakeResponse::json(economics(1, u"1"_s)));
        w.f->server.on("POST", kPromotions + u"/a/archive"_s, FakeResponse::json(QJsonObject{}));
        w.show();
        QVERIFY(w.loaded());
        QTRY_VERIFY(w.shows(u"archivePromotion-C-a"_s));
        // The baseline is taken just before finishing, so the last check counts only the reload
        // that finishing causes.
        const int reads = w.f->server.count("GET", kPromotions);
        w.press(u"archivePromotion-C-a"_s);
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        // The blanks around the reason are typed on purpose to be trimmed: the body checked below
        // must hold the bare text.
        w.type(u"reason"_s, u"  Сезон прошёл "_s);
        w.press(u"confirmReason"_s);
        QVERIFY(w.f->server.waitForRequest("POST", kPromotions + u"/a/archive"_s, 1, kTabroTestWaitMs));
        QCOMPARE(w.f->server.requests("POST", kPromotions + u"/a/archive"_s).first().json().toObject(),
                 (QJsonObject{{"reason", "Сезон прошёл"}}));
        QTRY_COMPARE(w.f->server.count("GET", kPromotions), reads + 1);
    }

    void builderAnswerDecidesTheReload() {
        TabWindow w(QJsonArray{promotion(u"a"_s)});
        w.f->server.on("GET", kCrmBase + "/products", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        w.f->server.on("POST", kPromotions, FakeResponse::json(QJsonObject{{"id", "p9"}}, 201));
        QVERIFY(w.loaded());
        // Lets the tab's opening requests end before the baseline, so that a late read is not
        // mistaken for a reload.
        QTRY_VERIFY(allAnswered(*w.f->controller->api().client()));
        const int reads = w.f->server.count("GET", kPromotions);
        // Left without saving: the list is not asked again.
        w.press(u"newPromotion"_s);
        QTRY_VERIFY(visibleNamed(u"promotionBuilder"_s));
        pressControl(visibleNamed(u"cancelPromotion"_s));
        QTRY_VERIFY(!visibleNamed(u"promotionBuilder"_s));
        // Any reload caused by closing would have been sent and answered by now, so an unchanged
        // count means that none was made.
        QTRY_VERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.f->server.count("GET", kPromotions), reads);
        // Saved: the builder answers true and the list is read once more.
        w.press(u"newPromotion"_s);
        QTRY_VERIFY(visibleNamed(u"promotionBuilder"_s));
        // Being visible is not enough: the builder must have its choices loaded before the form is
        // filled in and saved.
        QTRY_VERIFY(readyBuilder());
        PromotionBuilderScreen* builder = readyBuilder();
        typeInto(builder->findChild<QLineEdit*>(u"promotionName"_s), u"Скидка 5%"_s);
        typeInto(builder->findChild<QLineEdit*>(u"promotionValue"_s), u"5"_s);
        pressControl(builder->findChild<QWidget*>(u"savePromotion"_s));
        QTRY_VERIFY(!visibleNamed(u"promotionBuilder"_s));
        // The builder closes before the list is read again, so the count is polled, not compared
        // at once.
        QTRY_COMPARE(w.f->server.count("GET", kPromotions), reads + 1);
        QCOMPARE(w.f->server.count("POST", kPromotions), 1);
    }

    // The page is destroyed while the archive request is still unanswered. The gate and the
    // counter are declared before the window and so outlive it, which matters because the callback
    // writes to the counter by reference.
    void cardPageClosedMidFinish() {
        NowAt clock(kNow);
        auto f = loyaltyFixture({"loyalty.manage"});
        FakeHold gate;
        f->server.on("POST", kPromotions + u"/a/archive"_s, FakeResponse::json(QJsonObject{}).held(gate));
        int changes = 0;
        QWidget window;
        window.resize(420, 900);
        auto* layout = new QVBoxLayout(&window);
        QPointer<PromotionScreen> page =
            new PromotionScreen(*f->controller,
                                {.promotion = Promotion::fromJson(promotion(u"a"_s)),
                                 .onChange = [&changes]() -> QCoro::Task<void> {
                                     ++changes;
                                     co_return;
                                 }},
                                &window);
        layout->addWidget(page);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ScreenHarness h(&window);
        h.press(u"archivePromotion-C-a"_s);
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        typeInto(qobject_cast<QLineEdit*>(visibleNamed(u"reason"_s)), u"Сезон"_s);
        pressControl(visibleNamed(u"confirmReason"_s));
        // Makes sure the request has reached the server, so that the delete falls in the middle of
        // it and not before it.
        QVERIFY(gate.waitForRequest());
        delete page;
        gate.release();
        QVERIFY(allAnswered(*f->controller->api().client()));
        QVERIFY(queuedWorkDone());
        // Both outcomes are accepted, the callback running once or not at all. What must not
        // happen is a second call.
        QVERIFY(changes <= 1);
    }

    void closedMidRequest() {
        TabWindow w(numbered(3), 1200, false);
        FakeHold gate;
        for (int i = 1; i <= 3; ++i)
            w.f->server.on("GET", kPromotions + u"/p%1/economics"_s.arg(i), FakeResponse::json(economics(i, u"1"_s)).held(gate));
        w.show();
        QVERIFY(w.loaded());
        // Three is below the limit of four at a time, so every request is under way when the tab
        // is deleted.
        QTRY_COMPARE(gate.waiting(), 3);
        // This also clears the QPointer, so the destructor of TabWindow has nothing left to
        // delete.
        delete w.tab;
        gate.release();
        QTRY_VERIFY(allAnswered(*w.f->controller->api().client()));
        // There is no value to compare: the test passes if the late answers are worked off without
        // touching the deleted tab.
        QVERIFY(queuedWorkDone());
    }
};

TABRO_TEST(PromotionsTabTest)
#include "promotions_tab_test.moc"
