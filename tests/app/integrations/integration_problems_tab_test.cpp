// The problems centre through the fake server: the chips and the counts, the cards' title and
// subtitle (no next attempt for a given-up event), the buttons by status and right, a retry
// and a dismissal with their messages, and a tab closed mid-load and mid-retry.
#include "integrations_fixture.h"
#include "kit_test_theme.h"
#include "screen_harness.h"
#include "test_main.h"
#include "ui/integrations/card_list.h"
#include "ui/integrations/integration_problems_tab.h"
#include "ui/integrations/integration_words.h"
#include "theme/tabro_theme.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"

#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Obj = QJsonObject;
using Arr = QJsonArray;

// Builds an event with sensible defaults, which more can add to or replace. The next attempt's
// time is set whatever the status, so its absence from a DEAD card is the tab's decision and not a
// gap in the data.
Obj eventJson(const QString& id, const QString& status, const Obj& more = {}) {
    Obj json{{"id", id},
             {"integrationCode", "WOLT"},
             {"kindName", "Статус заказа"},
             {"status", status},
             {"attempts", 2},
             {"maxAttempts", 8},
             {"lastAttemptAt", "2026-03-05T03:07:00Z"},
             {"nextAttemptAt", "2026-03-05T04:00:00Z"}};
    // QJsonObject::insert replaces the value of a key already present, so an entry in more wins
    // over the default above.
    for (auto it = more.begin(); it != more.end(); ++it)
        json.insert(it.key(), it.value());
    return json;
}

// The counts are fixed and independent of the events passed, so a test can tell the server's
// numbers from the length of the list.
Obj answer(const Arr& events) {
    return Obj{{"dead", 1}, {"pending", 4}, {"items", events}};
}

// The base class sets up the window and the fixture first, so the list's answer can be registered
// here and is in place before open() loads it. Tests add their other answers before or after
// opening, as long as the request has not gone out.
struct Tab : TabWindow<IntegrationProblemsTab> {
    explicit Tab(const QStringList& rights = kAllIntegrationRights, const Arr& events = {}) : TabWindow(rights) {
        f->server.on("GET", kBase + "/integration-events", FakeResponse::json(answer(events)));
    }
    IntegrationCardList* list() const { return tab->list(); }
    // Collects the keys of a card's parts in the order the card holds them, leaving out the one
    // that opens the raw error, since it is there for reading and not an action on the event.
    QStringList buttons(const QString& id) const {
        QStringList keys;
        for (const TabroCellPart& p : list()->card(list()->indexOf(u"event-"_s + id)).parts)
            if (!p.key.startsWith(u"details-"))
                keys << p.key;
        return keys;
    }
    void press(const QString& key) const { QVERIFY2(pressCardPart(list(), key), qPrintable(key)); }
    // Counts the list requests so far. Tests note the number before an action and then expect
    // exactly one more.
    int loads() const { return f->server.count("GET", kBase + "/integration-events"); }
};

} // namespace

class IntegrationProblemsTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        // The registry of partner names is shared between tests. Emptied, it leaves the name to
        // the code alone, so WOLT reads as Wolt.
        knownIntegrations().clear();
        setAppStrings(stringsFor(u"ru"_s));
    }

    void theCardsAndTheirButtons() {
        const KitScope kit({.reducedMotion = true});
        Arr events{eventJson("dead", "DEAD", Obj{{"lastError", "no answer in 15000 ms"}, {"externalOrderRef", "W-1"}}),
                   eventJson("failed", "FAILED", Obj{{"orderNumber", "1042"}, {"retriedByName", "Айдана"},
                                                     {"retriedAt", "2026-03-05T03:10:00Z"}})};
        // The status serves as the id too, so the buttons can later be looked up by the status
        // itself.
        for (const char* s : {"PENDING", "SUCCEEDED", "DISMISSED", "UNSUPPORTED", "IGNORED"})
            events.append(eventJson(QString::fromLatin1(s), QString::fromLatin1(s)));
        Tab t(kAllIntegrationRights, events);
        t.open();
        // The text shows the server's counts, 1 and 4, although seven events are listed.
        QCOMPARE(t.h.text(u"eventCounts"_s), u"Не отправлено: 1 · ждут отправки: 4"_s);
        // Gives a copy of the event, or an empty one for an unknown id, which then fails the
        // comparisons below instead of reading past the list.
        const auto find = [&](const QString& id) {
            for (const IntegrationEvent& e : t.tab->answer()->items)
                if (e.id == id)
                    return e;
            return IntegrationEvent{};
        };
        QVERIFY(t.tab->_title(find(u"dead"_s)).endsWith(u" · Статус заказа · заказ W-1"_s));
        // 03:07 UTC reads as 09:07 in a zone six hours ahead, and "no answer in 15000 ms" becomes
        // 15 seconds in words. The next attempt is left out, although the event carries a time for
        // it.
        QCOMPARE(t.tab->_subtitle(find(u"dead"_s)),
                 u"Не отправлено · попыток 2 из 8 · последняя 05.03.2026 09:07\nПричина: Wolt не ответил за 15 секунд"_s);
        // Without the partner's order reference the title falls back to the own order number. A
        // no-break space keeps the sign № and the number on one line.
        QVERIFY(t.tab->_title(find(u"failed"_s)).endsWith(u" · (в Ovelka №\u00a01042)"_s));
        // FAILED will be tried again, so the next attempt at 04:00 UTC is shown as 10:00. There is
        // no error text and hence no reason line; who retried by hand takes the second line.
        QCOMPARE(t.tab->_subtitle(find(u"failed"_s)),
                 u"Ошибка, будет повтор · попыток 2 из 8 · последняя 05.03.2026 09:07 · следующая 05.03.2026 10:00\n"
                 u"Повторил вручную: Айдана 05.03.2026 09:10"_s);
        QCOMPARE(t.buttons(u"dead"_s), (QStringList{u"retry-dead"_s, u"dismiss-dead"_s}));
        QCOMPARE(t.buttons(u"failed"_s), (QStringList{u"retry-failed"_s, u"dismiss-failed"_s}));
        // The user has every integration right here, so it is the status alone that leaves these
        // cards without buttons.
        for (const char* s : {"PENDING", "SUCCEEDED", "DISMISSED", "UNSUPPORTED", "IGNORED"})
            QVERIFY2(t.buttons(QString::fromLatin1(s)).isEmpty(), s);
        QVERIFY(t.list()->part(u"details-dead"_s));
    }

    void aViewerHasNoButtons() {
        const KitScope kit({.reducedMotion = true});
        // The same DEAD status that gives two buttons above, now with the right to view only, so
        // the missing right is what takes them away.
        Tab t({"integration.view"}, Arr{eventJson("dead", "DEAD")});
        t.open();
        QVERIFY(t.buttons(u"dead"_s).isEmpty());
    }

    // A chip sends its status; the default list sends none and shows "Проблемы" selected.
    void theChips() {
        const KitScope kit({.reducedMotion = true});
        Tab t;
        t.open();
        QVERIFY(t.h.shows(u"noEvents"_s));
        // value(0) gives an empty request if none was sent, instead of reading past the list. The
        // default list has an empty query: the selected chip is shown but not sent.
        QCOMPARE(t.f->server.requests("GET", kBase + "/integration-events").value(0).query.toString(), QString());
        t.h.press(u"evStatus-DEAD"_s);
        QVERIFY(allAnswered(*t.f->controller->api().client()));
        // A second press on the selected chip does not switch the filter off. It loads the list
        // again with the same status, which makes three requests with the one from opening.
        t.h.press(u"evStatus-DEAD"_s);
        QVERIFY(allAnswered(*t.f->controller->api().client()));
        const QList<FakeRequest> sent = t.f->server.requests("GET", kBase + "/integration-events");
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent[2].query.toString(), u"status=DEAD"_s);
    }

    // Lines that repeat from card to card are copied from the pixels drawn the first time: the
    // copy must stand exactly where the drawing did, in its colours.
    void aRepeatedCardPaintsAsDrawn() {
        const KitScope kit({.reducedMotion = true});
        IntegrationCardList list;
        // Both cards come from the same function with the same content, so the second can differ
        // from the first in nothing but its place.
        list.setCards(2, [&list](int) {
            const TabroTheme& t = TabroTheme::of(&list);
            return IntegrationCard{.key = u"same"_s,
                                   .icon = TabroIcon::named(u"error"),
                                   .iconColor = t.problem.foreground,
                                   .lines = {{.text = u"Wolt: не доставлено · заказ W-1"_s, .size = 15, .weight = 600,
                                              .color = t.neutrals.text},
                                             {.text = u"Не отправлено · попыток 2 из 8\nПричина: Wolt не ответил"_s}}};
        });
        // The list gets the full height its cards need at this width, so both are painted whole
        // and neither is cut off in the picture.
        list.resize(600, list.heightForWidth(600));
        const QRect first = list.rowRect(0);
        const QRect second = list.rowRect(1);
        // Equal sizes are needed before the pixels are compared: pictures of different sizes would
        // differ whatever was drawn in them.
        QCOMPARE(first.size(), second.size());
        const QImage painted = list.grab().toImage();
        // The first card drew its lines, the second copied them. (The last line of pixels is left
        // out: the second card's outline reaches into the first's.)
        QCOMPARE(painted.copy(second.adjusted(0, 0, 0, -1)), painted.copy(first.adjusted(0, 0, 0, -1)));
    }

    void aRetryStillFailing() {
        const KitScope kit({.reducedMotion = true});
        Tab t(kAllIntegrationRights, Arr{eventJson("e1", "DEAD")});
        // The held answer keeps the retry in flight until release(), which gives the test time to
        // look at the button and press it again.
        FakeHold hold;
        t.f->server.on("POST", kBase + "/integration-events/e1/retry", FakeResponse::json(eventJson("e1", "FAILED")).held(hold));
        t.open();
        t.press(u"retry-e1"_s);
        QVERIFY(hold.waitForRequest());
        QTRY_VERIFY(!t.list()->part(u"retry-e1"_s)->enabled);
        // The click goes straight to the middle of the disabled button. The single POST counted
        // below shows that it sent nothing.
        QTest::mouseClick(t.list(), Qt::LeftButton, {}, t.list()->part(u"retry-e1"_s)->box.center());
        // Read while the retry is still held, so the reload that follows its answer is the one
        // extra request.
        const int loads = t.loads();
        hold.release();
        QVERIFY(allAnswered(*t.f->controller->api().client()));
        QCOMPARE(t.f->server.count("POST", kBase + "/integration-events/e1/retry"), 1);
        // The retry itself succeeded as a request, but the event came back as FAILED. The message
        // therefore names the event's new status instead of reporting a delivery.
        QTRY_COMPARE(t.message(), u"Повтор сделан: Ошибка, будет повтор"_s);
        QTRY_COMPARE(t.loads(), loads + 1);
    }

    void aDismissal() {
        const KitScope kit({.reducedMotion = true});
        Tab t(kAllIntegrationRights, Arr{eventJson("e1", "FAILED")});
        t.f->server.on("POST", kBase + "/integration-events/e1/dismiss", FakeResponse::json(Obj{}));
        t.open();
        t.press(u"dismiss-e1"_s);
        // The dismissal asks for a reason first, so nothing is sent until the text is typed and
        // confirmed.
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        typeInto(qobject_cast<QLineEdit*>(visibleNamed(u"reason"_s)), u"Решили по телефону"_s);
        const int loads = t.loads();
        pressControl(visibleNamed(u"confirmReason"_s));
        QVERIFY(allAnswered(*t.f->controller->api().client()));
        const QList<FakeRequest> sent = t.f->server.requests("POST", kBase + "/integration-events/e1/dismiss");
        QCOMPARE(sent.size(), 1);
        // The typed reason is the whole body; the event is named by the address alone.
        QCOMPARE(sent[0].json(), QJsonValue(Obj{{"reason", "Решили по телефону"}}));
        QTRY_COMPARE(t.message(), u"Закрыто вручную"_s);
        QTRY_COMPARE(t.loads(), loads + 1);
    }

    void aSwitchKeepsTheChipsAndRecoloursTheCards() {
        // Not const, unlike in the other tests, because the helper below switches the theme
        // through it.
        KitScope kit({.theme = kitTheme(TabroBrightness::light), .reducedMotion = true});
        Tab t(kAllIntegrationRights, Arr{eventJson(u"e1"_s, u"DEAD"_s)});
        t.open();
        chipsKeptOverSwitches(t, kit, u"evStatus-PROBLEMS"_s);
    }

    // The cards are laid out once per answer; a new language writes them anew all the same.
    void aNewLanguageRewritesTheCards() {
        const KitScope kit({.reducedMotion = true});
        Tab t(kAllIntegrationRights, Arr{eventJson("e1", "DEAD")});
        t.open();
        // Reads the line from the list at every call, so the later checks see the text as it
        // stands after the change.
        const auto subtitle = [&] { return t.list()->lineText(u"event-e1"_s, u"eventSubtitle"_s); };
        QVERIFY(subtitle().startsWith(u"Не отправлено · "_s));
        setAppStrings(stringsFor(u"kk"_s));
        // Puts Russian back even when a check below fails and leaves the function early.
        const auto back = qScopeGuard([] { setAppStrings(stringsFor(u"ru"_s)); });
        // Announced after the new texts are set, so that whoever reacts to it reads the Kazakh
        // ones.
        tabroAnnounceLanguage();
        const QString kk = stringsFor(u"kk"_s).sites().eventStatus(u"DEAD"_s);
        // Makes sure the two languages differ here; with equal words the last check would pass
        // without any rewriting.
        QVERIFY(kk != u"Не отправлено"_s);
        QVERIFY2(subtitle().startsWith(kk + u" · "_s), qPrintable(subtitle()));
    }

    // An answer can arrive after its tab is gone. Both halves destroy the window while a request
    // is held, then release the answer, so the code after the wait runs without its widget. The
    // fixture stays alive and can still receive the reply.
    void closedMidLoadAndMidRetry() {
        const KitScope kit({.reducedMotion = true});
        {
            Tab t;
            FakeHold hold;
            // Registered after the constructor's answer for the same address and before opening,
            // so the first load is the one that hangs.
            t.f->server.on("GET", kBase + "/integration-events", FakeResponse::json(answer({})).held(hold));
            t.open(false);
            QVERIFY(hold.waitForRequest());
            // The window takes the tab with it. The check that t.tab is empty confirms that the
            // tab was really destroyed and not just hidden.
            t.window.reset();
            hold.release();
            QVERIFY(allAnswered(*t.f->controller->api().client()));
            QVERIFY(!t.tab);
        }
        {
            // Here the list is loaded first, because the retry button exists only on a card.
            Tab t(kAllIntegrationRights, Arr{eventJson("e1", "DEAD")});
            FakeHold hold;
            t.f->server.on("POST", kBase + "/integration-events/e1/retry", FakeResponse::json(eventJson("e1", "SUCCEEDED")).held(hold));
            t.open();
            t.press(u"retry-e1"_s);
            QVERIFY(hold.waitForRequest());
            t.window.reset();
            hold.release();
            QVERIFY(allAnswered(*t.f->controller->api().client()));
            QVERIFY(!t.tab);
        }
    }
};

TABRO_TEST(IntegrationProblemsTabTest)
#include "integration_problems_tab_test.moc"
