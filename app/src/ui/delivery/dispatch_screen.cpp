/*
 * Runs the delivery board: it reads the board on a timer and on request, chooses which view stands
 * on the screen, and turns the codes of card actions into dialogs and server calls. _load fills
 * the board, the returned orders and the load error; _show then derives the view from these, the
 * open ids and the metrics flag, so code that changes them calls _show afterwards. Actions collect
 * a courier or a reason first and then go through _run, which sends the request and reloads the
 * board whether or not it succeeded. The flows outlast polls and dialogs, so they work on copies
 * of the card, order or courier they were started with.
 */
#include "ui/delivery/dispatch_screen.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/record_changes.h"
#include "state/common/rights_table.h"
#include "state/control/receipts_control_api.h"
#include "state/delivery/dispatch_api.h"
#include "ui/common/ask_reason.h"
#include "ui/common/branch_time.h"
#include "ui/common/error_message.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/delivery/delivery_card.h"
#include "ui/delivery/dispatch_board_view.h"
#include "ui/delivery/dispatch_columns.h"
#include "ui/delivery/dispatch_couriers.h"
#include "ui/delivery/dispatch_metrics.h"
#include "ui/delivery/dispatch_toolbar.h"
#include "ui/receipts/cancel_reason_dialog.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"
#include "widgets/states.h"
#include "widgets/tabro_spinner.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The keys under which calls() tracks the flows. Starting a load and asking whether one is busy
// must use the same key, or polls would no longer give way.
const QString kLoad = u"load"_s;
const QString kRun = u"run"_s;
const QString kSale = u"sale"_s;
const QString kProblem = u"problem"_s;
// The codes chooseTab accepts. PROBLEMS has no entry in columns(), because problem cards are
// gathered by their flag and not by their column.
const QStringList kTabs{u"WAITING_COURIER"_s, u"ON_ROUTE"_s, u"PROBLEMS"_s, u"PREPARING"_s};

// A finished task for functions that are not coroutines themselves but must return one when there
// is nothing to do.
QCoro::Task<void> nothing() {
    co_return;
}

// The view that gave way: out of sight at once, deleted once the event that led here is over.
void retire(QWidget* view) {
    // Null is accepted, so callers need not ask whether a view was up.
    if (!view)
        return;
    view->hide();
    view->deleteLater();
}

bool isBack(const QKeyEvent& event) {
    // The modifiers must be exactly Alt: Ctrl+Alt+Left is not taken as back.
    return event.key() == Qt::Key_Back ||
           (event.key() == Qt::Key_Left && event.modifiers() == Qt::AltModifier);
}

} // namespace

// Maps a column of the board to the server's codes it gathers: a card with the code PICKED_UP
// stands under ON_ROUTE. A code missing here shows in no column unless the card has a problem.
const QList<QPair<QString, QStringList>>& DispatchScreen::columns() {
    static const QList<QPair<QString, QStringList>> table{
        {u"PREPARING"_s, {u"IN_PRODUCTION"_s, u"SOON"_s}},
        {u"WAITING_COURIER"_s, {u"WAITING_COURIER"_s}},
        {u"ON_ROUTE"_s, {u"ASSIGNED"_s, u"READY"_s, u"PICKED_UP"_s, u"ON_THE_WAY"_s}},
    };
    return table;
}

const QStringList& DispatchScreen::tabs() {
    return kTabs;
}

DispatchScreen::DispatchScreen(BusinessController& controller, std::chrono::milliseconds period,
                               QWidget* parent)
    : AppScreen(controller, parent), _period(period), _tab(u"WAITING_COURIER"_s) {
    setObjectName(u"dispatchScreen"_s);
    // The screen has to be able to hold the focus itself, or the back keys would not reach
    // keyPressEvent when no child has it.
    setFocusPolicy(Qt::StrongFocus);
    _box = new QVBoxLayout(this);
    _box->setContentsMargins(0, 0, 0, 0);
    _pollTimer = new QTimer(this);
    _pollTimer->setInterval(_period);
    // Polls are quiet: they give way to a running load and raise no message over a board that is
    // already shown.
    connect(_pollTimer, &QTimer::timeout, this, [this] { spawn(_load(true), u"dispatch board poll"_s); });
    // An order changed in its card (a refund, a payment correction) shows on the board now.
    // A courier changed on the couriers page shows in the couriers bar now.
    RecordChanges::listen(this, controller, {RecordKind::order, RecordKind::courier},
                          [this] { spawn(_load(true), u"dispatch board after a change"_s); });
    spawn(_load(), u"dispatch board load"_s);
    _pollTimer->start();
    // While there is neither a board nor an error, this puts up the spinner.
    _show();
    retranslate();
}

