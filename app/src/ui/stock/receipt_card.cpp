/*
 * Keeps an editable stock receipt in step with its draft on the server, posts it, or sends it as a
 * correction of an existing document. Head fields, dates and lines together make a ReceiptBody,
 * and comparing it with the chain's savedBody tells whether there is something to save. _queueSave
 * hands edits to the draft chain, which creates, updates or cancels the draft and goes round again
 * for edits made meanwhile. Posting flushes that chain first and goes on only when the draft
 * matches the card; a correction bypasses the chain. Code that waits finds its line again by id,
 * since indexes shift.
 */
#include "ui/stock/receipt_card.h"

#include "api/api_exception.h"
#include "api/uuid.h"
#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/common/record_changes.h"
#include "state/common/rights_table.h"
#include "state/menu/recipe_api.h"
#include "state/purchase/purchase_api.h"
#include "state/purchase/supplier_debts_api.h"
#include "state/stock/stock_api.h"
#include "ui/common/card_parts.h"
#include "ui/common/error_message.h"
#include "ui/common/message_area.h"
#include "ui/common/value_texts.h"
#include "ui/common/wrap_layout.h"
#include "ui/stock/document_screen.h"
#include "ui/stock/item_picker.h"
#include "ui/stock/stock_common.h"
#include "widgets/controls.h"
#include "widgets/date_time_pickers.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// ---- The card -----------------------------------------------------------------------------------

namespace {
// Without a current branch there is no zone to give, and the card's clock is built from an empty
// value.
std::optional<QString> zoneOf(BusinessController& c) {
    const std::optional<Branch>& branch = c.currentBranch();
    return branch ? branch->timezone : std::nullopt;
}
const QString kSave = u"save"_s;

// A flush that ended without its answer (the card gone, a newer flush) did not flush.
QCoro::Task<bool> flushedOrNot(QCoro::Task<std::optional<bool>> flushCall) {
    const std::optional<bool> flushed = co_await std::move(flushCall);
    co_return flushed.value_or(false);
}

} // namespace

// The order matters: the fields are filled from the source document first, then savedBody is
// taken, and the rows and head are drawn last. A correction source wins over a draft when both are
// given.
ReceiptCard::ReceiptCard(BusinessController& controller, ReceiptCardParams params, QWidget* parent)
    : AppScreen(controller, parent), _p(std::move(params)), _clock(zoneOf(controller)) {
    setObjectName(u"receiptCard"_s);
    // The id under which a new supplier is created. It stays the same until a creation succeeds,
    // so a second try after a failure carries the same id.
    _head.supplierOperation = uuidV7();
    _when = _clock.now();
    _searchTimer.setSingleShot(true);
    // The directory is asked once typing has rested for 250 ms, because _supplierEdited restarts
    // this timer on every edit.
    _searchTimer.setInterval(250);
    connect(&_searchTimer, &QTimer::timeout, this, [this] {
        if (_head.supplier)
            _search(_head.supplier->text().trimmed());
    });
    _build();
    const std::optional<StockDocument>& source = _p.fixOf ? _p.fixOf : _p.draft;
    if (source) {
        _chain.draft = _p.draft;
        _fill(*source);
        // A correction without an invoice date takes the arrival day in the branch's zone. This
        // happens before savedBody is taken, so the default does not count as an edit.
        if (_fix() && !_invoiceDate)
            _invoiceDate = _clock.of(_when).date();
        // Read back from the card and not from the document, so that whatever filling the fields
        // changes in form does not make a freshly opened card dirty.
        _chain.savedBody = body();
    }
    _rebuildRows();
    _refreshHead();
    _refreshDates();
    _refreshLines();
}

ReceiptCard::~ReceiptCard() {
    // Focus moves while the children go; the card no longer listens by then.
    disconnect(_focusWatch);
}

const StockTexts& ReceiptCard::_t() const {
    return Strings::of(this).stock();
}

// A draft needs the drafting right alone; a correction needs the posting right as well.
bool ReceiptCard::_editable() const {
    StockApi api(controller());
    return api.canDraftReceipt() && (!_fix() || api.canPostReceipt());
}

bool ReceiptCard::_mayPost() const {
    return RightsTable::allowsAction(controller(), u"receipt/post"_s);
}

bool ReceiptCard::_buys() const {
    return PurchaseApi::canListSuppliers(controller());
}

// Dates are left out on purpose of the test: a new card where only the arrival or invoice day was
// changed still counts as untouched.
bool ReceiptCard::_touched() const {
    return !_lines.isEmpty() || !_head.supplier->text().trimmed().isEmpty() ||
           !_head.number->text().trimmed().isEmpty() || !_head.comment->text().trimmed().isEmpty();
}

// False for a card without lines, so callers that need at least one line test for that separately.
bool ReceiptCard::_incomplete() const {
    return std::any_of(_lines.begin(), _lines.end(), [](const ReceiptLine& l) { return !l.whole(); });
}

