// The edge notice follows the real branch edge route against a main server (HTTP) and a
// branch edge (HTTPS, pinned self-signed certificate).
#include "test_main.h"

#include "await_task.h"
#include "fake_server.h"

#include "connect/branch_edge.h"
#include "connect/edge_notice.h"
#include "i18n/tabro_strings.h"

#include <QJsonDocument>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

namespace {
// Runs a main server and a branch edge in one process and checks that the notice shows while the
// edge reports CORE_LOST and hides once it reports ONLINE. The route learns the edge's address and
// fingerprint from the main server, then moves `base` and the client's pin through its callbacks.
// Those callbacks capture `this`, so the rig must stay at one address. `route` is declared last
// and so is destroyed first, while the servers, client and prefs it was given still stand.
struct EdgeRig {
    FakeServer core;
    FakeServer edge{FakeServer::Scheme::Https};
    TabroPinnedClient client;
    MemoryStore prefs;
    QString base;
    std::unique_ptr<BranchEdgeRoute> route;

    EdgeRig() {
        core.listen();
        edge.listen();
        core.on("GET", u"/api/v1/health"_qs, FakeResponse::json(QJsonObject{{u"ok"_qs, true}}));
        core.on("GET", u"/api/v1/restaurants/b1/branch-edge"_qs,
                FakeResponse::json(QJsonObject{{u"url"_qs, edge.url(u"/api/v1"_qs)},
                                               {u"fingerprint"_qs, FakeServer::certificateSha256()}}));
        edge.on("GET", u"/api/v1/me"_qs, FakeResponse::json(QJsonObject{{u"id"_qs, u"u1"_qs}}));
        edge.on("GET", u"/api/v1/health"_qs, FakeResponse::json(QJsonObject{{u"ok"_qs, true}}));
        edge.on("GET", u"/edge/status"_qs, FakeResponse::json(QJsonObject{{u"mode"_qs, u"CORE_LOST"_qs}}));
        base = core.url(u"/api/v1"_qs);
        BranchEdgeRoute::Params p;
        p.readEdge = [this](QString branchId) { return readEdge(this, branchId); };
        p.apiBase = [this] { return base; };
        // Address and pin change together. A pin is tied to the host and port of its address, with
        // 443 used when the address names no port, and a move without a pin clears the old one.
        p.setApi = [this](QString address, std::optional<QString> pin) {
            base = address;
            const QUrl url(address);
            client.setPin(pin ? std::optional<TabroPin>(TabroPin{*pin, url.host(), url.port(443)})
                              : std::nullopt);
        };
        p.headers = [] { return TabroHeaders{{"X-Client", "tabro-business/0.1.0"}}; };
        p.token = [] { return std::optional<QString>(u"access-1"_qs); };
        p.book = std::make_shared<BranchEdgeBook>(prefs);
        p.client = [this] { return &client; };
        p.timings = {std::chrono::milliseconds(30), std::chrono::hours(1), std::chrono::seconds(2)};
        route = std::make_unique<BranchEdgeRoute>(std::move(p));
    }
    // Static, with the rig as a parameter: parameters are copied into the coroutine frame, while
    // the captures of a coroutine lambda stay in the closure and could be gone after the first
    // suspension.
    static QCoro::Task<QJsonValue> readEdge(EdgeRig* rig, QString branchId) {
        TabroHttpRequest request;
        request.url = QUrl(rig->core.url(u"/api/v1/restaurants/"_qs + branchId + u"/branch-edge"));
        auto fetch = tabroFetch(&rig->client, request);
        const TabroHttpAnswer answer = co_await std::move(fetch);
        // An error answer leaves as an exception, so its body is never parsed as the address of an
        // edge.
        if (!answer.ok || answer.status != 200)
            throw std::runtime_error("core unreachable");
        co_return QJsonDocument::fromJson(answer.body).object();
    }
};
} // namespace

class EdgeNoticeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void followsTheRoute() {
        EdgeRig rig;
        // Declared after the rig, so the page and its notice are destroyed before the route the
        // notice was given.
        QWidget page;
        auto* column = new QVBoxLayout(&page);
        auto* notice = new TabroEdgeAloneNotice(*rig.route, &page);
        auto* content = new QLabel(u"Содержимое"_qs, &page);
        column->addWidget(notice);
        column->addWidget(content);
        page.resize(600, 300);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // On the main server it takes no space.
        QVERIFY(!notice->isVisible());
        awaitTask(rig.route->useBranch(rig.core.url(u"/api/v1"_qs), QString(u"b1"_qs)));
        QTRY_VERIFY(rig.route->edgeAlone());
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(notice->text()->text(), TabroStrings::forLanguage(u"ru"_qs).edgeAlone());
        // Nothing below calls the route again, so the notice hides only if the route asks the edge
        // for its status by itself.
        rig.edge.on("GET", u"/edge/status"_qs, FakeResponse::json(QJsonObject{{u"mode"_qs, u"ONLINE"_qs}}));
        QTRY_VERIFY(!notice->isVisible());
        // The screen around it stays as it was.
        QCOMPARE(page.findChild<TabroEdgeAloneNotice*>(), notice);
        // The notice was added first, so index 1 for the content shows that hiding did not take
        // the notice out of the layout.
        QCOMPARE(column->indexOf(content), 1);
        rig.route->dispose();
    }
};

TABRO_TEST(EdgeNoticeTest)
#include "edge_notice_test.moc"
