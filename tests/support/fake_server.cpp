/*
 * Answers HTTP/1.1 requests on loopback, plain or over TLS, with responses a test sets up
 * beforehand. Each accepted descriptor becomes a socket owned by the server, and the connection
 * object on it cuts requests out of the incoming bytes, logs them, signals them, asks answer() for
 * a response and writes it before it takes the next one. answer() tries queued one-time responses
 * first, then standing handlers, then the fallback, then a 404. A gate can keep responses back: it
 * shares its state with them and sends them when released. Everything runs on the event loop, so a
 * test must keep the loop running, as the waitForRequest() calls do.
 */
#include "fake_server.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace {

// A status missing here still gets a non-empty phrase, so the status line stays well formed
// whatever number a test picks.
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 409: return "Conflict";
    case 412: return "Precondition Failed";
    case 422: return "Unprocessable Entity";
    case 423: return "Locked";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Status";
    }
}

// Both members stay null when the certificate could not be made; listen() looks at the certificate
// to find that out.
struct TestIdentity {
    QSslCertificate certificate;
    QSslKey key;
};

// Made with the openssl command once per process: a P-256 key and a self-signed
// certificate for 127.0.0.1 and localhost.
const TestIdentity& identity() {
    // The first caller pays for the openssl run, and later calls return the same pair. A failure
    // is kept too: it is not tried again in this process.
    static const TestIdentity made = [] {
        TestIdentity out;
        // The directory and both files go when this lambda returns, so the certificate and key
        // have to be read into memory before that.
        QTemporaryDir dir;
        const QString keyPath = dir.filePath(QStringLiteral("key.pem"));
        const QString certPath = dir.filePath(QStringLiteral("cert.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                       QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                       QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), certPath, QStringLiteral("-days"),
                       QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")});
        // waitForFinished() is also false when openssl could not be started, so a machine without
        // the command ends up here as well.
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
            qWarning("fake server: openssl could not make the test certificate: %s", openssl.readAllStandardError().constData());
            return out;
        }
        QFile cert(certPath), key(keyPath);
        if (cert.open(QIODevice::ReadOnly))
            out.certificate = QSslCertificate(cert.readAll(), QSsl::Pem);
        if (key.open(QIODevice::ReadOnly))
            out.key = QSslKey(key.readAll(), QSsl::Ec, QSsl::Pem);
        return out;
    }();
    return made;
}

// Passes on the bare descriptor instead of letting QTcpServer build its own QTcpSocket, because
// accept() has to choose between a plain and a TLS socket.
class Listener : public QTcpServer {
public:
    explicit Listener(std::function<void(qintptr)> accept) : _accept(std::move(accept)) {}

protected:
    void incomingConnection(qintptr descriptor) override { _accept(descriptor); }

private:
    std::function<void(qintptr)> _accept;
};

// One chunk of a chunked body: the size in hex, the bytes, a line end. 65536 bytes are announced
// as "10000". An empty piece would come out as "0" and two line ends, which is the end of the
// body, so callers pass pieces with content.
QByteArray chunkFrame(const QByteArray& piece) {
    return QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
}

// Empty parts are dropped, so a leading, trailing or doubled slash makes no difference: "/a//b/"
// and "/a/b" both give two segments.
QStringList segmentsOf(const QString& path) {
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// Runs the event loop until done() holds; false once the ceiling has passed. It sleeps until the
// next event (the socket that brings the awaited request, or the ceiling's own timer), so it
// returns as soon as that request has been read.
bool runUntil(const std::function<bool()>& done, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs, Qt::PreciseTimer);
    // A coarse timer may fire a little before the deadline; the loop would then sleep with no
    // timer left until some unrelated event (an idle connection's close, two minutes later).
    // So the ceiling is precise and armed again for whatever time is left.
    QTimer ceiling;
    ceiling.setSingleShot(true);
    ceiling.setTimerType(Qt::PreciseTimer);
    while (!done()) {
        // Checked after done(), so a condition that already holds gives true even with a timeout
        // of 0.
        if (deadline.hasExpired())
            return false;
        if (!ceiling.isActive())
            ceiling.start(int(std::max<qint64>(1, deadline.remainingTime())));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // processEvents() leaves deleteLater() objects alone when called from the loop level they
        // were posted at, so closed sockets would pile up during a long wait without this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace

// Shared by the gate and the responses held at it. Once released is set nothing clears it: a gate
// opens once and stays open.
struct FakeHold::State {
    bool released = false;
    std::vector<std::function<void()>> waiting;
};

FakeHold::FakeHold() : _state(std::make_shared<State>()) {}

void FakeHold::release() {
    // Set before the waiting answers are sent, so a request that arrives from here on passes
    // straight through instead of joining a list nobody will empty again.
    _state->released = true;
    // A released answer may let its connection read the next request, which may be held here
    // too: that one goes at once, so take the list first.
    const auto ready = std::exchange(_state->waiting, {});
    for (const auto& send : ready)
        send();
}

bool FakeHold::released() const {
    return _state->released;
}

// An answer whose client has hung up still counts until release(), as nothing takes it off the
// list earlier.
int FakeHold::waiting() const {
    return static_cast<int>(_state->waiting.size());
}

// Also true at once when the gate is already released, even if no request ever came. The copy of
// the state keeps it alive should the gate itself go while the loop runs.
bool FakeHold::waitForRequest(int timeoutMs) const {
    const auto state = _state;
    return runUntil([state] { return state->released || !state->waiting.empty(); }, timeoutMs);
}

// Undefined stands for a body that does not parse, an empty one included, so a test can tell it
// from a real JSON null.
QJsonValue FakeRequest::json() const {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return QJsonValue(QJsonValue::Undefined);
    if (doc.isObject())
        return doc.object();
    if (doc.isArray())
        return doc.array();
    return QJsonValue(QJsonValue::Undefined);
}

// Appends and never replaces: the same name given twice is sent twice, in the order given.
FakeResponse& FakeResponse::header(const QByteArray& name, const QByteArray& value) {
    headers.append({name, value});
    return *this;
}

FakeResponse& FakeResponse::delayHead(int ms) {
    headDelayMs = ms;
    return *this;
}

// Sends half the body, waits, then sends the rest; a negative time means the rest never comes. It
// has no effect on a chunked body or on one shorter than two bytes.
FakeResponse& FakeResponse::stallBody(int ms) {
    bodyStallMs = ms;
    return *this;
}

FakeResponse& FakeResponse::inChunks() {
    chunked = true;
    return *this;
}

// Takes a share of the gate's state, so the response may outlive the gate object. If the gate is
// open by the time the request comes, the answer is not held.
FakeResponse& FakeResponse::held(const FakeHold& gate) {
    holdAt = gate._state;
    return *this;
}

// The chunked flag makes the head announce no length, and respond() never writes the closing
// chunk, so the client sees a body without end. With an empty piece it would be an ordinary empty
// chunked answer.
FakeResponse FakeResponse::endless(const QByteArray& piece, const QByteArray& type) {
    FakeResponse out = text({}, 200, type);
    out.chunked = true;
    out.endlessPiece = piece;
    return out;
}

FakeResponse FakeResponse::json(const QJsonValue& body, int status) {
    FakeResponse out;
    out.status = status;
    out.header("Content-Type", "application/json; charset=utf-8");
    // QJsonDocument holds only an object or an array, so a bare value is wrapped in an array and
    // the brackets are cut off again: 5 becomes "[5]", then "5]", then "5".
    if (body.isObject())
        out.body = QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
    else if (body.isArray())
        out.body = QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact);
    else
        out.body = QJsonDocument(QJsonArray{body}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    return out;
}

FakeResponse FakeResponse::text(const QByteArray& body, int status, const QByteArray& type) {
    FakeResponse out;
    out.status = status;
    out.header("Content-Type", type);
    out.body = body;
    return out;
}

// Carries no headers of its own; respond() adds a Content-Length of 0, so the client does not wait
// for a body.
FakeResponse FakeResponse::empty(int status) {
    FakeResponse out;
    out.status = status;
    return out;
}

// The body is {"error": {"code": ..., "message": ...}}, with the message left out altogether when
// it is empty.
FakeResponse FakeResponse::error(int status, const QString& code, const QString& message) {
    QJsonObject error{{QStringLiteral("code"), code}};
    if (!message.isEmpty())
        error.insert(QStringLiteral("message"), message);
    return json(QJsonObject{{QStringLiteral("error"), error}}, status);
}

// An HTML error in place of the JSON one that error() gives, for clients that must cope with a
// body they cannot parse as JSON. For 502 the title and heading read "502 Bad Gateway".
FakeResponse FakeResponse::gatewayPage(int status) {
    const QByteArray title = QByteArray::number(status) + ' ' + reasonPhrase(status);
    return text("<html>\r\n<head><title>" + title + "</title></head>\r\n<body>\r\n<center><h1>" + title +
                    "</h1></center>\r\n<hr><center>nginx</center>\r\n</body>\r\n</html>\r\n",
                status, "text/html");
}

// Closes the connection without a byte of answer. A gate still holds it first, but a head delay is
// ignored, since respond() drops before it looks at the delay.
FakeResponse FakeResponse::dropped() {
    FakeResponse out;
    out.drop = true;
    return out;
}

// Either a standing route with a handler, or a queue-only one whose handler is empty; queue() adds
// only to the second kind. The route text is kept as given, because queue() finds its entry by
// comparing it.
struct FakeServer::Route {
    QByteArray method;
    QString route;
    QStringList segments;
    QList<QPair<QString, QString>> query;
    FakeHandler handler;
    std::deque<FakeResponse> queued;

    bool matches(const FakeRequest& request) const {
        if (method != request.method)
            return false;
        const QStringList path = segmentsOf(request.path);
        qsizetype i = 0;
        for (; i < segments.size(); ++i) {
            // Leaves i short of the end, which is how the length check below knows to let a longer
            // path through. Segments written after "**" are never compared.
            if (segments[i] == QLatin1String("**"))
                break;
            if (i >= path.size() || (segments[i] != QLatin1String("*") && segments[i] != path[i]))
                return false;
        }
        if (i == segments.size() && path.size() != segments.size())
            return false;
        for (const auto& [key, value] : query) {
            if (!request.query.hasQueryItem(key) ||
                request.query.queryItemValue(key, QUrl::FullyDecoded) != value)
                return false;
        }
        return true;
    }
};

// One client connection: reads requests one after another and answers each in turn.
struct FakeServer::Connection : QObject {
    // A child of its socket, which deletes itself on disconnect, so the connection goes with it.
    // Callbacks that may run later therefore hold a QPointer or use this object as their context.
    Connection(FakeServer* server, QTcpSocket* socket) : QObject(socket), _server(server), _socket(socket) {
        connect(socket, &QIODevice::readyRead, this, &Connection::process);
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        // A client that gives up on a held answer after this long has met its own time limit:
        // the test waited for something the held answer was keeping back, and lost that time.
        connect(socket, &QAbstractSocket::disconnected, this, [this] {
            // The clock is valid only while an answer is held, so an ordinary disconnect says
            // nothing.
            if (_heldSince.isValid() && _heldSince.elapsed() >= 10000)
                qWarning("fake server: the client gave up on the held answer to %s after %lld ms",
                         _heldWhat.constData(), static_cast<long long>(_heldSince.elapsed()));
        });
    }

    void process() {
        // Bytes are taken in even while an answer is pending; they wait in the buffer until
        // finish() calls this again.
        _buffer += _socket->readAll();
        while (!_busy) {
            FakeRequest request;
            if (!parse(request))
                return;
            // Logged first, then signalled, then answered: a slot or handler already finds the
            // request in the log, and a directly connected slot can still add a route for this
            // very request.
            if (_server->_keepLog)
                _server->_log.append(request);
            Q_EMIT _server->requestReceived(request);
            _heldWhat = request.method + ' ' + request.rawTarget;
            // An answer written in full at once clears _busy before this returns, so the loop goes
            // on to the next request in the buffer. A held, delayed or stalled one leaves it set
            // and ends the loop.
            respond(_server->answer(request));
        }
    }

    // Takes one complete request off the buffer; false while it is still arriving.
    bool parse(FakeRequest& request) {
        // Nothing leaves the buffer until the whole request is there, so each false return costs
        // nothing: the next call starts again from the first byte with a fresh request.
        const qsizetype headEnd = _buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return false;
        const QList<QByteArray> lines = _buffer.left(headEnd).split('\n');
        const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
        // value() gives an empty array for a missing part, so a short start line does not read
        // past the list.
        request.method = start.value(0);
        request.rawTarget = start.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            // Names are stored in lower case, which is why the lookups below ask for them that
            // way. A line without a name before the colon is skipped.
            if (colon > 0)
                request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
        qsizetype at = headEnd + 4;
        if (request.header("transfer-encoding").toLower().contains("chunked")) {
            QByteArray body;
            for (;;) {
                const qsizetype lineEnd = _buffer.indexOf("\r\n", at);
                if (lineEnd < 0)
                    return false;
                bool ok = false;
                // The size is hex, and an extension after ";" is cut off: "1a;x=1" means 26 bytes.
                const qsizetype size = _buffer.mid(at, lineEnd - at).split(';').value(0).trimmed().toLongLong(&ok, 16);
                if (!ok)
                    return false;
                at = lineEnd + 2;
                if (size == 0) {
                    // Without trailers the closing empty line begins right here, so the search
                    // finds it at once and the request ends two bytes further on.
                    const qsizetype trailerEnd = _buffer.indexOf("\r\n", at);
                    if (trailerEnd < 0)
                        return false;
                    at = trailerEnd + 2;
                    break;
                }
                // The two extra bytes are the line end after the data: a chunk of 5 needs 7 bytes
                // in the buffer before it can be taken.
                if (_buffer.size() < at + size + 2)
                    return false;
                body += _buffer.mid(at, size);
                at += size + 2;
            }
            request.body = body;
        } else {
            // An empty value converts to 0, so a request that announces no body is complete as
            // soon as its head is.
            const qsizetype length = request.header("content-length").toLongLong();
            if (_buffer.size() < at + length)
                return false;
            request.body = _buffer.mid(at, length);
            at += length;
        }
        // Removes just this request; bytes of a following one sent along with it stay for the next
        // round.
        _buffer.remove(0, at);
        const qsizetype question = request.rawTarget.indexOf('?');
        // Decoded before routes split it, so "%2F" inside an id counts as a slash: "/things/a%2Fb"
        // has three segments. Tests compare this decoded path, without the query.
        request.path = QUrl::fromPercentEncoding(question < 0 ? request.rawTarget : request.rawTarget.left(question));
        if (question >= 0)
            request.query = QUrlQuery(QString::fromLatin1(request.rawTarget.mid(question + 1)));
        return true;
    }

    // The order is gate, drop, head delay, body. A held answer comes through here twice, the
    // second time as a copy without its gate.
    void respond(const FakeResponse& response) {
        _heldSince.invalidate();
        if (response.holdAt && !response.holdAt->released) {
            // Nothing else is read on this connection until the held answer has gone, as a
            // server busy with a request would do.
            _busy = true;
            _heldSince.start();
            FakeResponse later = response;
            // The gate's list is about to own this copy. If the copy still owned the gate, the two
            // would keep each other alive whenever a gate is never released.
            later.holdAt.reset();
            // The gate outlives a connection the client closed meanwhile.
            QPointer<Connection> connection = this;
            response.holdAt->waiting.push_back([connection, later] {
                if (connection)
                    connection->respond(later);
            });
            return;
        }
        if (response.drop) {
            _socket->abort();
            return;
        }
        _busy = true;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
        // A Content-Length set by the test is sent as it stands, so it may differ from the size of
        // the body that follows.
        bool hasLength = false;
        for (const auto& [name, value] : response.headers) {
            head += name + ": " + value + "\r\n";
            hasLength = hasLength || name.compare("content-length", Qt::CaseInsensitive) == 0;
        }
        if (response.chunked)
            head += "Transfer-Encoding: chunked\r\n";
        else if (!hasLength)
            head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        head += "Connection: keep-alive\r\n\r\n";

        QPointer<QTcpSocket> socket = _socket;
        auto finish = [this, socket] {
            if (!socket)
                return;
            _busy = false;
            // Goes through the event loop instead of calling process() directly, since process()
            // may be the caller further up the stack. If its loop has already emptied the buffer
            // by then, the extra call finds nothing to do.
            if (!_buffer.isEmpty() || socket->bytesAvailable() > 0)
                QTimer::singleShot(0, this, &Connection::process);
        };
        // Captures the response by value: after a head delay this runs when the caller's reference
        // is long gone.
        auto send = [socket, head, response, finish, this] {
            if (!socket)
                return;
            if (!response.endlessPiece.isEmpty()) {
                // Written as fast as the client reads, so the server itself holds little.
                const QByteArray frame = chunkFrame(response.endlessPiece);
                socket->write(head);
                // Fills the socket's queue up to 256 KiB and stops; bytesWritten starts it again
                // as the client reads. The check on the state ends it when the client leaves.
                const auto pump = [socket, frame] {
                    while (socket && socket->state() == QAbstractSocket::ConnectedState &&
                           socket->bytesToWrite() < 256 * 1024)
                        socket->write(frame);
                };
                connect(socket, &QIODevice::bytesWritten, socket, pump);
                pump();
                return;  // the connection serves nothing after it
            }
            if (response.chunked) {
                QByteArray body;
                // Cut into pieces of at most 64 KiB: 150000 bytes go out as chunks of 65536, 65536
                // and 18928. An empty body sends only the closing chunk.
                for (qsizetype at = 0; at < response.body.size(); at += 64 * 1024)
                    body += chunkFrame(response.body.mid(at, 64 * 1024));
                socket->write(head + body + "0\r\n\r\n");
                finish();
                return;
            }
            if (response.bodyStallMs == 0 || response.body.size() < 2) {
                socket->write(head + response.body);
                finish();
                return;
            }
            // Rounds down: of 5 bytes, 2 go now and 3 after the stall.
            const qsizetype half = response.body.size() / 2;
            socket->write(head + response.body.left(half));
            // Pushes the first half towards the client now, so that it really sees a body begun
            // and then stalled.
            socket->flush();
            if (response.bodyStallMs < 0)
                return;  // the rest never comes
            QTimer::singleShot(response.bodyStallMs, this, [socket, rest = response.body.mid(half), finish] {
                if (socket)
                    socket->write(rest);
                finish();
            });
        };
        if (response.headDelayMs > 0)
            QTimer::singleShot(response.headDelayMs, this, send);
        else
            send();
    }

    // Not owned. The server is the socket's parent, and the socket is this object's.
    FakeServer* _server;
    QTcpSocket* _socket;
    QByteArray _buffer;
    // Set from the moment an answer is taken up until its last byte is handed to the socket. It
    // stays set after an endless body or one that stalls for good.
    bool _busy = false;
    QElapsedTimer _heldSince;
    QByteArray _heldWhat;
};

FakeServer::FakeServer(Scheme scheme, QObject* parent) : QObject(parent), _scheme(scheme) {
    _server = std::make_unique<Listener>([this](qintptr descriptor) { accept(descriptor); });
}

FakeServer::~FakeServer() = default;

// Port 0 lets the system pick a free one, which port() then reports. The first HTTPS server of the
// process makes the certificate here, which can block, and false comes back if that failed.
bool FakeServer::listen(quint16 port) {
    if (_scheme == Scheme::Https && identity().certificate.isNull())
        return false;
    return _server->listen(QHostAddress::LocalHost, port);
}

// Stops new connections only: those already accepted belong to the server object and go on being
// answered.
void FakeServer::close() {
    _server->close();
}

quint16 FakeServer::port() const {
    return _server->serverPort();
}

// Needs listen() first, as the port is 0 until then. The numeric address is one the test
// certificate is made out to.
QString FakeServer::url(const QString& prefix) const {
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(_scheme == Scheme::Https ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(port())
        .arg(prefix);
}

void FakeServer::accept(qintptr descriptor) {
    QTcpSocket* socket = nullptr;
    if (_scheme == Scheme::Https) {
        auto* tls = new QSslSocket(this);
        if (!tls->setSocketDescriptor(descriptor)) {
            delete tls;
            return;
        }
        // The certificate and key must be in place before startServerEncryption(), which begins
        // the handshake with them. Clients are not asked for a certificate of their own.
        tls->setLocalCertificate(identity().certificate);
        tls->setPrivateKey(identity().key);
        tls->setPeerVerifyMode(QSslSocket::VerifyNone);
        // Clients that refuse the certificate just go away; nothing to report here.
        connect(tls, &QSslSocket::sslErrors, tls, [] {});
        tls->startServerEncryption();
        socket = tls;
    } else {
        socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
    }
    // Not a leak: the constructor makes the socket its parent, which deletes it.
    new Connection(this, socket);
}

// Every matching request gets a copy of the same response, however many come.
void FakeServer::on(const QByteArray& method, const QString& route, FakeResponse response) {
    on(method, route, [response](const FakeRequest&) { return response; });
}

// Adds without replacing, but answer() looks from the newest back, so a later call for the same
// route wins. An empty handler makes the queue-only entry that queue() needs.
void FakeServer::on(const QByteArray& method, const QString& route, FakeHandler handler) {
    auto entry = std::make_shared<Route>();
    entry->method = method;
    entry->route = route;
    const qsizetype question = route.indexOf(QLatin1Char('?'));
    entry->segments = segmentsOf(question < 0 ? route : route.left(question));
    if (question >= 0) {
        const QUrlQuery query(route.mid(question + 1));
        for (const auto& item : query.queryItems(QUrl::FullyDecoded))
            entry->query.append(item);
    }
    entry->handler = std::move(handler);
    _routes.append(entry);
}

// Responses for the same method and route text are given once each, in the order queued. The text
// must be identical: "/a" and "/a/" keep separate queues, though both match the same requests.
void FakeServer::queue(const QByteArray& method, const QString& route, FakeResponse response) {
    for (const auto& entry : _routes) {
        if (!entry->handler && entry->method == method && entry->route == route) {
            entry->queued.push_back(std::move(response));
            return;
        }
    }
    on(method, route, FakeHandler{});
    _routes.last()->queued.push_back(std::move(response));
}

void FakeServer::setFallback(FakeHandler handler) {
    _fallback = std::move(handler);
}

// With a standing 200 and one queued 503 on a route, the first request gets the 503 and the next
// the 200. Among queues the oldest matching route goes first; among handlers, the newest.
FakeResponse FakeServer::answer(const FakeRequest& request) {
    for (const auto& entry : _routes) {
        if (!entry->queued.empty() && entry->matches(request)) {
            FakeResponse next = std::move(entry->queued.front());
            entry->queued.pop_front();
            return next;
        }
    }
    // Queue-only entries have no handler and are passed over, so a used-up queue falls through to
    // the standing routes.
    for (auto it = _routes.crbegin(); it != _routes.crend(); ++it) {
        if ((*it)->handler && (*it)->matches(request))
            return (*it)->handler(request);
    }
    if (_fallback)
        return _fallback(request);
    return FakeResponse::error(404, QStringLiteral("NOT_FOUND"),
                               QStringLiteral("no route for %1 %2").arg(QString::fromLatin1(request.method), request.path));
}

// Compares the decoded path exactly, with no wildcards and no query. While _keepLog is off nothing
// is recorded, so this finds no new requests and waitForRequest() does not see them either.
QList<FakeRequest> FakeServer::requests(const QByteArray& method, const QString& path) const {
    QList<FakeRequest> out;
    for (const FakeRequest& request : _log) {
        if (request.method == method && request.path == path)
            out.append(request);
    }
    return out;
}

int FakeServer::count(const QByteArray& method, const QString& path) const {
    return static_cast<int>(requests(method, path).size());
}

bool FakeServer::waitForRequest(const QByteArray& method, const QString& path, int count, int timeoutMs) const {
    // Counts from the start of the log, not from this call: if one request has already come,
    // waiting for the next one means asking for 2.
    return runUntil([&] { return this->count(method, path) >= count; }, timeoutMs);
}

QSslCertificate FakeServer::certificate() {
    return identity().certificate;
}

QSslKey FakeServer::privateKey() {
    return identity().key;
}

// Lower-case hex without separators, 64 digits, taken over the certificate's DER form.
QString FakeServer::certificateSha256() {
    return QString::fromLatin1(identity().certificate.digest(QCryptographicHash::Sha256).toHex());
}

#include "moc_fake_server.cpp"
