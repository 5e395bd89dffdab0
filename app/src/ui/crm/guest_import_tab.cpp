/*
 * Builds the guest import tab on top of ImportTabFrame, which is given the object names, API calls
 * and file functions to work with. Each kind card calls back into the frame's _template or _pick
 * with its kind code, and the preview factory turns a picked file into a GuestImportPreviewScreen
 * whose loadEnded signal is passed back to the frame. File picking and saving run through two
 * replaceable variables. Visible words are mostly bound through BoundTexts, so they are filled in
 * by a binding rather than at construction.
 */
#include "ui/crm/guest_import_tab.h"

#include "i18n/common/strings.h"
#include "i18n/guests/crm_texts.h"
#include "i18n/guests/guest_import_texts.h"
#include "i18n/tabro_strings.h"
#include "native/tabro_file_dialogs.h"
#include "state/common/business_controller.h"
#include "ui/common/bound_texts.h"
#include "ui/common/file_choice.h"
#include "ui/common/import_parts.h"
#include "ui/common/page.h"
#include "ui/common/same_height_row.h"
#include "ui/crm/crm_labels.h"
#include "ui/crm/guest_import_preview_screen.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_list.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The order here is the order of the cards and gives their numbers: GUESTS is card 1 and
// GUEST_ORDERS card 2. The same codes go into the template request, the text lookups and the
// object names, so they have to match what those expect.
const QStringList kKinds{u"GUESTS"_s, u"GUEST_ORDERS"_s};

} // namespace

// The tab gives its frame the addresses of these two variables and not their values, so they must
// stay at namespace scope and outlive every tab.
GuestFilePicker pickGuestFile = pickGuestFileFromDisk;
GuestTemplateSaver saveGuestTemplate = saveGuestTemplateToDisk;

// The cap and the words for a file over it are handed to pickFileUnder together; the words are
// taken in the language of the context at the moment of the call.
QCoro::Task<std::optional<PickedGuestFile>> pickGuestFileFromDisk(QWidget* context, BusinessController& c) {
    return pickFileUnder(context, c.fileDialogs(), u"CSV, Excel (*.csv *.txt *.xlsx)"_s, guestFileCap,
                         GuestImportTexts::of(Strings::of(context)).guestFileTooLarge());
}

QCoro::Task<bool> saveGuestTemplateToDisk(QWidget* context, BusinessController& c, QString fileName,
                                          QByteArray bytes) {
    return saveFileAs(context, c.fileDialogs(), std::move(fileName), u"CSV (*.csv)"_s, std::move(bytes));
}

// ---- the kind card

GuestKindCard::GuestKindCard(int number, QString code, std::function<void()> onTemplate,
                             std::function<void()> onPick, QWidget* parent)
    : NumberedCard(number, u"guestKind-"_s + code,
                   {.badge = 28, .numberSize = 13, .tone = TabroStatus::info, .titleSize = 15}, parent),
      _code(std::move(code)) {
    // The base class is built before _code, so the card's object name could still read code. From
    // here on code has been moved from, and the keys and texts use _code.
    BoundTexts& texts = boundTexts(this);
    addButton(texts.text(new TabroButton({.action = std::move(onTemplate),
                                          .glyph = TabroIcon::named(u"download"),
                                          .kind = TabroButtonKind::secondary,
                                          .key = u"guestTemplate-"_s + _code}),
                         &CrmTexts::templateLabel));
    addButton(texts.text(new TabroButton({.action = std::move(onPick),
                                          .glyph = TabroIcon::named(u"upload_file"),
                                          .kind = TabroButtonKind::secondary,
                                          .key = u"guestPick-"_s + _code}),
                         &CrmTexts::pickFile));
    // Title and description depend on the kind, so they need a binding of their own that looks
    // both up by _code, unlike the buttons, which are bound to a plain CrmTexts method.
    texts.bind(this, [this](const Strings& s) { setTexts(s.crm().guestImportKind(_code), s.crm().guestImportAbout(_code)); });
}

// ---- the tab

