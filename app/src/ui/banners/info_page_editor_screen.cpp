/*
 * Edits one information page in Russian and Kazakh: its texts, its picture, and whether guests can
 * open it. _page holds the last record from the server and is empty until a new page is first
 * saved, while the fields hold what is typed. Saving, publishing, withdrawing and picture changes
 * run as one kind of call, and busy() blocks a second one meanwhile. Each success replaces _page,
 * sets _changed and calls _draw(), which rebuilds the parts that depend on the record; only a save
 * also refills the fields. The preview dialog at the end shows the typed text without saving it.
 */
#include "ui/banners/info_page_editor_screen.h"

#include "api/api_exception.h"
#include "i18n/common/strings.h"
#include "i18n/sites/sites_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "ui/banners/banner_editor_screen.h"
#include "ui/banners/banner_form_parts.h"
#include "ui/banners/banner_labels.h"
#include "ui/banners/banners_screen.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/common/windows/floating_windows.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace {

// Two names because choosing a file does not count as a change: busy() looks at kChange only, so
// the editor stays usable while the file dialog is open.
const QString kChange = u"change"_s;
const QString kAsk = u"ask"_s;
// The titles' and texts' limits are enforced as the user types and also given to the counters
// beside the fields. The picture's limit, 5 × 1024 × 1024, is applied once a file has been picked.
constexpr int kTitleMost = 120;
constexpr int kBodyMost = 20000;
constexpr qint64 kPictureMost = 5242880;

const SitesTexts& sitesOf(const QWidget* w) {
    return Strings::of(w).sites();
}

// Makes a text box that is sized in lines and then scrolls. The result has no parent; the caller
// has to place it in a layout.
QPlainTextEdit* textField(const QString& key, int fewest, int most, int limit) {
    auto* edit = new QPlainTextEdit;
    edit->setObjectName(key);
    edit->setTabChangesFocus(true);
    const int line = edit->fontMetrics().lineSpacing();
    // Margin and frame count twice, for top and bottom. With a line of 20, a margin of 4 and a
    // frame of 1 this is 10, so 8 to 20 lines give heights from 170 to 410.
    const int frame = 2 * int(edit->document()->documentMargin()) + 2 * edit->frameWidth();
    edit->setMinimumHeight(fewest * line + frame);
    edit->setMaximumHeight(most * line + frame);
    // The limit on characters, as a line field's maximum length does.
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, limit] {
        // setPlainText() below fires this signal again. By then the text is exactly at the limit,
        // so the second run changes nothing and the recursion ends.
        const QString text = edit->toPlainText();
        if (text.size() > limit) {
            // Replacing the text sends the cursor to the start, so it is put back at the end of
            // what was kept. Otherwise typing at the limit would go on from the top.
            QTextCursor cursor = edit->textCursor();
            edit->setPlainText(text.left(limit));
            cursor.setPosition(limit);
            edit->setTextCursor(cursor);
        }
    });
    return edit;
}

} // namespace

