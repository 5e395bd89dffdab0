// The refund dialog over the stand-in server's sample orders, as `make run` shows them: an order
// paid twice, one paid once and one refunded in full; screenshots of the dialog in each scope,
// wide and narrow, light and dark (build/<preset>/screenshots/refund_*.png).
#include "../reports/reports_fixture.h"
#include "async/shared_task.h"
#include "kit_test_theme.h"
#include "stand_in_routes.h"
#include "state/orders/orders_api.h"
#include "test_main.h"
#include "ui/orders/refund_dialog.h"

#include <QCheckBox>
#include <QTest>

namespace {

// A signed-in user whose reads and order writes the stand-in answers.
std::unique_ptr<ControllerFixture> standInFixture(const DevServer& dev) {
    auto f = reportsFixture({u"refund.create"_s});
    const auto stand = [&dev](const FakeRequest& request) { return dev.answer(request); };
    f->server.on("POST", u"/api/v1/orders/**"_s, stand);
    f->server.setFallback(stand);
    return f;
}

} // namespace

class RefundGalleryTest : public QObject {
    Q_OBJECT
    const DevServer _dev{standInData()};

private Q_SLOTS:
    // The samples: two refundable payments (the card with the larger rest first), one (beside a
    // failed one), and nothing left; the canned refund answers the updated order.
    void samples() {
        auto f = standInFixture(_dev);
        OrdersApi api(*f->controller);
        const Order two = awaitTask(api.order(u"ord-a130"_s));
        const Order one = awaitTask(api.order(u"ord-a129"_s));
        const Order done = awaitTask(api.order(u"ord-a127"_s));
        QWidget window;
        window.resize(900, 860);
        window.show();
        {
            RefundDialog dialog(*f->controller, two, nullptr);
            QCOMPARE(dialog._payments().size(), 2);
            QCOMPARE(dialog.payment(), std::optional<QString>(u"pay-a130-card"_s));
        }
        {
            RefundDialog dialog(*f->controller, one, nullptr);
            QCOMPARE(dialog._payments().size(), 1);
        }
        for (const RefundScope scope : {RefundScope::whole, RefundScope::part, RefundScope::items}) {
            RefundDialog dialog(*f->controller, done, nullptr);
            dialog.setScope(scope);
            QCOMPARE(dialog._plan().problem, std::optional<QString>(u"Возвращать нечего: всё уже возвращено"_s));
        }
        const QList<RefundPart> parts = planRefund(one, std::nullopt, {}, std::nullopt, RefundScope::whole);
        QList<RefundRecord> records;
        for (const RefundPart& part : parts)
            records.append({.clientRefundId = OrdersApi::newRefundId(), .part = part});
        const Order after =
            awaitTask(api.refundOrder(u"ord-a129"_s, u"SAME_METHOD"_s, {}, records, u"Гость отказался"_s));
        QCOMPARE(after.id, u"ord-a129"_s);
        QVERIFY_THROWS_EXCEPTION(RefundPlanException,
                                 planRefund(after, std::nullopt, {}, std::nullopt, RefundScope::whole));
    }

    void scopes_data() { Gallery::rows(); }
    void scopes() {
        QFETCH(bool, dark);
        for (const int width : {1000, 560}) {
            const QString size = width > 900 ? u"wide"_s : u"narrow"_s;
            Gallery gallery(dark, QColor("#1F6FEB"));
            auto f = standInFixture(_dev);
            const Order order = awaitTask(OrdersApi(*f->controller).order(u"ord-a130"_s));
            QWidget window;
            window.resize(width, 900);
            window.show();
            ScreenHarness h(&window);
            TabroRoute* route = RefundDialog::show(&window, *f->controller, order);
            QTRY_VERIFY(window.findChild<RefundDialog*>());
            QVERIFY(gallery.shoot(&window, u"refund_whole_"_s + size));
            h.press(u"refundScope-part"_s);
            h.type(u"refundAmount"_s, u"2000"_s);
            h.type(u"refundReason"_s, u"Гость отказался от блюда"_s);
            QVERIFY(gallery.shoot(&window, u"refund_part_"_s + size));
            h.press(u"refundScope-items"_s);
            h.press(u"refundItem-l1"_s);
            h.press(u"refundItem-l3"_s);
            QVERIFY(gallery.shoot(&window, u"refund_items_"_s + size));
            route->pop(QVariant());
        }
    }
};

TABRO_TEST(RefundGalleryTest)
#include "refund_gallery_test.moc"
