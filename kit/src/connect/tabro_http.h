#pragma once
// One HTTP exchange: what is asked and what came back. The exchange itself is made by the
// network module (native/tabro_network.h) through a TabroPinnedClient; nothing here needs the
// network library.

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

class TabroPinnedClient;

using TabroHeaders = QList<QPair<QByteArray, QByteArray>>;

// A server with a self-signed certificate: accepted only when its SHA-256 is this and only on
// this host and port.
struct TabroPin {
    QString sha256; // 64 lower-case hex digits
    QString host;
    int port = -1;
};

// Lower-case hex SHA-256 of a certificate's DER bytes: the form a pin is given in.
inline QString tabroPinOf(const QByteArray& certificateDer) {
    return QString::fromLatin1(QCryptographicHash::hash(certificateDer, QCryptographicHash::Sha256).toHex());
}

struct TabroHttpRequest {
    QByteArray method = "GET";
    QUrl url;
    TabroHeaders headers; // later pairs of the same name replace earlier ones
    std::optional<QByteArray> body;
    // Time to the answer's head, then a fresh limit from the head to the answer's end; none unless given.
    std::optional<std::chrono::milliseconds> headLimit;
    std::optional<std::chrono::milliseconds> bodyLimit;
    std::optional<std::chrono::milliseconds> totalLimit; // the whole exchange
    std::optional<std::chrono::milliseconds> idleLimit;  // nothing received for this long
    qint64 maxBody = -1; // more than this many bytes: stopped, tooLarge
    // Redirects are not followed unless this says yes to the (resolved) target, or, without it,
    // safeRedirects asks for the network library's own rule (never from https to http).
    std::function<bool(const QUrl&)> followRedirect;
    bool safeRedirects = false;
    // Certificates (PEM) trusted beside the system's for this exchange.
    QList<QByteArray> trustedCertificates;
};

// How an exchange failed, as the network library said; none when it did not.
enum class TabroHttpError {
    none,
    connection, // refused, closed, no host, TLS, …: no answer
    cancelled,  // stopped here: a limit, a refused redirect, abortAll
    timeout,    // the library's own idle limit
    proxy,
    content, // faults that come with an answer (an HTTP status of 400 and above, …)
};

struct TabroHttpAnswer {
    bool ok = false;  // an answer came whole: a status, within the limits, no connection fault
    int status = 0;   // 0: none came
    QByteArray body;  // what was received, also of an answer that failed
    TabroHeaders headers; // names in lower case
    TabroHttpError error = TabroHttpError::none;
    QString errorText;
    bool headSeen = false;
    bool timedOut = false; // one of the request's own limits
    bool tooLarge = false;
    // Nothing of the request left: the connection was refused or the host not found before any
    // of it was written (also on a library's own second try), so the server cannot have acted on it.
    bool unsent = false;

    std::optional<QByteArray> header(const QByteArray& name) const {
        const QByteArray lower = name.toLower();
        for (const auto& pair : headers)
            if (pair.first == lower)
                return pair.second;
        return std::nullopt;
    }
};

// Never fails: a failure is an answer that is not ok (also for no client or a bad address).
QCoro::Task<TabroHttpAnswer> tabroFetch(TabroPinnedClient* client, TabroHttpRequest request);
