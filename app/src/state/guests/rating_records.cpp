#include "state/guests/rating_records.h"

#include "format/json_number.h"
#include "state/common/answers.h"

#include <QLocale>

namespace {

// A number as the server wrote it: whole ones without a fraction, none in exponent form.
RatingScore scoreOf(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (!value.isDouble())
        return std::nullopt;
    if (const std::optional<qint64> whole = jsonInteger(value))
        return QString::number(*whole);
    return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
}

qint64 countOf(const QJsonValue& value) {
    return jsonWhole(value, WholeRounding::towardZero, OutOfRange::clamp).value_or(0);
}

std::optional<QString> textOrNone(const QJsonValue& value) {
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

QList<RatingAverage> averagesOf(const QJsonValue& value) {
    QList<RatingAverage> rows;
    for (const QJsonObject& row : objectsIn(value))
        rows.append({.name = row.value(u"name").toString(),
                     .average = scoreOf(row.value(u"average")).value_or(QString()),
                     .count = countOf(row.value(u"count"))});
    return rows;
}

} // namespace

Ratings Ratings::fromJson(const QJsonObject& json) {
    const QJsonObject summary = json.value(u"summary").toObject();
    Ratings ratings{.food = scoreOf(summary.value(u"food")),
                    .courier = scoreOf(summary.value(u"courier")),
                    .operatorScore = scoreOf(summary.value(u"operator")),
                    .low = countOf(summary.value(u"low")),
                    .count = countOf(summary.value(u"count")),
                    .restaurants = averagesOf(json.value(u"restaurants")),
                    .couriers = averagesOf(json.value(u"couriers")),
                    .operators = averagesOf(json.value(u"operators")),
                    .scope = json.value(u"scope").toString()};
    for (const QJsonObject& item : objectsIn(json.value(u"items")))
        ratings.items.append({.id = item.value(u"id").toString(),
                              .orderId = item.value(u"orderId").toString(),
                              .orderNumber = countOf(item.value(u"orderNumber")),
                              .food = scoreOf(item.value(u"food")),
                              .courier = scoreOf(item.value(u"courier")),
                              .courierName = item.value(u"courierName").toString(),
                              .operatorScore = scoreOf(item.value(u"operator")),
                              .operatorName = item.value(u"operatorName").toString(),
                              .low = item.value(u"low") == QJsonValue(true),
                              .comment = textOrNone(item.value(u"comment")),
                              .restaurantName = item.value(u"restaurantName").toString(),
                              .createdAt = item.value(u"createdAt").toString()});
    return ratings;
}

Heatmap Heatmap::fromJson(const QJsonObject& json) {
    Heatmap map{.total = countOf(json.value(u"total"))};
    for (const QJsonObject& cell : objectsIn(json.value(u"cells"))) {
        const QJsonValue lat = cell.value(u"lat");
        const QJsonValue lng = cell.value(u"lng");
        if (!lat.isDouble() || !lng.isDouble())
            continue;
        map.cells.append({.lat = lat.toDouble(), .lng = lng.toDouble(), .count = countOf(cell.value(u"count"))});
    }
    return map;
}

HeatmapOrder HeatmapOrder::fromJson(const QJsonObject& json) {
    const QJsonValue total = json.value(u"total");
    const QJsonValue late = json.value(u"lateMinutes");
    return {.orderId = json.value(u"orderId").toString(),
            .orderNumber = countOf(json.value(u"orderNumber")),
            .total = total.isString() ? std::optional(total.toString())
                     : total.isDouble() ? scoreOf(total)
                                        : std::nullopt,
            .restaurantName = json.value(u"restaurantName").toString(),
            .createdAt = textOrNone(json.value(u"createdAt")),
            .lateMinutes = late.isDouble() ? std::optional(late.toDouble()) : std::nullopt,
            .food = scoreOf(json.value(u"food"))};
}

ReviewInviteSettings ReviewInviteSettings::fromJson(const QJsonObject& json) {
    ReviewInviteSettings settings{.minFood = int(jsonInteger(json.value(u"minFood")).value_or(5)),
                                  .gisUrl = textOrNone(json.value(u"gisUrl")),
                                  .googleUrl = textOrNone(json.value(u"googleUrl"))};
    for (const QJsonObject& branch : objectsIn(json.value(u"branches")))
        settings.branches.append({.restaurantId = branch.value(u"restaurantId").toString(),
                                  .name = branch.value(u"name").toString(),
                                  .cityName = branch.value(u"cityName").toString(),
                                  .gisUrl = textOrNone(branch.value(u"gisUrl")),
                                  .googleUrl = textOrNone(branch.value(u"googleUrl"))});
    return settings;
}
