/*
 * Builds the refund dialog's widgets once and afterwards redraws them from the dialog's own
 * members. A change of scope, amount, item, payment or channel ends in apply(), which plans the
 * refund again with _plan() and rewrites the widgets. A press runs _press(), which sends either
 * the refund in flight as it stands or the parts of a fresh plan; those pass through _submit(),
 * where they get their ids, and then _send(). After a send that leaves the dialog open,
 * _takePending() decides whether the fields unlock. The end object shared with openRefundDialog()
 * outlives the dialog and tells the opener how it went.
 */
#include "ui/orders/refund_dialog.h"

#include "api/api_exception.h"
#include "api/core_api.h"
#include "async/owner_watch.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/delivery/delivery_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/orders/orders_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/orders/order_rows.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kContentWidth = 520;
// Added to the content width when the dialog opens: 520 and 48 ask for 568.
constexpr int kFrameMargins = 48;
const QString kSend = u"send"_s;

// A sum without text is worded as zero.
QString moneyText(const OrderSum& sum) {
    return tenge(sum.text.isEmpty() ? u"0"_s : sum.text);
}

// Takes its own copy, because replace() edits in place: "1.5" becomes "1,5", and an empty quantity
// counts as one.
QString quantityText(QString text) {
    return text.isEmpty() ? u"1"_s : text.replace(u'.', u',');
}

QLabel* heading(TabroLabelStyles& styles, QWidget* parent) {
    return styles.make(parent, 15, QFont::DemiBold, TabroLabelStyles::Tone::text);
}

} // namespace

