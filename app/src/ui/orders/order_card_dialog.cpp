#include "ui/orders/order_card_dialog.h"

#include "async/spawn.h"
#include "format/tabro_format.h"
#include "i18n/strings.h"
#include "state/business_controller.h"
#include "state/money.h"
#include "state/orders_api.h"
#include "ui/common/branch_time.h"
#include "ui/common/form_helpers.h"
#include "ui/common/message_area.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/delivery/courier_reconciliation.h"
#include "ui/orders/order_history_dialog.h"
#include "ui/orders/order_rows.h"
#include "ui/payments/payment_correction_dialog.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/states.h"
#include "widgets/tabro_spinner.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kLoad = u"load"_s;

QString textOf(const QJsonObject& object, QStringView key) {
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

QString moneyOf(const QJsonValue& value) {
    const QString text = jsonDecimalText(value);
    return TabroFormat::money(text.isEmpty() ? u"0"_s : text);
}

} // namespace

OrderCardDialog::OrderCardDialog(BusinessController& controller, QString id, QWidget* parent)
    : AppScreen(controller, parent), _id(std::move(id)) {
    setObjectName(u"orderCard-"_s + _id);
    _box = new QVBoxLayout(this);
    _box->setContentsMargins(20, 16, 20, 16);
    _box->setSpacing(8);
    _load();
    retranslate();
}

bool OrderCardDialog::failed() const {
    return bool(calls().failure(kLoad));
}

bool OrderCardDialog::loading() const {
    return calls().busy(kLoad);
}

void OrderCardDialog::_load() {
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto orderCall = OrdersApi(controller()).order(_id);
        const QJsonObject order = co_await ticket.step(orderCall);
        _order = order;
        _shownKey.clear();
    });
}

void OrderCardDialog::showFailure(const QString& key) {
    // A failed read shows in the card: with its retry, or under the order already shown.
    if (key != kLoad)
        AppScreen::showFailure(key);
}

void OrderCardDialog::retranslate() {
    _shownKey.clear();
    apply();
}

void OrderCardDialog::restyle() {
    _shownKey.clear();
    apply();
    AppScreen::restyle();
}

void OrderCardDialog::apply() {
    const bool wasLoading = std::exchange(_wasLoading, loading());
    _show();
    if (wasLoading && !_wasLoading)
        Q_EMIT orderRead();
}

