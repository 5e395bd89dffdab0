/*
 * Builds the pages on which the network edits its site's documents and contacts. siteDocumentPages
 * offers them to those with the right; a page reads its data when first shown, and
 * SitePage::_rebuild draws a failure, a spinner or the page's own column from what the read left.
 * DocumentTab treats the first version in its list as the current one and reads the list again
 * after PublishDialog has published another. ContactsTab keeps its line edits in _fields, under
 * keys that _column creates and _change reads back, so typed text survives a rebuild.
 */
#include "ui/settings/site_documents_screen.h"

#include "api/api_exception.h"
#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "state/guests/guest_care_api.h"
#include "state/sites/site_documents_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/retext.h"
#include "ui/common/stack_page.h"
#include "ui/common/theme_inks.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/tabro_spinner.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kColumn = 880;

// The column's content is at most 880 wide: wider pages centre it, narrower ones keep 16 at
// the sides; 16 above and below.
class ReadableBody : public QWidget {
public:
    ReadableBody() {
        _layout = new QVBoxLayout(this);
        _layout->setSpacing(0);
        // Margins are set before any resize event comes, so the first size hint already counts
        // them.
        place(width());
    }
    QVBoxLayout* column() const { return _layout; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        place(event->size().width());
    }

private:
    void place(int width) {
        // The limit is 912, the column plus 16 on both sides. A page 1000 wide gets (1000 - 880) /
        // 2 = 60 at each side; one 913 wide gets 33 / 2 = 16, so the margins do not jump at the
        // limit.
        const int side = width > kColumn + 32 ? (width - kColumn) / 2 : 16;
        _layout->setContentsMargins(side, 16, side, 16);
    }
    QVBoxLayout* _layout;
};

QScrollArea* readableScroll(const QString& key, ReadableBody* body) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(key);
    // The body must follow the viewport's width: its resize event is what moves the margins. With
    // a fixed size the column would neither centre nor narrow, and there is no horizontal bar to
    // reach the rest.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(body);
    return scroll;
}

// In an ink of the theme in force: a new theme re-colours the label where it stands.
QLabel* textLabel(const QString& text, double size, int weight, ThemeInk ink, const QString& key = {}) {
    QLabel* label = tabroMakeLabel(nullptr, text);
    // A QLabel otherwise guesses whether its text is rich text. Document texts and names from the
    // server are shown with their characters as they are, tags included.
    label->setTextFormat(Qt::PlainText);
    followTheme(label, size, weight, std::move(ink));
    if (!key.isEmpty())
        label->setObjectName(key);
    return label;
}

// What a load failure says: the refusal's own words, the offline text, else the page's own.
QString loadFailureText(std::exception_ptr failure, const Strings& s, const QString& fallback) {
    // Rethrowing is how the type held by an exception_ptr is found. The pointer must not be null;
    // _rebuild comes here just when a failure is set.
    try {
        std::rethrow_exception(failure);
    } catch (const ApiException& e) {
        return e.userMessage(s);
    } catch (const OfflineException&) {
        return s.offline();
    } catch (...) {
        return fallback;
    }
}

QWidget* centred(QWidget* child) {
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->addStretch(1);
    layout->addWidget(child, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    return holder;
}

QWidget* spinnerPage() {
    auto* spinner = new TabroSpinner(32);
    return centred(spinner);
}

// The failure text with a retry under it, centred.
QWidget* failurePage(BoundTexts& texts, std::function<QString(const Strings&)> text, std::function<void()> onRetry) {
    // The message is passed as a function of the language and bound to its label, so an error
    // already on screen is reworded when the language changes, with no new read.
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setSpacing(12);
    QLabel* message = textLabel(QString(), 14, 400, textInk, u"loadError"_s);
    message->setAlignment(Qt::AlignHCenter);
    column->addWidget(texts.text(message, std::move(text)), 0, Qt::AlignHCenter);
    column->addWidget(texts.text(new TabroButton({.action = std::move(onRetry),
                                                  .kind = TabroButtonKind::secondary,
                                                  .key = u"retry"_s}),
                                 [](const Strings& s) { return s.common().retry(); }),
                      0, Qt::AlignHCenter);
    return centred(box);
}

using SiteWords = std::function<QString(const SitesTexts&)>;

// A plain label whose words follow the language.
QLabel* wordsLabel(const SiteWords& words, double size, int weight, ThemeInk ink, const QString& key = {}) {
    // The label has no parent yet, so its first words come from the application's strings; later
    // ones are looked up from where the label then stands. The function is kept, so it must hold
    // copies of what it uses, not references.
    QLabel* label = textLabel(words(appStrings().sites()), size, weight, std::move(ink), key);
    retextOnLanguage(label, [label, words] { label->setText(words(Strings::of(label).sites())); });
    return label;
}

// A button whose label follows the language.
TabroButton* wordsButton(TabroButtonParams params, const SiteWords& words) {
    // Replaces whatever label the caller put in the parameters: the words have to come from the
    // function to follow the language.
    params.label = words(appStrings().sites());
    auto* button = new TabroButton(std::move(params));
    retextOnLanguage(button, [button, words] { button->setLabel(words(Strings::of(button).sites())); });
    return button;
}

// A version without a publisher's name is shown as the initial text.
QString publisherLine(const SiteDocumentVersion& version, const SitesTexts& t) {
    return version.publisherName.isEmpty() ? t.initialText() : version.publisherName;
}

// Fills the title field when a kind has no version yet to take it from. A kind other than the two
// named counts as the offer.
QString defaultTitle(const QString& kind, const SitesTexts& t) {
    if (kind == u"POLICY"_s)
        return t.policy();
    if (kind == u"STAFF_POLICY"_s)
        return t.staffPolicyTitle();
    return t.offer();
}

// Sample values of the forms guests know, shown while a field is empty.
const QString kPhoneSample = u"+7 (700) 123-45-67"_s;
const QString kWhatsappSample = u"https://wa.me/77001234567"_s;
const QString kAppStoreSample = u"https://apps.apple.com/kz/app/"_s;
const QString kGooglePlaySample = u"https://play.google.com/store/apps/details?id="_s;
const QString kInstagramSample = u"https://instagram.com/"_s;
} // namespace

