/*
 * Shows what happened to one order on two tabs: the operations the server recorded, and the
 * journal's entries about the order. A read stores its result and a redraw chooses between
 * refusal, failure, waiting, an empty list and rows. An operation is first turned into a
 * HistoryEventView, plain words with empty strings for what it lacks, and the row is built from
 * the parts that are filled. The words are bound to the widgets, so a change of language rewrites
 * them in place while a new read runs. The operations are read when the dialog is built, the
 * journal on each visit to its tab.
 */
#include "ui/orders/order_history_dialog.h"

#include "format/display_forms.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/control/journal_api.h"
#include "state/orders/orders_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/error_message.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/journal/journal_common.h"
#include "ui/orders/order_rows.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/painted_list.h"
#include "widgets/screen_parts.h"
#include "widgets/tabro_spinner.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The key given to run is the one that busy, failure and showFailure are asked with later, so a
// read must keep a single key throughout.
const QString kLoad = u"load"_s;
const QString kEvents = u"events"_s;
const QString kNbsp = QString(QChar(0x00A0));

// An amount of the history as the dialog writes it; a missing one counts as zero.
QString amountText(const std::optional<QString>& amount) {
    return tenge(amount && !amount->isEmpty() ? *amount : u"0"_s);
}

// The size is added only when the name does not hold it yet: "Margherita" with "30 cm" becomes
// "Margherita 30 cm", while "Margherita 30 cm" stays as it is. Spaces inside the label turn into
// no-break ones, so a line may break before the size but not between its number and its unit. The
// test is case-sensitive, and an empty label leaves the name alone.
QString itemTitle(const OrderHistoryItem& item) {
    if (item.sizeLabel.isEmpty() || item.name.contains(item.sizeLabel))
        return item.name;
    return item.name + u' ' + QString(item.sizeLabel).replace(u' ', QChar(0x00A0));
}

// Two modifiers read "+ cheese · + olives". The no-break space keeps a plus sign from standing
// alone at the end of a line; no modifiers give an empty string, and the row then gets no label
// for them.
QString modifiersOf(const OrderHistoryItem& item) {
    QStringList names;
    for (const QString& name : item.modifiers)
        names << u"+"_s + kNbsp + name;
    return names.join(u" · "_s);
}

// The wording of a state before or after the change; none when the kind has none.
std::optional<QString> stateWording(const QString& kind, const std::optional<OrderHistoryState>& state,
                                    const DeliveryTexts& d) {
    // No state on this side of the change means no line for it: the view turns the missing value
    // into an empty string and the row skips it.
    if (!state)
        return std::nullopt;
    if (kind == u"ITEM_ADDED" || kind == u"ITEM_REMOVED" || kind == u"QUANTITY_CHANGED" || kind == u"PRICE_CHANGED") {
        // The server's decimal, so a weighed line keeps its fraction.
        const QString quantity = state->quantity.value_or(QString());
        // A line without a quantity counts as one piece, and missing prices are written as zero,
        // so the wording has all three of its values.
        return d.historyItemState(quantity.isEmpty() ? u"1"_s : quantity, amountText(state->unitPrice),
                                  amountText(state->lineTotal));
    }
    if (kind == u"DISCOUNT_CHANGED")
        return d.historyDiscountState(amountText(state->discountTotal), amountText(state->total));
    // A missing method is itself a state here and gets words of its own. A missing status below
    // has none, so that side of the change is left out.
    if (kind == u"PAYMENT_TYPE_CHANGED")
        return state->method ? d.paymentMethod(*state->method) : d.historyNotChosen();
    if (kind == u"STATUS_CHANGED" || kind == u"CANCELLED") {
        if (!state->status)
            return std::nullopt;
        return d.orderStatus(*state->status);
    }
    // Payments, refunds, receipts and kinds not named above end here; what they have to tell comes
    // from factsOf.
    return std::nullopt;
}

