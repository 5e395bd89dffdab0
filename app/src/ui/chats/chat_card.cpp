/*
 * Shows one guest chat as a card: a header, the message bubbles, and either a composer or a
 * template answer, depending on whether the reply window is open. setChat() takes each new state
 * of the chat, rebuilds the header, reuses bubbles by message id and ends in apply(), which sets
 * texts, visibility and button actions from _chat and _fields. Typing runs the other way: a text
 * field reports to _setText(), which stores the text in _fields.composer and calls apply() again,
 * with _filling stopping the echo. Changes to the chat are handed to _run as a .send function
 * holding copied ids. The section builders must run before the first setChat(), because it fills
 * the widgets they create.
 */
#include "ui/chats/chat_card.h"

#include "async/spawn.h"
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "native/tabro_file_dialogs.h"
#include "state/common/business_controller.h"
#include "theme/tabro_icon.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/card_parts.h"
#include "ui/common/photo_checks.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/ratings/open_order.h"
#include "widgets/components.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"
#include "widgets/painted_list.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kBubbleWidth = 460;
// Both caps count QString units (UTF-16), not visible characters, so a character outside the basic
// plane uses two.
constexpr int kComposerMax = 4096;
constexpr int kAnswerMax = 900;
// A server photo claiming more pixels is not decoded: the placeholder stays.
constexpr qint64 kPhotoPixels = 4096LL * 4096LL;


// The row comes back without a parent and owns the child through its layout; the caller's layout
// then adopts the row.
QWidget* rightAligned(QWidget* child) {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addStretch(1);
    line->addWidget(child);
    return row;
}

QPlainTextEdit* textField(const QString& name, const QString& accessible) {
    auto* field = new QPlainTextEdit;
    field->setObjectName(name);
    field->setAccessibleName(accessible);
    // Tab moves on to the next control instead of typing a tab character, so the keyboard can
    // leave the field.
    field->setTabChangesFocus(true);
    return field;
}

TabroStatus statusTone(const QString& status) {
    if (status == u"NEW")
        return TabroStatus::attention;
    if (status == u"IN_WORK")
        return TabroStatus::info;
    // Any other status lands here, RESOLVED as well as a value this code does not know.
    return TabroStatus::success;
}

// An empty function stands for "not now": callers pass the condition and the handler together, and
// a button gets its handler just while the condition holds.
std::function<void()> when(bool ready, std::function<void()> action) {
    return ready ? std::move(action) : std::function<void()>();
}

} // namespace

void fitTextLines(QPlainTextEdit* field) {
    const int lineHeight = QFontMetrics(field->font()).lineSpacing();
    const int frame = 2 * int(field->document()->documentMargin()) + 2 * field->frameWidth() + 4;
    // For a plain text edit, Qt gives the document height in lines, not pixels. An empty field
    // counts as 1 and a six-line text as 4, so the box grows up to four lines and then stays at
    // that height.
    const int lines = std::clamp(int(field->document()->size().height()), 1, 4);
    field->setFixedHeight(lines * lineHeight + frame);
}

// ---- helpers

QString chatTime(const QVariant& value, const std::optional<QString>& zone) {
    // A value that yields no time becomes an empty string, which chatMessageMeta() leaves out of
    // its line.
    const std::optional<QDateTime> time = branchTime(value, zone);
    return time ? time->toString(u"dd.MM, HH:mm"_s) : QString();
}

// The "time left" wording needs the open flag, a closing time that parses and a closing time not
// yet past; if one of them is missing the text says closed. The time now is passed in, so the
// result depends on the arguments alone.
QString chatWindowText(const GuestChat& chat, const QDateTime& now, const Strings& strings) {
    const WhatsappTexts& w = strings.whatsapp();
    if (chat.windowOpen && chat.windowClosesAt) {
        const QDateTime closes = QDateTime::fromString(*chat.windowClosesAt, Qt::ISODateWithMs);
        if (closes.isValid()) {
            // Whole minutes, cut: 59 s left is 0 minutes, still open.
            const qint64 seconds = now.secsTo(closes);
            // A closing time already past falls through to the closed text even while windowOpen
            // is still true. With 200 s left the result is 200 / 60 = 3 minutes; the upper bound
            // keeps the cast to int in range for a far-off date.
            if (seconds >= 0)
                return w.windowLeft(int(std::min<qint64>(seconds / 60, 1'000'000)));
        }
    }
    return w.windowClosed();
}

// Trims the ends and turns each inner run of whitespace, line breaks included, into one space: "
// Yes,\n\n at 7 " becomes "Yes, at 7". The preview, the template button's condition and
// _sendTemplate() share this form, so they agree on what counts as empty.
QString chatNormalizedAnswer(const QString& text) {
    return text.simplified();
}

QString chatTemplatePreview(const QString& templateText, const QString& answer) {
    const QString normalized = chatNormalizedAnswer(answer);
    QString preview = templateText;
    // Each {{2}} is filled and other placeholders stay as they are: "{{1}}: {{2}}" with the answer
    // " at  7 " gives "{{1}}: at 7", and with a blank answer "{{1}}: ...". Inserted text is not
    // scanned again, so an answer that itself contains {{2}} is shown literally.
    return preview.replace(u"{{2}}"_s, normalized.isEmpty() ? u"..."_s : normalized);
}

// An empty result means the file is neither of the two accepted types, and _pickPhoto() then
// refuses it. Both the name and the bytes go into the decision.
std::optional<QString> chatPhotoType(const QString& fileName, const QByteArray& bytes) {
    static const QStringList accepted{u"image/jpeg"_s, u"image/png"_s};
    return uploadType(fileName, bytes, accepted);
}

