/*
 * Shows one order as a card and keeps it in step with reads, refunds and payment corrections.
 * _load fetches the order into _order, and _show rebuilds the layout for one of three states:
 * loading, failed or order. In the order state _body stacks the head, money, corrections and
 * history sections. Labels that depend on the language keep a function that makes their text, so a
 * language change rewrites them without a rebuild. Refund and correction run as keyed calls, bring
 * _order up to date and then tell the list through _tellChanged.
 */
#include "ui/orders/order_card.h"

#include "async/owner_watch.h"
#include "format/display_forms.h"
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/record_changes.h"
#include "state/common/rights_table.h"
#include "state/orders/orders_api.h"
#include "state/orders/refund_plan.h"
#include "state/orders/refunds_in_flight.h"
#include "ui/common/booked_dialog.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/message_area.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/crm/customer_360_screen.h"
#include "ui/delivery/courier_reconciliation.h"
#include "ui/orders/order_history_dialog.h"
#include "ui/orders/order_rows.h"
#include "ui/orders/refund_dialog.h"
#include "ui/payments/payment_correction_dialog.h"
#include "ui/reports/order_receipt.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/states.h"
#include "widgets/tabro_spinner.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A read whose failure is left unsaid: the order shown stays.
QCoro::Task<void> quietly(QCoro::Task<void> load) {
    // TabroFlowEnded must pass through, or the calling flow would carry on after it was ended. Any
    // other exception stops here, and the caller goes on with the order it already has.
    try {
        co_await std::move(load);
    } catch (const TabroFlowEnded&) {
        throw;
    } catch (...) {
    }
}

// Each key names one kind of call. failed(), loading() and showFailure() ask about the load key
// alone, so a refund under way does not make the card look as if it were loading.
const QString kLoad = u"load"_s;
const QString kRefund = u"refund"_s;
const QString kCorrect = u"correct"_s;
const QString kGuest = u"guest"_s;

// A sum the server wrote, shown as it was when it cannot be read.
QString tengeOf(const OrderSum& sum) {
    // Without tiyn the text could not be read as a sum and is shown untouched: "12x" stays "12x".
    // A readable sum with empty text is shown as 0.
    if (!sum.tiyn)
        return sum.text;
    return tenge(sum.text.isEmpty() ? u"0"_s : sum.text);
}

// A template because payments and the ways of a correction are different types with the same two
// fields. The name stored with the payment wins over the translated method.
template <typename Way> QString paymentName(const DeliveryTexts& d, const Way& way) {
    return way.paymentTypeName.isEmpty() ? d.paymentMethod(way.method) : way.paymentTypeName;
}

// A correction's side: its ways joined with ", ".
QString waysOf(const DeliveryTexts& d, const QList<OrderCorrectionWay>& side) {
    QStringList ways;
    for (const OrderCorrectionWay& way : side)
        ways << paymentName(d, way) + u' ' + tengeOf(way.amount);
    return ways.join(u", "_s);
}

// For text that does not depend on the language, such as names and quantities. The overload taking
// Words is for the rest.
QLabel* line(const QString& text, double size, int weight, ThemeInk ink, const QString& key = {}) {
    return themedLabel(text, size, weight, std::move(ink), key);
}

TabroButton* smallButton(const QString& label, std::function<void()> action, const QString& key,
                         QWidget* parent, TabroButtonKind kind = TabroButtonKind::secondary) {
    return new TabroButton(
        {.label = label, .action = std::move(action), .kind = kind, .compact = true, .key = key}, parent);
}

// Words of the delivery texts, read again when the language changes.
using Words = std::function<QString(const DeliveryTexts&)>;

// The words run once now and again at each language change, so they must own what they use:
// capture copies, not references to locals. The context is used again too and must outlive the
// label.
QLabel* line(const QWidget* context, Words words, double size, int weight, ThemeInk ink,
             const QString& key = {}) {
    QLabel* label = line(words(Strings::of(context).delivery()), size, weight, std::move(ink), key);
    retextOnLanguage(label, [label, context, words] { label->setText(words(Strings::of(context).delivery())); });
    return label;
}