std::vector<ContentsItem> siteDocumentPages(const QWidget* context, BusinessController& controller) {
    // Without the right the list is empty, so the caller has no page to offer.
    if (!SiteDocumentsApi::canManageSiteDocuments(controller))
        return {};
    const SitesTexts& t = Strings::of(context).sites();
    BusinessController* c = &controller;
    // Pages are given as factories: a tab is built when its function is called, not with the list.
    // The kind is kept as a bare pointer, which holds because string literals live as long as the
    // program; the controller must outlive the functions.
    const auto document = [c](const char* kind) {
        return [c, kind]() -> QWidget* { return new DocumentTab(*c, QLatin1String(kind)); };
    };
    // The titles are worded here, in the context's language at this moment, so another language
    // needs the list built again.
    return {{u"site"_s, t.policy(), document("POLICY")},
            {u"siteOffer"_s, t.offer(), document("OFFER")},
            {u"siteStaffPolicy"_s, t.staffPolicy(), document("STAFF_POLICY")},
            {u"siteContacts"_s, t.contacts(), [c]() -> QWidget* { return new ContactsTab(*c); }}};
}

// ---- Grid ------------------------------------------------------------------------------------

SiteGrid::SiteGrid(int columns, QList<QWidget*> cells, QWidget* parent)
    : QWidget(parent), _columns(columns), _cells(std::move(cells)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    // The grid becomes the cells' parent, so they are deleted with it.
    for (QWidget* cell : _cells)
        cell->setParent(this);
    // One column until the first resize tells the width class.
    arrange(1);
}

void SiteGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The grid spans its page's column, so a new width class of the page comes with a resize.
    const int wanted = AppScreen::widthClassFor(this) == WidthClass::narrow ? 1 : _columns;
    // Laying out again on each resize would be wasted work; it is done when the number of columns
    // differs from the one in place.
    if (wanted != _shown)
        arrange(wanted);
}

// Moves the cells into the given number of columns, in their order. The number is a divisor below,
// so it must be at least 1.
void SiteGrid::arrange(int columns) {
    auto* grid = static_cast<QGridLayout*>(layout());
    // All cells leave the layout first; adding one that is still in it would leave its old place
    // behind.
    for (QWidget* cell : _cells)
        grid->removeWidget(cell);
    // Runs over the widest arrangement, not just the new one: going from 3 columns to 1, columns 1
    // and 2 must lose their stretch or they would keep two thirds of the width while empty.
    for (int c = 0; c < std::max(_columns, 1); ++c)
        grid->setColumnStretch(c, c < columns ? 1 : 0);
    // Fills row by row: with 2 columns, cell 3 goes to row 3 / 2 = 1 and column 3 % 2 = 1. With 1
    // column it goes to row 3.
    for (qsizetype i = 0; i < _cells.size(); ++i)
        grid->addWidget(_cells[i], int(i / columns), int(i % columns));
    _shown = columns;
}

// ---- Pages that read when shown --------------------------------------------------------------

SitePage::SitePage(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    // Nothing is drawn here: _rebuild calls functions that the derived page overrides, and those
    // are not reachable while the base is being constructed. The derived constructors call it
    // instead.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _stack = new QStackedWidget(this);
    layout->addWidget(_stack);
}

// The read waits for the first show, so a page that is never opened asks the server for nothing.
void SitePage::firstShow() {
    load();
}

void SitePage::_rebuild() {
    // Fields kept across the rebuild keep their focus too.
    const KeepFocus focus(this);
    // Must come before the old page is replaced: ContactsTab takes its fields off it here, and
    // they would otherwise go with it. It comes after KeepFocus, since a field loses its focus
    // when it changes parent.
    _leavePage();
    QWidget* page = nullptr;
    // A failure goes before data, so a failed read is told even when earlier data is still held.
    // The failure itself is kept in the text function, not its words, so that it can be worded
    // again in another language.
    if (_failure)
        page = failurePage(
            boundTexts(this),
            [this, failure = _failure](const Strings& s) { return loadFailureText(failure, s, _notLoaded()); },
            [this] { load(); });
    else if (!_hasData())
        page = spinnerPage();
    else
        page = _column();
    replaceStackPage(_stack, _page, page);
}

