/*
 * Holds the editor's content and its editing rules without touching a widget: areas and branch
 * point, the last saved snapshot, undo and redo, the border being drawn and the drag under way. A
 * finished change goes through _step(), which keeps the content from before it. A drag instead
 * takes its snapshot in _startHold(), changes the content in _moveHold() and hands the snapshot
 * back from _endHold(), to be kept with _record(). Drawing has its own pair of stacks for single
 * points, and the mode decides which pair undo and redo use.
 */
#include "ui/delivery/zone_editor_state.h"

#include <algorithm>
#include <cmath>

namespace {
// In degrees: 1e-9 of latitude is about a tenth of a millimetre on the ground, so only rounding is
// evened out and no visible move is lost.
constexpr double kSame = 1e-9;

// A NaN difference fails the comparison, so it counts as a change.
bool near(double a, double b) {
    return std::abs(a - b) < kSame;
}

bool samePoints(const GeoPoint& a, const GeoPoint& b) {
    return near(a.lat, b.lat) && near(a.lng, b.lng);
}
} // namespace

// Two missing points are the same; a missing and a given one differ.
bool _samePoint(const std::optional<GeoPoint>& a, const std::optional<GeoPoint>& b) {
    if (!a || !b)
        return !a && !b;
    return samePoints(*a, *b);
}

// Compares position by position, so order counts: the same triangle listed as A, B, C and as B, C,
// A is a change, and so are two areas that swapped places.
bool _sameAreas(const QList<ZoneArea>& a, const QList<ZoneArea>& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const ZoneArea& x = a[i];
        const ZoneArea& y = b[i];
        if (x.zoneId != y.zoneId || x.polygon.size() != y.polygon.size())
            return false;
        const GeoPoint* p = x.polygon.constData();
        const GeoPoint* q = y.polygon.constData();
        for (qsizetype k = 0; k < x.polygon.size(); ++k)
            if (!samePoints(p[k], q[k]))
                return false;
    }
    return true;
}

ZonePreviewItem ZonePreviewItem::of(const ParsedPolygon& polygon) {
    ZonePreviewItem item{.polygon = polygon, .zoneId = polygon.zoneId};
    // A known zone wins over a new one. A line is ticked beforehand only if it has no problem and
    // somewhere to go, a known zone or one to be made.
    item.create = !polygon.zoneId && polygon.newZone;
    item.include = !polygon.problem && (polygon.zoneId || item.create);
    item.name = polygon.newZone ? polygon.newZone->name : polygon.name;
    // The new zone's fee comes first, then the one given with the polygon, then an empty text.
    item.fee =
        polygon.newZone && polygon.newZone->fee ? *polygon.newZone->fee : polygon.fee.value_or(QString());
    return item;
}

std::optional<QString> ZoneEditorScreenState::_previewColor(const ZonePreviewItem& item) const {
    if (item.polygon.color)
        return item.polygon.color;
    if (item.zoneId && _map)
        if (const std::optional<Zone> zone = _map->zone(*item.zoneId))
            return zone->color;
    return std::nullopt;
}

// Compares content rather than counting steps, so a corner moved away and back leaves nothing to
// save, even with steps on the undo stack.
bool ZoneEditorScreenState::_dirty() const {
    return !_sameAreas(_areas, _saved.areas) || !_samePoint(_branchPoint, _saved.point);
}

void ZoneEditorScreenState::_take(const DeliveryMap& map) {
    _map = map;
    _areas = map.areas;
    _branchPoint = map.center;
    // Has to follow the two lines above, as the snapshot is of the areas and the point just set.
    _saved = _now();
    _undoStack.clear();
    _redoStack.clear();
    _draft.clear();
    _draftRedo.clear();
    _mode = ZoneEditMode::view;
    _preview.clear();
    _filePoint.reset();
    _hold.reset();
    _holdStart.reset();
    _insertAt.reset();
    _rebuild();
}

