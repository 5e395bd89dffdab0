#pragma once
// The risky operations journal and the exceptions per employee, and what both do with one risk
// event: the operation's text, its sum, and opening the order, the cashier's custody card or the
// cash transaction it touched.

#include "state/control/risk_records.h"
#include "theme/tabro_icon.h"
#include "ui/app_screen.h"
#include "ui/common/branch_time.h"
#include "ui/reports/report_loader.h"
#include "ui/reports/report_page.h"
#include "widgets/workspace.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>
#include <vector>

class TabroRoute;
class ReportsTexts;
class QVBoxLayout;
struct ReportFilter;

// The kind codes the kind picker offers, in its order.
const QStringList& riskKinds();
// The operation's text: a failed foreign PIN and a cancellation after the kitchen read as such.
QString riskKindText(const RiskEvent& event, const ReportsTexts& t);
// The event's sum in whole tenge; a custody correction shows its signed change. Empty without
// an amount.
QString riskEventSum(const RiskEvent& event);
// Whether the event leads to an order, a custody entry or a cash transaction.
bool riskEventOpens(const RiskEvent& event);
// Opens what the event touched over the context: the transaction sheet, the custody page or the
// order's dialog. Failures of the reads are shown; ends once the thing is shown or refused.
QCoro::Task<void> openRiskEvent(QWidget* context, BusinessController& c, RiskEvent event);
// One opening per tap: while an earlier opening of these calls still reads, a tap does nothing.
void openRiskEventOnce(QWidget* context, TabroScreenCalls& calls, BusinessController& c, RiskEvent event);

struct RiskPickOption {
    QString text;
    std::optional<QString> value; // none: all
};

struct RiskPickParams {
    TabroIcon glyph{};
    QString title;
    QString current;
    std::vector<RiskPickOption> options{};
    std::function<void(std::optional<QString>)> onPick{};
};

// A filter-bar choice of one value: enabled with two options or more, opens its list under
// itself.
class RiskPick : public TabroSelectButton {
    Q_OBJECT
public:
    explicit RiskPick(RiskPickParams params, QWidget* parent = nullptr);
    const RiskPickParams& pick() const { return _pick; }
    // The choice again in place (a change of language).
    void setPick(RiskPickParams params);
    // Opens the list; none when the button is disabled.
    TabroRoute* open();

private:
    void _apply();
    RiskPickParams _pick;
};

class ReportFilterBar;

class RiskJournalReport : public AppScreen {
    Q_OBJECT
public:
    explicit RiskJournalReport(BusinessController& controller, QWidget* parent = nullptr);

    ReportLoaderOf<RiskEvents>* loader() const { return _loader; }
    // The journal's read for a filter and the choices; gives the answer with its "items".
    static QCoro::Task<RiskEvents> fetch(BusinessController& c, ReportFilter filter,
                                         std::optional<QString> employee, std::optional<QString> kind);
    static std::vector<ReportColumn> _eventColumns(const ReportsTexts& t);
    // The rows of the table shown now; none before an answer.
    int rowCount() const;
    ReportRow row(int index) const;
    const QHash<QString, QString>& knownEmployees() const { return _known; }
    const std::optional<QString>& employee() const { return _employee; }
    const std::optional<QString>& kind() const { return _kind; }
    std::vector<RiskPickOption> employeeOptions() const;
    std::vector<RiskPickOption> kindOptions() const;
    void chooseEmployee(std::optional<QString> id);
    void chooseKind(std::optional<QString> code);
    QStringList excelHeader() const;
    QList<QVariantList> excelRows() const;
    void _excel();

protected:
    void restyle() override;
    void widthChanged(WidthClass now) override;

private:
    struct RowMaking {
        BranchWallClock clock;
        QHash<QString, QString> sums{};
    };
    ReportRow _eventRow(const RiskEvent& event, RowMaking& making);
    QString _employeeName(const std::optional<QString>& id) const;
    void _learn();
    void _redraw();
    void _redrawBody();
    ReportTableParams _tableParams();
    // The picks' choices, in the language in force.
    RiskPickParams _employeesPick();
    RiskPickParams _kindsPick();

    ReportLoaderOf<RiskEvents>* _loader;
    QVBoxLayout* _barBox;
    // The bar of the last redraw, re-texted in place on a change of language.
    QPointer<ReportFilterBar> _bar;
    QPointer<RiskPick> _employees;
    QPointer<RiskPick> _kinds;
    QVBoxLayout* _body;
    std::optional<QString> _employee;
    std::optional<QString> _kind;
    QHash<QString, QString> _known;
    // The loader's answer, read when it comes.
    std::optional<RiskEvents> _answer;
    QPointer<ReportTable> _table;
    bool _shownWide = false;
};

class ExceptionsReport : public AppScreen {
    Q_OBJECT
public:
    explicit ExceptionsReport(BusinessController& controller, QWidget* parent = nullptr);

    ReportLoaderOf<ExceptionsAnswer>* loader() const { return _loader; }
    static QString _kinds(const ExceptionLine& line, const ReportsTexts& t);
    static QString _share(const ExceptionLine& line, const ReportsTexts& t);
    // The heading's text: the network's share and the factor.
    static QString headingText(const ExceptionsAnswer& answer, const ReportsTexts& t);
    const std::vector<ReportRow>& employeeRows() const { return _employeeRows; }
    const std::vector<ReportRow>& approverRows() const { return _approverRows; }
    // The operations behind an employee's line (approver false) or an approver's line.
    void _operations(const QString& title, const QString& userId, bool approver);
    QStringList excelHeader() const;
    QList<QVariantList> excelRows() const;
    void _excel();

protected:
    void restyle() override;
    void widthChanged(WidthClass now) override;

private:
    void _redraw();
    void _redrawBody();
    // The rows from the answer, in the words and colours in force.
    void _makeRows();
    ReportTableParams _employeesParams(const ReportsTexts& t) const;
    ReportTableParams _approversParams(const ReportsTexts& t) const;
    // The rows anew, on the tables there.
    void _retable();

    ReportLoaderOf<ExceptionsAnswer>* _loader;
    QVBoxLayout* _barBox;
    // The bar of the last redraw.
    QPointer<ReportFilterBar> _bar;
    QVBoxLayout* _body;
    // The loader's answer, read once when it comes.
    std::optional<ExceptionsAnswer> _answer;
    std::vector<ReportRow> _employeeRows;
    std::vector<ReportRow> _approverRows;
    QPointer<ReportTable> _employees;
    QPointer<ReportTable> _approvers;
    bool _shownWide = false;
};
