// The zone editor over the stand-in server's map of a branch (its zones, a switched-off zone's
// part and the branch point on the stand-in's tiles): wide and narrow, light and dark, in the
// view, draw and borders modes.
#include "kit_test_theme.h"
#include "stand_in_routes.h"
#include "test_main.h"
#include "zone_editor_fixture.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;
using namespace zone_test;

class ZoneEditorGalleryTest : public QObject {
    Q_OBJECT
    TempSettings _settings;
    const DevServer _dev{standInData()};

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

// The stand-in keeps what the editor saves: the next read of the map shows it.
class ZoneStandInTest : public QObject {
    Q_OBJECT

    static FakeRequest put(const QString& path, const QJsonObject& body) {
        return {.method = "PUT", .path = path, .headers = {{"content-type", "application/json"}},
                .body = QJsonDocument(body).toJson()};
    }
    static QJsonObject read(const DevServer& dev, const QString& branch) {
        const FakeRequest get{.method = "GET", .path = u"/api/v1/restaurants/%1/delivery-map"_s.arg(branch)};
        return QJsonDocument::fromJson(dev.answer(get).body).object();
    }

private Q_SLOTS:
    void savedAreasAndPointsAreKept() {
        const DevServer dev(standInData());
        const QJsonArray areas{QJsonObject{{"zoneId", "r-abay-z1"}, {"polygon", ring({{43.2, 76.9}, {43.3, 76.9}, {43.3, 77.0}})}}};
        const FakeResponse saved = dev.answer(put(u"/api/v1/restaurants/r-abay/delivery-map"_s,
                                                  {{"areas", areas}, {"reason", "сдвиг"},
                                                   {"location", QJsonObject{{"latitude", 43.25}, {"longitude", 76.95}}}}));
        QCOMPARE(saved.status, 200);
        for (const QJsonObject& map : {QJsonDocument::fromJson(saved.body).object(), read(dev, u"r-abay"_s)}) {
            QCOMPARE(map["areas"].toArray(), areas);
            QCOMPARE(map["center"].toObject(), (QJsonObject{{"lat", 43.25}, {"lng", 76.95}}));
            QVERIFY(!DeliveryMap::fromJson(map).urlTemplate.contains(u"@origin"_s));
        }
        // The point alone; a map without "location" keeps its point.
        QCOMPARE(dev.answer(put(u"/api/v1/restaurants/r-abay/location"_s, {{"latitude", 43.3}, {"longitude", 77.1}})).status, 200);
        QCOMPARE(read(dev, u"r-abay"_s)["center"].toObject(), (QJsonObject{{"lat", 43.3}, {"lng", 77.1}}));
        dev.answer(put(u"/api/v1/restaurants/r-abay/delivery-map"_s, {{"areas", QJsonArray()}, {"reason", "пусто"}}));
        QCOMPARE(read(dev, u"r-abay"_s)["center"].toObject(), (QJsonObject{{"lat", 43.3}, {"lng", 77.1}}));
        QVERIFY(read(dev, u"r-abay"_s)["areas"].toArray().isEmpty());
        // A branch the sample does not name gets an empty map to place.
        const DeliveryMap fresh = DeliveryMap::fromJson(read(dev, u"r-new"_s));
        QVERIFY(!fresh.center && !fresh.view && fresh.areas.isEmpty());
    }
};

TABRO_TEST(ZoneStandInTest)
TABRO_TEST(ZoneEditorGalleryTest)
#include "zone_editor_gallery_test.moc"
