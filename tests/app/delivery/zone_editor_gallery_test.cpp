// The zone editor over the stand-in server's map of a branch (its zones, a switched-off zone's
// part and the branch point on the stand-in's tiles): wide and narrow, light and dark, in the
// view, draw and borders modes.
#include "dev_server.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "zone_editor_fixture.h"

using namespace Qt::StringLiterals;
using namespace zone_test;

class ZoneEditorGalleryTest : public QObject {
    Q_OBJECT
    TempSettings _settings;
    const DevServer _dev{QStringLiteral(TABRO_SOURCE_DIR "/tools/devserver/data")};

private Q_SLOTS:
    void screenshots_data() { Gallery::rows(); }
    void screenshots() {
        QFETCH(bool, dark);
        for (const auto& [name, size] :
             {std::pair(u"zone_editor_wide"_s, QSize(1280, 720)), std::pair(u"zone_editor_narrow"_s, QSize(420, 720))}) {
            const Gallery gallery(dark, QColor(0x0E, 0x7C, 0x66));
            EditorPage p(size);
            // The stand-in's branch with a switched-off zone, as the current branch's map.
            p.f->server.on("GET", kMapPath, [this, &p](const FakeRequest& request) {
                FakeRequest asked = request;
                asked.path = u"/api/v1/restaurants/r-dostyk/delivery-map"_s;
                asked.headers.insert("host", QUrl(p.f->server.url()).authority().toLatin1());
                return _dev.answer(asked);
            });
            p.f->server.setFallback([this](const FakeRequest& request) { return _dev.answer(request); });
            p.window->setAutoFillBackground(true);
            p.open();
            QCOMPARE(p.screen->_map->inactiveZones.size(), 1);
            // Closer than the opening zoom, so that the handles read.
            QList<GeoPoint> all;
            for (const ZoneArea& area : std::as_const(p.screen->_areas))
                all += area.polygon;
            p.screen->_fitTo(all);
            const auto still = [&p] {
                QTRY_VERIFY(p.view()->tiles().inFlight() == 0);
                QTRY_VERIFY(p.f->controller->api().client()->inFlight() == 0);
            };
            still();
            QVERIFY(gallery.shoot(p.window.get(), name + u"_view"_s));

            p.press(u"draw-NEAR"_s);
            const QPoint middle = p.view()->rect().center();
            for (const QPoint& at : {middle + QPoint(-90, -60), middle + QPoint(40, -80), middle + QPoint(70, 30)})
                p.tap(at);
            still();
            QVERIFY(gallery.shoot(p.window.get(), name + u"_draw"_s));
            p.press(u"cancelMode"_s);

            p.press(u"editBorders"_s);
            p.drag(u"vertex-0-2"_s, p.at(u"vertex-0-2"_s) + QPoint(25, -20));
            still();
            QVERIFY(gallery.shoot(p.window.get(), name + u"_borders"_s));
        }
    }
};

TABRO_TEST(ZoneEditorGalleryTest)
#include "zone_editor_gallery_test.moc"
