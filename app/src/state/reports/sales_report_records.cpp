/*
 * Turns the profit and loss answers into rows that share one set of figures, though the server
 * sends them in different shapes: coded lines for the place and its branches, named fields for
 * days, details with a fallback amount for orders. A day's orders start with
 * SalesDayOrders::fromJson; addMore then appends later answers to the same list and takes over
 * their truncated flag.
 */
#include "state/reports/sales_report_records.h"

#include "state/common/loose_fields.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// An order of the day's list ("amount") or of the further orders ("value").
SalesOrderItem orderItem(const QJsonObject& json, QLatin1StringView amountKey) {
    const QJsonObject details = json.value("details"_L1).toObject();
    const auto detailOr = [&](QLatin1StringView key) {
        // The test is for the key, not its value: with details {"gross": null} and an amount of
        // 500, gross is none and net is 500.
        return looseOptText(details.contains(key) ? details.value(key) : json.value(amountKey));
    };
    // Each item is one order, so its count is the fixed text "1", which count() reads as 1.
    return {.id = looseOptText(json.value("id"_L1)).value_or(QString()),
            .label = looseOptText(json.value("label"_L1)).value_or(QString()),
            .channel = looseOptText(details.value("channel"_L1)),
            .figures = {.orders = u"1"_s,
                        .gross = detailOr("gross"_L1),
                        .discounts = looseOptText(details.value("discounts"_L1)),
                        .net = detailOr("net"_L1)}};
}

bool isOrder(const QJsonValue& item) {
    return item.toObject().value("type"_L1).toString() == u"ORDER";
}
} // namespace

qint64 SalesFigures::count() const {
    bool ok = false;
    // " 7 " gives 7; "7.5", an empty text and a missing count give 0.
    const qint64 n = orders.value_or(QString()).trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

SalesFigures SalesFigures::ofLines(const QJsonValue& lines) {
    QJsonObject byCode;
    if (lines.isObject()) {
        byCode = lines.toObject();
    } else {
        for (const QJsonValue& line : lines.toArray()) {
            const QJsonObject o = line.toObject();
            // insert replaces an earlier amount of the same code. A line without a code lands
            // under the empty key, which is not looked up below.
            byCode.insert(o.value("code"_L1).toString(), o.value("amount"_L1));
        }
    }
    return {.orders = std::nullopt,
            .gross = looseOptText(byCode.value("GROSS_REVENUE"_L1)),
            .discounts = looseOptText(byCode.value("DISCOUNTS"_L1)),
            .net = looseOptText(byCode.value("NET_REVENUE"_L1))};
}

SalesTotal SalesTotal::fromJson(const QJsonObject& json) {
    SalesFigures figures = SalesFigures::ofLines(json.value("lines"_L1));
    // The order count stands beside "lines", so ofLines leaves it none and it is filled in here.
    figures.orders = looseOptText(json.value("orders"_L1));
    return {.figures = figures};
}

SalesBranchRow SalesBranchRow::fromJson(const QJsonObject& json) {
    SalesFigures figures = SalesFigures::ofLines(json.value("lines"_L1).toObject());
    figures.orders = looseOptText(json.value("orders"_L1));
    return {.restaurantId = looseString(json, "restaurantId"_L1),
            .name = looseOptText(json.value("name"_L1)),
            .figures = figures};
}

QList<SalesBranchRow> SalesBranchRow::listOf(const QJsonObject& answer) {
    return looseList(answer, "branches"_L1, SalesBranchRow::fromJson);
}

SalesDayRow SalesDayRow::fromJson(const QJsonObject& json) {
    return {.key = looseString(json, "key"_L1),
            .figures = {.orders = looseOptText(json.value("orders"_L1)),
                        .gross = looseOptText(json.value("grossRevenue"_L1)),
                        .discounts = looseOptText(json.value("discounts"_L1)),
                        .net = looseOptText(json.value("netRevenue"_L1))}};
}

QList<SalesDayRow> SalesDayRow::newestFirst(const QJsonObject& answer) {
    QList<SalesDayRow> days = looseList(answer, "rows"_L1, SalesDayRow::fromJson);
    // The days are turned round, not compared by key, so the result is newest first only if the
    // answer was oldest first.
    std::reverse(days.begin(), days.end());
    return days;
}

SalesDayOrders SalesDayOrders::fromJson(const QJsonObject& json) {
    SalesDayOrders out;
    const QJsonArray items = json.value("items"_L1).toArray();
    // Counted before the filter: five items with three orders among them give an offset of 5 and
    // three entries.
    out.offset = items.size();
    for (const QJsonValue& item : items)
        if (isOrder(item))
            out.items << orderItem(item.toObject(), "amount"_L1);
    out.truncated = looseTrue(json.value("truncated"_L1));
    return out;
}

void SalesDayOrders::addMore(const QJsonValue& answer) {
    const QJsonObject more = answer.toObject();
    for (const QJsonValue& row : more.value("rows"_L1).toArray()) {
        if (!isOrder(row))
            continue;
        SalesOrderItem item = orderItem(row.toObject(), "value"_L1);
        // Only the first separator counts, and it is three characters long: "A · B · C" becomes "B
        // · C", and a label without one stays whole.
        const qsizetype cut = item.label.indexOf(u" · "_s);
        if (cut >= 0)
            item.label = item.label.mid(cut + 3);
        items << item;
        ++offset;
    }
    truncated = looseTrue(more.value("truncated"_L1));
}