bool ReceiptCard::_hasWhole() const {
    return std::any_of(_lines.begin(), _lines.end(), [](const ReceiptLine& l) { return l.whole(); });
}

// Before the first draft exists, anything typed counts. Afterwards the body is compared, and an
// empty savedBody differs from every body. Incomplete lines are asked about separately, because a
// body can come out without lines while the card still has some.
bool ReceiptCard::_unsaved() const {
    if (!_chain.draft)
        return _touched();
    return body() != _chain.savedBody || _incomplete();
}

// The reason of a correction is not part of the body, so it has to be checked on its own.
bool ReceiptCard::dirty() const {
    if (_fix())
        return body() != _chain.savedBody || !_reason->text().trimmed().isEmpty();
    return _unsaved();
}

// Allows five minutes of clock difference: at 12:00 an arrival of 12:04 passes and one of 12:06 is
// held back by _saveReceipt. An arrival that follows the clock is not tested.
bool ReceiptCard::_future() const {
    return !_followNow && _when > QDateTime::currentDateTimeUtc().addSecs(300);
}

// The lines stand in columns under one head on a wide page, each as a block of its own below.
bool ReceiptCard::_wide() const {
    return widthClass() == WidthClass::wide;
}

// The first matching state wins, so a running save hides the others. Incomplete lines are named
// only after a save was tried, so a line still being typed does not complain.
QString ReceiptCard::stateLine() const {
    const StockTexts& t = _t();
    if (saving())
        return t.rcStateSaving();
    if (_tried && _incomplete())
        return t.rcStateIncomplete();
    if (!_mayPost())
        return t.rcNoPostRight();
    if (!_chain.draft)
        return _touched() ? t.rcStateUnsaved() : t.rcStateNew();
    return _unsaved() ? t.rcStateUnsaved() : t.rcStateSaved();
}

// ---- Lines --------------------------------------------------------------------------------------

void ReceiptCard::addLine(const InventoryItem& item) {
    // _lines, _lineIds and _rows run in parallel: the same index means the same line in all three,
    // so they must grow together before the row is built.
    ReceiptLine line;
    line.item = item;
    line.unit = receiptUnitOf(item);
    line.expiry = shelfLifeExpiry(item, _when, _clock);
    _lines << line;
    _lineIds << _nextLineId++;
    _rows.push_back(std::make_unique<Row>());
    _linesBlock.rowsLayout->addWidget(_rowOf(int(_lines.size()) - 1));
    _refreshLines();
    _report();
    const int id = _lineIds.last();
    // Focus waits for the next pass of the event loop, when the new row is in place. The line is
    // found by id, because it may have been removed or moved by then.
    QTimer::singleShot(0, this, [this, id] {
        const int i = _indexOf(id);
        if (i >= 0)
            _rows[i]->qty->setFocus();
    });
    _loadLine(id, true);
}

// The id goes together with the line, so a load or picker still waiting for it finds no index and
// stops.
void ReceiptCard::_removeLine(int index) {
    _lines.removeAt(index);
    _lineIds.removeAt(index);
    // The keys carry the index: the rows after it are made again under their new numbers.
    _rebuildRows();
    _changed();
}

// The last price is converted into the line's present unit, which needs the item's conversions. It
// is therefore worked out again when either the conversions or the last receipt arrives; without a
// last receipt an older hint is cleared.
void ReceiptCard::_suggest(ReceiptLine& line) {
    if (!line.last) {
        line.hint.reset();
        return;
    }
    line.hint =
        lastPriceIn(*line.last, line.unit, factorToBase(line.item.baseUnit, line.unit, _p.units, line.conversions));
}

