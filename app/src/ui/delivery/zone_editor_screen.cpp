/*
 * Runs the zone editor's page: it loads the branch's map, lays the page out in a wide or a narrow
 * form around one map box that outlives each form, saves, and asks before unsaved work is left.
 * The content and its editing rules sit in the ZoneEditorScreenState base, whose changes end in
 * _rebuild(); here that refreshes the chrome, the panel and the map, and makes a new page only
 * when the form changed. Server work runs through calls() under string keys. A loaded or saved map
 * comes in through _take(), which starts the editing state afresh, while _reloadZones() replaces
 * _map alone.
 */
#include "state/delivery/delivery_zones_api.h"
#include "ui/delivery/zone_editor_screen.h"

#include "async/awaiters.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/ask_reason.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/offered_action.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/theme_inks.h"
#include "ui/delivery/map_copyright.h"
#include "ui/delivery/map_projection.h"
#include "ui/delivery/map_tiles.h"
#include "ui/delivery/zone_editor_parts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/map_view.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {
// The Save button has a key of its own because its call waits for _save(), which runs under kSave;
// _confirmLeave() waits for it under kLeave in the same way. _refreshChrome() asks about kSave, so
// it sees a save from either side.
const QString kLoad = QStringLiteral("map");
const QString kReload = QStringLiteral("zones");
const QString kSave = QStringLiteral("save");
const QString kSavePress = QStringLiteral("savePress");
const QString kLeave = QStringLiteral("leave");

QCoro::Task<bool> answered(QCoro::Task<bool> given) {
    co_return co_await std::move(given);
}

// For the paths with nothing to ask or to save: QCoro starts a task at once, so this one is
// already finished when it is returned.
QCoro::Task<bool> allowed() {
    co_return true;
}

// A call that ended without a value counts as false, so a save or a leave question that was cut
// short never reads as permission to go.
QCoro::Task<bool> orFalse(QCoro::Task<std::optional<bool>> given) {
    auto valueCall = valueOr(std::move(given), false);
    co_return co_await std::move(valueCall);
}

} // namespace

// The members are made in the order of the header, so _chrome is ready when _side takes it by
// reference. _zones comes after _side: the callbacks that use it may be stored while _side is
// made, but not called yet.
ZoneEditorScreen::ZoneEditorScreen(BusinessController& controller, std::optional<QString> branchId,
                                   QWidget* parent)
    : AppScreen(controller, parent), _branchId(std::move(branchId)),
      _chrome(this, *this,
              {.undo = [this] { _undoStep(); },
               .redo = [this] { _redoStep(); },
               .importFile = [this] { _importFile(); },
               .pointMode =
                   [this] {
                       _mode = ZoneEditMode::branchPoint;
                       _rebuild();
                   },
               .save =
                   [this] {
                       // The answer of _save() is not used here: it tells of a success itself, and
                       // its requests are guarded with _say() as the place for failures.
                       calls().run(kSavePress, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
                           auto saveCall = _save();
                           co_await ticket.step(saveCall);
                       });
                   },
               .finishDraw = [this] { _finishDrawing(); },
               .exitMode = [this] { _exitMode(); }}),
      _side(this, controller, *this, _chrome,
            {.cards = {.edit = [this](const Zone& zone) { _zones.editZone(zone); },
                       .switchTo = [this](const Zone& zone, bool on) { _zones.switchZone(zone, on); },
                       .removeArea = [this](int area) { _removeArea(area); },
                       .draw = [this](const Zone& zone) { _startDraw(zone); }},
             .newZone = [this] { _zones.newZone(); },
             .orderZones = [this] { _zones.orderZones(); },
             .undoAll =
                 [this] {
                     // Going back to the saved content is a step like the others: the edits go
                     // onto the undo stack, and a single undo brings them all back.
                     const ZoneSnap saved = _saved;
                     _step([this, saved] { _apply(saved); });
                 },
             .preview = [this](QWidget* parent) { return _previewPanel(parent); },
             .madeContent = [this] { _refreshChrome(); }}) {
    setObjectName(QStringLiteral("zoneEditorScreen"));
    setFocusPolicy(Qt::ClickFocus);
    _stack = new QStackedLayout(this);
    _stack->setContentsMargins(0, 0, 0, 0);
    // Added first, this is what the stack shows until _take() has a map and a built page to put in
    // its place.
    _loading = new PageLoading(this);
    _stack->addWidget(_loading);
    _chrome.modeCard();
    // The leave check is shared with the guard and can be called after the page has gone. It
    // therefore holds the page weakly, and without a page it lets the user leave.
    const QPointer<ZoneEditorScreen> editor(this);
    _leaveCheck = std::make_shared<const LeaveCheckFn>(
        [editor]() -> QCoro::Task<bool> { return editor ? answered(editor->_confirmLeave()) : allowed(); });
    LeaveGuard::set(_leaveCheck);
    _load();
}

