/*
 * Shows the polygons read from a zone file as cards, one for each item of the editor's _preview,
 * and writes the user's choices straight back into that list. The constructor builds the cards
 * once; refresh() then brings ticks, colours, zone choices and buttons into line with the state.
 * Cards and items are matched by index alone, so the order of _preview must hold while this widget
 * lives. The editor is held by reference and must outlive the widget. Applying and cancelling are
 * left to the hooks.
 */
#include "ui/delivery/zone_import_preview.h"

#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/theme_inks.h"
#include "ui/delivery/zone_color_mark.h"
#include "ui/delivery/zone_editor_state.h"
#include "widgets/controls.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Shares the option list with the ids of real zones, so it must never equal one: the choice
// handler tells the two apart by this text alone.
const QString kNew = u"__new__"_s;

// Plain text because names and problems come with the file: "<b>North</b>" shows its tags instead
// of turning bold.
QLabel* plainLabel(QWidget* parent, const QString& text, double size, int weight, ThemeInk ink,
                   bool wrap = true) {
    QLabel* label = tabroMakeLabel(parent, text, wrap);
    label->setTextFormat(Qt::PlainText);
    followTheme(label, size, weight, std::move(ink));
    return label;
}

// Starts empty and gets its wording from the binding, which words it again when the language
// changes.
QLabel* plainLabel(QWidget* parent, TextOf text, double size, int weight, ThemeInk ink) {
    QLabel* label = plainLabel(parent, QString(), size, weight, std::move(ink));
    boundTexts(label).text(label, std::move(text));
    return label;
}

QColor problemInk(const TabroTheme& theme) {
    return theme.problem.foreground;
}
} // namespace

