// Screenshots of the document editor per document type, its line dialog and its item picker,
// light and dark (build/<preset>/screenshots/doc_editor_*.png).
#include "editor_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"

namespace {

// One source serves four document types: the fields outside the lines are the same for each, so a
// write-off also carries a supplier and a destination warehouse.
QJsonObject sourceOf(const QString& type) {
    // These lines stay for the write-off and the transfer; the two branches below replace them
    // whole.
    QJsonArray lines{
        QJsonObject{{"itemId", "i-egg"}, {"inputQty", "30"}, {"inputUnit", "pcs"}, {"itemName", "Яйцо"}},
        QJsonObject{{"itemId", "i-flour"}, {"inputQty", "2.5"}, {"inputUnit", "kg"}, {"itemName", "Мука"}}};
    // Milk is the item that tracks lot and expiry, so this line fills both. The expiry, 20 March,
    // is ten days after the held clock.
    if (type == u"RECEIPT") {
        lines = {QJsonObject{{"itemId", "i-milk"},
                             {"inputQty", "12"},
                             {"inputUnit", "l"},
                             {"inputUnitPrice", "480"},
                             {"lotNo", "A-17"},
                             {"expiryDate", "2025-03-20"},
                             {"itemName", "Молоко"}}};
    }
    // The lines hold what comes out of the processing, and what goes in is added below as
    // selections. The cost share 0.125000 is one eighth, or 12.5%.
    if (type == u"PROCESSING") {
        lines = {QJsonObject{{"role", "OUTPUT"},
                             {"itemId", "i-egg"},
                             {"inputQty", "20"},
                             {"inputUnit", "pcs"},
                             {"costShare", "0.125000"},
                             {"itemName", "Яйцо"}}};
    }
    QJsonObject source{{"id", "d1"},
                       {"type", type},
                       {"occurredAt", "2025-03-09T04:30:00Z"},
                       {"reasonCode", "SPOILAGE"},
                       {"supplierName", "ТОО «Молочный двор»"},
                       {"externalNo", "Н-12"},
                       {"destinationWarehouseId", "w2"},
                       {"comment", "Проверено при приёмке"},
                       {"lines", lines}};
    if (type == u"PROCESSING")
        source.insert("selections", QJsonArray{QJsonObject{{"kind", "ITEM"},
                                                           {"itemId", "i-flour"},
                                                           {"inputQty", "1"},
                                                           {"inputUnit", "kg"},
                                                           {"name", "Мука"}}});
    return source;
}

} // namespace

// Each test runs once per theme row from Gallery::rows() and fails if a shot is not reported as
// done.
class EditorGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    void types_data() { Gallery::rows(); }
    void types() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        // Made before the editors, so the dates they show are the same on each run.
        EditorClock clock;
        for (const QString& type : {u"WRITE_OFF"_s, u"RECEIPT"_s, u"TRANSFER"_s, u"PROCESSING"_s}) {
            // A new fixture per type gives each shot its own window, server and sign-in, with
            // nothing left over from the type before.
            EditorFixture e;
            e.window->resize(1000, 1300);
            e.open({.type = type, .warehouseId = u"w1"_s, .source = StockDocument::fromJson(sourceOf(type)), .copy = true});
            // The type in lower case ends the file name, so WRITE_OFF gives doc_editor_write_off.
            QVERIFY(gallery.shoot(e.window.get(), u"doc_editor_"_s + type.toLower()));
        }
        // The write-off source again, opened as a fix instead of a copy, under a name of its own
        // so that it does not replace the first shot.
        EditorFixture fix;
        fix.window->resize(1000, 1100);
        fix.open({.type = u"WRITE_OFF"_s,
                  .warehouseId = u"w1"_s,
                  .source = StockDocument::fromJson(sourceOf(u"WRITE_OFF"_s)),
                  .fix = true});
        QVERIFY(gallery.shoot(fix.window.get(), u"doc_editor_fix"_s));
    }

    void dialogs_data() { Gallery::rows(); }
    void dialogs() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        EditorClock clock;
        EditorFixture e;
        // Opened without a source, so the picker and the line dialog are reached the way a user
        // adds a first line.
        e.open({.type = u"RECEIPT"_s, .warehouseId = u"w1"_s});
        QVERIFY(e.press(u"addLine"_s));
        QTRY_VERIFY(e.shown(u"itemPicker"_s));
        // This shot has to come before the pick, which moves on to the line dialog.
        QVERIFY(gallery.shoot(e.window.get(), u"doc_editor_item_picker"_s));
        QVERIFY(e.press(u"pick-i-milk"_s));
        QTRY_VERIFY(e.shown(u"lineQty"_s));
        // The fields are filled for the picture; the line is not confirmed, so the dialog is still
        // open when it is taken.
        e.type(u"lineQty"_s, u"12"_s);
        e.type(u"linePrice"_s, u"480"_s);
        QVERIFY(gallery.shoot(e.window.get(), u"doc_editor_line_dialog"_s));
    }
};

TABRO_TEST(EditorGalleryTest)
#include "editor_gallery_test.moc"
