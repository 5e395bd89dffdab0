// The couriers page's start and its quiet ticks over the fake server: one error when it opens
// offline and none from the ticks, ticks that overlap (the newest wins), nothing once it is
// closed, the section's page with its 15 s period; and the reconciliation starting on "all".
#include "../couriers/couriers_fixture.h"
#include "test_main.h"
#include "ui/common/area_registry.h"

#include <QTest>
#include <QTimer>

namespace {

using namespace std::chrono_literals;

QStringList courierIds(const CouriersScreen& screen) {
    QStringList ids;
    if (screen.couriers())
        for (const Courier& courier : *screen.couriers())
            ids << courier.userId;
    return ids;
}

// The page with a short period, so its own timer ticks while the test watches.
void openTicking(CouriersPage& p, std::chrono::milliseconds period) {
    QVBoxLayout* layout = p.frame(1280, 800);
    p.screen = new CouriersScreen(*p.f->controller, period, p.window.get());
    layout->addWidget(p.screen);
    p.window->show();
}

} // namespace

class CouriersRefreshTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Offline at the start: the failure stands on the page once; the ticks that follow keep
    // asking and say nothing.
    void offlineShowsOneError() {
        CouriersPage p;
        p.f->server.on("GET", kCouriersPath, FakeResponse::dropped());
        p.routeSettlements({});
        openTicking(p, 20ms);
        QTRY_VERIFY(p.shows(u"loadRetry"_s));
        const int first = p.f->server.count("GET", kCouriersPath);
        QTRY_VERIFY(p.f->server.count("GET", kCouriersPath) >= first + 3);
        QCOMPARE(p.shownError(), QString());
        QVERIFY(!p.message());
        QCOMPARE(p.window->findChildren<PageLoading*>().size(), 1);
        QVERIFY(p.shows(u"loadRetry"_s));
        QVERIFY(!p.loaded());
        p.screen->pollTimer()->stop();
        QTRY_VERIFY(p.settled());
    }

    // With lists on show, failing ticks change nothing and say nothing.
    void failingTicksAreSilent() {
        CouriersPage p;
        p.routeCouriers({courierJson(u"u1"_s, u"Ерлан"_s, u"BUSY"_s)});
        p.routeSettlements({});
        openTicking(p, 20ms);
        QTRY_VERIFY(p.loaded());
        p.f->server.on("GET", kCouriersPath, FakeResponse::error(503, "UNAVAILABLE", "Сервер занят"));
        const int before = p.f->server.count("GET", kCouriersPath);
        QTRY_VERIFY(p.f->server.count("GET", kCouriersPath) >= before + 3);
        QVERIFY(!p.message());
        QCOMPARE(courierIds(*p.screen), QStringList{u"u1"_s});
        p.screen->pollTimer()->stop();
        QTRY_VERIFY(p.settled());
    }

    // A tick does not wait for the one before: the later one's lists stand, whatever order
    // the answers come in.
    void overlappingTicksTheNewestWins() {
        CouriersPage p;
        p.routeCouriers({courierJson(u"u1"_s, u"Ерлан"_s, u"BUSY"_s)});
        p.routeSettlements({});
        p.open();
        QTRY_VERIFY(p.loaded());
        p.screen->pollTimer()->stop();
        FakeHold older;
        p.f->server.queue(
            "GET", kCouriersPath,
            FakeResponse::json(itemsOf({courierJson(u"old"_s, u"Старый"_s, u"BUSY"_s)})).held(older));
        p.routeCouriers({courierJson(u"new"_s, u"Новый"_s, u"AVAILABLE"_s)});
        auto olderCall = p.screen->_load(true);
        QVERIFY(older.waitForRequest());
        awaitTask(p.screen->_load(true));
        QCOMPARE(courierIds(*p.screen), QStringList{u"new"_s});
        older.release();
        awaitTask(std::move(olderCall));
        QVERIFY(p.settled());
        QCOMPARE(courierIds(*p.screen), QStringList{u"new"_s});
    }

    // Closing the page takes its timer with it, and the answer in flight lands nowhere.
    void nothingAfterClosing() {
        CouriersPage p;
        p.routeCouriers({courierJson(u"u1"_s, u"Ерлан"_s, u"BUSY"_s)});
        p.routeSettlements({});
        openTicking(p, 20ms);
        QTRY_VERIFY(p.f->server.count("GET", kCouriersPath) >= 3);
        FakeHold inFlight;
        p.f->server.on("GET", kCouriersPath, FakeResponse::json(itemsOf({})).held(inFlight));
        QVERIFY(inFlight.waitForRequest());
        QPointer<QTimer> timer = p.screen->pollTimer();
        delete p.screen.data();
        QVERIFY(!timer);
        inFlight.release();
        QTRY_VERIFY(p.settled());
        // A tick sent just before the close may reach the server after it: count once all
        // that was sent has been answered, then nothing more may come.
        QVERIFY(allAnswered(*p.f->controller->api().client()));
        const int after = p.f->server.count("GET", kCouriersPath);
        QVERIFY(queuedWorkDone());
        QVERIFY(allAnswered(*p.f->controller->api().client()));
        QCOMPARE(p.f->server.count("GET", kCouriersPath), after);
    }

    // The section's page is the couriers page, refreshing every 15 s.
    void theSectionPage() {
        CouriersPage p;
        p.routeCouriers({});
        p.routeSettlements({});
        const std::optional<AreaRegistry::SectionPage> page = AreaRegistry::section(u"couriers"_s);
        QVERIFY(page);
        std::unique_ptr<QWidget> built((*page)(*p.f->controller));
        auto* screen = qobject_cast<CouriersScreen*>(built.get());
        QVERIFY(screen);
        QCOMPARE(screen->pollTimer()->interval(), 15000);
        QVERIFY(screen->pollTimer()->isActive());
        QTRY_VERIFY(screen->couriers());
        QVERIFY(p.settled());
    }

    // A reconciliation starts on every payment and loads once.
    void reconciliationStartsOnAll() {
        CouriersPage p;
        p.routeDoor(u"u1"_s, doorJson({paymentJson(u"p1"_s, 101, u"CASH"_s, u"2000.00"_s)}));
        p.openReconciliation(u"u1"_s);
        QCOMPARE(p.reconciliation->filter(), CourierReconciliation::Filter::all);
        QTRY_VERIFY(p.settled());
        QCOMPARE(p.f->server.count("GET", kCouriersPath + u"/u1/door-payments"_s), 1);
        QCOMPARE(p.reconciliation->filter(), CourierReconciliation::Filter::all);
    }
};

TABRO_TEST(CouriersRefreshTest)
#include "couriers_refresh_test.moc"
