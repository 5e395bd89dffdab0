#pragma once
// Cancelled orders by reason: per reason the orders, their amount and what became of the
// products. A reason opens a dialog with its orders, each opening the order's card. The report
// reads only the filter's dates and place, never its channel.

#include "state/reports/cancellation_records.h"
#include "ui/reports/loaded_report.h"
#include "ui/reports/report_page.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class ReportsTexts;
class TabroRoute;

class CancellationsReport : public LoadedReportOf<CancelReport> {
    Q_OBJECT
public:
    explicit CancellationsReport(BusinessController& controller, QWidget* parent = nullptr);

    ReportTable* table() const { return _table; }
    // The text of a reason's write-off flag.
    static QString _kind(const CancelReason& row, const ReportsTexts& t);
    // The reason lines; several reasons with the same key get "-2", "-3" after it.
    static std::vector<ReportRow> lines(const CancelReport& data, const ReportsTexts& t,
                                        const QColor& problem, const QColor& muted,
                                        CancellationsReport* screen = nullptr);
    // Loads one reason's orders and opens them in a dialog.
    void _orders(const CancelReason& row);
    void _excel();

protected:
    ReportFilterBarParams bar() override;
    std::optional<QString> note(const Strings& s) const override;
    void take(const std::optional<CancelReport>& answer) override;
    void body(QVBoxLayout* box) override;
    void forgetBody() override { _table = nullptr; }

private:
    ReportTableParams _tableParams(const ReportsTexts& t);

    // The loader's answer, read once when it comes.
    std::optional<CancelReport> _answer;
    ReportTable* _table = nullptr;
};

// The orders of one reason, painted: a row per order, each opening the order's card over the
// dialog.
class CancelOrdersList : public TabroControl {
    Q_OBJECT
public:
    // The rows of the orders, in the order received.
    static std::vector<ReportRow> lines(const QList<CancelledOrder>& orders, const ReportsTexts& t);
    // open: shows one order's card over the list, by its id.
    CancelOrdersList(std::vector<ReportRow> rows, std::function<void(QWidget*, const QString&)> open,
                     QWidget* parent = nullptr);
    ReportRowList* list() const { return _list; }
    const std::vector<ReportRow>& rows() const { return _rows; }

private:
    std::vector<ReportRow> _rows;
    std::function<void(QWidget*, const QString&)> _open;
    ReportRowList* _list = nullptr;
};
