/*
 * Turns degrees into pixels and back, then uses that to place a camera and find the tiles it sees.
 * A projection supplies only its metre plane (project, unproject, planeBound), and the shared base
 * code scales that square to 256·2^zoom pixels. tabroFitCamera ends in tabroCamera, which refuses
 * non-finite input and holds the zoom in range, while tabroTileSpan takes a finished camera and
 * works in the pixels of a whole tile zoom.
 */
#include "widgets/map_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double kEarthRadius = 6378137;
// Where the spherical plane becomes a square.
constexpr double kWebMercatorLatitude = 85.0511287798066;

// Shifts to 0..360 and back; fmod keeps the sign of its input, so the added 360 lifts western
// values: -190 gives -10, then 350, then 170.
double wrapLongitude(double lng) {
    if (lng >= -180 && lng <= 180)
        return lng;
    const double wrapped = std::fmod(std::fmod(lng + 180, 360) + 360, 360) - 180;
    // Both edges are one meridian, and a positive input keeps the positive one: 540 gives 180, not
    // -180.
    return wrapped == -180 && lng > 0 ? 180 : wrapped;
}
} // namespace

double TabroMapProjection::scale(double zoom) {
    return 256 * std::exp2(zoom);
}

double TabroMapProjection::zoomOf(double scale) {
    return std::log2(scale / 256);
}

// Takes a scale where pointToLatLng takes a zoom. The factor k brings ±planeBound to ±0.5 and the
// added 0.5 moves that to 0..1; y is negated because metres grow northwards and pixels southwards.
QPointF TabroMapProjection::latLngToXY(TabroMapPoint point, double scale) const {
    const QPointF metres = project(point);
    const double k = 0.5 / planeBound();
    return {scale * (k * metres.x() + 0.5), scale * (-k * metres.y() + 0.5)};
}

TabroMapPoint TabroMapProjection::pointToLatLng(QPointF pixel, double zoom) const {
    const double s = scale(zoom);
    const double k = 0.5 / planeBound();
    TabroMapPoint point = unproject({(pixel.x() / s - 0.5) / k, (pixel.y() / s - 0.5) / -k});
    point.lng = wrapLongitude(point.lng);
    return point;
}

QRectF TabroMapProjection::getProjectedBounds(double zoom) const {
    const double s = scale(zoom);
    return {0, 0, s, s};
}

QString TabroWebMercator::code() const {
    return QStringLiteral("EPSG:3857");
}

QPointF TabroWebMercator::project(TabroMapPoint point) const {
    // Towards the poles the logarithm runs off to infinity, so the latitude is held where the
    // plane ends. The longitude is not: 190 lands past the right edge.
    const double lat = std::clamp(point.lat, -kWebMercatorLatitude, kWebMercatorLatitude);
    const double phi = lat * std::numbers::pi / 180;
    return {kEarthRadius * point.lng * std::numbers::pi / 180,
            kEarthRadius * std::log(std::tan(std::numbers::pi / 4 + phi / 2))};
}

TabroMapPoint TabroWebMercator::unproject(QPointF metres) const {
    const double phi = 2 * std::atan(std::exp(metres.y() / kEarthRadius)) - std::numbers::pi / 2;
    return {.lat = phi * 180 / std::numbers::pi, .lng = metres.x() / kEarthRadius * 180 / std::numbers::pi};
}

double TabroWebMercator::planeBound() const {
    return kEarthRadius * std::numbers::pi;
}

std::shared_ptr<const TabroMapProjection> TabroWebMercator::shared() {
    static const auto projection = std::make_shared<const TabroWebMercator>();
    return projection;
}

std::optional<TabroMapPoint> tabroCameraPoint(TabroMapPoint point) {
    if (!std::isfinite(point.lat) || !std::isfinite(point.lng))
        return std::nullopt;
    return TabroMapPoint{.lat = std::clamp(point.lat, -90.0, 90.0), .lng = wrapLongitude(point.lng)};
}

