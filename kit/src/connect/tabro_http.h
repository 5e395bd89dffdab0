#pragma once
// One HTTP exchange with limits for the answer's head and its body, redirects not followed.
// Shared by the directory client, the phone sign-in and the branch edge probes.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

class QNetworkAccessManager;

using TabroHeaders = QList<QPair<QByteArray, QByteArray>>;

struct TabroHttpAnswer {
    bool ok = false; // false: no answer (connection, TLS, a time-out)
    int status = 0;
    QByteArray body;
    TabroHeaders headers; // names in lower case

    std::optional<QByteArray> header(const QByteArray& name) const;
};

struct TabroHttpRequest {
    QByteArray method = "GET";
    QUrl url;
    TabroHeaders headers; // later pairs of the same name replace earlier ones
    std::optional<QByteArray> body;
    std::chrono::milliseconds headLimit{10000};
    std::chrono::milliseconds bodyLimit{10000};
    qint64 maxBody = -1; // more than this many bytes: no answer
};

// Never fails: a failure is an answer that is not ok.
QCoro::Task<TabroHttpAnswer> tabroFetch(QNetworkAccessManager* client, TabroHttpRequest request);