// ---- loading -------------------------------------------------------------------------------

QCoro::Task<void> DispatchScreen::_load(bool quiet) {
    // A poll leaves a running load alone: the newest started load wins, and a poll must not
    // overtake the load a user asked for.
    if (quiet && calls().busy(kLoad))
        return nothing();
    return calls().runAwaited(kLoad, [this, quiet](TabroCallTicket& ticket) -> QCoro::Task<void> {
        try {
            // Once a board is held, the last answer goes along with the request; without a board
            // an undefined value goes instead, so an old answer is never offered when there is
            // nothing to keep.
            auto boardCall = DispatchApi(controller())
                                 .boardSince(_board ? _boardAnswer : QJsonValue(QJsonValue::Undefined));
            DispatchApi::BoardRead read = co_await ticket.step(boardCall);
            // An answer without a board means the one held still stands. The answer and the time
            // are renewed in both cases, so the subtitle shows when the board was last confirmed
            // and not when it last changed.
            if (read.board)
                _board = std::move(read.board);
            _boardAnswer = std::move(read.answer);
            _loadError = nullptr;
            _loadedAt = dispatchNow();
            // The board is shown before the returned orders are asked for, so a slow or failing
            // second request does not hold it back. Until that answer comes the earlier returned
            // orders stay.
            _show();
            Q_EMIT boardChanged();
            auto returnedCall = DispatchApi(controller()).returnedOrders();
            QList<ReturnedOrder> returned = co_await ticket.step(returnedCall);
            _returned = std::move(returned);
            _show();
            Q_EMIT boardChanged();
        } catch (const TabroFlowEnded&) {
            // Must come before the general handler, which would otherwise take the end of the flow
            // for a load error and show it.
            throw;
        } catch (...) {
            // With no board the error takes the whole screen. With one, the old board stays, and
            // only a load that is not quiet tells the user. A failure of the returned orders alone
            // lands here too, with the fresh board already in place.
            if (!_board) {
                _loadError = std::current_exception();
                _show();
            } else if (!quiet) {
                showError(this, std::current_exception());
            }
        }
    });
}

QCoro::Task<void> DispatchScreen::_run(std::function<QCoro::Task<void>()> action, std::optional<QString> done) {
    return calls().runAwaited(kRun, [this, action, done](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The result decides only about the message and the announcement; the reload below follows
        // either result.
        auto actionCall = guard(this, action);
        const bool went = co_await ticket.step(actionCall);
        if (went && done)
            showInfo(this, *done);
        if (went)
            RecordChanges::of(controller()).announce(RecordKind::courier, QString(), this);
        // Also after a failure: the board shows what the server holds now.
        auto loadCall = _load(false);
        // Awaited and not spawned, so whoever awaits _run goes on only after the reload has ended.
        co_await ticket.step(loadCall);
    });
}

// A pull during a load starts nothing. The check is needed here because _load gives way by itself
// only when it is quiet, and this load is not.
void DispatchScreen::pullToRefresh() {
    if (!calls().busy(kLoad))
        spawn(_load(false), u"dispatch board refresh"_s);
}

// ---- the columns ---------------------------------------------------------------------------

QList<BoardCard> DispatchScreen::inColumn(const QString& code) const {
    // Each card stands in one place: with the code ON_THE_WAY and no problem it is listed under
    // ON_ROUTE, with a problem only in problemCards(). A code that columns() does not know gives
    // an empty list, and so does a board not yet loaded.
    QList<BoardCard> out;
    if (!_board)
        return out;
    for (const auto& [column, codes] : columns()) {
        if (column != code)
            continue;
        for (const BoardCard& card : _board->cards)
            if (!card.problem && codes.contains(card.column))
                out.append(card);
    }
    return out;
}

QList<BoardCard> DispatchScreen::problemCards() const {
    QList<BoardCard> out;
    if (_board)
        for (const BoardCard& card : _board->cards)
            if (card.problem)
                out.append(card);
    return out;
}

// Problem cards plus returned orders still without an outcome. With two problem cards and three
// returned orders, one of them decided, the count is 2 + 2 = 4.
int DispatchScreen::problemsCount() const {
    int count = int(problemCards().size());
    for (const ReturnedOrder& order : _returned)
        count += !order.returnOutcome || order.returnOutcome->isEmpty();
    return count;
}

BoardRights DispatchScreen::boardRights() const {
    return {.assign = RightsTable::allowsAction(controller(), u"dispatch/assign"_s),
            .cancel = RightsTable::allowsAction(controller(), u"order/cancel"_s)};
}

