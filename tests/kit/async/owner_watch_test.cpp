// Work that serves an owner goes on only while the owner lives: a coroutine's steps through the
// owner's watch, and a stored callback made to call only while its owner lives.
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "test_latch.h"
#include "test_main.h"

#include <QTest>

#include <memory>
#include <stdexcept>

namespace {

QCoro::Task<int> answerAt(TestLatch* latch, int value) {
    co_await through(latch);
    if (value < 0)
        throw std::runtime_error("the server refused");
    co_return value;
}

// A free coroutine handed its owner: it writes into it after each wait.
QCoro::Task<void> fill(QObject* context, TestLatch* latches, int* passed, QList<int>* into) {
    const TabroOwnerWatch owner(context);
    for (int i = 0; i < 2; ++i) {
        auto answerCall = answerAt(&latches[i], i == 1 ? -1 : 7);
        try {
            into->append(co_await owner.step(answerCall));
        } catch (const std::runtime_error&) {
            into->append(-1);
        }
        owner->setObjectName(QStringLiteral("filled"));
        ++*passed;
    }
}

} // namespace

class OwnerWatchTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // While the owner lives every step gives what the task gave, a failure included.
    void stepsGiveWhatTheTaskGaveWhileTheOwnerLives() {
        QObject owner;
        TestLatch latches[2];
        int passed = 0;
        QList<int> got;
        const int failuresBefore = spawnFailures();
        spawn(fill(&owner, latches, &passed, &got));
        latches[0].open();
        latches[1].open();
        QCOMPARE(got, (QList<int>{7, -1}));
        QCOMPARE(passed, 2);
        QCOMPARE(owner.objectName(), QStringLiteral("filled"));
        QCOMPARE(spawnFailures(), failuresBefore);
    }

    // Once the owner is gone, the step ends the coroutine there (whatever the task gave or
    // threw), and spawned work that ended so is no failure.
    void aStepEndsTheWorkOnceTheOwnerIsGone_data() {
        QTest::addColumn<int>("gone");
        QTest::newRow("gone during the first wait") << 0;
        QTest::newRow("gone during a wait that fails") << 1;
    }
    void aStepEndsTheWorkOnceTheOwnerIsGone() {
        QFETCH(int, gone);
        auto owner = std::make_unique<QObject>();
        TestLatch latches[2];
        int passed = 0;
        QList<int> got;
        const int failuresBefore = spawnFailures();
        spawn(fill(owner.get(), latches, &passed, &got));
        if (gone == 1)
            latches[0].open();
        owner.reset();
        latches[0].open();
        latches[1].open();
        QCOMPARE(passed, gone);
        QCOMPARE(got.size(), gone);
        QCOMPARE(spawnFailures(), failuresBefore);
    }

    // A stored callback runs while its owner lives and is a no-op after; one that makes a task
    // gives a task that is already done.
    void aStoredCallbackRunsOnlyWhileItsOwnerLives() {
        auto owner = std::make_unique<QObject>();
        int calls = 0;
        auto count = whileOwnerLives(owner.get(), [&calls](int by) { calls += by; });
        auto answer = whileOwnerLives(owner.get(), [] { return 5; });
        auto load = whileOwnerLives(owner.get(), [&calls]() -> QCoro::Task<void> {
            ++calls;
            co_return;
        });
        count(2);
        QCOMPARE(answer(), 5);
        spawn(load());
        QCOMPARE(calls, 3);
        owner.reset();
        count(2);
        QCOMPARE(answer(), 0);
        auto afterCall = load();
        QVERIFY(afterCall.isReady());
        QCOMPARE(calls, 3);
    }
};

TABRO_TEST(OwnerWatchTest)
#include "owner_watch_test.moc"
