#pragma once
// The payroll page: the network's payroll periods as a row of cards and one period at a time,
// with its status actions, the server's warnings, its totals and labour cost, the table of its
// lines (a list on a narrow page) and the breakdown of the selected line, beside the table on a
// wide page and in a bottom sheet otherwise. Every figure is the server's.

#include "state/finance/payroll_records.h"
#include "theme/tabro_theme.h"
#include "ui/app_screen.h"
#include "ui/common/detail_sheet.h"
#include "ui/finance/payroll/payroll_breakdown.h"
#include "ui/finance/payroll/payroll_summary.h"
#include "widgets/table.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class FinanceTexts;
class TabroStrings;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

class PayrollScreen : public AppScreen {
    Q_OBJECT
public:
    static constexpr WidthClass kWideFrom = WidthClass::wide;
    static constexpr int kPanelWidth = PayrollBreakdown::kPanelWidth;

    // periodId: the period to show first; lineId: the line whose breakdown opens by itself
    // (the page then starts in the whole network's view).
    PayrollScreen(BusinessController& controller, std::optional<QString> periodId = std::nullopt,
                  std::optional<QString> lineId = std::nullopt, QWidget* parent = nullptr);
    ~PayrollScreen() override;

    // The period list, then the period to show (the shown one, the asked one, the first not
    // closed, the first), then that period through _show.
    QCoro::Task<void> _load();
    // Loads the period's detail in the page's scope; the newest request wins.
    QCoro::Task<void> _show(QString periodId);
    // Selects the line and fetches its breakdown; on a narrow page also opens the sheet.
    void _select(const PayrollLine& line);
    void _setNetwork(bool network);
    bool _wide() const;
    // The shown period's id and whether it is still open ("DRAFT" or "CALCULATED").
    std::optional<QString> _id() const;
    bool _open() const;

    // Texts and facts of the page, given the finance texts to use.
    static PayrollLabor _labor(const PayrollLaborCost& labor, const FinanceTexts& t) {
        return PayrollSummary::labor(labor, t);
    }
    static std::optional<QString> _finesNote(const PayrollTotals& totals, const FinanceTexts& t) {
        return PayrollSummary::finesNote(totals, t);
    }
    // The component's texts and orders (PayrollBreakdown).
    static QString _componentTitle(const PayrollComponent& component, const FinanceTexts& t) {
        return PayrollBreakdown::componentTitle(component, t);
    }
    static QString _componentNote(const PayrollComponent& component, const FinanceTexts& t) {
        return PayrollBreakdown::componentNote(component, t);
    }
    static QString _componentAmount(const PayrollComponent& component, const FinanceTexts& t) {
        return PayrollBreakdown::componentAmount(component, t);
    }
    static QHash<QString, PayrollOrder> _orders(const PayrollComponent& component) {
        return PayrollBreakdown::orders(component);
    }
    static int _notDelivered(const PayrollComponent& component) {
        return PayrollBreakdown::notDelivered(component);
    }
    // The table's cells of a line, in column order.
    static QStringList _cells(const PayrollLine& line, const FinanceTexts& t);

    // The new-period dialog: the settings' proposal, then the creation; after one the page
    // loads again and shows the new period.
    QCoro::Task<void> _newPeriod();
    // The sources window of a line's component, built once from the component as it is now.
    void _sources(const PayrollLine& line, const PayrollComponent& component);
    // The adjustment dialog for a line; the page loads again after a saved one.
    QCoro::Task<void> _adjust(PayrollLine line);
    // Waives the fine of one source; window: the sources window it came from, closed on success.
    QCoro::Task<void> _waive(PayrollComponent component, PayrollSource source, QPointer<QWidget> window = {});

    bool network() const { return _network; }
    const std::optional<QList<PayrollPeriod>>& periods() const { return _periods; }
    const std::optional<PayrollDetail>& detail() const { return _detail; }
    const std::optional<QString>& selectedLine() const { return _selected; }
    const std::optional<PayrollLineRequest>& lineRequest() const { return _line; }

Q_SIGNALS:
    // A load or a showing stored its answer.
    void loaded();
    // The selected line's breakdown answered (or failed).
    void lineFetched();

protected:
    // Every part of the page and of the open line sets its own new words (retextOnLanguage) and
    // colours (theme_inks), so no retranslate() or restyle(): the focus, the scroll and the open
    // sheet stay, and nothing is read again.
    void widthChanged(WidthClass now) override;

private:
    void _act(std::function<QCoro::Task<void>()> action, std::optional<QString> message);
    void _approve();
    void _reopen();
    void _control();
    void _csv();
    void _fetchLine();
    void _openSheet();

    void _redraw();
    void _redrawPanel();
    void _redrawSheet();
    QWidget* _actions(bool wide);
    QWidget* _periodsRow(bool wide);
    QWidget* _periodCard(const PayrollPeriod& period, bool selected);
    QWidget* _blocked(bool wide);
    QList<QWidget*> _warnings();
    QWidget* _table();
    TabroTable::Params _tableParams();
    QLabel* _noLinesLabel();
    QWidget* _lineList();
    QWidget* _breakdown(const PayrollLine& line, bool bare);
    QString _noLines() const;
    QString _status() const;
    std::optional<PayrollLine> _selectedLine() const;

    const std::optional<QString> _periodId;
    const std::optional<QString> _lineId;
    bool _network;
    std::optional<QList<PayrollPeriod>> _periods;
    std::optional<PayrollDetail> _detail;
    std::optional<QString> _selected;
    std::optional<PayrollLineRequest> _line;
    bool _lineOpened = false;

    QVBoxLayout* _root;
    QWidget* _content = nullptr;
    QHBoxLayout* _panelRow = nullptr;
    QWidget* _panel = nullptr;
    bool _laidWide = false;
    DetailSheet _sheet{QStringLiteral("payrollSheet")};
};
