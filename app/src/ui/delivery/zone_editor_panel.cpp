/*
 * Builds the side panel's widgets and decides when they have to be built again. refresh boils what
 * the panel shows down to a text signature and swaps in a new body when that text differs from the
 * one the present content was made for. frame has to come first, since refresh does nothing
 * without the column it creates. The import preview shares that column with the content, which is
 * hidden meanwhile and not thrown away. The panel reads the editor's state through a const
 * reference and sends the user's wishes back through the hooks.
 */
#include "ui/delivery/zone_editor_panel.h"

#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "ui/common/bound_texts.h"
#include "ui/common/theme_inks.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/delivery/address_check_screen.h"
#include "ui/delivery/street_renames_screen.h"
#include "ui/delivery/zone_cards.h"
#include "ui/delivery/zone_color_mark.h"
#include "ui/delivery/zone_editor_chrome.h"
#include "ui/delivery/zone_editor_parts.h"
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
// Each value is closed by a separator, so that neighbours can't run together: "ab" and "c" give a
// different text from "a" and "bc".
void addField(QString& signature, const QString& value) {
    signature += value;
    signature += u'\x1f';
}

// An optional that is not set goes in as a dash, which keeps it apart from one that is set to an
// empty text.
void addZone(QString& signature, const Zone& zone) {
    for (const QString& part : {zone.id, zone.code, zone.name, zone.color.value_or(u"-"_s), zone.fee,
                                zone.minOrder.value_or(u"-"_s), zone.freeFrom.value_or(u"-"_s)})
        addField(signature, part);
    addField(signature, zone.slaMinutes ? QString::number(*zone.slaMinutes) : u"-"_s);
    addField(signature, zone.promisedMinutes ? QString::number(*zone.promisedMinutes) : u"-"_s);
    signature += u'\x1e';
}

// A button of the panel whose label follows the language.
TabroButton* labelled(TextOf label, TabroButtonParams params) {
    auto* button = new TabroButton(std::move(params));
    boundTexts(button).text(button, std::move(label));
    return button;
}
} // namespace

ZoneEditorPanel::ZoneEditorPanel(QWidget* editor, BusinessController& controller,
                                 const ZoneEditorScreenState& state, ZoneEditorChrome& chrome,
                                 ZonePanelHooks hooks)
    : _editor(editor), _c(controller), _s(state), _chrome(chrome), _hooks(std::move(hooks)) {}

QWidget* ZoneEditorPanel::frame(bool wide) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"zonePanel"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* outer = new QWidget;
    _wide = wide;
    // No preview counts as built for this frame yet.
    _previewBuilt = -1;
    _panelOuter = new QVBoxLayout(outer);
    _panelOuter->setContentsMargins(wide ? 0 : 16, wide ? 0 : 12, wide ? 0 : 16, 16);
    _panelOuter->setSpacing(0);
    _panelContent = new QWidget;
    _panelOuter->addWidget(_panelContent);
    _panelOuter->addStretch(1);
    // With a map loaded a signature is not empty, so clearing this one makes the next refresh
    // outside the preview build the content.
    _panelFor.clear();
    scroll->setWidget(outer);
    return scroll;
}

// Anything body() comes to show needs a field here, or a change to it leaves the old content
// standing. Without a map the signature is empty.
QString ZoneEditorPanel::signature() const {
    QString signature;
    if (!_s._map)
        return signature;
    addField(signature, QString::number(int(_s._mode)));
    addField(signature, _s._dirty() ? u"dirty"_s : u"saved"_s);
    addField(signature, _s._editable() ? u"edit"_s : u"read"_s);
    addField(signature, _wide ? u"wide"_s : u"narrow"_s);
    addField(signature, _s._map->restaurantName);
    addField(signature, _s._map->cityName);
    addField(signature, _s._map->view ? u"view"_s : u"-"_s);
    addField(signature, _s._branchPoint ? u"point"_s : u"-"_s);
    // Only the zone ids of the areas go in, in order, and not their points. Moving a vertex
    // therefore doesn't rebuild the panel by itself, while adding or removing an area does.
    for (const ZoneArea& area : _s._areas)
        addField(signature, area.zoneId);
    signature += u'\x1d';
    for (const Zone& zone : _s._map->zones)
        addZone(signature, zone);
    // The group mark keeps the two zone lists apart: a zone that moves from the active to the
    // inactive list changes the signature even if all its fields stay the same.
    signature += u'\x1d';
    for (const Zone& zone : _s._map->inactiveZones)
        addZone(signature, zone);
    return signature;
}

