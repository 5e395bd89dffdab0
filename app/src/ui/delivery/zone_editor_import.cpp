// The zone editor's zone files and zone dialogs: the parse of a file up to the import preview,
// the preview in place of the side panel, taking its lines in as one step, opening the zone
// terms and order dialogs, switching a zone on or off and removing an area.
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/delivery/delivery_zones_api.h"
#include "ui/common/ask_reason.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/offered_action.h"
#include "ui/delivery/zone_editor_screen.h"
#include "ui/delivery/zone_geometry.h"
#include "ui/delivery/zone_import.h"
#include "ui/delivery/zone_import_preview.h"
#include "ui/delivery/zone_order_dialog.h"
#include "ui/delivery/zone_terms_dialog.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {
const QString kImport = u"import"_s;
const QString kApply = u"applyImport"_s;
// Shared by the new, edit and order dialogs, which therefore count as one flow.
const QString kZoneDialog = u"zoneDialog"_s;
const QString kSwitch = u"switchZone"_s;
} // namespace

// Goes from the dialog through the server's parse and the border check to the preview. The mode is
// checked again after each wait, because the user may have begun drawing or moving borders
// meanwhile, and the preview must not replace that.
void ZoneEditorScreen::_importFile() {
    if (!offersAction(controller(), u"zone/edit"_s))
        return;
    calls().run(kImport, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto textCall = ImportDialog::open(this, controller());
        const std::optional<QString> text = co_await ticket.step(textCall);
        if (!text || text->trimmed().isEmpty() || _mode != ZoneEditMode::view)
            co_return;
        BusinessController* c = &controller();
        // Sent as given: leading spaces or lines may belong to the file.
        auto parseCall = guard(_say(), [c, content = *text] { return DeliveryZonesApi(*c).parseZoneFile(content); });
        const std::optional<ParsedZoneFile> parsed = co_await ticket.step(parseCall);
        if (!parsed || _mode != ZoneEditMode::view)
            co_return;
        const DeliveryTexts& t = Strings::of(this).delivery();
        if (parsed->items.isEmpty()) {
            _complain(t.noZonesInFile());
            co_return;
        }
        // The editor never keeps a border that crosses itself; such a polygon cannot be taken. The
        // check runs off the window's thread.
        QList<ParsedPolygon> items = parsed->items;
        // One entry per polygon, in the same order, so that the answers can be matched by
        // position. A polygon that already has a problem sends an empty border: with the second of
        // three faulty, the list is first, empty, third, and answer 2 still belongs to the third
        // polygon (counting from 0).
        QList<QList<GeoPoint>> borders;
        for (ParsedPolygon& polygon : items) {
            // Marked before the crossing check, so an overly detailed border is never put through
            // it.
            if (!polygon.problem && polygon.polygon.size() > _maxFileBorderPoints)
                polygon.problem = t.fileBorderTooDetailed(_maxFileBorderPoints);
            borders.append(polygon.problem ? QList<GeoPoint>() : polygon.polygon);
        }
        auto checkCall = selfCrossingOffThread(std::move(borders));
        const QList<bool> crossing = co_await ticket.step(checkCall);
        if (_mode != ZoneEditMode::view)
            co_return;
        // There are no more waits from here on, so the old preview, the file's point and the mode
        // change together, and a flow that ended earlier has left them as they were.
        _preview.clear();
        QList<GeoPoint> frame;
        for (qsizetype i = 0; i < items.size(); ++i) {
            ParsedPolygon& polygon = items[i];
            // A problem found earlier keeps its text, and a missing answer counts as not crossing.
            if (!polygon.problem && crossing.value(i))
                polygon.problem = t.fileBorderCrosses();
            // Polygons that cannot be taken are framed too, so the map shows everything the file
            // holds.
            frame += polygon.polygon;
            _preview.append(ZonePreviewItem::of(polygon));
        }
        // A branch that has its point keeps it.
        _filePoint = _branchPoint ? std::nullopt : parsed->branchPoint;
        _fileName = parsed->branchPointName;
        _useFilePoint = _filePoint.has_value();
        _mode = ZoneEditMode::importPreview;
        // Lets an import still being applied notice that the preview it began with has been
        // replaced.
        ++_previewGeneration;
        _rebuild();
        if (_filePoint)
            frame.append(*_filePoint);
        _fitTo(frame);
    });
}