TabroButton* smallButton(const QWidget* context, Words label, std::function<void()> action, const QString& key,
                         QWidget* parent) {
    TabroButton* button = smallButton(label(Strings::of(context).delivery()), std::move(action), key, parent);
    // Only the label is replaced; the action stays as given.
    retextOnLanguage(button,
                     [button, context, label] { button->setLabel(label(Strings::of(context).delivery())); });
    return button;
}

// Returns the holder rather than its layout, so that it can be placed like any widget; boxOf gets
// the layout back.
QWidget* column(QWidget* parent, int spacing) {
    auto* holder = new QWidget(parent);
    auto* box = new QVBoxLayout(holder);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(spacing);
    return holder;
}

QVBoxLayout* boxOf(QWidget* holder) {
    // The cast is unchecked, so pass only widgets made by column(); a holder with another layout
    // type would be undefined behaviour.
    return static_cast<QVBoxLayout*>(holder->layout());
}

// A muted caption over its value, both as wide as the grid's column, so that a long value wraps
// within the height the grid gives it.
QWidget* captioned(const QWidget* context, Words caption, QWidget* value, ThemeInk muted, QWidget* parent) {
    QWidget* field = column(parent, 2);
    boxOf(field)->addWidget(line(context, std::move(caption), 12, QFont::Normal, std::move(muted)));
    // Adding the value to the layout moves it under the field, whatever parent it was created
    // with.
    boxOf(field)->addWidget(value);
    return field;
}

// A chip or a notice whose words follow the language.
template <typename Part, typename Set> void retextPart(const QWidget* context, Part* part, Set set) {
    // The setter is copied into the handler and called with the texts of the new language, so it
    // too must capture by value.
    retextOnLanguage(part, [context, part, set] { set(part, Strings::of(context).delivery()); });
}

} // namespace

QString historyWords(const DeliveryTexts& d, const Order& order, const OrderHistoryEntry& entry) {
    // The entry for the creation names the order's source and ignores its status and reason. A
    // reason on a RETURNED entry is a code to be translated; on other entries it is free text and
    // follows the status after a colon.
    if (entry.created)
        return d.createdVia(order.source);
    const QString words = d.orderStatus(entry.to);
    const QString reason = entry.reason.trimmed();
    if (reason.isEmpty())
        return words;
    return words + u": "_s + (entry.to == u"RETURNED" ? d.returnReason(reason) : reason);
}

OrderCard::OrderCard(BusinessController& controller, Params params, QWidget* parent)
    : AppScreen(controller, parent), _params(std::move(params)) {
    setObjectName(u"card-"_s + _params.orderId);
    // Set before anything is drawn, since _show does nothing without it.
    _box = new QVBoxLayout(this);
    _box->setContentsMargins(0, 0, 0, 0);
    _box->setSpacing(0);
    spawn(_load(), u"order card"_s);
    // Draws at once, so the card has its spinner while the read is still waiting for an answer.
    _show(true);
}

bool OrderCard::failed() const {
    return bool(calls().failure(kLoad));
}

bool OrderCard::loading() const {
    return calls().busy(kLoad);
}

// _order is replaced only after the read has succeeded, so a failed one leaves the previous order
// in place. The redraw is forced because a second read stays in the "order" state, which _show
// would otherwise skip.
QCoro::Task<void> OrderCard::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto orderCall = OrdersApi(controller()).order(_params.orderId);
        Order order = co_await ticket.step(orderCall);
        _order = std::move(order);
        _show(true);
    });
}

void OrderCard::showFailure(const QString& key) {
    // The read's failure stands in the card (a retry) or says nothing under the order shown.
    if (key != kLoad)
        AppScreen::showFailure(key);
}

void OrderCard::apply() {
    // Remembers the last loading state to catch the moment a read ends. With true before and false
    // now the signal goes out once, after success and failure alike, and after _show, so listeners
    // find the card already drawn.
    const bool wasLoading = std::exchange(_wasLoading, loading());
    _show(false);
    if (wasLoading && !_wasLoading)
        Q_EMIT orderRead();
}

