/*
 * Shows a till shift's cash operations of one direction and lets a user with the right mark them
 * as checked, with the amount actually found. load() replaces the operations and rebuilds the
 * rows, while _show() redraws the existing widgets from the stored state and has to follow a
 * change to that state. The row's button, the inline edit and the mark-all button all end in
 * _mark(), which sends the check, puts the server's answer into the list and announces the change.
 * Typed amounts, busy marks and errors are kept by operation id, apart from the row widgets, so
 * they survive a rebuild.
 */
#include "ui/finance/till/till_cash_ops_step.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/record_changes.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/theme_inks.h"
#include "ui/common/inline_edit.h"
#include "ui/common/message_area.h"
#include "ui/common/value_texts.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/till/cash_accept_block.h"
#include "ui/finance/till/till_common.h"
#include "widgets/components.h"
#include "widgets/kit_widget.h"
#include "widgets/tabro_spinner.h"

#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Names under which calls() runs the load and the mark-all walk. Single marks run under "mark-"
// plus the operation id, the same name for the button and the inline edit.
const QString kLoad = u"load"_s;
const QString kAllMatch = u"allMatch"_s;

QLabel* textLabel(QWidget* parent, const QString& key = {}) {
    QLabel* label = tabroMakeLabel(parent, QString());
    // Names and comments typed by people end up in these labels; plain text keeps characters such
    // as < from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (!key.isEmpty())
        label->setObjectName(key);
    return label;
}

TabroStatus checkTone(const QString& status) {
    if (status == u"CHECKED")
        return TabroStatus::success;
    if (status == u"QUESTION")
        return TabroStatus::attention;
    if (status == u"REJECTED")
        return TabroStatus::problem;
    // No mark's status beyond the three above is known here; an unfamiliar one still gets a chip,
    // in the neutral tone.
    return TabroStatus::neutral;
}

// Wraps a ready answer in a task, so that _saveAmount(), which is no coroutine itself, can return
// early with the same type as its real call.
QCoro::Task<std::optional<QString>> answerNow(std::optional<QString> answer) {
    co_return answer;
}

// A flow that ended quietly (the step closed) answers nothing.
QCoro::Task<std::optional<QString>> flatten(QCoro::Task<std::optional<std::optional<QString>>> call) {
    const std::optional<std::optional<QString>> answer = co_await std::move(call);
    // The outer optional is empty when the flow ended, the inner one when there is no message to
    // show. Both become nullopt here, so a closed step reports no error.
    co_return answer ? *answer : std::nullopt;
}
} // namespace

// ---- WidthFlip

WidthFlip::WidthFlip(Params params, QWidget* parent) : QWidget(parent), _params(std::move(params)) {
    _box = new QBoxLayout(QBoxLayout::TopToBottom, this);
    _box->setContentsMargins(0, 0, 0, 0);
    // Starts stacked; the first resize event that finds enough width turns it side by side.
    arrange(false);
}

// Empties the layout and fills it again in the new direction. Deleting a taken item frees the
// layout's entry and not the widget, which stays a child of this one and is added again below.
void WidthFlip::arrange(bool wide) {
    _wide = wide;
    while (_box->count() > 0)
        delete _box->takeAt(0);
    _box->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    _box->setSpacing(wide ? _params.wideGap : _params.narrowGap);
    // The first widget has stretch 1 and takes the spare room; the second has 0 and keeps to its
    // own size.
    if (_params.first)
        _box->addWidget(_params.first, 1, wide ? Qt::AlignTop : Qt::Alignment());
    if (_params.second)
        _box->addWidget(_params.second, 0, wide ? Qt::AlignTop : _params.narrowAlign);
}

void WidthFlip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Without a predicate the layout stays stacked.
    const bool wide = _params.wide && _params.wide(this, event->size().width());
    // Rearranging only when the verdict changes keeps a drag of the window edge from rebuilding
    // the layout at each pixel.
    if (wide != _wide)
        arrange(wide);
}

// ---- The step

