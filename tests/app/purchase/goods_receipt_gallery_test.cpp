// Screenshots of the goods receipt screen in every status, wide and narrow, as a page and
// embedded, in Russian and Kazakh, and of its line dialog.
#include "goods_receipt_fixture.h"
#include "i18n/common/strings.h"
#include "kit_test_theme.h"
#include "test_main.h"

using namespace Qt::StringLiterals;
using namespace receipt_test;

namespace {

// Each line brings out different details. The first has 4 received of 3 ordered, with its reason,
// and tracks expiry but has no date. The second has 9.25 received of 10 with 1.500 rejected. The
// third has no price but carries a date and a lot.
Arr galleryLines() {
    return Arr{lineJson(1, {{"productName", "Молоко 3,2% «Сүт жолы»"}, {"purchaseUnit", "ящик 12 л"},
                            {"itemName", "Молоко 3,2%"}, {"orderedQty", "3"}, {"receivedQty", "4"},
                            {"overReceiptReason", "Целый ящик сверх заказа"}, {"trackExpiry", true},
                            {"unitPrice", "7200.00"}}),
               lineJson(2, {{"productName", "Яйцо куриное С1"}, {"purchaseUnit", "лоток 30 шт"},
                            {"itemName", "Яйцо куриное"}, {"orderedQty", "10"}, {"receivedQty", "9.25"},
                            {"rejectedQty", "1.500"}, {"rejectReason", "Битые лотки"}, {"unitPrice", "1950.00"}}),
               lineJson(3, {{"productName", "Сметана 20%"}, {"purchaseUnit", "ведро 5 кг"}, {"itemName", "Сметана"},
                            {"orderedQty", "2"}, {"receivedQty", "2"}, {"expiryDate", "2027-01-08"},
                            {"lotNo", "S-12"}, {"unitPrice", QJsonValue::Null}})};
}

// The extras add up along the way: a posted receipt keeps the ready reason and gains its posting
// time and stock document, a cancelled one has only its cancel reason, and a draft or one being
// checked has just the supplier's name.
Obj galleryReceipt(const QString& status) {
    Obj extra{{"supplierName", "Сүт жолы"}};
    if (status == u"READY_TO_POST" || status == u"POSTED")
        extra.insert("readyReason", "Цена выше обычной: согласовано с шеф-поваром");
    if (status == u"POSTED") {
        extra.insert("postedAt", "2025-03-01T06:30:00Z");
        extra.insert("stockDocumentId", "sd1");
    }
    if (status == u"CANCELLED")
        extra.insert("cancelReason", "Поставщик привёз не тот товар");
    return receiptJson(status, galleryLines(), extra);
}

} // namespace

// Each slot runs once per row of Gallery::rows, which supplies the dark flag. A statuses run takes
// fifteen pictures: five statuses, each wide, narrow and embedded.
class GoodsReceiptGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void statuses_data() { Gallery::rows(); }
    void statuses() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const QString& status :
             {u"DRAFT"_s, u"CHECKING"_s, u"READY_TO_POST"_s, u"POSTED"_s, u"CANCELLED"_s}) {
            // The status in lower case becomes part of the picture's name, as in
            // goods_receipt_ready_to_post_wide, so renaming a status renames its pictures.
            const QString name = u"goods_receipt_"_s + status.toLower();
            {
                // The inner block destroys this window, and so restores the clock, before the
                // embedded one is built.
                ReceiptWindow w(galleryReceipt(status), {.width = 1280});
                // ReceiptWindow takes only a width and opens 800 high, so the height of the
                // picture is set here.
                w.window.resize(1280, 900);
                QVERIFY(gallery.shoot(&w.window, name + u"_wide"_s));
                w.window.resize(420, 1100);
                // The same window changes its layout after the resize, and not necessarily at
                // once; shooting before the cards exist could catch the wide table.
                QTRY_VERIFY(w.cards());
                QVERIFY(gallery.shoot(&w.window, name + u"_narrow"_s));
            }
            ReceiptWindow embedded(galleryReceipt(status), {.embedded = true, .width = 760});
            embedded.window.resize(760, 900);
            QVERIFY(gallery.shoot(&embedded.window, name + u"_embedded"_s));
        }
    }

    void kazakhAndTheDialog_data() { Gallery::rows(); }
    void kazakhAndTheDialog() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        {
            // The strings are set for the whole application, so they are switched before the
            // window is built and go back to Russian before the dialog's window below is made.
            setAppStrings(stringsFor(u"kk"_s));
            ReceiptWindow w(galleryReceipt(u"CHECKING"_s), {.width = 1024});
            w.window.resize(1024, 640);
            QVERIFY(gallery.shoot(&w.window, u"goods_receipt_checking_kk_1024"_s));
            setAppStrings(stringsFor(u"ru"_s));
        }
        ReceiptWindow w(galleryReceipt(u"DRAFT"_s), {.width = 1280});
        w.window.resize(1280, 900);
        // Replaces the empty answer that ReceiptWindow registered, and has to come before the tap
        // that opens the dialog. The unit equals the first line's purchase unit, so the hint can
        // use 7100.00 directly, without a conversion.
        w.f->server.on("GET", kBase + "/inventory-items/i1/last-receipt",
                       FakeResponse::json(Obj{{"receipt", Obj{{"occurredAt", "2025-02-20T06:00:00Z"},
                                                              {"supplierName", "Сүт жолы"},
                                                              {"inputUnit", "ящик 12 л"},
                                                              {"inputUnitPrice", "7100.00"}}}}));
        w.tapLine(u"receiptLine-1"_s);
        // The tap only asks for the dialog; the picture waits until its quantity field is there.
        QTRY_VERIFY(w.shows(u"receivedQty"_s));
        QVERIFY(gallery.shoot(&w.window, u"goods_receipt_line_dialog"_s));
    }
};

TABRO_TEST(GoodsReceiptGalleryTest)
#include "goods_receipt_gallery_test.moc"
