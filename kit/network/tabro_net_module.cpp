// The network module: every HTTP exchange of the program, the only code that needs Qt Network.
#include "native/tabro_network.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QTimerEvent>

#include <cstring>
#include <memory>
#include <new>

namespace {
TabroHttpError errorKind(QNetworkReply::NetworkError error) {
    if (error == QNetworkReply::NoError)
        return TabroHttpError::none;
    if (error == QNetworkReply::OperationCanceledError)
        return TabroHttpError::cancelled;
    if (error == QNetworkReply::TimeoutError)
        return TabroHttpError::timeout;
    if (error < QNetworkReply::ProxyConnectionRefusedError)
        return TabroHttpError::connection;
    if (error <= QNetworkReply::UnknownProxyError)
        return TabroHttpError::proxy;
    return TabroHttpError::content;
}

// Qt's HTTP client sends a request again by itself when its connection drops before an answer
// (a keep-alive connection the server closed, a server that went away after reading it). For a
// change without an idempotency key that second send may do the change twice, so its body is
// read from a device that cannot be rewound: the library then fails the exchange instead.
bool mayGoTwice(const TabroHttpRequest& request) {
    // Compared in place: an upper-case copy of the method was made for every request.
    for (const char* idempotent : {"GET", "HEAD", "OPTIONS", "TRACE", "PUT", "DELETE"})
        if (request.method.compare(idempotent, Qt::CaseInsensitive) == 0)
            return true;
    for (const auto& header : request.headers)
        if (header.first.compare("Idempotency-Key", Qt::CaseInsensitive) == 0 && !header.second.isEmpty())
            return true;
    return false;
}

class OneShotBody : public QIODevice {
public:
    OneShotBody(QByteArray bytes, QObject* parent) : QIODevice(parent), _bytes(std::move(bytes)) {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return _bytes.size() - _at + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return _at >= _bytes.size() && QIODevice::bytesAvailable() == 0; }
    qint64 size() const override { return _bytes.size(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char* data, qint64 most) override {
        const qint64 n = std::min<qint64>(most, _bytes.size() - _at);
        std::memcpy(data, _bytes.constData() + _at, size_t(n));
        _at += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray _bytes;
    qint64 _at = 0;
};

class Manager : public QNetworkAccessManager {
public:
    std::optional<TabroPin> pin;
    int inFlight = 0;
    bool closing = false;
    qint64 mostHeld = 0;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override {
        QNetworkReply* reply = QNetworkAccessManager::createRequest(op, request, data);
        if (request.url().scheme() == QLatin1String("https"))
            connect(reply, &QNetworkReply::sslErrors, reply,
                    [this, reply](const QList<QSslError>& errors) { forgive(reply, errors); });
        return reply;
    }

private:
    void forgive(QNetworkReply* reply, const QList<QSslError>& errors) {
        if (!pin || errors.isEmpty())
            return;
        const QUrl url = reply->url();
        if (url.host().compare(pin->host, Qt::CaseInsensitive) != 0 || url.port(443) != pin->port)
            return;
        const QSslCertificate peer = reply->sslConfiguration().peerCertificate();
        if (peer.isNull() || tabroPinOf(peer.toDer()) != pin->sha256)
            return;
        // Only faults of the certificate itself are forgiven, and only for this certificate.
        for (const QSslError& error : errors)
            if (!error.certificate().isNull() && error.certificate() != peer)
                return;
        reply->ignoreSslErrors(errors);
    }
};

// One exchange's limits and what it received; lives as long as its reply.
class Exchange : public QObject {
public:
    Exchange(Manager* manager, QNetworkReply* reply, TabroHttpRequest request,
             std::function<void(TabroHttpAnswer)> done)
        : QObject(reply), _manager(manager), _reply(reply), _request(std::move(request)), _done(std::move(done)) {
        ++_manager->inFlight;
        limitReading(_request.body.has_value() ? 1 : 0);
        // Timers of this object, not QTimers: an exchange is made for every request, and each
        // QTimer is an object and a connection more.
        if (_request.totalLimit)
            _total.start(int(_request.totalLimit->count()), this);
        connect(reply, &QNetworkReply::metaDataChanged, this, [this] { headCame(); });
        // Whether any of the request left, on any attempt the library made of it.
        connect(reply, &QNetworkReply::requestSent, this, [this] { _left = true; });
        // Nothing to upload without a body: no connection more for every GET.
        if (_request.body)
            connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64) {
                if (sent > 0)
                    _left = true;
            });
        connect(reply, &QNetworkReply::readyRead, this, [this] { take(); });
        connect(reply, &QNetworkReply::redirected, this, [this](const QUrl& target) {
            // The library asks only under the checked policy; under its own it just tells.
            if (_request.followRedirect) {
                if (!_request.followRedirect(_reply->url().resolved(target))) {
                    stop();
                    return;
                }
                Q_EMIT _reply->redirectAllowed();
            }
            // After the permission: the next leg starts only once that has been handled.
            _left = true;
            limitReading(2);
        });
        connect(reply, &QNetworkReply::finished, this, [this] { finished(); });
        if (_request.headLimit)
            _clock.start(int(_request.headLimit->count()), this);
    }

protected:
    void timerEvent(QTimerEvent* event) override {
        if (event->timerId() == _clock.timerId() && _answer.headSeen) {
            // The head's limit, left running when the head came (headCame): the body's limit
            // counts from the head.
            if (!_request.bodyLimit) {
                _clock.stop();
                return;
            }
            const qint64 left = _request.bodyLimit->count() - _sinceHead.elapsed();
            if (left > 0) {
                _clock.start(int(left), this);
                return;
            }
        } else if (event->timerId() != _clock.timerId() && event->timerId() != _total.timerId()) {
            return QObject::timerEvent(event);
        }
        _clock.stop();
        _total.stop();
        _answer.timedOut = true;
        stop();
    }

private:
    // The library hands a read limit to its HTTP thread only by a signal, and only to the leg
    // running at that moment: a request without a body starts while it is made, one with a body
    // on the event loop's next turn (the library queued its start before this was made, so a
    // call queued now runs right after it), a redirect's next leg a turn or two later. So the
    // limit is given at once and, for a leg that starts later, again after those turns, before
    // anything of the answer can have been read. (Each giving wakes the HTTP thread: a plain GET
    // gives it once.)
    void limitReading(int turnsLater) {
        _readLimit =
            _request.maxBody >= 0 ? std::min<qint64>(_request.maxBody + 1, kTabroReadChunk) : kTabroReadChunk;
        _reply->setReadBufferSize(_readLimit);
        if (turnsLater > 0)
            giveLimitLater(turnsLater);
    }
    void giveLimitLater(int turns) {
        QMetaObject::invokeMethod(
            this,
            [this, turns] {
                if (turns > 1)
                    giveLimitLater(turns - 1);
                else if (!_reply->isFinished())
                    _reply->setReadBufferSize(_readLimit);
            },
            Qt::QueuedConnection);
    }

