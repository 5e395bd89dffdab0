// The calls of a screen by key: the newest call of a key delivers and older answers are dropped,
// busy and failure follow the newest call, and an owner that is gone receives nothing.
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