TillCashOpsStep::TillCashOpsStep(BusinessController& controller, TillCashOpsParams params, QWidget* parent)
    : AppScreen(controller, parent), _params(std::move(params)) {
    setObjectName(u"trOps-"_s + _params.direction);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    BoundTexts& texts = boundTexts(this);
    // The direction is copied into the lambda, which runs again when the language changes. OUT
    // takes entry 1 of the step titles, any other direction entry 2.
    _title = texts.text(textLabel(this, u"trOpsTitle"_s), [out = _params.direction == u"OUT"](const Strings& s) {
        return s.finance().trSteps().value(out ? 1 : 2);
    });
    column->addWidget(_title);
    column->addSpacing(12);
    _spinner = new QWidget(this);
    auto* spin = new QHBoxLayout(_spinner);
    spin->setContentsMargins(16, 16, 16, 16);
    spin->addWidget(new TabroSpinner(24), 0, Qt::AlignHCenter);
    column->addWidget(_spinner);
    _state = textLabel(this, u"trOpsState"_s);
    column->addWidget(_state);
    _allChecked = texts.text(textLabel(this, u"trOpsAllChecked"_s), &FinanceTexts::trOpsAllChecked);
    column->addWidget(_allChecked);
    _allMatch = new TabroButton(TabroButtonParams{.glyph = TabroIcon::named(u"done_all"),
                                                  .kind = TabroButtonKind::secondary,
                                                  .compact = true,
                                                  .key = u"trOpsAllMatch-"_s + _params.direction},
                                this);
    column->addWidget(texts.text(_allMatch, &FinanceTexts::trOpsAllMatch), 0, Qt::AlignLeft);
    auto* rows = new QWidget(this);
    _rowsColumn = new QVBoxLayout(rows);
    _rowsColumn->setContentsMargins(0, 0, 0, 0);
    _rowsColumn->setSpacing(12);
    column->addSpacing(12);
    column->addWidget(rows);
    _note = textLabel(this, u"cardSectionNote"_s);
    column->addSpacing(10);
    column->addWidget(_note);
    // Their colours follow the theme; the rows' follow it where they are made.
    inkLabel(_title, 17, 600, LabelInk::text);
    inkLabel(_note, 13, 400, LabelInk::muted);
    inkLabel(_state, 14, 400, LabelInk::muted);
    inkLabel(_allChecked, 14, 400, LabelInk::muted);
    // Nothing is loaded yet, so this first pass shows the spinner and hides the note, the
    // all-checked line and the mark-all button until an answer comes.
    _show();
    // One of the shift's operations marked or corrected elsewhere (in the cash journal).
    RecordChanges::listen(
        this, controller, {RecordKind::cashOperation},
        [this](const RecordChange& change) { return change.owner == _params.sessionId || _operation(change.id); },
        [this] { spawn(load(), u"till cash operations"_s); });
    spawn(load(), u"till cash operations"_s);
}

TillCashOpsStep::~TillCashOpsStep() {
}

// Runs at construction, after a matching change elsewhere, and after a mark the server already
// had. A failed reload leaves _operations and the rows as they were; _loadError is shown by
// _show() only while nothing has been loaded.
QCoro::Task<void> TillCashOpsStep::load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        try {
            auto operationsCall = FinanceApi(controller())
                                      .cashJournal(CashJournalQuery{.tillSessionId = _params.sessionId,
                                                                    .direction = _params.direction});
            const CashOperations answered = co_await ticket.step(operationsCall);
            QList<CashOperation> kept;
            // Reversed operations are dropped here, so they get no row and do not count as
            // pending.
            for (const CashOperation& operation : answered)
                if (operation.status != u"REVERSED")
                    kept.append(operation);
            _operations = kept;
            _loadError.reset();
            _buildRows();
        } catch (const TabroFlowEnded&) {
            // The end of the flow is not a failed load: it passes on without an error text and
            // without the loaded() signal.
            throw;
        } catch (...) {
            _loadError = errorMessage(std::current_exception(), Strings::of(this));
        }
        _show();
        // Sent after a failure as well as a success, so a listener learns that the attempt is
        // over, not that operations are there.
        Q_EMIT loaded();
    });
}

void TillCashOpsStep::setHideChecked(bool on) {
    if (_params.hideChecked == on)
        return;
    // Visibility alone changes: _updateRow() hides or shows the checked rows, with no request and
    // no rebuild.
    _params.hideChecked = on;
    _show();
}

// Decides whether rows get an amount field and a button at all, and whether the mark-all button
// shows.
bool TillCashOpsStep::_mayMark() const {
    return RightsTable::allowsAction(controller(), u"till/accept"_s);
}

// Returns a copy, which stays valid when a load or a mark changes the list during an await.
std::optional<CashOperation> TillCashOpsStep::_operation(const QString& id) const {
    for (const CashOperation& operation : _operations.value_or(QList<CashOperation>{}))
        if (operation.id == id)
            return operation;
    return std::nullopt;
}