void ReceiptCard::_loadLine(int lineId, bool last) {
    // A key per line and kind: loads of other lines go on, a later one of the same replaces it.
    const QString key = u"line-"_s + QString::number(lineId) + (last ? u"-last"_s : QString());
    // Runs in two steps: the conversions if the line has none yet, then the last receipt when
    // asked for. Each wait can outlive the line, so the index is looked up afresh after it.
    calls().run(key, [this, lineId, last](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController& c = controller();
        const QString itemId = _lines[_indexOf(lineId)].item.id;
        if (_lines[_indexOf(lineId)].conversions.isEmpty()) {
            QList<ItemConversion> conversions;
            try {
                auto conversionsCall = StockApi(c).itemConversions(itemId);
                conversions = co_await ticket.step(conversionsCall);
            } catch (const TabroFlowEnded&) {
                // The end of the flow must pass through, or the catch-all below would swallow it
                // and the code would go on with a call that is over.
                throw;
            } catch (...) {
            }
            if (_indexOf(lineId) < 0)
                co_return;
            ReceiptLine& line = _lines[_indexOf(lineId)];
            // A failed load leaves the list empty, so the next _loadLine of this line asks for the
            // conversions again.
            line.conversions = conversions;
            _suggest(line);
            _refreshLines();
        }
        if (!last)
            co_return;
        const QString typed = _head.supplier->text().trimmed();
        const std::optional<QString> used = typed.isEmpty() ? std::nullopt : std::optional<QString>(typed);
        // Remembers which supplier the price hints were asked for; an empty value stands for a
        // request across suppliers.
        _hintSupplier = used;
        std::optional<ItemLastReceipt> receipt;
        try {
            auto lastCall = StockApi(c).lastReceipt(itemId, {.supplierName = used});
            receipt = co_await ticket.step(lastCall);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
        }
        if (_indexOf(lineId) < 0)
            co_return;
        // The answer belongs to the supplier that was in the field when the request left. If the
        // name has changed since, it is dropped so that no price of another supplier is shown.
        const QString now = _head.supplier->text().trimmed();
        if ((now.isEmpty() ? std::nullopt : std::optional<QString>(now)) != used)
            co_return;
        const int i = _indexOf(lineId);
        ReceiptLine& line = _lines[i];
        line.last = receipt;
        _suggest(line);
        _refreshLines();
        // The supplier of the last receipt fills the head only if the field was empty, is not
        // being typed in, and the card is no correction. Setting _hintSupplier along with it marks
        // the hint as already belonging to that name.
        const std::optional<QString> named = receipt ? receipt->supplierName : std::nullopt;
        if (named && !used && !_head.supplier->hasFocus() && !_fix()) {
            _head.supplier->setText(*named);
            _hintSupplier = *named;
            _changed();
        } else if (line.q()) {
            _changed();
        }
    });
}

void ReceiptCard::_pickExpiry(int lineId) {
    const int i = _indexOf(lineId);
    if (i < 0)
        return;
    // The index is good only until the picker opens. Afterwards the line is looked up by id, since
    // it may have gone or moved while the picker was up.
    calls().run(u"expiry"_s, [this, lineId, i](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const QDate today = _clock.now().date();
        std::optional<QDate> current;
        if (_lines[i].expiry)
            current = QDate::fromString(*_lines[i].expiry, Qt::ISODate);
        const DayBounds days = expiryDays(today, current);
        TabroDateParams params{
            .title = _t().rcExpiryCol(), .first = days.first, .last = days.last, .initial = days.open};
        auto pickCall = showTabroDatePicker(this, params);
        const std::optional<QDate> day = co_await ticket.step(pickCall);
        if (!day || _indexOf(lineId) < 0)
            co_return;
        _lines[_indexOf(lineId)].expiry = receiptDay(*day);
        _changed();
    });
}

void ReceiptCard::_pickDay(bool invoice) {
    calls().run(u"day"_s, [this, invoice](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const QDate today = _clock.now().date();
        const QDate arrival = _clock.of(_when).date();
        // An invoice date not yet set opens the picker at the arrival day, while the bounds are
        // still worked out from today.
        const DayBounds days = arrivalDays(today, invoice ? _invoiceDate.value_or(arrival) : arrival);
        TabroDateParams params{.title = invoice ? _t().rcInvoiceDate() : _t().rcArrived(),
                               .first = days.first,
                               .last = days.last,
                               .initial = days.open};
        auto pickCall = showTabroDatePicker(this, params);
        const std::optional<QDate> day = co_await ticket.step(pickCall);
        if (!day)
            co_return;
        if (invoice) {
            setInvoiceDay(*day);
        } else {
            // Only the day changes and the time of day stays, to the minute: an arrival of 3 May
            // 14:20 moved to 1 May becomes 1 May 14:20.
            const QTime time = _clock.of(_when).time();
            setArrival(_clock.at(day->year(), day->month(), day->day(), time.hour(), time.minute()));
        }
    });
}

void ReceiptCard::_pickTime() {
    calls().run(u"time"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const QDateTime at = _clock.of(_when);
        TabroTimeParams params{.title = _t().rcArrived(),
                               .initial = QTime(at.time().hour(), at.time().minute())};
        auto pickCall = showTabroTimePicker(this, params);
        const std::optional<QTime> time = co_await ticket.step(pickCall);
        if (!time)
            co_return;
        // The day is read after the picker closes, so the chosen time joins the day the card holds
        // now.
        const QDate day = _clock.of(_when).date();
        setArrival(_clock.at(day.year(), day.month(), day.day(), time->hour(), time->minute()));
    });
}

// Setting an arrival by hand ends the following of the clock. Without clearing _followNow the next
// save would overwrite the chosen time with the present one.
void ReceiptCard::setArrival(const QDateTime& when) {
    _when = _clock.of(when);
    _followNow = false;
    _changed();
}

void ReceiptCard::setInvoiceDay(const QDate& day) {
    _invoiceDate = day;
    _changed();
}

// ---- Supplier -----------------------------------------------------------------------------------

