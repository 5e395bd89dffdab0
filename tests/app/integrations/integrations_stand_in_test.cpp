// The stand-in server's sample integrations through the real calls: every provider and event
// status is there, and the writes the next screens make show in the next read.
#include "api/api_exception.h"
#include "integrations_fixture.h"
#include "stand_in_routes.h"
#include "state/settings/integrations_api.h"
#include "test_main.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<ControllerFixture> standIn(const DevServer& dev) {
    auto f = std::make_unique<ControllerFixture>();
    f->server.on("GET", kBase + "/me", FakeResponse::json(meWith(kAllIntegrationRights)));
    // The fixture's own catch-all writes give way to the stand-in's scripts.
    routeToStandIn(f->server, {.methods = {"POST", "PUT", "PATCH"}, .base = kBase}, standInAnswers(dev));
    awaitTask(f->signIn());
    return f;
}

} // namespace

// Each slot builds its own DevServer and fixture, so it starts from standInData() and sets up
// whatever it needs itself.
class IntegrationsStandInTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Collects the distinct values found in the sample and compares them as sets, so neither the
    // order nor the number of integrations matters. A provider or health state added to or dropped
    // from the sample fails here until the expected set follows.
    void theSampleCoversEveryKind() {
        // Declared before the fixture, so it is destroyed after it: the fixture's routes answer
        // from this server for as long as the fixture lives.
        const DevServer dev(standInData());
        auto f = standIn(dev);
        IntegrationsApi api(*f->controller);

        QSet<QString> providers, states;
        for (const Integration& i : awaitTask(api.integrations())) {
            providers.insert(i.provider);
            states.insert(i.health.state);
            QVERIFY(i.version);
        }
        QCOMPARE(providers, (QSet<QString>{"mock", "wolt", "glovo", "chocofood", "yandex_eda", "partner", "hub"}));
        QCOMPARE(states, (QSet<QString>{"OK", "DEGRADED", "DOWN", "IDLE"}));

        const IntegrationEvents events = awaitTask(api.integrationEvents());
        QSet<QString> statuses;
        // Both are counted from the listed events, each comparison adding 0 or 1, to be held
        // against the totals the same answer reports.
        qint64 dead = 0, pending = 0;
        for (const IntegrationEvent& e : events.items) {
            statuses.insert(e.status);
            dead += e.status == u"DEAD";
            pending += e.status == u"PENDING";
        }
        // Only the number of distinct statuses is checked here, not their names.
        QCOMPARE(statuses.size(), 7);
        QCOMPARE(events.dead, std::optional<qint64>(dead));
        QCOMPARE(events.pending, std::optional<qint64>(pending));
        // The filtered read must return as many events as the unfiltered list showed with DEAD,
        // which ties the filter to the same data.
        QCOMPARE(awaitTask(api.integrationEvents(u"DEAD"_s)).items.size(), dead);

        QVERIFY(!awaitTask(api.integrationExceptions()).isEmpty());
        QVERIFY(!awaitTask(api.integrationMappings(u"int-wolt"_s)).isEmpty());
        QVERIFY(!awaitTask(api.externalOrders()).isEmpty());
        const QList<PartnerConnection> hubs = awaitTask(api.partnerConnections(IntegrationsApi::hubBase));
        // QCOMPARE leaves the test on a mismatch, so hubs[0] is read only when the one hub is
        // there.
        QCOMPARE(hubs.size(), 1);
        QVERIFY(hubs[0].hub && hubs[0].health);
        QCOMPARE(hubs[0].hub->aggregators, (QStringList{"WOLT", "GLOVO"}));
        const QList<PartnerRequest> failed =
            awaitTask(api.partnerRequests(u"pc-site"_s, IntegrationsApi::partnerBase, true));
        // Checked before the loop, since a loop over an empty list would pass without testing the
        // filter for failed requests.
        QVERIFY(!failed.isEmpty());
        for (const PartnerRequest& r : failed)
            QVERIFY(!r.ok);
    }

    // A pairing, an add-on and a "not sold" show in the connection's list and leave the queue.
    void aPairingShowsInTheNextRead() {
        const DevServer dev(standInData());
        auto f = standIn(dev);
        IntegrationsApi api(*f->controller);
        // Reads the mappings anew on each call, so a result reflects the writes made before it. An
        // unknown id gives a default IntegrationMapping, whose fields then fail the comparison
        // that follows.
        const auto find = [&api](const QString& integration, const QString& id) {
            for (const IntegrationMapping& m : awaitTask(api.integrationMappings(integration)))
                if (m.id == id)
                    return m;
            return IntegrationMapping{};
        };
        const QList<MenuSizeOption> sizes = awaitTask(api.aggregatorMenuSizes());
        // The size must be among those offered for pairing before it is used as a target below.
        QVERIFY(std::any_of(sizes.begin(), sizes.end(), [](const MenuSizeOption& s) { return s.id == u"v-okroshka"; }));
        // Only the id of the size is sent; the name compared below has to be filled in on the
        // server's side.
        awaitTask(api.setMapping(u"map-w5"_s, {.productVariantId = u"v-okroshka"_s}));
        const IntegrationMapping dish = find(u"int-wolt"_s, u"map-w5"_s);
        QCOMPARE(dish.status, u"MAPPED"_s);
        QCOMPARE(dish.productVariantName, std::optional<QString>(u"Окрошка"_s));
        awaitTask(api.setMapping(u"map-g2"_s, {.modifierId = u"m-garlic"_s}));
        QCOMPARE(find(u"int-glovo"_s, u"map-g2"_s).modifierName, std::optional<QString>(u"Чесночный соус"_s));
        awaitTask(api.setMapping(u"map-g1"_s, {.ignore = true}));
        QCOMPARE(find(u"int-glovo"_s, u"map-g1"_s).status, u"IGNORED"_s);
        // The three writes above, a size, an add-on and an ignore, together empty the queue that
        // theSampleCoversEveryKind finds filled. Another waiting position added to the sample
        // would fail this line unless it is settled here too.
        QVERIFY(awaitTask(api.integrationExceptions()).isEmpty());
    }

    void everyWriteShowsInTheNextRead() {
        const DevServer dev(standInData());
        auto f = standIn(dev);
        IntegrationsApi api(*f->controller);
        const QString P = IntegrationsApi::partnerBase;
        // Fetches the own-site connection afresh at each call, so keys, status and version are
        // those after the latest write; a missing one comes back as a default object.
        const auto site = [&] {
            for (const PartnerConnection& c : awaitTask(api.partnerConnections(P)))
                if (c.id == u"pc-site")
                    return c;
            return PartnerConnection();
        };

        // A new key: its plain text only in the answer, its prefix in the next list.
        const qsizetype keysBefore = site().keys.size();
        // The returned text is the key itself, while the list carries a prefix: the new key is
        // expected last in the list, and its prefix has to begin this text.
        const QString key = awaitTask(api.issuePartnerKey(u"pc-site"_s, u"TEST"_s, 90, P));
        QVERIFY(!key.isEmpty());
        const PartnerConnection withKey = site();
        QCOMPARE(withKey.keys.size(), keysBefore + 1);
        QVERIFY(key.startsWith(withKey.keys.last().prefix));
        // The key was issued for TEST, so it must not count as live.
        QVERIFY(!withKey.keys.last().live());

        awaitTask(api.revokePartnerKey(u"pc-site"_s, u"key-s2"_s, u"Больше не нужен"_s, P));
        for (const PartnerKey& k : site().keys)
            if (k.id == u"key-s2")
                QCOMPARE(k.state, u"REVOKED"_s);

        // A stale version is refused; the current one goes through and raises it.
        const PartnerConnection current = site();
        // This snapshot is used for both updates on purpose. The first is accepted and moves the
        // version on, so the second, still carrying the old version, must throw ApiException.
        // Reading site() again in between would hand over the new version and nothing would be
        // refused.
        awaitTask(api.updatePartnerConnection(current, {.status = u"PAUSED"_s}, P));
        QVERIFY(!site().accepting());
        QVERIFY_THROWS_EXCEPTION(ApiException, awaitTask(api.updatePartnerConnection(current, {.status = u"ACTIVE"_s}, P)));

        QVERIFY(!awaitTask(api.rotatePartnerWebhookSecret(u"pc-site"_s, P)).isEmpty());
        const NewPartnerConnection made =
            awaitTask(api.createPartnerConnection(u"Витрина"_s, u"r-abay"_s, IntegrationsApi::hubBase));
        QVERIFY(made.webhookSecret && !made.webhookSecret->isEmpty());
        // The flag gathers over the whole list, so the place of the new connection in it does not
        // matter. The restaurant went in as the id r-abay and is expected back by its name.
        bool listed = false;
        for (const PartnerConnection& c : awaitTask(api.partnerConnections(IntegrationsApi::hubBase)))
            listed |= c.name == u"Витрина" && c.sandboxRestaurantName == u"Абая 52";
        QVERIFY(listed);

        // An event retried and one closed by hand.
        QCOMPARE(awaitTask(api.retryIntegrationEvent(u"ev-4"_s)).status, u"SUCCEEDED"_s);
        awaitTask(api.dismissIntegrationEvent(u"ev-1"_s, u"Закрыли в кабинете"_s));
        for (const IntegrationEvent& e : awaitTask(api.integrationEvents()).items)
            if (e.id == u"ev-1")
                QCOMPARE(e.dismissReason, std::optional<QString>(u"Закрыли в кабинете"_s));

        // A new aggregator connection is listed with everything a card reads.
        awaitTask(api.createIntegration(
            {.code = u"wolt_2"_s, .provider = u"wolt"_s, .name = u"Wolt 2"_s, .commissionPercent = u"20"_s}));
        bool created = false;
        for (const Integration& i : awaitTask(api.integrations()))
            created |= i.code == u"WOLT_2" && i.status == u"PAUSED" && i.health.state == u"IDLE";
        QVERIFY(created);
    }
};

TABRO_TEST(IntegrationsStandInTest)
#include "integrations_stand_in_test.moc"
