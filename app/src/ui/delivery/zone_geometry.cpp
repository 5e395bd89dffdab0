#include "ui/delivery/zone_geometry.h"

#include "async/off_thread.h"
#include "state/common/exact_int.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

namespace {
// Points in whole micro-degrees, as they are kept and written: every test below is exact, so
// the answer never depends on the direction a border is walked. Coordinates stay within ±1000
// degrees (microDegrees holds them there), so a difference is below 2^31 and a product of two
// below 2^62; the sweep's comparisons multiply three and take 128 bits.
struct Point {
    qint64 lng = 0;
    qint64 lat = 0;
    bool operator==(const Point&) const = default;
};
using Wide = boost::multiprecision::checked_int128_t;

int orient(const Point& a, const Point& b, const Point& c) {
    const qint64 v = (b.lng - a.lng) * (c.lat - a.lat) - (b.lat - a.lat) * (c.lng - a.lng);
    return v == 0 ? 0 : (v > 0 ? 1 : -1);
}

// c within the bounding box of a and b, bounds included; asked only of collinear points.
bool onSegment(const Point& a, const Point& b, const Point& c) {
    return std::min(a.lat, b.lat) <= c.lat && c.lat <= std::max(a.lat, b.lat) && std::min(a.lng, b.lng) <= c.lng &&
           c.lng <= std::max(a.lng, b.lng);
}

bool cross(const Point& p1, const Point& p2, const Point& p3, const Point& p4) {
    const int o1 = orient(p3, p4, p1);
    const int o2 = orient(p3, p4, p2);
    const int o3 = orient(p1, p2, p3);
    const int o4 = orient(p1, p2, p4);
    if (o1 != o2 && o3 != o4 && o1 != 0 && o2 != 0 && o3 != 0 && o4 != 0)
        return true;
    return (o1 == 0 && onSegment(p3, p4, p1)) || (o2 == 0 && onSegment(p3, p4, p2)) ||
           (o3 == 0 && onSegment(p1, p2, p3)) || (o4 == 0 && onSegment(p1, p2, p4));
}

// A side from its left end to its right end (by longitude, then latitude), with its place in
// the border.
struct Side {
    Point left;
    Point right;
    qsizetype index = 0;
};

bool leftOf(const Point& a, const Point& b) {
    return a.lng < b.lng || (a.lng == b.lng && a.lat < b.lat);
}

// The side's latitude under the sweep as a fraction over a positive denominator; a side along
// the meridian stands where the sweep does, within its ends.
struct Latitude {
    Wide over = 0;
    Wide under = 1;
};

Latitude latitudeAt(const Side& s, const Point& at) {
    if (s.left.lng == s.right.lng)
        return {std::clamp(at.lat, s.left.lat, s.right.lat), 1};
    if (at.lng == s.left.lng)
        return {s.left.lat, 1};
    if (at.lng == s.right.lng)
        return {s.right.lat, 1};
    const Wide run = s.right.lng - s.left.lng;
    return {Wide(s.left.lat) * run + Wide(at.lng - s.left.lng) * (s.right.lat - s.left.lat), run};
}

// -1, 0 or 1 as the slope of p is below, equal to or above that of q; along the meridian is the
// steepest.
int compareSlopes(const Side& p, const Side& q) {
    const qint64 pRun = p.right.lng - p.left.lng;
    const qint64 qRun = q.right.lng - q.left.lng;
    if (pRun == 0 || qRun == 0)
        return (pRun == 0) == (qRun == 0) ? 0 : (pRun == 0 ? 1 : -1);
    const Wide a = Wide(p.right.lat - p.left.lat) * qRun;
    const Wide b = Wide(q.right.lat - q.left.lat) * pRun;
    return a == b ? 0 : (a < b ? -1 : 1);
}

// The order of the sides the sweep crosses, south to north; sides meeting under it by their
// slope, then by their place.
struct SouthOf {
    const std::vector<Side>* sides;
    const Point* at;
    bool operator()(qsizetype a, qsizetype b) const {
        if (a == b)
            return false;
        const Side& p = (*sides)[size_t(a)];
        const Side& q = (*sides)[size_t(b)];
        const Latitude pa = latitudeAt(p, *at);
        const Latitude qa = latitudeAt(q, *at);
        const Wide pq = pa.over * qa.under;
        const Wide qp = qa.over * pa.under;
        if (pq != qp)
            return pq < qp;
        const int slopes = compareSlopes(p, q);
        if (slopes != 0)
            return slopes < 0;
        return a < b;
    }
};

struct Event {
    Point point;
    bool start = false;
    qsizetype side = 0;
};
} // namespace

