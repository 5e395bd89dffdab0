/*
 * Shows how the cash of a closed shift was counted and accepted and, while it waits, takes a
 * recount and records the acceptance. CashCount holds the two fields, the deduct choice and the
 * messages; CashAcceptBlock lays them out, using a count of its own or one given by its holder. An
 * edit in either field clears the messages and runs apply, which works out what to show. The
 * button leads to _accept, which checks and sends the count; a failure goes through _recorded,
 * which puts a refusal into the count and runs apply again.
 */
#include "ui/finance/till/cash_accept_block.h"

#include "api/api_exception.h"
#include "i18n/common/strings.h"
#include "state/common/money.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "ui/common/amount_input_formatter.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_errors.h"
#include "ui/common/message_area.h"
#include "ui/common/value_texts.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/till/till_common.h"
#include "widgets/components.h"
#include "widgets/master_detail.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {
const QString kAccept = u"cashAccept"_s;
constexpr int kCommentMost = 1000;
constexpr int kFieldsSideBySide = 560;

// The two statuses in which a shift's cash can still wait for acceptance. apply also looks at
// cashAccepted and cashRequired before it shows the form.
bool waitingStatus(const QString& status) {
    return status == u"CLOSED" || status == u"NEEDS_REVIEW";
}

QLabel* styled(QWidget* parent, double size, int weight, const QString& key = {}) {
    QLabel* label = tabroMakeLabel(parent, QString());
    // Shift comments and closing reasons are shown in these labels; as plain text, any markup in
    // them appears as it was typed.
    label->setTextFormat(Qt::PlainText);
    // Size and weight are kept on the label so that colour can style it again with nothing but a
    // new colour.
    label->setProperty("textSize", size);
    label->setProperty("textWeight", weight);
    tabroStyleLabel(label, size, weight, TabroTheme::of(parent).neutrals.text);
    if (!key.isEmpty())
        label->setObjectName(key);
    return label;
}

// A wrapped text that a press toggles its box with.
class PressLabel : public QLabel {
public:
    explicit PressLabel(std::function<void()> onPress) : _onPress(std::move(onPress)) {
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        QLabel::mousePressEvent(event);
        if (_onPress)
            _onPress();
    }

private:
    std::function<void()> _onPress;
};

// The label must carry textSize and textWeight: a missing property reads as 0, and the label would
// lose its size.
void colour(QLabel* label, const QColor& color) {
    tabroStyleLabel(label, label->property("textSize").toDouble(), label->property("textWeight").toInt(), color);
}

} // namespace

