/*
 * Takes the user from picking a posted goods receipt of one warehouse to saying what goes back
 * from it, and saves that as a draft return. _chosen decides which of the two steps _build()
 * shows. The reason, the typed quantities and the codes are kept in members and not in the
 * widgets, so a rebuild fills the fields again. line() works out what is left and what was typed
 * for a receipt line, and valid(), body() and the error labels all rest on it. Every edit is
 * stored first and then followed by _follow(), which updates the errors and gives or takes the
 * save button's action.
 */
#include "ui/stock/return_editor.h"

#include "api/uuid.h"
#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/stock/stock_api.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/retext.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/menu/menu_screen.h"
#include "ui/stock/document_screen.h"
#include "ui/stock/stock_common.h"
#include "ui/stock/stock_form_parts.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The order here is the order of choices in the select. The codes themselves are stored and sent;
// their wording comes from returnReason().
const QStringList kReasonCodes{u"DEFECT"_s, u"EXPIRED"_s, u"WRONG_ITEM"_s, u"OVER_DELIVERY"_s, u"OTHER"_s};

// Whether a decimal text holds a digit other than zero; false for what is no number.
bool nonZero(const QString& value) {
    // Compares by value and not by text, so "0.000" counts as zero: it is neither less nor greater
    // than "0". A quantity of "0.5" passes on the first comparison.
    try {
        return decLess(u"0"_s, value) || decLess(value, u"0"_s);
    } catch (const DecimalFormatError&) {
        return false;
    }
}
} // namespace

// The operation id is made once per screen and goes with each save attempt, so trying again after
// a failure sends the same id.
ReturnEditorScreen::ReturnEditorScreen(BusinessController& controller, Warehouse warehouse, QWidget* parent)
    : AppScreen(controller, parent), _warehouse(std::move(warehouse)), _operationId(uuidV7()) {
    setObjectName(u"returnEditorScreen"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    _bar = new TitledBar(QString(), {}, nullptr, u"returnEditorTitle"_s);
    boundTexts(this).text(_bar->title(), [this](const Strings& s) { return _title(s); });
    root->addWidget(_bar);
    _body = new QVBoxLayout;
    _body->setContentsMargins(0, 0, 0, 0);
    root->addLayout(_body, 1);
    // Shows the loading note, since _receipts is still unset; _load() builds again once the
    // receipts are there.
    _build();
    spawn(_load(), u"return receipts load"_s);
}

// Made on first use and kept, with the time zone of the branch current at that moment, or with
// none if there is no branch.
const BranchClock& ReturnEditorScreen::_clock() const {
    if (!_branchClock) {
        const auto& branch = controller().currentBranch();
        _branchClock.emplace(branch ? branch->timezone : std::nullopt);
    }
    return *_branchClock;
}

QCoro::Task<void> ReturnEditorScreen::_load() {
    return calls().runAwaited(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto loadCall = guard(this, [c = &controller(), id = _warehouse.id] {
            return StockApi(*c).postedGoodsReceipts(id);
        });
        const std::optional<QList<GoodsReceiptRecord>> loaded = co_await ticket.step(loadCall);
        // No value means the receipts could not be had, and _receipts stays unset. An empty list
        // is a real answer and leads to the note that there are no posted receipts.
        if (!loaded)
            co_return;
        _receipts = *loaded;
        _build();
    });
}

// ---- What the lines say ------------------------------------------------------------------------

ReturnEditorScreen::Line ReturnEditorScreen::line(const GoodsReceiptLine& receiptLine) const {
    // All quantities in the result are in the base unit. With 1500 received and 400 returned, 1100
    // is left; a typed amount that converts to 1200 is too much, while exactly 1100 is allowed.
    Line l{.source = receiptLine, .left = u"0"_s};
    const QString& unit = receiptLine.baseUnit;
    try {
        // A receipt line with nothing returned yet may carry no returned quantity, and that counts
        // as zero.
        const QString returned = receiptLine.returnedQty.value_or(QString());
        const QString left =
            decSub(receiptLine.baseQty.value_or(QString()), returned.isEmpty() ? u"0"_s : returned);
        // Should more have been returned than received, the rest is held at zero and not shown as
        // a negative amount.
        l.left = decLess(left, u"0"_s) ? u"0"_s : left;
    } catch (const DecimalFormatError&) {
        // A received quantity that does not read leaves nothing to return.
        l.left = u"0"_s;
    }
    // The field takes the kitchen unit, so the text is converted before it is compared with what
    // is left. If it does not read as a quantity, typed stays unset and the line is not part of
    // the return.
    if (const auto typed = qtyOrNull(_typed.value(receiptLine.id))) {
        l.typed = kitchenToBase(*typed, unit);
        l.tooMuch = decLess(l.left, *l.typed);
    }
    return l;
}