// Gives the text of an operation's amount field, creating it on first use: the actual amount of
// the newest check, else the booked amount, else empty. With 5000 booked and a check that found
// 4800, it starts from 4800. An existing text is returned as it is, so a reload does not overwrite
// what was typed. The result refers into _amounts; assigning to it changes the stored text.
QString& TillCashOpsStep::_field(const CashOperation& operation) {
    const QString& id = operation.id;
    if (const auto made = _amounts.find(id); made != _amounts.end())
        return *made;
    const std::optional<CashOperationCheck> check = operation.newestCheck();
    const std::optional<QString> actual = check ? check->actualAmount : std::nullopt;
    return *_amounts.insert(id, amountInputText(actual.value_or(operation.amount.value_or(QString()))));
}

// The rows are made on a load; a mark updates its row in place,
// so a field being typed in keeps its focus.
void TillCashOpsStep::_buildRows() {
    for (const Row& row : std::as_const(_rows)) {
        // The amount fields outlive their rows.
        if (row.actual)
            row.actual->hide();
        tabroDropLater(row.box);
    }
    // From here until a row is inserted again, _updateRow() finds nothing for its id and returns.
    _rows.clear();
    BoundTexts& texts = boundTexts(this);
    for (const CashOperation& operation : _operations.value_or(QList<CashOperation>{})) {
        // This refers into the temporary list of the loop, so the callbacks below capture id by
        // value to keep their own copy.
        const QString& id = operation.id;
        const std::optional<QString> zone = tillZone(controller(), operation.restaurantId);
        Row row;
        auto* facts = new QWidget;
        auto* factsColumn = new QVBoxLayout(facts);
        factsColumn->setContentsMargins(0, 0, 0, 0);
        factsColumn->setSpacing(0);
        row.title = textLabel(facts, u"trOpTitle-"_s + id);
        inkLabel(row.title, 15, 600, LabelInk::text);
        // With a number the title reads number, dot, type; without one it is the type alone.
        texts.text(row.title, [number = operation.number, type = operation.typeName](const Strings& s) -> QString {
            return number ? s.finance().cjNo(*number) + u" · "_s + type : type;
        });
        row.facts = textLabel(facts, u"trOpFacts-"_s + id);
        inkLabel(row.facts, 14, 400, LabelInk::muted);
        QStringList line{hm(operation.occurredAt, zone), personShort(operation.createdByName)};
        if (const std::optional<QString>& comment = operation.comment; comment && !comment->isEmpty())
            line << *comment;
        row.facts->setText(line.join(u" · "_s));
        row.chips = new QWidget(facts);
        auto* wrap = new WrapLayout(row.chips, 8, true);
        row.amount = textLabel(row.chips, u"trOpAmount-"_s + id);
        row.amount->setWordWrap(false);
        inkLabel(row.amount, 15, 600, LabelInk::text);
        // The amount must be the first item of this layout: _updateRow() removes everything from
        // index 1 on when it renews the chips.
        wrap->addWidget(row.amount);
        factsColumn->addWidget(row.title);
        factsColumn->addSpacing(2);
        factsColumn->addWidget(row.facts);
        factsColumn->addSpacing(4);
        factsColumn->addWidget(row.chips);

        row.edit = new QWidget;
        auto* editLine = new QHBoxLayout(row.edit);
        editLine->setContentsMargins(0, 0, 0, 0);
        editLine->setSpacing(8);
        // Without the right, row.actual and row.check are not made and the edit part stays empty,
        // which is why _updateRow() tests row.actual before using either.
        if (_mayMark()) {
            // The display text is left empty here; the _updateRow() call at the end of the loop
            // fills it in.
            row.actual = new InlineEdit(
                InlineEdit::Params{.value = _field(operation),
                                   .onSave = [this, id](QString text) { return _saveAmount(id, text); },
                                   .display = QString(),
                                   .keyboard = Qt::ImhFormattedNumbersOnly,
                                   .align = Qt::AlignRight,
                                   .width = 150},
                row.edit);
            row.actual->setObjectName(u"trOpActual-"_s + id);
            // The button gets its action in _updateRow(), which also takes it away while a mark is
            // on its way.
            row.check = texts.text(new TabroButton(TabroButtonParams{.kind = TabroButtonKind::secondary,
                                                                     .compact = true,
                                                                     .key = u"trOpCheck-"_s + id},
                                                   row.edit),
                                   &FinanceTexts::trChecked);
            editLine->addWidget(row.actual);
            editLine->addWidget(row.check);
            editLine->addStretch(1);
        }
        auto* flip = new WidthFlip(WidthFlip::Params{.first = facts,
                                                     .second = row.edit,
                                                     .wide = [](const QWidget* self, int width) {
                                                         // The row's own width decides, padding and all, in
                                                         // pixels of text.
                                                         const double from = sideBySide * tabroTextScale(self);
                                                         // Climbs to the card, whose object name is "trOp-"
                                                         // plus the id. The step's own name begins with
                                                         // "trOps-" and does not match, so renaming either
                                                         // one can change which width is measured.
                                                         for (const QWidget* up = self; up; up = up->parentWidget())
                                                             if (up->objectName().startsWith(u"trOp-"))
                                                                 return up->width() >= from;
                                                         // Reached while the parts are not yet inside a named
                                                         // card; the flip's own width has to do.
                                                         return width >= from;
                                                     },
                                                     .wideGap = 12,
                                                     .narrowGap = 8});
        auto* inner = new QWidget;
        auto* innerColumn = new QVBoxLayout(inner);
        innerColumn->setContentsMargins(0, 0, 0, 0);
        innerColumn->setSpacing(6);
        innerColumn->addWidget(flip);
        row.error = textLabel(inner, u"trOpError-"_s + id);
        inkLabel(row.error, 13, 400, LabelInk::problem);
        innerColumn->addWidget(row.error);
        auto* card = new TabroCard(TabroCardParams{.child = inner, .padding = QMargins(14, 12, 14, 12)});
        card->setObjectName(u"trOp-"_s + id);
        row.box = card;
        _rowsColumn->addWidget(card);
        // Has to come before _updateRow(), which looks the row up by id and would otherwise leave
        // the new card without amount, chips and action.
        _rows.insert(id, row);
        _updateRow(operation);
    }
}

