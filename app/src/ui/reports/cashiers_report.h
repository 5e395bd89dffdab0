#pragma once
// Sales by cashier and operator: one line per employee with orders, revenue, average check and
// discounts, the average check marked below the network's goal; an employee opens into the till
// shifts, a shift opens its orders. The whole table, every shift included, saves as a
// spreadsheet.

#include "state/reports/cashier_records.h"
#include "ui/reports/loaded_report.h"
#include "ui/reports/report_page.h"

#include <QSet>
#include <QString>

#include <optional>
#include <vector>

class ReportsTexts;

class CashiersReport : public LoadedReportOf<CashiersAnswer> {
    Q_OBJECT
public:
    explicit CashiersReport(BusinessController& controller, QWidget* parent = nullptr);

    // The employees whose shift lines show, by userId; kept across reloads.
    const QSet<QString>& openIds() const { return _open; }
    ReportTable* table() const { return _table; }
    // Opens or closes an employee's shift lines.
    void toggle(const QString& userId);
    // "Смена 05.03.2025, 09:00 до 18:30", in the chosen branch's time; "Вне смены" for no shift.
    static QString _shift(const CashierShift& shift, const ReportsTexts& t);
    // The table's lines for an answer and the open employees; taps go to the screen when given.
    static std::vector<ReportRow> lines(const CashiersAnswer& data, const QSet<QString>& open,
                                        const ReportsTexts& t, const QColor& attention,
                                        CashiersReport* screen = nullptr);
    void _excel();

protected:
    ReportFilterBarParams bar() override;
    void take(const std::optional<CashiersAnswer>& answer) override;
    void body(QVBoxLayout* box) override;
    void forgetBody() override { _table = nullptr; }

private:
    ReportTableParams _tableParams(const ReportsTexts& t);
    void _shiftOrders(const QString& userId, const QString& name, const CashierShift& shift);

    // The loader's answer, read once when it comes.
    std::optional<CashiersAnswer> _answer;
    QSet<QString> _open;
    ReportTable* _table = nullptr;
};
