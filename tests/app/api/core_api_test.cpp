// The server client against a real HTTP(S) server: tokens, repetitions, time limits, the
// error envelope, exactly-once keys across restarts and the certificate pin.
#include "api/core_api.h"
#include "api/uuid.h"
#include "await_task.h"
#include "child_process.h"
#include "closed_port.h"
#include "fake_server.h"
#include "i18n/common/strings.h"
#include "native/tabro_network.h"
#include "test_main.h"
#include "ui/common/error_message.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {
const QString base = QStringLiteral("/api/v1");

// Keeps a call that is already running, so that a second one can be started before the first is
// awaited. A QCoro task runs up to its first wait as soon as it is called; awaitTask(x.wait())
// collects the result later.
template <typename T> TabroSharedTask<T> started(QCoro::Task<T>&& task) {
    return TabroSharedTask<T>(std::move(task));
}

// Gives the client a session without asking a server: accept() takes the same token pair that a
// login answers with. The first refresh after this must therefore carry "r1".
void signIn(CoreApi& api, const QString& access = QStringLiteral("old")) {
    api.accept(QJsonObject{{"accessToken", access}, {"refreshToken", "r1"}});
}

// What one answer may hold at once: its limit, and one read of the network library beyond it.
constexpr qint64 heldBound(qint64 limit) {
    return limit + kTabroReadChunk;
}

// Hands back a copy of the failure, so that a test can look at its members. Only E is caught:
// another kind of failure passes through to the test, and a call that succeeds ends in the
// runtime_error below. E has to be named by the caller, while T follows from the task.
template <typename E, typename T> E failureOf(QCoro::Task<T>&& task) {
    try {
        awaitTask(std::move(task));
    } catch (const E& e) {
        return e;
    }
    throw std::runtime_error("the expected failure did not happen");
}
} // namespace

class CoreApiTokenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The server accepts only the token "new", so both calls get a 401 with "old". They have to
    // wait for one common refresh and then repeat, as a second refresh would present the refresh
    // token "r1" after it had been exchanged for "r2".
    void twoExpiredRequestsShareOneRefresh() {
        FakeServer server;
        QVERIFY(server.listen());
        const auto byToken = [](const FakeRequest& r) {
            if (r.header("Authorization") == "Bearer new")
                return FakeResponse::json(QJsonObject{{"path", r.path}});
            return FakeResponse::error(401, "UNAUTHORIZED");
        };
        server.on("GET", base + "/a", byToken);
        server.on("GET", base + "/b", byToken);
        // The 100 ms delay holds the refresh open long enough for the other request's 401 to
        // arrive during it. With an instant answer the refresh could be over first, and the
        // sharing would not be tried.
        server.on(
            "POST", base + "/auth/refresh",
            FakeResponse::json(QJsonObject{{"accessToken", "new"}, {"refreshToken", "r2"}}).delayHead(100));
        CoreApi api(server.url(base));
        QList<std::optional<Session>> told;
        api.sessionChanged = [&](const std::optional<Session>& s) { told << s; };
        signIn(api);

        // Both calls are started before either is awaited; awaiting them in turn would let the
        // first renew the token, and the second would never see a 401.
        const auto a = started(api.get("/a"));
        const auto b = started(api.get("/b"));
        QCOMPARE(awaitTask(a.wait()).toObject()["path"].toString(), base + "/a");
        QCOMPARE(awaitTask(b.wait()).toObject()["path"].toString(), base + "/b");
        QCOMPARE(server.count("POST", base + "/auth/refresh"), 1);
        QCOMPARE(server.requests("POST", base + "/auth/refresh").first().json(),
                 QJsonValue(QJsonObject{{"refreshToken", "r1"}}));
        // The refresh goes out without the expired access token; the refresh token in its body is
        // all it presents.
        QVERIFY(!server.requests("POST", base + "/auth/refresh").first().hasHeader("Authorization"));
        // Two sends each: one refused with the old token and one repeated with the new.
        QCOMPARE(server.count("GET", base + "/a"), 2);
        QCOMPARE(server.count("GET", base + "/b"), 2);
        QCOMPARE(api.session()->refreshToken, QString("r2"));
        QCOMPARE(told.last()->accessToken, QString("new"));

        // A request whose 401 comes after another one renewed the token repeats without a refresh.
        server.clearLog();
        server.on("POST", base + "/auth/refresh",
                  FakeResponse::json(QJsonObject{{"accessToken", "newer"}, {"refreshToken", "r3"}}));
        // Here the 401 for /a takes 300 ms, while /b is refused at once and renews the token to
        // "newer". When the late 401 arrives, it speaks of a token that is no longer the current
        // one, so /a must only repeat with "newer". The single refresh counted below is the one /b
        // caused.
        server.on("GET", base + "/a", [](const FakeRequest& r) {
            return r.header("Authorization") == "Bearer newer"
                       ? FakeResponse::json(QJsonObject{})
                       : FakeResponse::error(401, "UNAUTHORIZED").delayHead(300);
        });
        // A queued answer is used once and goes before the one set with on(), so /b is refused the
        // first time and accepted when repeated.
        server.queue("GET", base + "/b", FakeResponse::error(401, "UNAUTHORIZED"));
        server.on("GET", base + "/b", FakeResponse::json(QJsonObject{}));
        const auto late = started(api.get("/a"));
        awaitTask(api.get("/b"));
        awaitTask(late.wait());
        QCOMPARE(server.count("POST", base + "/auth/refresh"), 1);
        QCOMPARE(server.count("GET", base + "/a"), 2);
        QCOMPARE(server.count("GET", base + "/b"), 2);
    }

    // A 401 that comes even with a fresh token is final. One refresh and two sends are allowed,
    // and then the server's own message reaches the caller; without this stop the client would go
    // on refreshing forever.
    void secondUnauthorizedAfterRefreshIsRaised() {
        FakeServer server;
        QVERIFY(server.listen());
        server.on("GET", base + "/me", FakeResponse::error(401, "UNAUTHORIZED", "Войдите снова"));
        server.on("POST", base + "/auth/refresh",
                  FakeResponse::json(QJsonObject{{"accessToken", "new"}, {"refreshToken", "r2"}}));
        CoreApi api(server.url(base));
        signIn(api);
        const auto e = failureOf<ApiException>(api.get("/me"));
        QCOMPARE(e.statusCode, 401);
        QCOMPARE(e.message, QString("Войдите снова"));
        QCOMPARE(server.count("POST", base + "/auth/refresh"), 1);
        QCOMPARE(server.count("GET", base + "/me"), 2);
    }

    void refusedRefreshEndsTheSession() {
        FakeServer server;
        QVERIFY(server.listen());
        server.on("GET", base + "/me", FakeResponse::error(401, "UNAUTHORIZED"));
        server.on("POST", base + "/auth/refresh", FakeResponse::error(401, "UNAUTHORIZED"));
        CoreApi api(server.url(base));
        int dropped = 0;
        // Counts only the calls that report no session, so the sign-in below adds nothing and the
        // count stands for sessions ended.
        api.sessionChanged = [&](const std::optional<Session>& s) { dropped += s ? 0 : 1; };
        signIn(api);
        QCOMPARE(failureOf<ApiException>(api.get("/me")).statusCode, 401);
        QVERIFY(!api.session());
        QCOMPARE(dropped, 1);
        // After a refused refresh there is no new token to try, so the request is not sent a
        // second time.
        QCOMPARE(server.count("GET", base + "/me"), 1);

        // resume: a refused kept token answers false; a good one gives a session.
        QVERIFY(!awaitTask(api.resume("kept")));
        QVERIFY(!api.session());
        server.on("POST", base + "/auth/refresh",
                  FakeResponse::json(QJsonObject{{"accessToken", "a3"}, {"refreshToken", "r3"}}));
        QVERIFY(awaitTask(api.resume("kept")));
        QCOMPARE(api.session()->accessToken, QString("a3"));
        // resume() presents the token it was given, since at that point the client holds no
        // session of its own to take one from.
        QCOMPARE(server.requests("POST", base + "/auth/refresh").last().json().toObject()["refreshToken"],
                 QJsonValue("kept"));

        // logout: the session goes at once, the server is told with the old token.
        server.on("POST", base + "/auth/logout", FakeResponse::empty());
        awaitTask(api.logout());
        QVERIFY(!api.session());
        QCOMPARE(server.requests("POST", base + "/auth/logout").first().header("Authorization"),
                 QByteArray("Bearer a3"));
        // The logout is sent without an idempotency key, unlike the other changes a signed-in
        // client posts.
        QVERIFY(!server.requests("POST", base + "/auth/logout").first().hasHeader("Idempotency-Key"));

        // A refresh that cannot reach the server: resume fails and keeps no half session.
        server.on("POST", base + "/auth/refresh", FakeResponse::gatewayPage(503));
        // A gateway's 503 says nothing about the kept token. A refused token makes resume() answer
        // false; this one raises a failure instead, so the caller can tell a dead token from a
        // server that is away.
        QCOMPARE(failureOf<OfflineException>(api.resume("kept")).cause, QString("HTTP 503"));
        QVERIFY(!api.session());
    }

    void signInAnswers() {
        FakeServer server;
        QVERIFY(server.listen());
        server.on("POST", base + "/auth/login/second-factor",
                  FakeResponse::json(QJsonObject{
                      {"accessToken", "a"}, {"refreshToken", "r"}, {"mustChangePassword", true}}));
        CoreApi api(server.url(base));
        const Session s = awaitTask(api.loginWithCode("ch", "123456"));
        QVERIFY(s.mustChangePassword);
        const FakeRequest sent = server.requests().first();
        QCOMPARE(sent.json(), QJsonValue(QJsonObject{{"challenge", "ch"}, {"code", "123456"}}));
        // A login step has no session yet, so it goes without a token, but it still carries an
        // idempotency key like other posts.
        QVERIFY(!sent.hasHeader("Authorization"));
        QVERIFY(sent.hasHeader("Idempotency-Key"));
        // An answer with an access token of the wrong type must be refused before anything is
        // stored. The check after it shows the earlier session, with the token "a", still in
        // place.
        QVERIFY_THROWS_EXCEPTION(FormatException,
                                 api.accept(QJsonObject{{"accessToken", 5}, {"refreshToken", "r"}}));
        QCOMPARE(api.session()->accessToken, QString("a"));
    }
};

class CoreApiOfflineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void changingRequestIsSentTwiceWithOneKey() {
        FakeServer server;
        QVERIFY(server.listen());
        // Never answers within the (shortened) head limit: the server is as good as gone.
        server.on("POST", base + "/payments", FakeResponse::json(QJsonObject{}).delayHead(2000));
        server.on("GET", base + "/list", FakeResponse::json(QJsonObject{}).delayHead(2000));
        CoreApi api(server.url(base));
        // The answers are held back for 2000 ms, so limits of 150 ms make every send time out, and
        // the test does not have to sit through the client's usual limits.
        api.setTimeouts(150ms, 150ms);
        int asked = 0;
        // Counts how often the client asks for another route. It answers true, yet a failed call
        // asks only once: the count is 1 after the payment and 2 after the read.
        api.retryRoute = [&]() -> QCoro::Task<bool> {
            ++asked;
            co_return true;
        };
        QSignalSpy links(&api, &CoreApi::linkChanged);

        const auto e = failureOf<OfflineException>(api.post("/payments", QJsonObject{{"sum", "10.00"}}));
        QVERIFY(e.cause.contains("time-out"));
        const auto posts = server.requests("POST", base + "/payments");
        QCOMPARE(posts.size(), 2);
        QVERIFY(!posts[0].header("Idempotency-Key").isEmpty());
        // The same key on both sends lets the server see the second as a repeat of the first, so a
        // payment that did arrive is not made twice.
        QCOMPARE(posts[0].header("Idempotency-Key"), posts[1].header("Idempotency-Key"));
        QCOMPARE(asked, 1); // the route may change for later requests
        QCOMPARE(api.link(), TabroLink::offline);
        // Both sends of the payment failed, yet the link changed only once. The signal tells of a
        // change of state and not of each failure.
        QCOMPARE(links.size(), 1);

