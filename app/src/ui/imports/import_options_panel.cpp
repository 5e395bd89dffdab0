/*
 * Builds the content of a panel from the screen's current reading: one part for each thing that
 * reading leaves open. The static shown() tells whether there is a part to build, and content()
 * tests the same conditions again, part by part. Nothing is stored here: the controls start from
 * the screen's values or the reading's, and a change goes back through the screen's choose
 * methods, queued until the press has ended. The words are bound on the screen, so they can be set
 * again when the language changes.
 */
#include "ui/imports/import_options_panel.h"

#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "i18n/control/control_texts.h"
#include "theme/tabro_theme.h"
#include "ui/common/bound_texts.h"
#include "ui/common/import_parts.h"
#include "ui/common/theme_inks.h"
#include "ui/imports/import_preview_screen.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/screen_parts.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The scope value for all cities. It has no "city:" prefix, so the screen's options leave the city
// unset for it.
const QString kNetwork = u"NETWORK"_s;

// No margins, as the panel around it brings its own frame; the caller gives the gap between the
// children.
QWidget* column(QWidget* parent, int spacing) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return box;
}

// The cast is unchecked: pass only boxes made by column(), whose layout is a QVBoxLayout.
QVBoxLayout* layoutOf(QWidget* box) {
    return static_cast<QVBoxLayout*>(box->layout());
}

// A choice made on a press redraws the page only after the press is over.
template <typename Choose> std::function<void(const QVariant&)> later(ImportPreviewScreen* screen, Choose choose) {
    // The value is copied into the queued call, which runs after this handler has returned. With
    // the screen as context, Qt drops the call if the screen is destroyed first.
    return [screen, choose](const QVariant& value) {
        QMetaObject::invokeMethod(screen, [choose, value] { choose(value); }, Qt::QueuedConnection);
    };
}

// The same delay as later(), for check rows, whose handler takes a bool.
std::function<void(bool)> laterBool(ImportPreviewScreen* screen, std::function<void(bool)> choose) {
    return [screen, choose](bool on) {
        QMetaObject::invokeMethod(screen, [choose, on] { choose(on); }, Qt::QueuedConnection);
    };
}

} // namespace

// Keep these conditions in step with the parts of content(): one missing here hides its part, one
// too many gives an empty panel. It also tests for a reading, which content() takes for granted.
bool ImportOptionsPanel::shown(const ImportPreviewScreen& screen) {
    if (!screen.preview())
        return false;
    const ImportPreview& p = *screen.preview();
    return p.kind == u"RECIPES" || (p.kind == u"AGGREGATOR_PRICES" && screen.aggregators()) || p.unsold > 0 ||
           p.copySuffix || p.modifiersOffer || (p.kind == u"OPENING_BALANCE" && !screen.warehouses().isEmpty());
}

// content() is static because it runs while the base class is still being built. The title is
// given once for construction and then bound, so that it follows the language.
ImportOptionsPanel::ImportOptionsPanel(ImportPreviewScreen& screen, QWidget* aggregatorChoice, QWidget* parent)
    : TabroPanel({.title = Strings::of(&screen).control().howToLoad(), .child = content(screen, aggregatorChoice)},
                 parent) {
    setObjectName(u"importOptions"_s);
    boundTexts(&screen).text(static_cast<TabroPanel*>(this), &ControlTexts::howToLoad);
}