InfoPageEditorScreen::InfoPageEditorScreen(BusinessController& c, std::optional<InfoPage> page, QWidget* parent)
    : BannerFormEditor(c, parent), _page(std::move(page)) {
    setObjectName(u"infoPageEditorScreen"_s);
    const SitesTexts& t = sitesOf(this);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* back = new TabroRoundButton(TabroRoundButton::Glyph::back, Strings::of(this).common().back(),
                                      [this] { close(); });
    back->setObjectName(u"infoPageBack"_s);
    _bar = new TitledBar(t.pageTitle(), {}, back, u"infoPageEditorTitle"_s, this);
    boundTexts(this).text(_bar->title(), &SitesTexts::pageTitle);
    root->addWidget(_bar);

    // This box, _pictureBox and _whereBox stay for the editor's life while their contents are
    // thrown away and made again. The constructor therefore leaves them empty for _draw().
    _top = new QWidget;
    _topBox = new QVBoxLayout(_top);
    _topBox->setContentsMargins(0, 0, 0, 0);
    _topBox->setSpacing(12);

    _titleRu = new QLineEdit;
    _titleRu->setObjectName(u"infoPageTitleRu"_s);
    _titleRu->setMaxLength(kTitleMost);
    _bodyRu = textField(u"infoPageBodyRu"_s, 8, 20, kBodyMost);
    _titleKk = new QLineEdit;
    _titleKk->setObjectName(u"infoPageTitleKk"_s);
    _titleKk->setMaxLength(kTitleMost);
    _bodyKk = textField(u"infoPageBodyKk"_s, 6, 20, kBodyMost);

    const auto fields = [](QWidget* first, QWidget* second) {
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(22);
        column->addWidget(first);
        column->addWidget(second);
        return body;
    };
    // Takes the label as a pointer to a method, not as ready words, so the field can ask for it
    // again in another language. A field that is not required hands over no mark at all.
    const auto field = [this](QWidget* edit, QString (SitesTexts::*label)() const, bool required, int most) {
        return bannerCountedField(
            this, edit, [this, label] { return (sitesOf(this).*label)(); },
            [this, required] { return required ? std::optional(sitesOf(this).required()) : std::nullopt; }, most, 720);
    };
    auto* russian = new BannerSection(t.titleAndText(), t.titleAndTextNote(),
                                      fields(field(_titleRu, &SitesTexts::titleRu, true, kTitleMost),
                                             field(_bodyRu, &SitesTexts::bodyRu, true, kBodyMost)));
    auto* pictureBody = new QWidget;
    _pictureBox = new QVBoxLayout(pictureBody);
    _pictureBox->setContentsMargins(0, 0, 0, 0);
    _pictureBox->setSpacing(0);
    auto* picture = new BannerSection(t.picture(), t.pictureNote(), pictureBody);
    picture->setObjectName(u"infoPagePicture"_s);
    auto* kazakh = new BannerSection(t.inKazakh(), t.kazakhNote(),
                                     fields(field(_titleKk, &SitesTexts::titleKk, false, kTitleMost),
                                            field(_bodyKk, &SitesTexts::bodyKk, false, kBodyMost)));
    // The sections stay for the editor's life: their words follow the language.
    retextOnLanguage(this, [this, russian, picture, kazakh] {
        const SitesTexts& t = sitesOf(this);
        russian->setTexts(t.titleAndText(), t.titleAndTextNote());
        picture->setTexts(t.picture(), t.pictureNote());
        kazakh->setTexts(t.inKazakh(), t.kazakhNote());
    });
    _where = new QWidget;
    _whereBox = new QVBoxLayout(_where);
    _whereBox->setContentsMargins(0, 0, 0, 0);
    _whereBox->setSpacing(0);

    _preview = new TabroButton({.label = t.preview(), .action = [this] { openPreview(); },
                                .kind = TabroButtonKind::secondary, .key = u"infoPagePreview"_s});
    std::vector<QWidget*> actions{_preview};
    // A page the user may not edit gets only the preview button. apply() relies on this and stops
    // at a missing _main.
    if (!readOnly()) {
        // Both buttons start without words or action; apply() sets them from the page's state
        // before the constructor ends.
        _saveButton = new TabroButton({.label = QString(), .kind = TabroButtonKind::secondary, .key = u"infoPageSave"_s});
        _main = new TabroButton({.label = QString(), .key = u"infoPagePublish"_s});
        actions.push_back(_saveButton);
        actions.push_back(_main);
    }
    _scaffold = new BannerFormScaffold(
        {.appBar = nullptr, .listKey = u"infoPageEditor"_s, .body = {_top, russian, picture, kazakh, _where}, .actions = actions},
        this);
    root->addWidget(_scaffold, 1);
    // A new page has nothing to fill in, and its fields stay empty.
    if (_page)
        _fill(*_page);
    // The sections are shown to a reader too, with the fields locked.
    for (QWidget* field : std::initializer_list<QWidget*>{_titleRu, _bodyRu, _titleKk, _bodyKk})
        field->setEnabled(!readOnly());
    // Held as a member that upload() calls, so the way of picking a file can be replaced without
    // touching the upload itself.
    pickBannerPicture = [c = &c](QWidget* context) {
        return pickBannerFile(context, &c->fileDialogs(), sitesOf(context).upload());
    };
    // Busy decides the picture's actions as well as the bar's.
    connect(&calls(), &TabroScreenCalls::changed, this, [this] {
        _drawPicture();
        apply();
    });
    _draw();
}