CardActions DispatchScreen::cardActions(const BoardCard& card) const {
    // The rights as they are now: a change of rights shows on the next build.
    return boardCardActions(card, boardRights(), Strings::of(this).delivery());
}

// ---- the card's actions ----------------------------------------------------------------------

BoardCardAction DispatchScreen::_onCardAction() {
    return whileOwnerLives(this, [this](const BoardCard& card, const QString& code) {
        // The flow is spawned, so the view that reported the tap does not wait for its dialogs or
        // requests.
        spawn(_cardAction(card, code), u"dispatch card action"_s);
    });
}

// The card comes by value because a poll may replace the whole board while a dialog is open. The
// request then still goes to the delivery the user tapped.
QCoro::Task<void> DispatchScreen::_cardAction(BoardCard card, QString code) {
    // Opening only changes what is shown, so it needs no ticket and does not wait behind another
    // action on the same delivery.
    if (code == u"open") {
        openDelivery(card.deliveryId);
        return nothing();
    }
    return calls().runAwaited(
        u"action-"_s + card.deliveryId, [this, card, code](TabroCallTicket& ticket) -> QCoro::Task<void> {
            // The request lambdas copy this pointer, the ids and the reason, as they run inside
            // _run and must not refer to this flow's locals.
            BusinessController* c = &controller();
            const DeliveryTexts& d = Strings::of(this).delivery();
            const int number = int(card.orderNumber);
            const QString deliveryId = card.deliveryId;
            const auto reason = [&](ReasonAsk ask) { return askReason(this, std::move(ask)); };
            if (code == u"assign") {
                auto courierCall = _pickCourier(d.assignTitle(number));
                const std::optional<QString> courier = co_await ticket.step(courierCall);
                // Closing a dialog at any step gives no value and ends the flow before _run, so
                // nothing is sent and nothing is reloaded. The other branches do the same.
                if (!courier)
                    co_return;
                std::optional<QString> why;
                // A courier already named on the card makes this a reassignment, which needs a
                // reason. For a first assignment why stays empty and is sent that way.
                if (card.courierName) {
                    auto reasonCall = reason({.title = d.reassignTitle(number), .hint = d.reasonHint()});
                    why = co_await ticket.step(reasonCall);
                    if (!why)
                        co_return;
                }
                // The text given as the second argument is shown by _run only after the request
                // went through.
                auto runCall = _run(
                    [c, deliveryId, courier = *courier, why] {
                        return DispatchApi(*c).assign(deliveryId, courier, why);
                    },
                    TabroStrings::of(this).done());
                co_await ticket.step(runCall);
            } else if (code == u"unassign") {
                auto reasonCall = reason({.title = d.unassignTitle(number), .hint = d.reasonHint()});
                const std::optional<QString> why = co_await ticket.step(reasonCall);
                if (!why)
                    co_return;
                auto runCall =
                    _run([c, deliveryId, why = *why] { return DispatchApi(*c).unassign(deliveryId, why); });
                co_await ticket.step(runCall);
            } else if (code == u"split" && card.batchId) {
                // The branch condition asks for the batch id as well, so it can be dereferenced
                // below. Without one the code matches no branch and the flow ends quietly; the
                // order, transfer and hint further down are checked the same way.
                auto reasonCall = reason({.title = d.splitTitle(number), .hint = d.reasonHint()});
                const std::optional<QString> why = co_await ticket.step(reasonCall);
                if (!why)
                    co_return;
                auto runCall = _run([c, deliveryId, batchId = *card.batchId, why = *why] {
                    return DispatchApi(*c).split(batchId, deliveryId, why);
                });
                co_await ticket.step(runCall);
            } else if (code == u"cancelReady" && card.orderId) {
                auto pickCall = pickCancelReason(
                    this, *c, [number](const DeliveryTexts& texts) { return texts.cancelReadyTitle(number); },
                    [](const DeliveryTexts& texts) { return texts.cancelReadyNote(); });
                const std::optional<CancelReasonPick> pick = co_await ticket.step(pickCall);
                if (!pick)
                    co_return;
                // This request cancels the order and not the delivery, so it takes the order's id
                // and goes through the receipts API.
                auto runCall = _run([c, orderId = *card.orderId, pick = *pick] {
                    return ReceiptsControlApi::cancelOrderByReason(*c, orderId, pick.reasonId, pick.comment);
                });
                co_await ticket.step(runCall);
            } else if (code == u"handover") {
                // A handover asks only for the courier, without the reason that a reassignment
                // wants.
                auto courierCall = _pickCourier(d.handoverTitle(number));
                const std::optional<QString> courier = co_await ticket.step(courierCall);
                if (!courier)
                    co_return;
                auto runCall = _run([c, deliveryId, courier = *courier] {
                    return DispatchApi(*c).handover(deliveryId, courier);
                });
                co_await ticket.step(runCall);
            } else if (code == u"undoTransfer" && card.transfer) {
                // Undoing is an ordinary assignment back to the courier the delivery came from:
                // after a transfer from A to B, this assigns it to A with the reason given.
                const CardTransfer transfer = *card.transfer;
                auto reasonCall = reason(
                    {.title = d.undoTransferTitle(number, transfer.fromName), .hint = d.whyReturning()});
                const std::optional<QString> why = co_await ticket.step(reasonCall);
                if (!why)
                    co_return;
                auto runCall = _run([c, deliveryId, to = transfer.fromCourierUserId, why = *why] {
                    return DispatchApi(*c).assign(deliveryId, to, why);
                });
                co_await ticket.step(runCall);
            } else if (code == u"transfer" && card.transferHint) {
                // The suggested courier comes with the hint, so no picker opens. The note sets the
                // new courier's delivery time beside the present holder's, both by the branch
                // clock, so the user can compare them before giving a reason.
                const TransferHint hint = *card.transferHint;
                const QString note = d.deliversInstead(
                    hint.toName, TabroFormat::time(chosenBranchClock().of(hint.newDeliverAt)),
                    TabroFormat::time(chosenBranchClock().of(hint.holderDeliverAt)));
                auto reasonCall = reason(
                    {.title = d.transferTitle(number, hint.toName), .hint = d.reasonHint(), .note = note});
                const std::optional<QString> why = co_await ticket.step(reasonCall);
                if (!why)
                    co_return;
                auto runCall = _run([c, deliveryId, to = hint.toCourierUserId, why = *why] {
                    return DispatchApi(*c).assign(deliveryId, to, why);
                });
                co_await ticket.step(runCall);
            } else if (code == u"why") {
                // The batch as the board holds it now; gone from the board, nothing to explain.
                const std::optional<BoardBatch> batch = _board ? _board->batch(card.batchId) : std::nullopt;
                if (!batch)
                    co_return;
                // Only a batch from AUTO has its stored explanation worded; a batch from a
                // different source is shown as the dispatcher's decision.
                const bool automatic = batch->source == u"AUTO";
                const QString title = automatic ? d.whyBatched() : d.batchByDispatcher();
                const QString text = automatic ? batchWhy(batch->explanation, d) : d.manualDecision();
                const QString close = TabroStrings::of(this).close();
                TabroRoute* route = showTabroDialog(
                    this,
                    [title, text, close](TabroRoute* r) -> QWidget* {
                        QLabel* body = tabroPlainLabel(text, 14, QFont::Normal,
                                                       TabroTheme::of().neutrals.text, u"whyText"_s);
                        body->setWordWrap(true);
                        auto* footer = new TabroButton({.label = close,
                                                        .action = [r] { r->dismiss(); },
                                                        .kind = TabroButtonKind::secondary,
                                                        .key = u"whyClose"_s});
                        auto* frame =
                            new TabroDialogFrame({.title = title, .content = body, .footer = footer});
                        frame->setObjectName(u"whyDialog"_s);
                        return frame;
                    },
                    480);
                // The answer is not used. Waiting for it keeps this action's flow running until
                // the dialog is closed.
                auto closedCall = TabroRoute::result(route);
                co_await ticket.step(closedCall);
            }
        });
}