void OrderCard::_show(bool force) {
    if (!_box)
        return;
    // An order in hand wins over a failure: when a later read fails, the card keeps showing the
    // order, and the error view appears only if none was ever read.
    const QString state = _order ? u"order"_s : (failed() ? u"failed"_s : u"loading"_s);
    // Unforced calls redraw only when the state changes. Without this, each apply() would rebuild
    // the whole card, and things like the scroll position would be lost.
    if (state == _shownKey && !force)
        return;
    _shownKey = state;
    tabroEmptyLayout(_box);
    if (state == u"loading") {
        auto* spinner = new TabroSpinner(28, this);
        spinner->setObjectName(u"orderLoading"_s);
        _box->addStretch(1);
        _box->addWidget(spinner, 0, Qt::AlignCenter);
        _box->addStretch(1);
    } else if (state == u"failed") {
        const DeliveryTexts& d = Strings::of(this).delivery();
        // The retry goes through the same _load as the first read, so its result arrives by the
        // same path.
        auto* error = new TabroLoadError({.message = d.orderNotLoaded(),
                                          .onRetry = [this] { spawn(_load(), u"order card"_s); },
                                          .retryKey = u"orderRetry"_s},
                                         this);
        // The kit re-words the title and the retry; the message is the card's.
        boundTexts(this).text(error->textLabel(), &DeliveryTexts::orderNotLoaded);
        _box->addWidget(error);
    } else {
        _box->addWidget(_body(), 1);
    }
}

// Needs _order to be set; _show calls it only in the "order" state.
QWidget* OrderCard::_body() {
    const Order& order = *_order;
    // Must come before the sections are made: _when and _clock turn the order's times into this
    // zone.
    _zone = zoneOf(controller().branches(), order.restaurantId);
    std::vector<QWidget*> sections{_head(order), _money(order)};
    if (!order.paymentCorrections.isEmpty())
        sections.push_back(_corrections(order));
    sections.push_back(_history(order));
    auto* body = new CardBody({.sections = std::move(sections), .listKey = u"orderCardScroll"_s}, this);
    body->setObjectName(u"orderCard"_s);
    return body;
}

QString OrderCard::_clock(const std::optional<QString>& at) const {
    // A missing time, or one that branchTime cannot turn into a date, gives an empty string rather
    // than an error.
    const std::optional<QDateTime> time = at ? branchTime(*at, _zone) : std::nullopt;
    return time ? TabroFormat::time(*time) : QString();
}

QString OrderCard::_when(const std::optional<QString>& at) const {
    const std::optional<QDateTime> time = at ? branchTime(*at, _zone) : std::nullopt;
    return time ? TabroFormat::date(*time) + u' ' + TabroFormat::time(*time) : QString();
}

// Decides whether the button is shown: the right to correct, a COMPLETED or DELIVERED order that
// is not a training one, and at least one payment that can be corrected.
bool OrderCard::canCorrectPayment() const {
    if (!_order || !RightsTable::allowsAction(controller(), u"order/paymentCorrection"_s))
        return false;
    const QString& status = _order->status;
    if ((status != u"COMPLETED" && status != u"DELIVERED") || _order->training)
        return false;
    // The whole order is tried at once, so a format error for one sum hides the correction
    // altogether. canRefund differs: it catches the error for each payment.
    try {
        return !correctablePayments(*_order).isEmpty();
    } catch (const DecimalFormatError&) {
        return false;
    }
}

// Asks for the right to refund, a status past DRAFT and NEW, and something left to give back in at
// least one payment.
bool OrderCard::canRefund() const {
    if (!_order || !OrdersApi::canRefund(controller()))
        return false;
    const QString& status = _order->status;
    if (status == u"DRAFT" || status == u"NEW")
        return false;
    qint64 left = 0;
    for (const OrderPayment& payment : _order->payments) {
        try {
            // Negative remainders count as zero, so one payment cannot cancel out another: 500 and
            // -500 give 500 and the refund is offered, where a plain sum would give 0.
            left += std::max<qint64>(paymentRefundable(payment), 0);
        } catch (const DecimalFormatError&) {
            // A payment whose sums cannot be read gives nothing back from here.
        }
    }
    return left > 0;
}

