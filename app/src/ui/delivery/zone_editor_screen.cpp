#include "state/delivery_zones_api.h"
#include "ui/delivery/zone_editor_screen.h"

#include "async/awaiters.h"
#include "i18n/strings.h"
#include "i18n/tabro_strings.h"
#include "state/business_controller.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/ask_reason.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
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
#include <QResizeEvent>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {
const QString kLoad = QStringLiteral("map");
const QString kReload = QStringLiteral("zones");
const QString kSave = QStringLiteral("save");
const QString kSavePress = QStringLiteral("savePress");
const QString kLeave = QStringLiteral("leave");

QCoro::Task<bool> answered(QCoro::Task<bool> given) {
    co_return co_await std::move(given);
}

QCoro::Task<bool> allowed() {
    co_return true;
}

QCoro::Task<bool> orFalse(QCoro::Task<std::optional<bool>> given) {
    auto valueCall = valueOr(std::move(given), false);
    co_return co_await std::move(valueCall);
}

} // namespace

ZoneEditorScreen::ZoneEditorScreen(BusinessController& controller, std::optional<QString> branchId,
                                   QWidget* parent)
    : AppScreen(controller, parent), _branchId(std::move(branchId)) {
    setObjectName(QStringLiteral("zoneEditorScreen"));
    setFocusPolicy(Qt::ClickFocus);
    _stack = new QStackedLayout(this);
    _stack->setContentsMargins(0, 0, 0, 0);
    _loading = new PageLoading(this);
    _stack->addWidget(_loading);
    _modeCard();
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
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto mapCall = guard(_say(), [c] { return DeliveryZonesApi(*c).deliveryMap(); });
        const std::optional<DeliveryMap> map = co_await ticket.step(mapCall);
        if (map)
            _take(*map);
    });
}

QCoro::Task<void> ZoneEditorScreen::_reloadZones() {
    return calls().runAwaited(kReload, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto mapCall = guard(_say(), [c] { return DeliveryZonesApi(*c).deliveryMap(); });
        const std::optional<DeliveryMap> map = co_await ticket.step(mapCall);
        if (!map)
            co_return;
        _map = *map;
        _rebuild();
    });
}

void ZoneEditorScreen::_take(const DeliveryMap& map) {
    // A load still under way would bring a map older than this one.
    calls().drop(kLoad);
    calls().drop(kReload);
    if (!_mapView) {
        _makeMapView(map);
    } else {
        _mapView->setTiles(mapTiles(map));
        _copyright->setAttribution(map.attribution);
    }
    ZoneEditorScreenState::_take(map);
    if (_stack->currentWidget() == _loading && _page) {
        _stack->setCurrentWidget(_page);
        setFocus();
    }
}

QCoro::Task<bool> ZoneEditorScreen::_save() {
    if (!_map || !_dirty())
        return allowed();
    return orFalse(calls().runFor(kSave, [this](TabroCallTicket& ticket) -> QCoro::Task<bool> {
        const DeliveryTexts& t = Strings::of(this).delivery();
        BusinessController* c = &controller();
        const bool areasChanged = !_sameAreas(_areas, _saved.areas);
        const bool pointChanged = !_samePoint(_branchPoint, _saved.point);
        std::optional<DeliveryMap> saved;
        if (areasChanged) {
            auto reasonCall = askReason(this, ReasonAsk{.title = t.saveZoneMap(), .hint = t.whatChanged()});
            const std::optional<QString> reason = co_await ticket.step(reasonCall);
            if (!reason)
                co_return false;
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
        if (!saved)
            co_return false;
        _take(*saved);
        if (MessageArea* area = MessageArea::of(_say()))
            area->hideMessage();
        showInfo(_say(), areasChanged ? t.mapSaved() : t.branchPointSaved());
        co_return true;
    }));
}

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
        const bool discard = answer == QStringLiteral("discard");
        // The page went while the dialog was open: only leaving without saving is possible.
        if (!ticket.newest() || discard)
            co_return discard;
        if (answer != QStringLiteral("save"))
            co_return false;
        auto saveCall = _save();
        co_return co_await ticket.step(saveCall);
    }));
}

QWidget* ZoneEditorScreen::_say() {
    if (_mapColumn && _builtWide.value_or(false) && _mapColumn->isVisible())
        return _mapColumn;
    return this;
}