// Lets the user choose a courier and gives the chosen user id, or nothing if the dialog is left.
// It has no key of its own and runs as a step of the calling action.
QCoro::Task<std::optional<QString>> DispatchScreen::_pickCourier(QString title) {
    const DeliveryTexts& d = Strings::of(this).delivery();
    QList<Courier> offered;
    // The list is taken from the board as it stands now, and later polls do not change an open
    // picker. Couriers with a status other than AVAILABLE or BUSY are not offered; before the
    // first board there are none.
    if (_board)
        for (const Courier& courier : _board->couriers)
            if (courier.status == u"AVAILABLE" || courier.status == u"BUSY")
                offered.append(courier);
    QList<QPair<QString, QString>> options;
    // Each option pairs the user id, which is handed back, with a label of name, status and
    // deliveries in hand, joined by dots.
    for (const Courier& courier : offered)
        options.append({courier.userId, QStringList{courier.name, d.courierStatus(courier.status),
                                                    d.inHand(int(courier.activeDeliveries))}
                                            .join(u" · "_s)});
    const QString none = d.noCouriersOnShift();
    TabroRoute* route = showTabroDialog(
        this,
        [title, options, none](TabroRoute* r) -> QWidget* {
            auto* content = new QWidget;
            content->setObjectName(u"courierPicker"_s);
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(4);
            // With nobody to offer the dialog still opens and says so; it can then only be closed,
            // which gives no courier.
            if (options.isEmpty())
                column->addWidget(tabroPlainLabel(none, 14, QFont::Normal, TabroTheme::of().neutrals.muted,
                                                  u"noCouriers"_s));
            for (const auto& [id, label] : options)
                column->addWidget(new TabroButton({.label = label,
                                                   .action = [r, id] { r->pop(id); },
                                                   .kind = TabroButtonKind::row,
                                                   .fullWidth = true,
                                                   .key = u"pick-"_s + id}));
            return new TabroDialogFrame(
                {.title = title, .content = content, .onClose = [r] { r->dismiss(); }});
        },
        480);
    // The route is passed as a parameter and not captured. Parameters are copied into the
    // coroutine's frame, while captures live in the lambda object, a temporary that is gone when
    // this statement ends, before the wait is over.
    return [](TabroRoute* route) -> QCoro::Task<std::optional<QString>> {
        auto pickedCall = TabroRoute::result(route);
        const std::optional<QVariant> picked = co_await std::move(pickedCall);
        // A dismissed dialog and an empty id both come back as no choice, so callers have one case
        // to test.
        if (!picked || picked->toString().isEmpty())
            co_return std::nullopt;
        co_return picked->toString();
    }(route);
}

