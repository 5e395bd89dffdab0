// The zone editor's side panel: the branch's zones with their terms and drawn parts, the
// switched-off zones, the zone rule and the ways to the street renames and address check pages.
// Its content is made again whenever what it shows or the mode changes.
#include "format/display_forms.h"
#include "i18n/strings.h"
#include "state/business_controller.h"
#include "state/delivery_zones_api.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "ui/common/ask_reason.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/delivery/address_check_screen.h"
#include "ui/delivery/street_renames_screen.h"
#include "ui/delivery/zone_cards.h"
#include "ui/delivery/zone_color_mark.h"
#include "ui/delivery/zone_editor_parts.h"
#include "ui/delivery/zone_editor_screen.h"
#include "ui/delivery/zone_import_preview.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QString kSwitch = u"switchZone"_s;

void addField(QString& signature, const QString& value) {
    signature += value;
    signature += u'\x1f';
}

void addZone(QString& signature, const Zone& zone) {
    for (const QString& part : {zone.id, zone.code, zone.name, zone.color.value_or(u"-"_s), zone.fee,
                                zone.minOrder.value_or(u"-"_s), zone.freeFrom.value_or(u"-"_s)})
        addField(signature, part);
    addField(signature, zone.slaMinutes ? QString::number(*zone.slaMinutes) : u"-"_s);
    addField(signature, zone.promisedMinutes ? QString::number(*zone.promisedMinutes) : u"-"_s);
    signature += u'\x1e';
}
} // namespace

QWidget* ZoneEditorScreen::_bordersButton(bool isShort) {
    const DeliveryTexts& t = Strings::of(this).delivery();
    auto* button =
        new TabroButton(TabroButtonParams{.label = isShort ? t.moveBordersShort() : t.moveBorders(),
                                          .glyph = isShort ? TabroIcon() : TabroIcon::named(u"open_with"),
                                          .kind = TabroButtonKind::secondary,
                                          .fullWidth = isShort,
                                          .compact = true,
                                          .key = u"editBorders"_s});
    _bordersButtons.append(button);
    return button;
}

// The scrolling frame of the panel; its content comes with _refreshPanel.
QWidget* ZoneEditorScreen::_panel() {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"zonePanel"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* outer = new QWidget;
    _panelOuter = new QVBoxLayout(outer);
    const bool wide = _builtWide.value_or(true);
    _panelOuter->setContentsMargins(wide ? 0 : 16, wide ? 0 : 12, wide ? 0 : 16, 16);
    _panelOuter->setSpacing(0);
    _panelContent = new QWidget;
    _panelOuter->addWidget(_panelContent);
    _panelOuter->addStretch(1);
    _panelFor.clear();
    scroll->setWidget(outer);
    return scroll;
}

QString ZoneEditorScreen::_panelSignature() const {
    QString signature;
    if (!_map)
        return signature;
    addField(signature, QString::number(int(_mode)));
    addField(signature, _dirty() ? u"dirty"_s : u"saved"_s);
    addField(signature, _editable() ? u"edit"_s : u"read"_s);
    addField(signature, _builtWide.value_or(true) ? u"wide"_s : u"narrow"_s);
    addField(signature, _map->restaurantName);
    addField(signature, _map->cityName);
    addField(signature, _map->view ? u"view"_s : u"-"_s);
    addField(signature, _branchPoint ? u"point"_s : u"-"_s);
    for (const ZoneArea& area : _areas)
        addField(signature, area.zoneId);
    signature += u'\x1d';
    for (const Zone& zone : _map->zones)
        addZone(signature, zone);
    signature += u'\x1d';
    for (const Zone& zone : _map->inactiveZones)
        addZone(signature, zone);
    return signature;
}

