#pragma once
// What the zone editor edits, apart from its widgets: the working areas and branch point, the
// content as last loaded or saved, the step history, the mode, the draft of a new area and the
// drag of a handle. The page drives it and rebuilds after each change (_rebuild).

#include "state/delivery/zone_records.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// One state of the editable content. An area is never changed once it is in the working list
// (an edit puts a new area in its place), so snapshots share areas and a snapshot copies only
// the list.
struct ZoneSnap {
    QList<ZoneArea> areas;
    std::optional<GeoPoint> point;
};

enum class ZoneEditMode { view, draw, branchPoint, borders, importPreview };

// One drag in progress: a vertex of an area, or the branch point.
struct ZoneHold {
    int area = -1;
    int vertex = -1;
    bool branch = false;

    static ZoneHold branchPoint() { return {.area = -1, .vertex = -1, .branch = true}; }
    bool operator==(const ZoneHold&) const = default;
};

// One polygon read from a zone file, as the import preview offers it.
struct ZonePreviewItem {
    ParsedPolygon polygon;
    bool include = false;
    std::optional<QString> zoneId;
    bool create = false;
    QString name;
    QString fee;

    // A line as the file gives it: matched lines and proposals ticked, a line with a problem not.
    static ZonePreviewItem of(const ParsedPolygon& polygon);
    // Ticked, usable and with a zone to go to (an existing one or one to create).
    bool ready() const { return include && !polygon.problem && (zoneId || create); }
};

// Equal within 1e-9 degrees in both coordinates; none equals only none, and a difference that
// is not a number is a difference.
bool _samePoint(const std::optional<GeoPoint>& a, const std::optional<GeoPoint>& b);
// The same areas in the same order, each with the same zone and the same points from the same
// start vertex (by _samePoint).
bool _sameAreas(const QList<ZoneArea>& a, const QList<ZoneArea>& b);

class ZoneEditorScreenState {
public:
    virtual ~ZoneEditorScreenState() = default;

    // How a drag ended (the page checks the border or asks what follows).
    enum class HoldEnd { nothing, moved, branchMoved };
    // Why a draft cannot become an area yet (its border the page checks first).
    enum class DraftRefusal { tooFew };
    // Why a vertex cannot go (its border the page checks first).
    enum class VertexRefusal { tooFew };

    std::optional<DeliveryMap> _map;
    QList<ZoneArea> _areas;
    std::optional<GeoPoint> _branchPoint;
    ZoneSnap _saved;
    QList<ZoneSnap> _undoStack;
    QList<ZoneSnap> _redoStack;
    ZoneEditMode _mode = ZoneEditMode::view;
    std::optional<QString> _drawZoneId;
    QList<GeoPoint> _draft;
    QList<GeoPoint> _draftRedo;
    QList<ZonePreviewItem> _preview;
    std::optional<GeoPoint> _filePoint;
    std::optional<QString> _fileName;
    bool _useFilePoint = false;
    std::optional<ZoneHold> _hold;
    std::optional<ZoneSnap> _holdStart;
    std::optional<GeoPoint> _insertAt;

    // A border is being checked off the window's thread: the content holds still meanwhile
    // (no drag, no step, no draft point), so the answer finds it as it was asked about.
    virtual bool _checkingBorder() const { return false; }
    ZoneSnap _now() const { return {.areas = _areas, .point = _branchPoint}; }
    // The colour a preview line is shown in: its own, else its zone's; none for grey.
    std::optional<QString> _previewColor(const ZonePreviewItem& item) const;
    bool _dirty() const;
    bool _editable() const { return _map && _map->editable; }

    // The whole map from the server: content, saved snapshot, no history, no draft, view mode.
    virtual void _take(const DeliveryMap& map);
    void _apply(const ZoneSnap& snap);
    // One recorded change: the content before it goes onto the undo list.
    void _step(const std::function<void()>& change);
    bool _canUndo() const;
    bool _canRedo() const;
    void _undoStep();
    void _redoStep();
    // Back to view: the draft and the preview go, the content and the history stay.
    void _exitMode();

    // Drags. A drag starts only for the primary button alone and when none is under way.
    bool _startHold(Qt::MouseButtons buttons, ZoneHold hold, std::optional<GeoPoint> insertAt = std::nullopt);
    // The handle to the point; false when no drag is under way or the point is unknown.
    bool _moveHold(std::optional<GeoPoint> point);
    // Ends the drag; start is the content before it, for the page to record or go back to.
    HoldEnd _endHold(ZoneSnap& start);
    // The start of an ended drag as one step.
    void _record(const ZoneSnap& start);

    // Taps in the draw mode: one more draft point (none while a border is checked).
    void _addDraftPoint(GeoPoint point);
    // The draft as a new area of the drawn zone, one step, back to view; or why not.
    std::optional<DraftRefusal> _finishDraw();
    // Why the vertex cannot go, or none; tooFew also for a place that is no longer there.
    std::optional<VertexRefusal> _vertexRefusal(int area, int vertex) const;
    // The area's points without the vertex.
    QList<GeoPoint> _withoutVertex(int area, int vertex) const;
    void _deleteVertex(int area, int vertex);

protected:
    // The state changed: the page shows it again.
    virtual void _rebuild() {}
    // Only the dragged area or point moved: the page may show just that.
    virtual void _dragged() { _rebuild(); }
};