// Makes the whole content from the present state and keeps no pointers into it; later changes come
// by building it again. It dereferences the map, so refresh must have checked it first. Outside
// the view mode the zone buttons are still made, but with an empty action.
QWidget* ZoneEditorPanel::body() {
    const DeliveryMap& map = *_s._map;
    const bool wide = _wide;
    const bool view = _s._mode == ZoneEditMode::view;
    const bool editable = map.editable;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    if (!wide) {
        column->addWidget(_chrome.unsavedNotice());
        column->addWidget(zoneLabel(content, QString(map.restaurantName + u" · "_s + map.cityName), 15, 700,
                                 textInk, u"zonePanelPlace"_s));
    }
    // At most one of the two notes appears. With no view, no branch point and no areas the missing
    // city is named; otherwise a missing branch point is noted on its own.
    if (!map.view && !_s._branchPoint && _s._areas.isEmpty())
        column->addWidget(zoneLabel(content, &DeliveryTexts::noCityOnMap, 13, 400, mutedInk, u"noCityOnMap"_s));
    else if (!_s._branchPoint)
        column->addWidget(
            zoneLabel(content, &DeliveryTexts::noBranchPoint, 13, 400, mutedInk, u"zonePanelNote"_s));
    if (!editable) {
        column->addWidget(zoneLabel(content, &DeliveryTexts::viewOnly, 13, 400, mutedInk, u"viewOnly"_s));
    } else if (wide) {
        column->addWidget(_chrome.bordersButton(false));
    } else {
        auto* grid = new QGridLayout;
        grid->setSpacing(8);
        column->addLayout(grid);
        // Called for the buttons it makes, which newestActions then hands over one by one. The
        // holder it returns is not shown.
        QWidget* actions = _chrome.actions(true);
        // The short actions as two rows of two: borders and point, import and save.
        const QList<QWidget*> parts = QList<QWidget*>{_chrome.bordersButton(true)} + _chrome.newestActions();
        // Fills the grid row by row: part 0 goes to row 0, column 0, and part 3 to row 1, column
        // 1. A fifth part would open a third row.
        for (int i = 0; i < parts.size(); ++i) {
            grid->addWidget(parts[i], i / 2, i % 2);
            grid->setColumnStretch(i % 2, 1);
        }
        // The grid has already taken the buttons over as children of the content, so they don't go
        // down with their former holder.
        retireWidget(actions);
    }
    column->addWidget(zoneLabel(content, &DeliveryTexts::zonesAndTerms, 15, 700, textInk));
    const ZoneCardActions& cardActions = _hooks.cards;
    if (map.zones.isEmpty())
        column->addWidget(zoneLabel(content, &DeliveryTexts::noZonesYet, 13, 400, mutedInk, u"noZonesYet"_s));
    for (const Zone& zone : map.zones)
        column->addWidget(zoneCard(zone, _s._areas, editable, view, cardActions));
    if (editable) {
        auto* zoneActions = new QHBoxLayout;
        zoneActions->setSpacing(8);
        // Outside the view mode the action is empty, and paled makes the button look switched off
        // instead of leaving it out.
        zoneActions->addWidget(
            paled(labelled(&DeliveryTexts::newZone, TabroButtonParams{
                                                    .action = view ? _hooks.newZone : std::function<void()>(),
                                                    .glyph = TabroIcon::named(u"add"),
                                                    .kind = TabroButtonKind::secondary,
                                                    .compact = true,
                                                    .key = u"newZone"_s})));
        // An order only means something from two zones on.
        if (map.zones.size() >= 2)
            zoneActions->addWidget(paled(labelled(&DeliveryTexts::zoneOrderButton,
                TabroButtonParams{
                                  .action = view ? _hooks.orderZones : std::function<void()>(),
                                  .glyph = TabroIcon::named(u"swap_vert"),
                                  .kind = TabroButtonKind::secondary,
                                  .compact = true,
                                  .key = u"orderZones"_s})));
        zoneActions->addStretch(1);
        column->addLayout(zoneActions);
    }
    if (!map.inactiveZones.isEmpty()) {
        column->addWidget(zoneLabel(content, &DeliveryTexts::inactiveZones, 15, 700, textInk));
        for (const Zone& zone : map.inactiveZones)
            column->addWidget(inactiveZoneCard(zone, editable, view, cardActions));
    }
    // The signature carries the dirty state too, so this button comes and goes as soon as that
    // state flips.
    if (editable && _s._dirty()) {
        // One step, so that an undo brings the discarded changes back.
        column->addWidget(
            zoneTextButton(&DeliveryTexts::undoAll, u"undoMap"_s, view ? _hooks.undoAll : std::function<void()>()), 0,
            Qt::AlignLeft);
    }
    auto* rule = new QWidget;
    auto* ruleColumn = new QVBoxLayout(rule);
    ruleColumn->setContentsMargins(0, 0, 0, 0);
    ruleColumn->setSpacing(4);
    ruleColumn->addWidget(zoneLabel(rule, &DeliveryTexts::howAddressGetsZone, 14, 700, textInk));
    ruleColumn->addWidget(zoneLabel(rule, &DeliveryTexts::zoneOrder, 13, 400, mutedInk));
    auto* ruleCard = new TabroCard(TabroCardParams{.child = rule, .padding = QMargins(14, 12, 14, 12)});
    ruleCard->setObjectName(u"zoneRules"_s);
    column->addWidget(ruleCard);
    // The page buttons capture the controller and the editor, not this panel, so a click doesn't
    // depend on the panel object. Both have to outlive the buttons.
    BusinessController* c = &_c;
    column->addWidget(labelled(&DeliveryTexts::renamesTitle, TabroButtonParams{
        .action = [editor = _editor, c,
                   editable] { pushWindowPage(editor, new StreetRenamesScreen(*c, editable)); },
        .glyph = TabroIcon::named(u"history"),
        .kind = TabroButtonKind::secondary,
        .fullWidth = true,
        .compact = true,
        .key = u"streetRenames"_s}));
    // The address check is offered only to those who may edit. The street renames page opens for
    // readers as well and is told which of the two it is.
    if (editable)
        column->addWidget(labelled(&DeliveryTexts::addressCheck, TabroButtonParams{
            .action = [editor = _editor, c] { pushWindowPage(editor, new AddressCheckScreen(*c)); },
            .glyph = TabroIcon::named(u"fact_check"),
            .kind = TabroButtonKind::secondary,
            .fullWidth = true,
            .compact = true,
            .key = u"addressCheck"_s}));
    return content;
}

