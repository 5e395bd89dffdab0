#include "ui/reports/order_receipt.h"

#include "api/api_paths.h"
#include "async/spawn.h"
#include "format/tabro_format.h"
#include "i18n/strings.h"
#include "state/business_controller.h"
#include "state/control_api.h"
#include "state/models.h"
#include "ui/common/branch_time.h"
#include "ui/common/value_texts.h"
#include "ui/control/control_common.h"
#include "ui/reports/report_cells.h"
#include "widgets/components.h"
#include "widgets/tabro_spinner.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

std::optional<QString> textOf(const QJsonValue& value) {
    return report::valueText(value);
}

// A read of the order that gives nothing on any failure, the others going on.
QCoro::Task<std::optional<QJsonObject>> quietRead(BusinessController& c, QStringList segments) {
    try {
        QString path = QStringLiteral("/") + segments.first();
        for (qsizetype i = 1; i < segments.size(); ++i)
            path += u'/' + pathSegment(segments[i]);
        auto readCall = ControlApi(c).corePath(path);
        const std::optional<QJsonValue> read = co_await std::move(readCall);
        if (!read || !read->isObject())
            co_return std::nullopt;
        co_return read->toObject();
    } catch (...) {
        co_return std::nullopt;
    }
}

// A path built from an id that may be unusable as a segment: none then.
std::optional<QString> pathOf(std::initializer_list<QString> segments) {
    try {
        return apiPath(segments);
    } catch (...) {
        return std::nullopt;
    }
}

TabroStatus statusTone(const QString& status) {
    if (status == u"DELIVERED" || status == u"COMPLETED")
        return TabroStatus::success;
    if (status == u"CANCELLED" || status == u"RETURNED")
        return TabroStatus::problem;
    if (status == u"ON_THE_WAY" || status == u"PICKED_UP")
        return TabroStatus::info;
    return TabroStatus::attention;
}

bool nonZero(const std::optional<QString>& amount) {
    return amount && tiynOf(*amount) != 0;
}

// The modifier's price change in whole tenge: " +500 ₸", " −500 ₸"; none for no change.
QString deltaText(const QJsonValue& value) {
    const std::optional<QString> delta = textOf(value);
    if (!nonZero(delta))
        return {};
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
    void paintSurface(QPainter& painter) override {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme().neutrals.background);
        painter.drawRoundedRect(QRectF(rect()), 10, 10);
    }
};

} // namespace

OrderReceipt::OrderReceipt(BusinessController& controller, QString orderId, std::optional<QString> channel,
                           QWidget* parent)
    : TabroControl(parent), _c(controller), _orderId(std::move(orderId)), _channel(std::move(channel)) {
    setObjectName(QStringLiteral("orderReceipt"));
    _column = new QVBoxLayout(this);
    _column->setContentsMargins(18, 18, 18, 18);
    rebuild();
}

void OrderReceipt::showEvent(QShowEvent* event) {
    TabroControl::showEvent(event);
    if (_started)
        return;
    _started = true;
    _load();
}

void OrderReceipt::_load() {
    _calls.run(QStringLiteral("load"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The three reads run together; the receipt changes once, after the last.
        auto orderCall = quietRead(_c, {QStringLiteral("orders"), _orderId});
        auto economicsCall =
            quietRead(_c, {QStringLiteral("orders"), _orderId, QStringLiteral("unit-economics")});
        auto moneyCall =
            quietRead(_c, {QStringLiteral("orders"), _orderId, QStringLiteral("financial-transactions")});
        std::optional<QJsonObject> order = co_await ticket.step(orderCall);
        std::optional<QJsonObject> economics = co_await ticket.step(economicsCall);
        std::optional<QJsonObject> money = co_await ticket.step(moneyCall);
        _order = std::move(order);
        _failed = !_order;
        _economics = std::move(economics);
        if (money)
            _transactions = money->value(QStringLiteral("items")).toArray();
        _loaded = true;
        rebuild();
        Q_EMIT loadFinished();
    });
}

void OrderReceipt::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(theme().neutrals.border, 1));
    p.setBrush(theme().neutrals.surface);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
}

void OrderReceipt::restyle() {
    _styles.restyle(theme());
    update();
}

void OrderReceipt::retranslate() {
    rebuild();
}

QString OrderReceipt::label(const QString& code) const {
    return valueLabel(this, code).value_or(code);
}

