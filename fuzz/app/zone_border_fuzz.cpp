// The self-crossing check of a zone's border: for a ring of points on the six-decimal grid the
// sweep's verdict is that of every pair of sides, tested here in exact integer arithmetic.
#include "fuzz_checks.h"

#include "ui/delivery/zone_geometry.h"

#include <QList>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {
// A point in millionths of a degree, as the border's points are rounded.
struct Micro {
    int64_t lat = 0;
    int64_t lng = 0;
    bool operator==(const Micro&) const = default;
};

// Points stay within ±90° and ±180°: a difference is below 3.6e8 millionths, so each product is
// below 1.3e17 and the cross product fits 64 bits.
int orient(const Micro& a, const Micro& b, const Micro& c) {
    const int64_t v = (b.lng - a.lng) * (c.lat - a.lat) - (b.lat - a.lat) * (c.lng - a.lng);
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

bool within(const Micro& a, const Micro& b, const Micro& c) {
    return std::min(a.lat, b.lat) <= c.lat && c.lat <= std::max(a.lat, b.lat) &&
           std::min(a.lng, b.lng) <= c.lng && c.lng <= std::max(a.lng, b.lng);
}

// Closed sides that cross or touch anywhere.
bool meet(const Micro& p1, const Micro& p2, const Micro& p3, const Micro& p4) {
    const int o1 = orient(p3, p4, p1);
    const int o2 = orient(p3, p4, p2);
    const int o3 = orient(p1, p2, p3);
    const int o4 = orient(p1, p2, p4);
    if (o1 * o2 < 0 && o3 * o4 < 0)
        return true;
    return (o1 == 0 && within(p3, p4, p1)) || (o2 == 0 && within(p3, p4, p2)) ||
           (o3 == 0 && within(p1, p2, p3)) || (o4 == 0 && within(p1, p2, p4));
}

// The border as drawn: a point repeated at once (the closing one included) is one vertex; then
// two sides that are not next to each other must not meet, and fewer than four points never do.
bool crossingByPairs(std::vector<Micro> ring) {
    std::vector<Micro> points;
    for (const Micro& p : ring)
        if (points.empty() || !(points.back() == p))
            points.push_back(p);
    while (points.size() > 1 && points.front() == points.back())
        points.pop_back();
    const size_t n = points.size();
    if (n < 4)
        return false;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1))
                continue;
            if (meet(points[i], points[(i + 1) % n], points[j], points[(j + 1) % n]))
                return true;
        }
    return false;
}

QString ringText(const std::vector<Micro>& ring) {
    QStringList points;
    for (const Micro& p : ring)
        points.append(QStringLiteral("(%1 %2)")
                          .arg(double(p.lat) / 1e6, 0, 'f', 6)
                          .arg(double(p.lng) / 1e6, 0, 'f', 6));
    return points.join(u' ');
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    // Small spans near one place make touching and collinear sides likely; wide ones reach the
    // whole globe.
    static constexpr int64_t spans[] = {4, 100, 10'000, 1'000'000, 90'000'000};
    const int64_t span = spans[input.ConsumeIntegralInRange<size_t>(0, std::size(spans) - 1)];
    const int64_t baseLat = input.ConsumeIntegralInRange<int64_t>(-90'000'000 + span, 90'000'000 - span);
    const int64_t baseLng = input.ConsumeIntegralInRange<int64_t>(-180'000'000 + span, 180'000'000 - span);
    std::vector<Micro> ring;
    while (input.remaining_bytes() > 0 && ring.size() < 200)
        ring.push_back({.lat = baseLat + input.ConsumeIntegralInRange<int64_t>(-span, span),
                        .lng = baseLng + input.ConsumeIntegralInRange<int64_t>(-span, span)});
    QList<GeoPoint> border;
    for (const Micro& p : ring)
        border.append(GeoPoint{.lat = double(p.lat) / 1e6, .lng = double(p.lng) / 1e6});
    const bool sweep = selfCrossing(border);
    const bool pairs = crossingByPairs(ring);
    fuzzCheck(sweep == pairs, "the sweep says what every pair of sides says",
              QStringLiteral("sweep %1, pairs %2: ").arg(sweep).arg(pairs) + ringText(ring));
    return 0;
}