// Brings one row in line with its operation and with _busy, _errors and _amounts. It may be called
// any number of times; an operation without a row is skipped.
void TillCashOpsStep::_updateRow(const CashOperation& operation) {
    const QString& id = operation.id;
    const auto found = _rows.find(id);
    if (found == _rows.end())
        return;
    Row& row = *found;
    const FinanceTexts& t = Strings::of(this).finance();
    const std::optional<QString>& amount = operation.amount;
    row.amount->setText(money(amount, &t));
    // The chips after the amount are made anew only when the mark or the difference changed:
    // a chip's tone is fixed; its words follow the language.
    const std::optional<CashOperationCheck> check = operation.newestCheck();
    std::optional<Money> difference;
    if (check && check->actualAmount) {
        // Counted minus booked: 4800 found against 5000 booked gives -200, a shortage. Equal
        // amounts leave the difference empty, and no second chip appears.
        const Money by = Money::parse(*check->actualAmount) - Money::parse(amount.value_or(QString()));
        if (!by.isZero())
            difference = by;
    }
    // A fingerprint of what the chips show: the status and the difference, with a separator
    // character between them. It is empty without a check, which equals a new row's initial value,
    // so an unmarked row skips the work below.
    const QString chipsOf =
        check ? check->status + u'\x1f' + (difference ? difference->toApi() : QString()) : QString();
    if (chipsOf != row.chipsOf) {
        row.chipsOf = chipsOf;
        QLayout* wrap = row.chips->layout();
        // Index 0 is the amount label and stays. takeAt() hands the layout item over to the
        // caller, so the item is deleted here, while its widget is dropped separately.
        while (wrap->count() > 1) {
            QLayoutItem* item = wrap->takeAt(1);
            if (item->widget())
                tabroDropLater(item->widget());
            delete item;
        }
        BoundTexts& texts = boundTexts(this);
        if (check) {
            const QString status = check->status;
            auto* chip = new TabroChip(QString(), checkTone(status), row.chips);
            chip->setObjectName(u"trOpMark-"_s + id);
            texts.text(chip, [status](const Strings& s) {
                return s.finance().cjChecks().value(status).value_or(QString());
            });
            wrap->addWidget(chip);
            // A child added to a parent that is already visible stays hidden until it is shown
            // explicitly.
            chip->show();
        }
        if (difference) {
            auto* diff = new TabroChip(QString(), TabroStatus::attention, row.chips);
            diff->setObjectName(u"trOpDiff-"_s + id);
            texts.text(diff, [by = *difference](const Strings& s) {
                return s.finance().trOpsVariance(signedTenge(by));
            });
            wrap->addWidget(diff);
            diff->show();
        }
    }
    const bool done = operation.checked();
    const bool editable = _mayMark() && !done;
    // Once checked, an operation loses its field and button here, so this step offers no second
    // mark for it.
    row.edit->setVisible(editable);
    if (row.actual && editable) {
        const QString field = _field(operation);
        const std::optional<Money> typed = Money::tryInput(field);
        const bool busy = _busy.contains(id);
        // The formatted text follows what was typed if it parses as money; otherwise it falls back
        // to the booked amount, while the raw text stays in the field.
        row.actual->setValue(field, typed ? money(typed->toApi(), &t) : money(amount, &t));
        row.actual->setEnabled(!busy);
        // An empty action while busy keeps a second press from sending the same mark twice; the
        // field is disabled for the same time.
        row.check->setAction(busy ? std::function<void()>() : std::function<void()>([this, id] { checkOne(id); }));
    }
    const QString error = _errors.value(id);
    row.error->setText(error);
    row.error->setVisible(!error.isEmpty());
    // With hideChecked on, a row disappears as soon as its mark is answered. It is only hidden, so
    // turning the option off brings it back without a load.
    row.box->setVisible(!(_params.hideChecked && done));
}

