// The zone editor's map: the view, and the editing done on it (drags, taps, the branch point,
// the draft); what it shows comes from ZoneMapLayers.
#include "ui/delivery/zone_editor_screen.h"

#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "ui/common/message_area.h"
#include "ui/delivery/map_copyright.h"
#include "ui/delivery/map_projection.h"
#include "ui/delivery/map_tiles.h"
#include "ui/delivery/zone_editor_parts.h"
#include "ui/delivery/zone_geometry.h"
#include "widgets/map_view.h"

namespace {
const QString kDeleteVertex = QStringLiteral("deleteVertex");
// _checkingBorder asks about this same key, so a check must be started under it to be seen as
// running.
const QString kBorderCheck = QStringLiteral("borderCheck");
const QString kBranchDrag = QStringLiteral("branchPointDrag");
const QString kBranchTap = QStringLiteral("branchPointTap");
} // namespace

void ZoneEditorScreen::_makeMapView(const DeliveryMap& map) {
    // The stored view wins over the centre. With neither of them the map opens on a default
    // GeoPoint at zoom 2 instead of 11.5.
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
        // Keeps 8 pixels from the top and right edges. In a box 600 wide, a widget 120 wide starts
        // at x = 472.
        _floating->setGeometry(box.width() - 8 - size.width(), 8, size.width(), size.height());
        _floating->raise();
    }
    const QSize label = _copyright->sizeHint();
    _copyright->setGeometry(box.width() - label.width(), box.height() - label.height(), label.width(),
                            label.height());
    _copyright->raise();
}

QList<TabroMapPolygon> ZoneEditorScreen::_polygons() const {
    return ZoneMapLayers::polygons(*this);
}

// Hands the whole picture to the view again. Until both the view and the map data exist there is
// nothing to show, and the call does nothing.
void ZoneEditorScreen::_refreshMap() {
    if (!_mapView || !_map)
        return;
    _mapView->setPolygons(_polygons());
    _mapView->setMarkers(_markers());
    // While something is held the map's own gestures are off, so that the pointer drags the held
    // thing and not the map under it.
    _mapView->setGesturesEnabled(!_hold);
}

// Ties the markers to the drag methods: down begins a hold, move passes on the point under the
// pointer, and end goes to _endDrag, which decides whether the move stands. The callbacks capture
// this screen, so they must not run after it is gone.
QList<TabroMapMarker> ZoneEditorScreen::_markers() {
    return _layers.markers(
        *this, {.down = [this](const TabroMarkerPointer& pointer, ZoneHold hold,
                               std::optional<GeoPoint> insertAt) { _startHold(pointer.buttons, hold, insertAt); },
                .move = [this](const TabroMarkerPointer& pointer) { _moveHold(_pointAt(pointer.position)); },
                .end = [this] { _endDrag(); },
                .askDelete = [this](int area, int vertex) { _askDeleteVertex(area, vertex); }});
}

// Follows a drag with as little work as possible. Without a hold, a view or a map, or outside the
// borders mode, it falls back to a full rebuild.
void ZoneEditorScreen::_dragged() {
    if (!_hold || !_mapView || !_map || _mode != ZoneEditMode::borders) {
        _rebuild();
        return;
    }
    // When the layers can't move the held thing in place, all polygons and markers are set again.
    if (!_layers.moveHeld(*_mapView, *this))
        _refreshMap();
    // The chrome is refreshed only when the answer differs from the one it shows, not on each
    // pointer move.
    if (_dirtyWhileDragged() != _shownDirty)
        _refreshChrome();
}

// Gives the dirty answer during a drag without comparing everything on each move. What is not held
// is compared with the saved content once per hold and kept in _restDirty; after that only the
// held area or branch point is compared. With 12 areas and area 3 held, later calls compare area 3
// alone. This relies on nothing but the held thing changing while the hold lasts.
bool ZoneEditorScreen::_dirtyWhileDragged() {
    if (!_hold)
        return _dirty();
    const ZoneHold hold = *_hold;
    const qsizetype n = _areas.size();
    if (!_restDirty || _restDirty->first != hold) {
        // A different number of areas settles the answer at once, and it also keeps the loop below
        // from indexing past the end of the saved areas.
        bool rest = n != _saved.areas.size() || (!hold.branch && !_samePoint(_branchPoint, _saved.point));
        // The loop stops at the first difference. It passes over the held area, but when the
        // branch point is held no area is skipped.
        for (qsizetype i = 0; !rest && i < n; ++i)
            rest = !(hold.branch ? false : i == hold.area) && !_sameAreas({_areas[i]}, {_saved.areas[i]});
        _restDirty = std::pair(hold, rest);
    }
    if (_restDirty->second)
        return true;
    if (hold.branch)
        return !_samePoint(_branchPoint, _saved.point);
    // Reached only when the rest matches, so both lists have the same length and the held index
    // fits the saved one too.
    return !_sameAreas({_areas[hold.area]}, {_saved.areas[hold.area]});
}