// Needs screen.preview() to be set, so call it only after shown() has returned true. The box is
// made without a parent and handed to the panel as its child.
QWidget* ImportOptionsPanel::content(ImportPreviewScreen& screen, QWidget* aggregatorChoice) {
    const ImportPreview& p = *screen.preview();
    ImportPreviewScreen* s = &screen;
    BoundTexts& texts = boundTexts(s);
    QWidget* content = column(nullptr, 0);
    QVBoxLayout* out = layoutOf(content);

    auto label = [&](TextOf text) {
        auto* l = texts.text(tabroMakeLabel(content, QString()), std::move(text));
        inkLabel(l, 14, 600, LabelInk::text);
        out->addWidget(l);
        out->addSpacing(6);
    };
    auto note = [&](TextOf text) {
        auto* l = texts.text(tabroMakeLabel(content, QString()), std::move(text));
        inkLabel(l, 13, 400, LabelInk::muted);
        out->addWidget(l);
        out->addSpacing(6);
    };
    // Opens a part with a gap of 12, except when nothing stands above it: with copies and
    // modifiers both offered, only the modifiers get the gap.
    auto part = [&] {
        if (out->count() > 0)
            out->addSpacing(12);
    };
    // One choice of scope for prices and recipes alike, both stored by chooseScope. City 17 under
    // key importPriceScope gets the value "city:17" and the key "importPriceScope-17".
    auto scopeChoice = [&](const QString& key) {
        std::vector<TabroSegment> segments{{.value = kNetwork, .key = QString(key + u"-network"_s)}};
        for (const auto& [id, name] : screen.cities())
            segments.push_back({.value = QString(u"city:"_s + id), .label = name, .key = QString(key + u"-"_s + id)});
        auto* choice = new TabroSegmented(
            {.segments = std::move(segments),
             .selected = screen.scope(),
             .onChanged = later(s, [s](const QVariant& v) { s->chooseScope(v.toString()); }),
             .wrap = true},
            content);
        choice->setObjectName(key);
        // Fills the label of segment 0, which was left blank above, so the whole network must stay
        // first in the list.
        bindSegmentLabel(s, choice, 0, &ControlTexts::wholeNetwork);
        out->addWidget(choice);
    };
    // The row's words in the language of the moment; its mark stays as the row has it.
    auto checkRow = [&](TabroCheckRowParams params, TextOf title, TextOf rowNote) {
        auto* row = new TabroCheckRow(std::move(params), content);
        texts.bind(row,
                   [row, title = std::move(title), rowNote = std::move(rowNote)](const Strings& strings) {
                       TabroCheckRowParams worded = row->params();
                       worded.title = title(strings);
                       worded.note = rowNote(strings);
                       row->setParams(std::move(worded));
                   });
        out->addWidget(row);
    };

    if (p.kind == u"AGGREGATOR_PRICES" && screen.aggregators()) {
        label(&ControlTexts::importAggregator);
        note(&ControlTexts::importAggregatorNote);
        if (aggregatorChoice) {
            // The control comes without a parent; from here the content owns it. It is null when
            // the screen had no list of aggregators to offer.
            aggregatorChoice->setParent(content);
            out->addWidget(aggregatorChoice, 0, Qt::AlignLeft);
            out->addSpacing(12);
        }
        label(&ControlTexts::importAggregatorScope);
        scopeChoice(u"importPriceScope"_s);
    }
    if (p.copySuffix) {
        part();
        // The mark is the server's reading, not what was last clicked.
        checkRow(
            {.value = p.copySuffix->applied,
             .onChanged = laterBool(s, [s](bool on) { s->chooseCopySuffix(on); }),
             .key = u"importCopySuffix"_s},
            [pairs = clampedInt(p.copySuffix->pairs), suffix = p.copySuffix->suffix](const Strings& strings) {
                return strings.control().copySuffixOffer(pairs, suffix);
            },
            &ControlTexts::copySuffixNote);
    }
    if (p.modifiersOffer) {
        part();
        // The mark here is the screen's own stored choice. The count is copied into the words,
        // since p refers to an answer that the next reading replaces.
        checkRow(
            {.value = screen.modifiersToAddons(),
             .onChanged = laterBool(s, [s](bool on) { s->chooseModifiersToAddons(on); }),
             .key = u"importModifiers"_s},
            [n = clampedInt(*p.modifiersOffer)](const Strings& strings) {
                return strings.control().modifiersOffer(n);
            },
            &ControlTexts::modifiersOfferNote);
    }
    if (p.kind == u"OPENING_BALANCE" && !screen.warehouses().isEmpty()) {
        part();
        label(&ControlTexts::openingWarehouse);
        note(&ControlTexts::openingWarehouseNote);
        // The empty value stands for the warehouses named in the file. An unset warehouseId
        // selects it below, and chooseWarehouse turns the empty text back into unset.
        std::vector<TabroSegment> segments{{.value = QString(), .key = u"importWarehouse-file"_s}};
        for (const auto& [id, name] : screen.warehouses())
            segments.push_back({.value = id, .label = name, .key = QString(u"importWarehouse-"_s + id)});
        auto* choice = new TabroSegmented(
            {.segments = std::move(segments),
             .selected = screen.warehouseId().value_or(QString()),
             .onChanged = later(s, [s](const QVariant& v) { s->chooseWarehouse(v.toString()); }),
             .wrap = true},
            content);
        choice->setObjectName(u"importWarehouse"_s);
        bindSegmentLabel(s, choice, 0, &ControlTexts::openingWarehouseByFile);
        out->addWidget(choice);
    }
    if (p.unsold > 0) {
        part();
        // Shown only for a count above zero, so the words never have to speak of no items.
        checkRow(
            {.value = screen.includeUnsold(),
             .onChanged = laterBool(s, [s](bool on) { s->chooseIncludeUnsold(on); }),
             .key = u"importIncludeUnsold"_s},
            [n = clampedInt(p.unsold)](const Strings& strings) { return strings.control().includeUnsold(n); },
            &ControlTexts::includeUnsoldNote);
    }
    // Recipes have this part whatever the reading holds, so for them the panel is never empty.
    if (p.kind == u"RECIPES") {
        part();
        checkRow({.value = screen.createMissingItems(),
                  .onChanged = laterBool(s, [s](bool on) { s->chooseCreateMissingItems(on); }),
                  .key = u"importCreateMissing"_s},
                 &ControlTexts::createMissing, &ControlTexts::createMissingNote);
        out->addSpacing(8);
        label(&ControlTexts::recipesScope);
        scopeChoice(u"importRecipeScope"_s);
    }
    return content;
}

#include "moc_import_options_panel.cpp"