// An open file dialog runs as kAsk and is not counted.
bool InfoPageEditorScreen::busy() const {
    return calls().busy(kChange);
}

// Gives the first complaint in the order the fields stand, or nothing when the page may be sent.
// Lengths are taken after trimming, so "  Ab " counts as 2 and is refused as a title.
std::optional<QString> InfoPageEditorScreen::check() const {
    const SitesTexts& t = sitesOf(this);
    const QString titleKk = _titleKk->text().trimmed();
    const QString bodyKk = _bodyKk->toPlainText().trimmed();
    if (_titleRu->text().trimmed().size() < 3)
        return t.titleMissing();
    if (_bodyRu->toPlainText().trimmed().isEmpty())
        return t.bodyMissing();
    // True when exactly one of the two is filled. A Kazakh title without its text is refused, as
    // is a text without a title; both empty passes, since Kazakh is optional.
    if (titleKk.isEmpty() != bodyKk.isEmpty())
        return t.kkBothOrNone();
    if (!titleKk.isEmpty() && titleKk.size() < 3)
        return t.kkTitleShort();
    return std::nullopt;
}

// Sends the text as typed, with its outer spaces; only check() trims. Kazakh fields left empty go
// as empty strings.
InfoPageText InfoPageEditorScreen::body() const {
    return InfoPageText{.titleRu = _titleRu->text(),
                        .bodyRu = _bodyRu->toPlainText(),
                        .titleKk = _titleKk->text(),
                        .bodyKk = _bodyKk->toPlainText()};
}

// Overwrites whatever is typed, so it is called only on opening and after a save. The other
// actions update _page alone and keep unsaved typing.
void InfoPageEditorScreen::_fill(const InfoPage& page) {
    _titleRu->setText(page.titleRu);
    _bodyRu->setPlainText(page.bodyRu);
    _titleKk->setText(page.titleKk.value_or(QString()));
    _bodyKk->setPlainText(page.bodyKk.value_or(QString()));
}

// Creates or updates the page, and says whether the server took it. With quiet set it shows no
// success message, because publish() and upload() use it as a first step and report their own
// result.
QCoro::Task<bool> InfoPageEditorScreen::_save(const TabroCallTicket& ticket, bool quiet) {
    // Saved only with the right to manage banners; a caller without it sends nothing.
    if (!BannersApi::canManageBanners(controller()))
        co_return false;
    // refuse() is true when there is a complaint, and then nothing is sent. The check is repeated
    // here although publish() has made it, since the fields may have changed while the question
    // was open.
    if (refuse(check()))
        co_return false;
    BusinessController* c = &controller();
    // The id decides between the two requests: with none the page is created, and the answer then
    // gives _page an id, so the next save is an update.
    const std::optional<QString> id = _page ? std::optional(_page->id) : std::nullopt;
    const InfoPageText sent = body();
    auto saveCall = guard(this, [c, id, sent] {
        return id ? BannersApi(*c).updateInfoPage(*id, sent) : BannersApi(*c).createInfoPage(sent);
    });
    const std::optional<InfoPage> saved = co_await ticket.step(saveCall);
    if (!saved)
        co_return false;
    // Set before the message below is chosen, because published() has to speak of the saved page:
    // guests see the change at once, or it is still a draft.
    _page = *saved;
    // Shows what the server kept, which may differ from what was typed.
    _fill(*saved);
    _changed = true;
    if (!quiet)
        showInfo(this, published() ? sitesOf(this).savedForGuests() : sitesOf(this).draftSaved());
    _draw();
    co_return true;
}