// The payment type is taken as it came when the server sent one; otherwise the method's code is
// put into words, with an empty code if that is missing too.
QString paymentLine(const OrderHistoryState& after, const DeliveryTexts& d) {
    const QString way = after.paymentType ? *after.paymentType : d.paymentMethod(after.method.value_or(QString()));
    return d.historyPayment(way, amountText(after.amount));
}

// Collects the extra lines of an operation in the order they are shown. A kind without a branch
// gives an empty list, so its row still has its kind, author, item, reason and comment.
QStringList factsOf(const QString& kind, const OrderHistoryState& after, const OrderHistoryDetails& details,
                    const DeliveryTexts& d) {
    QStringList facts;
    if (kind == u"PAYMENT" || kind == u"PARTIAL_PAYMENT") {
        facts << paymentLine(after, d);
        // The sum paid so far is written only when the server sent it. The order's total has no
        // check of its own and reads as zero when it is missing.
        if (after.paidTotal)
            facts << d.historyPaidOf(amountText(after.paidTotal), amountText(after.orderTotal));
    } else if (kind == u"PAYMENT_FAILED") {
        facts << paymentLine(after, d);
    } else if (kind == u"REFUND") {
        facts << d.historyRefund(amountText(after.amount), after.status && *after.status == u"FAILED"_s);
        // Just these two channels get a line; another one, or none, adds nothing to the refund's
        // own line.
        const QString channel = after.channel.value_or(QString());
        if (channel == u"SAME_METHOD" || channel == u"KASPI_TRANSFER")
            facts << d.historyRefundChannel(channel);
    } else if (kind == u"RECEIPT_PRINTED" || kind == u"RECEIPT_REPRINTED") {
        // The copy's number and the printer's line do not depend on each other, so a receipt may
        // have both, one or neither. The printer's line appears as soon as either the printer or
        // the job's status is known, with an empty string in place of the other.
        if (after.reprintNo)
            facts << d.historyReprintNo(*after.reprintNo);
        if (after.printer || after.status)
            facts << d.historyPrinter(after.printer.value_or(QString()),
                                      d.printJobStatus(after.status.value_or(QString())));
    } else if (kind == u"DISCOUNT_CHANGED") {
        // Amount and percent stay empty optionals when the server sent none. Passing them straight
        // through amountText would turn a missing amount into a zero and make a percent discount
        // look like one of no money.
        std::optional<QString> amount;
        if (details.amount)
            amount = amountText(details.amount);
        std::optional<QString> percent;
        if (details.percent)
            percent = QString(*details.percent).replace(u'.', u',');
        // Any action other than REMOVED is worded as a discount that was set. The percent comes
        // with a comma: "12.5" is shown as "12,5".
        facts << d.historyDiscountChange(details.action != u"REMOVED", amount, details.code, details.kind, percent);
    } else if (kind == u"RISK_EVENT") {
        facts << d.historyRisk(details.riskKind);
        if (details.amount)
            facts << d.historyAmount(amountText(details.amount));
        if (details.approved)
            facts << d.historyApproved();
    }
    return facts;
}

} // namespace

// Returns the stored function by reference, so a caller can put another clock in its place and
// later calls get that one. Hence the double call where the time is read: the first gives the
// function, the second the time.
std::function<QDateTime()>& dispatchNow() {
    static std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    return now;
}