    // Stops the exchange now, so nothing more of it is read. The reply finishes inside this
    // call, mostly within one of its own signals: its answer is then handed over from the
    // event loop (finished()).
    void stop() {
        if (_stopped || _reply->isFinished())
            return;
        _stopped = true;
        _reply->abort();
    }

    void headCame() {
        const QVariant length = _reply->header(QNetworkRequest::ContentLengthHeader);
        if (_request.maxBody >= 0 && length.isValid() && length.toLongLong() > _request.maxBody &&
            !_answer.tooLarge) {
            _answer.tooLarge = true;
            stop();
            return;
        }
        if (!_answer.headSeen) {
            _answer.headSeen = true;
            // The head's timer is left running where it ends before the body's limit would
            // (mostly it does: the limits are alike), and its firing starts the rest of that
            // limit: a timer's stop and start at every answer's head cost more than that.
            _sinceHead.start();
            if (!_clock.isActive() || (_request.bodyLimit && *_request.headLimit > *_request.bodyLimit)) {
                _clock.stop();
                if (_request.bodyLimit)
                    _clock.start(int(_request.bodyLimit->count()), this);
            }
        }
    }

    // The body is taken only up to the limit. While the answer comes it is read only once half
    // the read limit waits here: the HTTP thread may stop handing over anywhere past that half
    // until it is read, and each read while the answer runs wakes that thread to tell it. The
    // rest is read once, when the answer has ended. Nothing here may throw into the reply's
    // signals.
    void take() {
        const qint64 waiting = _reply->bytesAvailable();
        _manager->mostHeld = std::max(_manager->mostHeld, _answer.body.size() + waiting);
        if (_answer.tooLarge || !_reply->isOpen())
            return;
        if (_request.maxBody >= 0 && _answer.body.size() + waiting > _request.maxBody) {
            _answer.tooLarge = true;
            stop();
            return;
        }
        if (!_reply->isFinished() && waiting * 2 < _readLimit)
            return;
        try {
            _answer.body += _reply->readAll();
        } catch (const std::bad_alloc&) {
            _answer.tooLarge = true;
            stop();
        }
    }