// Neither keeps an undo step nor rebuilds; both are left to the caller.
void ZoneEditorScreenState::_apply(const ZoneSnap& snap) {
    _areas = snap.areas;
    _branchPoint = snap.point;
}

// The snapshot is taken before change() runs. The redo steps go because they lead on from content
// that no longer follows: after A, B and an undo to A, a new step to C makes B unreachable.
void ZoneEditorScreenState::_step(const std::function<void()>& change) {
    _undoStack.append(_now());
    _redoStack.clear();
    change();
    _rebuild();
}

// During a drag or a border check the content is not settled, and an undo would slip in between
// the drag's start snapshot and its recording.
bool ZoneEditorScreenState::_canUndo() const {
    if (_hold || _checkingBorder())
        return false;
    return _mode == ZoneEditMode::draw ? !_draft.isEmpty() : !_undoStack.isEmpty();
}

bool ZoneEditorScreenState::_canRedo() const {
    if (_hold || _checkingBorder())
        return false;
    return _mode == ZoneEditMode::draw ? !_draftRedo.isEmpty() : !_redoStack.isEmpty();
}

void ZoneEditorScreenState::_undoStep() {
    if (!_canUndo())
        return;
    if (_mode == ZoneEditMode::draw) {
        _draftRedo.append(_draft.takeLast());
    } else {
        // The present content must be kept before _apply() overwrites it. With S0 and S1 on the
        // undo stack and S2 shown, this shows S1 and leaves S2 to redo.
        _redoStack.append(_now());
        _apply(_undoStack.takeLast());
    }
    _rebuild();
}

void ZoneEditorScreenState::_redoStep() {
    if (!_canRedo())
        return;
    if (_mode == ZoneEditMode::draw) {
        _draft.append(_draftRedo.takeLast());
    } else {
        // Not done through _step(), which would clear the redo stack that is being walked.
        _undoStack.append(_now());
        _apply(_redoStack.takeLast());
    }
    _rebuild();
}

// Drops the draft and the file preview, but no finished change: the areas, the point and their
// undo steps stay.
void ZoneEditorScreenState::_exitMode() {
    _mode = ZoneEditMode::view;
    _draft.clear();
    _draftRedo.clear();
    _preview.clear();
    _filePoint.reset();
    _rebuild();
}

bool ZoneEditorScreenState::_startHold(Qt::MouseButtons buttons, ZoneHold hold,
                                       std::optional<GeoPoint> insertAt) {
    // The value is the set of buttons held, so left together with right is refused too.
    if (buttons != Qt::LeftButton || _hold || _checkingBorder())
        return false;
    if (!hold.branch && (hold.area < 0 || hold.area >= _areas.size()))
        return false;
    _holdStart = _now();
    // A new corner is only remembered here and put in by the first move, so a press without a move
    // adds nothing.
    _insertAt = insertAt;
    _hold = hold;
    _rebuild();
    return true;
}

bool ZoneEditorScreenState::_moveHold(std::optional<GeoPoint> point) {
    if (!_hold || !point)
        return false;
    if (_hold->branch) {
        _branchPoint = *point;
    } else {
        if (_hold->area >= _areas.size())
            return false;
        const ZoneArea& area = _areas[_hold->area];
        QList<GeoPoint> points = area.polygon;
        if (_insertAt) {
            // The corner goes in before the one now at that index, or at the end: with four
            // corners, index 4 appends and is then valid below. Clearing _insertAt makes later
            // moves shift this corner instead of adding more.
            points.insert(std::clamp<qsizetype>(_hold->vertex, 0, points.size()), *_insertAt);
            _insertAt.reset();
        }
        if (_hold->vertex < 0 || _hold->vertex >= points.size())
            return false;
        points[_hold->vertex] = *point;
        _areas[_hold->area] = ZoneArea{.zoneId = area.zoneId, .polygon = std::move(points)};
    }
    _dragged();
    return true;
}