// One key serves all couriers here, unlike the card actions, which have a key for each delivery.
QCoro::Task<void> DispatchScreen::_problem(Courier courier) {
    return calls().runAwaited(kProblem, [this, courier](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const DeliveryTexts& d = Strings::of(this).delivery();
        auto reasonCall =
            askReason(this, {.title = d.vehicleBreakdown(courier.name), .hint = d.whatHappened()});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (!reason)
            co_return;
        BusinessController* c = &controller();
        // The report goes out with the courier's user id and the reason; the reload in _run then
        // brings whatever the server changed on the board.
        auto runCall = _run([c, id = courier.userId, reason = *reason] {
            return DispatchApi(*c).courierProblem(id, reason);
        });
        co_await ticket.step(runCall);
    });
}

// Sells a returned order to an employee in four steps: fetch the employees, pick one, ask for a
// reason, send. Leaving at any step before the last sends nothing to the server but the request
// for the list.
QCoro::Task<void> DispatchScreen::_sellToStaff(ReturnedOrder order) {
    return calls().runAwaited(kSale, [this, order](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto employeesCall = guard(this, [c] { return DispatchApi(*c).employees(); });
        // No value means the list could not be fetched, which differs from an empty list: that one
        // still opens the sheet with its note.
        const std::optional<QList<Employee>> employees = co_await ticket.step(employeesCall);
        if (!employees)
            co_return;
        QList<Employee> staff;
        // The sale is sent with a user id, so employees without one cannot be chosen. The buttons
        // below dereference userId without a check and rely on this filter.
        for (const Employee& employee : *employees)
            if (employee.userId && !employee.userId->isEmpty())
                staff.append(employee);
        const DeliveryTexts& d = Strings::of(this).delivery();
        const QString title = d.sellToStaffTitle(int(order.number));
        const QString none = d.noStaffWithLogin();
        // The sheet's builder owns copies of the list and the texts, so it does not depend on this
        // flow's locals.
        TabroRoute* route = showTabroSheet(this, [staff, title, none](TabroRoute* route) -> QWidget* {
            auto* body = new QWidget;
            body->setObjectName(u"staffSheet"_s);
            auto* column = new QVBoxLayout(body);
            column->setContentsMargins(16, 16, 16, 16);
            column->setSpacing(4);
            column->addWidget(tabroPlainLabel(title, 18, QFont::Bold, TabroTheme::of().neutrals.text,
                                              u"staffSheetTitle"_s));
            if (staff.isEmpty())
                column->addWidget(tabroPlainLabel(none, 14, QFont::Normal, TabroTheme::of().neutrals.muted,
                                                  u"noStaffWithLogin"_s));
            for (const Employee& employee : staff)
                column->addWidget(
                    new TabroButton({.label = employee.fullName,
                                     .action = [route, id = *employee.userId] { route->pop(id); },
                                     .kind = TabroButtonKind::row,
                                     .fullWidth = true,
                                     .key = u"staff-"_s + *employee.userId}));
            column->addStretch(1);
            return body;
        });
        auto pickedCall = TabroRoute::result(route);
        const std::optional<QVariant> picked = co_await ticket.step(pickedCall);
        if (!picked || picked->toString().isEmpty())
            co_return;
        const QString staffUserId = picked->toString();
        // The texts are fetched anew and not taken from d, as the language may have changed while
        // the sheet was open.
        auto reasonCall =
            askReason(this, {.title = Strings::of(this).delivery().staffSaleTitle(int(order.number)),
                             .hint = Strings::of(this).delivery().reasonHint()});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (!reason)
            co_return;
        auto runCall = _run([c, orderId = order.id, staffUserId, reason = *reason] {
            return DispatchApi(*c).sellToStaff(orderId, staffUserId, reason);
        });
        co_await ticket.step(runCall);
    });
}

