/*
 * Shows one goods receipt with its facts, the steps its status allows and its lines, and drives
 * those steps against the server. An answer from a load, a step or a line save goes through
 * _take(), which stores it and rebuilds the content by _redraw(). Steps and the cancel share the
 * _busy flag, which apply() turns into buttons without an action, so one runs at a time. A line
 * edit lends the dialog a shared copy of the receipt, which _take() keeps current while the dialog
 * is open.
 */
#include "ui/purchase/goods_receipt_screen.h"

#include "api/api_exception.h"
#include "async/awaiters.h"
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/menu/menu_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/record_changes.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "state/stock/stock_api.h"
#include "state/stock/stock_decimal.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/menu/menu_screen.h"
#include "ui/purchase/goods_receipt_line_dialog.h"
#include "ui/stock/document_screen.h"
#include "ui/stock/stock_common.h"
#include "widgets/card_column.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/table.h"

#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Keys under which work is handed to calls(). _step() and _cancel() share kStep, as they exclude
// each other through _busy as well; loads and line edits have keys of their own.
const QString kLoad = u"load"_s;
const QString kStep = u"step"_s;
const QString kEdit = u"edit"_s;

// Looks the texts up at each call. After a wait, call it again instead of using a reference taken
// before it.
const MenuTexts& texts(const QWidget* w) {
    return Strings::of(w).menu();
}

// The id is taken by value, so it lives in the coroutine frame for as long as the request runs.
QCoro::Task<GoodsReceiptRecord> fetchReceipt(BusinessController* c, QString id) {
    auto receiptCall = StockApi(*c).goodsReceipt(id);
    co_return co_await std::move(receiptCall);
}

// Not a coroutine itself: it passes on the task the API makes. An empty reason stands for a step
// sent without one.
QCoro::Task<GoodsReceiptRecord> sendStep(BusinessController* c, QString id, QString step, QString reason) {
    return PurchaseApi(*c).receiptStepRecord(std::move(id), std::move(step), std::move(reason));
}

// The first try of a step: its answer, or, for readiness refused by a rule that a reason
// satisfies, the server's words to ask the reason with.
struct FirstTry {
    // tryStep() fills one of the two fields: answer when the step was done, reasonNote when a
    // reason has to be asked for. Every other refusal leaves it as an exception.
    std::optional<GoodsReceiptRecord> answer;
    std::optional<QString> reasonNote;
};

// Sends the step without a reason and sorts the refusals. "ready" refused by
// PRICE_SPIKE_REASON_REQUIRED comes back as a note to ask with; the same rule on "post", or a
// refusal without a rule, is thrown on to the guard around this call.
QCoro::Task<FirstTry> tryStep(BusinessController* c, QString id, QString step) {
    std::optional<QString> note;
    try {
        auto stepCall = sendStep(c, id, step, {});
        GoodsReceiptRecord answer = co_await std::move(stepCall);
        co_return FirstTry{.answer = std::move(answer)};
    } catch (const ApiException& e) {
        const std::optional<QString> rule = e.rule();
        if (step != u"ready" || !rule || (*rule != u"PRICE_SPIKE_REASON_REQUIRED" && *rule != u"NO_ORDER_REASON_REQUIRED"))
            throw;
        note = e.message;
    }
    co_return FirstTry{.reasonNote = note};
}

// A failed look-up is no hint: nothing is shown for it.
QCoro::Task<std::optional<ItemLastReceipt>> lastReceiptQuietly(BusinessController* c, QString itemId,
                                                               std::optional<QString> supplierId) {
    // The catch takes every exception, so the line dialog still opens when the look-up fails, just
    // without a price hint.
    try {
        auto lastCall = StockApi(*c).lastReceipt(itemId, LastReceiptOf{.supplierId = supplierId});
        co_return co_await std::move(lastCall);
    } catch (...) {
        co_return std::nullopt;
    }
}

// The widget has no parent until it is added to a layout. Its layout is a QVBoxLayout, which
// _redraw() relies on when it casts it to add a stretch.
QWidget* column(int spacing) {
    auto* w = new QWidget;
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return w;
}

// "нет" of the order or of the line, or the quantity.
QString qtyOrNone(const std::optional<QString>& qty, const MenuTexts& t) {
    return qty ? numberText(*qty) : t.none();
}

} // namespace