QWidget* ZoneEditorScreen::_panelBody() {
    const DeliveryTexts& t = Strings::of(this).delivery();
    const TabroTheme& theme = TabroTheme::of(this);
    const DeliveryMap& map = *_map;
    const bool wide = _builtWide.value_or(true);
    const bool view = _mode == ZoneEditMode::view;
    const bool editable = map.editable;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    if (!wide) {
        column->addWidget(_unsavedNotice());
        column->addWidget(zoneLabel(content, map.restaurantName + u" · "_s + map.cityName, 15, 700,
                                 theme.neutrals.text, u"zonePanelPlace"_s));
    }
    if (!map.view && !_branchPoint && _areas.isEmpty())
        column->addWidget(zoneLabel(content, t.noCityOnMap(), 13, 400, theme.neutrals.muted, u"noCityOnMap"_s));
    else if (!_branchPoint)
        column->addWidget(
            zoneLabel(content, t.noBranchPoint(), 13, 400, theme.neutrals.muted, u"zonePanelNote"_s));
    if (!editable) {
        column->addWidget(zoneLabel(content, t.viewOnly(), 13, 400, theme.neutrals.muted, u"viewOnly"_s));
    } else if (wide) {
        column->addWidget(_bordersButton(false));
    } else {
        auto* grid = new QGridLayout;
        grid->setSpacing(8);
        column->addLayout(grid);
        QWidget* actions = _actions(true);
        // The short actions as two rows of two: borders and point, import and save.
        const QList<QWidget*> parts = {_bordersButton(true), _pointButtons.last(), _importButtons.last(),
                                       _saveButtons.last()};
        for (int i = 0; i < parts.size(); ++i) {
            grid->addWidget(parts[i], i / 2, i % 2);
            grid->setColumnStretch(i % 2, 1);
        }
        retireWidget(actions);
    }
    column->addWidget(zoneLabel(content, t.zonesAndTerms(), 15, 700, theme.neutrals.text));
    const ZoneCardActions cardActions{.edit = [this](const Zone& zone) { _editZone(zone); },
                                      .switchTo = [this](const Zone& zone, bool on) { _switchZone(zone, on); },
                                      .removeArea = [this](int area) { _removeArea(area); },
                                      .draw = [this](const Zone& zone) { _startDraw(zone); }};
    if (map.zones.isEmpty())
        column->addWidget(zoneLabel(content, t.noZonesYet(), 13, 400, theme.neutrals.muted, u"noZonesYet"_s));
    for (const Zone& zone : map.zones)
        column->addWidget(zoneCard(zone, _areas, editable, view, cardActions));
    if (editable) {
        auto* zoneActions = new QHBoxLayout;
        zoneActions->setSpacing(8);
        zoneActions->addWidget(paled(new TabroButton(TabroButtonParams{
            .label = t.newZone(),
            .action = view ? std::function<void()>([this] { _newZone(); }) : std::function<void()>(),
            .glyph = TabroIcon::named(u"add"),
            .kind = TabroButtonKind::secondary,
            .compact = true,
            .key = u"newZone"_s})));
        if (map.zones.size() >= 2)
            zoneActions->addWidget(paled(new TabroButton(TabroButtonParams{
                .label = t.zoneOrderButton(),
                .action = view ? std::function<void()>([this] { _orderZones(); }) : std::function<void()>(),
                .glyph = TabroIcon::named(u"swap_vert"),
                .kind = TabroButtonKind::secondary,
                .compact = true,
                .key = u"orderZones"_s})));
        zoneActions->addStretch(1);
        column->addLayout(zoneActions);
    }
    if (!map.inactiveZones.isEmpty()) {
        column->addWidget(zoneLabel(content, t.inactiveZones(), 15, 700, theme.neutrals.text));
        for (const Zone& zone : map.inactiveZones)
            column->addWidget(inactiveZoneCard(zone, editable, view, cardActions));
    }
    if (editable && _dirty()) {
        // One step, so that an undo brings the discarded changes back.
        column->addWidget(zoneTextButton(t.undoAll(), u"undoMap"_s,
                                         view ? std::function<void()>([this] {
                                             const ZoneSnap saved = _saved;
                                             _step([this, saved] { _apply(saved); });
                                         })
                                              : std::function<void()>()),
                          0, Qt::AlignLeft);
    }
    auto* rule = new QWidget;
    auto* ruleColumn = new QVBoxLayout(rule);
    ruleColumn->setContentsMargins(0, 0, 0, 0);
    ruleColumn->setSpacing(4);
    ruleColumn->addWidget(zoneLabel(rule, t.howAddressGetsZone(), 14, 700, theme.neutrals.text));
    ruleColumn->addWidget(zoneLabel(rule, t.zoneOrder(), 13, 400, theme.neutrals.muted));
    auto* ruleCard = new TabroCard(TabroCardParams{.child = rule, .padding = QMargins(14, 12, 14, 12)});
    ruleCard->setObjectName(u"zoneRules"_s);
    column->addWidget(ruleCard);
    BusinessController* c = &controller();
    column->addWidget(new TabroButton(TabroButtonParams{
        .label = t.renamesTitle(),
        .action = [this, c, editable] { pushWindowPage(this, new StreetRenamesScreen(*c, editable)); },
        .glyph = TabroIcon::named(u"history"),
        .kind = TabroButtonKind::secondary,
        .fullWidth = true,
        .compact = true,
        .key = u"streetRenames"_s}));
    if (editable)
        column->addWidget(new TabroButton(
            TabroButtonParams{.label = t.addressCheck(),
                              .action = [this, c] { pushWindowPage(this, new AddressCheckScreen(*c)); },
                              .glyph = TabroIcon::named(u"fact_check"),
                              .kind = TabroButtonKind::secondary,
                              .fullWidth = true,
                              .compact = true,
                              .key = u"addressCheck"_s}));
    return content;
}

