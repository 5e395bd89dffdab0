/*
 * Builds the import page as one column: a notice with the button for another system's export, a
 * grid of numbered cards, and the upload history. The constructor hands the base frame its keys,
 * readers and file functions as one table; the buttons then call into the frame with a kind, or
 * with none for the export. A picked file opens an ImportPreviewScreen, whose loadEnded signal
 * runs the frame's callback. Each resize goes through _layOut, which places the cards and the
 * notice anew only when the page turns from wide to narrow or back. Texts are bound to their
 * widgets, so new strings need no rebuilding.
 */
#include "ui/imports/import_tab.h"

#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "i18n/control/control_texts.h"
#include "i18n/settings/import_texts.h"
#include "state/common/business_controller.h"
#include "ui/common/bound_texts.h"
#include "ui/common/file_choice.h"
#include "ui/common/import_parts.h"
#include "ui/common/numbered_card.h"
#include "ui/common/page.h"
#include "ui/common/value_texts.h"
#include "ui/imports/import_preview_screen.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_list.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// In the order a new network best loads them.
const QStringList kKinds{u"INVENTORY_ITEMS"_s,
                         u"SUPPLIERS"_s,
                         u"MENU"_s,
                         u"AGGREGATOR_PRICES"_s,
                         u"MODIFIERS"_s,
                         u"RECIPES"_s,
                         u"OPENING_BALANCE"_s,
                         u"MANAGEMENT_CATEGORIES"_s,
                         u"EMPLOYEES"_s};
// Cards in a row when wide. _layOut also runs its stretch loop up to this number when narrow, so
// columns 1 and 2 go back to 0 and take no width from the single column.
constexpr int kPerRow = 3;

// An upload recorded with an empty kind becomes none, the same value the export button passes to
// _pick.
std::optional<QString> kindOf(const ImportBatch& batch) {
    return batch.kind.isEmpty() ? std::nullopt : std::optional<QString>(batch.kind);
}

} // namespace

// Variables, so that another function can be put in their place. The tab gives the frame their
// addresses, not copies of what they hold.
ImportFilePicker pickImportFile = pickImportFileFromDisk;
ImportTemplateSaver saveImportTemplate = saveImportTemplateToDisk;

// Not a coroutine itself: the too-large message is looked up at the call, while the context is
// surely there, and the task of pickFileUnder is returned as it is.
QCoro::Task<std::optional<ImportFile>> pickImportFileFromDisk(QWidget* context, BusinessController& c) {
    return pickFileUnder(context, c.fileDialogs(),
                         u"CSV, Excel, LibreOffice, Word, XML, JSON "
                         u"(*.csv *.txt *.xlsx *.xls *.ods *.docx *.xml *.json)"_s,
                         importFileCap, ImportTexts::of(Strings::of(context)).importFileTooLarge());
}

QCoro::Task<bool> saveImportTemplateToDisk(QWidget* context, BusinessController& c, QString fileName,
                                           QByteArray bytes) {
    // Made before the call below, which moves fileName away. As the order in which arguments are
    // evaluated is not fixed, making it there could read a name already emptied.
    const QString notWritten = ImportTexts::of(Strings::of(context)).templateNotSaved(fileName);
    return saveFileAs(context, c.fileDialogs(), std::move(fileName), u"CSV (*.csv)"_s, std::move(bytes),
                      notWritten);
}

// ---- the tab