void TillCashOpsStep::_show() {
    const FinanceTexts& t = Strings::of(this).finance();
    const bool loaded = _operations.has_value();
    // The spinner stands for "no answer and no error yet"; a reload over existing rows does not
    // bring it back.
    _spinner->setVisible(!loaded && !_loadError);
    if (!loaded) {
        _state->setVisible(_loadError.has_value());
        _state->setText(_loadError.value_or(QString()));
        for (QWidget* part : {static_cast<QWidget*>(_allChecked), static_cast<QWidget*>(_allMatch),
                              static_cast<QWidget*>(_note)})
            part->hide();
        return;
    }
    // Of five operations with three checked, two are pending: the mark-all button shows, given the
    // right, and the all-checked line does not. An empty list also has zero pending, hence the
    // extra test of any below.
    int pending = 0;
    for (const CashOperation& operation : *_operations) {
        pending += operation.checked() ? 0 : 1;
        _updateRow(operation);
    }
    const bool any = !_operations->isEmpty();
    // The same label carries the load error before the first answer and the "no operations" text
    // after it.
    _state->setVisible(!any);
    _state->setText(t.trOpsEmpty(_params.direction));
    _note->setVisible(any);
    _note->setText(t.trOpsNote(_params.direction));
    _allChecked->setVisible(any && pending == 0);
    _allMatch->setVisible(_mayMark() && pending > 0);
    // A mark on its way for any row disables the button; allMatch() tests the same condition
    // itself.
    _allMatch->setAction(_busy.isEmpty() ? std::function<void()>([this] { allMatch(); }) : std::function<void()>());
}