// ---- what stands in place of the board --------------------------------------------------------

void DispatchScreen::openDelivery(const QString& deliveryId) {
    // At most one of the two ids is set, so opening one kind of card clears the other. The metrics
    // flag is left alone, which lets a delivery opened from the metrics return there.
    _openDeliveryId = deliveryId;
    _openReturnedId.reset();
    _show();
}

void DispatchScreen::openReturned(const QString& orderId) {
    _openDeliveryId.reset();
    _openReturnedId = orderId;
    _show();
}

void DispatchScreen::closeCard() {
    // The metrics flag is not touched: if the metrics were open beneath the card, _show brings
    // them back, otherwise the board.
    _openDeliveryId.reset();
    _openReturnedId.reset();
    _show();
}

void DispatchScreen::openMetrics() {
    _metricsOpen = true;
    _show();
}

void DispatchScreen::closeMetrics() {
    _metricsOpen = false;
    // When the metrics are on the screen, _show retires them as the shown view. When a delivery
    // card covers them they are not the shown view, so they have to be retired here.
    if (_metrics != _shown)
        retire(_metrics);
    _show();
}

bool DispatchScreen::back() {
    // Without a board there is no card or metrics view on the screen to leave, so the key goes on
    // to others.
    if (!_board)
        return false;
    // The card goes first, since it may lie over the metrics. From a delivery opened in the
    // metrics, the first back shows the metrics, the second the board, and a third returns false.
    if (_openDeliveryId || _openReturnedId) {
        closeCard();
        return true;
    }
    if (_metricsOpen) {
        closeMetrics();
        return true;
    }
    return false;
}

void DispatchScreen::keyPressEvent(QKeyEvent* event) {
    // The event is accepted only when something was closed; otherwise the base class gets it and
    // may pass it on.
    if (isBack(*event) && back()) {
        event->accept();
        return;
    }
    AppScreen::keyPressEvent(event);
}

void DispatchScreen::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::BackButton && back()) {
        event->accept();
        return;
    }
    AppScreen::mousePressEvent(event);
}

void DispatchScreen::chooseTab(const QString& code) {
    // An unknown code leaves the tab as it is, and choosing the present tab again causes no
    // redraw.
    if (!kTabs.contains(code) || code == _tab)
        return;
    _tab = code;
    // Another tab changes only what the board view shows, so the choice of view in _show is not
    // needed.
    _updateBoardView();
}

void DispatchScreen::retranslate() {
    // Texts only: the views stay, so a focused control keeps the focus. An open card, the
    // metrics view and the toolbar follow by themselves.
    if (auto* failed = qobject_cast<TabroLoadError*>(_shown.data()); failed && _loadError)
        if (QLabel* text = failed->textLabel())
            text->setText(loadFailure(_loadError, Strings::of(this)));
    // The board's subtitle is worded from the board as it is; the board words its own parts.
    if (_boardView)
        _updateBoardView();
}

void DispatchScreen::showEvent(QShowEvent* event) {
    // The page around the screen or its width may have changed while it was hidden, so the view is
    // chosen again, with the wide or narrow layout that fits now.
    _show();
    AppScreen::showEvent(event);
}

bool DispatchScreen::wide() const {
    return _boardView && _boardView->wide();
}

void DispatchScreen::widthChanged(WidthClass) {
    // The board view is rebuilt only when the verdict flips, not at every change of width. If a
    // card or the metrics stand in front, _show leaves the board alone and the rebuild waits for
    // the return to it.
    if (_boardView && _wantsWide() != _boardView->wide())
        _show();
}

// A page that is not wide decides alone; in a wide page, or without a page, the screen's own width
// decides.
bool DispatchScreen::_wantsWide() const {
    const PageScope* scope = PageScope::maybeOf(this);
    if (scope && !scope->data().wide)
        return false;
    return wideWidth();
}

// Gives nothing when the open delivery is not on the board, which happens when it has left the
// board or was opened from the metrics. The delivery card then gets no board card and no actions.
std::optional<BoardCard> DispatchScreen::_openCard() const {
    if (!_board || !_openDeliveryId)
        return std::nullopt;
    for (const BoardCard& card : _board->cards)
        if (card.deliveryId == *_openDeliveryId)
            return card;
    return std::nullopt;
}

