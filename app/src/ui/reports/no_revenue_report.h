#pragma once
// What was given away without revenue: three tiles with the totals, the orders grouped by
// payment type, employee, dish or day, each group opening a sheet of its orders, each order its
// receipt.

#include "state/reports/no_revenue_records.h"
#include "ui/reports/loaded_report.h"
#include "ui/reports/report_page.h"
#include "widgets/kit_control.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

class QScrollArea;
class QVBoxLayout;
class ReportsTexts;

class NoRevenueReport : public LoadedReportOf<NoRevenueAnswer> {
    Q_OBJECT
public:
    explicit NoRevenueReport(BusinessController& controller, QWidget* parent = nullptr);

    const QString& group() const { return _group; }
    // Chooses the grouping; drawn from the answer already there.
    void setGroup(const QString& group);
    ReportTable* table() const { return _table; }
    static std::vector<ReportColumn> columns(const QString& group, const ReportsTexts& t);
    static std::vector<ReportRow> lines(const NoRevenueAnswer& data, const QString& group,
                                        const ReportsTexts& t, NoRevenueReport* screen = nullptr);
    // A group's name as shown: a day as dd.MM.yyyy.
    static QString groupName(const NoRevenueGroup& entry, const QString& group);
    // Opens the sheet of a group's orders.
    void _orders(const NoRevenueGroup& entry);

protected:
    ReportFilterBarParams bar() override;
    std::optional<QString> note(const Strings& s) const override;
    void take(const std::optional<NoRevenueAnswer>& answer) override;
    void body(QVBoxLayout* box) override;
    void forgetBody() override { _table = nullptr; }

private:
    ReportTableParams _tableParams(const ReportsTexts& t);

    // The loader's answer, read once when it comes.
    std::optional<NoRevenueAnswer> _answer;
    QString _group = QStringLiteral("byType");
    ReportTable* _table = nullptr;
};

// The orders of one group, fixed when it opens; an order opens its receipt in the same sheet.
class NoRevenueOrders : public TabroControl {
    Q_OBJECT
public:
    NoRevenueOrders(BusinessController& controller, QString title, QList<NoRevenueOrder> orders,
                    QWidget* parent = nullptr);
    const std::optional<QString>& selected() const { return _selected; }
    void select(std::optional<QString> orderId);

protected:
    void restyle() override;

private:
    void rebuild();
    void _draw(QVBoxLayout* column);

    BusinessController& _c;
    QString _title;
    QList<NoRevenueOrder> _orders;
    std::optional<QString> _selected;
    QScrollArea* _scroll;
    TabroLabelStyles _styles;
};