// One mark: the operation is busy meanwhile and its row shows the answer or the failure.
QCoro::Task<bool> TillCashOpsStep::_mark(TabroCallTicket& ticket, QString id, Money amount) {
    // Busy is set and the old error removed before _show(), so the row locks and its message goes
    // before the request is sent.
    _busy.insert(id);
    _errors.remove(id);
    _show();
    // A catch block cannot contain co_await, and the recorded case below has to await. The
    // exception is therefore kept here and handled after the block.
    std::exception_ptr failure;
    try {
        // Kept by the row and what it sends until the server answers: a retry goes under its key.
        auto markCall = FinanceApi(controller())
                            .checkCashOperation(id, CashCheck{.status = u"CHECKED"_s, .actualAmount = amount});
        const CashOperation answer = co_await ticket.step(markCall);
        _busy.remove(id);
        // The list is searched anew by id, since a load may have replaced it during the await. If
        // the operation is no longer there, nothing is overwritten.
        if (_operations)
            for (CashOperation& operation : *_operations)
                if (operation.id == id)
                    operation = answer;
        _show();
        // Tells the other screens that this operation changed; source names this step as the
        // sender, and owner lets a listener pick out its shift.
        RecordChanges::of(controller()).announce(
            {.kind = RecordKind::cashOperation, .id = id, .owner = _params.sessionId, .source = this});
        co_return true;
    } catch (const TabroFlowEnded&) {
        // Passed on as it is: a flow that has ended is no failed mark, so no error is stored and
        // the state is left alone.
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    _busy.remove(id);
    if (const std::optional<OperationRecorded> recorded = page_frame_detail::recordedOf(failure)) {
        // The mark is on the server already: its notice, and the step as the server has it.
        _show();
        // The guarded pointer is tested when the reload is due; if the step has been destroyed by
        // then, a finished task takes its place.
        auto recordedCall = page_frame_detail::afterRecorded(
            QPointer<QWidget>(this), *recorded, [step = QPointer(this)]() -> QCoro::Task<void> {
                return step ? step->load() : doneTask();
            });
        co_await ticket.step(recordedCall);
        // False although the server holds the mark: this attempt did not record it. No error is
        // stored, so allMatch() leaves it out of its count and _saveAmount() returns no message.
        co_return false;
    }
    _errors.insert(id, errorMessage(failure, Strings::of(this)));
    _show();
    co_return false;
}

// The button's way to a mark: takes the amount from the field's stored text, which is the booked
// or earlier counted amount if nothing was saved there.
void TillCashOpsStep::checkOne(const QString& id) {
    const std::optional<CashOperation> operation = _operation(id);
    if (!operation || _busy.contains(id))
        return;
    const std::optional<Money> typed = Money::tryInput(_field(*operation));
    // Zero is accepted, as cash may be missing entirely; a negative or unreadable amount is
    // refused with an error in the row and no request.
    if (!typed || typed->isNegative()) {
        _errors.insert(id, Strings::of(this).finance().trAmountWrong());
        _show();
        return;
    }
    const Money amount = *typed;
    calls().run(u"mark-"_s + id, [this, id, amount](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto markCall = _mark(ticket, id, amount);
        co_await ticket.step(markCall);
    });
}

// The inline edit's way to a mark: saving the field marks the operation at once. The answer is the
// message the control should show, or nullopt when there is none.
QCoro::Task<std::optional<QString>> TillCashOpsStep::_saveAmount(QString id, QString text) {
    const std::optional<Money> typed = Money::tryInput(text);
    if (!typed || typed->isNegative())
        return answerNow(Strings::of(this).finance().trAmountWrong());
    // A reload may have removed the operation while the field was open; then there is nothing to
    // mark and no message.
    const std::optional<CashOperation> operation = _operation(id);
    if (!operation)
        return answerNow(std::nullopt);
    // Stored before the request, because _mark() redraws the row at once and would otherwise put
    // the old text back into the field. After a failure the typed text is still there.
    _field(*operation) = text;
    const Money amount = *typed;
    return flatten(calls().runFor(
        u"mark-"_s + id, [this, id, amount](TabroCallTicket& ticket) -> QCoro::Task<std::optional<QString>> {
            auto markCall = _mark(ticket, id, amount);
            const bool marked = co_await ticket.step(markCall);
            if (marked)
                co_return std::nullopt;
            // The control shows the failure in place of the row.
            const std::optional<QString> message = _errors.contains(id) ? std::optional(_errors.take(id)) : std::nullopt;
            // take() has removed the error from _errors; this redraw clears it from the row's own
            // label, so the message does not appear twice.
            _show();
            co_return message;
        }));
}

// Marks the unchecked operations one after another, each with its booked amount as the amount
// found. Does nothing before the first load or while a mark is on its way.
void TillCashOpsStep::allMatch() {
    if (!_busy.isEmpty() || !_operations)
        return;
    calls().run(kAllMatch, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The ids are gathered first because the list changes during the walk: each mark replaces
        // an element, and a reload can replace the whole list.
        QStringList ids;
        for (const CashOperation& operation : *_operations)
            if (!operation.checked())
                ids << operation.id;
        int marked = 0;
        for (const QString& id : ids) {
            // Marked by hand meanwhile, or on its way: the walk leaves it be.
            const std::optional<CashOperation> operation = _operation(id);
            if (!operation || operation->checked() || _busy.contains(id))
                continue;
            const QString booked = operation->amount.value_or(QString());
            // The booked amount replaces whatever was typed: with 5000 booked and 4800 in the
            // field, the field goes back to 5000 and 5000 is sent.
            _field(*operation) = amountInputText(booked);
            const Money amount(tiynOf(moneyOfTiyn(tiynOf(booked))));
            auto markCall = _mark(ticket, id, amount);
            const bool done = co_await ticket.step(markCall);
            // A failed mark does not stop the walk; its row shows the error and the next operation
            // is tried.
            marked += done ? 1 : 0;
        }
        // Counts the marks that succeeded: four tried with one failure reports three. With none
        // there is no notice, and the rows speak for themselves.
        if (marked > 0)
            showInfo(this, Strings::of(this).finance().trOpsChecked(marked));
    });
}

#include "moc_till_cash_ops_step.cpp"
