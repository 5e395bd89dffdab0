// Every record declared by a member table, held against the objects the stand-in server sends
// for it: each key of its table occurs there, each object reads, and what the record writes back
// reads again to the same record. A table with a misspelled key or a member it drops fails.
#include "record_table_check.h"
#include "stand_in_sample.h"
#include "state/common/record_fields.h"
#include "state/control/control_records.h"
#include "state/control/dashboard_records.h"
#include "state/control/journal_records.h"
#include "state/control/problem_records.h"
#include "state/control/risk_records.h"
#include "state/delivery/address_check_records.h"
#include "state/delivery/courier_stats_records.h"
#include "state/delivery/dispatch_records.h"
#include "state/delivery/street_rename_records.h"
#include "state/orders/order_records.h"
#include "state/reports/cancellation_records.h"
#include "state/reports/cashier_records.h"
#include "state/reports/cost_report_records.h"
#include "state/reports/forecast_records.h"
#include "state/reports/hint_records.h"
#include "state/reports/menu_report_records.h"
#include "state/reports/no_revenue_records.h"
#include "state/reports/pivot_records.h"
#include "state/reports/repeat_guest_records.h"
#include "state/reports/report_orders_records.h"
#include "state/reports/sales_records.h"
#include "state/settings/branch_list_records.h"
#include "state/settings/branch_settings_records.h"
#include "state/settings/branch_timezone_records.h"
#include "state/settings/company_settings_records.h"
#include "state/settings/device_records.h"
#include "state/settings/kitchen_records.h"
#include "state/settings/payment_connection_records.h"
#include "state/stock/inventory_folder_records.h"
#include "state/stock/inventory_item_records.h"
#include "state/stock/production_records.h"
#include "state/stock/production_station_records.h"
#include "state/stock/stock_movement_records.h"
#include "state/stock/stock_negatives_records.h"
#include "state/stock/warehouse_settings_records.h"
#include "state/stock/write_off_reason_records.h"
#include "test_main.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Where samples of a record stand: a data file and a path in it, "[]" for each entry of a list
// ("cards[]", "items[].lines[]"; "" for the file's object itself).
struct SampleAt {
    QString file;
    QString path;
};

void collect(const QJsonValue& value, QStringList steps, QList<QJsonObject>& out) {
    if (steps.isEmpty()) {
        if (value.isObject())
            out << value.toObject();
        return;
    }
    QString step = steps.takeFirst();
    const bool each = step.endsWith(u"[]"_s);
    if (each)
        step.chop(2);
    const QJsonValue inner = step.isEmpty() ? value : value.toObject().value(step);
    if (!each)
        return collect(inner, steps, out);
    for (const QJsonValue& entry : inner.toArray())
        collect(entry, steps, out);
}

QList<QJsonObject> samples(const QList<SampleAt>& places, const QList<QJsonObject>& more) {
    QList<QJsonObject> out;
    const QString data = tabroSourceDir() + u"/tools/devserver/data/"_s;
    for (const SampleAt& at : places) {
        // "orders/*.json": every file of the folder that matches.
        const QFileInfo where(data + at.file);
        const QStringList names =
            at.file.contains(u'*') ? QDir(where.path()).entryList({where.fileName()}, QDir::Files, QDir::Name)
                                   : QStringList{where.fileName()};
        for (const QString& name : names) {
            QFile file(where.path() + u'/' + name);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QJsonValue sample = standInDated(QJsonDocument::fromJson(file.readAll()).object());
            collect(sample, at.path.isEmpty() ? QStringList() : at.path.split(u'.'), out);
        }
    }
    return out + more;
}

using Check = std::function<QStringList()>;

template <class R> Check table(QList<SampleAt> places, QList<QJsonObject> more = {}) {
    return [places, more] { return recordTableProblems<R>(samples(places, more)); };
}

