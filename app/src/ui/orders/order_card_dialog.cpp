/*
 * Puts one OrderCard on a screen of its own and passes its state, reads and changes on, so that
 * callers need not reach into the card. Closing goes to the route that holds the screen, or to its
 * window when there is no route. The height limit follows the top-level window through an event
 * filter.
 */
#include "ui/orders/order_card_dialog.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/orders/order_card.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QEvent>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

OrderCardDialog::OrderCardDialog(BusinessController& controller, QString id, QWidget* parent)
    : AppScreen(controller, parent), _id(std::move(id)) {
    setObjectName(u"orderCard-"_s + _id);
    setMaximumWidth(maxWidth);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(20, 16, 20, 16);
    _card = new OrderCard(
        controller,
        {.orderId = _id, .onChanged = [this] { Q_EMIT orderChanged(); }, .onClose = [this] { _close(); }},
        this);
    connect(_card, &OrderCard::orderRead, this, &OrderCardDialog::orderRead);
    box->addWidget(_card, 1);
}

const std::optional<Order>& OrderCardDialog::order() const {
    return _card->order();
}

bool OrderCardDialog::failed() const {
    return _card->failed();
}

bool OrderCardDialog::loading() const {
    return _card->loading();
}

bool OrderCardDialog::canCorrectPayment() const {
    return _card->canCorrectPayment();
}

void OrderCardDialog::_load() {
    // The read is started and left to run; its end is told by orderRead, connected in the
    // constructor.
    spawn(_card->_load(), u"order card"_s);
}

void OrderCardDialog::_close() {
    if (TabroRoute* route = TabroRoute::of(this)) {
        route->dismiss();
        return;
    }
    closeWindowOf(this);
}

void OrderCardDialog::showEvent(QShowEvent* event) {
    AppScreen::showEvent(event);
    if (QWidget* top = window(); top && top != this) {
        // However often the screen is shown, the window holds one filter of it.
        top->removeEventFilter(this);
        top->installEventFilter(this);
    }
    _fitHeight();
}

bool OrderCardDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::Resize)
        _fitHeight();
    return AppScreen::eventFilter(watched, event);
}

// At most 90 % of the window high: the card scrolls inside.
void OrderCardDialog::_fitHeight() {
    // A window 700 high gives 700 * 9 / 10 = 630; one 200 high would give 180, so the floor of 200
    // holds.
    if (QWidget* top = window(); top && top != this)
        setMaximumHeight(std::max(200, top->height() * 9 / 10));
}

QCoro::Task<void> openOrderCard(QWidget* context, BusinessController& controller, QString id) {
    // The watch is made before the wait, since the context may go while the dialog is open.
    const TabroOwnerWatch<QWidget> page(context);
    BusinessController* c = &controller;
    TabroRoute* route = showTabroDialog(
        context, [c, id](TabroRoute*) -> QWidget* { return new OrderCardDialog(*c, id); },
        OrderCardDialog::maxWidth);
    auto endCall = TabroRoute::result(route);
    co_await page.step(endCall);
}

#include "moc_order_card_dialog.cpp"
