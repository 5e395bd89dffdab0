#pragma once
// The analytics server calls and rights: the pivot and its saved views, the cost, menu,
// unsold, purchase, cashier, order, repeat-guest, forecast and plan reports, the goals, the
// hints and a task made from a hint. Every report answer is read once into its record.
//
// The calls take the central state and their arguments by value, so nothing of a caller's
// needs to outlive the first suspension.

#include "state/common/business_controller.h"
#include "state/common/keyed_numbers.h"
#include "state/common/rights.h"
#include "state/purchase/purchase_report_records.h"
#include "state/reports/analytics_settings_records.h"
#include "state/reports/cashier_records.h"
#include "state/reports/cost_report_records.h"
#include "state/reports/forecast_records.h"
#include "state/reports/hint_records.h"
#include "state/reports/menu_report_records.h"
#include "state/reports/pivot_records.h"
#include "state/reports/pivot_setup.h"
#include "state/reports/repeat_guest_records.h"
#include "state/reports/report_filter.h"
#include "state/reports/report_orders_records.h"
#include "state/reports/sales_records.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

// A pivot of the period's sales: rows and columns by these dimensions, these measures,
// narrowed by the filters, sorted by a measure when one is given.
struct PivotQuery {
    ReportFilter filter;
    QStringList rows{};
    QStringList columns{};
    QStringList measures{};
    FigureFilters filters{};
    std::optional<QString> sort{};
    QString direction = QStringLiteral("desc");
};

// The purchase lines of the period, of an item, a supplier or a supplier's product when given.
struct PurchaseLinesQuery {
    ReportFilter filter;
    std::optional<QString> itemId{};
    std::optional<QString> supplierId{};
    std::optional<QString> supplierProductId{};
};

// A page of the period's orders from the offset, narrowed by the filters; the staff's own
// sales when asked.
struct AnalyticsOrdersQuery {
    ReportFilter filter;
    FigureFilters filters{};
    int offset = 0;
    bool staffSales = false;
};

// A page of the guests who bought a dish size: those who came back, those who did not, or both
// when repeated is none.
struct RepeatGuestsQuery {
    ReportFilter filter;
    QString variantId;
    int offset = 0;
    std::optional<bool> repeated{};
    int limit = 100;
};

// A task made from a hint, for someone in a branch.
struct HintTask {
    QString title;
    QString description;
    QString priority;
    QString restaurantId;
    QString assigneeId;
};

class AnalyticsApi {
public:
    static bool canSeeAnalytics(const BusinessController& c) {
        return _reads(c) && c.hasModule(QStringLiteral("analytics"));
    }
    static bool canSeeCost(const BusinessController& c) { return _reads(c); }
    static bool canSeePurchaseAnalytics(const BusinessController& c) {
        return _reads(c) || holdsAny(c.permissions(), {"po.create", "receipt.post"});
    }
    static bool canShareViews(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("analytics.views.share"));
    }
    static bool canCreateTasks(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("task.create"));
    }

    static QCoro::Task<PivotAnswer> pivot(BusinessController& c, PivotQuery query);
    // The values of the query's one row field that have figures (see pivotFieldValues).
    static QCoro::Task<QList<PivotFieldValue>> pivotValues(BusinessController& c, PivotQuery query);
    static QCoro::Task<QList<PivotView>> pivotViews(BusinessController& c);
    static QCoro::Task<PivotView> savePivotView(BusinessController& c, QString name, QJsonObject definition,
                                                  bool shared);
    // The same of a setup, saved with the channel it was made for.
    static QCoro::Task<PivotView> savePivotView(BusinessController& c, QString name, const PivotSetup& setup,
                                                  std::optional<QString> channel, bool shared) {
        return savePivotView(c, std::move(name), setup.definition(channel), shared);
    }
    static QCoro::Task<void> deletePivotView(BusinessController& c, QString id);
    static QCoro::Task<AnalyticsSettings> analyticsSettings(BusinessController& c);
    // The body as the goals dialog wrote it; the answer is the saved settings.
    // The goals given, with the reason of the change when there is one.
    static QCoro::Task<AnalyticsSettings> saveAnalyticsSettings(BusinessController& c, QList<KeyedNumber> goals,
                                                                std::optional<QString> reason);
    static QCoro::Task<CashiersAnswer> cashiers(BusinessController& c, ReportFilter filter);
    static QCoro::Task<CostReportAnswer> costReport(BusinessController& c, ReportFilter filter);
    static QCoro::Task<MenuAbcReport> menuAbc(BusinessController& c, ReportFilter filter);
    static QCoro::Task<UnsoldReport> unsold(BusinessController& c, ReportScope scope);
    static QCoro::Task<PurchasesAnswer> purchases(BusinessController& c, ReportFilter filter, QString by);
    static QCoro::Task<PurchasePricesAnswer> purchasePrices(BusinessController& c, ReportFilter filter);
    static QCoro::Task<QList<PurchaseLine>> purchaseLines(BusinessController& c, PurchaseLinesQuery query);
    static QCoro::Task<AnalyticsOrdersPage> analyticsOrders(BusinessController& c,
                                                            AnalyticsOrdersQuery query);
    static QCoro::Task<RepeatGuestsPage> repeatGuests(BusinessController& c, RepeatGuestsQuery query);
    static QCoro::Task<SalesForecast> salesForecast(BusinessController& c, QString restaurantId);
    static QCoro::Task<ForecastPlan> forecastPlan(BusinessController& c, QString restaurantId, QDate date);
    static QCoro::Task<QList<Hint>> hints(BusinessController& c);
    // The title of the task made.
    static QCoro::Task<QString> createTask(BusinessController& c, HintTask task);
    // The sales breakdown (by dish or station) and its single lines, with the caller's query.
    static QCoro::Task<SalesAnswer> sales(BusinessController& c, ApiQuery query);
    static QCoro::Task<SalesLinePage> salesLines(BusinessController& c, ApiQuery query);
    // A filter list of the breakdown: a bare list or an object with "items" (none: empty).
    static QCoro::Task<QList<SalesFilterEntry>> salesFilterList(BusinessController& c, QString path);

private:
    static bool _reads(const BusinessController& c) {
        return holdsAny(c.permissions(),
                        {"analytics.view", "pnl.view", "budget.manage", "period.close", "dds.view"});
    }
    // A GET whose answer must be an object.
    static QCoro::Task<QJsonObject> _get(BusinessController& c, QString path, ApiQuery query = {});
    static ApiQuery _pivotQuery(const PivotQuery& query);
};