void ReceiptCard::_supplierEdited() {
    // Suggestions are redrawn at once from the names already known, and the directory's answer
    // follows after the timer. An empty field or a missing right to list suppliers stops the
    // search before it starts.
    _refreshSuggestions();
    _searchTimer.stop();
    if (_head.supplier->text().trimmed().isEmpty() || !_buys())
        return;
    _searchTimer.start();
}

void ReceiptCard::_search(QString text) {
    calls().run(u"search"_s, [this, text](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto findCall = _head.search(ticket, &controller(), text);
        // The search yields true only for an answer that still fits the typed text, so a late or
        // failed one leaves the list as it is.
        if (co_await ticket.step(findCall))
            _refreshSuggestions();
    });
}

namespace {
// A supplier under the field: pressing it leaves the focus in the field.
TabroButton* suggestion(const QString& label, const TabroIcon& glyph, const QString& key,
                        std::function<void()> action, QWidget* parent) {
    auto* button = new TabroButton({.label = label,
                                    .action = std::move(action),
                                    .glyph = glyph,
                                    .kind = TabroButtonKind::text,
                                    .compact = true,
                                    .key = key},
                                   parent);
    // The list is offered only while the field has focus. A button that took the focus would make
    // the list vanish under the press.
    button->face()->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

void ReceiptCard::_refreshSuggestions() {
    _head.refreshSuggestions(
        _t(), _p.supplierNames, RightsTable::allowsAction(controller(), u"supplier/manage"_s),
        [this](const QString& name) { _pickSupplier(name); }, [this] { _createSupplier(); });
}

void ReceiptCard::_pickSupplier(const QString& name) {
    // The name goes in before focus is cleared, because the focus listener then works with the
    // finished name and not with the typed fragment. One of the two branches runs _changed, so a
    // pick is not handled twice.
    _head.take(name);
    if (_head.supplier->hasFocus())
        _head.supplier->clearFocus(); // the focus listener runs _changed
    else
        _changed();
    _refreshSuggestions();
}

void ReceiptCard::_createSupplier() {
    calls().run(u"supplier"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The name is kept before the wait, so that the host and the field get the text read at
        // the start even if the field changes meanwhile.
        const QString name = _head.supplier->text().trimmed();
        auto createCall = _head.createSupplier(ticket, this, &controller(),
                                               [this](std::optional<QString> e) { _setError(std::move(e)); });
        if (!co_await ticket.step(createCall))
            co_return;
        if (_p.onSupplierCreated)
            _p.onSupplierCreated(name);
        _pickSupplier(name);
    });
}

// ---- Saving -------------------------------------------------------------------------------------

ReceiptBody ReceiptCard::body() const {
    return receiptBody({.supplierName = _head.supplier->text(),
                        .externalNo = _head.number->text(),
                        .invoiceDate = _invoiceDate,
                        .occurredAt = _when,
                        .comment = _head.comment->text(),
                        .lines = _lines});
}

// The first draft waits for one complete line, so a card with just a supplier typed in creates
// nothing on the server. Corrections are not auto-saved at all.
void ReceiptCard::_queueSave() {
    if (_fix() || !StockApi(controller()).canDraftReceipt())
        return;
    if (!_chain.draft && !_hasWhole())
        return;
    if (_chain.savedBody && body() == *_chain.savedBody)
        return;
    // Two saves at once would both carry the same draft version. The running one is told to go
    // round again instead, and picks up the newest body then.
    if (saving()) {
        _chain.resave = true;
        return;
    }
    // The task is shared so that _flush and _remove can wait for the same save without starting
    // another.
    _saving = TabroSharedTask<void>::start([this] {
        return calls().runAwaited(kSave, [this](TabroCallTicket& ticket) { return _save(ticket); });
    });
}

QCoro::Task<void> ReceiptCard::_save(TabroCallTicket& ticket) {
    bool posted = false;
    auto runCall = _chain.run(ticket, this, &controller(), _p.warehouse.id,
                              {.body = [this] { return body(); },
                               .hasLines = [this] { return !_lines.isEmpty(); },
                               .starting =
                                   [this] {
                                       // Runs before the chain takes the body, so the sent arrival
                                       // time is the moment of saving as long as the user has set
                                       // none.
                                       if (_followNow)
                                           _when = _clock.now();
                                   },
                               .started =
                                   [this] {
                                       _refreshDates();
                                       _refreshBar();
                                   },
                               .posted =
                                   [this, &posted](const StockDocument& answer) {
                                       // The create call can answer with a document that is no
                                       // longer a draft. It is then handed to the host, and the
                                       // steps after the chain are skipped, which is why _saving
                                       // is cleared here too.
                                       posted = true;
                                       _saving = {};
                                       if (_p.onPosted)
                                           _p.onPosted(answer);
                                   },
                               .saved =
                                   [this](const StockDocument& answer) {
                                       if (_p.onSaved)
                                           _p.onSaved(answer);
                                   },
                               .removed =
                                   [this](const QString& id) {
                                       if (_p.onRemoved)
                                           _p.onRemoved(id);
                                   },
                               .error = [this](QString error) { _error = std::move(error); }});
    co_await ticket.step(runCall);
    if (posted)
        co_return;
    // Also reached after a failed request, since the chain reports failures through its error hook
    // and does not throw them on.
    _saving = {};
    _refreshHead();
    _refreshLines();
    _report();
}

QCoro::Task<bool> ReceiptCard::flush() {
    auto flushCall = calls().runFor(u"flush"_s, [this](TabroCallTicket& ticket) { return _flush(ticket); });
    return flushedOrNot(std::move(flushCall));
}

QCoro::Task<bool> ReceiptCard::_flush(TabroCallTicket& ticket) {
    // A field still being edited hands over its value when it loses focus, so this has to come
    // before the body is compared.
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
    // One pass of the event loop lets the work set off by the focus change finish before the save
    // is queued.
    auto tickCall = sleepFor(std::chrono::milliseconds(0));
    co_await ticket.step(tickCall);
    // An arrival that follows the clock is brought up to the present here, before _queueSave
    // decides whether the body has changed.
    if (_followNow)
        _when = _clock.now();
    _queueSave();
    // Asked again after each wait, because _saving may hold another task by then. The copy keeps
    // the awaited task alive while the member is reset.
    while (_saving.isValid() && !_saving.isDone()) {
        const TabroSharedTask<void> running = _saving;
        co_await ticket.step(running);
    }
    // True means that a draft exists, no error stands and the card equals what was saved. An edit
    // made during the last wait gives false, and so does an untouched new card, which has no
    // draft.
    if (_error || !_chain.draft)
        co_return false;
    co_return _chain.savedBody&& body() == *_chain.savedBody;
}

void ReceiptCard::_saveReceipt() {
    // From here on incomplete lines are named in the state line. The flag is set before the
    // checks, so that a refused attempt shows what is lacking.
    _tried = true;
    _refreshLines();
    if (_lines.isEmpty() || _incomplete() || _future()) {
        _refreshDates();
        return;
    }
    _busy = true;
    _refreshLines();
    calls().run(u"post"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto flushCall = _flush(ticket);
        const bool flushed = co_await ticket.step(flushCall);
        // Posting needs the server's draft to equal the card, the choice to post now and the right
        // to do so. If one is absent, the flow ends with the draft saved.
        if (flushed && _postNow && _mayPost()) {
            auto postCall = _chain.post(
                ticket, this, &controller(), _clock,
                [this](const QString& id) {
                    if (_p.onOpenDocument)
                        _p.onOpenDocument(id);
                },
                [this](QString error) { _error = std::move(error); });
            const std::optional<StockDocument> posted = co_await ticket.step(postCall);
            // The card is released before the host hears of the posting, and also when nothing was
            // posted, so that the user can go on after an error.
            _busy = false;
            _refreshLines();
            if (posted)
                announceSupplierDebts(controller(), *posted, this);
            if (posted && _p.onPosted)
                _p.onPosted(*posted);
            co_return;
        }
        _busy = false;
        _refreshLines();
        _report();
        // A save that changed nothing on the card (the draft was saved on its own already)
        // would otherwise say nothing at all.
        if (flushed)
            showInfo(this, _t().rcStateSaved());
    });
}