// ---- Document page ---------------------------------------------------------------------------

DocumentTab::DocumentTab(BusinessController& controller, QString kind, QWidget* parent)
    : SitePage(controller, parent), _kind(std::move(kind)) {
    setObjectName(u"documentTab-"_s + _kind);
    _rebuild();
    apply();
}

void DocumentTab::load() {
    // Dropped before the read, so that after a failure the earlier list cannot pass for the
    // present one.
    _versions.reset();
    // The read captures the controller and a copy of the kind rather than the tab; the tab is
    // touched just in the second function, which stores the answer.
    _read([c = &controller(), kind = _kind] { return SiteDocumentsApi::siteDocuments(*c, kind); },
          [this](QList<SiteDocumentVersion> versions) { _versions = std::move(versions); });
}

QString DocumentTab::_notLoaded() const {
    return Strings::of(this).sites().documentNotLoaded();
}

// A missing date and one that cannot be read both give an empty string. Otherwise the time is the
// branch's, day first: 7 March 2025, five past nine, reads "07.03.2025 09:05".
QString DocumentTab::_when(const std::optional<QString>& iso) {
    if (!iso)
        return {};
    const std::optional<QDateTime> local = branchTime(*iso);
    return local ? local->toString(u"dd.MM.yyyy HH:mm"_s) : QString();
}

void DocumentTab::_publish() {
    calls().run(u"publish"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // A copy, since _versions may be dropped or replaced by a read while the dialog is open.
        // It stays unset when the kind has no version, and the dialog then starts from a default
        // title and an empty text.
        std::optional<SiteDocumentVersion> current;
        if (_versions && !_versions->isEmpty())
            current = _versions->first();
        auto dialogCall = PublishDialog::open(this, controller(), _kind, current);
        const bool done = co_await ticket.step(dialogCall);
        // A dialog closed without publishing leaves the page as it is, with no read.
        if (!done)
            co_return;
        showInfo(this, Strings::of(this).sites().versionPublished());
        Q_EMIT published();
        // The new version is not put into the list here: the list is read again, so its order and
        // the publisher's name are the server's.
        load();
    });
}