ZoneEditorScreen::~ZoneEditorScreen() {
    LeaveGuard::clear(_leaveCheck);
}

// ---- Content ------------------------------------------------------------------------------------

void ZoneEditorScreen::_load() {
    // Without a map nothing is taken, so the loading view stays current. The request catches the
    // controller's pointer and not the page.
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto mapCall = guard(_say(), [c] { return DeliveryZonesApi(*c).deliveryMap(); });
        const std::optional<DeliveryMap> map = co_await ticket.step(mapCall);
        if (map)
            _take(_offered(*map));
    });
}

// Replaces _map and nothing else: the areas, the branch point, the saved snapshot and the undo
// steps stay, so unsaved edits survive a change to a zone's terms. What is looked up in _map, such
// as the zone colour in _previewColor(), is new after the rebuild. When the request fails the old
// map stays.
QCoro::Task<void> ZoneEditorScreen::_reloadZones() {
    return calls().runAwaited(kReload, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto mapCall = guard(_say(), [c] { return DeliveryZonesApi(*c).deliveryMap(); });
        const std::optional<DeliveryMap> map = co_await ticket.step(mapCall);
        if (!map)
            co_return;
        _map = _offered(*map);
        _rebuild();
    });
}

// The user's right can only take the flag away: a map that comes as not editable stays so whatever
// the rights.
DeliveryMap ZoneEditorScreen::_offered(DeliveryMap map) {
    // The server's flag says whether the branch's map may change at all; the user still needs
    // the right to change it, else the editor only shows the map.
    map.editable = map.editable && offersAction(controller(), QStringLiteral("zone/edit"));
    return map;
}

void ZoneEditorScreen::_take(const DeliveryMap& map) {
    // A load still under way would bring a map older than this one.
    calls().drop(kLoad);
    calls().drop(kReload);
    // This has to come before the base's _take(), which ends in _rebuild(): on the first map that
    // builds the page, and _buildPage() uses _mapBox unconditionally.
    if (!_mapView) {
        _makeMapView(map);
    } else {
        _mapView->setTiles(mapTiles(map));
        _copyright->setAttribution(map.attribution);
    }
    ZoneEditorScreenState::_take(map);
    // _buildPage() leaves the loading view current, so the first switch to the page happens here,
    // once its content has been filled in.
    if (_stack->currentWidget() == _loading && _page) {
        _stack->setCurrentWidget(_page);
        setFocus();
    }
}

