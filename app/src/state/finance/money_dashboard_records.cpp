#include "state/finance/money_dashboard_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/loose_money.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

int count(const QJsonValue& value) {
    return clampedInt(jsonInteger(value).value_or(0));
}

} // namespace

MoneyDashboard MoneyDashboard::fromJson(const QJsonObject& json) {
    const QJsonValue accounts = json.value("accounts"_L1);
    return {.accounts = accounts.isArray() ? std::optional(moneyAccounts(accounts)) : std::nullopt,
            .totalSystem = looseMoney(json.value("totalSystem"_L1)),
            .pending = clampedInt(json.value("pending"_L1).toArray().size()),
            .unclassified = count(json.value("unclassified"_L1)),
            .openIssues = count(json.value("openIssues"_L1)),
            .inTransit = looseList(json, "inTransit"_L1, [](const QJsonObject& entry) {
                return MoneyInTransit{.ageDays = count(entry.value("ageDays"_L1))};
            })};
}
