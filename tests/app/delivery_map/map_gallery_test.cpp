// A branch's map as the stand-in server serves it: its zones, the branch point and the
// attribution over the stand-in's own tiles, wide and narrow, light and dark.
#include "fake_server.h"
#include "kit_test_theme.h"
#include "stand_in_routes.h"
#include "test_main.h"
#include "theme/tabro_theme.h"
#include "ui/delivery/map_copyright.h"
#include "ui/delivery/map_projection.h"
#include "ui/delivery/map_tiles.h"
#include "ui/delivery/zone_colors.h"
#include "widgets/map_view.h"

#include <QJsonDocument>
#include <QPainter>
#include <QPainterPath>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QColor kBrand(0x0E, 0x7C, 0x66);

TabroMapPoint mapPoint(const GeoPoint& point) {
    return {.lat = point.lat, .lng = point.lng};
}

// The map in its box: rounded, a hairline border over it, the attribution at the bottom right.
class MapBox : public QWidget {
public:
    // The view and the label are raw pointers owned by Qt through the parent. The map is only read
    // here and in fit, never kept, so it need not outlive the box.
    MapBox(const DeliveryMap& map, QWidget* parent) : QWidget(parent) {
        // The opening view wins over the branch's centre, and a map with neither starts at a
        // default point.
        const GeoPoint center = map.view.value_or(map.center.value_or(GeoPoint{}));
        view = new TabroMapView({.projection = mapCrs(map.crs), .center = mapPoint(center),
                                 .zoom = map.center ? 11.5 : 2},
                                this);
        view->setTiles(mapTiles(map));
        QList<TabroMapPolygon> polygons;
        // Walked backwards, so the first area in the map ends up last in the polygon list.
        for (auto area = map.areas.crbegin(); area != map.areas.crend(); ++area) {
            // An area whose zone is not found, or whose zone has no colour, gets the grey that
            // zoneColor gives for no text.
            const std::optional<Zone> zone = map.zone(area->zoneId);
            const QColor color = zoneColor(zone ? zone->color : std::nullopt);
            QColor fill = color;
            // Only the fill is thinned; the border keeps the full colour.
            fill.setAlphaF(0.18f);
            TabroMapPolygon polygon{.fill = fill, .border = color, .borderWidth = 2};
            for (const GeoPoint& point : area->polygon)
                polygon.points.append(mapPoint(point));
            polygons.append(polygon);
        }
        view->setPolygons(polygons);
        view->setMarkers({{.point = mapPoint(center), .size = {22, 22},
                           .paint = [](QPainter& painter, const QRectF& box) {
                               painter.setPen(QPen(Qt::white, 3));
                               painter.setBrush(kBrand);
                               painter.drawEllipse(box.adjusted(2, 2, -2, -2));
                           }}});
        // Created after the view, so as a later sibling it stacks above it; the other way round
        // the view, which fills the box, would cover it.
        copyright = new MapCopyright(map.attribution, this);
        copyright->setObjectName(u"mapAttribution"_s);
    }
    void fit(const DeliveryMap& map) {
        // The corners start inverted, so the first vertex replaces both. Vertices (43.2, 76.9) and
        // (43.3, 76.8) give south-west (43.2, 76.8) and north-east (43.3, 76.9). At least one
        // vertex is needed, or the corners stay inverted.
        TabroMapBounds bounds{.southWest = {90, 180}, .northEast = {-90, -180}};
        for (const ZoneArea& area : map.areas)
            for (const GeoPoint& p : area.polygon) {
                bounds.southWest = {std::min(bounds.southWest.lat, p.lat), std::min(bounds.southWest.lng, p.lng)};
                bounds.northEast = {std::max(bounds.northEast.lat, p.lat), std::max(bounds.northEast.lng, p.lng)};
            }
        view->fitBounds(bounds, 32, 15);
    }
    TabroMapView* view;
    MapCopyright* copyright;

protected:
    void resizeEvent(QResizeEvent*) override {
        view->setGeometry(rect());
        const QSize label = copyright->sizeHint();
        // Flush with the bottom right corner: in a 900 by 560 box a label of 200 by 20 goes to
        // (700, 540).
        copyright->setGeometry(width() - label.width(), height() - label.height(), label.width(), label.height());
    }
};