// Goes in order: check, question, save, publish. Each step that fails or is declined ends the call
// there, so a page can be left saved but not published.
void InfoPageEditorScreen::publish() {
    if (!BannersApi::canManageBanners(controller()))
        return;
    if (busy() || readOnly())
        return;
    // Checked before asking, so the user does not confirm something that is then refused.
    if (refuse(check()))
        return;
    const SitesTexts& t = sitesOf(this);
    const QString title = _titleRu->text().trimmed();
    // The title alone is enough to tell, since check() has just made sure the Kazakh title and
    // text are both there or both missing.
    const bool hasKazakh = !_titleKk->text().trimmed().isEmpty();
    calls().run(kChange, [this, title, hasKazakh](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const SitesTexts& t = sitesOf(this);
        auto answerCall =
            TabroRoute::result(_confirm(t.publishPageQuestion(), t.publishPageBody(title, hasKazakh), t.publish(), false));
        const std::optional<QVariant> answer = co_await ticket.step(answerCall);
        // A dialog closed without a choice counts as no.
        if (!answer || !answer->toBool())
            co_return;
        // Publishing works by id and on what the server holds, so the typed text goes first; for a
        // new page this is also what gives it the id used below.
        auto saveCall = _save(ticket, true);
        if (!co_await ticket.step(saveCall))
            co_return;
        BusinessController* c = &controller();
        const QString id = _page->id;
        auto publishCall = guard(this, [c, id] { return BannersApi(*c).publishInfoPage(id); });
        const std::optional<InfoPage> done = co_await ticket.step(publishCall);
        if (!done)
            co_return;
        _page = *done;
        _changed = true;
        showInfo(this, sitesOf(this).pagePublished());
        _draw();
    });
    Q_UNUSED(t);
}

// Needs a page that exists on the server, but does not run check(): no text is sent, so unfinished
// typing does not stand in the way.
void InfoPageEditorScreen::withdraw() {
    if (!BannersApi::canManageBanners(controller()))
        return;
    if (busy() || readOnly() || !_page)
        return;
    const SitesTexts& t = sitesOf(this);
    // Collects the published banners linked to this page so the question can name them. Two of
    // them read «A», «B»; drafts and others are left out, and with none the general warning is
    // used.
    QStringList live;
    for (const InfoPageBanner& b : _page->banners)
        if (b.status == u"PUBLISHED")
            live << u"«"_s + b.alt + u"»"_s;
    const QString text = live.isEmpty() ? t.guestsCannotOpen() : t.bannersDisappear(live.join(u", "_s));
    calls().run(kChange, [this, text](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const SitesTexts& t = sitesOf(this);
        // The last argument marks the action as dangerous, which publishing does not do.
        auto answerCall = TabroRoute::result(_confirm(t.withdrawPageQuestion(), text, t.withdrawPage(), true));
        const std::optional<QVariant> answer = co_await ticket.step(answerCall);
        if (!answer || !answer->toBool())
            co_return;
        BusinessController* c = &controller();
        const QString id = _page->id;
        // The typing not yet saved stays in the fields, unchecked and unsent.
        auto withdrawCall = guard(this, [c, id] { return BannersApi(*c).withdrawInfoPage(id); });
        const std::optional<InfoPage> done = co_await ticket.step(withdrawCall);
        if (!done)
            co_return;
        _page = *done;
        _changed = true;
        showInfo(this, sitesOf(this).pageWithdrawn());
        _draw();
    });
}

// Works in two calls: kAsk picks and checks the file, then kChange sends it. A new page is saved
// in between, because the picture is stored under the page's id.
void InfoPageEditorScreen::upload() {
    if (!BannersApi::canManageBanners(controller()))
        return;
    if (busy() || readOnly())
        return;
    calls().run(kAsk, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pickCall = guard(this, [this] { return pickBannerPicture(this); });
        const std::optional<std::optional<BannerPickedFile>> picked = co_await ticket.step(pickCall);
        // Two levels of empty: the outer one when the call gave no result, the inner one when no
        // file was chosen. Both end here.
        if (!picked || !*picked)
            co_return;
        BannerPickedFile file = **picked;
        // The file is judged before the page is, so a picture that cannot be used does not cause a
        // new page to be created.
        if (refuse(readPickedPicture(this, file, kPictureMost)))
            co_return;
        // The picture needs the page: a new one must pass the check before it is made.
        if (!_page) {
            if (refuse(check()))
                co_return;
        }
        BusinessController* c = &controller();
        // Started as a separate call so that busy() turns true only now and the buttons go off for
        // the sending, not for the choosing. The file is copied in, since the outer call ends
        // without waiting.
        calls().run(kChange, [this, c, file](TabroCallTicket& ticket) -> QCoro::Task<void> {
            if (!_page) {
                // Quiet, so the user sees one message, about the picture. The save runs check()
                // itself and can still refuse.
                auto saveCall = _save(ticket, true);
                if (!co_await ticket.step(saveCall))
                    co_return;
            }
            const QString id = _page->id;
            // Goes out as an empty string when the type cannot be told from the file.
            const QString type = bannerContentType(file).value_or(QString());
            auto uploadCall =
                guard(this, [c, id, file, type] { return BannersApi(*c).uploadInfoPagePicture(id, file.bytes, type); });
            const std::optional<InfoPage> done = co_await ticket.step(uploadCall);
            if (!done)
                co_return;
            // The record only: what is typed and not yet saved stays in the fields.
            _page = *done;
            _changed = true;
            showInfo(this, sitesOf(this).pictureDone());
            _draw();
        });
    });
}

