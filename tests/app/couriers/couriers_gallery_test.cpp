// The couriers page over the stand-in server's sample branch, as `make run` shows it: couriers of
// every status, the pending settlements, a settlement confirmed, and a courier's reconciliation
// with its slip photos; screenshots of the page, the cash dialog and the reconciliation, wide
// and narrow, light and dark (build/<preset>/screenshots/couriers_*.png).
#include "couriers_fixture.h"
#include "kit_test_theme.h"
#include "stand_in_routes.h"
#include "test_main.h"

#include <QLabel>
#include <QTest>

namespace {

std::unique_ptr<ControllerFixture> standInFixture(const DevServer& dev) {
    auto f = std::make_unique<ControllerFixture>();
    f->controller->viewClock = [] { return QDateTime::currentDateTime(); };
    QJsonObject me = sampleMe();
    me.insert("permissions", QJsonArray{"delivery.assign", "journal.finance.view", "order.history.view"});
    f->server.on("GET", "/api/v1/me", FakeResponse::json(me));
    f->server.on("GET", "/api/v1/restaurants", standInAnswers(dev));
    f->server.on("GET", "/api/v1/me/view-settings",
                 FakeResponse::json(
                     QJsonObject{{"place", QJsonObject{{"scope", "RESTAURANT"}, {"restaurantId", "r-abay"}}},
                                 {"period", QJsonObject{{"preset", "TODAY"}}}}));
    // The fixture's own catch-alls for writes give way to the stand-in's.
    routeToStandIn(f->server, {.methods = {"POST", "PUT"}}, standInAnswers(dev));
    awaitTask(f->signIn());
    return f;
}

struct StandIn : CouriersPage {
    explicit StandIn(const DevServer& dev) : CouriersPage(standInFixture(dev)) {}
};

QStringList settlementIds(const CouriersScreen& screen) {
    QStringList ids;
    for (const CourierSettlement& settlement : screen.settlements())
        ids << settlement.id;
    return ids;
}

} // namespace

class CouriersGalleryTest : public QObject {
    Q_OBJECT
    const DevServer _dev{standInData()};

private Q_SLOTS:
    // The sample branch lists its couriers and pending settlements; a confirmed settlement
    // leaves the list; a courier's reconciliation opens with its photos.
    void standInReachesCouriersAndAReconciliation() {
        // Its own stand-in: the confirm below changes the sample for the rest of its run.
        const DevServer dev(standInData());
        StandIn p(dev);
        p.open(1280, 800);
        QTRY_VERIFY(p.loaded());
        QVERIFY(p.settled());
        QCOMPARE(p.screen->couriers()->size(), 6);
        QStringList statuses;
        for (const Courier& courier : *p.screen->couriers())
            statuses << courier.status;
        for (const QString status : {"AVAILABLE", "BUSY", "UNAVAILABLE", "OFFLINE"})
            QVERIFY(statuses.contains(status));
        QCOMPARE(settlementIds(*p.screen), (QStringList{u"ccs-1"_s, u"ccs-2"_s, u"ccs-3"_s}));

        p.press(u"confirm-ccs-1"_s);
        QTRY_COMPARE(settlementIds(*p.screen), (QStringList{u"ccs-2"_s, u"ccs-3"_s}));

        p.press(u"status-u-courier-nurlan"_s);
        QTRY_VERIFY(p.painted(u"status-u-courier-nurlan"_s) &&
                    p.painted(u"status-u-courier-nurlan"_s)->text == u"Снять с заказов"_s);
        QVERIFY(p.settled());

        p.press(u"reconcile-u-courier-erlan"_s);
        QTRY_VERIFY(visibleNamed(u"courierReconciliation"_s));
        auto* page = qobject_cast<CourierReconciliation*>(visibleNamed(u"courierReconciliation"_s));
        QTRY_VERIFY(page->answer());
        QCOMPARE(page->answer()->items.size(), 8);
        QStringList methods;
        for (const DoorPayment& payment : page->answer()->items)
            methods << payment.method;
        for (const QString method : {"CASH", "KASPI", "CARD", "HALYK"})
            QVERIFY(methods.contains(method));
        QVERIFY(p.settled());
        // The sample's card and Halyk payments at the door: 15 500 and 7 900 ₸.
        QCOMPARE(page->findChild<QLabel*>(u"total-card-value"_s)->text(), u"23\u00a0400\u00a0₸"_s);
        QCOMPARE(page->findChild<QLabel*>(u"total-noPhoto-value"_s)->text(), u"2"_s);
        QCOMPARE(p.f->server.count("GET", u"/api/v1/payment-photos/sp-3129/400"_s), 1);
    }

    void couriers_data() { Gallery::rows(); }
    void couriers() {
        QFETCH(bool, dark);
        for (const int width : {1280, 560}) {
            const QString size = width > 900 ? u"wide"_s : u"narrow"_s;
            Gallery gallery(dark, QColor("#1F6FEB"));
            StandIn p(_dev);
            p.open(width, 800);
            QTRY_VERIFY(p.loaded());
            QVERIFY(p.settled());
            QVERIFY(gallery.shoot(p.window.get(), u"couriers_"_s + size));
            p.press(u"acceptCash-u-courier-erlan"_s);
            QTRY_VERIFY(visibleNamed(u"cashAmount"_s));
            QVERIFY(gallery.shoot(p.window.get(), u"couriers_cash_"_s + size));
            pressControl(visibleNamed(u"cashAcceptCancel"_s));
            QTRY_VERIFY(!visibleNamed(u"cashAmount"_s));
        }
    }

    void reconciliation_data() { Gallery::rows(); }
    void reconciliation() {
        QFETCH(bool, dark);
        for (const int width : {1100, 560}) {
            const QString size = width > 900 ? u"wide"_s : u"narrow"_s;
            Gallery gallery(dark, QColor("#1F6FEB"));
            StandIn p(_dev);
            QVBoxLayout* layout = p.frame(width, 800);
            const WindowSpec window = courierReconciliationWindow(*p.f->controller, u"u-courier-erlan"_s, u"Ерлан"_s);
            layout->addWidget(window.page(p.window.get()));
            p.window->show();
            auto* page = p.window->findChild<CourierReconciliation*>();
            QTRY_VERIFY(page->answer());
            QVERIFY(p.settled());
            QVERIFY(gallery.shoot(p.window.get(), u"couriers_reconciliation_"_s + size));
        }
    }
};

TABRO_TEST(CouriersGalleryTest)
#include "couriers_gallery_test.moc"