// Builds the frame and starts the first load. The load is spawned last because its answer ends in
// _redraw(), which needs the stack and the loading note. Until a receipt arrives the note is what
// the stack shows.
GoodsReceiptScreen::GoodsReceiptScreen(BusinessController& business, Params params, QWidget* parent)
    : AppScreen(business, parent), _params(std::move(params)) {
    setObjectName(u"goodsReceipt-"_s + _params.goodsReceiptId);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // An embedded receipt gets no title bar and no back button; that button closes the window the
    // screen stands in.
    if (!_params.embedded) {
        auto* back = new TabroButton({.action = [this] { closeWindowOf(this); },
                                      .glyph = TabroIcon::named(u"arrow_back"),
                                      .kind = TabroButtonKind::row,
                                      .compact = true,
                                      .key = u"receiptBack"_s});
        back->setObjectName(u"receiptBack"_s);
        auto* bar = new TitledBar({}, {}, back, u"receiptTitle"_s);
        // The number is copied into the binding, so the title can be worded again in another
        // language without going back to the params. An order without a number gives an empty one.
        boundTexts(this).text(bar->title(), [number = _params.order.number.value_or(QString())](const Strings& s) {
            return s.menu().receiptTitle(number);
        });
        layout->addWidget(bar);
    }
    _stack = new QStackedWidget(this);
    layout->addWidget(_stack, 1);
    _loadingNote = emptyNote(texts(this).loadingReceipt(), u"loadingReceipt"_s);
    if (auto* note = _loadingNote->findChild<QLabel*>())
        boundTexts(this).text(note, &MenuTexts::loadingReceipt);
    _stack->addWidget(_loadingNote);
    spawn(_load(), u"goods receipt load"_s);
}

// Made at first use and then kept, so all times on this screen are in the timezone of the branch
// that was current at that moment, even if another branch is chosen later. Without a branch the
// clock gets no timezone.
const BranchClock& GoodsReceiptScreen::_clock() {
    if (!_clockMade) {
        const std::optional<Branch>& branch = controller().currentBranch();
        _clockMade.emplace(branch ? branch->timezone : std::nullopt);
    }
    return *_clockMade;
}

// The same medium width gives a table when embedded and cards in a window of its own.
bool GoodsReceiptScreen::wide() const {
    // Inside another card the receipt takes its table from a medium width.
    if (_params.embedded)
        return widthClass() != WidthClass::narrow;
    return widthClass() == WidthClass::wide;
}

// One place decides both the badge's tone and whether lines can be edited. DRAFT and CHECKING are
// the statuses marked editable; a status not named here, CANCELLED among them, gets the neutral
// look.
GoodsReceiptScreen::StatusLook GoodsReceiptScreen::statusLook(const QString& status) {
    if (status == u"DRAFT" || status == u"CHECKING")
        return {.tone = TabroStatus::attention, .editable = true};
    if (status == u"READY_TO_POST")
        return {.tone = TabroStatus::info};
    if (status == u"POSTED")
        return {.tone = TabroStatus::success};
    return {.tone = TabroStatus::neutral};
}

// Only a surplus counts as a difference: 12 received of 10 ordered gives a text for 2, while 8 of
// 10 gives -2 and therefore nothing. A missing quantity or one that is not a decimal gives nothing
// too.
std::optional<QString> GoodsReceiptScreen::_difference(const GoodsReceiptLine& line) {
    if (!line.orderedQty || !line.receivedQty)
        return std::nullopt;
    try {
        const QString d = decSub(*line.receivedQty, *line.orderedQty);
        if (!receiptQtyPositive(d))
            return std::nullopt;
        return numberText(d, true);
    } catch (const DecimalFormatError&) {
        return std::nullopt;
    }
}

// The order of the keys is the order of the buttons, and _actions() has to know each key given
// here. With all rights, CHECKING gives readyReceipt, backReceipt and cancelReceipt; POSTED with a
// stock document gives receiptDocument alone.
QStringList GoodsReceiptScreen::actionKeys(const GoodsReceiptRecord& receipt, BusinessController& business) {
    const QString& s = receipt.status();
    const bool draft = PurchaseApi::canDraftGoodsReceipt(business);
    QStringList keys;
    if (s == u"DRAFT" && draft)
        keys << u"checkReceipt"_s;
    // Readiness asks for the "receipt/post" action and not for the right to draft, so someone who
    // may only draft can send a receipt to checking but not past it.
    if (s == u"CHECKING" && RightsTable::allowsAction(business, u"receipt/post"_s))
        keys << u"readyReceipt"_s;
    if (s == u"READY_TO_POST" && PurchaseApi::canPostGoodsReceipt(business))
        keys << u"postReceipt"_s;
    if ((s == u"CHECKING" || s == u"READY_TO_POST") && draft)
        keys << u"backReceipt"_s;
    if (s != u"POSTED" && s != u"CANCELLED" && draft)
        keys << u"cancelReceipt"_s;
    // The link to the stock document depends neither on status nor on rights, only on there being
    // a document.
    if (receipt.stockDocumentId)
        keys << u"receiptDocument"_s;
    return keys;
}

