#pragma once
// The payroll page's dialogs: a new period, the control of a period before it is calculated,
// the sources window of a line's component and the adjustment of a line. Each builds its dialog
// and answers what was done in it; the page acts on the answer and loads again.

#include "ui/common/guard.h"
#include "state/finance/payroll_records.h"
#include "state/staff/pay_rule_records.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class BusinessController;
class FinanceTexts;
class TabroStrings;

// What the new-period dialog proposes: the range, both days included, and its name.
struct PayrollPeriodProposal {
    QDate from;
    QDate to;
    QString name;
};

// The new-period dialog: the range and the name, then the creation of the period.
class PayrollNewPeriodDialog {
public:
    // The proposal for the day now falls on and the settings' period kind: a half month for
    // "HALF_MONTH", else the whole month.
    static PayrollPeriodProposal proposal(const QDate& today, const QString& kind, const FinanceTexts& t);

    PayrollNewPeriodDialog(BusinessController& controller, const PayrollPeriodProposal& proposal,
                           const QDate& today);
    // True once the period was created; the dialog may be gone before it ends.
    QCoro::Task<bool> open(QWidget* context) const;
    std::optional<PayrollPeriod> created() const;

private:
    struct Form;
    BusinessController* _controller;
    std::shared_ptr<Form> _form;
    QDate _today;
};

// The control window of a period: what keeps it from being calculated, and what changed after
// it was closed.
class PayrollControlWindow {
public:
    static QCoro::Task<void> open(QWidget* context, const PayrollControl& control);

private:
    static QList<QWidget*> _parts(const PayrollControl& control);
};

// The sources window of a line's component: the sum, the sources as a table, and by the
// component's kind its fine waivers, shifts, early arrivals, returns, till shifts or overtime.
class PayrollSourcesWindow {
public:
    // Waives the fine of a source; window: the window it came from, to close on success.
    using Waive =
        std::function<void(PayrollComponent component, PayrollSource source, QPointer<QWidget> window)>;

    // page: what the window's buttons look for, as the window outlives the page when the page
    // closes first; open: whether the page's period is still open.
    PayrollSourcesWindow(BusinessController& controller, QPointer<QWidget> page, bool open, Waive waive);
    QCoro::Task<void> open(QWidget* context, const PayrollLine& line,
                           const PayrollComponent& component) const;

    static QString sourceLabel(const PayrollComponent& component, const PayrollSource& source,
                               const FinanceTexts& t);
    static QString bonusText(const PayrollBonusEvaluation& evaluation, const FinanceTexts& t,
                             const TabroStrings& kit);

private:
    QList<QWidget*> _parts(const PayrollComponent& component,
                           const std::shared_ptr<QPointer<QWidget>>& window) const;

    BusinessController* _controller;
    QPointer<QWidget> _page;
    bool _open;
    Waive _waive;
};

// The adjustment dialog of a line: an addition or a deduction, from the catalogue or free, with
// its reason; the dialog's own key keeps a retry from adding a second one.
class PayrollAdjustDialog {
public:
    // active: the catalogue's active types (none: only a free adjustment).
    PayrollAdjustDialog(BusinessController& controller, PayrollLine line, QString periodId,
                        QList<AdjustmentType> active);
    // True once the adjustment was saved; refresh reads the page again after an unanswered send.
    QCoro::Task<bool> open(QWidget* context, PageRefresh refresh = {}) const;

private:
    BusinessController* _controller;
    PayrollLine _line;
    QString _periodId;
    QList<AdjustmentType> _active;
};
