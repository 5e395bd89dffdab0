// The partner-site and hub tabs against the fake server: cards and key rows with and without
// the right, the new connection and key term dialogs, a key and a signing secret shown once
// (also when the tab went away meanwhile), revoking, and each card's notifications and request
// log.
#include "integrations_fixture.h"

#include "app_language.h"
#include "shown_texts.h"

#include "async/shared_task.h"
#include "kit_test_theme.h"
#include "log_capture.h"
#include "i18n/common/strings.h"
#include "ui/integrations/partner_site_activity.h"
#include "ui/integrations/partner_sites_tab.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// TabWindow takes only a tab type as its template argument, so the kind is fixed here in a
// one-argument constructor: false builds the tab of partner sites, true the tab of hubs. Tests
// name the type and then pass serve() the matching base path, so type and path have to be changed
// together.
struct SiteTab : PartnerSitesTab {
    explicit SiteTab(BusinessController& c) : PartnerSitesTab(c, false) {}
};
struct HubTab : PartnerSitesTab {
    explicit HubTab(BusinessController& c) : PartnerSitesTab(c, true) {}
};

// Builds the JSON of one key. Fields in more are inserted last and replace a default of the same
// name, while mode, state and lastUsedAt have no default, so a case that omits them tests a record
// without them. Id "k1" gives the prefix "ovk_k1".
QJsonObject key(const QString& id, QJsonObject more) {
    QJsonObject k{{"id", id}, {"prefix", QString(u"ovk_" + id)}, {"expiresAt", "2026-06-30T10:00:00Z"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        k.insert(it.key(), it.value());
    return k;
}

// Builds a complete connection record, with one active live key k1 and a saved https address. An
// entry in more replaces the whole default value: passing keys drops k1 instead of adding to it,
// and a null webhookUrl stands for a connection without an address.
QJsonObject connection(const QString& id, QJsonObject more = {}) {
    QJsonObject c{{"id", id},
                  {"version", 3},
                  {"name", "Сайт сети"},
                  {"status", "ACTIVE"},
                  {"sandboxRestaurantName", "Абая"},
                  {"webhookUrl", "https://shop.kz/hook"},
                  {"keys", QJsonArray{key(u"k1"_s, {{"mode", "LIVE"}, {"state", "ACTIVE"}})}}};
    for (auto it = more.begin(); it != more.end(); ++it)
        c.insert(it.key(), it.value());
    return c;
}

QJsonObject list(QJsonArray items) {
    return {{"items", items}};
}

// The request log has the same items envelope as the list of connections; the separate name keeps
// the two kinds of answer apart where they are registered.
QJsonObject requests(QJsonArray items) {
    return {{"items", items}};
}

// Registers the two reads that a card list needs and has to run before open(). Only pc1 gets an
// answer for its request log, so a test that serves further connections registers their logs
// itself, as readOnlyForBothKinds does for pc2 and pc3.
template <typename T> void serve(TabWindow<T>& w, const QString& base, QJsonArray connections) {
    w.f->server.on("GET", kBase + base, FakeResponse::json(list(connections)));
    w.f->server.on("GET", kBase + base + "/pc1/requests", FakeResponse::json(requests({})));
}

// Finds an open route by object name. A closed route can still be a child of the window for a
// while, so it is skipped; null therefore means "not open", which lets the same call wait for a
// dialog to appear and to go away.
TabroRoute* routeNamed(QWidget* window, const QString& name) {
    for (TabroRoute* r : window->findChildren<TabroRoute*>(name))
        if (!r->isClosed())
            return r;
    return nullptr;
}

} // namespace

class PartnerSitesTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test function and each data row, so the Russian texts expected
    // below do not depend on the language an earlier test left behind.
    void init() { setAppStrings(stringsFor(u"ru"_s)); }

    // Checks the wording of a key row without any window: each key goes through the JSON reader
    // and then partnerKeyLine. The set covers a missing mode, a mode other than LIVE, both ended
    // states and a state the app does not know.
    void keyLines() {
        const SitesTexts& t = stringsFor(u"ru"_s).sites();
        struct Case {
            QJsonObject key;
            QString mode;
            QString state;
            QString status;
            bool revocable;
        };
        const QList<Case> cases{
            {key(u"a"_s, {{"mode", "LIVE"}, {"state", "ACTIVE"}}), u"Рабочий ключ"_s, u"Действует"_s,
             u"Действует до 30.06.2026, запросов не было"_s, true},
            {key(u"b"_s, {{"state", "ACTIVE"}, {"lastUsedAt", "2026-05-01T20:00:00Z"}}), u"Тестовый ключ"_s, u"Действует"_s,
             u"Действует до 30.06.2026, последний запрос 02.05.2026"_s, true},
            {key(u"c"_s, {{"mode", "SANDBOX"}, {"state", "EXPIRED"}, {"lastUsedAt", "2026-05-01T10:00:00Z"}}),
             u"Тестовый ключ"_s, u"Срок истёк"_s, u"Срок истёк 30.06.2026"_s, false},
            {key(u"d"_s, {{"mode", "LIVE"}, {"state", "REVOKED"}, {"revokedAt", "2026-04-01T10:00:00Z"}}), u"Рабочий ключ"_s,
             u"Отозван"_s, u"Отозван 01.04.2026"_s, false},
            {key(u"e"_s, {{"mode", "LIVE"}, {"state", "ODD"}}), u"Рабочий ключ"_s, u"Статус уточняется"_s,
             u"Действует до 30.06.2026, запросов не было"_s, false}};
        for (const Case& c : cases) {
            // The case's key replaces the default k1, so keys.first() is certain to be the key
            // under test.
            const PartnerConnection record = PartnerConnection::fromJson(connection(u"pc1"_s, {{"keys", QJsonArray{c.key}}}));
            const PartnerKeyLine line = partnerKeyLine(record.keys.first(), t);
            QCOMPARE(line.mode, c.mode);
            QCOMPARE(line.state, c.state);
            QCOMPARE(line.status, c.status);
            QCOMPARE(line.revocable, c.revocable);
            QCOMPARE(line.starts, u"Начинается на ovk_"_s + c.key.value("id").toString());
        }
        QVERIFY(webhookAddressOk(u"  https://shop.kz/hook "_s));
        QVERIFY(webhookAddressOk(u""_s));
        for (const QString& bad : {u"http://shop.kz/hook"_s, u"https://"_s, u"shop.kz/hook"_s, u"javascript:alert(1)"_s})
            QVERIFY2(!webhookAddressOk(bad), qPrintable(bad));
    }

    void readOnlyForBothKinds() {
        // Three records for the branches of a card: pc1 has everything, pc2 is paused and has no
        // keys, pc3 has no test branch chosen.
        const QJsonArray connections{connection(u"pc1"_s),
                                     connection(u"pc2"_s, {{"status", "PAUSED"}, {"keys", QJsonArray()}}),
                                     connection(u"pc3"_s, {{"sandboxRestaurantName", QJsonValue::Null}})};
        {
            // With the view right alone the tab still loads cards, key rows and activity, but
            // builds no control that changes something.
            TabWindow<SiteTab> w({u"integration.view"_s});
            serve(w, IntegrationsApi::partnerBase, connections);
            w.f->server.on("GET", kBase + "/partner-connections/pc2/requests", FakeResponse::json(requests({})));
            w.f->server.on("GET", kBase + "/partner-connections/pc3/requests", FakeResponse::json(requests({})));
            w.open();
            QTRY_VERIFY(w.tab->connections());
            QVERIFY(w.h.shows(u"partnerSite-pc1"_s));
            QCOMPARE(w.h.find<TabroChip>(u"partnerSiteState-pc1"_s)->text(), u"Принимает заказы"_s);
            QCOMPARE(w.h.find<TabroChip>(u"partnerSiteState-pc2"_s)->text(), u"Заказы не принимаются"_s);
            QCOMPARE(w.h.text(u"partnerSandbox-pc3"_s), u"Тестовый филиал: не выбран"_s);
            QCOMPARE(w.h.text(u"partnerNoKeys-pc2"_s), u"Ключей ещё нет: выпустите тестовый ключ для разработчика сайта."_s);
            QVERIFY(w.h.shows(u"partnerKey-k1"_s));
            // The controls must be absent and not merely disabled, so the check is that find()
            // returns null. The address field is among them; its value is shown as plain text
            // under another name, checked next.
            for (const QString& control : {u"newPartnerSite"_s, u"partnerActive-pc1"_s, u"issueTest-pc1"_s, u"issueLive-pc1"_s,
                                           u"revoke-k1"_s, u"webhookUrl-pc1"_s, u"saveWebhook-pc1"_s})
                QVERIFY2(!w.h.find(control), qPrintable(control));
            QCOMPARE(w.h.text(u"webhookUrlText-pc1"_s), u"https://shop.kz/hook"_s);
            QVERIFY(w.h.shows(u"partnerActivity-pc1"_s));
        }
        {
            // The hub half has every right and starts paused, so that one press of the switch has
            // to ask for ACTIVE.
            TabWindow<HubTab> w(kAllIntegrationRights);
            serve(w, IntegrationsApi::hubBase, {connection(u"pc1"_s, {{"status", "PAUSED"}})});
            w.open();
            QTRY_VERIFY(w.tab->connections());
            QVERIFY(w.h.shows(u"hubSettings-pc1"_s));
            QVERIFY(w.h.shows(u"revoke-k1"_s));
            QCOMPARE(w.h.text(u"requestsNone-pc1"_s), u"Посредник ещё не обращался к Ovelka"_s);
            // The switch sends the new status with the record's version.
            w.f->server.on("PATCH", kBase + "/hub-connections/pc1", FakeResponse::json(connection(u"pc1"_s)));
            w.h.press(u"partnerActive-pc1"_s);
            QTRY_COMPARE(w.f->server.requests("PATCH", kBase + "/hub-connections/pc1").size(), 1);
            const FakeRequest patch = w.f->server.requests("PATCH", kBase + "/hub-connections/pc1").first();
            QCOMPARE(patch.json().toObject().value("status"), QJsonValue("ACTIVE"));
            QVERIFY(allAnswered(*w.f->controller->api().client()));
        }
    }

    // A change of language re-words a hub card in place: its switch, key rows and hub lines stay
    // the widgets they were, the switch the user reached keeps its focus, and the card reads as
    // one opened in the new language.
    void aLanguageSwitchKeepsTheCard() {
        // Both windows are opened through this one function with the same record, so their texts
        // can differ only through the way each came to its language.
        const auto open = [](TabWindow<HubTab>& w) {
            serve(w, IntegrationsApi::hubBase, {connection(u"pc1"_s, {{"status", "PAUSED"}})});
            w.open();
            QTRY_VERIFY(w.tab->connections());
        };
        TabWindow<HubTab> w(kAllIntegrationRights);
        open(w);
        auto* toggle = w.h.find<TabroSwitchRow>(u"partnerActive-pc1"_s);
        toggle->setFocus();
        // The child pointers are recorded in order. Comparing this list with a later one finds a
        // widget that was removed, added or moved, which a comparison of texts would miss.
        const QList<QWidget*> before = w.h.find(u"partnerSite-pc1"_s)->findChildren<QWidget*>();
        const QStringList russian = shownTexts(w.window.get());

        // The result is held in a local until the test ends, so the fresh window further down is
        // opened while it is still alive.
        const auto language = switchAppLanguage(u"kk"_s);
        QCOMPARE(w.h.find(u"partnerSite-pc1"_s)->findChildren<QWidget*>(), before);
        QCOMPARE(w.window->focusWidget(), toggle);
        const QStringList switched = shownTexts(w.window.get());
        // A second window opened after the switch gives the expected texts, so no Kazakh wording
        // has to be repeated here and a label that kept its Russian words shows up as a
        // difference.
        TabWindow<HubTab> fresh(kAllIntegrationRights);
        open(fresh);
        QCOMPARE(switched, shownTexts(fresh.window.get()));
        // Without this check the test would also pass if the switch changed nothing, since both
        // windows would then show the same Russian texts.
        QVERIFY(switched != russian);
    }

    // The list is read again in the new language and brings the same records: the cards, the
    // hub block and the activity stay the widgets they were, and so does what the user typed and
    // where the focus is; a theme change re-colours them in place too.
    void aSwitchKeepsTheCards_data() {
        QTest::addColumn<bool>("hub");
        QTest::newRow("hub") << true;
        QTest::newRow("own site") << false;
    }
    void aSwitchKeepsTheCards() {
        QFETCH(bool, hub);
        // The two windows have different types, so the shared steps are a generic lambda. Because
        // w is then a dependent type, its member templates have to be called as w.h.template find.
        const auto check = [](auto& w, const QString& base) {
            KitScope kit({.theme = kitTheme(TabroBrightness::light), .reducedMotion = true});
            serve(w, base, {connection(u"pc1"_s)});
            w.open();
            QTRY_VERIFY(w.tab->connections());
            auto* field = w.h.template find<QLineEdit>(u"webhookUrl-pc1"_s);
            field->setFocus();
            // The typed suffix makes the field differ from the saved address. If the re-read list
            // refilled the field, "/new" would be lost and the later comparison with typed would
            // fail.
            QTest::keyClicks(field, u"/new"_s);
            const QString typed = field->text();
            const int reads = w.f->server.count("GET", kBase + base);
            // Russian is restored also when a check fails and leaves the lambda early. The guard
            // is declared after kit and so runs first, while the kit scope still exists.
            const auto back = qScopeGuard([&w] { chooseLanguage(*w.f, u"ru"_s); });

            // goneOver runs the change and reports what disappeared under the tab meanwhile; an
            // empty list means that the existing widgets were updated in place.
            QCOMPARE(goneOver(w.tab, [&w] { chooseLanguage(*w.f, u"kk"_s); }), QStringList());
            // Exactly one further read: the switch has to fetch the list in the new language, and
            // must not do so twice.
            QCOMPARE(w.f->server.count("GET", kBase + base), reads + 1);
            QCOMPARE(w.window->focusWidget(), field);
            QCOMPARE(field->text(), typed);
            // The chip is compared with the Kazakh catalogue, which proves that the kept widget
            // really received new words.
            QCOMPARE(w.h.template find<TabroChip>(u"partnerSiteState-pc1"_s)->text(),
                     stringsFor(u"kk"_s).sites().acceptsOrders());

            // The same field, focus and typed text have to survive a second kind of change, this
            // time from the light to the dark theme, with no new record involved.
            QCOMPARE(goneOver(w.tab, [&kit] { kit.apply({.theme = kitTheme(TabroBrightness::dark)}); }), QStringList());
            QCOMPARE(w.window->focusWidget(), field);
            QCOMPARE(field->text(), typed);
            // The card's own words take the new theme's ink.
            QCOMPARE(w.h.template find<QLabel>(u"partnerSiteName-pc1"_s)->palette().color(QPalette::WindowText),
                     TabroTheme::of(w.tab).neutrals.text);
        };
        // The type of the window depends on the data row, so each branch creates its own and
        // passes the base path that belongs to it.
        if (hub) {
            TabWindow<HubTab> w(kAllIntegrationRights);
            check(w, IntegrationsApi::hubBase);
        } else {
            TabWindow<SiteTab> w(kAllIntegrationRights);
            check(w, IntegrationsApi::partnerBase);
        }
    }

    // A refused change of acceptance leaves the card as it was made, its switch on the stored status.
    void aRefusedSwitchKeepsTheCard() {
        TabWindow<SiteTab> w(kAllIntegrationRights);
        serve(w, IntegrationsApi::partnerBase, {connection(u"pc1"_s)});
        // The server refuses the change as a version conflict, so the stored status stays ACTIVE
        // although the user has pressed the switch.
        w.f->server.on("PATCH", kBase + "/partner-connections/pc1",
                       FakeResponse::error(409, u"VERSION_CONFLICT"_s, u"Запись изменилась"_s));
        w.open();
        QTRY_VERIFY(w.tab->connections());
        // Waiting for the answer happens inside the watched function. The card's reaction to the
        // refusal then falls within the span in which goneOver looks for lost widgets; waiting
        // afterwards would watch only the press.
        const QStringList gone = goneOver(w.tab, [&w] {
            w.h.press(u"partnerActive-pc1"_s);
            QVERIFY(allAnswered(*w.f->controller->api().client()));
        });
        QCOMPARE(w.f->server.count("PATCH", kBase + "/partner-connections/pc1"), 1);
        QCOMPARE(gone, QStringList());
        // The switch must be usable again after the refusal, so that the user can retry.
        QVERIFY(w.h.find<TabroSwitchRow>(u"partnerActive-pc1"_s)->switchWidget()->isEnabled());
    }

    void aKeyIsShownOnceAfterTheReload() {
        // The capture starts before the window exists, so the search for the key at the end covers
        // the log of loading, issuing and closing.
        const LogCapture log;
        TabWindow<SiteTab> w(kAllIntegrationRights);
        serve(w, IntegrationsApi::partnerBase, {connection(u"pc1"_s)});
        w.f->server.on("POST", kBase + "/partner-connections/pc1/keys", FakeResponse::json(QJsonObject{{"key", "ovk_test_SECRET"}}));
        w.open();
        QTRY_VERIFY(w.tab->connections());
        // The reads made by opening the tab are counted here, so that the reload caused by issuing
        // a key can be told apart from them.
        const int reads = w.f->server.requests("GET", kBase + "/partner-connections").size();
        // Cancelled: nothing sent.
        w.h.press(u"issueTest-pc1"_s);
        QTRY_VERIFY(visibleNamed(u"issueKey"_s));
        pressControl(visibleNamed(u"formCancel"_s));
        QTRY_VERIFY(!visibleNamed(u"issueKey"_s));
        // The zero count is read only after the client has settled; a request still on its way at
        // the moment of cancelling would otherwise be missed.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.f->server.requests("POST", kBase + "/partner-connections/pc1/keys").size(), 0);

        // A year at once.
        w.h.press(u"issueTest-pc1"_s);
        QTRY_VERIFY(visibleNamed(u"issueKey"_s));
        pressControl(visibleNamed(u"issueKey"_s));
        QTRY_VERIFY(routeNamed(w.window.get(), u"keyOnce"_s));
        // first() is the request of this second attempt, because the cancelled one was just shown
        // to have sent nothing.
        const QJsonObject body = w.f->server.requests("POST", kBase + "/partner-connections/pc1/keys").first().json().toObject();
        QCOMPARE(body.value("mode"), QJsonValue("TEST"));
        // Nothing was chosen in the dialog, so 365 days is the term it offers by itself.
        QCOMPARE(body.value("validDays"), QJsonValue(365));
        // The count is already one higher when the key's dialog is open: the list is read again
        // before the key is shown, so the new row stands behind the dialog.
        QCOMPARE(w.f->server.requests("GET", kBase + "/partner-connections").size(), reads + 1);
        QCOMPARE(w.h.text(u"keyOnce-value"_s), u"ovk_test_SECRET"_s);
        w.h.press(u"keyOnce-done"_s);
        QTRY_VERIFY(!routeNamed(w.window.get(), u"keyOnce"_s));
        // Kept nowhere once the dialog is gone.
        for (const QString& stored : w.f->store->values())
            QVERIFY(!stored.contains(u"ovk_test_SECRET"_s));
        for (const QString& stored : w.f->secure.values())
            QVERIFY(!stored.contains(u"ovk_test_SECRET"_s));
        QVERIFY(!log.text().contains(u"ovk_test_SECRET"_s));
    }

    void theSecretOutlivesTheTab() {
        // Declared before the window, so the hold is destroyed after it. It keeps the answer back
        // until release(), which fixes the order: request sent, tab deleted, answer received.
        FakeHold held;
        TabWindow<SiteTab> w(kAllIntegrationRights);
        serve(w, IntegrationsApi::partnerBase, {connection(u"pc1"_s)});
        w.f->server.on("POST", kBase + "/partner-connections",
                       FakeResponse::json(QJsonObject{{"id", "pc9"}, {"webhookSecret", "whsec_ONCE"}}).held(held));
        w.open();
        QTRY_VERIFY(w.tab->connections());
        w.h.press(u"newPartnerSite"_s);
        QTRY_VERIFY(visibleNamed(u"partnerSiteName"_s));
        auto* name = qobject_cast<QLineEdit*>(visibleNamed(u"partnerSiteName"_s));
        QCOMPARE(name->text(), u"Сайт сети"_s);
        // typeInto adds to what the field holds, so the suggested name has to be removed first.
        name->selectAll();
        QTest::keyClick(name, Qt::Key_Delete);
        typeInto(name, u"   "_s);
        // A button without an action is a disabled one. Three blanks do not count as a name, so
        // nothing can be created yet.
        QVERIFY(!qobject_cast<TabroButton*>(visibleNamed(u"createPartnerSite"_s))->params().action);
        typeInto(name, u"Магазин "_s);
        pressControl(visibleNamed(u"createPartnerSite"_s));
        QVERIFY(held.waitForRequest());
        const QJsonObject body = w.f->server.requests("POST", kBase + "/partner-connections").first().json().toObject();
        // The field now holds the three blanks followed by "Магазин " and its trailing blank; the
        // name is sent trimmed at both ends.
        QCOMPARE(body.value("name"), QJsonValue("Магазин"));
        // The user picked no branch; the dialog had already selected the fixture's r1.
        QCOMPARE(body.value("sandboxRestaurantId"), QJsonValue("r1"));
        // The user leaves before the answer: the secret is shown over the window all the same.
        delete w.tab;
        held.release();
        // The route is looked up under the window, not the tab, which no longer exists. The code
        // that awaits the answer therefore must not reach into the tab in order to show the
        // secret.
        QTRY_VERIFY(routeNamed(w.window.get(), u"webhookSecretOnce"_s));
        QCOMPARE(w.h.text(u"webhookSecretOnce-value"_s), u"whsec_ONCE"_s);
        w.h.press(u"webhookSecretOnce-done"_s);
        QTRY_VERIFY(!routeNamed(w.window.get(), u"webhookSecretOnce"_s));
    }

    void revokingAsksAReason() {
        TabWindow<SiteTab> w(kAllIntegrationRights);
        serve(w, IntegrationsApi::partnerBase, {connection(u"pc1"_s)});
        w.f->server.on("POST", kBase + "/partner-connections/pc1/keys/k1/revoke", FakeResponse::json(QJsonObject{}));
        w.open();
        QTRY_VERIFY(w.tab->connections());
        w.h.press(u"revoke-k1"_s);
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        auto* field = qobject_cast<QLineEdit*>(visibleNamed(u"reason"_s));
        QVERIFY(field);
        // The blanks around the reason do not count: " ab " is two characters and leaves the
        // button without an action. Adding "c" makes " ab c", which is accepted and sent as "ab
        // c", with the inner blank kept.
        typeInto(field, u" ab "_s);
        QVERIFY(!qobject_cast<TabroButton*>(visibleNamed(u"confirmReason"_s))->params().action);
        typeInto(field, u"c"_s);
        pressControl(visibleNamed(u"confirmReason"_s));
        QTRY_COMPARE(w.message(), u"Ключ отозван"_s);
        const QJsonObject body =
            w.f->server.requests("POST", kBase + "/partner-connections/pc1/keys/k1/revoke").first().json().toObject();
        QCOMPARE(body.value("reason"), QJsonValue("ab c"));
        QVERIFY(allAnswered(*w.f->controller->api().client()));
    }

    void notificationsAndLog() {
        TabWindow<SiteTab> w(kAllIntegrationRights, 1024);
        serve(w, IntegrationsApi::partnerBase, {connection(u"pc1"_s)});
        // This answer takes the place of the empty log that serve() registered for the same path.
        // The second entry has neither time nor duration, to show that a row copes without them.
        w.f->server.on("GET", kBase + "/partner-connections/pc1/requests",
                       FakeResponse::json(requests({QJsonObject{{"id", "q1"}, {"at", "2026-05-01T10:00:00Z"}, {"ok", true},
                                                                {"text", "GET /menu"}, {"keyKind", "LIVE"}, {"durationMs", 42}},
                                                    QJsonObject{{"id", "q2"}, {"ok", false}, {"text", "POST /orders"},
                                                                {"keyKind", "TEST"}}})));
        w.f->server.on("GET", kBase + "/partner-connections/pc1/requests?errors=true", FakeResponse::json(requests({})));
        // The answer carries the old address whatever was sent, so the saved address of the record
        // does not change during this test. The checks on the field further down rely on that.
        w.f->server.on("PATCH", kBase + "/partner-connections/pc1", FakeResponse::json(connection(u"pc1"_s)));
        w.f->server.on("POST", kBase + "/partner-connections/pc1/webhook-test",
                       FakeResponse::json(QJsonObject{{"ok", false}, {"text", "HTTP 500"}}));
        w.open();
        QTRY_VERIFY(w.tab->connections());
        auto* activity = w.h.find<PartnerSiteActivity>(u"partnerActivity-pc1"_s);
        QTRY_VERIFY(activity->requests());
        auto* rows = w.h.find<PartnerRequestRows>(u"requests-pc1"_s);
        // The duration is added only where the server gave one: q1 reads "LIVE, ответ за 42 мс",
        // q2 just "TEST".
        QCOMPARE(rows->row(u"request-q1"_s)->meta, u"LIVE, ответ за 42 мс"_s);
        QCOMPARE(rows->row(u"request-q2"_s)->meta, u"TEST"_s);
        QCOMPARE(rows->row(u"request-q2"_s)->chip, u"Ошибка"_s);

        // Buttons follow the field: unchanged, blanks only, edited.
        struct Case {
            QString typed;
            bool save;
            bool test;
        };
        // The field is compared with the saved address after trimming, so added blanks are no
        // edit. Saving needs a difference and testing needs none, because the server tests the
        // address it has stored and not the one being typed.
        for (const Case& c : QList<Case>{{u"https://shop.kz/hook"_s, false, true},
                                         {u"  https://shop.kz/hook  "_s, false, true},
                                         {u"https://shop.kz/new"_s, true, false}}) {
            w.h.type(u"webhookUrl-pc1"_s, c.typed);
            QCOMPARE(w.h.enabled(u"saveWebhook-pc1"_s), c.save);
            QCOMPARE(w.h.enabled(u"testWebhook-pc1"_s), c.test);
        }
        // Only a secure address is sent.
        w.h.type(u"webhookUrl-pc1"_s, u"http://shop.kz/new"_s);
        // Save is enabled for an http address, since it is an edit; the refusal comes on the
        // press, as an error at the field and with no PATCH sent.
        w.h.press(u"saveWebhook-pc1"_s);
        QCOMPARE(w.h.text(u"webhookUrlError-pc1"_s), u"Адрес должен начинаться с https:// и называть сервер"_s);
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.f->server.requests("PATCH", kBase + "/partner-connections/pc1").size(), 0);
        // Clearing sends null and says notifications are off.
        w.h.type(u"webhookUrl-pc1"_s, u""_s);
        w.h.press(u"saveWebhook-pc1"_s);
        QTRY_COMPARE(w.message(), u"Уведомления выключены"_s);
        // The field must be present with an explicit null. An absent webhookUrl would read as
        // undefined, which is not equal to null, and would fail here.
        QCOMPARE(w.f->server.requests("PATCH", kBase + "/partner-connections/pc1").first().json().toObject().value("webhookUrl"),
                 QJsonValue(QJsonValue::Null));
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // The record's address did not change: what was typed stays.
        QCOMPARE(w.h.text(u"webhookUrl-pc1"_s), u""_s);

        // The saved address is typed back because the test button works only while the field
        // matches it.
        w.h.type(u"webhookUrl-pc1"_s, u"https://shop.kz/hook"_s);
        w.h.press(u"testWebhook-pc1"_s);
        // The result reaches the activity first and its block on the card is waited for
        // separately; by then the testing flag must be down again, or the button would stay
        // blocked.
        QTRY_VERIFY(activity->lastTest());
        QTRY_VERIFY(w.h.shows(u"webhookCheck-pc1"_s));
        QVERIFY(!activity->testing());

        // The errors filter, kept over a reload of the tab.
        activity->chooseFilter(true);
        QTRY_COMPARE(w.h.text(u"requestsNone-pc1"_s), u"Ошибок не было"_s);
        QTRY_VERIFY(activity->requests() && activity->requests()->isEmpty());
        // The reload is started without being awaited; the next line waits until its requests are
        // answered.
        auto reloadCall = w.tab->reload();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // The same object must come back from the reload. The filter and the last test result live
        // in it, so a rebuilt card would lose both.
        QCOMPARE(w.h.find<PartnerSiteActivity>(u"partnerActivity-pc1"_s), activity);
        QVERIFY(activity->errorsOnly());
        QVERIFY(activity->lastTest());
    }

    // A hub starts with an empty name, and a blank one cannot be connected.
    void aHubStartsWithoutAName() {
        auto f = integrationsFixture();
        QWidget window;
        window.resize(1024, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The dialog is opened directly, without a tab, and true asks for the hub variant. The
        // task is kept in a local so that the dialog's coroutine has an owner until the test ends.
        const TabroSharedTask<std::optional<std::pair<QString, QString>>> asked(newConnectionDialog(&window, *f->controller, true));
        QTRY_VERIFY(visibleNamed(u"partnerSiteName"_s));
        auto* name = qobject_cast<QLineEdit*>(visibleNamed(u"partnerSiteName"_s));
        QCOMPARE(name->text(), QString());
        QVERIFY(!qobject_cast<TabroButton*>(visibleNamed(u"createPartnerSite"_s))->params().action);
        typeInto(name, u"Kwaaka"_s);
        QVERIFY(qobject_cast<TabroButton*>(visibleNamed(u"createPartnerSite"_s))->params().action);
        pressControl(visibleNamed(u"formCancel"_s));
        QTRY_VERIFY(!visibleNamed(u"partnerSiteName"_s));
    }

    // Without a branch to test with, nothing can be connected.
    void noBranchNoConnection() {
        // The plain controller fixture has no branches, unlike the integrations fixture, whose r1
        // is selected without being asked for.
        ControllerFixture f(u"ru"_s);
        QVERIFY(f.controller->branches().isEmpty());
        QWidget window;
        window.resize(1024, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const TabroSharedTask<std::optional<std::pair<QString, QString>>> asked(newConnectionDialog(&window, *f.controller, false));
        QTRY_VERIFY(visibleNamed(u"partnerSiteName"_s));
        // The site dialog already has a valid name, so the missing branch is the only reason left
        // for the button to have no action.
        QCOMPARE(qobject_cast<QLineEdit*>(visibleNamed(u"partnerSiteName"_s))->text(), u"Сайт сети"_s);
        QVERIFY(!qobject_cast<TabroButton*>(visibleNamed(u"createPartnerSite"_s))->params().action);
        pressControl(visibleNamed(u"formCancel"_s));
        QTRY_VERIFY(!visibleNamed(u"partnerSiteName"_s));
    }

    // Going back from the reason or the new secret question sends nothing.
    void declinedQuestionsSendNothing() {
        TabWindow<SiteTab> w(kAllIntegrationRights);
        serve(w, IntegrationsApi::partnerBase, {connection(u"pc1"_s)});
        w.open();
        QTRY_VERIFY(w.tab->connections());
        w.h.press(u"revoke-k1"_s);
        QTRY_VERIFY(visibleNamed(u"reasonBack"_s));
        pressControl(visibleNamed(u"reasonBack"_s));
        QTRY_VERIFY(!visibleNamed(u"reasonBack"_s));
        w.h.press(u"rotateSecret-pc1"_s);
        QTRY_VERIFY(visibleNamed(u"cancelAction"_s));
        pressControl(visibleNamed(u"cancelAction"_s));
        QTRY_VERIFY(!visibleNamed(u"cancelAction"_s));
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // Every write is looked for, not just the two paths concerned, and only after the client
        // has settled.
        QVERIFY(requestlog::writes(w.f->server).isEmpty());
    }

    // The key is shown also when the tab went away during the issue, or its reload failed.
    void aKeyOutlivesTheTabAndAFailedReload() {
        // Two ways for the tab to fail the key while the POST is held: it is deleted, or it stays
        // and its next read fails. In both the key exists on the server and could not be shown
        // later, so the dialog has to appear.
        for (const bool closeTab : {true, false}) {
            FakeHold held;
            TabWindow<SiteTab> w(kAllIntegrationRights);
            serve(w, IntegrationsApi::partnerBase, {connection(u"pc1"_s)});
            w.f->server.on("POST", kBase + "/partner-connections/pc1/keys",
                           FakeResponse::json(QJsonObject{{"key", "ovk_live_ONCE"}}).held(held));
            w.open();
            QTRY_VERIFY(w.tab->connections());
            w.h.press(u"issueLive-pc1"_s);
            QTRY_VERIFY(visibleNamed(u"issueKey"_s));
            pressControl(visibleNamed(u"issueKey"_s));
            QVERIFY(held.waitForRequest());
            if (closeTab)
                delete w.tab;
            else
                w.f->server.on("GET", kBase + "/partner-connections", FakeResponse::error(503, u"DOWN"_s));
            held.release();
            QTRY_VERIFY(routeNamed(w.window.get(), u"keyOnce"_s));
            QCOMPARE(w.h.text(u"keyOnce-value"_s), u"ovk_live_ONCE"_s);
            w.h.press(u"keyOnce-done"_s);
            QTRY_VERIFY(!routeNamed(w.window.get(), u"keyOnce"_s));
            QVERIFY(allAnswered(*w.f->controller->api().client()));
        }
    }

    // The field follows a new record only when its saved address changed; without a saved
    // address there is nothing to test; a test without a text shows its title alone.
    void theFieldAndTheTestFollowTheRecord() {
        TabWindow<SiteTab> w(kAllIntegrationRights);
        serve(w, IntegrationsApi::partnerBase, {connection(u"pc1"_s, {{"webhookUrl", QJsonValue::Null}})});
        w.open();
        QTRY_VERIFY(w.tab->connections());
        auto* activity = w.h.find<PartnerSiteActivity>(u"partnerActivity-pc1"_s);
        // The record has no address. An empty field equals it and a valid https address differs
        // from it, yet neither may be tested: a saved address is required, not only a match.
        for (const QString& typed : {u""_s, u"https://shop.kz/hook"_s}) {
            w.h.type(u"webhookUrl-pc1"_s, typed);
            QVERIFY(!w.h.enabled(u"testWebhook-pc1"_s));
        }
        w.h.type(u"webhookUrl-pc1"_s, u"https://typed.kz"_s);
        // The saved address goes from null to null, so the typed text stays. In the next record it
        // goes from null to the shop's address, and the field is overwritten although the user had
        // typed something else.
        activity->setRecord(PartnerConnection::fromJson(connection(u"pc1"_s, {{"webhookUrl", QJsonValue::Null}})));
        QCOMPARE(w.h.text(u"webhookUrl-pc1"_s), u"https://typed.kz"_s);
        activity->setRecord(PartnerConnection::fromJson(connection(u"pc1"_s)));
        QCOMPARE(w.h.text(u"webhookUrl-pc1"_s), u"https://shop.kz/hook"_s);

        w.f->server.on("POST", kBase + "/partner-connections/pc1/webhook-test", FakeResponse::json(QJsonObject{{"ok", true}}));
        // The test is possible now because the last record filled the field with its own saved
        // address.
        w.h.press(u"testWebhook-pc1"_s);
        QTRY_VERIFY(activity->lastTest());
        QTRY_VERIFY(w.h.shows(u"webhookCheck-pc1"_s));
        QVERIFY(activity->lastTest()->ok);
        // The answer had no text, so the optional stays empty and is not turned into an empty
        // string.
        QVERIFY(!activity->lastTest()->text);
    }

    // The request rows put the time in a column from 520 wide, above the text below that.
    void requestRowsAt519And520() {
        // The rows are measured without being shown: heightForWidth lays them out for a given
        // width, so no window of exactly 519 or 520 is needed.
        PartnerRequestRows rows;
        rows.setRows({partnerRequestRow({.id = u"q1"_s, .at = u"2026-05-01T10:00:00Z"_s, .ok = true, .text = u"GET /menu"_s,
                                         .keyKind = u"LIVE"_s},
                                        stringsFor(u"ru"_s).sites())});
        // One pixel decides: at 519 the time takes a line of its own and the row is taller, at 520
        // it stands beside the text. Comparing the two heights avoids a fixed number that would
        // depend on the font.
        QVERIFY(rows.heightForWidth(519) > rows.heightForWidth(520));
    }

    // The list has arrived and the webhook test is on its way when the tab is deleted. The late
    // answer then resumes code whose widgets are gone; the test passes if that code touches none
    // of them and the client still settles.
    void closedMidLoadAndMidTest() {
        FakeHold held;
        TabWindow<SiteTab> w(kAllIntegrationRights);
        w.f->server.on("GET", kBase + "/partner-connections", FakeResponse::json(list({connection(u"pc1"_s)})));
        w.f->server.on("GET", kBase + "/partner-connections/pc1/requests", FakeResponse::json(requests({})));
        w.f->server.on("POST", kBase + "/partner-connections/pc1/webhook-test",
                       FakeResponse::json(QJsonObject{{"ok", true}}).held(held));
        w.open();
        QTRY_VERIFY(w.tab->connections());
        w.h.press(u"testWebhook-pc1"_s);
        QVERIFY(held.waitForRequest());
        delete w.tab;
        held.release();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
    }
};

TABRO_TEST(PartnerSitesTabTest)
#include "partner_sites_tab_test.moc"
