#include "state/reports/cancellation_records.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

namespace {
std::optional<QString> filledText(const QJsonObject& json, QLatin1StringView key) {
    const std::optional<QString> text = looseOptString(json, key);
    return text && !text->isEmpty() ? text : std::nullopt;
}
} // namespace

CancelReason CancelReason::fromJson(const QJsonObject& json) {
    const QJsonValue writeOff = json.value("writeOff"_L1);
    return {.reasonId = filledText(json, "reasonId"_L1),
            .reasonCode = filledText(json, "reasonCode"_L1),
            .name = looseString(json, "name"_L1),
            .orders = looseWhole(json.value("orders"_L1)),
            .writeOff = writeOff.isBool() ? std::optional(writeOff.toBool()) : std::nullopt,
            .amount = looseOptText(json, u"amount"_s)};
}

CancelReport CancelReport::fromJson(const QJsonObject& json) {
    return {.orders = looseOptText(json, u"orders"_s),
            .amount = looseOptText(json, u"amount"_s),
            .rows = looseObjects(json.value("rows"_L1), CancelReason::fromJson)};
}

CancelledOrder CancelledOrder::fromJson(const QJsonObject& json) {
    return {.orderId = looseString(json, "orderId"_L1),
            .number = looseOptText(json, u"number"_s),
            .restaurantName = looseString(json, "restaurantName"_L1),
            .total = looseOptText(json, u"total"_s),
            .cancelledAt = looseString(json, "cancelledAt"_L1),
            .cancelledBy = filledText(json, "cancelledBy"_L1),
            .reason = looseString(json, "reason"_L1)};
}
