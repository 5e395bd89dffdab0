#include "ui/delivery/zone_geometry.h"

#include "async/off_thread.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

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

// A side from its left end to its right end (by longitude, then latitude), with its place in
// the border.
struct Side {
    GeoPoint left;
    GeoPoint right;
    qsizetype index = 0;
};

bool leftOf(const GeoPoint& a, const GeoPoint& b) {
    return a.lng < b.lng || (a.lng == b.lng && a.lat < b.lat);
}

// Where the sweep stands: the point of the event at hand.
struct SweepAt {
    double lng = 0;
    double lat = 0;
};

// The side's latitude under the sweep; a side along the meridian stands where the sweep does,
// within its ends.
double latitudeAt(const Side& s, const SweepAt& at) {
    if (s.left.lng == s.right.lng)
        return std::clamp(at.lat, s.left.lat, s.right.lat);
    if (at.lng == s.left.lng)
        return s.left.lat;
    if (at.lng == s.right.lng)
        return s.right.lat;
    return s.left.lat + (at.lng - s.left.lng) / (s.right.lng - s.left.lng) * (s.right.lat - s.left.lat);
}

double slopeOf(const Side& s) {
    const double run = s.right.lng - s.left.lng;
    return run == 0 ? std::numeric_limits<double>::infinity() : (s.right.lat - s.left.lat) / run;
}

// The order of the sides the sweep crosses, south to north; sides meeting under it by their
// slope, then by their place.
struct SouthOf {
    const std::vector<Side>* sides;
    const SweepAt* at;
    bool operator()(qsizetype a, qsizetype b) const {
        if (a == b)
            return false;
        const Side& p = (*sides)[size_t(a)];
        const Side& q = (*sides)[size_t(b)];
        const double pa = latitudeAt(p, *at);
        const double qa = latitudeAt(q, *at);
        if (pa != qa)
            return pa < qa;
        const double ps = slopeOf(p);
        const double qs = slopeOf(q);
        if (ps != qs)
            return ps < qs;
        return a < b;
    }
};

struct Event {
    GeoPoint point;
    bool start = false;
    qsizetype side = 0;
};
} // namespace

// Shamos and Hoey's sweep: sides enter and leave a west-to-east sweep ordered south to north,
// and only sides that become next to each other there are tested. The first crossing, if any,
// is between two such sides, so n log n instead of every pair.
bool selfCrossing(const QList<GeoPoint>& border) {
    qsizetype n = border.size();
    // A closed ring repeats its first point at the end: that is the same border.
    if (n > 1 && border.first().lat == border.last().lat && border.first().lng == border.last().lng)
        --n;
    if (n < 4)
        return false;
    // What the sweep cannot tell apart, settled first as every pair of sides would: a point the
    // border passes twice makes the sides at its two places touch, and a side that turns back
    // along the one before lays one of its ends on a side that is not next to it.
    std::vector<GeoPoint> sorted(border.cbegin(), border.cbegin() + n);
    std::sort(sorted.begin(), sorted.end(), leftOf);
    for (size_t i = 1; i < sorted.size(); ++i)
        if (!leftOf(sorted[i - 1], sorted[i]))
            return true;
    for (qsizetype i = 0; i < n; ++i) {
        const GeoPoint& a = border[(i + n - 1) % n];
        const GeoPoint& b = border[i];
        const GeoPoint& c = border[(i + 1) % n];
        const double along = (a.lng - b.lng) * (c.lng - b.lng) + (a.lat - b.lat) * (c.lat - b.lat);
        if (orient(a, b, c) == 0 && along > 0)
            return true;
    }
    std::vector<Side> sides(static_cast<size_t>(n));
    std::vector<Event> events;
    events.reserve(size_t(2 * n));
    for (qsizetype i = 0; i < n; ++i) {
        const GeoPoint& a = border[i];
        const GeoPoint& b = border[(i + 1) % n];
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
        return cross(border[a], border[(a + 1) % n], border[b], border[(b + 1) % n]);
    };
    SweepAt at;
    std::set<qsizetype, SouthOf> crossed(SouthOf{.sides = &sides, .at = &at});
    std::vector<std::set<qsizetype, SouthOf>::iterator> placed(static_cast<size_t>(n), crossed.end());
    for (const Event& event : events) {
        at = SweepAt{.lng = event.point.lng, .lat = event.point.lat};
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
