// The zone editor's map: its layers (areas, preview and draft polygons; handles, dots and the
// branch point) and the editing done on it.
#include "ui/delivery/zone_editor_screen.h"

#include "i18n/strings.h"
#include "i18n/tabro_strings.h"
#include "theme/tabro_icon.h"
#include "ui/common/message_area.h"
#include "ui/delivery/map_copyright.h"
#include "ui/delivery/map_projection.h"
#include "ui/delivery/map_tiles.h"
#include "ui/delivery/zone_colors.h"
#include "ui/delivery/zone_editor_parts.h"
#include "ui/delivery/zone_geometry.h"
#include "widgets/map_view.h"

#include <QPainter>
#include <QPixmap>

#include <map>
#include <tuple>

namespace {
const QString kDeleteVertex = QStringLiteral("deleteVertex");
const QString kBorderCheck = QStringLiteral("borderCheck");
const QString kBranchDrag = QStringLiteral("branchPointDrag");
const QString kBranchTap = QStringLiteral("branchPointTap");

TabroMapPoint onMap(const GeoPoint& point) {
    return {.lat = point.lat, .lng = point.lng};
}

GeoPoint fromMap(const TabroMapPoint& point) {
    return {.lat = point.lat, .lng = point.lng};
}

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(float(opacity));
    return color;
}

GeoPoint midpoint(const QList<GeoPoint>& points, int side) {
    const GeoPoint& a = points[side];
    const GeoPoint& b = points[(side + 1) % points.size()];
    return {.lat = (a.lat + b.lat) / 2, .lng = (a.lng + b.lng) / 2};
}

// A circle of the diameter centred in the box, with its border: drawn once into a picture per
// look, so that thousands of handles paint as copies of it.
void paintDisc(QPainter& painter, const QRectF& box, double diameter, const QColor& fill, const QPen& border) {
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    using Look = std::tuple<int, QRgb, QRgb, int, int>;
    const Look key{int(diameter * 4), fill.rgba(), border.color().rgba(), int(border.widthF() * 4), int(ratio * 100)};
    static std::map<Look, QPixmap> pictures;
    QPixmap& picture = pictures[key];
    const double side = diameter + border.widthF() + 2;
    if (picture.isNull()) {
        picture = QPixmap((QSizeF(side, side) * ratio).toSize());
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter disc(&picture);
        disc.setRenderHint(QPainter::Antialiasing);
        disc.setPen(border);
        disc.setBrush(fill);
        disc.drawEllipse(QPointF(side / 2, side / 2), diameter / 2, diameter / 2);
    }
    painter.drawPixmap(QPointF(box.center().x() - side / 2, box.center().y() - side / 2), picture);
}

QList<TabroMapPoint> mapPoints(const QList<GeoPoint>& points) {
    QList<TabroMapPoint> out;
    out.reserve(points.size());
    for (const GeoPoint& p : points)
        out.append(onMap(p));
    return out;
}
} // namespace

void ZoneEditorScreen::_makeMapView(const DeliveryMap& map) {
    const std::optional<GeoPoint> centre = map.view ? map.view : map.center;
    _mapBox = new QWidget(this);
    _mapBox->setObjectName(QStringLiteral("zoneMapBox"));
    _mapBox->installEventFilter(this);
    _mapView = new TabroMapView(TabroMapOptions{.projection = mapCrs(map.crs),
                                                .center = onMap(centre.value_or(GeoPoint{})),
                                                .zoom = centre ? 11.5 : 2,
                                                .background = QColor(0xE0, 0xE0, 0xE0),
                                                .gestures = true,
                                                .onTap =
                                                    [this](TabroMapPoint point) {
                                                        setFocus();
                                                        _tap(fromMap(point));
                                                    }},
                                _mapBox);
    _mapView->setObjectName(QStringLiteral("zoneMap"));
    _mapView->setTiles(mapTiles(map));
    _mapFrame = new MapBoxFrame(_mapBox);
    _copyright = new MapCopyright(map.attribution, _mapBox);
    _copyright->setObjectName(QStringLiteral("mapAttribution"));
}

