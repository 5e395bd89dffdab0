// The churn tab: months stepped on its own clock, the figures and lost guests as the server gave
// them, and the two network rules changed from it.
#include "app_language.h"
#include "crm_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/crm/churn_tab.h"
#include "widgets/charts.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Drives the churn tab against a fake server and checks what it shows and what it sends. Each test
// builds a ChurnWindow, which sets the tab's clock, stubs the churn answer and shows the tab; the
// test then presses buttons by name, waits for the requests to be answered and reads texts, tiles
// or rows back. The answers come from churnAnswer() and lostGuest(), whose defaults a test
// overrides member by member. The clock is shared state outside the window, so it is put back when
// the window goes.
const QString kChurn = kCrmBase + u"/crm/churn"_s;

// A guest with every common member set. Members in `more` replace the defaults of the same name,
// because QJsonObject::insert overwrites; passing a null QJsonValue gives a member that is present
// but null.
QJsonObject lostGuest(const QString& id, const QJsonObject& more = {}) {
    QJsonObject g{{"customerId", id},
                  {"name", "Ерлан"},
                  {"phone", "+77057770505"},
                  {"lastOrderAt", "2026-03-05T21:30:00Z"},
                  {"orders", 3},
                  {"revenue", "15800.40"},
                  {"daysWithout", 95}};
    for (auto it = more.begin(); it != more.end(); ++it)
        g.insert(it.key(), it.value());
    return g;
}

// The overrides in `more` work on the top level alone: a test that changes one member of winBack
// has to pass the whole winBack object, or the other two are lost.
QJsonObject churnAnswer(const QJsonArray& items = {}, const QJsonObject& more = {}) {
    QJsonObject a{{"lost", 4},
                  {"share", 12.5},
                  {"base", 22},
                  {"lostNow", 17},
                  {"churnDays", 90},
                  {"winBack", QJsonObject{{"enabled", true}, {"everyDays", 30}, {"sentLast30Days", 5}}},
                  {"items", items}};
    for (auto it = more.begin(); it != more.end(); ++it)
        a.insert(it.key(), it.value());
    return a;
}

// The tab on its own clock, in a window of a given width.
struct ChurnWindow : ScreenHarness {
    FixedBranchZone zone;
    // Copied while the members are built, before the constructor's body replaces the clock, so the
    // destructor has the earlier one to put back.
    std::function<QDateTime()> clockBefore = churnNow();
    // Declared before the window and so destroyed after it: the tab works on a reference to this
    // fixture's controller.
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    QPointer<ChurnTab> tab;

    explicit ChurnWindow(const QJsonObject& answer, const QStringList& network = {u"network.settings"_s},
                         QDate today = QDate(2026, 1, 15), int width = 1100)
        : ScreenHarness(&window) {
        // Noon keeps the date well away from midnight. The clock has to be set before the tab is
        // made, as the tab opens on the clock's month.
        churnNow() = [today] { return QDateTime(today, QTime(12, 0)); };
        f = crmFixture({u"crm.view"_s}, network);
        f->server.on("GET", kChurn, FakeResponse::json(answer));
        // Drops what was logged while the fixture was set up, so that the counts and months read
        // later start with the tab's own requests.
        f->server.clearLog();
        window.resize(width, 900);
        auto* layout = new QVBoxLayout(&window);
        tab = new ChurnTab(*f->controller, &window);
        layout->addWidget(tab);
        window.show();
    }
    ~ChurnWindow() {
        // A test may have deleted the tab already; the QPointer is null then, and deleting null
        // does nothing.
        delete tab;
        churnNow() = clockBefore;
    }
    // A month change empties answer() at once, so this does not pass on the figures of the month
    // before. It also waits until the client has no request left unanswered.
    bool waitLoaded() const {
        return tabroWaitFor([this] { return tab->answer().has_value(); }) && allAnswered(*f->controller->api().client());
    }
    // The month asked for by each churn request since the log was cleared, in the order the server
    // got them.
    QStringList months() const {
        QStringList out;
        for (const FakeRequest& r : f->server.requests("GET", kChurn))
            out << r.query.queryItemValue(u"month"_s);
        return out;
    }
    QStringList tile(const QString& key) const { return metricTile(&window, key); }
    TabroSwitchRow* winBack() const { return find<TabroSwitchRow>(u"winBack"_s); }
};
} // namespace

