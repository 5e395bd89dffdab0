/*
 * Draws a pannable, zoomable map and turns mouse, wheel and pinch input into camera moves or
 * marker calls. Tiles and polygons are painted into a base pixmap that reaches past the view on
 * each side, and markers are painted over it at paint time, so a short pan only shifts the base.
 * Polygon and marker points are kept projected at scale 1, and a camera change needs just a
 * multiplication and an offset. Pans and zooms end in _cameraMoved, which asks for tiles,
 * schedules a repaint and then signals. Clearing _baseValid has the whole base painted again,
 * while _baseDirty limits that to one part. _press holds the state of a held button until release
 * or cancel.
 */
#include "widgets/map_view.h"

#include "theme/motion.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGestureEvent>
#include <QPointer>
#include <QGuiApplication>
#include <QHideEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPinchGesture>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
// The tapped markers that carry a spoken name, as buttons inside the map.
std::vector<int> spokenMarkers(const TabroMapView& view) {
    // The position in this list is the child number that assistive tools see, not the marker
    // index. With markers 1 and 3 both tappable and named among four, the result is {1, 3}, so
    // child 1 is marker 3.
    std::vector<int> found;
    const QList<TabroMapMarker>& markers = view.markers();
    for (int i = 0; i < markers.size(); ++i)
        if (markers[i].onTap && !markers[i].spoken.isEmpty())
            found.push_back(i);
    return found;
}