// Ends the drag but keeps no undo step: the caller gets the content from before it in start, and
// the result says what moved, if anything.
ZoneEditorScreenState::HoldEnd ZoneEditorScreenState::_endHold(ZoneSnap& start) {
    if (!_hold || !_holdStart)
        return HoldEnd::nothing;
    const ZoneHold hold = *_hold;
    start = *_holdStart;
    const bool changed = !_sameAreas(_areas, start.areas) || !_samePoint(_branchPoint, start.point);
    // A vertex dragged onto its neighbour is one vertex, not a side of no length.
    if (!hold.branch && hold.area >= 0 && hold.area < _areas.size()) {
        QList<GeoPoint> kept = withoutRepeats(_areas[hold.area].polygon);
        // A border needs three corners. A square with one corner dropped on its neighbour becomes
        // a triangle, while a triangle treated so would have two left and keeps its points.
        if (kept.size() >= 3 && kept.size() < _areas[hold.area].polygon.size())
            _areas[hold.area] = ZoneArea{.zoneId = _areas[hold.area].zoneId, .polygon = std::move(kept)};
    }
    // Cleared before the rebuild, so that the page is drawn with no drag under way.
    _hold.reset();
    _holdStart.reset();
    _insertAt.reset();
    _rebuild();
    if (!changed)
        return HoldEnd::nothing;
    return hold.branch ? HoldEnd::branchMoved : HoldEnd::moved;
}

// The counterpart of _step() for a change already made: the snapshot comes from the caller, as the
// content from before is no longer here.
void ZoneEditorScreenState::_record(const ZoneSnap& start) {
    _undoStack.append(start);
    _redoStack.clear();
    _rebuild();
}

void ZoneEditorScreenState::_addDraftPoint(GeoPoint point) {
    // A double click places its point once.
    if (_checkingBorder() || (!_draft.isEmpty() && writtenAlike(_draft.last(), point)))
        return;
    _draft.append(point);
    _draftRedo.clear();
    _rebuild();
}

std::optional<ZoneEditorScreenState::DraftRefusal> ZoneEditorScreenState::_finishDraw() {
    // Repeats go before the count, so three taps with two on one spot are too few. A refusal
    // leaves the draft as it is, and drawing can go on.
    const QList<GeoPoint> border = withoutRepeats(_draft);
    if (border.size() < 3)
        return DraftRefusal::tooFew;
    const ZoneArea area{.zoneId = _drawZoneId.value_or(QString()), .polygon = border};
    // Snapshots hold no draft, so undoing this step removes the whole area and does not return to
    // drawing.
    _step([this, &area] {
        _areas.append(area);
        _draft.clear();
        _draftRedo.clear();
        _mode = ZoneEditMode::view;
    });
    return std::nullopt;
}

// Four corners may lose one, three may not. An index out of range gets the same refusal, and the
// area is checked first because its polygon is read next.
std::optional<ZoneEditorScreenState::VertexRefusal> ZoneEditorScreenState::_vertexRefusal(int area,
                                                                                          int vertex) const {
    if (area < 0 || area >= _areas.size() || _areas[area].polygon.size() <= 3)
        return VertexRefusal::tooFew;
    if (vertex < 0 || vertex >= _areas[area].polygon.size())
        return VertexRefusal::tooFew;
    return std::nullopt;
}

// Checks no index itself; _vertexRefusal() must have let the pair through.
QList<GeoPoint> ZoneEditorScreenState::_withoutVertex(int area, int vertex) const {
    QList<GeoPoint> points = _areas[area].polygon;
    points.removeAt(vertex);
    return points;
}

void ZoneEditorScreenState::_deleteVertex(int area, int vertex) {
    if (_vertexRefusal(area, vertex))
        return;
    const ZoneArea replaced{.zoneId = _areas[area].zoneId, .polygon = _withoutVertex(area, vertex)};
    _step([this, area, &replaced] { _areas[area] = replaced; });
}