ImportTab::ImportTab(BusinessController& c, QWidget* parent)
    : ImportTabFrame(
          c,
          {.key = u"importTab"_s,
           .scroll = u"importScroll"_s,
           .intro = u"importIntro"_s,
           .panel = u"importHistory"_s,
           // A failed read says only that nothing was loaded yet.
           .history = {.loading = u"importHistoryLoading"_s,
                       .empty = u"importNoUploads"_s,
                       .failed = {},
                       .retry = {},
                       .rows = u"importBatches"_s},
           .readHistory = [](BusinessController& c) { return ImportApi(c).importHistory(); },
           .readTemplate = [](BusinessController& c,
                              QString kind) { return ImportApi(c).importTemplate(std::move(kind)); },
           .templateName = ImportApi::templateFileName,
           .save = &saveImportTemplate,
           .pick = &pickImportFile,
           .previewKey = u"importPreview"_s,
           .preview = [](BusinessController& c, std::optional<QString> kind, ImportFile file, QWidget* holder,
                         std::function<void(bool)> ended) -> QWidget* {
               // The holder owns the page as its parent. The page is also the context of the
               // connection, so ended is dropped together with the page and cannot run after it.
               auto* page = new ImportPreviewScreen(c, std::move(kind), std::move(file), holder);
               QObject::connect(page, &ImportPreviewScreen::loadEnded, page, std::move(ended));
               return page;
           }},
          parent) {
    QWidget* body = this->body();
    BoundTexts& texts = boundTexts(this);
    texts.text(intro(), &ControlTexts::importIntro);
    auto* migrateBox = new QWidget(body);
    _migrateLayout = new QVBoxLayout(migrateBox);
    _migrateLayout->setContentsMargins(0, 0, 0, 0);
    _migrateLayout->setSpacing(8);
    // Made once and kept while the notice beside it comes and goes. The notice does not exist yet;
    // the _layOut call at the end of the constructor makes it.
    _pickExport = new TabroButton({.action = [this] { _pick(std::nullopt); },
                                   .glyph = TabroIcon::named(u"upload_file"),
                                   .kind = TabroButtonKind::secondary,
                                   .key = u"importPickExport"_s},
                                  migrateBox);
    texts.text(_pickExport, &ControlTexts::pickExport);
    column()->addWidget(migrateBox);

    auto* cardBox = new QWidget(body);
    _grid = new QGridLayout(cardBox);
    _grid->setContentsMargins(0, 0, 0, 0);
    _grid->setSpacing(12);
    for (int i = 0; i < kKinds.size(); ++i) {
        // The lambdas below capture the kind by value, since they run long after the loop has
        // ended. It also makes the widget keys unique, as in importPick-MENU.
        const QString kind = kKinds[i];
        auto* templateButton = texts.text(new TabroButton({.action = [this, kind] { _template(kind); },
                                                .glyph = TabroIcon::named(u"download"),
                                                .kind = TabroButtonKind::secondary,
                                                .key = u"importTemplate-"_s + kind}),
                                          &ControlTexts::templateButton);
        auto* pickButton = texts.text(new TabroButton({.action = [this, kind] { _pick(kind); },
                                            .glyph = TabroIcon::named(u"upload_file"),
                                            .kind = TabroButtonKind::secondary,
                                            .key = u"importPick-"_s + kind}),
                                      &ControlTexts::pickFile);
        // The number is the place in kKinds plus one, so reordering that list renumbers the cards:
        // INVENTORY_ITEMS is 1 and EMPLOYEES is 9.
        auto* card = new NumberedCard(i + 1, u"importKind-"_s + kind, {}, cardBox);
        texts.bind(card, [card, kind](const Strings& s) {
            card->setTexts(s.control().importKind(kind), s.control().importKindAbout(kind));
        });
        card->addButton(templateButton);
        card->addButton(pickButton);
        _cards.push_back(card);
    }
    auto* zonesButton = texts.text(new TabroButton({.action = [this] { _openZones(); },
                                                    .glyph = TabroIcon::named(u"map"),
                                                    .kind = TabroButtonKind::secondary,
                                                    .key = u"importOpenZones"_s}),
                                   &ControlTexts::openZones);
    // Not a kind of file, so it has neither template nor picker. It follows the last kind: 9 + 1 =
    // 10.
    auto* zones = new NumberedCard(int(kKinds.size()) + 1, u"importZones"_s, {}, cardBox);
    texts.bind(zones, [zones](const Strings& s) { zones->setTexts(s.control().zones(), s.control().zonesAbout()); });
    zones->addButton(zonesButton);
    _cards.push_back(zones);
    column()->addWidget(cardBox);
    endColumn(Strings::of(this).control().uploads());
    texts.bind(this, [this](const Strings& s) { setHistoryTexts(s.control().uploads(), s.control().noUploads()); });

    // Needed although resizeEvent calls it too: _migrate is still null, so this call gets past the
    // early return at any width, makes the notice and gives the cards their first cells.
    _layOut();
}