// Holds a child number, not a marker, and looks the marker up again on each call. After setMarkers
// the same node therefore speaks for whichever marker now has that number, or turns invalid when
// there is none.
class MarkerNode : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MarkerNode(TabroMapView* view, int child) : _view(view), _child(child) {}
    bool isValid() const override { return _marker() >= 0; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return _view ? _view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(_view.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        const int marker = _marker();
        return kind == QAccessible::Name && marker >= 0 ? _view->markers()[marker].spoken : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // In screen coordinates, as accessibility expects, and widened to whole pixels so the box is
    // not cut.
    QRect rect() const override {
        const int marker = _marker();
        if (marker < 0)
            return {};
        const QRect box = _view->markerBox(marker).toAlignedRect();
        return QRect(_view->mapToGlobal(box.topLeft()), box.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State s;
        // rect() is global, so it is moved back by the view's own origin before the comparison.
        // The null test has to come first, as the later terms use the view. A node without a
        // marker has a null rectangle, which intersects nothing, and so counts as invisible.
        s.invisible = !_view || !_view->isVisible() || !_view->rect().intersects(rect().translated(-_view->mapToGlobal(QPoint())));
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    // Calls onTap directly, with no press, so a tap by an assistive tool leaves _press and the
    // timers alone.
    void doAction(const QString& name) override {
        if (const int marker = _marker(); marker >= 0 && name == pressAction())
            _view->markers()[marker].onTap();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Gives -1 both when the view is gone and when fewer spoken markers are left than this child
    // number needs. Callers must test for it before they touch _view or index the markers.
    int _marker() const {
        if (!_view)
            return -1;
        const std::vector<int> markers = spokenMarkers(*_view);
        return _child < int(markers.size()) ? markers[size_t(_child)] : -1;
    }
    // Goes null when the view is destroyed, since a node can still be asked after that.
    QPointer<TabroMapView> _view;
    int _child;
};

// Makes the marker nodes on demand and keeps their ids. The count comes from the current markers,
// so _children may be shorter than it, or longer once markers were taken away.
class MapNode : public QAccessibleWidget {
public:
    explicit MapNode(TabroMapView* view) : QAccessibleWidget(view, QAccessible::Graphic) {}
    ~MapNode() override {
        // Registered interfaces live in Qt's accessibility cache until they are deleted by id, so
        // they have to be given back here.
        for (QAccessible::Id id : _children)
            QAccessible::deleteAccessibleInterface(id);
    }
    int childCount() const override { return int(spokenMarkers(*view()).size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Fills every slot up to the index, so that slot k holds the node of child k. Asking for
        // child 2 first makes nodes 0, 1 and 2.
        while (int(_children.size()) <= index)
            _children.push_back(QAccessible::registerAccessibleInterface(new MarkerNode(view(), int(_children.size()))));
        return QAccessible::accessibleInterface(_children[size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (size_t i = 0; i < _children.size(); ++i)
            if (QAccessible::accessibleInterface(_children[i]) == child)
                return int(i);
        return -1;
    }

private:
    TabroMapView* view() const { return static_cast<TabroMapView*>(widget()); }
    // Mutable because child() is const in Qt's interface and yet adds nodes here.
    mutable std::vector<QAccessible::Id> _children;
};

// Qt offers objects of any class to the factory; a null answer leaves the others to the remaining
// factories.
QAccessibleInterface* mapNodes(const QString&, QObject* object) {
    if (auto* view = qobject_cast<TabroMapView*>(object))
        return new MapNode(view);
    return nullptr;
}

// A press that moves less than this is a tap; past it, a drag.
constexpr double kTapSlop = 4;
constexpr double kWheelStep = 0.5; // zoom a wheel notch
constexpr int kFrameMs = 16;
// Pointer speed needed at release to start a glide. It lies well above kFlingStop, so a glide that
// starts has some frames to run.
constexpr double kFlingStart = 300; // px/s
constexpr double kFlingStop = 20;
// A glide from speed v covers a little under v * 0.016 / (1 - 0.92) = v / 5 pixels: from 1000 px/s
// about 196 px. Starting at 300 px/s it drops below kFlingStop after 33 frames, about half a
// second.
constexpr double kFlingDecay = 0.92; // a frame
// The base picture reaches this far past every edge of the view.
constexpr int kMargin = 160;

double length(QPointF v) {
    return std::hypot(v.x(), v.y());
}

// The polygon with each run of points beyond one side of a box put as its first and last
// point: the straight line between them stays beyond that side, so inside the box the polygon
// fills and strokes pixel for pixel as the whole one does (every edge that reaches the box is an
// edge of the whole polygon), given a box wider than the part painted by half the pen and the
// antialiasing. Stroking a long border costs by its points; a partial repaint then strokes only
// those near the part.
QPolygonF thinnedTo(const QPolygonF& polygon, const QRectF& box) {
    // One bit for each side the point is beyond, 0 for a point in the box. With a box from 0 to
    // 100, (-5, -5) gives 1 | 4 = 5 and (-5, 50) gives 1; their common bit says both are beyond
    // the left side.
    const auto sides = [&box](QPointF p) {
        return (p.x() < box.left() ? 1 : 0) | (p.x() > box.right() ? 2 : 0) | (p.y() < box.top() ? 4 : 0) |
               (p.y() > box.bottom() ? 8 : 0);
    };
    QPolygonF out;
    const qsizetype n = polygon.size();
    for (qsizetype i = 0; i < n;) {
        int common = sides(polygon[i]);
        out.append(polygon[i]);
        if (common == 0) {
            ++i;
            continue;
        }
        // The run goes on only while one side is shared by all its points, so common narrows as it
        // grows. Codes 5, 1, 4 make a run of the first two (5 & 1 = 1), and the third starts a new
        // one because 1 & 4 = 0. Comparing just neighbours would let a run turn a corner and its
        // shortcut cross the box.
        qsizetype last = i;
        while (last + 1 < n && (common & sides(polygon[last + 1])) != 0)
            common &= sides(polygon[++last]);
        // A run of a single point was already added above and must not be added twice.
        if (last > i)
            out.append(polygon[last]);
        i = last + 1;
    }
    return out;
}
} // namespace

TabroMapView::TabroMapView(TabroMapOptions options, QWidget* parent)
    : QWidget(parent), _options(std::move(options)), _tiles(new TabroTileLayer(this)) {
    // The factory is global to the process, so a static installs it once, with the first map made.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(mapNodes);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    _projection = _options.projection ? _options.projection : TabroWebMercator::shared();
    // Options that give no valid camera fall back to the default centre at the lowest zoom, so
    // _center and _zoom hold usable values from the start.
    const TabroMapCamera camera = tabroCamera(_options.center, _options.zoom, _options.minZoom, _options.maxZoom)
                                      .value_or(TabroMapCamera{.center = {}, .zoom = _options.minZoom});
    _center = camera.center;
    _zoom = camera.zoom;
    // Qt then does not clear the widget before painting, so paintEvent has to cover every pixel of
    // its area; the base picture does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    grabGesture(Qt::PinchGesture);
    _longPress.setSingleShot(true);
    _longPress.setInterval(_options.longPressMs);
    connect(&_longPress, &QTimer::timeout, this, [this] {
        // The timer can fire after the press has changed, so the state is tested again here. The
        // position reported is the latest one, which may be up to the tap slop away from the
        // start.
        if (!_press || !_press->marker || _press->dragging || !_press->handlers.onLongPress)
            return;
        _press->handlers.onLongPress(_pointer(_press->last, QGuiApplication::mouseButtons()));
    });
    // Fires once. A base painting that still finds a half-faded tile starts it again, so the
    // frames stop by themselves when the last tile is opaque.
    _fade.setSingleShot(true);
    _fade.setInterval(kFrameMs);
    connect(&_fade, &QTimer::timeout, this, [this] {
        _baseValid = false;
        update();
    });
    _flingTimer.setInterval(kFrameMs);
    connect(&_flingTimer, &QTimer::timeout, this, &TabroMapView::_fling);
    connect(_tiles, &TabroTileLayer::tilesChanged, this, [this] {
        _baseValid = false;
        update();
    });
}

TabroMapView::~TabroMapView() = default;

// With no size yet nothing is asked for here; resizeEvent asks again once there is one.
void TabroMapView::setTiles(TabroTileSource source) {
    _tiles->setSource(std::move(source));
    _requestTiles();
}

// Projects the points once at scale 1. Painting then only scales and shifts them, whatever the
// zoom.
TabroMapView::Shape TabroMapView::_shapeOf(const TabroMapPolygon& polygon,
                                           const std::function<QPointF(TabroMapPoint)>& unit) {
    Shape shape;
    shape.unit.reserve(polygon.points.size());
    for (const TabroMapPoint& point : polygon.points)
        shape.unit.append(unit(point));
    shape.unitBounds = shape.unit.boundingRect();
    shape.fill = QBrush(polygon.fill);
    shape.border = QPen(polygon.border, polygon.borderWidth);
    shape.border.setJoinStyle(Qt::RoundJoin);
    // A QPen of width 0 still draws a one-pixel line in Qt, so no border has to be said with
    // NoPen.
    if (polygon.borderWidth <= 0 || !polygon.border.isValid())
        shape.border = Qt::NoPen;
    return shape;
}

void TabroMapView::setPolygons(const QList<TabroMapPolygon>& polygons) {
    _shapes.clear();
    _shapes.reserve(polygons.size());
    const auto unit = [this](TabroMapPoint point) { return _unit(point); };
    for (const TabroMapPolygon& polygon : polygons)
        _shapes.append(_shapeOf(polygon, unit));
    _baseValid = false;
    update();
}

// Replaces one polygon and repaints as little as it can. An index out of range is ignored. With
// the same number of points and the same look, only the surroundings of the moved points are
// marked; otherwise the old and new bounds together.
void TabroMapView::setPolygon(int index, const TabroMapPolygon& polygon) {
    if (index < 0 || index >= _shapes.size())
        return;
    const double scale = TabroMapProjection::scale(_zoom);
    const QPointF offset = _markerOffset(scale);
    // Only where the polygon was and is now is painted again (the markers there with it).
    const auto onView = [&](const Shape& shape) {
        // The pen reaches half its width past the points; the full width plus 2 also covers the
        // antialiased rim.
        const double pad = shape.border.widthF() + 2;
        return QRectF(shape.unitBounds.topLeft() * scale + offset, shape.unitBounds.size() * scale)
            .adjusted(-pad, -pad, pad, pad);
    };
    Shape next = _shapeOf(polygon, [this](TabroMapPoint point) { return _unit(point); });
    const Shape& was = _shapes[index];
    QRectF changed;
    const qsizetype n = next.unit.size();
    if (n >= 3 && was.unit.size() == n && was.fill == next.fill && was.border == next.border) {
        // Moved points change the picture only inside the hull of their old and new places and
        // their two neighbours: the edges between them are all that moved.
        qsizetype first = 0;
        while (first < n && was.unit[first] == next.unit[first])
            ++first;
        if (first < n) {
            qsizetype last = n - 1;
            // Needs no lower bound: the point at first differs, so the loop stops there at the
            // latest.
            while (was.unit[last] == next.unit[last])
                --last;
            QPolygonF around;
            // Runs from the neighbour before to the neighbour after, round the closed outline.
            // With 5 points and only point 0 moved, i goes from -1 to 1 and at is 4, 0, 1.
            for (qsizetype i = first - 1; i <= last + 1; ++i) {
                const qsizetype at = (i + n) % n;
                around << was.unit[at] << next.unit[at];
            }
            const double pad = next.border.widthF() + 2;
            const QRectF bounds = around.boundingRect();
            changed = QRectF(bounds.topLeft() * scale + offset, bounds.size() * scale).adjusted(-pad, -pad, pad, pad);
        }
    } else {
        changed = onView(was).united(onView(next));
    }
    _shapes[index] = std::move(next);
    // Empty when no point moved and the look is the same: the base already shows this polygon.
    if (changed.isEmpty())
        return;
    // A drag replaces one polygon on every move: the base keeps its tiles and other polygons and
    // is painted again only there.
    _baseDirty = _baseDirty.isEmpty() ? changed : _baseDirty.united(changed);
    update(changed.toAlignedRect());
}

// _markerUnits runs parallel to _markers, index for index, so whatever changes a marker's point
// has to change both. A press under way keeps its own copy of the handlers and goes on across the
// replacement.
void TabroMapView::setMarkers(QList<TabroMapMarker> markers) {
    _markers = std::move(markers);
    _markerUnits.clear();
    _markerUnits.reserve(_markers.size());
    _markerCursors = false;
    for (const TabroMapMarker& marker : std::as_const(_markers)) {
        _markerUnits.append(_unit(marker.point));
        _markerCursors = _markerCursors || marker.cursor.has_value();
    }
    // Shapes over markers follow the pointer even with no button down.
    if (_markerCursors)
        setMouseTracking(true);
    // Markers are over the base picture: it stays.
    update();
}

void TabroMapView::moveMarker(int index, TabroMapPoint point) {
    if (index < 0 || index >= _markers.size())
        return;
    // The old box must be marked before the point changes, the new one after it; without the
    // first, the marker would stay painted at its old place. The extra pixel takes in antialiased
    // edges.
    update(_markerBox(index).toAlignedRect().adjusted(-1, -1, 1, 1));
    _markers[index].point = point;
    _markerUnits[index] = _unit(point);
    update(_markerBox(index).toAlignedRect().adjusted(-1, -1, 1, 1));
}

// Searches in list order, so the first of several markers with the same key is found.
std::optional<int> TabroMapView::markerIndex(const QString& key) const {
    for (int i = 0; i < _markers.size(); ++i)
        if (_markers[i].key == key)
            return i;
    return std::nullopt;
}

// Called for moves with no press, so the cursor shape stays as it is during a drag.
void TabroMapView::_followCursor(QPointF position) {
    if (!_markerCursors)
        return;
    const std::optional<int> marker = _markerAt(position);
    if (marker && _markers[*marker].cursor)
        setCursor(*_markers[*marker].cursor);
    else
        unsetCursor();
}

// Turning gestures off stops a glide and a pan at once, but keeps the press: a release without a
// drag still counts as a tap, and a marker being dragged goes on.
void TabroMapView::setGesturesEnabled(bool on) {
    _options.gestures = on;
    if (!on) {
        _flingTimer.stop();
        if (_press)
            _press->panning = false;
    }
}

void TabroMapView::setBackground(const QColor& color) {
    _options.background = color;
    _baseValid = false;
    update();
}

void TabroMapView::moveTo(TabroMapPoint center, double zoom) {
    // A point off the earth or a zoom that is no number leaves the camera where it is: the
    // tiles of such a camera would be beyond counting.
    const std::optional<TabroMapCamera> camera = tabroCamera(center, zoom, _options.minZoom, _options.maxZoom);
    if (!camera)
        return;
    _center = camera->center;
    _zoom = camera->zoom;
    _cameraMoved();
}

bool TabroMapView::fitBounds(const TabroMapBounds& bounds, double padding, double maxZoom) {
    // A view not shown yet may not have its final size, and a fit depends on it. False tells the
    // caller that the camera did not move.
    if (!isVisible())
        return false;
    const std::optional<TabroMapCamera> camera = tabroFitCamera(*_projection, bounds, QSizeF(size()), padding,
                                                                _options.minZoom, std::min(maxZoom, _options.maxZoom));
    if (!camera)
        return false;
    moveTo(camera->center, camera->zoom);
    return true;
}

// The inverse of toViewPosition: the offset from the middle of the view is added to the centre's
// world pixel. In a view 400 wide, x = 250 lies 50 world pixels right of the centre.
TabroMapPoint TabroMapView::toMapPoint(QPointF position) const {
    const double scale = TabroMapProjection::scale(_zoom);
    const QPointF pixel = _centerPixel(scale) + position - QPointF(width() / 2.0, height() / 2.0);
    return _projection->pointToLatLng(pixel, _zoom);
}

QPointF TabroMapView::toViewPosition(TabroMapPoint point) const {
    const double scale = TabroMapProjection::scale(_zoom);
    return (_unit(point) - _unit(_center)) * scale + QPointF(width() / 2.0, height() / 2.0);
}

QPointF TabroMapView::_centerPixel(double scale) const {
    return _projection->latLngToXY(_center, scale);
}

QPointF TabroMapView::_unit(TabroMapPoint point) const {
    return _projection->latLngToXY(point, 1);
}

// Both _center and _zoom must be set before this call. The signal goes last, so a listener that
// reads the camera finds the new one with its tiles already asked for.
void TabroMapView::_cameraMoved() {
    // The base stays: paintEvent shifts it while the zoom holds and the margin reaches.
    _requestTiles();
    update();
    Q_EMIT cameraChanged();
}

namespace {
TabroTileSpan tileSpan(const TabroMapProjection& projection, const TabroTileSource& source, TabroMapPoint center,
                       double zoom, QSizeF view) {
    return tabroTileSpan(projection, {.center = center, .zoom = zoom}, view, source.minNativeZoom,
                         source.maxNativeZoom, source.tileSize);
}

// In C++ the remainder of a negative number is negative, hence the second step. At zoom 2 there
// are 4 columns: x = -1 gives 3 and x = 5 gives 1, so the map repeats sideways.
int wrapTile(int x, int z) {
    const int n = 1 << z;
    return ((x % n) + n) % n;
}
} // namespace

void TabroMapView::_requestTiles() {
    if (_tiles->source().urlTemplate.isEmpty() || width() <= 0 || height() <= 0)
        return;
    // Spans the view without the margin; the margin is painted from whatever tiles are already in
    // the cache.
    const TabroTileSpan span = tileSpan(*_projection, _tiles->source(), _center, _zoom, size());
    QList<TabroTileKey> keys;
    const double size = _tiles->source().tileSize;
    for (int y = span.y0; y <= span.y1; ++y)
        for (int x = span.x0; x <= span.x1; ++x)
            keys.append({.z = span.z, .x = wrapTile(x, span.z), .y = y});
    // Nearest the centre first.
    const QPointF centre = span.center / size;
    // Distances are counted in tiles, from tile middles. With 256-pixel tiles, a centre at tile
    // pixel 640 is 2.5, exactly the middle of column 2.
    std::stable_sort(keys.begin(), keys.end(), [&](const TabroTileKey& a, const TabroTileKey& b) {
        auto distance = [&](const TabroTileKey& k) {
            return std::hypot(k.x + 0.5 - centre.x(), k.y + 0.5 - centre.y());
        };
        return distance(a) < distance(b);
    });
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    _tiles->want(keys);
}

// Takes the centre as a parameter because a partial repaint must use the one the base was painted
// with, not the current one. Sets fading when a tile is not yet opaque and leaves it alone
// otherwise.
void TabroMapView::_paintTiles(QPainter& painter, bool& fading, TabroMapPoint center) {
    const TabroTileSource& source = _tiles->source();
    // The margin too: the painter is in view coordinates, the base reaches past them.
    const TabroTileSpan span = tileSpan(*_projection, source, center, _zoom, QSizeF(size()) + QSizeF(2, 2) * kMargin);
    const double size = source.tileSize;
    const QPointF mid(width() / 2.0, height() / 2.0);
    // Rounds edges rather than sizes, so neighbours meet without a gap or overlap. With factor
    // 1.5, centre 300 and view middle 200, the edge at tile pixel 256 falls on 134, both as the
    // right of tile 0 and as the left of tile 1.
    auto edge = [&](double tilePixel, double centre, double viewMid) {
        return std::round((tilePixel - centre) * span.factor + viewMid);
    };
    // Smoothing is needed only when tiles are scaled; at factor 1 it would be work for nothing.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, span.factor != 1);
    for (int y = span.y0; y <= span.y1; ++y) {
        for (int x = span.x0; x <= span.x1; ++x) {
            const QRectF target(QPointF(edge(x * size, span.center.x(), mid.x()), edge(y * size, span.center.y(), mid.y())),
                                QPointF(edge((x + 1) * size, span.center.x(), mid.x()),
                                        edge((y + 1) * size, span.center.y(), mid.y())));
            // The key uses the wrapped column while the target uses the raw one, so a low zoom can
            // paint the same tile at several places.
            const TabroTileKey key{.z = span.z, .x = wrapTile(x, span.z), .y = y};
            const QImage* image = _tiles->tile(key);
            const double opacity = image ? _tiles->opacity(key) : 0;
            if (!image || opacity < 1) {
                // A coarser tile already here stands in until this one has come.
                for (int up = 1; up <= 3 && span.z - up >= source.minNativeZoom; ++up) {
                    // Each level up halves the tile numbers. Two levels up, column 13 lies in
                    // parent column 3, and with 256-pixel tiles its share starts at (13 - 12) * 64
                    // = 64 and is 64 wide.
                    const TabroTileKey parent{.z = span.z - up, .x = key.x >> up, .y = key.y >> up};
                    if (const QImage* coarse = _tiles->tile(parent)) {
                        const double part = size / (1 << up);
                        const QRectF from((key.x - (parent.x << up)) * part, (key.y - (parent.y << up)) * part, part, part);
                        painter.drawImage(target, *coarse, from);
                        break;
                    }
                }
            }
            if (!image)
                continue;
            // The coarse tile below was drawn opaque, so the new one blends over it instead of
            // over the bare background.
            if (opacity < 1) {
                fading = true;
                painter.setOpacity(opacity);
            }
            painter.drawImage(target, *image);
            painter.setOpacity(1);
        }
    }
}

// An empty part means the whole base, which is then centred on the camera. Otherwise the part is
// in view coordinates as they were when the base was last painted whole, and _baseMapCenter keeps
// the new pixels in line with the old ones around them.
void TabroMapView::_paintBase(const QRectF& part) {
    const bool whole = part.isEmpty();
    if (whole) {
        const qreal ratio = devicePixelRatioF();
        // In device pixels: a 400 by 300 view at ratio 2 needs (400 + 320) * 2 = 1440 by (300 +
        // 320) * 2 = 1240.
        const QSize pixels = ((QSizeF(size()) + QSizeF(2, 2) * kMargin) * ratio).toSize();
        if (_base.size() != pixels)
            _base = QPixmap(pixels);
        _base.setDevicePixelRatio(ratio);
        _base.fill(_options.background);
        _baseMapCenter = _center;
    }
    QPainter painter(&_base);
    // Puts the view's top left at (kMargin, kMargin), so everything below can work in view
    // coordinates, with negative ones in the margin.
    painter.translate(kMargin, kMargin);
    // The clip keeps the pixels outside the part as they are. The part is filled first, because
    // translucent fills and antialiased edges drawn over their old selves would come out darker.
    if (!whole) {
        painter.setClipRect(part);
        painter.fillRect(part, _options.background);
    }
    bool fading = false;
    _paintTiles(painter, fading, _baseMapCenter);

    const double scale = TabroMapProjection::scale(_zoom);
    const QPointF origin = QPointF(width() / 2.0, height() / 2.0) - _unit(_baseMapCenter) * scale;
    // Widened by 8 pixels because the bounds tested against it leave out the pen: a polygon just
    // outside can still show its border.
    const QRectF view = whole ? QRectF(rect()).adjusted(-kMargin - 8, -kMargin - 8, kMargin + 8, kMargin + 8)
                              : part.adjusted(-8, -8, 8, 8);
    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF onScreen;
    for (const Shape& shape : std::as_const(_shapes)) {
        const QRectF bounds(shape.unitBounds.topLeft() * scale + origin, shape.unitBounds.size() * scale);
        // QRectF::intersects is false for a rectangle with no width or no height, so a flat
        // polygon, such as a vertical line, is let through without the test.
        if (!bounds.intersects(view) && !(bounds.width() == 0 || bounds.height() == 0))
            continue;
        // The buffer is shared by all shapes, and the thinning below may have left it shorter.
        onScreen.resize(shape.unit.size());
        for (qsizetype i = 0; i < shape.unit.size(); ++i)
            onScreen[i] = shape.unit[i] * scale + origin;
        if (!whole) {
            // The box for thinning has to exceed the part by half the pen and the antialiasing, or
            // a shortcut edge could show its stroke inside the part.
            const double reach = shape.border.style() == Qt::NoPen ? 2 : shape.border.widthF() / 2 + 2;
            onScreen = thinnedTo(onScreen, part.adjusted(-reach, -reach, reach, reach));
        }
        painter.setBrush(shape.fill);
        painter.setPen(shape.border);
        painter.drawPolygon(onScreen);
    }
    painter.end();
    // Right in both cases: a whole painting has covered any dirty part as well.
    _baseDirty = {};
    if (whole) {
        _baseValid = true;
        _baseZoom = _zoom;
        // Kept in world pixels at this zoom, so paintEvent can subtract it from the present centre
        // to get the shift.
        _baseCenter = _unit(_center) * scale;
        ++_baseFrames;
    }
    // A timer already running is left alone; starting it again would push its frame back.
    if (fading && !_fade.isActive())
        _fade.start();
}

// A marker's size is in view pixels and does not grow with the zoom; the box is centred on its
// point.
QRectF TabroMapView::_markerBox(int index) const {
    const double scale = TabroMapProjection::scale(_zoom);
    const QPointF at = (_markerUnits[index] - _unit(_center)) * scale + QPointF(width() / 2.0, height() / 2.0);
    const QSizeF size = _markers[index].size;
    return {at - QPointF(size.width() / 2, size.height() / 2), size};
}

// The part of the view position that is the same for every point: unit * scale + offset. Loops
// work it out once and pass it on.
QPointF TabroMapView::_markerOffset(double scale) const {
    return QPointF(width() / 2.0, height() / 2.0) - _unit(_center) * scale;
}

QRectF TabroMapView::_markerBox(int index, QPointF offset, double scale) const {
    const QPointF at = _markerUnits[index] * scale + offset;
    const QSizeF size = _markers[index].size;
    return {at - QPointF(size.width() / 2, size.height() / 2), size};
}

void TabroMapView::paintEvent(QPaintEvent* event) {
    // How far the camera went since the base was painted, in whole view pixels.
    QPointF shift;
    // Shifting cannot make up for a zoom, so any change of it needs a new base.
    bool reusable = _baseValid && _baseZoom == _zoom;
    if (reusable) {
        const QPointF moved = _unit(_center) * TabroMapProjection::scale(_zoom) - _baseCenter;
        // Whole pixels keep the copied picture from being resampled; markers use the exact camera
        // instead.
        shift = QPointF(std::round(moved.x()), std::round(moved.y()));
        // Beyond the margin the base no longer covers the view. A pan of 160 pixels still reuses
        // it, one of 161 paints it anew.
        reusable = std::abs(shift.x()) <= kMargin && std::abs(shift.y()) <= kMargin;
    }
    if (!reusable) {
        _paintBase();
        shift = {};
    } else if (!_baseDirty.isEmpty()) {
        // A view pixel stands at that pixel of the base moved by the shift.
        _paintBase(_baseDirty.translated(shift));
    }
    QPainter painter(this);
    const QRect area = event->rect();
    const qreal ratio = _base.devicePixelRatio();
    // With a shift of 10, the view's left edge is read from x = 0 + 160 + 10 = 170 in the base,
    // which is device pixel 340 at ratio 2.
    const QPointF from = QPointF(area.topLeft()) + QPointF(kMargin, kMargin) + shift;
    painter.drawPixmap(area, _base, QRectF(from * ratio, QSizeF(area.size()) * ratio).toRect());
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = TabroMapProjection::scale(_zoom);
    const QPointF offset = _markerOffset(scale);
    for (int i = 0; i < _markers.size(); ++i) {
        if (!_markers[i].paint)
            continue;
        const QRectF box = _markerBox(i, offset, scale);
        if (!box.intersects(area))
            continue;
        // Keeps a pen, clip or transform set by one marker from reaching the next.
        painter.save();
        _markers[i].paint(painter, box);
        painter.restore();
    }
}

void TabroMapView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    _baseValid = false;
    _requestTiles();
}

// Tests the marker's box, not its drawn shape, and looks through passive markers to whatever lies
// below.
std::optional<int> TabroMapView::_markerAt(QPointF position) const {
    // The last painted lies on top.
    const double scale = TabroMapProjection::scale(_zoom);
    const QPointF offset = _markerOffset(scale);
    for (int i = int(_markers.size()) - 1; i >= 0; --i)
        if (!_markers[i].passive && _markerBox(i, offset, scale).contains(position))
            return i;
    return std::nullopt;
}

TabroMarkerPointer TabroMapView::_pointer(QPointF position, Qt::MouseButtons buttons) const {
    return {.position = position, .point = toMapPoint(position), .buttons = buttons};
}

void TabroMapView::mousePressEvent(QMouseEvent* event) {
    // A press catches a gliding map.
    _flingTimer.stop();
    // A second button pressed while one is held cancels the first press before the new one begins.
    if (_press)
        _endPress(true);
    const QPointF at = event->position();
    Press press{.start = at, .last = at, .button = event->button()};
    press.marker = _markerAt(at);
    if (press.marker) {
        const TabroMapMarker& marker = _markers[*press.marker];
        // A marker with a tap but no down, move or up handler gives the press to the map: a drag
        // that starts on it pans, and press.tap keeps its tap for a release without a drag.
        if (marker.onTap && !marker.onDown && !marker.onMove && !marker.onUp) {
            press.tap = marker.onTap;
            press.marker.reset();
        }
    }
    if (press.marker) {
        // Copied, so the press does not depend on _markers staying the same. From here on
        // press.marker is only asked whether a marker was hit, not used as an index.
        press.handlers = _markers[*press.marker];
        _press = press;
        if (_press->handlers.onDown)
            _press->handlers.onDown(_pointer(at, event->buttons()));
        // _press is tested again because onDown may have ended it, for instance by hiding the view
        // or opening another window.
        if (event->button() == Qt::LeftButton && _press && _press->handlers.onLongPress)
            _longPress.start();
    } else {
        press.panning = event->button() == Qt::LeftButton && _options.gestures;
        _press = press;
        // Speed from an earlier drag must not count towards this one's glide.
        _velocity = {};
        _moveClock.start();
    }
    event->accept();
}

void TabroMapView::mouseMoveEvent(QMouseEvent* event) {
    if (!_press) {
        _followCursor(event->position());
        return;
    }
    const QPointF at = event->position();
    // Measured from the start, and not undone by moving back. An offset of (3, 2) is 3.6 pixels
    // and still a tap; (3, 3) is 4.2 and a drag.
    if (!_press->dragging && length(at - _press->start) > kTapSlop) {
        _press->dragging = true;
        _longPress.stop();
    }
    if (_press->marker) {
        _press->last = at;
        if (_press->handlers.onMove)
            _press->handlers.onMove(_pointer(at, event->buttons()));
        return;
    }
    if (_press->panning && _press->dragging) {
        const QPointF delta = at - _press->last;
        // Two moves can come within one millisecond; the floor of 1 prevents a division by zero.
        const double seconds = std::max<qint64>(_moveClock.restart(), 1) / 1000.0;
        // Smooths out uneven events, with most weight on the latest. Starting at 0, two moves at
        // 1000 px/s give 700 and then 910.
        _velocity = _velocity * 0.3 + (delta / seconds) * 0.7;
        _panBy(delta);
    }
    // Also kept before the drag begins, so the first pan step starts from the last position and
    // the map does not jump by the slop.
    _press->last = at;
}

void TabroMapView::mouseReleaseEvent(QMouseEvent* event) {
    if (!_press)
        return;
    // Copied and cleared before any handler runs, so a handler that hides the view or opens a
    // window does not also get a cancel for this press.
    const Press press = *_press;
    _press.reset();
    _longPress.stop();
    const QPointF at = event->position();
    if (press.marker) {
        if (press.handlers.onUp)
            press.handlers.onUp(_pointer(at, event->buttons()));
        if (event->button() == Qt::RightButton && press.button == Qt::RightButton && !press.dragging &&
            press.handlers.onSecondaryTap)
            press.handlers.onSecondaryTap(_pointer(at, event->buttons()));
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (!press.dragging) {
        if (press.tap)
            press.tap();
        else if (_options.onTap)
            _options.onTap(toMapPoint(at));
        return;
    }
    // A drag let go while still moving glides on.
    const bool recent = _moveClock.isValid() && _moveClock.elapsed() < 80;
    // If the last pan step is 80 ms old or more, the pointer had come to rest, and the speed left
    // over from before must not throw the map.
    if (press.panning && _options.gestures && recent && length(_velocity) > kFlingStart && !TabroMotion::reduced())
        _flingTimer.start();
}

void TabroMapView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends this event in place of the second press, so without the forwarding a marker would
    // miss every other quick press.
    if (_markerAt(event->position())) {
        // A second press on a marker is a press like the first.
        mousePressEvent(event);
        return;
    }
    // No _press is set here, so the release that follows returns at once and does not tap again.
    if (_options.gestures && event->button() == Qt::LeftButton)
        _zoomAround(event->position(), _zoom + 1);
    event->accept();
}

void TabroMapView::wheelEvent(QWheelEvent* event) {
    if (!_options.gestures) {
        // An ignored wheel event goes on to the parent, so a page around the map can scroll.
        event->ignore();
        return;
    }
    // A usual notch is 120, which makes half a zoom level; finer devices send less, and 30 gives
    // an eighth.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0)
        _zoomAround(event->position(), _zoom + steps * kWheelStep);
    event->accept();
}

bool TabroMapView::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Gesture: {
        auto* gestures = static_cast<QGestureEvent*>(event);
        if (auto* pinch = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture))) {
            if (_options.gestures) {
                const QPointF centre = mapFromGlobal(pinch->centerPoint());
                // Pans before it zooms, so the point that is held still by the zoom is the one now
                // under the fingers.
                _panBy(pinch->centerPoint() - pinch->lastCenterPoint());
                // Zoom levels are powers of two: a factor of 2 adds one level, 0.5 takes one away.
                // The logarithm needs a factor above 0.
                if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged && pinch->scaleFactor() > 0)
                    _zoomAround(centre, _zoom + std::log2(pinch->scaleFactor()));
            }
            gestures->accept(pinch);
        }
        return true;
    }
    case QEvent::NativeGesture: {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (_options.gestures && gesture->gestureType() == Qt::ZoomNativeGesture)
            _zoomAround(gesture->position(), _zoom + std::log2(1 + gesture->value()));
        return true;
    }
    case QEvent::WindowDeactivate:
        // The release may go to another window, which would leave the press stuck.
        if (_press)
            _endPress(true);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TabroMapView::hideEvent(QHideEvent* event) {
    // A hidden view gets no release, so the press is ended here.
    if (_press)
        _endPress(true);
    _flingTimer.stop();
    QWidget::hideEvent(event);
}

// Needs _press to be set; the callers test it. It is cleared before onCancel, so a handler that
// comes back into the view finds no press.
void TabroMapView::_endPress(bool cancelled) {
    const Press press = *_press;
    _press.reset();
    _longPress.stop();
    if (cancelled && press.marker && press.handlers.onCancel)
        press.handlers.onCancel();
}

void TabroMapView::_panBy(QPointF delta) {
    if (delta.isNull())
        return;
    // The picture follows the pointer, so the centre moves the other way: after a drag of 30 to
    // the right, the point that was 30 left of the middle is the new centre.
    _center = toMapPoint(QPointF(width() / 2.0, height() / 2.0) - delta);
    _cameraMoved();
}

void TabroMapView::_zoomAround(QPointF position, double zoom) {
    zoom = std::clamp(zoom, _options.minZoom, _options.maxZoom);
    if (zoom == _zoom)
        return;
    // Has to be read before _zoom changes, as toMapPoint works with the current zoom.
    const TabroMapPoint anchor = toMapPoint(position);
    _zoom = zoom;
    // The point under the pointer stays under it.
    const double scale = TabroMapProjection::scale(zoom);
    const QPointF centre = _unit(anchor) * scale - (position - QPointF(width() / 2.0, height() / 2.0));
    _center = _projection->pointToLatLng(centre, zoom);
    _cameraMoved();
}

void TabroMapView::_fling() {
    if (!_options.gestures || length(_velocity) < kFlingStop) {
        _flingTimer.stop();
        return;
    }
    // One frame's way at the present speed: 500 px/s moves the map 8 pixels. The speed is cut
    // afterwards, so the first frame runs at the full release speed.
    _panBy(_velocity * (kFrameMs / 1000.0));
    _velocity *= kFlingDecay;
}

#include "moc_map_view.cpp"
