// The payment correction and the slip photos over the stand-in server's sample data, as `make
// run` reaches them from an order's card: the delivered order 3126 with a cash payment of a
// nameless type and a card payment taken at the door with its slip photo. Screenshots of the
// card, the dialog (wide and narrow) and the viewer, light and dark
// (build/<preset>/screenshots/payments_*.png).
#include "kit_test_theme.h"
#include "payments_fixture.h"
#include "stand_in_routes.h"
#include "state/orders/orders_api.h"
#include "test_file_dialogs.h"
#include "ui/delivery/courier_reconciliation.h"
#include "ui/orders/order_card_dialog.h"
#include "ui/payments/slip_photo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

const QString kOrder = u"ord-a126"_s;

// Setting the index from code does not make QComboBox emit activated, so the signal is sent by
// hand to look like a user's choice.
void pickType(const ScreenHarness& h, const QString& name, int index) {
    QComboBox* combo = h.need<TabroSelect>(name)->combo();
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

std::unique_ptr<ControllerFixture> standInFixture(const DevServer& dev) {
    auto f = reportsFixture({u"order.payment.correct"_s, u"order.view"_s, u"order.history.view"_s});
    const auto stand = [&dev](const FakeRequest& request) { return dev.answer(request); };
    f->server.on("POST", u"/api/v1/orders/**"_s, stand);
    f->server.setFallback(stand);
    return f;
}

// The card of the sample order in a window of the width.
struct CardWindow : ScreenHarness {
    // Declared before the window so that it is destroyed after it: the card inside the window is
    // built on this fixture's controller.
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    OrderCardDialog* card = nullptr;

    CardWindow(const DevServer& dev, int width) : f(standInFixture(dev)) {
        setRoot(window.get());
        window->resize(width, 980);
        auto* column = new QVBoxLayout(window.get());
        column->setContentsMargins(0, 0, 0, 0);
        // The window owns the card as its Qt parent; the member pointer is only for access.
        card = new OrderCardDialog(*f->controller, kOrder, window.get());
        column->addWidget(card);
        window->show();
    }
};

} // namespace

class PaymentsGalleryTest : public QObject {
    Q_OBJECT
    const DevServer _dev{standInData()};

private Q_SLOTS:
    // From the card: the door payment with its photo, saved as kaspi-order-3126.jpg; the
    // correction offered, opened with both payments and the hand-picked types, sent, and the
    // card reading the order again.
    void fromTheCard() {
        CardWindow w(_dev, 1000);
        TestFileDialogs dialogs;
        w.f->controller->setFileDialogs(&dialogs);
        QTRY_VERIFY(w.card->order().has_value());
        QVERIFY(w.card->canCorrectPayment());
        QTRY_VERIFY(w.find(u"doorPayment-pay-e5"_s));
        auto* thumb = w.find<SlipPhotoThumb>(u"slipThumb-sp-3126"_s);
        QVERIFY(thumb);
        // loaded() also turns true after a failed read, so the image is checked as well.
        QTRY_VERIFY(thumb->loaded() && !thumb->image().isNull());
        QTemporaryDir dir;
        // Set before the press, because the file dialog is answered from it without a user. The
        // chosen name differs from the suggested one, which is checked separately below.
        dialogs.setNextFileName(dir.filePath(u"slip.jpg"_s));
        w.press(u"doorPaymentDownload"_s);
        QTRY_VERIFY(QFile::exists(dir.filePath(u"slip.jpg"_s)));
        QCOMPARE(dialogs.asked().first().request.suggestedName, u"kaspi-order-3126.jpg"_s);
        w.press(u"doorPaymentOpen"_s);
        QTRY_VERIFY(w.window->findChild<SlipPhotoViewer*>());
        // Escape goes to the route that holds the viewer, not to the viewer itself.
        QTest::keyClick(TabroRoute::of(w.window->findChild<SlipPhotoViewer*>()), Qt::Key_Escape);
        QTRY_VERIFY(!w.window->findChild<SlipPhotoViewer*>());

        // A baseline taken before the correction, so that the later read of the order can be told
        // from those made while the card opened.
        const int reads = w.f->server.count("GET", u"/api/v1/orders/"_s + kOrder);
        w.press(u"correctPayment"_s);
        QTRY_VERIFY(w.window->findChild<PaymentCorrectionDialog*>());
        auto* dialog = w.window->findChild<PaymentCorrectionDialog*>();
        QTRY_VERIFY(dialog->paymentTypes().has_value());
        QCOMPARE(dialog->payments().size(), 2);
        QCOMPARE(w.text(u"correctFrom-pay-a126-cash"_s), u"Наличные 15\u00A0249,50\u00A0₸"_s);
        QCOMPARE(w.text(u"correctFrom-pay-e5"_s), u"Терминал Halyk 1\u00A0000,50\u00A0₸"_s);
        // The prefilled amount is the sum of both payments: 15 249,50 + 1 000,50 = 16 250.
        QCOMPARE(w.text(u"correctAmount-0"_s), u"16250"_s);
        QStringList offered;
        for (const PaymentType& type : *dialog->paymentTypes())
            offered << type.id;
        // The order matters too, since pickType works by row: 0 is pt-cash and 1 is pt-kaspi.
        QCOMPARE(offered, (QStringList{u"pt-cash"_s, u"pt-kaspi"_s, u"pt-halyk"_s, u"pt-card"_s}));
        // Takes the cash payment out of the correction, leaving the door payment, whose 1 000,50
        // is the amount typed below.
        w.press(u"correctFrom-pay-a126-cash"_s);
        pickType(w, u"correctWay-0"_s, 1);
        w.type(u"correctAmount-0"_s, u"1000,50"_s);
        w.type(u"correctReason"_s, u"Гость платил Kaspi"_s);
        QCOMPARE(dialog->_missing(), std::nullopt);
        w.press(u"correctSubmit"_s);
        QTRY_VERIFY(!w.window->findChild<PaymentCorrectionDialog*>());
        QTRY_VERIFY(MessageArea::of(w.window.get())->shown().has_value());
        QCOMPARE(MessageArea::of(w.window.get())->shown()->text, u"Оплата исправлена, документ № 17"_s);
        // Any further read is enough; the exact number is not fixed.
        QTRY_VERIFY(w.f->server.count("GET", u"/api/v1/orders/"_s + kOrder) > reads);
        // The stand-in answers the correction without touching the order.
        QTRY_VERIFY(w.card->order().has_value() && !w.card->loading());
        QCOMPARE(w.card->order()->number, u"3126"_s);
        // dialogs is declared after w and so is destroyed first; the controller must let go of it
        // before that.
        w.f->controller->setFileDialogs(nullptr);
    }

