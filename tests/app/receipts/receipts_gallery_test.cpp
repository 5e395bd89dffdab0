// Screenshots of the receipt card (new, draft, fix) and the receipts page, wide and narrow.
#include "kit_test_theme.h"
#include "receipt_fixture.h"
#include "test_main.h"

#include "ui/stock/receipts_tab.h"

namespace {
// The same document serves as a draft and, with another status, as a posted one. The egg line has
// no price on purpose of the data shown: one line is complete and the other is not.
QJsonObject galleryDraft(const QString& status = u"DRAFT"_s) {
    return QJsonObject{{"id", "d1"},
                       {"type", "RECEIPT"},
                       {"status", status},
                       {"version", 2},
                       {"docNo", 42},
                       {"supplierName", "ТОО «Алма Фуд»"},
                       {"externalNo", "АФ-01017"},
                       {"occurredAt", "2024-03-14T04:15:00Z"},
                       {"warehouseId", "w1"},
                       {"lines", QJsonArray{QJsonObject{{"itemId", "milk"},
                                                        {"itemName", "Молоко"},
                                                        {"inputUnit", "l"},
                                                        {"inputQty", "12.5"},
                                                        {"inputUnitPrice", "570.00"}},
                                            QJsonObject{{"itemId", "egg"},
                                                        {"itemName", "Яйцо"},
                                                        {"inputUnit", "pcs"},
                                                        {"inputQty", "360"}}}}};
}
} // namespace

class ReceiptsGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Set once before the first row, so that every shot carries the Russian texts.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    // Supplies the rows that cards() runs on; each sets the dark flag it fetches.
    void cards_data() { Gallery::rows(); }
    void cards() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        // The mode decides which argument of open() gets the document: neither for a new card, the
        // first for a draft, the second for a fix of a posted receipt.
        for (const QString& mode : {u"new"_s, u"draft"_s, u"fix"_s}) {
            ReceiptHost h;
            // Changed before open(), so the card is built with an item that tracks lots.
            h.items[0].insert("trackLot", true);
            if (mode == u"new")
                h.open(std::nullopt, std::nullopt, 1100);
            else if (mode == u"draft")
                h.open(galleryDraft(), std::nullopt, 1100);
            else
                h.open(std::nullopt, galleryDraft(u"POSTED"_s), 1100);
            // A new card starts without the lines the other two bring in their document, so one is
            // added by hand.
            if (mode == u"new")
                h.line(h.items[1], "1,5", "10,33");
            h.window->resize(1100, 1000);
            QVERIFY(gallery.shoot(h.window.get(), u"receipt_card_"_s + mode + u"_wide"_s));
            h.window->resize(420, 1200);
            // Laying out a resized card can queue further events. The second pass gives those a
            // turn before the shot is taken.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QVERIFY(gallery.shoot(h.window.get(), u"receipt_card_"_s + mode + u"_narrow"_s));
        }
    }

    void page_data() { Gallery::rows(); }
    void page() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        ReceiptHost h;
        // A copy of the draft with its own id and a total, so the page shows two separate rows.
        QJsonObject posted = galleryDraft(u"POSTED"_s);
        posted.insert("id", "p1");
        posted.insert("totalAmount", "7125.00");
        // The unfiltered list repeats the draft that the drafts query below also returns, as the
        // real pair of answers can.
        h.server().on("GET", kBase + "/stock-documents",
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{galleryDraft(), posted}}}));
        h.server().on("GET", kBase + "/stock-documents?status=DRAFT",
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{galleryDraft()}}}));
        h.server().on("GET", kBase + "/inventory-items",
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        h.server().on("GET", kBase + "/units", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        // Declared after the host, so it is destroyed first and takes the tab with it while the
        // controller the tab was given still exists.
        QWidget window;
        window.resize(1200, 800);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* tab = new ReceiptsTab(h.c(), Warehouse::fromJson({{"id", "w1"}, {"name", "Кухня"}}), nullptr, &window);
        layout->addWidget(tab);
        window.show();
        // The shot waits for the load to end; otherwise it could catch the page before its rows
        // arrive.
        QTRY_VERIFY(tab->loaded());
        QVERIFY(gallery.shoot(&window, u"receipts_page_wide"_s));
        window.resize(420, 900);
        QCoreApplication::processEvents();
        QVERIFY(gallery.shoot(&window, u"receipts_page_narrow"_s));
    }
};

TABRO_TEST(ReceiptsGalleryTest)
#include "receipts_gallery_test.moc"
