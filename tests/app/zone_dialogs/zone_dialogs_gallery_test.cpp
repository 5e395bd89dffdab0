// The zone dialogs and the import preview as the user sees them, light and dark: the terms of a
// new zone and of an existing one, the zone order, the import dialog with a file's text, and
// the editor with the preview of a parsed file in place of its side panel.
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/delivery/zone_import.h"
#include "ui/delivery/zone_order_dialog.h"
#include "ui/delivery/zone_terms_dialog.h"
#include "zone_dialogs_fixture.h"

#include <QPlainTextEdit>

using namespace Qt::StringLiterals;
using namespace zone_test;

namespace {
// Takes pictures of the zone dialogs and of the import preview, once for each row that
// Gallery::rows provides. For a dialog picture, a host window with its own fake server is built,
// the dialog is opened through its own open function, filled in, left to settle and shot under a
// name. The preview picture goes through the import on the editor page, with parsedSample as the
// server's answer. Settling comes before the shot because an answer still on its way could change
// what is drawn.
const QColor kBrand(0x0E, 0x7C, 0x66);

// One polygon for each state of a preview line: matched to z1 with a text from the file, proposed
// as the new zone Алатау for 1 200, and a line of two points with a problem. branchPoint is null,
// so the file brings no point.
QJsonObject parsedSample() {
    return {{"items",
             QJsonArray{
                 filePolygon("Центр", ring({{43.19, 76.86}, {43.30, 76.86}, {43.30, 76.98}, {43.19, 76.98}}),
                             {{"zoneId", "z1"}, {"text", "Центр города"}, {"color", "#56DB40"}}),
                 filePolygon(
                     "Алатау", ring({{43.12, 76.88}, {43.17, 76.88}, {43.17, 76.95}, {43.12, 76.95}}),
                     {{"newZone", QJsonObject{{"name", "Алатау"}, {"fee", "1 200"}, {"color", "#FF931E"}}},
                      {"color", "#FF931E"}}),
                 filePolygon("Линия", ring({{43.3, 77.1}, {43.32, 77.12}}),
                             {{"problem", "В полигоне меньше трёх точек"}})}},
            {"branchPoint", QJsonValue::Null}};
}
} // namespace

class ZoneDialogsGalleryTest : public QObject {
    Q_OBJECT
    TempSettings _settings;

    // Waits for the server's answers, then turns the event loop once so that work already queued
    // is done before the shot. A failed check returns from this helper alone; the caller goes on
    // with the test marked as failed.
    static void still(DialogHost& host) {
        QVERIFY(allAnswered(*host.f->controller->api().client()));
        QTest::qWait(0);
    }

private Q_SLOTS:
    void dialogs_data() { Gallery::rows(); }
    void dialogs() {
        QFETCH(bool, dark);
        const Gallery gallery(dark, kBrand);
        {
            // Each dialog has its own block, so its window and server are gone before the next is
            // built. opened is declared after host and is therefore destroyed before it.
            DialogHost host;
            host.window->setAutoFillBackground(true);
            TabroSharedTask<std::optional<Zone>> opened(
                ZoneTermsDialog::open(host.window.get(), *host.f->controller, std::nullopt));
            QTRY_VERIFY(host.openDialog<ZoneTermsDialog>());
            host.type(u"zoneName"_s, u"Алатау"_s);
            host.press(u"zoneColor-#FF931E"_s);
            still(host);
            QVERIFY(gallery.shoot(host.window.get(), u"zone_terms_new"_s));
        }
        {
            DialogHost host;
            host.window->setAutoFillBackground(true);
            TabroSharedTask<std::optional<Zone>> opened(
                ZoneTermsDialog::open(host.window.get(), *host.f->controller, Zone::fromJson(termsZone())));
            QTRY_VERIFY(host.openDialog<ZoneTermsDialog>());
            host.type(u"zoneReason"_s, u"Новый тариф"_s);
            still(host);
            QVERIFY(gallery.shoot(host.window.get(), u"zone_terms_edit"_s));
        }
        {
            DialogHost host;
            host.window->setAutoFillBackground(true);
            QList<Zone> zones;
            for (const QJsonObject& zone :
                 {zoneJson("z1", "NEAR", "Центр", "#56DB40"), zoneJson("z2", "EAST", "Восток", "#1E98FF"),
                  zoneJson("z3", "SOUTH", "Алатау", "#FF931E")})
                zones.append(Zone::fromJson(zone));
            TabroSharedTask<bool> opened(
                ZoneOrderDialog::open(host.window.get(), *host.f->controller, zones));
            QTRY_VERIFY(host.openDialog<ZoneOrderDialog>());
            host.press(u"moveUp-SOUTH"_s);
            host.type(u"orderReason"_s, u"Алатау дешевле"_s);
            still(host);
            QVERIFY(gallery.shoot(host.window.get(), u"zone_order"_s));
        }
        {
            DialogHost host;
            host.window->setAutoFillBackground(true);
            TabroSharedTask<std::optional<QString>> opened(
                ImportDialog::open(host.window.get(), *host.f->controller));
            QTRY_VERIFY(host.openDialog<ImportDialog>());
            // The text goes straight into the dialog's field and is never sent, since this block
            // does not press the parse button.
            host.openDialog<ImportDialog>()->_text->setPlainText(
                u"{\"type\": \"FeatureCollection\",\n \"features\": [\n  {\"type\": \"Feature\", \"properties\": {\"name\": \"Центр\"}}\n ]}"_s);
            still(host);
            QVERIFY(gallery.shoot(host.window.get(), u"zone_import_dialog"_s));
        }
    }

    void preview_data() { Gallery::rows(); }
    void preview() {
        QFETCH(bool, dark);
        const Gallery gallery(dark, kBrand);
        EditorPage p({1280, 760});
        // The answer is fixed, so the short text pasted below does not decide which polygons the
        // preview shows.
        p.f->server.on("POST", u"/api/v1/restaurants/r2/delivery-map/parse"_s,
                       FakeResponse::json(parsedSample()));
        p.window->setAutoFillBackground(true);
        p.open();
        p.press(u"importFile"_s);
        QTRY_VERIFY(p.inOpenDialog(u"importContent"_s));
        qobject_cast<QPlainTextEdit*>(p.inOpenDialog(u"importContent"_s))->setPlainText(u"<kml/>"_s);
        p.answer(u"parseFile"_s);
        QTRY_COMPARE(p.screen->_mode, ZoneEditMode::importPreview);
        // The mode can change while requests are still open, so both the server's client and the
        // map's tile loader have to be idle before the shot.
        QTRY_VERIFY(p.f->controller->api().client()->inFlight() == 0);
        QTRY_VERIFY(p.view()->tiles().inFlight() == 0);
        QVERIFY(gallery.shoot(p.window.get(), u"zone_import_preview"_s));
    }
};

TABRO_TEST(ZoneDialogsGalleryTest)
#include "zone_dialogs_gallery_test.moc"
