// The branch edge route against a real main server (HTTP) and a real edge (HTTPS with a
// self-signed certificate), through the pinned client.
#undef QT_USE_QSTRINGBUILDER
#include "await_task.h"
#include "fake_branch_edge.h"
#include "fake_server.h"
#include "test_main.h"

#include "connect/branch_edge.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>

namespace {
// Drives a branch edge route through choosing a branch, moving to its edge, losing the edge,
// reading its mode, and shutting down. A rig owns a fake core, a fake edge, one HTTP client and a
// memory store, and hands the route callbacks that read and change the rig's address and pin.
// Tests script a server's answers, await a route call or the route's own timers, then compare
// address, pin, mode and signal count. Address and pin must move together: the edge's self-signed
// certificate is accepted only while the client holds its pin.
QString hex64(char c) {
    return QString(64, QLatin1Char(c));
}

// The route's timers are its children; none may run once it has stopped.
bool noTimerRuns(const QObject& route) {
    // findChildren searches the whole tree below the route, so a timer owned by a helper object is
    // seen too.
    for (const QTimer* timer : route.findChildren<QTimer*>())
        if (timer->isActive())
            return false;
    return true;
}

// The route is declared last and so destroyed first. Its callbacks capture this and use the
// client, the store and the servers, which therefore have to outlive it.
struct Rig {
    FakeServer core;
    FakeBranchEdge edge;
    TabroPinnedClient client;
    MemoryStore prefs;
    QString base;
    int readEdgeCalls = 0;
    std::unique_ptr<BranchEdgeRoute> route;

    // The first interval paces the status reads and the second the recheck of a refused edge. An
    // hour for each keeps them from repeating inside a test; tests of a timer pass milliseconds
    // instead.
    explicit Rig(BranchEdgeTimings timings = {std::chrono::hours(1), std::chrono::hours(1),
                                              std::chrono::seconds(2)}) {
        QVERIFY(core.listen());
        QVERIFY(edge.listen());
        core.on("GET", "/api/v1/health", FakeResponse::json(QJsonObject{{"ok", true}}));
        core.on("GET", "/api/v1/restaurants/b1/branch-edge", FakeResponse::json(edgeJson()));
        // Branch b2 has no edge: the core answers 200 with a JSON null, which is an answer and not
        // a failure.
        core.on("GET", "/api/v1/restaurants/b2/branch-edge", FakeResponse::json(QJsonValue()));
        base = coreUrl();
        BranchEdgeRoute::Params p;
        // A failed read throws, while a core that knows no edge returns a value. The route treats
        // the two differently: after a failure it may use the kept edge, after an answer without
        // an edge it drops it.
        p.readEdge = [this](QString branchId) -> QCoro::Task<QJsonValue> {
            ++readEdgeCalls;
            TabroHttpRequest request;
            request.url = QUrl(coreUrl() + "/restaurants/" + branchId + "/branch-edge");
            const TabroHttpAnswer answer = co_await tabroFetch(&client, request);
            if (!answer.ok || answer.status != 200)
                throw std::runtime_error("core unreachable");
            // QJsonDocument takes only an object or an array at the top, so the body is wrapped in
            // brackets: null becomes [null] and element 0 is the null. An empty body gives an
            // empty array, whose element 0 is undefined.
            co_return QJsonDocument::fromJson("[" + answer.body + "]").array().at(0);
        };
        p.apiBase = [this] { return base; };
        // As the server client does: a pin binds to the address it came with.
        p.setApi = [this](QString address, std::optional<QString> pin) {
            base = address;
            const QUrl url(address);
            // An address without a port gets 443, the https default, so the pin always names a
            // definite port. Calling this without a pin clears the one held before.
            client.setPin(pin ? std::optional<TabroPin>(TabroPin{*pin, url.host(), url.port(443)})
                              : std::nullopt);
        };
        p.headers = [] { return TabroHeaders{{"X-Client", "tabro-business/0.1.0"}}; };
        p.token = [] { return std::optional<QString>("access-1"); };
        // The book works on the rig's store, so a test can open a second book over the same store
        // and see what the route saved.
        p.book = std::make_shared<BranchEdgeBook>(prefs);
        p.client = [this] { return &client; };
        p.timings = timings;
        route = std::make_unique<BranchEdgeRoute>(std::move(p));
    }
    QString coreUrl() const { return core.url("/api/v1"); }
    QString edgeUrl() const { return edge.apiUrl(); }
    QJsonObject edgeJson() const { return edge.record(); }
    // Uses the same client as the route, so the pin in force at the moment of the call decides
    // whether a self-signed certificate is accepted.
    bool reaches(const QString& url) {
        TabroHttpRequest request;
        request.url = QUrl(url);
        return awaitTask(tabroFetch(&client, request)).ok;
    }
};
} // namespace