// Goes by the lines of the chosen receipt, not by the entries of _typed, which may still hold
// quantities typed for a receipt chosen earlier. Those stay stored but do not get into the return.
QList<GoodsReceiptLine> ReturnEditorScreen::_chosenLines() const {
    QList<GoodsReceiptLine> chosen;
    if (!_chosen)
        return chosen;
    for (const GoodsReceiptLine& l : _chosen->lines)
        if (line(l).typed)
            chosen << l;
    return chosen;
}

// Needs an acceptable reason and at least one line with a quantity, and each such line must have a
// code and stay within what is left. A line with a code but no quantity does not count.
bool ReturnEditorScreen::valid() const {
    if (!reasonOk(controller(), _reason))
        return false;
    const QList<GoodsReceiptLine> chosen = _chosenLines();
    if (chosen.isEmpty())
        return false;
    for (const GoodsReceiptLine& l : chosen)
        if (line(l).tooMuch || !_codes.contains(l.id))
            return false;
    return true;
}

SupplierReturnDraft ReturnEditorScreen::body() const {
    SupplierReturnDraft draft{.goodsReceiptId = _chosen ? std::optional(_chosen->id()) : std::nullopt,
                              .reason = _reason};
    // Reading typed without a check is sound here, because _chosenLines() keeps only lines that
    // have it. The quantity sent is the converted one, in the base unit.
    for (const GoodsReceiptLine& l : _chosenLines())
        draft.lines.append({.receiptLineId = l.id, .qty = *line(l).typed, .reasonCode = _codes.value(l.id)});
    return draft;
}

// ---- Steps ---------------------------------------------------------------------------------------

// The step shown names the bar.
QString ReturnEditorScreen::_title(const Strings& s) const {
    return _chosen ? s.stock().returnToSupplier() : s.stock().whichReceipt();
}

// An absent or empty supplier name is replaced by the general word for a supplier, so that a row
// or the head is not left without a title.
QString ReturnEditorScreen::_supplierTitle(const GoodsReceiptRecord& receipt) const {
    const std::optional<QString>& supplier = receipt.supplierName;
    return supplier && !supplier->isEmpty() ? *supplier : Strings::of(this).stock().supplier();
}

// Without a receipt this goes back to the picking step. The reason, quantities and codes are not
// cleared, so choosing the same receipt again shows them as they were.
void ReturnEditorScreen::choose(std::optional<GoodsReceiptRecord> receipt) {
    _chosen = std::move(receipt);
    _build();
}

void ReturnEditorScreen::_build() {
    // The binding words the title for a change of language; a change of step has to set it here.
    _bar->title()->setText(_title(Strings::of(this)));
    BoundTexts& texts = boundTexts(this);
    if (_content) {
        // Gone from the tree at once; deleted later, since a press inside it may be what built anew.
        _content->hide();
        _content->setParent(nullptr);
        _content->deleteLater();
    }
    // These point into the content just let go. They are cleared before anything new is made, so
    // that _follow() works on the current widgets alone.
    _saveButton = nullptr;
    _errors.clear();
    if (!_receipts) {
        _content = emptyNote(QString(), u"receiptsLoading"_s);
        texts.text(_content->findChild<QLabel*>(), &StockTexts::loadingReceipts);
        _body->addWidget(_content, 1);
        return;
    }
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QWidget;
    auto* pageLayout = new QHBoxLayout(page);
    followStockPagePadding(pageLayout, this, 880);
    auto* column = new QWidget;
    column->setObjectName(u"returnEditor"_s);
    column->setMaximumWidth(880);
    auto* col = new QVBoxLayout(column);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(12);
    // Both steps share the frame around them, and the choice between them is made here and nowhere
    // else in the build.
    col->addWidget(_chosen ? _lines() : _pickReceipt());
    col->addStretch(1);
    pageLayout->addWidget(column);
    scroll->setWidget(page);
    _content = scroll;
    _body->addWidget(_content, 1);
    // Has to come last: the save button is made without an action and gets one here, if what was
    // kept from before is already valid.
    _follow();
}

