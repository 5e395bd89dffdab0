#pragma once
// Awaiting the end of a test's own network reply (the program's exchanges go through the
// network module).

#include <QNetworkReply>
#include <QPointer>

#include <coroutine>

// Ready at once when there is no reply or it has already finished; otherwise resumes once, when
// it finishes. Gives the reply, or null when it is gone by then.
class ReplyFinishedAwaiter {
public:
    explicit ReplyFinishedAwaiter(QNetworkReply* reply) : _reply(reply) {}
    bool await_ready() const noexcept { return !_reply || _reply->isFinished(); }
    void await_suspend(std::coroutine_handle<> waiting) {
        QObject::connect(_reply.data(), &QNetworkReply::finished, _reply.data(), [waiting] { waiting.resume(); },
                         Qt::SingleShotConnection);
    }
    QNetworkReply* await_resume() const noexcept { return _reply.data(); }

private:
    QPointer<QNetworkReply> _reply;
};

inline ReplyFinishedAwaiter replyFinished(QNetworkReply* reply) {
    return ReplyFinishedAwaiter(reply);
}
