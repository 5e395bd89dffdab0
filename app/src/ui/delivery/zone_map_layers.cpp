/*
 * Turns the zone editor's state into the polygons and markers its map draws, and keeps a drag
 * cheap by moving a few of them in place. The state is read only; presses and moves go out through
 * the hooks. Marker order is fixed: draft points, then for every area its midpoints followed by
 * its vertices, then the branch point, then the file's point. markers() notes where those groups
 * start, and moveHeld() counts from the notes, so the view must be showing the lists of the latest
 * markers() and polygons() calls when a drag moves.
 */
#include "ui/delivery/zone_map_layers.h"

#include "theme/tabro_icon.h"
#include "ui/delivery/zone_colors.h"

#include <QPainter>
#include <QPixmap>

#include <map>
#include <tuple>

namespace {
QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(float(opacity));
    return color;
}

// Side k runs from point k to the next one, and the last side wraps round to point 0: with four
// points, side 3 lies between points 3 and 0. The list must not be empty, as its size is the
// divisor.
GeoPoint midpoint(const QList<GeoPoint>& points, int side) {
    const GeoPoint& a = points[side];
    const GeoPoint& b = points[(side + 1) % points.size()];
    return {.lat = (a.lat + b.lat) / 2, .lng = (a.lng + b.lng) / 2};
}

// A circle of the diameter centred in the box, with its border: drawn once into a picture per
// look, so that thousands of handles paint as copies of it.
void paintDisc(QPainter& painter, const QRectF& box, double diameter, const QColor& fill,
               const QPen& border) {
    // The screen's pixel ratio is part of the key, so a window on a denser screen gets its own
    // sharp picture instead of a stretched one.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    using Look = std::tuple<int, QRgb, QRgb, int, int>;
    // Sizes go into the key as whole quarters and the ratio as hundredths, so that near-equal
    // floating values meet in one entry: diameter 12 gives 48, border 2 gives 8, ratio 1.5 gives
    // 150.
    const Look key{int(diameter * 4), fill.rgba(), border.color().rgba(), int(border.widthF() * 4),
                   int(ratio * 100)};
    static std::map<Look, QPixmap> pictures;
    // A look not met before gets a null picture here, which is the sign below that it has still to
    // be drawn.
    QPixmap& picture = pictures[key];
    // The pen straddles the outline, adding half its width on both sides; the other 2 leave one
    // pixel all round for the smoothed edge. Diameter 12 with border 2 gives a side of 16.
    const double side = diameter + border.widthF() + 2;
    if (picture.isNull()) {
        // The picture holds side times ratio real pixels, yet once its ratio is set the drawing
        // below works in the same logical units as the caller.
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

// Areas come first and in reverse, so area a of n stands at index n - 1 - a; moveHeld() replaces a
// dragged area by that index. Anything added before the areas would break it.
QList<TabroMapPolygon> ZoneMapLayers::polygons(const ZoneEditorScreenState& state) {
    QList<TabroMapPolygon> polygons;
    if (!state._map)
        return polygons;
    const bool preview = state._mode == ZoneEditMode::importPreview;
    polygons.reserve(state._areas.size() + state._preview.size() + 1);
    // The first area of the list is painted last, on top.
    for (auto area = state._areas.crbegin(); area != state._areas.crend(); ++area)
        polygons.append(areaPolygon(*state._map, *area, preview));
    if (preview) {
        // Reversed like the areas, so the first polygon of the file ends up above the others.
        for (auto item = state._preview.crbegin(); item != state._preview.crend(); ++item) {
            // Fewer than three points enclose nothing. Skipping them means that positions after
            // the areas do not match positions in the preview list.
            if (item->polygon.polygon.size() < 3)
                continue;
            const QColor color = zoneColor(state._previewColor(*item));
            polygons.append({.points = mapPoints(item->polygon.polygon),
                             .fill = withOpacity(color, item->include ? 0.3 : 0.1),
                             .border = item->include ? QColor(Qt::black) : withOpacity(Qt::black, 0.38),
                             .borderWidth = item->include ? 2.0 : 1.0});
        }
    }
    // Two points are enough here, so the draft's first side shows before there is a surface to
    // fill.
    if (state._mode == ZoneEditMode::draw && state._draft.size() >= 2) {
        const std::optional<Zone> zone =
            state._drawZoneId ? state._map->zone(*state._drawZoneId) : std::nullopt;
        polygons.append({.points = mapPoints(state._draft),
                         .fill = withOpacity(zoneColor(zone ? zone->color : std::nullopt), 0.3),
                         .border = Qt::black,
                         .borderWidth = 2});
    }
    return polygons;
}

// Rebuilds the whole list and the positions noted for moveHeld(), which hold for this list alone.
QList<TabroMapMarker> ZoneMapLayers::markers(const ZoneEditorScreenState& state, const Hooks& hooks) {
    QList<TabroMapMarker> markers;
    _handlesAt.clear();
    _branchMarkerAt = -1;
    // The draft's points come before any handle, so they push the first area's start along: three
    // draft points make it 3.
    for (const GeoPoint& point : std::as_const(state._draft))
        markers.append(
            {.point = onMap(point),
             .size = {14, 14},
             .paint = [](QPainter& painter,
                         const QRectF& box) { paintDisc(painter, box, 12, Qt::black, QPen(Qt::white, 2)); },
             .passive = true});
    // The closures below keep copies of the hooks, as the markers are used after this call has
    // returned and the reference may be gone by then.
    const auto move = hooks.move;
    // Letting go passes a pointer that the end hook does not take, hence the wrapper; cancelling
    // passes none and uses the hook as it is.
    const auto end = [end = hooks.end](const TabroMarkerPointer&) { end(); };
    const auto cancel = hooks.end;
    if (state._mode == ZoneEditMode::borders) {
        for (int a = 0; a < state._areas.size(); ++a) {
            // Noted for an area without points too, so that the index in this list stays the
            // area's index.
            _handlesAt.append(int(markers.size()));
            const QList<GeoPoint>& points = state._areas[a].polygon;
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
                                    [down = hooks.down, a, k, mid](const TabroMarkerPointer& pointer) {
                                        // The midpoint of side k stands for a new vertex between k
                                        // and k + 1, so it is held as k + 1; on the last side of
                                        // four that is 4, the end of the list. The third argument
                                        // is the place of the new vertex, which a vertex handle
                                        // leaves empty.
                                        down(pointer, ZoneHold{.area = a, .vertex = k + 1}, mid);
                                    },
                                .onMove = move,
                                .onUp = end,
                                .onCancel = cancel});
            }
            for (int v = 0; v < n; ++v) {
                // Settled while the list is built: the larger red look appears or goes when the
                // markers are made again, not through moveHeld().
                const bool dragged = state._hold && *state._hold == ZoneHold{.area = a, .vertex = v};
                markers.append(
                    {.point = onMap(points[v]),
                     .size = {28, 28},
                     .key = QStringLiteral("vertex-%1-%2").arg(a).arg(v),
                     .cursor = Qt::OpenHandCursor,
                     .paint =
                         [dragged](QPainter& painter, const QRectF& box) {
                             paintDisc(painter, box, dragged ? 20 : 16,
                                       dragged ? QColor(0xD3, 0x2F, 0x2F) : Qt::black, QPen(Qt::white, 2));
                         },
                     .onDown =
                         [down = hooks.down, a, v](const TabroMarkerPointer& pointer) {
                             down(pointer, ZoneHold{.area = a, .vertex = v}, std::nullopt);
                         },
                     .onMove = move,
                     .onUp = end,
                     .onCancel = cancel,
                     .onSecondaryTap = [ask = hooks.askDelete, a,
                                        v](const TabroMarkerPointer&) { ask(a, v); },
                     .onLongPress = [ask = hooks.askDelete, a, v](const TabroMarkerPointer&) { ask(a, v); }});
            }
        }
    }
    const auto storeMarker = [](const GeoPoint& point) {
        return TabroMapMarker{
            .point = onMap(point), .size = {40, 40}, .paint = [](QPainter& painter, const QRectF& box) {
                const QRectF icon(box.center() - QPointF(14, 14), QSizeF(28, 28));
                TabroIcon::named(u"store").paint(painter, icon, withOpacity(Qt::black, 0.87));
            }};
    };
    if (state._branchPoint) {
        TabroMapMarker marker = storeMarker(*state._branchPoint);
        marker.key = QStringLiteral("branchPoint");
        if (state._mode == ZoneEditMode::borders) {
            marker.cursor = Qt::OpenHandCursor;
            marker.onDown = [down = hooks.down](const TabroMarkerPointer& pointer) {
                down(pointer, ZoneHold::branchPoint(), std::nullopt);
            };
            marker.onMove = move;
            marker.onUp = end;
            marker.onCancel = cancel;
        } else {
            marker.passive = true;
        }
        // Taken before the append, so it is the marker's own index. moveHeld() also reads it as
        // the end of the last area's handles.
        _branchMarkerAt = int(markers.size());
        markers.append(marker);
    }
    // Comes last and outside border editing, so it never shifts the positions a drag relies on.
    if (state._mode == ZoneEditMode::importPreview && state._filePoint && state._useFilePoint) {
        TabroMapMarker marker = storeMarker(*state._filePoint);
        marker.key = QStringLiteral("filePoint");
        marker.passive = true;
        markers.append(marker);
    }
    return markers;
}

