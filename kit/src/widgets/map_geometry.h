#pragma once
// Points of the map and the projections the map view draws with: the spherical Web Mercator of
// its own, and any other the program gives (an ellipsoidal one for some tile sources).

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>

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

// ---- The camera of a map view: where it stands, how close, and which tiles it sees. Every
// camera is on the earth, so that what it asks for stays within the world's tiles.

struct TabroMapCamera {
    TabroMapPoint center;
    double zoom = 2;
};

// Where the camera may stand: the longitude wrapped into −180..180, the latitude held within
// ±90; none for a point that is not finite.
std::optional<TabroMapPoint> tabroCameraPoint(TabroMapPoint point);
// The camera at that centre, its zoom held within [minZoom, maxZoom]; none for a centre or a
// zoom that is no number.
std::optional<TabroMapCamera> tabroCamera(TabroMapPoint center, double zoom, double minZoom, double maxZoom);
// The camera that frames the bounds in a view of that size with the padding on every side,
// never closer than maxZoom nor farther than minZoom; the bounds held on the earth (not wrapped,
// so they still frame what they hold). None when no room is left or a value is no number.
std::optional<TabroMapCamera> tabroFitCamera(const TabroMapProjection& projection, const TabroMapBounds& bounds,
                                             QSizeF view, double padding, double minZoom, double maxZoom);

// The tiles a camera sees in a view of that size, at the tile zoom nearest its own within the
// source's native zooms: columns x0..x1 (wrapped by the caller), rows y0..y1 within the world.
struct TabroTileSpan {
    int z = 0;
    double factor = 1; // view pixels per tile pixel
    QPointF center;    // the camera's centre in tile pixels
    int x0 = 0, x1 = -1, y0 = 0, y1 = -1;
};
TabroTileSpan tabroTileSpan(const TabroMapProjection& projection, TabroMapCamera camera, QSizeF view,
                            int minNativeZoom, int maxNativeZoom, double tileSize);
