// The integrations section and its aggregators tab through the fake server: the tabs the module
// allows, the cards and what the rights leave of them, the events wide and narrow with one in
// detail, the actions and their messages, the newest load winning, and a tab closed while a
// load or an action runs.
#include "integrations_fixture.h"
#include "connect/branch_edge.h"
#include "fake_branch_edge.h"
#include "kit_test_theme.h"
#include "native/tabro_clipboard.h"
#include "screen_harness.h"
#include "test_main.h"
#include "ui/common/section_tabs.h"
#include "ui/integrations/card_lines.h"
#include "ui/integrations/integration_words.h"
#include "ui/integrations/integrations_screen.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/painted_list.h"
#include "widgets/table.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Obj = QJsonObject;
using Arr = QJsonArray;

// Builds one integration record in the shape the fake server answers with: active, healthy, both
// credentials set, no venues. Fields in `more` replace the defaults one key at a time, so a nested
// object is replaced whole and not merged: a `health` given with only a state carries no counters.
Obj integration(const QString& id, const QString& code, const QString& provider, const Obj& more = {}) {
    // Version 3 is the number aSwitchSendsItsOneChange expects back in If-Match. There is no
    // webhookPath by default; a record has to bring one to get its copy button.
    Obj json{{"id", id},         {"version", 3},     {"code", code},   {"provider", provider},
             {"name", QString(id + u"!"_s)}, {"status", "ACTIVE"}, {"health", Obj{{"state", "OK"}}},
             {"credentials", Obj{{"webhookSecret", true}, {"apiToken", true}}},
             {"venues", Arr{}},   {"capabilities", Obj{{"availabilitySync", true}}}};
    // insert overwrites a key that is already there, which is what lets `more` win over the
    // defaults.
    for (auto it = more.begin(); it != more.end(); ++it)
        json.insert(it.key(), it.value());
    return json;
}