// Asks no question first. Without a saved page or a picture there is nothing to remove, and the
// call returns.
void InfoPageEditorScreen::remove() {
    if (!BannersApi::canManageBanners(controller()))
        return;
    if (busy() || readOnly() || !_page || !_page->picture)
        return;
    BusinessController* c = &controller();
    const QString id = _page->id;
    calls().run(kChange, [this, c, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto removeCall = guard(this, [c, id] { return BannersApi(*c).removeInfoPagePicture(id); });
        const std::optional<InfoPage> done = co_await ticket.step(removeCall);
        if (!done)
            co_return;
        // As after an upload, only the record changes and the fields keep what is typed.
        _page = *done;
        _changed = true;
        _draw();
    });
}

// Shows a question and returns its route, whose result is the answer: publish() and withdraw() go
// on only if it holds true.
TabroRoute* InfoPageEditorScreen::_confirm(const QString& title, const QString& text, const QString& label,
                                           bool danger) {
    TabroRoute* route = showTabroDialog(
        this,
        [title, text, label, danger](TabroRoute* route) -> QWidget* {
            QLabel* content = tabroMakeLabel(nullptr, text);
            const TabroTheme& th = TabroTheme::of(route);
            tabroStyleLabel(content, 15, 400, th.neutrals.text);
            QWidget* footer = bannerConfirmFooter(route, u"infoPageConfirm"_s, label, danger);
            // Closing the frame answers false, the same as declining.
            return new TabroDialogFrame({.title = title, .content = content, .footer = footer,
                                         .onClose = [route] { route->pop(false); }});
        },
        440 + 48);
    // The route can be null, so it is tested before it gets a name.
    if (route)
        route->setObjectName(u"infoPageConfirm"_s);
    return route;
}