// The label functions below keep copies of what they show, because a later read overwrites _order
// while these labels still stand.
QWidget* OrderCard::_head(const Order& order) {
    const DeliveryTexts& d = Strings::of(this).delivery();
    QWidget* head = column(this, 10);
    QVBoxLayout* box = boxOf(head);

    // Title, chips and the money actions flow onto a second line on a narrow card.
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    auto* flow = new QWidget(head);
    auto* wrap = new WrapLayout(flow, 8, true);
    wrap->setContentsMargins(0, 0, 0, 0);
    // The number is part of a translated phrase, so the title is made from words and follows the
    // language like the chips.
    QLabel* title = line(
        this,
        [order](const DeliveryTexts& d) -> QString {
            return d.order() + u' ' + d.numberMark(order.number);
        },
        20, QFont::Bold, textInk, u"orderNumber"_s);
    title->setWordWrap(false);
    wrap->addWidget(title);
    const QString status = order.status;
    auto* chip = new TabroChip(d.orderStatus(status), orderStatusTone(status), flow);
    chip->setObjectName(u"orderStatus"_s);
    retextPart(this, chip, [status](TabroChip* c, const DeliveryTexts& d) { c->setText(d.orderStatus(status)); });
    wrap->addWidget(chip);
    if (order.training) {
        auto* training = new TabroChip(d.training(), TabroStatus::attention, flow);
        training->setObjectName(u"orderTraining"_s);
        retextPart(this, training, [](TabroChip* c, const DeliveryTexts& d) { c->setText(d.training()); });
        wrap->addWidget(training);
    }
    // Both money buttons are decided while the head is built. A change of rights or of the order
    // shows only at the next forced redraw.
    if (canCorrectPayment())
        wrap->addWidget(smallButton(
            this, [](const DeliveryTexts& d) -> QString { return d.correctPayment(); }, [this] { _correct(); },
            u"correctPayment"_s, flow));
    if (canRefund())
        wrap->addWidget(smallButton(
            this, [](const DeliveryTexts& d) -> QString { return d.refundMoney(); }, [this] { _refund(); }, u"refundOrder"_s,
            flow));
    // The flow takes all spare width, which keeps the close button at the right edge while the
    // chips wrap.
    top->addWidget(flow, 1);
    if (_params.onClose) {
        auto* close = new TabroCloseButton(_params.onClose, head);
        close->setObjectName(u"orderClose"_s);
        close->setToolTip(TabroStrings::of(this).close());
        // This text comes from TabroStrings, not from the delivery texts, so retextPart does not
        // fit here.
        retextOnLanguage(close, [this, close] { close->setToolTip(TabroStrings::of(this).close()); });
        top->addWidget(close, 0, Qt::AlignTop);
    }
    box->addLayout(top);

    // Source and type are always listed; the creation and promised times join them only when the
    // order has them.
    const auto facts = [this, order](const DeliveryTexts& d) -> QString {
        QStringList facts{d.common().orderSource(order.source), d.orderType(order.orderType)};
        if (order.createdAt)
            facts << d.orderCreatedAt(_when(order.createdAt));
        if (order.promisedAt)
            facts << d.promisedBy(_when(order.promisedAt));
        return facts.join(u" · "_s);
    };
    box->addWidget(line(this, facts, 13, QFont::Normal, mutedInk, u"orderFacts"_s));

    std::vector<QWidget*> fields;
    const QString name = order.guestName();
    const QString phone = order.guestPhone();
    // Either part may be missing: a phone alone makes a line without a separator, and with neither
    // the guest field is left out, card button included.
    QStringList guest;
    if (!name.isEmpty())
        guest << name;
    if (!phone.isEmpty())
        guest << TabroFormat::phone(phone);
    if (!guest.isEmpty()) {
        QWidget* value = column(head, 2);
        boxOf(value)->addWidget(
            line(guest.join(u" · "_s), 14, QFont::DemiBold, textInk, u"orderGuest"_s));
        // The guest's page needs a customer id to open and the right to see CRM data; without
        // both, the name and phone stand alone.
        if (order.customer.id && controller().canSeeCrm()) {
            const QString id = *order.customer.id;
            boxOf(value)->addWidget(
                smallButton(
                    this, [](const DeliveryTexts& d) -> QString { return d.guestCard(); }, [this, id] { _openGuest(id); },
                    u"orderGuestCard"_s, value),
                0, Qt::AlignLeft);
        }
        fields.push_back(
            captioned(this, [](const DeliveryTexts& d) -> QString { return d.guestLabel(); }, value, mutedInk, head));
    }
    if (order.deliveryAddress) {
        const OrderAddress& address = *order.deliveryAddress;
        QStringList parts;
        // Blank parts are left out so that no stray commas appear: street "Main", house " 5 " and
        // a blank apartment give "Main, 5".
        for (const QString& given : {address.street, address.house, address.apartment}) {
            const QString part = given.trimmed();
            if (!part.isEmpty())
                parts << part;
        }
        QWidget* value = column(head, 4);
        boxOf(value)->addWidget(
            line(parts.join(u", "_s), 14, QFont::Normal, textInk, u"orderAddress"_s));
        if (address.intercomStatus)
            boxOf(value)->addWidget(new IntercomStatusLine(*address.intercomStatus, value));
        fields.push_back(captioned(
            this, [](const DeliveryTexts& d) -> QString { return d.orderAddressLabel(); }, value, mutedInk, head));
    }
    // Names the payments that still count. Corrected ones are skipped here, though _money lists
    // them with a mark. The intended method appears only when no live payment is left, for example
    // on an order not paid yet.
    const auto paid = [order](const DeliveryTexts& d) -> QString {
        QStringList live;
        for (const OrderPayment& payment : order.payments) {
            if (payment.corrected)
                continue;
            const QString& amount = payment.amount.text;
            live << paymentName(d, payment) + u' ' + (payment.amount.tiyn ? TabroFormat::money(amount) : amount);
        }
        QString paid;
        if (!live.isEmpty()) {
            paid = live.join(u" · "_s);
        } else if (order.intendedPaymentMethod) {
            paid = d.paymentMethod(*order.intendedPaymentMethod);
            // A change sum that cannot be read is left out. The phrase is appended directly, with
            // no separator added here.
            if (order.cashChangeFrom && order.cashChangeFrom->tiyn)
                paid += d.changeFrom(TabroFormat::moneyWhole(order.cashChangeFrom->text));
        }
        return paid;
    };
    // Run once to see whether there is anything to say; the same function then feeds the label, so
    // the check and the text agree.
    if (!paid(d).isEmpty())
        fields.push_back(captioned(this, [](const DeliveryTexts& d) -> QString { return d.orderPaymentLabel(); },
                                   line(this, paid, 14, QFont::Normal, textInk, u"orderPayment"_s),
                                   mutedInk, head));
    if (!fields.empty())
        box->addWidget(new FieldGrid(std::move(fields), 200, head));

    // The return reason is a code that is translated, while the cancel reason is put in as
    // written. The two checks are independent, so both notices can appear.
    if (order.returnReason) {
        const QString reason = *order.returnReason;
        auto* notice = new TabroNotice({.tone = TabroStatus::problem,
                                        .title = d.notDeliveredWhy(d.returnReason(reason)),
                                        .key = u"orderNotDelivered"_s},
                                       head);
        retextPart(this, notice, [reason](TabroNotice* n, const DeliveryTexts& d) {
            n->setTexts(d.notDeliveredWhy(d.returnReason(reason)));
        });
        box->addWidget(notice);
    }
    if (order.cancelReason) {
        const QString reason = *order.cancelReason;
        auto* notice = new TabroNotice(
            {.tone = TabroStatus::problem, .title = d.cancelReasonLine(reason), .key = u"orderCancelReason"_s}, head);
        retextPart(this, notice,
                   [reason](TabroNotice* n, const DeliveryTexts& d) { n->setTexts(d.cancelReasonLine(reason)); });
        box->addWidget(notice);
    }
    return head;
}