// The answer is whether the caller may go on as if saved: true at once when nothing changed, false
// when the reason dialog was dismissed or the request gave no map.
QCoro::Task<bool> ZoneEditorScreen::_save() {
    if (!_map || !_dirty())
        return allowed();
    return orFalse(calls().runFor(kSave, [this](TabroCallTicket& ticket) -> QCoro::Task<bool> {
        const DeliveryTexts& t = Strings::of(this).delivery();
        BusinessController* c = &controller();
        // The two parts take different ways. Changed areas are sent as a whole with a reason, and
        // the branch point goes along only if it moved too; a moved point alone needs no reason.
        // Two shifted corners and an untouched point thus send the areas with an empty location.
        const bool areasChanged = !_sameAreas(_areas, _saved.areas);
        const bool pointChanged = !_samePoint(_branchPoint, _saved.point);
        std::optional<DeliveryMap> saved;
        if (areasChanged) {
            auto reasonCall = askReason(this, ReasonAsk{.title = t.saveZoneMap(), .hint = t.whatChanged()});
            const std::optional<QString> reason = co_await ticket.step(reasonCall);
            if (!reason)
                co_return false;
            // The request works on copies, so it does not refer to lists that can change or go
            // while it is under way.
            const QList<ZoneArea> areas = _areas;
            const std::optional<GeoPoint> location = pointChanged ? _branchPoint : std::nullopt;
            auto saveCall = guard(_say(), [c, areas, reason = *reason, location] {
                return DeliveryZonesApi(*c).saveMap(areas, reason, location);
            });
            saved = co_await ticket.step(saveCall);
        } else if (_branchPoint) {
            auto saveCall = guard(_say(), [c, point = *_branchPoint] { return DeliveryZonesApi(*c).saveBranchPoint(point); });
            saved = co_await ticket.step(saveCall);
        } else {
            co_return true;
        }
        // The edits and the saved snapshot are untouched here, so the map still counts as unsaved
        // and Save can be pressed again.
        if (!saved)
            co_return false;
        _take(*saved);
        // _say() is asked anew after _take(), because its rebuild can have replaced the map
        // column. An older message is hidden first so that it does not stand beside the news of
        // the save.
        if (MessageArea* area = MessageArea::of(_say()))
            area->hideMessage();
        showInfo(_say(), areasChanged ? t.mapSaved() : t.branchPointSaved());
        co_return true;
    }));
}

// True means that the page may be left. Choosing to save gives the answer of _save(), so a
// dismissed reason dialog or a failed request keeps the user on the page with the edits.
QCoro::Task<bool> ZoneEditorScreen::_confirmLeave() {
    if (!_dirty())
        return allowed();
    const DeliveryTexts& t = Strings::of(this).delivery();
    const TabroStrings& k = TabroStrings::of(this);
    ChoiceDialog leave{
        .key = QStringLiteral("leaveMap"),
        .title = t.saveMapQuestion(),
        .text = t.leaveLoses(),
        .textWidth = 440,
        .actions = {{.label = t.stay(), .key = QStringLiteral("leaveStay"), .answer = QStringLiteral("stay")},
                    {.label = t.dontSave(),
                     .key = QStringLiteral("leaveDiscard"),
                     .answer = QStringLiteral("discard")},
                    {.label = k.save(),
                     .key = QStringLiteral("leaveSave"),
                     .answer = QStringLiteral("save"),
                     .filled = true}}};
    return orFalse(calls().runFor(kLeave, [this, leave](TabroCallTicket& ticket) -> QCoro::Task<bool> {
        // On the window: the answer still counts once the page has gone.
        auto askCall = askChoice(window(), leave);
        const std::optional<QString> answer = co_await ticket.through(askCall);
        // This reads the answer alone: until newest() has been checked below, the page may be gone
        // and none of its members may be touched.
        const bool discard = answer == QStringLiteral("discard");
        // The page went while the dialog was open: only leaving without saving is possible.
        if (!ticket.newest() || discard)
            co_return discard;
        // Staying and dismissing the dialog both end here, since an empty optional is unequal to
        // the string.
        if (answer != QStringLiteral("save"))
            co_return false;
        auto saveCall = _save();
        co_return co_await ticket.step(saveCall);
    }));
}

// The column must be visible as well as built: while the loading view is still current, a message
// placed in the column would not be seen.
QWidget* ZoneEditorScreen::_say() {
    if (_mapColumn && _builtWide.value_or(false) && _mapColumn->isVisible())
        return _mapColumn;
    return this;
}

// Where there is no message area the text is dropped; otherwise it shows for six seconds.
void ZoneEditorScreen::_complain(const QString& text) {
    if (MessageArea* area = MessageArea::of(_say()))
        area->showMessage(PageMessage{.text = text,
                                      .tone = PageMessage::Tone::error,
                                      .key = QStringLiteral("errorText"),
                                      .duration = std::chrono::seconds(6)});
}

// ---- The page -----------------------------------------------------------------------------------

