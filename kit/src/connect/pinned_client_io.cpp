#include "connect/pinned_client_io.h"

#include <QCryptographicHash>
#include <QNetworkReply>
#include <QPointer>
#include <QSslError>

QString tabroPinnedCertificate(const QSslCertificate& certificate) {
    return QString::fromLatin1(
        QCryptographicHash::hash(certificate.toDer(), QCryptographicHash::Sha256).toHex());
}

TabroPinnedClient::TabroPinnedClient(QObject* parent) : QNetworkAccessManager(parent) {}

void TabroPinnedClient::setPin(std::optional<TabroPin> pin) {
    if (pin)
        pin->sha256 = pin->sha256.toLower();
    _pin = std::move(pin);
}

QNetworkReply* TabroPinnedClient::createRequest(Operation op, const QNetworkRequest& request,
                                                QIODevice* data) {
    QNetworkReply* reply = QNetworkAccessManager::createRequest(op, request, data);
    ++_inFlight;
    connect(reply, &QNetworkReply::finished, this, [this] { --_inFlight; });
    if (request.url().scheme() != QStringLiteral("https"))
        return reply;
    connect(reply, &QNetworkReply::sslErrors, reply, [this, reply](const QList<QSslError>& errors) {
        if (!_pin || errors.isEmpty())
            return;
        const QUrl url = reply->url();
        const int port = url.port(443);
        if (url.host().compare(_pin->host, Qt::CaseInsensitive) != 0 || port != _pin->port)
            return;
        const QSslCertificate peer = reply->sslConfiguration().peerCertificate();
        if (peer.isNull() || tabroPinnedCertificate(peer) != _pin->sha256)
            return;
        // Only faults of the certificate itself are forgiven, and only for this certificate.
        for (const QSslError& error : errors)
            if (!error.certificate().isNull() && error.certificate() != peer)
                return;
        reply->ignoreSslErrors(errors);
    });
    return reply;
}
