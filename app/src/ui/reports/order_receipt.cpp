/*
 * Draws one order as a receipt, building its whole widget tree anew on each rebuild(). The
 * constructor shows a spinner, firstShow() starts _load(), and when the reads are in they go to
 * _order, _economics and _transactions and rebuild() runs again. header(), facts(), lines() and
 * trace() read those fields and hang their rows on _body, so they may run only once _order is set.
 * Words that depend on the language go through setWords(), which keeps a function over copied
 * values, so a language switch re-texts the labels without another read or rebuild.
 */
#include "ui/reports/order_receipt.h"

#include "api/api_paths.h"
#include "async/spawn.h"
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "state/common/branch_records.h"
#include "state/common/business_controller.h"
#include "state/orders/orders_api.h"
#include "ui/common/branch_time.h"
#include "ui/common/retext.h"
#include "ui/common/value_texts.h"
#include "ui/control/control_common.h"
#include "widgets/components.h"
#include "widgets/tabro_spinner.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// A path built from an id that may be unusable as a segment: none then.
std::optional<QString> pathOf(std::initializer_list<QString> segments) {
    // apiPath() may throw on an id; trace() then still lists the entry, only without an object to
    // open.
    try {
        return apiPath(segments);
    } catch (...) {
        return std::nullopt;
    }
}

// Maps an order status to the colour tone of its chip. A status not listed here, a new server code
// included, falls through to attention, so it stands out instead of passing for finished.
TabroStatus statusTone(const QString& status) {
    if (status == u"DELIVERED" || status == u"COMPLETED")
        return TabroStatus::success;
    if (status == u"CANCELLED" || status == u"RETURNED")
        return TabroStatus::problem;
    if (status == u"ON_THE_WAY" || status == u"PICKED_UP")
        return TabroStatus::info;
    return TabroStatus::attention;
}

// The tiyn of a server money text; none for a text that is no amount (a truth value, words).
std::optional<qint64> amountTiyn(const std::optional<QString>& amount) {
    if (!amount || amount->isEmpty())
        return std::nullopt;
    // Only the format error means "no amount"; another exception would pass on to the caller.
    try {
        return tiyn(*amount);
    } catch (const DecimalFormatError&) {
        return std::nullopt;
    }
}

// A sum of the order that is a money amount other than zero.
bool nonZero(const std::optional<QString>& amount) {
    // A negative amount counts as non-zero too, and a missing or unreadable one as zero. After a
    // true result the amount is known to be present and to parse, so callers may dereference and
    // format it.
    const std::optional<qint64> t = amountTiyn(amount);
    return t && *t != 0;
}

// Wraps the text so that both kinds of sum follow one rule: an empty text reads as missing.
bool nonZero(const OrderSum& sum) {
    return nonZero(std::optional(sum.text));
}

// A label's words in the language of the moment, from values taken when the receipt was made:
// a new language re-texts the label and reads nothing again.
using ReceiptWords = std::function<QString(const ReportsTexts&)>;

// Texts the label at once and again on each language change. The first call has to come before the
// move, which empties words. What words captures must be its own copies, since it runs long after
// the method that built the label has returned.
void setWords(QLabel* label, ReceiptWords words) {
    label->setText(words(Strings::of(label).reports()));
    retextOnLanguage(label, [label, words = std::move(words)] { label->setText(words(Strings::of(label).reports())); });
}

// An amount, or the word for a missing one (or one that is no amount) in the language the label
// shows now.
QString amountIn(const std::optional<QString>& amount, const ReportsTexts& t) {
    // tenge() groups any text: only a money amount is shown as one.
    return amountTiyn(amount) ? tenge(*amount) : t.none();
}

// An order sum with an empty text ends up as the word for a missing amount, the same as an absent
// one.
QString amountIn(const OrderSum& sum, const ReportsTexts& t) {
    return amountIn(std::optional(sum.text), t);
}

// More than one of a line; a missing quantity or one that is no number counts as one.
bool severalOf(const QString& quantity) {
    // "2" gives true, "1" and "0.5" give false, so those lines show no multiplier. The empty text
    // is ruled out before the comparison, and a text the comparison throws on ends in false.
    try {
        return !quantity.isEmpty() && compareDecimal(quantity, QStringLiteral("1")) > 0;
    } catch (...) {
        return false;
    }
}

