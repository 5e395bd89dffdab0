/*
 * Shows one review case as five sections: the order, the reasons, the conversation, the
 * compensation and the closing. The constructor builds them, and controls the case doesn't allow
 * are not made; apply then decides what is visible and pressable from _case and _fields. Typed
 * text and the choice of compensation go into _fields, held by reference, and each such change
 * calls apply again. The actions leave _case alone: they hand _run a request built from copied
 * values, with the words to tell afterwards. The free functions before the class check the input
 * and word the facts.
 */
#include "ui/ratings/review_case_card.h"

#include "format/display_forms.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "ui/common/branch_time.h"
#include "ui/common/card_parts.h"
#include "ui/common/retext.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The widest a bubble gets, so that lines of a long message stay readable in a wide window.
constexpr int kBubbleWidth = 460;

// A message in its rounded box: the guest's on the neutral background at the left, the others
// on the brand's soft colour at the right.
class CaseBubble : public TabroControl {
public:
    // The bubble makes its own column but no content; _conversationSection adds the text and the
    // footer through layout().
    CaseBubble(bool guest, QWidget* parent) : TabroControl(parent), _guest(guest) {
        setMaximumWidth(kBubbleWidth);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(12, 8, 12, 8);
        column->setSpacing(4);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const TabroTheme& t = theme();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(t.neutrals.border, 1));
        p.setBrush(_guest ? t.neutrals.background : t.palette.soft);
        // A pen 1 pixel wide is centred on its path, so the half-pixel inset puts the border on
        // whole pixels: in a box 200 wide the path runs from 0.5 to 199.5 and the line covers 0 to
        // 200 without being cut.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }

private:
    bool _guest;
};

// The stretch before the child takes the spare width. The row is returned without a parent and
// gets one from the layout it is added to.
QWidget* rightAligned(QWidget* child) {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addStretch(1);
    line->addWidget(child);
    return row;
}

// 2 to 5 lines: the field grows with its text and then scrolls.
void fitLines(QPlainTextEdit* field) {
    const int lineHeight = QFontMetrics(field->font()).lineSpacing();
    // What surrounds the text: the document's margin and the frame, each on two sides, and 4
    // pixels to spare. With a margin of 4 and a frame of 1 that is 8 + 2 + 4 = 14.
    const int frame = 2 * int(field->document()->documentMargin()) + 2 * field->frameWidth() + 4;
    // For a QPlainTextEdit the document's height is counted in lines, not pixels. One line still
    // gives a field of 2, four give 4, and nine stop at 5 and scroll.
    const int lines = std::clamp(int(field->document()->size().height()), 2, 5);
    field->setFixedHeight(lines * lineHeight + frame);
}

} // namespace

const QStringList& reviewReasonCodes() {
    // The order here is the order of the chips in the card. The codes are what is stored in the
    // case's tags; the words shown come from tag().
    static const QStringList codes{u"COLD"_s,  u"LATE"_s,      u"COURIER"_s, u"WRONG_DISH"_s,
                                   u"TASTE"_s, u"PACKAGING"_s, u"PORTION"_s, u"OTHER"_s};
    return codes;
}

// Works on a copy and returns the whole new list, because the request replaces all tags instead of
// sending one change. Switching off removes each copy of the code.
QStringList toggledReviewTags(const QStringList& tags, const QString& code, bool on) {
    QStringList next = tags;
    if (on)
        next.append(code);
    else
        next.removeAll(code);
    return next;
}

// Gives the amount in plain digits, made again from the parsed number, so the request doesn't
// carry the spelling that was typed. No value means the text isn't a whole amount, and the give
// button stays without an action.
std::optional<QString> reviewBonusAmount(const QString& text) {
    const std::optional<qint64> whole = wholeTenge(text);
    if (!whole)
        return std::nullopt;
    return QString::number(*whole);
}

bool reviewCloseNoteReady(const QString& note) {
    // Spaces at the ends don't count: " ok " has 2 characters and is refused, "done" has 4 and
    // passes. The button and _close both ask here, so they can't disagree.
    return note.trimmed().size() >= 3;
}

