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
#include "ui/delivery/zone_color_mark.h"
#include "ui/delivery/zone_editor_parts.h"
#include "ui/delivery/zone_editor_screen.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QString kSwitch = u"switchZone"_s;

// An outlined button that is off reads paler.
TabroButton* paled(TabroButton* button) {
    setButtonAction(button, button->params().action);
    return button;
}

TabroButton* iconAction(const QString& key, const TabroIcon& icon, const QString& tooltip,
                        std::function<void()> action) {
    auto* button = new TabroButton(TabroButtonParams{.action = std::move(action),
                                                     .glyph = icon,
                                                     .kind = TabroButtonKind::secondary,
                                                     .compact = true,
                                                     .key = key});
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    return paled(button);
}

QLabel* styled(QWidget* parent, const QString& text, double size, int weight, const QColor& color,
               const QString& key = QString(), bool wrap = true) {
    QLabel* label = tabroMakeLabel(parent, text, wrap);
    tabroStyleLabel(label, size, weight, color);
    if (!key.isEmpty())
        label->setObjectName(key);
    return label;
}

QString minutesOr(const DeliveryTexts& t, std::optional<qint64> first, std::optional<qint64> second,
                  const QString& none) {
    const std::optional<qint64> given = first ? first : second;
    return given ? t.minutes(int(*given)) : none;
}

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
        column->addWidget(styled(content, map.restaurantName + u" · "_s + map.cityName, 15, 700,
                                 theme.neutrals.text, u"zonePanelPlace"_s));
    }
    if (!map.view && !_branchPoint && _areas.isEmpty())
        column->addWidget(styled(content, t.noCityOnMap(), 13, 400, theme.neutrals.muted, u"noCityOnMap"_s));
    else if (!_branchPoint)
        column->addWidget(
            styled(content, t.noBranchPoint(), 13, 400, theme.neutrals.muted, u"zonePanelNote"_s));
    if (!editable) {
        column->addWidget(styled(content, t.viewOnly(), 13, 400, theme.neutrals.muted, u"viewOnly"_s));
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
    column->addWidget(styled(content, t.zonesAndTerms(), 15, 700, theme.neutrals.text));
    if (map.zones.isEmpty())
        column->addWidget(styled(content, t.noZonesYet(), 13, 400, theme.neutrals.muted, u"noZonesYet"_s));
    for (const Zone& zone : map.zones)
        column->addWidget(_zoneCard(zone));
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
        column->addWidget(styled(content, t.inactiveZones(), 15, 700, theme.neutrals.text));
        for (const Zone& zone : map.inactiveZones)
            column->addWidget(_inactiveCard(zone));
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
    ruleColumn->addWidget(styled(rule, t.howAddressGetsZone(), 14, 700, theme.neutrals.text));
    ruleColumn->addWidget(styled(rule, t.zoneOrder(), 13, 400, theme.neutrals.muted));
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

QWidget* ZoneEditorScreen::_zoneCard(const Zone& zone) {
    const DeliveryTexts& t = Strings::of(this).delivery();
    const TabroTheme& theme = TabroTheme::of(this);
    const bool view = _mode == ZoneEditMode::view;
    const bool editable = _editable();
    const auto whenView = [view](std::function<void()> action) {
        return view ? std::move(action) : std::function<void()>();
    };
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new ZoneColorMark(zone.color, 14, false), 0, Qt::AlignVCenter);
    header->addWidget(styled(body, zone.name, 14, 700, theme.neutrals.text), 1);
    header->addWidget(
        styled(body, tenge(zone.fee), 14, 700, theme.neutrals.text, u"zoneFee-"_s + zone.code, false));
    if (editable) {
        header->addWidget(iconAction(u"editZone-"_s + zone.code, TabroIcon::named(u"edit"), t.editZoneTerms(),
                                     whenView([this, zone] { _editZone(zone); })));
        header->addWidget(iconAction(u"zoneOff-"_s + zone.code, TabroIcon::named(u"pause"), t.zoneOff(),
                                     whenView([this, zone] { _switchZone(zone, false); })));
    }
    column->addLayout(header);

    const auto term = [&](const QString& caption, const QString& value, const QString& key) {
        auto* box = new QWidget;
        auto* lines = new QVBoxLayout(box);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(2);
        lines->addWidget(styled(box, caption, 12, 400, theme.neutrals.muted));
        lines->addWidget(styled(box, value, 13, 700, theme.neutrals.text, key + zone.code));
        return box;
    };
    auto* terms = new QHBoxLayout;
    terms->setSpacing(12);
    terms->addWidget(term(t.promisedToGuest(),
                          minutesOr(t, zone.promisedMinutes, zone.slaMinutes, t.notSet()),
                          u"zonePromised-"_s),
                     1);
    terms->addWidget(term(t.target(), minutesOr(t, zone.slaMinutes, zone.promisedMinutes, t.targetNotSet()),
                          u"zoneTarget-"_s),
                     1);
    terms->addWidget(
        term(t.minOrder(), zone.minOrder ? tenge(*zone.minOrder) : t.minOrderCommon(), u"zoneMinOrder-"_s),
        1);
    column->addLayout(terms);
    column->addWidget(term(t.freeFrom(), zone.freeFrom ? t.fromAmount(tenge(*zone.freeFrom)) : t.noneLower(),
                           u"zoneFreeFrom-"_s));

    bool drawn = false;
    int number = 0;
    for (int i = 0; i < _areas.size(); ++i) {
        if (_areas[i].zoneId != zone.id)
            continue;
        drawn = true;
        if (!editable)
            continue;
        auto* line = new QWidget;
        line->setObjectName(u"part-"_s + QString::number(i));
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(styled(line, t.zonePart(++number), 13, 400, theme.neutrals.text), 1);
        row->addWidget(iconAction(u"remove-"_s + QString::number(i), TabroIcon::named(u"delete"),
                                  t.removeZonePart(), whenView([this, i] { _removeArea(i); })));
        column->addWidget(line);
    }
    if (!drawn)
        column->addWidget(
            styled(body, t.notDrawn(), 13, 400, theme.neutrals.muted, u"zoneEmpty-"_s + zone.code));
    if (editable) {
        auto* draw = new TabroButton(TabroButtonParams{.label = t.drawZonePart(),
                                                       .action = whenView([this, zone] { _startDraw(zone); }),
                                                       .glyph = TabroIcon::named(u"edit"),
                                                       .kind = TabroButtonKind::secondary,
                                                       .compact = true,
                                                       .key = u"draw-"_s + zone.code});
        column->addWidget(paled(draw), 0, Qt::AlignLeft);
    }
    auto* card = new TabroCard(TabroCardParams{.child = body, .padding = QMargins(14, 12, 14, 12)});
    card->setObjectName(u"zone-"_s + zone.code);
    return card;
}

