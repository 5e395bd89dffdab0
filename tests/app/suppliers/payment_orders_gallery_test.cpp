// Screenshots of the payment orders page wide (the table) and narrow (the cards) with two
// orders ticked, of its paid dialog, and of the supplier payment, advance closing and payment
// order dialogs, light and dark (build/<preset>/screenshots/payment_orders_*.png).
#include "desk_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"

#include "ui/suppliers/payment_orders_screen.h"

using namespace desk;

namespace {
// The id is built from the number, so order 7 is "po-7", the id that pages() ticks. Amounts are
// strings, as in the server's JSON.
Obj order(int number, const char* date, const char* supplier, const char* purpose, const char* amount,
          const char* status) {
    return Obj{{"id", QStringLiteral("po-%1").arg(number)},
               {"number", QString::number(number)},
               {"date", date},
               {"supplierId", "s1"},
               {"supplierName", supplier},
               {"purpose", purpose},
               {"amount", amount},
               {"status", status}};
}

// The two ticked orders, po-7 and po-5, are a draft and a sent one. The paid and cancelled ones
// show how a row looks that can't be ticked.
Arr galleryOrders() {
    return {order(7, "2026-05-31", "ТОО «Алма Фуд»", "Оплата по накладной № 118 за продукты", "84550.00", "DRAFT"),
            order(6, "2026-05-30", "ТОО «Арман Продукт»", "Оплата по накладной № А-77 за мясо", "64000.00", "DRAFT"),
            order(5, "2026-05-29", "ИП Сейткали", "Оплата за овощи по счёту № 15", "18250.50", "SENT"),
            order(4, "2026-05-27", "ТОО «Молочный двор»", "Оплата по накладной № 902 за молочную продукцию",
                  "42700.00", "PAID"),
            order(3, "2026-05-25", "ТОО «Алма Фуд»", "Аванс за поставку июня", "100000.00", "CANCELLED")};
}

// The orders route is handed to the base class, so it is in place before the screen is made and
// first loads. The page is the screen's parent and deletes it, hence the QPointer.
struct GalleryPage : Desk {
    QPointer<PaymentOrdersScreen> screen;
    explicit GalleryPage(int width)
        : Desk({kCreate, kDebtRight}, [](FakeServer& s) {
              s.on("GET", b + "/payment-orders", items(galleryOrders()));
          }) {
        screen = new PaymentOrdersScreen(c(), page);
        auto* box = new QVBoxLayout(page);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(screen);
        showAt(width, width > 1000 ? 1000 : 640);
    }
    // Needs both a list and no load in progress, so no shot shows a half-loaded page.
    bool loaded() {
        return tabroWaitFor([this] { return screen->orders().has_value() && !screen->loading(); }, 30000);
    }
};
} // namespace

class PaymentOrdersGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pages_data() { Gallery::rows(); }
    void pages() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const int width : {1600, 800}) {
            // A new page for each width, destroyed before the next, so ticks don't carry over.
            GalleryPage p(width);
            QVERIFY(p.loaded());
            p.screen->tick(u"po-7"_s, true);
            p.screen->tick(u"po-5"_s, true);
            // Lets the redraw caused by the ticks finish before the shot.
            QVERIFY(queuedWorkDone());
            QCOMPARE(p.screen->wide(), width > 900);
            QVERIFY(gallery.shoot(p.window.get(),
                                  width > 900 ? u"payment_orders_wide"_s : u"payment_orders_narrow"_s));
        }
        GalleryPage p(1100);
        QVERIFY(p.loaded());
        {
            // Holds the running dialog flow; it is cancelled and awaited before this scope ends.
            TabroSharedTask<void> paid(p.screen->paid(PaymentOrder::fromJson(galleryOrders()[0].toObject())));
            QTRY_VERIFY(visibleNamed("orderPaidPost"));
            QVERIFY(gallery.shoot(p.window.get(), u"payment_orders_paid"_s));
            Hosted::pressAnywhere("formCancel");
            QTRY_VERIFY(paid.isDone());
        }
        // Each name serves twice: as the button that shows the dialog is open and as the end of
        // the picture's name, payPost giving payment_orders_payPost.
        const std::pair<std::function<Opened<bool>()>, QString> dialogs[] = {
            {[&p] { return p.pay(); }, u"payPost"_s},
            {[&p] { return p.closeAdvance(); }, u"closePost"_s},
            {[&p] { return p.order(); }, u"orderPost"_s}};
        for (const auto& [open, post] : dialogs) {
            Opened<bool> opened = open();
            QTRY_VERIFY(visibleNamed(post));
            // With no request still open, the shot shows the filled form and not its loading
            // state.
            QVERIFY(allAnswered(*p.c().api().client()));
            QVERIFY(gallery.shoot(p.window.get(), u"payment_orders_"_s + post));
            Hosted::pressAnywhere("formCancel");
            // Each dialog must be over before the next opens, since formCancel is found by name
            // alone.
            QVERIFY(opened.done());
        }
    }
};

TABRO_TEST(PaymentOrdersGalleryTest)
#include "payment_orders_gallery_test.moc"