// Runs from the items through discount, delivery fee and total to payments, refunds and the
// buttons. Sums go through tengeOf, so one that cannot be read still appears as the server wrote
// it.
QWidget* OrderCard::_money(const Order& order) {
    QWidget* money = column(this, 8);
    QVBoxLayout* box = boxOf(money);

    for (const OrderItem& item : order.items) {
        auto* row = new QHBoxLayout;
        QString quantity = item.quantity;
        // Quantities are shown with a decimal comma: "0.5" becomes "0,5".
        quantity.replace(u'.', u',');
        row->addWidget(line(quantity + u" × "_s + item.name, 14, QFont::Normal, textInk), 1);
        // Up to three sums share one label, a line each: the line total, the paid sum if it
        // differs, and the refunded sum if positive. Hence the top alignment, which keeps the
        // first sum level with the item's name.
        const auto sums = [item](const DeliveryTexts& d) -> QString {
            QStringList sums{tengeOf(item.lineTotal)};
            if (const std::optional<OrderSum>& paid = item.paidTotal) {
                // Equal sums written apart ("1500" and "1500.00") are one sum.
                const std::optional<qint64>& whole = item.lineTotal.tiyn;
                // Compares amounts when both sums are readable. If either is not, the texts
                // decide, and then "1500" and "1500.00" would count as different.
                const bool same = paid->tiyn && whole ? *paid->tiyn == *whole : paid->text == item.lineTotal.text;
                if (!same)
                    sums << d.paidAmount(tengeOf(*paid));
            }
            if (item.refunded.positive())
                sums << d.refundedAmount(tengeOf(item.refunded));
            return sums.join(u'\n');
        };
        QLabel* right = line(this, sums, 14, QFont::Normal, textInk, u"itemMoney-"_s + item.id);
        right->setAlignment(Qt::AlignRight | Qt::AlignTop);
        row->addWidget(right, 0, Qt::AlignTop);
        box->addLayout(row);
    }
    box->addWidget(new TabroDivider(Qt::Horizontal, money));

    if (order.discountTotal.positive())
        box->addWidget(line(
            this, [sum = order.discountTotal](const DeliveryTexts& d) -> QString { return d.discountLine(tengeOf(sum)); },
            13, QFont::Normal, mutedInk, u"discountLine"_s));
    // A manual fee replaces the ordinary one and is shown whenever it exists, even at zero,
    // because its reason matters too. The ordinary fee is shown only when positive.
    if (const std::optional<OrderManualFee>& manual = order.deliveryFeeManual)
        box->addWidget(line(
            this,
            [fee = *manual](const DeliveryTexts& d) -> QString { return d.manualFeeLine(tengeOf(fee.amount), fee.reason); },
            13, QFont::Normal, mutedInk, u"manualFeeLine"_s));
    else if (order.deliveryFee.positive())
        box->addWidget(line(
            this, [sum = order.deliveryFee](const DeliveryTexts& d) -> QString { return d.deliveryFeeLine(tengeOf(sum)); },
            13, QFont::Normal, mutedInk, u"deliveryFeeLine"_s));
    box->addWidget(line(
        this, [sum = order.total](const DeliveryTexts& d) -> QString { return d.totalLine(tengeOf(sum)); }, 17,
        QFont::Bold, textInk, u"orderTotal"_s));

    const QString number = order.number;
    // All payments are listed, corrected ones included, so that the marks with correction numbers
    // let a reader follow which payment replaced which.
    for (const OrderPayment& payment : order.payments) {
        const auto parts = [payment](const DeliveryTexts& d) -> QString {
            QStringList parts{paymentName(d, payment) + u' ' + tengeOf(payment.amount)};
            if (payment.refunded.positive())
                parts << d.refundedAmount(tengeOf(payment.refunded));
            if (payment.corrected)
                parts << d.correctedMark(payment.correctedByNo);
            if (payment.fromCorrection)
                parts << d.correctionMark(payment.correctionNo);
            return parts.join(u" · "_s);
        };
        box->addWidget(line(this, parts, 13, QFont::Normal, mutedInk, u"payment-"_s + payment.id));
        // The remaining steps of the loop are for door payments only; other kinds end with their
        // one line.
        if (!payment.atDoor())
            continue;
        // A door payment not completed yet shows when it was made.
        const QString at = _when(payment.completedAt ? payment.completedAt : payment.createdAt);
        auto* doorRow = new DoorPaymentLine(controller(), payment.door, at, number, money);
        doorRow->setContentsMargins(16, 0, 0, 0);
        box->addWidget(doorRow);
    }
    // Refunds of the order get lines of their own, apart from the refunded part shown beside an
    // item or a payment.
    for (const OrderRefund& refund : order.refunds)
        box->addWidget(line(
            this,
            [refund](const DeliveryTexts& d) -> QString {
                return d.refundLine(tengeOf(refund.amount), d.refundChannel(refund.channel), refund.reason);
            },
            13, QFont::Normal, mutedInk, u"refund-"_s + refund.id));

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(smallButton(
        this, [](const DeliveryTexts& d) -> QString { return d.whereCounted(); }, [this] { _openCounted(); }, u"orderCounted"_s,
        money));
    // The history button depends on a right, checked here once; "where counted" is offered to
    // anyone who sees the card.
    if (OrdersApi::canSeeOrderHistory(controller()))
        buttons->addWidget(smallButton(
            this, [](const DeliveryTexts& d) -> QString { return d.operationHistory(); }, [this] { _openHistory(); },
            u"orderHistory"_s, money));
    buttons->addStretch(1);
    box->addSpacing(4);
    box->addLayout(buttons);
    return money;
}