QString reviewCaseDay(const QString& at, const Strings& strings, const BranchClock& clock) {
    // An empty time isn't handed to branchTime; it ends in the same "none" wording as a time that
    // can't be read.
    const std::optional<QDateTime> time = at.isEmpty() ? std::nullopt : branchTime(QVariant(at), clock);
    return time ? time->toString(u"dd.MM.yyyy"_s) : strings.crm().none();
}

QString reviewCaseFacts(const ReviewCase& c, const Strings& strings) {
    const BonusTexts& b = strings.bonus();
    // The phone stands in when the guest has no name, and a missing total is worded as none, so
    // these three parts are present in each line of facts.
    QStringList parts{c.guestName.value_or(c.guestPhone), c.restaurantName,
                      c.orderTotal ? tengeWholeOrAsIs(*c.orderTotal) : strings.crm().none()};
    // With a courier the line tells whether he was on time: no minutes, 0 or a negative number
    // count as on time, 1 or more as late. Without one, an order that isn't "DELIVERY" is called a
    // pickup, and a delivery gets no extra part.
    if (c.courierName) {
        if (!c.lateMinutes || *c.lateMinutes < 1)
            parts.append(b.courierOnTime(*c.courierName));
        else
            parts.append(b.courierLate(*c.courierName, int(std::min<qint64>(*c.lateMinutes, 1'000'000))));
    } else if (c.orderType != u"DELIVERY") {
        parts.append(b.pickup());
    }
    return parts.join(u" · "_s);
}

// Any author code besides the guest and the system is taken as a member of staff and shown by user
// name, or as an empty string if there is none.
QString reviewMessageAuthor(const ReviewMessage& m, const Strings& strings) {
    if (m.author == u"GUEST")
        return strings.crm().guest();
    if (m.author == u"SYSTEM")
        return strings.bonus().autoSaid();
    return m.userName.value_or(QString());
}

QString reviewMessageFooter(const ReviewMessage& m, const Strings& strings, const BranchClock& clock) {
    QString delivery;
    // Two delivery states are worth a word to the reader; any other adds nothing, and the footer
    // ends with the day.
    if (m.delivery == u"FAILED")
        delivery = u", "_s + strings.bonus().notDelivered();
    else if (m.delivery == u"IN_APP")
        delivery = u", "_s + strings.bonus().keptInCase();
    return reviewMessageAuthor(m, strings) + u", "_s + reviewCaseDay(m.createdAt, strings, clock) + delivery;
}