// ---- Loads and steps ---------------------------------------------------------------------------

QCoro::Task<void> GoodsReceiptScreen::_load() {
    // Serves the first load and every reload, among them those asked for by guard() and by the
    // line dialog.
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = _params.goodsReceiptId;
        auto loadCall = guard(this, [c, id] { return fetchReceipt(c, id); });
        const std::optional<GoodsReceiptRecord> loaded = co_await ticket.step(loadCall);
        // Without an answer nothing is touched: a receipt already on screen stays, and a first
        // load leaves the loading note.
        if (!loaded)
            co_return;
        // The flag is worked out before _take() stores the answer. It is false on the first load,
        // which the host need not hear of, and true on a reload, which may bring something the
        // host has not seen.
        _take(*loaded, _receipt.has_value());
    });
}

void GoodsReceiptScreen::_take(const GoodsReceiptRecord& answer, bool tell) {
    _receipt = answer;
    // Writes into the shared record instead of pointing _editBase at a new one. The open line
    // dialog holds the same pointer, so its next save is built from this answer; a new pointer
    // would leave it with the old version.
    if (_editBase)
        *_editBase = answer;
    _redraw();
    // Last: the host may reload around the screen.
    if (tell && _params.onChanged)
        _params.onChanged();
}

// Runs a step from start to finish: a first try, a reason and a second try if the server wants
// one, then the new receipt, the message and the news to others. A press while another step or a
// cancel runs is dropped.
void GoodsReceiptScreen::_step(const QString& step, const QString& done) {
    if (_busy)
        return;
    _busy = true;
    apply();
    calls().run(kStep, [this, step, done](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = _params.goodsReceiptId;
        // The reload handed to guard() is tied to the life of this screen, since it can be called
        // for after a wait.
        const PageRefresh refresh = whileOwnerLives(this, [this] { return _load(); });
        auto firstCall = guard(this, [c, id, step] { return tryStep(c, id, step); }, refresh);
        const std::optional<FirstTry> first = co_await ticket.step(firstCall);
        std::optional<GoodsReceiptRecord> answer;
        // Three ways on from the first try: an answer is taken as it is, a note leads to the
        // question, and an empty result means guard() has dealt with a failure and nothing
        // follows.
        if (first && first->answer) {
            answer = first->answer;
        } else if (first && first->reasonNote) {
            auto askCall = askReason(this, {.title = texts(this).confirmReceipt(), .note = first->reasonNote});
            const std::optional<QString> reason = co_await ticket.step(askCall);
            if (reason) {
                // The step is written out as "ready" because tryStep() gives a note for that step
                // alone. The second try uses sendStep() directly, so a further refusal ends in
                // guard() and does not ask for another reason.
                auto againCall = guard(this, [c, id, r = *reason] { return sendStep(c, id, u"ready"_s, r); }, refresh);
                answer = co_await ticket.step(againCall);
            }
        }
        // Cleared before _take(), and also when there is no answer. _take() rebuilds the buttons
        // and ends in apply(); with the flag still set the new buttons would be left without
        // actions.
        _busy = false;
        apply();
        if (!answer)
            co_return;
        // Told false, because the host is called below, once the message is shown and the change
        // announced. Telling it here as well would make it reload twice.
        _take(*answer, false);
        showInfo(this, done);
        _told();
        if (_params.onChanged)
            _params.onChanged();
    });
}

// Posting is asked about first and then runs as an ordinary step. The question has its own call
// key and does not set _busy; _step() checks the flag again when the answer comes.
void GoodsReceiptScreen::_post() {
    if (_busy)
        return;
    calls().run(u"confirmPost"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const MenuTexts& t = texts(this);
        auto confirmCall = confirmKeyed(this, u"postReceiptDialog"_s, t.postReceiptQuestion(), t.postReceiptText(),
                                        TabroStrings::of(this).back(), t.post(), u"confirmPostReceipt"_s);
        const bool confirmed = co_await ticket.step(confirmCall);
        // Declining ends here with nothing sent. The message is looked up anew, as the question
        // may have stood open through a change of language.
        if (confirmed)
            _step(u"post"_s, texts(this).receiptPosted());
    });
}

