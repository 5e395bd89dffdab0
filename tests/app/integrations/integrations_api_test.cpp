// The integration server calls through the fake server: what each sends, with a fresh key on
// every change and the version in "If-Match"; what they refuse before sending; the answers read
// into records, a malformed list failing; and the rights as a table.
#include "integrations_fixture.h"
#include "api/api_exception.h"
#include "state/settings/integrations_api.h"
#include "raw_target.h"
#include "test_main.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Obj = QJsonObject;
using Arr = QJsonArray;

// One row pairs a call with the single request it must cause. Rows are filled by position, so a
// member added or moved here shifts every initialiser in `wires()`.
struct Wire {
    const char* label;
    // The call gets a controller, builds a short-lived `IntegrationsApi` on it and blocks until
    // the task ends. The temporary lives to the end of the full expression, so it outlasts the
    // wait inside `run`.
    std::function<void(BusinessController&)> call;
    QByteArray method;
    // The path below `kBase`, still percent-encoded: the id "int 1" must appear as "int%201", and
    // "e/1" as "e%2F1", since a bare slash would read as one more path segment.
    QString rawPath;
    QString query;
    QJsonValue body; // undefined: no body at all
    // The version in double quotes, so 7 becomes "\"7\"". Rows for calls that take an id instead
    // of a record leave it empty.
    QByteArray ifMatch;
};

// Accepts a task of any result type and drops the result, which lets calls returning lists,
// records or keys share the one `void` signature in `Wire`. An exception from the task still
// reaches the test.
void run(auto task) {
    awaitTask(std::move(task));
}

// The version is taken as raw JSON so that tests can pass a wrong type. Qt drops a key whose value
// is Undefined, so that argument gives a record with no "version" at all. The space in the id
// makes the update rows check path encoding too.
Integration integration(const QJsonValue& version) {
    return Integration::fromJson(Obj{{"id", "int 1"}, {"version", version}, {"code", "WOLT"}});
}

// The counterpart of `integration` for the calls that take a connection. An Undefined version
// again means the key is absent, while a null one stays in the object as null.
PartnerConnection connection(const QJsonValue& version) {
    return PartnerConnection::fromJson(Obj{{"id", "pc1"}, {"version", version}, {"name", "Сайт"}, {"keys", Arr{}}});
}

// Holds more than may be sent: "restaurantName" must not appear in the request, and the null
// "credentialsCode" must be left out rather than sent as null.
const Obj kVenue{{"externalVenueId", "v-1"}, {"restaurantId", "r1"}, {"active", true},
                 {"credentialsCode", QJsonValue()}, {"restaurantName", "Абая"}};

// The second restaurant has no `externalId`, so its entry in the body must be just the
// "restaurantId", without an empty or null companion. The commissions and the threshold are text
// and must reach the body as text.
const HubSettings kHub{.restaurants = {{.restaurantId = "r1", .externalId = "KW-1"}, {.restaurantId = "r2"}},
                       .aggregators = {"WOLT", "GLOVO"},
                       .commissions = {{"WOLT", "25.5"}, {"GLOVO", "30"}},
                       .mismatchThreshold = "50"};

// The base argument alone decides between "/partner-connections" and "/hub-connections". The rows
// switch between the two so that a method ignoring its argument fails.
const QString P = IntegrationsApi::partnerBase;
const QString H = IntegrationsApi::hubBase;