// _body calls this only when there are corrections, so the section never stands empty.
QWidget* OrderCard::_corrections(const Order& order) {
    const DeliveryTexts& d = Strings::of(this).delivery();
    QWidget* list = column(this, 12);
    for (const OrderCorrection& correction : order.paymentCorrections) {
        const QString number = correction.number;
        // Each correction has its own column with tight spacing inside, while the list's wider
        // spacing sets one correction apart from the next.
        QWidget* one = column(list, 2);
        one->setObjectName(u"correction-"_s + number);
        QVBoxLayout* box = boxOf(one);
        // Worked out once and copied into the label, so a language change rewords the title but
        // keeps this time string.
        const QString when = _when(correction.createdAt);
        box->addWidget(line(
            this,
            [correction, number, when](const DeliveryTexts& d) -> QString {
                return d.correctionTitle(number, when, correction.createdByName);
            },
            14, QFont::DemiBold, textInk));
        box->addWidget(line(
            this,
            [correction](const DeliveryTexts& d) -> QString { return d.correctionBefore(waysOf(d, correction.before)); },
            13, QFont::Normal, textInk));
        box->addWidget(line(
            this,
            [correction](const DeliveryTexts& d) -> QString { return d.correctionAfter(waysOf(d, correction.after)); },
            13, QFont::Normal, textInk));
        box->addWidget(line(
            this, [correction](const DeliveryTexts& d) -> QString { return d.orderReasonLine(correction.reason); },
            13, QFont::Normal, mutedInk));
        boxOf(list)->addWidget(one);
    }
    auto* section = new CardSection({.title = d.corrections(), .body = list}, this);
    section->setObjectName(u"orderCorrections"_s);
    // The section's title is set from the current texts above and needs its own binding to follow
    // the language; the lines inside are bound one by one.
    retextPart(this, section, [](CardSection* c, const DeliveryTexts& d) { c->setTitle(d.corrections()); });
    return section;
}

