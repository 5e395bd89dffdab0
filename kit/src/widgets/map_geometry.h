#pragma once
// Points of the map and the projections the map view draws with: the spherical Web Mercator of
// its own, and any other the program gives (an ellipsoidal one for some tile sources).

#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>

struct TabroMapPoint {
    double lat = 0;
    double lng = 0;
};

// Bounds of a set of points, south-west and north-east.
struct TabroMapBounds {
    TabroMapPoint southWest;
    TabroMapPoint northEast;
};

// A Mercator-like projection: degrees to metres of a square plane and back, and the pixel
// transformation of that plane at a scale of 256·2^zoom (north up, y growing southwards).
class TabroMapProjection {
public:
    virtual ~TabroMapProjection() = default;
    virtual QString code() const = 0;
    // Degrees to metres of the plane and back.
    virtual QPointF project(TabroMapPoint point) const = 0;
    virtual TabroMapPoint unproject(QPointF metres) const = 0;
    // Half the plane's side in metres: the plane is ±this on both axes.
    virtual double planeBound() const = 0;

    QPointF latLngToXY(TabroMapPoint point, double scale) const;
    // Pixel coordinates at a zoom back to a point, the longitude wrapped into −180..180.
    TabroMapPoint pointToLatLng(QPointF pixel, double zoom) const;
    // The whole plane in pixels at the zoom: (0, 0) to (scale, scale).
    QRectF getProjectedBounds(double zoom) const;

    static double scale(double zoom);
    static double zoomOf(double scale);
};

// EPSG:3857, the projection of the usual tile servers.
class TabroWebMercator final : public TabroMapProjection {
public:
    QString code() const override;
    QPointF project(TabroMapPoint point) const override;
    TabroMapPoint unproject(QPointF metres) const override;
    double planeBound() const override;

    static std::shared_ptr<const TabroMapProjection> shared();
};
