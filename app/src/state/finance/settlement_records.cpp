#include "state/finance/settlement_records.h"

#include "state/common/loose_fields.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

// Money as the server wrote it; a number as its shortest digits in plain notation.
std::optional<QString> moneyAt(const QJsonObject& json, QLatin1StringView key) {
    return looseOptText(json.value(key));
}

bool isTrue(const QJsonObject& json, QLatin1StringView key) {
    return json.value(key) == QJsonValue(true);
}

} // namespace

SettlementFigures SettlementFigures::fromJson(const QJsonObject& o) {
    return {.accrued = moneyAt(o, "accrued"_L1),
            .withheld = moneyAt(o, "withheld"_L1),
            .paidOut = moneyAt(o, "paidOut"_L1),
            .received = moneyAt(o, "received"_L1),
            .balance = moneyAt(o, "balance"_L1),
            .pendingMeals = moneyAt(o, "pendingMeals"_L1),
            .pendingShortages = moneyAt(o, "pendingShortages"_L1)};
}

Settlements Settlements::fromJson(const QJsonObject& o) {
    return {.partial = isTrue(o, "partial"_L1),
            .totals = SettlementFigures::fromJson(o.value("totals"_L1).toObject()),
            .items = looseList(o, "items"_L1, [](const QJsonObject& item) {
                return SettlementLine{.employeeId = looseString(item, "employeeId"_L1),
                                      .employeeName = looseString(item, "employeeName"_L1),
                                      .positionName = looseString(item, "positionName"_L1),
                                      .partial = isTrue(item, "partial"_L1),
                                      .figures = SettlementFigures::fromJson(item)};
            })};
}

EmployeeSettlement EmployeeSettlement::fromJson(const QJsonObject& o) {
    return {.employeeName = looseString(o, "employeeName"_L1),
            .partial = isTrue(o, "partial"_L1),
            .figures = SettlementFigures::fromJson(o),
            .rows = looseList(o, "rows"_L1, SettlementRow::fromJson)};
}

SettlementRow SettlementRow::fromJson(const QJsonObject& row) {
    return {.date = looseString(row, "date"_L1),
            .restaurantName = looseString(row, "restaurantName"_L1),
            .label = looseString(row, "label"_L1),
            .amount = moneyAt(row, "amount"_L1),
            .kind = looseString(row, "kind"_L1),
            .path = looseString(row, "path"_L1)};
}