// Turns a position in the view into a geographic point. A view that is missing, hidden or without
// size gives nullopt, so _moveHold must cope with having no point.
std::optional<GeoPoint> ZoneEditorScreen::_pointAt(QPointF position) const {
    if (!_mapView || !_mapView->isVisible() || _mapView->width() <= 0 || _mapView->height() <= 0)
        return std::nullopt;
    return fromMap(_mapView->toMapPoint(position));
}

bool ZoneEditorScreen::_checkingBorder() const {
    return calls().busy(kBorderCheck);
}

// Looks for self-crossings off the UI thread and then runs one of the two callbacks. Callers put
// everything that depends on the answer into them, because this method returns before the answer
// is known.
void ZoneEditorScreen::_checkBorder(QList<GeoPoint> border, std::function<void()> clear,
                                    std::function<void()> crossing) {
    calls().run(kBorderCheck, [this, border = std::move(border), clear = std::move(clear),
                               crossing = std::move(crossing)](TabroCallTicket& ticket) -> QCoro::Task<void> {
        _rebuild(); // the content holds still until the answer
        auto checkCall = selfCrossingOffThread({border});
        const QList<bool> crosses = co_await ticket.step(checkCall);
        // One border went in, so its answer is at index 0. An empty answer list reads as false and
        // takes the clear path.
        if (crosses.value(0))
            crossing();
        else
            clear();
    });
}

// Settles a drag by what _endHold reports. The snapshot in start is then used in one of two ways:
// recorded when the move stands, applied again when it is refused.
void ZoneEditorScreen::_endDrag() {
    // Copied before _endHold runs, because the area index is still needed afterwards to find the
    // border to check.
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
        // The point has already moved on the map when the question comes up. Declining therefore
        // has to put the snapshot back, and recording waits for the answer.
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

// Asks before a vertex is deleted, and checks both before and after the question, since the areas
// can change while the dialog is open.
void ZoneEditorScreen::_askDeleteVertex(int area, int vertex) {
    const DeliveryTexts& t = Strings::of(this).delivery();
    if (area < 0 || area >= _areas.size() || vertex < 0 || vertex >= _areas[area].polygon.size())
        return;
    // A border needs three vertices. With four, one may go and three stay; with three, the request
    // ends in a message and no question is asked.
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
        // A dismissed dialog has no value and so differs from "delete". Comparing the data
        // pointers works because QList shares its buffer: asked holds the buffer, so a write to
        // the area's polygon detaches it to a new address. The same held copy keeps the old
        // address from being reused. Equal points in another buffer count as changed too.
        if (answer != QStringLiteral("delete") || area >= _areas.size() ||
            _areas[area].polygon.constData() != asked.polygon.constData())
            co_return;
        if (_vertexRefusal(area, vertex) || _checkingBorder()) {
            _complain(Strings::of(this).delivery().vertexStays());
            co_return;
        }
        // The border is checked as it would be without the vertex, before anything is deleted:
        // joining the two neighbours by a new edge can make the border cross itself.
        _checkBorder(
            _withoutVertex(area, vertex), [this, area, vertex] { _deleteVertex(area, vertex); },
            [this] { _complain(Strings::of(this).delivery().vertexStays()); });
    });
}

// Unlike a drag, a tap moves nothing until the answer is in, so declining needs no restoring and
// leaves the mode as it was.
void ZoneEditorScreen::_moveBranchPoint(GeoPoint point) {
    calls().run(kBranchTap, [this, point](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto confirmCall = _confirmBranchPoint();
        const bool confirmed = co_await ticket.step(confirmCall);
        if (!confirmed)
            co_return;
        // The new point and the return to view mode belong to the same step.
        _step([this, point] {
            _branchPoint = point;
            _mode = ZoneEditMode::view;
        });
        _branchPointMoved();
    });
}

namespace {
// Takes the task by value, so that it lives in this coroutine's frame while it is awaited. A
// dialog closed without an answer compares unequal to "move" and counts as a refusal.
QCoro::Task<bool> confirmed(QCoro::Task<std::optional<QString>> asked) {
    const std::optional<QString> answer = co_await std::move(asked);
    co_return answer == QStringLiteral("move");
}
} // namespace

// Shared by the drag and the tap. It is no coroutine itself: it opens the question and hands the
// waiting to confirmed().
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
    // The message can outlive the editor, so its undo button holds a guarded pointer and does
    // nothing once the editor is gone.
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

// Both the draft and its redo list are emptied, so that no point of an earlier drawing can come
// back into this one.
void ZoneEditorScreen::_startDraw(const Zone& zone) {
    _mode = ZoneEditMode::draw;
    _drawZoneId = zone.id;
    _draft.clear();
    _draftRedo.clear();
    _rebuild();
}

void ZoneEditorScreen::_finishDrawing() {
    const DeliveryTexts& t = Strings::of(this).delivery();
    // The count is taken after repeats are dropped, and the same reduced list is checked below, so
    // repeated taps can't make up the three points.
    if (withoutRepeats(_draft).size() < 3) {
        _complain(t.threePoints());
        return;
    }
    // A check already running will bring its own answer, so a second press is ignored.
    if (_checkingBorder())
        return;
    _checkBorder(
        withoutRepeats(_draft), [this] { _finishDraw(); },
        [this] { _complain(Strings::of(this).delivery().selfCrossingDraw()); });
}
