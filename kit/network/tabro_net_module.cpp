// The network module: every HTTP exchange of the program, the only code that needs Qt Network.
#include "native/tabro_network.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>

#include <memory>
#include <new>

namespace {
// The most the network library holds of an answer between two reads of it.
constexpr qint64 readChunk = 1024 * 1024;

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

class Manager : public QNetworkAccessManager {
public:
    std::optional<TabroPin> pin;
    int inFlight = 0;
    bool closing = false;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override {
        QNetworkReply* reply = QNetworkAccessManager::createRequest(op, request, data);
        ++inFlight;
        connect(reply, &QNetworkReply::finished, this, [this] { --inFlight; });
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
        _clock.setSingleShot(true);
        connect(&_clock, &QTimer::timeout, this, [this] {
            _answer.timedOut = true;
            abortLater();
        });
        if (_request.totalLimit) {
            _total.setSingleShot(true);
            connect(&_total, &QTimer::timeout, this, [this] {
                _answer.timedOut = true;
                abortLater();
            });
            _total.start(*_request.totalLimit);
        }
        connect(reply, &QNetworkReply::metaDataChanged, this, [this] { headCame(); });
        connect(reply, &QNetworkReply::readyRead, this, [this] { take(); });
        // The library asks only under the checked policy; under its own it just tells.
        if (_request.followRedirect)
            connect(reply, &QNetworkReply::redirected, this, [this](const QUrl& target) {
                if (_request.followRedirect(_reply->url().resolved(target)))
                    Q_EMIT _reply->redirectAllowed();
                else
                    abortLater();
            });
        connect(reply, &QNetworkReply::finished, this, [this] { finished(); });
        if (_request.headLimit)
            _clock.start(*_request.headLimit);
    }

private:
    // Aborting finishes the reply and answers: never from inside one of the reply's signals.
    void abortLater() { QMetaObject::invokeMethod(_reply, &QNetworkReply::abort, Qt::QueuedConnection); }

    void headCame() {
        const QVariant length = _reply->header(QNetworkRequest::ContentLengthHeader);
        if (_request.maxBody >= 0) {
            if (length.isValid() && length.toLongLong() > _request.maxBody && !_answer.tooLarge) {
                _answer.tooLarge = true;
                abortLater();
            }
            if (!length.isValid() || length.toLongLong() > readChunk)
                _reply->setReadBufferSize(std::min<qint64>(_request.maxBody + 1, readChunk));
        }
        if (!_answer.headSeen) {
            _answer.headSeen = true;
            _clock.stop();
            if (_request.bodyLimit)
                _clock.start(*_request.bodyLimit);
        }
    }

    // The body is taken as it arrives and only up to the limit. Nothing here may throw into the
    // reply's signals.
    void take() {
        if (_answer.tooLarge || !_reply->isOpen())
            return;
        if (_request.maxBody >= 0 && _answer.body.size() + _reply->bytesAvailable() > _request.maxBody) {
            _answer.tooLarge = true;
            abortLater();
            return;
        }
        try {
            _answer.body += _reply->readAll();
        } catch (const std::bad_alloc&) {
            _answer.tooLarge = true;
            abortLater();
        }
    }

    void finished() {
        _clock.stop();
        _total.stop();
        if (_manager->closing)
            return;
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
    QTimer _clock; // the head's limit, then the body's
    QTimer _total;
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
        outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                              request.followRedirect  ? QNetworkRequest::UserVerifiedRedirectPolicy
                              : request.safeRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                      : QNetworkRequest::ManualRedirectPolicy);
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
        QNetworkReply* reply = request.body ? _manager->sendCustomRequest(outgoing, request.method, *request.body)
                               : request.method == "GET" ? _manager->get(outgoing)
                                                         : _manager->sendCustomRequest(outgoing, request.method);
        new Exchange(_manager.get(), reply, std::move(request), std::move(done));
    }

    int inFlight() const override { return _manager->inFlight; }

    void abortAll() override {
        const QList<QNetworkReply*> replies = _manager->findChildren<QNetworkReply*>();
        for (QNetworkReply* reply : replies)
            reply->abort();
    }

    void clearConnectionCache() override { _manager->clearConnectionCache(); }

private:
    std::unique_ptr<Manager> _manager = std::make_unique<Manager>();
};
} // namespace

extern "C" Q_DECL_EXPORT TabroNetEngine* tabroNetModule() {
    return new Engine;
}
