// Screenshots of the pivot's setup controls, light and dark: the inline editor, the setup sheet
// on a narrow window, the field picker, the value sheet over the stand-in server's dishes and
// the save-view dialog (build/<preset>/screenshots/pivot_setup_*.png).
#include "pivot_fixture.h"
#include "test_main.h"

#include "ui/reports/pivot_field_picker.h"
#include "ui/reports/pivot_filter_sheet.h"
#include "ui/reports/pivot_save_view.h"

#include <QFile>
#include <QJsonDocument>
#include <QTest>

using namespace pvt;

namespace {

QJsonObject sampleValues(const QString& field) {
    QFile file((tabroSourceDir() + QStringLiteral("/tools/devserver/data/analytics/pivot-values/")) + field +
               QStringLiteral(".json"));
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Fills rows, columns, measures, filters and sort, so that no part of the editor is empty in the
// pictures. The measures repeat the default of setupOf because the filters and the sort come after
// them in its parameters.
PivotSetupPtr gallerySetup() {
    return setupOf({u"branch"_s, u"item"_s}, {u"weekday"_s}, {u"revenue"_s, u"orders"_s, u"avgCheck"_s},
                   {{.field = u"payment"_s,
                     .values = {chosen(u"CASH"_s, u"Наличные"_s), chosen(u"CARD"_s, u"Карта"_s),
                                chosen(u"KASPI_QR"_s, u"Kaspi QR"_s)}}},
                   u"revenue"_s);
}

const QColor kBrand(0x1f, 0x7a, 0x5c);

} // namespace

class PivotGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void inlineEditor_data() { Gallery::rows(); }
    void inlineEditor() {
        QFETCH(bool, dark);
        Gallery g(dark, kBrand);
        Host h;
        h.edit(gallerySetup(), false, 1100);
        // edit() has already shown the window at 800 high; this cuts it down to the editor. The
        // layout must settle again before the picture is taken.
        h.window->resize(1100, 330);
        QVERIFY(queuedWorkDone());
        QVERIFY(g.shoot(h.window.get(), u"pivot_setup_inline"_s));
    }

    void setupSheet_data() { Gallery::rows(); }
    void setupSheet() {
        QFETCH(bool, dark);
        Gallery g(dark, kBrand);
        Host h;
        h.show(420, 860);
        // The Awaited is declared after the Host, here and in the cases below, so it is destroyed
        // while the window still exists.
        Awaited<PivotSetupPtr> sheet(_openSetupSheet(h.window.get(), h.c(), h.filter(), gallerySetup()));
        QTRY_VERIFY(visibleNamed(u"setupApply"_s));
        QVERIFY(queuedWorkDone());
        QVERIFY(g.shoot(h.window.get(), u"pivot_setup_sheet_narrow"_s));
        // Closing the sheet lets its task finish, and ended() confirms it before the window is
        // torn down.
        h.pressVisible(u"setupClose"_s);
        QVERIFY(sheet.ended());
    }

    void picker_data() { Gallery::rows(); }
    void picker() {
        QFETCH(bool, dark);
        Gallery g(dark, kBrand);
        Host h;
        h.show(1000, 900);
        Awaited<std::optional<QString>> pick(
            _pickField(h.window.get(), {u"branch"_s, u"weekday"_s}, u"field"_s));
        // The picker opens without a read from the server, so waiting for one of its entries is
        // enough.
        QTRY_VERIFY(visibleNamed(u"field-date"_s));
        QVERIFY(g.shoot(h.window.get(), u"pivot_setup_picker"_s));
        h.pressVisible(u"pickerBack"_s);
        QVERIFY(pick.ended());
    }

    void valueSheet_data() { Gallery::rows(); }
    void valueSheet() {
        QFETCH(bool, dark);
        Gallery g(dark, kBrand);
        Host h;
        h.show(1000, 800);
        // Registered before the sheet opens, because opening it starts the read.
        h.server().on("GET", kPivot, FakeResponse::json(sampleValues(u"item"_s)));
        // A chosen value is ticked in its place only if its key is among the sample's; otherwise
        // it would be added at the end of the list.
        Awaited<std::optional<QList<PivotFilterValue>>> sheet(_openFilterSheet(
            h.window.get(), h.c(), h.filter(), u"item"_s,
            {chosen(u"dish-001"_s, u"Плов классический"_s), chosen(u"dish-003"_s, u"Плов с говядиной"_s)}));
        // The search field appears only once more than eight values have come, so this also waits
        // for the read to finish and keeps the spinner out of the picture.
        QTRY_VERIFY(visibleNamed(u"filterSearch"_s));
        QVERIFY(queuedWorkDone());
        QVERIFY(g.shoot(h.window.get(), u"pivot_setup_values"_s));
        h.pressVisible(u"filterClose"_s);
        QVERIFY(sheet.ended());
    }

    void saveDialog_data() { Gallery::rows(); }
    void saveDialog() {
        QFETCH(bool, dark);
        Gallery g(dark, kBrand);
        Host h;
        h.show(1000, 700);
        // The name is passed in so that the picture shows the dialog with text.
        Awaited<std::optional<SavedViewName>> dialog(
            _askViewName(h.window.get(), true, std::optional<QString>(u"Филиалы по дням недели"_s)));
        QTRY_VERIFY(visibleNamed(u"saveViewOk"_s));
        QVERIFY(g.shoot(h.window.get(), u"pivot_setup_save_view"_s));
        // Leaves by the back button, so the dialog ends without confirming a name.
        h.pressVisible(u"saveViewBack"_s);
        QVERIFY(dialog.ended());
    }
};

TABRO_TEST(PivotGalleryTest)
#include "pivot_gallery_test.moc"
