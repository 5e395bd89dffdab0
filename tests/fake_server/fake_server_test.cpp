// The fake server's faults must really happen on the wire, or every test built on it lies.
#include "fake_server.h"
#include "test_main.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

namespace {
// Sends real requests through Qt's network client to a FakeServer and checks that delays, stalls,
// drops, held answers and gateway pages reach the client as such. Most tests register routes, call
// run(), and compare the Outcome it records: error, status, body, and the times of head and end.
// Tests with overlapping or held requests drive the replies themselves, because run() does not
// return until its request ends or its wait runs out. The server's request log is the second
// source of truth, showing what arrived.
struct Outcome {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
    QByteArray contentType;
    // Milliseconds since just before sending; -1 stays when no head arrived, which delayedHead
    // relies on.
    qint64 headAfterMs = -1;
    qint64 doneAfterMs = -1;
};

// Sends one request and spins the event loop until it finishes, so asynchronous replies read like
// plain calls. The request is taken by value, so the timeout set here does not leak into the
// caller's copy.
Outcome run(QNetworkAccessManager& net, QNetworkRequest request, const QByteArray& method = "GET",
            const QByteArray& body = {}, int transferTimeoutMs = 5000) {
    // When the transfer makes no progress for this long, Qt aborts it and the reply ends with
    // OperationCanceledError, the error the timeout tests expect.
    request.setTransferTimeout(transferTimeoutMs);
    Outcome out;
    QElapsedTimer clock;
    clock.start();
    QNetworkReply* reply = net.sendCustomRequest(request, method, body);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, [&] {
        // The signal can fire more than once for a reply; only the first time counts as the
        // arrival of the head.
        if (out.headAfterMs < 0)
            out.headAfterMs = clock.elapsed();
    });
    // Reading as data arrives keeps the part already received when the transfer is aborted later,
    // since an aborted reply is closed and can no longer be read.
    QObject::connect(reply, &QIODevice::readyRead, [&] { out.body += reply->readAll(); });
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // This ceiling lies above the default 5000 ms transfer timeout, so a silent server normally
    // ends in a network error first. If it does run out, the outcome is still filled from the
    // unfinished reply.
    if (!finished.wait(15000))
        qWarning("request did not finish");
    out.doneAfterMs = clock.elapsed();
    if (reply->isOpen())
        out.body += reply->readAll();
    out.error = reply->error();
    // Without a response head the attribute is an invalid variant, and toInt() turns it into 0.
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    reply->deleteLater();
    return out;
}
} // namespace