// Works from its arguments alone and touches no widget, which lets _eventRow call it once to
// choose the parts of a row and again for each language. With the same event, clock and now, the
// time and day come out the same.
HistoryEventView historyEventView(const OrderHistoryEvent& event, const DeliveryTexts& d, const BranchClock& clock,
                                  const QDateTime& now) {
    HistoryEventView view;
    // An event without a time, or with one that branchTime can't give, leaves both time and day
    // empty.
    if (const std::optional<QDateTime> at =
            event.occurredAt ? branchTime(QVariant(*event.occurredAt), clock) : std::nullopt) {
        view.time = hhmm(*at);
        // Both dates are taken in the branch's time, not the computer's. An event of today shows
        // its hour alone, "13:20"; one from 3 May seen on 4 May also gets "03.05" under it.
        if (at->date() != clock.of(now).date())
            view.day = at->date().toString(u"dd.MM"_s);
    }
    view.kind = d.historyKind(event.kind);
    view.author = event.userName;
    if (event.item) {
        view.item = itemTitle(*event.item);
        view.modifiers = modifiersOf(*event.item);
    }
    view.was = stateWording(event.kind, event.before, d).value_or(QString());
    view.became = stateWording(event.kind, event.after, d).value_or(QString());
    // An empty state stands in for a missing one, so factsOf can read its fields without a check.
    // A PAYMENT with no state after it is thus still listed, with an amount of zero.
    view.facts = factsOf(event.kind, event.after.value_or(OrderHistoryState{}), event.details, d);
    if (!event.reason.isEmpty())
        view.reason = d.historyReason(event.reason);
    if (!event.comment.isEmpty())
        view.comment = d.historyComment(event.comment);
    return view;
}

// ---- the journal's entries

namespace {

// The journal's row of an entry, until the journal's own tile comes: what was done, by whom
// and when.
TabroRowValues entryRow(const JournalEntry& entry, const BranchClock& clock) {
    // Only the parts that are there are joined, so an entry without an actor leaves no doubled dot
    // between the time and the reason.
    QStringList subtitle;
    if (const std::optional<QDateTime> at =
            entry.occurredAt ? branchTime(QVariant(*entry.occurredAt), clock) : std::nullopt)
        subtitle << at->toString(u"dd.MM.yyyy HH:mm"_s);
    if (!entry.actor.name.isEmpty())
        subtitle << entry.actor.name;
    if (!entry.reason.isEmpty())
        subtitle << entry.reason;
    return TabroRowValues{.key = u"journalEntry-"_s + entry.id,
                          .title = entry.description,
                          .subtitle = subtitle.join(u" · "_s)};
}

} // namespace

OrderEvents::OrderEvents(BusinessController& controller, QString orderId, QWidget* parent)
    : AppScreen(controller, parent), _orderId(std::move(orderId)) {
    setObjectName(u"orderEvents-"_s + _orderId);
    // The box comes first, as _show fills it. The language watcher starts the same _load as the
    // constructor, and rows already on screen stay until the new ones are read.
    _box = new QVBoxLayout(this);
    _box->setContentsMargins(0, 0, 0, 0);
    _show();
    new ReloadOnLanguage(this, controller.language(), [this] { _load(); });
    _load();
}

void OrderEvents::_load() {
    // The old error goes before the redraw, so a repeated read shows the rows of an earlier one if
    // there are any, else the spinner. The entries are not cleared here for that reason.
    _error = nullptr;
    _show();
    calls().run(kEvents, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController& c = controller();
        const QString orderId = _orderId;
        auto readCall = journalReadWithWords<QList<JournalEntry>>(
            c, [&c, orderId] { return JournalApi(c).journalOrder(orderId); });
        try {
            JournalRead<QList<JournalEntry>> read = co_await ticket.step(readCall);
            // This flow ends with the panel, for instance when a new visit to the tab replaces it.
            // That is no failure of the read, so it must pass on: caught by the branch below it
            // would draw an error and tell of a read that never finished.
            setEntries(std::move(read.value), std::move(read.words));
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            setError(std::current_exception());
        }
        // Sent after success and failure alike, once the panel has been redrawn.
        Q_EMIT loaded();
    });
}

bool OrderEvents::loading() const {
    return calls().busy(kEvents);
}

// The panel shows this failure itself, in _show; the other keys keep the usual way of the base
// class.
void OrderEvents::showFailure(const QString& key) {
    if (key != kEvents)
        AppScreen::showFailure(key);
}

void OrderEvents::setEntries(QList<JournalEntry> entries, std::optional<JournalWords> words) {
    _entries = std::move(entries);
    _words = std::move(words);
    // A success must clear the error, since _show looks at it before the entries.
    _error = nullptr;
    _show();
}