void ZoneEditorScreen::_complain(const QString& text) {
    if (MessageArea* area = MessageArea::of(_say()))
        area->showMessage(PageMessage{.text = text,
                                      .tone = PageMessage::Tone::error,
                                      .key = QStringLiteral("errorText"),
                                      .duration = std::chrono::seconds(6)});
}

// ---- The page -----------------------------------------------------------------------------------

bool ZoneEditorScreen::_wide() const {
    if (const PageScope* scope = PageScope::maybeOf(this))
        return scope->data().wide;
    return window()->width() >= 900;
}

void ZoneEditorScreen::_buildPage() {
    const bool wide = _wide();
    // The map and the mode card go on into the new page.
    _mapBox->setParent(this);
    _card->setParent(this);
    _undoButtons.clear();
    _redoButtons.clear();
    _importButtons.clear();
    _pointButtons.clear();
    _saveButtons.clear();
    _bordersButtons.clear();
    _panelFor.clear();
    _previewBuilt = -1;
    const bool current = _page && _stack->currentWidget() == _page;
    retireWidget(_page);
    _mapColumn = nullptr;
    _builtWide = wide;
    _page = new QWidget;
    _page->setObjectName(wide ? QStringLiteral("zoneEditorWide") : QStringLiteral("zoneEditorNarrow"));
    auto* column = new QVBoxLayout(_page);
    column->setSpacing(0);
    if (wide) {
        column->setContentsMargins(24, 14, 24, 24);
        column->addWidget(_header());
        column->addSpacing(12);
        column->addWidget(_unsavedNotice());
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        _mapColumn = new QWidget;
        _mapColumn->setObjectName(QStringLiteral("zoneMapColumn"));
        auto* mapColumn = new QVBoxLayout(_mapColumn);
        mapColumn->setContentsMargins(0, 0, 0, 0);
        mapColumn->setSpacing(8);
        mapColumn->addWidget(_card);
        _mapBox->setMinimumHeight(0);
        _mapBox->setMaximumHeight(QWIDGETSIZE_MAX);
        mapColumn->addWidget(_mapBox, 1);
        MessageArea::host(_mapColumn);
        row->addWidget(_mapColumn, 1);
        row->addSpacing(14);
        QWidget* side = _panel();
        side->setFixedWidth(360);
        row->addWidget(side);
        column->addLayout(row, 1);
        retireWidget(_floating);
    } else {
        column->setContentsMargins(0, 0, 0, 0);
        auto* top = new QWidget;
        auto* topColumn = new QVBoxLayout(top);
        topColumn->setContentsMargins(16, 4, 16, 8);
        topColumn->setSpacing(8);
        topColumn->addWidget(_card);
        _mapBox->setFixedHeight(260);
        topColumn->addWidget(_mapBox);
        column->addWidget(top);
        auto* edge = new QWidget;
        edge->setObjectName(QStringLiteral("zonePanelEdge"));
        edge->setFixedHeight(1);
        edge->setAutoFillBackground(true);
        QPalette palette = edge->palette();
        palette.setColor(QPalette::Window, TabroTheme::of(this).neutrals.border);
        edge->setPalette(palette);
        column->addWidget(edge);
        column->addWidget(_panel(), 1);
        retireWidget(_floating);
        if (_editable()) {
            const DeliveryTexts& t = Strings::of(this).delivery();
            _floating = new QWidget(_mapBox);
            auto* buttons = new QHBoxLayout(_floating);
            buttons->setContentsMargins(0, 0, 0, 0);
            buttons->setSpacing(8);
            buttons->addWidget(_roundAction(QStringLiteral("undoStep"), TabroIcon::named(u"undo"), t.undo()));
            buttons->addWidget(_roundAction(QStringLiteral("redoStep"), TabroIcon::named(u"redo"), t.redo()));
            _floating->show();
        }
    }
    // A new parent hid it.
    _mapBox->show();
    _stack->addWidget(_page);
    if (current || _stack->currentWidget() != _loading)
        _stack->setCurrentWidget(_page);
    _placeOverMap();
}