QWidget* DocumentTab::_column() {
    auto* body = new ReadableBody;
    QVBoxLayout* column = body->column();
    // A local copy for the word functions below, which run again at a change of language, long
    // after this function has returned.
    const QString kind = _kind;
    column->addWidget(wordsLabel(
        [kind](const SitesTexts& t) {
            return kind == u"POLICY"_s         ? t.policyNote()
                   : kind == u"STAFF_POLICY"_s ? t.staffPolicyNote()
                                               : t.offerNote();
        },
        14, 400, mutedInk, u"documentNote"_s));
    column->addSpacing(12);
    column->addWidget(wordsButton({.action = [this] { _publish(); },
                                   .glyph = TabroIcon::named(u"add"),
                                   .kind = TabroButtonKind::main,
                                   .key = u"publish-"_s + _kind},
                                  [](const SitesTexts& t) { return t.newVersionButton(); }),
                      0, Qt::AlignLeft);
    column->addSpacing(16);
    // Holds because _rebuild asks _hasData before it calls this.
    const QList<SiteDocumentVersion>& versions = *_versions;
    if (versions.isEmpty()) {
        // A missing staff policy gets a notice with a title and an explanation; the other two
        // kinds get a single line. Both stand under the same object name.
        if (_kind == u"STAFF_POLICY"_s) {
            const SitesTexts& t = Strings::of(this).sites();
            auto* notice = new TabroNotice({.tone = TabroStatus::info,
                                            .title = t.noStaffPolicyTitle(),
                                            .text = t.noStaffPolicy(),
                                            .icon = TabroIcon::named(u"info"),
                                            .key = u"noDocument"_s});
            retextOnLanguage(notice, [notice] {
                const SitesTexts& w = Strings::of(notice).sites();
                notice->setTexts(w.noStaffPolicyTitle(), w.noStaffPolicy());
            });
            column->addWidget(notice);
        } else {
            column->addWidget(wordsLabel(
                [kind](const SitesTexts& t) { return kind == u"POLICY"_s ? t.noPolicy() : t.noOffer(); }, 14, 400,
                textInk, u"noDocument"_s));
        }
    } else {
        // Copied because the functions below keep using it: load() drops _versions while this page
        // may still be standing.
        const SiteDocumentVersion current = versions.first();
        auto* content = new QWidget;
        auto* lines = new QVBoxLayout(content);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(6);
        const QString number = current.version;
        lines->addWidget(wordsLabel(
            [kind, number](const SitesTexts& t) {
                return kind == u"STAFF_POLICY"_s ? t.currentStaffVersion(number) : t.currentVersion(number);
            },
            16, 600, textInk, u"currentVersion"_s));
        // Worked out once, outside the function: the format is all digits and so the same in every
        // language. Only the words around it are made again.
        const QString when = _when(current.publishedAt);
        const QString source = current.source;
        lines->addWidget(wordsLabel(
            [current, when, source](const SitesTexts& t) {
                // Date, publisher and, if there is one, source, joined with a middle dot. An empty
                // source is left out altogether, so no separator dangles at the end.
                QStringList small{t.publishedAt(when), publisherLine(current, t)};
                if (!source.isEmpty())
                    small.append(t.source(source));
                return small.join(u" · "_s);
            },
            12, 400, mutedInk, u"currentMeta"_s));
        lines->addSpacing(6);
        lines->addWidget(textLabel(current.title, 15, 600, textInk, u"currentTitle"_s));
        QLabel* text = textLabel(current.text, 14, 400, textInk, u"currentText"_s);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        lines->addWidget(text);
        column->addWidget(new TabroCard({.child = content}));
        if (versions.size() > 1) {
            column->addSpacing(16);
            column->addWidget(wordsLabel([](const SitesTexts& t) { return t.earlierVersions(); }, 16, 600,
                                         textInk, u"earlierVersions"_s));
            // Starts at 1 because version 0 is the current one shown above. The row names count
            // from zero again: versions[1] is "earlierVersion-0".
            for (qsizetype i = 1; i < versions.size(); ++i) {
                const SiteDocumentVersion earlier = versions[i];
                column->addSpacing(8);
                auto* row = new QWidget;
                row->setObjectName(u"earlierVersion-"_s + QString::number(i - 1));
                auto* rowLines = new QVBoxLayout(row);
                rowLines->setContentsMargins(0, 0, 0, 0);
                rowLines->setSpacing(2);
                const QString version = earlier.version;
                rowLines->addWidget(wordsLabel([version](const SitesTexts& t) { return t.version(version); }, 14, 500,
                                               textInk));
                const QString at = _when(earlier.publishedAt);
                rowLines->addWidget(wordsLabel(
                    [earlier, at](const SitesTexts& t) {
                        return QStringList{at, publisherLine(earlier, t)}.join(u" · "_s);
                    },
                    12, 400, mutedInk));
                column->addWidget(row);
            }
        }
    }
    // Takes up the spare height, so that a short page stays at the top instead of being spread
    // out.
    column->addStretch(1);
    return readableScroll(u"siteDocument-"_s + _kind, body);
}

// ---- Publish dialog --------------------------------------------------------------------------

PublishDialog::PublishDialog(BusinessController& controller, QString kind, std::optional<SiteDocumentVersion> current,
                             TabroRoute* route, QWidget* parent)
    : AppScreen(controller, parent), _kind(std::move(kind)), _route(route) {
    setObjectName(u"publishDialog"_s);
    // The words come from the route, since this widget is not in a window yet. They are read once,
    // when the dialog is opened.
    const SitesTexts& t = Strings::of(route).sites();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(textLabel(t.versionNote(), 14, 400, mutedInk, u"versionNote"_s));

    _version = new QLineEdit;
    _version->setObjectName(u"docVersion"_s);
    _version->setPlaceholderText(t.versionHint());
    column->addWidget(new LabeledField(t.versionLabel(), _version));

    // Title and text start from the current version, so that a new one can be made by editing it.
    // The version number and the source start empty: they belong to the new version.
    _title = new QLineEdit(current ? current->title : defaultTitle(_kind, t));
    _title->setObjectName(u"docTitle"_s);
    column->addWidget(new LabeledField(t.titleLabel(), _title));

    _source = new QLineEdit;
    _source->setObjectName(u"docSource"_s);
    column->addWidget(new LabeledField(t.docSource(), _source));
    column->addWidget(textLabel(t.optionalHint(), 12, 400, mutedInk));

    _text = new QPlainTextEdit(current ? current->text : QString());
    _text->setObjectName(u"docText"_s);
    // The height follows the font: with a line of 17 pixels the field is between 8 * 17 + 16 = 152
    // and 16 * 17 + 16 = 288 high.
    const int line = _text->fontMetrics().lineSpacing();
    _text->setMinimumHeight(8 * line + 16);
    _text->setMaximumHeight(16 * line + 16);
    column->addWidget(new LabeledField(t.textLabel(), _text));
    QLabel* help = textLabel(t.docTextHelp(), 12, 400, mutedInk);
    // Caps the help at about four lines, so that it cannot push the fields out of the dialog.
    help->setMaximumHeight(4 * help->fontMetrics().lineSpacing() + 4);
    column->addWidget(help);

    // Whether publishing is possible depends on these two and the text, so a change in them calls
    // apply(). The source is not among them, as it may stay empty.
    for (QLineEdit* field : {_version, _title})
        connect(field, &QLineEdit::textChanged, this, [this] { apply(); });
    connect(_text, &QPlainTextEdit::textChanged, this, [this] { apply(); });
    // Covers the other half of canPublish: the start and the end of the sending switch the button
    // and the fields.
    connect(&calls(), &TabroScreenCalls::changed, this, [this] { apply(); });
}

