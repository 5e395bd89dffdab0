// The calls of a screen by key: the newest call of a key delivers and older answers are dropped,
// busy and failure follow the newest call, and an owner that is gone receives nothing. Flows
// step only into a live owner and the newest flow of their key.
#include "async/screen_calls.h"
#include "test_latch.h"
#include "test_main.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace {

const QString kLoad = QStringLiteral("load");
const QString kSave = QStringLiteral("save");

// An answer that comes when the test opens its latch, or a failure in its place.
QCoro::Task<int> answerAt(TestLatch* latch, int value) {
    co_await through(latch);
    if (value < 0)
        throw std::runtime_error("the server refused");
    co_return value;
}

// A screen as the calls see it: it keeps them as a member and takes what they deliver.
struct Owner : QObject {
    TabroScreenCalls calls;
    QList<int> delivered;
    int* deliveriesSeen;
    explicit Owner(int* seen) : deliveriesSeen(seen) {}
    void load(TestLatch* latch, int value) {
        calls.start(
            kLoad, [latch, value] { return answerAt(latch, value); },
            [this](int answer) {
                delivered << answer;
                ++*deliveriesSeen;
            });
    }
};

// A screen's flow of three steps, each waiting at its own latch; a negative answer fails.
struct Stepper : QObject {
    TabroScreenCalls calls;
    QList<int> passed;
    int* passedAnywhere;
    explicit Stepper(int* anywhere) : passedAnywhere(anywhere) {}
    void load(const QString& key, TestLatch* latches, QList<int> answers) {
        calls.run(key, [this, latches, answers](TabroCallTicket& ticket) -> QCoro::Task<void> {
            for (int i = 0; i < 3; ++i) {
                auto answerCall = answerAt(&latches[i], answers[i]);
                const int answer = co_await ticket.step(answerCall);
                passed << answer;
                ++*passedAnywhere;
            }
        });
    }
};

QString messageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

} // namespace

class ScreenCallsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The older call answers last: its answer is dropped, whichever order they end in.
    void onlyTheNewestCallOfAKeyDelivers_data() {
        QTest::addColumn<bool>("olderLast");
        QTest::newRow("older answers last") << true;
        QTest::newRow("older answers first") << false;
    }
    void onlyTheNewestCallOfAKeyDelivers() {
        QFETCH(bool, olderLast);
        int seen = 0;
        Owner owner(&seen);
        TestLatch older, newer;
        owner.load(&older, 1);
        owner.load(&newer, 2);
        (olderLast ? newer : older).open();
        (olderLast ? older : newer).open();
        QCOMPARE(owner.delivered, QList<int>{2});
        QVERIFY(!owner.calls.busy(kLoad));
    }

    void busyAndFailureFollowTheNewestCall() {
        int seen = 0;
        Owner owner(&seen);
        QSignalSpy changes(&owner.calls, &TabroScreenCalls::changed);
        TestLatch older, newer;
        owner.load(&older, -1);
        QVERIFY(owner.calls.busy(kLoad));
        QVERIFY(!owner.calls.busy(kSave));
        owner.load(&newer, 2);
        // The older call fails after a newer one began: not its failure, still busy.
        older.open();
        QVERIFY(owner.calls.busy(kLoad));
        QVERIFY(!owner.calls.failure(kLoad));
        newer.open();
        QVERIFY(!owner.calls.busy(kLoad));
        QVERIFY(!owner.calls.busy());
        QVERIFY(!owner.calls.failure(kLoad));
        QCOMPARE(owner.delivered, QList<int>{2});

        // The newest call fails: its failure is readable until the next call of the key begins.
        TestLatch failing;
        owner.load(&failing, -1);
        failing.open();
        QVERIFY(!owner.calls.busy(kLoad));
        QCOMPARE(messageOf(owner.calls.failure(kLoad)), QStringLiteral("the server refused"));
        QVERIFY(!owner.calls.failure(kSave));
        TestLatch again;
        owner.load(&again, 3);
        QVERIFY(!owner.calls.failure(kLoad));
        QVERIFY(owner.calls.busy(kLoad));
        again.open();
        QCOMPARE(owner.delivered, (QList<int>{2, 3}));
        // Every start and every end of a newest call told the owner.
        QCOMPARE(changes.count(), 7);
    }

    // The owner closes with a call in flight: the answer reaches nothing (AddressSanitizer
    // would see a delivery into the freed owner).
    void nothingReachesAnOwnerThatIsGone() {
        int seen = 0;
        TestLatch loaded, refused;
        auto owner = std::make_unique<Owner>(&seen);
        owner->load(&loaded, 5);
        owner->calls.start(
            kSave, [&refused] { return answerAt(&refused, -1); }, [&seen] { ++seen; });
        owner.reset();
        loaded.open();
        refused.open();
        QCOMPARE(seen, 0);
    }

    // The owner hears of a call once it is under way, with what starting it changed already
    // done (a choice the call stores shows at once, not its old value first).
    void theOwnerHearsOfACallOnceItRuns() {
        TabroScreenCalls calls;
        TestLatch latch;
        bool started = false;
        QList<bool> seen;
        QObject::connect(&calls, &TabroScreenCalls::changed, [&] { seen << started; });
        calls.start(
            kSave,
            [&] {
                started = true;
                return answerAt(&latch, 1);
            },
            [] {});
        QCOMPARE(seen, QList<bool>{true});
        QVERIFY(calls.busy(kSave));
        latch.open();
        QCOMPARE(seen.size(), 2);
    }

    // A task without a value delivers through a callable without arguments; one that is done at
    // once delivers at once.
    void aCallThatEndsAtOnceDeliversAtOnce() {
        TabroScreenCalls calls;
        int done = 0;
        calls.start(
            kSave, []() -> QCoro::Task<void> { co_return; }, [&done] { ++done; });
        QCOMPARE(done, 1);
        QVERIFY(!calls.busy(kSave));
    }

    // A newer flow of the key overtakes an older one at whichever step it waits: the older one
    // gives nothing from there on, not even its failure, and the newer one runs as it would alone.
    void anOvertakenFlowEndsAtItsNextStep_data() {
        QTest::addColumn<int>("overtakenAt");
        QTest::addColumn<bool>("fails");
        for (int at = 0; at < 3; ++at) {
            QTest::addRow("at step %d", at + 1) << at << false;
            QTest::addRow("at step %d, which fails", at + 1) << at << true;
        }
    }
    void anOvertakenFlowEndsAtItsNextStep() {
        QFETCH(int, overtakenAt);
        QFETCH(bool, fails);
        int anywhere = 0;
        Stepper owner(&anywhere);
        QSignalSpy failures(&owner.calls, &TabroScreenCalls::flowFailed);
        TestLatch older[3], newer[3];
        QList<int> olderAnswers{1, 2, 3};
        if (fails)
            olderAnswers[overtakenAt] = -1;
        owner.load(kLoad, older, olderAnswers);
        for (int i = 0; i < overtakenAt; ++i)
            older[i].open();
        QCOMPARE(owner.passed, olderAnswers.mid(0, overtakenAt));
        owner.load(kLoad, newer, {10, 20, 30});
        for (int i = overtakenAt; i < 3; ++i)
            older[i].open();
        QCOMPARE(owner.passed, olderAnswers.mid(0, overtakenAt));
        QVERIFY(owner.calls.busy(kLoad));
        for (TestLatch& latch : newer)
            latch.open();
        QCOMPARE(owner.passed, olderAnswers.mid(0, overtakenAt) + QList<int>({10, 20, 30}));
        QVERIFY(!owner.calls.busy(kLoad));
        QVERIFY(!owner.calls.failure(kLoad));
        QCOMPARE(failures.count(), 0);
    }

    // The owner closes while a step waits: the flow resumes into nothing (AddressSanitizer would
    // see the freed owner touched), and what the task gives or throws goes nowhere.
    void aFlowResumesIntoNoOwnerThatIsGone_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("the step succeeds") << 4;
        QTest::newRow("the step fails") << -1;
    }
    void aFlowResumesIntoNoOwnerThatIsGone() {
        QFETCH(int, answer);
        int anywhere = 0;
        auto owner = std::make_unique<Stepper>(&anywhere);
        TestLatch latches[3];
        owner->load(kLoad, latches, {answer, 2, 3});
        owner.reset();
        for (TestLatch& latch : latches)
            latch.open();
        QCOMPARE(anywhere, 0);
    }

    // A failure that leaves the flow is the key's: readable, told once, and the key is free
    // again; the next flow of the key clears it.
    void aFlowsFailureIsTheKeys() {
        int anywhere = 0;
        Stepper owner(&anywhere);
        QSignalSpy failures(&owner.calls, &TabroScreenCalls::flowFailed);
        QSignalSpy changes(&owner.calls, &TabroScreenCalls::changed);
        TestLatch latches[3];
        owner.load(kLoad, latches, {1, -1, 3});
        QVERIFY(owner.calls.busy(kLoad));
        QCOMPARE(changes.count(), 1);
        latches[0].open();
        latches[1].open();
        QCOMPARE(owner.passed, QList<int>{1});
        QVERIFY(!owner.calls.busy(kLoad));
        QCOMPARE(messageOf(owner.calls.failure(kLoad)), QStringLiteral("the server refused"));
        QCOMPARE(failures.count(), 1);
        QCOMPARE(failures[0][0].toString(), kLoad);
        QCOMPARE(changes.count(), 2);

        TestLatch again[3];
        owner.load(kLoad, again, {1, 2, 3});
        QVERIFY(!owner.calls.failure(kLoad));
        for (TestLatch& latch : again)
            latch.open();
        QCOMPARE(owner.passed, (QList<int>{1, 1, 2, 3}));
        QCOMPARE(failures.count(), 1);
    }

    // Flows of two keys overtake nothing of each other, and a failure of one stays its own.
    void flowsOfTwoKeysAreIndependent() {
        int anywhere = 0;
        Stepper owner(&anywhere);
        TestLatch loads[3], saves[3], laterSaves[3];
        owner.load(kLoad, loads, {1, 2, 3});
        owner.load(kSave, saves, {-1, 0, 0});
        owner.load(kSave, laterSaves, {7, -1, 0});
        saves[0].open();
        laterSaves[0].open();
        loads[0].open();
        laterSaves[1].open();
        loads[1].open();
        loads[2].open();
        QCOMPARE(owner.passed, (QList<int>{7, 1, 2, 3}));
        QVERIFY(!owner.calls.failure(kLoad));
        QVERIFY(owner.calls.failure(kSave));
        QVERIFY(!owner.calls.busy());
    }

    // A flow that must finish awaits through(): it goes on after its owner is gone and after a
    // newer flow of its key began, and still ends at its next step.
    void aFlowThatMustFinishGoesOnThrough() {
        int sent = 0, shown = 0;
        TestLatch saved, reread;
        auto owner = std::make_unique<Owner>(&shown);
        owner->calls.run(kSave, [&](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto saveCall = answerAt(&saved, 1);
            co_await ticket.through(saveCall);
            ++sent;
            auto rereadCall = answerAt(&reread, 2);
            co_await ticket.step(rereadCall);
            ++shown;
        });
        owner.reset();
        saved.open();
        QCOMPARE(sent, 1);
        reread.open();
        QCOMPARE(shown, 0);

        // Overtaken rather than closed: the same.
        TabroScreenCalls calls;
        TestLatch first, second;
        calls.run(kSave, [&](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto saveCall = answerAt(&first, 1);
            co_await ticket.through(std::move(saveCall));
            ++sent;
            if (!ticket.newest())
                co_return;
            ++shown;
        });
        calls.run(kSave, [&](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto saveCall = answerAt(&second, 1);
            co_await ticket.step(saveCall);
            ++shown;
        });
        first.open();
        QCOMPARE(sent, 2);
        QCOMPARE(shown, 0);
        second.open();
        QCOMPARE(shown, 1);
        QVERIFY(!calls.busy());
    }

    // A caller that waits for a flow sees it end however it ended, quietly included.
    void anAwaitedFlowEndsWhenTheFlowDoes() {
        TabroScreenCalls calls;
        TestLatch latch, other;
        bool ended = false;
        auto flow = [&latch](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto answerCall = answerAt(&latch, 1);
            co_await ticket.step(answerCall);
        };
        auto waiting = [&]() -> QCoro::Task<void> {
            auto flowCall = calls.runAwaited(kLoad, flow);
            co_await std::move(flowCall);
            ended = true;
        };
        spawn(waiting());
        QVERIFY(!ended);
        calls.run(kLoad, [&other](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto answerCall = answerAt(&other, 2);
            co_await ticket.step(answerCall);
        });
        latch.open();
        QVERIFY(ended);
        QVERIFY(calls.busy(kLoad));
        other.open();
        QVERIFY(!calls.busy(kLoad));
    }

    // A flow that gives a value gives it only when it ran to its end as the newest of its key.
    void aFlowsValueComesOnlyFromItsEnd() {
        TabroScreenCalls calls;
        TestLatch given, overtaken, failing;
        std::optional<std::optional<int>> values[3];
        const auto ask = [&calls](TestLatch* latch, int answer, std::optional<std::optional<int>>* into) {
            spawn([&calls, latch, answer, into]() -> QCoro::Task<void> {
                auto valueCall =
                    calls.runFor(kLoad, [latch, answer](TabroCallTicket& ticket) -> QCoro::Task<int> {
                        auto answerCall = answerAt(latch, answer);
                        co_return co_await ticket.step(answerCall);
                    });
                *into = co_await std::move(valueCall);
            });
        };
        ask(&given, 4, &values[0]);
        given.open();
        QVERIFY(values[0]);
        QCOMPARE(*values[0], std::optional<int>(4));
        ask(&overtaken, 5, &values[1]);
        ask(&failing, -1, &values[2]);
        overtaken.open();
        QVERIFY(values[1] && !*values[1]);
        failing.open();
        QVERIFY(values[2] && !*values[2]);
        QVERIFY(calls.failure(kLoad));
    }

    // A coroutine that awaits its own steps: begin() makes older tickets stale, drop() every one,
    // follow() watches without making the key busy; a ticket of calls that are gone is stale.
    void ticketsSayWhetherTheyAreStillTheNewest() {
        auto calls = std::make_unique<TabroScreenCalls>();
        const TabroCallTicket watching = calls->follow(kLoad);
        QVERIFY(watching.newest());
        QVERIFY(!calls->busy(kLoad));
        {
            const TabroCallTicket first = calls->begin(kLoad);
            QVERIFY(calls->busy(kLoad));
            QVERIFY(!watching.newest());
            const TabroCallTicket second = calls->begin(kLoad);
            QVERIFY(!first.newest());
            QVERIFY(second.newest());
        }
        // The newest ticket ended with its coroutine: the key is free again.
        QVERIFY(!calls->busy(kLoad));
        TabroCallTicket running = calls->begin(kLoad);
        calls->drop(kLoad);
        QVERIFY(!running.newest());
        QVERIFY(!calls->busy(kLoad));
        QVERIFY(!running.finish(std::make_exception_ptr(std::runtime_error("late"))));
        QVERIFY(!calls->failure(kLoad));
        const TabroCallTicket last = calls->begin(kSave);
        calls.reset();
        QVERIFY(!last.newest());
    }
};

TABRO_TEST(ScreenCallsTest)
#include "screen_calls_test.moc"