ZoneImportPreview::ZoneImportPreview(ZoneEditorScreenState& editor, Hooks hooks, QWidget* parent)
    : QWidget(parent), _editor(editor), _hooks(std::move(hooks)) {
    BoundTexts& texts = boundTexts(this);
    setObjectName(u"importPreview"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(plainLabel(this, &DeliveryTexts::fileZones, 15, 700, textInk));
    column->addWidget(plainLabel(this, &DeliveryTexts::fileZonesReplace, 13, 400, mutedInk));
    // Offered only when the file brought a branch point. The tick lives in _useFilePoint, which
    // refresh() counts as something to apply even when no polygon is ready.
    if (_editor._filePoint) {
        auto* point = new QCheckBox(this);
        texts.text(point, [file = _editor._fileName](const Strings& s) {
            return s.delivery().branchPointFromFile(file);
        });
        point->setObjectName(u"fileBranchPoint"_s);
        // Set before the handler is connected, so showing the stored choice does not report a
        // change.
        point->setChecked(_editor._useFilePoint);
        connect(point, &QCheckBox::toggled, this, [this](bool on) {
            _editor._useFilePoint = on;
            _hooks.changed();
        });
        column->addWidget(point);
    }
    QList<ZonePreviewItem>& preview = _editor._preview;
    for (int i = 0; i < preview.size(); ++i) {
        const ZonePreviewItem& item = preview[i];
        const QString at = QString::number(i);
        auto* card = new QFrame(this);
        card->setObjectName(u"preview-"_s + at);
        card->setFrameShape(QFrame::StyledPanel);
        auto* lines = new QVBoxLayout(card);
        lines->setContentsMargins(12, 10, 12, 10);
        lines->setSpacing(6);
        auto* head = new QHBoxLayout;
        head->setSpacing(8);
        // Built unticked, as the zone choice below is built without options: refresh() fills both
        // from the item.
        auto* include = new QCheckBox(card);
        include->setObjectName(u"include-"_s + at);
        // The box has no text of its own, so assistive tools get the polygon's name from here.
        include->setAccessibleName(item.polygon.name);
        // The card's handlers keep the index and not the item, because a reference into _preview
        // would dangle once the list is replaced or reallocated. The index is checked against the
        // current length each time. A tick equal to the stored one changes nothing and calls no
        // hook.
        connect(include, &QCheckBox::toggled, this, [this, i](bool on) {
            QList<ZonePreviewItem>& items = _editor._preview;
            if (i < items.size() && items[i].include != on) {
                items[i].include = on;
                _hooks.changed();
            }
        });
        head->addWidget(include);
        auto* dot = new ZoneColorMark(_editor._previewColor(item), 12, true, card);
        head->addWidget(dot);
        head->addWidget(plainLabel(card, item.polygon.name, 14, 600, textInk, false), 1);
        lines->addLayout(head);
        // Shown only where it differs from the name, which already heads the card.
        if (item.polygon.text && *item.polygon.text != item.polygon.name) {
            QLabel* inFile = plainLabel(
                card, [text = *item.polygon.text](const Strings& s) { return s.delivery().inFile(text); }, 12,
                400, mutedInk);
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
        // The typed name also words the option for creating a zone, so each keystroke refreshes.
        // refresh() never writes to this field, so the cursor stays and typing cannot set itself
        // off again.
        connect(name, &QLineEdit::textChanged, this, [this, i](const QString& text) {
            if (i < _editor._preview.size()) {
                _editor._preview[i].name = text;
                refresh();
            }
        });
        fields->addWidget(new LabeledField(CatalogueText([](const Strings& s) { return s.delivery().zoneName(); }), name));
        auto* fee = new QLineEdit(item.fee, newFields);
        fee->setObjectName(u"newZoneFee-"_s + at);
        fee->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        // Only stored as typed: neither refresh() nor ready() reads the fee, so there is nothing
        // to show again.
        connect(fee, &QLineEdit::textChanged, this, [this, i](const QString& text) {
            if (i < _editor._preview.size())
                _editor._preview[i].fee = text;
        });
        fields->addWidget(new LabeledField(CatalogueText([](const Strings& s) { return s.delivery().feeLabel(); }), fee));
        lines->addWidget(newFields);
        // An unusable polygon keeps its card and states the reason, while refresh() disables its
        // tick and gives its zone choice no handler.
        if (item.polygon.problem) {
            QLabel* problem = plainLabel(card, *item.polygon.problem, 12, 500, problemInk);
            problem->setObjectName(u"previewProblem-"_s + at);
            lines->addWidget(problem);
        }
        column->addWidget(card);
        // Appended once for every item and in the same order, which is what makes _lines[i] belong
        // to _preview[i].
        _lines.append({.include = include, .dot = dot, .zone = zone, .newFields = newFields});
    }
    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    _applyButton = new TabroButton(
        {.glyph = TabroIcon::named(u"check"), .compact = true, .key = u"applyImport"_s},
        this);
    _cancelButton = new TabroButton(
        {.kind = TabroButtonKind::text, .compact = true, .key = u"cancelImport"_s},
        this);
    texts.text(_applyButton.data(), &DeliveryTexts::apply);
    texts.text(_cancelButton.data(), &TabroStrings::cancel);
    actions->addWidget(_applyButton);
    actions->addWidget(_cancelButton);
    actions->addStretch(1);
    column->addLayout(actions);
    // The zone choices are worded from the preview as it is: made again in the new language.
    texts.bind(this, [this](const Strings&) { refresh(); });
}

void ZoneImportPreview::refresh() {
    // Without a map there are no zones to offer, and the loop below reads _map unchecked; the
    // cards keep what they show.
    if (!_editor._map)
        return;
    const DeliveryTexts& t = Strings::of(this).delivery();
    const bool applying = _hooks.applying();
    const QList<ZonePreviewItem>& preview = _editor._preview;
    bool anyReady = false;
    // Stops at the shorter list: the cards are built once, while _preview may have been emptied
    // since by leaving the mode.
    for (int i = 0; i < _lines.size() && i < preview.size(); ++i) {
        const ZonePreviewItem& item = preview[i];
        const Line& line = _lines[i];
        anyReady = anyReady || item.ready();
        const bool usable = !item.polygon.problem && !applying;
        if (line.include) {
            // Keeps toggled from firing while the stored tick is shown, so that it is not taken
            // for a click.
            const QSignalBlocker quiet(line.include);
            line.include->setChecked(item.include);
            line.include->setEnabled(usable);
        }
        // The cast also gives null for a mark that is already gone, so one test covers both cases.
        if (auto* dot = qobject_cast<ZoneColorMark*>(line.dot.data()))
            dot->setColor(_editor._previewColor(item));
        if (line.zone) {
            TabroSelectParams params{
                .hint = t.zoneUnknown(), .emptyText = t.noZoneToPick(), .label = t.zoneUnknown()};
            for (const Zone& zone : _editor._map->zones)
                params.options.emplace_back(zone.id, zone.name);
            // Creating is offered only where the file proposes a new zone. A typed "  North " is
            // offered as "North", and a blank field falls back to the polygon's name.
            if (item.polygon.newZone) {
                const QString typed = item.name.trimmed();
                params.options.emplace_back(kNew,
                                            t.createZoneOption(typed.isEmpty() ? item.polygon.name : typed));
            }
            // A zone to create goes before an existing one; with neither chosen, no value is set.
            if (item.create)
                params.value = kNew;
            else if (item.zoneId)
                params.value = *item.zoneId;
            if (usable)
                params.onChanged = [this, i](const QVariant& value) {
                    QList<ZonePreviewItem>& items = _editor._preview;
                    if (i >= items.size())
                        return;
                    ZonePreviewItem& chosen = items[i];
                    // Both fields are set together so that only one holds: choosing kNew gives
                    // create without an id, choosing the zone "7" gives that id and clears create.
                    // Choosing also ticks the line, so ready() can hold without a separate click.
                    chosen.create = value.toString() == kNew;
                    chosen.zoneId = chosen.create ? std::nullopt : std::optional(value.toString());
                    chosen.include = true;
                    _hooks.changed();
                };
            line.zone->setParams(std::move(params));
        }
        // Name and fee belong to a zone yet to be created. Hiding them clears nothing, so what was
        // typed is there again when creating is chosen once more.
        if (line.newFields)
            line.newFields->setVisible(item.create && !item.zoneId);
    }
    // One ready line is enough, and so is the file's branch point alone: with every polygon
    // unticked but the point ticked, the button still acts. While an import is being applied both
    // buttons lose their action, so a second press can neither start another nor cancel it.
    const bool canApply = !applying && (anyReady || (_editor._useFilePoint && _editor._filePoint));
    if (_applyButton)
        _applyButton->setAction(canApply ? _hooks.apply : std::function<void()>());
    if (_cancelButton)
        _cancelButton->setAction(applying ? std::function<void()>() : _hooks.cancel);
}
