// The tile map view against a tile route of the fake server: which tiles it asks and how,
// what it paints when they fail, the camera under gestures and the program, and markers that
// keep the pointer.
#include <QAccessible>
#include "fake_server.h"
#include "kit_test_theme.h"
#include "screen_harness.h"
#include "test_main.h"
#include "widgets/map_view.h"

#include <QBuffer>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {
// At zoom 12 this point lies at tile position 2923.46, 1501.36, so a 600 × 400 view centred on it
// spans columns 2922 to 2924 and rows 1500 to 1502: nine tiles.
const TabroMapPoint kAlmaty{.lat = 43.238, .lng = 76.945};
// What a grab shows where no tile, polygon or marker is painted. It differs from both colours of
// tileColor, so one sampled pixel tells whether a tile was drawn there.
const QColor kBackground(0xE0, 0xE0, 0xE0);

// Walks the size of a, so b must be at least as large; each unequal pixel adds one to the count.
int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// How far the view's picture is from one painted afresh with these polygons.
int differingFromFresh(TabroMapView& view, const QList<TabroMapPolygon>& polygons) {
    // The fresh view is never shown, since grab renders a hidden widget too. It takes over centre,
    // zoom, size and the given polygons only: a view with tiles or markers would differ by those
    // as well.
    TabroMapView fresh({.center = view.center(), .zoom = view.zoom()});
    fresh.resize(view.size());
    fresh.setPolygons(polygons);
    return differingPixels(fresh.grab().toImage(), view.grab().toImage());
}

// Level 17, the deepest one asked for, has a colour of its own, so a pixel shows whether a deep
// zoom was painted from it.
QColor tileColor(int z) {
    return z == 17 ? QColor(0x2E, 0x7D, 0x32) : QColor(0x33, 0x66, 0xCC);
}

// One flat colour over the whole 256 × 256 tile, so a sampled pixel does not depend on where in
// the tile it falls, nor on how the tile is scaled.
QByteArray png(const QColor& color) {
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct TilePath {
    QString s;
    int z = 0, x = 0, y = 0;
};

// Takes the whole path or nothing: "/tiles/c/12/2923/1501.png" gives s "c", z 12, x 2923, y 1501.
// The numbers are digits only, so a negative tile index gives no value; the server then answers
// 404 and the tests that check for a value fail.
std::optional<TilePath> tilePath(const QString& path) {
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(u"/tiles/(\\w*)/(\\d+)/(\\d+)/(\\d+)\\.png"_s));
    const QRegularExpressionMatch match = form.match(path);
    if (!match.hasMatch())
        return std::nullopt;
    return TilePath{match.captured(1), match.captured(2).toInt(), match.captured(3).toInt(), match.captured(4).toInt()};
}

// The tiles a view of this size sees, by the usual slippy-map arithmetic.
QSet<QString> expectedTiles(TabroMapPoint center, double zoom, QSize view) {
    // lround takes halves away from zero, so zoom 11.5 asks level 12, and the clamp keeps zoom 18
    // on level 17.
    const int z = std::clamp(int(std::lround(zoom)), 0, 17);
    // How much a tile of level z is stretched on screen: about 0.71 at zoom 11.5 on level 12, and
    // 2 at zoom 18 on level 17.
    const double factor = std::exp2(zoom - z);
    const double n = std::exp2(z) * 256;
    const double phi = center.lat * std::numbers::pi / 180;
    const double cx = (center.lng + 180) / 360 * n;
    const double cy = (1 - std::log(std::tan(phi) + 1 / std::cos(phi)) / std::numbers::pi) / 2 * n;
    // Half the view in pixels of level z. At zoom 18 the factor is 2, so 600 × 400 on screen
    // covers 300 × 200 tile pixels and the halves are 150 and 100.
    const double hw = view.width() / 2.0 / factor, hh = view.height() / 2.0 / factor;
    QSet<QString> tiles;
    // The last column is ceil minus one, so a tile that only touches the view's edge is left out:
    // a right edge at exactly 2924.0 ends with column 2923. Nothing is wrapped or clamped here, so
    // the view must lie inside the world.
    for (int x = int(std::floor((cx - hw) / 256)); x <= int(std::ceil((cx + hw) / 256)) - 1; ++x)
        for (int y = int(std::floor((cy - hh) / 256)); y <= int(std::ceil((cy + hh) / 256)) - 1; ++y)
            tiles.insert(u"%1/%2/%3"_s.arg(z).arg(x).arg(y));
    return tiles;
}

// A set drops repeats and the subdomain, so it tells which tiles were asked but not how often.
// Tests that care about repeats compare requests().size() as well.
QSet<QString> askedTiles(const FakeServer& server) {
    QSet<QString> tiles;
    for (const FakeRequest& request : server.requests())
        if (const auto tile = tilePath(request.path))
            tiles.insert(u"%1/%2/%3"_s.arg(tile->z).arg(tile->x).arg(tile->y));
    return tiles;
}