// Each test builds its own rig, so ports, pins and kept edges do not carry over from one test to
// the next.
class BranchEdgeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void edgeRecords_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("valid");
        const QString fp = hex64('a');
        // The trailing slashes are there to be cut: /api/v1// has to come out as /api/v1.
        QTest::newRow("valid") << QJsonValue(QJsonObject{{"url", "https://10.0.0.5:8443/api/v1//"},
                                                         {"fingerprint", fp}})
                               << true;
        QTest::newRow("upper case") << QJsonValue(QJsonObject{{"url", "https://10.0.0.5"},
                                                              {"fingerprint", hex64('A')}})
                                    << false;
        QTest::newRow("63 digits") << QJsonValue(QJsonObject{{"url", "https://10.0.0.5"},
                                                             {"fingerprint", fp.left(63)}})
                                   << false;
        // "$" also matches before a final line feed: such a pin could never match a certificate.
        QTest::newRow("line feed after") << QJsonValue(QJsonObject{{"url", "https://10.0.0.5"},
                                                                   {"fingerprint", fp + "\n"}})
                                         << false;
        QTest::newRow("http") << QJsonValue(QJsonObject{{"url", "http://10.0.0.5"}, {"fingerprint", fp}})
                              << false;
        QTest::newRow("no host") << QJsonValue(QJsonObject{{"url", "https://"}, {"fingerprint", fp}})
                                 << false;
        // A value of the wrong JSON type makes the record invalid; it is not converted to text.
        QTest::newRow("number url") << QJsonValue(QJsonObject{{"url", 5}, {"fingerprint", fp}}) << false;
        QTest::newRow("null") << QJsonValue() << false;
    }
    void edgeRecords() {
        QFETCH(QJsonValue, value);
        QFETCH(bool, valid);
        const std::optional<BranchEdge> edge = BranchEdge::fromCore(value);
        QCOMPARE(edge.has_value(), valid);
        if (edge) {
            QCOMPARE(edge->url, QString("https://10.0.0.5:8443/api/v1"));
            // The status address keeps scheme, host and port but lies outside the API path:
            // /api/v1 gives way to /edge/status.
            QCOMPARE(edge->status(), QString("https://10.0.0.5:8443/edge/status"));
            // What toJson writes has to pass fromCore's own checks, with an equal edge coming
            // back.
            QCOMPARE(BranchEdge::fromCore(edge->toJson()), edge);
        }
    }

    // Edges are kept by core address and branch together. Two branches of core-1 live side by
    // side, but the first edge kept for core-2 clears those of core-1.
    void bookKeepsOneCore() {
        MemoryStore prefs;
        BranchEdgeBook book(prefs);
        const BranchEdge a{"https://a.local", hex64('1')};
        awaitTask(book.keep("https://core-1", "b1", a));
        awaitTask(book.keep("https://core-1", "b2", a));
        QCOMPARE(awaitTask(book.of("https://core-1", "b2")), a);
        QCOMPARE(awaitTask(book.of("https://core-2", "b2")), std::nullopt);
        awaitTask(book.keep("https://core-2", "b3", a));
        QCOMPARE(awaitTask(book.of("https://core-1", "b1")), std::nullopt); // the other core's edges went
        QCOMPARE(awaitTask(book.of("https://core-2", "b3")), a);
        // Keeping nullopt is how one branch's edge is removed.
        awaitTask(book.keep("https://core-2", "b3", std::nullopt));
        QCOMPARE(awaitTask(book.of("https://core-2", "b3")), std::nullopt);
        // Text that does not parse reads as no edge, without an exception.
        awaitTask(prefs.write("branchEdges", QString("{broken")));
        QCOMPARE(awaitTask(book.of("https://core-2", "b3")), std::nullopt);
        awaitTask(book.forget());
        QVERIFY(!prefs.values().contains("branchEdges"));
    }

    // To the edge when it answers with the pinned certificate, back when it goes silent,
    // and that certificate is taken nowhere else and never after the way back.
    void switchesWithThePinAndBack() {
        Rig rig;
        QSignalSpy changed(rig.route.get(), &BranchEdgeRoute::changed);
        awaitTask(rig.route->useBranch(rig.coreUrl(), QString("b1")));
        QVERIFY(rig.route->onEdge());
        QCOMPARE(rig.base, rig.edgeUrl());
        QVERIFY(changed.size() >= 1);
        // The edge is asked who the user is, with the same token and headers the core gets. A
        // refusal here keeps the route on the core, as unknownUserThenRecheck shows.
        const FakeRequest me = rig.edge.requests("GET", "/api/v1/me").at(0);
        QCOMPARE(me.header("Authorization"), QByteArray("Bearer access-1"));
        QCOMPARE(me.header("X-Client"), QByteArray("tabro-business/0.1.0"));
        awaitTask(rig.route->useBranch(rig.coreUrl(), QString("b1"))); // already there: stays
        QVERIFY(rig.route->onEdge());

        // The pin holds for the edge's host and port only.
        QVERIFY(rig.reaches(rig.edgeUrl() + "/health"));
        FakeServer other(FakeServer::Scheme::Https); // same certificate, another port
        QVERIFY(other.listen());
        other.on("GET", "/health", FakeResponse::json(QJsonObject{}));
        QVERIFY(!rig.reaches(other.url("/health")));
        // This is the edge's own port under another host name. The pin compares the host as
        // written, so the name has to match as well.
        QVERIFY(!rig.reaches(QString("https://localhost:%1/api/v1/health").arg(rig.edge.port())));

        // The edge goes silent, the core answers: back to the core, pin gone.
        rig.edge.on("GET", "/api/v1/health", FakeResponse::dropped());
        // Clearing the spy leaves only the way back to be counted: address and pin change under a
        // single signal.
        changed.clear();
        // silent() returns true only when it moved the route to the core; the tests below get
        // false when it stays.
        QVERIFY(awaitTask(rig.route->silent()));
        QCOMPARE(rig.base, rig.coreUrl());
        QVERIFY(!rig.route->onEdge());
        QCOMPARE(rig.client.pin(), std::nullopt);
        QCOMPARE(changed.size(), 1);
        // The edge answers again: its certificate is refused now, on a fresh connection
        // and on none kept from before.
        rig.edge.on("GET", "/api/v1/health", FakeResponse::json(QJsonObject{}));
        QVERIFY(!rig.reaches(rig.edgeUrl() + "/health"));
        QVERIFY(!rig.reaches(rig.edgeUrl() + "/me"));
    }

    // Even a 500 is an answer: the edge is alive, so the route stays. Only a missing answer counts
    // as silence.
    void silentKeepsAnAnsweringEdge() {
        Rig rig;
        awaitTask(rig.route->useBranch(rig.coreUrl(), QString("b1")));
        QVERIFY(rig.route->onEdge());
        rig.edge.on("GET", "/api/v1/health", FakeResponse::error(500, "INTERNAL_ERROR"));
        QVERIFY(!awaitTask(rig.route->silent()));
        QVERIFY(rig.route->onEdge());
        // Edge and core both silent: nowhere better to go.
        rig.edge.close();
        rig.core.close();
        QVERIFY(!awaitTask(rig.route->silent()));
        QVERIFY(rig.route->onEdge());
    }

    // Status is read every 30 ms, so the same mode arrives many times over. The exact count of
    // four signals holds only if a repeated mode emits nothing.
    void edgeModeAndStatusTimer() {
        Rig rig({std::chrono::milliseconds(30), std::chrono::hours(1), std::chrono::seconds(2)});
        rig.edge.on("GET", "/edge/status", FakeResponse::json(QJsonObject{{"mode", "CORE_LOST"}}));
        // The spy is attached before useBranch so that the switch to the edge is counted too.
        QSignalSpy changed(rig.route.get(), &BranchEdgeRoute::changed);
        awaitTask(rig.route->useBranch(rig.coreUrl(), QString("b1")));
        QTRY_VERIFY(rig.route->edgeAlone());
        rig.edge.on("GET", "/edge/status", FakeResponse::json(QJsonObject{{"mode", "ONLINE"}}));
        QTRY_VERIFY(!rig.route->edgeAlone());
        QCOMPARE(rig.route->mode(), QString("ONLINE"));
        // A 200 with a page that is not JSON leaves the mode unknown, and an unknown mode does not
        // count as the edge being alone.
        rig.edge.on("GET", "/edge/status", FakeResponse::text("<html>", 200, "text/html"));
        QTRY_COMPARE(rig.route->mode(), std::nullopt);
        QVERIFY(!rig.route->edgeAlone());
        QCOMPARE(changed.size(), 4); // the switch and three modes

        // Back to the whole network: core again, status polling stops.
        awaitTask(rig.route->useBranch(rig.coreUrl(), std::nullopt));
        QCOMPARE(rig.base, rig.coreUrl());
        QCOMPARE(rig.client.pin(), std::nullopt);
        QVERIFY(noTimerRuns(*rig.route));
    }

    // The edge refuses the user at first, so the route stays on the core. Once /me answers 200,
    // the 40 ms recheck moves it to the edge with no further useBranch call.
    void unknownUserThenRecheck() {
        Rig rig({std::chrono::hours(1), std::chrono::milliseconds(40), std::chrono::seconds(2)});
        rig.edge.on("GET", "/api/v1/me", FakeResponse::error(401, "UNAUTHORIZED"));
        awaitTask(rig.route->useBranch(rig.coreUrl(), QString("b1")));
        QVERIFY(!rig.route->onEdge());
        QCOMPARE(rig.base, rig.coreUrl());
        QCOMPARE(rig.client.pin(), std::nullopt); // the probe's pin does not stay behind
        rig.edge.on("GET", "/api/v1/me", FakeResponse::json(QJsonObject{{"id", "u1"}}));
        QTRY_VERIFY(rig.route->onEdge());
        QCOMPARE(rig.client.pin()->port, int(rig.edge.port()));
    }

    void coreUnreachableUsesTheKeptEdge() {
        Rig rig;
        awaitTask(rig.route->useBranch(rig.coreUrl(), QString("b1")));
        QVERIFY(rig.route->onEdge());
        // reset() goes back to the core and drops the pin at once, but leaves the book alone; the
        // next useBranch relies on that.
        rig.route->reset();
        QCOMPARE(rig.base, rig.coreUrl());
        QCOMPARE(rig.client.pin(), std::nullopt);
        // The 503 makes readEdge throw, so the edge comes from the book.
        rig.core.on("GET", "/api/v1/restaurants/b1/branch-edge", FakeResponse::gatewayPage(503));
        awaitTask(rig.route->useBranch(rig.coreUrl(), QString("b1")));
        QVERIFY(rig.route->onEdge());
        // A core answer without an edge removes it from the book and keeps the core.
        rig.core.on("GET", "/api/v1/restaurants/b1/branch-edge", FakeResponse::json(QJsonObject{{"url", 1}}));
        awaitTask(rig.route->useBranch(rig.coreUrl(), QString("b1")));
        QVERIFY(!rig.route->onEdge());
        QCOMPARE(rig.base, rig.coreUrl());
        // A fresh book over the same store shows that the entry is gone from the store itself.
        QCOMPARE(awaitTask(BranchEdgeBook(rig.prefs).of(rig.coreUrl(), "b1")), std::nullopt);
    }

    // The core holds b1's record back for 150 ms, and b2 is chosen meanwhile. When the record
    // arrives, the choice it belongs to is out of date and has to be dropped.
    void newestChoiceWins() {
        Rig rig;
        rig.core.on("GET", "/api/v1/restaurants/b1/branch-edge",
                    FakeResponse::json(rig.edgeJson()).delayHead(150));
        // The shared task keeps the first call running without waiting for it, so the second one
        // can overtake it.
        auto first = TabroSharedTask<void>(rig.route->useBranch(rig.coreUrl(), QString("b1")));
        awaitTask(rig.route->useBranch(rig.coreUrl(), QString("b2")));
        QTRY_VERIFY(first.isDone());
        QVERIFY(!rig.route->onEdge());
        QCOMPARE(rig.route->edge(), std::nullopt);
        QCOMPARE(rig.base, rig.coreUrl());
        // Zero /me requests means the late record was not even probed, let alone switched to.
        QCOMPARE(rig.edge.count("GET", "/api/v1/me"), 0);
    }

    void disposeSilencesTheRoute() {
        Rig rig({std::chrono::milliseconds(20), std::chrono::hours(1), std::chrono::seconds(2)});
        awaitTask(rig.route->useBranch(rig.coreUrl(), QString("b1")));
        QSignalSpy changed(rig.route.get(), &BranchEdgeRoute::changed);
        // A status read in flight when the route is disposed changes nothing.
        rig.edge.on("GET", "/edge/status",
                    FakeResponse::json(QJsonObject{{"mode", "CORE_LOST"}}).delayHead(50));
        // The count is taken after the slow answer is in place, so the next read to arrive is one
        // whose answer is still 50 ms away.
        const int reads = rig.edge.count("GET", "/edge/status");
        QTRY_VERIFY(rig.edge.count("GET", "/edge/status") > reads);
        // Reads answered before the dispose may have changed the route; only later ones count.
        changed.clear();
        rig.route->dispose();
        QVERIFY(noTimerRuns(*rig.route));
        // A read started after it ends after it.
        QVERIFY(rig.reaches(rig.edge.url("/edge/status")));
        QCoreApplication::processEvents();
        QCOMPARE(changed.size(), 0);
        QVERIFY(!rig.route->edgeAlone());
        // Destroyed with a probe in flight: nothing touches it afterwards.
        Rig second;
        awaitTask(second.route->useBranch(second.coreUrl(), QString("b1")));
        second.edge.on("GET", "/api/v1/health", FakeResponse::json(QJsonObject{}).delayHead(100));
        auto pending = TabroSharedTask<bool>(second.route->silent());
        // Only the route goes; the client and the edge stay alive, so the delayed health answer
        // still arrives. The waiting task has to finish without its route instead of hanging.
        second.route.reset();
        QTRY_VERIFY(pending.isDone());
    }
};

TABRO_TEST(BranchEdgeTest)
#include "branch_edge_test.moc"