QWidget* ReturnEditorScreen::_pickReceipt() {
    BoundTexts& texts = boundTexts(this);
    const TabroTheme& t = theme();
    auto* step = new QWidget;
    auto* col = new QVBoxLayout(step);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(12);
    col->addWidget(texts.text(stockLabel(QString(), 14, 400, t.neutrals.muted, u"pickReceiptNote"_s),
                              &StockTexts::pickReceiptNote));
    // There is nothing to pick from, so the note takes the place of the list and the step ends
    // here.
    if (_receipts->isEmpty()) {
        auto* panel = new TabroPanel(
            TabroPanel::Params{.child = texts.text(stockLabel(QString(), 14, 400, t.neutrals.text),
                                                   &StockTexts::noPostedReceipts)});
        panel->setObjectName(u"noPostedReceipts"_s);
        col->addWidget(panel);
        return step;
    }
    auto* rows = new QWidget;
    auto* rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(0);
    // The rows are the screen's: they never outlive it.
    for (qsizetype i = 0; i < _receipts->size(); ++i) {
        const GoodsReceiptRecord& receipt = _receipts->at(i);
        // Up to three item names help to tell receipts apart: one with five lines shows its first
        // three, one with two shows both.
        QStringList names;
        for (const GoodsReceiptLine& l : receipt.lines.mid(0, 3))
            names << l.itemName;
        // Made with a subtitle, which the binding then words.
        auto* row = new TabroListRow(TabroListRowParams{.subtitle = QString(),
                                                        .onTap = [this, receipt] { choose(receipt); },
                                                        .last = i == _receipts->size() - 1});
        row->setObjectName(u"pickReceipt-"_s + receipt.id());
        // The moment is formatted once per row; the binding below only puts the words of the
        // language around it.
        const QString accepted = _clock().format(receipt.occurredAt.value_or(QString()));
        texts.bind(row, [this, row, receipt, accepted, names = names.join(u", "_s)](const Strings& s) {
            row->setTexts(_supplierTitle(receipt), s.stock().acceptedAt(accepted) + u'\n' + names);
        });
        rowsLayout->addWidget(row);
    }
    auto* card = new TabroPanel(TabroPanel::Params{.child = rows, .padding = QMargins(0, 4, 0, 4)});
    card->setObjectName(u"receiptChoices"_s);
    col->addWidget(card);
    return step;
}

QWidget* ReturnEditorScreen::_lines() {
    const Strings& s = Strings::of(this);
    const StockTexts& st = s.stock();
    const TabroTheme& t = theme();
    // A reference into _chosen, which the button below resets. The texts that are worded later
    // therefore hold a copy of the receipt or the finished moment.
    const GoodsReceiptRecord& receipt = *_chosen;
    auto* step = new QWidget;
    auto* col = new QVBoxLayout(step);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(12);

    auto* other = new TabroButton({.label = st.otherReceipt(),
                                   .action = [this] { choose(std::nullopt); },
                                   .kind = TabroButtonKind::text,
                                   .compact = true,
                                   .key = u"otherReceipt"_s});
    retextOnLanguage(other, [this, other] { other->setLabel(Strings::of(this).stock().otherReceipt()); });
    const auto headTitle = [this, receipt] { return _supplierTitle(receipt); };
    const QString at = _clock().format(receipt.occurredAt.value_or(QString()));
    auto* head = new TabroPanel(TabroPanel::Params{
        .title = headTitle(),
        .trailing = other,
        .child = followingText(stockLabel({}, 14, 400, t.neutrals.muted, u"receiptOf"_s),
                               [this, at] { return Strings::of(this).stock().receiptOf(at); })});
    head->setObjectName(u"chosenReceipt"_s);
    retextOnLanguage(head, [head, headTitle] { head->setTitle(headTitle()); });
    col->addWidget(head);

    auto* reasonBox = new QWidget;
    auto* reasonCol = new QVBoxLayout(reasonBox);
    reasonCol->setContentsMargins(0, 0, 0, 0);
    reasonCol->setSpacing(4);
    reasonCol->addWidget(
        followingText(stockLabel({}, 12, 500, t.neutrals.text, u"returnReasonLabel"_s), [this] {
            return reasonLabel(this, controller(), Strings::of(this).stock().returnReasonField());
        }));
    // Filled from _reason before the signal is connected, so restoring the text does not count as
    // an edit.
    auto* reason = new QLineEdit(_reason);
    reason->setObjectName(u"returnReason"_s);
    reason->setMaxLength(500);
    reason->setPlaceholderText(st.returnReasonHint());
    retextOnLanguage(
        reason, [this, reason] { reason->setPlaceholderText(Strings::of(this).stock().returnReasonHint()); });
    // The member must be set before _follow(), which checks the reason through valid().
    connect(reason, &QLineEdit::textChanged, this, [this](const QString& text) {
        _reason = text;
        _follow();
    });
    reasonCol->addWidget(reason);
    col->addWidget(reasonBox);

    col->addWidget(followingText(stockLabel({}, 17, 600, t.neutrals.text, u"whatReturn"_s),
                                 [this] { return Strings::of(this).stock().whatReturn(); }));
    col->addWidget(followingText(stockLabel({}, 13, 400, t.neutrals.muted),
                                 [this] { return Strings::of(this).stock().leaveEmptyIfNot(); }));
    for (const GoodsReceiptLine& l : receipt.lines)
        col->addWidget(_line(l));

    // Made without an action on purpose: _follow() decides at the end of the build whether saving
    // is possible.
    _saveButton =
        new TabroButton(TabroButtonParams{.label = st.saveDraft(), .compact = true, .key = u"saveReturn"_s});
    // Captures the button itself, since _saveButton is cleared or points to a new button after a
    // rebuild.
    retextOnLanguage(_saveButton, [this, button = _saveButton] {
        button->setLabel(Strings::of(this).stock().saveDraft());
    });
    col->addWidget(_saveButton, 0, Qt::AlignRight);
    return step;
}