QWidget* ZoneEditorScreen::_header() {
    const DeliveryTexts& t = Strings::of(this).delivery();
    auto* titles = new QWidget;
    auto* titleColumn = new QVBoxLayout(titles);
    titleColumn->setContentsMargins(0, 0, 0, 0);
    titleColumn->setSpacing(2);
    _title = tabroMakeLabel(titles, QString(), false);
    _title->setObjectName(QStringLiteral("zoneEditorTitle"));
    titleColumn->addWidget(_title);
    _subtitle = tabroMakeLabel(titles, QString(), false);
    _subtitle->setObjectName(QStringLiteral("zoneEditorPlace"));
    titleColumn->addWidget(_subtitle);
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    if (_editable()) {
        row->addWidget(_history());
        row->addSpacing(8);
        row->addWidget(_actions(false));
    }
    (void)t;
    auto* header = new SideBySide(
        titles, buttons, [](const SideBySide& r) { return r.bothWide(); }, 16);
    header->setObjectName(QStringLiteral("zoneEditorHeader"));
    return header;
}

QWidget* ZoneEditorScreen::_history() {
    const DeliveryTexts& t = Strings::of(this).delivery();
    auto* history = new QWidget;
    auto* row = new QHBoxLayout(history);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* undo = new TabroButton(TabroButtonParams{.label = t.undo(),
                                                   .glyph = TabroIcon::named(u"undo"),
                                                   .kind = TabroButtonKind::secondary,
                                                   .compact = true,
                                                   .key = QStringLiteral("undoStep")});
    auto* redo = new TabroButton(TabroButtonParams{.label = t.redo(),
                                                   .glyph = TabroIcon::named(u"redo"),
                                                   .kind = TabroButtonKind::secondary,
                                                   .compact = true,
                                                   .key = QStringLiteral("redoStep")});
    row->addWidget(undo);
    row->addWidget(redo);
    _undoButtons.append(undo);
    _redoButtons.append(redo);
    return history;
}

QWidget* ZoneEditorScreen::_roundAction(const QString& key, const TabroIcon& icon, const QString& tooltip) {
    auto* button = new RoundAction(key, icon, tooltip);
    const bool undo = key == QLatin1String("undoStep");
    connect(button, &QAbstractButton::clicked, this, [this, undo] { undo ? _undoStep() : _redoStep(); });
    (undo ? _undoButtons : _redoButtons).append(button);
    return button;
}

QWidget* ZoneEditorScreen::_actions(bool isShort) {
    const DeliveryTexts& t = Strings::of(this).delivery();
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* import =
        new TabroButton(TabroButtonParams{.label = isShort ? t.importShort() : t.importFile(),
                                          .glyph = isShort ? TabroIcon() : TabroIcon::named(u"upload"),
                                          .kind = TabroButtonKind::secondary,
                                          .fullWidth = isShort,
                                          .compact = true,
                                          .key = QStringLiteral("importFile")});
    auto* point =
        new TabroButton(TabroButtonParams{.label = isShort ? t.branchPointShort() : t.branchPointOnMap(),
                                          .glyph = isShort ? TabroIcon() : TabroIcon::named(u"place"),
                                          .kind = TabroButtonKind::secondary,
                                          .fullWidth = isShort,
                                          .compact = true,
                                          .key = QStringLiteral("setBranchPoint")});
    auto* save = new TabroButton(TabroButtonParams{.label = t.mapIsSaved(),
                                                   .kind = TabroButtonKind::main,
                                                   .fullWidth = isShort,
                                                   .compact = true,
                                                   .key = QStringLiteral("saveMap")});
    save->setProperty("shortForm", isShort);
    layout->addWidget(import);
    layout->addWidget(point);
    layout->addWidget(save);
    _importButtons.append(import);
    _pointButtons.append(point);
    _saveButtons.append(save);
    return row;
}

QWidget* ZoneEditorScreen::_unsavedNotice() {
    const DeliveryTexts& t = Strings::of(this).delivery();
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 12);
    auto* notice = new TabroNotice(TabroNoticeParams{.tone = TabroStatus::attention,
                                                     .title = t.unsavedTitle(),
                                                     .text = t.unsavedText(),
                                                     .icon = TabroIcon::named(u"edit"),
                                                     .key = QStringLiteral("unsavedMap")});
    notice->setObjectName(QStringLiteral("unsavedMap"));
    column->addWidget(notice);
    holder->setVisible(false);
    _notice = holder;
    return holder;
}

