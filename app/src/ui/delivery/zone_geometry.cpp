#include "ui/delivery/zone_geometry.h"

#include <algorithm>
#include <cmath>

namespace {
// Squared degrees: below this the three points count as collinear.
constexpr double kCollinear = 1e-14;

int orient(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c) {
    const double v = (b.lng - a.lng) * (c.lat - a.lat) - (b.lat - a.lat) * (c.lng - a.lng);
    if (std::abs(v) < kCollinear)
        return 0;
    return v > 0 ? 1 : -1;
}

// c within the bounding box of a and b, bounds included; asked only of collinear points.
bool onSegment(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c) {
    return std::min(a.lat, b.lat) <= c.lat && c.lat <= std::max(a.lat, b.lat) && std::min(a.lng, b.lng) <= c.lng &&
           c.lng <= std::max(a.lng, b.lng);
}

bool cross(const GeoPoint& p1, const GeoPoint& p2, const GeoPoint& p3, const GeoPoint& p4) {
    const int o1 = orient(p3, p4, p1);
    const int o2 = orient(p3, p4, p2);
    const int o3 = orient(p1, p2, p3);
    const int o4 = orient(p1, p2, p4);
    if (o1 != o2 && o3 != o4 && o1 != 0 && o2 != 0 && o3 != 0 && o4 != 0)
        return true;
    return (o1 == 0 && onSegment(p3, p4, p1)) || (o2 == 0 && onSegment(p3, p4, p2)) ||
           (o3 == 0 && onSegment(p1, p2, p3)) || (o4 == 0 && onSegment(p1, p2, p4));
}
} // namespace

bool selfCrossing(const QList<GeoPoint>& points) {
    const qsizetype n = points.size();
    if (n < 4)
        return false;
    for (qsizetype i = 0; i < n; ++i) {
        for (qsizetype j = i + 1; j < n; ++j) {
            // Neighbouring sides share a vertex, the closing side shares the first.
            if (j == i + 1 || (i == 0 && j == n - 1))
                continue;
            if (cross(points[i], points[(i + 1) % n], points[j], points[(j + 1) % n]))
                return true;
        }
    }
    return false;
}
