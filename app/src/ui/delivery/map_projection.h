#pragma once
// The projection a branch's tiles are drawn in: the map view's own spherical Web Mercator, or
// the ellipsoidal World Mercator (EPSG:3395) that some tile sources use.

#include "state/delivery/zone_records.h"
#include "widgets/map_geometry.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>

// Mercator on the WGS 84 ellipsoid, degrees to metres and back.
struct EllipticalMercator {
    static constexpr double R = 6378137;
    static constexpr double e = 0.0818191908426215;
    static constexpr double eHalf = 0.04090959542131075;
    static constexpr double latitudeLimit = 85.0840591556;
    static constexpr double planeBound = 20037508.342789244;
    static constexpr double k = 2.495320233665337e-8;
    static constexpr double tolerance = 1e-12;
    static constexpr int iterations = 15;

    // The latitude clamped to ±latitudeLimit, the longitude as it is.
    static QPointF projectXY(double lat, double lng);
    // The latitude as the inverse gives it, the longitude clamped to −180..180.
    static GeoPoint unprojectXY(QPointF metres);
    static QRectF bounds();
};

class Epsg3395 final : public TabroMapProjection {
public:
    QString code() const override;
    QPointF project(TabroMapPoint point) const override;
    TabroMapPoint unproject(QPointF metres) const override;
    double planeBound() const override;
};

// Exactly "EPSG:3395" gives the ellipsoidal projection; every other code the spherical one.
std::shared_ptr<const TabroMapProjection> mapCrs(const QString& code);
