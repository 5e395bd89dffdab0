#include "widgets/map_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double kEarthRadius = 6378137;
// Where the spherical plane becomes a square.
constexpr double kWebMercatorLatitude = 85.0511287798066;

double wrapLongitude(double lng) {
    if (lng >= -180 && lng <= 180)
        return lng;
    const double wrapped = std::fmod(std::fmod(lng + 180, 360) + 360, 360) - 180;
    return wrapped == -180 && lng > 0 ? 180 : wrapped;
}
} // namespace

double TabroMapProjection::scale(double zoom) {
    return 256 * std::exp2(zoom);
}

double TabroMapProjection::zoomOf(double scale) {
    return std::log2(scale / 256);
}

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