void ZoneEditorScreen::_placeOverMap() {
    if (!_mapBox)
        return;
    const QRect box = _mapBox->rect();
    _mapView->setGeometry(box);
    _mapFrame->setGeometry(box);
    _mapFrame->raise();
    if (_floating) {
        const QSize size = _floating->sizeHint();
        _floating->setGeometry(box.width() - 8 - size.width(), 8, size.width(), size.height());
        _floating->raise();
    }
    const QSize label = _copyright->sizeHint();
    _copyright->setGeometry(box.width() - label.width(), box.height() - label.height(), label.width(),
                            label.height());
    _copyright->raise();
}

namespace {
// An area in its zone's colour: grey for a zone that is not among the active ones.
TabroMapPolygon areaPolygon(const DeliveryMap& map, const ZoneArea& area, bool faint) {
    const std::optional<Zone> zone = map.zone(area.zoneId);
    const QColor color = zoneColor(zone ? zone->color : std::nullopt);
    return {.points = mapPoints(area.polygon),
            .fill = withOpacity(color, faint ? 0.06 : 0.18),
            .border = withOpacity(color, faint ? 0.3 : 1),
            .borderWidth = 2};
}
} // namespace

QList<TabroMapPolygon> ZoneEditorScreen::_polygons() const {
    QList<TabroMapPolygon> polygons;
    if (!_map)
        return polygons;
    const bool preview = _mode == ZoneEditMode::importPreview;
    polygons.reserve(_areas.size() + _preview.size() + 1);
    // The first area of the list is painted last, on top.
    for (auto area = _areas.crbegin(); area != _areas.crend(); ++area)
        polygons.append(areaPolygon(*_map, *area, preview));
    if (preview) {
        for (auto item = _preview.crbegin(); item != _preview.crend(); ++item) {
            if (item->polygon.polygon.size() < 3)
                continue;
            const QColor color = zoneColor(_previewColor(*item));
            polygons.append({.points = mapPoints(item->polygon.polygon),
                             .fill = withOpacity(color, item->include ? 0.3 : 0.1),
                             .border = item->include ? QColor(Qt::black) : withOpacity(Qt::black, 0.38),
                             .borderWidth = item->include ? 2.0 : 1.0});
        }
    }
    if (_mode == ZoneEditMode::draw && _draft.size() >= 2) {
        const std::optional<Zone> zone = _drawZoneId ? _map->zone(*_drawZoneId) : std::nullopt;
        polygons.append({.points = mapPoints(_draft),
                         .fill = withOpacity(zoneColor(zone ? zone->color : std::nullopt), 0.3),
                         .border = Qt::black,
                         .borderWidth = 2});
    }
    return polygons;
}

void ZoneEditorScreen::_refreshMap() {
    if (!_mapView || !_map)
        return;
    _mapView->setPolygons(_polygons());
    _mapView->setMarkers(_markers());
    _mapView->setGesturesEnabled(!_hold);
}

