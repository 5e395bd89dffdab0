#pragma once
// The money position as GET /money-dashboard answers it, as far as the finance home and the
// accounts page show it. Read once; a member of another type reads as none, the total is the
// exact decimal the server sent (none when it is no amount), counts are whole numbers clamped
// to int.

#include "state/common/record_info.h"
#include "state/finance/money_account_records.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// An account whose money waits to reach the bank.
struct MoneyInTransit {
    // Whole days the oldest arrival waits; 0 when absent or no whole number.
    int ageDays = 0;

    bool operator==(const MoneyInTransit&) const = default;
    RECORD_FIELDS(MoneyInTransit)
};

struct MoneyDashboard {
    // None when the answer has no list of accounts.
    std::optional<QList<MoneyAccount>> accounts;
    // The sum of the balances of the scope's accounts.
    std::optional<QString> totalSystem;
    // How many entries "pending" lists; its entries are not read.
    int pending = 0;
    // 0 when absent or no whole number.
    int unclassified = 0;
    int openIssues = 0;
    QList<MoneyInTransit> inTransit;

    RECORD_FIELDS(MoneyDashboard)
    bool operator==(const MoneyDashboard&) const = default;
};
