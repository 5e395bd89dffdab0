#pragma once
// What a statement line's view offers and how its hints read; the employee-debt step a line
// action hands over to.

#include "state/finance/bank_statement_records.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class AccountantTexts;
class BusinessController;
class QWidget;

// The caption of a hint's button.
QString statementHintText(const AccountantTexts& texts, const StatementHint& hint);

// The keys of the view's action buttons, in their order ("lineBack" last).
QStringList statementLineButtons(const StatementLine& line, bool write, bool debts);

// Turns an outgoing line into an employee's debt; the new transaction's id, or none when
// nothing was recorded. Replaceable as a whole.
using LineToEmployeeDebt = std::function<QCoro::Task<std::optional<QString>>(
    QWidget* context, BusinessController& c, QString accountId, StatementLine line)>;
extern LineToEmployeeDebt lineToEmployeeDebtDialog;