std::optional<ReturnedOrder> DispatchScreen::_openOrder() const {
    if (!_openReturnedId)
        return std::nullopt;
    for (const ReturnedOrder& order : _returned)
        if (order.id == *_openReturnedId)
            return order;
    return std::nullopt;
}

DeliveryCardParams DispatchScreen::_cardParams() {
    // The card is looked up on every call, so after each load an open delivery card gets fresh
    // data, fresh actions and an onAction that carries the card as the board now holds it.
    const std::optional<BoardCard> card = _openCard();
    return DeliveryCardParams{
        .deliveryId = _openDeliveryId,
        .boardCard = card,
        .returnedOrder = _openOrder(),
        .boardCouriers = _board ? _board->couriers : QList<Courier>(),
        .cardBatch = _board && card ? _board->batch(card->batchId) : std::nullopt,
        .boardActions = card ? cardActions(*card) : CardActions(),
        .onAction = whileOwnerLives(
            this,
            [this, card](QString code) { return card ? _cardAction(*card, std::move(code)) : nothing(); }),
        .onRedeliver =
            whileOwnerLives(this, [this](ReturnedOrder order) { return _redeliver(std::move(order)); }),
        .onWriteOff =
            whileOwnerLives(this, [this](ReturnedOrder order) { return _writeOff(std::move(order)); }),
        .onSellToStaff =
            whileOwnerLives(this, [this](ReturnedOrder order) { return _sellToStaff(std::move(order)); }),
        .onReload = whileOwnerLives(this, [this] { return _load(false); }),
        .onBack = whileOwnerLives(this, [this] { closeCard(); }),
    };
}

QWidget* DispatchScreen::_metricsView() {
    // One metrics view is kept for as long as the metrics are open, so its chosen period and
    // loaded figures survive a visit to a delivery card.
    if (_metrics)
        return _metrics;
    _metrics = new DispatchMetricsScreen(
        controller(),
        {.onBack = whileOwnerLives(this, [this] { closeMetrics(); }),
         .onOpenDelivery = whileOwnerLives(this, [this](const QString& id) { openDelivery(id); }),
         .now = dispatchNow},
        this);
    return _metrics;
}

// Chooses the view in a fixed order: spinner or error without a board, then the metrics unless a
// delivery is open, then an open card, then the board. It runs after every load, so each branch
// must leave a view that is already right in place.
void DispatchScreen::_show() {
    if (!_box)
        return;
    // Puts a view in place of the present one and hides the board, which is kept for the way back.
    // The metrics view is only hidden, because it is used again; a different view is retired for
    // good.
    const auto standIn = [this](QWidget* view) {
        if (_shown && _shown == _metrics)
            _shown->hide();
        else
            retire(_shown);
        // Whatever comes next, the old card is no longer shown. The branch for cards therefore
        // sets _card only after this has run.
        _card = nullptr;
        _shown = view;
        // The metrics view is still in the layout when it comes back from behind a card and must
        // not be added twice.
        if (_box->indexOf(view) < 0)
            _box->addWidget(view);
        view->show();
        if (_boardView)
            _boardView->hide();
    };
    if (!_board) {
        if (_boardView) {
            retire(_boardView);
            _boardView = nullptr;
        }
        if (!_loadError) {
            // A spinner already up is kept, so repeated calls do not replace it with a new one.
            if (_shown && _shown->objectName() == u"boardLoading")
                return;
            auto* spinner = new TabroSpinner(36, this);
            spinner->setObjectName(u"boardLoading"_s);
            retire(_shown);
            _shown = spinner;
            _box->addWidget(spinner, 0, Qt::AlignCenter);
            spinner->show();
            return;
        }
        // The error is cleared only by a successful board read, so this view stays up during a
        // retry. Another failure replaces it with a new view that words the new error.
        auto* failed = new TabroLoadError({.message = loadFailure(_loadError, Strings::of(this)),
                                           .onRetry = [this] { spawn(_load(), u"dispatch board retry"_s); },
                                           .retryKey = u"boardRetry"_s,
                                           .details = loadFailureDetails(_loadError)},
                                          this);
        failed->setObjectName(u"boardError"_s);
        standIn(failed);
        return;
    }
    if (_metricsOpen && !_openDeliveryId) {
        // The test for null is needed: coming from the board, both pointers can be null and thus
        // equal, and without it the metrics view would never be made.
        if (!_shown || _shown != _metrics)
            standIn(_metricsView());
        return;
    }
    const std::optional<QString> open = _openDeliveryId ? _openDeliveryId : _openReturnedId;
    if (open) {
        // The id is kept in the object name, which is how the next call sees whether the card on
        // the screen is the one wanted.
        const QString key = u"delivery-"_s + *open;
        if (_card && _card->objectName() == key) {
            // The same id keeps its widget and only gets new parameters, so a poll does not tear
            // down a card the user is working in.
            _card->setParams(_cardParams());
            return;
        }
        // A new id is a fresh card.
        auto* card = new DeliveryCard(controller(), _cardParams(), this);
        card->setObjectName(key);
        standIn(card);
        _card = card;
        return;
    }
    // The way back to the board. Whatever stood in front is retired, and that includes the
    // metrics, as the branches above return while they are open.
    retire(_shown);
    _shown = nullptr;
    _card = nullptr;
    // The layout is fixed when the view is built, so a change between wide and narrow needs a new
    // view.
    if (!_boardView || _wantsWide() != _boardView->wide())
        _makeBoardView();
    // Filled before it is shown, so a newly built view does not appear empty.
    _updateBoardView();
    _boardView->show();
}