QWidget* ZoneEditorScreen::_modeCard() {
    if (_card)
        return _card;
    const TabroStrings& k = TabroStrings::of(this);
    const DeliveryTexts& t = Strings::of(this).delivery();
    _hintLabel = tabroMakeLabel(nullptr, QString());
    _hintLabel->setObjectName(QStringLiteral("modeHint"));
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    _removeDraftButton =
        zoneTextButton(t.removePoint(), QStringLiteral("removeDraftPoint"), [this] { _undoStep(); });
    _finishDrawButton = new TabroButton(TabroButtonParams{.label = k.done(),
                                                          .action = [this] { _finishDrawing(); },
                                                          .compact = true,
                                                          .key = QStringLiteral("finishDraw")});
    _finishBordersButton = new TabroButton(TabroButtonParams{.label = k.done(),
                                                             .action = [this] { _exitMode(); },
                                                             .compact = true,
                                                             .key = QStringLiteral("finishBorders")});
    _cancelModeButton = zoneTextButton(k.cancel(), QStringLiteral("cancelMode"), [this] { _exitMode(); });
    row->addWidget(_removeDraftButton);
    row->addWidget(_finishDrawButton);
    row->addWidget(_finishBordersButton);
    row->addWidget(_cancelModeButton);
    auto* card = new SideBySide(
        _hintLabel, buttons, [](const SideBySide& r) { return int(520 * tabroTextScale(&r)); }, 12, this);
    card->card = true;
    card->setContentsMargins(14, 10, 10, 10);
    card->setObjectName(QStringLiteral("modeCard"));
    card->hide();
    _card = card;
    return _card;
}

void ZoneEditorScreen::_refreshChrome() {
    if (!_map)
        return;
    const DeliveryTexts& t = Strings::of(this).delivery();
    const TabroStrings& k = TabroStrings::of(this);
    const TabroTheme& theme = TabroTheme::of(this);
    const bool dirty = _dirty();
    _shownDirty = dirty;
    if (_title) {
        const PageScope* scope = PageScope::maybeOf(this);
        _title->setText(scope && !scope->data().title.isEmpty() ? scope->data().title : t.zonesTitle());
        _title->setVisible(!(scope && scope->data().inTab));
        tabroStyleLabel(_title, 24, 700, theme.neutrals.text);
    }
    if (_subtitle) {
        _subtitle->setText(_map->restaurantName + QStringLiteral(" · ") + _map->cityName);
        tabroStyleLabel(_subtitle, 13, 400, theme.neutrals.muted);
    }
    const auto refreshHistory = [this](const QList<QPointer<QWidget>>& buttons, bool on, bool undo) {
        for (const QPointer<QWidget>& button : buttons) {
            if (auto* kit = qobject_cast<TabroButton*>(button.data()))
                setButtonAction(kit,
                                on ? std::function<void()>([this, undo] { undo ? _undoStep() : _redoStep(); })
                                   : std::function<void()>());
            else if (button)
                button->setEnabled(on);
        }
    };
    refreshHistory(_undoButtons, _canUndo(), true);
    refreshHistory(_redoButtons, _canRedo(), false);
    const bool view = _mode == ZoneEditMode::view;
    for (const QPointer<TabroButton>& import : std::as_const(_importButtons))
        setButtonAction(import,
                        view ? std::function<void()>([this] { _importFile(); }) : std::function<void()>());
    for (const QPointer<TabroButton>& point : std::as_const(_pointButtons))
        setButtonAction(point, view ? std::function<void()>([this] {
                            _mode = ZoneEditMode::branchPoint;
                            _rebuild();
                        })
                                    : std::function<void()>());
    // One save at a time: a second press would send the same change again.
    const bool canSave =
        dirty && (view || _mode == ZoneEditMode::borders) && !_hold && !_checkingBorder() && !calls().busy(kSave);
    for (const QPointer<TabroButton>& save : std::as_const(_saveButtons)) {
        if (!save)
            continue;
        TabroButtonParams params = save->params();
        const bool isShort = save->property("shortForm").toBool();
        params.label = dirty ? (isShort ? k.save() : t.saveMap()) : t.mapIsSaved();
        params.glyph =
            isShort ? TabroIcon() : (dirty ? TabroIcon::named(u"save") : TabroIcon::named(u"check"));
        params.action = canSave ? std::function<void()>([this] {
            calls().run(kSavePress, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
                auto saveCall = _save();
                co_await ticket.step(saveCall);
            });
        })
                                : std::function<void()>();
        save->setParams(params);
    }
    if (_notice)
        _notice->setVisible(dirty);

    // The mode card.
    const bool carded = _mode == ZoneEditMode::draw || _mode == ZoneEditMode::branchPoint || _mode == ZoneEditMode::borders;
    QString hint;
    if (_mode == ZoneEditMode::draw) {
        const std::optional<Zone> zone = _drawZoneId ? _map->zone(*_drawZoneId) : std::nullopt;
        hint = t.drawHint(zone ? zone->name : QString(), int(_draft.size()));
    } else if (_mode == ZoneEditMode::branchPoint) {
        hint = t.branchPointHint();
    } else if (_mode == ZoneEditMode::borders) {
        hint = window()->width() >= 600 ? t.bordersHint() : t.bordersHintShort();
    }
    _hintLabel->setText(hint);
    _removeDraftButton->setLabel(t.removePoint());
    _finishDrawButton->setLabel(k.done());
    _finishBordersButton->setLabel(k.done());
    _cancelModeButton->setLabel(k.cancel());
    tabroStyleLabel(_hintLabel, 14, 400, theme.neutrals.text);
    _removeDraftButton->setVisible(_mode == ZoneEditMode::draw && !_draft.isEmpty());
    _finishDrawButton->setVisible(_mode == ZoneEditMode::draw);
    _finishBordersButton->setVisible(_mode == ZoneEditMode::borders);
    _cancelModeButton->setVisible(_mode == ZoneEditMode::draw || _mode == ZoneEditMode::branchPoint);
    _card->setVisible(carded);
}