void ReceiptCard::_saveFix() {
    const QString reason = _reason->text().trimmed();
    _tried = true;
    const bool required = controller().stockReasonRequired();
    // A reason of one or two characters is refused in any case, an empty one only when the
    // controller demands a reason. So "ok" fails, while an empty field passes if reasons are
    // optional.
    if ((reason.size() > 0 && reason.size() < 3) || (reason.isEmpty() && required))
        _reasonError = _t().fxReasonShort();
    else
        _reasonError.reset();
    _reasonErrorLabel->setText(_reasonError.value_or(QString()));
    _reasonErrorLabel->setVisible(_reasonError.has_value());
    _refreshLines();
    if (_reasonError) {
        QWidget* field = _reason->parentWidget();
        // A margin of half the viewport brings the reason field well into view, so the message
        // under it can be seen too.
        _scroll->ensureWidgetVisible(field, 0, _scroll->viewport()->height() / 2);
        return;
    }
    if (_lines.isEmpty() || _incomplete())
        return;
    calls().run(u"fix"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const StockTexts& t = _t();
        auto askCall =
            confirmAction(this, t.fxSave(), u"confirmFix"_s, t.fxConfirmText(), t.fxConfirmTitle());
        const bool confirmed = co_await ticket.step(askCall);
        if (!confirmed)
            co_return;
        _busy = true;
        _refreshLines();
        BusinessController* c = &controller();
        const QString id = _p.fixOf->id;
        // The body is taken after the confirmation, and the call gets copies of id, body and
        // reason, so it does not read the card's fields while it runs.
        const ReceiptBody fix = body();
        const QString reason = _reason->text();
        auto correctCall = saveGuard(
            this, [c, id, fix, reason] { return StockApi(*c).correctReceipt(id, fix, reason); },
            [this](std::optional<QString> e) { _setError(std::move(e)); });
        const std::optional<StockDocument> posted = co_await ticket.step(correctCall);
        _busy = false;
        _refreshLines();
        // An empty answer means the correction did not go through; the card then stays open with
        // its content.
        if (posted && _p.onPosted)
            _p.onPosted(*posted);
    });
}

