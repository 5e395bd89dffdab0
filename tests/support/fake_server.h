#pragma once
// A real HTTP and HTTPS server on 127.0.0.1 for tests and the local stand-in server:
// routes by method and path, scripted answers and faults, and a log of every request.

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <memory>

class QTcpServer;

// A gate the test opens: an answer held at it waits, once its request has come, until the test
// calls release(). Copies share one gate, so a test keeps a handle and scripts the answer with
// another. Separate gates let a test answer overlapping requests in the order it means.
class FakeHold {
public:
    FakeHold();
    // Sends every answer waiting here, in the order their requests came; any request that comes
    // later is answered at once.
    void release();
    bool released() const;
    // Requests that came and wait here now.
    int waiting() const;
    // Runs the event loop until a request waits here or the gate is open; false after the
    // ceiling.
    bool waitForRequest(int timeoutMs = 30000) const;

    struct State;  // what the copies share; the server's connections wait in it

private:
    friend struct FakeResponse;
    std::shared_ptr<State> _state;
};

struct FakeRequest {
    QByteArray method;
    QString path;  // decoded path, without the query
    QUrlQuery query;
    QByteArray rawTarget;  // the request target as sent
    QMap<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;

    QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
    bool hasHeader(const QByteArray& name) const { return headers.contains(name.toLower()); }
    QJsonValue json() const;  // undefined when the body is not JSON
};

struct FakeResponse {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int headDelayMs = 0;  // wait before the status line
    int bodyStallMs = 0;  // send half the body, wait, then the rest; -1: never the rest
    bool drop = false;    // close the connection without any answer
    bool chunked = false; // the body in chunks, without a length
    QByteArray endlessPiece;  // chunked: this piece again and again until the client goes away
    std::shared_ptr<FakeHold::State> holdAt;  // answered only once this gate is open

    FakeResponse& header(const QByteArray& name, const QByteArray& value);
    FakeResponse& delayHead(int ms);
    FakeResponse& stallBody(int ms);
    FakeResponse& inChunks();
    // Waits at the gate until the test releases it.
    FakeResponse& held(const FakeHold& gate);

    static FakeResponse json(const QJsonValue& body, int status = 200);
    static FakeResponse text(const QByteArray& body, int status = 200, const QByteArray& type = "text/plain");
    static FakeResponse empty(int status = 204);
    // The error envelope of the server: {"error": {"code", "message", ...}}.
    static FakeResponse error(int status, const QString& code, const QString& message = {});
    // A gateway's own HTML page (502, 503, 504), not the server's JSON.
    static FakeResponse gatewayPage(int status);
    static FakeResponse dropped();
    // A 200 whose chunked body never ends.
    static FakeResponse endless(const QByteArray& piece, const QByteArray& type = "application/json");
};

using FakeHandler = std::function<FakeResponse(const FakeRequest&)>;

class FakeServer : public QObject {
    Q_OBJECT
public:
    enum class Scheme { Http, Https };

    explicit FakeServer(Scheme scheme = Scheme::Http, QObject* parent = nullptr);
    ~FakeServer() override;

    // Listens on 127.0.0.1 at the given port, or a free one when 0.
    bool listen(quint16 port = 0);
    void close();
    quint16 port() const;
    Scheme scheme() const { return _scheme; }
    // "http://127.0.0.1:<port>" (or https) followed by prefix, e.g. "/api/v1".
    QString url(const QString& prefix = {}) const;

    // Routes: a path segment "*" matches any one segment, a trailing "**" any rest;
    // "?a=b" after the path requires those query items. Later routes win over earlier ones.
    void on(const QByteArray& method, const QString& route, FakeResponse response);
    void on(const QByteArray& method, const QString& route, FakeHandler handler);
    // One-shot answers, used up in order before the standing route of the same method and path.
    void queue(const QByteArray& method, const QString& route, FakeResponse response);
    // Answers every request no route takes; without it such a request gets a JSON 404.
    void setFallback(FakeHandler handler);

    const QList<FakeRequest>& requests() const { return _log; }
    QList<FakeRequest> requests(const QByteArray& method, const QString& path) const;
    int count(const QByteArray& method, const QString& path) const;
    // Runs the event loop until the log holds at least `count` requests of this method and path
    // (the answer scripted for the last one has been chosen by then); false after the ceiling.
    bool waitForRequest(const QByteArray& method, const QString& path, int count = 1, int timeoutMs = 30000) const;
    void clearLog() { _log.clear(); }
    // A long-running server keeps no log.
    void setKeepLog(bool keep) { _keepLog = keep; }

    // The certificate every HTTPS fake server presents (made once per process, for 127.0.0.1).
    static QSslCertificate certificate();
    static QSslKey privateKey();
    // Lower-case hex SHA-256 of the certificate's DER bytes.
    static QString certificateSha256();

Q_SIGNALS:
    void requestReceived(const FakeRequest& request);

private:
    struct Route;
    struct Connection;
    friend struct Connection;

    FakeResponse answer(const FakeRequest& request);
    void accept(qintptr descriptor);

    Scheme _scheme;
    std::unique_ptr<QTcpServer> _server;
    QList<std::shared_ptr<Route>> _routes;
    FakeHandler _fallback;
    QList<FakeRequest> _log;
    bool _keepLog = true;
};