// Opens the dialog and waits until it closes. True comes just from _send, which pops the route
// with true once the server has accepted the version; cancelling, or no answer at all, gives
// false.
QCoro::Task<bool> PublishDialog::open(QWidget* context, BusinessController& controller, QString kind,
                                      std::optional<SiteDocumentVersion> current) {
    const TabroOwnerWatch<QWidget> page(context);
    const Strings& s = Strings::of(context);
    const QString title = s.sites().newVersionOf(kind);
    BusinessController* c = &controller;
    TabroRoute* route = showTabroDialog(
        context,
        [c, kind, current, title](TabroRoute* r) -> QWidget* {
            // The body comes first because the buttons act on it; it is then given the pointers to
            // them, which its constructor could not have.
            auto* body = new PublishDialog(*c, kind, current, r);
            const Strings& s = Strings::of(r);
            auto* footer = new QWidget;
            auto* row = new QHBoxLayout(footer);
            row->setContentsMargins(0, 0, 0, 0);
            row->addStretch(1);
            body->_cancelButton = new TabroButton({.label = s.common().cancel(),
                                                   .action = [body] { body->_cancel(); },
                                                   .kind = TabroButtonKind::secondary,
                                                   .key = u"docCancel"_s});
            // Made without an action. The apply() below decides on one: at opening the version
            // field is empty, so there is none until the user has typed.
            body->_publishButton = new TabroButton({.label = s.sites().publish(), .key = u"docPublish"_s});
            row->addWidget(body->_cancelButton);
            row->addWidget(body->_publishButton);
            body->apply();
            return new TabroDialogFrame(
                {.title = title, .content = body, .footer = footer, .onClose = [body] { body->_cancel(); }});
        },
        720);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await page.step(answerCall);
    co_return answer && answer->toBool();
}

// Spaces and line breaks alone count as empty in the three required fields. While a version is
// being sent the answer is no, which keeps a second one from being sent.
bool PublishDialog::canPublish() const {
    return !_version->text().trimmed().isEmpty() && !_title->text().trimmed().isEmpty() &&
           !_text->toPlainText().trimmed().isEmpty() && !calls().busy(u"publish"_s);
}

void PublishDialog::apply() {
    // A signal can call this before open() has made the buttons; open() calls it again once they
    // are there.
    if (!_publishButton)
        return;
    _publishButton->setAction(canPublish() ? std::function<void()>([this] { _send(); }) : std::function<void()>());
    // The fields are locked during the sending, so what stands in them is what was sent, and they
    // open again if it fails.
    for (QWidget* field : std::initializer_list<QWidget*>{_version, _title, _source, _text})
        field->setEnabled(!calls().busy(u"publish"_s));
}

void PublishDialog::_cancel() {
    // The footer's button and the frame's close control both end here. A dialog closed during the
    // sending would report false for a version that may yet be published.
    if (calls().busy(u"publish"_s))
        return;
    _route->dismiss();
}

void PublishDialog::_send() {
    // Asked again here, since the button's action may be called after the state has changed.
    if (!canPublish())
        return;
    // The text goes exactly as typed: its blank lines and indents are the document's layout.
    const SiteDocumentDraft draft{.kind = _kind,
                                  .version = _version->text().trimmed(),
                                  .title = _title->text().trimmed(),
                                  .text = _text->toPlainText(),
                                  .source = _source->text().trimmed()};
    calls().run(u"publish"_s, [this, draft](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto publishCall = guard(this, [c, draft] { return SiteDocumentsApi::publishSiteDocument(*c, draft); });
        const std::optional<SiteDocumentVersion> published = co_await ticket.step(publishCall);
        // On failure the route stays open, so what was typed is still there for another try.
        if (published)
            _route->pop(true);
    });
}

// ---- Contacts page ---------------------------------------------------------------------------

ContactsTab::ContactsTab(BusinessController& controller, QWidget* parent) : SitePage(controller, parent) {
    setObjectName(u"contactsTab"_s);
    _rebuild();
    apply();
}

bool ContactsTab::saving() const {
    return calls().busy(u"save"_s);
}

void ContactsTab::load() {
    // What is read gives new fields their first value and the page its lists. Fields that exist
    // already keep their text, so a second read does not overwrite what was typed.
    _read([c = &controller()] { return SiteDocumentsApi::siteContacts(*c); },
          [this](SiteContacts contacts) { _contacts = std::move(contacts); });
}

QString ContactsTab::_notLoaded() const {
    return Strings::of(this).sites().contactsNotLoaded();
}

void ContactsTab::apply() {
    // There is no button while the spinner or a failure is shown. Without an action during a save,
    // it cannot start another.
    if (_saveButton)
        _saveButton->setAction(saving() ? std::function<void()>() : std::function<void()>([this] { _save(); }));
}