// Keeps the entries in the order they came. The counter only gives the labels distinct keys:
// historyLine-0, historyLine-1 and so on.
QWidget* OrderCard::_history(const Order& order) {
    const DeliveryTexts& d = Strings::of(this).delivery();
    QWidget* list = column(this, 4);
    int n = 0;
    for (const OrderHistoryEntry& entry : order.history) {
        // The time alone, without a date, unlike the titles of corrections, which use _when.
        const QString at = _clock(entry.at);
        // Each label copies the order as well as the entry, since historyWords takes the source
        // from the order when the entry is the creation.
        boxOf(list)->addWidget(line(
            this, [order, entry, at](const DeliveryTexts& d) -> QString { return at + u"  "_s + historyWords(d, order, entry); },
            13, QFont::Normal, textInk, u"historyLine-"_s + QString::number(n++)));
    }
    auto* section = new CardSection({.title = d.history(), .body = list}, this);
    section->setObjectName(u"orderStatusHistory"_s);
    retextPart(this, section, [](CardSection* c, const DeliveryTexts& d) { c->setTitle(d.history()); });
    return section;
}

void OrderCard::_openGuest(const QString& id) {
    // A pointer is captured because the page is built inside a callback, where a reference to this
    // local function's data could not be relied on.
    BusinessController* c = &controller();
    calls().run(kGuest, [this, c, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pageCall = openFullPage(this, u"guestPage"_s, [c, id](QWidget* window) -> QWidget* {
            return new Customer360Screen(*c, id, window);
        });
        co_await ticket.step(pageCall);
    });
}