// Made again for a new reading of the page or a change of it; a new language finds the words
// bound to what was read, a new theme the labels following its inks.
void InfoPageEditorScreen::_draw() {
    const SitesTexts& t = sitesOf(this);
    BoundTexts& texts = boundTexts(this);
    // The old status and note go first; without this each reading would add another row.
    tabroEmptyLayout(_topBox);
    // A page not yet saved has no status and no city to show.
    if (_page) {
        auto* status = new QWidget(_top);
        auto* row = new QHBoxLayout(status);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(12);
        // The badge's colour is fixed at this reading, while its words are bound below and follow
        // the language. A change of status comes with a new record and a new _draw().
        const auto [tone, label] = infoPageStatus(*_page, t);
        auto* badge = new StatusBadge(tone, label, {}, status);
        badge->setObjectName(u"infoPageStatus"_s);
        // Holds a copy of the page, because _page may be replaced while the binding is still
        // there.
        texts.text(badge->label(), [page = *_page](const Strings& s) { return infoPageStatus(page, s.sites()).second; });
        row->addWidget(badge);
        QLabel* line = inkedLabel(status, QString(), 13, 400, LabelInk::muted, u"infoPageWhose"_s);
        // The remark that changes are seen at once is added only for a published page this user
        // can edit; a reader or a draft gets the city alone.
        texts.text(line, [city = _page->cityName, atOnce = published() && !readOnly()](const Strings& s) {
            const SitesTexts& words = s.sites();
            return atOnce ? words.pageOf(city) + u", "_s + words.changesSeenAtOnce() : words.pageOf(city);
        });
        row->addWidget(line, 1);
        _topBox->addWidget(status);
    }
    if (readOnly()) {
        QLabel* note = texts.text(inkedLabel(nullptr, QString(), 14, 400, LabelInk::text), &SitesTexts::networkPageNote);
        auto* card = new TabroCard({.child = note}, _top);
        card->setObjectName(u"infoPageReadOnlyNote"_s);
        _topBox->addWidget(card);
    }
    // Hidden when empty, so that a new page does not start with an empty slot above its first
    // section.
    _top->setVisible(_topBox->count() > 0);

    tabroEmptyLayout(_whereBox);
    // The section on where the page opens appears only when banners link to it.
    if (_page && !_page->banners.isEmpty()) {
        auto* rows = new QWidget;
        auto* column = new QVBoxLayout(rows);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        int n = 0;
        for (const InfoPageBanner& b : _page->banners) {
            auto* row = new QWidget(rows);
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(0, 0, 0, 0);
            line->setSpacing(12);
            line->addWidget(inkedLabel(row, b.alt, 14, 400, LabelInk::text), 1);
            // PUBLISHED alone gets the success colour; each other status is neutral and differs by
            // its words.
            auto* badge = new StatusBadge(b.status == u"PUBLISHED" ? TabroStatus::success : TabroStatus::neutral,
                                          t.pageBannerStatus(b.status), {}, row);
            // Numbered by place in the list: the first badge ends in 0, the second in 1.
            badge->setObjectName(u"infoPageBanner-"_s + QString::number(n++));
            texts.text(badge->label(), [status = b.status](const Strings& s) { return s.sites().pageBannerStatus(status); });
            line->addWidget(badge);
            column->addWidget(row);
        }
        auto* section = new BannerSection(t.whereOpens(), t.whereOpensNote(), rows, _where);
        section->setObjectName(u"infoPageWhere"_s);
        texts.bind(section, [section](const Strings& s) {
            section->setTexts(s.sites().whereOpens(), s.sites().whereOpensNote());
        });
        _whereBox->addWidget(section);
    }
    _where->setVisible(_whereBox->count() > 0);
    _drawPicture();
    // Comes last because the buttons' words and actions depend on the record just drawn.
    apply();
}

// Makes the tile again from nothing, both for a new record and whenever calls() changes, because
// its actions are given when it is made.
void InfoPageEditorScreen::_drawPicture() {
    const SitesTexts& t = sitesOf(this);
    tabroEmptyLayout(_pictureBox);
    const std::optional<BannerPicture> picture = _page ? _page->picture : std::nullopt;
    const bool editable = !readOnly();
    const bool idle = !busy();
    // Describes the tile in full before it is built. The line about the file appears only with a
    // picture, and a missing width or height is shown as 0.
    BannerPictureTileParams params{
        .slot = u"page"_s,
        .title = t.pagePicture(),
        .shortLine = t.pagePictureShort(),
        .hint = t.pagePictureHint(),
        .aspect = 16.0 / 9.0,
        .address = bannerThumb(picture),
        .fileLine = picture ? std::optional(t.pictureSize(picture->sourceWidth.value_or(0),
                                                          picture->sourceHeight.value_or(0)))
                            : std::nullopt,
        .readOnly = !editable,
    };
    // A tile without a callback offers no such action. While a change runs both are left out;
    // removing also needs a picture.
    if (editable && idle)
        params.onUpload = [this] { upload(); };
    if (editable && idle && picture)
        params.onRemove = [this] { remove(); };
    auto* tile = new BannerPictureTile(std::move(params));
    // Rewords the tile for a new language without making it again, from a copy of the picture it
    // was built for.
    boundTexts(this).bind(tile, [tile, picture](const Strings& s) {
        const SitesTexts& words = s.sites();
        tile->setTexts(words.pagePicture(), words.pagePictureShort(), words.pagePictureHint(),
                       picture ? std::optional(words.pictureSize(picture->sourceWidth.value_or(0),
                                                                 picture->sourceHeight.value_or(0)))
                               : std::nullopt);
    });
    _pictureBox->addWidget(new BannerField(tile, 420));
}

