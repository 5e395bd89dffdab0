// The orders section and an order's card over the stand-in server's sample branch, as `make
// run` shows them: the section's page from the shell's registry with the first order chosen,
// the sample's refund, correction, manual fee and cancel reason in their cards, the order page
// that search opens; screenshots of the page with its card, wide and narrow, light and dark
// (build/<preset>/screenshots/order_card_*.png).
#include "../orders/orders_fixture.h"
#include "async/spawn.h"
#include "card_fixture.h"
#include "kit_test_theme.h"
#include "stand_in_routes.h"
#include "test_main.h"
#include "ui/common/area_registry.h"
#include "ui/orders/order_card.h"
#include "ui/orders/order_card_dialog.h"
#include "ui/orders/refund_dialog.h"
#include "widgets/master_detail.h"
#include "widgets/overlay.h"

#include <QLineEdit>

#include <QTest>

namespace {

const QStringList kRights{u"refund.create"_s, u"order.history.view"_s, u"payment.create"_s,
                          u"order.payment.correct"_s, u"crm.view"_s};

// One card alone in its window, created in the constructor. f is declared before window, and
// members are destroyed in reverse order, so the window and the card inside it go while the
// controller the card was given still exists. Keep that order.
struct SampleCard {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // Not owned here: adding it to the window's layout makes the window its parent, which deletes
    // it.
    OrderCard* card;
    SampleCard(const DevServer& dev, const QString& id) : f(ordersStandIn(dev, kRights)) {
        window->resize(680, 900);
        auto* column = new QVBoxLayout(window.get());
        card = new OrderCard(*f->controller, {.orderId = id});
        column->addWidget(card);
        window->show();
    }
    // A missing widget reads as "<absent>", so a failed comparison prints that word instead of the
    // test crashing on a null pointer.
    QString text(const QString& name) const {
        const QWidget* w = window->findChild<QWidget*>(name);
        return w ? shownText(w) : QStringLiteral("<absent>");
    }
};

} // namespace

