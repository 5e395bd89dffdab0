#pragma once
// A tile map: tiles from a tile server, one layer of polygons and one of markers over them, the
// usual gestures, and a camera the program moves and fits. Markers are painted and hit-tested
// here, never a widget each; moving one repaints only where it was and where it is.

#include "widgets/map_geometry.h"
#include "widgets/map_tile_layer.h"

#include <QBrush>
#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QPainter;

struct TabroMapPolygon {
    QList<TabroMapPoint> points;
    QColor fill;
    QColor border;
    double borderWidth = 2;
};

// A pointer on a marker: where in the view, which map point that is, which buttons are down.
struct TabroMarkerPointer {
    QPointF position;
    TabroMapPoint point;
    Qt::MouseButtons buttons;
};

struct TabroMapMarker {
    TabroMapPoint point;
    QSizeF size{16, 16};
    // Names the marker for tests and tools, as an object name names a control.
    QString key{};
    // The pointer's shape over the marker; none keeps the map's.
    std::optional<Qt::CursorShape> cursor{};
    // Paints the content into the marker's box, centred on its point.
    std::function<void(QPainter&, const QRectF& box)> paint;
    // Raw pointer events: once pressed, the marker keeps the pointer until the release (or a
    // cancel), wherever it goes.
    std::function<void(const TabroMarkerPointer&)> onDown;
    std::function<void(const TabroMarkerPointer&)> onMove;
    std::function<void(const TabroMarkerPointer&)> onUp;
    std::function<void()> onCancel;
    std::function<void(const TabroMarkerPointer&)> onSecondaryTap;
    std::function<void(const TabroMarkerPointer&)> onLongPress;
    // Only shows a place: presses on it go to the map below.
    bool passive = false;
    // A marker that is only tapped: a press on it still drags the map, and a release without a
    // drag taps it. Used when no raw handler is set.
    std::function<void()> onTap{};
    // What assistive technology reads for a tapped marker (a button of that name).
    QString spoken{};
};

struct TabroMapOptions {
    // None: the spherical Web Mercator.
    std::shared_ptr<const TabroMapProjection> projection;
    TabroMapPoint center;
    double zoom = 2;
    double minZoom = 0;
    double maxZoom = 19;
    QColor background{0xE0, 0xE0, 0xE0};
    bool gestures = true;
    // A tap on the map (not on a marker), with the tapped point.
    std::function<void(TabroMapPoint)> onTap;
    int longPressMs = 500;
};

class TabroMapView : public QWidget {
    Q_OBJECT
public:
    explicit TabroMapView(TabroMapOptions options = {}, QWidget* parent = nullptr);
    ~TabroMapView() override;

    const TabroMapProjection& projection() const { return *_projection; }
    void setTiles(TabroTileSource source);
    TabroTileLayer& tiles() { return *_tiles; }
    void setPolygons(const QList<TabroMapPolygon>& polygons);
    // One polygon of the layer to new points or colours: the others keep their shapes.
    void setPolygon(int index, const TabroMapPolygon& polygon);
    void setMarkers(QList<TabroMapMarker> markers);
    // One marker to another point: repaints where it was and where it is now.
    void moveMarker(int index, TabroMapPoint point);
    const QList<TabroMapMarker>& markers() const { return _markers; }
    // The marker of that key, or none.
    std::optional<int> markerIndex(const QString& key) const;
    // Where a marker stands in the view.
    QRectF markerBox(int index) const { return _markerBox(index); }

    // All gestures (drag, fling, wheel, pinch, double-tap zoom) at once; taps and markers stay.
    void setGesturesEnabled(bool on);
    bool gesturesEnabled() const { return _options.gestures; }
    void setOnTap(std::function<void(TabroMapPoint)> onTap) { _options.onTap = std::move(onTap); }
    void setBackground(const QColor& color);

    // The camera.
    TabroMapPoint center() const { return _center; }
    double zoom() const { return _zoom; }
    void moveTo(TabroMapPoint center, double zoom);
    // Frames the bounds with the padding on every side, never closer than maxZoom; false when
    // the view is too small to frame anything (not laid out yet).
    bool fitBounds(const TabroMapBounds& bounds, double padding, double maxZoom);
    TabroMapPoint toMapPoint(QPointF position) const;
    QPointF toViewPosition(TabroMapPoint point) const;

    // Painted frames of the tiles and polygons (not of the markers alone), for benchmarks and tests.
    int baseFrames() const { return _baseFrames; }

Q_SIGNALS:
    void cameraChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Shape {
        QPolygonF unit; // at scale 1
        QRectF unitBounds;
        QBrush fill;
        QPen border;
    };
    struct Press {
        QPointF start;
        QPointF last;
        std::optional<int> marker;
        TabroMapMarker handlers; // as at the press: a rebuilt marker list keeps the pointer here
        std::function<void()> tap; // a tapped-only marker under a press that pans the map
        bool dragging = false;
        bool panning = false;
        Qt::MouseButton button = Qt::NoButton;
    };

    QPointF _centerPixel(double scale) const;
    QPointF _unit(TabroMapPoint point) const;
    void _cameraMoved();
    void _requestTiles();
    // The whole base at the camera, or (part not empty) only that part of it, in the base's own
    // frame, as a whole repaint would leave it.
    void _paintBase(const QRectF& part = {});
    void _paintTiles(QPainter& painter, bool& fading, TabroMapPoint center);
    void _paintMarker(QPainter& painter, const TabroMapMarker& marker, QPointF unit) const;
    QRectF _markerBox(int index) const;
    // The same with the camera's offset and scale worked out once for many markers.
    QRectF _markerBox(int index, QPointF offset, double scale) const;
    QPointF _markerOffset(double scale) const;
    static Shape _shapeOf(const TabroMapPolygon& polygon, const std::function<QPointF(TabroMapPoint)>& unit);
    void _followCursor(QPointF position);
    std::optional<int> _markerAt(QPointF position) const;
    TabroMarkerPointer _pointer(QPointF position, Qt::MouseButtons buttons) const;
    void _panBy(QPointF delta);
    void _zoomAround(QPointF position, double zoom);
    void _endPress(bool cancelled);
    void _fling();

    TabroMapOptions _options;
    std::shared_ptr<const TabroMapProjection> _projection;
    TabroMapPoint _center;
    double _zoom = 2;
    TabroTileLayer* _tiles;
    QList<Shape> _shapes;
    QList<TabroMapMarker> _markers;
    bool _markerCursors = false;
    QList<QPointF> _markerUnits;
    // Tiles and polygons, painted with a margin around the view so that a pan within the
    // margin only shifts the picture.
    QPixmap _base;
    bool _baseValid = false;
    double _baseZoom = -1;
    QPointF _baseCenter; // the camera's centre in pixels at _baseZoom when the base was painted
    TabroMapPoint _baseMapCenter; // the same as a map point
    QRectF _baseDirty;            // in view pixels: where replaced polygons were and are
    int _baseFrames = 0;
    std::optional<Press> _press;
    QTimer _longPress;
    QTimer _fade;
    QTimer _flingTimer;
    QPointF _velocity; // px per second
    QElapsedTimer _moveClock;
    double _pinchDistance = 0;
    QPointF _pinchCentre;
};