void GoodsReceiptScreen::_cancel() {
    if (_busy)
        return;
    // No step starts while a cancel runs, its question included.
    _busy = true;
    apply();
    calls().run(kStep, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = _params.goodsReceiptId;
        // Where the business does not demand reasons the question is marked optional. A result
        // without a value means the question was left, which is different from an empty reason.
        auto askCall = askReason(this, {.title = texts(this).cancelReceipt(), .optional = !c->stockReasonRequired()});
        const std::optional<QString> reason = co_await ticket.step(askCall);
        std::optional<GoodsReceiptRecord> answer;
        if (reason) {
            auto cancelCall = guard(this, [c, id, r = *reason] { return sendStep(c, id, u"cancel"_s, r); });
            answer = co_await ticket.step(cancelCall);
        }
        // Reached whether the cancel was sent, refused or given up at the question, so the buttons
        // come back in each case.
        _busy = false;
        apply();
        if (!answer)
            co_return;
        _take(*answer, false);
        _told();
        if (_params.onChanged)
            _params.onChanged();
    });
}

// Announces a change of the supply under its purchase order's id, not the receipt's. It reads the
// stored receipt, so it has to run after _take(): a receipt just posted then names its supplier as
// owner, while one just sent to checking gives an empty owner.
void GoodsReceiptScreen::_told() {
    // Only a posted receipt puts the goods on the supplier's account.
    if (_receipt)
        RecordChanges::of(controller()).announce(
            {.kind = RecordKind::supply,
             .id = _receipt->receipt.purchaseOrderId,
             .owner = _receipt->status() == u"POSTED" ? _receipt->supplierId.value_or(QString()) : QString(),
             .source = this});
}

// Looks up the last receipt of the item, opens the line dialog and takes what it saved. The line
// is passed by value because an answer arriving meanwhile replaces the list it came from.
QCoro::Task<void> GoodsReceiptScreen::_edit(GoodsReceiptLine line) {
    // The status is checked at the tap as well as when the rows are drawn, since the receipt may
    // have moved on in between.
    if (!_receipt || !statusLook(_receipt->status()).editable)
        return doneTask();
    return calls().runAwaited(kEdit, [this, line](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The supplier goes into the look-up, so the price hint is asked for this item from this
        // receipt's supplier.
        auto lastCall = lastReceiptQuietly(c, line.itemId, _receipt->supplierId);
        const std::optional<ItemLastReceipt> last = co_await ticket.step(lastCall);
        // Each opening starts from the receipt as last loaded.
        _editBase = std::make_shared<GoodsReceiptRecord>(*_receipt);
        const PageRefresh reload = whileOwnerLives(this, [this] { return _load(); });
        // The dialog gets the shared record, not a copy. Its reload runs _load(), which reaches
        // _take() and refreshes that record before the dialog reports the conflict.
        auto dialogCall = receiptLineDialog(this, {.business = c,
                                                   .receipt = _editBase,
                                                   .line = line,
                                                   .lastReceipt = last,
                                                   .refresh = reload,
                                                   .reload = reload});
        const std::optional<GoodsReceiptRecord> saved = co_await ticket.step(dialogCall);
        // From here on no dialog reads the record, so later answers are no longer copied into it.
        _editBase.reset();
        if (!saved)
            co_return;
        // A saved line redraws this screen and shows a message; the host callback and the
        // announcement belong to the steps.
        _take(*saved, false);
        showInfo(this, Strings::of(this).finance().saved());
    });
}

// ---- Drawing -----------------------------------------------------------------------------------

void GoodsReceiptScreen::apply() {
    // While a step runs each button gets an empty action, and afterwards the one kept beside it.
    // The button for the stock document is not in this list, so it goes on working during a step.
    for (const auto& [button, run] : _stepButtons)
        button->setAction(_busy ? std::function<void()>() : run);
}

void GoodsReceiptScreen::widthChanged(WidthClass) {
    // A resize rebuilds the content only when it crosses between table and cards, measured against
    // the layout last drawn.
    if (_receipt && _shownWide != wide())
        _redraw();
}

