// The zone editor's zone files and zone dialogs: the parse of a file up to the import preview,
// the preview in place of the side panel, taking its lines in as one step, and opening the zone
// terms and order dialogs.
#include "i18n/strings.h"
#include "i18n/tabro_strings.h"
#include "state/business_controller.h"
#include "state/delivery_zones_api.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/delivery/zone_color_mark.h"
#include "ui/delivery/zone_editor_screen.h"
#include "ui/delivery/zone_geometry.h"
#include "ui/delivery/zone_import.h"
#include "ui/delivery/zone_order_dialog.h"
#include "ui/delivery/zone_terms_dialog.h"
#include "widgets/controls.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QString kImport = u"import"_s;
const QString kApply = u"applyImport"_s;
const QString kZoneDialog = u"zoneDialog"_s;
const QString kNew = u"__new__"_s;


QLabel* plainLabel(QWidget* parent, const QString& text, double size, int weight, const QColor& color,
                   bool wrap = true) {
    QLabel* label = tabroMakeLabel(parent, text, wrap);
    label->setTextFormat(Qt::PlainText);
    tabroStyleLabel(label, size, weight, color);
    return label;
}
} // namespace

void ZoneEditorScreen::_importFile() {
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
        QList<QList<GeoPoint>> borders;
        for (ParsedPolygon& polygon : items) {
            if (!polygon.problem && polygon.polygon.size() > _maxFileBorderPoints)
                polygon.problem = t.fileBorderTooDetailed(_maxFileBorderPoints);
            borders.append(polygon.problem ? QList<GeoPoint>() : polygon.polygon);
        }
        auto checkCall = selfCrossingOffThread(std::move(borders));
        const QList<bool> crossing = co_await ticket.step(checkCall);
        if (_mode != ZoneEditMode::view)
            co_return;
        _preview.clear();
        QList<GeoPoint> frame;
        for (qsizetype i = 0; i < items.size(); ++i) {
            ParsedPolygon& polygon = items[i];
            if (!polygon.problem && crossing.value(i))
                polygon.problem = t.fileBorderCrosses();
            frame += polygon.polygon;
            _preview.append(ZonePreviewItem::of(polygon));
        }
        // A branch that has its point keeps it.
        _filePoint = _branchPoint ? std::nullopt : parsed->branchPoint;
        _fileName = parsed->branchPointName;
        _useFilePoint = _filePoint.has_value();
        _mode = ZoneEditMode::importPreview;
        ++_previewGeneration;
        _rebuild();
        if (_filePoint)
            frame.append(*_filePoint);
        _fitTo(frame);
    });
}

