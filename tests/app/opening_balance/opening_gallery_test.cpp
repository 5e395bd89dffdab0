// Screenshots of the opening-balance editor after a check that blocked an item, its line dialog,
// its item picker and the import preview, light and dark (build/<preset>/screenshots/opening_*.png).
#include "kit_test_theme.h"
#include "opening_fixture.h"
#include "test_main.h"

class OpeningGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the data rows, so that both themes are shot with the same Russian texts.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    void editor_data() { Gallery::rows(); }
    void editor() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        // Declared before the fixture, so the clock is already still when the editor is built and
        // outlives it.
        EditorClock clock;
        OpeningFixture o;
        o.e.window->resize(1000, 1300);
        o.open();
        // This item has a movement on the fake server, so the check blocks it, while the egg line
        // below has none.
        o.addLine(u"i-flour2"_s, u"12,5"_s, u"420"_s);
        o.addLine(u"i-egg"_s, u"360"_s, u"55,5"_s);
        QVERIFY(o.e.press(u"checkOpening"_s));
        // The check answers asynchronously; a shot taken without this wait could miss its result.
        QTRY_VERIFY(o.e.shown(u"checkResult"_s));
        QVERIFY(gallery.shoot(o.e.window.get(), u"opening_editor_blocked"_s));

        QVERIFY(o.e.press(u"addLine"_s));
        QTRY_VERIFY(o.e.shown(u"itemPicker"_s));
        QVERIFY(gallery.shoot(o.e.window.get(), u"opening_item_picker"_s));
        QVERIFY(o.e.press(u"pick-i-milk"_s));
        QTRY_VERIFY(o.e.shown(u"lineQty"_s));
        o.e.type(u"lineQty"_s, u"12"_s);
        o.e.type(u"linePrice"_s, u"480,25"_s);
        QVERIFY(gallery.shoot(o.e.window.get(), u"opening_line_dialog"_s));
    }

    void preview_data() { Gallery::rows(); }
    void preview() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        EditorClock clock;
        OpeningFixture o;
        o.e.window->resize(1000, 900);
        o.open();
        // The rows mix good and refused ones: "коробка" is no unit of the egg, "m2" repeats the
        // item of the first row in another case, and the last row has three cells instead of four.
        o.nextFile("Позиция;Количество;Единица;Цена\n"
                   "M2;25,5;кг;420\n"
                   "Яйцо;360;шт;55,5\n"
                   "Яйцо;2;коробка;1800\n"
                   "m2;5;кг;430\n"
                   "Молоко;10;л;540\n"
                   "Сыр;1;кг\n",
                   u"остатки-склад.csv"_s);
        QVERIFY(o.e.press(u"importCsv"_s));
        QTRY_VERIFY(o.e.shown(u"importPreview"_s));
        QVERIFY(gallery.shoot(o.e.window.get(), u"opening_import_preview"_s));
    }
};

TABRO_TEST(OpeningGalleryTest)
#include "opening_gallery_test.moc"
