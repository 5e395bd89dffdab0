#pragma once
// The forecast of one branch: the server's revenue and orders for the next 7 days, how close
// past forecasts came, the staff each peak needs and tomorrow's preparation and order plan.
// The page picks its branch once when it opens and loads on its own, with no period filter.

#include "state/reports/forecast_records.h"
#include "ui/reports/drawn_report.h"

#include <QDate>
#include <QString>

#include <optional>

class QHBoxLayout;
class QVBoxLayout;
class ReportsTexts;
class TabroSelectButton;
class TabroStrings;

class ForecastReport : public DrawnReport {
    Q_OBJECT
public:
    explicit ForecastReport(BusinessController& c, QWidget* parent = nullptr);

    const QString& chosenBranch() const { return _branchId; }
    const std::optional<SalesForecast>& forecast() const { return _forecast; }
    const std::optional<ForecastPlan>& plan() const { return _plan; }
    const std::optional<QString>& error() const { return _error; }
    int selectedDay() const { return _selectedDay; }

    // A pick from the branch menu: another branch loads, the shown one does nothing.
    void chooseBranch(const QString& id);
    void selectDay(int index);
    // Clears the answers and asks for both again (retry, refresh, a new branch).
    void load();
    void pickBranch();

    // The orders word after a decimal count: a fraction that is not all zeros takes the word of 5.
    static QString ordersWordOf(const QString& orders, const ReportsTexts& t);
    // −4,3 % or +0 %: every value but a negative one is signed with a plus.
    static QString signedError(const std::optional<QString>& value, const ReportsTexts& t);
    // An axis value: 0, else thousands rounded to whole ones.
    static QString axisText(double value, const ReportsTexts& t);
    // A bar: the revenue in tiyn rounded half up to whole tenge, its sign kept.
    static double barValue(const std::optional<QString>& revenue);
    // "Пн 3" on wide windows, "3" on narrow ones.
    static QString barLabel(const QString& date, bool wide, const TabroStrings& kit);
    // "Пн 3 мар" for the narrow lines.
    static QString dayLabel(const QString& date, const TabroStrings& kit, const ReportsTexts& t);
    // The view clock's date plus one calendar day.
    static QDate tomorrowOf(const BusinessController& c);

protected:
    void widthChanged(WidthClass now) override;
    void showEvent(QShowEvent* event) override;

private:
    void _redraw();
    void drawBody() override;
    void rewordAround() override;
    void _header();
    void _retextHeader();
    void _content(const SalesForecast& forecast, const ForecastPlan& plan);
    QString _branchName() const;

    QString _branchId;
    // The answers, read once when they come.
    std::optional<SalesForecast> _forecast;
    std::optional<ForecastPlan> _plan;
    std::optional<QString> _error;
    int _selectedDay = 0;
    bool _shownWide = false;
    QHBoxLayout* _headerRow;
    QVBoxLayout* _body;
    class QLabel* _note;
    TabroSelectButton* _branchButton = nullptr;
};