void OrderEvents::setError(std::exception_ptr error) {
    // The entries of an earlier read are kept behind the error; the notice hides them, and the
    // next _load brings them back while it runs.
    _error = std::move(error);
    _show();
}

void OrderEvents::_show() {
    if (!_box)
        return;
    const auto rowsOf = [](const QList<JournalEntry>& entries) {
        // The clock is taken anew for each filling, so a reload follows the branch chosen at that
        // moment.
        const BranchClock clock = chosenBranchClock();
        std::vector<TabroRowValues> rows;
        rows.reserve(size_t(entries.size()));
        for (const JournalEntry& entry : entries)
            rows.push_back(entryRow(entry, clock));
        return rows;
    };
    // A list shown takes its rows in place (a reload): it keeps its focus.
    if (_list && !_error && _entries && !_entries->isEmpty()) {
        _list->setRows(rowsOf(*_entries));
        return;
    }
    tabroEmptyLayout(_box);
    // The list has left the layout with the rest. If the pointer stayed set, the next _show would
    // take the short way above and fill a list that is no longer there.
    _list = nullptr;
    // Each part takes the words of a new language in place.
    BoundTexts& texts = boundTexts(this);
    const Strings& s = Strings::of(this);
    // The error is asked first because entries of an earlier read may still be there. A refusal
    // for lack of rights gets its own notice with a lock and without the error's text.
    if (_error && refusedForRights(_error)) {
        auto* notice = new TabroNotice({.tone = TabroStatus::problem,
                                        .title = s.delivery().historyForbidden(),
                                        .icon = TabroIcon::named(u"lock"),
                                        .key = u"eventsForbidden"_s},
                                       this);
        texts.bind(notice, [notice](const Strings& s) { notice->setTexts(s.delivery().historyForbidden()); });
        _box->addWidget(notice);
    } else if (_error) {
        auto* notice = new TabroNotice({.tone = TabroStatus::problem,
                                        .title = s.journal().failed(),
                                        .text = errorMessage(_error, s),
                                        .icon = TabroIcon::named(u"error_outline"),
                                        .key = u"eventsFailed"_s},
                                       this);
        // The error is copied into the binding: _error is cleared by the next _load, while the
        // words may be asked for again as long as the notice stands.
        texts.bind(notice, [notice, error = _error](const Strings& s) {
            notice->setTexts(s.journal().failed(), errorMessage(error, s));
        });
        _box->addWidget(notice);
    } else if (!_entries) {
        auto* spinner = new TabroSpinner(28, this);
        spinner->setObjectName(u"eventsLoading"_s);
        _box->addWidget(spinner, 0, Qt::AlignHCenter);
    } else if (_entries->isEmpty()) {
        QLabel* empty = themedLabel({}, 14, QFont::Normal, mutedInk, u"eventsEmpty"_s);
        texts.text(empty, [](const Strings& s) { return s.journal().historyEmpty(); });
        _box->addWidget(empty);
    } else {
        _list = new TabroRowList({}, this);
        _list->setObjectName(u"eventsList"_s);
        // The list is made empty and gets its rows through this binding, so _list has to be set
        // before it. The rows are built from the entries held at that moment, not from a copy that
        // a reload would leave behind.
        texts.bind(_list, [this, rowsOf](const Strings&) {
            if (_list && _entries)
                _list->setRows(rowsOf(*_entries));
        });
        _box->addWidget(_list);
    }
    _box->addStretch(1);
}

// ---- the dialog