// Sets the buttons from three things: whether the page is published, whether a change is running,
// and whether there is room for icons. It is run again whenever one of them may have changed.
void InfoPageEditorScreen::apply() {
    const SitesTexts& t = sitesOf(this);
    const bool wide = actionIcons();
    TabroButtonParams preview = _preview->params();
    preview.label = t.preview();
    preview.glyph = wide ? TabroIcon::named(u"visibility") : TabroIcon();
    _preview->setParams(preview);
    // A read-only page has neither of the two buttons below, so the preview is all there is to
    // set.
    if (!_main)
        return;
    const bool idle = !busy();
    // The bar may have made them full width: only what this state decides changes.
    TabroButtonParams saving = _saveButton->params();
    saving.label = published() ? TabroStrings::of(this).save() : t.saveDraft();
    // An empty action is how a button is switched off while a change runs.
    saving.action = idle ? std::function<void()>([this] { save(); }) : std::function<void()>();
    saving.glyph = wide ? TabroIcon::named(u"save") : TabroIcon();
    _saveButton->setParams(saving);
    TabroButtonParams main = _main->params();
    // One button serves both directions. Label, action, icon, kind and key have to change
    // together, or a button that says publish could withdraw the page.
    if (published()) {
        main.label = t.withdrawPage();
        main.action = idle ? std::function<void()>([this] { withdraw(); }) : std::function<void()>();
        main.glyph = wide ? TabroIcon::named(u"visibility_off") : TabroIcon();
        main.kind = TabroButtonKind::danger;
        main.key = u"infoPageWithdraw"_s;
    } else {
        main.label = t.publish();
        main.action = idle ? std::function<void()>([this] { publish(); }) : std::function<void()>();
        main.glyph = wide ? TabroIcon::named(u"upload") : TabroIcon();
        main.kind = TabroButtonKind::main;
        main.key = u"infoPagePublish"_s;
    }
    _main->setParams(main);
    // The object name follows the action as the key does, so a search for either name finds the
    // button only in the matching state.
    _main->setObjectName(published() ? u"infoPageWithdraw"_s : u"infoPagePublish"_s);
}

// The actions' words depend on the page's state.
void InfoPageEditorScreen::retranslate() {
    // Save, publish and preview are not bound to the language, unlike the title; setting the
    // buttons again gives them the new words.
    apply();
}

// Hands back whether the server's copy changed while the editor was open, so the opener can decide
// to read again. It becomes true at the first success and stays so; unsaved typing does not count.
void InfoPageEditorScreen::close() {
    closeWindowOf(this, QVariant(_changed));
}

void InfoPageEditorScreen::openPreview() {
    // What is typed now, with the picture last uploaded.
    std::optional<QString> picture;
    // Needs a page, a picture and at least one source, since first() must not be called on an
    // empty list.
    if (_page && _page->picture && !_page->picture->sources.isEmpty())
        picture = _page->picture->sources.first();
    // Nothing is checked or saved, so half-written text can be previewed as well. The titles are
    // trimmed, while the texts go as typed and are split into paragraphs by the dialog.
    showInfoPagePreview(this, {.titleRu = _titleRu->text().trimmed(), .bodyRu = _bodyRu->toPlainText(),
                               .titleKk = _titleKk->text().trimmed(), .bodyKk = _bodyKk->toPlainText(),
                               .picture = picture});
}

// ---- the preview

InfoPagePreviewDialog::InfoPagePreviewDialog(InfoPagePreviewValues values, QWidget* parent)
    : TabroControl(parent), _values(std::move(values)) {
    setObjectName(u"infoPagePreview"_s);
    // The same width as the picture drawn inside, and the one the dialog's width of 680 + 48 is
    // built on.
    setFixedWidth(680);
    _column = new QVBoxLayout(this);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(12);
    auto* toggle = new TabroSwitchRow({.title = sitesOf(this).inKazakh(), .value = false,
                                       .onChanged = [this](bool on) { setKazakh(on); }},
                                      this);
    toggle->setObjectName(u"infoPagePreviewKk"_s);
    _column->addWidget(toggle);
    // The contents have a widget of their own, so _draw() can empty it without removing the
    // language switch above.
    auto* page = new QWidget(this);
    _page = new QVBoxLayout(page);
    _page->setContentsMargins(0, 0, 0, 0);
    _page->setSpacing(12);
    _column->addWidget(page);
    _draw();
}