QString chatAuthorLabel(const ChatMessage& m, const Strings& strings) {
    const WhatsappTexts& w = strings.whatsapp();
    // The guest test comes first, so the kind matters just for messages from the business side.
    // Without an author name the label is empty and the meta line skips it.
    if (m.fromGuest())
        return w.guest();
    if (m.kind == u"AUTO")
        return w.autoReply();
    return m.authorName.value_or(QString());
}

// Joins the parts that exist in a fixed order: author, time, SMS mark, delivery state. Empty parts
// are left out, so no stray commas appear; a message with no author name sent on 5 March at 14:07
// starts with "05.03, 14:07".
QString chatMessageMeta(const ChatMessage& m, const Strings& strings, const std::optional<QString>& zone) {
    const WhatsappTexts& w = strings.whatsapp();
    QStringList parts;
    if (const QString author = chatAuthorLabel(m, strings); !author.isEmpty())
        parts.append(author);
    if (const QString at = chatTime(QVariant(m.createdAt), zone); !at.isEmpty())
        parts.append(at);
    if (m.channel == u"SMS")
        parts.append(w.bySms());
    // Delivery is told for outgoing messages; a guest's message has arrived by being here.
    if (!m.fromGuest())
        if (const QString delivery = w.delivery(m.status); !delivery.isEmpty())
            parts.append(delivery);
    return parts.join(u", "_s);
}

QString chatStatusText(const QString& status, const Strings& strings) {
    return strings.whatsapp().status(status);
}

ChatPhotoPicker& pickChatPhoto() {
    // One function object serves the whole program and is handed out by non-const reference, so
    // assigning through that reference replaces the file dialog step for all cards.
    static ChatPhotoPicker picker = [](QWidget* context,
                                       TabroFileDialogs& dialogs) -> QCoro::Task<std::optional<ChatPhotoFile>> {
        const TabroOwnerWatch<QWidget> asking(context);
        auto openCall = dialogs.open(context, {.title = QString(),
                                               .suggestedName = QString(),
                                               .filter = u"Images (*.jpg *.jpeg *.png)"_s});
        const std::optional<QString> path = co_await asking.step(openCall);
        // No path means no file was chosen. That is not an error: _pickPhoto() ends quietly on an
        // empty result.
        if (!path)
            co_return std::nullopt;
        QFile file(*path);
        // A file that cannot be opened leaves the coroutine as an exception carrying Qt's reason,
        // which _pickPhoto() catches and shows.
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(file.errorString().toStdString());
        // One byte past the cap is enough to tell a file that is too big.
        co_return ChatPhotoFile{.bytes = file.read(WhatsappApi::maxPhotoBytes + 1), .name = path->section(u'/', -1)};
    };
    return picker;
}

// ---- a bubble

namespace {

// The photo, 220 × 160, the picture scaled to cover the box; a neutral box with a photo icon
// until its bytes are there or when they are no picture.
class ChatPhotoBox : public TabroControl {
public:
    // Keeps a pointer to the bubble's image, not a copy, so the image must outlive the box. When
    // the bytes arrive the bubble writes that same image and only asks for a repaint.
    ChatPhotoBox(const QImage* image, QWidget* parent) : TabroControl(parent), _image(image) {
        setFixedSize(220, 160);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const TabroTheme& t = theme();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), 10, 10);
        // The clip is set before either branch paints, so the placeholder and the picture get the
        // same rounded corners.
        p.setClipPath(clip);
        if (_image->isNull()) {
            p.fillRect(rect(), t.neutrals.background);
            TabroIcon::named(u"photo").paint(p, QRectF(width() / 2.0 - 16, height() / 2.0 - 16, 32, 32), t.neutrals.icon);
            return;
        }
        // Expanding keeps the aspect ratio and lets the longer side spill over. A 400 × 400
        // picture in the 220 × 160 box scales to 220 × 220, its top lands at (160 - 220) / 2 =
        // -30, and 30 px are cut away above and below.
        const QSizeF scaled = QSizeF(_image->size()).scaled(QSizeF(size()), Qt::KeepAspectRatioByExpanding);
        const QRectF target((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled.width(),
                            scaled.height());
        p.drawImage(target, *_image);
    }

private:
    const QImage* _image;
};

} // namespace