QList<TabroMapMarker> ZoneEditorScreen::_markers() {
    QList<TabroMapMarker> markers;
    _handlesAt.clear();
    _branchMarkerAt = -1;
    for (const GeoPoint& point : std::as_const(_draft))
        markers.append({.point = onMap(point),
                        .size = {14, 14},
                        .paint =
                            [](QPainter& painter, const QRectF& box) {
                                paintDisc(painter, box, 12, Qt::black, QPen(Qt::white, 2));
                            },
                        .passive = true});
    const auto move = [this](const TabroMarkerPointer& pointer) { _moveHold(_pointAt(pointer.position)); };
    const auto end = [this](const TabroMarkerPointer&) { _endDrag(); };
    const auto cancel = [this] { _endDrag(); };
    if (_mode == ZoneEditMode::borders) {
        for (int a = 0; a < _areas.size(); ++a) {
            _handlesAt.append(int(markers.size()));
            const QList<GeoPoint>& points = _areas[a].polygon;
            const int n = int(points.size());
            for (int k = 0; k < n; ++k) {
                const GeoPoint mid = midpoint(points, k);
                markers.append({.point = onMap(mid),
                                .size = {24, 24},
                                .key = QStringLiteral("mid-%1-%2").arg(a).arg(k),
                                .cursor = Qt::DragCopyCursor,
                                .paint =
                                    [](QPainter& painter, const QRectF& box) {
                                        paintDisc(painter, box, 12, withOpacity(Qt::white, 0.9),
                                                  QPen(withOpacity(Qt::black, 0.87), 2));
                                    },
                                .onDown =
                                    [this, a, k, mid](const TabroMarkerPointer& pointer) {
                                        _startHold(pointer.buttons, ZoneHold{.area = a, .vertex = k + 1}, mid);
                                    },
                                .onMove = move,
                                .onUp = end,
                                .onCancel = cancel});
            }
            for (int v = 0; v < n; ++v) {
                const bool dragged = _hold && *_hold == ZoneHold{.area = a, .vertex = v};
                markers.append(
                    {.point = onMap(points[v]),
                     .size = {28, 28},
                     .key = QStringLiteral("vertex-%1-%2").arg(a).arg(v),
                     .cursor = Qt::OpenHandCursor,
                     .paint =
                         [dragged](QPainter& painter, const QRectF& box) {
                             paintDisc(painter, box, dragged ? 20 : 16, dragged ? QColor(0xD3, 0x2F, 0x2F) : Qt::black,
                                       QPen(Qt::white, 2));
                         },
                     .onDown =
                         [this, a, v](const TabroMarkerPointer& pointer) {
                             _startHold(pointer.buttons, ZoneHold{.area = a, .vertex = v});
                         },
                     .onMove = move,
                     .onUp = end,
                     .onCancel = cancel,
                     .onSecondaryTap = [this, a, v](const TabroMarkerPointer&) { _askDeleteVertex(a, v); },
                     .onLongPress = [this, a, v](const TabroMarkerPointer&) { _askDeleteVertex(a, v); }});
            }
        }
    }
    const auto storeMarker = [](const GeoPoint& point) {
        return TabroMapMarker{.point = onMap(point),
                              .size = {40, 40},
                              .paint = [](QPainter& painter, const QRectF& box) {
                                  const QRectF icon(box.center() - QPointF(14, 14), QSizeF(28, 28));
                                  TabroIcon::named(u"store").paint(painter, icon, withOpacity(Qt::black, 0.87));
                              }};
    };
    if (_branchPoint) {
        TabroMapMarker marker = storeMarker(*_branchPoint);
        marker.key = QStringLiteral("branchPoint");
        if (_mode == ZoneEditMode::borders) {
            marker.cursor = Qt::OpenHandCursor;
            marker.onDown = [this](const TabroMarkerPointer& pointer) {
                _startHold(pointer.buttons, ZoneHold::branchPoint());
            };
            marker.onMove = move;
            marker.onUp = end;
            marker.onCancel = cancel;
        } else {
            marker.passive = true;
        }
        _branchMarkerAt = int(markers.size());
        markers.append(marker);
    }
    if (_mode == ZoneEditMode::importPreview && _filePoint && _useFilePoint) {
        TabroMapMarker marker = storeMarker(*_filePoint);
        marker.key = QStringLiteral("filePoint");
        marker.passive = true;
        markers.append(marker);
    }
    return markers;
}

void ZoneEditorScreen::_dragged() {
    if (!_hold || !_mapView || !_map || _mode != ZoneEditMode::borders) {
        _rebuild();
        return;
    }
    if (_hold->branch) {
        if (_branchMarkerAt >= 0 && _branchPoint)
            _mapView->moveMarker(_branchMarkerAt, onMap(*_branchPoint));
    } else {
        const int a = _hold->area;
        const QList<GeoPoint>& points = _areas[a].polygon;
        const int n = int(points.size());
        const int start = _handlesAt.value(a, -1);
        const int next = a + 1 < _handlesAt.size() ? _handlesAt[a + 1]
                                                   : (_branchMarkerAt >= 0 ? _branchMarkerAt
                                                                           : int(_mapView->markers().size()));
        if (start < 0 || next - start != 2 * n) {
            // A midpoint's vertex came in: every handle after it moves up one place.
            _refreshMap();
        } else {
            _mapView->setPolygon(int(_areas.size()) - 1 - a, areaPolygon(*_map, _areas[a], false));
            const int v = _hold->vertex;
            _mapView->moveMarker(start + n + v, onMap(points[v]));
            _mapView->moveMarker(start + v, onMap(midpoint(points, v)));
            const int before = (v + n - 1) % n;
            _mapView->moveMarker(start + before, onMap(midpoint(points, before)));
        }
    }
    if (_dirtyWhileDragged() != _shownDirty)
        _refreshChrome();
}