OrderHistoryDialog::OrderHistoryDialog(BusinessController& controller, QString orderId, QString number,
                                       std::optional<QString> zone, QWidget* parent)
    : AppScreen(controller, parent), _orderId(std::move(orderId)), _number(std::move(number)),
      _zone(std::move(zone)) {
    setObjectName(u"orderHistory-"_s + _orderId);
    setMinimumHeight(560);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(24, 20, 12, 20);
    root->setSpacing(12);

    auto* head = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    BoundTexts& texts = boundTexts(this);
    QLabel* title = tabroMakeLabel(this, {});
    title->setObjectName(u"historyTitle"_s);
    texts.text(title, &DeliveryTexts::operationHistory);
    inkLabel(title, 22, QFont::Bold, LabelInk::text);
    titles->addWidget(title);
    QLabel* numberLabel = tabroMakeLabel(this, {});
    numberLabel->setObjectName(u"historyNumber"_s);
    texts.text(numberLabel, [number = _number](const Strings& s) { return s.delivery().numberMark(number); });
    inkLabel(numberLabel, 14, QFont::Normal, LabelInk::muted);
    titles->addWidget(numberLabel);
    head->addLayout(titles, 1);
    // Pops the route with an empty value; outside a route the click does nothing.
    auto* close = new TabroCloseButton(
        [this] {
            if (TabroRoute* route = TabroRoute::of(this))
                route->pop(QVariant());
        },
        this);
    close->setObjectName(u"historyClose"_s);
    head->addWidget(close, 0, Qt::AlignTop);
    root->addLayout(head);

    _tabs = new TabroSegmented({.onChanged = [this](const QVariant& v) { setTab(v.toString()); }}, this);
    _tabs->setObjectName(u"historyTabs"_s);
    // setParams takes the whole set, so the choice and the callback are given again along with the
    // captions. _tab is read when the words are applied, which keeps the chosen tab through a
    // change of language.
    texts.bind(_tabs, [this](const Strings& s) {
        _tabs->setParams({.segments = {{u"operations"_s, s.journal().orderOperations(), u"historyTab-operations"_s},
                                       {u"events"_s, s.journal().orderEvents(), u"historyTab-events"_s}},
                          .selected = _tab,
                          .onChanged = [this](const QVariant& v) { setTab(v.toString()); }});
    });
    root->addWidget(_tabs, 0, Qt::AlignLeft);

    _stack = new QStackedWidget(this);
    auto* scroll = new QScrollArea(_stack);
    scroll->setObjectName(u"historyOperations"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    _operations = new QWidget;
    _operationsBox = new QVBoxLayout(_operations);
    _operationsBox->setContentsMargins(0, 0, 12, 0);
    _operationsBox->setSpacing(10);
    scroll->setWidget(_operations);
    // The dialog's own surface shows through.
    scroll->viewport()->setAutoFillBackground(false);
    _operations->setAutoFillBackground(false);
    // The order of adding counts: apply picks page 0 for the operations and page 1 for the events.
    _stack->addWidget(scroll);
    _eventsHolder = new QWidget(_stack);
    auto* eventsBox = new QVBoxLayout(_eventsHolder);
    eventsBox->setContentsMargins(0, 0, 12, 0);
    // The holder is added empty; setTab puts a panel into it when the events are first asked for,
    // so the journal is not read for someone who stays with the operations.
    _stack->addWidget(_eventsHolder);
    root->addWidget(_stack, 1);

    // The history's words come from the server in the language asked; the dialog's own take it
    // at once.
    new ReloadOnLanguage(this, controller.language(), [this] {
        boundTexts(this).applyAll();
        _load();
    });
    restyle();
    _load();
}

TabroRoute* OrderHistoryDialog::show(QWidget* context, BusinessController& controller, const QString& orderId,
                                     const QString& number, const std::optional<QString>& zone) {
    // The builder holds the controller's address and copies of the other arguments, so it does not
    // lean on the references of this call.
    BusinessController* c = &controller;
    return showTabroDialog(
        context,
        [c, orderId, number, zone](TabroRoute*) -> QWidget* { return new OrderHistoryDialog(*c, orderId, number, zone); },
        720);
}

void OrderHistoryDialog::_load() {
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto historyCall = OrdersApi(controller()).orderHistory(_orderId);
        _history = co_await ticket.step(historyCall);
        // A reload goes from "history" to "history", and _showOperations returns early on an equal
        // key. Without clearing it the new operations would be stored but the old rows would stay
        // on screen. It is cleared only after the read, so until then the old rows are left alone.
        _shownKey.clear();
    });
}

