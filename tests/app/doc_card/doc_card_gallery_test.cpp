// Screenshots of the document card: a receipt and a write-off with its breakdown, wide and
// narrow, and the posting dialogs, light and dark (build/<preset>/screenshots/doc_card_*.png).
#include "doc_card_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"

namespace {

// A draft receipt whose three lines differ in shape: the milk carries a lot and an expiry date,
// the cream comes in boxes (2 boxes at a factor of 6 are 12 pieces), and the curd has a fractional
// quantity and a comment. The amounts follow from quantity and price, as in 3.5 x 2100 = 7350, so
// change them together. The document gives no total of its own; the lines add up to 32310.
QJsonObject galleryReceipt() {
    return QJsonObject{{"id", "d1"},
                       {"type", "RECEIPT"},
                       {"status", "DRAFT"},
                       {"warehouseId", "w1"},
                       {"supplierName", "ТОО «Молочный двор»"},
                       {"externalNo", "МД-1042"},
                       {"invoiceDate", "2024-03-13"},
                       {"occurredAt", "2024-03-14T04:10:00Z"},
                       {"createdByName", "Жанар Тулегенова"},
                       {"comment", "Привезли на час раньше"},
                       {"lines", QJsonArray{QJsonObject{{"lineNo", 1},
                                                        {"itemName", "Молоко 3,2 %"},
                                                        {"inputQty", "12"},
                                                        {"inputUnit", "l"},
                                                        {"baseQty", "12000"},
                                                        {"baseUnit", "ml"},
                                                        {"conversionFactor", "1000"},
                                                        {"inputUnitPrice", "480"},
                                                        {"amount", "5760"},
                                                        {"lotNo", "M-2412"},
                                                        {"expiryDate", "2024-03-20"}},
                                            QJsonObject{{"lineNo", 2},
                                                        {"itemName", "Сливки 33 %"},
                                                        {"inputQty", "2"},
                                                        {"inputUnit", "box"},
                                                        {"baseQty", "12"},
                                                        {"baseUnit", "pcs"},
                                                        {"conversionFactor", "6"},
                                                        {"inputUnitPrice", "9600"},
                                                        {"amount", "19200"}},
                                            QJsonObject{{"lineNo", 3},
                                                        {"itemName", "Творог"},
                                                        {"inputQty", "3.5"},
                                                        {"inputUnit", "kg"},
                                                        {"baseQty", "3500"},
                                                        {"baseUnit", "g"},
                                                        {"conversionFactor", "1000"},
                                                        {"inputUnitPrice", "2100"},
                                                        {"amount", "7350"},
                                                        {"comment", "Две пачки мятые"}}}}};
}

// A posted write-off with a breakdown. Its amounts agree on three levels, and an edit has to keep
// them so: the two lines of s1 give 192 + 449.2 = 641.2, the line of s2 gives 640, and both
// selections give the document's total of 1281.2.
QJsonObject galleryWriteOff() {
    QJsonObject d{{"id", "d1"},
                  {"type", "WRITE_OFF"},
                  {"status", "POSTED"},
                  {"docNo", 124},
                  {"warehouseId", "w1"},
                  {"reasonCode", "STAFF_MEAL"},
                  {"occurredAt", "2024-03-14T08:00:00Z"},
                  {"createdByName", "Данияр Ахметов"},
                  {"postedByName", "Данияр Ахметов"},
                  {"postedAt", "2024-03-14T08:05:00Z"},
                  {"totalAmount", "1281.2"}};
    // The lines below point at these selections through selectionId, so an id changed here has to
    // change there as well.
    d["selections"] = QJsonArray{QJsonObject{{"id", "s1"},
                                             {"name", "Латте"},
                                             {"kind", "DISH"},
                                             {"inputQty", "2"},
                                             {"inputUnit", "pcs"},
                                             {"amount", "641.2"}},
                                 QJsonObject{{"id", "s2"},
                                             {"name", "Сироп карамель"},
                                             {"kind", "MODIFIER"},
                                             {"inputQty", "2"},
                                             {"inputUnit", "pcs"},
                                             {"amount", "640"}}};
    // The RECIPE origin is what brings the breakdown up. Lines marked DIRECT show none, even when
    // they name a selection.
    d["lines"] = QJsonArray{QJsonObject{{"lineNo", 1},
                                        {"selectionId", "s1"},
                                        {"origin", "RECIPE"},
                                        {"itemName", "Молоко 3,2 %"},
                                        {"inputQty", "400"},
                                        {"inputUnit", "ml"},
                                        {"baseQty", "400"},
                                        {"baseUnit", "ml"},
                                        {"amount", "192"}},
                            QJsonObject{{"lineNo", 2},
                                        {"selectionId", "s1"},
                                        {"origin", "RECIPE"},
                                        {"itemName", "Кофе зерно"},
                                        {"inputQty", "36"},
                                        {"inputUnit", "g"},
                                        {"baseQty", "36"},
                                        {"baseUnit", "g"},
                                        {"amount", "449.2"}},
                            QJsonObject{{"lineNo", 3},
                                        {"selectionId", "s2"},
                                        {"origin", "RECIPE"},
                                        {"itemName", "Сироп карамель"},
                                        {"inputQty", "40"},
                                        {"inputUnit", "ml"},
                                        {"baseQty", "40"},
                                        {"baseUnit", "ml"},
                                        {"amount", "640"}}};
    return d;
}

} // namespace