// The modifier's price change in whole tenge: " +500 ₸", " −500 ₸"; none for no change.
QString deltaText(const std::optional<QString>& delta) {
    // Past this check delta holds a value that parses, so the dereferences below are sound.
    if (!nonZero(delta))
        return {};
    // The sign is written by hand as U+2212, so a negative change is turned positive before
    // formatting. For "-500" tiyn is -50000, 50000 is formatted, and the minus stands in front
    // once instead of twice.
    const Tiyn tiyn = tiynOf(*delta);
    if (tiyn < 0)
        return QStringLiteral(" \u2212") + tengeWhole(moneyOfTiyn(-tiyn));
    return QStringLiteral(" +") + tengeWhole(*delta);
}

// A rounded box of one place where the sale is counted; a tap opens its object.
class TraceEntry : public TabroPressable {
public:
    TraceEntry(QWidget* child, std::function<void()> onTap) : TabroPressable(child, std::move(onTap), 10) {}

protected:
    // The colour is taken from the theme at each paint, so a repaint is enough to follow a theme
    // change. Without a pen the box has no outline.
    void paintSurface(QPainter& painter) override {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme().neutrals.background);
        painter.drawRoundedRect(QRectF(rect()), 10, 10);
    }
};

} // namespace

// The outer column _column lives as long as the receipt, while _body inside it is replaced by each
// rebuild(). This first rebuild() finds no order and no failure and so draws the spinner; reading
// waits for the first show.
OrderReceipt::OrderReceipt(BusinessController& controller, QString orderId, std::optional<QString> channel,
                           QWidget* parent)
    : AppScreen(controller, parent), _c(controller), _orderId(std::move(orderId)), _channel(std::move(channel)) {
    setObjectName(QStringLiteral("orderReceipt"));
    _column = new QVBoxLayout(this);
    _column->setContentsMargins(18, 18, 18, 18);
    rebuild();
}

void OrderReceipt::firstShow() {
    _load();
}

void OrderReceipt::_load() {
    // The read runs as the screen's call named "load", and all the state changes below happen
    // after its single await, so the receipt is not redrawn half filled.
    calls().run(QStringLiteral("load"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The receipt changes once, after the last of its reads.
        auto receiptCall = OrdersApi(_c).receipt(_orderId);
        OrderReceiptReads reads = co_await ticket.step(receiptCall);
        // Each part is taken over only if it came; a part that is missing leaves its field as it
        // was.
        if (reads.order)
            _order = std::move(reads.order);
        // Only a missing order makes the receipt fail. Without economics or transactions it still
        // opens, and trace() leaves out the entries that need them.
        _failed = !_order;
        if (reads.economics)
            _economics = std::move(reads.economics);
        if (reads.transactions)
            _transactions = std::move(reads.transactions);
        // Set before rebuild() and the signal, so a listener of loadFinished already finds
        // loaded() true and the final widgets in place.
        _loaded = true;
        rebuild();
        Q_EMIT loadFinished();
    });
}

// Paints the card behind the rows. The half pixel inset centres the one pixel border on whole
// pixels and keeps it from being cut off at the widget's edge.
void OrderReceipt::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(theme().neutrals.border, 1));
    p.setBrush(theme().neutrals.surface);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
}

// The labels get their new colours through _styles; update() is for the card, which paintEvent()
// paints from the theme.
void OrderReceipt::restyle() {
    _styles.restyle(theme());
    update();
}

// A code without a known label is shown as it is, so a new server value stays visible.
QString OrderReceipt::label(const QString& code) const {
    return valueLabel(this, code).value_or(code);
}

// Needs _order. It gives none when the order's branch is not in the controller's list; header()
// then drops the line, and trace() puts an empty text in its place.
std::optional<QString> OrderReceipt::branchName() const {
    for (const Branch& branch : _c.branches())
        if (branch.id == _order->restaurantId)
            return branch.name;
    return std::nullopt;
}

// Needs _order, because the zone is that of the order's branch and not of the machine showing the
// receipt. The same moment can therefore read differently from the local clock.
QString OrderReceipt::time(const std::optional<QString>& value) const {
    if (!value)
        return {};
    const std::optional<QString> zone = zoneOf(_c.branches(), _order->restaurantId);
    const std::optional<QDateTime> at = branchTime(QVariant(*value), zone);
    return at ? hhmm(*at) : QString();
}