// Builds one event with two of eight attempts used. The last attempt is 03:07 UTC, which the tab
// shows as 09:07, six hours ahead. `more` replaces top-level fields the same way as in
// integration().
Obj eventJson(const QString& id, const QString& status, const Obj& more = {}) {
    Obj json{{"id", id},
             {"integrationCode", "WOLT"},
             {"kindName", "Статус заказа"},
             {"status", status},
             {"attempts", 2},
             {"maxAttempts", 8},
             {"lastAttemptAt", "2026-03-05T03:07:00Z"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        json.insert(it.key(), it.value());
    return json;
}

// Two records that get cards and two that do not. Wolt is paused, has a webhook path and, its
// health being replaced, no counters. Glovo has counters but neither a webhook path nor the
// stop-list capability. The differences decide which buttons and figures the tests expect on each
// card.
const Obj kIntegrations{
    {"items", Arr{integration("wolt", "WOLT", "wolt",
                              Obj{{"status", "PAUSED"}, {"health", Obj{{"state", "DOWN"}}}, {"webhookPath", "/hooks/wolt"}}),
                  integration("glovo", "GLOVO", "glovo",
                              Obj{{"health", Obj{{"state", "DEGRADED"}, {"dead", 1}, {"pending", 5}}},
                                  {"capabilities", Obj{{"availabilitySync", false}}}}),
                  integration("hub", "KWAAKA", "hub", Obj{{"name", "Kwaaka"}}),
                  integration("site", "OWN", "partner", Obj{{"name", "Наш сайт"}})}}};

// The order matters: tests address rows by index and expect e1 to be chosen first. e1 is dead and
// still carries a next attempt time, e2 has a null last attempt and no order reference, and e3
// belongs to the partner site.
const Obj kEvents{{"dead", 1},
                  {"pending", 1},
                  {"items", Arr{eventJson("e1", "DEAD", Obj{{"nextAttemptAt", "2026-03-05T04:00:00Z"},
                                                        {"lastError", "no answer in 15000 ms"},
                                                        {"externalOrderRef", "W-1"}}),
                                eventJson("e2", "PENDING", Obj{{"integrationCode", "KWAAKA"}, {"lastAttemptAt", QJsonValue()}}),
                                eventJson("e3", "FAILED", Obj{{"integrationCode", "OWN"}})}}};

// One aggregators tab in its own window with its own server. Members are destroyed in reverse
// order, so the window and the tab inside it go before the controller the tab refers to. `tab` is
// a QPointer and reads null once the window has deleted it.
struct Tab {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPointer<AggregatorsTab> tab;
    ScreenHarness h;

    // Sets the usual answers but sends nothing itself: the tab is made in open(). A test can
    // therefore replace or queue routes between making a Tab and opening it.
    explicit Tab(const QStringList& rights = kAllIntegrationRights, int width = 1280)
        : Tab(integrationsFixture(rights), width) {
        f->server.on("GET", kBase + "/integrations", FakeResponse::json(kIntegrations));
        f->server.on("GET", kBase + "/integration-events", FakeResponse::json(kEvents));
    }
    // A signed-in state whose routes the caller has set.
    explicit Tab(std::unique_ptr<ControllerFixture> given, int width = 1280) : f(std::move(given)) {
        // The default width of 1280 is on the wide side of the layout, which starts at 900.
        window->resize(width, 800);
        h.setRoot(window.get());
    }
    // settle: wait for every answer (not while a test holds one).
    void open(bool settle = true) {
        // Puts the tab into the window and shows it. A QVERIFY that fails in here returns from
        // this helper only, so the calling test runs on with the failure recorded.
        auto* column = new QVBoxLayout(window.get());
        // Without margins the tab is exactly as wide as the window, so resizing the window to 899
        // or 900 tests the tab's own limit.
        column->setContentsMargins(0, 0, 0, 0);
        // Made without a parent; addWidget hands it to the window, which then owns and deletes it.
        tab = new AggregatorsTab(*f->controller);
        column->addWidget(tab);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // With a held answer this wait could not succeed, so tests that hold a load pass false and
        // wait on the hold instead.
        if (settle)
            QVERIFY(allAnswered(*f->controller->api().client()));
    }
    TabroTable* table() const { return h.find<TabroTable>(u"eventsTable"_s); }
    // Gives an empty string both for an empty label and for a missing one, so a test that needs
    // the label to exist must compare with real words.
    QString detailText(const QString& key) const {
        auto* detail = h.find(u"eventDetail"_s);
        auto* label = detail ? detail->findChild<QLabel*>(key) : nullptr;
        return label ? label->text() : QString();
    }
    // Empty while no message is visible. Messages come after an answer, so callers poll this with
    // QTRY_COMPARE.
    QString message() const {
        auto* label = qobject_cast<QLabel*>(visibleNamed(u"messageText"_s));
        return label ? label->text() : QString();
    }
};

} // namespace

// Each test builds its own server and window. What outlives a test is process-wide: the known
// integrations, the language, the branch zone and the clipboard writer. init() resets the first
// two, and tests that swap the writer put it back themselves.
class AggregatorsTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test and before each data row.
    void init() {
        // Names remembered from one test's records could otherwise label events in the next.
        knownIntegrations().clear();
        setAppStrings(stringsFor(u"ru"_s));
    }

    // Signs in twice, with the aggregators module on and off. Off leaves two of the six tabs: the
    // own site and the problem centre.
    void theTabsFollowTheModule() {
        for (const bool on : {true, false}) {
            chosenBranchZone() = [] { return std::optional<QString>(u"UTC+06:00"_s); };
            ControllerFixture f;
            // The rights are the full set in both rounds, so the module flag alone makes the
            // difference. The route has to be set before signIn(), which is when the profile is
            // asked for.
            QJsonObject me = meWith(kAllIntegrationRights);
            me.insert("features", Obj{{"modules", Obj{{"aggregators", on}}}});
            f.server.on("GET", kBase + "/me", FakeResponse::json(me));
            awaitTask(f.signIn());
            IntegrationsScreen screen(*f.controller);
            // The lists are compared with their order, so moving a tab fails here too.
            QCOMPARE(screen.tabs()->labels(),
                     on ? QStringList({u"Агрегаторы"_s, u"Через посредника"_s, u"Свой сайт"_s, u"Сопоставление"_s,
                                       u"Заказы"_s, u"Центр проблем"_s})
                        : QStringList({u"Свой сайт"_s, u"Центр проблем"_s}));
        }
    }

    // Follows the records into the cards: which ones get a card, the chip, the counters and their
    // colour, the copied address and the stop-list button.
    void theCardsAndTheirParts() {
        const KitScope kit({.reducedMotion = true});
        Tab t;
        t.open();
        QTRY_VERIFY(t.tab->integrations());
        // Hub and partner records get no card, yet name their events.
        QVERIFY(t.h.find(u"integration-wolt"_s) && t.h.find(u"integration-glovo"_s));
        // Row 1 carries the code KWAAKA and row 2 the code OWN; the cells show the names from the
        // matching records, although those records have no card.
        QVERIFY(!t.h.find(u"integration-hub"_s) && !t.h.find(u"integration-site"_s));
        QCOMPARE(t.table()->row(1).cells[1], u"Kwaaka"_s);
        QCOMPARE(t.table()->row(2).cells[1], u"Наш сайт"_s);

        QWidget* wolt = t.h.find(u"integration-wolt"_s);
        QCOMPARE(wolt->findChild<TabroChip*>(u"integrationChip"_s)->text(), u"Пауза"_s);
        // Absent counters read 0, none alarming; a dead of 1 alarms, a pending of 5 does not.
        const QColor problem = TabroTheme::of().problem.foreground;
        // Looks through each block of lines in the card, since the counters may sit in any of
        // them, and gives null when no block has the key. The card itself must exist, which is
        // verified above.
        const auto counter = [&](const char* card, const char* key) -> const CardLine* {
            for (const CardLines* lines : t.h.find(u"integration-"_s + QString::fromLatin1(card))->findChildren<CardLines*>())
                if (const CardLine* line = lines->line(QString::fromLatin1(key)))
                    return line;
            return nullptr;
        };
        for (const char* key : {"countPending", "countDead", "countFailed", "countAwaiting", "countMappingErrors",
                                "countUnmapped"}) {
            // Checked before the pointer is used below; on failure it leaves the test and prints
            // the missing key.
            QVERIFY2(counter("wolt", key), key);
            QCOMPARE(counter("wolt", key)->value, u"0"_s);
            QVERIFY(counter("wolt", key)->valueColor != problem);
        }
        // Glovo's health says dead 1 and pending 5. Both figures are above zero, so the colour has
        // to depend on which counter it is and not just on its value.
        QCOMPARE(counter("glovo", "countDead")->value, u"1"_s);
        QCOMPARE(counter("glovo", "countDead")->valueColor, problem);
        QCOMPARE(counter("glovo", "countPending")->value, u"5"_s);
        QVERIFY(counter("glovo", "countPending")->valueColor != problem);

        // The address for incoming orders: the server's own, its path replaced.
        QStringList copied;
        // Sends copied text to the local list. The lambda holds that list by reference, so the
        // writer must be taken back before the test returns.
        TabroClipboard::setWriter([&copied](const QString& text) { copied << text; });
        // Glovo's record has no webhookPath, so there is nothing to copy.
        QVERIFY(!t.h.find(u"copyAddress-glovo"_s));
        t.h.press(u"copyAddress-wolt"_s);
        TabroClipboard::setWriter({});
        // The expected address passes through QUrl as well, so both sides are compared in the same
        // written form.
        QCOMPARE(copied, QStringList{QUrl(t.f->server.url(u"/hooks/wolt"_s)).toString()});
        QTRY_COMPARE(t.message(), u"Адрес скопирован"_s);
        // The button follows the availabilitySync capability: true for Wolt, false for Glovo.
        QVERIFY(t.h.find(u"sync-wolt"_s) && !t.h.find(u"sync-glovo"_s));
    }

    // The cards, the detail and the rows were made in the theme's colours: a theme change
    // makes them again in the new ones, or dark text would stay on a dark card.
    void aThemeChangeRecoloursTheTab() {
        // Not const, as the theme is changed through it once the tab stands.
        KitScope kit({.theme = kitTheme(TabroBrightness::light), .reducedMotion = true});
        Tab t;
        t.open();
        QTRY_VERIFY(t.tab->events());
        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        // Read after the change, so the expected colours are those of the dark theme.
        const TabroTheme& dark = TabroTheme::of(t.tab);
        // Reads the colour a label paints its text with. A missing widget or label gives an
        // invalid colour, which equals no theme colour, so the comparison fails without a crash.
        const auto textOf = [&](QWidget* in, const char* key) {
            auto* label = in ? in->findChild<QLabel*>(QString::fromLatin1(key)) : nullptr;
            return label ? label->palette().color(QPalette::WindowText) : QColor();
        };
        QCOMPARE(textOf(t.h.find(u"integration-wolt"_s), "integrationName"), dark.neutrals.text);
        // Only some of the card's blocks hold this counter; the loop keeps the first match.
        const CardLine* pending = nullptr;
        for (const CardLines* lines : t.h.find(u"integration-glovo"_s)->findChildren<CardLines*>())
            if (!pending)
                pending = lines->line(u"countPending"_s);
        QVERIFY(pending);
        QCOMPARE(pending->color, dark.neutrals.text);
        QCOMPARE(textOf(t.h.find(u"eventDetail"_s), "eventHeadline"), dark.neutrals.text);
        // Rows keep their colours as stored styles and not in a label's palette, so they are
        // checked separately. Cell 0 is the time.
        QCOMPARE(t.table()->row(0).styles[0].color, dark.neutrals.muted);
        QCOMPARE(textOf(t.tab, "priceNote"), dark.neutrals.muted);
    }

    // A change of language or theme re-words and re-colours the cards and the detail in place:
    // the switch the user reached stays the widget it was and keeps the focus.
    void aSwitchKeepsTheCardsAndTheDetail() {
        // Changes the language and then the theme on one open tab, checking after each that no
        // widget has gone and that the focus has not moved.
        KitScope kit({.theme = kitTheme(TabroBrightness::light), .reducedMotion = true});
        Tab t;
        t.open();
        QTRY_VERIFY(t.tab->events());
        auto* toggle = t.h.find<TabroSwitchRow>(u"accepts-wolt"_s);
        QVERIFY(toggle && t.h.find(u"eventDetail"_s));
        toggle->setFocus();
        const QString headline = t.detailText(u"eventHeadline"_s);
        // Runs however the test ends, a failed check included. It is declared after `t`, so it
        // runs while the controller it needs is still alive.
        const auto back = qScopeGuard([&t] { chooseLanguage(*t.f, u"ru"_s); });

        QCOMPARE(goneOver(t.tab, [&t] { chooseLanguage(*t.f, u"kk"_s); }), QStringList());
        // The window's own focusWidget() remembers its focused child even when the window is not
        // the active one, so this does not depend on the desktop.
        QCOMPARE(t.window->focusWidget(), toggle);
        // Shows that the words really changed; widgets left alone and still in Russian would pass
        // the checks above.
        QVERIFY(t.detailText(u"eventHeadline"_s) != headline);
        QCOMPARE(toggle->titleLabel()->text(), stringsFor(u"kk"_s).sites().acceptsOrders());

        QCOMPARE(goneOver(t.tab, [&kit] { kit.apply({.theme = kitTheme(TabroBrightness::dark)}); }), QStringList());
        QCOMPARE(t.window->focusWidget(), toggle);
    }

    void theWebhookAddress() {
        QCOMPARE(AggregatorsTab::webhookAddress(u"https://core.example/api/v1?x=1#top"_s, u"/webhooks/wolt/W"_s),
                 u"https://core.example/webhooks/wolt/W"_s);
        QCOMPARE(AggregatorsTab::webhookAddress(u"http://127.0.0.1:3000/api/v1"_s, u"/h"_s), u"http://127.0.0.1:3000/h"_s);
    }

    void aViewerSeesNoControls() {
        const KitScope kit({.reducedMotion = true});
        Tab t({"integration.view"});
        t.open();
        // Without this wait the retry and dismiss buttons could be absent merely because no event
        // had arrived yet.
        QTRY_VERIFY(t.tab->events());
        QVERIFY(t.h.find(u"integration-wolt"_s));
        for (const QString& key : {u"newIntegration"_s, u"accepts-wolt"_s, u"autoAccept-wolt"_s, u"commission-wolt"_s,
                                   u"venues-wolt"_s, u"sync-wolt"_s, u"retryEvent"_s, u"dismissEvent"_s})
            QVERIFY2(!t.h.shows(key), qPrintable(key));
    }

    // Goes through the wide table, the detail beside it and a reload, then crosses the width limit
    // in both directions.
    void theEventsAndTheirDetail() {
        const KitScope kit({.reducedMotion = true});
        Tab t;
        t.open();
        QTRY_VERIFY(t.tab->events());
        QVERIFY(t.tab->wide());
        QCOMPARE(t.table()->rowCount(), 3);
        // For e1: 03:07 UTC reads 09:07, the code WOLT becomes the provider's name, and the status
        // DEAD becomes words.
        QCOMPARE(t.table()->row(0).cells, (QStringList{u"09:07"_s, u"Wolt"_s, u"Статус заказа"_s, u"W-1"_s, u"2"_s,
                                                       u"Не отправлено"_s}));
        // e2 has a null last attempt, so its time cell is empty, while a missing order reference
        // is written out as a word.
        QCOMPARE(t.table()->row(1).cells[0], QString());
        QCOMPARE(t.table()->row(1).cells[3], u"нет"_s);
        // The first event is chosen without a tap.
        QVERIFY(t.table()->row(0).selected);
        // A dead event: no next attempt, its cause in words, retry and dismiss.
        QCOMPARE(t.detailText(u"eventAttempts"_s), u"Попыток 2 из 8 · последняя 09:07"_s);
        // The server's text "no answer in 15000 ms" is turned into a sentence: 15000 ms become 15
        // seconds, with the partner named.
        QCOMPARE(t.detailText(u"eventReason"_s), u"Причина: Wolt не ответил за 15 секунд"_s);
        QVERIFY(t.h.shows(u"retryEvent"_s) && t.h.shows(u"dismissEvent"_s));
        // The chosen one stays chosen over a reload; a pending one has no buttons.
        t.table()->row(1).onTap();
        QVERIFY(!t.h.shows(u"retryEvent"_s));
        t.tab->_load();
        QVERIFY(allAnswered(*t.f->controller->api().client()));
        // The reload answers with the same list, in which e1 comes first. Finding e2 here shows
        // that the choice was kept and did not fall back to the first event.
        QCOMPARE(t.tab->shownEvent()->id, u"e2"_s);
        QVERIFY(t.table()->row(1).selected);

        // 899 is narrow: the list, and the detail in a sheet.
        t.window->resize(899, 800);
        QTRY_VERIFY(!t.tab->wide());
        QVERIFY(t.h.shows(u"eventsList"_s) && !t.h.shows(u"eventsTable"_s) && !t.h.shows(u"eventDetail"_s));
        auto* list = t.h.find<TabroRowList>(u"eventsList"_s);
        QCOMPARE(list->rows()[0].subtitle, u"09:07 · попыток 2"_s);
        // On a narrow tab a tap opens the detail as a sheet, since there is no detail beside the
        // list.
        list->rows()[0].onTap();
        QTRY_VERIFY(visibleNamed(u"eventSheet"_s));
        // 900 is the first wide width. The sheet is still open at this point, so the change back
        // is made with it on screen.
        t.window->resize(900, 800);
        QTRY_VERIFY(t.tab->wide());
    }

    // The offline row has no reason to show, so its message ends there; the refused row adds the
    // server's own words after a colon.
    void anEmptyOrFailedEventsLoad_data() {
        QTest::addColumn<int>("how"); // 0 empty, 1 offline, 2 refused
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << 0 << u"Проблем с интеграциями нет"_s;
        QTest::newRow("offline") << 1 << u"События не загрузились"_s;
        QTest::newRow("refused") << 2 << u"События не загрузились: Нет доступа"_s;
    }
    void anEmptyOrFailedEventsLoad() {
        QFETCH(int, how);
        QFETCH(QString, shown);
        const KitScope kit({.reducedMotion = true});
        Tab t;
        const FakeResponse answer = how == 0   ? FakeResponse::json(Obj{{"items", Arr{}}})
                                    : how == 1 ? FakeResponse::dropped()
                                               : FakeResponse::error(403, u"FORBIDDEN"_s, u"Нет доступа"_s);
        // Replaces the answer the constructor set. It has to come before open(), which sends the
        // first load.
        t.f->server.on("GET", kBase + "/integration-events", answer);
        t.open();
        // An empty list counts as loaded events, while the two failures set the error, so either
        // one ends the wait.
        QTRY_VERIFY(t.tab->events() || t.tab->eventsError());
        QCOMPARE(t.h.text(how == 0 ? u"noEvents"_s : u"eventsError"_s), shown);
        // The cards have their own request and stay up whatever happens to the events.
        QVERIFY(t.h.shows(u"integration-wolt"_s));
        if (how != 0) {
            // The server recovers before the retry is pressed. The error must then be cleared as
            // well as the events filled in.
            t.f->server.on("GET", kBase + "/integration-events", FakeResponse::json(kEvents));
            t.h.press(u"eventsRetry"_s);
            QTRY_VERIFY(t.tab->events() && !t.tab->eventsError());
            QVERIFY(t.h.shows(u"eventsTable"_s));
        }
    }

    // The failure is kept, not its words: a change of language words it again.
    void aFailedEventsLoadFollowsTheLanguage() {
        const KitScope kit({.reducedMotion = true});
        Tab t;
        t.f->server.on("GET", kBase + "/integration-events", FakeResponse::error(403, u"FORBIDDEN"_s, u"Нет доступа"_s));
        t.open();
        QTRY_VERIFY(t.tab->eventsError());
        const auto back = qScopeGuard([&t] { chooseLanguage(*t.f, u"ru"_s); });
        chooseLanguage(*t.f, u"kk"_s);
        // Only the sentence around it is translated; the server's "Нет доступа" stays as it was
        // sent.
        QCOMPARE(t.h.text(u"eventsError"_s), stringsFor(u"kk"_s).sites().eventsNotLoadedWith(u"Нет доступа"_s));
    }

    void retryAndDismissTellTheOutcome() {
        const KitScope kit({.reducedMotion = true});
        Tab t;
        // The two answers are served in turn, one per press. The message depends on the status in
        // the answer: SUCCEEDED reads as delivered, while FAILED names the state the event is in
        // now.
        t.f->server.queue("POST", kBase + "/integration-events/e1/retry", FakeResponse::json(eventJson("e1", "SUCCEEDED")));
        t.f->server.queue("POST", kBase + "/integration-events/e1/retry", FakeResponse::json(eventJson("e1", "FAILED")));
        t.open();
        QTRY_VERIFY(t.tab->events());
        t.h.press(u"retryEvent"_s);
        QTRY_COMPARE(t.message(), u"Доставлено партнёру"_s);
        // The first action has to be over before the second press. The events route still answers
        // with e1 as dead, so its retry button is there again.
        QVERIFY(allAnswered(*t.f->controller->api().client()));
        t.h.press(u"retryEvent"_s);
        QTRY_COMPARE(t.message(), u"Повтор сделан: Ошибка, будет повтор"_s);
        QVERIFY(allAnswered(*t.f->controller->api().client()));

        // Counted once all is quiet, so the one extra load at the end belongs to the dismissal.
        const int loads = int(t.f->server.requests("GET", kBase + "/integrations").size());
        t.h.press(u"dismissEvent"_s);
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        typeInto(qobject_cast<QLineEdit*>(visibleNamed(u"reason"_s)), u"Решили по телефону"_s);
        pressControl(visibleNamed(u"confirmReason"_s));
        QTRY_COMPARE(t.message(), u"Закрыто вручную"_s);
        const QList<FakeRequest> dismissed = t.f->server.requests("POST", kBase + "/integration-events/e1/dismiss");
        QCOMPARE(dismissed.size(), 1);
        // The body holds the typed reason and nothing else.
        QCOMPARE(dismissed[0].json(), QJsonValue(Obj{{"reason", "Решили по телефону"}}));
        QTRY_COMPARE(int(t.f->server.requests("GET", kBase + "/integrations").size()), loads + 1);
    }

    // Wolt is paused in the test data, so pressing its switch must ask for ACTIVE. The held answer
    // gives time to look at the card while the change runs.
    void aSwitchSendsItsOneChange() {
        const KitScope kit({.reducedMotion = true});
        Tab t;
        FakeHold hold;
        t.f->server.on("PATCH", kBase + "/integrations/wolt", FakeResponse::json(Obj{}).held(hold));
        t.open();
        QTRY_VERIFY(t.h.find(u"accepts-wolt"_s));
        pressControl(t.h.find(u"accepts-wolt"_s));
        QVERIFY(hold.waitForRequest());
        // While it runs, the card's controls wait.
        QTRY_VERIFY(!t.h.enabled(u"commission-wolt"_s));
        hold.release();
        QVERIFY(allAnswered(*t.f->controller->api().client()));
        const QList<FakeRequest> sent = t.f->server.requests("PATCH", kBase + "/integrations/wolt");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].json(), QJsonValue(Obj{{"status", "ACTIVE"}}));
        // The version of the record shown, 3, goes along as a quoted entity tag, which lets a
        // server refuse a change made from an outdated record.
        QCOMPARE(sent[0].header("If-Match"), QByteArray("\"3\""));
        QVERIFY(t.h.enabled(u"commission-wolt"_s));
    }

    // A change that runs only makes the card's controls wait, and the reload after it brings the
    // same record: the card and the switch pressed stay the ones made.
    void aRunningChangeKeepsTheCard() {
        const KitScope kit({.reducedMotion = true});
        Tab t;
        FakeHold hold;
        t.f->server.on("PATCH", kBase + "/integrations/wolt", FakeResponse::json(Obj{}).held(hold));
        t.open();
        // Guarded pointers: if the card were made again these would turn null, whereas a plain
        // pointer could match a new widget placed at the same address.
        const QPointer<QWidget> card = t.h.find(u"integration-wolt"_s);
        const QPointer<QWidget> toggle = t.h.find(u"accepts-wolt"_s);
        QVERIFY(card && toggle);
        pressControl(toggle);
        QVERIFY(hold.waitForRequest());
        QTRY_VERIFY(!t.h.enabled(u"commission-wolt"_s));
        QCOMPARE(t.h.find(u"integration-wolt"_s), card.data());
        hold.release();
        QVERIFY(allAnswered(*t.f->controller->api().client()));
        QVERIFY(t.h.enabled(u"commission-wolt"_s));
        // Checked again after the answer, because the reload that follows is a second chance for
        // the card to be rebuilt.
        QCOMPARE(t.h.find(u"integration-wolt"_s), card.data());
        QCOMPARE(t.h.find(u"accepts-wolt"_s), toggle.data());
    }

    // A request that changes nothing of the cards leaves them as they were made: a switch keeps
    // its focus while the events load again.
    void theCardsStayOverAnEventsLoad() {
        const KitScope kit({.reducedMotion = true});
        Tab t;
        t.open();
        QTRY_VERIFY(t.tab->events());
        const QPointer<QWidget> accepts = t.h.find(u"accepts-wolt"_s);
        QVERIFY(accepts);
        accepts->setFocus(Qt::OtherFocusReason);
        // The hold is put in after the tab has opened, so it catches the second events load and
        // not the first.
        FakeHold hold;
        t.f->server.on("GET", kBase + "/integration-events", FakeResponse::json(kEvents).held(hold));
        t.tab->_loadEvents();
        QVERIFY(hold.waitForRequest());
        hold.release();
        QVERIFY(allAnswered(*t.f->controller->api().client()));
        QVERIFY(accepts);
        // The focus may rest on the row itself or on a control inside it; both count as kept.
        QVERIFY(accepts->isAncestorOf(QApplication::focusWidget()) || accepts->hasFocus());
    }

    // Of two loads the newer wins, whichever answers last.
    void theNewestLoadWins() {
        // The first load is held while a second one answers with a different single record. The
        // first is then released, so the older answer arrives last.
        const KitScope kit({.reducedMotion = true});
        Tab t;
        FakeHold first;
        t.f->server.queue("GET", kBase + "/integrations", FakeResponse::json(kIntegrations).held(first));
        t.f->server.queue("GET", kBase + "/integrations",
                          FakeResponse::json(Obj{{"items", Arr{integration("choco", "CHOCO", "chocofood")}}}));
        t.open(false);
        QVERIFY(first.waitForRequest());
        t.tab->_load();
        // The first answer is still held, so records appearing now must come from the second load.
        QTRY_VERIFY(t.tab->integrations());
        first.release();
        QVERIFY(allAnswered(*t.f->controller->api().client()));
        // One record and not four: the late answer was dropped.
        QCOMPARE(t.tab->integrations()->size(), 1);
        QCOMPARE(t.tab->integrations()->first().id, u"choco"_s);
    }

    // While requests go to the branch's edge server, the address for incoming orders is still
    // the main server's.
    void theCopyAddressOnABranchEdge() {
        const KitScope kit({.reducedMotion = true});
        FakeBranchEdge edge;
        QVERIFY(edge.listen());
        edge.on("GET", kBase + "/integrations", FakeResponse::json(kIntegrations));
        edge.on("GET", kBase + "/integration-events", FakeResponse::json(kEvents));
        chosenBranchZone() = [] { return std::optional<QString>(u"UTC+06:00"_s); };
        // Built by hand because the branch-edge route must be in place before sign-in.
        auto f = std::make_unique<ControllerFixture>(u"ru"_s);
        f->server.on("GET", kBase + "/me", FakeResponse::json(meWith(kAllIntegrationRights)));
        f->server.on("GET", kBase + "/restaurants/*/branch-edge", FakeResponse::json(edge.record()));
        awaitTask(f->signIn());
        // The switch to the edge server may come after sign-in has finished, so it is waited for.
        // Opened too early, the tab could send its load to the main server.
        QTRY_VERIFY(f->controller->edgeRoute().onEdge());
        // Taken before the fixture is moved into the Tab, which leaves `f` empty.
        const QString core = f->server.url(u"/hooks/wolt"_s);

        // This constructor sets no routes; the integrations and events are answered by the edge
        // alone.
        Tab t(std::move(f));
        t.open();
        QTRY_VERIFY(t.tab->integrations());
        // Proves that the load really went to the edge. Without it, the right address below would
        // show little.
        QCOMPARE(edge.count("GET", kBase + "/integrations"), 1);
        QCOMPARE(t.f->server.count("GET", kBase + "/integrations"), 0);
        QStringList copied;
        TabroClipboard::setWriter([&copied](const QString& text) { copied << text; });
        t.h.press(u"copyAddress-wolt"_s);
        TabroClipboard::setWriter({});
        QCOMPARE(copied, QStringList{QUrl(core).toString()});
        QVERIFY(!copied[0].contains(QString::number(edge.port())));
    }

    // The window goes while a load or an action waits for its answer; the answer that comes
    // after changes nothing: no crash, no further request, no message.
    void closedWhileWaiting_data() {
        // `how` picks the steps that lead to the request; `method` and `path` name the request
        // that is held.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::newRow("load") << u"load"_s << QByteArray("GET") << u"/integrations"_s;
        QTest::newRow("events") << u"events"_s << QByteArray("GET") << u"/integration-events"_s;
        QTest::newRow("switch") << u"switch"_s << QByteArray("PATCH") << u"/integrations/wolt"_s;
        QTest::newRow("commission") << u"commission"_s << QByteArray("PATCH") << u"/integrations/wolt"_s;
        QTest::newRow("venues") << u"venues"_s << QByteArray("PUT") << u"/integrations/wolt/venues"_s;
        QTest::newRow("stop list") << u"sync"_s << QByteArray("POST") << u"/integrations/wolt/sync-availability"_s;
        QTest::newRow("new connection") << u"create"_s << QByteArray("POST") << u"/integrations"_s;
        QTest::newRow("retry") << u"retry"_s << QByteArray("POST") << u"/integration-events/e1/retry"_s;
        QTest::newRow("dismiss") << u"dismiss"_s << QByteArray("POST") << u"/integration-events/e1/dismiss"_s;
    }
    // Each row gets its request under way, closes the window, releases the answer and checks that
    // nothing follows.
    void closedWhileWaiting() {
        QFETCH(QString, how);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        const KitScope kit({.reducedMotion = true});
        Tab t;
        FakeHold hold;
        // Later calls to on() replace this answer where the row needs another body: an event list
        // for "events", and a finished event for "retry".
        t.f->server.on(method, kBase + path, FakeResponse::json(method == "GET" ? kIntegrations : Obj{}).held(hold));
        if (how == u"events")
            t.f->server.on(method, kBase + path, FakeResponse::json(kEvents).held(hold));
        if (how == u"retry")
            t.f->server.on(method, kBase + path, FakeResponse::json(eventJson("e1", "SUCCEEDED")).held(hold));
        // In these two rows the held request is the opening load itself, so open() must not wait
        // for every answer.
        const bool loading = how == u"load" || how == u"events";
        t.open(!loading);
        if (how == u"switch") {
            pressControl(t.h.find(u"accepts-wolt"_s));
        } else if (how == u"commission") {
            t.h.press(u"commission-wolt"_s);
            QTRY_VERIFY(visibleNamed(u"commissionField"_s));
            typeInto(qobject_cast<QLineEdit*>(visibleNamed(u"commissionField"_s)), u"20"_s);
            pressControl(visibleNamed(u"saveCommission"_s));
        } else if (how == u"venues") {
            t.h.press(u"venues-wolt"_s);
            QTRY_VERIFY(visibleNamed(u"saveVenues"_s));
            pressControl(visibleNamed(u"saveVenues"_s));
        } else if (how == u"sync") {
            t.h.press(u"sync-wolt"_s);
        } else if (how == u"create") {
            t.h.press(u"newIntegration"_s);
            QTRY_VERIFY(visibleNamed(u"createIntegration"_s));
            // Sent with the fields as the dialog offers them.
            pressControl(visibleNamed(u"createIntegration"_s));
        } else if (how == u"retry") {
            t.h.press(u"retryEvent"_s);
        } else if (how == u"dismiss") {
            t.h.press(u"dismissEvent"_s);
            QTRY_VERIFY(visibleNamed(u"reason"_s));
            typeInto(qobject_cast<QLineEdit*>(visibleNamed(u"reason"_s)), u"Решили по телефону"_s);
            pressControl(visibleNamed(u"confirmReason"_s));
        }
        // The request must have reached the server before the window goes, or the row would test a
        // request that was not yet sent.
        QVERIFY(hold.waitForRequest());
        const qsizetype seen = t.f->server.requests().size();
        // Deletes the window and the tab with it. The controller and its client belong to the
        // fixture and live on to receive the answer.
        t.window.reset();
        QVERIFY(!t.tab);
        hold.release();
        QVERIFY(allAnswered(*t.f->controller->api().client()));
        // A tab that still handled the answer would load again, and the count would rise.
        QCOMPARE(t.f->server.requests().size(), seen);
        QVERIFY(!visibleNamed(u"messageText"_s));
    }

    void gallery_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("width");
        // Four pictures' worth of rows: light and dark, each at 1600 and 1024. Both widths are
        // above 900, so both show the wide layout.
        for (const bool dark : {false, true})
            for (const int width : {1600, 1024})
                QTest::addRow("%s %d", dark ? "dark" : "light", width) << dark << width;
    }
    void gallery() {
        QFETCH(bool, dark);
        QFETCH(int, width);
        const Gallery gallery(dark, QColor(u"#2563EB"_s));
        Tab t(kAllIntegrationRights, width);
        // Replaces the height of 800 from the constructor: 1000 for the 1600 width and 640 for
        // 1024.
        t.window->resize(width, width > 1200 ? 1000 : 640);
        t.window->setAutoFillBackground(true);
        t.open();
        QTRY_VERIFY(t.tab->events());
        QVERIFY(gallery.shoot(t.window.get(), u"integrations_aggregators_"_s + QString::number(width)));
    }
};

// The moc file included below is needed because the Q_OBJECT class is declared in a .cpp file.
TABRO_TEST(AggregatorsTabTest)
#include "aggregators_tab_test.moc"