QLineEdit* ContactsTab::_field(const QString& key, const QString& firstValue, int limit) {
    // One line edit per key for as long as the tab lives. The first value and the limit count just
    // when it is created: if "phone" was edited and a new read brings another number, the edited
    // text stays.
    if (QLineEdit* field = _fields.value(key))
        return field;
    auto* field = new QLineEdit(firstValue, this);
    field->setObjectName(u"contact-"_s + key);
    // Zero means no limit. Qt also cuts text that is already there, so a longer first value is
    // shortened to the limit.
    if (limit > 0)
        field->setMaxLength(limit);
    _fields.insert(key, field);
    return field;
}

QWidget* ContactsTab::_labeled(const QString& key, const QString& firstValue, const Words& label,
                               const Words& hint, int limit) {
    // The field may be an old one, but the caption around it is new at each rebuild.
    QLineEdit* field = _field(key, firstValue, limit);
    auto* labeled = new LabeledField(QString(), field);
    const auto set = [labeled, field, label, hint] {
        const SitesTexts& t = Strings::of(labeled).sites();
        // The hint doubles as a tool tip because a placeholder disappears once the field has text.
        // Without a hint function both are emptied.
        const QString shown = hint ? hint(t) : QString();
        field->setPlaceholderText(shown);
        field->setToolTip(shown);
        labeled->setLabel(label(t));
    };
    set();
    // A field kept over a redraw stands on a new caption: the old caption's re-texting goes with it.
    retextOnLanguage(labeled, set);
    // A field kept from an earlier page was hidden when it was taken off it.
    field->setVisible(true);
    return labeled;
}

// An unknown key reads as an empty string, just as an emptied field does. So a key spelled
// differently here and in _column would send an empty value without any error.
QString ContactsTab::_value(const QString& key) const {
    const QLineEdit* field = _fields.value(key);
    return field ? field->text().trimmed() : QString();
}

SiteContactsChange ContactsTab::_change() const {
    // The whole form goes with each save, not just what was edited. The lists are set even when
    // they have no entries.
    SiteContactsChange change{.phone = _value(u"phone"_s),
                              .whatsappUrl = _value(u"whatsappUrl"_s),
                              .appStoreUrl = _value(u"appStoreUrl"_s),
                              .googlePlayUrl = _value(u"googlePlayUrl"_s),
                              .cities = QList<SiteContactsChange::City>(),
                              .restaurants = QList<SiteContactsChange::Branch>()};
    // The loaded contacts give just the ids here; the values come from the fields. For a city with
    // id "7" these are "slug-7", "instagram-7" and so on.
    const SiteContacts contacts = _contacts.value_or(SiteContacts());
    for (const SiteCityContacts& each : contacts.cities) {
        const QString& id = each.cityId;
        // An emptied address part is left out: the server keeps the city's address then.
        const QString slug = _value(u"slug-"_s + id);
        // The address part goes in lower case: "Almaty" is sent as "almaty". The other parts, when
        // emptied, are sent as empty strings and not left out.
        change.cities->append({.cityId = id,
                               .instagramUrl = _value(u"instagram-"_s + id),
                               .phone = _value(u"cityPhone-"_s + id),
                               .nameKk = _value(u"nameKk-"_s + id),
                               .slug = slug.isEmpty() ? std::nullopt : std::optional(slug.toLower()),
                               .nameIn = _value(u"nameIn-"_s + id),
                               .nameInKk = _value(u"nameInKk-"_s + id)});
    }
    for (const SiteBranchContacts& each : contacts.restaurants) {
        const QString& id = each.restaurantId;
        change.restaurants->append({.restaurantId = id,
                                    .pickupHint = _value(u"pickupHint-"_s + id),
                                    .pickupHintKk = _value(u"pickupHintKk-"_s + id),
                                    .address = _value(u"address-"_s + id),
                                    .sellerLegalName = _value(u"sellerName-"_s + id),
                                    .sellerTaxId = _value(u"sellerTaxId-"_s + id),
                                    .sellerAddress = _value(u"sellerAddress-"_s + id)});
    }
    return change;
}

void ContactsTab::_save() {
    // Without loaded contacts there are no ids, and the change would carry empty lists and blank
    // values.
    if (saving() || !_contacts)
        return;
    // Taken before the call starts. The fields stay open during a save, so what is typed meanwhile
    // waits for the next one.
    const SiteContactsChange change = _change();
    calls().run(u"save"_s, [this, change](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto saveCall = guard(this, [c, change] { return SiteDocumentsApi::updateSiteContacts(*c, change); });
        const std::optional<SiteContacts> answer = co_await ticket.step(saveCall);
        // No reload: the fields keep what was typed.
        if (answer) {
            // The answer serves just as the sign of success; _contacts stays as it was loaded.
            showInfo(this, Strings::of(this).sites().contactsSaved());
            Q_EMIT saved();
        }
    });
}