// The list is built once, on first use, and handed out by reference. The data function and the
// test both index this same list, so a row number means the same row in each, and a reference to a
// row stays valid.
const QList<Wire>& wires() {
    static const QList<Wire> rows{
        {"integrations", [](auto& c) { run(IntegrationsApi(c).integrations()); }, "GET", "/integrations", "",
         QJsonValue::Undefined, {}},
        {"createIntegration: code trimmed and upper-cased, auto-accept always",
         [](auto& c) {
             // Traced: " wolt_2 " becomes "WOLT_2", while the name loses its outer spaces but
             // keeps its case. The commission stays the text "25.50"; as a number it would lose
             // the final zero. "autoAccept" is expected although the caller never sets it.
             run(IntegrationsApi(c).createIntegration(
                 {.code = u" wolt_2 "_s, .provider = u"wolt"_s, .name = u" Wolt Астана "_s, .commissionPercent = u"25.50"_s}));
         },
         "POST", "/integrations", "",
         Obj{{"code", "WOLT_2"}, {"provider", "wolt"}, {"name", "Wolt Астана"}, {"commissionPercent", "25.50"},
             {"autoAccept", true}},
         {}},
        {"updateIntegration: status",
         [](auto& c) { run(IntegrationsApi(c).updateIntegration(integration(7), {.status = u"PAUSED"_s})); }, "PATCH",
         "/integrations/int%201", "", Obj{{"status", "PAUSED"}}, "\"7\""},
        {"updateIntegration: a switch off",
         [](auto& c) { run(IntegrationsApi(c).updateIntegration(integration(2), {.linkCustomers = false})); }, "PATCH",
         "/integrations/int%201", "", Obj{{"linkCustomers", false}}, "\"2\""},
        {"updateIntegration: commission",
         [](auto& c) {
             // Only the field that was set may be in the body. The commission goes as the text
             // "18.5", while the version 3 travels in the header and not in the JSON.
             run(IntegrationsApi(c).updateIntegration(integration(3), {.commissionPercent = u"18.5"_s}));
         },
         "PATCH", "/integrations/int%201", "", Obj{{"commissionPercent", "18.5"}}, "\"3\""},
        {"replaceVenues: the whole list, four members at most",
         [](auto& c) {
             // Two copies of one venue that differ only in the credentials code, to tell "not
             // given" from "given as empty".
             IntegrationVenue own = IntegrationVenue::fromJson(kVenue);
             // An empty text is a value and is sent as "", whereas the null in the untouched copy
             // leaves the key out. Treating both alike would break one of the two expected items.
             own.credentialsCode = u""_s;
             run(IntegrationsApi(c).replaceVenues(u"i1"_s, {IntegrationVenue::fromJson(kVenue), own}));
         },
         "PUT", "/integrations/i1/venues", "",
         Obj{{"items", Arr{Obj{{"externalVenueId", "v-1"}, {"restaurantId", "r1"}, {"active", true}},
                           Obj{{"externalVenueId", "v-1"}, {"restaurantId", "r1"}, {"active", true},
                               {"credentialsCode", ""}}}}},
         {}},
        {"syncAvailability: {} as body",
         [](auto& c) { run(IntegrationsApi(c).syncAvailability(u"i1"_s)); }, "POST",
         "/integrations/i1/sync-availability", "", Obj{}, {}},
        {"integrationEvents: no status, no parameter",
         [](auto& c) { run(IntegrationsApi(c).integrationEvents()); }, "GET", "/integration-events", "",
         QJsonValue::Undefined, {}},
        {"integrationEvents: one status",
         [](auto& c) { run(IntegrationsApi(c).integrationEvents(u"DEAD"_s)); }, "GET", "/integration-events",
         "status=DEAD", QJsonValue::Undefined, {}},
        {"dismissIntegrationEvent",
         [](auto& c) { run(IntegrationsApi(c).dismissIntegrationEvent(u"e1"_s, u"Улажено по телефону"_s)); }, "POST",
         "/integration-events/e1/dismiss", "", Obj{{"reason", "Улажено по телефону"}}, {}},
        {"retryIntegrationEvent: {} as body",
         [](auto& c) { run(IntegrationsApi(c).retryIntegrationEvent(u"e/1"_s)); }, "POST",
         "/integration-events/e%2F1/retry", "", Obj{}, {}},
        {"integrationMappings", [](auto& c) { run(IntegrationsApi(c).integrationMappings(u"i1"_s)); }, "GET",
         "/integrations/i1/mappings", "", QJsonValue::Undefined, {}},
        {"integrationExceptions", [](auto& c) { run(IntegrationsApi(c).integrationExceptions()); }, "GET",
         "/integration-exceptions", "", QJsonValue::Undefined, {}},
        {"setMapping: a menu size",
         [](auto& c) { run(IntegrationsApi(c).setMapping(u"m1"_s, {.productVariantId = u"v-lagman"_s})); }, "PUT",
         "/integration-mappings/m1", "", Obj{{"productVariantId", "v-lagman"}}, {}},
        {"setMapping: an add-on",
         [](auto& c) { run(IntegrationsApi(c).setMapping(u"m1"_s, {.modifierId = u"m-cheese"_s})); }, "PUT",
         "/integration-mappings/m1", "", Obj{{"modifierId", "m-cheese"}}, {}},
        {"setMapping: not sold",
         [](auto& c) { run(IntegrationsApi(c).setMapping(u"m1"_s, {.ignore = true})); }, "PUT",
         "/integration-mappings/m1", "", Obj{{"ignore", true}}, {}},
        {"modifiers", [](auto& c) { run(IntegrationsApi(c).modifiers()); }, "GET", "/modifiers", "",
         QJsonValue::Undefined, {}},
        {"externalOrders: no status, no parameter", [](auto& c) { run(IntegrationsApi(c).externalOrders()); }, "GET",
         "/external-orders", "", QJsonValue::Undefined, {}},
        {"externalOrders: one status",
         [](auto& c) { run(IntegrationsApi(c).externalOrders(u"MAPPING_ERROR"_s)); }, "GET", "/external-orders",
         "status=MAPPING_ERROR", QJsonValue::Undefined, {}},
        {"acceptExternalOrder: {} as body",
         [](auto& c) { run(IntegrationsApi(c).acceptExternalOrder(u"o1"_s)); }, "POST", "/external-orders/o1/accept",
         "", Obj{}, {}},
        {"rejectExternalOrder: the reason and the generic code",
         [](auto& c) { run(IntegrationsApi(c).rejectExternalOrder(u"o1"_s, u"Нет продуктов"_s)); }, "POST",
         "/external-orders/o1/reject", "", Obj{{"reason", "Нет продуктов"}, {"code", "GENERIC"}}, {}},
        {"reimportExternalOrder: {} as body",
         [](auto& c) { run(IntegrationsApi(c).reimportExternalOrder(u"o1"_s)); }, "POST", "/external-orders/o1/import",
         "", Obj{}, {}},
        {"partnerConnections: a site", [](auto& c) { run(IntegrationsApi(c).partnerConnections(P)); }, "GET",
         "/partner-connections", "", QJsonValue::Undefined, {}},
        {"partnerConnections: the hub", [](auto& c) { run(IntegrationsApi(c).partnerConnections(H)); }, "GET",
         "/hub-connections", "", QJsonValue::Undefined, {}},
        {"createPartnerConnection",
         [](auto& c) { run(IntegrationsApi(c).createPartnerConnection(u"Kwaaka"_s, u"r1"_s, H)); }, "POST",
         "/hub-connections", "", Obj{{"name", "Kwaaka"}, {"sandboxRestaurantId", "r1"}}, {}},
        {"updatePartnerConnection: status",
         [](auto& c) {
             // The unset members of the change must stay out of the body: a "webhookUrl" of null
             // here would mean clearing the address, as the next row shows.
             run(IntegrationsApi(c).updatePartnerConnection(connection(3), {.status = u"PAUSED"_s}, P));
         },
         "PATCH", "/partner-connections/pc1", "", Obj{{"status", "PAUSED"}}, "\"3\""},
        {"updatePartnerConnection: an address cleared is null",
         [](auto& c) {
             // The address is an optional within an optional. An empty outer one means "leave as
             // it is" and sends no key; an outer one holding an empty inner one means "clear" and
             // sends null. A bare `std::nullopt` would give the first meaning, hence the
             // spelled-out inner type.
             run(IntegrationsApi(c).updatePartnerConnection(
                 connection(4), {.webhookUrl = std::optional<QString>(std::nullopt)}, H));
         },
         "PATCH", "/hub-connections/pc1", "", Obj{{"webhookUrl", QJsonValue()}}, "\"4\""},
        {"updatePartnerConnection: an address",
         [](auto& c) {
             // The third state of the same member: both levels filled, so the text itself is sent.
             run(IntegrationsApi(c).updatePartnerConnection(
                 connection(4), {.webhookUrl = std::optional<QString>(u"https://a.kz/h"_s)}, P));
         },
         "PATCH", "/partner-connections/pc1", "", Obj{{"webhookUrl", "https://a.kz/h"}}, "\"4\""},
        {"updatePartnerConnection: hub settings, no number where none was typed",
         [](auto& c) { run(IntegrationsApi(c).updatePartnerConnection(connection(5), {.hub = kHub}, H)); }, "PATCH",
         "/hub-connections/pc1", "",
         Obj{{"restaurants", Arr{Obj{{"restaurantId", "r1"}, {"externalId", "KW-1"}}, Obj{{"restaurantId", "r2"}}}},
             {"aggregators", Arr{"WOLT", "GLOVO"}},
             {"commissions", Obj{{"WOLT", "25.5"}, {"GLOVO", "30"}}},
             {"mismatchThreshold", "50"}},
         "\"5\""},
        {"issuePartnerKey",
         [](auto& c) { run(IntegrationsApi(c).issuePartnerKey(u"pc1"_s, u"LIVE"_s, 90, P)); }, "POST",
         "/partner-connections/pc1/keys", "", Obj{{"mode", "LIVE"}, {"validDays", 90}}, {}},
        {"revokePartnerKey",
         [](auto& c) { run(IntegrationsApi(c).revokePartnerKey(u"pc1"_s, u"k 1"_s, u"Утечка"_s, H)); }, "POST",
         "/hub-connections/pc1/keys/k%201/revoke", "", Obj{{"reason", "Утечка"}}, {}},
        {"partnerRequests: errors only off, no parameter",
         [](auto& c) { run(IntegrationsApi(c).partnerRequests(u"pc1"_s, P, false)); }, "GET",
         "/partner-connections/pc1/requests", "", QJsonValue::Undefined, {}},
        {"partnerRequests: errors only",
         [](auto& c) { run(IntegrationsApi(c).partnerRequests(u"pc1"_s, H, true)); }, "GET",
         "/hub-connections/pc1/requests", "errors=true", QJsonValue::Undefined, {}},
        {"rotatePartnerWebhookSecret: {} as body",
         [](auto& c) { run(IntegrationsApi(c).rotatePartnerWebhookSecret(u"pc1"_s, P)); }, "POST",
         "/partner-connections/pc1/webhook-secret", "", Obj{}, {}},
        {"testPartnerWebhook: {} as body",
         [](auto& c) { run(IntegrationsApi(c).testPartnerWebhook(u"pc1"_s, H)); }, "POST",
         "/hub-connections/pc1/webhook-test", "", Obj{}, {}},
    };
    return rows;
}

