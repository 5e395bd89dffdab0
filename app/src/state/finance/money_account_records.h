#pragma once
// The network's money accounts (GET /financial-accounts and the accounts of the money dashboard),
// read once: a member of another type reads as none, codes stay as they came, the balance is the
// exact decimal text the server sent.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct MoneyAccount {
    QString id;
    // "" when the account has none: screens then show the name.
    QString displayName;
    QString name;
    // "CASH_REGISTER", "BANK", "PETTY_CASH", … as it came.
    QString type;
    // Balance by the books; none when the server sent none.
    std::optional<QString> balance;
    // "ACTIVE", "ARCHIVED" or another, as it came.
    QString status;
    // The person who holds a petty-cash account's money; "" when nobody does.
    QString holderName;
    // None for an account of the company.
    std::optional<QString> restaurantId;
    // The account as it came, for the forms and panels it is handed on to whole.
    QJsonObject raw;

    // displayName, else name.
    QString title() const { return displayName.isEmpty() ? name : displayName; }
    RECORD_FIELDS(MoneyAccount)
    // Equal in what is read; `raw` is left out.
    bool operator==(const MoneyAccount& other) const { return sameWritten(*this, other); }
};

// Each object of a list read as an account, other entries left out.
QList<MoneyAccount> moneyAccounts(const QJsonValue& list);
// The objects the accounts came as.
QList<QJsonObject> rawAccounts(const QList<MoneyAccount>& accounts);

// A branch's till employee who signs in and so may hold a petty-cash account.
struct PettyCashHolder {
    QString userId;
    QString fullName;
    // "" when the employee has none.
    QString position;

    RECORD_FIELDS(PettyCashHolder)
    bool operator==(const PettyCashHolder&) const = default;
};
