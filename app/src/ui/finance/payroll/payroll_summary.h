#pragma once
// The shown period's figures over its lines: on a wide page the tiles of the accrued, withheld
// and payable sums with the labour cost (else the head count); on a narrow one a card with the
// period's title and status, the payable sum and the totals. Every figure is the server's.

#include "state/finance/payroll_records.h"
#include "theme/tabro_theme.h"

#include <QString>

#include <optional>

class FinanceTexts;
class QWidget;

// Zero, missing or unreadable: an amount the page leaves out.
bool payrollNoAmount(const std::optional<QString>& amount);

// What the page shows of a period's labour cost against its revenue.
struct PayrollLabor {
    QString value;
    QString note;
    std::optional<TabroStatus> tone;
};

class PayrollSummary {
public:
    static QWidget* tiles(const PayrollDetail& detail);
    static QWidget* phoneHeader(const PayrollDetail& detail);

    // Texts of the figures, given the finance texts to use.
    static PayrollLabor labor(const PayrollLaborCost& labor, const FinanceTexts& t);
    static std::optional<QString> finesNote(const PayrollTotals& totals, const FinanceTexts& t);
};