void GoodsReceiptScreen::_redraw() {
    if (!_receipt) {
        _stack->setCurrentWidget(_loadingNote);
        return;
    }
    // Made anew for each answer: every part shows the receipt as it now is. Its texts and colours
    // are bound, so a change of language or theme re-words and re-colours it in place.
    _shownWide = wide();
    // Emptied before _actions() fills it again. The old entries point to buttons in the content
    // that is about to be deleted, and apply() below would otherwise reach them.
    _stepButtons.clear();
    QWidget* head = _head();
    QWidget* actions = _actions();
    QWidget* lines = _lines();
    auto* top = column(12);
    top->layout()->addWidget(head);
    // _actions() gives null when there is neither a button nor a note, and then no empty gap is
    // left under the head.
    if (actions)
        top->layout()->addWidget(actions);
    QWidget* content = nullptr;
    if (_params.embedded) {
        content = new CardBody({.sections = {top, lines}, .listKey = u"goodsReceipt"_s});
    } else {
        auto* inner = column(16);
        followStockPagePadding(inner->layout(), this);
        inner->layout()->addWidget(top);
        inner->layout()->addWidget(lines);
        // Takes up the spare height, so a short receipt stays at the top and is not spread over
        // the page.
        static_cast<QVBoxLayout*>(inner->layout())->addStretch(1);
        auto* scroll = new QScrollArea;
        scroll->setObjectName(u"goodsReceipt"_s);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        // The content is resized to the width of the view, so texts wrap and nothing scrolls
        // sideways.
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(inner);
        content = scroll;
    }
    // The place is read from the old content before it is removed. Which cast fits depends on
    // whether the screen is embedded; on the first draw there is no old content and it stays 0.
    int scrolled = 0;
    if (auto* old = qobject_cast<QScrollArea*>(_content))
        scrolled = old->verticalScrollBar()->value();
    else if (auto* oldBody = qobject_cast<CardBody*>(_content))
        scrolled = oldBody->scroll()->verticalScrollBar()->value();
    // removeWidget() takes the page out of the stack but does not delete it. deleteLater() waits
    // for the event loop, so a handler of an old widget that is still running can finish first.
    if (_content) {
        _stack->removeWidget(_content);
        _content->deleteLater();
    }
    _content = content;
    _stack->addWidget(content);
    _stack->setCurrentWidget(content);
    // A redraw after a step or a save keeps the place the user was looking at.
    QScrollArea* scroll = _params.embedded ? static_cast<CardBody*>(content)->scroll() : static_cast<QScrollArea*>(content);
    // New content has no scroll range until it is laid out, and a value set now would be cut to 0.
    // The timer sets it after that, and with the scroll area as context it is dropped if another
    // redraw has deleted that area.
    QTimer::singleShot(0, scroll, [scroll, scrolled] { scroll->verticalScrollBar()->setValue(scrolled); });
    // New buttons are made with their actions on. If a resize redraws during a step, this takes
    // the actions off again.
    apply();
}

// The caption follows the language through its binding; the value is fixed text and changes with
// the next redraw.
QWidget* GoodsReceiptScreen::_fact(TextOf label, const QString& value) {
    auto* fact = column(2);
    QLabel* caption = themedLabel({}, 12, 400, mutedInk);
    caption->setWordWrap(true);
    boundTexts(this).text(caption, std::move(label));
    QLabel* shown = themedLabel(value, 14, 500, textInk);
    shown->setWordWrap(true);
    fact->layout()->addWidget(caption);
    fact->layout()->addWidget(shown);
    return fact;
}