ChatBubble::ChatBubble(BusinessController& controller, ChatMessage message, QString chatId,
                       std::optional<QString> zone, QWidget* parent)
    : AppScreen(controller, parent), _message(std::move(message)), _chatId(std::move(chatId)), _zone(std::move(zone)) {
    setObjectName(u"msg-"_s + _message.id);
    setMaximumWidth(kBubbleWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(6);
    // The contents are built before the photo is asked for, so the box is already there showing
    // its placeholder while the bytes are on their way.
    _fill();
    restyle();
    if (!_message.mediaId)
        return;
    BusinessController* c = &controller;
    // The ids are copied for the call, so a later setMessage() cannot change which photo is being
    // read.
    const QString chatKey = _chatId;
    const QString mediaId = *_message.mediaId;
    calls().run(u"photo"_s, [this, c, chatKey, mediaId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        QByteArray bytes;
        try {
            auto mediaCall = WhatsappApi(*c).chatMedia(chatKey, mediaId);
            bytes = co_await ticket.step(mediaCall);
        } catch (const TabroFlowEnded&) {
            // The end of the flow is passed on rather than taken for a failed download; the
            // handler below swallows everything else.
            throw;
        } catch (...) {
            // The placeholder stays.
            co_return;
        }
        // The image lives in the bubble, not in the box. A later _fill() creates a new box that
        // points at the same image, so the photo shows again without a second download.
        _photo = decodePhoto(bytes, kPhotoPixels);
        if (_photoBox)
            _photoBox->update();
    });
}

void ChatBubble::setMessage(const ChatMessage& message) {
    // An unchanged message leaves the widgets alone, which keeps a text selection alive when the
    // chat is refreshed.
    if (message == _message)
        return;
    // The photo was read for this id; a message does not change its photo.
    const std::optional<QString> mediaId = _message.mediaId;
    _message = message;
    // Only the constructor starts a download, so the id it used stays in force; otherwise _fill()
    // could add or drop the box out of step with the image held.
    _message.mediaId = mediaId;
    _fill();
    restyle();
}

// Builds the contents from _message from scratch: review chip, photo, body, meta line, error. It
// runs once from the constructor and again from setMessage() when something differs.
void ChatBubble::_fill() {
    const Strings& strings = Strings::of(this);
    const WhatsappTexts& w = strings.whatsapp();
    // The cast holds because the constructor installs a QVBoxLayout before the first _fill().
    auto* column = static_cast<QVBoxLayout*>(layout());
    tabroEmptyLayout(column);
    // The pointers are cleared together with the old widgets, since each part below is optional
    // and may not be created this time.
    _review = _body = _error = nullptr;
    _photoBox = nullptr;
    if (_message.review) {
        auto* chip = new TabroChip(w.review(), TabroStatus::problem, this);
        chip->setObjectName(u"msgReview"_s);
        retextOnLanguage(chip, [this, chip] { chip->setText(Strings::of(this).whatsapp().review()); });
        auto* line = new QHBoxLayout;
        line->addWidget(chip);
        line->addStretch(1);
        column->addLayout(line);
    }
    if (_message.mediaId) {
        _photoBox = new ChatPhotoBox(&_photo, this);
        _photoBox->setObjectName(u"msgPhoto"_s);
        column->addWidget(_photoBox);
    }
    if (_message.body) {
        _body = inkedLabel(this, {}, 15, QFont::Normal, LabelInk::text, u"msgBody"_s);
        // The guest's words as they are: never read as markup.
        _body->setTextFormat(Qt::PlainText);
        _body->setText(*_message.body);
        _body->setWordWrap(true);
        _body->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(_body);
    }
    // The words follow the language; the photo and a selection in the message stay.
    auto* meta = inkedLabel(this, {}, 12, QFont::Normal, LabelInk::muted, u"msgMeta"_s);
    meta->setTextFormat(Qt::PlainText);
    // The function reads _message and _zone when it runs, so a language change words the message
    // as it is then, not as it was when the label was made.
    boundTexts(this).text(meta, [this](const Strings& s) { return chatMessageMeta(_message, s, _zone); });
    meta->setWordWrap(true);
    column->addWidget(meta);
    // Both conditions are needed: an error text left on a message with another status is not
    // shown.
    if (_message.status == u"FAILED" && _message.error) {
        _error = inkedLabel(this, {}, 12, QFont::Normal, LabelInk::muted, u"msgError"_s);
        _error->setTextFormat(Qt::PlainText);
        _error->setText(*_message.error);
        _error->setWordWrap(true);
        column->addWidget(_error);
    }
}

void ChatBubble::paintEvent(QPaintEvent*) {
    const TabroTheme& t = theme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool failed = _message.status == u"FAILED";
    p.setPen(QPen(failed ? t.status(TabroStatus::problem).foreground : t.neutrals.border, failed ? 1.5 : 1));
    p.setBrush(_message.fromGuest() ? t.neutrals.background : t.palette.soft);
    // A pen is drawn centred on its path, so the 0.75 inset is half of the widest border, 1.5;
    // without it the outer half of a failed message's border would fall outside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 12, 12);
}


// ---- the card

ChatCard::ChatCard(BusinessController& controller, GuestChat chat, ChatFields& fields, std::optional<QString> zone,
                   std::function<QDateTime()> now, Run run, QWidget* parent)
    : AppScreen(controller, parent), _chat(std::move(chat)), _fields(fields), _zone(std::move(zone)),
      _now(std::move(now)), _run(std::move(run)) {
    setObjectName(u"chatCard-"_s + _chat.id);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The four section builders and the composer builder create the widgets and store them in
    // members. setChat() and apply() use those members without null checks, so this has to come
    // before the first setChat().
    _body = new CardBody({.sections = {_headerSection(), _conversationSection(), _templateSection(), _promoSection()},
                          .listKey = u"chatSections"_s,
                          .bottomBar = _composerBar()},
                         this);
    column->addWidget(_body);
    // setChat() takes its argument by value, so _chat is copied first and then moved back; passing
    // the member itself is fine. The first fill thus goes through the same path as later updates.
    setChat(_chat);
}

QWidget* ChatCard::_headerSection() {
    _header = new QWidget;
    _headerColumn = new QVBoxLayout(_header);
    _headerColumn->setContentsMargins(0, 0, 0, 0);
    _headerColumn->setSpacing(10);
    // Its title and badges come with each answer, so it is a plain section the card fills.
    _header->setObjectName(u"chatHeader"_s);
    return _header;
}

// Rebuilds the header for the current _chat. Unlike the controls set up in apply(), the ones here
// read busy and the candidates once, at build time, so a change in either shows up with the next
// setChat().
void ChatCard::_fillHeader() {
    const Strings& strings = Strings::of(this);
    const WhatsappTexts& w = strings.whatsapp();
    tabroEmptyLayout(_headerColumn);
    const QString phone = TabroFormat::phone(_chat.phone);

    auto* titleLine = new QHBoxLayout;
    titleLine->setSpacing(8);
    QLabel* title = inkedLabel(_header, {}, 20, QFont::DemiBold, LabelInk::text, u"chatTitle"_s);
    title->setTextFormat(Qt::PlainText);
    // Without a guest name the phone number becomes the title, and it also stays in the facts line
    // below.
    title->setText(_chat.guestName.value_or(phone));
    titleLine->addWidget(title);
    if (!_chat.customerId) {
        auto* noCard = new TabroChip(w.noCard(), TabroStatus::neutral, _header);
        noCard->setObjectName(u"chatNoCard"_s);
        retextOnLanguage(noCard, [this, noCard] { noCard->setText(Strings::of(this).whatsapp().noCard()); });
        titleLine->addWidget(noCard);
    }
    auto* status = new TabroChip(chatStatusText(_chat.status, strings), statusTone(_chat.status), _header);
    status->setObjectName(u"chatStatus"_s);
    // Only the wording is renewed on a language change; the chip's tone depends on the status, and
    // a new status arrives through setChat(), which makes a new chip.
    retextOnLanguage(status,
                     [this, status] { status->setText(chatStatusText(_chat.status, Strings::of(this))); });
    titleLine->addWidget(status);
    if (_chat.reviewCaseId) {
        auto* review = new TabroChip(w.review(), TabroStatus::problem, _header);
        review->setObjectName(u"chatReview"_s);
        retextOnLanguage(review, [this, review] { review->setText(Strings::of(this).whatsapp().review()); });
        titleLine->addWidget(review);
    }
    titleLine->addStretch(1);
    _headerColumn->addLayout(titleLine);

    QLabel* facts = inkedLabel(_header, {}, 14, QFont::Normal, LabelInk::muted, u"chatFacts"_s);
    facts->setTextFormat(Qt::PlainText);
    facts->setText(_chat.restaurantName ? phone + u" · "_s + *_chat.restaurantName : phone);
    _headerColumn->addWidget(facts);

    auto* windowLine = new QHBoxLayout;
    // The minutes left are worked out from _now() when the header is built and again when the
    // language changes.
    auto* windowChip = new TabroChip(chatWindowText(_chat, _now(), strings),
                                     _chat.windowOpen ? TabroStatus::success : TabroStatus::neutral, _header);
    windowChip->setObjectName(u"chatWindow"_s);
    retextOnLanguage(windowChip, [this, windowChip] {
        windowChip->setText(chatWindowText(_chat, _now(), Strings::of(this)));
    });
    windowLine->addWidget(windowChip);
    windowLine->addStretch(1);
    _headerColumn->addLayout(windowLine);

    auto* controls = new QHBoxLayout;
    controls->setSpacing(8);
    const bool idle = !_fields.busy;
    const std::optional<QString>& me = controller().userId();
    // With no candidates there is no one to choose from, so the user sees either a chip saying the
    // chat is theirs or a button to take it. With candidates the select below replaces both.
    if (_fields.candidates.isEmpty()) {
        // The check on me comes first because two empty optionals compare equal: without it an
        // unassigned chat would pass as one's own when no user id is known.
        if (me && _chat.assigneeId == me) {
            auto* mine = new TabroChip(w.assignee() + u": "_s + _chat.assigneeName.value_or(QString()),
                                       TabroStatus::neutral, _header);
            mine->setObjectName(u"chatAssignee"_s);
            retextOnLanguage(mine, [this, mine] {
                mine->setText(Strings::of(this).whatsapp().assignee() + u": "_s +
                              _chat.assigneeName.value_or(QString()));
            });
            controls->addWidget(mine);
        } else {
            // Id and version are copied at build time, so the request names the version the user
            // was looking at when clicking, even if _chat is replaced meanwhile.
            const QString id = _chat.id;
            const qint64 version = _chat.version;
            const std::optional<QString> who = me;
            // Taking the chat also needs a user id. Without one the button is created with no
            // action, because an empty id would mean assigning no one.
            auto* take = new TabroButton({.label = w.takeChat(),
                                          .action = when(idle && who.has_value(),
                                                         [this, id, version, who] {
                                                             _run({.send = [id, version, who](BusinessController& c) {
                                                                 return WhatsappApi(c).chatAssign(id, who, version);
                                                             }});
                                                         }),
                                          .glyph = TabroIcon::named(u"person_add"),
                                          .kind = TabroButtonKind::secondary,
                                          .key = u"chatTake"_s},
                                         _header);
            retextOnLanguage(take, [this, take] { take->setLabel(Strings::of(this).whatsapp().takeChat()); });
            controls->addWidget(take);
        }
    } else {
        TabroSelectParams params{.value = QVariant(_chat.assigneeId.value_or(QString())), .label = w.assignee()};
        // The empty string stands for "no assignee" and must remain the first option: the language
        // handler below renames it through front(). The current value uses the same empty string
        // when nobody is assigned.
        params.options.emplace_back(QVariant(QString()), w.noAssignee());
        for (const ChatAssignee& a : _fields.candidates)
            params.options.emplace_back(QVariant(a.userId), a.name);
        if (idle) {
            const QString id = _chat.id;
            const qint64 version = _chat.version;
            params.onChanged = [this, id, version](const QVariant& value) {
                const QString chosen = value.toString();
                // The empty choice is turned back into an empty optional, so picking the first
                // option sends an assignment to no one rather than to a user with an empty id.
                const std::optional<QString> who = chosen.isEmpty() ? std::nullopt : std::optional(chosen);
                _run({.send = [id, version, who](BusinessController& c) {
                    return WhatsappApi(c).chatAssign(id, who, version);
                }});
            };
        }
        auto* select = new TabroSelect(params, _header);
        select->setObjectName(u"chatAssignee"_s);
        // The handler owns its copy of params and needs mutable to reword it. Setting the whole
        // copy again keeps the options, the value from build time and the change handler, with
        // just two texts replaced.
        retextOnLanguage(select, [this, select, params]() mutable {
            const WhatsappTexts& now = Strings::of(this).whatsapp();
            params.label = now.assignee();
            params.options.front().second = now.noAssignee();
            select->setParams(params);
        });
        select->setEnabled(idle);
        select->setFixedWidth(260);
        controls->addWidget(select);
    }
    {
        const bool resolved = _chat.status == u"RESOLVED";
        const QString id = _chat.id;
        const qint64 version = _chat.version;
        // One button switches between two states: RESOLVED goes back to IN_WORK, and any other
        // status, NEW included, goes to RESOLVED. The label and the check glyph follow the same
        // flag.
        const QString next = resolved ? u"IN_WORK"_s : u"RESOLVED"_s;
        TabroButtonParams params{.label = resolved ? w.reopen() : w.resolve(),
                                 .action = when(idle,
                                                [this, id, version, next] {
                                                    _run({.send = [id, version, next](BusinessController& c) {
                                                        return WhatsappApi(c).chatStatus(id, next, version);
                                                    }});
                                                }),
                                 .kind = TabroButtonKind::secondary,
                                 .key = u"chatStatusButton"_s};
        if (!resolved)
            params.glyph = TabroIcon::named(u"check");
        auto* button = new TabroButton(std::move(params), _header);
        retextOnLanguage(button, [this, button, resolved] {
            const WhatsappTexts& now = Strings::of(this).whatsapp();
            button->setLabel(resolved ? now.reopen() : now.resolve());
        });
        controls->addWidget(button);
    }
    if (_chat.lastOrder) {
        const QString orderId = _chat.lastOrder->id;
        const qint64 number = _chat.lastOrder->number;
        BusinessController* c = &controller();
        // Opening the order does not change the chat, so it is spawned directly instead of going
        // through _run and stays available while busy is set.
        auto* order = new TabroButton({.label = w.orderNo(QString::number(number)),
                                       .action = [this, c, orderId, number] { spawn(openOrder(this, *c, orderId, number), u"chatOrder"_s); },
                                       .glyph = TabroIcon::named(u"receipt_long"),
                                       .kind = TabroButtonKind::secondary,
                                       .key = u"chatOrder"_s},
                                      _header);
        retextOnLanguage(order, [this, order, number] {
            order->setLabel(Strings::of(this).whatsapp().orderNo(QString::number(number)));
        });
        controls->addWidget(order);
    }
    controls->addStretch(1);
    _headerColumn->addLayout(controls);
    if (_chat.lastOrder) {
        QLabel* help = inkedLabel(_header, {}, 13, QFont::Normal, LabelInk::muted, u"chatOrderHelp"_s);
        help->setText(w.orderHelp());
        retextOnLanguage(help, [this, help] { help->setText(Strings::of(this).whatsapp().orderHelp()); });
        help->setWordWrap(true);
        _headerColumn->addWidget(help);
    }
}

// Creates only the empty column; _fillBubbles() puts the messages in and takes this box, through
// parentWidget(), as the parent of each bubble.
QWidget* ChatCard::_conversationSection() {
    auto* box = new QWidget;
    _bubbleColumn = new QVBoxLayout(box);
    _bubbleColumn->setContentsMargins(0, 0, 0, 0);
    _bubbleColumn->setSpacing(8);
    auto* section = new CardSection({.title = Strings::of(this).whatsapp().conversation(), .body = box});
    section->setObjectName(u"chatConversation"_s);
    retextOnLanguage(section,
                     [this, section] { section->setTitle(Strings::of(this).whatsapp().conversation()); });
    return section;
}

// Takes all lines apart and lays them out again in the order of _chat.messages, so inserted or
// reordered messages end up in the right place while their bubbles live on.
void ChatCard::_fillBubbles() {
    // Bubbles of messages still there are kept with their photos; new ones read theirs once.
    QHash<QString, QPointer<ChatBubble>> kept;
    // Deleting a layout item does not delete the widget it points to, so the bubbles survive here
    // and can be looked up by id below.
    while (QLayoutItem* item = _bubbleColumn->takeAt(0)) {
        if (QLayout* line = item->layout()) {
            // The bubbles stay children of the list; only their lines go.
            while (QLayoutItem* inner = line->takeAt(0))
                delete inner;
        }
        delete item;
    }
    // On the first fill the map is empty and nothing counts as newly arrived, so opening a chat
    // does not scroll. If messages 1 and 2 were shown and 1 to 4 come in, 3 and 4 are new and the
    // last one, 4, is brought into view.
    const bool had = !_bubbles.isEmpty();
    ChatBubble* arrived = nullptr; // the newest message that came while the chat was open
    for (const ChatMessage& m : _chat.messages) {
        // An unknown id yields a null pointer, and so does a bubble that has been destroyed in the
        // meantime; both cases lead to a new bubble.
        QPointer<ChatBubble> bubble = _bubbles.value(m.id);
        if (bubble) {
            bubble->setMessage(m);
        } else {
            bubble = new ChatBubble(controller(), m, _chat.id, _zone, _bubbleColumn->parentWidget());
            ++_bubblesMade;
            if (had)
                arrived = bubble;
        }
        kept.insert(m.id, bubble);
        auto* line = new QHBoxLayout;
        line->setContentsMargins(0, 0, 0, 0);
        // The stretch goes on the empty side: before our own messages, which pushes them right,
        // and after the guest's, which keeps them left. With 3 to 1, a 400 px line gives a bubble
        // about 300 px; on wide lines the bubble's maximum width takes over.
        if (!m.fromGuest())
            line->addStretch(1);
        line->addWidget(bubble, 3);
        if (m.fromGuest())
            line->addStretch(1);
        _bubbleColumn->addLayout(line);
        // A child created after its parent became visible starts out hidden in Qt, so new bubbles
        // are shown explicitly; for kept ones this changes nothing.
        bubble->show();
    }
    // Bubbles whose message has gone are dropped. This must happen before _bubbles is overwritten,
    // as the old map is the one place that still lists them.
    for (auto it = _bubbles.begin(); it != _bubbles.end(); ++it)
        if (!kept.contains(it.key()) && it.value())
            tabroDropLater(it.value());
    _bubbles = std::move(kept);
    // The bubble is also the timer's context object, so if it is destroyed before the timer fires
    // the function does not run on a dead widget.
    if (arrived)
        // Once laid out, the page brings the new message into view: it landed below the fold.
        QTimer::singleShot(0, arrived, [arrived] { tabroShowInPage(arrived, arrived->rect()); });
}

// Builds the part shown while the window is closed: a notice and, beneath it, a form to answer
// through the template. The two are separate widgets so that apply() can hide the form and leave
// the notice standing.
QWidget* ChatCard::_templateSection() {
    const WhatsappTexts& w = Strings::of(this).whatsapp();
    _templatePanel = new QWidget;
    auto* column = new QVBoxLayout(_templatePanel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* noticeBox = new QWidget;
    auto* noticeLine = new QHBoxLayout(noticeBox);
    noticeLine->setContentsMargins(0, 0, 0, 0);
    noticeLine->setSpacing(10);
    auto* clock = new QLabel;
    clock->setObjectName(u"chatTemplateClock"_s);
    clock->setPixmap(TabroIcon::named(u"schedule").toIcon().pixmap(20, 20));
    clock->setAlignment(Qt::AlignTop);
    noticeLine->addWidget(clock);
    _templateNotice = inkedLabel(noticeBox, {}, 14, QFont::Normal, LabelInk::text, u"chatTemplateNotice"_s);
    _templateNotice->setWordWrap(true);
    noticeLine->addWidget(_templateNotice, 1);
    auto* notice = new TabroCard({.child = noticeBox});
    notice->setObjectName(u"chatTemplateNoticeFrame"_s);
    column->addWidget(notice);
    _templateForm = new QWidget;
    auto* form = new QVBoxLayout(_templateForm);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(8);
    _answer = textField(u"chatTemplateAnswer"_s, w.templateAnswer());
    // The field passes itself along so that _setText() can tell which of the two lengths applies.
    connect(_answer, &QPlainTextEdit::textChanged, this, [this] { _setText(_answer->toPlainText(), _answer); });
    auto* answerGroup =
        new TabroFieldGroup({.label = w.templateAnswer(), .note = w.templateAnswerHelp(), .child = _answer});
    form->addWidget(answerGroup);
    QLabel* caption = inkedLabel(_templateForm, {}, 13, QFont::DemiBold, LabelInk::muted, u"chatPreviewCaption"_s);
    caption->setText(w.templatePreview());
    retextOnLanguage(_templatePanel, [this, answerGroup, caption] {
        const WhatsappTexts& now = Strings::of(this).whatsapp();
        _answer->setAccessibleName(now.templateAnswer());
        answerGroup->setTexts(now.templateAnswer(), now.templateAnswerHelp());
        caption->setText(now.templatePreview());
        _templateSend->setLabel(now.templateSend());
    });
    form->addWidget(caption);
    _preview = inkedLabel(_templateForm, {}, 14, QFont::Normal, LabelInk::text, u"chatPreview"_s);
    _preview->setTextFormat(Qt::PlainText);
    _preview->setWordWrap(true);
    form->addWidget(_preview);
    // Created without an action; apply() supplies one once there is an answer to send and nothing
    // is under way.
    _templateSend = new TabroButton({.label = w.templateSend(), .kind = TabroButtonKind::main, .key = u"chatTemplateSend"_s});
    form->addWidget(rightAligned(_templateSend));
    column->addWidget(_templateForm);
    _templatePanel->setObjectName(u"chatTemplate"_s);
    return _templatePanel;
}

QWidget* ChatCard::_promoSection() {
    const WhatsappTexts& w = Strings::of(this).whatsapp();
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    // The select starts without options. apply() fills it from _fields.codePromotions and hides
    // the whole panel when there are none.
    _promotion = new TabroSelect({.label = w.promoTitle()});
    _promotion->setObjectName(u"chatPromotion"_s);
    _promotion->setFixedWidth(280);
    auto* line = new QHBoxLayout;
    auto* promoGroup = new TabroFieldGroup({.label = w.promoTitle(), .child = _promotion});
    line->addWidget(promoGroup);
    line->addStretch(1);
    column->addLayout(line);
    _promoSend = new TabroButton({.label = w.promoSend(), .kind = TabroButtonKind::secondary, .key = u"chatPromoSend"_s});
    column->addWidget(rightAligned(_promoSend));
    auto* panel = new CardSection({.title = w.promoCode(), .body = box});
    panel->setObjectName(u"chatPromo"_s);
    // A single handler on the panel rewords the group, the button and the title together; the
    // texts of the select itself are renewed by apply().
    retextOnLanguage(panel, [this, panel, promoGroup] {
        const WhatsappTexts& now = Strings::of(this).whatsapp();
        promoGroup->setTexts(now.promoTitle());
        _promoSend->setLabel(now.promoSend());
        panel->setTitle(now.promoCode());
    });
    _promoPanel = panel;
    return _promoPanel;
}

QWidget* ChatCard::_composerBar() {
    const WhatsappTexts& w = Strings::of(this).whatsapp();
    _composer = new QWidget;
    _composer->setObjectName(u"chatComposer"_s);
    auto* column = new QVBoxLayout(_composer);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    _text = textField(u"chatText"_s, w.message());
    _text->setPlaceholderText(w.message());
    connect(_text, &QPlainTextEdit::textChanged, this, [this] { _setText(_text->toPlainText(), _text); });
    column->addWidget(_text);
    auto* tools = new QHBoxLayout;
    tools->setSpacing(8);
    // This button and the photo button carry just an icon, so the tooltip and the accessible name
    // are their only words and must both be renewed on a language change.
    _quick = new TabroButton({.glyph = TabroIcon::named(u"bolt"), .kind = TabroButtonKind::secondary, .key = u"chatQuick"_s});
    _quick->setToolTip(w.quickMenu());
    _quick->setAccessibleName(w.quickMenu());
    _photo = new TabroButton({.glyph = TabroIcon::named(u"photo"), .kind = TabroButtonKind::secondary, .key = u"chatPhoto"_s});
    _photo->setToolTip(w.photo());
    _photo->setAccessibleName(w.photo());
    _sendButton = new TabroButton({.label = w.send(), .glyph = TabroIcon::named(u"send"), .kind = TabroButtonKind::main, .key = u"chatSend"_s});
    tools->addWidget(_quick);
    tools->addWidget(_photo);
    tools->addStretch(1);
    tools->addWidget(_sendButton);
    column->addLayout(tools);
    retextOnLanguage(_composer, [this] {
        const WhatsappTexts& now = Strings::of(this).whatsapp();
        _text->setAccessibleName(now.message());
        _text->setPlaceholderText(now.message());
        for (auto [button, tip] : {std::pair{_quick, now.quickMenu()}, std::pair{_photo, now.photo()}}) {
            button->setToolTip(tip);
            button->setAccessibleName(tip);
        }
        _sendButton->setLabel(now.send());
    });
    return _composer;
}

// _chat is replaced first because the three steps after it read from it. The typed text lives in
// _fields, not in the chat, so a refresh does not disturb an answer being written.
void ChatCard::setChat(GuestChat chat) {
    _chat = std::move(chat);
    _fillHeader();
    _fillBubbles();
    apply();
}

void ChatCard::_setText(const QString& text, QPlainTextEdit* from) {
    // apply() sets this flag while it writes into the fields; without the check its own changes
    // would come back here as typing and call apply() again.
    if (_filling)
        return;
    const int cap = from == _answer ? kAnswerMax : kComposerMax;
    // Text pasted beyond the limit is cut: 5000 units become 4096 in the composer, or 900 in the
    // template answer.
    if (text.size() > cap) {
        // Past the cap the field keeps what fits, as a line edit with a length limit does.
        const QSignalBlocker quiet(from);
        from->setPlainText(text.left(cap));
        from->moveCursor(QTextCursor::End);
    }
    // Read back from the field rather than taken from the argument, which may be longer than what
    // was kept.
    _fields.composer = from->toPlainText();
    apply();
}

// Brings the widgets below the header in line with _chat and _fields. It can be called at any time
// and as often as needed: new data, typing, a quick reply, a promotion choice and a language
// change all end here.
void ChatCard::apply() {
    const Strings& strings = Strings::of(this);
    const WhatsappTexts& w = strings.whatsapp();
    const bool idle = !_fields.busy;
    const bool open = _chat.windowOpen;

    // The composer and the template answer edit the same text.
    _filling = true;
    // A field that already holds the text is left alone, because setPlainText() would throw the
    // caret to the end in the middle of typing. So the field being typed in keeps its caret and
    // the other one follows.
    for (QPlainTextEdit* field : {_text, _answer})
        if (field->toPlainText() != _fields.composer) {
            const QString text = _fields.composer.left(field == _answer ? kAnswerMax : kComposerMax);
            // This second comparison covers text longer than the field takes. With 1000 units in
            // the composer the answer field holds the first 900, which never equals the full text
            // but needs no rewriting once it is there.
            if (field->toPlainText() != text) {
                field->setPlainText(text);
                field->moveCursor(QTextCursor::End);
            }
        }
    _filling = false;
    // The heights come after the texts, as they are worked out from the line count of the
    // document.
    fitTextLines(_text);
    fitTextLines(_answer);

    // The composer and the template panel exclude each other: an open window shows the first, a
    // closed one the second.
    _composer->setVisible(open);
    _quick->setAction(when(idle, [this] { _quickMenu(); }));
    _photo->setAction(when(idle, [this] { _pickPhoto(); }));
    // Whitespace alone does not count as a message; _send() trims in the same way and so comes to
    // the same answer.
    _sendButton->setAction(when(idle && !_fields.composer.trimmed().isEmpty(), [this] { _send(); }));

    showCardSection(_templatePanel, !open);
    _templateNotice->setText(_chat.templateReady ? w.windowClosedHint() : w.templateNotReady());
    _templateForm->setVisible(_chat.templateReady);
    _preview->setText(chatTemplatePreview(_chat.templateText, _fields.composer));
    _templateSend->setAction(
        when(idle && !chatNormalizedAnswer(_fields.composer).isEmpty(), [this] { _sendTemplate(); }));

    showCardSection(_promoPanel, !_fields.codePromotions.isEmpty());
    // A choice is stored in _fields and apply() runs again, which is what gives the send button
    // its action.
    fillCodePromotions(_promotion, _fields.codePromotions, _fields.promotionId, w.promoTitle(), _promotionsShown,
                       [this](std::optional<QString> id) {
                           _fields.promotionId = std::move(id);
                           apply();
                       });
    _promotion->setEnabled(idle);
    _promoSend->setAction(when(idle && _fields.promotionId.has_value(), [this] { _sendPromo(); }));
}

void ChatCard::_quickMenu() {
    const WhatsappTexts& w = Strings::of(this).whatsapp();
    std::vector<TabroMenuItem> items;
    if (_fields.quickReplies.isEmpty()) {
        // A menu with no replies still opens, with one entry that has no action and explains why.
        items.push_back({.id = u"none"_s, .label = w.noQuick(), .disabledReason = w.noQuick(), .key = u"quickNone"_s});
    } else {
        for (int i = 0; i < _fields.quickReplies.size(); ++i) {
            const QuickReply& reply = _fields.quickReplies[i];
            items.push_back({.id = reply.id,
                             .label = reply.title,
                             .action = [this, body = reply.body] {
                                 // Replaces the whole text; nothing is sent.
                                 _fields.composer = body;
                                 apply();
                                 _text->setFocus();
                                 _text->moveCursor(QTextCursor::End);
                             },
                             .key = u"quick-"_s + QString::number(i)});
        }
    }
    // The menu is placed in screen coordinates, hence the mapping of the button's corner from its
    // own coordinates.
    const QRect anchor(_quick->mapToGlobal(QPoint(0, 0)), _quick->size());
    showTabroMenu(this, items, TabroMenuAnchor{.globalRect = anchor}, w.quickMenu());
}

void ChatCard::_send() {
    const QString id = _chat.id;
    const QString text = _fields.composer.trimmed();
    if (text.isEmpty())
        return;
    // The function captures values rather than the card, so the request can be made whatever
    // happens to the card or its text after the click.
    _run({.send = [id, text](BusinessController& c) { return WhatsappApi(c).chatSend(id, text); },
          .clear = true,
          .told = [](const Strings& s) { return s.whatsapp().testSent(); }});
}

void ChatCard::_sendTemplate() {
    const QString id = _chat.id;
    // The answer goes out in the single-line form that the preview shows.
    const QString text = chatNormalizedAnswer(_fields.composer);
    if (text.isEmpty())
        return;
    _run({.send = [id, text](BusinessController& c) { return WhatsappApi(c).chatSend(id, text, true); },
          .clear = true,
          .told = [](const Strings& s) { return s.whatsapp().testSent(); }});
}

void ChatCard::_sendPromo() {
    if (!_fields.promotionId)
        return;
    const QString id = _chat.id;
    const QString promotionId = *_fields.promotionId;
    // No .clear here, unlike the other sends: the typed text is not part of this request.
    _run({.send = [id, promotionId](BusinessController& c) { return WhatsappApi(c).chatPromo(id, promotionId); },
          .told = [](const Strings& s) { return s.whatsapp().testSent(); }});
}

// Picks a file, checks it and sends it, with the typed text as the caption. A dismissed dialog
// ends without a message, while an unreadable, oversized or wrong file shows an error and nothing
// is sent.
void ChatCard::_pickPhoto() {
    calls().run(u"pick"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        TabroFileDialogs* dialogs = &controller().fileDialogs();
        std::optional<ChatPhotoFile> picked;
        try {
            auto pickCall = pickChatPhoto()(this, *dialogs);
            picked = co_await ticket.step(pickCall);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            showError(this, std::current_exception());
            co_return;
        }
        if (!picked)
            co_return;
        const MenuTexts& m = Strings::of(this).menu();
        // Refused before sending: past the cap, or bytes that are no JPEG or PNG picture.
        if (picked->bytes.size() > WhatsappApi::maxPhotoBytes) {
            showError(this, std::make_exception_ptr(UserTextException(m.photoTooBig())));
            co_return;
        }
        const std::optional<QString> type = chatPhotoType(picked->name, picked->bytes);
        if (!type) {
            showError(this, std::make_exception_ptr(UserTextException(m.notAPhoto())));
            co_return;
        }
        // The chat id and the caption are read after the dialog has closed, so text typed or
        // changed while it was open is included.
        const QString id = _chat.id;
        const QString trimmed = _fields.composer.trimmed();
        // Blank text becomes no caption at all instead of an empty one.
        const std::optional<QString> caption = trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
        const QByteArray bytes = picked->bytes;
        _run({.send = [id, bytes, type = *type, caption](BusinessController& c) {
                  return WhatsappApi(c).chatPhoto(id, bytes, type, caption);
              },
              .clear = true,
              .told = [](const Strings& s) { return s.whatsapp().testSent(); }});
    });
}


// The header, bubbles and sections have their own language handlers; apply() adds the texts that
// depend on state, such as the template notice and the promotion select.
void ChatCard::retranslate() {
    // Every part re-words itself; what the state decides follows here. What is typed, and the
    // focus, stay.
    apply();
}

#include "moc_chat_card.cpp"