// Replaces everything inside the card. It must be called after each change of _order, _failed,
// _economics or _transactions, as nothing else redraws from them.
void OrderReceipt::rebuild() {
    // The old body is handed over for dropping before _body points to the new one; after that
    // there is no way back to it from here.
    if (_body)
        tabroDropLater(_body);
    // The old list of labels goes together with the body they sat in; from here _styles holds only
    // labels of the new one, which restyle() recolours.
    _styles = TabroLabelStyles();
    _body = new QWidget(this);
    auto* column = new QVBoxLayout(_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    _column->addWidget(_body);
    // Everything after this block dereferences _order. Without one, _failed tells a finished read
    // that brought no order from one still on its way.
    if (!_order) {
        if (_failed) {
            QLabel* notOpened =
                _styles.make(_body, 14, 400, TabroLabelStyles::Tone::muted, QStringLiteral("orderNotOpened"));
            setWords(notOpened, &ReportsTexts::orderNotOpened);
            column->addWidget(notOpened);
        } else {
            auto* spinner = new TabroSpinner(28, _body);
            spinner->setObjectName(QStringLiteral("orderReceiptLoading"));
            column->addWidget(spinner, 0, Qt::AlignCenter);
        }
        return;
    }
    column->addWidget(header());
    column->addSpacing(14);
    column->addWidget(facts());
    // Adds a fixed-height strip with a rule in its middle.
    auto divider = [&](int height) {
        auto* line = new QWidget(_body);
        line->setFixedHeight(height);
        line->setObjectName(QStringLiteral("receiptDivider"));
        auto* l = new QVBoxLayout(line);
        // The margins leave exactly one pixel for the rule: a height of 20 gives 10 above and 9
        // below, a height of 16 gives 8 and 7.
        l->setContentsMargins(0, height / 2, 0, height - height / 2 - 1);
        // The kit's rule: it takes the new colours when the theme changes.
        l->addWidget(new TabroDivider(Qt::Horizontal, line));
        column->addWidget(line);
    };
    divider(20);
    column->addWidget(lines());
    // The fee and the discount rows appear only for a readable non-zero amount. That check also
    // makes it right to call tenge() directly, without the word for a missing amount.
    if (nonZero(_order->deliveryFee))
        column->addWidget(_line(&ReportsTexts::receiptDelivery, tenge(_order->deliveryFee.text)));
    if (nonZero(_order->discountTotal))
        column->addWidget(
            _line(&ReportsTexts::colDiscounts, QStringLiteral("\u2212") + tenge(_order->discountTotal.text)));
    divider(16);
    auto* totalRow = new QWidget(_body);
    auto* total = new QHBoxLayout(totalRow);
    total->setContentsMargins(0, 0, 0, 0);
    QLabel* totalLabel = _styles.make(totalRow, 17, 700, TabroLabelStyles::Tone::text);
    setWords(totalLabel, &ReportsTexts::total);
    QLabel* totalAmount =
        _styles.make(totalRow, 17, 700, TabroLabelStyles::Tone::text, QStringLiteral("orderTotal"));
    // Unlike the fee, the total row is always drawn; a total that is no amount shows the word for
    // a missing one.
    setWords(totalAmount, [total = _order->total](const ReportsTexts& t) { return amountIn(total, t); });
    // Kept on one line; the label takes the stretch and gives way instead.
    totalAmount->setWordWrap(false);
    total->addWidget(totalLabel, 1);
    total->addWidget(totalAmount);
    column->addWidget(totalRow);
    // trace() gives null when there is nothing to list, and then the gap above it is left out too.
    if (QWidget* counted = trace()) {
        column->addSpacing(14);
        column->addWidget(counted);
    }
}

// Branch name over the order number on the left, the status chip at the top right. The branch line
// and the chip are left out when their value is missing.
QWidget* OrderReceipt::header() {
    auto* row = new QWidget(_body);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    if (const std::optional<QString> branch = branchName()) {
        QLabel* name =
            _styles.make(row, 13, 400, TabroLabelStyles::Tone::muted, QStringLiteral("receiptBranch"));
        name->setText(*branch);
        left->addWidget(name);
    }
    QLabel* number =
        _styles.make(row, 22, 700, TabroLabelStyles::Tone::text, QStringLiteral("receiptNumber"));
    // The number is copied into the function, so re-texting does not depend on _order.
    setWords(number, [n = _order->number](const ReportsTexts& t) { return t.orderNo(n); });
    left->addWidget(number);
    layout->addLayout(left, 1);
    const QString status = _order->status;
    if (!status.isEmpty()) {
        auto* chip = new TabroChip(label(status), statusTone(status), row);
        chip->setObjectName(QStringLiteral("receiptStatus"));
        // The chip is no QLabel, so setWords() does not fit and its words are renewed here. Its
        // tone depends on the status alone and stays.
        retextOnLanguage(chip, [this, chip, status] { chip->setText(label(status)); });
        layout->addWidget(chip, 0, Qt::AlignTop);
    }
    return row;
}

// Builds the caption and value rows. Each row's value is prepared here once and captured by copy;
// only the wording is left for the language of the moment. A row without data is mostly not added,
// while channel and type are always there.
QWidget* OrderReceipt::facts() {
    auto* block = new QWidget(_body);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    const Order& o = *_order;
    // Adds one row. The caption is a pointer to a ReportsTexts method, which std::function can
    // call on the texts object, so it serves as ReceiptWords without a lambda.
    auto add = [&](const QString& key, QString (ReportsTexts::*caption)() const, ReceiptWords value) {
        auto* row = new QWidget(block);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        QLabel* name = _styles.make(row, 13, 400, TabroLabelStyles::Tone::muted);
        setWords(name, caption);
        name->setFixedWidth(96);
        name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Must be read before the row is added below, while the count still tells whether this is
        // the first. The first row, the channel, gets the heavier weight.
        const bool first = column->count() == 0;
        QLabel* text = _styles.make(row, 13, first ? 600 : 400, TabroLabelStyles::Tone::text, key);
        setWords(text, std::move(value));
        layout->addWidget(name, 0, Qt::AlignTop);
        layout->addWidget(text, 1);
        column->addWidget(row);
    };
    // A channel handed in by the caller wins over the source recorded in the order.
    const QString channel = _channel.value_or(o.source);
    add(QStringLiteral("factChannel"), &ReportsTexts::receiptChannel,
        [this, channel](const ReportsTexts&) { return channel.isEmpty() ? QString() : label(channel); });

    const QString orderType = o.orderType;
    // Street and house are collected without empty pieces, so the join leaves no stray comma:
    // "Абая" and "10" give "Абая, 10", a street alone gives just the street.
    QStringList where;
    if (o.deliveryAddress)
        for (const QString& piece : {o.deliveryAddress->street, o.deliveryAddress->house})
            if (!piece.isEmpty())
                where.append(piece);
    add(QStringLiteral("factType"), &ReportsTexts::receiptType,
        [this, orderType, where = where.join(QStringLiteral(", "))](const ReportsTexts&) {
            // The type's label is looked up on each call so that it follows the language, while
            // the address stays as recorded.
            QStringList type;
            if (!orderType.isEmpty())
                type.append(label(orderType));
            if (!where.isEmpty())
                type.append(where);
            return type.join(QStringLiteral(" · "));
        });

    // Each time as it reads in the branch, kept for the words of another language.
    const auto timeAt = [&](const std::optional<QString>& at) -> std::optional<QString> {
        // Keeps a time that is absent apart from one that is present, so that the row and its
        // parts depend on what the order holds.
        return at ? std::optional(time(at)) : std::nullopt;
    };
    const std::optional<QString> accepted = timeAt(o.createdAt);
    const std::optional<QString> completed = timeAt(o.completedAt);
    const std::optional<QString> promised = timeAt(o.promisedAt);
    if (accepted || completed || promised)
        add(QStringLiteral("factTime"), &ReportsTexts::receiptTime,
            [accepted, completed, promised, delivery = orderType == u"DELIVERY"](const ReportsTexts& t) {
                // The parts come in a fixed order: accepted, completed, promised. The delivery
                // flag goes to completedAt() so that the wording can differ for a delivery.
                QStringList times;
                if (accepted)
                    times.append(t.acceptedAt(*accepted));
                if (completed)
                    times.append(t.completedAt(delivery, *completed));
                if (promised)
                    times.append(t.promisedBy(*promised));
                return times.join(QStringLiteral(" · "));
            });

    if (o.tillShiftNumber)
        add(QStringLiteral("factShift"), &ReportsTexts::receiptShift,
            [n = *o.tillShiftNumber](const ReportsTexts& t) { return t.numberOf(n); });
    if (o.cashierName)
        add(QStringLiteral("factCashier"), &ReportsTexts::receiptCashier,
            [name = *o.cashierName](const ReportsTexts&) { return name; });

    const OrderGuest& customer = o.customer;
    // One known detail of the guest is enough for the row; the phone is formatted once, as it does
    // not depend on the language.
    if (customer.id || customer.name || customer.phone) {
        QStringList guest;
        if (customer.name)
            guest.append(*customer.name);
        if (customer.phone)
            guest.append(TabroFormat::phone(*customer.phone));
        add(QStringLiteral("factGuest"), &ReportsTexts::receiptGuest,
            [guest = guest.join(QStringLiteral(" · "))](const ReportsTexts&) { return guest; });
    }

    // Real payments take precedence. The intended method is shown only while the order has none.
    if (!o.payments.isEmpty()) {
        // The values of one payment that the wording needs, copied out of the order so the
        // function can use them on a later language change.
        struct Paid {
            QString at;
            QString typeName;
            QString method;
            OrderSum amount;
        };
        QList<Paid> paid;
        // A payment not yet completed shows the time it was created.
        for (const OrderPayment& payment : o.payments)
            paid.append({time(payment.completedAt ? payment.completedAt : payment.createdAt),
                         payment.paymentTypeName, payment.method, payment.amount});
        add(QStringLiteral("factPayment"), &ReportsTexts::factPayment, [this, paid](const ReportsTexts& t) {
            QStringList lines;
            // One line of text per payment inside the same label. The payment type's own name
            // comes first, and the label of the method code stands in when that name is empty.
            for (const Paid& each : paid)
                lines.append(t.paymentAt(each.at, !each.typeName.isEmpty() ? each.typeName : label(each.method),
                                         amountIn(each.amount, t)));
            return lines.join(u'\n');
        });
    } else if (o.intendedPaymentMethod) {
        // Change from a sum that is no amount is left out.
        std::optional<QString> change;
        if (o.cashChangeFrom && amountTiyn(o.cashChangeFrom->text))
            change = moneyWhole(o.cashChangeFrom->text);
        add(QStringLiteral("factPayment"), &ReportsTexts::factPayment,
            [this, method = *o.intendedPaymentMethod, change](const ReportsTexts& t) {
                QString intended = label(method);
                if (change)
                    intended += t.changeFrom(*change);
                return intended;
            });
    }
    return block;
}

// One row per order item: name, modifiers and facts on the left, the line total on the right. The
// item id goes into the object names, which keeps the labels of different lines apart.
QWidget* OrderReceipt::lines() {
    auto* block = new QWidget(_body);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    for (const OrderItem& item : _order->items) {
        const QString& id = item.id;
        auto* row = new QWidget(block);
        row->setObjectName(QStringLiteral("orderLine-") + id);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        auto* left = new QVBoxLayout;
        left->setSpacing(2);
        QString text = item.name;
        const QString& size = item.sizeLabel;
        // A size label that already holds the name ("Капучино 0,3" of "Капучино") is not repeated.
        if (!size.isEmpty() && !text.contains(size) && !size.contains(text))
            text += QStringLiteral(", ") + size;
        // Goes after the size: the name "Чай" with size "L" and quantity "2" reads "Чай, L × 2".
        if (severalOf(item.quantity))
            text += QStringLiteral(" × ") + item.quantity;
        QLabel* name =
            _styles.make(row, 14, 400, TabroLabelStyles::Tone::text, QStringLiteral("orderLineText-") + id);
        name->setText(text);
        left->addWidget(name);
        for (const OrderModifier& modifier : item.modifiers) {
            QLabel* extra = _styles.make(row, 12, 400, TabroLabelStyles::Tone::muted);
            // The change brings its own leading space and sign, or is empty, so a modifier without
            // a price change shows only its name.
            extra->setText(modifier.name + deltaText(modifier.priceDelta));
            left->addWidget(extra);
        }
        const QString& code = item.variantCode;
        // Discounts summed exactly in tiyn; one that is no amount leaves the line without its
        // discount part.
        std::optional<Tiyn> own;
        // Turns false at the first discount of this line that cannot be read and stays false,
        // since a partial sum would show too small a discount.
        bool readable = true;
        for (const OrderDiscount& d : _order->discounts) {
            // A discount without an item id belongs to no line and is skipped here for each of
            // them; it does not enter a line's sum.
            if (d.orderItemId != std::optional<QString>(id))
                continue;
            const std::optional<qint64> t = amountTiyn(d.amount);
            readable = readable && t;
            // own stays empty until a discount matches, which tells "no discount" from a sum.
            // Discounts of "100" and "50.50" add up as 10000 + 5050 = 15050 tiyn.
            own = own.value_or(Tiyn(0)) + Tiyn(t.value_or(0));
        }
        const QString discount = own && readable ? tenge(moneyOfTiyn(*own)) : QString();
        const QString& comment = item.comment;
        // The facts line is made only if it has something to say, so an ordinary item gets no
        // empty row.
        if (!code.isEmpty() || !discount.isEmpty() || !comment.isEmpty()) {
            QLabel* line = _styles.make(row, 12, 400, TabroLabelStyles::Tone::muted,
                                        QStringLiteral("orderLineFacts-") + id);
            // code and comment are references into the order, but capturing them by value copies
            // the strings, so the function owns what it shows.
            setWords(line, [code, discount, comment](const ReportsTexts& t) {
                QStringList facts;
                if (!code.isEmpty())
                    facts.append(t.lineCode(code));
                if (!discount.isEmpty())
                    facts.append(t.lineDiscount(discount));
                if (!comment.isEmpty())
                    facts.append(comment);
                return facts.join(QStringLiteral(" · "));
            });
            left->addWidget(line);
        }
        layout->addLayout(left, 1);
        const OrderSum lineTotal = item.lineTotal;
        QLabel* amount =
            _styles.make(row, 14, 500, TabroLabelStyles::Tone::text, QStringLiteral("orderLineTotal-") + id);
        setWords(amount, [lineTotal](const ReportsTexts& t) { return amountIn(lineTotal, t); });
        amount->setWordWrap(false);
        layout->addWidget(amount, 0, Qt::AlignTop);
        column->addWidget(row);
    }
    return block;
}

// A row between the items and the total. The caption follows the language, while the amount is set
// once as finished text, so the caller must pass one that needs no translation.
QWidget* OrderReceipt::_line(QString (ReportsTexts::*caption)() const, const QString& amount) {
    auto* row = new QWidget(_body);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 6);
    QLabel* name = _styles.make(row, 14, 400, TabroLabelStyles::Tone::muted);
    setWords(name, caption);
    QLabel* value = _styles.make(row, 14, 400, TabroLabelStyles::Tone::muted);
    value->setText(amount);
    value->setWordWrap(false);
    layout->addWidget(name, 1);
    layout->addWidget(value);
    return row;
}