class ChurnTabTest : public QObject {
    Q_OBJECT
    TempSettings _settings;

private Q_SLOTS:
    // The forward button rests on the current month; every month is asked for by its key.
    void monthsStepOnTheTabsClock() {
        ChurnWindow w(churnAnswer());
        QVERIFY(w.waitLoaded());
        QCOMPARE(w.text(u"churnMonth"_s), u"Январь 2026"_s);
        // January 2026 is the clock's month, so there is nothing to step forward to.
        QVERIFY(!w.enabled(u"churnNext"_s));
        w.press(u"churnPrev"_s);
        QVERIFY(w.waitLoaded());
        QCOMPARE(w.text(u"churnMonth"_s), u"Декабрь 2025"_s);
        QVERIFY(w.enabled(u"churnNext"_s));
        w.press(u"churnNext"_s);
        QVERIFY(w.waitLoaded());
        QVERIFY(!w.enabled(u"churnNext"_s));
        // Twelve steps back from January 2026 cross a year's end and land on January 2025. The
        // presses do not wait for each other's answers.
        for (int i = 0; i < 12; ++i)
            w.press(u"churnPrev"_s);
        QVERIFY(w.waitLoaded());
        QCOMPARE(w.tab->month(), QDate(2025, 1, 1));
        QCOMPARE(w.text(u"churnMonth"_s), u"Январь 2025"_s);
        const QStringList months = w.months();
        // The first four are the opening month, one step back, one forward and the first of the
        // twelve presses. After that only the last month is checked, so the test does not depend
        // on how the quick presses in between are sent.
        QCOMPARE(months.mid(0, 4), (QStringList{u"2026-01"_s, u"2025-12"_s, u"2026-01"_s, u"2025-12"_s}));
        QCOMPARE(months.last(), u"2025-01"_s);
        QCOMPARE(ChurnTab::_monthKey(QDate(2026, 3, 1)), u"2026-03"_s);
    }

