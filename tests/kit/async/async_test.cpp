// Shared waits, ordered steps and background work: the token refresh, the stock queue's send
// pass and the ordered preference writes all stand on these.
#include "async/serial_chain.h"
#include "async/shared_task.h"
#include "async/spawn.h"
#include "await_task.h"
#include "test_latch.h"
#include "test_main.h"

#include <QCoro/QCoroTask>
#include <QTest>

#include <stdexcept>
#include <string>

// Drives coroutines by hand: work parks at a latch, the test checks the state, and open() resumes
// the waiters before it returns, so results are compared on the next line. awaitTask() then takes
// the value or the exception out of a task. The cases cover one run shared by several awaiters,
// queued steps that go on past a failing one, and detached work whose failure shows only in a log
// message and a counter. Latches and counters are locals captured by reference, so the coroutines
// have to end before their test returns.
class SharedTaskTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyCallerGetsTheOneResult() {
        TestLatch latch;
        int runs = 0;
        const auto shared = TabroSharedTask<int>::start([&]() -> QCoro::Task<int> {
            ++runs;
            co_await through(&latch);
            co_return 42;
        });
        QList<int> seen;
        // Captures nothing and takes the handle by value: parameters live in the coroutine frame,
        // so each waiter keeps its own handle while suspended.
        auto waiter = [](TabroSharedTask<int> s, QList<int>* out) -> QCoro::Task<void> {
            out->append(co_await s);
        };
        auto a = waiter(shared, &seen);
        auto b = waiter(shared, &seen);
        auto c = waiter(shared, &seen);
        QVERIFY(!shared.isDone());
        QVERIFY(seen.isEmpty());
        latch.open();
        QCOMPARE(seen, (QList<int>{42, 42, 42}));
        QCOMPARE(runs, 1);
        // Late callers get the kept result at once.
        QCOMPARE(awaitTask(shared.wait()), 42);
        QCOMPARE(runs, 1);
    }

    void failureReachesEveryCaller() {
        TestLatch latch;
        const auto shared = TabroSharedTask<void>::start([&]() -> QCoro::Task<void> {
            co_await through(&latch);
            throw std::runtime_error("refused");
        });
        int caught = 0;
        auto waiter = [](TabroSharedTask<void> s, int* out) -> QCoro::Task<void> {
            try {
                co_await s;
            } catch (const std::runtime_error& e) {
                // Counts only if both the exception type and its message survive the sharing.
                if (std::string(e.what()) == "refused")
                    ++*out;
            }
        };
        auto a = waiter(shared, &caught);
        auto b = waiter(shared, &caught);
        latch.open();
        QCOMPARE(caught, 2);
        QVERIFY(shared.failed());
        // The failure is kept like a value: a wait that begins after the end throws it again.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, awaitTask(shared.wait()));
    }

    void capturesOutliveTheCaller() {
        TestLatch latch;
        TabroSharedTask<std::string> shared;
        {
            std::string word = "сохранено";
            // The closure is a temporary and holds the copy of word. The coroutine reads that copy
            // after its suspension, when both the statement and the block are over, so start() has
            // to keep the closure alive.
            shared = TabroSharedTask<std::string>::start([word, &latch]() -> QCoro::Task<std::string> {
                co_await through(&latch);
                co_return word + "!";
            });
        }
        latch.open();
        QCOMPARE(awaitTask(shared.wait()), std::string("сохранено!"));
    }

    void singleFlightJoinsWhileRunningAndRestartsAfter() {
        TestLatch latch;
        TabroSingleFlight<int> flight;
        int runs = 0;
        auto work = [&]() -> QCoro::Task<int> {
            // Each run keeps its own number, since runs moves on: the first gives 1, the second
            // throws, the third gives 3.
            const int n = ++runs;
            co_await through(&latch);
            if (n == 2)
                throw std::runtime_error("second failed");
            co_return n;
        };
        const auto first = flight.run(work);
        // The first run is still parked, so work is not called again and both handles end with 1.
        const auto joined = flight.run(work);
        QVERIFY(flight.running());
        QCOMPARE(runs, 1);
        latch.open();
        QVERIFY(!flight.running());
        QCOMPARE(awaitTask(first.wait()), 1);
        QCOMPARE(awaitTask(joined.wait()), 1);

        const auto second = flight.run(work);
        QCOMPARE(runs, 2);
        latch.open();
        QVERIFY(second.failed());
        // A failed run does not block the next one.
        const auto third = flight.run(work);
        QCOMPARE(runs, 3);
        latch.open();
        QCOMPARE(awaitTask(third.wait()), 3);
    }

    void singleFlightOfWorkThatEndsAtOnce() {
        TabroSingleFlight<int> flight;
        int runs = 0;
        // Never suspends, so it is over before run() returns. If the flight still held it as
        // running, the second call would join it and give 1 instead of 2.
        auto work = [&]() -> QCoro::Task<int> { co_return ++runs; };
        QCOMPARE(awaitTask(flight.run(work).wait()), 1);
        QCOMPARE(awaitTask(flight.run(work).wait()), 2);
    }
};

class SerialChainTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stepsRunInOrderOneAtATime() {
        TestLatch first, second, third;
        TabroSerialChain chain;
        QStringList log;
        auto step = [&log](QString name, TestLatch* latch) {
            // Takes name and latch by value because the parameters of step are gone once it
            // returns.
            return [&log, name, latch]() -> QCoro::Task<QString> {
                log << name + QStringLiteral(" start");
                co_await through(latch);
                log << name + QStringLiteral(" end");
                if (name == QStringLiteral("b"))
                    throw std::runtime_error("b failed");
                co_return name;
            };
        };
        auto a = chain.run(step(QStringLiteral("a"), &first));
        auto b = chain.run(step(QStringLiteral("b"), &second));
        // Nobody awaits the third: it still runs, in its turn.
        chain.run(step(QStringLiteral("c"), &third));
        QCOMPARE(log, QStringList{"a start"});
        QVERIFY(chain.busy());
        second.open(); // b is not running yet: nothing happens
        QCOMPARE(log, QStringList{"a start"});
        first.open();
        QCOMPARE(log, (QStringList{"a start", "a end", "b start"}));
        // The earlier open of this latch found no waiter and was not remembered, so b needs this
        // one. Its exception does not stop c from starting.
        second.open();
        QCOMPARE(log, (QStringList{"a start", "a end", "b start", "b end", "c start"}));
        third.open();
        QCOMPARE(log.last(), QString("c end"));
        QVERIFY(!chain.busy());
        QCOMPARE(awaitTask(std::move(a)), QString("a"));
        // The failure belongs to the task of b alone; waiting for the chain to be idle afterwards
        // does not throw.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, awaitTask(std::move(b)));
        awaitTask(chain.idle());
    }

    void voidStepsAndAnIdleChain() {
        TabroSerialChain chain;
        // Nothing was ever queued, so this has to complete by itself instead of waiting for a
        // first step.
        awaitTask(chain.idle());
        int n = 0;
        awaitTask(chain.run([&]() -> QCoro::Task<void> {
            ++n;
            co_return;
        }));
        QCOMPARE(n, 1);
    }
};

class SpawnTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runsToTheEndAndLogsAFailure() {
        TestLatch latch;
        bool finished = false;
        spawn([&]() -> QCoro::Task<void> {
            co_await through(&latch);
            finished = true;
        });
        // The counter may already hold failures from elsewhere, so only the difference is
        // compared.
        const int before = spawnFailures();
        spawn(
            [&]() -> QCoro::Task<int> {
                co_await through(&latch);
                throw std::runtime_error("disk full");
            },
            QStringLiteral("saving"));
        // Has to be registered before the latch opens, because the warning is logged inside
        // open(). QTest also fails the test if the message never comes.
        QTest::ignoreMessage(QtWarningMsg, "saving failed: disk full");
        latch.open();
        QVERIFY(finished);
        QCOMPARE(spawnFailures(), before + 1);
    }
};

TABRO_TEST(SharedTaskTest)
TABRO_TEST(SerialChainTest)
TABRO_TEST(SpawnTest)
#include "async_test.moc"
