#include "state/finance/money_account_records.h"

#include "state/common/loose_fields.h"
#include "state/common/loose_money.h"

using namespace Qt::StringLiterals;

MoneyAccount MoneyAccount::fromJson(const QJsonObject& json) {
    return {.id = looseString(json, "id"_L1),
            .displayName = looseString(json, "displayName"_L1),
            .name = looseString(json, "name"_L1),
            .type = looseString(json, "type"_L1),
            .balance = looseMoney(json.value("balance"_L1)),
            .status = looseString(json, "status"_L1),
            .holderName = looseString(json, "holderName"_L1),
            .restaurantId = looseKey(json.value("restaurantId"_L1)),
            .raw = json};
}

bool MoneyAccount::operator==(const MoneyAccount& other) const {
    return id == other.id && displayName == other.displayName && name == other.name && type == other.type &&
           balance == other.balance && status == other.status && holderName == other.holderName &&
           restaurantId == other.restaurantId;
}

QList<MoneyAccount> moneyAccounts(const QJsonValue& list) {
    return looseObjects(list, MoneyAccount::fromJson);
}

QList<QJsonObject> rawAccounts(const QList<MoneyAccount>& accounts) {
    QList<QJsonObject> out;
    out.reserve(accounts.size());
    for (const MoneyAccount& account : accounts)
        out << account.raw;
    return out;
}

PettyCashHolder PettyCashHolder::fromJson(const QJsonObject& json) {
    return {.userId = looseString(json, "userId"_L1),
            .fullName = looseString(json, "fullName"_L1),
            .position = looseString(json, "position"_L1)};
}