void ReceiptCard::_remove() {
    calls().run(u"remove"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const StockTexts& t = _t();
        auto askCall = confirmAction(this, Strings::of(this).docs().del(), u"confirmRemoveDraft"_s,
                                     t.rcRemoveDraftText(), t.rcRemoveDraftTitle());
        const bool confirmed = co_await ticket.step(askCall);
        if (!confirmed)
            co_return;
        // A save under way may still create, replace or drop the draft. Cancelling before it ends
        // could miss a draft that is just being created.
        while (_saving.isValid() && !_saving.isDone()) {
            const TabroSharedTask<void> running = _saving;
            co_await ticket.step(running);
        }
        // The awaited save may itself have removed the draft, or none was ever made; then there is
        // nothing to cancel.
        if (!_chain.draft)
            co_return;
        BusinessController* c = &controller();
        const QString id = _chain.draft->id;
        const QString reason = _t().rcDraftNotNeeded();
        _busy = true;
        _refreshLines();
        auto cancelCall = saveGuard(
            this, [c, id, reason] { return StockApi(*c).cancelStockDocument(id, reason); },
            [this](std::optional<QString> e) { _setError(std::move(e)); });
        const std::optional<StockDocument> cancelled = co_await ticket.step(cancelCall);
        _busy = false;
        _refreshLines();
        // The card closes only after the server has confirmed the cancellation.
        if (cancelled && _p.onClose)
            _p.onClose();
    });
}

void ReceiptCard::_takeTheirs() {
    if (!_chain.theirVersion)
        return;
    // A copy is needed, because resetting theirVersion below would destroy the document that is
    // still being read.
    const StockDocument theirs = *_chain.theirVersion;
    const QString& status = theirs.status;
    if (status == u"DRAFT") {
        _chain.theirVersion.reset();
        _error.reset();
        _tried = false;
        // Bodies sent earlier belong to the version given up here. If they were kept, a later
        // conflict could mistake another user's content for our own.
        _chain.sentBodies.clear();
        _fill(theirs);
        _chain.draft = theirs;
        // As on opening, the saved state is read from the filled card, so taking over their
        // version leaves nothing to save.
        _chain.savedBody = body();
        _rebuildRows();
        _refreshHead();
        _refreshDates();
        if (_p.onSaved)
            _p.onSaved(theirs);
        _report();
    } else if (status == u"CANCELLED") {
        if (_p.onClose)
            _p.onClose();
    } else if (_p.onPosted) {
        // Whatever is neither a draft nor cancelled is passed on as a posted receipt.
        _p.onPosted(theirs);
    }
}

// ---- The draft's save chain ------------------------------------------------------------------

ReceiptDraftChain::ReceiptDraftChain() : draftKey(uuidV7()) {}

