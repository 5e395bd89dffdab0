#include "ui/delivery/dispatch_screen.h"

#include "format/tabro_format.h"
#include "i18n/strings.h"
#include "state/business_controller.h"
#include "state/dispatch_api.h"
#include "ui/common/ask_reason.h"
#include "ui/common/error_message.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/delivery/delivery_card.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/states.h"
#include "widgets/tabro_spinner.h"

#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kLoad = u"load"_s;
const QString kRun = u"run"_s;
const QString kSale = u"sale"_s;

QCoro::Task<void> nothing() {
    co_return;
}

// The view that gave way: out of sight at once, deleted once the event that led here is over.
void retire(QWidget* view) {
    if (!view)
        return;
    view->hide();
    view->deleteLater();
}

} // namespace

DispatchScreen::DispatchScreen(BusinessController& controller, std::chrono::milliseconds period, QWidget* parent)
    : AppScreen(controller, parent), _period(period) {
    setObjectName(u"dispatchScreen"_s);
    _box = new QVBoxLayout(this);
    _box->setContentsMargins(0, 0, 0, 0);
    _pollTimer = new QTimer(this);
    _pollTimer->setInterval(_period);
    connect(_pollTimer, &QTimer::timeout, this, [this] { _load(true); });
    _load();
    _pollTimer->start();
    retranslate();
}

QCoro::Task<void> DispatchScreen::_load(bool quiet) {
    // A poll leaves a running load alone: the newest started load wins, and a poll must not
    // overtake the load a user asked for.
    if (quiet && calls().busy(kLoad))
        return nothing();
    return calls().runAwaited(kLoad, [this, quiet](TabroCallTicket& ticket) -> QCoro::Task<void> {
        try {
            auto boardCall = DispatchApi(controller()).board();
            Board board = co_await ticket.step(boardCall);
            _board = std::move(board);
            _loadError = nullptr;
            _loadedAt = dispatchNow();
            _show();
            Q_EMIT boardChanged();
            auto returnedCall = DispatchApi(controller()).returnedOrders();
            QList<ReturnedOrder> returned = co_await ticket.step(returnedCall);
            _returned = std::move(returned);
            _show();
            Q_EMIT boardChanged();
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            if (!_board) {
                _loadError = std::current_exception();
                _show();
            } else if (!quiet) {
                showError(this, std::current_exception());
            }
        }
    });
}

QCoro::Task<void> DispatchScreen::_run(std::function<QCoro::Task<void>()> action) {
    return calls().runAwaited(kRun, [this, action](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto actionCall = guard(this, action);
        co_await ticket.step(actionCall);
        // Also after a failure: the board shows what the server holds now.
        auto loadCall = _load(false);
        co_await ticket.step(loadCall);
    });
}

