/*
 * Reads money accounts from JSON and hands back the raw objects they came as.
 */
#include "state/finance/money_account_records.h"

#include "state/finance/finance_kinds.h"

RECORD_TABLE(MoneyAccount, FIELD(id, LooseString), FIELD(displayName, LooseString), FIELD(name, LooseString),
             FIELD(type, LooseString), FIELD(balance, LooseAmount), FIELD(status, LooseString),
             FIELD(holderName, LooseString), FIELD(restaurantId, LooseOptKey),
             member<&R::raw, WholeObject>("").readOnly())

QList<MoneyAccount> moneyAccounts(const QJsonValue& list) {
    return LooseObjects<MoneyAccount>::read(list);
}

// Keeps order and count: one object per account. An account filled in by code and not read from
// JSON has an empty raw, so it adds an empty object.
QList<QJsonObject> rawAccounts(const QList<MoneyAccount>& accounts) {
    QList<QJsonObject> out;
    out.reserve(accounts.size());
    for (const MoneyAccount& account : accounts)
        out << account.raw;
    return out;
}

RECORD_TABLE(PettyCashHolder, FIELD(userId, LooseString), FIELD(fullName, LooseString),
             FIELD(position, LooseString))