// Lists the places where the sale is counted, in a fixed order: revenue, then each money
// transaction, then the cost. The entries are gathered first and drawn in one loop, so they share
// one look and one way of opening.
QWidget* OrderReceipt::trace() {
    // One entry before it is drawn. An empty path means that it has no object to open.
    struct Entry {
        QString key;
        ReceiptWords title;
        ReceiptWords detail;
        std::optional<QString> path;
    };
    std::vector<Entry> entries;
    const QString id = _orderId;
    if (_economics) {
        const QString day = _order->businessDate;
        const QString branch = _order->restaurantId;
        std::optional<QString> path;
        // If building the path or query throws, path stays empty and the revenue is still shown,
        // only without the link.
        try {
            // from and to are the same business day, which narrows the drill-down to that day and
            // the order's branch.
            path = apiPath({QStringLiteral("pnl"), QStringLiteral("drill-down")}) + u'?' +
                   apiQuery({{QStringLiteral("line"), QStringLiteral("NET_REVENUE")},
                             {QStringLiteral("from"), day},
                             {QStringLiteral("to"), day},
                             {QStringLiteral("restaurantId"), branch}});
        } catch (...) {
        }
        const QString detail = dmy(day) + QStringLiteral(" · ") + branchName().value_or(QString()) +
                               QStringLiteral(" · ");
        entries.push_back({QStringLiteral("trace-revenue"), &ReportsTexts::revenueInPnl,
                           [detail, revenue = _economics->netRevenue](const ReportsTexts& t) -> QString {
                               return detail + amountIn(revenue, t);
                           },
                           path});
    }
    if (_transactions) {
        for (const MoneyTransaction& tx : *_transactions) {
            // Plain copies for the functions below, which outlive this loop and must not refer to
            // tx.
            const QString txId = tx.id;
            const QString type = tx.type;
            const std::optional<QString> amount = tx.amount;
            const QString day = tx.occurredAt ? dmy(QVariant(*tx.occurredAt)) : QString();
            const QString status = tx.status;
            entries.push_back(
                {QStringLiteral("trace-money-") + txId,
                 [this, type](const ReportsTexts& t) {
                     // The name is sought in three steps: the label of the code, the finance texts
                     // for transaction types, and last a general wording for an order's money.
                     return valueLabel(this, type)
                         .value_or(Strings::of(this).finance().transactionTypes().value(type).value_or(
                             t.orderMoney()));
                 },
                 [this, day, amount, status](const ReportsTexts& t) {
                     QString detail = day + QStringLiteral(" · ") + amountIn(amount, t);
                     // The status is sought the same way, but ends with the raw code, so an
                     // unknown status is still told. An empty one is left out with its separator.
                     if (!status.isEmpty())
                         detail += QStringLiteral(" · ") +
                                   valueLabel(this, status)
                                       .value_or(Strings::of(this).finance().transactionStatuses().value(status).value_or(
                                           status));
                     return detail;
                 },
                 pathOf({QStringLiteral("financial-transactions"), txId})});
        }
    }
    // Checked a second time, and not joined with the block above, to keep the cost after the
    // transactions.
    if (_economics)
        entries.push_back(
            {QStringLiteral("trace-cost"), &ReportsTexts::writeOffByRecipes,
             [food = _economics->cogsFood, packaging = _economics->packaging](const ReportsTexts& t) {
                 return t.costAndPackaging(amountIn(food, t), amountIn(packaging, t));
             },
             pathOf({QStringLiteral("orders"), id, QStringLiteral("unit-economics")})});
    // Returning before the block is created leaves no heading over an empty list.
    if (entries.empty())
        return nullptr;
    auto* block = new QWidget(_body);
    block->setObjectName(QStringLiteral("receiptTrace"));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    QLabel* heading = _styles.make(block, 13, 600, TabroLabelStyles::Tone::muted);
    setWords(heading, &ReportsTexts::whereCounted);
    column->addWidget(heading);
    for (const Entry& e : entries) {
        // Made without a parent, since it is handed to the TraceEntry that wraps it below.
        auto* content = new QWidget;
        auto* row = new QHBoxLayout(content);
        row->setContentsMargins(10, 8, 10, 8);
        auto* words = new QVBoxLayout;
        words->setSpacing(2);
        QLabel* title = _styles.make(content, 13, 600, TabroLabelStyles::Tone::text);
        setWords(title, e.title);
        QLabel* detail =
            _styles.make(content, 12, 400, TabroLabelStyles::Tone::muted, e.key + QStringLiteral("-detail"));
        setWords(detail, e.detail);
        words->addWidget(title);
        words->addWidget(detail);
        row->addLayout(words, 1);
        // Stays an empty function when there is no path; the chevron is left out with it, so the
        // entry does not look as if it opens.
        std::function<void()> open;
        if (e.path) {
            auto* icon = new QLabel(content);
            icon->setPixmap(
                TabroIcon::named(u"chevron_right").toIcon(theme().neutrals.muted).pixmap(16, 16));
            row->addWidget(icon, 0, Qt::AlignVCenter);
            // The title is read from the label at the moment of the tap, so the opened object is
            // headed in the current language.
            open = [this, title, path = *e.path] {
                spawn(openCoreObject(this, _c, title->text(), path), QStringLiteral("order trace"));
            };
        }
        auto* box = new TraceEntry(content, open);
        box->setObjectName(e.key);
        column->addWidget(box);
    }
    return block;
}

#include "moc_order_receipt.cpp"