QWidget* ZoneEditorScreen::_previewPanel(const DeliveryMap& map) {
    const DeliveryTexts& t = Strings::of(this).delivery();
    const TabroStrings& k = TabroStrings::of(this);
    const TabroTheme& look = TabroTheme::of(this);
    auto* box = new QWidget;
    box->setObjectName(u"importPreview"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(plainLabel(box, t.fileZones(), 15, 700, look.neutrals.text));
    column->addWidget(plainLabel(box, t.fileZonesReplace(), 13, 400, look.neutrals.muted));
    if (_filePoint) {
        auto* point = new QCheckBox(t.branchPointFromFile(_fileName), box);
        point->setObjectName(u"fileBranchPoint"_s);
        point->setChecked(_useFilePoint);
        connect(point, &QCheckBox::toggled, this, [this](bool on) {
            _useFilePoint = on;
            _rebuild();
        });
        column->addWidget(point);
    }
    _previewLines.clear();
    for (int i = 0; i < _preview.size(); ++i) {
        const ZonePreviewItem& item = _preview[i];
        const QString at = QString::number(i);
        auto* card = new QFrame(box);
        card->setObjectName(u"preview-"_s + at);
        card->setFrameShape(QFrame::StyledPanel);
        auto* lines = new QVBoxLayout(card);
        lines->setContentsMargins(12, 10, 12, 10);
        lines->setSpacing(6);
        auto* head = new QHBoxLayout;
        head->setSpacing(8);
        auto* include = new QCheckBox(card);
        include->setObjectName(u"include-"_s + at);
        include->setAccessibleName(item.polygon.name);
        connect(include, &QCheckBox::toggled, this, [this, i](bool on) {
            if (i < _preview.size() && _preview[i].include != on) {
                _preview[i].include = on;
                _rebuild();
            }
        });
        head->addWidget(include);
        auto* dot = new ZoneColorMark(_previewColor(item), 12, true, card);
        head->addWidget(dot);
        head->addWidget(plainLabel(card, item.polygon.name, 14, 600, look.neutrals.text, false), 1);
        lines->addLayout(head);
        if (item.polygon.text && *item.polygon.text != item.polygon.name) {
            QLabel* inFile = plainLabel(card, t.inFile(*item.polygon.text), 12, 400, look.neutrals.muted);
            inFile->setObjectName(u"previewText-"_s + at);
            lines->addWidget(inFile);
        }
        auto* zone = new TabroSelect({}, card);
        zone->setObjectName(u"previewZone-"_s + at);
        lines->addWidget(zone);
        auto* newFields = new QWidget(card);
        auto* fields = new QVBoxLayout(newFields);
        fields->setContentsMargins(0, 0, 0, 0);
        fields->setSpacing(8);
        auto* name = new QLineEdit(item.name, newFields);
        name->setObjectName(u"newZoneName-"_s + at);
        name->setMaxLength(100);
        connect(name, &QLineEdit::textChanged, this, [this, i](const QString& text) {
            if (i < _preview.size()) {
                _preview[i].name = text;
                _refreshPreview();
            }
        });
        fields->addWidget(new LabeledField(t.zoneName(), name));
        auto* fee = new QLineEdit(item.fee, newFields);
        fee->setObjectName(u"newZoneFee-"_s + at);
        fee->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        connect(fee, &QLineEdit::textChanged, this, [this, i](const QString& text) {
            if (i < _preview.size())
                _preview[i].fee = text;
        });
        fields->addWidget(new LabeledField(t.feeLabel(), fee));
        lines->addWidget(newFields);
        if (item.polygon.problem) {
            QLabel* problem = plainLabel(card, *item.polygon.problem, 12, 500, look.problem.foreground);
            problem->setObjectName(u"previewProblem-"_s + at);
            lines->addWidget(problem);
        }
        column->addWidget(card);
        _previewLines.append({.include = include, .dot = dot, .zone = zone, .newFields = newFields});
    }
    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    _applyButton = new TabroButton(
        {.label = t.apply(), .glyph = TabroIcon::named(u"check"), .compact = true, .key = u"applyImport"_s},
        box);
    _cancelImportButton = new TabroButton({.label = k.cancel(),
                                           .action =
                                               [this] {
                                                   if (!calls().busy(kApply))
                                                       _exitMode();
                                               },
                                           .kind = TabroButtonKind::text,
                                           .compact = true,
                                           .key = u"cancelImport"_s},
                                          box);
    actions->addWidget(_applyButton);
    actions->addWidget(_cancelImportButton);
    actions->addStretch(1);
    column->addLayout(actions);
    (void)map;
    return box;
}

void ZoneEditorScreen::_refreshPreview() {
    if (!_map || !_previewBox)
        return;
    const DeliveryTexts& t = Strings::of(this).delivery();
    const bool applying = calls().busy(kApply);
    bool anyReady = false;
    for (int i = 0; i < _previewLines.size() && i < _preview.size(); ++i) {
        const ZonePreviewItem& item = _preview[i];
        const PreviewLine& line = _previewLines[i];
        anyReady = anyReady || item.ready();
        const bool usable = !item.polygon.problem && !applying;
        if (line.include) {
            const QSignalBlocker quiet(line.include);
            line.include->setChecked(item.include);
            line.include->setEnabled(usable);
        }
        if (auto* dot = qobject_cast<ZoneColorMark*>(line.dot.data()))
            dot->setColor(_previewColor(item));
        if (line.zone) {
            TabroSelectParams params{
                .hint = t.zoneUnknown(), .emptyText = t.noZoneToPick(), .label = t.zoneUnknown()};
            for (const Zone& zone : _map->zones)
                params.options.emplace_back(zone.id, zone.name);
            if (item.polygon.newZone) {
                const QString typed = item.name.trimmed();
                params.options.emplace_back(kNew,
                                            t.createZoneOption(typed.isEmpty() ? item.polygon.name : typed));
            }
            if (item.create)
                params.value = kNew;
            else if (item.zoneId)
                params.value = *item.zoneId;
            if (usable)
                params.onChanged = [this, i](const QVariant& value) {
                    if (i >= _preview.size())
                        return;
                    ZonePreviewItem& chosen = _preview[i];
                    chosen.create = value.toString() == kNew;
                    chosen.zoneId = chosen.create ? std::nullopt : std::optional(value.toString());
                    chosen.include = true;
                    _rebuild();
                };
            line.zone->setParams(std::move(params));
        }
        if (line.newFields)
            line.newFields->setVisible(item.create && !item.zoneId);
    }
    const bool canApply = !applying && (anyReady || (_useFilePoint && _filePoint));
    if (_applyButton)
        _applyButton->setAction(canApply ? std::function<void()>([this] { _applyImport(); })
                                         : std::function<void()>());
    if (_cancelImportButton)
        _cancelImportButton->setAction(applying ? std::function<void()>() : [this] {
            if (!calls().busy(kApply))
                _exitMode();
        });
}

void ZoneEditorScreen::_applyImport() {
    calls().run(kApply, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const DeliveryTexts& t = Strings::of(this).delivery();
        QList<int> picked;
        for (int i = 0; i < _preview.size(); ++i)
            if (_preview[i].ready())
                picked.append(i);
        const std::optional<GeoPoint> point = _useFilePoint ? _filePoint : std::nullopt;
        if (picked.isEmpty() && !point) {
            _complain(t.pickFileZone());
            co_return;
        }
        // Every new zone is checked before anything is sent.
        for (int i : std::as_const(picked)) {
            const ZonePreviewItem& item = _preview[i];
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
            if (!made.contains(folded)) {
                const ParsedPolygon& polygon = _preview[i].polygon;
                const std::optional<QString> color =
                    polygon.newZone && polygon.newZone->color ? polygon.newZone->color : polygon.color;
                const QString fee = _sum(_preview[i].fee);
                auto createCall =
                    guard(_say(), [c, color, fee, name] { return DeliveryZonesApi(*c).createZone(color, fee, name); });
                const std::optional<Zone> zone = co_await ticket.step(createCall);
                // Cancelled or taken over meanwhile: what was made stays on the server.
                if (generation != _previewGeneration || _mode != ZoneEditMode::importPreview)
                    co_return;
                if (!zone) {
                    auto reloadCall = _reloadZones();
                    co_await ticket.step(reloadCall);
                    _refreshPreview();
                    co_return;
                }
                made.insert(folded, zone->id);
                ++created;
            }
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
            replaced.insert(*_preview[i].zoneId);
            taken.append(ZoneArea{.zoneId = *_preview[i].zoneId, .polygon = _preview[i].polygon.polygon});
        }
        _step([this, &replaced, &taken, &point] {
            QList<ZoneArea> areas;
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
    _refreshPreview();
}

void ZoneEditorScreen::_newZone() {
    calls().run(kZoneDialog, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto termsCall = ZoneTermsDialog::open(this, controller(), std::nullopt);
        const std::optional<Zone> zone = co_await ticket.step(termsCall);
        if (!zone)
            co_return;
        showInfo(_say(), Strings::of(this).delivery().zoneCreated(zone->name));
        auto reloadCall = _reloadZones();
        co_await ticket.step(reloadCall);
    });
}

void ZoneEditorScreen::_editZone(const Zone& zone) {
    calls().run(kZoneDialog, [this, zone](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto termsCall = ZoneTermsDialog::open(this, controller(), zone);
        const std::optional<Zone> saved = co_await ticket.step(termsCall);
        if (!saved)
            co_return;
        // Named as the user knew it when opening the dialog.
        showInfo(_say(), Strings::of(this).delivery().zoneTermsChanged(zone.name));
        auto reloadCall = _reloadZones();
        co_await ticket.step(reloadCall);
    });
}

void ZoneEditorScreen::_orderZones() {
    calls().run(kZoneDialog, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto orderCall = ZoneOrderDialog::open(this, controller(), _map ? _map->zones : QList<Zone>());
        const bool saved = co_await ticket.step(orderCall);
        if (!saved)
            co_return;
        showInfo(_say(), Strings::of(this).delivery().zoneOrderSaved());
        auto reloadCall = _reloadZones();
        co_await ticket.step(reloadCall);
    });
}
