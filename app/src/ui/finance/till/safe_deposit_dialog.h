#pragma once
// Cash put into a branch's safe: taken from one of the network's own accounts (a bank, a petty
// cash account or another branch's safe) or come from outside, optionally under an income
// category. The server posts it at once; it is corrected only by a reversal.

#include "state/finance/money_account_records.h"
#include "ui/common/guard.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class BusinessController;
class QWidget;

// The accounts that can give the cash: active banks, petty cash and safes, without the safe of
// the receiving branch, in the server's order.
QList<MoneyAccount> safeDepositSources(const QList<MoneyAccount>& accounts,
                                       const std::optional<QString>& branchId);

// True once the deposit was recorded (the dialog closed itself). False when loading failed (shown
// by the page frame), the caller went away, the user cancelled, or the server had the deposit
// recorded already (the page frame says so). branchId: the branch to preselect; refresh reads the
// page again after a deposit sent without an answer.
QCoro::Task<bool> safeDepositDialog(QWidget* context, BusinessController& controller,
                                    std::optional<QString> branchId = std::nullopt, PageRefresh refresh = {});
