// The preorders page and the soon banner against the fake server, with the branch in
// Asia/Aqtobe, the machine in another zone and the clock fixed; the order history's journal
// panel loading; and the courier statistics items request.
#include "../reports/reports_fixture.h"
#include "api/api_exception.h"
#include "app_language.h"
#include "format/display_forms.h"
#include "i18n/stock/goods_texts.h"
#include "kit_test_theme.h"
#include "screen_harness.h"
#include "state/delivery/courier_stats_api.h"
#include "test_main.h"
#include "ui/common/branch_clock.h"
#include "ui/common/minute_tick.h"
#include "ui/orders/order_card_dialog.h"
#include "ui/orders/order_history_dialog.h"
#include "ui/orders/preorders_screen.h"
#include "widgets/components.h"
#include "widgets/screen_parts.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

#include <cstdlib>
#include <ctime>

namespace {

const QString kPreorders = u"/api/v1/preorders"_s;

// Builds one list entry as the server sends it: a pickup from the till with one tea, neither soon
// nor training. Members in extra are added or take the place of these.
QJsonObject preorder(const QString& id, int number, const QString& day, const QString& at,
                     QJsonObject extra = {}) {
    QJsonObject p{
        {"orderId", id},
        {"number", number},
        {"day", day},
        {"promisedAt", at},
        {"startsSoon", false},
        {"training", false},
        {"orderType", "PICKUP"},
        {"source", "POS"},
        {"customerName", "Айдана"},
        {"items", QJsonArray{QJsonObject{{"qty", 1}, {"name", "Чай"}, {"modifiers", QJsonArray{}}}}}};
    // insert() replaces a member that already exists, so an extra orderType of DELIVERY wins over
    // PICKUP, and a null customerName removes the guest's name.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        p.insert(it.key(), it.value());
    return p;
}

// An entry for 5 March that starts soon. Passing an undefined value leaves startsInMinutes out
// altogether, which is a different answer from 0; the page has to word both as starting now.
QJsonObject soon(const QString& id, int number, const QString& at, QJsonValue minutes,
                 bool training = false) {
    QJsonObject extra{{"startsSoon", true}, {"training", training}};
    if (!minutes.isUndefined())
        extra.insert("startsInMinutes", minutes);
    return preorder(id, number, u"2025-03-05"_s, at, extra);
}

// Today 5 March in the branch; number 17 tomorrow at 18:30 branch time (UTC+5).
QJsonObject twoDays() {
    // Tomorrow's order stands first in the answer, so the day chips come out in date order just
    // when the page sorts them. Of the five entries four are soon, and one of those, o4, is a
    // training order.
    return QJsonObject{
        {"items",
         QJsonArray{preorder(u"o17"_s, 17, u"2025-03-06"_s, u"2025-03-06T13:30:00Z"_s,
                             QJsonObject{{"orderType", "DELIVERY"},
                                         {"source", "WEB"},
                                         {"customerName", QJsonValue()},
                                         {"customerPhone", "77011234567"},
                                         {"total", "12300.50"},
                                         {"items", QJsonArray{QJsonObject{
                                                       {"qty", 2},
                                                       {"name", "Лагман"},
                                                       {"modifiers", QJsonArray{"острый", "без лука"}}}}}}),
                    soon(u"o1"_s, 1, u"2025-03-05T07:20:00Z"_s, 0),
                    soon(u"o2"_s, 2, u"2025-03-05T07:25:00Z"_s, QJsonValue::Undefined),
                    soon(u"o3"_s, 3, u"2025-03-05T07:32:00Z"_s, 12),
                    soon(u"o4"_s, 4, u"2025-03-05T07:40:00Z"_s, 5, true)}}};
}

// Collects the texts of all labels below the widget, at any depth. A null widget gives an empty
// list, so a lookup that found nothing fails the comparison and does not crash the test.
QStringList labelsOf(const QWidget* widget) {
    QStringList texts;
    if (!widget)
        return texts;
    for (const QLabel* label : widget->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

// The third branch is r3, the one in Asia/Aqtobe. The switch is awaited before any widget is made,
// so the first request already carries that branch.
std::unique_ptr<ControllerFixture> aqtobe(const QStringList& rights = {u"order.create"_s}) {
    auto f = reportsFixture(rights);
    awaitTask(f->controller->selectBranch(f->controller->branches().at(2)));
    return f;
}

// The order of the members matters: they are destroyed from last to first, so the window and the
// screen in it go before the fixture whose controller the screen was given.
struct Page {
    std::unique_ptr<ControllerFixture> f = aqtobe();
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPointer<PreordersScreen> screen;
    // Kept apart from construction so that a test can set the server's answers first; the screen
    // asks for its list once it is opened.
    void open() {
        window->resize(900, 900);
        auto* layout = new QVBoxLayout(window.get());
        // The window owns the screen. The QPointer becomes null when the screen is deleted, which
        // lets a test delete it early.
        screen = new PreordersScreen(*f->controller, window.get());
        layout->addWidget(screen);
        window->show();
    }
    template <typename T = QWidget> T* find(const QString& name) const { return window->findChild<T*>(name); }
    // Used before a check that something did not happen, since a request still on its way could
    // change the result later.
    bool settled() const { return allAnswered(*f->controller->api().client()); }
};

// Counts what it was told and fires when the test says.
class HeldTicks : public PreorderBannerTicks {
public:
    // The banner owns this object through a unique_ptr, so the test cannot ask it directly; it
    // reports through two variables of the Banner struct.
    explicit HeldTicks(std::function<void()>* fire, bool* stopped) : _fire(fire), _stopped(stopped) {}
    // Hands the banner's callback to the test, which calls it in place of a timer: one call is one
    // tick, and no test has to wait for real time.
    void start(std::function<void()> tick) override { *_fire = std::move(tick); }
    // Clearing the callback makes the stop visible from outside: afterwards the test finds an
    // empty function as well as the flag.
    void stop() override {
        *_fire = nullptr;
        *_stopped = true;
    }

private:
    std::function<void()>* _fire;
    bool* _stopped;
};

// The banner's counterpart of Page: the banner in a window, with its ticks held by the test and
// its taps counted. The fixture is passed in because the tests need different rights.
struct Banner {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPointer<PreorderSoonBanner> banner;
    std::function<void()> tick;
    bool stopped = false;
    int taps = 0;
    explicit Banner(std::unique_ptr<ControllerFixture> given) : f(std::move(given)) {}
    void open() {
        window->resize(900, 200);
        auto* layout = new QVBoxLayout(window.get());
        // The tap callback just counts, so a test can tell one call from two. The held ticks
        // replace the banner's own timing.
        banner = new PreorderSoonBanner(
            *f->controller, [this] { ++taps; }, false, QMargins(16, 8, 16, 8),
            std::make_unique<HeldTicks>(&tick, &stopped), window.get());
        layout->addWidget(banner);
        window->show();
    }
    int reads() const { return f->server.count("GET", kPreorders); }
    // Gives the visible text of the banner, or an empty text when it is absent or hidden. Texts of
    // several labels are joined with "|", so comparing with a single notice also proves that no
    // second one is shown.
    QString shown() const {
        QWidget* tap = window->findChild<QWidget*>(u"preorderSoonBanner"_s);
        // isVisibleTo() asks whether the banner would show if the window did, so the answer does
        // not depend on the state of the window itself.
        if (!tap || !tap->isVisibleTo(window.get()))
            return {};
        QStringList texts = labelsOf(tap);
        texts.removeAll(QString());
        return texts.join(u'|');
    }
};

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template and has to be
// used at global scope. The table of courierItemsQueries uses both types as columns.
Q_DECLARE_METATYPE(ReportScope)
Q_DECLARE_METATYPE(std::optional<QString>)

class PreordersTest : public QObject {
    Q_OBJECT
    std::function<QDateTime()> _now;
    QByteArray _tz;

private Q_SLOTS:
    // At the fixed moment, 07:00 UTC, it is 12:00 in the branch and 02:00 in New York. A time
    // worked out in the machine's zone is therefore ten hours off: 07:20 UTC has to read 12:20,
    // not 02:20.
    void initTestCase() {
        _tz = qgetenv("TZ");
        qputenv("TZ", "America/New_York");
        // The C library keeps the zone it has read; tzset() makes it read the changed variable.
        tzset();
        // menuNow() gives access to the replaceable clock function itself, so the old one is kept
        // here and put back in cleanupTestCase().
        _now = BranchClock::menuNow();
        BranchClock::menuNow() = [] { return QDateTime(QDate(2025, 3, 5), QTime(7, 0), QTimeZone::utc()); };
    }
    void cleanupTestCase() {
        BranchClock::menuNow() = _now;
        // An empty saved value is taken as "was not set", so the variable is removed and not set
        // to an empty text. The tzset() below is needed after either branch.
        if (_tz.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", _tz);
        tzset();
    }

    // Soon notices of the whole list first (not the training one), two days in date order,
    // titles, item and guest lines, the total, and the notices kept under another day.
    void pageShowsPreorders() {
        Page p;
        p.f->server.on("GET", kPreorders, FakeResponse::json(twoDays()));
        p.open();
        // Checked straight after opening, without waiting: the loading sign has to be there before
        // the first answer arrives.
        QVERIFY(p.find(u"preordersLoading"_s));
        QTRY_VERIFY(p.screen->preorders().has_value());
        // The request names the branch that aqtobe() selected.
        QCOMPARE(p.f->server.requests("GET", kPreorders).last().query.queryItemValue(u"restaurantId"_s),
                 u"r3"_s);
        QTRY_VERIFY(p.find(u"preorderSoon-o1"_s));
        // Zero minutes and, for o2, no minutes at all both read as starting now; o3 has 12 and
        // names them. The clock times are UTC plus five hours, so 07:20 becomes 12:20.
        QVERIFY(labelsOf(p.find(u"preorderSoon-o1"_s))
                    .contains(u"Пора начинать: № 1 к 12:20, кухня начинает сейчас"_s));
        QVERIFY(labelsOf(p.find(u"preorderSoon-o2"_s))
                    .contains(u"Пора начинать: № 2 к 12:25, кухня начинает сейчас"_s));
        QVERIFY(labelsOf(p.find(u"preorderSoon-o3"_s))
                    .contains(u"Пора начинать: № 3 к 12:32, кухня начнёт через 12 мин"_s));
        QVERIFY(!p.find(u"preorderSoon-o4"_s));
        QVERIFY(p.find(u"preorder-o4"_s)); // listed, only not announced

        auto* days = p.find<TabroSegmented>(u"preorderDays"_s);
        QVERIFY(days);
        QStringList labels;
        // Label and key are joined so that one comparison covers the wording, the widget names
        // used further down and the order of the chips.
        for (const TabroSegment& segment : days->params().segments)
            labels << segment.label + u'=' + segment.key;
        // Today and tomorrow follow from the fixed clock; the first chip stands for the whole
        // list.
        QCOMPARE(labels, (QStringList{u"Все дни=preorderDay-all"_s, u"Сегодня=preorderDay-2025-03-05"_s,
                                      u"Завтра=preorderDay-2025-03-06"_s}));
        // No chosen day is an empty selection, not a key of its own.
        QCOMPARE(days->params().selected.toString(), QString());

        const QStringList row = labelsOf(p.find(u"preorder-o17"_s));
        // 13:30 UTC is 18:30 in the branch. On failure the message lists the row's labels, as a
        // plain contains() would not say what was there.
        QVERIFY2(row.contains(u"№ 17 к завтра 18:30 · Доставка"_s), qPrintable(row.join(u'|')));
        // The null name turns into the words for an unnamed guest, the phone number is grouped,
        // and the source WEB is worded as the site. The modifiers follow the item in brackets.
        QVERIFY(row.contains(u"2 × Лагман (острый, без лука)\nГость не указан · +7 701 123 45 67 · Сайт"_s));
        // The expected text comes from the same formatter, so this checks that the total is shown,
        // not how it is rounded.
        QVERIFY(row.contains(tengeWhole(u"12300.50"_s)));
        QVERIFY(labelsOf(p.find(u"preorder-o1"_s)).contains(u"№ 1 к сегодня 12:20 · Самовывоз"_s));
        QVERIFY(p.find(u"preordersHint"_s));

        pressControl(p.find(u"preorderDay-2025-03-06"_s));
        QTRY_COMPARE(p.screen->day(), std::optional<QString>(u"2025-03-06"_s));
        QTRY_VERIFY(!p.find(u"preorder-o1"_s));
        QVERIFY(p.find(u"preorder-o17"_s));
        // The day filters the rows and not the notices: o1 and o3 are due today, and their notices
        // stay while tomorrow is chosen.
        QVERIFY(p.find(u"preorderSoon-o1"_s) && p.find(u"preorderSoon-o3"_s));
        QCOMPARE(p.find<TabroSegmented>(u"preorderDays"_s)->params().selected.toString(), u"2025-03-06"_s);
    }

    // A new language words the page where it stands, a new theme colours it there: the day
    // chosen, its chip and the focus on it, the rows, notices and labels stay (and read in the
    // new words); nothing is asked again.
    void aSwitchKeepsTheDayAndTheRows_data() {
        QTest::addColumn<bool>("language");
        QTest::newRow("language") << true;
        QTest::newRow("theme") << false;
    }
    void aSwitchKeepsTheDayAndTheRows() {
        QFETCH(bool, language);
        // Gives the test a theme of its own to start from, which the theme row later changes
        // through apply().
        KitScope kit({.theme = kitTheme()});
        Page p;
        p.f->server.on("GET", kPreorders, FakeResponse::json(twoDays()));
        p.open();
        QTRY_VERIFY(p.find(u"preorderDay-2025-03-06"_s));
        pressControl(p.find(u"preorderDay-2025-03-06"_s));
        QTRY_COMPARE(p.screen->day(), std::optional<QString>(u"2025-03-06"_s));
        QTRY_VERIFY(!p.find(u"preorder-o1"_s));
        // QPointers become null when their widget is deleted, so a widget that was rebuilt is
        // noticed even if the new one landed at the same address.
        const QPointer<TabroSegmented> days = p.find<TabroSegmented>(u"preorderDays"_s);
        const QPointer<QWidget> row = p.find(u"preorder-o17"_s);
        const QPointer<QWidget> notice = p.find(u"preorderSoon-o1"_s);
        // A widget gets the keyboard focus just in an active window, so the test waits for that
        // before setting it.
        QVERIFY(QTest::qWaitForWindowActive(p.window.get()));
        const QPointer<QWidget> chip = p.find(u"preorderDay-2025-03-06"_s);
        chip->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(chip->hasFocus());
        const QPointer<QLabel> hint = p.find<QLabel>(u"preordersHint"_s);
        const QPointer<QWidget> card = p.find(u"preordersCard"_s);
        QVERIFY(hint && card);
        const QStringList noticeBefore = labelsOf(notice);
        // Counts requests to any address, not just the list, so the switch may not ask for
        // anything at all.
        const qsizetype asked = p.f->server.requests().size();

        // Each widget has to be alive and still be the one found under its name: the first half
        // catches a deletion, the second a new widget put beside the old one.
        const auto kept = [&] {
            return days && days == p.find<TabroSegmented>(u"preorderDays"_s) && row && row == p.find(u"preorder-o17"_s) &&
                   notice && notice == p.find(u"preorderSoon-o1"_s) && hint && hint == p.find<QLabel>(u"preordersHint"_s) &&
                   card && card == p.find(u"preordersCard"_s) && chip && chip->hasFocus() &&
                   days->params().selected.toString() == u"2025-03-06"_s;
        };
        // The theme row ends inside this block. The colour check on the hint shows that the kept
        // label was recoloured and not just left alone.
        if (!language) {
            kit.apply({.theme = kitTheme(TabroBrightness::dark)});
            QVERIFY(TabroTheme::of(p.screen).isDark());
            QVERIFY(kept());
            QCOMPARE(hint->palette().color(QPalette::WindowText).rgb(), TabroTheme::of(p.screen).neutrals.muted.rgb());
            QCOMPARE(p.f->server.requests().size(), asked);
            return;
        }
        const auto russianAgain = switchAppLanguage(u"kk"_s);
        const GoodsTexts& kk = appStrings().goods();
        // These checks repeat part of kept() one by one, so a failure names the widget concerned;
        // kept() would just report false.
        QVERIFY(days && days == p.find<TabroSegmented>(u"preorderDays"_s));
        QVERIFY(row && row == p.find(u"preorder-o17"_s));
        QVERIFY(notice && notice == p.find(u"preorderSoon-o1"_s));
        QVERIFY(chip && chip->hasFocus());
        QCOMPARE(days->params().selected.toString(), u"2025-03-06"_s);
        QVERIFY(kept());
        // The segments stay in place with new words: the first is still the whole list, the last
        // still tomorrow. The key stays too, so the selection above is unchanged.
        QCOMPARE(days->params().segments.front().label, kk.allDays());
        QCOMPARE(days->params().segments.back().label, p.screen->_dayLabel(u"2025-03-06"_s));
        // The expected title is put together from the Kazakh texts and the page's own day label,
        // so the check follows the wording if it is changed. The order type is worded anew as
        // well, while 18:30 stays.
        QVERIFY(labelsOf(row).contains(kk.preorderTitle(17, p.screen->_dayLabel(u"2025-03-06"_s, true) + u" 18:30"_s) +
                                       u" · "_s + kk.orderType(u"DELIVERY"_s)));
        QVERIFY(labelsOf(notice) != noticeBefore);
        QCOMPARE(p.find<QLabel>(u"preordersHint"_s)->text(), kk.preordersHint());
        QCOMPARE(p.f->server.requests().size(), asked);
    }

    // One day gives no chips; a failed refresh keeps the list; a row opens the order.
    void oneDayRefreshAndOpen() {
        Page p;
        // Queued answers are used up one by one in order: the first read gets the list, the
        // refresh gets the failure.
        p.f->server.queue(
            "GET", kPreorders,
            FakeResponse::json(QJsonObject{
                {"items", QJsonArray{preorder(u"o5"_s, 5, u"2025-03-05"_s, u"2025-03-05T10:00:00Z"_s)}}}));
        p.f->server.queue("GET", kPreorders, FakeResponse::error(500, "INTERNAL_ERROR", "Сбой"));
        p.f->server.on("GET", "/api/v1/orders/o5",
                       FakeResponse::json(QJsonObject{{"id", "o5"}, {"number", 5}, {"status", "NEW"}}));
        p.open();
        QTRY_VERIFY(p.find(u"preorder-o5"_s));
        // With a single day there is nothing to choose between, so even the chip for all days is
        // left out.
        QVERIFY(!p.find(u"preorderDay-all"_s));
        QVERIFY(!p.find(u"preorderSoon-o5"_s));
        pressControl(p.find(u"preordersRefresh"_s));
        // The second request is awaited first and the error after it, so that the checks below
        // look at the state after the refresh and not at the one before.
        QTRY_COMPARE(p.f->server.count("GET", kPreorders), 2);
        QTRY_VERIFY(p.screen->error());
        QVERIFY(p.settled());
        // The error is set and the old list remains beside it; the page does not go back to the
        // loading sign either.
        QCOMPARE(p.screen->preorders()->size(), 1);
        QVERIFY(p.find(u"preorder-o5"_s));
        QVERIFY(!p.find(u"preordersLoading"_s));

        pressControl(p.find(u"preorder-o5"_s));
        // Looks through all widgets of the program because the card is a dialog and need not be
        // found below the page's window. The order id makes sure it is the card of the pressed
        // row.
        QTRY_VERIFY([] {
            for (QWidget* w : QApplication::allWidgets())
                if (auto* card = qobject_cast<OrderCardDialog*>(w); card && card->orderId() == u"o5"_s)
                    return true;
            return false;
        }());
    }

    // An empty day shows the panel; closing mid-load leaves nothing behind.
    void emptyAndClosedMidLoad() {
        {
            // The inner block destroys the first page with its server before the second one is
            // opened.
            Page p;
            p.f->server.on("GET", kPreorders, FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
            p.open();
            QTRY_VERIFY(p.find(u"preordersEmpty"_s));
            QCOMPARE(p.find<QLabel>(u"preordersEmpty"_s)->text(), u"Предзаказов нет"_s);
        }
        Page p;
        FakeHold hold;
        // The held answer keeps the request open until release(), which gives the test a moment at
        // which the page is certainly loading.
        p.f->server.on("GET", kPreorders, FakeResponse::json(twoDays()).held(hold));
        p.open();
        // Without this wait the screen might be deleted before its request was sent, and the test
        // would not cover the case it is meant for.
        QVERIFY(hold.waitForRequest());
        // Deleted while its request is open. The answer released next arrives with no screen left
        // and must not touch it.
        delete p.screen.data();
        hold.release();
        QVERIFY(p.settled());
    }

    // Several soon preorders show the first; a training one alone shows nothing; a tick reads
    // again; hidden on request; a tap calls back.
    void bannerShowsFirstSoon() {
        Banner b(aqtobe());
        // The first read brings just a training order that is soon, the later ones the full list,
        // so the same banner goes from nothing to show to something to show.
        const QJsonObject onlyTraining{
            {"items", QJsonArray{soon(u"o4"_s, 4, u"2025-03-05T07:40:00Z"_s, 5, true)}}};
        b.f->server.queue("GET", kPreorders, FakeResponse::json(onlyTraining));
        b.f->server.on("GET", kPreorders, FakeResponse::json(twoDays()));
        b.open();
        QTRY_COMPARE(b.reads(), 1);
        // The soon list is also empty before the first answer, so the check below means something
        // just when loading has ended.
        QTRY_VERIFY(!b.banner->loading());
        QVERIFY(b.banner->soon().isEmpty());
        QVERIFY(b.shown().isEmpty());
        QVERIFY(b.tick);
        b.tick();
        // Three of five: o17 does not start soon and o4 is a training order. Of the three, the
        // first in the list is the one shown.
        QTRY_COMPARE(b.banner->soon().size(), 3);
        QCOMPARE(b.reads(), 2);
        QTRY_COMPARE(b.shown(), u"Пора начинать: № 1 к 12:20, кухня начинает сейчас"_s);
        // Hiding does not drop what was read: clearing the flag brings the notice back without
        // another tick.
        b.banner->setHiddenFlag(true);
        QVERIFY(b.shown().isEmpty());
        b.banner->setHiddenFlag(false);
        QTRY_VERIFY(!b.shown().isEmpty());
        pressControl(b.window->findChild<QWidget*>(u"preorderSoonBanner"_s));
        QCOMPARE(b.taps, 1);
        // Deleting the banner has to stop its ticks; the emptied callback shows that nothing could
        // call into it any more.
        delete b.banner.data();
        QVERIFY(b.stopped);
        QVERIFY(!b.tick);
    }

    // The banner's minutes count down with the program's clock between reads; a read that
    // brings the same preorders keeps counting, one that changes them starts from its word.
    void bannerCountsDownWithTheClock() {
        const std::function<QDateTime()> before = BranchClock::menuNow();
        // Held by a shared pointer, so the clock function can own its share while the test moves
        // the time forward.
        auto now = std::make_shared<QDateTime>(before());
        BranchClock::menuNow() = [now] { return *now; };
        // A failing QCOMPARE returns from the function at once, so the clock is put back by a
        // guard and not by a last line that might not be reached.
        const auto restore = qScopeGuard([&] { BranchClock::menuNow() = before; });
        Banner b(aqtobe());
        // The same order each time, with just the minutes differing, so a changed answer is a
        // changed count and nothing else.
        const auto answer = [](int minutes) {
            return QJsonObject{{"items", QJsonArray{soon(u"o1"_s, 9004, u"2025-03-05T07:20:00Z"_s, minutes)}}};
        };
        b.f->server.on("GET", kPreorders, FakeResponse::json(answer(12)));
        b.open();
        QTRY_COMPARE(b.shown(), u"Пора начинать: № 9004 к 12:20, кухня начнёт через 12 мин"_s);
        *now = now->addSecs(5 * 60);
        // Redraws from the clock without asking the server, in contrast to b.tick(), which reads.
        // Five of the twelve minutes have passed, so seven are left.
        MinuteTick::instance().tick();
        QCOMPARE(b.shown(), u"Пора начинать: № 9004 к 12:20, кухня начнёт через 7 мин"_s);
        // A new theme colours the notice where it stands.
        const QPointer<QWidget> notice = b.window->findChild<QWidget*>(u"preorderSoonBannerNotice"_s);
        QVERIFY(notice);
        {
            KitScope kit({.theme = kitTheme(TabroBrightness::dark)});
            // The same widget has to be there under the other theme, still with the seven minutes
            // counted so far.
            QCOMPARE(b.window->findChild<QWidget*>(u"preorderSoonBannerNotice"_s), notice.data());
            QCOMPARE(b.shown(), u"Пора начинать: № 9004 к 12:20, кухня начнёт через 7 мин"_s);
        }
        QVERIFY(notice);
        // The server still answers 12, though five minutes have passed since the first read. As
        // nothing in the answer changed, the banner goes on with 7 and does not jump back to 12.
        b.tick();
        QTRY_COMPARE(b.reads(), 2);
        // The text is the same before and after this read, so the end of loading has to be
        // awaited; otherwise the check could pass before the answer was taken in.
        QTRY_VERIFY(!b.banner->loading());
        QCOMPARE(b.shown(), u"Пора начинать: № 9004 к 12:20, кухня начнёт через 7 мин"_s);
        *now = now->addSecs(40 * 60);
        // Now 45 minutes have passed against the 12 given. The count does not go below zero but
        // turns into the wording for starting now.
        MinuteTick::instance().tick();
        QCOMPARE(b.shown(), u"Пора начинать: № 9004 к 12:20, кухня начинает сейчас"_s);
        // The answer changes from 12 to 3, so counting starts again from the moment of this read
        // and shows 3, although the old count had run out.
        b.f->server.on("GET", kPreorders, FakeResponse::json(answer(3)));
        b.tick();
        QTRY_COMPARE(b.shown(), u"Пора начинать: № 9004 к 12:20, кухня начнёт через 3 мин"_s);
    }

    // A branch switch reads at once; the old branch's late answer is dropped.
    void bannerBranchSwitch() {
        Banner b(aqtobe());
        FakeHold late;
        // The first read, for r3, is held back and the second, for r2, is answered at once, so the
        // answers arrive in the reverse order of the requests.
        b.f->server.queue("GET", kPreorders, FakeResponse::json(twoDays()).held(late));
        b.f->server.queue("GET", kPreorders,
                          FakeResponse::json(QJsonObject{
                              {"items", QJsonArray{soon(u"o9"_s, 9, u"2025-03-05T08:00:00Z"_s, 30)}}}));
        b.open();
        QVERIFY(late.waitForRequest());
        // No tick is fired here: the switch alone has to bring about the second read.
        awaitTask(b.f->controller->selectBranch(b.f->controller->branches().at(1)));
        QTRY_COMPARE(b.reads(), 2);
        QCOMPARE(b.f->server.requests("GET", kPreorders).last().query.queryItemValue(u"restaurantId"_s),
                 u"r2"_s);
        QCOMPARE(b.banner->branchId(), std::optional<QString>(u"r2"_s));
        QTRY_COMPARE(b.banner->soon().size(), 1);
        // The old answer holds three soon orders. If it were taken in, the size below would be 3
        // and the first order o1 in place of o9.
        late.release();
        // The late answer has to be through before the list is looked at again; checking earlier
        // would prove nothing.
        QVERIFY(allAnswered(*b.f->controller->api().client()));
        QCOMPARE(b.banner->soon().size(), 1);
        QCOMPARE(b.banner->soon().first().orderId, u"o9"_s);
        // 13:00 Almaty for r2.
        QTRY_COMPARE(b.shown(), u"Пора начинать: № 9 к 13:00, кухня начнёт через 30 мин"_s);
    }

    // Without the rights nothing is asked, on start or on a tick.
    void bannerWithoutRights() {
        // This user has a right, but not order.create, with which the other banner tests read the
        // list.
        Banner b(aqtobe({u"analytics.view"_s}));
        b.f->server.on("GET", kPreorders, FakeResponse::json(twoDays()));
        b.open();
        // The ticks are started even without the right, so the check has to be made again on each
        // tick and not just once at the start.
        QVERIFY(b.tick);
        b.tick();
        // A count of zero is meaningful just when no request is still open.
        QVERIFY(allAnswered(*b.f->controller->api().client()));
        QCOMPARE(b.reads(), 0);
        QVERIFY(b.shown().isEmpty());
    }

    // The journal panel: entries with the wording failing; a failed reload keeps them with
    // the failure shown; a language switch reads both again; one wording read per language,
    // a failed one not kept.
    void historyJournalLoading() {
        auto f = reportsFixture({u"order.history.view"_s});
        const QJsonObject entries{
            {"items", QJsonArray{QJsonObject{{"id", "e1"}, {"description", "Оплата заказа"}}}}};
        // The wording fails once and then works; the entries below work, fail and work again. The
        // panel's loads run through these answers in order.
        f->server.queue("GET", "/api/v1/journal/dictionary", FakeResponse::error(500, "INTERNAL_ERROR"));
        f->server.on("GET", "/api/v1/journal/dictionary",
                     FakeResponse::json(QJsonObject{{"roles", QJsonObject{{"a", "b"}}}}));
        f->server.queue("GET", "/api/v1/journal/orders/o1", FakeResponse::json(entries));
        f->server.queue("GET", "/api/v1/journal/orders/o1",
                        FakeResponse::error(500, "INTERNAL_ERROR", "Журнал недоступен"));
        f->server.on("GET", "/api/v1/journal/orders/o1", FakeResponse::json(entries));
        f->server.on("GET", "/api/v1/orders/o1/history",
                     FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* events = new OrderEvents(*f->controller, u"o1"_s, &window);
        layout->addWidget(events);
        window.show();
        QTRY_VERIFY(events->entries().has_value() && !events->loading());
        QCOMPARE(events->entries()->size(), 1);
        // The missing wording alone is not a failure of the panel: the entries are listed and
        // failure() stays empty.
        QVERIFY(!events->words());
        QVERIFY(!events->failure());
        QTRY_VERIFY(window.findChild<QWidget*>(u"eventsList"_s));

        // Loads again by hand; this time the entries fail. The one entry read before stays, and
        // the failure is shown with it.
        events->_load();
        QTRY_VERIFY(!events->loading());
        QVERIFY(events->failure());
        QCOMPARE(events->entries()->size(), 1);
        QTRY_VERIFY(window.findChild<QWidget*>(u"eventsFailed"_s));
        {
            // A new theme colours the failure where it stands.
            const QPointer<QWidget> failed = window.findChild<QWidget*>(u"eventsFailed"_s);
            const KitScope dark({.theme = kitTheme(TabroBrightness::dark)});
            // The QPointer is tested first: had the notice been rebuilt, it would be null here.
            QVERIFY(failed && window.findChild<QWidget*>(u"eventsFailed"_s) == failed.data());
        }

        // The wording that failed is asked again, then kept.
        events->_load();
        QTRY_VERIFY(!events->loading());
        QVERIFY(!events->failure());
        QVERIFY(events->words().has_value());
        // Three loads, but two reads of the wording: the one that failed and the one that worked.
        // A failure is not remembered, a success is.
        QCOMPARE(f->server.count("GET", "/api/v1/journal/dictionary"), 2);
        // A second panel in the same language shows that the wording is shared between panels and
        // does not belong to the one that read it.
        auto* other = new OrderEvents(*f->controller, u"o1"_s, &window);
        QTRY_VERIFY(!other->loading() && other->entries().has_value());
        QCOMPARE(f->server.count("GET", "/api/v1/journal/dictionary"), 2);
        delete other;
        delete events;

        auto* dialog =
            new OrderHistoryDialog(*f->controller, u"o1"_s, u"17"_s, std::nullopt, &window);
        layout->addWidget(dialog);
        // The dialog opens on the operations tab, so the order's history is read first; the
        // journal's turn comes when the tab is changed.
        QCOMPARE(dialog->tab(), u"operations"_s);
        QTRY_COMPARE(f->server.count("GET", "/api/v1/orders/o1/history"), 1);
        dialog->setTab(u"events"_s);
        QVERIFY(allAnswered(*f->controller->api().client()));
        // Taken after all answers are in, so that exactly one more read can be put down to the
        // language switch.
        const int journalReads = f->server.count("GET", "/api/v1/journal/orders/o1");
        awaitTask(f->controller->language().choose(u"kk"_s));
        QTRY_COMPARE(f->server.count("GET", "/api/v1/orders/o1/history"), 2);
        // The history tab reads again although it is not the one in front. The wording goes from 2
        // to 3 because the kept one was Russian.
        QTRY_COMPARE(f->server.count("GET", "/api/v1/journal/orders/o1"), journalReads + 1);
        QTRY_COMPARE(f->server.count("GET", "/api/v1/journal/dictionary"), 3);
        QVERIFY(allAnswered(*f->controller->api().client()));
        // The language is set back so that the Russian texts expected by other tests still hold.
        awaitTask(f->controller->language().choose(u"ru"_s));
    }

    void courierItemsQueries_data() {
        QTest::addColumn<ReportScope>("scope");
        QTest::addColumn<std::optional<QString>>("courier");
        QTest::addColumn<std::optional<QString>>("kind");
        QTest::addColumn<std::optional<QString>>("zone");
        QTest::addColumn<QString>("query");
        // A typed empty value: the optional columns need this exact type, which a bare
        // std::nullopt does not have.
        const std::optional<QString> none;
        QTest::newRow("network") << ReportScope{} << none << none << none
                                 << u"from=2025-03-01&to=2025-03-09&metric=late"_s;
        // A city goes into cityId and a branch into restaurantId. Members that are not given leave
        // no empty parameter behind.
        QTest::newRow("city, courier")
            << ReportScope{.cityId = u"c1"_s, .restaurantId = std::nullopt} << std::optional<QString>(u"u7"_s)
            << none << none << u"from=2025-03-01&to=2025-03-09&cityId=c1&courierUserId=u7&metric=late"_s;
        // With everything given the order is fixed: dates, place, courier, metric, zone, kind. The
        // comparison is on the whole text, so a change in that order fails too.
        QTest::newRow("branch, all")
            << ReportScope{.cityId = std::nullopt, .restaurantId = u"r1"_s} << std::optional<QString>(u"u7"_s)
            << std::optional<QString>(u"CASH"_s) << std::optional<QString>(u"z2"_s)
            << u"from=2025-03-01&to=2025-03-09&restaurantId=r1&courierUserId=u7&metric=late&zoneId=z2&kind=CASH"_s;
        QTest::newRow("branch, kind only")
            << ReportScope{.cityId = std::nullopt, .restaurantId = u"r1"_s} << none
            << std::optional<QString>(u"CARD"_s) << none
            << u"from=2025-03-01&to=2025-03-09&restaurantId=r1&metric=late&kind=CARD"_s;
    }
    void courierItemsQueries() {
        QFETCH(ReportScope, scope);
        QFETCH(std::optional<QString>, courier);
        QFETCH(std::optional<QString>, kind);
        QFETCH(std::optional<QString>, zone);
        QFETCH(QString, query);
        auto f = reportsFixture();
        f->server.on("GET", "/api/v1/delivery-stats/couriers/items",
                     FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"orderId", "o1"}}}}}));
        CourierStatsApi api(*f->controller);
        // The filter has a channel, but none of the expected queries does: this request must not
        // pass it on.
        const ReportFilter filter{
            .from = QDate(2025, 3, 1), .to = QDate(2025, 3, 9), .scope = scope, .channel = u"APP"_s};
        const QList<CourierStatsItem> items =
            awaitTask(api.courierReportItems(filter, u"late"_s, courier, kind, zone));
        QCOMPARE(items.size(), 1);
        const QList<FakeRequest> sent = f->server.requests("GET", "/api/v1/delivery-stats/couriers/items");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sentQuery(sent.first()), query);
    }
    void courierItemsWithoutList() {
        auto f = reportsFixture();
        // The answer is valid JSON with its list under another name. It has to raise an error and
        // not pass for a courier without items.
        f->server.on("GET", "/api/v1/delivery-stats/couriers/items",
                     FakeResponse::json(QJsonObject{{"rows", QJsonArray{}}}));
        CourierStatsApi api(*f->controller);
        const ReportFilter filter{.from = QDate(2025, 3, 1), .to = QDate(2025, 3, 9)};
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(api.courierReportItems(filter, u"orders"_s)));
    }

    // Screenshots of the page (every day, then tomorrow) and of the banner, wide and narrow,
    // light and dark (build/<preset>/screenshots/preorders_*.png).
    void gallery_data() { Gallery::rows(); }
    void gallery() {
        QFETCH(bool, dark);
        // Both layouts are taken in one run; the width chooses the word in the file name, wide for
        // 1280 and narrow for 560.
        for (const int width : {1280, 560}) {
            const QString size = width > 900 ? u"wide"_s : u"narrow"_s;
            Gallery shots(dark, QColor("#1F6FEB"));
            Page p;
            p.f->server.on("GET", kPreorders, FakeResponse::json(twoDays()));
            p.open();
            // Resized after opening because open() sets a size of its own, which would undo an
            // earlier one.
            p.window->resize(width, 900);
            // The row of tomorrow's order shows that the list has been drawn; a picture taken
            // earlier could show the loading sign.
            QTRY_VERIFY(p.find(u"preorder-o17"_s));
            QVERIFY(p.settled());
            QVERIFY(shots.shoot(p.window.get(), u"preorders_page_"_s + size));
            // Sets the day directly, without pressing a chip, so the picture has no focus mark or
            // pressed state from a click.
            p.screen->setDay(u"2025-03-06"_s);
            QVERIFY(shots.shoot(p.window.get(), u"preorders_tomorrow_"_s + size));

            Banner b(aqtobe());
            b.f->server.on("GET", kPreorders, FakeResponse::json(twoDays()));
            b.open();
            b.window->resize(width, 90);
            // The banner shows nothing until its read is answered, so the picture waits for its
            // text.
            QTRY_VERIFY(!b.shown().isEmpty());
            QVERIFY(shots.shoot(b.window.get(), u"preorders_banner_"_s + size));
        }
    }
};

TABRO_TEST(PreordersTest)
#include "preorders_test.moc"