void ZoneEditorScreen::_buildPage() {
    const bool wide = wideWidth();
    // The map and the mode card go on into the new page.
    _mapBox->setParent(this);
    QWidget* card = _chrome.modeCard();
    card->setParent(this);
    _chrome.forget();
    // Asked before the old page is retired: the stack then makes another widget current, and the
    // answer would be lost. The end of this method needs it to show the new page.
    const bool current = _page && _stack->currentWidget() == _page;
    // The old page takes its remaining children with it, which is why the map box and the card
    // were moved to the screen first. The column was one of those children, so its pointer is
    // cleared too.
    retireWidget(_page);
    _mapColumn = nullptr;
    _builtWide = wide;
    _page = new QWidget;
    _page->setObjectName(wide ? QStringLiteral("zoneEditorWide") : QStringLiteral("zoneEditorNarrow"));
    auto* column = new QVBoxLayout(_page);
    column->setSpacing(0);
    if (wide) {
        column->setContentsMargins(24, 14, 24, 24);
        column->addWidget(_chrome.header());
        column->addSpacing(12);
        column->addWidget(_chrome.unsavedNotice());
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        _mapColumn = new QWidget;
        _mapColumn->setObjectName(QStringLiteral("zoneMapColumn"));
        auto* mapColumn = new QVBoxLayout(_mapColumn);
        mapColumn->setContentsMargins(0, 0, 0, 0);
        mapColumn->setSpacing(8);
        mapColumn->addWidget(card);
        // Lifts the fixed height of 260 that the narrow form sets on the same box, so that it can
        // stretch with the column again.
        _mapBox->setMinimumHeight(0);
        _mapBox->setMaximumHeight(QWIDGETSIZE_MAX);
        mapColumn->addWidget(_mapBox, 1);
        // This is the message area that _say() leads to in the wide form.
        MessageArea::host(_mapColumn);
        row->addWidget(_mapColumn, 1);
        row->addSpacing(14);
        QWidget* side = _side.frame(wide);
        side->setFixedWidth(360);
        row->addWidget(side);
        column->addLayout(row, 1);
        // The floating buttons are children of the map box, which goes on into the new page, so
        // retiring the old page does not remove them.
        retireWidget(_floating);
    } else {
        column->setContentsMargins(0, 0, 0, 0);
        auto* top = new QWidget;
        auto* topColumn = new QVBoxLayout(top);
        topColumn->setContentsMargins(16, 4, 16, 8);
        topColumn->setSpacing(8);
        topColumn->addWidget(card);
        _mapBox->setFixedHeight(260);
        topColumn->addWidget(_mapBox);
        column->addWidget(top);
        auto* edge = new QWidget;
        edge->setObjectName(QStringLiteral("zonePanelEdge"));
        edge->setFixedHeight(1);
        edge->setAutoFillBackground(true);
        followTheme(edge, [edge](const TabroTheme& th) {
            QPalette palette = edge->palette();
            palette.setColor(QPalette::Window, th.neutrals.border);
            edge->setPalette(palette);
        });
        column->addWidget(edge);
        column->addWidget(_side.frame(wide), 1);
        retireWidget(_floating);
        if (_editable()) {
            // Made inside the map box and in none of the page's layouts, so it lies over the map.
            // A map that can't be edited goes without it.
            _floating = new QWidget(_mapBox);
            auto* buttons = new QHBoxLayout(_floating);
            buttons->setContentsMargins(0, 0, 0, 0);
            buttons->setSpacing(8);
            buttons->addWidget(
                _chrome.roundAction(QStringLiteral("undoStep"), TabroIcon::named(u"undo"), &DeliveryTexts::undo));
            buttons->addWidget(
                _chrome.roundAction(QStringLiteral("redoStep"), TabroIcon::named(u"redo"), &DeliveryTexts::redo));
            _floating->show();
        }
    }
    // A new parent hid it.
    _mapBox->show();
    _stack->addWidget(_page);
    // During the first load the page is only added, and _take() switches to it. In the other cases
    // the new page replaces the old one at once.
    if (current || _stack->currentWidget() != _loading)
        _stack->setCurrentWidget(_page);
    _placeOverMap();
}