bool ZoneEditorScreen::_dirtyWhileDragged() {
    if (!_hold)
        return _dirty();
    const ZoneHold hold = *_hold;
    const qsizetype n = _areas.size();
    if (!_restDirty || _restDirty->first != hold) {
        bool rest = n != _saved.areas.size() || (!hold.branch && !_samePoint(_branchPoint, _saved.point));
        for (qsizetype i = 0; !rest && i < n; ++i)
            rest = !(hold.branch ? false : i == hold.area) && !_sameAreas({_areas[i]}, {_saved.areas[i]});
        _restDirty = std::pair(hold, rest);
    }
    if (_restDirty->second)
        return true;
    if (hold.branch)
        return !_samePoint(_branchPoint, _saved.point);
    return !_sameAreas({_areas[hold.area]}, {_saved.areas[hold.area]});
}

std::optional<GeoPoint> ZoneEditorScreen::_pointAt(QPointF position) const {
    if (!_mapView || !_mapView->isVisible() || _mapView->width() <= 0 || _mapView->height() <= 0)
        return std::nullopt;
    return fromMap(_mapView->toMapPoint(position));
}

bool ZoneEditorScreen::_checkingBorder() const {
    return calls().busy(kBorderCheck);
}

void ZoneEditorScreen::_checkBorder(QList<GeoPoint> border, std::function<void()> clear,
                                    std::function<void()> crossing) {
    calls().run(kBorderCheck, [this, border = std::move(border), clear = std::move(clear),
                               crossing = std::move(crossing)](TabroCallTicket& ticket) -> QCoro::Task<void> {
        _rebuild(); // the content holds still until the answer
        auto checkCall = selfCrossingOffThread({border});
        const QList<bool> crosses = co_await ticket.step(checkCall);
        if (crosses.value(0))
            crossing();
        else
            clear();
    });
}

void ZoneEditorScreen::_endDrag() {
    const std::optional<ZoneHold> hold = _hold;
    ZoneSnap start;
    switch (_endHold(start)) {
    case HoldEnd::nothing:
        return;
    case HoldEnd::moved:
        // A border that crosses itself goes back to where the drag began.
        _checkBorder(
            _areas.value(hold->area).polygon, [this, start] { _record(start); },
            [this, start] {
                _apply(start);
                _rebuild();
                _complain(Strings::of(this).delivery().selfCrossingUndone());
            });
        return;
    case HoldEnd::branchMoved:
        calls().run(kBranchDrag, [this, start](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto confirmCall = _confirmBranchPoint();
            const bool confirmed = co_await ticket.step(confirmCall);
            if (!confirmed) {
                _apply(start);
                _rebuild();
                co_return;
            }
            _record(start);
            _branchPointMoved();
        });
        return;
    }
}

void ZoneEditorScreen::_tap(GeoPoint point) {
    if (_mode == ZoneEditMode::draw)
        _addDraftPoint(point);
    else if (_mode == ZoneEditMode::branchPoint)
        _moveBranchPoint(point);
}

