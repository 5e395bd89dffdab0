// The reports section and its one table of report pages, by tab id; a new report adds its line
// here.

#include "state/common/business_controller.h"
#include "ui/common/area_registry.h"
#include "ui/control/reports_tab.h"
#include "ui/crm/crm_dashboard_tab.h"
#include "ui/reports/cancellations_report.h"
#include "ui/reports/cashiers_report.h"
#include "ui/reports/cost_report.h"
#include "ui/reports/forecast_report.h"
#include "ui/reports/menu_report.h"
#include "ui/reports/no_revenue_report.h"
#include "ui/reports/pivot_report.h"
#include "ui/reports/purchases_report.h"
#include "ui/reports/reports_screen.h"
#include "ui/reports/risk_reports.h"
#include "ui/reports/sales_breakdown.h"
#include "ui/reports/sales_report.h"
#include "ui/reports/stats_screen.h"
#include "ui/stock/negatives_report.h"

using namespace Qt::StringLiterals;

namespace {

// The table is made on the first call and shared by the later ones. A line only ties a tab id to a
// function, so listing a report makes no page yet; that happens when the function is called with a
// controller.
const ReportPages& reportPages() {
    // Each function names QWidget* as its result, since the lambdas would otherwise return
    // different pointer types. None of them captures anything, so a page gets the controller it is
    // called with, not one kept from an earlier call.
    static const ReportPages pages{
        {u"negatives"_s, [](BusinessController& c) -> QWidget* { return new NegativesReport(c); }},
        {u"pivot"_s, [](BusinessController& c) -> QWidget* { return new PivotReport(c); }},
        {u"risk"_s, [](BusinessController& c) -> QWidget* { return new RiskJournalReport(c); }},
        {u"exceptions"_s, [](BusinessController& c) -> QWidget* { return new ExceptionsReport(c); }},
        {u"cashiers"_s, [](BusinessController& c) -> QWidget* { return new CashiersReport(c); }},
        {u"cancellations"_s, [](BusinessController& c) -> QWidget* { return new CancellationsReport(c); }},
        {u"noRevenue"_s, [](BusinessController& c) -> QWidget* { return new NoRevenueReport(c); }},
        {u"cost"_s, [](BusinessController& c) -> QWidget* { return costReportPage(c); }},
        {u"menu"_s, [](BusinessController& c) -> QWidget* { return menuReportPage(c); }},
        {u"delivery"_s, [](BusinessController& c) -> QWidget* { return new StatsScreen(c); }},
        {u"all"_s, [](BusinessController& c) -> QWidget* { return new ReportsTab(c); }},
        {u"indicators"_s, [](BusinessController& c) -> QWidget* { return new KpiDictionaryTab(c); }},
        {u"sales"_s, [](BusinessController& c) -> QWidget* { return salesBreakdownPage(c); }},
        {u"forecast"_s, [](BusinessController& c) -> QWidget* { return new ForecastReport(c); }},
        {u"purchases"_s, [](BusinessController& c) -> QWidget* { return new PurchasesReport(c); }},
        {u"guests"_s, [](BusinessController& c) -> QWidget* { return new CrmDashboardTab(c); }},
    };
    return pages;
}

// The section is added as a side effect of setting this constant while the program starts, so no
// other code has to name this one. The constant itself is never read, hence maybe_unused. The
// table of pages is not made here either: reportPages() first runs when the registered function is
// called.
[[maybe_unused]] const bool reportsSection = AreaRegistry::addSection(
    u"reports"_s, [](BusinessController& c) -> QWidget* { return new ReportsScreen(c, reportPages()); });

} // namespace