QWidget* ReturnEditorScreen::_line(const GoodsReceiptLine& receiptLine) {
    const TabroTheme& t = theme();
    // The id is the key for the typed quantity, the code and the error label, while the line
    // number is used to name the widgets. The two must not be mixed up.
    const QString id = receiptLine.id;
    const QString no = receiptLine.lineNo;
    const QString unit = receiptLine.baseUnit;
    // Taken once per build. What is left depends on the receipt alone and not on the typing, so
    // the info text may keep it.
    const Line derived = line(receiptLine);

    auto* content = new QWidget;
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(8);
    // Says what was accepted, what was already returned and what can still go back, such as 1500,
    // 400 and 1100 in the base unit. The middle part is dropped when nothing was returned, leaving
    // two.
    const auto info = [this, receiptLine, unit, left = derived.left] {
        const StockTexts& st = Strings::of(this).stock();
        QStringList parts{st.acceptedAt(kitchenQtyText(st, receiptLine.baseQty.value_or(QString()), unit))};
        const QString returned = receiptLine.returnedQty.value_or(QString());
        if (nonZero(returned))
            parts << st.alreadyReturned(kitchenQtyText(st, returned, unit));
        parts << st.canReturn(kitchenQtyText(st, left, unit));
        return parts.join(u" · "_s);
    };
    col->addWidget(followingText(stockLabel({}, 12, 400, t.neutrals.muted, u"returnInfo-"_s + no), info));

    auto* fields = new QWidget;
    auto* row = new QHBoxLayout(fields);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    auto* qtyBox = new QWidget;
    auto* qtyCol = new QVBoxLayout(qtyBox);
    qtyCol->setContentsMargins(0, 0, 0, 0);
    qtyCol->setSpacing(4);
    qtyCol->addWidget(
        followingText(stockLabel({}, 12, 500, t.neutrals.text, u"returnQtyLabel-"_s + no), [this, unit] {
            const StockTexts& st = Strings::of(this).stock();
            return st.returnIn(kitchenUnitWord(st, unit));
        }));
    auto* qty = new QLineEdit(_typed.value(id));
    qty->setObjectName(u"returnQty-"_s + no);
    qty->setFixedSize(160, 40);
    qty->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    qtyCol->addWidget(qty);
    QLabel* error = followingText(stockLabel({}, 12, 400, t.problem.foreground, u"returnQtyError-"_s + no),
                                  [this] { return Strings::of(this).stock().tooMuch(); });
    // The label always exists and is only shown or hidden. Setting it here covers a quantity kept
    // from before that is already too much.
    error->setVisible(derived.tooMuch);
    qtyCol->addWidget(error);
    // Registered under the line's id so that _follow() can find it while the user types.
    _errors.insert(id, error);
    // The text is stored before _follow() runs, because line() reads it from _typed and not from
    // the field. With the order turned round, the error would lag one keystroke behind.
    connect(qty, &QLineEdit::textChanged, this, [this, id](const QString& text) {
        _typed.insert(id, text);
        _follow();
    });
    row->addWidget(qtyBox, 0, Qt::AlignTop);

    auto* whyBox = new QWidget;
    auto* whyCol = new QVBoxLayout(whyBox);
    whyCol->setContentsMargins(0, 0, 0, 0);
    whyCol->setSpacing(4);
    whyCol->addWidget(followingText(stockLabel({}, 12, 500, t.neutrals.text),
                                    [this] { return Strings::of(this).stock().why(); }));
    // Made empty first, because its parameters include a handler that needs a pointer to the
    // select itself.
    auto* why = new TabroSelect(TabroSelectParams{});
    why->setParams(_whyParams(id, why));
    retextOnLanguage(why, [this, id, why] { why->setParams(_whyParams(id, why)); });
    why->setObjectName(u"returnWhy-"_s + no);
    why->setFixedWidth(220);
    whyCol->addWidget(why);
    row->addWidget(whyBox, 0, Qt::AlignTop);
    row->addStretch(1);
    col->addWidget(fields);

    auto* panel = new TabroPanel(TabroPanel::Params{.title = receiptLine.itemName, .child = content});
    panel->setObjectName(u"returnLine-"_s + no);
    return panel;
}