std::optional<QString> OrderReceipt::branchName() const {
    const QString id = _order->value(QStringLiteral("restaurantId")).toString();
    for (const Branch& branch : _c.branches())
        if (branch.id == id)
            return branch.name;
    return std::nullopt;
}

QString OrderReceipt::time(const QJsonValue& value) const {
    if (!value.isString())
        return {};
    const std::optional<QString> zone =
        zoneOf(_c.branches(), _order->value(QStringLiteral("restaurantId")).toString());
    const std::optional<QDateTime> at = branchTime(QVariant(value.toString()), zone);
    return at ? hhmm(*at) : QString();
}

void OrderReceipt::rebuild() {
    if (_body)
        tabroDropLater(_body);
    _styles = TabroLabelStyles();
    _body = new QWidget(this);
    auto* column = new QVBoxLayout(_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    _column->addWidget(_body);
    const ReportsTexts& texts = Strings::of(this).reports();
    if (!_order) {
        if (_failed) {
            QLabel* notOpened =
                _styles.make(_body, 14, 400, TabroLabelStyles::Tone::muted, QStringLiteral("orderNotOpened"));
            notOpened->setText(texts.orderNotOpened());
            column->addWidget(notOpened);
        } else {
            auto* spinner = new TabroSpinner(28, _body);
            spinner->setObjectName(QStringLiteral("orderReceiptLoading"));
            column->addWidget(spinner, 0, Qt::AlignCenter);
        }
        return;
    }
    column->addWidget(header(texts));
    column->addSpacing(14);
    column->addWidget(facts(texts));
    auto divider = [&](int height) {
        auto* line = new QWidget(_body);
        line->setFixedHeight(height);
        line->setObjectName(QStringLiteral("receiptDivider"));
        auto* l = new QVBoxLayout(line);
        l->setContentsMargins(0, height / 2, 0, height - height / 2 - 1);
        auto* rule = new QWidget(line);
        rule->setFixedHeight(1);
        rule->setAutoFillBackground(true);
        QPalette palette = rule->palette();
        palette.setColor(QPalette::Window, theme().neutrals.divider);
        rule->setPalette(palette);
        l->addWidget(rule);
        column->addWidget(line);
    };
    divider(20);
    column->addWidget(lines(texts));
    const std::optional<QString> fee = textOf(_order->value(QStringLiteral("deliveryFee")));
    if (nonZero(fee))
        column->addWidget(_line(texts.receiptDelivery(), money(fee)));
    const std::optional<QString> discount = textOf(_order->value(QStringLiteral("discountTotal")));
    if (nonZero(discount))
        column->addWidget(_line(texts.colDiscounts(), QStringLiteral("\u2212") + money(discount)));
    divider(16);
    auto* totalRow = new QWidget(_body);
    auto* total = new QHBoxLayout(totalRow);
    total->setContentsMargins(0, 0, 0, 0);
    QLabel* totalLabel = _styles.make(totalRow, 17, 700, TabroLabelStyles::Tone::text);
    totalLabel->setText(texts.total());
    QLabel* totalAmount =
        _styles.make(totalRow, 17, 700, TabroLabelStyles::Tone::text, QStringLiteral("orderTotal"));
    totalAmount->setText(money(textOf(_order->value(QStringLiteral("total")))));
    totalAmount->setWordWrap(false);
    total->addWidget(totalLabel, 1);
    total->addWidget(totalAmount);
    column->addWidget(totalRow);
    if (QWidget* counted = trace(texts)) {
        column->addSpacing(14);
        column->addWidget(counted);
    }
}

QWidget* OrderReceipt::header(const ReportsTexts& texts) {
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
    number->setText(texts.orderNo(textOf(_order->value(QStringLiteral("number"))).value_or(QString())));
    left->addWidget(number);
    layout->addLayout(left, 1);
    const QString status = _order->value(QStringLiteral("status")).toString();
    if (!status.isEmpty()) {
        auto* chip = new TabroChip(label(status), statusTone(status), row);
        chip->setObjectName(QStringLiteral("receiptStatus"));
        layout->addWidget(chip, 0, Qt::AlignTop);
    }
    return row;
}

QWidget* OrderReceipt::facts(const ReportsTexts& texts) {
    auto* block = new QWidget(_body);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    const QJsonObject& o = *_order;
    auto add = [&](const QString& key, const QString& caption, const QString& value) {
        auto* row = new QWidget(block);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        QLabel* name = _styles.make(row, 13, 400, TabroLabelStyles::Tone::muted);
        name->setText(caption);
        name->setFixedWidth(96);
        name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const bool first = column->count() == 0;
        QLabel* text = _styles.make(row, 13, first ? 600 : 400, TabroLabelStyles::Tone::text, key);
        text->setText(value);
        layout->addWidget(name, 0, Qt::AlignTop);
        layout->addWidget(text, 1);
        column->addWidget(row);
    };
    const QString channel = _channel.value_or(o.value(QStringLiteral("source")).toString());
    add(QStringLiteral("factChannel"), texts.receiptChannel(),
        channel.isEmpty() ? QString() : label(channel));

    QStringList type;
    const QString orderType = o.value(QStringLiteral("orderType")).toString();
    if (!orderType.isEmpty())
        type.append(label(orderType));
    const QJsonObject address = o.value(QStringLiteral("deliveryAddress")).toObject();
    QStringList where;
    for (const char* part : {"street", "house"}) {
        const QString piece = address.value(QLatin1String(part)).toString();
        if (!piece.isEmpty())
            where.append(piece);
    }
    if (!where.isEmpty())
        type.append(where.join(QStringLiteral(", ")));
    add(QStringLiteral("factType"), texts.receiptType(), type.join(QStringLiteral(" · ")));

    QStringList times;
    if (o.contains(QStringLiteral("createdAt")) && !o.value(QStringLiteral("createdAt")).isNull())
        times.append(texts.acceptedAt(time(o.value(QStringLiteral("createdAt")))));
    if (o.contains(QStringLiteral("completedAt")) && !o.value(QStringLiteral("completedAt")).isNull())
        times.append(
            texts.completedAt(orderType == u"DELIVERY", time(o.value(QStringLiteral("completedAt")))));
    if (o.contains(QStringLiteral("promisedAt")) && !o.value(QStringLiteral("promisedAt")).isNull())
        times.append(texts.promisedBy(time(o.value(QStringLiteral("promisedAt")))));
    if (!times.isEmpty())
        add(QStringLiteral("factTime"), texts.receiptTime(), times.join(QStringLiteral(" · ")));

    if (o.value(QStringLiteral("tillShift")).isObject())
        add(QStringLiteral("factShift"), texts.receiptShift(),
            texts.numberOf(
                textOf(o.value(QStringLiteral("tillShift")).toObject().value(QStringLiteral("number")))
                    .value_or(QString())));
    if (o.value(QStringLiteral("cashierName")).isString())
        add(QStringLiteral("factCashier"), texts.receiptCashier(),
            o.value(QStringLiteral("cashierName")).toString());

    const QJsonObject customer = o.value(QStringLiteral("customer")).toObject();
    const QJsonValue customerId = customer.value(QStringLiteral("id"));
    if (!customer.isEmpty() && ((!customerId.isUndefined() && !customerId.isNull()) ||
                                customer.value(QStringLiteral("name")).isString() ||
                                customer.value(QStringLiteral("phone")).isString())) {
        QStringList guest;
        if (customer.value(QStringLiteral("name")).isString())
            guest.append(customer.value(QStringLiteral("name")).toString());
        if (customer.value(QStringLiteral("phone")).isString())
            guest.append(TabroFormat::phone(customer.value(QStringLiteral("phone")).toString()));
        add(QStringLiteral("factGuest"), texts.receiptGuest(), guest.join(QStringLiteral(" · ")));
    }

    const QJsonArray payments = o.value(QStringLiteral("payments")).toArray();
    if (!payments.isEmpty()) {
        QStringList paid;
        for (const QJsonValue& entry : payments) {
            const QJsonObject payment = entry.toObject();
            const QJsonValue at = payment.value(QStringLiteral("completedAt")).isString()
                                      ? payment.value(QStringLiteral("completedAt"))
                                      : payment.value(QStringLiteral("createdAt"));
            const QString typeName = payment.value(QStringLiteral("paymentTypeName")).toString();
            const QString how =
                !typeName.isEmpty() ? typeName : label(payment.value(QStringLiteral("method")).toString());
            paid.append(
                texts.paymentAt(time(at), how, money(textOf(payment.value(QStringLiteral("amount"))))));
        }
        add(QStringLiteral("factPayment"), texts.factPayment(), paid.join(u'\n'));
    } else if (o.value(QStringLiteral("intendedPaymentMethod")).isString()) {
        QString intended = label(o.value(QStringLiteral("intendedPaymentMethod")).toString());
        const std::optional<QString> change = textOf(o.value(QStringLiteral("cashChangeFrom")));
        if (change)
            intended += texts.changeFrom(moneyWhole(change));
        add(QStringLiteral("factPayment"), texts.factPayment(), intended);
    }
    return block;
}

QWidget* OrderReceipt::lines(const ReportsTexts& texts) {
    auto* block = new QWidget(_body);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    const QJsonArray discounts = _order->value(QStringLiteral("discounts")).toArray();
    for (const QJsonValue& entry : _order->value(QStringLiteral("items")).toArray()) {
        const QJsonObject item = entry.toObject();
        const QString id = textOf(item.value(QStringLiteral("id"))).value_or(QString());
        auto* row = new QWidget(block);
        row->setObjectName(QStringLiteral("orderLine-") + id);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        auto* left = new QVBoxLayout;
        left->setSpacing(2);
        QString text = item.value(QStringLiteral("name")).toString();
        const QString size = item.value(QStringLiteral("sizeLabel")).toString();
        // A size label that already holds the name ("Капучино 0,3" of "Капучино") is not repeated.
        if (!size.isEmpty() && !text.contains(size) && !size.contains(text))
            text += QStringLiteral(", ") + size;
        const std::optional<QString> quantity = textOf(item.value(QStringLiteral("quantity")));
        if (quantity && compareDecimal(*quantity, QStringLiteral("1")) > 0)
            text += QStringLiteral(" × ") + *quantity;
        QLabel* name =
            _styles.make(row, 14, 400, TabroLabelStyles::Tone::text, QStringLiteral("orderLineText-") + id);
        name->setText(text);
        left->addWidget(name);
        for (const QJsonValue& m : item.value(QStringLiteral("modifiers")).toArray()) {
            const QJsonObject modifier = m.toObject();
            QLabel* extra = _styles.make(row, 12, 400, TabroLabelStyles::Tone::muted);
            extra->setText(modifier.value(QStringLiteral("name")).toString() +
                           deltaText(modifier.value(QStringLiteral("priceDelta"))));
            left->addWidget(extra);
        }
        QStringList facts;
        const QString code = item.value(QStringLiteral("variantCode")).toString();
        if (!code.isEmpty())
            facts.append(texts.lineCode(code));
        QStringList own;
        for (const QJsonValue& d : discounts) {
            const QJsonObject discountEntry = d.toObject();
            if (textOf(discountEntry.value(QStringLiteral("orderItemId"))) == std::optional<QString>(id))
                own.append(textOf(discountEntry.value(QStringLiteral("amount"))).value_or(QString()));
        }
        if (!own.isEmpty())
            facts.append(texts.lineDiscount(tenge(moneyOfTiyn(Money::sum(own).tiyn()))));
        const QString comment = item.value(QStringLiteral("comment")).toString();
        if (!comment.isEmpty())
            facts.append(comment);
        if (!facts.isEmpty()) {
            QLabel* line = _styles.make(row, 12, 400, TabroLabelStyles::Tone::muted,
                                        QStringLiteral("orderLineFacts-") + id);
            line->setText(facts.join(QStringLiteral(" · ")));
            left->addWidget(line);
        }
        layout->addLayout(left, 1);
        const std::optional<QString> lineTotal = textOf(item.value(QStringLiteral("lineTotal")));
        QLabel* amount =
            _styles.make(row, 14, 500, TabroLabelStyles::Tone::text, QStringLiteral("orderLineTotal-") + id);
        amount->setText(lineTotal ? tenge(*lineTotal) : texts.none());
        amount->setWordWrap(false);
        layout->addWidget(amount, 0, Qt::AlignTop);
        column->addWidget(row);
    }
    return block;
}

QWidget* OrderReceipt::_line(const QString& caption, const QString& amount) {
    auto* row = new QWidget(_body);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 6);
    QLabel* name = _styles.make(row, 14, 400, TabroLabelStyles::Tone::muted);
    name->setText(caption);
    QLabel* value = _styles.make(row, 14, 400, TabroLabelStyles::Tone::muted);
    value->setText(amount);
    value->setWordWrap(false);
    layout->addWidget(name, 1);
    layout->addWidget(value);
    return row;
}