void ZoneEditorScreen::_refreshPanel() {
    if (!_map || !_panelOuter)
        return;
    const bool previewing = _mode == ZoneEditMode::importPreview;
    const QString signature = _panelSignature();
    if (!previewing && signature != _panelFor) {
        _panelFor = signature;
        // The old content's buttons leave the lists the chrome refreshes.
        const auto within = [old = _panelContent.data()](QWidget* w) { return old && old->isAncestorOf(w); };
        for (QList<QPointer<TabroButton>>* list :
             {&_importButtons, &_pointButtons, &_saveButtons, &_bordersButtons})
            list->erase(std::remove_if(list->begin(), list->end(),
                                       [&](const QPointer<TabroButton>& b) { return !b || within(b); }),
                        list->end());
        QWidget* body = _panelBody();
        if (_panelContent) {
            delete _panelOuter->replaceWidget(_panelContent, body);
            retireWidget(_panelContent);
        } else {
            _panelOuter->insertWidget(0, body);
        }
        _panelContent = body;
        _refreshChrome();
    }
    // The import preview stands in place of the panel while it lasts.
    if (previewing && (_previewBuilt != _previewGeneration || !_previewBox)) {
        retireWidget(_previewBox);
        _previewBox = _previewPanel();
        _panelOuter->insertWidget(1, _previewBox);
        _previewBuilt = _previewGeneration;
    } else if (!previewing && _previewBox) {
        retireWidget(_previewBox);
        _previewBuilt = -1;
    }
    if (_panelContent)
        _panelContent->setVisible(!previewing);
    if (previewing)
        _refreshPreview();
    const bool canMove = _mode == ZoneEditMode::view && (!_areas.isEmpty() || _branchPoint);
    for (const QPointer<TabroButton>& borders : std::as_const(_bordersButtons))
        setButtonAction(borders, canMove ? std::function<void()>([this] {
                            _mode = ZoneEditMode::borders;
                            _rebuild();
                        })
                                         : std::function<void()>());
}

void ZoneEditorScreen::_removeArea(int index) {
    if (index < 0 || index >= _areas.size())
        return;
    _step([this, index] { _areas.removeAt(index); });
}

void ZoneEditorScreen::_switchZone(const Zone& zone, bool on) {
    const DeliveryTexts& t = Strings::of(this).delivery();
    if (_dirty()) {
        _complain(t.saveMapFirst());
        return;
    }
    const ReasonAsk ask{.title = on ? t.zoneOnTitle(zone.name) : t.zoneOffTitle(zone.name),
                        .hint = t.switchReason(),
                        .note = on ? t.zoneOnText() : t.zoneOffText()};
    // One flow per zone: switching another zone meanwhile does not drop this one's follow-up.
    calls().run(
        QString(kSwitch + zone.code), [this, zone, on, ask](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto reasonCall = askReason(this, ask);
            const std::optional<QString> reason = co_await ticket.step(reasonCall);
            if (!reason)
                co_return;
            BusinessController* c = &controller();
            auto switchCall =
                guard(_say(), [c, zone, on, reason = *reason] { return DeliveryZonesApi(*c).setZoneActive(zone, on, reason); });
            const std::optional<Zone> switched = co_await ticket.step(switchCall);
            if (!switched)
                co_return;
            // The whole map again: nothing was unsaved, so nothing is lost.
            auto mapCall = guard(_say(), [c] { return DeliveryZonesApi(*c).deliveryMap(); });
            const std::optional<DeliveryMap> map = co_await ticket.step(mapCall);
            if (!map)
                co_return;
            _take(*map);
            const DeliveryTexts& said = Strings::of(this).delivery();
            showInfo(_say(), on ? said.zoneOnDone(zone.name) : said.zoneOffDone(zone.name));
        });
}