QWidget* ZoneEditorScreen::_inactiveCard(const Zone& zone) {
    const DeliveryTexts& t = Strings::of(this).delivery();
    const TabroTheme& theme = TabroTheme::of(this);
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* mark = new ZoneColorMark(zone.color, 14, false);
    auto* half = new QGraphicsOpacityEffect(mark);
    half->setOpacity(0.5);
    mark->setGraphicsEffect(half);
    row->addWidget(mark, 0, Qt::AlignVCenter);
    row->addWidget(styled(body, zone.name, 14, 400, theme.neutrals.muted), 1);
    row->addWidget(styled(body, tenge(zone.fee), 14, 400, theme.neutrals.muted, QString(), false));
    if (_editable()) {
        row->addWidget(zoneTextButton(t.switchOn(), u"zoneOn-"_s + zone.code,
                                      _mode == ZoneEditMode::view
                                          ? std::function<void()>([this, zone] { _switchZone(zone, true); })
                                          : std::function<void()>()));
    }
    auto* card = new TabroCard(TabroCardParams{.child = body, .padding = QMargins(14, 10, 14, 10)});
    card->setObjectName(u"inactiveZone-"_s + zone.code);
    return card;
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
        _previewBox = _previewPanel(*_map);
        _panelOuter->insertWidget(1, _previewBox);
        _previewBuilt = _previewGeneration;
    } else if (!previewing && _previewBox) {
        retireWidget(_previewBox);
        _previewLines.clear();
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
