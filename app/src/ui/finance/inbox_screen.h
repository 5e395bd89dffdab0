#pragma once
// The home page of the money section: what needs attention now. The money position, the week's
// payments with the overdue ones and the first cash gap, what still blocks closing the current
// month, the payroll periods that wait, and the open system signals; every tile or row leads to
// the page where the matter is handled. Each of its six reads fails on its own, quietly.

#include "state/common/system_alert_records.h"
#include "state/finance/money_dashboard_records.h"
#include "state/finance/payment_calendar_records.h"
#include "state/finance/payroll_records.h"
#include "state/finance/period_close_records.h"
#include "ui/app_screen.h"
#include "ui/common/retext.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class QVBoxLayout;

// The six answers of one load; a read that failed is absent.
struct InboxAnswers {
    std::optional<MoneyDashboard> dashboard;
    std::optional<QList<PaymentObligation>> obligations;
    std::optional<CashForecast> forecast;
    std::optional<PeriodChecks> checks;
    std::optional<QList<PayrollPeriod>> payroll;
    std::optional<QList<SystemAlert>> alerts;
};

class InboxScreen : public AppScreen {
    Q_OBJECT
public:
    explicit InboxScreen(BusinessController& controller, QWidget* parent = nullptr);

    // The six reads at once; their answers replace the shown ones together. Only the newest
    // load's answers are shown.
    QCoro::Task<void> _load();
    void _setNetwork(bool network);
    // The finance page when the enclosing money section shows it to the user; else the shell's
    // section.
    void _go(const QString& page, const QString& section = QStringLiteral("money"));

    // The obligations still to pay: neither paid nor cancelled.
    static QList<PaymentObligation> _unpaid(const QList<PaymentObligation>& obligations);
    // Of those, the overdue ones, in the server's order.
    static QList<PaymentObligation> _overdue(const QList<PaymentObligation>& obligations);

    bool network() const { return _network; }
    bool loading() const { return _loading; }
    const InboxAnswers& answers() const { return _answers; }

Q_SIGNALS:
    void loaded();

protected:
    void retranslate() override { _redrawInPlace(); }
    void restyle() override { _redrawInPlace(); }

private:
    void _redraw();
    void _redrawInPlace();
    void _drawSections(QWidget* body);
    QWidget* _skeleton();
    QWidget* _money();
    QWidget* _payments();
    QWidget* _closing();
    QWidget* _payroll();
    QWidget* _signals();

    bool _network = false;
    bool _loading = true;
    InboxAnswers _answers;
    DrawnParts _parts;

    QVBoxLayout* _root;
    QWidget* _content = nullptr;
};