// The panel gets callbacks only. Leaving the preview is ignored while an import is being applied,
// and the panel can ask for that same state through the applying callback.
ZoneImportPreview* ZoneEditorScreen::_previewPanel(QWidget* parent) {
    const auto exit = [this] {
        if (!calls().busy(kApply))
            _exitMode();
    };
    return new ZoneImportPreview(*this,
                                 {.changed = [this] { _rebuild(); },
                                  .apply = [this] { _applyImport(); },
                                  .cancel = exit,
                                  .applying = [this] { return calls().busy(kApply); }},
                                 parent);
}

void ZoneEditorScreen::_refreshPreview() {
    _side.refreshPreview();
}

// Works in two stages: first the missing zones are created on the server one after another, then
// the areas are swapped in the working list in a single step. A failure in the first stage leaves
// the working areas untouched.
void ZoneEditorScreen::_applyImport() {
    if (!offersAction(controller(), u"zone/edit"_s))
        return;
    calls().run(kApply, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const DeliveryTexts& t = Strings::of(this).delivery();
        QList<int> picked;
        for (int i = 0; i < _preview.size(); ++i)
            if (_preview[i].ready())
                picked.append(i);
        const std::optional<GeoPoint> point = _useFilePoint ? _filePoint : std::nullopt;
        // The file's branch point alone is enough to go on, even with no line picked.
        if (picked.isEmpty() && !point) {
            _complain(t.pickFileZone());
            co_return;
        }
        // Every new zone is checked before anything is sent.
        for (int i : std::as_const(picked)) {
            const ZonePreviewItem& item = _preview[i];
            // A line tied to an existing zone needs neither a name nor a fee.
            if (item.zoneId)
                continue;
            const QString name = item.name.trimmed();
            if (name.isEmpty()) {
                _complain(t.nameForNewZone());
                co_return;
            }
            if (!isWholeFee(item.fee)) {
                _complain(t.feeForNewZone(name));
                co_return;
            }
        }
        _refreshPreview();
        BusinessController* c = &controller();
        // Lines whose names differ only in letter case share one new zone.
        QHash<QString, QString> made;
        int created = 0;
        const int generation = _previewGeneration;
        for (int i : std::as_const(picked)) {
            if (_preview[i].zoneId)
                continue;
            const QString name = _preview[i].name.trimmed();
            const QString folded = name.toCaseFolded();
            // Lines "North" and "north" fold to one key: the first creates the zone with its own
            // name, fee and colour, the second only takes over the id.
            if (!made.contains(folded)) {
                const ParsedPolygon& polygon = _preview[i].polygon;
                // The colour given for the new zone comes before the polygon's own; if both are
                // missing, the zone is created without one.
                const std::optional<QString> color =
                    polygon.newZone && polygon.newZone->color ? polygon.newZone->color : polygon.color;
                const QString fee = _sum(_preview[i].fee);
                auto createCall =
                    guard(_say(), [c, color, fee, name] { return DeliveryZonesApi(*c).createZone(color, fee, name); });
                const std::optional<Zone> zone = co_await ticket.step(createCall);
                // Cancelled or taken over meanwhile: what was made stays on the server.
                if (generation != _previewGeneration || _mode != ZoneEditMode::importPreview)
                    co_return;
                // Zones made before the failure exist on the server, so the list is loaded again
                // to include them.
                if (!zone) {
                    auto reloadCall = _reloadZones();
                    co_await ticket.step(reloadCall);
                    _refreshPreview();
                    co_return;
                }
                made.insert(folded, zone->id);
                ++created;
            }
            // Written back line by line, so that applying again after a failure skips the lines
            // already tied to a zone. With "A", "a" and "B", where B fails, the first two keep
            // their id and only B is tried again.
            _preview[i].zoneId = made.value(folded);
            _preview[i].create = false;
        }
        if (created > 0) {
            auto reloadCall = _reloadZones();
            co_await ticket.step(reloadCall);
            if (generation != _previewGeneration || _mode != ZoneEditMode::importPreview)
                co_return;
        }
        QSet<QString> replaced;
        QList<ZoneArea> taken;
        for (int i : std::as_const(picked)) {
            // By now each picked line has a zone id, either from the start or from the loop above,
            // so it can be read without a check.
            replaced.insert(*_preview[i].zoneId);
            taken.append(ZoneArea{.zoneId = *_preview[i].zoneId, .polygon = _preview[i].polygon.polygon});
        }
        // The locals are captured by reference, so _step() has to run this before it returns.
        _step([this, &replaced, &taken, &point] {
            QList<ZoneArea> areas;
            // A zone named in the file loses all its former areas, and several lines for one zone
            // are all kept. Areas of zones 1, 2, 1 with two new ones for zone 1 become zone 2's
            // area followed by the two new ones.
            for (const ZoneArea& area : std::as_const(_areas))
                if (!replaced.contains(area.zoneId))
                    areas.append(area);
            _areas = areas + taken;
            if (point)
                _branchPoint = point;
            _preview.clear();
            _filePoint.reset();
            _mode = ZoneEditMode::view;
        });
        showInfo(_say(), created > 0 ? t.zonesCreated(created) + u". "_s + t.fileZonesApplied()
                                     : t.fileZonesApplied());
    });
    // The panel reads whether an import is running through its callback, so it is refreshed once
    // the run has been started.
    _refreshPreview();
}