void ZoneEditorScreen::_rebuild() {
    _restDirty.reset();
    if (!_map)
        return;
    if (!_builtWide || *_builtWide != _wide())
        _buildPage();
    _refreshChrome();
    _refreshPanel();
    _refreshMap();
    _updateShortcuts();
}

void ZoneEditorScreen::_updateShortcuts() {
    if (!_editable()) {
        qDeleteAll(_shortcuts);
        _shortcuts.clear();
        return;
    }
    if (!_shortcuts.isEmpty())
        return;
    const auto add = [this](const QKeySequence& keys, bool undo) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, undo] { undo ? _undoStep() : _redoStep(); });
        _shortcuts.append(shortcut);
    };
    add(QKeySequence(Qt::CTRL | Qt::Key_Z), true);
    add(QKeySequence(Qt::META | Qt::Key_Z), true);
    add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), false);
    add(QKeySequence(Qt::CTRL | Qt::Key_Y), false);
    add(QKeySequence(Qt::META | Qt::SHIFT | Qt::Key_Z), false);
}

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

void ZoneEditorScreen::apply() {
    if (!_map)
        return;
    _refreshChrome();
    if (_mode == ZoneEditMode::importPreview)
        _refreshPreview();
}

void ZoneEditorScreen::retranslate() {
    // The page is made again in the new language; the content and the camera stay.
    _builtWide.reset();
    _rebuild();
}

void ZoneEditorScreen::restyle() {
    AppScreen::restyle();
    // The page's own colours (the panel's edge) come with a new page.
    _builtWide.reset();
    _rebuild();
}

void ZoneEditorScreen::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    if (_map)
        _rebuild();
}

void ZoneEditorScreen::showEvent(QShowEvent* event) {
    AppScreen::showEvent(event);
    if (auto* scope = PageScope::maybeOf(this); scope && _scope != scope) {
        _scope = scope;
        connect(scope, &PageScope::changed, this, [this] { _rebuild(); });
    }
    if (_watchedWindow != window()) {
        if (_watchedWindow)
            _watchedWindow->removeEventFilter(this);
        _watchedWindow = window();
        _watchedWindow->installEventFilter(this);
    }
    if (_map)
        _rebuild();
}

bool ZoneEditorScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _mapBox && event->type() == QEvent::Resize)
        _placeOverMap();
    else if (watched == _watchedWindow && event->type() == QEvent::Resize && _map)
        // After the window's own layout ran: the page goes on from there.
        QMetaObject::invokeMethod(
            this, [this] { _rebuild(); }, Qt::QueuedConnection);
    return AppScreen::eventFilter(watched, event);
}