QWidget* ContactsTab::_column() {
    // A reference is enough for the building itself. The functions that outlive it hold copies of
    // the strings they need, since a later read replaces _contacts.
    const SiteContacts& contacts = *_contacts;
    auto* body = new ReadableBody;
    QVBoxLayout* column = body->column();
    // These helpers capture by reference and are called just within this function; the word
    // functions passed to them are what the labels keep.
    const auto heading = [&](const Words& text) {
        column->addSpacing(20);
        column->addWidget(wordsLabel(text, 16, 600, textInk));
        column->addSpacing(8);
    };
    const auto small = [&](const Words& text, const QString& key = {}) {
        column->addWidget(wordsLabel(text, 12, 400, mutedInk, key));
        column->addSpacing(8);
    };
    const auto fieldsColumn = [&](const QList<QWidget*>& cells) {
        for (QWidget* cell : cells) {
            column->addWidget(cell);
            column->addSpacing(8);
        }
    };
    // Words that are the same in every language (a brand, a sample, a name from the server).
    const auto same = [](const QString& text) -> Words { return [text](const SitesTexts&) { return text; }; };
    column->addWidget(
        wordsLabel([](const SitesTexts& t) { return t.contactsNote(); }, 14, 400, mutedInk, u"contactsNote"_s));

    heading([](const SitesTexts& t) { return t.reach(); });
    // Two columns give the phone beside WhatsApp and the two app stores under them; on a narrow
    // page the four stand one under another.
    auto* reach =
        new SiteGrid(2, {_labeled(
                             u"phone"_s, contacts.phone,
                             [](const SitesTexts& t) { return t.networkPhoneLabel(); }, same(kPhoneSample)),
                         _labeled(u"whatsappUrl"_s, contacts.whatsappUrl, same(u"WhatsApp"_s),
                                  same(kWhatsappSample)),
                         _labeled(u"appStoreUrl"_s, contacts.appStoreUrl, same(u"App Store"_s),
                                  same(kAppStoreSample)),
                         _labeled(u"googlePlayUrl"_s, contacts.googlePlayUrl,
                                  same(u"Google Play"_s), same(kGooglePlaySample))});
    reach->setObjectName(u"reachGrid"_s);
    column->addWidget(reach);

    const QList<SiteCityContacts>& cities = contacts.cities;
    const QList<SiteBranchContacts>& branches = contacts.restaurants;
    const auto cityId = [](const SiteCityContacts& city) { return city.cityId; };
    const auto cityName = [](const SiteCityContacts& city) { return city.name; };

    heading([](const SitesTexts& t) { return t.cityInstagram(); });
    QList<QWidget*> cells;
    for (const SiteCityContacts& city : cities)
        cells.append(_labeled(u"instagram-"_s + cityId(city), city.instagramUrl, same(cityName(city)),
                              same(kInstagramSample)));
    fieldsColumn(cells);

    heading([](const SitesTexts& t) { return t.cityPhones(); });
    // The network's phone as it was loaded, kept on one line.
    const QString networkPhone = contacts.phone.trimmed().replace(u' ', QChar(0x00A0));
    // Just the list is emptied: its widgets belong to the page's body by now.
    cells.clear();
    // The field holds the city's own number. While it is empty, the hint names the network's
    // number, or has its wording without a number if the network has none.
    for (const SiteCityContacts& city : cities)
        cells.append(_labeled(u"cityPhone-"_s + cityId(city), city.ownPhone, same(cityName(city)),
                              [networkPhone](const SitesTexts& t) {
                                  return t.cityPhoneEmpty(networkPhone.isEmpty()
                                                              ? std::nullopt
                                                              : std::optional<QString>(networkPhone));
                              }));
    fieldsColumn(cells);

    heading([](const SitesTexts& t) { return t.cityNamesKk(); });
    cells.clear();
    for (const SiteCityContacts& city : cities)
        cells.append(_labeled(u"nameKk-"_s + cityId(city), city.nameKk, same(cityName(city)),
                              [name = cityName(city)](const SitesTexts& t) { return t.cityNameKkEmpty(name); }));
    fieldsColumn(cells);

    heading([](const SitesTexts& t) { return t.branchHours(); });
    // The section's name is the catalogue's too.
    const auto hoursSection = [] { return appStrings().sectionName(u"hours"_s); };
    // The section's name is looked up inside the function, so it changes language together with
    // the sentence around it.
    small([hoursSection](const SitesTexts& t) { return t.hoursMoved(hoursSection()); }, u"hoursMoved"_s);
    const PageScope* scope = PageScope::maybeOf(this);
    // The button needs a surrounding page that can open sections and a user who may manage hours.
    // If either is missing, the note above stands alone.
    if (scope && scope->data().open && GuestCareApi::canManageHours(controller())) {
        // A copy for the button: the click comes later, when the scope found now need not exist.
        const std::function<void(const QString&)> open = scope->data().open;
        column->addWidget(wordsButton({.action = [open] { open(u"hours"_s); },
                                       .glyph = TabroIcon::named(u"schedule"),
                                       .kind = TabroButtonKind::secondary,
                                       .key = u"openHours"_s},
                                      [hoursSection](const SitesTexts& t) { return t.openSection(hoursSection()); }),
                          0, Qt::AlignLeft);
    }

    heading([](const SitesTexts& t) { return t.branchesTitle(); });
    small([](const SitesTexts& t) { return t.branchesNote(); });
    for (const SiteBranchContacts& branch : branches) {
        const QString& id = branch.restaurantId;
        const SiteSeller& seller = branch.seller;
        auto* content = new QWidget;
        auto* lines = new QVBoxLayout(content);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(8);
        // The city follows the branch's name after a middle dot; without a city the name stands
        // alone.
        QStringList title{branch.name};
        const QString& city = branch.cityName;
        if (!city.isEmpty())
            title.append(city);
        lines->addWidget(textLabel(title.join(u" · "_s), 15, 600, textInk));
        lines->addWidget(_labeled(u"address-"_s + id, branch.address,
                                  [](const SitesTexts& t) { return t.guestAddress(); }));
        lines->addWidget(_labeled(u"pickupHint-"_s + id, branch.pickupHint,
                                  [](const SitesTexts& t) { return t.pickupHint(); },
                                  [](const SitesTexts& t) { return t.pickupHintExample(); }));
        lines->addWidget(_labeled(u"pickupHintKk-"_s + id, branch.pickupHintKk,
                                  [](const SitesTexts& t) { return t.pickupHintKk(); },
                                  [](const SitesTexts& t) { return t.pickupHintKkEmpty(); }, 300));
        // Three columns put the seller's name, tax number and address in one row; on a narrow page
        // they become three rows.
        auto* sellerGrid = new SiteGrid(3, {_labeled(u"sellerName-"_s + id, seller.legalName,
                                                     [](const SitesTexts& t) { return t.seller(); }),
                                            _labeled(u"sellerTaxId-"_s + id, seller.taxId,
                                                     [](const SitesTexts& t) { return t.taxIdLabel(); }),
                                            _labeled(u"sellerAddress-"_s + id, seller.address,
                                                     [](const SitesTexts& t) { return t.sellerAddress(); })});
        sellerGrid->setObjectName(u"sellerGrid-"_s + id);
        lines->addWidget(sellerGrid);
        auto* card = new TabroCard({.child = content});
        card->setObjectName(u"branchContacts-"_s + id);
        column->addWidget(card);
        column->addSpacing(8);
    }

    heading([](const SitesTexts& t) { return t.cityAddresses(); });
    small([](const SitesTexts& t) { return t.cityAddressNote(); });
    cells.clear();
    // The empty braces mean no hint; they are there to reach the limit of 41 characters.
    for (const SiteCityContacts& city : cities)
        cells.append(_labeled(u"slug-"_s + cityId(city), city.slug, same(cityName(city)), {}, 41));
    fieldsColumn(cells);

    heading([](const SitesTexts& t) { return t.cityTitles(); });
    cells.clear();
    // Two fields per city, one under the other, so the pairs stay together in the column.
    for (const SiteCityContacts& city : cities) {
        const QString name = cityName(city);
        const QString& nameKk = city.nameKk;
        // The hint for the second field is built on the city's Kazakh name as it was loaded, or on
        // its usual name when that is empty. Typing a Kazakh name above does not change it until
        // the page is built again.
        const QString inKk = nameKk.isEmpty() ? name : nameKk;
        cells.append(_labeled(u"nameIn-"_s + cityId(city), city.nameIn,
                              [name](const SitesTexts& t) { return t.cityTitleRu(name); },
                              [name](const SitesTexts& t) { return t.cityTitleRuEmpty(name); }, 200));
        cells.append(_labeled(u"nameInKk-"_s + cityId(city), city.nameInKk,
                              [name](const SitesTexts& t) { return t.cityTitleKk(name); },
                              [inKk](const SitesTexts& t) { return t.cityTitleKkEmpty(inKk); }, 200));
    }
    fieldsColumn(cells);

    column->addSpacing(12);
    _saveButton = new TabroButton(
        {.label = Strings::of(this).common().save(), .kind = TabroButtonKind::main, .key = u"saveContacts"_s});
    // The function holds the button itself and not the member, which _leavePage sets to null while
    // this button may still exist.
    retextOnLanguage(_saveButton, [button = _saveButton] { button->setLabel(Strings::of(button).common().save()); });
    column->addWidget(_saveButton, 0, Qt::AlignLeft);
    column->addStretch(1);
    // Gives the new button its action, or none if the page was rebuilt in the middle of a save.
    apply();
    return readableScroll(u"siteContacts"_s, body);
}

void ContactsTab::_leavePage() {
    // The fields outlive the page they stand on: what was typed stays.
    for (QLineEdit* field : std::as_const(_fields))
        field->setParent(this);
    // The button goes with the old page. Null tells apply() that there is none until _column makes
    // the next.
    _saveButton = nullptr;
}

#include "moc_site_documents_screen.cpp"