// The box's border above its children.
class Frame : public QWidget {
public:
    // Mouse events pass through to the map and the label underneath, although this widget covers
    // both.
    explicit Frame(QWidget* over) : QWidget(over) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Half a pixel in, so the one-pixel pen, centred on the path, fills whole pixels: at width
        // 900 the left stroke runs from 0 to 1 and the right one from 899 to 900.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // Outside the rounded corners the page shows.
        QPainterPath outside;
        outside.addRect(rect());
        QPainterPath inside;
        inside.addRoundedRect(box, 16, 16);
        painter.fillPath(outside.subtracted(inside), TabroTheme::of().neutrals.background);
        painter.setPen(QPen(TabroTheme::of().neutrals.border, 1));
        painter.drawPath(inside);
    }
};
} // namespace

// Runs once per gallery row, drawing the same map at both sizes against a server of its own.
class MapGalleryTest : public QObject {
    Q_OBJECT
    const DevServer _dev{standInData()};

private Q_SLOTS:
    void screenshots_data() { Gallery::rows(); }
    void screenshots() {
        QFETCH(bool, dark);
        const Gallery gallery(dark, kBrand);
        FakeServer server;
        server.setFallback([this](const FakeRequest& request) { return _dev.answer(request); });
        QVERIFY(server.listen());
        FakeRequest ask{.method = "GET", .path = u"/api/v1/restaurants/r-abay/delivery-map"_s};
        ask.headers.insert("host", QUrl(server.url()).authority().toLatin1());
        const DeliveryMap map = DeliveryMap::fromJson(QJsonDocument::fromJson(_dev.answer(ask).body).object());
        QCOMPARE(map.areas.size(), 2);

        for (const auto& [name, size] : {std::pair(u"delivery_map_wide"_s, QSize(900, 560)),
                                         std::pair(u"delivery_map_narrow"_s, QSize(380, 260))}) {
            QWidget page;
            page.setAutoFillBackground(true);
            auto* layout = new QVBoxLayout(&page);
            layout->setContentsMargins(16, 16, 16, 16);
            auto* box = new MapBox(map, &page);
            layout->addWidget(box);
            auto* frame = new Frame(box);
            // The extra 32 is the two 16-pixel margins, so the box itself gets the named size: 900
            // by 560 needs a page of 932 by 592.
            page.resize(size + QSize(32, 32));
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            // The frame is in no layout, so it takes the box's size by hand, once showing the page
            // has settled it.
            frame->setGeometry(box->rect());
            frame->raise();
            // Fitted only after the page is shown, when the view has its real size.
            box->fit(map);
            QVERIFY(box->view->zoom() > 11 && box->view->zoom() <= 15);
            // Waits for a first request, because the in-flight count below could also be zero
            // before loading has begun.
            QTRY_VERIFY(!tileRequests(server).isEmpty());
            QTRY_COMPARE(box->view->tiles().inFlight(), 0);
            for (const FakeRequest& request : tileRequests(server)) {
                QVERIFY(request.header("User-Agent").contains("TabroMapView"));
                QVERIFY(request.header("User-Agent").contains("ovelka_business"));
            }
            // The stand-in's tiles are drawn: no background grey under the branch point's left.
            const QPoint probe = box->mapTo(&page, box->view->toViewPosition(box->view->center()).toPoint()) - QPoint(40, 0);
            // Each try grabs the page afresh, since a tile that has arrived may not be painted
            // yet. A centre at (450, 280) in the box is (466, 296) on the page, which puts the
            // probe at (426, 296).
            QTRY_VERIFY(page.grab().toImage().pixelColor(probe) != QColor(0xE0, 0xE0, 0xE0));
            QVERIFY(gallery.shoot(&page, name));
            // Otherwise the wide map's requests would satisfy the narrow map's wait at once.
            server.clearLog();
        }
    }

private:
    static QList<FakeRequest> tileRequests(const FakeServer& server) {
        QList<FakeRequest> tiles;
        for (const FakeRequest& request : server.requests())
            if (request.path.startsWith(u"/tiles/"_s))
                tiles.append(request);
        return tiles;
    }
};

TABRO_TEST(MapGalleryTest)
#include "map_gallery_test.moc"