void ZoneEditorScreen::_askDeleteVertex(int area, int vertex) {
    const DeliveryTexts& t = Strings::of(this).delivery();
    if (area < 0 || area >= _areas.size() || vertex < 0 || vertex >= _areas[area].polygon.size())
        return;
    if (_areas[area].polygon.size() <= 3) {
        _complain(t.threeVerticesLeft());
        return;
    }
    ChoiceDialog ask{.key = QStringLiteral("vertexDeleteConfirm"),
                     .title = t.deleteVertexQuestion(),
                     .text = t.deleteVertexText(),
                     .actions = {{.label = TabroStrings::of(this).cancel(),
                                  .key = QStringLiteral("vertexDeleteCancel"),
                                  .answer = QStringLiteral("cancel")},
                                 {.label = t.deleteButton(),
                                  .key = QStringLiteral("vertexDeleteOk"),
                                  .answer = QStringLiteral("delete"),
                                  .filled = true}}};
    // The area as it was asked about: a step undone meanwhile leaves it alone.
    const ZoneArea asked = _areas[area];
    calls().run(kDeleteVertex, [this, area, vertex, ask, asked](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto askCall = askChoice(this, ask);
        const std::optional<QString> answer = co_await ticket.step(askCall);
        if (answer != QStringLiteral("delete") || area >= _areas.size() ||
            _areas[area].polygon.constData() != asked.polygon.constData())
            co_return;
        if (_vertexRefusal(area, vertex) || _checkingBorder()) {
            _complain(Strings::of(this).delivery().vertexStays());
            co_return;
        }
        _checkBorder(
            _withoutVertex(area, vertex), [this, area, vertex] { _deleteVertex(area, vertex); },
            [this] { _complain(Strings::of(this).delivery().vertexStays()); });
    });
}

void ZoneEditorScreen::_moveBranchPoint(GeoPoint point) {
    calls().run(kBranchTap, [this, point](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto confirmCall = _confirmBranchPoint();
        const bool confirmed = co_await ticket.step(confirmCall);
        if (!confirmed)
            co_return;
        _step([this, point] {
            _branchPoint = point;
            _mode = ZoneEditMode::view;
        });
        _branchPointMoved();
    });
}

namespace {
QCoro::Task<bool> confirmed(QCoro::Task<std::optional<QString>> asked) {
    const std::optional<QString> answer = co_await std::move(asked);
    co_return answer == QStringLiteral("move");
}
} // namespace

QCoro::Task<bool> ZoneEditorScreen::_confirmBranchPoint() {
    const DeliveryTexts& t = Strings::of(this).delivery();
    return confirmed(askChoice(this, ChoiceDialog{.key = QStringLiteral("branchPointConfirm"),
                                                  .title = t.moveBranchPointQuestion(),
                                                  .text = t.moveBranchPointText(),
                                                  .actions = {{.label = TabroStrings::of(this).cancel(),
                                                               .key = QStringLiteral("branchPointCancel"),
                                                               .answer = QStringLiteral("cancel")},
                                                              {.label = t.moveButton(),
                                                               .key = QStringLiteral("branchPointOk"),
                                                               .answer = QStringLiteral("move"),
                                                               .filled = true}}}));
}

void ZoneEditorScreen::_branchPointMoved() {
    MessageArea* area = MessageArea::of(_say());
    if (!area)
        return;
    area->hideMessage();
    const QPointer<ZoneEditorScreen> editor(this);
    area->showMessage(PageMessage{.text = Strings::of(this).delivery().pointMoved(),
                                  .key = QStringLiteral("branchPointMoved"),
                                  .duration = std::nullopt,
                                  .actionLabel = Strings::of(this).delivery().undo(),
                                  .actionKey = QStringLiteral("branchPointUndo"),
                                  .onAction =
                                      [editor] {
                                          if (editor)
                                              editor->_undoStep();
                                      }});
}

void ZoneEditorScreen::_startDraw(const Zone& zone) {
    _mode = ZoneEditMode::draw;
    _drawZoneId = zone.id;
    _draft.clear();
    _draftRedo.clear();
    _rebuild();
}

void ZoneEditorScreen::_finishDrawing() {
    const DeliveryTexts& t = Strings::of(this).delivery();
    if (_draft.size() < 3) {
        _complain(t.threePoints());
        return;
    }
    if (_checkingBorder())
        return;
    _checkBorder(
        _draft, [this] { _finishDraw(); },
        [this] { _complain(Strings::of(this).delivery().selfCrossingDraw()); });
}