// The network client is shared by the tests, while each test builds its own server, so routes and
// request counts do not carry over.
class FakeServerTest : public QObject {
    Q_OBJECT
    QNetworkAccessManager _net;

private Q_SLOTS:
    void routesLogAndFallback() {
        FakeServer server;
        QVERIFY(server.listen());
        server.on("GET", "/api/v1/items/*", FakeResponse::json(QJsonObject{{"kind", "item"}}));
        // This path also matches the wildcard above; the exact route has to win.
        server.on("GET", "/api/v1/items/special", FakeResponse::json(QJsonObject{{"kind", "special"}}));
        // The route spells the query decoded, while the client below sends %2B for the plus and
        // %20 for the space. Both must come out as "+7 701" to match.
        server.on("GET", "/api/v1/search?q=+7 701", FakeResponse::json(QJsonObject{{"kind", "phone"}}));
        server.on("POST", "/api/v1/things", [](const FakeRequest& request) {
            return FakeResponse::json(QJsonObject{{"echo", request.json().toObject()}}, 201);
        });
        // A queued answer is used up by one request before the standing route takes over: three
        // calls below give 500, 200, 200.
        server.queue("GET", "/api/v1/once", FakeResponse::error(500, "INTERNAL_ERROR"));
        server.on("GET", "/api/v1/once", FakeResponse::json(QJsonObject{{"ok", true}}));

        QNetworkRequest item(QUrl(server.url("/api/v1/items/42")));
        item.setRawHeader("Idempotency-Key", "abc");
        QCOMPARE(run(_net, item).body, QByteArray(R"({"kind":"item"})"));
        QCOMPARE(run(_net, QNetworkRequest(QUrl(server.url("/api/v1/items/special")))).body,
                 QByteArray(R"({"kind":"special"})"));
        QCOMPARE(run(_net, QNetworkRequest(QUrl(server.url("/api/v1/search?q=%2B7%20701")))).body,
                 QByteArray(R"({"kind":"phone"})"));

        QNetworkRequest post(QUrl(server.url("/api/v1/things")));
        post.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        const Outcome created = run(_net, post, "POST", R"({"name":"Соль"})");
        QCOMPARE(created.status, 201);
        QCOMPARE(QJsonDocument::fromJson(created.body).object()["echo"].toObject()["name"].toString(), QString("Соль"));

        QCOMPARE(run(_net, QNetworkRequest(QUrl(server.url("/api/v1/once")))).status, 500);
        QCOMPARE(run(_net, QNetworkRequest(QUrl(server.url("/api/v1/once")))).status, 200);
        QCOMPARE(run(_net, QNetworkRequest(QUrl(server.url("/api/v1/once")))).status, 200);

        const Outcome missing = run(_net, QNetworkRequest(QUrl(server.url("/api/v1/nothing"))));
        QCOMPARE(missing.status, 404);
        QCOMPARE(QJsonDocument::fromJson(missing.body).object()["error"].toObject()["code"].toString(),
                 QString("NOT_FOUND"));

        // The log counts requests however they were answered, so the queued 500 is included with
        // the two standing answers.
        QCOMPARE(server.count("GET", "/api/v1/once"), 3);
        const FakeRequest first = server.requests().first();
        // Sent as "Idempotency-Key" and looked up in lower case, so the lookup must not depend on
        // the sender's spelling.
        QCOMPARE(first.header("idempotency-key"), QByteArray("abc"));
        QCOMPARE(first.path, QString("/api/v1/items/42"));
        const FakeRequest search = server.requests("GET", "/api/v1/search").first();
        QCOMPARE(search.query.queryItemValue("q", QUrl::FullyDecoded), QString("+7 701"));
        QCOMPARE(server.requests("POST", "/api/v1/things").first().json().toObject()["name"].toString(), QString("Соль"));
    }

    void delayedHead() {
        FakeServer server;
        QVERIFY(server.listen());
        server.on("GET", "/slow", FakeResponse::json(QJsonObject{{"ok", true}}).delayHead(400));
        const Outcome out = run(_net, QNetworkRequest(QUrl(server.url("/slow"))));
        QCOMPARE(out.error, QNetworkReply::NoError);
        // Allows 10 ms below the 400 ms delay for timer inaccuracy.
        QVERIFY2(out.headAfterMs >= 390, qPrintable(QString::number(out.headAfterMs)));

        // A client with a shorter limit gives up before the head arrives.
        server.on("GET", "/slower", FakeResponse::json(QJsonObject{}).delayHead(3000));
        const Outcome cut = run(_net, QNetworkRequest(QUrl(server.url("/slower"))), "GET", {}, 300);
        QCOMPARE(cut.error, QNetworkReply::OperationCanceledError);
        QCOMPARE(cut.headAfterMs, qint64(-1));
    }

    void stalledBody() {
        FakeServer server;
        QVERIFY(server.listen());
        const QByteArray body(2000, 'x');
        // The stall falls inside the body: the head and the first 1000 of 2000 bytes go out, and
        // the rest follows 400 ms later.
        server.on("GET", "/stall", FakeResponse::text(body).stallBody(400));
        const Outcome late = run(_net, QNetworkRequest(QUrl(server.url("/stall"))));
        QCOMPARE(late.error, QNetworkReply::NoError);
        QCOMPARE(late.body, body);
        // Measured from the head rather than from the start, so a delay before the head could not
        // pass for a stall in the body.
        QVERIFY(late.doneAfterMs - late.headAfterMs >= 350);

        // With -1 the second half never comes, so only the client's own 400 ms limit ends the
        // request.
        server.on("GET", "/never", FakeResponse::text(body).stallBody(-1));
        const Outcome never = run(_net, QNetworkRequest(QUrl(server.url("/never"))), "GET", {}, 400);
        QCOMPARE(never.error, QNetworkReply::OperationCanceledError);
        QVERIFY(never.headAfterMs >= 0);
        QCOMPARE(never.body, body.left(1000));
    }

