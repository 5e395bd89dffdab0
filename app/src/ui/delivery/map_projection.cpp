/*
 * Converts between degrees and plane metres for an ellipsoidal Mercator and picks the projection
 * that matches a tile source's code. Epsg3395 adapts the static EllipticalMercator functions to
 * the map view's projection interface. mapCrs hands out one shared instance of it, or else the map
 * view's spherical projection.
 */
#include "ui/delivery/map_projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double kPi = std::numbers::pi;

double ellipsoidFactor(double phi) {
    const double s = EllipticalMercator::e * std::sin(phi);
    return std::pow((1 - s) / (1 + s), EllipticalMercator::eHalf);
}
} // namespace

QPointF EllipticalMercator::projectXY(double lat, double lng) {
    // At latitude 90 the tangent runs off towards infinity, so the clamp comes first. At latitude
    // 0 the tangent and the factor are both 1, which gives y = 0.
    const double phi = std::clamp(lat, -latitudeLimit, latitudeLimit) * kPi / 180;
    const double y = R * std::log(std::tan(kPi / 4 + phi / 2) * ellipsoidFactor(phi));
    return {R * lng * kPi / 180, y};
}

GeoPoint EllipticalMercator::unprojectXY(QPointF metres) {
    const double t = std::exp(-metres.y() / R);
    double phi = kPi / 2 - 2 * std::atan(t);
    // The latitude stands on both sides of the inverse formula, so the loop starts from the
    // spherical answer and refines it until a step changes it by less than the tolerance, for 15
    // rounds at most.
    for (int i = 0; i < iterations; ++i) {
        const double next = kPi / 2 - 2 * std::atan(t * ellipsoidFactor(phi));
        const bool settled = std::abs(next - phi) < tolerance;
        phi = next;
        if (settled)
            break;
    }
    return {.lat = phi * 180 / kPi, .lng = std::clamp(metres.x() / R * 180 / kPi, -180.0, 180.0)};
}

QRectF EllipticalMercator::bounds() {
    return QRectF(QPointF(-planeBound, -planeBound), QPointF(planeBound, planeBound));
}

QString Epsg3395::code() const {
    return QStringLiteral("EPSG:3395");
}

QPointF Epsg3395::project(TabroMapPoint point) const {
    return EllipticalMercator::projectXY(point.lat, point.lng);
}

TabroMapPoint Epsg3395::unproject(QPointF metres) const {
    const GeoPoint point = EllipticalMercator::unprojectXY(metres);
    return {.lat = point.lat, .lng = point.lng};
}

double Epsg3395::planeBound() const {
    return EllipticalMercator::planeBound;
}

std::shared_ptr<const TabroMapProjection> mapCrs(const QString& code) {
    static const auto ellipsoidal = std::make_shared<const Epsg3395>();
    if (code == QLatin1String("EPSG:3395"))
        return ellipsoidal;
    return TabroWebMercator::shared();
}