// The select shows the value it is given: a pick is stored and given back.
TabroSelectParams ReturnEditorScreen::_whyParams(const QString& lineId, QPointer<TabroSelect> select) {
    // Reads the stored code and the current language afresh at each call, so the same method
    // serves the first fill, a new pick and a change of language.
    const StockTexts& st = Strings::of(this).stock();
    std::vector<std::pair<QVariant, QString>> options;
    for (const QString& code : kReasonCodes)
        options.emplace_back(code, st.returnReason(code));
    // With no code stored the select has no value, and valid() refuses the line once it has a
    // quantity.
    return TabroSelectParams{.value = _codes.contains(lineId) ? std::optional<QVariant>(_codes.value(lineId))
                                                              : std::nullopt,
                             .options = options,
                             .onChanged =
                                 [this, lineId, select](const QVariant& code) {
                                     _codes.insert(lineId, code.toString());
                                     // The weak pointer covers a select that is gone by the time
                                     // the handler runs; the code is stored either way.
                                     if (select)
                                         select->setParams(_whyParams(lineId, select));
                                     _follow();
                                 },
                             .label = st.why()};
}

// The errors and the save button follow every change.
void ReturnEditorScreen::_follow() {
    if (_chosen)
        for (const GoodsReceiptLine& l : _chosen->lines)
            if (const QPointer<QLabel> error = _errors.value(l.id))
                error->setVisible(line(l).tooMuch);
    // The picking step and the loading note have no save button, so there is nothing more to
    // update.
    if (!_saveButton)
        return;
    // An empty function takes the action away from the button. That happens while something is
    // missing and also while a save is under way.
    _saveButton->setAction(valid() && !_busy
                               ? std::function<void()>([this] { spawn(save(), u"return save"_s); })
                               : std::function<void()>());
}

// ---- Saving --------------------------------------------------------------------------------------

QCoro::Task<void> ReturnEditorScreen::save() {
    // Checked again here, so a direct call obeys the same rule as the button. A refused call
    // returns a finished task and sends nothing.
    if (_busy || !valid())
        return doneTask();
    // Set before _follow(), which reads it to take the button's action away; a second press then
    // cannot start another save.
    _busy = true;
    _follow();
    return calls().runAwaited(u"save"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The draft is put together now, so typing during the request does not change what is
        // sent.
        auto createCall = guard(this, [c = &controller(), op = _operationId, body = body()] {
            return StockApi(*c).createSupplierReturn(op, body);
        });
        const std::optional<SupplierReturn> saved = co_await ticket.step(createCall);
        // Cleared whether or not the save succeeded. After a failure the button gets its action
        // back and the entries are still there to try again.
        _busy = false;
        _follow();
        if (!saved)
            co_return;
        if (onSaved) {
            // Copied because the handler may close the screen and with it destroy onSaved while it
            // is still running.
            const auto handOn = onSaved;
            handOn(*saved);
        }
        // A page of its own ends with the created return's id as its result; the handler may
        // have closed the screen already.
        if (ticket.newest())
            closeWindowOf(this, QVariant(saved->id));
    });
}

#include "moc_return_editor.cpp"