// Gives each call an answer its reader accepts, so that a row fails on what was sent and not on a
// `FormatException` from the reply.
void answerEverything(FakeServer& server) {
    // One record with an id is enough for the lists: they accept missing fields but refuse a
    // record without its id.
    server.on("GET", kBase + "/**", FakeResponse::json(Obj{{"items", Arr{Obj{{"id", "x"}}}}}));
    // The same object answers every change, so it carries what any of them reads: an id for
    // records, "key" for `issuePartnerKey` and "webhookSecret" for `rotatePartnerWebhookSecret`.
    // Dropping one makes the matching row throw.
    for (const char* method : {"POST", "PUT", "PATCH"})
        server.on(method, kBase + "/**",
                  FakeResponse::json(Obj{{"id", "x"}, {"key", "k-plain"}, {"webhookSecret", "s-plain"}}));
}

} // namespace

// Each test function builds its own fixture, so answers set on one fake server and requests logged
// there do not reach another test. Qt Test pairs a slot with its table by name: `x_data` fills the
// rows for `x`, and renaming one without the other breaks the link.
class IntegrationsApiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The column holds an index because a `Wire` would have to be known to Qt's meta-type system
    // to be fetched. The label names the row in the test output.
    void everyCallSendsWhatItShould_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < wires().size(); ++i)
            QTest::newRow(wires()[i].label) << i;
    }
    // Runs one row from start to end: set the answers, count the requests, make the call, then
    // compare the newest request with the row part by part.
    void everyCallSendsWhatItShould() {
        QFETCH(int, row);
        const Wire& wire = wires()[row];
        auto f = integrationsFixture();
        answerEverything(f->server);
        // Whatever the fixture sent while being set up is already in the log, so the check below
        // is on growth and not on a total.
        const int before = int(f->server.requests().size());
        wire.call(*f->controller);
        // A copy of the log is kept in a local because `r` below refers into it; taking `last()`
        // from a temporary list would leave that reference dangling.
        const QList<FakeRequest> all = f->server.requests();
        // Exactly one more: this catches a call that sends nothing as well as one that sends
        // twice, and it ensures that the last entry belongs to this call.
        QCOMPARE(all.size(), before + 1);
        const FakeRequest& r = all.last();
        QCOMPARE(r.method, wire.method);
        QCOMPARE(requestlog::rawPath(r, kBase), wire.rawPath);
        QCOMPARE(requestlog::rawQuery(r), wire.query);
        // Undefined and `Obj{}` are different expectations. The first needs zero bytes of body;
        // the second goes to the other branch and needs a real "{}" with a JSON content type.
        if (wire.body.isUndefined()) {
            QVERIFY(r.body.isEmpty());
        } else {
            // Compared as parsed JSON, so the order of keys does not matter but types do: the
            // number 18.5 would not equal the text "18.5".
            QCOMPARE(r.json(), wire.body);
            // Only the start is compared, which leaves room for a parameter such as a charset
            // after the type.
            QVERIFY(r.header("Content-Type").startsWith("application/json"));
        }
        // Every change is a plain request: a key of its own, never a named operation's.
        QCOMPARE(r.hasHeader("Idempotency-Key"), wire.method != "GET");
        // Checked for every row, so a call that begins to send a version where none is expected
        // fails just like one that forgets it.
        QCOMPARE(r.header("If-Match"), wire.ifMatch);
    }

    // Two quick presses are two operations.
    void twoCallsTwoKeys() {
        auto f = integrationsFixture();
        answerEverything(f->server);
        IntegrationsApi api(*f->controller);
        awaitTask(api.retryIntegrationEvent(u"e1"_s));
        awaitTask(api.retryIntegrationEvent(u"e1"_s));
        // Filtered by method and path, so other requests in the log cannot disturb the count. A
        // failed `QCOMPARE` returns from the test, which keeps the indexing below within range.
        const QList<FakeRequest> sent = f->server.requests("POST", kBase + "/integration-events/e1/retry");
        QCOMPARE(sent.size(), 2);
        // Needed besides the comparison: a missing first key would also differ from a present
        // second one.
        QVERIFY(!sent[0].header("Idempotency-Key").isEmpty());
        QVERIFY(sent[0].header("Idempotency-Key") != sent[1].header("Idempotency-Key"));
    }

    // A record without a whole version is refused before anything is sent.
    void aVersionedChangeWithoutAWholeVersionSendsNothing_data() {
        // Kept as a `QJsonValue` because missing, null, text and fraction must stay distinct until
        // the record is built.
        QTest::addColumn<QJsonValue>("version");
        QTest::addColumn<bool>("connection");
        // Four bad versions for each of the two record kinds, eight rows in all. The text "7" is
        // refused although it looks like a number, and 7.5 must not be cut down to 7, which would
        // name a version the record never had.
        for (const bool isConnection : {false, true}) {
            const char* what = isConnection ? "connection" : "integration";
            QTest::addRow("%s: missing", what) << QJsonValue(QJsonValue::Undefined) << isConnection;
            QTest::addRow("%s: null", what) << QJsonValue() << isConnection;
            QTest::addRow("%s: a text", what) << QJsonValue(u"7"_s) << isConnection;
            QTest::addRow("%s: a fraction", what) << QJsonValue(7.5) << isConnection;
        }
    }
    void aVersionedChangeWithoutAWholeVersionSendsNothing() {
        QFETCH(QJsonValue, version);
        // This flag hides the helper function of the same name, so the call below has to write
        // `::connection` to reach the helper.
        QFETCH(bool, connection);
        auto f = integrationsFixture();
        // With good answers in place, a request sent by mistake would succeed, and the missing
        // exception would show it.
        answerEverything(f->server);
        IntegrationsApi api(*f->controller);
        const int before = int(f->server.requests().size());
        if (connection)
            QVERIFY_THROWS_EXCEPTION(FormatException,
                                     awaitTask(api.updatePartnerConnection(::connection(version),
                                                                           {.status = u"ACTIVE"_s}, P)));
        else
            QVERIFY_THROWS_EXCEPTION(FormatException,
                                     awaitTask(api.updateIntegration(integration(version), {.status = u"ACTIVE"_s})));
        QVERIFY(allAnswered(*f->controller->api().client()));
        // The exception alone could also come after sending; the unchanged count shows that the
        // refusal came first.
        QCOMPARE(int(f->server.requests().size()), before);
    }

    // Draws the line between an empty list, which is a valid answer, and a malformed one, which
    // must throw and not be passed off as empty.
    void listAnswersAreReadOrRefused() {
        auto f = integrationsFixture();
        IntegrationsApi api(*f->controller);
        f->server.on("GET", kBase + "/integrations", FakeResponse::json(Obj{{"items", Arr{}}}));
        QVERIFY(awaitTask(api.integrations()).isEmpty());
        // The four shapes are: no "items", "items" as an object, a number among the records, and a
        // second record without an id. In the last two the first record is good, so skipping the
        // bad entry and returning one record would be wrong.
        for (const Obj& wrong : {Obj{}, Obj{{"items", Obj{}}}, Obj{{"items", Arr{Obj{{"id", "a"}}, 3}}},
                                 Obj{{"items", Arr{Obj{{"id", "a"}}, Obj{{"status", "DEAD"}}}}}}) {
            // Each pass sets a new answer for the same path and relies on it taking over from the
            // one before.
            f->server.on("GET", kBase + "/external-orders", FakeResponse::json(wrong));
            QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(api.externalOrders()));
            // The records are read when shown, but an answer with one that has no id fails whole.
            f->server.on("GET", kBase + "/integration-events", FakeResponse::json(wrong));
            QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(api.integrationEvents()));
        }
        // A record without its id cannot be acted on: the list fails rather than hide it.
        f->server.on("GET", kBase + "/integrations", FakeResponse::json(Obj{{"items", Arr{Obj{{"code", "WOLT"}}}}}));
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(api.integrations()));
    }

    // The events come whole: the list and the counts beside it.
    void theEventsAnswerKeepsItsCounts() {
        auto f = integrationsFixture();
        f->server.on("GET", kBase + "/integration-events",
                     FakeResponse::json(Obj{{"dead", 2},
                                            {"pending", 5},
                                            {"items", Arr{Obj{{"id", "e1"},
                                                              {"integrationCode", "WOLT"},
                                                              {"status", "DEAD"},
                                                              {"attempts", 11},
                                                              {"lastError", "socket hang up"},
                                                              {"orderNumber", 1042}}}}}));
        // The answer is built so that the counts cannot be derived from the list: it says 2 dead
        // and 5 pending but holds a single event.
        const IntegrationEvents events = awaitTask(IntegrationsApi(*f->controller).integrationEvents());
        QCOMPARE(events.dead, std::optional<qint64>(2));
        QCOMPARE(events.pending, std::optional<qint64>(5));
        QCOMPARE(events.items.size(), 1);
        QCOMPARE(events.items[0].attempts, std::optional<qint64>(11));
        QCOMPARE(events.items[0].lastError, std::optional<QString>(u"socket hang up"_s));
        // The order number arrives as the JSON number 1042 and is read as text, so the expected
        // value is "1042".
        QCOMPARE(events.items[0].orderNumber, std::optional<QString>(u"1042"_s));
        // The answer has no such key, and the field must stay unset instead of taking a default
        // time.
        QVERIFY(!events.items[0].nextAttemptAt);
    }

    // The plain key and secret come only from the answer that makes them; an answer without one
    // is a failure, never an empty value shown as the key.
    void aKeyOrSecretIsReadOnlyFromItsOwnAnswer() {
        auto f = integrationsFixture();
        IntegrationsApi api(*f->controller);
        f->server.on("POST", kBase + "/partner-connections/pc1/keys", FakeResponse::json(Obj{{"key", "ovk_1"}}));
        QCOMPARE(awaitTask(api.issuePartnerKey(u"pc1"_s, u"TEST"_s, 30, P)), u"ovk_1"_s);
        // An answer with only an id is enough for calls that return a record, but here the key
        // itself is the result, so it must throw.
        f->server.on("POST", kBase + "/partner-connections/pc1/keys", FakeResponse::json(Obj{{"id", "k9"}}));
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(api.issuePartnerKey(u"pc1"_s, u"TEST"_s, 30, P)));
        // The field is present but empty, which must count as missing: the check is on the value
        // and not just on the key.
        f->server.on("POST", kBase + "/hub-connections/pc1/webhook-secret", FakeResponse::json(Obj{{"webhookSecret", ""}}));
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(api.rotatePartnerWebhookSecret(u"pc1"_s, H)));
    }

    // The position in the expected list carries the meaning, so its order must match the list
    // built in the test. Managing includes seeing but not the reverse, and the two order rights
    // are independent of both.
    void theRightsFollowThePermissionSet_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QList<bool>>("expected"); // see, manage, accept, cancel
        QTest::newRow("none") << QStringList{} << QList<bool>{false, false, false, false};
        QTest::newRow("view") << QStringList{"integration.view"} << QList<bool>{true, false, false, false};
        QTest::newRow("manage") << QStringList{"integration.manage"} << QList<bool>{true, true, false, false};
        QTest::newRow("orders") << QStringList{"order.accept", "order.cancel"} << QList<bool>{false, false, true, true};
        // Rights match as whole strings: "integration" is only the start of a real right,
        // "integration.*" is not expanded, and "order.cancel.all" does not grant "order.cancel".
        QTest::newRow("no prefixes or wildcards")
            << QStringList{"integration", "integration.*", "order.cancel.all"} << QList<bool>{false, false, false, false};
    }
    void theRightsFollowThePermissionSet() {
        QFETCH(QStringList, rights);
        QFETCH(QList<bool>, expected);
        auto f = integrationsFixture(rights);
        const BusinessController& c = *f->controller;
        // The outer parentheses keep the macro from splitting the braced list at its commas.
        // Comparing all four at once also shows a right that was granted by mistake, not only one
        // that is missing.
        QCOMPARE((QList<bool>{IntegrationsApi::canSeeIntegrations(c), IntegrationsApi::canManageIntegrations(c),
                              IntegrationsApi::canAcceptOrders(c), IntegrationsApi::canCancelOrders(c)}),
                 expected);
    }
};

// A `Q_OBJECT` class defined in a .cpp file needs its generated moc file included after the class,
// so the include below has to stay at the end.
TABRO_TEST(IntegrationsApiTest)
#include "integrations_api_test.moc"