    // A month change hides the last month's figures until its own come; of two changes the
    // second month's answer shows even when the first answer comes last.
    void onlyTheChosenMonthShows() {
        ChurnWindow w(churnAnswer());
        QVERIFY(w.waitLoaded());
        FakeHold first;
        // December's answer is held and says 1 lost, while any other month is answered at once
        // with 2. The figure shown therefore tells which month's answer the tab took.
        w.f->server.on("GET", kChurn, [first](const FakeRequest& r) {
            const QString month = r.query.queryItemValue(u"month"_s);
            FakeResponse answer = FakeResponse::json(churnAnswer({}, {{"lost", month == u"2025-12" ? 1 : 2}}));
            return month == u"2025-12" ? answer.held(first) : answer;
        });
        w.press(u"churnPrev"_s);
        QVERIFY(!w.tab->answer());
        QVERIFY(!w.shows(u"churnShown"_s));
        QTRY_VERIFY(w.shows(u"churnLoading"_s));
        // December's request has to reach the server before the second press; otherwise there
        // would be no late answer to test.
        QVERIFY(first.waitForRequest());
        w.press(u"churnPrev"_s);
        QTRY_VERIFY(w.tab->answer());
        // December's answer is let go only after November's is shown. Waiting for all answers
        // before the checks gives the late one its chance to overwrite the figures.
        first.release();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.tab->month(), QDate(2025, 11, 1));
        QCOMPARE(w.tab->answer()->lost, u"2"_s);
        QVERIFY(w.shows(u"churnShown"_s));
        // The loading line may be gone or merely hidden; both are accepted.
        QVERIFY(!w.find(u"churnLoading"_s) || !w.shows(u"churnLoading"_s));
    }

    void figures_data() {
        QTest::addColumn<QJsonValue>("share");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("note");
        // The three bases cover the Russian plural forms: 22 takes "гостя", 21 takes "гость", and
        // 11 takes "гостей" although it also ends in 1. The shares cover a fraction, a whole
        // number and a decimal sent as text.
        QTest::newRow("22") << QJsonValue(12.5) << 22 << u"12,5 %"_s << u"от 22 гостя с заказом до начала месяца"_s;
        QTest::newRow("21") << QJsonValue(3) << 21 << u"3 %"_s << u"от 21 гость с заказом до начала месяца"_s;
        QTest::newRow("11") << QJsonValue(u"0.75"_s) << 11 << u"0,75 %"_s << u"от 11 гостей с заказом до начала месяца"_s;
    }
    void figures() {
        QFETCH(QJsonValue, share);
        QFETCH(int, base);
        QFETCH(QString, value);
        QFETCH(QString, note);
        ChurnWindow w(churnAnswer({}, {{"share", share}, {"base", base}}), {}, QDate(2026, 3, 10));
        QVERIFY(w.waitLoaded());
        QCOMPARE(w.tile(u"churnLost"_s), (QStringList{u"Ушли в марте"_s, u"4"_s}));
        // The share tile has its note between the title and the value, which is why this list has
        // three texts and its neighbours two.
        QCOMPARE(w.tile(u"churnShare"_s), (QStringList{u"Доля ушедших"_s, note, value}));
        QCOMPARE(w.tile(u"churnNow"_s), (QStringList{u"Ушедших сейчас"_s, u"17"_s}));
        QVERIFY(w.shows(u"noLost"_s));
        QCOMPARE(w.text(u"churnRule"_s), u"Гость считается ушедшим через 90 дн. без оплаченного заказа"_s);
        // Equal tiles side by side, as tall as the tallest.
        const QRect lost = w.find(u"churnLost"_s)->geometry();
        const QRect shared = w.find(u"churnShare"_s)->geometry();
        QCOMPARE(lost.width(), shared.width());
        QCOMPARE(lost.height(), shared.height());
        QCOMPARE(lost.top(), shared.top());
    }

    // A new language re-words the figures in place; the cards stay.
    void aLanguageSwitchKeepsTheFigures() {
        ChurnWindow w(churnAnswer(), {}, QDate(2026, 3, 10));
        QVERIFY(w.waitLoaded());
        // Guarded pointers matter here: if the card were deleted and made anew, the QPointer would
        // be null and the comparison would fail, even if the new card got the same address.
        QPointer<QWidget> lost = w.find(u"churnLost"_s);
        QPointer<QWidget> share = w.find(u"churnShare"_s);
        const auto back = switchAppLanguage(u"kk"_s);
        const BonusTexts& kk = stringsFor(u"kk"_s).bonus();
        QCOMPARE(w.find(u"churnLost"_s), lost.data());
        QCOMPARE(w.find(u"churnShare"_s), share.data());
        // Month 3 comes from the clock, set to March 2026, and 90 from churnDays in the answer.
        QCOMPARE(w.tile(u"churnLost"_s), (QStringList{kk.lostIn(kk.monthName(3)), u"4"_s}));
        QCOMPARE(w.tile(u"churnNow"_s).first(), kk.lostNow());
        QCOMPARE(w.text(u"churnRule"_s), kk.churnRule(90));
        QCOMPARE(w.find<QToolButton>(u"churnPrev"_s)->toolTip(), kk.prevMonth());
        QCOMPARE(w.find<QToolButton>(u"churnNext"_s)->accessibleName(), kk.nextMonth());
    }

    // A new theme re-colours the month, the rule and the list's empty line where they stand.
    void aThemeChangeRecoloursInPlace() {
        // Set before the window is built, so that the tab starts in this theme and the later
        // apply() is a real change to the dark one.
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        ChurnWindow w(churnAnswer(), {}, QDate(2026, 3, 10));
        QVERIFY(w.waitLoaded());
        const std::vector<std::pair<QString, bool>> labels{
            {u"churnMonth"_s, false}, {u"churnRule"_s, false}, {u"noLost"_s, true}};
        QList<QPointer<QLabel>> kept;
        for (const auto& [key, muted] : labels)
            kept << w.find<QLabel>(key);
        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        for (qsizetype i = 0; i < kept.size(); ++i) {
            const auto& [key, muted] = labels[size_t(i)];
            // The QPointer must be alive and still be what find() returns: the first shows that
            // the label was not deleted, the second that no other label took its name.
            QVERIFY2(kept[i] && kept[i] == w.find<QLabel>(key), qPrintable(key));
            const TabroTheme& dark = TabroTheme::of(kept[i]);
            QCOMPARE(kept[i]->palette().color(QPalette::WindowText).rgb(),
                     (muted ? dark.neutrals.muted : dark.neutrals.text).rgb());
        }
    }

    // Each guest's row: the name or the phone as its title, the detail line, the days and the chip.
    void lostGuestRows() {
        QJsonArray items;
        // The counts cover the plural forms, including the cases where the last digit misleads: 11
        // ends in 1 and 112 in 2, yet both take "заказов", while 21 and 122 follow their last
        // digit.
        for (int orders : {1, 2, 5, 11, 21, 112, 122})
            items.append(lostGuest(u"g"_s + QString::number(orders), {{"orders", orders}}));
        items.append(lostGuest(u"blank"_s, {{"name", "   "}, {"contactedAt", "2026-03-20T08:00:00Z"}}));
        items.append(lostGuest(u"none"_s, {{"name", QJsonValue()}, {"revenue", QJsonValue()}}));
        // Replaces the first guest instead of adding one, so the list stays at 7 + 2 = 9. The
        // spaces around the name have to be trimmed for the title to match the others.
        items[0] = lostGuest(u"g1"_s, {{"orders", 1}, {"name", " Ерлан "}});
        ChurnWindow w(churnAnswer(items), {}, QDate(2026, 4, 2));
        QVERIFY(w.waitLoaded());
        QVERIFY(!w.shows(u"noLost"_s));
        LostGuestList* list = w.tab->lostList();
        QCOMPARE(list->count(), 9);
        const QStringList nouns{u"заказ"_s, u"заказа"_s, u"заказов"_s, u"заказов"_s, u"заказ"_s, u"заказов"_s, u"заказа"_s};
        const QList<int> orders{1, 2, 5, 11, 21, 112, 122};
        for (int i = 0; i < orders.size(); ++i) {
            const LostGuestRow* row = list->row(u"lost-g"_s + QString::number(orders[i]));
            QVERIFY(row);
            QCOMPARE(row->title, u"Ерлан"_s);
            // The last order was at 21:30 UTC on 5 March, which is already 6 March in the branch's
            // zone; a date taken in UTC would be a day early. The revenue 15800.40 is shown
            // without its fraction.
            QCOMPARE(row->detail, u"+7 705 777 05 05 · Последний заказ 06.03.2026 · "_s + QString::number(orders[i]) +
                                      u' ' + nouns[i] + u" на 15\u00A0800\u00A0₸"_s);
            QCOMPARE(row->days, u"95 дн. без заказа"_s);
            QVERIFY(!row->contacted);
        }
        // A name of spaces counts as no name: the phone moves up to the title and is left out of
        // the detail line, so it is not shown twice.
        const LostGuestRow* blank = list->row(u"lost-blank"_s);
        QCOMPARE(blank->title, u"+7 705 777 05 05"_s);
        QCOMPARE(blank->detail, u"Последний заказ 06.03.2026 · 3 заказа на 15\u00A0800\u00A0₸"_s);
        QCOMPARE(blank->contacted, std::optional<QString>(u"Написали 20.03.2026"_s));
        // A null revenue reads "нет" in place of a sum; the rest of the line stays.
        QCOMPARE(list->row(u"lost-none"_s)->detail, u"Последний заказ 06.03.2026 · 3 заказа на нет"_s);
        // Painted by the list, only the rows in view.
        QVERIFY(!list->findChild<QLabel*>());
    }

    // The switch sends the new value, then the tab reads the figures again and shows the server's
    // value, also after a refusal: the next press sends the opposite of what the server holds.
    void winBackSwitch() {
        ChurnWindow w(churnAnswer());
        QVERIFY(w.waitLoaded());
        QVERIFY(w.winBack()->switchWidget()->isEnabled());
        const QString rule = kCrmBase + u"/network-rules/guests.win_back"_s;
        // Reads the newest PUT, so it may be called only once one has been sent: last() needs a
        // list that is not empty.
        const auto sent = [&w, &rule] {
            return w.f->server.requests("PUT", rule).last().json().toObject().value(u"value"_s);
        };
        FakeHold refusal;
        // Held so that the test can look at the tab while the change is under way: it is busy and
        // the switch is disabled, which keeps a second press from sending another change.
        w.f->server.on("PUT", rule, FakeResponse::error(422, u"VALIDATION"_s, u"Нельзя выключить"_s).held(refusal));
        // Taken as a baseline, since the server's count is a running total; each change below is
        // expected to bring one more read.
        const int reads = w.f->server.count("GET", kChurn);
        w.press(u"winBack"_s);
        QVERIFY(refusal.waitForRequest());
        QVERIFY(w.tab->busy());
        QVERIFY(!w.winBack()->switchWidget()->isEnabled());
        refusal.release();
        QVERIFY(w.f->server.waitForRequest("GET", kChurn, reads + 1));
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(sent(), QJsonValue(false));
        QTRY_VERIFY(visibleNamed(u"errorText"_s));
        QVERIFY(w.winBack()->switchWidget()->isEnabled());

        // The refusal left the server's value at true, so the next press sends false once more.
        // From here the reads give enabled as false, and the third press therefore sends true.
        w.f->server.on("PUT", rule, FakeResponse::json(QJsonObject{{"id", "guests.win_back"}, {"value", false}}));
        w.f->server.on("GET", kChurn,
                       FakeResponse::json(churnAnswer(
                           {}, {{"winBack", QJsonObject{{"enabled", false}, {"everyDays", 30}, {"sentLast30Days", 5}}}})));
        w.press(u"winBack"_s);
        QVERIFY(w.f->server.waitForRequest("GET", kChurn, reads + 2));
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(sent(), QJsonValue(false));
        w.press(u"winBack"_s);
        QVERIFY(w.f->server.waitForRequest("GET", kChurn, reads + 3));
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(sent(), QJsonValue(true));
    }

    void withoutNetworkSettings() {
        ChurnWindow w(churnAnswer(), {});
        QVERIFY(w.waitLoaded());
        // The two rules behave differently without the right: the switch stays visible but
        // disabled, while the button for the days is not there at all.
        QVERIFY(!w.winBack()->switchWidget()->isEnabled());
        QVERIFY(!w.find(u"changeChurnDays"_s));
    }

    // The dialog saves only a whole number from 7 to 365; the rule goes as that number.
    void churnDaysDialog() {
        ChurnWindow w(churnAnswer());
        QVERIFY(w.waitLoaded());
        w.press(u"changeChurnDays"_s);
        QTRY_VERIFY(w.find<QLineEdit>(u"churnDays"_s));
        QCOMPARE(w.text(u"churnDays"_s), u"90"_s);
        // Both limits are tried together with the first value beyond each, then a fraction and an
        // empty field. Saving is judged by the button's state, so no request is sent in this loop.
        const QList<QPair<QString, bool>> cases{{u"7"_s, true},   {u"365"_s, true}, {u"6"_s, false},
                                                {u"366"_s, false}, {u"7.5"_s, false}, {QString(), false}};
        for (const auto& [text, valid] : cases) {
            w.type(u"churnDays"_s, text);
            QVERIFY2(w.enabled(u"saveChurnDays"_s) == valid, qPrintable(text));
        }
        const QString rule = kCrmBase + u"/network-rules/guests.churn_days"_s;
        w.f->server.on("PUT", rule, FakeResponse::json(QJsonObject{{"id", "guests.churn_days"}, {"value", 120}}));
        // Set before the save is pressed: if the tab read the figures again and still got 90, the
        // rule line would not reach 120.
        w.f->server.on("GET", kChurn, FakeResponse::json(churnAnswer({}, {{"churnDays", 120}})));
        w.type(u"churnDays"_s, u"120"_s);
        w.press(u"saveChurnDays"_s);
        QVERIFY(w.f->server.waitForRequest("PUT", rule));
        // The whole body is compared, so the value has to go as the JSON number 120, not as text,
        // and with no other member.
        QCOMPARE(w.f->server.requests("PUT", rule).last().json().toObject(), (QJsonObject{{"value", 120}}));
        QTRY_COMPARE(w.text(u"churnRule"_s), u"Гость считается ушедшим через 120 дн. без оплаченного заказа"_s);
        QTRY_VERIFY(visibleNamed(u"messageText"_s));
        QCOMPARE(static_cast<QLabel*>(visibleNamed(u"messageText"_s))->text(), u"Правило сохранено"_s);
        QVERIFY(allAnswered(*w.f->controller->api().client()));
    }

    // Closed while its figures are on their way: nothing is touched after.
    void closedMidLoad() {
        FakeHold held;
        ChurnWindow w(churnAnswer());
        w.f->server.on("GET", kChurn, FakeResponse::json(churnAnswer()).held(held));
        // The hold was set after the window opened, so a new request is needed to meet it;
        // stepping a month back sends one.
        w.press(u"churnPrev"_s);
        QVERIFY(held.waitForRequest());
        // The tab goes while its request is open. Releasing the answer afterwards makes the client
        // finish it with the tab gone, which would show up as a crash if a handler still reached
        // for the tab.
        delete w.tab;
        held.release();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
    }

    // Screenshots wide (tiles in a row) and narrow (a column), light and dark
    // (build/<preset>/screenshots/crm_churn_*.png).
    void gallery_data() { Gallery::rows(); }
    void gallery() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        // The guests differ in what they paint: one with the contacted chip, one with no name, and
        // one with a large count and sum to fill the line.
        const QJsonArray items{lostGuest(u"g1"_s, {{"contactedAt", "2026-03-20T08:00:00Z"}}),
                               lostGuest(u"g2"_s, {{"name", QJsonValue()}, {"orders", 1}, {"revenue", "4200.00"}}),
                               lostGuest(u"g3"_s, {{"name", "Мадина Касымова"}, {"orders", 41}, {"revenue", "1284900.00"}})};
        for (const int width : {1100, 600}) {
            ChurnWindow w(churnAnswer(items), {u"network.settings"_s}, QDate(2026, 4, 2), width);
            QVERIFY(w.waitLoaded());
            QVERIFY(gallery.shoot(&w.window, width > 700 ? u"crm_churn_wide"_s : u"crm_churn_narrow"_s));
        }
    }
};

TABRO_TEST(ChurnTabTest)
#include "churn_tab_test.moc"