// Each record with its samples: the stand-in's where it has the record, small objects beside
// them for members its samples never carry.
const QList<std::pair<QString, Check>>& records() {
    static const QList<std::pair<QString, Check>> all{
        // Control.
        {u"CatalogueSection"_s, table<CatalogueSection>({{u"control/reports.json"_s, u"items[]"_s}})},
        {u"CatalogueReport"_s, table<CatalogueReport>({{u"control/reports.json"_s, u"items[].reports[]"_s}})},
        {u"KpiEntry"_s, table<KpiEntry>({{u"control/kpis.json"_s, u"items[]"_s}})},
        {u"OnlinePauseState"_s, table<OnlinePauseState>({{u"restaurants/r-abay/online-pause.json"_s, u""_s},
                                                         {u"online-pauses.json"_s, u"items[]"_s}})},
        {u"PauseChannel"_s, table<PauseChannel>({{u"restaurants/r-abay/online-pause.json"_s, u"channels[]"_s}})},
        {u"PauseOption"_s,
         table<PauseOption>({{u"restaurants/r-abay/online-pause.json"_s, u"pauseOptions[]"_s},
                             {u"restaurants/r-abay/online-pause.json"_s, u"extraOptions[]"_s}})},
        {u"RunningPause"_s, table<RunningPause>({{u"online-pauses.json"_s, u"items[].pause"_s},
                                                 {u"restaurants/r-abay/online-pause.json"_s, u"pause"_s}})},
        {u"RunningExtra"_s, table<RunningExtra>({{u"online-pauses.json"_s, u"items[].extra"_s}})},
        {u"LiveBranch"_s, table<LiveBranch>({{u"control/live/*.json"_s, u""_s}})},
        {u"LiveDevice"_s, table<LiveDevice>({{u"control/live/*.json"_s, u"devices[]"_s}})},
        {u"LiveProblem"_s, table<LiveProblem>({{u"control/live/*.json"_s, u"problems[]"_s}})},
        {u"ProblemList"_s,
         table<ProblemList>({{u"problems.json"_s, u""_s}}, {QJsonObject{{"counts", QJsonObject{{"P1", 2}}}}})},
        {u"ProblemSummary"_s, table<ProblemSummary>({{u"problems.json"_s, u"items[]"_s}})},
        {u"ProblemCounts"_s, table<ProblemCounts>({{u"control/dashboard.*.json"_s, u"problems"_s}})},
        {u"ProblemSweep"_s, table<ProblemSweep>({{u"problems/sweep.post.json"_s, u"answer"_s}},
                                                {QJsonObject{{"failed", 2}}})},
        {u"Problem"_s, table<Problem>({{u"problems.json"_s, u"items[]"_s}})},
        {u"ProblemEvent"_s, table<ProblemEvent>({{u"problems.json"_s, u"items[].events[]"_s}})},
        {u"ProblemAsk"_s, table<ProblemAsk>({{u"problems.json"_s, u"items[].ask"_s}})},
        {u"ProblemAnswer"_s, table<ProblemAnswer>({{u"problems.json"_s, u"items[].ask.answers[]"_s}})},
        {u"ProblemActionRow"_s, table<ProblemActionRow>({{u"problems.json"_s, u"items[].rows.items[]"_s}})},
        {u"ProblemRef"_s, table<ProblemRef>({{u"problems.json"_s, u"items[].primary[]"_s}})},
        {u"ProblemScreenLink"_s,
         table<ProblemScreenLink>(
             {{u"problems.json"_s, u"items[].resolveAction"_s}},
             {QJsonObject{{"screen", "OBJECT"},
                          {"params", QJsonObject{{"objectType", "WRITE_OFF"}, {"objectId", 5}}}}})},
        {u"ProblemResolvers"_s, table<ProblemResolvers>({{u"problems.json"_s, u"items[].resolveBy"_s}})},
        {u"ControlDashboard"_s, table<ControlDashboard>({{u"control/dashboard.*.json"_s, u""_s}})},
        {u"DashboardKpi"_s, table<DashboardKpi>({{u"control/dashboard.*.json"_s, u"kpis[]"_s}},
                                                {QJsonObject{{"code", "NET_REVENUE"},
                                                             {"period", "DAY"},
                                                             {"value", 1036000.5},
                                                             {"note", "без доставки"},
                                                             {"description", "Выручка без скидок"},
                                                             {"formula", "gross - discounts"},
                                                             {"drillDown", QJsonObject{{"path", "/control/drill"}}}}})},
        {u"DashboardChild"_s, table<DashboardChild>({{u"control/dashboard.*.json"_s, u"children[]"_s}})},
        {u"DashboardCustomers"_s, table<DashboardCustomers>({{u"control/dashboard.*.json"_s, u"customers"_s}})},
        {u"RevenueRow"_s, table<RevenueRow>({{u"pnl/breakdown-day.json"_s, u"rows[]"_s}},
                                            {QJsonObject{{"key", 9}, {"label", "09:00"}, {"orders", 3}}})},
        {u"DrillPage"_s, table<DrillPage>({{u"control/drill-down.*.json"_s, u""_s},
                                           {u"control/kpis/NET_REVENUE/drill-down.json"_s, u""_s}})},
        {u"RiskEvent"_s, table<RiskEvent>({{u"control/risk-events.json"_s, u"items[]"_s}})},
        {u"ExceptionsAnswer"_s, table<ExceptionsAnswer>({{u"control/exceptions.json"_s, u""_s}})},
        {u"ExceptionLine"_s, table<ExceptionLine>({{u"control/exceptions.json"_s, u"employees[]"_s},
                                                   {u"control/exceptions.json"_s, u"approvers[]"_s}})},
        // Journal.
        {u"JournalEntry"_s, table<JournalEntry>({{u"journal.json"_s, u"items[]"_s},
                                                 {u"journal/entries/audit/*.json"_s, u""_s}})},
        {u"JournalEntryPage"_s,
         table<JournalEntryPage>({{u"journal.json"_s, u""_s}}, {QJsonObject{{"items", QJsonArray{}}, {"nextCursor", "p2"}}})},
        {u"JournalWords"_s, table<JournalWords>({{u"journal/dictionary.json"_s, u""_s}})},
        {u"JournalView"_s, table<JournalView>({{u"journal/views.json"_s, u"items[]"_s}})},
        {u"JournalViewFilters"_s,
         table<JournalViewFilters>({{u"journal/views.json"_s, u"items[].filters"_s}},
                                   {QJsonObject{{"userId", "u7"},
                                                {"roleCode", "CASHIER"},
                                                {"result", "ERROR"},
                                                {"origin", "POS"},
                                                {"importance", "HIGH"},
                                                {"device", "pos-1"},
                                                {"q", "возврат"}}})},
        {u"JournalActivity"_s, table<JournalActivity>({{u"journal/activity.json"_s, u""_s}})},
        {u"JournalIntegrity"_s, table<JournalIntegrity>({{u"journal/integrity.json"_s, u""_s},
                                                         {u"journal/integrity/check.post.json"_s, u"answer"_s}})},
        {u"JournalImportanceItem"_s, table<JournalImportanceItem>({{u"journal/importance.json"_s, u"items[]"_s}})},
        // Reports.
        {u"CancelReport"_s, table<CancelReport>({{u"reports/cancellations.json"_s, u""_s}})},
        {u"CancelReason"_s, table<CancelReason>({{u"reports/cancellations.json"_s, u"rows[]"_s}})},
        {u"CancelledOrder"_s, table<CancelledOrder>({{u"reports/cancellations/orders.json"_s, u"items[]"_s}})},
        {u"CashiersAnswer"_s, table<CashiersAnswer>({{u"analytics/cashiers.json"_s, u""_s}})},
        {u"CashierLine"_s, table<CashierLine>({{u"analytics/cashiers.json"_s, u"rows[]"_s}})},
        {u"CashierShift"_s, table<CashierShift>({{u"analytics/cashiers.json"_s, u"rows[].shifts[]"_s}})},
        {u"CostReportAnswer"_s, table<CostReportAnswer>({{u"analytics/cost.json"_s, u""_s}})},
        {u"CostFigures"_s, table<CostFigures>({{u"analytics/cost.json"_s, u"total"_s}})},
        {u"CostProductCause"_s, table<CostProductCause>({{u"analytics/cost.json"_s, u"causes.products[]"_s}})},
        {u"CostRecipeCause"_s, table<CostRecipeCause>({{u"analytics/cost.json"_s, u"causes.recipes[]"_s}})},
        {u"CostRecipeVersion"_s,
         table<CostRecipeVersion>({{u"analytics/cost.json"_s, u"causes.recipes[].fromVersion"_s},
                                   {u"analytics/cost.json"_s, u"causes.recipes[].toVersion"_s}})},
        {u"CostDay"_s, table<CostDay>({{u"analytics/cost.json"_s, u"days[]"_s}})},
        {u"CostCategory"_s, table<CostCategory>({{u"analytics/cost.json"_s, u"categories[]"_s}})},
        {u"CostItem"_s, table<CostItem>({{u"analytics/cost.json"_s, u"items[]"_s}})},
        {u"SalesForecast"_s, table<SalesForecast>({{u"analytics/forecast*.json"_s, u""_s}})},
        {u"ForecastDay"_s, table<ForecastDay>({{u"analytics/forecast*.json"_s, u"days[]"_s}})},
        {u"ForecastHour"_s, table<ForecastHour>({{u"analytics/forecast*.json"_s, u"days[].hours[]"_s}})},
        {u"ForecastAccuracyDay"_s,
         table<ForecastAccuracyDay>({{u"analytics/forecast*.json"_s, u"accuracy.days[]"_s}})},
        {u"ForecastPlan"_s, table<ForecastPlan>({{u"analytics/plan.json"_s, u""_s}})},
        {u"ForecastPlanLine"_s, table<ForecastPlanLine>({{u"analytics/plan.json"_s, u"prep[]"_s},
                                                         {u"analytics/plan.json"_s, u"order[]"_s}})},
        {u"ForecastStaffDay"_s, table<ForecastStaffDay>({{u"analytics/plan.json"_s, u"staff[]"_s}})},
        {u"Hint"_s, table<Hint>({{u"analytics/hints.json"_s, u"items[]"_s}})},
        {u"HintLink"_s, table<HintLink>({{u"analytics/hints.json"_s, u"items[].link"_s}})},
        {u"MenuAbcReport"_s, table<MenuAbcReport>({{u"analytics/menu-abc.json"_s, u""_s}})},
        {u"MenuAbcRow"_s,
         table<MenuAbcRow>({{u"analytics/menu-abc.json"_s, u"rows[]"_s}},
                           {QJsonObject{{"variantId", 7},
                                        {"previous", QJsonObject{{"groups", QJsonObject{{"revenue", "B"}}}}}}})},
        {u"MenuAbcTotals"_s, table<MenuAbcTotals>({{u"analytics/menu-abc.json"_s, u"totals"_s}})},
        {u"UnsoldReport"_s, table<UnsoldReport>({{u"analytics/unsold.json"_s, u""_s}})},
        {u"UnsoldDish"_s, table<UnsoldDish>({{u"analytics/unsold.json"_s, u"unsold[]"_s}})},
        {u"StopListEntry"_s, table<StopListEntry>({{u"analytics/unsold.json"_s, u"stopList[]"_s}})},
        {u"MenuReportAnswer"_s,
         table<MenuReportAnswer>({}, {QJsonObject{{"menu", QJsonObject{{"abcAPct", "80"}}},
                                                  {"unsold", QJsonObject{{"days", 30}}}}})},
        {u"NoRevenueAnswer"_s, table<NoRevenueAnswer>({{u"reports/no-revenue.json"_s, u""_s}})},
        {u"NoRevenueGroup"_s, table<NoRevenueGroup>({{u"reports/no-revenue.json"_s, u"byType[]"_s},
                                                     {u"reports/no-revenue.json"_s, u"byProduct[]"_s}})},
        {u"NoRevenueOrder"_s, table<NoRevenueOrder>({{u"reports/no-revenue.json"_s, u"items[]"_s}})},
        {u"RepeatGuestsPage"_s, table<RepeatGuestsPage>({{u"analytics/menu-abc/repeat-guests.json"_s, u""_s}})},
        {u"RepeatGuest"_s, table<RepeatGuest>({{u"analytics/menu-abc/repeat-guests.json"_s, u"items[]"_s}})},
        {u"RepeatGuestOrder"_s,
         table<RepeatGuestOrder>({{u"analytics/menu-abc/repeat-guests.json"_s, u"items[].orders[]"_s}})},
        {u"AnalyticsOrdersPage"_s, table<AnalyticsOrdersPage>({{u"analytics/orders.json"_s, u""_s}})},
        {u"AnalyticsOrder"_s, table<AnalyticsOrder>({{u"analytics/orders.json"_s, u"items[]"_s}})},
        {u"PurchaseLine"_s, table<PurchaseLine>({{u"analytics/purchase-lines.json"_s, u"items[]"_s}})},
        {u"SalesAnswer"_s, table<SalesAnswer>({{u"analytics/sales.json"_s, u""_s}})},
        {u"SalesRow"_s,
         table<SalesRow>({{u"analytics/sales.json"_s, u"rows[]"_s}, {u"analytics/sales.json"_s, u"total"_s}},
                         {QJsonObject{{"rowKind", "DISH"}, {"inactive", true}, {"dishes", " 12 "}}})},
        {u"SalesLinePage"_s, table<SalesLinePage>({{u"analytics/sales/lines.json"_s, u""_s}})},
        {u"SalesLine"_s, table<SalesLine>({{u"analytics/sales/lines.json"_s, u"items[]"_s}})},
        {u"SalesFilterEntry"_s,
         table<SalesFilterEntry>({}, {QJsonObject{{"id", 12}, {"name", "Супы"}, {"active", false}, {"categoryId", "c-1"}}})},
        {u"PivotView"_s, table<PivotView>({{u"analytics/pivot-views.json"_s, u"items[]"_s}},
                                          {QJsonObject{{"id", "pv-9"},
                                                       {"canEdit", false},
                                                       {"definition", QJsonObject{{"channel", "DELIVERY"}}}}})},
        {u"PivotLine"_s, table<PivotLine>({{u"analytics/pivot-tables/*.json"_s, u"rows[]"_s},
                                           {u"analytics/pivot-tables/*.json"_s, u"columns[]"_s}})},
        // Settings.
        {u"BranchListEntry"_s,
         table<BranchListEntry>({{u"restaurants.json"_s, u"items[]"_s}},
                                {QJsonObject{{"id", "r-old"},
                                             {"active", false},
                                             {"address", "Абая 10"},
                                             {"closedAt", "2026-11-30"},
                                             {"closedReason", "Аренда"}}})},
        {u"BranchSettings"_s, table<BranchSettings>({{u"restaurants/r-abay/settings.json"_s, u""_s}})},
        {u"ErtSettings"_s, table<ErtSettings>({{u"restaurants/_any/ert-settings.json"_s, u""_s}})},
        {u"ErtNorm"_s, table<ErtNorm>({{u"ert/norms.json"_s, u"items[]"_s}})},
        {u"TimezoneCheck"_s,
         table<TimezoneCheck>({{u"restaurants/r-mangilik/timezone.json"_s, u""_s}},
                              {QJsonObject{{"preorders", QJsonArray{QJsonObject{
                                                             {"orderNo", 3012}, {"before", "12:00"}, {"after", "11:00"}}}}}})},
        {u"TimezoneBusy"_s, table<TimezoneBusy>({}, {QJsonObject{{"orders", 2},
                                                              {"tillSessions", 1},
                                                              {"staffOnShift", 4.5},
                                                              {"edgeNotSent", true},
                                                              {"orderNumbers", QJsonArray{3012, "3015", true}}}})},
        {u"CompanySettings"_s,
         table<CompanySettings>({{u"company-settings.json"_s, u""_s}},
                                {QJsonObject{{"networkNameKk", "Желі"},
                                             {"discountOverPromotion", "DISCOUNT"},
                                             {"shiftCloseCheck", true}}})},
        {u"Device"_s, table<Device>({{u"devices.json"_s, u"items[]"_s}})},
        {u"FoundPrinter"_s, table<FoundPrinter>({{u"print-agents/found-printers.r-abay.json"_s, u"items[]"_s}})},
        {u"PairingCode"_s, table<PairingCode>({{u"devices.post.json"_s, u"answer"_s}})},
        {u"BranchSetupCode"_s, table<BranchSetupCode>({{u"branch-setup-codes.post.json"_s, u"answer"_s}})},
        {u"PrinterJob"_s,
         table<PrinterJob>({}, {QJsonObject{{"id", 41}, {"status", "FAILED"}, {"lastError", "Нет бумаги"}}})},
        {u"KitchenStation"_s, table<KitchenStation>({{u"kds/stations*.json"_s, u"items[]"_s}})},
        {u"Printer"_s, table<Printer>({{u"printers.json"_s, u"items[]"_s}},
                                      {QJsonObject{{"id", "pr-9"}, {"version", 3}}})},
        {u"KitchenPhoneEmployee"_s,
         table<KitchenPhoneEmployee>({}, {QJsonObject{{"userId", "u-7"},
                                                      {"name", "Айгерим"},
                                                      {"enabled", true},
                                                      {"onShift", false},
                                                      {"changedAt", "2026-12-30T09:00:00Z"},
                                                      {"changedByName", "Даулет"}}})},
        {u"KdsVoice"_s,
         table<KdsVoice>({}, {QJsonObject{{"enabled", true},
                                          {"maxLength", 120},
                                          {"events", QJsonArray{QJsonObject{{"event", "ORDER_READY"},
                                                                            {"enabled", true},
                                                                            {"textRu", "Заказ {number} готов"},
                                                                            {"textKk", "{number} тапсырыс дайын"},
                                                                            {"slots", QJsonArray{"number"}}}}}}})},
        {u"PaymentConnections"_s, table<PaymentConnections>({{u"payment-connections.json"_s, u""_s}})},
        {u"PaymentConnection"_s, table<PaymentConnection>({{u"payment-connections.json"_s, u"items[]"_s}})},
        {u"BranchPaymentConnection"_s,
         table<BranchPaymentConnection>({{u"payment-connections.json"_s, u"branches[]"_s}})},
        // Dispatch board.
        {u"Courier"_s,
         table<Courier>({{u"dispatch/board.json"_s, u"couriers[]"_s}},
                        {QJsonObject{{"userId", "u-9"},
                                     {"name", "Ерлан"},
                                     {"status", "AVAILABLE"},
                                     {"vehicle", QJsonObject{{"type", "CAR"}, {"plate", "123ABC02"}}}}})},
        {u"CourierSettlement"_s,
         table<CourierSettlement>({{u"courier-cash-settlements.json"_s, u"items[]"_s}})},
        {u"BoardCard"_s, table<BoardCard>({{u"dispatch/board.json"_s, u"cards[]"_s},
                                           {u"dispatch/board.r-mangilik.json"_s, u"cards[]"_s}})},
        {u"CardTransfer"_s, table<CardTransfer>({{u"dispatch/board.json"_s, u"cards[].transfer"_s}})},
        {u"TransferHint"_s, table<TransferHint>({{u"dispatch/board.json"_s, u"cards[].transferHint"_s}})},
        {u"BoardBatch"_s, table<BoardBatch>({{u"dispatch/board.json"_s, u"batches[]"_s}})},
        {u"BatchExplanation"_s,
         table<BatchExplanation>({{u"dispatch/board.json"_s, u"batches[].explanation"_s}})},
        {u"BatchPair"_s, table<BatchPair>({{u"dispatch/board.json"_s, u"batches[].explanation.pairs[]"_s}})},
        {u"CourierDay"_s, table<CourierDay>({{u"dispatch/board.json"_s, u"couriersToday[]"_s}})},
        {u"DispatchSettings"_s, table<DispatchSettings>({{u"dispatch/board.json"_s, u"settings"_s}})},
        {u"Board"_s, table<Board>({{u"dispatch/board.json"_s, u""_s}})},
        {u"Distribution"_s, table<Distribution>({{u"dispatch/auto-assign.post.json"_s, u"answer"_s}})},
        {u"AssignedBatch"_s,
         table<AssignedBatch>({{u"dispatch/auto-assign.post.json"_s, u"answer.batches[]"_s}})},
        {u"DistributionNote"_s,
         table<DistributionNote>({{u"dispatch/auto-assign.post.json"_s, u"answer.split[]"_s},
                                  {u"dispatch/auto-assign.post.json"_s, u"answer.waiting[]"_s}})},
        // Delivery card.
        {u"Delivery"_s,
         table<Delivery>({{u"deliveries/dl-m7201.json"_s, u""_s},
                          {u"deliveries/dl-m7202.json"_s, u""_s},
                          {u"deliveries/dl-m7203.json"_s, u""_s},
                          {u"deliveries/dl-m7204.json"_s, u""_s},
                          {u"deliveries/dl-m7205.json"_s, u""_s},
                          {u"deliveries/dl-m7206.json"_s, u""_s}},
                         {QJsonObject{{"id", "dl-9"},
                                      {"lateMinutes", 12},
                                      {"status", "NOT_DELIVERED"},
                                      {"notDeliveredKind", "CUSTOMER_ABSENT"},
                                      {"notDeliveredReason", "Не открыл дверь"},
                                      {"notDeliveredAt", "2026-12-30T14:43:00Z"},
                                      {"returnedToBranchAt", "2026-12-30T15:10:00Z"},
                                      {"handover", QJsonObject{{"from", QJsonObject{{"name", "Ерлан"}}},
                                                               {"to", QJsonObject{{"name", "Дамир"}}},
                                                               {"reason", "Пробито колесо"},
                                                               {"status", "OPEN"}}},
                                      {"comment", "Позвонить за 5 минут"}}})},
        // Courier statistics and the city map's checks.
        {u"CourierStatsReport"_s, table<CourierStatsReport>({{u"delivery-stats/couriers.json"_s, u""_s}})},
        {u"CourierStats"_s, table<CourierStats>({{u"delivery-stats/couriers.json"_s, u"couriers[]"_s}})},
        {u"CourierZoneStats"_s,
         table<CourierZoneStats>({{u"delivery-stats/couriers.json"_s, u"couriers[].main.zones[]"_s}})},
        {u"CourierReturnKind"_s,
         table<CourierReturnKind>({{u"delivery-stats/couriers.json"_s, u"couriers[].returns.byKind[]"_s}})},
        {u"CourierStatsItem"_s,
         table<CourierStatsItem>({{u"delivery-stats/couriers/items.json"_s, u"items[]"_s}})},
        {u"CourierManualFee"_s, table<CourierManualFee>({{u"delivery-stats/couriers/items.json"_s,
                                                          u"items[].deliveryFeeManual"_s}})},
        {u"AddressCheck"_s,
         table<AddressCheck>({{u"geo/address-check.json"_s, u"c-almaty"_s}}, {QJsonObject{{"total", 3}}})},
        {u"AddressCheckRun"_s, table<AddressCheckRun>({{u"geo/address-check.json"_s, u"c-almaty.run"_s}})},
        {u"AddressCheckEarlier"_s,
         table<AddressCheckEarlier>({{u"geo/address-check.json"_s, u"c-almaty.previous[]"_s}})},
        {u"AddressCheckIssue"_s,
         table<AddressCheckIssue>({{u"geo/address-check.json"_s, u"c-almaty.issues[]"_s}})},
        {u"StreetRenames"_s, table<StreetRenames>({{u"geo/street-renames.json"_s, u"c-almaty"_s}})},
        {u"StreetRename"_s, table<StreetRename>({{u"geo/street-renames.json"_s, u"c-almaty.renames[]"_s},
                                                 {u"geo/street-renames.json"_s, u"c-almaty.suggested[]"_s}})},
        // Orders.
        {u"Order"_s, table<Order>({{u"orders.json"_s, u"items[]"_s}, {u"orders/*.json"_s, u""_s}})},
        {u"OrderItem"_s,
         table<OrderItem>({{u"orders.json"_s, u"items[].items[]"_s}, {u"orders/*.json"_s, u"items[]"_s}})},
        {u"OrderModifier"_s, table<OrderModifier>({{u"orders/*.json"_s, u"items[].modifiers[]"_s}})},
        {u"OrderPayment"_s,
         table<OrderPayment>(
             {{u"orders.json"_s, u"items[].payments[]"_s}, {u"orders/*.json"_s, u"payments[]"_s}},
             {QJsonObject{{"id", "pay-9"}, {"amount", "1500.00"}, {"createdAt", "2026-12-30T14:43:00Z"}}})},
        {u"OrderRefund"_s, table<OrderRefund>({{u"orders.json"_s, u"items[].refunds[]"_s}})},
        {u"OrderCorrection"_s,
         table<OrderCorrection>({{u"orders.json"_s, u"items[].paymentCorrections[]"_s}})},
        {u"OrderCorrectionWay"_s,
         table<OrderCorrectionWay>({{u"orders.json"_s, u"items[].paymentCorrections[].before[]"_s},
                                    {u"orders.json"_s, u"items[].paymentCorrections[].after[]"_s}})},
        {u"OrderHistoryEntry"_s, table<OrderHistoryEntry>({{u"orders.json"_s, u"items[].history[]"_s},
                                                           {u"orders/*.json"_s, u"history[]"_s}})},
        {u"OrderGuest"_s,
         table<OrderGuest>({{u"orders.json"_s, u"items[].customer"_s}, {u"orders/*.json"_s, u"customer"_s}})},
        {u"OrderAddress"_s, table<OrderAddress>({{u"orders.json"_s, u"items[].deliveryAddress"_s},
                                                 {u"orders/*.json"_s, u"deliveryAddress"_s}})},
        {u"OrderDiscount"_s, table<OrderDiscount>({}, {QJsonObject{{"orderItemId", 17}, {"amount", 250.5}}})},
        {u"OrderManualFee"_s,
         table<OrderManualFee>({}, {QJsonObject{{"amount", "700"}, {"reason", "Далеко"}}})},
        {u"OrderListPage"_s,
         table<OrderListPage>({{u"orders.json"_s, u""_s}}, {QJsonObject{{"nextCursor", "c2"}}})},
        {u"Preorder"_s, table<Preorder>({{u"preorders*.json"_s, u"items[]"_s}})},
        {u"PreorderItem"_s, table<PreorderItem>({{u"preorders*.json"_s, u"items[].items[]"_s}})},
        // Kitchen production.
        {u"BoardLine"_s, table<BoardLine>({{u"production/board.json"_s, u"items[]"_s}})},
        {u"RecipeRawLine"_s, table<RecipeRawLine>({{u"production/board.json"_s, u"items[].lines[]"_s}})},
        {u"BoardByproduct"_s,
         table<BoardByproduct>({{u"production/board.json"_s, u"items[].byproducts[]"_s}})},
        {u"ProductionBatch"_s, table<ProductionBatch>({{u"production-batches.json"_s, u"items[]"_s}})},
        {u"BatchDetail"_s, table<BatchDetail>({{u"production-batches/pb-1.json"_s, u""_s},
                                               {u"production-batches/pb-2.json"_s, u""_s}})},
        {u"WasteReport"_s, table<WasteReport>({{u"reports/production-waste.json"_s, u""_s}})},
        {u"WasteRow"_s, table<WasteRow>({{u"reports/production-waste.json"_s, u"rows[]"_s}})},
        {u"LabelTemplate"_s, table<LabelTemplate>({{u"label-templates.json"_s, u"items[]"_s}})},
        // Stock.
        {u"StockNegatives"_s, table<StockNegatives>({{u"stock/reports/negatives.json"_s, u""_s}})},
        {u"NegativeItem"_s, table<NegativeItem>({{u"stock/reports/negatives.json"_s, u"items[]"_s}})},
        {u"NegativeMovement"_s,
         table<NegativeMovement>({{u"stock/reports/negatives.json"_s, u"items[].movements[]"_s}})},
        {u"StockMovement"_s, table<StockMovement>({{u"stock/movements*.json"_s, u"items[]"_s}})},
        {u"StockMovementPage"_s, table<StockMovementPage>({{u"stock/movements*.json"_s, u""_s}})},
        {u"StockLot"_s, table<StockLot>({{u"stock/lots*.json"_s, u"items[]"_s}})},
        {u"InventoryFolder"_s,
         table<InventoryFolder>({{u"inventory-folders.json"_s, u"items[]"_s}},
                                {QJsonObject{{"id", "f-9"}, {"name", "Соусы"}, {"version", 4}}})},
        {u"ItemMove"_s, table<ItemMove>({{u"inventory-items/move.post.json"_s, u"eachAnswer"_s}})},
        {u"BranchWarehouseSettings"_s,
         table<BranchWarehouseSettings>({{u"restaurants/r-abay/warehouses.json"_s, u""_s}})},
        {u"BranchWarehouse"_s,
         table<BranchWarehouse>({{u"restaurants/r-abay/warehouses.json"_s, u"warehouses[]"_s}})},
        {u"WarehouseStation"_s,
         table<WarehouseStation>({{u"restaurants/r-abay/warehouses.json"_s, u"stations[]"_s}})},
        {u"WriteOffReason"_s, table<WriteOffReason>({{u"write-off-reasons.json"_s, u"items[]"_s}})},
        {u"ProductionStation"_s, table<ProductionStation>({{u"production-stations.json"_s, u"items[]"_s}})},
        {u"InventoryItem"_s,
         table<InventoryItem>(
             {{u"inventory-items.json"_s, u"items[]"_s}},
             {QJsonObject{{"id", "itm-9"},
                          {"name", "Сливки 33%"},
                          {"nameKk", "Кілегей 33%"},
                          {"article", "CR-33"},
                          {"shelfLifeDays", 10},
                          {"onHand", "1200"},
                          {"recipeOutputQty", "1000"},
                          {"recipeCost", "850.5"},
                          {"recipeUnitCost", 0.85},
                          {"accountingUnitCost", "0.9"},
                          {"lastPurchasePrice", "900"},
                          {"stocks", QJsonArray{QJsonObject{{"warehouseName", "Основной"}}}}}})},
        {u"InventoryItemStock"_s,
         table<InventoryItemStock>({}, {QJsonObject{{"warehouseName", "Основной"}}})},
        {u"StockCategory"_s, table<StockCategory>({{u"inventory-item-categories.json"_s, u"items[]"_s}})},
        {u"KitchenItem"_s, table<KitchenItem>({{u"inventory-items.json"_s, u"items[]"_s}})},
    };
    return all;
}

} // namespace