// Shamos and Hoey's sweep: sides enter and leave a west-to-east sweep ordered south to north,
// and only sides that become next to each other there are tested. The first crossing, if any,
// is between two such sides, so n log n instead of every pair.
bool selfCrossing(const QList<GeoPoint>& given) {
    // A point repeated right after itself, or a closed ring's first point again at the end, is
    // the same border: no side of no length is judged.
    std::vector<Point> border;
    border.reserve(size_t(given.size()));
    for (const GeoPoint& point : given) {
        const Point p{.lng = microDegrees(point.lng), .lat = microDegrees(point.lat)};
        if (border.empty() || !(border.back() == p))
            border.push_back(p);
    }
    while (border.size() > 1 && border.back() == border.front())
        border.pop_back();
    const qsizetype n = qsizetype(border.size());
    if (n < 4)
        return false;
    // What the sweep cannot tell apart, settled first as every pair of sides would: a point the
    // border passes twice makes the sides at its two places touch, and a side that turns back
    // along the one before lays one of its ends on a side that is not next to it.
    std::vector<Point> sorted(border);
    std::sort(sorted.begin(), sorted.end(), leftOf);
    for (size_t i = 1; i < sorted.size(); ++i)
        if (!leftOf(sorted[i - 1], sorted[i]))
            return true;
    for (qsizetype i = 0; i < n; ++i) {
        const Point& a = border[size_t((i + n - 1) % n)];
        const Point& b = border[size_t(i)];
        const Point& c = border[size_t((i + 1) % n)];
        const qint64 along = (a.lng - b.lng) * (c.lng - b.lng) + (a.lat - b.lat) * (c.lat - b.lat);
        if (orient(a, b, c) == 0 && along > 0)
            return true;
    }
    std::vector<Side> sides(static_cast<size_t>(n));
    std::vector<Event> events;
    events.reserve(size_t(2 * n));
    for (qsizetype i = 0; i < n; ++i) {
        const Point& a = border[size_t(i)];
        const Point& b = border[size_t((i + 1) % n)];
        Side& side = sides[size_t(i)];
        side = leftOf(b, a) ? Side{.left = b, .right = a, .index = i} : Side{.left = a, .right = b, .index = i};
        events.push_back({.point = side.left, .start = true, .side = i});
        events.push_back({.point = side.right, .start = false, .side = i});
    }
    // West to east; at one point the sides that begin there go in before those that end leave,
    // so that sides touching only there still meet.
    std::sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        if (leftOf(a.point, b.point) || leftOf(b.point, a.point))
            return leftOf(a.point, b.point);
        if (a.start != b.start)
            return a.start;
        return a.side < b.side;
    });
    const auto neighbours = [n](qsizetype a, qsizetype b) {
        const qsizetype d = std::abs(a - b);
        return d == 1 || d == n - 1;
    };
    const auto meet = [&](qsizetype a, qsizetype b) {
        if (neighbours(a, b))
            return false;
        return cross(border[size_t(a)], border[size_t((a + 1) % n)], border[size_t(b)], border[size_t((b + 1) % n)]);
    };
    Point at;
    std::set<qsizetype, SouthOf> crossed(SouthOf{.sides = &sides, .at = &at});
    std::vector<std::set<qsizetype, SouthOf>::iterator> placed(static_cast<size_t>(n), crossed.end());
    for (const Event& event : events) {
        at = event.point;
        if (event.start) {
            const auto [it, inserted] = crossed.insert(event.side);
            if (!inserted)
                return true;
            placed[size_t(event.side)] = it;
            if (it != crossed.begin() && meet(*std::prev(it), event.side))
                return true;
            if (std::next(it) != crossed.end() && meet(*std::next(it), event.side))
                return true;
        } else {
            const auto it = placed[size_t(event.side)];
            if (it != crossed.begin() && std::next(it) != crossed.end() && meet(*std::prev(it), *std::next(it)))
                return true;
            crossed.erase(it);
        }
    }
    return false;
}

QCoro::Task<QList<bool>> selfCrossingOffThread(QList<QList<GeoPoint>> borders) {
    return tabroOffThread<QList<bool>>([borders = std::move(borders)] {
        QList<bool> crossing;
        crossing.reserve(borders.size());
        for (const QList<GeoPoint>& border : borders)
            crossing.append(selfCrossing(border));
        return crossing;
    });
}