void OrderCardDialog::_show() {
    if (!_box)
        return;
    const QString state = _order ? u"order"_s : (failed() ? u"failed"_s : u"loading"_s);
    if (state == _shownKey)
        return;
    _shownKey = state;
    while (QLayoutItem* item = _box->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    const DeliveryTexts& d = Strings::of(this).delivery();
    if (state == u"loading") {
        auto* spinner = new TabroSpinner(28, this);
        spinner->setObjectName(u"orderLoading"_s);
        _box->addWidget(spinner, 0, Qt::AlignHCenter);
    } else if (state == u"failed") {
        _box->addWidget(new TabroLoadError(
            {.message = d.orderNotLoaded(), .onRetry = [this] { _load(); }, .retryKey = u"orderRetry"_s}, this));
    } else {
        _box->addWidget(_orderView());
    }
    _box->addStretch(1);
}

QWidget* OrderCardDialog::_orderView() {
    const QJsonObject& order = *_order;
    const DeliveryTexts& d = Strings::of(this).delivery();
    const TabroTheme& t = theme();
    auto* view = new QWidget(this);
    view->setObjectName(u"orderView"_s);
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* head = new QHBoxLayout;
    head->addWidget(tabroPlainLabel(d.numberMark(orderNumberText(order.value(u"number"))), 20, QFont::Bold, t.neutrals.text,
                         u"orderNumber"_s));
    const QString status = textOf(order, u"status");
    auto* chip = order.value(u"training").toBool()
                     ? new TabroChip(d.training(), TabroStatus::attention, view)
                     : new TabroChip(d.orderStatus(status), orderStatusTone(status), view);
    chip->setObjectName(u"orderStatus"_s);
    head->addWidget(chip);
    head->addStretch(1);
    column->addLayout(head);

    const QString branchId = textOf(order, u"restaurantId");
    const std::optional<QString> zone = zoneOf(controller().branches(), branchId);
    QStringList facts{d.orderType(textOf(order, u"orderType")), d.createdVia(textOf(order, u"source"))};
    if (const std::optional<QDateTime> at = branchTime(order.value(u"createdAt").toVariant(), zone))
        facts << d.orderCreatedAt(TabroFormat::date(*at) + u' ' + TabroFormat::time(*at));
    column->addWidget(tabroPlainLabel(facts.join(u" · "_s), 13, QFont::Normal, t.neutrals.muted, u"orderFacts"_s));

    QStringList guest;
    const QJsonObject customer = order.value(u"customer").toObject();
    const QString name = textOf(order, u"customerName").isEmpty() ? textOf(customer, u"name") : textOf(order, u"customerName");
    const QString phone = textOf(order, u"customerPhone").isEmpty() ? textOf(customer, u"phone") : textOf(order, u"customerPhone");
    if (!name.isEmpty())
        guest << name;
    if (!phone.isEmpty())
        guest << TabroFormat::phone(phone);
    if (!guest.isEmpty())
        column->addWidget(tabroPlainLabel(guest.join(u" · "_s), 14, QFont::Normal, t.neutrals.text, u"orderGuest"_s));

    for (const QJsonValue& value : order.value(u"items").toArray()) {
        const QJsonObject item = value.toObject();
        auto* row = new QHBoxLayout;
        QString quantity = jsonDecimalText(item.value(u"quantity"));
        quantity = quantity.isEmpty() ? u"1"_s : quantity.replace(u'.', u',');
        row->addWidget(tabroPlainLabel(textOf(item, u"name") + u" × "_s + quantity, 14, QFont::Normal, t.neutrals.text,
                            u"orderLine"_s),
                       1);
        row->addWidget(tabroPlainLabel(moneyOf(item.value(u"lineTotal")), 14, QFont::Normal, t.neutrals.text));
        column->addLayout(row);
    }
    column->addWidget(tabroPlainLabel(d.totalLine(moneyOf(order.value(u"total"))), 16, QFont::DemiBold, t.neutrals.text,
                           u"orderTotal"_s));

    _addPayments(column, order, zone);

    if (OrdersApi::canSeeOrderHistory(controller())) {
        BusinessController* c = &controller();
        const QString id = _id;
        const QJsonValue number = order.value(u"number");
        column->addWidget(new TabroButton({.label = d.operationHistory(),
                                           .action = [this, c, id, number, zone] {
                                               OrderHistoryDialog::show(this, *c, id, number, zone);
                                           },
                                           .glyph = TabroIcon::named(u"history"),
                                           .kind = TabroButtonKind::secondary,
                                           .compact = true,
                                           .key = u"orderHistory"_s},
                                          view),
                          0, Qt::AlignLeft);
    }
    return view;
}

bool OrderCardDialog::canCorrectPayment() const {
    if (!_order || !controller().permissions().contains(u"order.payment.correct"_s))
        return false;
    const QString status = textOf(*_order, u"status");
    if ((status != u"COMPLETED" && status != u"DELIVERED") || _order->value(u"training").toBool())
        return false;
    try {
        return !correctablePayments(*_order).isEmpty();
    } catch (const DecimalFormatError&) {
        return false;
    }
}

// The payments, a door payment with its courier and slip photo, and the correction.
void OrderCardDialog::_addPayments(QVBoxLayout* column, const QJsonObject& order,
                                   const std::optional<QString>& zone) {
    const DeliveryTexts& d = Strings::of(this).delivery();
    const TabroTheme& t = theme();
    const QString number = orderNumberText(order.value(u"number"));
    const std::optional<QDateTime> completed = branchTime(order.value(u"completedAt").toVariant(), zone);
    for (const QJsonValue& value : order.value(u"payments").toArray()) {
        const QJsonObject payment = value.toObject();
        const QString id = textOf(payment, u"id");
        QString name = paymentNameOf(payment);
        if (name.isEmpty())
            name = d.paymentMethod(textOf(payment, u"method"));
        const QString line = name + u' ' + moneyOf(payment.value(u"amount"));
        column->addWidget(tabroPlainLabel(line, 14, QFont::Normal, t.neutrals.text, u"orderPayment-"_s + id));
        if (textOf(payment, u"collectedByName").isEmpty())
            continue;
        std::optional<QDateTime> at = branchTime(payment.value(u"collectedAt").toVariant(), zone);
        if (!at)
            at = completed;
        const QString when = at ? TabroFormat::date(*at) + u' ' + TabroFormat::time(*at) : QString();
        column->addWidget(new _DoorPayment(controller(), payment, when, number, this));
    }
    if (!canCorrectPayment())
        return;
    column->addWidget(new TabroButton({.label = d.correctPayment(),
                                       .action = [this] { _correctPayment(); },
                                       .kind = TabroButtonKind::secondary,
                                       .compact = true,
                                       .key = u"orderCorrectPayment"_s},
                                      this),
                      0, Qt::AlignLeft);
}

void OrderCardDialog::_correctPayment() {
    if (!_order)
        return;
    const QPointer<OrderCardDialog> self(this);
    BusinessController* c = &controller();
    const QJsonObject order = *_order;
    spawn(
        [self, c, order]() -> QCoro::Task<void> {
            auto correctionCall = openPaymentCorrection(self, *c, order, [self]() -> QCoro::Task<void> {
                if (self) {
                    self->_load();
                    Q_EMIT self->orderChanged();
                }
                co_return;
            });
            const std::optional<QJsonObject> answer = co_await std::move(correctionCall);
            if (!answer || !self)
                co_return;
            showInfo(self,
                     Strings::of(self).delivery().correctDone(orderNumberText(answer->value(u"number"))));
            self->_load();
            Q_EMIT self->orderChanged();
        },
        u"payment correction"_s);
}

QCoro::Task<void> openOrderCard(QWidget* context, BusinessController& controller, QString id) {
    const QString title = Strings::of(context).delivery().order();
    BusinessController* c = &controller;
    auto pageCall = openFullPage(context, u"orderCardDialog"_s, [c, id, title](QWidget* holder) -> QWidget* {
        auto* page = new QWidget(holder);
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(new TitledBar(title));
        column->addWidget(new OrderCardDialog(*c, id), 1);
        return page;
    });
    co_await std::move(pageCall);
}
