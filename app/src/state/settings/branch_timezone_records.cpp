#include "state/settings/branch_timezone_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/orders/order_records.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

int countOf(const QJsonObject& details, QLatin1StringView key) {
    const std::optional<qint64> whole =
        jsonWhole(details.value(key), WholeRounding::towardZero, OutOfRange::clamp);
    return whole ? std::max(0, clampedInt(*whole)) : 0;
}

} // namespace

TimezoneCheck TimezoneCheck::fromJson(const QJsonObject& json) {
    return {.canChange = looseTrue(json.value("canChange"_L1)),
            .blockers = looseTexts(json.value("blockers"_L1)),
            .warning = looseString(json, "warning"_L1),
            .preorders = looseList(json, "preorders"_L1, [](const QJsonObject& preorder) {
                return TimezonePreorder{.orderNo = orderNumberOf(preorder.value("orderNo"_L1)),
                                        .before = looseString(preorder, "before"_L1),
                                        .after = looseString(preorder, "after"_L1)};
            })};
}

TimezoneBusy TimezoneBusy::fromJson(const QJsonObject& details) {
    TimezoneBusy busy{.orders = countOf(details, "orders"_L1),
                      .tillSessions = countOf(details, "tillSessions"_L1),
                      .staffOnShift = countOf(details, "staffOnShift"_L1),
                      .edgeNotSent = looseTrue(details.value("edgeNotSent"_L1))};
    for (const QJsonValue& number : details.value("orderNumbers"_L1).toArray())
        if (const QString text = orderNumberOf(number); !text.isEmpty())
            busy.orderNumbers << text;
    return busy;
}
