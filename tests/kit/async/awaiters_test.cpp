// Waiting for a reply's end, a timer's timeout and a pause: what is already over goes on at once,
// what is not resumes exactly once, and a pause never goes on inside the call that started it.
#include "async/awaiters.h"
#include "async/off_thread.h"
#include "fake_server.h"
#include "reply_finished.h"
#include "test_main.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QTest>

#include <memory>

namespace {

struct Seen {
    int resumes = 0;
    QNetworkReply* reply = nullptr;
};

QCoro::Task<void> waitForReply(QNetworkReply* reply, Seen* seen) {
    seen->reply = co_await replyFinished(reply);
    ++seen->resumes;
}

QCoro::Task<void> waitForTimer(QTimer* timer, Seen* seen) {
    co_await timerTimeout(timer);
    ++seen->resumes;
}

QCoro::Task<void> pause(std::chrono::milliseconds time, Seen* seen) {
    auto pauseCall = sleepFor(time);
    co_await std::move(pauseCall);
    ++seen->resumes;
}

} // namespace

class AwaitersTest : public QObject {
    Q_OBJECT
    FakeServer _server;
    QNetworkAccessManager _net;

    QNetworkReply* get(const QString& path) {
        return _net.get(QNetworkRequest(QUrl(_server.url(path))));
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.listen());
        _server.on("GET", "/now", FakeResponse::json(QJsonObject{{"ok", true}}));
        _server.on("GET", "/later", FakeResponse::json(QJsonObject{{"ok", true}}).delayHead(150));
    }

    void whatIsOverGoesOnAtOnce() {
        const std::unique_ptr<QNetworkReply> finished(get(QStringLiteral("/now")));
        QTRY_VERIFY(finished->isFinished());
        QTimer idle;

        Seen noReply, doneReply, noTimer, stoppedTimer;
        auto a = waitForReply(nullptr, &noReply);
        auto b = waitForReply(finished.get(), &doneReply);
        auto c = waitForTimer(nullptr, &noTimer);
        auto d = waitForTimer(&idle, &stoppedTimer);
        // No turn of the event loop in between.
        QCOMPARE(noReply.resumes, 1);
        QCOMPARE(noReply.reply, nullptr);
        QCOMPARE(doneReply.resumes, 1);
        QCOMPARE(doneReply.reply, finished.get());
        QCOMPARE(noTimer.resumes, 1);
        QCOMPARE(stoppedTimer.resumes, 1);
    }

    void aReplyResumesOnceWhenItFinishes() {
        const std::unique_ptr<QNetworkReply> reply(get(QStringLiteral("/later")));
        Seen seen;
        auto waiting = waitForReply(reply.get(), &seen);
        QCOMPARE(seen.resumes, 0);
        QTRY_COMPARE(seen.resumes, 1);
        QCOMPARE(seen.reply, reply.get());
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        // A finished coroutine resumed again would be a use after free.
        Q_EMIT reply->finished();
        QCOMPARE(seen.resumes, 1);
    }

    void aTimerResumesOnceAtItsTimeout() {
        QTimer repeating;
        repeating.start(5);
        QSignalSpy fired(&repeating, &QTimer::timeout);
        Seen seen;
        auto waiting = waitForTimer(&repeating, &seen);
        QCOMPARE(seen.resumes, 0);
        QTRY_VERIFY(fired.count() >= 3);
        QCOMPARE(seen.resumes, 1);
    }

    void aPauseGoesOnOnlyFromTheEventLoop() {
        Seen zero;
        auto waiting = pause(std::chrono::milliseconds(0), &zero);
        QCOMPARE(zero.resumes, 0);
        QTRY_COMPARE(zero.resumes, 1);

        Seen longer;
        QElapsedTimer clock;
        clock.start();
        auto sleeping = pause(std::chrono::milliseconds(80), &longer);
        QTRY_COMPARE(longer.resumes, 1);
        // Qt's coarse timers may fire up to 5 % early.
        QVERIFY2(clock.elapsed() >= 75, qPrintable(QString::number(clock.elapsed())));
    }

    // Work off the thread runs on the pool, never on the awaiting thread, which keeps turning its
    // event loop meanwhile and goes on with the result on its own thread.
    void workOffTheThreadComesBackWithItsResult() {
        QSemaphore started, release;
        QThread* worker = nullptr;
        QThread* resumedOn = nullptr;
        std::optional<int> result;
        // A named closure: the coroutine reads its captures after the first suspension.
        const auto wait = [&]() -> QCoro::Task<void> {
            auto workCall = tabroOffThread<int>([&] {
                worker = QThread::currentThread();
                started.release();
                release.acquire();
                return 42;
            });
            result = co_await std::move(workCall);
            resumedOn = QThread::currentThread();
        };
        auto waiting = wait();
        started.acquire();
        QVERIFY(worker != QThread::currentThread());
        // The work is held: the event loop goes on without the result.
        QCoreApplication::processEvents();
        QVERIFY(!result);
        release.release();
        QTRY_COMPARE(result, std::optional(42));
        QCOMPARE(resumedOn, QThread::currentThread());
    }
};

TABRO_TEST(AwaitersTest)

#include "awaiters_test.moc"