// sendEvent delivers before it returns, so callers can check the result on the next line. The last
// argument is the buttons still down after the event: a release of the left button passes none,
// and a move passes no changed button but the held ones.
void send(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Five even moves with the button held, the last one already at the target: from x 300 to 400 they
// land on 320, 340, 360, 380 and 400. The release therefore adds no movement.
void drag(QWidget* widget, QPointF from, QPointF to) {
    send(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 5; ++step)
        send(widget, QEvent::MouseMove, from + (to - from) * step / 5.0, Qt::NoButton, Qt::LeftButton);
    send(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// Qt reports 120 angle units for one notch of a common wheel; a positive count turns away from the
// user. The pixel delta stays empty, as with a plain mouse.
void wheel(QWidget* widget, QPointF at, int notches) {
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
}

// The default of 1e-7 degrees is about a centimetre of latitude. Longitudes are compared without
// wrapping, so 180 and -180 count as far apart, and a NaN on either side is never near.
bool near(TabroMapPoint a, TabroMapPoint b, double degrees = 1e-7) {
    return std::abs(a.lat - b.lat) < degrees && std::abs(a.lng - b.lng) < degrees;
}

bool near(QPointF a, QPointF b, double pixels = 0.01) {
    return std::hypot(a.x() - b.x(), a.y() - b.y()) < pixels;
}
} // namespace

// Each test slot runs between init and cleanup, so it gets a server, a kit scope and empty failure
// sets of its own. The server's handler reads the members below at request time, which lets a test
// arrange failures or a hold after init, as long as it does so before the tiles are asked.
class MapViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeServer> _server;
    // Set up first in init and dropped last in cleanup, so the theme and settings outlast the
    // server; the views are locals of the tests and are gone before cleanup runs.
    std::optional<KitScope> _scope;
    // Tiles at these "z/x/y" fail: 500, or a body that is no picture.
    QSet<QString> _broken;
    QSet<QString> _garbled;
    // While this is engaged, tile answers are attached to it and wait for release. A test must
    // engage it before setTiles, or the first answers go out at once.
    std::optional<FakeHold> _hold;

    // Needs the listening server that init makes, because the address comes from it. The subdomain
    // is put into the path rather than the host, so the fake server can see which one was chosen.
    TabroTileSource source() const {
        return {.urlTemplate = _server->url(u"/tiles/{s}/{z}/{x}/{y}.png"_s),
                .subdomains = {u"a"_s, u"b"_s, u"c"_s},
                .userAgent = "TabroMapView/1.0 (test)"};
    }

    // The size is set before the window shows, so the view opens with its middle at (300, 200),
    // the pixel many tests sample. Returns null when the window is not exposed in time; callers
    // check that first, since QVERIFY can only leave a void function.
    std::unique_ptr<TabroMapView> shownView(TabroMapOptions options, QSize size = {600, 400}) {
        auto view = std::make_unique<TabroMapView>(std::move(options));
        view->resize(size);
        view->show();
        if (!QTest::qWaitForWindowExposed(view.get()))
            return nullptr;
        return view;
    }

private Q_SLOTS:
    void init() {
        // The gesture tests read the zoom straight after an event, without waiting for an
        // animation, under this reduced motion setting.
        _scope.emplace(KitSettings{.theme = kitTheme(), .reducedMotion = true});
        _broken.clear();
        _garbled.clear();
        _hold.reset();
        _server = std::make_unique<FakeServer>();
        QVERIFY(_server->listen());
        _server->on("GET", u"/tiles/**"_s, [this](const FakeRequest& request) {
            const auto tile = tilePath(request.path);
            if (!tile)
                return FakeResponse::text("no such tile", 404);
            // The same "z/x/y" form as in expectedTiles and askedTiles, without the subdomain, so
            // a tile fails whichever subdomain it is asked from.
            const QString key = u"%1/%2/%3"_s.arg(tile->z).arg(tile->x).arg(tile->y);
            // A tile in both sets counts as broken. A garbled one passes as far as HTTP goes, with
            // status 200 and an image type, so that failure shows up only when the body is
            // decoded.
            FakeResponse answer = _broken.contains(key)    ? FakeResponse::text("down", 500)
                                  : _garbled.contains(key) ? FakeResponse::text("<html>not a tile</html>", 200, "image/png")
                                                           : FakeResponse::text(png(tileColor(tile->z)), 200, "image/png");
            if (_hold)
                answer.held(*_hold);
            return answer;
        });
    }
    // Runs after a failed test too, so a hold that the test did not get to release is let go
    // before the server is destroyed. For tests that released it themselves this is a second
    // release.
    void cleanup() {
        if (_hold)
            _hold->release();
        _server.reset();
        _scope.reset();
    }

    void asksTheTilesOfAFractionalZoom() {
        auto view = shownView({.center = kAlmaty, .zoom = 11.5});
        QVERIFY(view);
        view->setTiles(source());
        // Zoom 11.5 shows level 12 at about 0.71 of its size, so the view reaches further than at
        // zoom 12: columns 2921 to 2925 and rows 1500 to 1502, fifteen tiles.
        const QSet<QString> expected = expectedTiles(kAlmaty, 11.5, view->size());
        QVERIFY(expected.size() >= 4);
        QTRY_COMPARE(askedTiles(*_server), expected);
        for (const FakeRequest& request : _server->requests()) {
            const auto tile = tilePath(request.path);
            QVERIFY(tile);
            QCOMPARE(tile->z, 12);
            // Neighbours ask different subdomains, in turn.
            QCOMPARE(tile->s, (QStringList{u"a"_s, u"b"_s, u"c"_s}).at((tile->x + tile->y) % 3));
            QCOMPARE(request.header("User-Agent"), QByteArray("TabroMapView/1.0 (test)"));
        }
        // The requests are counted only once the answers are in, so the later comparison is about
        // a settled view.
        QTRY_COMPARE(view->tiles().inFlight(), 0);
        // Each tile once: a repaint or a camera step within the same tiles asks nothing again.
        view->moveTo(kAlmaty, 11.6);
        // Zoom 11.6 still covers the same fifteen tiles, so any request that shows up after the
        // events have run would be a repeat.
        QCoreApplication::processEvents();
        // Compares the number of requests, not the set: a tile asked twice would leave askedTiles
        // unchanged but would show here.
        QCOMPARE(_server->requests().size(), expected.size());
        QTRY_COMPARE(view->grab().toImage().pixelColor(300, 200), tileColor(12));
    }

    void deeperZoomsScaleTheDeepestTiles() {
        auto view = shownView({.center = kAlmaty, .zoom = 18});
        QVERIFY(view);
        view->setTiles(source());
        QTRY_COMPARE(askedTiles(*_server), expectedTiles(kAlmaty, 18, view->size()));
        for (const FakeRequest& request : _server->requests())
            QCOMPARE(tilePath(request.path)->z, 17);
        // At zoom 18 a zoom-17 tile covers 512 px, so 600 × 400 needs at most 2 × 2 of them.
        QVERIFY(_server->requests().size() <= 4);
        QTRY_COMPARE(view->grab().toImage().pixelColor(300, 200), tileColor(17));
    }

    void aFailingTileLeavesTheBackground() {
        auto view = shownView({.center = kAlmaty, .zoom = 12});
        QVERIFY(view);
        const QSet<QString> expected = expectedTiles(kAlmaty, 12, view->size());
        // The tile under the middle of the view fails; the one under the top left corner is no picture.
        const QPointF middle = view->projection().latLngToXY(kAlmaty, TabroMapProjection::scale(12)) / 256;
        // The projection gives world pixels at zoom 12, and dividing by 256 makes them tile
        // positions. The middle, 2923.46 by 1501.36, is cut to the key "12/2923/1501".
        _broken.insert(u"12/%1/%2"_s.arg(int(middle.x())).arg(int(middle.y())));
        // The top left corner is 300 and 200 pixels away, 1.17 and 0.78 tiles, which puts it at
        // 2922.29 by 1500.58, in tile "12/2922/1500".
        const QPointF corner = middle - QPointF(300, 200) / 256;
        _garbled.insert(u"12/%1/%2"_s.arg(int(corner.x())).arg(int(corner.y())));
        // Guards the setup: both failing tiles must be among those the view asks and must be two
        // different ones, or the pixel checks below would prove nothing.
        QVERIFY(expected.contains(*_broken.begin()) && expected.contains(*_garbled.begin()));
        QVERIFY(*_broken.begin() != *_garbled.begin());

        view->setTiles(source());
        QTRY_COMPARE(askedTiles(*_server), expected);
        // Failed tiles leave the in-flight count as well, so zero means that every request has
        // ended, well or badly.
        QTRY_COMPARE(view->tiles().inFlight(), 0);
        const QImage picture = view->grab().toImage();
        QCOMPARE(picture.pixelColor(300, 200), kBackground);
        QCOMPARE(picture.pixelColor(1, 1), kBackground);
        // The tiles that came are drawn; the failed ones are not asked again while they stay in view.
        QCOMPARE(picture.pixelColor(599, 399), tileColor(12));
        // The camera is then set to the same place again, so a view that retried its failed tiles
        // on each update would raise this count.
        const qsizetype asked = _server->requests().size();
        view->moveTo(kAlmaty, 12);
        QCoreApplication::processEvents();
        QCOMPARE(_server->requests().size(), asked);
    }

    void fetchesOnlySafeAddresses() {
        auto view = shownView({.center = kAlmaty, .zoom = 12});
        QVERIFY(view);
        // Each template is refused for a different reason: plain http to a named host, ftp, a
        // local file, and an address with no scheme or host at all. For all four the layer gives
        // no address and starts no request.
        for (const QString& address :
             {u"http://tile.example.org/{z}/{x}/{y}.png"_s, u"ftp://127.0.0.1/{z}/{x}/{y}.png"_s,
              u"file:///tmp/{z}/{x}/{y}.png"_s, u"{z}/{x}/{y}.png"_s}) {
            view->setTiles({.urlTemplate = address});
            QVERIFY2(!view->tiles().address({.z = 12, .x = 1, .y = 1}), qPrintable(address));
            QCOMPARE(view->tiles().inFlight(), 0);
        }
        QCOMPARE(view->tiles().address({.z = 3, .x = 4, .y = 5})->toString(), QString());
        QCOMPARE(view->grab().toImage().pixelColor(300, 200), kBackground);
        // A layer can work without a view. The single subdomain fills {s}, and {r} comes out
        // empty, so the address ends in 5.png.
        TabroTileLayer https;
        https.setSource({.urlTemplate = u"https://{s}.tile.example.org/{z}/{x}/{y}{r}.png"_s, .subdomains = {u"a"_s}});
        QCOMPARE(https.address({.z = 3, .x = 4, .y = 5})->toString(), u"https://a.tile.example.org/3/4/5.png"_s);
    }

    void tilesThatLeftTheViewAreCancelled() {
        // Has to come before setTiles, so that the first answers are already caught.
        _hold.emplace();
        auto view = shownView({.center = kAlmaty, .zoom = 12});
        QVERIFY(view);
        view->setTiles(source());
        // Every lane waits on a held tile.
        QTRY_COMPARE(view->tiles().inFlight(), 6);
        // The line above counts on the view's side, this one on the server's. Both must reach six
        // before the asked tiles are read, or a request still on its way would be missing from the
        // set.
        QTRY_COMPARE(_hold->waiting(), 6);
        const QSet<QString> first = askedTiles(*_server);
        // Far away: the held tiles are no longer wanted, their lanes ask the new place's tiles.
        view->moveTo({.lat = -33.9, .lng = 18.4}, 12);
        // This view also has more than six tiles, so the six lanes freed by the move are all taken
        // again, which the counts below rely on.
        const QSet<QString> second = expectedTiles({.lat = -33.9, .lng = 18.4}, 12, view->size());
        QTRY_VERIFY(askedTiles(*_server).intersects(second));
        QCOMPARE(view->tiles().inFlight(), 6);
        // The held exchanges were stopped, not left to run beside the new ones.
        QCOMPARE(view->tiles().openExchanges(), 6);
        _hold->release();
        // The first view had nine tiles but only six lanes, so three of its tiles were still
        // queued when the camera left. An exact match with the six asked and the new place's tiles
        // shows that those three were dropped, not asked later.
        QTRY_COMPARE(askedTiles(*_server), first | second);
        QTRY_COMPARE(view->tiles().inFlight(), 0);
        // Even after the release, the answers to the cancelled requests must not end up among the
        // stored tiles.
        for (const QString& key : first) {
            const QStringList parts = key.split(u'/');
            QVERIFY2(!view->tiles().tile({.z = parts[0].toInt(), .x = parts[1].toInt(), .y = parts[2].toInt()}),
                     qPrintable(key));
        }
    }

    void wheelAndDragMoveTheCamera() {
        auto view = shownView({.center = kAlmaty, .zoom = 12});
        QVERIFY(view);
        // The wheel zooms around the pointer: the point under it stays there.
        const QPointF pointer(150, 100);
        // Taken before the wheel turns, since afterwards the same pixel could already stand for
        // another point.
        const TabroMapPoint under = view->toMapPoint(pointer);
        wheel(view.get(), pointer, 2);
        // A notch is worth half a zoom level: two forward take 12 to 13, and one back gives 12.5.
        QCOMPARE(view->zoom(), 13.0);
        QVERIFY(near(view->toViewPosition(under), pointer));
        wheel(view.get(), pointer, -1);
        QCOMPARE(view->zoom(), 12.5);

        // A drag carries the map with the pointer.
        const TabroMapPoint grabbed = view->toMapPoint({300, 200});
        // The point is followed to half a pixel here, a looser check than the hundredth of a pixel
        // used for the wheel.
        drag(view.get(), {300, 200}, {400, 250});
        QVERIFY(near(view->toViewPosition(grabbed), QPointF(400, 250), 0.5));

        view->setGesturesEnabled(false);
        // With gestures off, neither the wheel nor the drag may move the camera at all, hence the
        // tolerance of 1e-12 degrees.
        const TabroMapPoint still = view->center();
        wheel(view.get(), pointer, 2);
        drag(view.get(), {300, 200}, {100, 100});
        QCOMPARE(view->zoom(), 12.5);
        QVERIFY(near(view->center(), still, 1e-12));
        // A double click zooms only with gestures on.
        QTest::mouseDClick(view.get(), Qt::LeftButton, {}, {300, 200});
        QCOMPARE(view->zoom(), 12.5);
        view->setGesturesEnabled(true);
        QTest::mouseDClick(view.get(), Qt::LeftButton, {}, {300, 200});
        // A double click adds one whole level, 12.5 to 13.5.
        QCOMPARE(view->zoom(), 13.5);
    }

    void tapsGiveTheMapPoint() {
        std::optional<TabroMapPoint> tapped;
        auto view = shownView({.center = kAlmaty, .zoom = 12, .gestures = false,
                               .onTap = [&tapped](TabroMapPoint point) { tapped = point; }});
        QVERIFY(view);
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, {120, 80});
        QVERIFY(tapped);
        QVERIFY(near(*tapped, view->toMapPoint({120, 80})));
        // The click at (120, 80) is left of and above the middle, so its point must lie west and
        // north of the centre. This catches a swapped or mirrored axis, which the round trip above
        // would not.
        QVERIFY(tapped->lat > kAlmaty.lat && tapped->lng < kAlmaty.lng);
        // A drag is no tap.
        tapped.reset();
        // Gestures are off in this view, so the drag does not pan; it still must not count as a
        // tap.
        drag(view.get(), {300, 200}, {360, 200});
        QVERIFY(!tapped);
    }

    void fitsBoundsWithPaddingAndAMaximumZoom() {
        // This view has not been shown, so the fit is refused: it returns false and the zoom stays
        // at 3.
        TabroMapView hidden({.center = kAlmaty, .zoom = 3});
        QVERIFY(!hidden.fitBounds({.southWest = {43.1, 76.8}, .northEast = {43.4, 77.1}}, 32, 15));
        QCOMPARE(hidden.zoom(), 3.0);

        auto view = shownView({.center = {}, .zoom = 2});
        QVERIFY(view);
        const TabroMapBounds city{.southWest = {.lat = 43.15, .lng = 76.80}, .northEast = {.lat = 43.35, .lng = 77.05}};
        QVERIFY(view->fitBounds(city, 32, 15));
        // The padding leaves 536 × 336 pixels. The height is the tighter side and gives a zoom of
        // about 10.75, where the city is 336 pixels high and about 306 wide.
        QVERIFY(view->zoom() < 15 && view->zoom() > 9);
        const QPointF sw = view->toViewPosition(city.southWest);
        const QPointF ne = view->toViewPosition(city.northEast);
        for (const QPointF corner : {sw, ne}) {
            QVERIFY(corner.x() >= 32 - 1e-6 && corner.x() <= 600 - 32 + 1e-6);
            QVERIFY(corner.y() >= 32 - 1e-6 && corner.y() <= 400 - 32 + 1e-6);
        }
        // The tighter axis touches the padding on both sides, centred.
        QVERIFY(std::abs((sw.y() - ne.y()) - (400 - 64)) < 1e-6 || std::abs((ne.x() - sw.x()) - (600 - 64)) < 1e-6);
        QVERIFY(near((sw + ne) / 2, QPointF(300, 200), 1e-6));

        // A few metres across: never closer than the maximum.
        QVERIFY(view->fitBounds({.southWest = {43.2380, 76.9450}, .northEast = {43.2381, 76.9451}}, 32, 15));
        QCOMPARE(view->zoom(), 15.0);
        // Both corners are the same point, so there is no extent to derive a zoom from; the
        // maximum applies and the point becomes the centre.
        QVERIFY(view->fitBounds({.southWest = kAlmaty, .northEast = kAlmaty}, 32, 15));
        QCOMPARE(view->zoom(), 15.0);
        QVERIFY(near(view->center(), kAlmaty, 1e-9));
    }

    // A camera off the earth (a server's longitude of 3e8, a file's point of 1e301 through the
    // fit) stays on it: the longitude wraps, the latitude stops at the pole, and the tiles asked
    // are a view's worth within the world; a point or zoom that is no number leaves the camera.
    void aCameraOffTheEarthStaysOnIt() {
        auto view = shownView({.center = {.lat = 43.2, .lng = 3e8}, .zoom = 11.5});
        QVERIFY(view);
        // 3e8 is 833333 full turns of 360 degrees and 120 left over, so the longitude wraps to
        // 120.
        QVERIFY(near(view->center(), {.lat = 43.2, .lng = 120}, 1e-6));
        view->setTiles(source());
        QTRY_COMPARE(askedTiles(*_server), expectedTiles(view->center(), 11.5, view->size()));
        // The number of requests for one camera, taken as the unit for the limit checked near the
        // end.
        const qsizetype viewsWorth = _server->requests().size();
        const auto onEarth = [](TabroMapPoint p) { return std::abs(p.lat) <= 90 && std::abs(p.lng) <= 180; };
        // Counts the camera positions that were accepted: this first one, the four in the loop and
        // the successful fit, six in all. Refused moves are not counted, because they should ask
        // for nothing.
        int cameras = 1;
        for (const TabroMapPoint point : {TabroMapPoint{.lat = 43.2, .lng = 1e301}, TabroMapPoint{.lat = 43.2, .lng = -3e8},
                                          TabroMapPoint{.lat = 1e9, .lng = 76.9}, TabroMapPoint{.lat = -1e301, .lng = 1e301}}) {
            view->moveTo(point, 11.5);
            ++cameras;
            QVERIFY2(onEarth(view->center()), qPrintable(u"%1, %2"_s.arg(view->center().lat).arg(view->center().lng)));
        }
        // The last point had a latitude of -1e301, which stops at the south pole. The longitude is
        // compared with itself, so only the latitude is tested here.
        QVERIFY(near(view->center(), {.lat = -90, .lng = view->center().lng}));
        const TabroMapPoint held = view->center();
        // Each of the three calls has one value that is no finite number. The first two also pass
        // zoom 12, so a zoom that is still 11.5 shows that the whole call was dropped, not just
        // its bad part.
        view->moveTo({.lat = qQNaN(), .lng = 76.9}, 12);
        view->moveTo({.lat = 43.2, .lng = qInf()}, 12);
        view->moveTo(kAlmaty, qQNaN());
        QVERIFY(near(view->center(), held));
        QCOMPARE(view->zoom(), 11.5);
        // A huge but finite corner is brought back to the earth and the fit succeeds, while the
        // NaN corner further down makes it return false.
        QVERIFY(view->fitBounds({.southWest = {.lat = 43.1, .lng = 76.8}, .northEast = {.lat = 43.4, .lng = 1e301}}, 32, 15));
        ++cameras;
        QVERIFY(onEarth(view->center()) && std::isfinite(view->zoom()));
        QVERIFY(!view->fitBounds({.southWest = {.lat = qQNaN(), .lng = 76.8}, .northEast = kAlmaty}, 32, 15));
        QTRY_COMPARE(view->tiles().inFlight(), 0);
        // The tiles asked grow with the number of cameras, not with how far off the coordinates
        // were.
        QVERIFY(_server->requests().size() <= cameras * viewsWorth);
        for (const FakeRequest& request : _server->requests()) {
            const auto tile = tilePath(request.path);
            QVERIFY(tile);
            // Level z has 2^z columns and rows, so at level 12 the indexes end at 4095. Negative
            // ones are already excluded, since tilePath reads digits only.
            QVERIFY2(tile->x < (1 << tile->z) && tile->y < (1 << tile->z), qPrintable(request.path));
        }
    }

    void positionsAndPointsRoundTrip() {
        auto view = shownView({.center = kAlmaty, .zoom = 11.5});
        QVERIFY(view);
        QVERIFY(near(view->toMapPoint({300, 200}), kAlmaty, 1e-9));
        QVERIFY(near(view->toViewPosition(kAlmaty), QPointF(300, 200)));
        for (const QPointF position : {QPointF(0, 0), QPointF(599.5, 12.25), QPointF(33, 399)})
            QVERIFY(near(view->toViewPosition(view->toMapPoint(position)), position, 1e-6));
        // North is up, east is right.
        const TabroMapPoint topLeft = view->toMapPoint({0, 0});
        QVERIFY(topLeft.lat > kAlmaty.lat && topLeft.lng < kAlmaty.lng);
        // Across the antimeridian the longitude comes back wrapped.
        view->moveTo({.lat = 0, .lng = 179.99}, 12);
        // Pixel 599 is 299 pixels east of the centre, about 0.103 degrees at zoom 12. 179.99 plus
        // that is 180.093, which comes back as about -179.907.
        QVERIFY(view->toMapPoint({599, 200}).lng < -179);
    }

    // A marker that is only tapped leaves drags to the map: a click taps it (not the map), a
    // drag from it pans.
    void aTappedMarkerLetsTheMapPan() {
        int marker = 0;
        bool map = false;
        auto view = shownView({.center = kAlmaty, .zoom = 12, .onTap = [&map](TabroMapPoint) { map = true; }});
        QVERIFY(view);
        view->setMarkers({TabroMapMarker{.point = view->toMapPoint({300, 200}),
                                         .size = {40, 40},
                                         .paint = [](QPainter& painter, const QRectF& box) { painter.fillRect(box, Qt::red); },
                                         .onTap = [&marker] { ++marker; },
                                         .spoken = u"Заказов: 3"_s}});
        // Five pixels off the marker's middle but well inside its 40 × 40 box, so the marker takes
        // the click and the map's own onTap stays silent.
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, {305, 205});
        QCOMPARE(marker, 1);
        QVERIFY(!map);
        const TabroMapPoint grabbed = view->toMapPoint({300, 200});
        drag(view.get(), {300, 200}, {400, 250});
        QCOMPARE(marker, 1);
        QVERIFY(near(view->toViewPosition(grabbed), QPointF(400, 250), 0.5));
        // A reader finds it as a button and can press it.
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(view.get());
        // The marker appears as a child of the view in the accessibility tree, named by its spoken
        // text.
        QCOMPARE(node->childCount(), 1);
        QAccessibleInterface* button = node->child(0);
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), u"Заказов: 3"_s);
        // Pressing through the accessibility interface runs the same onTap as a click, so the
        // count goes from 1 to 2.
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(marker, 2);
        view->setMarkers({});
        QCOMPARE(node->childCount(), 0);
        // The interface taken earlier can still be queried after its marker is gone, and then
        // reports itself invalid. A screen reader may hold on to such an interface for a while.
        QVERIFY(!button->isValid());
    }

    void markersKeepThePointer() {
        QStringList seen;
        bool tapped = false;
        auto view = shownView({.center = kAlmaty, .zoom = 12, .onTap = [&tapped](TabroMapPoint) { tapped = true; },
                               .longPressMs = 40});
        QVERIFY(view);
        // Builds a marker whose handlers write lines such as "west down 1". The number is the
        // buttons held at that moment: 1 for left, 2 for right, 0 for none. The name is copied
        // into each handler, so a line tells which marker object was called.
        auto marker = [&seen](const QString& name, TabroMapPoint point) {
            auto log = [&seen, name](const QString& what) {
                return [&seen, name, what](const TabroMarkerPointer& pointer) {
                    seen.append(u"%1 %2 %3"_s.arg(name, what).arg(int(pointer.buttons)));
                };
            };
            return TabroMapMarker{.point = point,
                                  .size = {20, 20},
                                  .paint = [](QPainter& painter, const QRectF& box) { painter.fillRect(box, Qt::red); },
                                  .onDown = log(u"down"_s),
                                  .onMove = log(u"move"_s),
                                  .onUp = log(u"up"_s),
                                  .onCancel = [&seen, name] { seen.append(name + u" cancel"_s); },
                                  .onSecondaryTap = log(u"secondary"_s),
                                  .onLongPress = log(u"long"_s)};
        };
        const TabroMapPoint west = view->toMapPoint({200, 200});
        const TabroMapPoint east = view->toMapPoint({400, 200});
        view->setMarkers({marker(u"west"_s, west), marker(u"east"_s, east)});
        const TabroMapPoint center = view->center();

        // Pressed on west, moved out across east and let go there: all of it is west's.
        send(view.get(), QEvent::MouseButtonPress, {202, 198}, Qt::LeftButton, Qt::LeftButton);
        send(view.get(), QEvent::MouseMove, {300, 200}, Qt::NoButton, Qt::LeftButton);
        // The editor rebuilds its markers while a handle moves: the press stays where it began.
        view->setMarkers({marker(u"west2"_s, view->toMapPoint({300, 200})), marker(u"east"_s, east)});
        send(view.get(), QEvent::MouseMove, {400, 200}, Qt::NoButton, Qt::LeftButton);
        send(view.get(), QEvent::MouseButtonRelease, {400, 200}, Qt::LeftButton, Qt::NoButton);
        // The second move and the release come after west was replaced by west2, and happen over
        // east, yet they go to the handlers of the marker that was pressed. Neither west2 nor east
        // hears of them.
        QCOMPARE(seen, (QStringList{u"west down 1"_s, u"west move 1"_s, u"west move 1"_s, u"west up 0"_s}));
        QVERIFY(!tapped);
        // A marker with pointer handlers keeps the drag for itself, so the map must not have
        // panned.
        QVERIFY(near(view->center(), center, 1e-12));

        // A right click: down with the right button, up, and a secondary tap.
        seen.clear();
        QTest::mouseClick(view.get(), Qt::RightButton, {}, {400, 200});
        QCOMPARE(seen, (QStringList{u"east down 2"_s, u"east up 0"_s, u"east secondary 0"_s}));

        // Held still: a long press, then the release as usual.
        seen.clear();
        send(view.get(), QEvent::MouseButtonPress, {401, 201}, Qt::LeftButton, Qt::LeftButton);
        QTRY_COMPARE(seen.size(), 2);
        // Compares the first two words only and leaves the button number out.
        QCOMPARE(seen.at(1).section(u' ', 0, 1), u"east long"_s);
        send(view.get(), QEvent::MouseButtonRelease, {401, 201}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(seen.last(), u"east up 0"_s);

        // Hidden while pressed: the marker hears of the cancel.
        seen.clear();
        send(view.get(), QEvent::MouseButtonPress, {400, 200}, Qt::LeftButton, Qt::LeftButton);
        view->hide();
        // The cancel takes the place of the release: after the view is hidden, no "up" follows.
        QCOMPARE(seen, (QStringList{u"east down 1"_s, u"east cancel"_s}));
    }

    void aMovedMarkerRepaintsOnlyTheOverlay() {
        auto view = shownView({.center = kAlmaty, .zoom = 12});
        QVERIFY(view);
        view->setPolygons({{.points = {{43.2, 76.9}, {43.3, 76.9}, {43.3, 77.0}},
                            .fill = QColor(0, 0, 255, 40),
                            .border = Qt::blue}});
        view->setMarkers({{.point = kAlmaty, .size = {12, 12},
                           .paint = [](QPainter& painter, const QRectF& box) { painter.fillRect(box, Qt::red); }}});
        QTRY_VERIFY(view->baseFrames() > 0);
        QCoreApplication::processEvents();
        // baseFrames counts how often the whole picture beneath the markers was painted. It is
        // read once things have settled, so a later rise can only come from the steps below.
        const int frames = view->baseFrames();
        QCOMPARE(view->grab().toImage().pixelColor(300, 200), QColor(Qt::red));
        view->moveMarker(0, view->toMapPoint({100, 100}));
        QTRY_COMPARE(view->grab().toImage().pixelColor(100, 100), QColor(Qt::red));
        // The pixel the marker left must show the background again. It lies just outside the
        // triangle, whose slanted edge passes at about 43.245 degrees at this longitude, while the
        // point is at 43.238.
        QCOMPARE(view->grab().toImage().pixelColor(300, 200), kBackground);
        QCOMPARE(view->baseFrames(), frames);

        // A pan within the margin shifts the picture it has: the same as one painted afresh there.
        view->moveTo(view->toMapPoint(QPointF(300, 200) + QPointF(40, -25)), 12);
        const QImage shifted = view->grab().toImage();
        QCOMPARE(view->baseFrames(), frames);
        TabroMapView fresh({.center = view->center(), .zoom = 12});
        fresh.resize(view->size());
        fresh.setPolygons({{.points = {{43.2, 76.9}, {43.3, 76.9}, {43.3, 77.0}},
                            .fill = QColor(0, 0, 255, 40),
                            .border = Qt::blue}});
        fresh.setMarkers(view->markers());
        const QImage painted = fresh.grab().toImage();
        const int differing = differingPixels(painted, shifted);
        // Shifting may leave small differences along edges, so one pixel in 500 is allowed: fewer
        // than 480 for a 600 × 400 picture.
        QVERIFY2(differing < painted.width() * painted.height() / 500, qPrintable(QString::number(differing)));

        view->moveTo(kAlmaty, 12.5);
        view->grab();
        // A new zoom cannot reuse the shifted picture, so exactly one full frame is added,
        // although the centre changes in the same call.
        QCOMPARE(view->baseFrames(), frames + 1);
    }

    // A drag replaces one polygon on every move: the picture is painted again only where it was
    // and is, and must come out as a view painted afresh with the new polygons, also after a pan
    // within the margin has shifted the picture.
    void aReplacedPolygonRepaintsOnlyWhereItWasAndIs() {
        auto view = shownView({.center = kAlmaty, .zoom = 12});
        QVERIFY(view);
        // Turns view pixels into map points with the camera as it is now. The polygons are
        // therefore all made before the pan, and the third one is later used at a shifted place on
        // screen.
        const auto at = [&](std::initializer_list<QPointF> pixels) {
            TabroMapPolygon polygon{.fill = QColor(0, 0, 255, 120), .border = Qt::blue};
            for (const QPointF& pixel : pixels)
                polygon.points.append(view->toMapPoint(pixel));
            return polygon;
        };
        const TabroMapPolygon still = at({{100, 250}, {200, 250}, {150, 380}});
        // The first shape of each list is the one replaced, and the triangle stays. First and
        // second do not overlap, so the old place has to be cleared as well as the new one
        // painted.
        const QList<TabroMapPolygon> first{at({{50, 50}, {250, 50}, {250, 150}, {50, 150}}), still};
        const QList<TabroMapPolygon> second{at({{300, 200}, {550, 200}, {550, 350}, {300, 350}}), still};
        const QList<TabroMapPolygon> third{at({{60, 60}, {260, 60}, {240, 170}}), still};
        view->setPolygons(first);
        QTRY_VERIFY(view->baseFrames() > 0);
        view->grab();
        const int frames = view->baseFrames();
        const auto differing = [&](const QList<TabroMapPolygon>& polygons) { return differingFromFresh(*view, polygons); };
        view->setPolygon(0, second[0]);
        // Without a pan the result must match to the pixel; a small allowance is made only for the
        // shifted picture further down.
        QCOMPARE(differing(second), 0);
        // One corner moved, as a drag moves it: only around it and its neighbours.
        QList<TabroMapPolygon> dragged = second;
        // Moves the bottom right corner from (550, 350) to (470, 390) and leaves the other three
        // where they were.
        dragged[0].points[2] = view->toMapPoint({470, 390});
        view->setPolygon(0, dragged[0]);
        QCOMPARE(differing(dragged), 0);
        view->setPolygon(0, second[0]);
        // This pixel was inside the very first rectangle, so the background here shows that the
        // old shape was really cleared.
        QCOMPARE(view->grab().toImage().pixelColor(150, 100), kBackground);
        QCOMPARE(view->baseFrames(), frames);

        view->moveTo(view->toMapPoint(QPointF(300, 200) + QPointF(40, -25)), 12);
        view->grab();
        view->setPolygon(0, third[0]);
        const int afterPan = differing(third);
        QVERIFY2(afterPan < view->width() * view->height() / 500, qPrintable(QString::number(afterPan)));
        QCOMPARE(view->baseFrames(), frames);
    }

    // Long borders crossing the repainted part, or going round it, are painted there with only
    // the points near it: the picture must still come out as one painted afresh.
    void longBordersAroundARepaintedPart() {
        auto view = shownView({.center = kAlmaty, .zoom = 12});
        QVERIFY(view);
        // The wobble makes 17 waves around the ring: radius 60 with wobble 25 runs between 35 and
        // 85 pixels from its centre. With wobble 0 it is a plain circle.
        const auto ring = [&](QPointF centre, double radius, int points, double wobble) {
            TabroMapPolygon polygon{.fill = QColor(0, 160, 0, 90), .border = Qt::darkGreen, .borderWidth = 3};
            for (int i = 0; i < points; ++i) {
                const double angle = 2 * std::numbers::pi * i / points;
                const double r = radius + wobble * std::sin(angle * 17);
                polygon.points.append(view->toMapPoint(centre + QPointF(std::cos(angle), std::sin(angle)) * r));
            }
            return polygon;
        };
        const auto box = [&](QPointF from, QPointF to) {
            TabroMapPolygon polygon{.fill = QColor(0, 0, 255, 120), .border = Qt::blue};
            for (const QPointF& p : {from, QPointF(to.x(), from.y()), to, QPointF(from.x(), to.y())})
                polygon.points.append(view->toMapPoint(p));
            return polygon;
        };
        // One ring holds the moved box whole, one crosses where it goes, a wavy one winds in and out.
        QList<TabroMapPolygon> polygons{box({280, 180}, {320, 220}), ring({300, 200}, 170, 600, 6),
                                        ring({420, 200}, 90, 400, 0), ring({300, 210}, 60, 500, 25)};
        view->setPolygons(polygons);
        QTRY_VERIFY(view->baseFrames() > 0);
        view->grab();
        const int frames = view->baseFrames();
        // Each pass moves the box on from where the last one left it. The first place starts at x
        // 330, just where the circle of radius 90 around (420, 200) has its leftmost point; both
        // places lie within reach of the wavy ring.
        for (const auto& [from, to] : {std::pair{QPointF(330, 170), QPointF(370, 215)},
                                       std::pair{QPointF(250, 230), QPointF(290, 260)}}) {
            polygons[0] = box(from, to);
            view->setPolygon(0, polygons[0]);
            QCOMPARE(differingFromFresh(*view, polygons), 0);
        }
        QCOMPARE(view->baseFrames(), frames);
    }

    void closesWithTilesInFlight() {
        _hold.emplace();
        auto view = shownView({.center = kAlmaty, .zoom = 12});
        QVERIFY(view);
        view->setTiles(source());
        // Six requests must have reached the server before the view is destroyed, so that it
        // really closes with exchanges open.
        QTRY_COMPARE(_hold->waiting(), 6);
        view.reset();
        // The answers are let go only after the view is gone, so each of them arrives too late.
        _hold->release();
        // The server answers into connections that are gone; nothing reaches the closed view.
        QTRY_COMPARE(_hold->waiting(), 0);
        // Work still queued is run inside the test, so a late callback into the destroyed view
        // would show up here and not in a later test.
        QVERIFY(queuedWorkDone());
    }
};

// The moc file is included below because the Q_OBJECT class is defined in a .cpp file: its
// generated code needs the full class definition, which no header offers.
TABRO_TEST(MapViewTest)
#include "map_view_test.moc"
