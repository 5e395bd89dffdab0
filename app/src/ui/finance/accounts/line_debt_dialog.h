#pragma once
// A bank statement line whose money went to an employee, recorded as that employee's debt.

#include "state/finance/bank_statement_records.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class BusinessController;
class QWidget;

// The new transaction's id; none when cancelled, the staff list failed or the page closed.
QCoro::Task<std::optional<QString>> lineDebtDialog(QWidget* context, BusinessController& controller,
                                                   QString accountId, StatementLine line);