std::exception_ptr OrderHistoryDialog::error() const {
    return calls().failure(kLoad);
}

bool OrderHistoryDialog::loading() const {
    return calls().busy(kLoad);
}

void OrderHistoryDialog::showFailure(const QString& key) {
    // The history's failure stands in the dialog.
    if (key != kLoad)
        AppScreen::showFailure(key);
}

void OrderHistoryDialog::setTab(const QString& tab) {
    _tab = tab;
    // Choosing the events again while they are shown also builds a new panel. The old one is
    // removed with deleteLater, since it may still be in use further up the call. Going back to
    // the operations leaves the panel hidden, not deleted.
    if (_tab == u"events") {
        // Each visit builds the panel anew, and its loader reads the journal again.
        if (_events)
            _events->deleteLater();
        _events = new OrderEvents(controller(), _orderId, _eventsHolder);
        _eventsHolder->layout()->addWidget(_events);
    }
    // The current parameters are taken, changed in one field and put back, so captions and
    // callback survive. The apply at the end is what turns the page.
    TabroSegmented::Params params = _tabs->params();
    params.selected = _tab;
    _tabs->setParams(params);
    apply();
}

void OrderHistoryDialog::apply() {
    if (!_stack)
        return;
    // Stores the present state and gets the one before it. A run of applies with loading true,
    // true, false, false therefore sends historyRead once, at the third, and only after the
    // operations are drawn, so a listener finds them in place.
    const bool wasLoading = std::exchange(_wasLoading, loading());
    _stack->setCurrentIndex(_tab == u"events" ? 1 : 0);
    _showOperations();
    if (wasLoading && !_wasLoading)
        Q_EMIT historyRead();
}

void OrderHistoryDialog::_showOperations() {
    const std::exception_ptr failure = error();
    // A failure goes before a history read earlier, and "loading" is left for a dialog that has
    // neither. While a reload runs over a good history the state stays "history" and the rows
    // remain.
    const QString state = failure ? (refusedForRights(failure) ? u"forbidden"_s : u"failed"_s)
                                  : (_history ? u"history"_s : u"loading"_s);
    // apply may come many times for one state; building the rows anew each time would throw away
    // widgets that have not changed.
    if (state == _shownKey)
        return;
    _shownKey = state;
    tabroEmptyLayout(_operationsBox);
    // The labels of these operations, kept with their styles for a change of theme.
    // Each part takes the words of a new language in place.
    BoundTexts& texts = boundTexts(this);
    const Strings& s = Strings::of(this);
    const DeliveryTexts& d = s.delivery();
    if (state == u"forbidden") {
        auto* notice = new TabroNotice({.tone = TabroStatus::problem,
                                        .title = d.historyForbidden(),
                                        .icon = TabroIcon::named(u"lock"),
                                        .key = u"historyForbidden"_s},
                                       _operations);
        texts.bind(notice, [notice](const Strings& s) { notice->setTexts(s.delivery().historyForbidden()); });
        _operationsBox->addWidget(notice);
    } else if (state == u"failed") {
        QLabel* message = inkedLabel(_operations, {}, 14, QFont::Normal, LabelInk::text, u"historyError"_s);
        // The failure is held by the binding, so its message can be written again in another
        // language without asking the call for it.
        texts.text(message, [failure](const Strings& s) { return errorMessage(failure, s); });
        _operationsBox->addWidget(message);
        auto* retry = new TabroButton({.action = [this] { _load(); },
                                       .kind = TabroButtonKind::secondary,
                                       .compact = true,
                                       .key = u"historyRetry"_s},
                                      _operations);
        texts.text(retry, [](const Strings& s) { return s.delivery().common().retry(); });
        _operationsBox->addWidget(retry, 0, Qt::AlignLeft);
    } else if (state == u"loading") {
        auto* spinner = new TabroSpinner(28, _operations);
        spinner->setObjectName(u"historyLoading"_s);
        _operationsBox->addWidget(spinner, 0, Qt::AlignHCenter);
    } else {
        // The zone handed to the dialog goes first; without one the chosen branch's clock is used
        // for the notice and the rows.
        const BranchClock clock = _zone ? BranchClock(_zone) : chosenBranchClock();
        if (const std::optional<QDateTime> since = _history->itemsRecordedSince
                                                        ? branchTime(QVariant(*_history->itemsRecordedSince), clock)
                                                        : std::nullopt) {
            // The date is formatted once and kept, so a new language changes the words around it
            // and not the day.
            const QString day = dmyDate(since->date());
            auto* notice = new TabroNotice({.tone = TabroStatus::attention,
                                            .title = d.historyNotRecorded(day),
                                            .icon = TabroIcon::named(u"info"),
                                            .key = u"historyNotRecorded"_s},
                                           _operations);
            texts.bind(notice, [notice, day](const Strings& s) { notice->setTexts(s.delivery().historyNotRecorded(day)); });
            _operationsBox->addWidget(notice);
        }
        const QList<OrderHistoryEvent>& events = _history->items;
        if (events.isEmpty())
            _operationsBox->addWidget(texts.text(
                inkedLabel(_operations, {}, 14, QFont::Normal, LabelInk::muted, u"historyNoOperations"_s),
                &DeliveryTexts::noOperationsYet));
        // One moment serves all rows. If each read the clock itself, a list drawn across midnight
        // could show the day on one row and leave it out on the next for events of the same date.
        const QDateTime now = dispatchNow()();
        for (int i = 0; i < events.size(); ++i) {
            // The last row goes without a divider: three events give two, after the first and the
            // second.
            QWidget* row = _eventRow(events[i], clock, now, i + 1 == events.size());
            row->setObjectName(u"historyEvent-"_s + QString::number(i));
            _operationsBox->addWidget(row);
        }
    }
    _operationsBox->addStretch(1);
}