// Remembers the wish even if there is no Kazakh version; _draw() decides what can be shown.
void InfoPagePreviewDialog::setKazakh(bool on) {
    _kazakh = on;
    _draw();
}

void InfoPagePreviewDialog::_draw() {
    const SitesTexts& t = sitesOf(this);
    const TabroTheme& th = theme();
    tabroEmptyLayout(_page);
    // The labels need a parent, and the layout is the only link kept to the widget made in the
    // constructor.
    QWidget* holder = _page->parentWidget();
    // A missing Kazakh version shows the Russian one.
    const bool hasKazakh = !_values.titleKk.isEmpty() && !_values.bodyKk.trimmed().isEmpty();
    // Kazakh is shown only when asked for and complete. With a title but a blank text the switch
    // can be on and the Russian page still appears, with a note above it saying why.
    const bool kk = _kazakh && hasKazakh;
    if (_kazakh && !hasKazakh) {
        QLabel* none = tabroMakeLabel(holder, t.noKkVersion());
        none->setObjectName(u"infoPagePreviewNoKk"_s);
        tabroStyleLabel(none, 13, 400, th.neutrals.muted);
        _page->addWidget(none);
    }
    if (_values.picture) {
        // At a width of 680 the frame's own rule gives 680 / (16 / 9) = 382.5, cut to 382, and 680
        // * 9 / 16 in whole numbers gives 382 too. The fixed size below and resizeEvent()
        // therefore agree.
        auto* frame = new BannerPictureFrame(holder, 16.0 / 9.0, 20);
        frame->setObjectName(u"infoPagePreviewPicture"_s);
        // Both words are empty, so the frame stays a plain fill while the picture loads or if it
        // cannot be had.
        frame->setPicture(_values.picture, QString(), QString());
        // The page's full width at 16:9: the frame keeps its ratio only from its own width.
        frame->setFixedSize(680, 680 * 9 / 16);
        _page->addWidget(frame);
    }
    QLabel* title = tabroMakeLabel(holder, kk ? _values.titleKk : _values.titleRu);
    // The title is typed by the user as well, so markup in it is shown as plain characters.
    title->setTextFormat(Qt::PlainText);
    title->setObjectName(u"infoPagePreviewTitle"_s);
    tabroStyleLabel(title, 24, 700, th.neutrals.text);
    _page->addWidget(title);
    auto* paragraphs = new QWidget(holder);
    auto* column = new QVBoxLayout(paragraphs);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    int n = 0;
    // One label for each paragraph, which lets the layout set the gap between them. Title and text
    // switch language together through kk, so the two are not mixed.
    for (const QString& text : infoPageParagraphs(kk ? _values.bodyKk : _values.bodyRu)) {
        QLabel* paragraph = tabroMakeLabel(paragraphs, text);
        // What the user typed is never read as markup.
        paragraph->setTextFormat(Qt::PlainText);
        paragraph->setObjectName(u"infoPagePreviewParagraph-"_s + QString::number(n++));
        tabroStyleLabel(paragraph, 16, 400, th.neutrals.text);
        tabroSetLineHeight(paragraph, 1.5);
        column->addWidget(paragraph);
    }
    _page->addWidget(paragraphs);
}

// Opens the preview in a dialog and returns its route, or null if none was opened. The values are
// copied into the builder, so later typing in the editor does not reach an open preview.
TabroRoute* showInfoPagePreview(QWidget* context, InfoPagePreviewValues values) {
    TabroRoute* route = showTabroDialog(
        context,
        [values](TabroRoute* route) -> QWidget* {
            QWidget* footer = bannerCloseFooter(route, u"infoPagePreviewClose"_s);
            return new TabroDialogFrame({.title = sitesOf(route).preview(),
                                         .content = new InfoPagePreviewDialog(values),
                                         .footer = footer,
                                         .onClose = [route] { route->dismiss(); }});
        },
        680 + 48);
    if (route)
        route->setObjectName(u"infoPagePreviewDialog"_s);
    return route;
}

#include "moc_info_page_editor_screen.cpp"