void ZoneEditorScreen::_removeArea(int index) {
    // The index is a position in the working list. Removing position 1 of three moves the last
    // area to 1, so positions handed out before a removal no longer hold after it.
    if (index < 0 || index >= _areas.size())
        return;
    _step([this, index] { _areas.removeAt(index); });
}

// ---- Zone calls -----------------------------------------------------------------------------------

void ZoneEditorZoneCalls::newZone() {
    _s.calls().run(kZoneDialog, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto termsCall = ZoneTermsDialog::open(&_s, _s.controller(), std::nullopt);
        const std::optional<Zone> zone = co_await ticket.step(termsCall);
        if (!zone)
            co_return;
        showInfo(_s._say(), Strings::of(&_s).delivery().zoneCreated(zone->name));
        auto reloadCall = _s._reloadZones();
        co_await ticket.step(reloadCall);
    });
}

void ZoneEditorZoneCalls::editZone(const Zone& zone) {
    // The zone is copied into the flow, since the caller's reference may be gone by the time the
    // dialog closes.
    _s.calls().run(kZoneDialog, [this, zone](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto termsCall = ZoneTermsDialog::open(&_s, _s.controller(), zone);
        const std::optional<Zone> saved = co_await ticket.step(termsCall);
        if (!saved)
            co_return;
        // Named as the user knew it when opening the dialog.
        showInfo(_s._say(), Strings::of(&_s).delivery().zoneTermsChanged(zone.name));
        auto reloadCall = _s._reloadZones();
        co_await ticket.step(reloadCall);
    });
}

void ZoneEditorZoneCalls::orderZones() {
    _s.calls().run(kZoneDialog, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto orderCall =
            ZoneOrderDialog::open(&_s, _s.controller(), _s._map ? _s._map->zones : QList<Zone>());
        const bool saved = co_await ticket.step(orderCall);
        if (!saved)
            co_return;
        showInfo(_s._say(), Strings::of(&_s).delivery().zoneOrderSaved());
        auto reloadCall = _s._reloadZones();
        co_await ticket.step(reloadCall);
    });
}

void ZoneEditorZoneCalls::switchZone(const Zone& zone, bool on) {
    const DeliveryTexts& t = Strings::of(&_s).delivery();
    // Switching ends by taking the whole map from the server, which would overwrite unsaved areas,
    // so the user has to save first.
    if (_s._dirty()) {
        _s._complain(t.saveMapFirst());
        return;
    }
    const ReasonAsk ask{.title = on ? t.zoneOnTitle(zone.name) : t.zoneOffTitle(zone.name),
                        .hint = t.switchReason(),
                        .note = on ? t.zoneOnText() : t.zoneOffText()};
    // One flow per zone: switching another zone meanwhile does not drop this one's follow-up.
    _s.calls().run(QString(kSwitch + zone.code),
                [this, zone, on, ask](TabroCallTicket& ticket) -> QCoro::Task<void> {
                    auto reasonCall = askReason(&_s, ask);
                    const std::optional<QString> reason = co_await ticket.step(reasonCall);
                    // Only a missing reason ends the flow; an empty text would be sent on.
                    if (!reason)
                        co_return;
                    BusinessController* c = &_s.controller();
                    auto switchCall = guard(_s._say(), [c, zone, on, reason = *reason] {
                        return DeliveryZonesApi(*c).setZoneActive(zone, on, reason);
                    });
                    const std::optional<Zone> switched = co_await ticket.step(switchCall);
                    if (!switched)
                        co_return;
                    // The whole map again: nothing was unsaved, so nothing is lost.
                    auto mapCall = guard(_s._say(), [c] { return DeliveryZonesApi(*c).deliveryMap(); });
                    const std::optional<DeliveryMap> map = co_await ticket.step(mapCall);
                    if (!map)
                        co_return;
                    _s._take(*map);
                    // Looked up again after the waits, so the message is in the language in use
                    // now.
                    const DeliveryTexts& said = Strings::of(&_s).delivery();
                    showInfo(_s._say(), on ? said.zoneOnDone(zone.name) : said.zoneOffDone(zone.name));
                });
}