QWidget* OrderReceipt::trace(const ReportsTexts& texts) {
    struct Entry {
        QString key;
        QString title;
        QString detail;
        std::optional<QString> path;
    };
    std::vector<Entry> entries;
    const QString id = _orderId;
    if (_economics) {
        const QString day = _order->value(QStringLiteral("businessDate")).toString();
        const QString branch = _order->value(QStringLiteral("restaurantId")).toString();
        std::optional<QString> path;
        try {
            path = apiPath({QStringLiteral("pnl"), QStringLiteral("drill-down")}) + u'?' +
                   apiQuery({{QStringLiteral("line"), QStringLiteral("NET_REVENUE")},
                             {QStringLiteral("from"), day},
                             {QStringLiteral("to"), day},
                             {QStringLiteral("restaurantId"), branch}});
        } catch (...) {
        }
        entries.push_back({QStringLiteral("trace-revenue"), texts.revenueInPnl(),
                           dmy(day) + QStringLiteral(" · ") + branchName().value_or(QString()) +
                               QStringLiteral(" · ") +
                               money(textOf(_economics->value(QStringLiteral("netRevenue")))),
                           path});
    }
    if (_transactions) {
        const FinanceTexts& finance = Strings::of(this).finance();
        for (const QJsonValue& entry : *_transactions) {
            const QJsonObject tx = entry.toObject();
            const QString txId = textOf(tx.value(QStringLiteral("id"))).value_or(QString());
            const QString type = tx.value(QStringLiteral("type")).toString();
            const QString title =
                valueLabel(this, type)
                    .value_or(finance.transactionTypes().value(type).value_or(texts.orderMoney()));
            const std::optional<QString> amount = textOf(tx.value(QStringLiteral("amount")));
            QString detail = dmy(tx.value(QStringLiteral("occurredAt")).toString()) + QStringLiteral(" · ") +
                             (amount ? tenge(*amount) : texts.none());
            const QString status = tx.value(QStringLiteral("status")).toString();
            if (!status.isEmpty())
                detail += QStringLiteral(" · ") +
                          valueLabel(this, status)
                              .value_or(finance.transactionStatuses().value(status).value_or(status));
            entries.push_back({QStringLiteral("trace-money-") + txId, title, detail,
                               pathOf({QStringLiteral("financial-transactions"), txId})});
        }
    }
    if (_economics)
        entries.push_back(
            {QStringLiteral("trace-cost"), texts.writeOffByRecipes(),
             texts.costAndPackaging(money(textOf(_economics->value(QStringLiteral("cogsFood")))),
                                    money(textOf(_economics->value(QStringLiteral("packaging"))))),
             pathOf({QStringLiteral("orders"), id, QStringLiteral("unit-economics")})});
    if (entries.empty())
        return nullptr;
    auto* block = new QWidget(_body);
    block->setObjectName(QStringLiteral("receiptTrace"));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    QLabel* heading = _styles.make(block, 13, 600, TabroLabelStyles::Tone::muted);
    heading->setText(texts.whereCounted());
    column->addWidget(heading);
    for (const Entry& e : entries) {
        auto* content = new QWidget;
        auto* row = new QHBoxLayout(content);
        row->setContentsMargins(10, 8, 10, 8);
        auto* words = new QVBoxLayout;
        words->setSpacing(2);
        QLabel* title = _styles.make(content, 13, 600, TabroLabelStyles::Tone::text);
        title->setText(e.title);
        QLabel* detail =
            _styles.make(content, 12, 400, TabroLabelStyles::Tone::muted, e.key + QStringLiteral("-detail"));
        detail->setText(e.detail);
        words->addWidget(title);
        words->addWidget(detail);
        row->addLayout(words, 1);
        std::function<void()> open;
        if (e.path) {
            auto* icon = new QLabel(content);
            icon->setPixmap(
                TabroIcon::named(u"chevron_right").toIcon(theme().neutrals.muted).pixmap(16, 16));
            row->addWidget(icon, 0, Qt::AlignVCenter);
            open = [this, title = e.title, path = *e.path] {
                spawn(openCoreObject(this, _c, title, path), QStringLiteral("order trace"));
            };
        }
        auto* box = new TraceEntry(content, open);
        box->setObjectName(e.key);
        column->addWidget(box);
    }
    return block;
}