// Save is offered only for settled content: not while a border is drawn, a file is previewed, the
// branch point is placed, a drag is held or a border is being checked.
void ZoneEditorScreen::_refreshChrome() {
    if (!_map)
        return;
    const bool dirty = _dirty();
    _shownDirty = dirty;
    // One save at a time: a second press would send the same change again.
    _chrome.refresh(dirty && (_mode == ZoneEditMode::view || _mode == ZoneEditMode::borders) && !_hold &&
                    !_checkingBorder() && !calls().busy(kSave));
}

void ZoneEditorScreen::_refreshPanel() {
    _side.refresh(_previewGeneration);
    // Moving borders needs something to move and starts from the plain view only. In the other
    // cases an empty function is handed over, meaning no action.
    const bool canMove = _mode == ZoneEditMode::view && (!_areas.isEmpty() || _branchPoint);
    _chrome.setBordersAction(canMove ? std::function<void()>([this] {
        _mode = ZoneEditMode::borders;
        _rebuild();
    })
                                     : std::function<void()>());
}

// Brings the whole page in line with the state, so a change sets its fields first and calls this
// last. The answer kept in _restDirty holds for one drag whose other content stays the same; a
// rebuild may follow any change, so it is dropped. Moves within a drag go through _dragged()
// instead.
void ZoneEditorScreen::_rebuild() {
    _restDirty.reset();
    if (!_map)
        return;
    // The page is made anew only when its form changed; otherwise the widgets stay and are
    // refreshed.
    if (!_builtWide || *_builtWide != wideWidth())
        _buildPage();
    _refreshChrome();
    _refreshPanel();
    _refreshMap();
    _chrome.updateShortcuts();
}

// Frames the smallest box around the points. Points at (50, 30) and (52, 29) give a south-west
// corner of (50, 29) and a north-east corner of (52, 30). Fewer than two points span no box, so
// the view stays as it is.
void ZoneEditorScreen::_fitTo(const QList<GeoPoint>& points) {
    if (points.size() < 2 || !_mapView)
        return;
    TabroMapBounds bounds{.southWest = {.lat = points[0].lat, .lng = points[0].lng},
                          .northEast = {.lat = points[0].lat, .lng = points[0].lng}};
    for (const GeoPoint& p : points) {
        bounds.southWest = {.lat = std::min(bounds.southWest.lat, p.lat),
                            .lng = std::min(bounds.southWest.lng, p.lng)};
        bounds.northEast = {.lat = std::max(bounds.northEast.lat, p.lat),
                            .lng = std::max(bounds.northEast.lng, p.lng)};
    }
    // A map view not laid out yet frames nothing; that is all right.
    (void)_mapView->fitBounds(bounds, 32, 15);
}

// Does less than _rebuild(): the chrome is brought up to date, and the import preview only in its
// own mode.
void ZoneEditorScreen::apply() {
    if (!_map)
        return;
    _refreshChrome();
    if (_mode == ZoneEditMode::importPreview)
        _refreshPreview();
}

void ZoneEditorScreen::widthChanged(WidthClass) {
    // The page's form and the borders hint follow the class.
    if (_map)
        _rebuild();
}

void ZoneEditorScreen::showEvent(QShowEvent* event) {
    AppScreen::showEvent(event);
    // The scope is looked up when the page is shown, as it depends on where the page was put.
    // Comparing it with the one kept stops a page that is hidden and shown again from connecting
    // twice, which would rebuild it twice for each change.
    if (auto* scope = PageScope::maybeOf(this); scope && _scope != scope) {
        _scope = scope;
        connect(scope, &PageScope::changed, this, [this] { _rebuild(); });
    }
    if (_map)
        _rebuild();
}

bool ZoneEditorScreen::eventFilter(QObject* watched, QEvent* event) {
    // What floats over the map is in no layout, so it has to be placed again when the box changes
    // size. The event is only watched and still goes on to the base.
    if (watched == _mapBox && event->type() == QEvent::Resize)
        _placeOverMap();
    return AppScreen::eventFilter(watched, event);
}

#include "moc_zone_editor_screen.cpp"