// Each pass sends one snapshot of the card and then compares the outcome with it. The loop repeats
// only while resave is set, either by an edit during the pass or by a difference found in it.
QCoro::Task<void> ReceiptDraftChain::run(TabroCallTicket& ticket, QWidget* card, BusinessController* c,
                                         QString warehouseId, Hooks hooks) {
    const StockTexts& t = Strings::of(card).stock();
    do {
        // Cleared before the body is taken: an edit that comes during the requests sets it again
        // and is not lost.
        resave = false;
        hooks.starting();
        const ReceiptBody sent = hooks.body();
        theirVersion.reset();
        hooks.started();
        std::exception_ptr failure;
        try {
            if (!draft) {
                // The key stays the same until this draft is cancelled, so a creation repeated
                // after a lost answer is sent under the same key.
                auto createCall =
                    StockApi(*c).createReceiptDraft(draftKey, sent, warehouseId);
                const StockDocument answer = co_await ticket.step(createCall);
                // Without an id the answer is no document: never taken as a posted receipt.
                if (answer.id.isEmpty())
                    throw FormatException(u"the created receipt has no id"_s);
                if (answer.status != u"DRAFT") {
                    hooks.posted(answer);
                    co_return;
                }
                draft = answer;
                // The returned draft can hold other content than the body just sent, for instance
                // from an earlier try under the same key. Then savedBody is emptied and the next
                // pass brings the draft up to date through an update.
                if (receiptSpelled(receiptBodyOf(answer)) == receiptSpelled(sent)) {
                    savedBody = sent;
                } else {
                    savedBody.reset();
                    resave = true;
                }
                hooks.saved(answer);
            } else if (sent.lines.isEmpty()) {
                // The continue jumps to the loop's condition, so an edit made meanwhile still gets
                // its pass.
                if (hooks.hasLines()) {
                    // Lines remain but none is complete: leave the server's draft as it was.
                    continue;
                }
                const QString id = draft->id;
                auto cancelCall = StockApi(*c).cancelStockDocument(id, t.rcDraftNoLines());
                co_await ticket.step(cancelCall);
                draft.reset();
                savedBody.reset();
                sentBodies.clear();
                // The cancelled draft used up the old key; the next draft is a new document and
                // needs one of its own.
                draftKey = uuidV7();
                hooks.removed(id);
            } else {
                // Noted before sending, because an update can reach the server while its answer
                // gets lost. The conflict check below uses this list to recognise such content as
                // our own.
                sentBodies.append(receiptSpelled(sent));
                bool conflict = false;
                try {
                    auto updateCall = StockApi(*c).updateStockDraft(*draft, sent);
                    const StockDocument answer = co_await ticket.step(updateCall);
                    draft = answer;
                    savedBody = sent;
                    sentBodies.clear();
                    hooks.saved(answer);
                } catch (const ApiException& e) {
                    if (!e.versionConflict())
                        throw;
                    // Only a flag is set here, since C++ does not allow co_await inside a catch
                    // handler; the fetch follows after it.
                    conflict = true;
                }
                if (conflict) {
                    auto fetchCall = StockApi(*c).stockDocument(draft->id);
                    const StockDocument fetched = co_await ticket.step(fetchCall);
                    const ReceiptBody theirs = receiptSpelled(receiptBodyOf(fetched));
                    std::optional<ReceiptBody> mine;
                    if (savedBody)
                        mine = receiptSpelled(*savedBody);
                    // Example: A is saved, B is sent and its answer lost, then C meets a conflict.
                    // If the server holds B, it is found in sentBodies and C is sent on top of it.
                    // If it holds an unknown D, or the document is no longer a draft, the user has
                    // to decide and saving stops.
                    if (fetched.status != u"DRAFT" || (theirs != mine && !sentBodies.contains(theirs))) {
                        theirVersion = fetched;
                        hooks.error(t.rcDraftChanged());
                        break;
                    }
                    // Taking the fetched draft also takes its version, without which the next
                    // update would meet the same conflict.
                    draft = fetched;
                    sentBodies.clear();
                    hooks.saved(fetched);
                    // Compared with the card as it is now, not with the body sent, so edits made
                    // during the fetch lead to another pass.
                    if (theirs == receiptSpelled(hooks.body())) {
                        savedBody = hooks.body();
                    } else {
                        savedBody.reset();
                        resave = true;
                    }
                }
            }
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            if (const std::optional<OperationRecorded> recorded = page_frame_detail::recordedOf(failure)) {
                auto recordedCall =
                    page_frame_detail::afterRecorded(QPointer<QWidget>(card), *recorded, PageRefresh());
                co_await ticket.step(recordedCall);
            } else {
                hooks.error(errorMessage(failure, Strings::of(card)));
            }
            // Leaves the loop even if resave is set, so a failing request is not repeated in a
            // tight circle; the next edit or flush tries again.
            break;
        }
    } while (resave);
}

// ---- The supplier's suggestions -----------------------------------------------------------------

QCoro::Task<bool> ReceiptHeadFields::search(TabroCallTicket& ticket, BusinessController* c, QString text) {
    QList<SupplierRecord> answer;
    try {
        auto findCall = SupplierDebtsApi(*c).findSuppliers<SupplierRecord>(text);
        answer = co_await ticket.step(findCall);
    } catch (const TabroFlowEnded&) {
        throw;
    } catch (...) {
        // A failed search says nothing to the user and keeps the earlier results.
        co_return false;
    }
    // The field may have moved on while the request ran; an answer for older text is thrown away.
    if (supplier->text().trimmed() != text)
        co_return false;
    found.clear();
    for (const SupplierRecord& s : answer) {
        // Suppliers merged into another one are left out, so that a receipt is not put on a record
        // that has been replaced.
        if (!s.mergedIntoId)
            found << s;
    }
    foundFor = text;
    co_return true;
}

void ReceiptHeadFields::take(const QString& name) {
    supplier->setText(name);
    found.clear();
    // Without foundFor the next suggestions come from the known names until a new search has
    // answered.
    foundFor.reset();
}

QCoro::Task<bool> ReceiptHeadFields::createSupplier(TabroCallTicket& ticket, QWidget* card,
                                                    BusinessController* c,
                                                    std::function<void(std::optional<QString>)> error) {
    const QString name = supplier->text().trimmed();
    auto createCall = saveGuard(
        card, [c, name, id = supplierOperation] { return StockApi(*c).createSupplier(id, name); },
        std::move(error));
    const std::optional<SupplierRecord> created = co_await ticket.step(createCall);
    if (!created)
        co_return false;
    supplierOperation = uuidV7(); // the next creation here is another supplier
    co_return true;
}