    void screenshots_data() { Gallery::rows(); }
    void screenshots() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        {
            // The inner scope closes this window and its viewer before the correction windows are
            // made.
            CardWindow w(_dev, 1000);
            QTRY_VERIFY(w.card->order().has_value());
            auto* thumb = w.find<SlipPhotoThumb>(u"slipThumb-sp-3126"_s);
            // Waits for the photo, so the screenshot does not catch an empty thumbnail box.
            QTRY_VERIFY(thumb && thumb->loaded());
            QVERIFY(gallery.shoot(w.window.get(), u"payments_card"_s));
            w.press(u"doorPaymentOpen"_s);
            QTRY_VERIFY(w.window->findChild<SlipPhotoViewer*>());
            QVERIFY(gallery.shoot(w.window.get(), u"payments_viewer"_s));
        }
        for (const int width : {1000, 430}) {
            // 900 only chooses the file name's ending: 1000 gives wide and 430 gives narrow.
            const QString size = width > 900 ? u"wide"_s : u"narrow"_s;
            CardWindow w(_dev, width);
            QTRY_VERIFY(w.card->order().has_value());
            w.press(u"correctPayment"_s);
            QTRY_VERIFY(w.window->findChild<PaymentCorrectionDialog*>());
            auto* dialog = w.window->findChild<PaymentCorrectionDialog*>();
            QTRY_VERIFY(dialog->paymentTypes().has_value());
            QVERIFY(gallery.shoot(w.window.get(), u"payments_correct_open_"_s + size));
            pickType(w, u"correctWay-0"_s, 1);
            // Both payments stay chosen here, so the two lines split their whole sum: 10 000 by
            // Kaspi and 6 250 in cash make 16 250.
            w.type(u"correctAmount-0"_s, u"10000"_s);
            // The second line's fields, correctWay-1 and correctAmount-1, are used only after this
            // press adds them.
            w.press(u"correctAddWay"_s);
            pickType(w, u"correctWay-1"_s, 0);
            w.type(u"correctAmount-1"_s, u"6250"_s);
            w.type(u"correctReason"_s, u"Ошибся кассир"_s);
            // The filled dialog is only photographed, never submitted, and goes with its window at
            // the end of the pass.
            QVERIFY(gallery.shoot(w.window.get(), u"payments_correct_filled_"_s + size));
        }
    }
};

TABRO_TEST(PaymentsGalleryTest)
#include "payments_gallery_test.moc"