GuestImportTab::GuestImportTab(BusinessController& c, QWidget* parent)
    : ImportTabFrame(
          c,
          {.key = u"guestImportTab"_s,
           .scroll = u"guestImportScroll"_s,
           .intro = u"guestImportIntro"_s,
           .panel = u"guestImportHistory"_s,
           .history = {.loading = u"guestImportHistoryLoading"_s,
                       .empty = u"guestImportNoUploads"_s,
                       .failed = u"guestImportHistoryFailed"_s,
                       .retry = u"guestImportHistoryRetry"_s,
                       .rows = u"guestImportBatches"_s},
           .readHistory = [](BusinessController& c) { return GuestImportApi(c).guestImportHistory(); },
           .readTemplate =
               [](BusinessController& c, QString kind) {
                   return GuestImportApi(c).guestImportTemplate(std::move(kind));
               },
           .templateName = GuestImportApi::templateFileName,
           .save = &saveGuestTemplate,
           .pick = &pickGuestFile,
           .previewKey = u"guestImportPreview"_s,
           .preview = [](BusinessController& c, std::optional<QString> kind, PickedGuestFile file,
                         QWidget* holder, std::function<void(bool)> ended) -> QWidget* {
               // The page is a child of the holder it is given, which therefore owns it. With no
               // kind the screen receives an empty string.
               auto* page =
                   new GuestImportPreviewScreen(c, kind.value_or(QString()), std::move(file), holder);
               // The page is also the context object of the connection, so the callback goes away
               // with the page.
               QObject::connect(page, &GuestImportPreviewScreen::loadEnded, page, std::move(ended));
               return page;
           }},
          parent) {
    QWidget* body = this->body();
    BoundTexts& texts = boundTexts(this);
    texts.text(intro(), &CrmTexts::importIntro);
    auto* rules = new TabroNotice({.tone = TabroStatus::info, .text = QString(), .key = u"guestImportRules"_s});
    // The notice is created without text; this binding supplies both title and rules.
    texts.bind(rules, [rules](const Strings& s) { rules->setTexts(s.crm().importRulesTitle(), s.crm().importRules()); });
    column()->addWidget(rules);
    _cardRow = new QWidget(body);
    _cards = new SameHeightRow(_cardRow, 12);
    for (int i = 0; i < kKinds.size(); ++i) {
        // A copy per turn of the loop, because both button closures keep the kind for as long as
        // the card lives.
        const QString kind = kKinds[i];
        _cards->addWidget(new GuestKindCard(
            i + 1, kind, [this, kind] { _template(kind); }, [this, kind] { _pick(kind); }, _cardRow));
    }
    column()->addWidget(_cardRow);
    // Called after the notice and the cards are in the column, since the uploads part closes it.
    endColumn(Strings::of(this).crm().uploads());
    texts.bind(this, [this](const Strings& s) {
        setHistoryTexts(s.crm().uploads(), s.crm().noUploads(), GuestImportTexts::of(s).uploadsFailed(),
                        s.common().retry());
    });
    // Needs _cards, so it comes after the card row is made. It gives the column its margins before
    // the first resize event; the history is requested last, when its texts are already set.
    _follow();
    _loadHistory();
}

// Words one earlier upload for the history list, in the language in force at the call. A batch
// without a creation time gets an empty fact in the date's place instead of a formatted date.
ImportBatchTexts GuestImportTab::batchTexts(const GuestImportBatch& batch) const {
    const CrmTexts& t = Strings::of(this).crm();
    return ImportBatchTexts{
        .key = u"guestBatch-"_s + batch.id,
        .facts = {t.guestImportKind(batch.kind),
                  batch.createdAt.isEmpty() ? QString() : CrmLabels::dmy(batch.createdAt, &t),
                  batch.createdBy},
        .counts = t.uploadCounts(QString::number(batch.created), QString::number(batch.updated)),
        .errors = t.uploadErrors(QString::number(batch.failed))};
}

QString GuestImportTab::templateSavedText(const QString& kind) const {
    const CrmTexts& t = Strings::of(this).crm();
    return t.templateSaved(t.guestImportKind(kind));
}

void GuestImportTab::resizeEvent(QResizeEvent* event) {
    ImportTabFrame::resizeEvent(event);
    _follow();
}

// Sets the margins and the width below which the cards stack, both from the tab's present state,
// which is why each resize repeats it. With text scale 1 and 24 of padding on each side the row's
// limit is 900 - 48 = 852; with text scale 1.5 it is 1350 - 48 = 1302.
void GuestImportTab::_follow() {
    const QMargins padding = pagePadding(this);
    column()->setContentsMargins(padding);
    // Side by side from 900 (in text scale) of the tab's own width, which the row sees less the padding.
    _cards->setColumnBelow(int(900 * tabroTextScale(this)) - padding.left() - padding.right(), 12);
}

#include "moc_guest_import_tab.cpp"