QStringList ReceiptHeadFields::candidates(const QStringList& known) const {
    if (!supplier->hasFocus())
        return {};
    const QString text = supplier->text().trimmed();
    QStringList names;
    // The directory's answer counts only for exactly the text it was asked for. Until it arrives,
    // the known names are filtered here; an empty field matches them all.
    if (foundFor && *foundFor == text) {
        for (const SupplierRecord& s : found)
            names << s.name;
    } else {
        for (const QString& n : known) {
            if (n.contains(text, Qt::CaseInsensitive))
                names << n;
        }
    }
    // A name equal to the typed text is no suggestion: with "Alfa" and "Alfa Trade" known, typing
    // "alfa" offers only "Alfa Trade".
    names.removeIf([&](const QString& n) { return n.compare(text, Qt::CaseInsensitive) == 0; });
    return names;
}

bool ReceiptHeadFields::offersCreation(const QStringList& known, bool mayManage) const {
    const QString text = supplier->text().trimmed();
    // Creation is offered from four characters on, so that a fragment just begun is not proposed
    // as a new supplier.
    if (!supplier->hasFocus() || text.size() < 4 || !mayManage)
        return false;
    const auto same = [&](const QString& n) { return n.compare(text, Qt::CaseInsensitive) == 0; };
    if (std::any_of(known.begin(), known.end(), same))
        return false;
    // Names from the directory block the offer as well as the known ones, both without regard to
    // case, to keep the same supplier from being created twice.
    return std::none_of(found.begin(), found.end(), [&](const SupplierRecord& s) { return same(s.name); });
}

void ReceiptHeadFields::refreshSuggestions(const StockTexts& t, const QStringList& known, bool mayManage,
                                           std::function<void(const QString&)> pick,
                                           std::function<void()> create) {
    // Dropped later, not deleted here: a press on a suggestion lands here from within its own button.
    tabroEmptyLayout(suggestionList);
    const QStringList names = candidates(known);
    const bool creates = offersCreation(known, mayManage);
    // With text in the focused field the box stays open even without a match, to say that none was
    // found. Without focus there are neither names nor an offer, and it hides.
    const bool show =
        !names.isEmpty() || creates || (supplier->hasFocus() && !supplier->text().trimmed().isEmpty());
    suggestions->setVisible(show);
    if (!show)
        return;
    for (const QString& name : names) {
        suggestionList->addWidget(suggestion(
            plainText(name), {}, u"pickSupplier-"_s + name, [pick, name] { pick(name); }, suggestions));
    }
    if (names.isEmpty() && !creates) {
        auto* none = new QLabel(t.rcSupplierNone(), suggestions);
        none->setObjectName(u"supplierNone"_s);
        suggestionList->addWidget(none);
    }
    if (creates) {
        suggestionList->addWidget(suggestion(t.rcCreateSupplier(supplier->text().trimmed()),
                                             TabroIcon::named(u"add"), u"createSupplier"_s, create,
                                             suggestions));
    }
}

QCoro::Task<std::optional<StockDocument>>
ReceiptDraftChain::post(TabroCallTicket& ticket, QWidget* card, BusinessController* c, BranchClock clock,
                        std::function<void(const QString& documentId)> openDocument,
                        std::function<void(QString message)> error) {
    // The caller must make sure that a draft exists, as _saveReceipt does through a successful
    // flush.
    const QString id = draft->id;
    std::optional<StockDocument> posted;
    std::exception_ptr failure;
    try {
        auto postCall = StockApi(*c).postStockDocument(id);
        posted = co_await ticket.step(postCall);
    } catch (const TabroFlowEnded&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    // The stored failure is thrown once more just to sort it by type. The question to the user
    // comes after the handlers, as co_await is not allowed inside them.
    std::optional<ApiException> duplicate;
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const ApiException& e) {
        if (e.rule() == u"DUPLICATE_INVOICE"_s)
            duplicate = e;
    } catch (...) {
    }
    if (duplicate) {
        // The user may choose to open a document instead, whose id goes to the host. In either
        // case nothing has been posted, and the result stays empty.
        auto askCall = askDuplicateInvoice(card, *duplicate, clock);
        const std::optional<QString> chosen = co_await ticket.step(askCall);
        if (chosen)
            openDocument(*chosen);
    } else if (failure) {
        if (const std::optional<OperationRecorded> recorded = page_frame_detail::recordedOf(failure)) {
            auto recordedCall =
                page_frame_detail::afterRecorded(QPointer<QWidget>(card), *recorded, PageRefresh());
            co_await ticket.step(recordedCall);
        } else {
            error(errorMessage(failure, Strings::of(card)));
        }
    }
    // Empty after a duplicate or a failure; the caller then leaves the card open and does not
    // report a posting.
    co_return posted;
}

#include "moc_receipt_card.cpp"