// Needs only the order's id, not the loaded order, so there is no check of _order. The builder
// captures the controller and the id rather than the card.
void OrderCard::_openCounted() {
    BusinessController* c = &controller();
    const QString id = _params.orderId;
    showTabroDialog(
        this,
        [c, id](TabroRoute* route) -> QWidget* {
            auto* scroll = new QScrollArea;
            scroll->setObjectName(u"orderCountedDialog"_s);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidgetResizable(true);
            // The scroll area takes ownership of the receipt, which is why it is created without a
            // parent.
            scroll->setWidget(new OrderReceipt(*c, id));
            auto* frame = new TabroDialogFrame({.title = Strings::of(scroll).delivery().whereCounted(),
                                                .content = scroll,
                                                .onClose = [route] { route->dismiss(); }});
            return frame;
        },
        640);
}

void OrderCard::_openHistory() {
    // The dialog needs the order's number, and _zone is known only once an order has been drawn.
    if (!_order)
        return;
    OrderHistoryDialog::show(this, controller(), _params.orderId, _order->number, _zone);
}

// Runs in steps: read again if a refund is still unanswered, show the dialog, wait for its result,
// then either take over the returned order or, after a failure, read once more.
void OrderCard::_refund() {
    if (!_order)
        return;
    calls().run(kRefund, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // A refund without an answer may be booked: the order is read again before the dialog
        // offers it once more (a failed read leaves the order shown).
        if (RefundsInFlight::pending(controller(), _params.orderId)) {
            auto loadCall = quietly(_load());
            co_await ticket.step(loadCall);
        }
        // Checked again because the flow may have waited since the first check, and the dialog is
        // given *_order.
        if (!_order)
            co_return;
        // Shared with the dialog so that the flow can tell, after it has closed without a result,
        // how it ended.
        auto end = std::make_shared<RefundDialogEnd>();
        TabroRoute* route = RefundDialog::show(this, controller(), *_order, end);
        // A refund that may be booked without an answer: the card reads its order again.
        auto resultCall =
            bookedDialogResult<Order>(this, route, end, whileOwnerLives(this, [this] { return _load(); }));
        const std::optional<Order> result = co_await ticket.step(resultCall);
        if (!result) {
            // A failed send may have changed the order, or left a refund in flight.
            if (end->failed && !end->recorded) {
                auto loadCall = quietly(_load());
                co_await ticket.step(loadCall);
            }
            co_return;
        }
        showInfo(this, Strings::of(this).delivery().refundPosted());
        // The result already carries the order after the refund, so no further read is needed. It
        // is stored before _tellChanged, which takes the customer id from it.
        _order = *result;
        _show(true);
        _tellChanged();
    });
}

void OrderCard::_tellChanged() {
    // The callback is optional; the announcement is made either way. Without an order or a
    // customer id the owner is an empty string.
    if (_params.onChanged)
        _params.onChanged();
    // Told as from nowhere: the list that holds the card reads its row again too.
    RecordChanges::of(controller()).announce({.kind = RecordKind::order,
                                              .id = _params.orderId,
                                              .owner = _order ? _order->customer.id.value_or(QString()) : QString()});
}

void OrderCard::_correct() {
    if (!_order)
        return;
    // A copy, because the flow waits on the dialog, and a read finishing meanwhile may replace
    // _order.
    const Order order = *_order;
    calls().run(kCorrect, [this, order](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto correctionCall = openPaymentCorrection(this, controller(), order,
                                                    whileOwnerLives(this, [this] { return _load(); }));
        const std::optional<PaymentCorrectionDone> done = co_await ticket.step(correctionCall);
        // No result means no correction to report, so neither the notice, the read nor the
        // announcement follows.
        if (!done)
            co_return;
        // Said before the read, so that the user has the correction's number without waiting for
        // the order to arrive.
        showInfo(this, Strings::of(this).delivery().correctDone(done->number));
        // A failed read keeps the order shown and says nothing; the list is told either way.
        auto loadCall = _load();
        co_await ticket.step(loadCall);
        // Comes after the read, so the announced owner is taken from the newest order the card
        // has.
        _tellChanged();
    });
}

#include "moc_order_card.cpp"