void ImportTab::firstShow() {
    _loadHistory();
}

// The kind goes through kindOf, so an empty one reaches importKind as none and not as an empty
// code. The counts are clamped to int before they are worded.
ImportBatchTexts ImportTab::batchTexts(const ImportBatch& batch) const {
    const ControlTexts& t = Strings::of(this).control();
    return ImportBatchTexts{
        .key = u"importBatch-"_s + batch.id,
        .facts = {t.importKind(kindOf(batch)), dmy(QVariant(batch.createdAt)), batch.createdBy},
        .counts = t.batchCounts(clampedInt(batch.created), clampedInt(batch.updated)),
        .errors = t.batchErrors(clampedInt(batch.failed))};
}

QString ImportTab::templateSavedText(const QString& kind) const {
    const ControlTexts& t = Strings::of(this).control();
    return t.templateSaved(t.importKind(kind));
}

void ImportTab::_openZones() {
    // Only the shell's scope can open another section's page.
    const PageScope* scope = PageScope::maybeOf(this);
    // With no scope above the tab, or one without an open function, the button does nothing.
    if (scope && scope->data().open)
        scope->data().open(u"zones"_s);
}

void ImportTab::resizeEvent(QResizeEvent* event) {
    ImportTabFrame::resizeEvent(event);
    _layOut();
}

void ImportTab::_layOut() {
    column()->setContentsMargins(pagePadding(this));
    // The limit grows with the text: at a scale of 1.5 it is 900 * 1.5 = 1350, so a page 1200 wide
    // is laid out as narrow. The margins above are set on every call, even when nothing else
    // changes.
    const bool wide = width() >= importWideWidth * tabroTextScale(this);
    if (wide == _wide && _migrate)
        return;
    _wide = wide;
    _placeMigrate();
    const int perRow = _wide ? kPerRow : 1;
    // Taking a card out of the layout neither deletes nor reparents it; it stays a child of the
    // grid's box and only its cell changes.
    for (NumberedCard* card : _cards)
        _grid->removeWidget(card);
    // The tenth card has index 9: wide it goes to row 9 / 3 = 3, column 0; narrow to row 9, column
    // 0.
    for (int i = 0; i < int(_cards.size()); ++i)
        _grid->addWidget(_cards[size_t(i)], i / perRow, i % perRow);
    // Equal widths; the last row's empty places keep theirs.
    for (int i = 0; i < kPerRow; ++i)
        _grid->setColumnStretch(i, i < perRow ? 1 : 0);
}

void ImportTab::_placeMigrate() {
    if (_migrate && _migrateWide == _wide)
        return;
    // The button outlives the notice: wide it is the notice's own, narrow it stands below.
    QWidget* box = _migrateLayout->parentWidget();
    _migrateLayout->removeWidget(_pickExport);
    // Has to come before the delete: a button still inside the wide notice would be destroyed with
    // it, and _pickExport would dangle.
    _pickExport->setParent(box);
    // Null on the first pass, where delete does nothing.
    delete _migrate;
    const ControlTexts& t = Strings::of(this).control();
    // The trailing button is given at construction, which is why a change of width makes a new
    // notice instead of altering the old one.
    _migrate = new TabroNotice({.tone = TabroStatus::info,
                                .title = t.migrateTitle(),
                                .text = t.migrateText(),
                                .icon = TabroIcon::named(u"swap_horiz"),
                                .trailing = _wide ? _pickExport : nullptr,
                                .key = u"importMigrate"_s},
                               box);
    // The lambda keeps this very notice, not the member, which points to another one after the
    // next change of width.
    TabroNotice* notice = _migrate;
    boundTexts(this).bind(notice, [notice](const Strings& s) {
        notice->setTexts(s.control().migrateTitle(), s.control().migrateText());
    });
    _migrateWide = _wide;
    // Index 0 keeps the notice above the button when both stand in the box.
    _migrateLayout->insertWidget(0, _migrate);
    if (!_wide)
        _migrateLayout->addWidget(_pickExport, 0, Qt::AlignLeft);
    // setParent hides a widget, so the button must be shown again in either place.
    _pickExport->show();
}

#include "moc_import_tab.cpp"
