// The reports section's part that control offers: the tabs "all" (the report catalogue) and
// "indicators" (the KPI dictionary) for users who see control. The section's other report
// pages are not built yet; without the control right it stays the stand-in page.

#include "i18n/reports.h"
#include "i18n/strings.h"
#include "state/business_controller.h"
#include "ui/common/area_registry.h"
#include "ui/common/merged_section.h"
#include "ui/common/stand_in_page.h"
#include "ui/control/reports_tab.h"
#include "ui/reports/forecast_report.h"
#include "ui/reports/purchases_report.h"
#include "ui/reports/sales_breakdown.h"

using namespace Qt::StringLiterals;

namespace {

[[maybe_unused]] const bool reportsSection =
    AreaRegistry::addSection(u"reports"_s, [](BusinessController& c) -> QWidget* {
        const Strings& s = c.strings();
        if (!c.canSeeControl())
            return new StandInPage(s.sectionTitle(u"reports"_s));
        BusinessController* controller = &c;
        std::vector<MergedPage> pages{
            {u"all"_s, s.reports().tab(u"all"_s), [controller] { return new ReportsTab(*controller); }},
            {u"indicators"_s, s.reports().tab(u"indicators"_s),
             [controller] { return new KpiDictionaryTab(*controller); }},
            {u"sales"_s, s.reports().tab(u"sales"_s),
             [controller] { return salesBreakdownPage(*controller); }},
            {u"forecast"_s, s.reports().tab(u"forecast"_s),
             [controller] { return new ForecastReport(*controller); }},
            {u"purchases"_s, s.reports().tab(u"purchases"_s),
             [controller] { return new PurchasesReport(*controller); }},
        };
        return new MergedSection(c, std::move(pages), u"reportsTabs"_s);
    });

} // namespace
