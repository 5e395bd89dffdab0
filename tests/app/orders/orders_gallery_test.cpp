// The orders list and an order's history over the stand-in server's sample branch, as `make
// run` shows them: the sample is read page by page to its end and opens a history with every
// kind of operation; screenshots of the list (rows, empty, error) and of the history dialog,
// wide and narrow, light and dark (build/<preset>/screenshots/orders_*.png).
#include "kit_test_theme.h"
#include "orders_fixture.h"
#include "stand_in_routes.h"
#include "test_main.h"
#include "ui/orders/order_history_dialog.h"
#include "ui/orders/order_rows.h"
#include "widgets/overlay.h"

#include <QLineEdit>
#include <QTest>


class OrdersGalleryTest : public QObject {
    Q_OBJECT
    const DevServer _dev{standInData()};

private Q_SLOTS:
    // The sample branch's orders come in three pages, with every status group, a training
    // order and one of a status nobody knows; its history holds every kind of operation.
    void standInPagesTheSample() {
        OrdersPage p(ordersStandIn(_dev));
        p.open(1000, 700);
        QTRY_VERIFY(!p.screen->loading());
        QCOMPARE(p.screen->items().size(), 50);
        QCOMPARE(p.screen->total(), 130);
        QVERIFY(p.screen->activeSum() > 0 && p.screen->cancelledCount() > 0);
        for (int page = 2; page <= 3; ++page) {
            p.scrollToEnd();
            QVERIFY(p.f->server.waitForRequest("GET", kOrdersPath, page));
            QTRY_VERIFY(!p.screen->loadingMore());
        }
        QCOMPARE(p.screen->items().size(), 130);
        QVERIFY(!p.screen->nextCursor());
        QStringList chips;
        for (const OrderRow& row : p.find<OrderRows>(u"orderRows"_s)->rows())
            chips << row.chip;
        QVERIFY(chips.contains(u"Учебный"_s));
        QVERIFY(chips.contains(u"Статус уточняется"_s));
        QVERIFY(chips.contains(u"Отменён"_s));

        p.screen->setGroup(u"active"_s);
        QTRY_VERIFY(!p.screen->loading());
        QCOMPARE(p.screen->items().size(), p.screen->activeSum());
        p.screen->setPaymentTypeId(u"pt-glovo"_s);
        QTRY_VERIFY(!p.screen->loading());
        for (const Order& order : p.screen->items())
            QCOMPARE(order.source, u"AGGREGATOR"_s);

        const Order first = p.screen->items().first();
        auto* dialog = new OrderHistoryDialog(*p.f->controller, first.id, first.number,
                                              u"Asia/Almaty"_s, p.window.get());
        QTRY_VERIFY(dialog->history());
        QCOMPARE(dialog->history()->items.size(), 20);
        QVERIFY(dialog->findChild<QWidget*>(u"historyNotRecorded"_s));
        delete dialog;
    }

    void list_data() { Gallery::rows(); }
    void list() {
        QFETCH(bool, dark);
        for (const int width : {1280, 560}) {
            const QString size = width > 900 ? u"wide"_s : u"narrow"_s;
            Gallery gallery(dark, QColor("#1F6FEB"));
            OrdersPage p(ordersStandIn(_dev));
            p.open(width, 760);
            QTRY_VERIFY(!p.screen->loading());
            QVERIFY(p.f->server.waitForRequest("GET", "/api/v1/payment-types"));
            QVERIFY(p.settled());
            QVERIFY(gallery.shoot(p.window.get(), u"orders_list_"_s + size));

            p.f->server.on("GET", kOrdersPath, FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
            auto* search = p.find<QLineEdit>(u"ordersSearch"_s);
            typeInto(search, u"Тимур"_s);
            QTest::keyClick(search, Qt::Key_Return);
            QTRY_VERIFY(p.shows(u"ordersEmpty"_s));
            QVERIFY(gallery.shoot(p.window.get(), u"orders_empty_"_s + size));

            p.f->server.on("GET", kOrdersPath, FakeResponse::error(503, "UNAVAILABLE", "Сервер занят"));
            p.screen->setGroup(u"all"_s);
            QTRY_VERIFY(p.shows(u"ordersError"_s));
            QVERIFY(gallery.shoot(p.window.get(), u"orders_error_"_s + size));
        }
    }

    void history_data() { Gallery::rows(); }
    void history() {
        QFETCH(bool, dark);
        for (const int width : {1280, 560}) {
            Gallery gallery(dark, QColor("#1F6FEB"));
            OrdersPage p(ordersStandIn(_dev));
            p.open(width, 860);
            QTRY_VERIFY(!p.screen->loading());
            TabroRoute* route =
                OrderHistoryDialog::show(p.screen, *p.f->controller, u"ord-a130"_s, u"3130"_s, u"Asia/Almaty"_s);
            QVERIFY(route);
            QTRY_VERIFY(p.window->findChild<OrderHistoryDialog*>());
            auto* dialog = p.window->findChild<OrderHistoryDialog*>();
            QTRY_VERIFY(dialog->history());
            QVERIFY(p.settled());
            QVERIFY(gallery.shoot(p.window.get(), u"orders_history_"_s + (width > 900 ? u"wide"_s : u"narrow"_s)));
            route->pop(QVariant());
        }
    }
};

TABRO_TEST(OrdersGalleryTest)
#include "orders_gallery_test.moc"