    void finished() {
        _clock.stop();
        _total.stop();
        if (_manager->closing)
            return;
        // The leg is over: what is left is read without telling the HTTP thread of it.
        _reply->QNetworkReply::setReadBufferSize(0);
        take();
        const QVariant status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        _answer.status = status.isValid() ? status.toInt() : 0;
        _answer.error = errorKind(_reply->error());
        if (_answer.error != TabroHttpError::none)
            _answer.errorText = _reply->errorString();
        for (const auto& pair : _reply->rawHeaderPairs())
            _answer.headers.append({pair.first.toLower(), pair.second});
        const bool noAnswer = _answer.error == TabroHttpError::connection || _answer.error == TabroHttpError::cancelled ||
                              _answer.error == TabroHttpError::timeout || _answer.error == TabroHttpError::proxy;
        _answer.ok = status.isValid() && !noAnswer && !_answer.timedOut && !_answer.tooLarge;
        const QNetworkReply::NetworkError error = _reply->error();
        _answer.unsent = !_left && !_answer.headSeen &&
                         (error == QNetworkReply::ConnectionRefusedError || error == QNetworkReply::HostNotFoundError);
        if (_stopped)
            QMetaObject::invokeMethod(this, [this] { deliver(); }, Qt::QueuedConnection);
        else
            deliver();
    }

    void deliver() {
        --_manager->inFlight;
        _reply->deleteLater();
        // Last: the answer may end whoever waits, and this with the reply.
        const auto done = std::move(_done);
        done(std::move(_answer));
    }

    Manager* _manager;
    QNetworkReply* _reply;
    TabroHttpRequest _request;
    std::function<void(TabroHttpAnswer)> _done;
    TabroHttpAnswer _answer;
    QBasicTimer _clock; // the head's limit, then the body's
    QElapsedTimer _sinceHead;
    QBasicTimer _total;
    qint64 _readLimit = kTabroReadChunk;
    bool _stopped = false;
    bool _left = false;
};

class Engine : public TabroNetEngine {
public:
    ~Engine() override {
        // Exchanges still running are never answered: their waiters go with their owners.
        _manager->closing = true;
    }

    void setPin(std::optional<TabroPin> pin) override { _manager->pin = std::move(pin); }

    void send(TabroHttpRequest request, std::function<void(TabroHttpAnswer)> done) override {
        QNetworkRequest outgoing(request.url);
        const QNetworkRequest::RedirectPolicy redirects =
            request.followRedirect  ? QNetworkRequest::UserVerifiedRedirectPolicy
            : request.safeRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                    : QNetworkRequest::ManualRedirectPolicy;
        // Not set where the manager's own policy says the same: the attribute is a map entry
        // that the library makes, copies and looks up for every request.
        if (redirects != _manager->redirectPolicy())
            outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, redirects);
        if (request.idleLimit)
            outgoing.setTransferTimeout(int(request.idleLimit->count()));
        if (!request.trustedCertificates.isEmpty()) {
            QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
            for (const QByteArray& pem : request.trustedCertificates)
                ssl.addCaCertificates(QSslCertificate::fromData(pem, QSsl::Pem));
            outgoing.setSslConfiguration(ssl);
        }
        for (const auto& [name, value] : request.headers)
            outgoing.setRawHeader(name, value);
        QNetworkReply* reply = nullptr;
        if (request.body && !mayGoTwice(request)) {
            // Sent as it is read, so nothing the library keeps can be sent a second time.
            outgoing.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
            outgoing.setHeader(QNetworkRequest::ContentLengthHeader, request.body->size());
            auto* body = new OneShotBody(*request.body, nullptr);
            reply = _manager->sendCustomRequest(outgoing, request.method, body);
            body->setParent(reply);
        } else if (request.body) {
            reply = _manager->sendCustomRequest(outgoing, request.method, *request.body);
        } else {
            reply = request.method == "GET" ? _manager->get(outgoing)
                                            : _manager->sendCustomRequest(outgoing, request.method);
        }
        new Exchange(_manager.get(), reply, std::move(request), std::move(done));
    }

    int inFlight() const override { return _manager->inFlight; }

    void abortAll() override {
        const QList<QNetworkReply*> replies = _manager->findChildren<QNetworkReply*>();
        for (QNetworkReply* reply : replies)
            reply->abort();
    }

    void clearConnectionCache() override { _manager->clearConnectionCache(); }

    qint64 mostHeld() const override { return _manager->mostHeld; }

private:
    std::unique_ptr<Manager> _manager = std::make_unique<Manager>();
};
} // namespace

extern "C" Q_DECL_EXPORT TabroNetEngine* tabroNetModule() {
    return new Engine;
}