std::optional<TabroMapCamera> tabroCamera(TabroMapPoint center, double zoom, double minZoom, double maxZoom) {
    const std::optional<TabroMapPoint> point = tabroCameraPoint(center);
    if (!point || !std::isfinite(zoom))
        return std::nullopt;
    // std::clamp needs minZoom no greater than maxZoom, which callers must ensure.
    return TabroMapCamera{.center = *point, .zoom = std::clamp(zoom, minZoom, maxZoom)};
}

std::optional<TabroMapCamera> tabroFitCamera(const TabroMapProjection& projection, const TabroMapBounds& bounds,
                                             QSizeF view, double padding, double minZoom, double maxZoom) {
    const double width = view.width() - 2 * padding;
    const double height = view.height() - 2 * padding;
    // The negated comparisons also refuse NaN.
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height) || !std::isfinite(maxZoom))
        return std::nullopt;
    if (!tabroCameraPoint(bounds.southWest) || !tabroCameraPoint(bounds.northEast))
        return std::nullopt;
    const auto held = [](TabroMapPoint p) {
        return TabroMapPoint{.lat = std::clamp(p.lat, -90.0, 90.0), .lng = std::clamp(p.lng, -180.0, 180.0)};
    };
    // At scale 1 the extents are shares of the world, so room divided by extent is the wanted
    // pixel scale: 0.5 of the world in 512 pixels gives 1024, which is zoom 2.
    const QPointF a = projection.latLngToXY(held(bounds.southWest), 1);
    const QPointF b = projection.latLngToXY(held(bounds.northEast), 1);
    const double extentX = std::abs(b.x() - a.x());
    const double extentY = std::abs(b.y() - a.y());
    // Bounds of a single point have no extent to divide by and keep maxZoom.
    double zoom = maxZoom;
    // The zoom at which the extent fills the room: extent · 256 · 2^zoom = room.
    if (extentX > 0)
        zoom = std::min(zoom, TabroMapProjection::zoomOf(width / extentX));
    if (extentY > 0)
        zoom = std::min(zoom, TabroMapProjection::zoomOf(height / extentY));
    zoom = std::max(zoom, minZoom);
    // The middle is taken on the plane, not in degrees: Mercator stretches with latitude, so
    // averaged latitudes would sit off centre.
    const QPointF middle = (a + b) / 2;
    return tabroCamera(projection.pointToLatLng(middle * TabroMapProjection::scale(zoom), zoom), zoom, minZoom,
                       std::max(minZoom, maxZoom));
}

TabroTileSpan tabroTileSpan(const TabroMapProjection& projection, TabroMapCamera camera, QSizeF view,
                            int minNativeZoom, int maxNativeZoom, double tileSize) {
    TabroTileSpan span;
    // A zoom of 2.4 takes tiles of zoom 2 drawn about 1.32 times larger, so half the view covers
    // fewer tile pixels.
    span.z = int(std::clamp(std::round(camera.zoom), double(minNativeZoom), double(maxNativeZoom)));
    span.factor = std::exp2(camera.zoom - span.z);
    span.center = projection.latLngToXY(camera.center, TabroMapProjection::scale(span.z));
    const QPointF half(view.width() / 2 / span.factor, view.height() / 2 / span.factor);
    const int last = (1 << span.z) - 1;
    // In double until the index is held: the columns within a few widths of the world (wrapped
    // when asked for), the rows within it. A cast of an unbounded double is undefined.
    const double n = last + 1.0;
    const auto column = [n](double tiles) { return int(std::clamp(tiles, -4 * n, 5 * n)); };
    const auto row = [last](double tiles) { return int(std::clamp(tiles, -1.0, last + 1.0)); };
    span.x0 = column(std::floor((span.center.x() - half.x()) / tileSize));
    // A tile that starts exactly on the edge is left out: a right edge at 512 with 256-pixel tiles
    // gives column 1, not 2.
    span.x1 = column(std::ceil((span.center.x() + half.x()) / tileSize) - 1);
    // A view wholly above or below the world ends with y0 greater than y1, an empty span.
    span.y0 = std::max(0, row(std::floor((span.center.y() - half.y()) / tileSize)));
    span.y1 = std::min(last, row(std::ceil((span.center.y() + half.y()) / tileSize) - 1));
    return span;
}