// A record whose table misspells a key, and one whose writer drops a member it reads.
struct Misspelled {
    QString name;
    RECORD_FIELDS(Misspelled)
};
struct Dropped {
    QString name;
    QString note;
    RECORD_FIELDS(Dropped)
};

namespace {
struct DropsIt {
    using Value = QString;
    static constexpr bool loose = true;
    static QString read(const QJsonValue& value) { return value.toString(); }
    static QJsonValue write(const QString&) { return QJsonValue(); }
};
} // namespace

RECORD_TABLE(Misspelled, member<&R::name, Text>("nmae"))
RECORD_TABLE(Dropped, FIELD(name, Text), FIELD(note, DropsIt))

class RecordTablesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tableHoldsAgainstSamples_data() {
        QTest::addColumn<QString>("record");
        for (const auto& [name, check] : records())
            QTest::newRow(qPrintable(name)) << name;
    }

    void tableHoldsAgainstSamples() {
        QFETCH(QString, record);
        for (const auto& [name, check] : records())
            if (name == record) {
                const QStringList problems = check();
                QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
            }
    }

    // A strict table names where a bad member is: through nested objects, dotted keys and lists.
    void strictTablesNameThePath_data() {
        QTest::addColumn<QJsonObject>("board");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("problem");
        const QJsonObject card{{"deliveryId", "d1"},
                               {"orderNumber", 7},
                               {"column", "READY"},
                               {"status", "READY"},
                               {"expectedAt", "2026-12-30T14:43:00Z"}};
        QJsonObject noExpected = card;
        noExpected.remove(u"expectedAt"_s);
        QJsonObject oddCourier = card;
        oddCourier.insert(u"courier"_s, QJsonObject{{"userId", 5}});
        QJsonObject oddTransfer = card;
        oddTransfer.insert(
            u"transfer"_s,
            QJsonObject{{"reason", "Ближе"}, {"fromCourierUserId", "u1"}, {"fromName", "Ерлан"}});
        QJsonObject fraction = card;
        fraction.insert(u"orderNumber"_s, 7.5);
        QTest::newRow("missing in a list entry") << QJsonObject{{"cards", QJsonArray{card, noExpected}}}
                                                 << u"cards[1].expectedAt"_s << u"is missing"_s;
        QTest::newRow("dotted key of another type")
            << QJsonObject{{"cards", QJsonArray{oddCourier}}} << u"cards[0].courier.userId"_s
            << u"must be a text, not a number"_s;
        QTest::newRow("nested record") << QJsonObject{{"cards", QJsonArray{oddTransfer}}}
                                       << u"cards[0].transfer.at"_s << u"is missing"_s;
        QTest::newRow("object on the way of another type")
            << QJsonObject{{"speed", "fast"}} << u"speed"_s << u"must be an object, not a text"_s;
        QTest::newRow("list entry no object")
            << QJsonObject{{"couriers", QJsonArray{1}}} << u"couriers[0]"_s << u"must be an object"_s;
        QTest::newRow("fraction for a whole number")
            << QJsonObject{{"cards", QJsonArray{fraction, card}}} << u"cards[0].orderNumber"_s
            << u"must be a whole number, not a fraction"_s;
    }

    void strictTablesNameThePath() {
        QFETCH(QJsonObject, board);
        QFETCH(QString, path);
        QFETCH(QString, problem);
        try {
            Board::fromJson(board);
            QFAIL("the board read");
        } catch (const ModelReadError& error) {
            QCOMPARE(error.path(), path);
            QCOMPARE(error.problem(), problem);
        }
    }

    // The check itself catches the faults it is there for.
    void checkCatchesBrokenTables() {
        const QList<QJsonObject> sample{QJsonObject{{"name", "Айгерим"}, {"note", "вечер"}}};
        QCOMPARE(recordTableProblems<Misspelled>(sample),
                 (QStringList{u"\"nmae\" occurs in no sample"_s,
                              u"sample 0: The server's answer cannot be read: \"nmae\" is missing"_s}));
        QCOMPARE(recordTableProblems<Dropped>(sample),
                 QStringList{u"sample 0: \"note\" is not written back"_s});
    }
};

TABRO_TEST(RecordTablesTest)
#include "record_tables_test.moc"