bool ZoneMapLayers::moveHeld(TabroMapView& view, const ZoneEditorScreenState& state) const {
    if (!state._hold || !state._map)
        return false;
    if (state._hold->branch) {
        if (_branchMarkerAt >= 0 && state._branchPoint)
            view.moveMarker(_branchMarkerAt, onMap(*state._branchPoint));
    } else {
        const int a = state._hold->area;
        const QList<GeoPoint>& points = state._areas[a].polygon;
        const int n = int(points.size());
        const int start = _handlesAt.value(a, -1);
        // The handles end where the next area's begin, or at the branch marker, or at the end of
        // the list. With areas of 4 and 5 points and the branch marker at 18, area 1 runs from 8
        // to 18, which is 2 * 5; once it has a sixth point, 12 no longer fits and the caller must
        // set the layers anew.
        const int next = a + 1 < _handlesAt.size()
                             ? _handlesAt[a + 1]
                             : (_branchMarkerAt >= 0 ? _branchMarkerAt : int(view.markers().size()));
        // A midpoint's vertex came in: every handle after it moves up one place.
        if (start < 0 || next - start != 2 * n)
            return false;
        view.setPolygon(int(state._areas.size()) - 1 - a, areaPolygon(*state._map, state._areas[a], false));
        const int v = state._hold->vertex;
        // Vertices follow the n midpoints, hence start + n + v. The sides that change are v, which
        // starts at the vertex, and the one before it, which ends there.
        view.moveMarker(start + n + v, onMap(points[v]));
        view.moveMarker(start + v, onMap(midpoint(points, v)));
        // Adding n keeps the remainder from going negative: for vertex 0 of 4 it gives side 3.
        const int before = (v + n - 1) % n;
        view.moveMarker(start + before, onMap(midpoint(points, before)));
    }
    return true;
}
