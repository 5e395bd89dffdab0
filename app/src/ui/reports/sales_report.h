#pragma once
// Revenue of the viewed place and period as three profit-and-loss lines, drilled down from the
// place to its branches, a branch to its days and a day to its orders, with the chosen order's
// receipt beside the tree; page by page on a narrow screen; the branches and days as a
// spreadsheet; and the breakdown by dish or by station for the same place and period.

#include "async/screen_calls.h"
#include "state/reports/sales_report_records.h"
#include "widgets/kit_control.h"
#include "widgets/table.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

class BusinessController;
#include "ui/reports/order_receipt.h"
class QScrollArea;
class QVBoxLayout;
class ReportBarButton;
class ReportsTexts;
#include "ui/reports/sales_breakdown.h"

struct SalesReportState {
    QString mode = QStringLiteral("tree"); // "tree", "product" or "station"
    std::optional<QString> cityId;
    std::optional<QString> cityName;
    std::optional<QString> restaurantId;
    std::optional<SalesTotal> pnl;
    std::optional<QList<SalesBranchRow>> branches;
    std::optional<QString> error;
    QHash<QString, QList<SalesDayRow>> days; // branch id: day rows, newest first
    QHash<QString, SalesDayOrders> orders;   // day key: the orders and whether the list was cut
    QHash<QString, int> shown;               // day key: order rows shown; absent: 5
    QSet<QString> open;                      // branch ids and day keys
    std::optional<QString> orderId;
    std::optional<QString> orderChannel;
    std::optional<QString> phoneBranch;
    std::optional<QString> phoneDay;
    int generation = 0;
    // The period of the newest load: its figures, drill-downs and file all belong to it.
    QDate from;
    QDate to;
    // Open nodes whose drill-down failed (they show a failure line, not a loading note).
    QSet<QString> failed;
    // Day keys whose further orders are being asked for.
    QSet<QString> moreLoading;
};

class SalesReport : public TabroControl {
    Q_OBJECT
public:
    explicit SalesReport(BusinessController& controller, QWidget* parent = nullptr);
    ~SalesReport() override;
    const SalesReportState& state() const { return _s; }

    void _fromPlace();
    void _viewChanged();
    void _load();
    // The load's period as yyyy-MM-dd.
    QPair<QString, QString> _range() const;
    QString _levelName() const;
    static QString wholePeriod(const QString& from, const QString& to, const ReportsTexts& texts);
    QString _dayName(const QString& day) const;
    static QString _avg(const SalesFigures& figures);
    static QString dayKey(const QString& branchId, const QString& day) { return branchId + u'|' + day; }

    void _toggleBranch(const QString& branchId);
    void _toggleDay(const QString& branchId, const QString& day);
    void _moreOrders(const QString& branchId, const QString& day);
    void _treeExcel();
    void setMode(const QString& mode);
    void setPhone(std::optional<QString> branch, std::optional<QString> day);
    // The narrow page's presses: a branch's days, a day's orders (each loaded once), more orders.
    void openBranchPage(const QString& branchId);
    void openDayPage(const QString& branchId, const QString& day);
    void showOrders(const QString& day, int count);
    std::optional<SalesBranchRow> branchRow(const QString& id) const;

    // The wide tree's rows as they are drawn.
    std::vector<TabroTableRow> treeRows() const;
    std::vector<std::function<TabroTableRow()>> rowMakers() const;
    bool wide() const;
    TabroTable* tree() const { return _tree; }
    OrderReceipt* receipt() const { return _receipt; }
    SalesBreakdown* breakdown() const { return _breakdown; }

Q_SIGNALS:
    // Every redraw, for tests and benchmarks.
    void redrawn();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The parts set their own words again; the tree's rows and heads are drawn from the catalogue.
    void retranslate() override;

private:
    enum class Form { none, error, loading, wide, narrow, breakdown };
    Form form() const;
    void redraw(bool force = false);
    QWidget* title(QWidget* parent);
    QWidget* note(QWidget* parent);
    QWidget* modeBar(QWidget* parent);
    QWidget* side();
    void placeSide();
    void showRows();
    TabroTableRow _row(const QString& key, const QString& label, const SalesFigures& figures, int level,
                       std::optional<bool> open, bool highlighted, bool selected, const QString& second,
                       std::function<void()> onTap) const;
    // The five figure texts of a row, made once per load: a day may hold thousands of orders.
    QStringList figures(const QString& key, const SalesFigures& figures) const;
    void keepOrderFigures(const QString& day) const;
    TabroTableRow _note(const QString& text, int level, bool failure = false) const;
    TabroTableRow moreRow(const QString& branchId, const QString& day) const;
    // Opens or closes a node in a redraw; true when it is open now.
    bool toggled(const QString& node);
    QList<SalesOrderItem> orderItems(const QString& day) const;
    const ReportsTexts& texts() const;
    // The days of a branch through guard, stored for the load they were asked for.
    QCoro::Task<bool> loadDays(TabroCallTicket& ticket, QString branchId, int generation);

    BusinessController& _c;
    SalesReportState _s;
    Form _built = Form::none;
    QVBoxLayout* _column = nullptr;
    QWidget* _content = nullptr;
    QPointer<TabroTable> _tree;
    QPointer<QScrollArea> _sideScroll;
    QPointer<OrderReceipt> _receipt;
    QPointer<ReportBarButton> _excelButton;
    QPointer<SalesBreakdown> _breakdown;
    mutable QHash<QString, QStringList> _figures;
    TabroScreenCalls _calls;
};