        failureOf<OfflineException>(api.get("/list", ApiQuery{{"q", "+7 701"}}));
        const auto gets = server.requests("GET", base + "/list");
        // A read is sent three times where a change is sent twice, and it carries no key, as
        // repeating it changes nothing on the server.
        QCOMPARE(gets.size(), 3);
        for (const FakeRequest& r : gets) {
            QVERIFY(!r.hasHeader("Idempotency-Key"));
            QCOMPARE(r.query.queryItemValue("q", QUrl::FullyDecoded), QString("+7 701"));
        }
        // The plus has to travel as %2B: many servers read a bare plus in a query as a space,
        // which would turn "+7 701" into " 7 701". The bytes on the wire are checked here because
        // decoding would hide the difference.
        QVERIFY(gets[0].rawTarget.endsWith("q=%2B7%20701"));
        QCOMPARE(asked, 2);
    }

    // Nothing listens at this address, so the connection is refused at once. With a hook that
    // answers false there is no other route, and the call must end as offline after asking once.
    void unreachableServerWithoutRouteChange() {
        CoreApi api(closedPortUrl());
        int asked = 0;
        api.retryRoute = [&]() -> QCoro::Task<bool> {
            ++asked;
            co_return false;
        };
        failureOf<OfflineException>(api.get("/list"));
        QCOMPARE(asked, 1);
        QCOMPARE(api.link(), TabroLink::offline);
    }

    // The status alone does not decide between a refusal and a lost server. A 503 or 504 whose
    // body is the server's own error object proves that the server was reached: ApiException and
    // an online link. The same 503 with a gateway's page means that nobody behind it answered:
    // OfflineException and an offline link.
    void gatewayAnswersAndTheLink() {
        FakeServer server;
        QVERIFY(server.listen());
        CoreApi api(server.url(base));
        QSignalSpy links(&api, &CoreApi::linkChanged);

        server.queue("GET", base + "/x", FakeResponse::error(503, "MAINTENANCE", "Сервер обновляется"));
        const auto refusal = failureOf<ApiException>(api.get("/x"));
        QCOMPARE(refusal.statusCode, 503);
        QCOMPARE(refusal.code, QString("MAINTENANCE"));
        QCOMPARE(api.link(), TabroLink::online);

        server.queue("GET", base + "/x", FakeResponse::gatewayPage(503));
        QCOMPARE(failureOf<OfflineException>(api.get("/x")).cause, QString("HTTP 503"));
        // The two requests counted are the refusal before and this one, so the gateway's page led
        // to no second send.
        QCOMPARE(server.count("GET", base + "/x"), 2); // a gateway answer is not repeated
        QCOMPARE(api.link(), TabroLink::offline);

        server.queue("GET", base + "/x", FakeResponse::error(504, "GATEWAY", "Нет ответа"));
        QCOMPARE(failureOf<ApiException>(api.get("/x")).statusCode, 504);
        QCOMPARE(api.link(), TabroLink::online);
        // The two changes are to offline at the gateway's page and back to online at the 504. The
        // first 503 signalled nothing, because the link was not offline then.
        QCOMPARE(links.size(), 2);
    }

    // Qt's client sends a request again by itself when its connection drops before an answer.
    // A change without an idempotency key (the token refresh, a bare POST through the client)
    // reaches the server once.
    void aChangeWithoutAKeyGoesOnceOnADroppedConnection() {
        FakeServer server;
        QVERIFY(server.listen());
        server.on("POST", base + "/auth/refresh", FakeResponse::dropped());
        server.on("POST", base + "/bare", FakeResponse::dropped());
        CoreApi api(server.url(base));
        QVERIFY_THROWS_EXCEPTION(OfflineException, awaitTask(api.resume("r1")));
        QCOMPARE(server.count("POST", base + "/auth/refresh"), 1);

        // This request goes straight to the HTTP client, past CoreApi and its keys and repeats, so
        // any second send counted here would come from the network layer itself.
        TabroHttpRequest bare;
        bare.method = "POST";
        bare.url = QUrl(server.url(base + "/bare"));
        bare.headers.append(TabroHeaders::value_type("Content-Type", "application/json"));
        bare.body = QByteArray("{\"sum\":\"10.00\"}");
        const TabroHttpAnswer answer = awaitTask(tabroFetch(api.client(), bare));
        // Status 0 stands for no HTTP answer at all. tabroFetch() reports this in the answer it
        // returns and does not throw as CoreApi does.
        QCOMPARE(answer.status, 0);
        QCOMPARE(server.count("POST", base + "/bare"), 1);
        QCOMPARE(server.requests("POST", base + "/bare").first().body, *bare.body);
    }

    // What a failed request tells the user: a change without an answer (a dropped connection,
    // a gateway's 503) may be done, one whose connection was refused never left; a read that
    // reached nobody is no connection, one through a gateway's 503 is the server away, not the
    // internet. In Russian and Kazakh.
    void lostAnswersAreToldForWhatTheyAre() {
        const Strings& ru = stringsFor(QStringLiteral("ru"));
        const Strings& kk = stringsFor(QStringLiteral("kk"));
        // If a Kazakh text were only a copy of the Russian one, the checks on messages below would
        // not notice, as they use Russian alone. These four comparisons cover that.
        QVERIFY(kk.outcomeUnknown() != ru.outcomeUnknown());
        QVERIFY(kk.serverUnavailable() != ru.serverUnavailable());
        QVERIFY(kk.delivery().refundUnanswered() != ru.delivery().refundUnanswered());
        QVERIFY(kk.delivery().correctionUnanswered() != ru.delivery().correctionUnanswered());
        FakeServer server;
        QVERIFY(server.listen());
        server.on("POST", base + "/drop", FakeResponse::dropped());
        server.on("POST", base + "/gate", FakeResponse::gatewayPage(503));
        server.on("GET", base + "/gate", FakeResponse::gatewayPage(503));
        CoreApi api(server.url(base));
        CoreApi nowhere(closedPortUrl());
        // Runs a call to its end and gives the text a user would see for its failure. The
        // exception is passed on inside the catch block, since std::current_exception() has
        // nothing to give outside it. A call that succeeds yields an empty text.
        const auto told = [&ru](QCoro::Task<QJsonValue>&& call) {
            try {
                awaitTask(std::move(call));
            } catch (...) {
                return errorMessage(std::current_exception(), ru);
            }
            return QString();
        };
        QCOMPARE(told(api.post("/drop")), ru.outcomeUnknown());
        QCOMPARE(told(api.post("/gate")), ru.outcomeUnknown());
        QCOMPARE(told(api.get("/gate")), ru.serverUnavailable());
        // The same change to a closed port is plainly offline: the connection was refused, so the
        // request never left and cannot have been carried out.
        QCOMPARE(told(nowhere.post("/drop")), ru.offline());
        QCOMPARE(told(nowhere.get("/drop")), ru.offline());

        // The server read the change and went away: the client's own second send and the
        // repeat are refused, yet the first one left.
        FakeServer gone;
        QVERIFY(gone.listen());
        // The server stops listening from within its own handler, after it has read the request.
        // Later sends then meet a refused connection, which by itself would read as offline.
        gone.on("POST", base + "/gone", [&gone](const FakeRequest&) {
            gone.close();
            return FakeResponse::dropped();
        });
        CoreApi goneApi(gone.url(base));
        // What counts is that one send reached the server, not how the last one failed. Saying
        // "offline" here could lead the user to enter a change again that had already been made.
        QCOMPARE(told(goneApi.post("/gone")), ru.outcomeUnknown());
        QCOMPARE(gone.count("POST", base + "/gone"), 1);
    }

    void headAndBodyLimits() {
        FakeServer server;
        QVERIFY(server.listen());
        const QJsonObject big{{"text", QString(4000, u'x')}};
        server.on("GET", base + "/slow-head", FakeResponse::json(big).delayHead(1500));
        server.on("GET", base + "/slow-body", FakeResponse::json(big).delayHead(200).stallBody(1500));
        server.on("GET", base + "/in-time", FakeResponse::json(big).delayHead(200).stallBody(200));
        // Head and body together take 300 + 250 = 550 ms, more than one limit of 400 ms, yet
        // neither wait passes it alone. The download must therefore arrive whole.
        server.on("GET", base + "/archive", FakeResponse::json(big).delayHead(300).stallBody(250));
        CoreApi api(server.url(base));
        // With 400 ms for each wait, a head after 1500 ms fails while "waiting". A head after 200
        // ms followed by a body stalled for 1500 ms fails while "reading". The word in the cause
        // tells which limit was hit.
        api.setTimeouts(400ms, 400ms);
        QVERIFY(failureOf<OfflineException>(api.get("/slow-head")).cause.contains("waiting"));
        QVERIFY(failureOf<OfflineException>(api.get("/slow-body")).cause.contains("reading"));
        // Each wait has its own limit: 200 ms + 200 ms stays within both.
        QCOMPARE(awaitTask(api.get("/in-time")).toObject(), big);
        // A download is cut only when it stops coming: its body may run past the head's limit.
        QCOMPARE(QJsonDocument::fromJson(awaitTask(api.download("/archive"))).object(), big);
        // The two time-outs came first; the answers after them have brought the link back to
        // online.
        QCOMPARE(api.link(), TabroLink::online);
    }
};

class CoreApiRequestTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An address the server moved is followed as the network library does by default: within
    // https or from http to https, never down to http.
    void movedAddressesAreFollowedSafely() {
        FakeServer server;
        QVERIFY(server.listen());
        server.on("GET", base + "/old", FakeResponse::empty(301).header("Location", server.url(base + "/new").toUtf8()));
        server.on("GET", base + "/new", FakeResponse::json(QJsonObject{{"moved", true}}));
        FakeServer secure(FakeServer::Scheme::Https);
        QVERIFY(secure.listen());
        secure.on("GET", base + "/down", FakeResponse::empty(302).header("Location", server.url(base + "/new").toUtf8()));

        CoreApi api(server.url(base));
        QCOMPARE(awaitTask(api.get("/old")).toObject()["moved"], QJsonValue(true));
        QCOMPARE(server.requests("GET", base + "/new").size(), 1);

        CoreApi pinned(secure.url(base));
        // The secure server's certificate is self-signed, so without the pin the request would
        // fail before the redirect was ever seen, and the test would pass for the wrong reason.
        pinned.useEdge(secure.url(base), FakeServer::certificateSha256());
        // Refused by the library before anything is asked there: no answer.
        failureOf<OfflineException>(pinned.get("/down"));
        // The one request counted is still the one from /old above; nothing was asked over plain
        // http after the step down.
        QCOMPARE(server.requests("GET", base + "/new").size(), 1);
    }

    void headersBodiesAndVersions() {
        FakeServer server;
        QVERIFY(server.listen());
        // One fallback answers by the end of the path: a text with a byte order mark, a bare JSON
        // number, or a plain object for the rest.
        server.setFallback([](const FakeRequest& r) {
            if (r.path.endsWith("/text"))
                return FakeResponse::text("\xEF\xBB\xBF"
                                          "Привет");
            if (r.path.endsWith("/number"))
                return FakeResponse::text("42", 200, "application/json");
            return FakeResponse::json(QJsonObject{{"ok", true}});
        });
        CoreApi api(server.url(base));
        api.acceptLanguage = [] { return QStringLiteral("kk, ru;q=0.5"); };
        signIn(api, "tok");

        // The id holds a slash, a space, a question mark and a hash, each of which would end or
        // split the segment if sent bare. "..x" goes out as it is, because three characters are
        // not folded as "." and ".." are.
        awaitTask(api.put(apiPath({"items", "a/b c?#", "..x"}), QJsonObject{{"name", "Соль"}}, 3));
        FakeRequest r = server.requests().last();
        QCOMPARE(r.method, QByteArray("PUT"));
        QCOMPARE(r.rawTarget, QByteArray("/api/v1/items/a%2Fb%20c%3F%23/..x"));
        QCOMPARE(r.path, QString("/api/v1/items/a/b c?#/..x"));
        for (const QString& bad : {QString(), QString("."), QString("..")})
            QVERIFY_THROWS_EXCEPTION(FormatException, apiPath({"items", bad, "post"}));
        QCOMPARE(apiQuery({{"q", "+7 701"}, {"a&b", "=/"}}), QString("q=%2B7%20701&a%26b=%3D%2F"));
        // The version 3 goes out in double quotes, as HTTP wants an entity tag in If-Match. The
        // text version "v7" below is quoted in the same way.
        QCOMPARE(r.header("If-Match"), QByteArray("\"3\""));
        QCOMPARE(r.header("Accept"), QByteArray("application/json"));
        QCOMPARE(r.header("X-Client"), QByteArray("tabro-business/0.1.0"));
        QCOMPARE(r.header("Accept-Language"), QByteArray("kk, ru;q=0.5"));
        QCOMPARE(r.header("Content-Type"), QByteArray("application/json; charset=utf-8"));
        QCOMPARE(r.header("Authorization"), QByteArray("Bearer tok"));
        QCOMPARE(r.json(), QJsonValue(QJsonObject{{"name", "Соль"}}));
        // 36 characters is the length of a UUID as text: 32 hexadecimal digits and 4 hyphens.
        QCOMPARE(QString::fromLatin1(r.header("Idempotency-Key")).size(), 36);

        awaitTask(api.patch("/items/1", QJsonObject{}, "v7"));
        QCOMPARE(server.requests().last().header("If-Match"), QByteArray("\"v7\""));
        // A post without a body still sends an empty JSON object, and without a version there must
        // be no If-Match header at all.
        awaitTask(api.post("/items"));
        QCOMPARE(server.requests().last().json(), QJsonValue(QJsonObject{}));
        QVERIFY(!server.requests().last().hasHeader("If-Match"));
        awaitTask(api.del("/items/1", QJsonObject{}, ApiQuery{{"reason", "a&b=c"}}));
        QCOMPARE(server.requests().last().query.queryItemValue("reason", QUrl::FullyDecoded),
                 QString("a&b=c"));
        // A draft goes out with the key its caller gives and not with a new one, so sending the
        // same draft again can carry the same key.
        awaitTask(api.postDraft("/drafts", QJsonObject{}, "draft-key"));
        QCOMPARE(server.requests().last().header("Idempotency-Key"), QByteArray("draft-key"));
        // A file's bytes are the body as they stand, with no JSON around them, and the content
        // type is the one the caller names.
        awaitTask(api.postFile("/files", "\x89PNG", "image/png", ApiQuery{{"kind", "slip"}}));
        r = server.requests().last();
        QCOMPARE(r.header("Content-Type"), QByteArray("image/png"));
        QCOMPARE(r.body, QByteArray("\x89PNG"));
        // A read has no body and changes nothing, so it has neither a content type nor a key.
        awaitTask(api.get("/list"));
        QVERIFY(!server.requests().last().hasHeader("Idempotency-Key"));
        QVERIFY(!server.requests().last().hasHeader("Content-Type"));

        // Text is decoded and loses its byte order mark, while download() at the end returns the
        // same answer byte for byte, mark included.
        QCOMPARE(awaitTask(api.getText("/text")), QString("Привет"));
        QCOMPARE(awaitTask(api.get("/number")), QJsonValue(42));
        QCOMPARE(awaitTask(api.download("/text")), QByteArray("\xEF\xBB\xBF"
                                                              "Привет"));
    }

    // Addresses and headers made once per path, token and language still follow each change:
    // a new base address, a new sign-in, another language, the same path with and without a query.
    void requestsFollowTheAddressTokenAndLanguage() {
        FakeServer first;
        FakeServer second;
        QVERIFY(first.listen());
        QVERIFY(second.listen());
        for (FakeServer* server : {&first, &second})
            server->setFallback([](const FakeRequest&) { return FakeResponse::json(QJsonObject{}); });
        CoreApi api(first.url(base));
        QString language = QStringLiteral("ru");
        // The client calls this for its requests, and the lambda holds the variable by reference,
        // so the assignment further down takes effect without setting the hook again.
        api.acceptLanguage = [&language] { return language; };
        signIn(api, "one");
        awaitTask(api.get("/items"));
        awaitTask(api.get("/items", ApiQuery{{"q", "соль"}}));
        awaitTask(api.get("/items"));
        QCOMPARE(first.count("GET", base + "/items"), 3);
        QCOMPARE(first.requests()[1].query.queryItemValue("q", QUrl::FullyDecoded), QString("соль"));
        // The third request has the same path as the second but no query; one kept from the call
        // before would show up here.
        QVERIFY(first.requests()[2].query.isEmpty());

        api.setBaseUrl(second.url(base));
        language = QStringLiteral("kk");
        signIn(api, "two");
        awaitTask(api.get("/items"));
        // The first server's count must stay at 3 after the switch. A full address kept from the
        // old base would send this request to the wrong server.
        QCOMPARE(first.count("GET", base + "/items"), 3);
        QCOMPARE(second.count("GET", base + "/items"), 1);
        const FakeRequest r = second.requests().last();
        QCOMPARE(r.header("Authorization"), QByteArray("Bearer two"));
        QCOMPARE(r.header("Accept-Language"), QByteArray("kk"));

        api.setBaseUrl(first.url(base));
        awaitTask(api.get("/items"));
        QCOMPARE(first.count("GET", base + "/items"), 4);
        // Back at the first address the token must be the current "two". Headers kept together
        // with the old address would bring "one" back.
        QCOMPARE(first.requests().last().header("Authorization"), QByteArray("Bearer two"));
    }

    void errorEnvelopes() {
        FakeServer server;
        QVERIFY(server.listen());
        CoreApi api(server.url(base));
        int moduleCalls = 0;
        // Counts how often the client reports that access was refused. Only the answers with
        // status 403 below may raise it.
        api.accessRefused = [&] { ++moduleCalls; };

        server.queue(
            "GET", base + "/e",
            FakeResponse::json(
                QJsonObject{{"error", QJsonObject{{"code", "FORBIDDEN"},
                                                  {"details", QJsonObject{{"rule", "MODULE_DISABLED"}}}}}},
                403)
                .header("x-correlation-id", "c-1"));
        // The error object has a code and details but no message. The message then stays empty,
        // the rule is taken from the details, and the correlation id comes from a response header,
        // not from the body.
        auto e = failureOf<ApiException>(api.get("/e"));
        QCOMPARE(e.code, QString("FORBIDDEN"));
        QCOMPARE(e.message, QString());
        QCOMPARE(e.rule(), std::optional<QString>("MODULE_DISABLED"));
        QCOMPARE(e.correlationId, std::optional<QString>("c-1"));
        QCOMPARE(QString::fromUtf8(e.what()), QString("ApiException(403 FORBIDDEN: )"));
        // The hook runs on a later turn of the event loop, once.
        QTRY_COMPARE(moduleCalls, 1);

        // A 500 with an HTML page is still an answer, so it becomes an ApiException with a general
        // code. That differs from a gateway's 503 page, which counts as no connection.
        server.queue("GET", base + "/e", FakeResponse::text("<html>oops</html>", 500, "text/html"));
        e = failureOf<ApiException>(api.get("/e"));
        QCOMPARE(e.code, QString("INTERNAL_ERROR"));
        QVERIFY(!e.correlationId);

        // An error object whose code is a number does not fit the expected form, so it is reported
        // as an answer that was not understood and not as a refusal with a made-up code.
        server.queue("GET", base + "/e",
                     FakeResponse::json(QJsonObject{{"error", QJsonObject{{"code", 7}}}}, 400));
        failureOf<FormatException>(api.get("/e"));

        server.queue("GET", base + "/e", FakeResponse::text("not json", 200, "application/json"));
        failureOf<FormatException>(api.get("/e"));
        // The bytes FF and FE never occur in UTF-8. Such a text must fail and not come back with
        // replacement characters in it.
        server.queue("GET", base + "/e", FakeResponse::text("\xFF\xFE", 200, "text/plain"));
        failureOf<FormatException>(api.getText("/e"));
        // The answers since the first refusal had status 500, 400 and 200, and none of them may
        // call the hook.
        QCOMPARE(moduleCalls, 1);

        // Any refusal makes the rights stale, a write's too.
        server.queue("POST", base + "/e",
                     FakeResponse::json(QJsonObject{{"error", QJsonObject{{"code", "FORBIDDEN"}}}}, 403));
        failureOf<ApiException>(api.post("/e", QJsonObject()));
        QTRY_COMPARE(moduleCalls, 2);
    }
};

class CoreApiAnswerLimitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The sizes turn on k64, which is 65536 bytes. An answer of exactly that size is taken, and
    // one byte more is refused. The refusal with status 500 is also expected to fail as
    // unreadable, because its error object is never read to the end.
    void oversizedAnswersFailClearly_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("chunked");
        QTest::addColumn<qint64>("limit");    // the client's; 0: the default
        QTest::addColumn<qint64>("ownLimit"); // the caller's own for a file; 0: none
        QTest::addColumn<bool>("taken");
        const qint64 k64 = 64 * 1024;
        QTest::newRow("at the limit") << "get" << 200 << k64 << false << k64 << qint64(0) << true;
        QTest::newRow("length over the limit")
            << "get" << 200 << k64 + 1 << false << k64 << qint64(0) << false;
        // An answer sent in chunks states no length beforehand, so it can only be refused by
        // counting the bytes as they come. The row above covers the other way, by the stated
        // length.
        QTest::newRow("chunks over the limit")
            << "get" << 200 << 3 * k64 << true << k64 << qint64(0) << false;
        QTest::newRow("a refusal over the limit")
            << "get" << 500 << 3 * k64 << true << k64 << qint64(0) << false;
        QTest::newRow("text over the limit") << "text" << 200 << 3 * k64 << true << k64 << qint64(0) << false;
        QTest::newRow("default limit")
            << "get" << 200 << CoreApi::defaultAnswerLimit + 1 << false << qint64(0) << qint64(0) << false;
        // The file has 196608 bytes, over the client's limit of 65536 but within its own of
        // 262144, so a limit given with the call replaces the client's. The next row lowers it to
        // 131072 and the same file is refused.
        QTest::newRow("a file within its own limit")
            << "bytes" << 200 << 3 * k64 << true << k64 << 4 * k64 << true;
        QTest::newRow("a file over its own limit")
            << "bytes" << 200 << 3 * k64 << true << k64 << 2 * k64 << false;
    }

    void oversizedAnswersFailClearly() {
        QFETCH(QString, call);
        QFETCH(int, status);
        QFETCH(qint64, size);
        QFETCH(bool, chunked);
        QFETCH(qint64, limit);
        QFETCH(qint64, ownLimit);
        QFETCH(bool, taken);
        FakeServer server;
        QVERIFY(server.listen());
        // A JSON text of exactly `size` bytes.
        FakeResponse answer =
            FakeResponse::text('"' + QByteArray(size - 2, 'x') + '"', status, "application/json");
        if (chunked)
            answer.inChunks();
        server.on("GET", base + "/big", answer);
        server.on("GET", base + "/small", FakeResponse::json(QJsonObject{{"ok", true}}));
        CoreApi api(server.url(base));
        // With 0 the limit is left untouched, so that row tries the client's default.
        if (limit > 0)
            api.setAnswerLimit(limit);
        // Makes the call named by the row and returns the size of what came. It holds the test's
        // variables by reference, which works because awaitTask() finishes the coroutine before
        // the test returns.
        const auto fetch = [&]() -> QCoro::Task<qint64> {
            if (call == "bytes") {
                auto bytesCall =
                    api.getBytes("/big", std::nullopt, ownLimit > 0 ? std::optional(ownLimit) : std::nullopt);
                co_return (co_await std::move(bytesCall)).size();
            }
            if (call == "text") {
                auto textCall = api.getText("/big");
                co_return (co_await std::move(textCall)).size();
            }
            auto jsonCall = api.get("/big");
            // The answer is a JSON text whose two quotes are gone after parsing; adding 2 gives
            // the number of bytes sent, which is what the row states.
            co_return (co_await std::move(jsonCall)).toString().size() + 2;
        };
        if (taken) {
            QCOMPARE(awaitTask(fetch()), size);
        } else {
            const FormatException failure = failureOf<FormatException>(fetch());
            QVERIFY2(failure.message.contains("larger than"), qPrintable(failure.message));
            // What the user sees: the answer was not understood.
            QCOMPARE(errorMessage(std::make_exception_ptr(failure), stringsFor("ru")),
                     stringsFor("ru").unclearAnswer());
        }
        // An answer that is too large did come from the server, so the link must stay online. The
        // small request after it shows that the same client goes on working.
        QCOMPARE(api.link(), TabroLink::online);
        QCOMPARE(awaitTask(api.get("/small")), QJsonValue(QJsonObject{{"ok", true}}));
    }

    void anEndlessAnswerStopsAtTheLimit() {
        FakeServer server;
        QVERIFY(server.listen());
        server.on("GET", base + "/endless", FakeResponse::endless(QByteArray(64 * 1024, '7')));
        CoreApi api(server.url(base));
        api.setAnswerLimit(1024 * 1024);
        api.setTimeouts(10s, 30s); // far beyond what reading up to the limit takes
        QVERIFY(failureOf<FormatException>(api.get("/endless")).message.contains("larger than"));
        // mostHeld() is the largest amount the client kept at one time. Checking the failure alone
        // would not notice a client that gathers far more than the limit before it gives up.
        QVERIFY2(api.client()->mostHeld() <= heldBound(1024 * 1024),
                 qPrintable(QString::number(api.client()->mostHeld())));
        QCOMPARE(api.link(), TabroLink::online);
    }

    // The server in another process writes as fast as the client's network thread reads, and this
    // thread is kept busy while the answer comes, as on a loaded machine: what the client holds
    // still stays within the limit plus one read. Also for a request with a body, whose exchange
    // starts on the event loop's next turn: it is kept busy right after that turn.
    void anEndlessAnswerFromAnotherProcessStaysWithinItsBound_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("GET") << QStringLiteral("GET");
        QTest::newRow("POST") << QStringLiteral("POST");
        QTest::newRow("POST with a key") << QStringLiteral("POST with a key");
    }
    void anEndlessAnswerFromAnotherProcessStaysWithinItsBound() {
        QFETCH(QString, how);
        QTemporaryDir dir;
        const QString portFile = dir.filePath("port");
        auto child = startChild("CoreApiChildren", "serveEndlessly", {{"PORT_FILE", portFile}});
        // Stops the child on every way out, including a QVERIFY that returns early; it would
        // otherwise go on serving. The guard is declared after the folder and the child, so it
        // runs before either of them is destroyed.
        const auto stopChild = qScopeGuard([&] {
            child->kill();
            child->waitForFinished(30000);
        });
        // The wait also ends when the child has stopped by itself. Opening the port file then
        // fails, and the child's output is shown without waiting out the full minute.
        QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo(portFile).size() > 0 || child->state() == QProcess::NotRunning,
                                  "the child server did not start", 60000);
        QFile port(portFile);
        QVERIFY2(port.open(QIODevice::ReadOnly), childOutput(*child).constData());
        const QString url = "http://127.0.0.1:" + QString::fromLatin1(port.readAll().trimmed()) + base;
        // Each limit gets a new client, so its highest amount starts from nothing and a larger
        // value from another limit cannot blur the check.
        for (const qint64 limit : {qint64(64 * 1024), qint64(1024 * 1024), qint64(3 * 1024 * 1024)}) {
            CoreApi api(url);
            api.setAnswerLimit(limit);
            api.setTimeouts(60s, 60s);
            const QJsonObject body{{"n", 1}};
            // The call has to be under way before this thread is blocked, so it is only started
            // here and awaited after the pause.
            auto endless = started(how == QLatin1String("GET")      ? api.get("/endless")
                                   : how == QLatin1String("POST") ? api.post("/endless", body)
                                                    : api.postDraft("/endless", body, QStringLiteral("k-1")));
            QCoreApplication::processEvents(); // the turn a request with a body starts in
            QThread::msleep(300); // busy elsewhere while the network thread reads
            bool refused = false;
            try {
                awaitTask(endless.wait());
            } catch (const FormatException& e) {
                // The reason is checked as well, since a FormatException for another cause would
                // not show that the limit was what stopped the answer.
                refused = e.message.contains("larger than");
            }
            QVERIFY(refused);
            QVERIFY2(api.client()->mostHeld() <= heldBound(limit),
                     qPrintable(QString::number(api.client()->mostHeld())));
        }
    }
};

class CoreApiOnceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Follows one name, "expense", through restarts. A 500 or no answer leaves open whether the
    // order was made, so the name keeps its key. A 409 is a clear answer and closes it. A key the
    // server has already seen marks the operation as recorded, and nothing is sent under that name
    // until it is released.
    void namedOperationAcrossRestarts() {
        TempSettings settings;
        const QString ini = settings.path() + "/prefs.ini";
        FakeServer server;
        QVERIFY(server.listen());
        const QString path = base + "/cash-orders";
        const auto keyOf = [&](int i) {
            return server.requests("POST", path).at(i).header("Idempotency-Key");
        };
        // Stands for a start of the program: a new client, new keys and a new store over the same
        // settings file. Only what was written to that file can pass from one run to the next.
        const auto program = [&]() {
            auto api = std::make_unique<CoreApi>(server.url(base));
            api->setTimeouts(150ms, 150ms);
            api->setKeys(std::make_shared<OperationKeys>(std::make_shared<PrefsStore>(ini)));
            awaitTask(api->keys()->signedIn("u1"));
            return api;
        };
        const QJsonObject body{{"sum", "100.00"}};

        auto api = program();
        server.queue("POST", path, FakeResponse::error(500, "INTERNAL_ERROR"));
        QCOMPARE(failureOf<ApiException>(api->postOnce("/cash-orders", body, "expense")).statusCode, 500);
        api = program(); // restart
        // Two late answers are queued because a change that gets no answer is sent twice. Each
        // takes 1500 ms against a limit of 150 ms.
        server.queue("POST", path, FakeResponse::json(QJsonObject{}).delayHead(1500));
        server.queue("POST", path, FakeResponse::json(QJsonObject{}).delayHead(1500));
        failureOf<OfflineException>(api->postOnce("/cash-orders", body, "expense"));
        api = program();
        server.queue("POST", path, FakeResponse::error(409, "CONFLICT"));
        QCOMPARE(failureOf<ApiException>(api->postOnce("/cash-orders", body, "expense")).statusCode, 409);
        // One send for the 500, two that timed out and one for the 409 make four, and all of them
        // must carry the key of the first.
        QCOMPARE(server.count("POST", path), 4);
        for (int i = 1; i < 4; ++i)
            QCOMPARE(keyOf(i), keyOf(0));

        // 409 closed the name: a new key, which the server says it has seen already.
        api = program();
        server.queue("POST", path, FakeResponse::error(422, "IDEMPOTENCY_KEY_REUSED"));
        OperationRecorded recorded =
            failureOf<OperationRecorded>(api->postOnce("/cash-orders", body, "expense"));
        QCOMPARE(recorded.name, QString("expense"));
        QCOMPARE(QString::fromUtf8(recorded.what()), QString("OperationRecorded(expense)"));
        // Index 4 is the fifth post, the first after the 409, so it must have a key of its own.
        QVERIFY(keyOf(4) != keyOf(0));
        api = program();
        // The mark was read back from the settings file, as this is a new start. The call fails
        // before it reaches the network, which the unchanged count of 5 shows.
        failureOf<OperationRecorded>(api->postOnce("/cash-orders", body, "expense"));
        QCOMPARE(server.count("POST", path), 5); // not sent at all

        // The failure itself carries the way to free the name. It came from the run before, yet
        // the release has to hold for the current one too, as the next post is accepted under a
        // new key.
        awaitTask(recorded.release());
        server.on("POST", path, FakeResponse::json(QJsonObject{{"id", "co-1"}}, 201));
        server.on("PUT", path, FakeResponse::json(QJsonObject{{"id", "co-1"}}));
        QCOMPARE(awaitTask(api->postOnce("/cash-orders", body, "expense")).toObject()["id"],
                 QJsonValue("co-1"));
        QVERIFY(keyOf(5) != keyOf(4));
        // Accepted: the name is free again.
        awaitTask(api->putOnce("/cash-orders", body, "expense"));
        // keyOf() looks at posts only, so the put is read from the end of the whole log. Its new
        // key shows that an accepted operation gives its name back.
        QVERIFY(server.requests().last().header("Idempotency-Key") != keyOf(5));
    }

    // The program is killed the moment its request has reached the server: at the next start the
    // name still has the key that request carried, and the name the server took before is free.
    void keyOnDiskWhenKilledRightAfterTheRequestLeft() {
        TempSettings settings;
        const QString ini = settings.path() + "/prefs.ini";
        FakeServer server;
        QVERIFY(server.listen());
        std::unique_ptr<QProcess> program;
        QByteArray firstKey;
        QByteArray secondKey;
        // The handler runs when a request arrives and notes its key. On the second one it kills
        // the child before any answer is returned, so the child cannot have stored anything after
        // the send. It holds the process pointer by reference, because the child is only started
        // below.
        server.on("POST", base + "/cash-orders", [&](const FakeRequest& r) {
            if (r.json()["n"] == QJsonValue("first"))
                firstKey = r.header("Idempotency-Key");
            else {
                secondKey = r.header("Idempotency-Key");
                program->kill();
            }
            return FakeResponse::json(QJsonObject{{"id", "co-1"}}, 201);
        });
        program = startChild("CoreApiChildren", "postTwice", {{"URL", server.url(base)}, {"INI", ini}});
        QTRY_VERIFY_WITH_TIMEOUT(program->state() == QProcess::NotRunning, 120000);
        // A killed process counts as a crash exit. A normal exit would mean that the child skipped
        // or failed its test before the second request arrived, and its output then says why.
        QVERIFY2(program->exitStatus() == QProcess::CrashExit, childOutput(*program).constData());
        QVERIFY(!firstKey.isEmpty() && !secondKey.isEmpty());

        auto keys = std::make_shared<OperationKeys>(std::make_shared<PrefsStore>(ini));
        awaitTask(keys->signedIn("u1"));
        // open() gives the key kept for a name, or a new one for a name that is free. "second" was
        // cut off without an answer and must still have its key; "first" was answered with 201 and
        // must get another.
        QCOMPARE(awaitTask(keys->open("second")).toLatin1(), secondKey);
        QVERIFY(awaitTask(keys->open("first")).toLatin1() != firstKey);
    }
};