// The tests that only read the sample share _dev. A test that changes an order must build its own
// DevServer, or the tests after it would see the changed sample.
class OrderCardGalleryTest : public QObject {
    Q_OBJECT
    const DevServer _dev{standInData()};

private Q_SLOTS:
    // The shell's section page chooses the newest order beside the list; search's order page
    // opens a card of its own.
    void sectionAndSearch() {
        // Declared before window, so the screen built on its controller is destroyed first.
        auto f = ordersStandIn(_dev, kRights);
        const std::optional<AreaRegistry::SectionPage> section = AreaRegistry::section(u"orders"_s);
        QVERIFY(section);
        QWidget window;
        window.resize(1280, 800);
        new PageScope(&window, PageScopeData{.title = QStringLiteral("Заказы"), .wide = true});
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        // The first star unwraps the optional and the call builds the page. The cast gives null if
        // the registry returns another kind of widget, which the next check catches.
        auto* screen = qobject_cast<OrdersScreen*>((*section)(*f->controller));
        QVERIFY(screen);
        QCOMPARE(screen->refreshPeriod(), std::chrono::milliseconds(std::chrono::seconds(20)));
        column->addWidget(screen);
        window.show();
        // The selection is polled for, since it is not set at once; no click or select() comes
        // before it.
        QTRY_COMPARE(screen->selectedId(), std::optional(u"ord-a130"_s));
        QTRY_VERIFY(window.findChild<QWidget*>(u"orderCard"_s));

        const std::optional<AreaRegistry::RefPage> page = AreaRegistry::page(u"order"_s);
        QVERIFY(page);
        QWidget* opened = (*page)(*f->controller, PageRef{.id = u"ord-a122"_s}, &window);
        auto* dialog = qobject_cast<OrderCardDialog*>(opened);
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->order().has_value());
        QCOMPARE(dialog->order()->number, u"3122"_s);
        // The page is deleted by hand here, while its parent window and the controller are still
        // alive.
        delete opened;
    }

    // The sample's money stories read as the card tells them.
    void sampleStories() {
        {
            // Each block keeps its SampleCard to itself, so one card's window and fixture are gone
            // before the next order opens.
            SampleCard s(_dev, u"ord-a129"_s);
            QTRY_VERIFY(s.card->order().has_value());
            // Amounts are grouped with no-break spaces (U+00A0), so an ordinary space in the
            // expected text would not match. startsWith leaves room for the other labels that
            // shownText joins on with "|".
            QVERIFY(s.text(u"refund-rf-a129"_s).startsWith(u"Возврат 1\u00A0200\u00A0₸ переводом Kaspi"_s));
            QVERIFY(
                s.text(u"historyLine-2"_s).contains(u"Возвращён: Не открывает и не отвечает · домофон"_s));
            // The line's price and its refund share one text, split by a line break; here the
            // whole 1 200 ₸ came back.
            QCOMPARE(s.text(u"itemMoney-l1"_s), u"1\u00A0200\u00A0₸\nвозвращено 1\u00A0200\u00A0₸"_s);
        }
        {
            SampleCard s(_dev, u"ord-a122"_s);
            QTRY_VERIFY(s.card->order().has_value());
            QVERIFY(s.window->findChild<QWidget*>(u"correction-7"_s));
            QVERIFY(s.text(u"orderPayment"_s).startsWith(u"Kaspi QR"_s));
            QVERIFY(s.text(u"payment-pay-a122-cash"_s).endsWith(u"исправлена, документ № 7"_s));
        }
        {
            SampleCard s(_dev, u"ord-a116"_s);
            QTRY_VERIFY(s.card->order().has_value());
            QVERIFY(s.text(u"manualFeeLine"_s).endsWith(u"цена вручную · за городом"_s));
        }
        {
            SampleCard s(_dev, u"ord-a115"_s);
            QTRY_VERIFY(s.card->order().has_value());
            QCOMPARE(s.text(u"orderCancelReason"_s), u"Причина отмены: Гость передумал"_s);
        }
        {
            SampleCard s(_dev, u"ord-a126"_s);
            QTRY_VERIFY(s.card->order().has_value());
            QVERIFY(s.window->findChild<QWidget*>(u"doorPayment-pay-e5"_s));
        }
    }

    // A refund changes the order on the server: the card opened again afterwards, as the
    // preorders open it, reads it anew and shows the refund.
    void aRefundShowsWhenTheCardOpensAgain() {
        // A stand-in of its own: the refund changes its sample order.
        const DevServer dev(standInData());
        // The POST handler below keeps a reference to dev, so dev has to be declared before f and
        // outlive it.
        auto f = ordersStandIn(dev, kRights);
        f->server.on("POST", u"/api/v1/orders/**"_s, [&dev](const FakeRequest& request) { return dev.answer(request); });
        QWidget window;
        window.resize(1280, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Looked up anew on each call rather than kept as a pointer, because the card is destroyed
        // on closing and a new one with the same name is opened later.
        const auto card = [&window] { return window.findChild<OrderCard*>(u"card-ord-a130"_s); };
        const auto text = [&window](const QString& name) {
            const QWidget* w = window.findChild<QWidget*>(name);
            return w ? shownText(w) : QStringLiteral("<absent>");
        };
        // spawn starts the opening without waiting for it to end, so the test goes on to poll for
        // the card and press its controls.
        spawn(openOrderCard(&window, *f->controller, u"ord-a130"_s), u"order card"_s);
        // The card is found before its order has loaded; && keeps order() from being called on
        // null.
        QTRY_VERIFY(card() && card()->order());
        QVERIFY(!text(u"payment-pay-a130-cash"_s).contains(u"возвращено"_s));
        QTRY_VERIFY(window.findChild<QWidget*>(u"refundOrder"_s));
        pressControl(window.findChild<QWidget*>(u"refundOrder"_s));
        QTRY_VERIFY(window.findChild<RefundDialog*>());
        typeInto(window.findChild<QLineEdit*>(u"refundReason"_s), u"Гость отказался"_s);
        pressControl(window.findChild<QWidget*>(u"refundSubmit"_s));
        QTRY_VERIFY(!window.findChild<RefundDialog*>());
        TabroRoute::of(card())->dismiss();
        // The old card must be gone first: the second one has the same object name, and the checks
        // below could otherwise find the old one.
        QTRY_VERIFY(!card());

        spawn(openOrderCard(&window, *f->controller, u"ord-a130"_s), u"order card"_s);
        QTRY_VERIFY(card() && card()->order());
        QVERIFY2(text(u"payment-pay-a130-cash"_s).endsWith(u"возвращено 4\u00A0600\u00A0₸"_s),
                 qPrintable(text(u"payment-pay-a130-cash"_s)));
        // The refund is named by the id the client gave it.
        QString refund = u"<absent>"_s;
        // The id is not known beforehand, so the widget is found by its prefix. The hyphen
        // matters: it keeps out names such as refundOrder.
        for (const QWidget* w : window.findChildren<QWidget*>())
            if (w->objectName().startsWith(u"refund-"))
                refund = shownText(w);
        QVERIFY2(refund.contains(u"Гость отказался"_s), qPrintable(refund));
        // After this refund the card no longer offers the button pressed above.
        QVERIFY(!window.findChild<QWidget*>(u"refundOrder"_s));
        TabroRoute::of(card())->dismiss();
        QTRY_VERIFY(!card());
    }

    // Supplies the data rows, and with them the "dark" column that QFETCH reads in the test.
    void screenshots_data() { Gallery::rows(); }
    void screenshots() {
        QFETCH(bool, dark);
        // Each row runs both widths: 1280 is over 900 and counts as wide, 560 as narrow. The flag
        // picks the expected selection and the ending of the picture's name.
        for (const int width : {1280, 560}) {
            const bool wide = width > 900;
            Gallery gallery(dark, QColor("#1F6FEB"));
            OrdersPage p(ordersStandIn(_dev, kRights));
            p.open(width, 860);
            QTRY_VERIFY(!p.screen->loading());
            QVERIFY(p.f->server.waitForRequest("GET", "/api/v1/payment-types"));
            // Nothing has been selected by the test yet: the wide page opens the first order by
            // itself, while the narrow one must stay on the list with no selection.
            if (wide) {
                QTRY_VERIFY(p.find<OrderCard>(u"card-ord-a130"_s));
                QVERIFY(gallery.shoot(p.window.get(), u"order_card_placeholder_wide"_s));
            } else {
                QVERIFY(!p.screen->selectedId());
            }
            p.screen->select(u"ord-a129"_s);
            QTRY_VERIFY(p.find<OrderCard>(u"card-ord-a129"_s));
            // The wait above makes sure the card exists, so this one can dereference it while
            // waiting for its order to load.
            QTRY_VERIFY(p.find<OrderCard>(u"card-ord-a129"_s)->order().has_value());
            QVERIFY(p.settled());
            // Gives order_card_wide or order_card_narrow; the correction pictures below follow the
            // same pattern.
            QVERIFY(gallery.shoot(p.window.get(), u"order_card_"_s + (wide ? u"wide"_s : u"narrow"_s)));
            p.screen->select(u"ord-a122"_s);
            QTRY_VERIFY(p.find<OrderCard>(u"card-ord-a122"_s) &&
                        p.find<OrderCard>(u"card-ord-a122"_s)->order());
            QVERIFY(p.settled());
            QVERIFY(gallery.shoot(p.window.get(),
                                  u"order_card_correction_"_s + (wide ? u"wide"_s : u"narrow"_s)));
        }
    }
};

// The class with Q_OBJECT lives in this .cpp, so the .moc file has to be included after it for its
// meta-object code to be built.
TABRO_TEST(OrderCardGalleryTest)
#include "order_card_gallery_test.moc"
