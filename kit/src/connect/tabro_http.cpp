#include "connect/tabro_http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <utility>

#include <coroutine>

namespace {
// Resumes when the reply finished, or when it is gone with its client before that:
// a wait must never outlive the client that would have ended it.
struct FinishedOrGone {
    QNetworkReply* reply;
    QMetaObject::Connection finished;
    QMetaObject::Connection destroyed;

    bool await_ready() const { return reply->isFinished(); }
    void await_suspend(std::coroutine_handle<> handle) {
        const auto fired = std::make_shared<bool>(false);
        const auto resume = [handle, fired] {
            if (std::exchange(*fired, true))
                return;
            handle.resume();
        };
        finished = QObject::connect(reply, &QNetworkReply::finished, resume);
        destroyed = QObject::connect(reply, &QObject::destroyed, resume);
    }
    void await_resume() {
        QObject::disconnect(finished);
        QObject::disconnect(destroyed);
    }
};
} // namespace

std::optional<QByteArray> TabroHttpAnswer::header(const QByteArray& name) const {
    const QByteArray lower = name.toLower();
    for (const auto& pair : headers)
        if (pair.first == lower)
            return pair.second;
    return std::nullopt;
}

QCoro::Task<TabroHttpAnswer> tabroFetch(QNetworkAccessManager* client, TabroHttpRequest request) {
    if (!client || !request.url.isValid())
        co_return TabroHttpAnswer{};
    QNetworkRequest outgoing(request.url);
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [name, value] : request.headers)
        outgoing.setRawHeader(name, value);

    QNetworkReply* raw = request.body ? client->sendCustomRequest(outgoing, request.method, *request.body)
                                      : client->sendCustomRequest(outgoing, request.method);
    const QPointer<QNetworkReply> guard = raw;

    bool failed = false;
    bool headSeen = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, raw, [&failed, raw] {
        failed = true;
        // Not from inside the timer's own signal: aborting ends this frame and the timer in it.
        QMetaObject::invokeMethod(raw, &QNetworkReply::abort, Qt::QueuedConnection);
    });
    QObject::connect(raw, &QNetworkReply::metaDataChanged, &limit, [&] {
        if (!headSeen) {
            headSeen = true;
            limit.start(request.bodyLimit);
        }
    });
    if (request.maxBody >= 0) {
        QObject::connect(raw, &QNetworkReply::downloadProgress, raw,
                         [&failed, raw, max = request.maxBody](qint64 got, qint64) {
                             if (got > max && !failed) {
                                 failed = true;
                                 QMetaObject::invokeMethod(raw, &QNetworkReply::abort, Qt::QueuedConnection);
                             }
                         });
    }
    limit.start(request.headLimit);
    FinishedOrGone wait{raw, {}, {}};
    co_await wait;
    limit.stop();

    TabroHttpAnswer answer;
    if (!guard)
        co_return answer;
    raw->deleteLater();
    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (failed || !status.isValid())
        co_return answer;
    // Transport and proxy faults (a connection that broke while the body was on its way
    // too) are no answer; faults above them come with an HTTP status and are answers.
    const int error = raw->error();
    if (error != QNetworkReply::NoError && error <= QNetworkReply::UnknownProxyError)
        co_return answer;
    answer.ok = true;
    answer.status = status.toInt();
    answer.body = raw->readAll();
    if (request.maxBody >= 0 && answer.body.size() > request.maxBody)
        co_return TabroHttpAnswer{};
    for (const auto& pair : raw->rawHeaderPairs())
        answer.headers.append({pair.first.toLower(), pair.second});
    co_return answer;
}