QWidget* GoodsReceiptScreen::_head() {
    const MenuTexts& t = texts(this);
    BoundTexts& bound = boundTexts(this);
    const GoodsReceiptRecord& r = *_receipt;
    const bool wideNow = wide();
    // facts and captions are matched by position in the loop below, so a fact added to one list
    // needs its caption at the same place in the other.
    std::vector<std::pair<QString, QString>> facts{
        {u"factSupplier"_s, r.supplierName.value_or(_params.order.supplierName.value_or(QString()))},
        {u"factWarehouse"_s, _params.order.warehouseName.value_or(QString())},
        {u"factAcceptedAt"_s, r.occurredAt ? _clock().format(*r.occurredAt) : QString()}};
    std::vector<TextOf> captions{&MenuTexts::supplierLabel, &MenuTexts::warehouseLabel, &MenuTexts::acceptedAt};
    // The posting time and the two reasons are appended only when the receipt has them, so an
    // ordinary draft shows three facts.
    if (r.postedAt) {
        facts.emplace_back(u"factPostedAt"_s, _clock().format(*r.postedAt));
        captions.emplace_back(&MenuTexts::postedAt);
    }
    if (r.readyReason) {
        facts.emplace_back(u"factReadyReason"_s, *r.readyReason);
        captions.emplace_back(&MenuTexts::readyReason);
    }
    if (r.cancelReason) {
        facts.emplace_back(u"factCancelReason"_s, *r.cancelReason);
        captions.emplace_back(&MenuTexts::cancelReason);
    }
    auto* body = new QWidget;
    QLayout* layout = nullptr;
    if (wideNow) {
        layout = new WrapLayout(body, 16);
    } else {
        layout = new QVBoxLayout(body);
        layout->setSpacing(10);
    }
    layout->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < facts.size(); ++i) {
        QWidget* fact = _fact(captions[i], facts[i].second);
        fact->setObjectName(facts[i].first);
        // One width for all facts lines them up in columns when they wrap. In the narrow layout
        // they stand one under another at the full width.
        if (wideNow)
            fact->setFixedWidth(300);
        layout->addWidget(fact);
    }
    auto* badge = new StatusBadge(statusLook(r.status()).tone, t.receiptStatus(r.status()));
    badge->setObjectName(u"receiptStatus"_s);
    // The status is copied, not reached through r: r refers to the stored receipt, which the next
    // answer overwrites while this binding may still be in use.
    bound.text(badge->label(), [status = r.status()](const Strings& s) { return s.menu().receiptStatus(status); });
    auto* panel = new TabroPanel({.title = t.receiptHead(), .trailing = badge, .child = body});
    panel->setObjectName(u"receiptHead"_s);
    bound.text(panel, &MenuTexts::receiptHead);
    return panel;
}

// Draws a button for each key from actionKeys() and, under them, the note the texts have for this
// status. Either part may be missing.
QWidget* GoodsReceiptScreen::_actions() {
    const MenuTexts& t = texts(this);
    BoundTexts& bound = boundTexts(this);
    const GoodsReceiptRecord& r = *_receipt;
    const QStringList keys = actionKeys(r, controller());
    const std::optional<QString> note = t.receiptNote(r.status());
    if (keys.isEmpty() && !note)
        return nullptr;
    auto* box = column(8);
    if (!keys.isEmpty()) {
        auto* row = new QWidget;
        row->setObjectName(u"receiptActions"_s);
        auto* wrap = new WrapLayout(row, 8);
        wrap->setContentsMargins(0, 0, 0, 0);
        // Each step button is also recorded with its action, so that apply() can take the action
        // off and put it back. The button receives a copy first, and only then is the original
        // moved into the list.
        const auto button = [&](const QString& key, QString (MenuTexts::*label)() const, TabroButtonKind kind,
                                TabroIcon icon, std::function<void()> run, bool step) {
            auto* b = new TabroButton({.action = run, .glyph = icon, .kind = kind, .compact = true, .key = key});
            b->setObjectName(key);
            bound.text(b, label);
            wrap->addWidget(b);
            if (step)
                _stepButtons.emplace_back(b, std::move(run));
        };
        for (const QString& key : keys) {
            if (key == u"checkReceipt")
                button(key, &MenuTexts::sendToCheck, TabroButtonKind::main, TabroIcon::named(u"checklist"),
                       [this] { _step(u"check"_s, texts(this).onCheck()); }, true);
            else if (key == u"readyReceipt")
                button(key, &MenuTexts::readyToPost, TabroButtonKind::main, TabroIcon::named(u"task_alt"),
                       [this] { _step(u"ready"_s, texts(this).receiptReady()); }, true);
            else if (key == u"postReceipt")
                button(key, &MenuTexts::post, TabroButtonKind::main, TabroIcon::named(u"check"), [this] { _post(); }, true);
            else if (key == u"backReceipt")
                button(key, &MenuTexts::stepBack, TabroButtonKind::secondary, {},
                       [this] { _step(u"return"_s, texts(this).steppedBack()); }, true);
            else if (key == u"cancelReceipt")
                button(key, &MenuTexts::cancelAction, TabroButtonKind::secondary, {}, [this] { _cancel(); }, true);
            else if (key == u"receiptDocument")
                button(key, &MenuTexts::stockIncome, TabroButtonKind::secondary, TabroIcon::named(u"receipt_long"),
                       [this] {
                           // Reads the stored receipt at the press and not at the drawing, so it
                           // opens the document the receipt has now.
                           if (_receipt && _receipt->stockDocumentId)
                               pushWindowPage(this, new DocumentScreen(controller(), *_receipt->stockDocumentId));
                       },
                       false);
        }
        box->layout()->addWidget(row);
    }
    if (note) {
        QLabel* noteLabel = themedLabel({}, 13, 400, mutedInk, u"receiptNote"_s);
        noteLabel->setWordWrap(true);
        // Whether there is a note was settled when the box was drawn. Should the texts of another
        // language have none for this status, the label becomes empty.
        bound.text(noteLabel, [status = r.status()](const Strings& s) { return s.menu().receiptNote(status).value_or(QString()); });
        box->layout()->addWidget(noteLabel);
    }
    return box;
}