// ---- the board -------------------------------------------------------------------------------

QString DispatchScreen::_subtitle() const {
    const DeliveryTexts& d = Strings::of(this).delivery();
    // Only parts that have a value are added, so the joined line has no stray separators.
    QStringList parts;
    if (controller().currentBranch())
        parts << controller().currentBranch()->name;
    // The cast drops fractions of a second: a period of 15000 ms is worded as 15, one of 1500 ms
    // as 1.
    parts << d.refreshesEvery(int(std::chrono::duration_cast<std::chrono::seconds>(_period).count()));
    if (_board && _loadedAt)
        parts << d.nowAt(TabroFormat::time(chosenBranchClock().of(*_loadedAt)));
    if (_board && _board->travel == u"ROADS")
        parts << d.travelRoads();
    else if (_board && _board->travel == u"PROVIDER")
        parts << d.travelProvider();
    if (_board && _board->speedNote && !_board->speedNote->isEmpty())
        parts << *_board->speedNote;
    return parts.join(u" · "_s);
}

DispatchToolbar* DispatchScreen::_toolbar(QWidget* parent) {
    BusinessController* c = &controller();
    // Both switches go through _run, so the board is read again after either, even when the
    // request failed and the setting did not change.
    const auto run = whileOwnerLives(this, [this](std::function<QCoro::Task<void>()> action) {
        spawn(_run(std::move(action)), u"dispatch settings switch"_s);
    });
    auto* toolbar = new DispatchToolbar(
        {.onAutoAssign = [run, c](bool on) { run([c, on] { return DispatchApi(*c).setAutoAssign(on); }); },
         .onPeakMode = [run, c](bool on) { run([c, on] { return DispatchApi(*c).setPeakMode(on); }); },
         .onSettings = whileOwnerLives(this,
                                       [this](const DispatchSettings& settings) {
                                           spawn(_settings(settings), u"dispatch settings"_s);
                                       }),
         .onMetrics = whileOwnerLives(this, [this] { openMetrics(); }),
         .onRefresh = whileOwnerLives(this, [this] { spawn(_load(false), u"dispatch board refresh"_s); }),
         .onRunAuto = whileOwnerLives(this, [this] { spawn(_autoAssign(), u"dispatch auto-assign"_s); })},
        parent);
    return toolbar;
}

void DispatchScreen::_makeBoardView() {
    if (_boardView)
        retire(_boardView);
    // The new view starts on _tab, so the chosen tab survives a change of layout. The toolbar is
    // made anew together with it.
    _boardView = new DispatchBoardView(
        *this, _toolbar(nullptr), _wantsWide(), _tab,
        {.onAction = _onCardAction(),
         .onReport = whileOwnerLives(
             this, [this](const Courier& courier) { spawn(_problem(courier), u"courier breakdown"_s); }),
         .onReturned = whileOwnerLives(this, [this](const QString& id) { openReturned(id); }),
         .onTab = whileOwnerLives(this, [this](const QString& code) { chooseTab(code); }),
         .onPull = whileOwnerLives(this, [this] { pullToRefresh(); })},
        this);
    _box->addWidget(_boardView);
}

void DispatchScreen::_updateBoardView() {
    // A change of tab or language can arrive before there is a board to draw; the next _show then
    // picks up the stored tab.
    if (!_boardView || !_board)
        return;
    // This show() takes the data to draw and fills the view; the plain show() in _show is what
    // makes it visible. Rights and subtitle are worked out at each call, so they are as fresh as
    // the board.
    _boardView->show(*_board, _returned, boardRights(), _tab, _subtitle());
}

#include "moc_dispatch_screen.cpp"