// Fits the field's height now and after each change, and cuts what goes past mostChars. With
// bounds of 1 and 4, two lines give a field two lines high without a scroll bar, while six give
// the height of four and a bar.
void tillCommentField(QPlainTextEdit* field, int mostChars, int fewestLines, int mostLines) {
    // Grows from the fewest lines to the most with what is typed, then scrolls.
    const auto fit = [field, fewestLines, mostLines] {
        const int lines = field->document()->lineCount();
        const int margins = int(field->document()->documentMargin() * 2) + field->frameWidth() * 2 +
                            field->contentsMargins().top() + field->contentsMargins().bottom();
        field->setVerticalScrollBarPolicy(lines > mostLines ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        field->setFixedHeight(field->fontMetrics().lineSpacing() * std::clamp(lines, fewestLines, mostLines) + margins +
                              12);
    };
    fit();
    QObject::connect(field, &QPlainTextEdit::textChanged, field, [field, mostChars, fit] {
        if (field->toPlainText().size() > mostChars) {
            QTextCursor cursor = field->textCursor();
            // setPlainText puts the cursor at the start, so its place is read beforehand and set
            // again afterwards, no further than the new end. With a limit of 1000, a character
            // typed as the 1001st is cut and the cursor stands at 1000.
            const int at = std::min<int>(cursor.position(), mostChars);
            // This sends textChanged once more from within the handler. The nested run finds the
            // text at the limit and not over it, so it cuts nothing and the recursion stops there.
            field->setPlainText(field->toPlainText().left(mostChars));
            cursor = field->textCursor();
            cursor.setPosition(at);
            field->setTextCursor(cursor);
        }
        fit();
    });
}

// Puts the sign before the formatted sum. A negative amount is turned positive first, so the sum
// brings no sign of its own: -500 tiyn becomes a minus character and the form of 500 tiyn. Zero
// gets no sign.
QString signedTenge(const Money& amount) {
    if (amount.isNegative())
        return u"−"_s + tenge(Money(-amount.tiyn()).toApi());
    if (amount.isPositive())
        return u"+"_s + tenge(amount.toApi());
    return tenge(amount.toApi());
}

// ---- The count

CashCount::CashCount(const TillShift& shift) : _amount(new QLineEdit), _comment(new QPlainTextEdit) {
    _amount->setObjectName(u"cashCounted"_s);
    _amount->setValidator(new AmountInputFormatter(_amount));
    _amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    const std::optional<QString>& counted = shift.closingCounted;
    // Starts from the cashier's own count, so agreeing with it takes no typing. Without a recorded
    // count the field is empty.
    _amount->setText(counted ? amountInputText(*counted) : QString());
    _comment->setObjectName(u"cashComment"_s);
    _comment->setTabChangesFocus(true);
    tillCommentField(_comment, kCommentMost, 1, 4);
}

CashCount::~CashCount() {
    dispose();
}

// The parent widget may have deleted the fields already; the pointers then read null, and deleting
// null does nothing. The same holds for a second call.
void CashCount::dispose() {
    delete _amount.data();
    delete _comment.data();
}

QString CashCount::amountText() const {
    return _amount ? _amount->text() : QString();
}

QString CashCount::commentText() const {
    return _comment ? _comment->toPlainText() : QString();
}

// Gives the message to show, or nothing when the count may be sent. The amount is judged before
// the comment. A shift that needs review, or a recount other than the cashier's, calls for a
// comment of three characters or more after trimming: with 5000 counted by the cashier and 4900
// typed, " ok " is refused for its two characters and "lost" passes.
std::optional<QString> CashCount::check(const TillShift& shift, const FinanceTexts& texts) const {
    const std::optional<Money> typed = Money::tryInput(amountText());
    if (!typed)
        return texts.trAmountWrong();
    const Money cashier(tiynOf(shift.closingCounted.value_or(QString())));
    const bool needsComment = shift.status == u"NEEDS_REVIEW" || *typed != cashier;
    if (needsComment && commentText().trimmed().size() < 3)
        return texts.trCommentNeeded();
    return std::nullopt;
}

// Reads the sign from the text of the difference: "-200.00" is a shortage, while "200.00" or no
// difference is none. Both conditions must hold. The deduct row shows and a deduction is sent on
// this same answer, so the two cannot disagree.
bool CashCount::otherShortage(const TillShift& shift) {
    return shift.closedByOther && shift.closingDifference.value_or(QString()).startsWith(u'-');
}

// ---- The block

CashAcceptBlock::CashAcceptBlock(BusinessController& controller, CashAcceptParams params, QWidget* parent)
    : AppScreen(controller, parent), _params(std::move(params)) {
    // A given count stays with its holder, so what was typed can outlast this block; it must live
    // until the block's destructor has run, which still reads it. Without one the block makes its
    // own from the shift. _count points at either, and the code below uses it alike.
    if (_params.count) {
        _count = _params.count;
    } else {
        _own = std::make_unique<CashCount>(_params.shift);
        _count = _own.get();
    }
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget(this);
    body->setObjectName(u"cashBlock"_s);
    outer->addWidget(body);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    _cashierCount = styled(body, 14, 400, u"cashCashierCount"_s);
    _closingReason = styled(body, 13, 400, u"cashClosingReason"_s);
    _acceptedBy = styled(body, 14, 600, u"cashAccepted"_s);
    _acceptedLine = styled(body, 13, 400, u"cashAcceptedLine"_s);
    _acceptedComment = styled(body, 13, 400, u"cashAcceptedComment"_s);
    _noCash = styled(body, 13, 400, u"cashNoCash"_s);
    _waitingLine = styled(body, 13, 400, u"cashWaiting"_s);
    for (QLabel* label : {_cashierCount, _closingReason, _acceptedBy, _acceptedLine, _acceptedComment, _noCash,
                          _waitingLine})
        column->addWidget(label);

    _form = new QWidget(body);
    _form->setObjectName(u"cashBlockForm"_s);
    column->addWidget(_form);
    auto* form = new QVBoxLayout(_form);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(8);
    _withShift = styled(_form, 13, 400, u"cashWithShift"_s);
    form->addWidget(_withShift);

    // Stacks a caption, the field, its hint and its error line, and hands the three labels back
    // through the references.
    auto fieldColumn = [this](QWidget* field, QLabel*& label, QLabel*& hint, QLabel*& error) {
        auto* box = new QWidget(_form);
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(4);
        label = styled(box, 13, 500);
        hint = styled(box, 12, 400);
        error = styled(box, 12, 400);
        // A long hint or error is held to the height of five lines, so it cannot push the rest of
        // the form far down.
        for (QLabel* text : {hint, error})
            text->setMaximumHeight(text->fontMetrics().lineSpacing() * 5 + 2);
        layout->addWidget(label);
        // Laying the field out makes box its parent. The destructor undoes this for a count that
        // the block does not own.
        layout->addWidget(field);
        layout->addWidget(hint);
        layout->addWidget(error);
        return box;
    };
    // Starts stacked; resizeEvent puts the two fields side by side when the width allows it.
    _fields = new QBoxLayout(QBoxLayout::TopToBottom);
    _fields->setContentsMargins(0, 0, 0, 0);
    _fields->setSpacing(14);
    QWidget* recount = fieldColumn(_count->amount(), _recountLabel, _recountHint, _recountError);
    QWidget* comment = fieldColumn(_count->comment(), _commentLabel, _commentHint, _commentError);
    _recountError->setObjectName(u"cashCountedError"_s);
    _commentError->setObjectName(u"cashCommentError"_s);
    _fields->addWidget(recount, 1, Qt::AlignTop);
    _fields->addWidget(comment, 1, Qt::AlignTop);
    form->addLayout(_fields);

    _difference = styled(_form, 14, 600, u"cashDifference"_s);
    _otherNote = styled(_form, 13, 400, u"cashOtherNote"_s);
    // The box's text wraps in a label of its own: a checkbox's text does not, and a narrow card
    // would be pushed wider than its page by it.
    _deductRow = new QWidget(_form);
    auto* deductLine = new QHBoxLayout(_deductRow);
    deductLine->setContentsMargins(0, 0, 0, 0);
    deductLine->setSpacing(8);
    _deductBox = new QCheckBox(_deductRow);
    _deductBox->setObjectName(u"cashDeduct"_s);
    // apply disables the box during a call but not this label, so the press has to ask the box
    // first. Otherwise the choice could change while the acceptance is being sent.
    _deductText = new PressLabel([box = _deductBox] {
        if (box->isEnabled())
            box->toggle();
    });
    _deductText->setObjectName(u"cashDeductText"_s);
    // This label is not made by styled, so the two properties that colour reads are set by hand.
    _deductText->setProperty("textSize", 14.0);
    _deductText->setProperty("textWeight", 400);
    deductLine->addWidget(_deductBox, 0, Qt::AlignTop);
    deductLine->addWidget(_deductText, 1);
    _error = styled(_form, 13, 400, u"cashError"_s);
    form->addWidget(_difference);
    form->addWidget(_otherNote);
    form->addWidget(_deductRow);
    form->addWidget(_error);
    _acceptButton = new TabroButton(
        TabroButtonParams{.glyph = TabroIcon::named(u"check"),
                          .kind = _params.primary ? TabroButtonKind::main : TabroButtonKind::secondary,
                          .compact = true,
                          .key = u"cashAccept"_s},
        _form);
    form->addWidget(_acceptButton, 0, Qt::AlignRight);
    outer->addStretch(1);

    // With the block as context, the connections end with it, even though the fields of a given
    // count live on.
    connect(_count->amount(), &QLineEdit::textChanged, this, [this] { _edited(); });
    connect(_count->comment(), &QPlainTextEdit::textChanged, this, [this] { _edited(); });
    // The tick goes straight into the count and not through _edited, so messages about the fields
    // stay when it changes.
    connect(_deductBox, &QCheckBox::toggled, this, [this](bool on) { _count->deduct = on; });
    // Takes the choice from the count, so a block built anew over the same count shows the tick as
    // it was left.
    _deductBox->setChecked(_count->deduct);

    BoundTexts& texts = boundTexts(this);
    texts.text(_noCash, &FinanceTexts::trNoCash);
    texts.text(_withShift, &FinanceTexts::trCashWithShift);
    texts.text(_recountLabel, &FinanceTexts::trRecount);
    texts.text(_recountHint, &FinanceTexts::trRecountHint);
    texts.text(_commentLabel, _params.count ? TextOf(&FinanceTexts::trCashShiftComment) : TextOf(&FinanceTexts::trCashComment));
    texts.text(_commentHint, &FinanceTexts::trCashCommentHint);
    texts.text(_otherNote, &FinanceTexts::closedByOtherNote);
    texts.text(_deductText, &FinanceTexts::deductFromCashier);
    texts.bind(_deductBox, [box = _deductBox](const Strings& s) { box->setAccessibleName(s.finance().deductFromCashier()); });
    texts.text(_acceptButton, &FinanceTexts::trCashAccept);
    // Comes last, as it touches nearly every widget made above.
    apply();
}

CashAcceptBlock::~CashAcceptBlock() {
    if (_own)
        return; // its controls go with it
    // A given count outlives the block: its controls leave with the owner's count.
    for (QWidget* field : std::initializer_list<QWidget*>{_count->amount(), _count->comment()})
        if (field) {
            // Must happen in this body: the base destructor deletes the child widgets afterwards,
            // and the holder's count would lose its fields with them.
            field->hide();
            field->setParent(nullptr);
        }
}

// Changes the shift alone. The typed amount, the comment and the messages stay in the count, and
// apply judges them against the new shift.
void CashAcceptBlock::setShift(TillShift shift) {
    _params.shift = std::move(shift);
    apply();
}

bool CashAcceptBlock::busy() const {
    return calls().busy(kAccept);
}

bool CashAcceptBlock::_waiting() const {
    return waitingStatus(_params.shift.status);
}

// Some colours depend on the amounts and the status as well as on the theme, so a change of theme
// takes the whole of apply.
void CashAcceptBlock::restyle() {
    apply();
}

void CashAcceptBlock::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    const bool side = TabroMasterDetail::sideBySide(this, event->size().width(), kFieldsSideBySide);
    _fields->setDirection(side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

// Brings the whole block into line with the shift, the count and the running call. It reads the
// state anew each time and adds nothing to it, so it can be called after any change, however
// small.
void CashAcceptBlock::apply() {
    const FinanceTexts& t = Strings::of(this).finance();
    const TabroTheme& theme = this->theme();
    const TillShift& shift = _params.shift;
    const QString& status = shift.status;
    const bool waiting = _waiting();
    const bool busy = this->busy();
    // These colours depend on the theme alone. _cashierCount and _difference are coloured further
    // down, where their values are known.
    for (QLabel* muted : {_closingReason, _acceptedLine, _acceptedComment, _noCash, _waitingLine, _withShift,
                          _otherNote, _recountHint, _commentHint})
        colour(muted, theme.neutrals.muted);
    for (QLabel* plain : {_acceptedBy, _recountLabel, _commentLabel, static_cast<QLabel*>(_deductText)})
        colour(plain, theme.neutrals.text);
    for (QLabel* problem : {_recountError, _commentError, _error})
        colour(problem, theme.problem.foreground);

    const bool cashierCount = _params.showCashierCount && shift.closingCounted;
    _cashierCount->setVisible(cashierCount);
    if (cashierCount) {
        _cashierCount->setText(
            t.trCashierCount(tillMoney(shift.closingCounted, &t), tillMoney(shift.closingExpected, &t)));
        colour(_cashierCount, status == u"NEEDS_REVIEW" ? theme.problem.foreground : theme.neutrals.text);
    }
    const std::optional<QString>& reason = shift.closingReason;
    _closingReason->setVisible(_params.showCashierCount && reason && !reason->isEmpty());
    _closingReason->setText(reason.value_or(QString()));

    // One face is shown at a time and the first match wins. A recorded acceptance goes before the
    // status; then comes a waiting shift that requires no cash, then a user without the right,
    // then the form. The right is not asked for when the count was given by the holder. A CLOSED
    // shift that requires cash, with the block's own count and no till/accept right, shows
    // notYours. Any other status leaves none, and all of these parts are hidden.
    enum class Face { accepted, noCash, notYours, form, none };
    Face face = Face::none;
    if (shift.cashAccepted)
        face = Face::accepted;
    else if (waiting && !shift.cashRequired)
        face = Face::noCash;
    else if (waiting && !_params.count && !RightsTable::allowsAction(controller(), u"till/accept"_s))
        face = Face::notYours;
    else if (waiting)
        face = Face::form;

    _acceptedBy->setVisible(face == Face::accepted);
    _acceptedLine->setVisible(face == Face::accepted);
    const std::optional<QString>& acceptComment = shift.cashComment;
    _acceptedComment->setVisible(face == Face::accepted && acceptComment && !acceptComment->isEmpty());
    if (face == Face::accepted) {
        _acceptedBy->setText(
            t.trCashAcceptedBy(personShort(shift.cashAcceptedByName),
                               dayTime(shift.cashAcceptedAt, tillZone(controller(), shift.restaurantId))));
        const Money difference(tiynOf(shift.cashDifference.value_or(QString())));
        _acceptedLine->setText(t.trCashCounted(tillMoney(shift.cashCounted, &t)) + u" · "_s +
                               t.trCashDiff(signedTenge(difference)));
        _acceptedComment->setText(acceptComment.value_or(QString()));
    }
    _noCash->setVisible(face == Face::noCash);
    _waitingLine->setVisible(face == Face::notYours);
    _waitingLine->setText(RightsTable::allowsAction(controller(), u"till/acceptFull"_s) ? t.trCashInShift()
                                                                                        : t.trCashWaiting());

    _form->setVisible(face == Face::form);
    // The rest concerns the form alone. While it is hidden, its fields and messages are left as
    // they are.
    if (face != Face::form)
        return;
    _withShift->setVisible(_params.count != nullptr);
    // Locked while the acceptance is being sent, so the figures on screen stay the ones that were
    // sent.
    _count->amount()->setEnabled(!busy);
    _count->comment()->setEnabled(!busy);
    // A key without a message gives an empty text, which hides the error line below the field.
    const auto fieldMessage = [this](const QString& key) { return _count->fieldMessages.value(key); };
    _recountError->setText(fieldMessage(u"countedAmount"_s));
    _recountError->setVisible(!_recountError->text().isEmpty());
    _commentError->setText(fieldMessage(u"comment"_s));
    _commentError->setVisible(!_commentError->text().isEmpty());

    const std::optional<Money> typed = Money::tryInput(_count->amountText());
    _difference->setVisible(typed.has_value());
    if (typed) {
        // Measured against the expected sum, whereas check compares with the cashier's count. With
        // 10000 expected, 9800 counted by the cashier and 9800 typed, the line shows a shortage of
        // 200 in the problem colour, yet a CLOSED shift needs no comment, because the recount
        // agrees with the cashier.
        const Money difference = *typed - Money::parse(shift.closingExpected.value_or(QString()));
        _difference->setText(t.trCashDiff(signedTenge(difference)));
        colour(_difference, difference.isZero() ? theme.neutrals.text : theme.problem.foreground);
    }
    const bool other = CashCount::otherShortage(shift);
    _otherNote->setVisible(other);
    _deductRow->setVisible(other);
    _deductBox->setEnabled(!busy);
    _error->setVisible(_count->error.has_value());
    _error->setText(_count->error.value_or(QString()));
    // A given count is not sent from here, so the block shows no button for it.
    _acceptButton->setVisible(!_params.count);
    // No action while a call is running, so a second press does not send the acceptance twice.
    _acceptButton->setAction(busy ? std::function<void()>() : std::function<void()>([this] { _accept(); }));
}

// The messages spoke of the text as it was, so an edit in one field clears those of both. The
// holder is told last, when the block already shows the new state.
void CashAcceptBlock::_edited() {
    _count->error.reset();
    _count->fieldMessages.clear();
    apply();
    if (_params.onEdited)
        _params.onEdited();
}

void CashAcceptBlock::_accept() {
    const FinanceTexts& t = Strings::of(this).finance();
    const TillShift shift = _params.shift;
    // A refusal here stays in the form and nothing is sent.
    if (const std::optional<QString> refused = _count->check(shift, t)) {
        _count->error = refused;
        apply();
        return;
    }
    _count->error.reset();
    _count->fieldMessages.clear();
    // The amount can be taken without a test because check has just parsed the same text. The tick
    // counts only while this shift has a shortage closed by someone else: one left from an earlier
    // shift, whose row is now hidden, is not sent.
    const CashAcceptance acceptance{.countedAmount = *Money::tryInput(_count->amountText()),
                                    .comment = _count->commentText().trimmed(),
                                    .deductShortage = _count->deduct && CashCount::otherShortage(shift)};
    const QString id = shift.id;
    calls().run(kAccept, [this, id, acceptance](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // co_await is not allowed inside a catch handler, so the exception is kept here and dealt
        // with after the try block.
        std::exception_ptr failure;
        try {
            auto acceptCall = FinanceApi(controller()).cashAcceptTill(id, acceptance);
            const TillShift answer = co_await ticket.step(acceptCall);
            // The notice comes before onAccepted, since the holder may drop this block when it
            // learns of the accepted shift. Nothing here uses the block after that call.
            showInfo(this, Strings::of(this).finance().trCashAcceptedInfo());
            if (_params.onAccepted)
                _params.onAccepted(answer);
            co_return;
        } catch (const TabroFlowEnded&) {
            // The end of the flow is not a refusal and must not appear as a message in the form.
            // This handler has to stand before the general one, which would otherwise take it.
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        auto recordedCall = _recorded(ticket, failure);
        co_await ticket.step(recordedCall);
    });
}

// A refusal stays in the form: under the fields the server named, else as one message. An
// acceptance already recorded is no failure: its notice shows and the holder reloads.
QCoro::Task<void> CashAcceptBlock::_recorded(TabroCallTicket& ticket, std::exception_ptr failure) {
    if (const std::optional<OperationRecorded> recorded = page_frame_detail::recordedOf(failure)) {
        // Said first: the reload can bring the accepted record, whose holder drops this block.
        page_frame_detail::showRecorded(this, *recorded);
        if (_params.refresh) {
            auto refreshCall = _params.refresh();
            co_await ticket.step(refreshCall);
        }
        co_return;
    }
    _count->fieldMessages.clear();
    // Keeps just the messages that have a line in the form. If the server names countedAmount and
    // some other field, the first shows under its field and the second is dropped; if it names
    // only the other field, the map stays empty and the general message below is used.
    for (const auto& [field, message] : fieldErrors(failure))
        if (field == u"countedAmount" || field == u"comment")
            _count->fieldMessages.insert(field, message);
    // A message about another field would show nowhere: the refusal's own text says it.
    if (_count->fieldMessages.isEmpty())
        _count->error = errorMessage(failure, Strings::of(this));
    apply();
}

#include "moc_cash_accept_block.cpp"
