#pragma once
// The food cost report: the share of cost in revenue against the network's target band, what
// moved it (product prices and recipe norms), the share day by day as a painted bar chart, and
// the cost by menu category and item. Every figure opens the orders or receipts behind it.

#include "state/reports/cost_report_records.h"
#include "state/reports/report_filter.h"
#include "ui/reports/drawn_report.h"
#include "ui/reports/report_loader.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

class QAbstractButton;
class QVBoxLayout;
class ReportsTexts;

// The page both analytics reports stand in: the filter bar's box and the body's box around the
// loader's placeholder, in a report page under the key, reloading on F5.
struct AnalyticsPage {
    QVBoxLayout* bar;
    QVBoxLayout* body;
};
AnalyticsPage analyticsPage(QWidget* screen, ReportLoader* loader, const QString& key);
// A dish's name, followed by its size when it has one.
QString dishName(const QString& name, const QString& size);

// Two decimal texts compared exactly in millionths (digits past the sixth are cut, not
// rounded): negative, zero or positive.
int compareDecimalText(const QString& a, const QString& b);
// A signed percentage: "−" and the magnitude for a text with a leading minus, else "+" (so zero
// reads +0 %); a missing value reads "нет".
QString _signedPct(const std::optional<QString>& value, const ReportsTexts& texts);

// The share of cost by day: bars over the target band, one tappable column per day.
class CostShareChart : public TabroControl {
    Q_OBJECT
public:
    CostShareChart(QList<CostDay> days, QString minPct, QString maxPct,
                   std::function<void(const CostDay&)> onDay, QWidget* parent = nullptr);

    // The scale's top for the largest value: the next ten above, plus ten.
    static double scaleTop(const QList<double>& values, double upper);
    // Whether a day of the month carries its label among count days.
    static bool labelled(int dayOfMonth, int count);
    double top() const { return _top; }
    // A day's bar in widget coordinates, and its colour.
    QRectF barRect(int index) const;
    QColor barColor(int index) const;
    QAbstractButton* dayButton(int index) const { return _buttons.value(index); }

    QSize sizeHint() const override { return {600, 218}; }
    QSize minimumSizeHint() const override { return {200, 218}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    double yOf(double value) const { return 190 - value * 180 / _top; }
    double columnWidth() const;
    QList<CostDay> _days;
    QList<double> _values;
    QString _minText;
    QString _maxText;
    double _min;
    double _max;
    double _top;
    std::function<void(const CostDay&)> _onDay;
    QList<QAbstractButton*> _buttons;
};

class CostReport : public DrawnReport {
    Q_OBJECT
public:
    explicit CostReport(BusinessController& controller, QWidget* parent = nullptr);
    ReportLoaderOf<CostReportAnswer>* loader() const { return _loader; }
    // The spreadsheet's header and rows of the loaded answer.
    QStringList excelHeader() const;
    QList<QVariantList> excelRows() const;
    // The recipe sheet of one recipe cause.
    void openRecipe(const CostRecipeCause& cause);

protected:
    void widthChanged(WidthClass now) override;

private:
    void _redraw();
    void drawBody() override;
    QWidget* _tiles(const CostReportAnswer& data);
    QWidget* _causes(const CostReportAnswer& data);
    QWidget* _categories(const CostReportAnswer& data);
    QWidget* _items(const CostReportAnswer& data);
    void _orders(ReportFilter filter, QString title, FigureFilters filters);
    void _excel();
    ReportLoaderOf<CostReportAnswer>* _loader;
    // The loader's answer, read once when it comes.
    std::optional<CostReportAnswer> _answer;
    QVBoxLayout* _barBox;
    QVBoxLayout* _body;
    bool _shownWide = false;
};

QWidget* costReportPage(BusinessController& c);