// Brings the panel in line with the editor's state and may be called as often as wanted: when
// nothing it shows has changed, the content is left alone. The content is settled first, then the
// preview, then which of them is visible.
void ZoneEditorPanel::refresh(int previewGeneration) {
    if (!_s._map || !_panelOuter)
        return;
    const bool previewing = _s._mode == ZoneEditMode::importPreview;
    const QString signature = this->signature();
    // During a preview the content is not rebuilt. If the preview is left with nothing changed,
    // the signature matches again and the old content simply reappears.
    if (!previewing && signature != _panelFor) {
        _panelFor = signature;
        // The old content's buttons leave the lists the chrome refreshes.
        _chrome.forgetWithin(_panelContent.data());
        QWidget* body = this->body();
        if (_panelContent) {
            // replaceWidget gives back the layout item of the old widget, which the caller owns,
            // so it is deleted here. The widget itself is not deleted with it and is retired
            // separately.
            delete _panelOuter->replaceWidget(_panelContent, body);
            retireWidget(_panelContent);
        } else {
            // The content pointer is guarded and empties itself if the widget was destroyed
            // elsewhere. The new body then goes to the top, above the stretch.
            _panelOuter->insertWidget(0, body);
        }
        _panelContent = body;
        // Comes after _panelContent is set, so that the hook finds the new content in place.
        _hooks.madeContent();
    }
    // The import preview stands in place of the panel while it lasts.
    if (previewing && (_previewBuilt != previewGeneration || !_previewBox)) {
        // A preview of an older generation is retired before the new one takes its place; with
        // none there, the call does nothing.
        retireWidget(_previewBox);
        _previewBox = _hooks.preview(_panelOuter->parentWidget());
        // Index 1 lies between the hidden content at 0 and the stretch that keeps everything at
        // the top.
        _panelOuter->insertWidget(1, _previewBox);
        _previewBuilt = previewGeneration;
    } else if (!previewing && _previewBox) {
        retireWidget(_previewBox);
        // The retired preview is deleted later, so _previewBox can still point to it for a while.
        // Resetting the number makes the next preview a new one even if it has the same
        // generation.
        _previewBuilt = -1;
    }
    if (_panelContent)
        _panelContent->setVisible(!previewing);
    if (previewing)
        refreshPreview();
}

void ZoneEditorPanel::refreshPreview() {
    if (_previewBox)
        _previewBox->refresh();
}