QCoro::Task<void> DispatchScreen::_sellToStaff(ReturnedOrder order) {
    return calls().runAwaited(kSale, [this, order](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto employeesCall = guard(this, [c] { return DispatchApi(*c).employees(); });
        const std::optional<QList<Employee>> employees = co_await ticket.step(employeesCall);
        if (!employees)
            co_return;
        QList<Employee> staff;
        for (const Employee& employee : *employees)
            if (employee.userId && !employee.userId->isEmpty())
                staff.append(employee);
        const DeliveryTexts& d = Strings::of(this).delivery();
        const QString title = d.sellToStaffTitle(int(order.number));
        const QString none = d.noStaffWithLogin();
        TabroRoute* route = showTabroSheet(this, [staff, title, none](TabroRoute* route) -> QWidget* {
            auto* body = new QWidget;
            body->setObjectName(u"staffSheet"_s);
            auto* column = new QVBoxLayout(body);
            column->setContentsMargins(16, 16, 16, 16);
            column->setSpacing(4);
            column->addWidget(tabroPlainLabel(title, 18, QFont::Bold, TabroTheme::of().neutrals.text, u"staffSheetTitle"_s));
            if (staff.isEmpty())
                column->addWidget(
                    tabroPlainLabel(none, 14, QFont::Normal, TabroTheme::of().neutrals.muted, u"noStaffWithLogin"_s));
            for (const Employee& employee : staff)
                column->addWidget(new TabroButton({.label = employee.fullName,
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
        auto reasonCall = askReason(this, {.title = Strings::of(this).delivery().staffSaleTitle(int(order.number)),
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

void DispatchScreen::openDelivery(const QString& deliveryId) {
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
    _openDeliveryId.reset();
    _openReturnedId.reset();
    _show();
}

void DispatchScreen::retranslate() {
    // The board view is made again in the new language; an open card follows by itself.
    if (!_card && _shown) {
        retire(_shown);
        _shown = nullptr;
    }
    _show();
}

void DispatchScreen::restyle() {
    retranslate();
    AppScreen::restyle();
}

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
    DispatchScreen* self = this;
    const std::optional<BoardCard> card = _openCard();
    return DeliveryCardParams{
        .deliveryId = _openDeliveryId,
        .boardCard = card,
        .returnedOrder = _openOrder(),
        .boardCouriers = _board ? _board->couriers : QList<Courier>(),
        .cardBatch = _board && card ? _board->batch(card->batchId) : std::nullopt,
        .onSellToStaff = [self](ReturnedOrder order) { return self->_sellToStaff(std::move(order)); },
        .onReload = [self] { return self->_load(false); },
        .onBack = [self] { self->closeCard(); },
    };
}

void DispatchScreen::_show() {
    if (!_box)
        return;
    const std::optional<QString> open = _openDeliveryId ? _openDeliveryId : _openReturnedId;
    if (_board && open) {
        const QString key = u"delivery-"_s + *open;
        if (_card && _card->objectName() == key) {
            _card->setParams(_cardParams());
            return;
        }
        // A new id is a fresh card.
        retire(_shown);
        _card = new DeliveryCard(controller(), _cardParams(), this);
        _card->setObjectName(key);
        _shown = _card.data();
        _box->addWidget(_card);
        return;
    }
    retire(_shown);
    _card = nullptr;
    if (!_board && !_loadError) {
        auto* spinner = new TabroSpinner(36, this);
        spinner->setObjectName(u"boardLoading"_s);
        _shown = spinner;
        _box->addWidget(spinner, 0, Qt::AlignCenter);
    } else if (!_board) {
        _shown = new TabroLoadError({.message = loadFailure(_loadError, Strings::of(this)),
                                     .onRetry = [this] { _load(); },
                                     .retryKey = u"boardRetry"_s},
                                    this);
        _shown->setObjectName(u"boardError"_s);
        _box->addWidget(_shown);
    } else {
        _shown = _boardView();
        _box->addWidget(_shown);
    }
}

QWidget* DispatchScreen::_boardView() {
    const DeliveryTexts& d = Strings::of(this).delivery();
    const TabroTheme& t = theme();
    auto* view = new QWidget(this);
    view->setObjectName(u"board"_s);
    auto* outer = new QVBoxLayout(view);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new PageTitle);
    auto* scroll = new QScrollArea(view);
    scroll->setObjectName(u"boardScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(pagePadding(this));
    column->setSpacing(4);

    QStringList subtitle;
    if (controller().currentBranch())
        subtitle << controller().currentBranch()->name;
    subtitle << d.refreshesEvery(int(std::chrono::duration_cast<std::chrono::seconds>(_period).count()));
    if (_loadedAt)
        subtitle << d.nowAt(TabroFormat::time(*_loadedAt));
    column->addWidget(
        tabroPlainLabel(subtitle.join(u" · "_s), 13, QFont::Normal, t.neutrals.muted, u"boardSubtitle"_s));

    // Until the board's columns land: one row per card, then the returned orders.
    for (const BoardCard& card : _board->cards) {
        QStringList parts{d.deliveryNo(int(card.orderNumber))};
        parts << (card.problemText && !card.problemText->isEmpty() ? *card.problemText : d.deliveryStatus(card.status));
        if (card.courierName)
            parts << *card.courierName;
        if (!card.address.isEmpty())
            parts << card.address;
        column->addWidget(new TabroButton({.label = parts.join(u" · "_s),
                                           .action = [this, id = card.deliveryId] { openDelivery(id); },
                                           .kind = TabroButtonKind::row,
                                           .fullWidth = true,
                                           .key = u"card-"_s + card.deliveryId},
                                          page));
    }
    for (const ReturnedOrder& order : _returned) {
        const QString state = order.returnOutcome ? d.returnedToBranch() : d.returnedPending();
        column->addWidget(new TabroButton({.label = d.deliveryNo(int(order.number)) + u" · "_s + state,
                                           .action = [this, id = order.id] { openReturned(id); },
                                           .kind = TabroButtonKind::row,
                                           .fullWidth = true,
                                           .key = u"returned-"_s + order.id},
                                          page));
    }
    column->addStretch(1);
    scroll->setWidget(page);
    outer->addWidget(scroll, 1);
    return view;
}
