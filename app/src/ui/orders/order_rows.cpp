/*
 * Turns order records into list rows and keeps them in a widget that can grow and mark one row.
 * The row maker words the title, subtitle, amount and chip once, and the widget then only maps
 * these ready texts to the kit's row shape, so marking a row words nothing again. The selection is
 * a flag in each row, so whoever hands in fresh rows has to set it on them.
 */
#include "ui/orders/order_rows.h"

#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/orders/orders_api.h"
#include "ui/common/branch_time.h"
#include "widgets/components.h"

using namespace Qt::StringLiterals;

namespace {

const QString kDot = u" · "_s;

} // namespace

TabroStatus orderStatusTone(const QString& status) {
    if (status == u"DRAFT")
        return TabroStatus::neutral;
    if (status == u"PICKED_UP" || status == u"ON_THE_WAY")
        return TabroStatus::info;
    if (status == u"DELIVERED" || status == u"COMPLETED")
        return TabroStatus::success;
    if (status == u"RETURNED" || status == u"CANCELLED")
        return TabroStatus::problem;
    return TabroStatus::attention;
}

OrderRowMaker::OrderRowMaker(const BusinessController& controller, const Strings& strings, const QWidget* context,
                             bool oneDay)
    : _c(controller), _s(strings), _context(context), _oneDay(oneDay) {}

OrderRow OrderRowMaker::operator()(const Order& order) {
    const DeliveryTexts& d = _s.delivery();
    OrderRow row;
    row.id = order.id;
    auto zone = _zoneOfBranch.constFind(order.restaurantId);
    // An empty answer is cached too, since the stored value is itself optional, so a branch is
    // looked up once whatever comes back.
    if (zone == _zoneOfBranch.cend())
        zone = _zoneOfBranch.insert(order.restaurantId, zoneOf(_c.branches(), order.restaurantId));
    QString time;
    if (order.createdAt) {
        // When no local time can be made, the time stays empty and the title is the number alone,
        // without a dot after it.
        if (const std::optional<QDateTime> at = branchTime(*order.createdAt, *zone))
            time = _oneDay ? TabroFormat::time(*at)
                           : TabroFormat::dayMonth(_context, at->date()) + u", "_s + TabroFormat::time(*at);
    }
    row.title = d.numberMark(order.number);
    if (!time.isEmpty())
        row.title += kDot + time;
    QStringList subtitle{d.common().orderSource(order.source), d.orderType(order.orderType)};
    if (!order.customerName.isEmpty())
        subtitle << order.customerName;
    if (!order.customerPhone.isEmpty())
        subtitle << TabroFormat::phone(order.customerPhone);
    row.subtitle = subtitle.join(kDot);
    // Only a null amount text becomes "0"; other text goes to the formatter as it is.
    row.amount = TabroFormat::money(order.total.text.isNull() ? u"0"_s : order.total.text);
    // A training order shows the training chip in place of its status, whatever that status is.
    if (order.training) {
        row.chip = d.training();
        row.tone = TabroStatus::attention;
    } else {
        row.chip = d.orderStatus(order.status);
        row.tone = orderStatusTone(order.status);
    }
    return row;
}

namespace {
// Texts wrap as the master row's do: a long guest name or phone is shown whole.
TabroRowShape orderShape(const OrderRow& row) {
    TabroRowShape shape{.title = row.title, .subtitle = row.subtitle, .value = row.amount, .selected = row.selected,
                        .wrap = true};
    if (!row.chip.isEmpty())
        shape.chips.push_back({.text = row.chip, .tone = row.tone});
    return shape;
}
} // namespace

OrderRows::OrderRows(std::function<void(const QString&)> onTap, QWidget* parent)
    : TabroShapedRows(orderShape, [onTap = std::move(onTap)](const OrderRow& row) { onTap(row.id); }, parent) {
    setObjectName(u"orderRows"_s);
    setDividers(true);
}

void OrderRows::appendRows(std::vector<OrderRow> more) {
    // Works on a copy of the rows and hands the full list back, so the present rows keep their
    // order and flags.
    std::vector<OrderRow> all = rows();
    all.insert(all.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    setRows(std::move(all));
}

// Touches only the rows whose flag differs: moving from one row to another changes two. No id, or
// one that is not listed, clears the mark.
void OrderRows::select(const std::optional<QString>& id) {
    for (int i = 0; i < count(); ++i) {
        const bool selected = id && rows()[size_t(i)].id == *id;
        if (rows()[size_t(i)].selected != selected)
            changeRow(i, [selected](OrderRow& row) { row.selected = selected; });
    }
}

int OrderRows::indexOf(const QString& id) const {
    for (int i = 0; i < count(); ++i)
        if (rows()[size_t(i)].id == id)
            return i;
    return -1;
}

#include "moc_order_rows.cpp"