QWidget* OrderHistoryDialog::_eventRow(const OrderHistoryEvent& event, const BranchClock& clock, const QDateTime& now,
                                       bool last) {
    // Which parts the row has follows the event; their words follow the language, set below.
    const HistoryEventView view = historyEventView(event, Strings::of(this).delivery(), clock, now);
    auto* row = new QWidget(_operations);
    auto* outer = new QVBoxLayout(row);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(10);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(12);
    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    auto* leftBox = new QWidget(row);
    // The width is fixed so that the texts of all rows start on one line, even where an event has
    // no time. It grows with the text scale and is cut to a whole number: 52 at 1.25 gives 65, at
    // 1.1 gives 57.
    leftBox->setFixedWidth(int(52 * tabroTextScale(this)));
    leftBox->setLayout(left);
    // Each label with the part of the view it shows.
    std::vector<std::pair<QLabel*, std::function<QString(const HistoryEventView&, const DeliveryTexts&)>>> parts;
    // Makes a label without text and notes which part of the view belongs in it; the binding at
    // the end writes the words. It works on locals by reference and must not be used once parts
    // has been moved away.
    const auto label = [&](double size, QFont::Weight weight, LabelInk tone, const QString& key,
                           std::function<QString(const HistoryEventView&, const DeliveryTexts&)> part) {
        QLabel* made = inkedLabel(row, {}, size, weight, tone, key);
        parts.emplace_back(made, std::move(part));
        return made;
    };
    if (!view.time.isEmpty())
        left->addWidget(label(14, QFont::DemiBold, LabelInk::text, u"eventTime"_s,
                              [](const HistoryEventView& v, const DeliveryTexts&) { return v.time; }));
    if (!view.day.isEmpty())
        left->addWidget(label(12, QFont::Normal, LabelInk::muted, u"eventDay"_s,
                              [](const HistoryEventView& v, const DeliveryTexts&) { return v.day; }));
    left->addStretch(1);
    columns->addWidget(leftBox);

    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    auto* head = new QHBoxLayout;
    head->setSpacing(6);
    head->addWidget(label(14, QFont::DemiBold, LabelInk::text, u"eventKind"_s,
                          [](const HistoryEventView& v, const DeliveryTexts&) { return v.kind; }));
    // The author takes the free width; without one a stretch does, so the kind stays at the left
    // either way.
    if (!view.author.isEmpty())
        head->addWidget(label(13, QFont::Normal, LabelInk::muted, u"eventAuthor"_s,
                              [](const HistoryEventView& v, const DeliveryTexts&) { return v.author; }),
                        1);
    else
        head->addStretch(1);
    right->addLayout(head);
    if (!view.item.isEmpty()) {
        right->addWidget(label(14, QFont::DemiBold, LabelInk::text, u"eventItem"_s,
                               [](const HistoryEventView& v, const DeliveryTexts&) { return v.item; }));
        if (!view.modifiers.isEmpty())
            right->addWidget(label(13, QFont::Normal, LabelInk::text, u"eventModifiers"_s,
                                   [](const HistoryEventView& v, const DeliveryTexts&) { return v.modifiers; }));
    }
    using Part = QString (*)(const HistoryEventView&, const DeliveryTexts&);
    // Puts a bold caption and its wording side by side with no spacing, as the gap is already in
    // the caption's ": ". Part is a plain function pointer, so only lambdas without captures fit
    // here.
    const auto labelled = [&](Part caption, Part wording, const QString& key) {
        auto* pair = new QHBoxLayout;
        pair->setSpacing(0);
        pair->addWidget(label(13, QFont::DemiBold, LabelInk::text, {}, caption), 0, Qt::AlignTop);
        pair->addWidget(label(13, QFont::Normal, LabelInk::text, key, wording), 1);
        right->addLayout(pair);
    };
    if (!view.was.isEmpty())
        labelled([](const HistoryEventView&, const DeliveryTexts& d) -> QString { return d.historyWas() + u": "_s; },
                 [](const HistoryEventView& v, const DeliveryTexts&) { return v.was; }, u"eventWas"_s);
    if (!view.became.isEmpty())
        labelled([](const HistoryEventView&, const DeliveryTexts& d) -> QString { return d.historyBecame() + u": "_s; },
                 [](const HistoryEventView& v, const DeliveryTexts&) { return v.became; }, u"eventBecame"_s);
    // The lambda keeps the index, not the text, to find the same fact in a view made for another
    // language. value gives an empty string if that view has fewer facts, where at would be out of
    // range.
    for (qsizetype i = 0; i < view.facts.size(); ++i)
        right->addWidget(label(13, QFont::Normal, LabelInk::text, u"eventFact"_s,
                               [i](const HistoryEventView& v, const DeliveryTexts&) { return v.facts.value(i); }));
    if (!view.reason.isEmpty())
        right->addWidget(label(13, QFont::Normal, LabelInk::text, u"eventReason"_s,
                               [](const HistoryEventView& v, const DeliveryTexts&) { return v.reason; }));
    if (!view.comment.isEmpty())
        right->addWidget(label(13, QFont::Normal, LabelInk::text, u"eventComment"_s,
                               [](const HistoryEventView& v, const DeliveryTexts&) { return v.comment; }));
    columns->addLayout(right, 1);
    outer->addLayout(columns);
    if (!last) {
        outer->addWidget(new TabroDivider(Qt::Horizontal, row));
    }
    // The event, the clock and the moment are copied, because the row lives past this call and a
    // reload replaces _history. With the same moment kept, the day shown does not change with the
    // language. The view is made once per change and shared by all labels of the row.
    boundTexts(this).bind(row, [event, clock, now, parts = std::move(parts)](const Strings& s) {
        const HistoryEventView words = historyEventView(event, s.delivery(), clock, now);
        for (const auto& [shown, part] : parts)
            shown->setText(part(words, s.delivery()));
    });
    return row;
}

#include "moc_order_history_dialog.cpp"
