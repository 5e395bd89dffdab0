#include "ui/orders/order_rows.h"

#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/orders/orders_api.h"
#include "ui/common/branch_time.h"
#include "widgets/components.h"
#include "widgets/master_detail.h"

#include <QFontMetrics>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

const QString kDot = u" · "_s;

QFont amountFont() {
    return tabroKitFont(14, 600);
}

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
    if (zone == _zoneOfBranch.cend())
        zone = _zoneOfBranch.insert(order.restaurantId, zoneOf(_c.branches(), order.restaurantId));
    QString time;
    if (order.createdAt) {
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
    row.amount = TabroFormat::money(order.total.text.isNull() ? u"0"_s : order.total.text);
    if (order.training) {
        row.chip = d.training();
        row.tone = TabroStatus::attention;
    } else {
        row.chip = d.orderStatus(order.status);
        row.tone = orderStatusTone(order.status);
    }
    return row;
}

OrderRows::OrderRows(std::function<void(const QString&)> onTap, QWidget* parent)
    : TabroPaintedList(parent), _onTap(std::move(onTap)) {
    setObjectName(u"orderRows"_s);
}

namespace {
// Thousands of rows share a few chips and one font: their sizes are told once per call.
void keyed(std::vector<OrderRow>& rows) {
    const QFontMetrics amount(amountFont());
    QHash<QString, QSize> chips;
    for (OrderRow& row : rows) {
        row.measure = row.title + u'\x1f' + row.subtitle + u'\x1f' + row.amount + u'\x1f' + row.chip;
        auto chip = chips.constFind(row.chip);
        if (chip == chips.cend())
            chip = chips.insert(row.chip, TabroChip::chipSize(row.chip));
        row.trailingWidth = std::max(amount.horizontalAdvance(row.amount), chip->width());
        row.trailingHeight = amount.height() + 4 + chip->height();
    }
}
} // namespace

namespace {
// The trailing width was measured once with the rows.
TabroStandardRow standardRow(const OrderRow& row) {
    return {.title = row.title,
            .subtitle = row.subtitle,
            .chip = row.chip,
            .chipTone = row.tone,
            .amount = row.amount,
            .selected = row.selected,
            .trailing = row.trailingWidth};
}
} // namespace

void OrderRows::setRows(std::vector<OrderRow> rows) {
    keyed(rows);
    _rows = std::move(rows);
    rowsChanged();
}

void OrderRows::appendRows(std::vector<OrderRow> rows) {
    keyed(rows);
    _rows.insert(_rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    rowsChanged();
}

void OrderRows::select(const std::optional<QString>& id) {
    for (int i = 0; i < int(_rows.size()); ++i) {
        const bool selected = id && _rows[size_t(i)].id == *id;
        if (_rows[size_t(i)].selected != selected) {
            _rows[size_t(i)].selected = selected;
            update(rowRect(i));
        }
    }
}

int OrderRows::indexOf(const QString& id) const {
    for (int i = 0; i < int(_rows.size()); ++i)
        if (_rows[size_t(i)].id == id)
            return i;
    return -1;
}

QString OrderRows::measureKey(int index) const {
    return _rows[size_t(index)].measure;
}

int OrderRows::measureRow(int index, int width) const {
    const OrderRow& row = _rows[size_t(index)];
    // One pixel for the divider under the row.
    return std::max(TabroMasterRow::rowHeight(width, row.title, row.subtitle, row.trailingWidth),
                    row.trailingHeight + 16) +
           1;
}

void OrderRows::paintRow(QPainter& p, int index, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    const OrderRow& row = _rows[size_t(index)];
    if (index + 1 < int(_rows.size()))
        p.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), t.neutrals.divider);
    standardRow(row).paint(p, box.adjusted(0, 0, 0, -1), t, state);
}

QString OrderRows::spokenRow(int index) const {
    return standardRow(_rows[size_t(index)]).spoken();
}

void OrderRows::pressRow(int index, int) {
    // The tap may set new rows.
    const QString id = _rows[size_t(index)].id;
    _onTap(id);
}

#include "moc_order_rows.cpp"
