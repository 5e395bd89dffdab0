#pragma once
// The delivery zones of the current branch on its tile map: the areas of the zones and the
// branch point, edited on the map step by step with undo and redo, and saved in one go (with a
// reason when areas changed). Leaving with unsaved changes asks first.

#include "ui/app_screen.h"
#include "ui/common/leave_guard.h"
#include "ui/delivery/zone_editor_chrome.h"
#include "ui/delivery/zone_editor_panel.h"
#include "ui/delivery/zone_editor_state.h"
#include "ui/delivery/zone_geometry.h"
#include "ui/delivery/zone_map_layers.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <optional>

class MapCopyright;
class QPushButton;
class QStackedLayout;
class PageLoading;
class TabroMapView;
class TabroSelect;
class ZoneImportPreview;
struct TabroMapMarker;
struct TabroMapPolygon;
struct TabroMarkerPointer;

class ZoneEditorScreen;
struct Zone;

// The zone calls of the editor beside the map's save: the zone terms and order dialogs, and
// switching a zone on or off with a reason; what they change is loaded again after them.
class ZoneEditorZoneCalls {
public:
    explicit ZoneEditorZoneCalls(ZoneEditorScreen& screen) : _s(screen) {}

    void newZone();
    void editZone(const Zone& zone);
    void orderZones();
    // Refused while the map has unsaved changes.
    void switchZone(const Zone& zone, bool on);

private:
    ZoneEditorScreen& _s;
};

class ZoneEditorScreen : public AppScreen, public ZoneEditorScreenState {
    Q_OBJECT
public:
    ZoneEditorScreen(BusinessController& controller, std::optional<QString> branchId,
                     QWidget* parent = nullptr);
    ~ZoneEditorScreen() override;
    const std::optional<QString>& branchId() const { return _branchId; }

    // Content.
    void _load();
    QCoro::Task<void> _reloadZones();
    QCoro::Task<bool> _save();
    QCoro::Task<bool> _confirmLeave();
    // Where the editor's messages and guarded failures show: the map's own message area in the
    // wide layout, else the page.
    QWidget* _say();

    // The page.
    void _fitTo(const QList<GeoPoint>& points);
    TabroMapView* mapView() const { return _mapView; }

    // Editing.
    void _tap(GeoPoint point);
    std::optional<GeoPoint> _pointAt(QPointF position) const;
    void _askDeleteVertex(int area, int vertex);
    bool _checkingBorder() const override;
    void _moveBranchPoint(GeoPoint point);
    QCoro::Task<bool> _confirmBranchPoint();
    void _branchPointMoved();
    void _startDraw(const Zone& zone);
    void _finishDrawing();
    // The layers in their order, as the map shows them now.
    QList<TabroMapPolygon> _polygons() const;
    QList<TabroMapMarker> _markers();
    void _take(const DeliveryMap& map) override;
    // The map as the user may work it: editable only with the right to change zones.
    DeliveryMap _offered(DeliveryMap map);

    // Zone files: the dialog and the parse up to the preview, the preview in place of the side
    // panel, and taking its ready lines in.
    void _importFile();
    // More points in a border of the file and it is not offered.
    qsizetype _maxFileBorderPoints = kMaxFileBorderPoints;
    ZoneImportPreview* _previewPanel(QWidget* parent);
    void _applyImport();
    // Removes the area at that position of _areas as one step.
    void _removeArea(int index);

protected:
    void _rebuild() override;
    void _dragged() override;
    void apply() override;
    void widthChanged(WidthClass now) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ZoneEditorZoneCalls;

    void _makeMapView(const DeliveryMap& map);
    void _buildPage();
    void _refreshChrome();
    void _refreshPanel();
    void _refreshMap();
    void _placeOverMap();
    void _endDrag();
    // The border checked off the window's thread, then clear() or crossing() on it.
    void _checkBorder(QList<GeoPoint> border, std::function<void()> clear, std::function<void()> crossing);
    bool _dirtyWhileDragged();
    void _complain(const QString& text);

    std::optional<QString> _branchId;
    LeaveCheck _leaveCheck;
    QStackedLayout* _stack = nullptr;
    PageLoading* _loading = nullptr;
    QWidget* _page = nullptr;
    std::optional<bool> _builtWide;
    // The map box (_mapKey) and the column that holds the mode card over it (_scaffoldKey in
    // the wide layout).
    QWidget* _mapBox = nullptr;
    QWidget* _mapColumn = nullptr;
    QWidget* _mapFrame = nullptr;
    TabroMapView* _mapView = nullptr;
    MapCopyright* _copyright = nullptr;
    QPointer<QWidget> _floating;
    ZoneEditorChrome _chrome;
    ZoneEditorPanel _side;
    ZoneMapLayers _layers;
    ZoneEditorZoneCalls _zones{*this};
    bool _shownDirty = false;
    // During a drag: whether all but what it moves differs from the saved content, for the drag
    // it was worked out for (the rest does not change while the drag lives).
    std::optional<std::pair<ZoneHold, bool>> _restDirty;
    QPointer<QObject> _scope;
    // A new file preview: the panel makes the preview again.
    int _previewGeneration = 0;
    void _refreshPreview();
};