// Both tests take a live card through its states over the fake server and wait for a state before
// shooting it, because parts and dialogs appear some time after the answers. Widgets are found by
// object name, so the wording can change without touching the tests.
class DocCardGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Set before a card is built, so that the labels in the pictures are in the language of the
    // documents above.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    // The rows supply the dark flag that cards() fetches; the whole body runs once for each row.
    void cards_data() { Gallery::rows(); }
    void cards() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        // kCardRights is a shared constant, so the extra right goes into a copy.
        QStringList rights = kCardRights;
        rights << "stock.negative.post";
        for (const auto& [name, document] :
             {std::pair{u"receipt"_s, galleryReceipt()}, std::pair{u"write_off"_s, galleryWriteOff()}}) {
            // Both documents have the id d1 and therefore the same address. A new Card brings its
            // own server and window, so the second document does not meet the state of the first.
            Card card(rights);
            card.serve(document);
            card.openLoaded(u"d1"_s, {}, 1280);
            QVERIFY(gallery.shoot(card.window.get(), u"doc_card_"_s + name + u"_wide"_s));
            card.width(420);
            // A width of 420 is below the 900 where the lines become a table. The card may rebuild
            // after the resize returns, so the wait asks for both signs of the narrow form: the
            // line card is there and the table is gone.
            QTRY_VERIFY(card.has(u"line-1"_s) && !card.has(u"linesTable"_s));
            QVERIFY(gallery.shoot(card.window.get(), u"doc_card_"_s + name + u"_narrow"_s));
        }
    }

    void dialogs_data() { Gallery::rows(); }
    void dialogs() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        QStringList rights = kCardRights;
        rights << "stock.negative.post";
        // One card goes through three dialogs in a row, so the order of the steps matters: a
        // dialog has to be closed before the next posting can start.
        Card card(rights);
        card.serve(galleryReceipt());
        card.openLoaded(u"d1"_s, {}, 1100);
        card.pressButton(u"postDocument"_s);
        QTRY_VERIFY(shownWidget(u"postConfirm"_s));
        QVERIFY(gallery.shoot(card.window.get(), u"doc_card_confirm"_s));

        // Queued before confirm(), so that the refusal is ready when the posting request goes out.
        // A queued answer serves one request; the second posting gets its own further down.
        card.server().queue(
            "POST", card.postPath(),
            FakeResponse::json(refusal(u"NEGATIVE_STOCK"_s, u"После проведения остаток уйдёт в минус"_s),
                               422));
        // The shortage dialog's list comes from an address of its own and must be in place before
        // the confirmation, since the refused posting leads on to it. The quantities are in base
        // units.
        card.server().on(
            "GET", kBase + "/stock-documents/d1/shortages",
            FakeResponse::json(QJsonObject{
                {"items",
                 QJsonArray{
                     QJsonObject{{"itemName", "Творог"}, {"short", "1250"}, {"baseUnit", "g"}},
                     QJsonObject{{"itemName", "Сливки 33 %"}, {"short", "2"}, {"baseUnit", "pcs"}}}}}));
        // The confirmation just shot is still open; this presses its button.
        card.confirm();
        QTRY_VERIFY(shownWidget(u"shortage"_s));
        QVERIFY(gallery.shoot(card.window.get(), u"doc_card_shortage"_s));
        press(shownWidget(u"shortageBack"_s));
        // shownWidget() skips a dialog whose route is closed, so this wait ends once the shortage
        // dialog is on its way out, even if the widget still exists.
        QTRY_VERIFY(!shownWidget(u"shortage"_s));

        // Both candidates bear the receipt's own invoice number but differ in warehouse and day.
        // The first names a path and the second does not, which puts both forms into the picture.
        QJsonObject details{{"candidates", QJsonArray{QJsonObject{{"documentId", "g1"},
                                                                  {"path", "GOODS_RECEIPT"},
                                                                  {"externalNo", "МД-1042"},
                                                                  {"supplierName", "ТОО «Молочный двор»"},
                                                                  {"warehouseName", "Кухня"},
                                                                  {"occurredAt", "2024-03-12T05:00:00Z"}},
                                                      QJsonObject{{"documentId", "r2"},
                                                                  {"externalNo", "МД-1042"},
                                                                  {"supplierName", "ТОО «Молочный двор»"},
                                                                  {"warehouseName", "Бар"},
                                                                  {"occurredAt", "2024-03-11T05:00:00Z"}}}}};
        // refusal() inserts the rule into these details, so the candidates and DUPLICATE_INVOICE
        // reach the card in one object.
        card.server().queue("POST", card.postPath(),
                            FakeResponse::json(refusal(u"DUPLICATE_INVOICE"_s, u"Дубль"_s, details), 409));
        // pressButton() waits for the button to be enabled again, so the second posting cannot
        // start while the first is still finishing.
        card.pressButton(u"postDocument"_s);
        card.confirm();
        QTRY_VERIFY(shownWidget(u"duplicateInvoice"_s));
        QVERIFY(gallery.shoot(card.window.get(), u"doc_card_duplicate"_s));
        press(shownWidget(u"duplicateClose"_s));
        // The posting road is over once the card's buttons work again.
        QTRY_VERIFY(card.find<TabroButton>(u"postDocument"_s)->face()->isEnabled());
    }
};

// The class is declared in a .cpp file, so the moc output has to be included after it; without
// that include its meta-object would be missing at link time.
TABRO_TEST(DocCardGalleryTest)
#include "doc_card_gallery_test.moc"
