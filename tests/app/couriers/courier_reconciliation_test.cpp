// A courier's reconciliation over the fake server: the four totals added in tiyn, the filter and
// the no-photo tile, the table on a medium page and the cards on a narrow one, the cells of each kind of
// payment, a malformed sum failing the load, photos that are no pictures, the order card's
// door-payment line with its download, and closing the page with its load in flight.
#include "app_language.h"
#include "couriers_fixture.h"
#include "i18n/delivery/delivery_texts.h"
#include "kept_widgets.h"
#include "test_file_dialogs.h"
#include "test_main.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"
#include "widgets/states.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kNo = u"\u00a0"_s;
const QString kDoor = u"/api/v1/couriers/u1/door-payments"_s;

QString tg(const QString& digits) {
    return digits + kNo + u"₸"_s;
}

QStringList ids(const QList<DoorPayment>& payments) {
    QStringList out;
    for (const DoorPayment& payment : payments)
        out << payment.paymentId;
    return out;
}

QJsonObject sampleDay() {
    return doorJson(
        {paymentJson(u"p1"_s, 3130, u"CASH"_s, u"4500.00"_s, {{"change", "500.00"}}),
         paymentJson(u"p2"_s, 3129, u"KASPI"_s, u"3200.00"_s, {{"externalRef", "QR 554120"}, {"slipPhotoId", "sp1"}}),
         paymentJson(u"p3"_s, 3128, u"KASPI"_s, u"2750.50"_s, {{"externalRef", "QR 554187"}}),
         paymentJson(u"p4"_s, 3127, u"CARD"_s, u"2000.25"_s),
         paymentJson(u"p5"_s, 3126, u"HALYK"_s, u"1000.50"_s, {{"externalRef", "RRN 031301"}}),
         paymentJson(u"p6"_s, 3125, u"CASH"_s, u"1900.00"_s, {{"change", "0.00"}, {"externalRef", "Без сдачи"}}),
         paymentJson(u"p7"_s, 3124, u"GIFT"_s, u"1500.00"_s)},
        {totalJson(u"CASH"_s, u"6400.00"_s, 2), totalJson(u"KASPI"_s, u"5950.50"_s, 2, {{"withoutPhoto", 1}}),
         totalJson(u"CARD"_s, u"2000.25"_s, 4), totalJson(u"HALYK"_s, u"1000.50"_s, 3)});
}

// The page loaded with the day's payments.
void openDay(CouriersPage& p, const QJsonObject& day, int width = 1280) {
    p.routeDoor(u"u1"_s, day);
    p.f->server.on("GET", u"/api/v1/payment-photos/*/400"_s, FakeResponse::text(jpegBytes(), 200, "image/jpeg"));
    p.openReconciliation(u"u1"_s, width);
    QTRY_VERIFY(p.reconciliation->answer());
    QVERIFY(p.settled());
}

} // namespace

class CourierReconciliationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Four tiles: cash and Kaspi as sent, Kaspi without a slip photo as a count, card as HALYK
    // and CARD added exactly; a missing total counts as nothing.
    void totals_data() {
        QTest::addColumn<QJsonArray>("totals");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<bool>("alert");
        QTest::newRow("every method") << sampleDay().value("totals").toArray()
                                      << QStringList{tg(u"6" + kNo + u"400"), tg(u"5" + kNo + u"950,50"), u"1"_s,
                                                     tg(u"3" + kNo + u"000,75")}
                                      << QStringList{u"оплат: 2"_s, u"оплат: 2"_s, QString(), u"оплат: 7"_s} << true;
        QTest::newRow("no Kaspi total") << QJsonArray{totalJson(u"HALYK"_s, u"1000.50"_s, 1)}
                                        << QStringList{tg(u"0"_s), tg(u"0"_s), u"0"_s, tg(u"1" + kNo + u"000,50")}
                                        << QStringList{u"оплат: 0"_s, u"оплат: 0"_s, QString(), u"оплат: 1"_s}
                                        << false;
        QTest::newRow("a later total replaces") << QJsonArray{totalJson(u"CARD"_s, u"5.00"_s, 1), totalJson(u"CARD"_s, u"2000.25"_s, 2)}
                                                << QStringList{tg(u"0"_s), tg(u"0"_s), u"0"_s, tg(u"2" + kNo + u"000,25")}
                                                << QStringList{u"оплат: 0"_s, u"оплат: 0"_s, QString(), u"оплат: 2"_s}
                                                << false;
    }
    void totals() {
        QFETCH(QJsonArray, totals);
        QFETCH(QStringList, values);
        QFETCH(QStringList, notes);
        QFETCH(bool, alert);
        CouriersPage p;
        openDay(p, doorJson(sampleDay().value("items").toArray(), totals));
        const QStringList keys{u"cash"_s, u"kaspi"_s, u"noPhoto"_s, u"card"_s};
        const QStringList labels{u"Наличные у двери"_s, u"Kaspi QR у двери"_s, u"Kaspi без фото чека"_s, u"Картой у двери"_s};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(p.text(u"total-"_s + keys[i] + u"-label"_s), labels[i]);
            QCOMPARE(p.text(u"total-"_s + keys[i] + u"-value"_s), values[i]);
            QCOMPARE(p.shows(u"total-"_s + keys[i] + u"-note"_s), !notes[i].isEmpty());
            if (!notes[i].isEmpty())
                QCOMPARE(p.text(u"total-"_s + keys[i] + u"-note"_s), notes[i]);
        }
        const TabroTheme& t = TabroTheme::of(p.reconciliation);
        const QColor drawn = p.need<QLabel>(u"total-noPhoto-value"_s)->palette().color(QPalette::WindowText);
        QCOMPARE(drawn, alert ? t.problem.foreground : t.neutrals.text);
        // Only a count of at least one makes the tile a way to the filter.
        auto* tile = p.need<TabroPressable>(u"total-noPhoto"_s);
        QCOMPARE(tile->hasTap(), alert);
        pressControl(tile);
        QTRY_COMPARE(p.reconciliation->filter() == CourierReconciliation::Filter::noPhoto, alert);
        if (alert)
            QTRY_COMPARE(p.need<TabroSegmented>(u"doorFilter"_s)->params().selected.toInt(),
                         int(CourierReconciliation::Filter::noPhoto));
    }

    // The filter keeps every payment, the Kaspi ones, or the Kaspi ones without a photo; when
    // it keeps none the page says which nothing it is.
    void filterAndEmptyTexts() {
        CouriersPage p;
        openDay(p, sampleDay());
        QCOMPARE(ids(p.reconciliation->shown()),
                 (QStringList{u"p1"_s, u"p2"_s, u"p3"_s, u"p4"_s, u"p5"_s, u"p6"_s, u"p7"_s}));
        p.press(u"filter-kaspi"_s);
        QTRY_COMPARE(ids(p.reconciliation->shown()), (QStringList{u"p2"_s, u"p3"_s}));
        p.press(u"filter-noPhoto"_s);
        QTRY_COMPARE(ids(p.reconciliation->shown()), QStringList{u"p3"_s});
        QCOMPARE(p.reconciliation->rows()->params().payments.size(), 1);
        QVERIFY(!p.shows(u"doorPaymentsEmpty"_s));

        CouriersPage q;
        openDay(q, doorJson({paymentJson(u"p2"_s, 3129, u"KASPI"_s, u"3200.00"_s, {{"slipPhotoId", "sp1"}})}));
        q.reconciliation->setFilter(CourierReconciliation::Filter::noPhoto);
        QVERIFY(q.shows(u"doorPaymentsEmpty"_s));
        QCOMPARE(q.text(u"doorPaymentsEmpty"_s), u"Таких оплат нет"_s);
        QVERIFY(!q.shows(u"doorPayments"_s));

        CouriersPage r;
        openDay(r, doorJson({}));
        QCOMPARE(r.text(u"doorPaymentsEmpty"_s), u"За этот день оплат у двери нет"_s);
        QCOMPARE(r.text(u"doorPaymentsDay"_s), u"Оплаты у двери за день"_s);
    }

    // The parts of each kind of payment: change above zero, else the reference; HALYK reads as
    // a card; the missing-photo mark and the highlight only for Kaspi without a photo.
    void cells() {
        CouriersPage p;
        openDay(p, sampleDay());
        DoorPaymentRows* rows = p.reconciliation->rows();
        QVERIFY(rows->table());
        const QList<QStringList> expected{
            {u"№ 3130"_s, u"11:05"_s, u"Наличные"_s, tg(u"4" + kNo + u"500"), u"выдана сдача "_s + tg(u"500"_s), QString()},
            {u"№ 3129"_s, u"11:05"_s, u"Kaspi"_s, tg(u"3" + kNo + u"200"), u"QR 554120"_s, u"photo"_s},
            {u"№ 3128"_s, u"11:05"_s, u"Kaspi"_s, tg(u"2" + kNo + u"750,50"), u"QR 554187"_s, u"Фото чека нет"_s},
            {u"№ 3127"_s, u"11:05"_s, u"Карта"_s, tg(u"2" + kNo + u"000,25"), QString(), QString()},
            {u"№ 3126"_s, u"11:05"_s, u"Карта"_s, tg(u"1" + kNo + u"000,50"), u"RRN 031301"_s, QString()},
            {u"№ 3125"_s, u"11:05"_s, u"Наличные"_s, tg(u"1" + kNo + u"900"), u"Без сдачи"_s, QString()},
            {u"№ 3124"_s, u"11:05"_s, u"Другой способ"_s, tg(u"1" + kNo + u"500"), QString(), QString()},
        };
        for (int i = 0; i < int(expected.size()); ++i) {
            QCOMPARE(rows->cells(i), expected[i]);
            QCOMPARE(rows->highlighted(i), i == 2);
        }
        // The server's method stays as sent.
        QCOMPARE(p.reconciliation->answer()->items.at(4).method, u"HALYK"_s);
        // The thumbnail arrives and is drawn from the 400 px picture.
        QTRY_VERIFY(p.f->server.count("GET", u"/api/v1/payment-photos/sp1/400"_s) == 1);
    }

    // The page's width class decides: a medium page shows the table, a narrow one the cards.
    void tableFromAMediumPage_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("table");
        QTest::newRow("599") << 599 << false;
        QTest::newRow("600") << 600 << true;
    }
    void tableFromAMediumPage() {
        QFETCH(int, width);
        QFETCH(bool, table);
        CouriersPage p;
        openDay(p, sampleDay(), width);
        QTRY_COMPARE(p.reconciliation->width(), width);
        QTRY_COMPARE(p.reconciliation->rows()->table(), table);
        QCOMPARE(p.reconciliation->rows()->count(), table ? 8 : 7);
        // Growing or shrinking across the line changes the form.
        p.window->resize(table ? 560 : 900, 800);
        QTRY_COMPARE(p.reconciliation->rows()->table(), !table);
    }

    // Beside the navigation a 1024x640 window leaves a medium page: the table, which stays as it
    // is while the page narrows within its class.
    void theSmallestWindowShowsTheTable() {
        CouriersPage p;
        p.routeDoor(u"u1"_s, sampleDay());
        p.openReconciliation(u"u1"_s, 1024, 640, 264);
        QTRY_VERIFY(p.reconciliation->answer());
        QTRY_COMPARE(p.reconciliation->width(), 1024 - 264);
        QCOMPARE(p.reconciliation->widthClass(), WidthClass::medium);
        const QPointer<DoorPaymentRows> rows = p.reconciliation->rows();
        QVERIFY(rows->table());
        p.window->resize(880, 640);
        QTRY_COMPARE(p.reconciliation->width(), 880 - 264);
        QCOMPARE(p.reconciliation->rows(), rows.data());
        QVERIFY(rows->table());
        QCOMPARE(rows->count(), 8);
    }

    // The order link opens the order's card; the photo cell opens the large photo.
    void orderAndPhotoCells() {
        for (const int width : {1280, 560}) {
            CouriersPage p;
            p.f->server.on("GET", u"/api/v1/orders/ord-3129"_s,
                           FakeResponse::json(QJsonObject{{"id", "ord-3129"}, {"number", 3129}, {"status", "DELIVERED"}}));
            p.f->server.on("GET", u"/api/v1/payment-photos/sp1/1600"_s, FakeResponse::text(jpegBytes(120, 160), 200, "image/jpeg"));
            openDay(p, sampleDay(), width);
            DoorPaymentRows* rows = p.reconciliation->rows();
            QTRY_VERIFY(!rows->cellRect(1, DoorPaymentRows::photoCell).isEmpty());
            QTest::mouseClick(rows, Qt::LeftButton, {}, rows->cellRect(1, DoorPaymentRows::photoCell).center());
            QTRY_VERIFY(visibleNamed(u"slipPhotoLarge"_s));
            QCOMPARE(p.f->server.count("GET", u"/api/v1/payment-photos/sp1/1600"_s), 1);
            pressControl(visibleNamed(u"slipPhotoClose"_s));
            QTRY_VERIFY(!visibleNamed(u"slipPhotoLarge"_s));
            QTest::mouseClick(rows, Qt::LeftButton, {}, rows->cellRect(1, DoorPaymentRows::orderCell).center());
            QTRY_VERIFY(visibleNamed(u"orderCardDialog"_s) || p.f->server.count("GET", u"/api/v1/orders/ord-3129"_s) == 1);
            QTRY_COMPARE(p.f->server.count("GET", u"/api/v1/orders/ord-3129"_s), 1);
            QVERIFY(p.settled());
        }
    }

    // A malformed sum (a total, a change) fails the load when it arrives: the error view with
    // its retry, the failure told; a retry that reads a sound answer shows the page.
    void malformedMoneyFailsTheLoad_data() {
        QTest::addColumn<QJsonObject>("day");
        QTest::newRow("a total with a comma")
            << doorJson({}, {totalJson(u"CASH"_s, u"12,5"_s, 1)});
        QTest::newRow("a change that is no sum")
            << doorJson({paymentJson(u"p1"_s, 1, u"CASH"_s, u"100.00"_s, {{"change", "abc"}})});
        QTest::newRow("an amount with three decimals")
            << doorJson({paymentJson(u"p1"_s, 1, u"CARD"_s, u"100.005"_s)});
        QTest::newRow("a count that is no whole number")
            << doorJson({}, {totalJson(u"CARD"_s, u"1.00"_s, 1, {{"count", 1.5}})});
        QTest::newRow("a card total beyond any sum")
            << doorJson({}, {totalJson(u"CARD"_s, u"92233720368547758.07"_s, 1),
                             totalJson(u"HALYK"_s, u"92233720368547758.07"_s, 1)});
    }
    void malformedMoneyFailsTheLoad() {
        QFETCH(QJsonObject, day);
        CouriersPage p;
        p.f->server.queue("GET", kDoor, FakeResponse::json(day));
        p.routeDoor(u"u1"_s, sampleDay());
        p.openReconciliation(u"u1"_s);
        QTRY_VERIFY(p.reconciliation->failed());
        QVERIFY(!p.reconciliation->answer());
        QTRY_VERIFY(p.shows(u"reconciliationError"_s));
        QVERIFY(!p.shownError().isEmpty());
        p.press(u"reconciliationRetry"_s);
        QTRY_VERIFY(p.reconciliation->answer());
        QVERIFY(!p.reconciliation->failed());
        QTRY_VERIFY(p.shows(u"doorPayments"_s));
        QVERIFY(p.settled());
    }

    // A server refusal shows the same way; the page loads once, with no poll.
    void aFailedLoadAndItsRetry() {
        CouriersPage p;
        FakeHold hold;
        p.f->server.queue("GET", kDoor, FakeResponse::error(500, "INTERNAL_ERROR", "База недоступна").held(hold));
        p.routeDoor(u"u1"_s, sampleDay());
        p.openReconciliation(u"u1"_s);
        QVERIFY(hold.waitForRequest());
        QVERIFY(p.shows(u"reconciliationLoading"_s));
        hold.release();
        QTRY_VERIFY(p.shows(u"reconciliationError"_s));
        QVERIFY(!p.shownError().isEmpty());
        QVERIFY(p.settled());
        QCOMPARE(p.f->server.count("GET", kDoor), 1);
        p.press(u"reconciliationRetry"_s);
        QTRY_VERIFY(p.reconciliation->answer());
        QCOMPARE(p.f->server.count("GET", kDoor), 2);
    }

    // Bytes that are no picture give no photo: nothing drawn, nothing ended.
    void photosThatAreNoPictures() {
        QCOMPARE(slipPhotoImage(QByteArray("<html>not a picture</html>")).isNull(), true);
        QCOMPARE(slipPhotoImage(QByteArray()).isNull(), true);
        QCOMPARE(slipPhotoImage(jpegBytes()).size(), QSize(30, 40));
        CouriersPage p;
        p.f->server.on("GET", u"/api/v1/payment-photos/sp9/*"_s, FakeResponse::text("garbage", 200, "image/jpeg"));
        auto* thumb = new SlipPhotoThumb(*p.f->controller, u"sp9"_s, 48, 64, p.window.get());
        p.window->show();
        QTRY_VERIFY(thumb->loaded());
        QVERIFY(thumb->image().isNull());
        thumb->grab();
        QTest::mouseClick(thumb->cover(), Qt::LeftButton);
        QTRY_COMPARE(p.f->server.count("GET", u"/api/v1/payment-photos/sp9/1600"_s), 1);
        QTRY_COMPARE(p.shownError(), u"Фото чека нет"_s);
        QVERIFY(p.settled());
    }

    // The order card's line: who and when, the slip number, the missing photo of a Kaspi
    // payment, or the photo with its opening and its download under "kaspi-order-N.jpg".
    void doorPaymentLine() {
        CouriersPage p;
        TestFileDialogs dialogs;
        p.f->controller->setFileDialogs(&dialogs);
        QTemporaryDir dir;
        p.f->server.on("GET", u"/api/v1/payment-photos/sp1/*"_s, FakeResponse::text(jpegBytes(), 200, "image/jpeg"));
        auto* layout = p.frame(800, 600);
        auto* kaspi = new DoorPaymentLine(*p.f->controller,
                                          CollectedPayment::fromJson(QJsonObject{{"id", "pm1"},
                                                                                 {"method", "KASPI"},
                                                                                 {"collectedByName", "Ерлан"},
                                                                                 {"externalRef", "QR 554187"}}),
                                          u"05.03.2025 11:05"_s, u"3128"_s, p.window.get());
        auto* card = new DoorPaymentLine(
            *p.f->controller,
            CollectedPayment::fromJson(QJsonObject{{"id", "pm2"}, {"method", "CARD"}, {"collectedByName", "Ерлан"}}),
            u"05.03.2025 11:10"_s, u"3127"_s, p.window.get());
        auto* photo = new DoorPaymentLine(
            *p.f->controller,
            CollectedPayment::fromJson(QJsonObject{
                {"id", "pm3"}, {"method", "KASPI"}, {"collectedByName", "Дана"}, {"slipPhotoId", "sp1"}}),
            u"05.03.2025 11:20"_s, u"3129"_s, p.window.get());
        layout->addWidget(kaspi);
        layout->addWidget(card);
        layout->addWidget(photo);
        p.window->show();
        QCOMPARE(kaspi->findChild<QLabel*>(u"doorPaymentBy"_s)->text(), u"У двери, курьер Ерлан · 05.03.2025 11:05"_s);
        QCOMPARE(kaspi->findChild<QLabel*>(u"doorPaymentSlip"_s)->text(), u"Номер чека: QR 554187"_s);
        QCOMPARE(kaspi->findChild<QLabel*>(u"doorPaymentNoPhoto"_s)->text(), u"Фото чека нет"_s);
        QVERIFY(!card->findChild<QLabel*>(u"doorPaymentNoPhoto"_s));
        QVERIFY(!card->findChild<QLabel*>(u"doorPaymentSlip"_s));
        QVERIFY(!photo->findChild<QLabel*>(u"doorPaymentNoPhoto"_s));
        QCOMPARE(photo->findChild<QLabel*>(u"doorPaymentPhoto"_s)->text(), u"Фото чека"_s);
        auto* thumb = photo->findChild<SlipPhotoThumb*>();
        QVERIFY(thumb);
        QCOMPARE(thumb->size(), QSize(48, 64));
        QTRY_VERIFY(thumb->loaded() && !thumb->image().isNull());
        QCOMPARE(photo->findChild<TabroButton*>(u"doorPaymentOpen"_s)->params().label, u"Открыть фото"_s);
        QCOMPARE(photo->findChild<TabroButton*>(u"doorPaymentDownload"_s)->params().label, u"Скачать"_s);

        const QString target = dir.filePath(u"slip.jpg"_s);
        dialogs.setNextFileName(target);
        pressControl(photo->findChild<TabroButton*>(u"doorPaymentDownload"_s));
        QTRY_VERIFY(QFile::exists(target));
        QCOMPARE(dialogs.asked().size(), 1);
        QCOMPARE(dialogs.asked().first().request.suggestedName, u"kaspi-order-3129.jpg"_s);
        QFile saved(target);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), jpegBytes());
        QCOMPARE(p.f->server.count("GET", u"/api/v1/payment-photos/sp1/1600"_s), 1);
        // A save says nothing.
        QVERIFY(p.settled());
        QVERIFY(!p.message());
        p.f->controller->setFileDialogs(nullptr);

        // Kazakh and back: the same lines, in the other words.
        const KeptWidgets kept(p.window.get());
        const auto words = [&] {
            return QStringList{kaspi->findChild<QLabel*>(u"doorPaymentBy"_s)->text(),
                               kaspi->findChild<QLabel*>(u"doorPaymentSlip"_s)->text(),
                               kaspi->findChild<QLabel*>(u"doorPaymentNoPhoto"_s)->text(),
                               photo->findChild<QLabel*>(u"doorPaymentPhoto"_s)->text(),
                               photo->findChild<TabroButton*>(u"doorPaymentOpen"_s)->params().label,
                               photo->findChild<TabroButton*>(u"doorPaymentDownload"_s)->params().label};
        };
        const QStringList russian = words();
        {
            const auto russianAgain = switchAppLanguage(u"kk"_s);
            const DeliveryTexts& kk = appStrings().delivery();
            QCOMPARE(words(), (QStringList{kk.atDoorBy(u"Ерлан"_s, u"05.03.2025 11:05"_s),
                                           kk.slipNumber(u"QR 554187"_s), kk.noSlipPhoto(), kk.slipPhoto(),
                                           kk.openPhoto(), kk.downloadPhoto()}));
            QVERIFY(words() != russian);
        }
        QCOMPARE(words(), russian);
        QVERIFY2(kept.gone().isEmpty(), qPrintable(kept.gone().join(u", ")));
    }

    // Closed while its load is in flight, the page is gone and nothing touches it.
    void closedMidLoad() {
        CouriersPage p;
        FakeHold hold;
        p.f->server.on("GET", kDoor, FakeResponse::json(sampleDay()).held(hold));
        p.openReconciliation(u"u1"_s);
        QVERIFY(hold.waitForRequest());
        p.window.reset();
        hold.release();
        QVERIFY(p.settled());
    }
};

TABRO_TEST(CourierReconciliationTest)
#include "courier_reconciliation_test.moc"