// The part of the crash test that runs in another process, killed by the test.
class CoreApiChildren : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // In an ordinary run this slot is skipped; it does its work only in the process that
    // startChild() launches under this class and slot name. The first post is awaited to its end,
    // so its name is free again before the second one leaves.
    void postTwice() {
        if (!isChild("postTwice"))
            QSKIP("runs as another process of the crash test");
        CoreApi api(childValue("URL"));
        api.setKeys(std::make_shared<OperationKeys>(std::make_shared<PrefsStore>(childValue("INI"))));
        awaitTask(api.keys()->signedIn("u1"));
        awaitTask(api.postOnce("/cash-orders", QJsonObject{{"n", "first"}}, "first"));
        awaitTask(api.postOnce("/cash-orders", QJsonObject{{"n", "second"}}, "second"));
        QFAIL("this process is killed before the second answer");
    }

    // A server of an endless answer, until killed; its port goes to the file given.
    void serveEndlessly() {
        if (!isChild("serveEndlessly"))
            QSKIP("runs as another process of the test of an endless answer");
        FakeServer server;
        QVERIFY(server.listen());
        server.on("GET", base + "/endless", FakeResponse::endless(QByteArray(64 * 1024, '7')));
        server.on("POST", base + "/endless", FakeResponse::endless(QByteArray(64 * 1024, '7')));
        // QSaveFile puts the file in place only on commit(), with its whole content. The test that
        // waits for a size above 0 can therefore never read half a port number.
        QSaveFile port(childValue("PORT_FILE"));
        QVERIFY(port.open(QIODevice::WriteOnly));
        port.write(QByteArray::number(QUrl(server.url()).port()));
        QVERIFY(port.commit());
        // qWait() keeps the event loop turning, so the server goes on answering, where a plain
        // sleep would stop it. The wait is 86,400,000 ms, one day, which still fits into an int.
        QTest::qWait(24 * 3600 * 1000); // killed by the test
    }
};

class PinnedClientTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void selfSignedCertificateOnlyWithItsPin() {
        FakeServer server(FakeServer::Scheme::Https);
        QVERIFY(server.listen());
        server.on("GET", base + "/status", FakeResponse::json(QJsonObject{{"edge", true}}));
        const QString pin = FakeServer::certificateSha256();
        // A SHA-256 digest has 32 bytes, which makes 64 hexadecimal digits. The next check shows
        // that tabroPinOf() computes the same pin from the certificate's DER form.
        QCOMPARE(pin.size(), 64);
        QCOMPARE(tabroPinOf(FakeServer::certificate().toDer()), pin);

        CoreApi api(server.url(base));
        failureOf<OfflineException>(api.get("/status")); // normal verification refuses it

        api.useEdge(server.url(base), pin);
        QCOMPARE(api.pin(), std::optional<QString>(pin));
        QCOMPARE(awaitTask(api.get("/status")).toObject()["edge"], QJsonValue(true));

        QString wrong = pin;
        // Changes one digit to another hexadecimal digit that is sure to differ: an a becomes b,
        // anything else becomes a. The pin keeps its length and form, so only the comparison can
        // refuse it.
        wrong[0] = wrong[0] == u'a' ? u'b' : u'a';

        // A new client has no connection that was accepted under the right pin, so its request has
        // to go through the certificate check.
        CoreApi other(server.url(base));
        other.useEdge(server.url(base), wrong);
        failureOf<OfflineException>(other.get("/status"));

        // Back to the main server: the pin is gone.
        api.setBaseUrl(server.url(base));
        QVERIFY(!api.pin());
        // This client gets the pin and loses it again before its first request. Its refusal
        // therefore shows that the pin itself is gone, with no open connection that could hide it.
        CoreApi fresh(server.url(base));
        fresh.useEdge(server.url(base), pin);
        fresh.setBaseUrl(server.url(base));
        failureOf<OfflineException>(fresh.get("/status"));
    }

    void pinHoldsOnlyForItsHostAndPort() {
        FakeServer server(FakeServer::Scheme::Https);
        QVERIFY(server.listen());
        server.on("GET", "/ok", FakeResponse::json(QJsonObject{}));
        const QString pin = FakeServer::certificateSha256();
        const auto fetch = [](TabroPinnedClient& client, const QString& url) {
            TabroHttpRequest request;
            request.url = QUrl(url);
            return awaitTask(client.fetch(request));
        };
        // A port that is closed would also give status 0 and a connection error. Asking for SSL in
        // the error text makes sure that it was the certificate that was turned down.
        const auto refused = [](const TabroHttpAnswer& answer) {
            return !answer.ok && answer.status == 0 && answer.error == TabroHttpError::connection &&
                   answer.errorText.contains(QStringLiteral("SSL"), Qt::CaseInsensitive);
        };
        const QString direct = server.url("/ok");
        // Both addresses lead to the same server with the same certificate. Only the host name
        // differs from the one in the pin, and that must be enough for a refusal.
        const QString byName = QString(direct).replace("127.0.0.1", "localhost");
        TabroPinnedClient client;
        client.setPin(TabroPin{pin, "127.0.0.1", server.port()});
        const TabroHttpAnswer pinned = fetch(client, direct);
        QVERIFY(pinned.ok);
        QCOMPARE(pinned.status, 200);
        TabroPinnedClient otherHost;
        otherHost.setPin(TabroPin{pin, "127.0.0.1", server.port()});
        QVERIFY(refused(fetch(otherHost, byName)));
        TabroPinnedClient otherPort;
        // The pin names the next port while the request goes to the real one, so the right
        // certificate on the right host is still refused. Each case has its own client, so nothing
        // is carried over from the accepted request.
        otherPort.setPin(TabroPin{pin, "127.0.0.1", server.port() + 1});
        QVERIFY(refused(fetch(otherPort, direct)));
    }

    // Without the network module nothing can be sent: every request fails as unreachable, with
    // one warning, and nothing else breaks.
    void aMissingModuleMakesEveryRequestOffline() {
        FakeServer server;
        QVERIFY(server.listen());
        server.on("GET", base + "/status", FakeResponse::json(QJsonObject{}));
        QTemporaryDir empty;
        tabroSetNetworkFolder(empty.path());
        // The folder is a setting of the whole process, so it is put back on every way out; the
        // tests after this one would otherwise find no network either.
        const auto back = qScopeGuard([] { tabroSetNetworkFolder({}); });
        // The expected warning has to be announced before it is written. Qt Test also fails the
        // test if the announced message never comes, so this line checks the warning as well as
        // hiding it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^the network is not available: ")));
        CoreApi api(server.url(base));
        QCOMPARE(failureOf<OfflineException>(api.get("/status")).cause, QStringLiteral("the network is not available"));
        QCOMPARE(api.link(), TabroLink::offline);
        // A request that could not start must not stay counted as running.
        QCOMPARE(api.client()->inFlight(), 0);
        QCOMPARE(server.requests().size(), 0);
    }
};

TABRO_TEST(CoreApiTokenTest)
TABRO_TEST(CoreApiOfflineTest)
TABRO_TEST(CoreApiRequestTest)
TABRO_TEST(CoreApiAnswerLimitTest)
TABRO_TEST(CoreApiOnceTest)
TABRO_TEST(CoreApiChildren)
TABRO_TEST(PinnedClientTest)
#include "core_api_test.moc"