ReviewCaseCard::ReviewCaseCard(ReviewCase record, ReviewCaseFields& fields, std::optional<QString> zone, Run run,
                               QWidget* parent)
    : TabroControl(parent), _case(std::move(record)), _fields(fields), _clock(zone), _run(std::move(run)) {
    // The order matters: the section builders make the labels and controls, restyle then colours
    // those labels, and apply comes last because it uses _chips without a null check. The fields
    // must outlive the card, which keeps a reference to them.
    setObjectName(u"reviewCaseCard"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    _body = new CardBody({.sections = {_orderSection(), _reasonsSection(), _conversationSection(),
                                            _compensationSection(), _closingSection()},
                               .listKey = u"reviewCaseSections"_s},
                              this);
    column->addWidget(_body);
    restyle();
    apply();
}

// The position to give to scrollTo when the same place should be shown again.
int ReviewCaseCard::scrolled() const {
    return _body->scroll()->verticalScrollBar()->value();
}

// A scroll bar cuts a value to its present range, so on a fresh card 300 may come out as 0. The
// second try waits for the event loop, and having this as its context it is dropped if the card is
// destroyed first.
void ReviewCaseCard::scrollTo(int position) {
    QScrollBar* bar = _body->scroll()->verticalScrollBar();
    bar->setValue(position);
    // The range is known only once the sections are laid out.
    if (bar->value() != position)
        QTimer::singleShot(0, this, [bar, position] { bar->setValue(position); });
}

// The texts set here are set once more in the language callback below, from the same _case; a new
// label in this section needs a line in both places.
QWidget* ReviewCaseCard::_orderSection() {
    const Strings& strings = Strings::of(this);
    const BonusTexts& b = strings.bonus();
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    QLabel* comment = _styles.make(box, 16, QFont::Normal, TabroLabelStyles::Tone::text, u"caseComment"_s);
    comment->setText(_case.comment.value_or(b.noComment()));
    comment->setWordWrap(true);
    tabroSetLineHeight(comment, 1.4);
    column->addWidget(comment);
    QLabel* facts = _styles.make(box, 14, QFont::Normal, TabroLabelStyles::Tone::muted, u"caseFacts"_s);
    facts->setText(reviewCaseFacts(_case, strings));
    facts->setWordWrap(true);
    column->addWidget(facts);
    auto* food = new TabroChip(b.food(_case.food), TabroStatus::problem);
    food->setObjectName(u"caseFood"_s);
    auto* channel = new TabroChip(b.channel(_case.channel), TabroStatus::neutral);
    channel->setObjectName(u"caseChannel"_s);
    auto* section = new CardSection({.title = b.caseTitle(clampedInt(_case.orderNo)), .badges = {food, channel}, .body = box});
    section->setObjectName(u"caseOrder"_s);
    // The callback captures plain widget pointers: they all sit inside the section it is tied to.
    retextOnLanguage(section, [this, section, comment, facts, food, channel] {
        const Strings& now = Strings::of(this);
        const BonusTexts& words = now.bonus();
        comment->setText(_case.comment.value_or(words.noComment()));
        facts->setText(reviewCaseFacts(_case, now));
        food->setText(words.food(_case.food));
        channel->setText(words.channel(_case.channel));
        section->setTitle(words.caseTitle(clampedInt(_case.orderNo)));
    });
    return section;
}

QWidget* ReviewCaseCard::_reasonsSection() {
    const BonusTexts& b = Strings::of(this).bonus();
    // The row starts empty. apply fills it, and since retranslate calls apply too, only the title
    // needs a language callback here.
    _chips = new TabroChipRow({}, 8);
    _chips->setObjectName(u"caseReasons"_s);
    auto* section = new CardSection({.title = b.reasons(), .body = _chips});
    section->setObjectName(u"caseReasonsSection"_s);
    retextOnLanguage(section, [this, section] { section->setTitle(Strings::of(this).bonus().reasons()); });
    return section;
}

QWidget* ReviewCaseCard::_conversationSection() {
    const Strings& strings = Strings::of(this);
    const BonusTexts& b = strings.bonus();
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The empty text and the loop exclude each other, so the column holds either this label or the
    // bubbles.
    if (_case.messages.isEmpty()) {
        QLabel* none = _styles.make(box, 14, QFont::Normal, TabroLabelStyles::Tone::muted, u"caseNoMessages"_s);
        none->setText(b.noMessages());
        retextOnLanguage(none, [this, none] { none->setText(Strings::of(this).bonus().noMessages()); });
        column->addWidget(none);
    }
    for (int i = 0; i < _case.messages.size(); ++i) {
        const ReviewMessage& m = _case.messages[i];
        // This one flag picks the bubble's colour and its side.
        const bool guest = m.author == u"GUEST";
        auto* bubble = new CaseBubble(guest, box);
        bubble->setObjectName(u"caseMessage-"_s + QString::number(i));
        QLabel* text = _styles.make(bubble, 15, QFont::Normal, TabroLabelStyles::Tone::text, u"caseMessageBody"_s);
        text->setText(m.body);
        text->setWordWrap(true);
        tabroSetLineHeight(text, 1.35);
        bubble->layout()->addWidget(text);
        QLabel* footer =
            _styles.make(bubble, 12, QFont::Normal, TabroLabelStyles::Tone::muted, u"caseMessageFooter"_s);
        footer->setText(reviewMessageFooter(m, strings, _clock));
        // Capturing m by value copies the message, although m is a reference in the loop, so the
        // footer can be worded again long after the loop has ended. The body is the writer's own
        // text and isn't translated.
        retextOnLanguage(footer, [this, footer, m] {
            footer->setText(reviewMessageFooter(m, Strings::of(this), _clock));
        });
        footer->setWordWrap(true);
        bubble->layout()->addWidget(footer);
        auto* line = new QHBoxLayout;
        line->setContentsMargins(0, 0, 0, 8);
        if (!guest)
            line->addStretch(1);
        line->addWidget(bubble, 3);
        if (guest)
            line->addStretch(1);
        column->addLayout(line);
    }
    // In a case that can't be worked on, no reply field or send button is made, which is why apply
    // tests _send before using it.
    if (_case.workable()) {
        column->addSpacing(12);
        _reply = new QPlainTextEdit(box);
        _reply->setObjectName(u"caseReply"_s);
        _reply->setAccessibleName(b.answer());
        // Tab moves on to the send button instead of typing a tab into the answer.
        _reply->setTabChangesFocus(true);
        // The draft is put in before the signal is connected, so restoring it doesn't run apply
        // while the later sections are still to be built.
        _reply->setPlainText(_fields.reply);
        fitLines(_reply);
        // The text is copied into _fields with each edit, so the draft doesn't depend on this
        // card's life. The height and the send button follow the same edit.
        connect(_reply, &QPlainTextEdit::textChanged, this, [this] {
            _fields.reply = _reply->toPlainText();
            fitLines(_reply);
            apply();
        });
        auto* answer =
            new TabroFieldGroup({.label = b.answer(), .note = b.answerHelp(_case.channel), .child = _reply});
        column->addWidget(answer);
        column->addSpacing(10);
        _send = new TabroButton({.label = b.sendAnswer(), .kind = TabroButtonKind::secondary, .key = u"caseSendReply"_s});
        column->addWidget(rightAligned(_send));
        // Only the wording changes; the typed reply isn't set again, which would move the cursor.
        retextOnLanguage(answer, [this, answer] {
            const BonusTexts& words = Strings::of(this).bonus();
            _reply->setAccessibleName(words.answer());
            answer->setTexts(words.answer(), words.answerHelp(_case.channel));
            _send->setLabel(words.sendAnswer());
        });
    }
    auto* section = new CardSection({.title = b.conversation(), .body = box});
    section->setObjectName(u"caseConversation"_s);
    retextOnLanguage(section,
                     [this, section] { section->setTitle(Strings::of(this).bonus().conversation()); });
    return section;
}

// Three states, tested in this order: compensation already given is stated as text, a workable
// case without one gets the form, and any other case has just the section's title with a null
// body.
QWidget* ReviewCaseCard::_compensationSection() {
    const BonusTexts& b = Strings::of(this).bonus();
    QWidget* body = nullptr;
    if (_case.compensation) {
        QLabel* done = _styles.make(nullptr, 14, QFont::Normal, TabroLabelStyles::Tone::text, u"caseCompensationDone"_s);
        // One function words the result both now and after a language change. It reads _case
        // through this, and any kind other than "POINTS" is worded as a code with its reference.
        const auto doneText = [this](const BonusTexts& words) {
            return _case.compensation->kind == u"POINTS" ? words.gavePoints()
                                                         : words.gaveCode(_case.compensation->ref);
        };
        done->setText(doneText(b));
        done->setWordWrap(true);
        retextOnLanguage(done,
                         [this, done, doneText] { done->setText(doneText(Strings::of(this).bonus())); });
        body = done;
    } else if (_case.workable()) {
        body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        _kind = new TabroSegmented({}, body);
        _kind->setObjectName(u"caseKind"_s);
        // The values are the codes that _give and apply compare with, so they must match there;
        // the labels can change freely.
        _kind->setParams({.segments = {{.value = u"POINTS"_s, .label = b.bonusesKind(), .key = u"caseKind-POINTS"_s},
                                       {.value = u"PROMO_CODE"_s, .label = b.promoCodeKind(), .key = u"caseKind-PROMO_CODE"_s}},
                          .selected = _fields.compensationKind,
                          .onChanged =
                              [this](const QVariant& value) {
                                  _fields.compensationKind = value.toString();
                                  apply();
                              }});
        auto* kindLine = new QHBoxLayout;
        kindLine->addWidget(_kind);
        kindLine->addStretch(1);
        column->addLayout(kindLine);
        column->addSpacing(12);
        // The text goes in through the constructor, before the connection below, so a restored
        // amount sends no change signal.
        _amount = new QLineEdit(_fields.amount);
        _amount->setObjectName(u"caseAmount"_s);
        _amount->setAccessibleName(b.pointsAmount());
        // This merely suggests a digit keyboard on touch devices and doesn't filter what is typed.
        // reviewBonusAmount does the checking.
        _amount->setInputMethodHints(Qt::ImhDigitsOnly);
        connect(_amount, &QLineEdit::textChanged, this, [this](const QString& text) {
            _fields.amount = text;
            apply();
        });
        // The amount box, the notice that there are no promotions and the promotion box are all
        // made now; apply shows exactly one of them at a time.
        _amountBox = new TabroFieldGroup({.label = b.pointsAmount(), .child = _amount}, body);
        column->addWidget(_amountBox);
        _noPromotions = _styles.make(body, 14, QFont::Normal, TabroLabelStyles::Tone::muted, u"caseNoCodePromotions"_s);
        _noPromotions->setText(b.noCodePromotions());
        _noPromotions->setWordWrap(true);
        column->addWidget(_noPromotions);
        _promotion = new TabroSelect({.label = b.codePromotion()});
        _promotion->setObjectName(u"casePromotion"_s);
        _promotionBox = new TabroFieldGroup({.label = b.codePromotion(), .child = _promotion}, body);
        column->addWidget(_promotionBox);
        column->addSpacing(10);
        _giveButton = new TabroButton({.label = b.give(), .kind = TabroButtonKind::main, .key = u"caseGive"_s});
        column->addWidget(rightAligned(_giveButton));
        retextOnLanguage(body, [this] {
            const BonusTexts& words = Strings::of(this).bonus();
            // Takes the control's present parameters and changes the labels alone, so the values,
            // keys and handler needn't be repeated here.
            TabroSegmented::Params kinds = _kind->params();
            for (TabroSegment& segment : kinds.segments)
                segment.label = segment.value == u"POINTS"_s ? words.bonusesKind() : words.promoCodeKind();
            _kind->setParams(std::move(kinds));
            _amount->setAccessibleName(words.pointsAmount());
            _amountBox->setTexts(words.pointsAmount());
            _noPromotions->setText(words.noCodePromotions());
            _promotionBox->setTexts(words.codePromotion());
            _giveButton->setLabel(words.give());
        });
    }
    auto* section = new CardSection({.title = b.compensation(), .body = body});
    section->setObjectName(u"caseCompensation"_s);
    retextOnLanguage(section,
                     [this, section] { section->setTitle(Strings::of(this).bonus().compensation()); });
    return section;
}

QWidget* ReviewCaseCard::_closingSection() {
    const BonusTexts& b = Strings::of(this).bonus();
    QWidget* body = nullptr;
    // Any status other than "IN_WORK" is shown as closed with its note. A case in work that isn't
    // workable here falls through both branches and gets a title without a body.
    if (_case.status != u"IN_WORK") {
        QLabel* closed = _styles.make(nullptr, 14, QFont::Normal, TabroLabelStyles::Tone::text, u"caseClosed"_s);
        closed->setText(b.closedWith(_case.closeNote));
        closed->setWordWrap(true);
        retextOnLanguage(closed, [this, closed] {
            closed->setText(Strings::of(this).bonus().closedWith(_case.closeNote));
        });
        body = closed;
    } else if (_case.workable()) {
        body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        // As with the amount, the kept note is passed in before the connection, so it doesn't call
        // apply during building.
        _closeNote = new QLineEdit(_fields.closeNote);
        _closeNote->setObjectName(u"caseCloseNote"_s);
        _closeNote->setAccessibleName(b.closeNote());
        connect(_closeNote, &QLineEdit::textChanged, this, [this](const QString& text) {
            _fields.closeNote = text;
            apply();
        });
        auto* noteGroup = new TabroFieldGroup(
            {.label = b.closeNote(), .note = b.closeNoteHelp(), .child = _closeNote}, body);
        column->addWidget(noteGroup);
        column->addSpacing(10);
        _closeButton = new TabroButton({.label = b.close(), .kind = TabroButtonKind::secondary, .key = u"caseClose"_s});
        column->addWidget(rightAligned(_closeButton));
        retextOnLanguage(noteGroup, [this, noteGroup] {
            const BonusTexts& words = Strings::of(this).bonus();
            _closeNote->setAccessibleName(words.closeNote());
            noteGroup->setTexts(words.closeNote(), words.closeNoteHelp());
            _closeButton->setLabel(words.close());
        });
    }
    auto* section = new CardSection({.title = b.close(), .body = body});
    section->setObjectName(u"caseClosing"_s);
    retextOnLanguage(section, [this, section] { section->setTitle(Strings::of(this).bonus().close()); });
    return section;
}

// The one place that decides what can be pressed. It must run after any change to _fields,
// including busy and the list of promotions, because nothing here watches them.
void ReviewCaseCard::apply() {
    const BonusTexts& b = Strings::of(this).bonus();
    const bool workable = _case.workable();
    const bool idle = !_fields.busy;
    std::vector<TabroFilterChipParams> chips;
    for (const QString& code : reviewReasonCodes()) {
        // The selected state is read from _case.tags, so it reflects the record and not a tap that
        // is still on its way.
        TabroFilterChipParams chip{.label = b.tag(code), .selected = _case.tags.contains(code), .key = u"caseReason-"_s + code};
        // A chip without a handler still shows its state, which is how a case that is busy or not
        // workable can be read without being changed.
        if (workable && idle)
            chip.onChanged = [this, code](bool on) { _toggle(code, on); };
        chips.push_back(std::move(chip));
    }
    _chips->setChips(std::move(chips));
    if (_send)
        _send->setAction(idle && !_fields.reply.trimmed().isEmpty() ? std::function<void()>([this] { _sendReply(); })
                                                                    : std::function<void()>());
    if (_giveButton) {
        const bool points = _fields.compensationKind == u"POINTS";
        // Whatever isn't "POINTS" is handled as a promo code, the same split _give makes.
        const bool promo = !points;
        const bool anyPromotion = !_fields.codePromotions.isEmpty();
        _amountBox->setVisible(points);
        // For a promo code the two flags are opposites on anyPromotion: with an empty list the
        // notice appears, with one or more entries the selection does.
        _noPromotions->setVisible(promo && !anyPromotion);
        _promotionBox->setVisible(promo && anyPromotion);
        // The callback stores the picked id and runs apply again, since the give button's state
        // was worked out from the former pick.
        fillCodePromotions(_promotion, _fields.codePromotions, _fields.promotionId, b.codePromotion(), _promotionsShown,
                           [this](std::optional<QString> id) {
                               _fields.promotionId = std::move(id);
                               apply();
                           });
        // A kept id counts only while the list still has it: with "7" remembered and "3" and "9"
        // on offer, nothing is chosen and the button has no action.
        const bool chosen = _fields.promotionId &&
                            std::any_of(_fields.codePromotions.begin(), _fields.codePromotions.end(),
                                        [&](const CodePromotion& p) { return p.id == *_fields.promotionId; });
        const bool ready = points ? reviewBonusAmount(_fields.amount).has_value() : chosen;
        _giveButton->setAction(idle && ready ? std::function<void()>([this] { _give(); }) : std::function<void()>());
    }
    // Uses the same test as _close, so a note of fewer than 3 characters after trimming leaves the
    // button without an action.
    if (_closeButton)
        _closeButton->setAction(idle && reviewCloseNoteReady(_fields.closeNote) ? std::function<void()>([this] { _close(); })
                                                                                  : std::function<void()>());
}

void ReviewCaseCard::_toggle(const QString& code, bool on) {
    // The id, the tags and the version are copied into locals, so the request captures no pointer
    // to the card and can run after the card is gone. The other actions follow the same pattern.
    const QString id = _case.id;
    const QStringList tags = toggledReviewTags(_case.tags, code, on);
    const qint64 version = _case.version;
    // The version sent is that of the record the new tag list was worked out from; the request is
    // marked versioned to go with it.
    _run({.send = [id, tags, version](BusinessController& c) { return ReviewsApi(c).reviewTags(id, tags, version); },
          .told = [](const Strings& s, const ReviewCase&) { return s.settings().saved(); },
          .versioned = true});
}

void ReviewCaseCard::_sendReply() {
    const QString id = _case.id;
    // Trimmed here as well as in apply, so the guest gets the answer without stray spaces or blank
    // lines at its ends.
    const QString body = _fields.reply.trimmed();
    if (body.isEmpty())
        return;
    // The draft is cleared by done through the fields it is given, not through the text field of
    // this card, which may no longer exist by then.
    _run({.send = [id, body](BusinessController& c) { return ReviewsApi(c).reviewReply(id, body); },
          .done = [](ReviewCaseFields& fields) { fields.reply.clear(); },
          .told = [](const Strings& s, const ReviewCase&) { return s.whatsapp().testSent(); }});
}

// Builds a gift with either an amount or a promotion, never both, by the chosen kind. The input is
// tested again and a missing value ends the call before anything is sent.
void ReviewCaseCard::_give() {
    const QString id = _case.id;
    ReviewGift body;
    if (_fields.compensationKind == u"POINTS") {
        const std::optional<QString> amount = reviewBonusAmount(_fields.amount);
        if (!amount)
            return;
        body = {.kind = u"POINTS"_s, .amount = *amount};
    } else {
        if (!_fields.promotionId)
            return;
        body = {.kind = u"PROMO_CODE"_s, .promotionId = *_fields.promotionId};
    }
    // Unlike the tags and the closing, this request carries no version, and it is the one action
    // here marked once.
    _run({.send = [id, body](BusinessController& c) { return ReviewsApi(c).reviewCompensate(id, body); },
          .told =
              [](const Strings& s, const ReviewCase& now) {
                  // The words follow the record that came back, not what was asked for; if it
                  // holds no compensation, the plain "saved" wording is used.
                  if (!now.compensation)
                      return s.settings().saved();
                  return now.compensation->kind == u"POINTS" ? s.bonus().gavePoints()
                                                              : s.bonus().gaveCode(now.compensation->ref);
              },
          .once = true});
}

void ReviewCaseCard::_close() {
    const QString id = _case.id;
    // The trimmed note is both tested and sent, so the length that passed is the length that is
    // stored in the request.
    const QString note = _fields.closeNote.trimmed();
    const qint64 version = _case.version;
    if (!reviewCloseNoteReady(note))
        return;
    // The message quotes the note from the returned record, and the version ties the closing to
    // the record on screen, as in _toggle.
    _run({.send = [id, note, version](BusinessController& c) { return ReviewsApi(c).reviewClose(id, note, version); },
          .told = [](const Strings& s, const ReviewCase& now) { return s.bonus().closedWith(now.closeNote); },
          .versioned = true});
}

void ReviewCaseCard::retranslate() {
    // Each section re-words itself; what the state decides follows here. What is typed stays.
    apply();
}

void ReviewCaseCard::restyle() {
    // The labels made through _styles get the new theme's colours here; update then asks Qt to
    // repaint the card.
    _styles.restyle(theme());
    update();
}

#include "moc_review_case_card.cpp"
