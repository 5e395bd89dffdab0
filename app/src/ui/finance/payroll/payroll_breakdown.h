#pragma once
// The breakdown of the selected payroll line: whose line and where, each component with its
// note and its sources, the adjustments, the accrued, withheld and payable sums; a spinner while
// it loads and a note when it could not load. Made again for each showing, beside the table on a
// wide page and in the bottom sheet otherwise.

#include "state/finance/payroll_records.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

class FinanceTexts;
class QWidget;

// The fetch of the selected line's breakdown: running until done, then its answer (none after
// any failure). Each selection and each showing of a period makes a new one.
struct PayrollLineRequest {
    QString periodId;
    QString lineId;
    bool done = false;
    std::optional<PayrollLineDetail> detail{};
};

class PayrollBreakdown {
public:
    static constexpr int kPanelWidth = 340;

    // What the breakdown's buttons do with its line; adjust: none when the line may not be
    // adjusted (no button then).
    struct Actions {
        std::function<void(const PayrollLine&, const PayrollComponent&)> sources;
        std::function<void(const PayrollLine&)> adjust;
    };

    // Both are read while make() builds; neither is kept.
    PayrollBreakdown(const PayrollLine& line, const std::optional<PayrollLineRequest>& request,
                     Actions actions);

    // bare: the scrolled body alone (for the sheet); else the panel beside the table.
    QWidget* make(bool bare) const;

    // Texts of a component, given the finance texts to use.
    static QString componentTitle(const PayrollComponent& component, const FinanceTexts& t);
    static QString componentNote(const PayrollComponent& component, const FinanceTexts& t);
    // The amount with the sign its kind gives (U+2212 for what is withheld).
    static QString componentAmount(const PayrollComponent& component, const FinanceTexts& t);
    // The component's orders by delivery id (a later entry of an id replaces an earlier one),
    // and how many of them were not delivered.
    static QHash<QString, PayrollOrder> orders(const PayrollComponent& component);
    static int notDelivered(const PayrollComponent& component);

private:
    QWidget* _rows() const;

    const PayrollLine& _line;
    const std::optional<PayrollLineRequest>& _request;
    Actions _actions;
};
