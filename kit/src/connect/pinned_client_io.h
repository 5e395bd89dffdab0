#pragma once
// The HTTP client that may also talk to one known server with a self-signed certificate:
// such a certificate is accepted only when its SHA-256 equals the pin and only on the host
// and port the pin was set for. Certificates that pass normal verification are accepted as
// usual, pin or no pin.

#include <QNetworkAccessManager>
#include <QSslCertificate>
#include <QString>

#include <optional>

struct TabroPin {
    QString sha256; // 64 lower-case hex digits
    QString host;
    int port = -1;
};

class TabroPinnedClient : public QNetworkAccessManager {
    Q_OBJECT
public:
    explicit TabroPinnedClient(QObject* parent = nullptr);

    // Read at every check, so a new pin counts from the next connection on.
    void setPin(std::optional<TabroPin> pin);
    const std::optional<TabroPin>& pin() const { return _pin; }
    // Requests sent and not yet finished (tests wait for none before tearing down).
    int inFlight() const { return _inFlight; }

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override;

private:
    std::optional<TabroPin> _pin;
    int _inFlight = 0;
};

// Lower-case hex SHA-256 of the certificate's DER bytes.
QString tabroPinnedCertificate(const QSslCertificate& certificate);