// Draws the same lines as a table when wide and as cards otherwise. Both copy the lines into their
// bindings, because these run again on a change of language, when the stored receipt may already
// be another one.
QWidget* GoodsReceiptScreen::_lines() {
    const MenuTexts& t = texts(this);
    BoundTexts& bound = boundTexts(this);
    const GoodsReceiptRecord& r = *_receipt;
    const bool editable = statusLook(r.status()).editable;
    // A line that cannot be edited gets an empty function and so no tap action. The line is copied
    // into the action. Only the status counts here; the right to draft is checked by the dialog
    // before it allows a save.
    const auto tapOf = [this, editable](const GoodsReceiptLine& line) -> std::function<void()> {
        if (!editable)
            return {};
        return [this, line] { spawn(_edit(line), u"receipt line"_s); };
    };
    if (wide()) {
        auto* table = new TabroTable({.fitRows = true});
        table->setObjectName(u"receiptLinesTable"_s);
        // Builds all rows from the copied lines, with words and colours already worked out. That
        // is why a change of either language or theme has to run it again.
        const auto setLines = [table, lines = r.lines, tapOf](const Strings& s) {
            const MenuTexts& t = s.menu();
            const TabroTheme& th = TabroTheme::of(table);
            const QColor muted = th.neutrals.muted;
            const QColor attention = th.attention.foreground;
            std::vector<TabroTableRow> rows;
            for (const GoodsReceiptLine& line : lines) {
                TabroTableRow row;
                row.key = u"receiptLine-"_s + line.lineNo;
                row.onTap = tapOf(line);
                const std::optional<QString> difference = _difference(line);
                // A missing date is flagged only where goods came in: a tracked line with 0
                // received shows the plain "none" text. The form asks for a date under the same
                // condition.
                const bool tracked = line.trackExpiry && receiptQtyPositive(line.receivedQty);
                // Cells, styles and columns go by the same seven positions: item, ordered,
                // brought, rejected, difference, price, expiry. A column added or moved has to
                // change in all three, along with the numbered styles below.
                row.cells = {line.productName,
                             qtyOrNone(line.orderedQty, t),
                             qtyOrNone(line.receivedQty, t),
                             receiptQtyPositive(line.rejectedQty) ? numberText(*line.rejectedQty) : QString(),
                             difference.value_or(t.none()),
                             line.unitPrice ? tenge(*line.unitPrice) : money(std::nullopt),
                             line.expiryDate ? dateText(*line.expiryDate) : tracked ? t.needExpiryShort() : t.none()};
                row.styles.resize(7);
                // The small text under the item name: how the unit goes into stock, followed by
                // the reject reason when there is one.
                QStringList below{t.toStock(line.purchaseUnit, line.itemName)};
                if (line.rejectReason)
                    below << t.rejectOf(*line.rejectReason);
                row.styles[0] = {.weight = 600, .detail = below.join(u" · "_s)};
                row.styles[2].weight = 600;
                if (difference)
                    row.styles[4] = {.weight = 600, .color = attention};
                else
                    row.styles[4].color = muted;
                row.styles[5].shrink = true;
                if (!line.expiryDate && tracked)
                    row.styles[6] = {.weight = 600, .color = attention};
                else if (!line.expiryDate)
                    row.styles[6].color = muted;
                rows.push_back(std::move(row));
            }
            // The shares add up to 8.9, of which the item column has 2.6, about 29 percent, as it
            // holds the longest text.
            table->setParams({.columns = {{.caption = t.item(), .share = 2.6},
                                          {.caption = t.ordered(), .share = 1, .numeric = true},
                                          {.caption = t.brought(), .share = 1, .numeric = true},
                                          {.caption = t.rejected(), .share = 1, .numeric = true},
                                          {.caption = t.difference(), .share = 1.1, .numeric = true},
                                          {.caption = t.priceColumn(), .share = 1, .numeric = true},
                                          {.caption = t.expiry(), .share = 1.2}},
                              .rows = std::move(rows),
                              .fitRows = true});
        };
        bound.bind(table, setLines);
        // The colours inside the rows are plain values taken from the theme, so the rows are
        // filled again when it changes; the language binding above does not cover that.
        restyleOnTheme(table, [table, setLines](const TabroTheme&) { setLines(Strings::of(table)); });
        auto* panel = new TabroPanel({.title = t.receiptLinesTitle(), .child = table});
        panel->setObjectName(u"receiptLines"_s);
        bound.text(panel, &MenuTexts::receiptLinesTitle);
        return panel;
    }
    auto* list = column(8);
    list->setObjectName(u"receiptLines"_s);
    QLabel* title = themedLabel({}, 16, 600, textInk, u"receiptLinesTitle"_s);
    title->setWordWrap(true);
    bound.text(title, &MenuTexts::receiptLinesTitle);
    list->layout()->addWidget(title);
    auto* cardColumn = new TabroCardColumn;
    cardColumn->setObjectName(u"receiptLineCards"_s);
    // Cards name their inks by role and not by colour, so this needs the language binding alone
    // and no refill for the theme.
    bound.bind(cardColumn, [cardColumn, lines = r.lines, tapOf](const Strings& s) {
        const MenuTexts& t = s.menu();
        std::vector<TabroCardValues> cards;
        for (const GoodsReceiptLine& line : lines) {
            const QString key = u"receiptLine-"_s + line.lineNo;
            const std::optional<QString> difference = _difference(line);
            // The last line of a card starts with the price, present or not, and then takes on the
            // rejected quantity and the expiry as they apply.
            QStringList parts{t.priceIs(line.unitPrice ? tenge(*line.unitPrice) : money(std::nullopt))};
            if (receiptQtyPositive(line.rejectedQty))
                parts << t.rejectedQty(numberText(*line.rejectedQty));
            if (line.expiryDate)
                parts << t.goodUntil(dateText(*line.expiryDate));
            else if (line.trackExpiry)
                parts << t.needExpiry();
            const auto fact = [&](const QString& name, const QString& label, const QString& value, TabroCardInk ink) {
                return std::vector<TabroCardText>{
                    {.key = key + u"-"_s + name + u"Label"_s, .text = label, .size = 11},
                    {.key = key + u"-"_s + name, .text = value, .size = 13, .weight = 600, .ink = ink}};
            };
            TabroCardLine facts;
            // The three pairs are flattened into one card line of six texts, label before value.
            // Only a surplus is drawn in the attention ink; a difference of none is muted.
            for (auto f : {fact(u"ordered"_s, t.ordered(), qtyOrNone(line.orderedQty, t), TabroCardInk::text),
                           fact(u"brought"_s, t.brought(), qtyOrNone(line.receivedQty, t), TabroCardInk::text),
                           fact(u"difference"_s, t.difference(), difference.value_or(t.none()),
                                difference ? TabroCardInk::attention : TabroCardInk::muted)})
                facts.texts.insert(facts.texts.end(), f.begin(), f.end());
            facts.gapBefore = 6;
            cards.push_back(TabroCardValues{
                .key = key,
                .lines = {TabroCardLine{.texts = {{.key = key + u"-name"_s, .text = line.productName, .size = 14,
                                                   .weight = 600, .ink = TabroCardInk::text}}},
                          TabroCardLine{.texts = {{.key = key + u"-toStock"_s,
                                                   .text = t.toStock(line.purchaseUnit, line.itemName)}}},
                          facts,
                          TabroCardLine{.texts = {{.key = key + u"-more"_s, .text = parts.join(u" · "_s)}},
                                        .gapBefore = 6}},
                .onTap = tapOf(line)});
        }
        cardColumn->setCards(std::move(cards));
    });
    list->layout()->addWidget(cardColumn);
    return list;
}

#include "moc_goods_receipt_screen.cpp"