    void droppedConnection() {
        FakeServer server;
        QVERIFY(server.listen());
        server.on("POST", "/drop", FakeResponse::dropped());
        const Outcome out = run(_net, QNetworkRequest(QUrl(server.url("/drop"))), "POST", "{}");
        // Zero means that no status line was received, which tells a drop from an HTTP error
        // answer.
        QCOMPARE(out.status, 0);
        QVERIFY2(out.error == QNetworkReply::RemoteHostClosedError || out.error == QNetworkReply::ConnectionRefusedError,
                 qPrintable(QString::number(out.error)));
        // Qt's client itself sends a request once more when the connection drops before any answer.
        QVERIFY(server.count("POST", "/drop") >= 1);
    }

    // Overlapping requests answer in the order the test releases them, whatever order they came in.
    void heldAnswersGoWhenReleased() {
        FakeServer server;
        QVERIFY(server.listen());
        FakeHold first, second;
        // Queued answers are handed out in order of arrival, so the first request gets n = 1 and
        // waits on the first hold, and the next gets n = 2 on the second.
        server.queue("GET", "/page", FakeResponse::json(QJsonObject{{"n", 1}}).held(first));
        server.queue("GET", "/page", FakeResponse::json(QJsonObject{{"n", 2}}).held(second));

        QStringList finished;
        const auto send = [&](const QString& name) {
            QNetworkReply* reply = _net.get(QNetworkRequest(QUrl(server.url("/page"))));
            QObject::connect(reply, &QNetworkReply::finished, reply, [&finished, name, reply] {
                finished << name + u':' + QString::fromUtf8(reply->readAll());
                reply->deleteLater();
            });
        };
        send(u"a"_qs);
        // Request a must have reached its hold before b is sent; otherwise the two could arrive in
        // either order and swap answers.
        QVERIFY(first.waitForRequest());
        send(u"b"_qs);
        QVERIFY(server.waitForRequest("GET", "/page", 2));
        QVERIFY(second.waitForRequest());
        QCOMPARE(first.waiting(), 1);
        QCOMPARE(second.waiting(), 1);

        second.release();
        // Comparing the whole list also shows that a has not finished, although it was sent first.
        QTRY_COMPARE_WITH_TIMEOUT(finished, QStringList{u"b:{\"n\":2}"_qs}, 10000);
        QCOMPARE(first.waiting(), 1);
        first.release();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 10000);
        QCOMPARE(finished.last(), u"a:{\"n\":1}"_qs);
        QCOMPARE(first.waiting(), 0);
    }

    // A gate on a standing route holds every request until it opens, then lets each later one
    // straight through; the connection serves its next request after the held answer.
    void aStandingRouteHeldAndOpened() {
        FakeServer server;
        QVERIFY(server.listen());
        FakeHold gate;
        server.on("GET", "/list", FakeResponse::json(QJsonObject{{"ok", true}}).held(gate));
        QNetworkReply* early = _net.get(QNetworkRequest(QUrl(server.url("/list"))));
        QVERIFY(gate.waitForRequest());
        // The request is known to be at the server by now, so an unfinished reply means the gate
        // is holding it, not that it is still on its way.
        QVERIFY(!early->isFinished());
        gate.release();
        QVERIFY(gate.released());
        QTRY_VERIFY_WITH_TIMEOUT(early->isFinished(), 10000);
        QCOMPARE(early->error(), QNetworkReply::NoError);
        early->deleteLater();

        const Outcome late = run(_net, QNetworkRequest(QUrl(server.url("/list"))));
        QCOMPARE(late.body, QByteArray(R"({"ok":true})"));
        QCOMPARE(gate.waiting(), 0);
    }

    // A server that goes while an answer is held closes the connection; releasing afterwards
    // touches nothing that is gone.
    void aHeldAnswerOutlivedByItsServer() {
        // Declared outside the inner block so that it outlives the server, which is destroyed at
        // the closing brace with the answer still held.
        FakeHold gate;
        QNetworkReply* reply = nullptr;
        {
            FakeServer server;
            QVERIFY(server.listen());
            server.on("GET", "/x", FakeResponse::json(QJsonObject{}).held(gate));
            reply = _net.get(QNetworkRequest(QUrl(server.url("/x"))));
            // Without this wait the server could go before the request arrived, and the test would
            // show a failed connection instead of a held answer being cut off.
            QVERIFY(gate.waitForRequest());
        }
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
        QVERIFY(reply->error() != QNetworkReply::NoError);
        gate.release();
        reply->deleteLater();
    }

    // The wait for a request returns as soon as it is logged, and gives up at its ceiling.
    void waitingForARequest() {
        FakeServer server;
        QVERIFY(server.listen());
        server.on("POST", "/w", FakeResponse::empty());
        QNetworkRequest post(QUrl(server.url("/w")));
        post.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = _net.post(post, QByteArray("{}"));
        QVERIFY(server.waitForRequest("POST", "/w"));
        QCOMPARE(server.count("POST", "/w"), 1);
        QVERIFY(server.waitForRequest("POST", "/w"));  // already there: at once
        // Only one request was sent, so waiting for a second must fail once the 300 ms are over.
        QVERIFY(!server.waitForRequest("POST", "/w", 2, 300));
        // This hold belongs to no route, so no request can ever reach it.
        QVERIFY(!FakeHold().waitForRequest(300));
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
        reply->deleteLater();
    }

    void gatewayPages_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("502") << 502;
        QTest::newRow("503") << 503;
        QTest::newRow("504") << 504;
    }
    void gatewayPages() {
        QFETCH(int, status);
        FakeServer server;
        QVERIFY(server.listen());
        server.on("GET", "/gw", FakeResponse::gatewayPage(status));
        const Outcome out = run(_net, QNetworkRequest(QUrl(server.url("/gw"))));
        QCOMPARE(out.status, status);
        QVERIFY(out.contentType.startsWith("text/html"));
        QVERIFY(out.body.contains("<html>"));
        // The page must carry its own code in the text, for example "502" for the first row.
        QVERIFY(out.body.contains(QByteArray::number(status)));
    }

    void httpsWithTheTestCertificate() {
        FakeServer server(FakeServer::Scheme::Https);
        QVERIFY(server.listen());
        server.on("GET", "/secure", FakeResponse::json(QJsonObject{{"ok", true}}));
        // A SHA-256 digest has 32 bytes, which makes 64 hexadecimal digits.
        QCOMPARE(FakeServer::certificateSha256().size(), 64);

        // Normal verification refuses the self-signed certificate.
        const Outcome refused = run(_net, QNetworkRequest(QUrl(server.url("/secure"))));
        QCOMPARE(refused.error, QNetworkReply::SslHandshakeFailedError);

        // Accepting exactly that certificate lets the request through.
        QNetworkRequest request(QUrl(server.url("/secure")));
        QNetworkReply* reply = _net.get(request);
        // The errors must be ignored while this signal is being handled; once the handler returns
        // without doing so, the handshake fails. A certificate with another digest therefore still
        // ends in an error.
        QObject::connect(reply, &QNetworkReply::sslErrors, reply, [reply](const QList<QSslError>& errors) {
            const QString pin = QString::fromLatin1(reply->sslConfiguration().peerCertificate().digest(QCryptographicHash::Sha256).toHex());
            if (pin == FakeServer::certificateSha256())
                reply->ignoreSslErrors(errors);
        });
        QSignalSpy done(reply, &QNetworkReply::finished);
        QVERIFY(done.wait(10000));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->readAll(), QByteArray(R"({"ok":true})"));
        reply->deleteLater();
        // Two requests were attempted, but the refused one failed in the handshake, before any
        // HTTP was sent, so the log holds one.
        QCOMPARE(server.count("GET", "/secure"), 1);
    }
};

TABRO_TEST(FakeServerTest)
#include "fake_server_test.moc"