// The steps depend on their order: _takePending() writes into fields that _build() has made, and
// apply() comes last, so a refund in flight is locked from the first drawing. The route may be
// null; then no event filter is installed.
RefundDialog::RefundDialog(BusinessController& controller, Order order, TabroRoute* route,
                           std::shared_ptr<RefundDialogEnd> end, QWidget* parent)
    : AppScreen(controller, parent), _order(std::move(order)), _booked(route, std::move(end)) {
    setObjectName(u"refundDialog"_s);
    // The preferred payment starts as the one with the largest rest; ties keep server order.
    QList<std::pair<qint64, QString>> rests;
    // Goes through the readable list, so a money text that cannot be read leaves _payment unset
    // instead of throwing out of the constructor.
    for (const OrderPayment& payment : _readablePayments())
        rests.append({paymentRefundable(payment), payment.id});
    // With rests of 300, 500 and 500 the second payment wins: the larger rest goes first, and the
    // stable sort keeps the second ahead of the third.
    std::stable_sort(rests.begin(), rests.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    if (!rests.isEmpty())
        _payment = rests.first().second;
    _build();
    _takePending();
    if (route)
        route->installEventFilter(this);
    apply();
}

// Runs at opening and again after a send that did not end the dialog. With nothing in flight it
// clears _pending and leaves the fields as typed, so the next apply() unlocks them. The scope, the
// amount and the chosen items are not brought back; apply() takes the sum from the records
// instead.
void RefundDialog::_takePending() {
    _pending = RefundsInFlight::pending(controller(), _order.id);
    if (!_pending)
        return;
    // The ids return to the table under their parts, so a later _submit() of an equal part reuses
    // the id it was first sent with.
    for (const RefundRecord& record : _pending->records)
        _refundIds.insert(record.part, record.clientRefundId);
    _channel = _pending->channel;
    // Filling the fields must not set off apply() while they are half filled. Whoever calls this
    // draws once afterwards, unless the dialog closes first.
    const QSignalBlocker quietReference(_reference);
    const QSignalBlocker quietReason(_reason);
    _reference->setText(_pending->operationNumber);
    _reason->setText(_pending->reason);
}

RefundDialog::~RefundDialog() = default;

// The lambda keeps its own order and copies it into the dialog it makes, but holds the controller
// by pointer, so the controller must outlive the dialog.
TabroRoute* RefundDialog::show(QWidget* context, BusinessController& controller, Order order,
                               std::shared_ptr<RefundDialogEnd> end) {
    BusinessController* c = &controller;
    return showTabroDialog(
        context,
        [c, order = std::move(order), end](TabroRoute* route) -> QWidget* {
            return new RefundDialog(*c, order, route, end);
        },
        kContentWidth + kFrameMargins);
}

// A payment whose rest is zero is left out. Reading a rest can throw DecimalFormatError, so the
// constructor and _build() go through _readablePayments() instead.
QList<OrderPayment> RefundDialog::_payments() const {
    QList<OrderPayment> kept;
    for (const OrderPayment& payment : _order.payments)
        if (paymentRefundable(payment) > 0)
            kept.append(payment);
    return kept;
}

QList<OrderPayment> RefundDialog::_readablePayments() const {
    try {
        return _payments();
    } catch (const DecimalFormatError&) {
        return {};
    }
}

// An absent maximum or item reaches the wording as an empty string.
QString refundPlanProblem(const RefundPlanException& problem, const DeliveryTexts& texts) {
    return texts.refundProblem(problem.code, problem.maximum.value_or(QString()), problem.item.value_or(QString()));
}

// Changes nothing, so apply() can call it on each redraw and _press() once more before sending.
// The amount is read straight from its field, and the inputs of the other scopes are handed over
// too, whichever scope is chosen.
RefundDialog::Plan RefundDialog::_plan() const {
    const DeliveryTexts& d = Strings::of(this).delivery();
    try {
        return {.parts = planRefund(_order, tiynInput(_amount->text()), _chosen, _payment, _scope)};
    } catch (const RefundPlanException& problem) {
        return {.problem = refundPlanProblem(problem, d)};
    } catch (const DecimalFormatError&) {
        // A money text of the order that cannot be read: no sum to show, nothing to send.
        return {.problem = d.refundFailed()};
    }
}

// The typed amount, the ticked items and the payment stay as they were, so going back to an
// earlier scope finds them again.
void RefundDialog::setScope(RefundScope scope) {
    _scope = scope;
    apply();
}

// Makes the widgets mostly without words or values: the text bindings and apply() fill them.
// _parts is set near the end, and apply() does nothing until then, so a field that reports a
// change during the build cannot reach widgets not yet made.
void RefundDialog::_build() {
    auto* content = new QWidget;
    // 520 wide, narrower only where the window is.
    content->setMaximumWidth(kContentWidth);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    _scopes = new TabroSegmented({}, content);
    _scopes->setObjectName(u"refundScope"_s);
    column->addWidget(_scopes);

    BoundTexts& texts = boundTexts(this);
    // Runs again on a change of language. The scope travels as an int inside a QVariant and is
    // turned back into a RefundScope when a segment is picked.
    texts.bind(_scopes, [this](const Strings& s) {
        const DeliveryTexts& d = s.delivery();
        _scopes->setParams({.segments = {{int(RefundScope::whole), d.scopeWhole(), u"refundScope-whole"_s},
                                         {int(RefundScope::part), d.scopePart(), u"refundScope-part"_s},
                                         {int(RefundScope::items), d.refundItems(), u"refundScope-items"_s}},
                            .selected = int(_scope),
                            .onChanged = [this](const QVariant& v) { setScope(RefundScope(v.toInt())); }});
    });
    QLabel* amountLabel = texts.text(_styles.make(content, 13, QFont::Medium, TabroLabelStyles::Tone::muted),
                                     &DeliveryTexts::amountWholeTenge);
    _amount = new QLineEdit;
    _amount->setObjectName(u"refundAmount"_s);
    // A hint for on-screen keyboards, which does not stop other characters from being typed;
    // _plan() still has to parse the text.
    _amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    connect(_amount, &QLineEdit::textChanged, this, [this] { apply(); });
    _amountGroup = labelledField(content, amountLabel, _amount);
    column->addWidget(_amountGroup);

    _itemsGroup = new QWidget(content);
    auto* items = new QVBoxLayout(_itemsGroup);
    items->setContentsMargins(0, 0, 0, 0);
    items->setSpacing(6);
    for (const OrderItem& item : _order.items) {
        // Copied, because the handler below lives as long as the box, far beyond this turn of the
        // loop.
        const QString id = item.id;
        auto* box = new QCheckBox(_itemsGroup);
        box->setObjectName(u"refundItem-"_s + id);
        box->setText(quantityText(item.quantity) + u" × "_s + item.name);
        // Meant for the user's ticks: apply() sets the boxes with their signals blocked, otherwise
        // its own changes would come back here and start another apply().
        connect(box, &QCheckBox::toggled, this, [this, id](bool on) {
            if (on)
                _chosen.insert(id);
            else
                _chosen.remove(id);
            apply();
        });
        QLabel* subtitle = _styles.make(_itemsGroup, 13, QFont::Normal, TabroLabelStyles::Tone::muted,
                                        u"refundItemNote-"_s + id);
        subtitle->setContentsMargins(26, 0, 0, 0);
        items->addWidget(box);
        items->addWidget(subtitle);
        _itemRows.push_back({id, item, box, subtitle});
    }
    column->addWidget(_itemsGroup);

    _paymentsGroup = new QWidget(content);
    auto* payments = new QVBoxLayout(_paymentsGroup);
    payments->setContentsMargins(0, 0, 0, 0);
    payments->setSpacing(6);
    payments->addWidget(texts.text(heading(_styles, _paymentsGroup), &DeliveryTexts::fromWhichPayment));
    for (const OrderPayment& payment : _readablePayments()) {
        const QString& id = payment.id;
        auto* row = new TabroRadioTile({}, _paymentsGroup);
        row->setObjectName(u"refundPayment-"_s + id);
        payments->addWidget(row);
        // The tile is kept with a copy of its payment, so apply() can word it again without
        // searching the order.
        _paymentRows.emplace_back(payment, row);
    }
    column->addWidget(_paymentsGroup);

    column->addWidget(texts.text(heading(_styles, content), &DeliveryTexts::howToRefund));
    _sameMethod = new TabroRadioTile({}, content);
    _sameMethod->setObjectName(u"refundSameMethod"_s);
    _kaspiTransfer = new TabroRadioTile({}, content);
    _kaspiTransfer->setObjectName(u"refundKaspiTransfer"_s);
    column->addWidget(_sameMethod);
    column->addWidget(_kaspiTransfer);

    // Not connected to apply(), since neither the plan nor the problem depends on the operation
    // number. _send() reads it when the call is made.
    _reference = new QLineEdit;
    _reference->setObjectName(u"refundReference"_s);
    column->addWidget(labelledField(
        content,
        texts.text(_styles.make(content, 13, QFont::Medium, TabroLabelStyles::Tone::muted), &DeliveryTexts::operationNumber),
        _reference,
        texts.text(_styles.make(content, 12, QFont::Normal, TabroLabelStyles::Tone::muted),
                   &DeliveryTexts::operationNumberHint)));

    // Typing a reason redraws the dialog, because a reason that is too short holds back the submit
    // button.
    const BookedReason reason = makeBookedReason(content, _styles, u"refundReason"_s, [this] { apply(); });
    texts.text(reason.label, &DeliveryTexts::refundReasonLabel);
    _reason = reason.edit;
    column->addWidget(reason.field);

    _total = _styles.make(content, 20, QFont::Bold, TabroLabelStyles::Tone::text, u"refundTotal"_s);
    // The total comes and goes as the amount is typed: its line is kept, so the dialog neither
    // grows nor spreads its fields meanwhile.
    QSizePolicy totalPolicy = _total->sizePolicy();
    totalPolicy.setRetainSizeWhenHidden(true);
    _total->setSizePolicy(totalPolicy);
    column->addWidget(_total);
    _errorLine = _styles.make(content, 13, QFont::Normal, TabroLabelStyles::Tone::problem, u"refundError"_s);
    column->addWidget(_errorLine);
    column->addStretch(1);

    // Hands over the addresses of _booked and _busy, not their values, so the built parts see
    // their later state.
    _parts = buildBookedDialog(this, {.content = content,
                                      .backKey = u"refundBack"_s,
                                      .submitKey = u"refundSubmit"_s,
                                      .submitKind = TabroButtonKind::danger,
                                      .booked = &_booked,
                                      .sending = &_busy});
    // The number is captured by value, since the title is worded again whenever the language
    // changes.
    texts.text(_parts.frame->titleLabel(),
               [number = _order.number](const Strings& s) { return s.delivery().refundTitle(number); });
}

void RefundDialog::retranslate() {
    // The items' and payments' lines and the problem are worded from what is chosen.
    apply();
}

void RefundDialog::restyle() {
    _styles.restyle(theme());
    AppScreen::restyle();
}

// Brings the widgets in line with the members and can run as often as needed. Signals of the item
// boxes are blocked and the tiles' taps redraw later, so it does not call itself through them.
void RefundDialog::apply() {
    if (!_parts.frame)
        return;
    const Strings& s = Strings::of(this);
    const DeliveryTexts& d = s.delivery();
    const Plan plan = _plan();
    std::optional<QString> problem = plan.problem;
    // The plan's problem comes before the reason's. This flag remembers that the reason is the
    // sole obstacle, which later decides whether a press moves the focus there.
    const bool reasonOnly = !problem && reasonTooShort(_reason);
    if (reasonOnly)
        problem = d.refundReasonMissing();
    // The refund in flight is sent as it was: nothing of it can change meanwhile.
    const bool locked = _busy || _pending;
    // What would be sent now is the stored refund, not the plan, so a problem with the plan must
    // not hold it back.
    if (_pending)
        problem.reset();
    _scopes->setEnabled(!locked);
    _amount->setReadOnly(locked);
    _reference->setReadOnly(locked);
    _reason->setReadOnly(locked);

    // The control is handed new parameters just when it shows another scope than _scope, for
    // instance after setScope() was called from code.
    if (_scopes->params().selected.toInt() != int(_scope)) {
        TabroSegmented::Params scopes = _scopes->params();
        scopes.selected = int(_scope);
        _scopes->setParams(std::move(scopes));
    }
    _amountGroup->setVisible(_scope == RefundScope::part);
    _itemsGroup->setVisible(_scope == RefundScope::items);

    for (const ItemRow& row : _itemRows) {
        QString subtitle;
        bool open = false;
        // An item opens from one tiyn upwards: a rest of 0 shows as already refunded, 1 can be
        // ticked. Without a readable rest it stays closed with the failure text.
        if (const std::optional<qint64> refundable = row.item.refundable.tiyn) {
            open = *refundable >= 1;
            subtitle = open ? d.itemRefundable(moneyText(row.item.paidTotal.value_or(row.item.lineTotal)),
                                               moneyText(row.item.refundable))
                            : d.alreadyRefunded();
        } else {
            subtitle = d.refundFailed();
        }
        row.box->setEnabled(open && !locked);
        // Without the blocker setChecked() would emit toggled, and the handler would change
        // _chosen and start another apply() inside this loop.
        const QSignalBlocker quiet(row.box);
        row.box->setChecked(_chosen.contains(row.id));
        row.subtitle->setText(subtitle);
    }

    // The choice appears from two payments on; with one there is nothing to choose, and a whole
    // refund does not ask.
    _paymentsGroup->setVisible(_scope != RefundScope::whole && _paymentRows.size() >= 2);
    // A redraw waits for the event loop: it hands the tile new parameters, which must not
    // replace the tile's callback while that runs.
    for (const auto& [payment, row] : _paymentRows) {
        const QString id = payment.id;
        row->setParams({.title = d.paymentMethod(payment.method) + u' ' + moneyText(payment.amount),
                        .note = d.canRefund(tiynTenge(paymentRefundable(payment))),
                        .selected = _payment == id,
                        .onTap = locked ? std::function<void()>() : [this, id] {
                            _payment = id;
                            QTimer::singleShot(0, this, [this] { apply(); });
                        }});
    }
    // The code is what _channel holds and _send() passes on; the title is for reading. A locked
    // tile gets an empty callback, so a tap changes nothing.
    const auto channelRow = [this, locked](TabroRadioTile* row, const QString& code, const QString& title) {
        row->setParams({.title = title,
                        .selected = _channel == code,
                        .onTap = locked ? std::function<void()>() : [this, code] {
                            _channel = code;
                            QTimer::singleShot(0, this, [this] { apply(); });
                        }});
    };
    channelRow(_sameMethod, u"SAME_METHOD"_s, d.sameMethod());
    channelRow(_kaspiTransfer, u"KASPI_TRANSFER"_s, d.byKaspiTransfer());

    // For a refund in flight the total comes from its own records, because the fields may by now
    // plan something else.
    QList<RefundPart> shownParts = plan.parts;
    if (_pending) {
        shownParts.clear();
        for (const RefundRecord& record : _pending->records)
            shownParts.append(record.part);
    }
    // Summed wide: the rests of many payments may outgrow 64 bits together. Without parts the
    // hidden line keeps a text of the same height.
    Tiyn total = 0;
    for (const RefundPart& part : shownParts)
        total += part.amount();
    _total->setText(d.toGuest(tenge(moneyOfTiyn(total))));
    _total->setVisible(!shownParts.isEmpty());
    // The message of the last send goes first. A refund in flight found at opening has none yet,
    // so it shows the unanswered text.
    const std::optional<QString> error = _error ? _error : _pending ? std::optional(d.refundUnanswered()) : std::nullopt;
    _errorLine->setText(error.value_or(QString()));
    _errorLine->setVisible(error.has_value());

    showBackButton(_parts.back, s, _busy, [this] { _booked.close(); }, u"refundBack"_s);
    // With a refund in flight there is no problem to show, so the button stays usable and _press()
    // repeats that refund. While busy it has no action at all.
    _parts.submit->setParams(
        {.label = _busy ? d.refunding() : d.giveMoneyBack(),
         .action = _busy ? std::function<void()>() : [this] { _press(); },
         .kind = TabroButtonKind::danger,
         .missing = problem,
         .onMissing = reasonOnly ? std::function<void()>([this] { _reason->setFocus(Qt::OtherFocusReason); })
                                 : std::function<void()>(),
         .key = u"refundSubmit"_s});
}

// Records in flight go out again unchanged, ids included. Otherwise the plan and the reason are
// checked once more here, independently of what the button showed.
void RefundDialog::_press() {
    if (_pending) {
        _send(_pending->records);
        return;
    }
    const Plan plan = _plan();
    if (plan.problem || plan.parts.isEmpty() || reasonTooShort(_reason))
        return;
    _submit(plan.parts);
}

void RefundDialog::_submit(QList<RefundPart> parts) {
    if (_busy || parts.isEmpty())
        return;
    QList<RefundRecord> records;
    for (const RefundPart& part : parts) {
        // A part equal to one met before keeps its id, so trying again does not turn it into a new
        // refund; a new part gets an id that is remembered. The iterator is read before the next
        // insert, which may rehash the table.
        auto known = _refundIds.constFind(part);
        if (known == _refundIds.cend())
            known = _refundIds.insert(part, OrdersApi::newRefundId());
        records.append(RefundRecord{.clientRefundId = *known, .part = part});
    }
    _send(std::move(records));
}

void RefundDialog::_send(QList<RefundRecord> records) {
    if (_busy || records.isEmpty())
        return;
    // Set before apply(), so the fields are locked before the call reads them.
    _busy = true;
    _error.reset();
    apply();
    calls().run(kSend, [this, records](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // One name for each order, whatever the parts: an order with the id 42 gives "refund:42".
        const QString operation = u"refund:"_s + _order.id;
        const std::shared_ptr<OperationKeys> keys = controller().api().keys();
        auto refundCall = OrdersApi(controller())
                              .refundOrder(_order.id, _channel, _reference->text(), records, _reason->text());
        // _busy is handed over by address, and no line here sets it back to false.
        auto sendCall = sendBooked(ticket, _booked, refundCall,
                                   {.dialog = this,
                                    .sending = &_busy,
                                    .ifBooked = OperationRecorded(operation, keys),
                                    .texts = [](const Strings& strings) {
                                        const DeliveryTexts& d = strings.delivery();
                                        return SendFailureTexts{.offline = d.refundOffline(),
                                                                .failed = d.refundFailed(),
                                                                .unanswered = d.refundUnanswered()};
                                    }});
        const BookedSendOutcome sent = co_await ticket.step(sendCall);
        // After an ended send nothing more may be done with the dialog, so the coroutine leaves
        // before touching a member.
        if (sent.ended)
            co_return;
        _error = sent.message;
        // The end object is shared with the opener, so the mark is still there after the dialog is
        // gone.
        _booked.end().failed = true;
        // Without a definite answer the refund stays in flight, and only it may go again.
        _takePending();
        if (_booked.closeIfRecorded())
            co_return;
        apply();
    });
}

// While a refund is on its way, Escape and a press beside the dialog do nothing: its outcome
// must reach the opener.
bool RefundDialog::eventFilter(QObject* watched, QEvent* event) {
    // Returning true swallows the event, so the route that was being watched does not see it.
    if (_booked.holds(_busy, watched, event))
        return true;
    return AppScreen::eventFilter(watched, event);
}

// Not a coroutine itself: the dialog opens during the call, before the returned task is awaited.
QCoro::Task<std::optional<Order>> openRefundDialog(QWidget* context, BusinessController& controller,
                                                         Order order, PageRefresh refresh) {
    const auto end = std::make_shared<RefundDialogEnd>();
    TabroRoute* route = RefundDialog::show(context, controller, std::move(order), end);
    return bookedDialogResult<Order>(context, route, end, std::move(refresh));
}

#include "moc_refund_dialog.cpp"
