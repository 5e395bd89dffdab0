#include "state/reports/sales_records.h"

#include "state/common/loose_fields.h"

#include <QJsonArray>

#include <algorithm>


using namespace Qt::StringLiterals;

namespace {
// A count: a whole number, also as whole digits in text; none for a fraction, a number beyond
// 64 bits or anything else.
std::optional<qint64> countOf(const QJsonValue& value) {
    if (value.isString()) {
        bool ok = false;
        const qint64 n = value.toString().trimmed().toLongLong(&ok);
        return ok ? std::optional<qint64>(n) : std::nullopt;
    }
    return looseWhole(value);
}
} // namespace

SalesRow SalesRow::fromJson(const QJsonObject& json) {
    SalesRow row;
    row.kind = looseString(json, "rowKind"_L1);
    row.key = looseKey(json.value("key"_L1));
    row.name = looseString(json, "name"_L1);
    row.categoryName = looseString(json, "categoryName"_L1);
    row.stations = looseTexts(json.value("stations"_L1));
    row.inactive = json.value("inactive"_L1).toBool();
    row.quantity = countOf(json.value("quantity"_L1));
    row.dishes = countOf(json.value("dishes"_L1));
    row.refundCount = countOf(json.value("refundCount"_L1));
    row.cancelled = countOf(json.value("cancelled"_L1));
    row.gross = looseOptText(json, u"gross"_s);
    row.discounts = looseOptText(json, u"discounts"_s);
    row.refunds = looseOptText(json, u"refunds"_s);
    row.noRevenue = looseOptText(json, u"noRevenue"_s);
    row.net = looseOptText(json, u"net"_s);
    row.averagePrice = looseOptText(json, u"averagePrice"_s);
    row.averageGrossPrice = looseOptText(json, u"averageGrossPrice"_s);
    row.cost = looseOptText(json, u"cost"_s);
    row.grossProfit = looseOptText(json, u"grossProfit"_s);
    row.markup = looseOptText(json, u"markup"_s);
    row.share = looseOptText(json, u"share"_s);
    return row;
}

QString SalesRows::kindOf(qsizetype i) const {
    if (const std::optional<SalesRow>& made = readAlready(i))
        return made->kind;
    return looseString(object(i), "rowKind"_L1);
}

std::optional<QString> SalesRows::keyOf(qsizetype i) const {
    if (const std::optional<SalesRow>& made = readAlready(i))
        return made->key;
    return looseKey(object(i).value("key"_L1));
}

SalesAnswer SalesAnswer::fromJson(const QJsonObject& json) {
    SalesAnswer answer;
    answer.rows = SalesRows(json.value("rows"_L1).toArray());
    answer.total = SalesRow::fromJson(json.value("total"_L1).toObject());
    answer.hasDelivery = json.contains("delivery"_L1);
    answer.delivery = looseOptText(json, u"delivery"_s);
    answer.revenue = looseOptText(json, u"revenue"_s);
    return answer;
}

SalesFilterEntry SalesFilterEntry::fromJson(const QJsonObject& json) {
    return SalesFilterEntry{.id = looseKey(json.value("id"_L1)).value_or(QString()),
                            .name = looseString(json, "name"_L1),
                            .inactive = json.value("active"_L1) == QJsonValue(false),
                            .categoryId = looseKey(json.value("categoryId"_L1))};
}

SalesLine SalesLine::fromJson(const QJsonObject& json) {
    return SalesLine{.kind = looseString(json, "kind"_L1),
                     .at = looseString(json, "at"_L1),
                     .orderId = looseKey(json.value("orderId"_L1)).value_or(QString()),
                     .orderNo = looseOptText(json, u"orderNo"_s),
                     .dishName = looseString(json, "dishName"_L1),
                     .sizeLabel = looseString(json, "sizeLabel"_L1),
                     .quantity = looseOptText(json, u"quantity"_s),
                     .price = looseOptText(json, u"price"_s),
                     .discount = looseOptText(json, u"discount"_s),
                     .net = looseOptText(json, u"net"_s),
                     .comboPart = json.value("comboPart"_L1).toBool(),
                     .restaurantName = looseString(json, "restaurantName"_L1),
                     .payments = looseTexts(json.value("payments"_L1)),
                     .status = looseString(json, "status"_L1)};
}

SalesLinePage SalesLinePage::fromJson(const QJsonObject& json) {
    return SalesLinePage{.items = looseList(json, "items"_L1, SalesLine::fromJson),
                         .count = std::max<qint64>(0, looseWhole(json.value("count"_L1)).value_or(0)),
                         .total = looseOptText(json, u"total"_s)};
}
