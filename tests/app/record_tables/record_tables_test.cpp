// Every record declared by a member table, held against the objects the stand-in server sends
// for it: each key of its table occurs there, each object reads, and what the record writes back
// reads again to the same record. A table with a misspelled key or a member it drops fails.
#include "record_table_check.h"
#include "stand_in_sample.h"
#include "state/common/branch_records.h"
#include "state/common/city_records.h"
#include "state/common/data_policy_api.h"
#include "state/common/decision_records.h"
#include "state/common/notification_records.h"
#include "state/common/notification_settings_records.h"
#include "state/common/onboarding_api.h"
#include "state/common/pinned_window_records.h"
#include "state/common/view_settings.h"
#include "state/common/data_export_api.h"
#include "state/common/page_ref.h"
#include "state/common/phone_login_api.h"
#include "state/common/record_fields.h"
#include "state/common/search_records.h"
#include "state/common/system_alert_records.h"
#include "state/control/control_records.h"
#include "state/control/dashboard_records.h"
#include "state/control/journal_records.h"
#include "state/control/problem_records.h"
#include "state/control/risk_records.h"
#include "state/delivery/address_check_records.h"
#include "state/delivery/courier_stats_records.h"
#include "state/delivery/dispatch_records.h"
#include "state/delivery/door_payment_records.h"
#include "state/delivery/street_rename_records.h"
#include "state/delivery/zone_records.h"
#include "state/finance/account_card_records.h"
#include "state/finance/account_register_records.h"
#include "state/finance/accountant_day_records.h"
#include "state/finance/arrivals_records.h"
#include "state/finance/bank_statement_records.h"
#include "state/finance/budget_records.h"
#include "state/finance/cash_book_records.h"
#include "state/finance/cash_operation_records.h"
#include "state/finance/cash_operation_type_records.h"
#include "state/finance/cash_order_records.h"
#include "state/finance/cash_type_change_records.h"
#include "state/finance/cashflow_records.h"
#include "state/finance/daily_expense_records.h"
#include "state/finance/employee_debt_records.h"
#include "state/finance/finance_window_ref.h"
#include "state/finance/money_dashboard_records.h"
#include "state/finance/money_transaction_records.h"
#include "state/finance/payment_calendar_records.h"
#include "state/finance/payment_type_records.h"
#include "state/finance/payroll_records.h"
#include "state/finance/period_close_records.h"
#include "state/finance/pnl_records.h"
#include "state/finance/posting_records.h"
#include "state/finance/reconciliation_records.h"
#include "state/finance/settlement_records.h"
#include "state/finance/similar_finance_name_records.h"
#include "state/finance/statement_format_records.h"
#include "state/finance/till_approval_records.h"
#include "state/finance/till_consumption_records.h"
#include "state/finance/till_custody_records.h"
#include "state/finance/till_journal_records.h"
#include "state/finance/till_receipts_records.h"
#include "state/finance/till_shift_list_records.h"
#include "state/finance/till_shift_records.h"
#include "state/menu/addon_group_records.h"
#include "state/menu/addon_records.h"
#include "state/menu/aggregator_records.h"
#include "state/menu/bundle_composition_records.h"
#include "state/menu/dish_records.h"
#include "state/menu/menu_availability_records.h"
#include "state/menu/menu_category_records.h"
#include "state/menu/menu_change_records.h"
#include "state/menu/menu_hint_records.h"
#include "state/menu/menu_schedule_records.h"
#include "state/menu/menu_scope_records.h"
#include "state/menu/menu_snapshot.h"
#include "state/menu/menu_stock_item_records.h"
#include "state/menu/menu_stop_records.h"
#include "state/menu/recipe_approval_records.h"
#include "state/menu/recipe_compare_records.h"
#include "state/menu/recipe_records.h"
#include "state/guests/campaign_records.h"
#include "state/guests/crm_customer_records.h"
#include "state/guests/crm_figure_records.h"
#include "state/guests/crm_task_records.h"
#include "state/guests/customer_360_records.h"
#include "state/guests/duplicates_api.h"
#include "state/guests/guest_import_api.h"
#include "state/guests/loyalty_api.h"
#include "state/guests/promotion_records.h"
#include "state/guests/rating_records.h"
#include "state/guests/reviews_api.h"
#include "state/guests/whatsapp_api.h"
#include "state/orders/order_history_records.h"
#include "state/orders/order_reason_records.h"
#include "state/orders/order_receipt_records.h"
#include "state/orders/order_records.h"
#include "state/purchase/goods_receipt_records.h"
#include "state/purchase/opening_debt_records.h"
#include "state/purchase/purchase_api.h"
#include "state/purchase/purchase_report_records.h"
#include "state/purchase/supplier_catalogue_records.h"
#include "state/purchase/supplier_debts_api.h"
#include "state/purchase/supplier_payment_records.h"
#include "state/purchase/supplier_return_records.h"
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
#include "state/settings/branches_api.h"
#include "state/settings/hours_records.h"
#include "state/settings/branch_settings_records.h"
#include "state/settings/branch_timezone_records.h"
#include "state/settings/company_settings_records.h"
#include "state/settings/device_records.h"
#include "state/settings/import_api.h"
#include "state/settings/integrations_api.h"
#include "state/settings/kitchen_records.h"
#include "state/settings/network_rules_api.h"
#include "state/settings/payment_connection_records.h"
#include "state/settings/receipt_template_records.h"
#include "state/sites/app_connect_api.h"
#include "state/sites/banners_api.h"
#include "state/sites/site_documents_api.h"
#include "state/sites/store_review_api.h"
#include "state/staff/checklist_records.h"
#include "state/staff/pay_rule_records.h"
#include "state/staff/role_assignment_records.h"
#include "state/staff/roles_api.h"
#include "state/staff/shift_qr_records.h"
#include "state/staff/staff_records.h"
#include "state/staff/team_mood_records.h"
#include "state/staff/work_calendar_records.h"
#include "state/stock/inventory_folder_records.h"
#include "state/stock/inventory_item_records.h"
#include "state/stock/inventory_session_records.h"
#include "state/stock/item_usage_records.h"
#include "state/stock/production_records.h"
#include "state/stock/production_station_records.h"
#include "state/stock/stock_balance_records.h"
#include "state/stock/stock_document_records.h"
#include "state/stock/stock_movement_records.h"
#include "state/stock/stock_negatives_records.h"
#include "state/stock/stock_report_records.h"
#include "state/stock/warehouse_records.h"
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

// A sample as the stand-in answers it, with the members it fills in from the request ("@body.…").
QJsonObject answered(const SampleAt& at, const QJsonObject& fromBody) {
    QJsonObject out = samples({at}, {}).value(0);
    for (auto it = fromBody.begin(); it != fromBody.end(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

using Check = std::function<QStringList()>;

template <class R> Check table(QList<SampleAt> places, QList<QJsonObject> more = {}) {
    return [places, more] { return recordTableProblems<R>(samples(places, more)); };
}

// Each record with its samples: the stand-in's where it has the record, small objects beside
// them for members its samples never carry.
const QList<std::pair<QString, Check>>& records() {
    static const QList<std::pair<QString, Check>> all{
        // Shared records.
        {u"SystemAlert"_s, table<SystemAlert>({{u"system-alerts.json"_s, u"items[]"_s}})},
        {u"NotificationInbox"_s, table<NotificationInbox>({{u"me/notifications*.json"_s, u""_s}})},
        {u"Notification"_s, table<Notification>({{u"me/notifications*.json"_s, u"items[]"_s}})},
        {u"PhoneLoginCode"_s, table<PhoneLoginCode>({{u"auth/phone-code.post.json"_s, u"answer"_s}})},
        {u"PageRef"_s, table<PageRef>({}, {QJsonObject{{"id", 42}, {"name", "ТОО «Алма Фуд»"}, {"title", "Касса"},
                                                       {"userId", "u-courier"}, {"itemId", "itm-flour"},
                                                       {"versionId", "rv-bread-1"}}})},
        {u"ExportSections"_s, table<ExportSections>({{u"data-exports/sections.json"_s, u""_s}},
                                                    {QJsonObject{{"items", QJsonArray{}}, {"keepHours", 48}}})},
        {u"ExportSection"_s, table<ExportSection>({{u"data-exports/sections.json"_s, u"items[]"_s}})},
        {u"DataExport"_s, table<DataExport>({{u"data-exports.json"_s, u"items[]"_s}})},
        {u"SearchDocument"_s, table<SearchDocument>({{u"stock-documents.json"_s, u"items[]"_s}})},
        {u"SearchSupplier"_s, table<SearchSupplier>({{u"suppliers.json"_s, u"items[]"_s}})},
        {u"SearchItem"_s, table<SearchItem>({{u"inventory-items.json"_s, u"items[]"_s}},
                                            {QJsonObject{{"id", "itm-9"}, {"nameKk", "Кілегей"}}})},
        {u"Branch"_s, table<Branch>({{u"restaurants.json"_s, u"items[]"_s}})},
        {u"City"_s, table<City>({{u"cities.json"_s, u"items[]"_s}}, {QJsonObject{{"id", 5}, {"name", 12}}})},
        {u"DataPolicy"_s, table<DataPolicy>({{u"me/data-policy.json"_s, u""_s}})},
        {u"NavView"_s, table<NavView>({{u"me/view-settings.json"_s, u"nav"_s},
                                       {u"me/view-settings.json"_s, u"roleDefaults[]"_s},
                                       {u"roles/role-cashier/nav-default.json"_s, u""_s}})},
        {u"PinnedWindow"_s,
         table<PinnedWindow>({}, {QJsonObject{{"id", "w1"},
                                              {"kind", "PROBLEM"},
                                              {"ref", QJsonObject{{"id", "p7"}}},
                                              {"box", QJsonObject{{"x", 0.5}, {"y", 0.25}, {"w", 0.5}, {"h", 0.75}}},
                                              {"minimized", true},
                                              {"pinnedAt", "2026-03-02T09:00:00Z"}},
                                  QJsonObject{{"kind", "SUPPLIERS"}, {"minimized", false}}})},
        {u"PinnedWindowBox"_s,
         table<PinnedWindowBox>({}, {QJsonObject{{"x", 0.1}, {"y", 0}, {"w", 0.4}, {"h", 1}}, QJsonObject{{"x", "0.5"}}})},
        {u"NotificationSettings"_s, table<NotificationSettings>({{u"me/notification-settings.json"_s, u""_s},
                                                                 {u"me/notification-settings.post.json"_s, u"answer"_s}})},
        {u"NotificationKind"_s,
         table<NotificationSettings::Kind>({{u"me/notification-settings.json"_s, u"kinds[]"_s}})},
        {u"NotificationChannel"_s,
         table<NotificationSettings::Channel>({{u"me/notification-settings.json"_s, u"channels[]"_s}})},
        {u"NotificationBranch"_s,
         table<NotificationSettings::Branch>({{u"me/notification-settings.json"_s, u"restaurants[]"_s}})},
        {u"Onboarding"_s,
         table<Onboarding>({{u"onboarding.json"_s, u""_s}},
                           {QJsonObject{{"due", true},
                                        {"step", "zones"},
                                        {"template", "SUSHI"},
                                        {"network", QJsonObject{{"name", "Дом"}, {"nameKk", "Үй"}, {"timezone", "Asia/Aqtobe"}}},
                                        {"ownDelivery", false},
                                        {"counts", QJsonObject{{"products", 3}, {"guests", "5"}}},
                                        {"guestCodeChannels", QJsonArray{"SMS", 7}}}})},
        {u"PlaceTemplate"_s, table<PlaceTemplate>({{u"onboarding/templates.json"_s, u"items[]"_s}})},
        {u"TemplateItem"_s, table<TemplateItem>({{u"onboarding/templates.json"_s, u"items[].items[]"_s}})},
        // What waits for the user.
        {u"Decisions"_s, table<Decisions>({{u"me/decisions.json"_s, u""_s}, {u"auth/manager/decisions.json"_s, u""_s}})},
        {u"DecisionProblem"_s, table<DecisionProblem>({{u"me/decisions.json"_s, u"problems.items[]"_s}},
                                                      {QJsonObject{{"id", "p9"}, {"ownerName", "Айгерим"}}})},
        {u"DecisionPayroll"_s, table<DecisionPayroll>({{u"me/decisions.json"_s, u"payroll.items[]"_s}})},
        {u"DecisionRecipe"_s, table<DecisionRecipe>({{u"me/decisions.json"_s, u"recipes.items[]"_s}},
                                                    {QJsonObject{{"versionId", "rv-2"},
                                                                 {"changeReason", "Новый поставщик"},
                                                                 {"costDeltaPct", 12.5}}})},
        {u"DecisionTransfer"_s, table<DecisionTransfer>({{u"me/decisions.json"_s, u"courierTransfers.items[]"_s}})},
        {u"DecisionChat"_s, table<DecisionChat>({{u"me/decisions.json"_s, u"chats.items[]"_s}})},
        {u"DecisionReview"_s, table<DecisionReview>({{u"me/decisions.json"_s, u"reviews.items[]"_s}})},
        {u"DecisionDocument"_s, table<DecisionDocument>({{u"me/decisions.json"_s, u"stockDrafts.items[]"_s},
                                                        {u"me/decisions.json"_s, u"sent.items[]"_s}})},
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
        // New branches and opening hours.
        {u"BranchCopyPreview"_s, table<BranchCopyPreview>({{u"restaurants/r-abay/copy-preview.json"_s, u""_s},
                                                          {u"restaurants/r-dostyk/copy-preview.json"_s, u""_s}})},
        {u"BranchCopyPerson"_s,
         table<BranchCopyPerson>({{u"restaurants/r-abay/copy-preview.json"_s, u"people[]"_s}})},
        {u"BranchCopyCounts"_s,
         table<BranchCopyCounts>({{u"restaurants/r-abay/copy-preview.json"_s, u"counts"_s}})},
        {u"AddressHint"_s, table<AddressHint>({{u"geo/suggest.json"_s, u"items[]"_s}})},
        {u"CreatedBranch"_s, table<CreatedBranch>({{u"restaurants/copy.post.json"_s, u"answer"_s}},
                                                  {QJsonObject{{"id", "r-new"}, {"name", "Абая 52"}}})},
        {u"BranchHours"_s, table<BranchHours>({{u"restaurants/r-abay/hours.json"_s, u""_s},
                                              {u"restaurants/r-mangilik/hours.json"_s, u""_s}})},
        {u"HoursWeekday"_s, table<HoursWeekday>({{u"restaurants/r-abay/hours.json"_s, u"week[]"_s}})},
        {u"HoursSpecialDay"_s, table<HoursSpecialDay>({{u"restaurants/r-abay/hours.json"_s, u"specialDays[]"_s}})},
        // The network's rules.
        {u"NetworkRule"_s, table<NetworkRule>({{u"network-rules.json"_s, u"items[]"_s}})},
        {u"RuleOption"_s, table<RuleOption>({{u"network-rules.json"_s, u"items[].options[]"_s}})},
        {u"ScheduledRuleChange"_s, table<ScheduledRuleChange>({{u"network-rules.json"_s, u"items[].scheduled[]"_s}})},
        {u"RuleHistoryEntry"_s,
         table<RuleHistoryEntry>({{u"network-rules/money.delivery_fee/history.json"_s, u"items[]"_s},
                                  {u"network-rules/_any/history.json"_s, u"items[]"_s}})},
        // Integrations: aggregators, their events, mappings and orders, partner sites and the hub.
        {u"Integration"_s, table<Integration>({{u"integrations.json"_s, u"items[]"_s}})},
        {u"IntegrationHealth"_s, table<IntegrationHealth>({{u"integrations.json"_s, u"items[].health"_s}})},
        {u"IntegrationVenue"_s, table<IntegrationVenue>({{u"integrations.json"_s, u"items[].venues[]"_s}})},
        {u"IntegrationEvent"_s, table<IntegrationEvent>({{u"integration-events.json"_s, u"items[]"_s}})},
        {u"IntegrationMapping"_s, table<IntegrationMapping>({{u"integrations/int-glovo/mappings.json"_s, u"items[]"_s},
                                                            {u"integrations/int-wolt/mappings.json"_s, u"items[]"_s},
                                                            {u"integrations/_any/mappings.json"_s, u"items[]"_s}})},
        {u"ExternalOrder"_s, table<ExternalOrder>({{u"external-orders.json"_s, u"items[]"_s}})},
        {u"ExternalOrderLine"_s, table<ExternalOrderLine>({{u"external-orders.json"_s, u"items[].lines[]"_s}})},
        {u"PartnerConnection"_s, table<PartnerConnection>({{u"partner-connections.json"_s, u"items[]"_s},
                                                          {u"hub-connections.json"_s, u"items[]"_s}})},
        {u"PartnerKey"_s, table<PartnerKey>({{u"partner-connections.json"_s, u"items[].keys[]"_s}})},
        {u"HubHealth"_s, table<HubHealth>({{u"hub-connections.json"_s, u"items[].health"_s}})},
        {u"HubSettings"_s, table<HubSettings>({{u"hub-connections.json"_s, u"items[]"_s}})},
        {u"HubBranch"_s, table<HubBranch>({{u"hub-connections.json"_s, u"items[].restaurants[]"_s}})},
        // The data import and the guest import.
        {u"ImportPreview"_s,
         table<ImportPreview>({}, {answered({u"imports/preview.post.json"_s, u"answer"_s},
                                            {{"kind", "ITEMS"}, {"sheet", 1}})})},
        {u"ImportRow"_s, table<ImportRow>({{u"imports/preview.post.json"_s, u"answer.rows[]"_s}})},
        {u"ImportSection"_s, table<ImportSection>({{u"imports/preview.post.json"_s, u"answer.sections[]"_s}})},
        {u"ImportSpecialRow"_s,
         table<ImportSpecialRow>({{u"imports/preview.post.json"_s, u"answer.manual[]"_s},
                                  {u"imports/preview.post.json"_s, u"answer.aggregatorCopies[]"_s}})},
        {u"ImportChefCheck"_s, table<ImportChefCheck>({{u"imports/preview.post.json"_s, u"answer.chefChecks[]"_s}})},
        {u"ImportCopySuffixOffer"_s,
         table<ImportCopySuffixOffer>({{u"imports/preview.post.json"_s, u"answer.offers.copySuffix"_s}})},
        {u"ImportResult"_s,
         table<ImportResult>({{u"imports.post.json"_s, u"answer"_s}},
                             {QJsonObject{{"documents", QJsonArray{QJsonObject{{"id", "doc-1"},
                                                                               {"docNo", "ОС-12"},
                                                                               {"warehouse", "Кухня"},
                                                                               {"lines", 14}}}}}})},
        {u"ImportDocument"_s, table<ImportDocument>({}, {QJsonObject{{"id", "doc-1"},
                                                                     {"docNo", "ОС-12"},
                                                                     {"warehouse", "Кухня"},
                                                                     {"lines", 14}}})},
        {u"GuestImportPreview"_s, table<GuestImportPreview>({{u"guest-imports/preview.post.json"_s, u"answer"_s}})},
        {u"GuestImportColumn"_s,
         table<GuestImportColumn>({{u"guest-imports/preview.post.json"_s, u"answer.header.columns[]"_s}})},
        {u"GuestImportField"_s, table<GuestImportField>({{u"guest-imports/preview.post.json"_s, u"answer.fields[]"_s},
                                                        {u"imports/preview.post.json"_s, u"answer.fields[]"_s}})},
        {u"GuestImportIgnored"_s,
         table<GuestImportIgnored>({{u"guest-imports/preview.post.json"_s, u"answer.ignoredColumns[]"_s}})},
        {u"GuestImportRow"_s, table<GuestImportRow>({{u"guest-imports/preview.post.json"_s, u"answer.rows[]"_s}})},
        // Receipt templates and their previews.
        {u"ReceiptTemplateAnswer"_s, table<ReceiptTemplateAnswer>({{u"receipt-templates/*.json"_s, u""_s},
                                                                   {u"receipt-templates/*.post.json"_s, u"answer"_s}})},
        {u"ReceiptBlock"_s, table<ReceiptBlock>({{u"receipt-templates/*.json"_s, u"template.blocks[]"_s}},
                                                {QJsonObject{{"type", "TEXT"}, {"text", "Спасибо"}, {"textKk", "Рақмет"}}})},
        {u"ReceiptItemDetail"_s,
         table<ReceiptItemDetail>({{u"receipt-templates/*.json"_s, u"template.blocks[].details[]"_s}})},
        {u"ReceiptPreview"_s, table<ReceiptPreview>({{u"receipt-templates/RECEIPT/preview.post.json"_s, u"answer"_s},
                                                     {u"receipt-templates/KITCHEN/preview.post.json"_s, u"answer"_s}},
                                                    {QJsonObject{{"seller", QJsonObject{{"bin", "123456789012"}}}}})},
        {u"ReceiptPrintLine"_s,
         table<ReceiptPrintLine>({{u"receipt-templates/RECEIPT/preview.post.json"_s, u"answer.lines[]"_s}})},
        {u"ReceiptDevice"_s, table<ReceiptDevice>({{u"production-stations.json"_s, u"items[]"_s},
                                                   {u"printers.json"_s, u"items[]"_s}})},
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
        // The delivery map, its zones and zone files.
        {u"DeliveryMap"_s,
         table<DeliveryMap>({{u"restaurants/r-abay/delivery-map.json"_s, u""_s},
                             {u"restaurants/r-dostyk/delivery-map.json"_s, u""_s}},
                            {answered({u"restaurants/r-mangilik/delivery-map.json"_s, u""_s},
                                      {{"view", QJsonObject{{"lat", 51.13}, {"lng", 71.43}}}})})},
        {u"Zone"_s, table<Zone>({{u"restaurants/r-abay/delivery-map.json"_s, u"zones[]"_s},
                                 {u"restaurants/r-dostyk/delivery-map.json"_s, u"zones[]"_s}},
                                {QJsonObject{{"id", "z9"},
                                             {"code", "Z9"},
                                             {"name", "Левый берег"},
                                             {"fee", "900.00"},
                                             {"promisedMinutes", 50},
                                             {"cityId", "c-astana"}}})},
        {u"ZoneArea"_s, table<ZoneArea>({{u"restaurants/r-abay/delivery-map.json"_s, u"areas[]"_s}})},
        {u"GeoPoint"_s, table<GeoPoint>({{u"restaurants/r-abay/delivery-map.json"_s, u"center"_s}})},
        {u"ParsedZoneFile"_s,
         table<ParsedZoneFile>({{u"restaurants/_any/delivery-map/parse.post.json"_s, u"answer"_s},
                                {u"restaurants/r-dostyk/delivery-map/parse.post.json"_s, u"answer"_s}})},
        {u"ParsedPolygon"_s,
         table<ParsedPolygon>({{u"restaurants/_any/delivery-map/parse.post.json"_s, u"answer.items[]"_s}})},
        {u"ProposedZone"_s,
         table<ProposedZone>({{u"restaurants/_any/delivery-map/parse.post.json"_s, u"answer.items[].newZone"_s}})},
        {u"DoorPayments"_s, table<DoorPayments>({{u"couriers/u-courier-erlan/door-payments.json"_s, u""_s},
                                                 {u"couriers/u-courier-aset/door-payments.json"_s, u""_s},
                                                 {u"couriers/_any/door-payments.json"_s, u""_s}})},
        {u"DoorPayment"_s, table<DoorPayment>({{u"couriers/u-courier-erlan/door-payments.json"_s, u"items[]"_s},
                                                 {u"couriers/u-courier-aset/door-payments.json"_s, u"items[]"_s},
                                                 {u"couriers/_any/door-payments.json"_s, u"items[]"_s}})},
        {u"DoorTotal"_s, table<DoorTotal>({{u"couriers/u-courier-erlan/door-payments.json"_s, u"totals[]"_s},
                                                 {u"couriers/u-courier-aset/door-payments.json"_s, u"totals[]"_s},
                                                 {u"couriers/_any/door-payments.json"_s, u"totals[]"_s}})},
        {u"CollectedPayment"_s, table<CollectedPayment>({{u"orders.json"_s, u"items[].payments[]"_s}})},
        // Orders.
        {u"OrderHistory"_s, table<OrderHistory>({{u"orders/_any/history.json"_s, u""_s}})},
        {u"OrderHistoryEvent"_s, table<OrderHistoryEvent>({{u"orders/_any/history.json"_s, u"items[]"_s}})},
        {u"OrderHistoryItem"_s, table<OrderHistoryItem>({{u"orders/_any/history.json"_s, u"items[].item"_s}})},
        {u"OrderHistoryState"_s, table<OrderHistoryState>({{u"orders/_any/history.json"_s, u"items[].before"_s},
                                                          {u"orders/_any/history.json"_s, u"items[].after"_s}})},
        {u"OrderHistoryDetails"_s,
         table<OrderHistoryDetails>({{u"orders/_any/history.json"_s, u"items[].details"_s}})},
        {u"OrderReason"_s, table<OrderReason>({{u"cancel-reasons.json"_s, u"items[]"_s},
                                              {u"delivery-reasons.json"_s, u"items[]"_s}})},
        {u"OrderUnitEconomics"_s, table<OrderUnitEconomics>({{u"orders/ord-1/unit-economics.json"_s, u""_s},
                                                            {u"orders/ord-2/unit-economics.json"_s, u""_s}})},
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
        // Money: accounts, transactions, the dashboard and the accountant's day.
        {u"MoneyAccount"_s, table<MoneyAccount>({{u"money-dashboard*.json"_s, u"accounts[]"_s},
                                                 {u"financial-accounts.json"_s, u"items[]"_s}})},
        {u"PettyCashHolder"_s,
         table<PettyCashHolder>({{u"restaurants/r-abay/till-employees.json"_s, u"items[]"_s}})},
        {u"MoneyTransaction"_s,
         table<MoneyTransaction>({{u"financial-transactions.json"_s, u"items[]"_s}},
                                 {QJsonObject{{"id", "ft-9"},
                                              {"type", "EXPENSE"},
                                              {"status", "PENDING"},
                                              {"amount", "12000"},
                                              {"restaurantName", "Абая 52"},
                                              {"description", "Аренда за декабрь"},
                                              {"reversalOf", "ft-8"},
                                              {"orderId", 130}}})},
        {u"MoneyTransactionSnapshot"_s,
         table<MoneyTransactionSnapshot>(
             {{u"financial-transactions/ftx-exp-rent/revisions.json"_s, u"items[].before"_s},
              {u"financial-transactions/ftx-exp-rent/revisions.json"_s, u"items[].after"_s}})},
        // A lone snapshot reads as none (a change shows only between two), so the sample has both.
        {u"MoneyRevision"_s,
         table<MoneyRevision>(
             {}, {QJsonObject{{"revisionNo", 2},
                              {"action", "SAVE"},
                              {"versionId", "ftx-exp-rent"},
                              {"createdAt", "2026-12-28T21:00:00"},
                              {"actorName", "Айгерим"},
                              {"reason", "Сумма по договору"},
                              {"before", QJsonObject{{"amount", "150000"}}},
                              {"after", QJsonObject{{"amount", "180000"}}}}})},
        {u"MoneyRevisionHistory"_s,
         table<MoneyRevisionHistory>({{u"financial-transactions/ftx-exp-rent/revisions.json"_s, u""_s}})},
        {u"MoneyCategory"_s, table<MoneyCategory>({{u"management-categories.json"_s, u"items[]"_s}})},
        {u"AccountCount"_s, table<AccountCount>({{u"financial-accounts/_any/counts.json"_s, u"items[]"_s}})},
        {u"AccountTillCheck"_s, table<AccountTillCheck>({{u"till-payment-checks.json"_s, u"items[]"_s}})},
        {u"AccountTillCheck::Allocation"_s,
         table<AccountTillCheck::Allocation>({{u"till-payment-checks.json"_s, u"items[].allocations[]"_s}})},
        {u"AccountEntry"_s, table<AccountEntry>({{u"financial-accounts/_any/entries.json"_s, u"items[]"_s}})},
        {u"RegisterRef"_s, table<RegisterRef>({{u"financial-accounts/_any/register.json"_s, u"lines[].source"_s},
                                               {u"financial-accounts/_any/register.json"_s,
                                                u"lines[].counterparty"_s}})},
        {u"RegisterChange"_s,
         table<RegisterChange>({{u"financial-accounts/_any/register.json"_s, u"lines[].changed"_s}})},
        {u"AccountRegisterLine"_s,
         table<AccountRegisterLine>({{u"financial-accounts/_any/register.json"_s, u"lines[]"_s}})},
        {u"AccountRegister"_s, table<AccountRegister>({{u"financial-accounts/_any/register.json"_s, u""_s}})},
        {u"Posting"_s, table<Posting>({{u"financial-transactions/_any/postings.json"_s, u"items[]"_s}})},
        {u"SimilarFinanceName"_s, table<SimilarFinanceName>({}, {QJsonObject{{"name", "Аренда"}}})},
        {u"MoneyInTransit"_s, table<MoneyInTransit>({{u"money-dashboard*.json"_s, u"inTransit[]"_s}})},
        {u"MoneyDashboard"_s, table<MoneyDashboard>({{u"money-dashboard*.json"_s, u""_s}})},
        {u"AccountantCase"_s, table<AccountantCase>({{u"accountant-day.json"_s, u"counters[].items[]"_s}})},
        {u"AccountantCounter"_s, table<AccountantCounter>({{u"accountant-day.json"_s, u"counters[]"_s}})},
        {u"AccountantDay"_s, table<AccountantDay>({{u"accountant-day.json"_s, u""_s}})},
        {u"ArrivalDay"_s, table<ArrivalDay>({{u"financial-accounts/_any/arrivals.json"_s, u"days[]"_s}})},
        {u"AccountArrivals"_s, table<AccountArrivals>({{u"financial-accounts/_any/arrivals.json"_s, u""_s}})},
        {u"FinanceWindowRef"_s,
         table<FinanceWindowRef>(
             {}, {QJsonObject{{"ids", QJsonArray{"ts-1001", "ts-1002"}}, {"shifts", "2"}},
                  QJsonObject{{"id", "ord-9"}, {"number", 130}},
                  QJsonObject{{"account", QJsonObject{{"id", "fa-1"}, {"name", "Касса"}}},
                              {"from", "2026-12-01T00:00:00.000+05:00"},
                              {"to", "2026-12-31T00:00:00.000+05:00"}}})},
        // Money: the cash book, cash operations and their types, the day's expenses.
        {u"CashBook"_s, table<CashBook>({{u"restaurants/r-abay/cash-book.json"_s, u""_s},
                                         {u"restaurants/r-dostyk/cash-book.json"_s, u""_s}})},
        {u"CashBookDay"_s, table<CashBookDay>({{u"restaurants/r-abay/cash-book.json"_s, u"days[]"_s}})},
        {u"CashBookLine"_s, table<CashBookLine>({{u"restaurants/r-abay/cash-book.json"_s, u"days[].lines[]"_s}})},
        {u"CashBookSource"_s,
         table<CashBookSource>({{u"restaurants/r-abay/cash-book.json"_s, u"days[].lines[].source"_s}})},
        {u"CashOperation"_s, table<CashOperation>({{u"cash-operations.json"_s, u"items[]"_s}},
                                                  {QJsonObject{{"id", "co-9"}, {"accountDisplayName", "Касса 1"}}})},
        {u"CashOperationPlace"_s, table<CashOperationPlace>({{u"cash-operations.json"_s, u"items[]"_s}})},
        {u"CashOperationCheck"_s,
         table<CashOperationCheck>({{u"cash-operations.json"_s, u"items[].checks[]"_s},
                                    {u"cash-operations/_any/checks.post.json"_s, u"answer.checks[]"_s}})},
        {u"CashOperationPhoto"_s, table<CashOperationPhoto>({{u"cash-operations.json"_s, u"items[].photos[]"_s}})},
        {u"CashCategoryChange"_s,
         table<CashCategoryChange>({{u"cash-operations.json"_s, u"items[].categoryChange"_s}})},
        {u"CashOperationShift"_s, table<CashOperationShift>({{u"cash-operations.json"_s, u"items[].tillSession"_s}},
                                                            {QJsonObject{{"id", "ts-1001"}, {"number", 12}}})},
        {u"CashOperationType"_s, table<CashOperationType>({{u"cash-operation-types.json"_s, u"items[]"_s}})},
        {u"CashOrder"_s, table<CashOrder>({{u"cash-operations/cj-abay-1/cash-order.json"_s, u""_s},
                                           {u"cash-operations/cj-abay-2/cash-order.json"_s, u""_s},
                                           {u"cash-operations/cj-abay-3/cash-order.json"_s, u""_s},
                                           {u"cash-operations/cj-abay-4/cash-order.json"_s, u""_s}})},
        {u"CashTypeChangeList"_s,
         table<CashTypeChangeList>({{u"cash-operation-types/category-changes.json"_s, u""_s}})},
        {u"CashTypeChange"_s,
         table<CashTypeChange>({{u"cash-operation-types/category-changes.json"_s, u"items[]"_s}})},
        {u"CashTypeCategoryCount"_s,
         table<CashTypeCategoryCount>({{u"cash-operation-types/category-changes.json"_s, u"items[].categories[]"_s}})},
        {u"CashTypeSuggestion"_s,
         table<CashTypeSuggestion>({{u"cash-operation-types/category-changes.json"_s, u"items[].suggestion"_s}})},
        {u"DailyExpense"_s, table<DailyExpense>({{u"cash-operations.json"_s, u"items[]"_s}},
                                                {QJsonObject{{"kind", "EXPENSE"}, {"id", "ft-9"}, {"reason", "Ремонт"}}})},
        // Money: bank statements, reconciliations and settlements.
        {u"BankStatement"_s, table<BankStatement>({{u"bank-statements.json"_s, u"items[]"_s}})},
        {u"StatementLine"_s, table<StatementLine>({{u"bank-statements.json"_s, u"items[].items[]"_s}})},
        {u"StatementEntry"_s, table<StatementEntry>({{u"bank-statements.json"_s, u"items[].items[].transaction"_s},
                                                     {u"bank-statements.json"_s, u"items[].registerOnly[]"_s}})},
        {u"StatementHint"_s, table<StatementHint>({{u"bank-statements.json"_s, u"items[].items[].hints[]"_s}})},
        {u"StatementFormats"_s, table<StatementFormats>({{u"bank-statement-formats.json"_s, u""_s}})},
        {u"StatementFormatRecord"_s,
         table<StatementFormatRecord>({{u"bank-statement-formats.json"_s, u"items[]"_s}})},
        {u"StatementFormatTable"_s,
         table<StatementFormatTable>({{u"bank-statement-formats.json"_s, u"items[].table"_s}})},
        {u"Reconciliation"_s, table<Reconciliation>({{u"reconciliations.json"_s, u"items[]"_s}})},
        {u"ReconciliationAccountLine"_s,
         table<ReconciliationAccountLine>({{u"reconciliations.json"_s, u"items[].lines[]"_s}})},
        {u"ReconciliationAccount"_s,
         table<ReconciliationAccount>({{u"reconciliations.json"_s, u"items[].lines[].account"_s}})},
        {u"VarianceInvestigation"_s,
         table<VarianceInvestigation>(
             {{u"reconciliations/_any/lines/rl-rc-abay-1-1/operations.json"_s, u""_s},
              {u"reconciliations/_any/lines/rl-rc-company-2-2/operations.json"_s, u""_s},
              {u"reconciliations/_any/lines/rl-rc-dostyk-2-1/operations.json"_s, u""_s}})},
        {u"InvestigatedOperation"_s,
         table<InvestigatedOperation>({{u"reconciliations/_any/lines/rl-rc-dostyk-2-1/operations.json"_s,
                                        u"operations[]"_s},
                                       {u"reconciliations/_any/lines/rl-rc-dostyk-2-1/operations.json"_s,
                                        u"late[]"_s}})},
        {u"CourierCashAtCut"_s,
         table<CourierCashAtCut>(
             {{u"reconciliations/_any/lines/rl-rc-dostyk-2-1/operations.json"_s, u"courierCash[]"_s}})},
        {u"PendingExpense"_s, table<PendingExpense>({}, {QJsonObject{{"amount", "4500"}, {"categoryName", "Хозтовары"}}})},
        {u"Settlements"_s, table<Settlements>({{u"employee-settlements.json"_s, u""_s}})},
        {u"SettlementFigures"_s, table<SettlementFigures>({{u"employee-settlements.json"_s, u"totals"_s}})},
        {u"SettlementLine"_s, table<SettlementLine>({{u"employee-settlements.json"_s, u"items[]"_s}})},
        {u"EmployeeSettlement"_s, table<EmployeeSettlement>({{u"employee-settlements/*.json"_s, u""_s}})},
        {u"SettlementRow"_s, table<SettlementRow>({{u"employee-settlements/*.json"_s, u"rows[]"_s}})},
        // Money: budget, cash flow, profit and loss, the payment calendar, closing periods.
        {u"BudgetVersion"_s, table<BudgetVersion>({{u"budget-versions.json"_s, u"items[]"_s}})},
        {u"BudgetGrid"_s, table<BudgetGrid>({{u"budget.json"_s, u""_s}})},
        {u"BudgetRow"_s, table<BudgetRow>({{u"budget.json"_s, u"rows[]"_s}})},
        {u"BudgetCell"_s, table<BudgetCell>({{u"budget.json"_s, u"rows[].months[]"_s}})},
        {u"CashflowReport"_s, table<CashflowReport>({{u"cashflow.json"_s, u""_s}})},
        {u"CashflowPeriod"_s, table<CashflowPeriod>({{u"cashflow.json"_s, u"periods[]"_s}})},
        {u"CashflowLine"_s, table<CashflowLine>({{u"cashflow.json"_s, u"lines[]"_s}})},
        {u"CashflowDrill"_s, table<CashflowDrill>({{u"cashflow/drill-down.json"_s, u""_s}})},
        {u"CashflowOperation"_s, table<CashflowOperation>({{u"cashflow/drill-down.json"_s, u"items[]"_s}})},
        {u"PnlStatement"_s, table<PnlStatement>({{u"pnl.json"_s, u""_s}})},
        {u"PnlLine"_s, table<PnlLine>({{u"pnl.json"_s, u"lines[]"_s}})},
        {u"PnlKpi"_s, table<PnlKpi>({{u"pnl.json"_s, u"kpi"_s}})},
        {u"PnlMissing"_s, table<PnlMissing>({{u"pnl.json"_s, u"missing[]"_s}})},
        {u"PnlBranchFigures"_s, table<PnlBranchFigures>({{u"pnl/branches.json"_s, u""_s}})},
        {u"PnlBranch"_s, table<PnlBranch>({{u"pnl/branches.json"_s, u"branches[]"_s}})},
        {u"PnlDishes"_s, table<PnlDishes>({{u"pnl/breakdown.json"_s, u""_s}})},
        {u"PnlDish"_s, table<PnlDish>({{u"pnl/breakdown.json"_s, u"rows[]"_s}})},
        {u"PnlDrillAnswer"_s, table<PnlDrillAnswer>({{u"pnl/drill-down.json"_s, u""_s}},
                                                    {QJsonObject{{"count", 746}, {"total", "1250000"}}})},
        {u"PnlOperation"_s, table<PnlOperation>({{u"pnl/drill-down.json"_s, u"items[]"_s}})},
        {u"CashForecast"_s, table<CashForecast>({{u"cash-forecast*.json"_s, u""_s},
                                                 {u"cash-forecast/what-if.post.json"_s, u"answer"_s}})},
        {u"CashHorizon"_s, table<CashHorizon>({{u"cash-forecast/what-if.post.json"_s, u"answer.horizons[]"_s}})},
        {u"CashGap"_s, table<CashGap>({{u"cash-forecast.r-abay.json"_s, u"gap"_s}})},
        {u"PaymentCalendar"_s, table<PaymentCalendar>({{u"payment-calendar.json"_s, u""_s}})},
        {u"CalendarBucket"_s, table<CalendarBucket>({{u"payment-calendar.json"_s, u"buckets[]"_s}})},
        {u"CalendarItem"_s, table<CalendarItem>({{u"payment-calendar.json"_s, u"buckets[].items[]"_s}})},
        {u"CalendarOverdue"_s, table<CalendarOverdue>({{u"payment-calendar.json"_s, u"overdue[]"_s}})},
        {u"PaymentObligation"_s, table<PaymentObligation>({{u"payment-obligations.json"_s, u"items[]"_s}})},
        {u"ExpectedReceipt"_s, table<ExpectedReceipt>({{u"expected-receipts.json"_s, u"items[]"_s}})},
        {u"SupplierInvoiceToPay"_s, table<SupplierInvoiceToPay>({{u"supplier-invoices.json"_s, u"items[]"_s}})},
        {u"PurchaseOrderToPay"_s, table<PurchaseOrderToPay>({{u"purchase-orders.json"_s, u"items[]"_s}})},
        {u"WhatIfScenario"_s,
         table<WhatIfScenario>(
             {}, {QJsonObject{{"name", "Задержка"},
                              {"delayReceipts", QJsonArray{QJsonObject{{"id", "er-1"}, {"days", 5}}}},
                              {"moveObligations", QJsonArray{}},
                              {"receiptsChangePct", "-10"},
                              {"extraOutflows", QJsonArray{QJsonObject{
                                                    {"date", "2027-01-15"}, {"amount", "50000"}, {"title", "Ремонт"}}}}}})},
        {u"PeriodChecks"_s, table<PeriodChecks>({{u"financial-periods/2026-08/checks.json"_s, u""_s},
                                                 {u"financial-periods/2026-09/checks.json"_s, u""_s},
                                                 {u"financial-periods/2026-10/checks.json"_s, u""_s}})},
        {u"PeriodCheck"_s, table<PeriodCheck>({{u"financial-periods/_any/checks.json"_s, u"checks[]"_s}})},
        {u"FinancialPeriodRow"_s, table<FinancialPeriodRow>({{u"financial-periods.json"_s, u"items[]"_s}})},
        {u"FinancialWeekRow"_s, table<FinancialWeekRow>({{u"financial-weeks.json"_s, u"items[]"_s}})},
        {u"ClosePeriodUnit"_s, table<ClosePeriodUnit>({{u"close-periods.json"_s, u"items[]"_s}})},
        // Money: employees' debts and payroll.
        {u"EmployeeDebtList"_s, table<EmployeeDebtList>({{u"employee-debts.json"_s, u""_s}})},
        {u"EmployeeDebtEntry"_s, table<EmployeeDebtEntry>({{u"employee-debts.json"_s, u"items[]"_s}})},
        {u"EmployeeDebtTotals"_s, table<EmployeeDebtTotals>({{u"employee-debts.json"_s, u"totals"_s}})},
        {u"EmployeeDebtOperations"_s,
         table<EmployeeDebtOperations>({{u"employee-debts/e-saule/operations.json"_s, u""_s},
                                        {u"employee-debts/e-madina/operations.json"_s, u""_s}})},
        {u"EmployeeDebtOperation"_s,
         table<EmployeeDebtOperation>({{u"employee-debts/e-saule/operations.json"_s, u"items[]"_s},
                                       {u"employee-debts/e-madina/operations.json"_s, u"items[]"_s}})},
        {u"TillSurplusList"_s, table<TillSurplusList>({{u"till-surpluses.json"_s, u""_s}})},
        {u"TillSurplus"_s, table<TillSurplus>({{u"till-surpluses.json"_s, u"items[]"_s}})},
        {u"RecordedEmployeeDebt"_s, table<RecordedEmployeeDebt>({}, {QJsonObject{{"transactionId", "ft-9"}}})},
        {u"PayrollPeriod"_s, table<PayrollPeriod>({{u"payroll-periods.json"_s, u"items[]"_s}})},
        // The stand-in serves a period's detail as its list entry with the figures of its own file.
        {u"PayrollDetail"_s,
         table<PayrollDetail>(
             {{u"payroll-periods.json"_s, u"items[]"_s}},
             {QJsonObject{{"period", QJsonObject{{"id", "pp-9"}, {"name", "Зарплата"}}},
                          {"totals", QJsonObject{{"accrued", "420000"}, {"employees", 3}}},
                          {"labor", QJsonObject{{"pct", "28.5"}}},
                          {"warnings", QJsonArray{QJsonObject{{"code", "PROBLEM_SHIFTS"},
                                                              {"details", QJsonObject{{"shiftIds", QJsonArray{"sh-1"}}}}}}},
                          {"lines", QJsonArray{QJsonObject{{"id", "l-1"}, {"employeeId", "e-1"}}}}}})},
        {u"PayrollLine"_s, table<PayrollLine>({{u"payroll-periods/pp-*.json"_s, u"lines[]"_s}})},
        {u"PayrollTotals"_s, table<PayrollTotals>({{u"payroll-periods/pp-*.json"_s, u"totals"_s}})},
        {u"PayrollLaborCost"_s, table<PayrollLaborCost>({{u"payroll-periods/pp-*.json"_s, u"labor"_s}})},
        {u"PayrollGlance"_s, table<PayrollGlance>({{u"payroll-periods.post.json"_s, u"answer"_s}})},
        {u"PayrollWarning"_s, table<PayrollWarning>({{u"payroll-periods/pp-*.json"_s, u"warnings[]"_s}})},
        {u"PayrollLineDetail"_s, table<PayrollLineDetail>({{u"payroll-periods/pp-2026-02-1/lines/*.json"_s, u""_s}})},
        {u"PayrollComponent"_s,
         table<PayrollComponent>({{u"payroll-periods/pp-2026-02-1/lines/*.json"_s, u"components[]"_s},
                                  {u"payroll-periods/_any/lines/*.json"_s, u"components[]"_s}})},
        {u"PayrollOrder"_s,
         table<PayrollOrder>({{u"payroll-periods/pp-2026-02-1/lines/*.json"_s, u"components[].details.orders[]"_s}})},
        {u"PayrollSource"_s,
         table<PayrollSource>({{u"payroll-periods/pp-2026-02-1/lines/*.json"_s, u"components[].sources[]"_s}})},
        {u"PayrollWaiver"_s,
         table<PayrollWaiver>({{u"payroll-periods/pp-2026-02-1/lines/*.json"_s, u"components[].details.waived[]"_s}})},
        {u"PayrollShift"_s,
         table<PayrollShift>(
             {{u"payroll-periods/pp-2026-02-1/lines/*.json"_s, u"components[].details.shifts[]"_s},
              {u"payroll-periods/pp-2026-02-1/lines/*.json"_s, u"components[].details.earlyArrivals[]"_s}})},
        {u"PayrollReturn"_s,
         table<PayrollReturn>({{u"payroll-periods/pp-2026-02-1/lines/*.json"_s, u"components[].details.returns[]"_s}})},
        {u"PayrollTillSession"_s,
         table<PayrollTillSession>(
             {{u"payroll-periods/pp-2026-02-1/lines/*.json"_s, u"components[].details.sessions[]"_s}})},
        {u"PayrollBonusEvaluation"_s,
         table<PayrollBonusEvaluation>(
             {{u"payroll-periods/pp-2026-02-1/lines/*.json"_s, u"components[].details.evaluation"_s}})},
        {u"PayrollBonusCondition"_s,
         table<PayrollBonusCondition>({{u"payroll-periods/pp-2026-02-1/lines/*.json"_s,
                                        u"components[].details.evaluation.conditions.items[]"_s}})},
        {u"PayrollDayMark"_s,
         table<PayrollDayMark>({{u"payroll-periods/_any/lines/*.json"_s, u"components[].details.mark"_s}})},
        {u"PayrollLineAdjustment"_s,
         table<PayrollLineAdjustment>({{u"payroll-periods/pp-2026-02-1/lines/*.json"_s, u"adjustments[]"_s}})},
        {u"PayrollControl"_s, table<PayrollControl>({{u"payroll-periods/_any/control.json"_s, u""_s}})},
        {u"PayrollProblemShift"_s,
         table<PayrollProblemShift>({{u"payroll-periods/_any/control.json"_s, u"problemShifts[]"_s}})},
        {u"PayrollMissingRule"_s,
         table<PayrollMissingRule>({{u"payroll-periods/_any/control.json"_s, u"missingRules[]"_s}})},
        {u"PayrollMissingKpi"_s,
         table<PayrollMissingKpi>({{u"payroll-periods/_any/control.json"_s, u"missingKpi[]"_s}})},
        {u"PayrollChange"_s,
         table<PayrollChange>({{u"payroll-periods/_any/control.json"_s, u"changesAfterClose[]"_s}})},
        // Money: till shifts, their lists, approvals, receipts and the cash on cashiers.
        {u"TillShift"_s,
         table<TillShift>({{u"till-sessions.json"_s, u"items[]"_s}},
                          {QJsonObject{{"id", "ts-9"},
                                       {"status", "OPEN"},
                                       {"openingReason", "Размен не сдан"},
                                       {"openedByHandover", QJsonObject{{"id", "th-9"}, {"fromName", "Ерлан"}}}}})},
        {u"TillShiftReport"_s, table<TillShiftReport>({{u"till-sessions.json"_s, u"items[].report"_s}})},
        {u"TillTypeLine"_s, table<TillTypeLine>({{u"till-sessions.json"_s, u"items[].report.byType[]"_s}})},
        {u"TillTypeAccount"_s,
         table<TillTypeAccount>({{u"till-sessions.json"_s, u"items[].report.byType[].accounts[]"_s}})},
        {u"TillTypeCheck"_s, table<TillTypeCheck>({{u"till-sessions.json"_s, u"items[].checks[]"_s}})},
        {u"TillCheckAllocation"_s,
         table<TillCheckAllocation>({{u"till-sessions.json"_s, u"items[].checks[].allocations[]"_s}},
                                    {QJsonObject{{"transactionId", "ft-9"}, {"amount", "1500"}}})},
        {u"TillHandover"_s, table<TillHandover>({{u"till-sessions.json"_s, u"items[].closedByHandover"_s},
                                                 {u"till-sessions.json"_s, u"items[].openedByHandover"_s}})},
        {u"TillMixupHint"_s, table<TillMixupHint>({{u"till-sessions.json"_s, u"items[].mixupHints[]"_s}})},
        {u"TillCategoryLine"_s,
         table<TillCategoryLine>({{u"till-sessions.json"_s, u"items[].report.byCategory[]"_s}})},
        {u"TillCashLine"_s, table<TillCashLine>({{u"till-sessions.json"_s, u"items[].report.cashLines[]"_s}})},
        {u"TillPaymentCorrection"_s,
         table<TillPaymentCorrection>({{u"till-sessions.json"_s, u"items[].report.paymentCorrections[]"_s}})},
        {u"TillPaymentWay"_s,
         table<TillPaymentWay>({{u"till-sessions.json"_s, u"items[].report.paymentCorrections[].before[]"_s},
                                {u"till-sessions.json"_s, u"items[].report.paymentCorrections[].after[]"_s}})},
        {u"TillCashOperationGroup"_s,
         table<TillCashOperationGroup>({{u"till-sessions.json"_s, u"items[].report.cashOperations[]"_s}})},
        {u"TillOperation"_s, table<TillOperation>({{u"till-sessions/_any/operations.json"_s, u"items[]"_s}},
                                                  {QJsonObject{{"id", "op-9"}, {"payer", "ТОО «Арман»"}}})},
        {u"TillListedShift"_s, table<TillListedShift>({{u"till-sessions.json"_s, u"items[]"_s}})},
        {u"TillShiftTotals"_s, table<TillShiftTotals>({{u"till-sessions.json"_s, u"items[].totals"_s}})},
        {u"TillShiftSummary"_s, table<TillShiftSummary>({{u"till-sessions/summary.json"_s, u""_s}})},
        {u"TillPrintout"_s, table<TillPrintout>({{u"till-sessions/ts-1001/print.post.json"_s, u"answer"_s},
                                                 {u"till-sessions/_any/print.post.json"_s, u"answer"_s}})},
        {u"TillApprovalRequest"_s, table<TillApprovalRequest>({{u"approval-requests.json"_s, u"items[]"_s}})},
        {u"TillApprovalRequest::Payload"_s,
         table<TillApprovalRequest::Payload>({{u"approval-requests.json"_s, u"items[].payload"_s}})},
        {u"TillApprovalRefund"_s, table<TillApprovalRefund>({{u"approval-requests.json"_s, u"items[].refund"_s}})},
        {u"TillApprovalRefund::Payment"_s,
         table<TillApprovalRefund::Payment>({{u"approval-requests.json"_s, u"items[].refund.payments[]"_s}})},
        {u"TillApprovalMovement"_s,
         table<TillApprovalMovement>({{u"approval-requests.json"_s, u"items[].cashOperation"_s},
                                      {u"approval-requests.json"_s, u"items[].noRevenue"_s}})},
        {u"ApprovalPins"_s, table<ApprovalPins>({{u"restaurants/_any/approval-pins.json"_s, u""_s}})},
        {u"ApprovalPins::Paused"_s,
         table<ApprovalPins::Paused>({{u"restaurants/_any/approval-pins.json"_s, u"pausedCashiers[]"_s}})},
        {u"TillConsumption"_s, table<TillConsumption>({{u"till-sessions/consumption.json"_s, u""_s}})},
        {u"TillConsumptionRow"_s, table<TillConsumptionRow>({{u"till-sessions/consumption.json"_s, u"rows[]"_s}})},
        {u"TillConsumptionLines"_s,
         table<TillConsumptionLines>({{u"till-sessions/consumption/lines.json"_s, u""_s}})},
        {u"TillConsumptionLine"_s,
         table<TillConsumptionLine>({{u"till-sessions/consumption/lines.json"_s, u"lines[]"_s}})},
        {u"TillCustodyRow"_s, table<TillCustodyRow>({{u"till-custody.json"_s, u"items[]"_s}})},
        {u"TillCustodyEntry"_s,
         table<TillCustodyEntry>({{u"till-custody/entries.*.json"_s, u"items[]"_s}},
                                 {QJsonObject{{"id", "tce-9"}, {"restaurantId", "r-abay"}}})},
        {u"TillJournal"_s, table<TillJournal>({{u"till-sessions/journal.json"_s, u""_s}})},
        {u"TillJournalLine"_s, table<TillJournalLine>({{u"till-sessions/journal.json"_s, u"rows[]"_s}})},
        {u"TillReceiptsReport"_s,
         table<TillReceiptsReport>({{u"till-sessions/_any/receipts.json"_s, u""_s}},
                                   {QJsonObject{{"restaurantId", "r-abay"}, {"acceptedByName", "Айгерим"}}})},
        {u"TillReceiptSection"_s,
         table<TillReceiptSection>({{u"till-sessions/_any/receipts.json"_s, u"sections[]"_s}})},
        {u"TillReceipt"_s, table<TillReceipt>({{u"till-sessions/_any/receipts.json"_s, u"sections[].receipts[]"_s}})},
        {u"TillReceiptDiscount"_s,
         table<TillReceiptDiscount>(
             {{u"till-sessions/_any/receipts.json"_s, u"sections[].receipts[].discounts[]"_s}})},
        {u"TillReceiptRefund"_s,
         table<TillReceiptRefund>({{u"till-sessions/_any/receipts.json"_s, u"sections[].refunds[]"_s}})},
        {u"PaymentType"_s, table<PaymentType>({{u"payment-types.json"_s, u"items[]"_s}},
                                              {QJsonObject{{"id", "pt-9"}, {"displayName", "Kaspi QR"}}})},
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
        {u"StockDocument"_s,
         table<StockDocument>({{u"stock-documents.json"_s, u"items[]"_s},
                               {u"stock-documents/doc-rcpt-draft/post.post.json"_s, u"answer"_s}},
                              {QJsonObject{{"id", "doc-9"},
                                           {"createdAt", "2026-12-20T04:00:00Z"},
                                           {"destinationName", "Бар"},
                                           {"cancelReason", "Ошибка"},
                                           {"recosts", QJsonArray{QJsonObject{{"movementId", "mv-1"}}}}}})},
        {u"StockDocumentPage"_s, table<StockDocumentPage>({{u"stock-documents.json"_s, u""_s}},
                                                          {QJsonObject{{"items", QJsonArray{}}, {"nextCursor", "c2"}}})},
        {u"StockDocumentLine"_s,
         table<StockDocumentLine>({{u"stock-documents.json"_s, u"items[].lines[]"_s}},
                                  {QJsonObject{{"itemId", "itm-egg"}, {"comment", "Бой"}, {"costShare", "0.25"}}})},
        {u"StockDocumentSelection"_s,
         table<StockDocumentSelection>({{u"stock-documents.json"_s, u"items[].selections[]"_s}},
                                       {QJsonObject{{"id", 7},
                                                    {"kind", "ITEM"},
                                                    {"itemType", "RAW"},
                                                    {"itemId", "itm-egg"},
                                                    {"productVariantId", "v-plov-l"},
                                                    {"modifierId", "mod-1"}}})},
        {u"StockDocumentRecost"_s,
         table<StockDocumentRecost>({}, {QJsonObject{{"movementId", "mv-1"},
                                                     {"documentId", 42},
                                                     {"documentType", "RECEIPT"},
                                                     {"documentNo", 17},
                                                     {"amount", -120.5}}})},
        {u"StockDocumentMovement"_s,
         table<StockDocumentMovement>({{u"stock-documents.json"_s, u"items[].movements[]"_s}},
                                      {QJsonObject{{"id", "mv-2"}, {"type", "RECOST"}, {"recostOf", "mv-1"}}})},
        {u"StockRevision"_s, table<StockRevision>({{u"stock-documents/doc-wo-rev1/revisions.json"_s, u"items[]"_s},
                                                   {u"stock-documents/doc-wo-posted/revisions.json"_s, u"items[]"_s}})},
        {u"StockRevisionSnapshot"_s,
         table<StockRevisionSnapshot>({{u"stock-documents/doc-wo-rev1/revisions.json"_s, u"items[].after"_s}})},
        {u"StockRevisionLine"_s,
         table<StockRevisionSnapshot::Line>(
             {{u"stock-documents/doc-wo-rev1/revisions.json"_s, u"items[].after.lines[]"_s}})},
        {u"StockShortage"_s, table<StockShortage>({{u"stock-documents/doc-wo-draft/shortages.json"_s, u"items[]"_s}})},
        {u"StockDuplicateCandidate"_s,
         table<StockDuplicateCandidate>({{u"stock-documents/doc-rcpt-draft/post.post.json"_s,
                                          u"otherwise.body.error.details.candidates[]"_s}},
                                        {QJsonObject{{"documentId", "gr-4"}, {"path", "GOODS_RECEIPT"}}})},
        {u"StockTurnover"_s, table<StockTurnover>({{u"stock/reports/turnover.json"_s, u""_s}})},
        {u"TurnoverTotals"_s, table<TurnoverTotals>({{u"stock/reports/turnover.json"_s, u"totals"_s}})},
        {u"TurnoverRow"_s, table<TurnoverRow>({{u"stock/reports/turnover.json"_s, u"rows[]"_s}})},
        {u"StockFigure"_s, table<StockFigure>({{u"stock/reports/turnover.json"_s, u"rows[].opening"_s},
                                               {u"stock/reports/item-card.json"_s, u"closing"_s}})},
        {u"ItemCardReport"_s, table<ItemCardReport>({{u"stock/reports/item-card.json"_s, u""_s}})},
        {u"ItemCardMovement"_s, table<ItemCardMovement>({{u"stock/reports/item-card.json"_s, u"rows[]"_s}})},
        {u"StockBalances"_s, table<StockBalances>({{u"stock/balances*.json"_s, u""_s}})},
        {u"StockBalance"_s,
         table<StockBalance>({{u"stock/balances*.json"_s, u"items[]"_s}, {u"stock/balances*.json"_s, u"hidden[]"_s}})},
        {u"StockMinLevel"_s, table<StockMinLevel>({{u"warehouses/wh-abay-main/min-levels.json"_s, u"items[]"_s}})},
        {u"Warehouse"_s, table<Warehouse>({{u"warehouses.json"_s, u"items[]"_s}},
                                          {QJsonObject{{"id", "wh-9"}, {"name", "Цех"}, {"kind", "BRANCH"}}})},
        {u"ItemUsage"_s, table<ItemUsage>({{u"inventory-items/itm-flour/usage.json"_s, u""_s}})},
        {u"ItemUsageRecipe"_s,
         table<ItemUsageRecipe>({{u"inventory-items/itm-flour/usage.json"_s, u"recipes[]"_s}})},
        {u"ItemUsageVersion"_s,
         table<ItemUsageVersion>({{u"inventory-items/itm-flour/usage.json"_s, u"recipes[].versions[]"_s}})},
        {u"ItemReplacePreview"_s,
         table<ItemReplacePreview>({{u"inventory-items/itm-flour/replace-preview.post.json"_s, u"answer"_s}})},
        {u"ItemReplaceChange"_s,
         table<ItemReplaceChange>(
             {{u"inventory-items/itm-flour/replace-preview.post.json"_s, u"answer.changes[]"_s}})},
        {u"ItemReplaceResult"_s,
         table<ItemReplaceResult>({{u"inventory-items/itm-flour/replace.post.json"_s, u"answer"_s}})},
        {u"InventorySession"_s,
         table<InventorySession>({{u"inventory-sessions.json"_s, u"items[]"_s},
                                  {u"inventory-sessions/inv-counting/review.post.json"_s, u"answer"_s}},
                                 {QJsonObject{{"id", "inv-9"},
                                              {"version", 3},
                                              {"status", "CANCELLED"},
                                              {"approvedAt", "2026-12-21T05:00:00Z"},
                                              {"postedAt", "2026-12-21T06:00:00Z"},
                                              {"cancelReason", "Пересчёт"},
                                              {"notCountedReason", "Нет доступа"},
                                              {"adjustmentDocumentId", "doc-adj-1"}}})},
        {u"InventorySessionLine"_s,
         table<InventorySessionLine>({{u"inventory-sessions.json"_s, u"items[].lines[]"_s}},
                                     {QJsonObject{{"id", "ln-9"},
                                                  {"finalAttemptId", "a-9"},
                                                  {"notCounted", true},
                                                  {"finalReason", "Бой"}}})},
        {u"InventoryAttempt"_s,
         table<InventoryAttempt>({{u"inventory-sessions.json"_s, u"items[].lines[].attempts[]"_s}})},
        {u"InventoryLineChange"_s,
         table<InventoryLineChange>({{u"inventory-sessions.json"_s, u"items[].lines[].changes[]"_s}})},
        // Menu.
        {u"Dish"_s, table<Dish>({{u"products.json"_s, u"items[]"_s}})},
        {u"DishSize"_s,
         table<DishSize>({{u"products.json"_s, u"items[].variants[]"_s}},
                         {QJsonObject{{"id", "v-tea"}, {"kind", "COMPOSITE"}, {"price", 450.5}}})},
        {u"DishPrice"_s, table<DishPrice>({{u"product-variants/v-plov-l/prices.json"_s, u"items[]"_s},
                                           {u"product-variants/_any/prices.json"_s, u"items[]"_s}},
                                          {QJsonObject{{"id", "pr-1"},
                                                       {"scopeType", "CITY"},
                                                       {"cityId", "c-astana"},
                                                       {"channel", "AGGREGATOR"},
                                                       {"aggregator", "wolt"},
                                                       {"price", 3290},
                                                       {"validFrom", "2026-01-01T00:00:00Z"},
                                                       {"validTo", "2026-02-01T00:00:00Z"},
                                                       {"reason", "Акция"}}})},
        {u"MenuCostChecks"_s, table<MenuCostChecks>({{u"menu/checks.json"_s, u""_s}})},
        {u"SizePackagingRecord"_s,
         table<SizePackagingRecord>({{u"product-variants/v-plov-s/packaging.json"_s, u""_s}})},
        {u"SizePackagingLine"_s,
         table<SizePackagingLine>({{u"product-variants/v-plov-s/packaging.json"_s, u"items[]"_s}})},
        {u"SizeComposition"_s,
         table<SizeComposition>({{u"product-variants/v-lunch/composition.json"_s, u""_s}})},
        {u"CompositionSlot"_s,
         table<CompositionSlot>({{u"product-variants/v-lunch/composition.json"_s, u"slots[]"_s}})},
        {u"CompositionOption"_s, table<CompositionOption>({{u"product-variants/v-lunch/composition.json"_s,
                                                            u"slots[].options[]"_s}})},
        {u"AddonGroup"_s, table<AddonGroup>({{u"modifier-groups.json"_s, u"items[]"_s}})},
        {u"AddonGroupLink"_s, table<AddonGroupLink>({{u"product-modifier-groups.json"_s, u"items[]"_s}})},
        {u"Addon"_s, table<Addon>({{u"modifiers.json"_s, u"items[]"_s}})},
        {u"AddonSizeRow"_s, table<AddonSizeRow>({{u"modifiers.json"_s, u"items[].variants[]"_s}})},
        {u"AddonStockRow"_s, table<AddonStockRow>({{u"modifiers.json"_s, u"items[].deltas[]"_s}})},
        {u"NetworkAggregator"_s, table<NetworkAggregator>({{u"aggregators.json"_s, u"items[]"_s}})},
        {u"AggregatorVisibility"_s,
         table<AggregatorVisibility>({{u"products/p-plov/aggregator-visibility.json"_s, u"items[]"_s},
                                      {u"products/_any/aggregator-visibility.json"_s, u"items[]"_s}},
                                     {QJsonObject{{"aggregator", "glovo"},
                                                  {"scopeType", "RESTAURANT"},
                                                  {"restaurantId", "r-abay"},
                                                  {"visible", true}}})},
        {u"MenuAvailability"_s,
         table<MenuAvailability>(
             {{u"menu.r-abay.POS.json"_s, u"categories[].products[].variants[]"_s}},
             {QJsonObject{{"availability", "INACTIVE"}, {"productAvailableFrom", "12:00"}}})},
        {u"SizeAvailability"_s,
         table<SizeAvailability>({{u"menu.r-abay.POS.json"_s, u"categories[].products[].variants[]"_s}})},
        {u"MenuCategory"_s, table<MenuCategory>({{u"menu-categories.json"_s, u"items[]"_s}})},
        {u"MenuChange"_s, table<MenuChange>({{u"menu/availability.post.json"_s, u"answer"_s}})},
        {u"MenuHintAnswer"_s, table<MenuHintAnswer>({{u"menu/hint-answers.json"_s, u"items[]"_s}})},
        {u"MenuStockItem"_s, table<MenuStockItem>({{u"inventory-items.json"_s, u"items[]"_s}})},
        {u"MenuStop"_s,
         table<MenuStop>({{u"restaurants/r-abay/availability.json"_s, u"items[]"_s},
                          {u"restaurants/r-abay/modifier-availability.json"_s, u"items[]"_s}})},
        {u"MenuScheduleAnswer"_s,
         table<MenuScheduleAnswer>({{u"products/p-borsch/schedule.json"_s, u""_s},
                                    {u"menu-categories/cat-soups/schedule.json"_s, u""_s}})},
        {u"MenuSchedule"_s,
         table<MenuSchedule>({{u"products/p-borsch/schedule.json"_s, u"inherited"_s},
                              {u"menu-categories/cat-soups/schedule.json"_s, u"schedule"_s}})},
        {u"ScheduleInterval"_s,
         table<ScheduleInterval>({{u"products/p-borsch/schedule.json"_s, u"inherited.intervals[]"_s}})},
        {u"SchedulePreviewEntry"_s,
         table<SchedulePreviewEntry>({{u"products/p-borsch/schedule.json"_s, u"preview[]"_s}})},
        {u"OutOfScheduleSetting"_s, table<OutOfScheduleSetting>({{u"menu-schedules.json"_s, u"settings"_s}})},
        {u"MenuSummary"_s, table<MenuSummary>({{u"menu/availability-summary.json"_s, u""_s}})},
        {u"MenuSummaryEntry"_s,
         table<MenuSummaryEntry>({{u"menu/availability-summary.json"_s, u"items[]"_s}})},
        {u"MenuScopePrices"_s, table<MenuScopePrices>({{u"menu/prices.json"_s, u""_s}})},
        {u"MenuScopePrice"_s, table<MenuScopePrice>({{u"menu/prices.json"_s, u"items[]"_s}})},
        {u"MenuOwnPrice"_s, table<MenuOwnPrice>({{u"menu/prices.json"_s, u"items[].ownIn[]"_s}})},
        // Recipes.
        {u"Recipe"_s, table<Recipe>({{u"recipes.json"_s, u"items[]"_s}})},
        {u"RecipeVersion"_s, table<RecipeVersion>({{u"recipe-versions.json"_s, u"items[]"_s}})},
        {u"RecipeVersionLine"_s,
         table<RecipeVersionLine>({{u"recipe-versions.json"_s, u"items[].lines[]"_s}})},
        {u"RecipeCost"_s, table<RecipeCost>({{u"recipe-versions/v-broth-2/cost.json"_s, u""_s}})},
        {u"RecipeCostLine"_s,
         table<RecipeCostLine>({{u"recipe-versions/v-broth-2/cost.json"_s, u"lines[]"_s}})},
        {u"RecipeRecalcPreview"_s,
         table<RecipeRecalcPreview>({{u"recipe-versions/v-broth-4/recalc-preview.json"_s, u""_s}})},
        {u"RecipeApproval"_s,
         table<RecipeApproval>({}, {QJsonObject{{"recalc", QJsonObject{{"sales", 21}}}}})},
        {u"RecipeReviewFlag"_s, table<RecipeReviewFlag>({{u"recipe-review-flags.json"_s, u"items[]"_s}},
                                                        {QJsonObject{{"id", "rf-9"},
                                                                     {"targetName", "Бульон"},
                                                                     {"message", "Нет выхода"},
                                                                     {"recipeVersionId", "v-broth-4"},
                                                                     {"versionNo", 4},
                                                                     {"versionStatus", "DRAFT"}}})},
        {u"RecipeComparison"_s,
         table<RecipeComparison>({{u"recipe-versions/v-broth-4/compare.v-broth-2.json"_s, u""_s}})},
        {u"RecipeCompareLine"_s,
         table<RecipeCompareLine>({{u"recipe-versions/v-broth-4/compare.v-broth-2.json"_s, u"lines[]"_s}})},
        {u"RecipeApprovalReport"_s,
         table<RecipeApprovalReport>({{u"recipe-versions/approve-many.post.json"_s, u"answer"_s}})},
        {u"RecipeApprovalFailure"_s,
         table<RecipeApprovalFailure>({{u"recipe-versions/approve-many.post.json"_s, u"answer.failed[]"_s}})},
        // Staff.
        {u"StaffEmployee"_s,
         table<StaffEmployee>({{u"employees.json"_s, u"items[]"_s}},
                              {QJsonObject{{"id", 42}, {"name", "Айгерим"}, {"dismissedOn", "2026-12-01"}}})},
        {u"EmployeePosition"_s, table<EmployeePosition>({{u"employees.json"_s, u"items[].position"_s}})},
        {u"EmployeeBranch"_s, table<EmployeeBranch>({{u"employees.json"_s, u"items[].restaurants[]"_s}})},
        {u"Position"_s, table<Position>({{u"positions.json"_s, u"items[]"_s}}, {QJsonObject{{"code", "COOK"}}})},
        {u"StaffUser"_s, table<StaffUser>({}, {QJsonObject{{"id", "u-1"}, {"status", "BLOCKED"}}})},
        {u"IssuedPassword"_s,
         table<IssuedPassword>({{u"employees/_any/new-password.post.json"_s, u"answer"_s}},
                               {QJsonObject{{"employeeId", "e-1"}, {"login", qint64(77010000009)}}})},
        {u"EmployeeDataPolicy"_s,
         table<EmployeeDataPolicy>({{u"employees/_any/data-policy.json"_s, u""_s}},
                                   {QJsonObject{{"items", QJsonArray{QJsonObject{{"version", "2"}}}}}})},
        {u"PolicyAcceptance"_s,
         table<PolicyAcceptance>({}, {QJsonObject{{"version", 2},
                                                  {"versionPublishedAt", "2026-11-01T00:00:00Z"},
                                                  {"app", "MOBILE"},
                                                  {"acceptedAt", "2026-11-02T09:30:00Z"}}})},
        {u"EmployeeDraft"_s,
         table<EmployeeDraft>({}, {QJsonObject{{"fullName", "Данияр Абенов"},
                                               {"phone", "+77017770303"},
                                               {"roleId", "role-cook"},
                                               {"role", "COOK"},
                                               {"restaurantIds", QJsonArray{"r-abay"}},
                                               {"positionId", "pos-cook"}}})},
        {u"TimesheetWeek"_s, table<TimesheetWeek>({{u"timesheet.json"_s, u""_s}})},
        {u"TimesheetRow"_s, table<TimesheetRow>({{u"timesheet.json"_s, u"employees[]"_s}})},
        {u"TimesheetShift"_s,
         table<TimesheetShift>({{u"timesheet.json"_s, u"shifts[]"_s}},
                               {QJsonObject{{"problem", "NO_CHECKOUT"},
                                            {"minutes", 480},
                                            {"effectiveCheckInAt", "2026-12-30T03:00:00Z"},
                                            {"effectiveCheckOutAt", "2026-12-30T11:00:00Z"},
                                            {"voided", true},
                                            {"position", QJsonObject{{"id", "pos-cook"}, {"name", "Повар"}}}}})},
        {u"ShiftPay"_s,
         table<ShiftPay>({{u"timesheet.json"_s, u"shifts[].pay"_s}},
                         {QJsonObject{{"earlyArrivalMinutes", 5},
                                      {"lateMinutes", 0},
                                      {"leftEarlyMinutes", 0},
                                      {"lateStayMinutes", 40},
                                      {"overtimeMinutes", 40},
                                      {"overtime", "AWAITING"},
                                      {"unplanned", "APPROVED"},
                                      {"overtimeApproval", QJsonObject{{"id", 5}, {"minutes", 40}, {"reason", "Банкет"}}},
                                      {"unplannedApproval", QJsonObject{{"id", "ap-2"}, {"by", "Ерлан"}}}}})},
        {u"PayPlan"_s, table<PayPlan>({{u"timesheet.json"_s, u"shifts[].pay.plan"_s}})},
        {u"ShiftPayApproval"_s,
         table<ShiftPayApproval>({}, {QJsonObject{{"id", "ap-1"}, {"createdByName", "Ерлан"}, {"minutes", 40},
                                                  {"reason", "Банкет"}}})},
        {u"ShiftOptions"_s, table<ShiftOptions>({{u"employees/_any/shift-options.json"_s, u""_s}})},
        {u"ShiftRole"_s, table<ShiftRole>({{u"employees/_any/shift-options.json"_s, u"roles[]"_s}})},
        {u"ShiftLine"_s, table<ShiftLine>({{u"employees/_any/shift-options.json"_s, u"roles[].lines[]"_s}})},
        {u"ChecklistTemplate"_s, table<ChecklistTemplate>({{u"checklist-templates.json"_s, u"items[]"_s}})},
        {u"ChecklistAssignment"_s,
         table<ChecklistAssignment>({{u"checklist-templates.json"_s, u"items[].assignments[]"_s}})},
        {u"ChecklistRun"_s, table<ChecklistRun>({{u"checklist-runs.json"_s, u"items[]"_s}})},
        {u"ChecklistItem"_s,
         table<ChecklistItem>({{u"checklist-runs.json"_s, u"items[].items[]"_s}},
                              {QJsonObject{{"unit", "°C"},
                                           {"min", 2},
                                           {"max", "6"},
                                           {"history", QJsonArray{QJsonObject{{"done", true}, {"number", 4.5}}}}}})},
        {u"ChecklistMark"_s,
         table<ChecklistMark>({{u"checklist-runs.json"_s, u"items[].items[].mark"_s}},
                              {QJsonObject{{"number", 4.5}, {"text", "чисто"}, {"photoId", "ph-1"},
                                           {"comment", "ок"}}})},
        {u"ZoneBranch"_s,
         table<ZoneBranch>({}, {QJsonObject{{"restaurantName", "Абая 52"},
                                            {"zones", QJsonArray{QJsonObject{{"id", "z-1"}, {"name", "Центр"}}}}}})},
        {u"PayZone"_s, table<PayZone>({{u"delivery-zones.json"_s, u"items[]"_s}})},
        {u"DayType"_s, table<DayType>({{u"payroll/day-types.json"_s, u"items[]"_s}})},
        {u"AdjustmentType"_s, table<AdjustmentType>({{u"payroll/adjustment-types.json"_s, u"items[]"_s}})},
        {u"PayrollSettings"_s, table<PayrollSettings>({{u"payroll/settings.json"_s, u""_s}})},
        {u"FineTier"_s, table<FineTier>({{u"payroll/settings.json"_s, u"lateTiers[]"_s}})},
        {u"PayTimeRule"_s, table<PayTimeRule>({{u"payroll/time-overrides.json"_s, u"items[]"_s}})},
        {u"ShiftPlan"_s,
         table<ShiftPlan>({{u"shift-plans.json"_s, u"items[]"_s}}, {QJsonObject{{"effectiveTo", "2027-01-31"}}})},
        {u"CompensationRule"_s,
         table<CompensationRule>({{u"compensation-rules.json"_s, u"items[]"_s}},
                                 {QJsonObject{{"restaurantId", "r-abay"},
                                              {"restaurantName", "Абая 52"},
                                              {"employeeId", "e-aliya"},
                                              {"employeeName", "Алия"},
                                              {"deliveryRate", "300"},
                                              {"overtimeRate", 1500},
                                              {"zoneRates", QJsonArray{QJsonObject{{"zoneId", "z-1"},
                                                                                   {"zoneName", "Центр"},
                                                                                   {"rate", "500"}}}},
                                              {"effectiveTo", "2027-01-31"}}})},
        {u"RateZone"_s, table<RateZone>({}, {QJsonObject{{"zoneId", "z-1"}, {"zoneName", "Центр"}, {"rate", 500}}})},
        {u"BonusRule"_s,
         table<BonusRule>({{u"bonus-rules.json"_s, u"items[]"_s}},
                          {QJsonObject{{"archiveReason", "Сезон"},
                                       {"restaurantIds", QJsonValue::Null},
                                       {"effectiveTo", "2027-01-31"}}})},
        {u"BonusFormula"_s,
         table<BonusFormula>({{u"bonus-rules.json"_s, u"items[].formula"_s}},
                             {QJsonObject{{"conditions",
                                           QJsonObject{{"op", "AND"},
                                                       {"items", QJsonArray{QJsonObject{{"metric", "REVENUE"},
                                                                                        {"cmp", "GTE"},
                                                                                        {"threshold", "100000"}}}}}},
                                          {"award", QJsonObject{{"type", "PERCENT"}, {"of", "REVENUE"},
                                                                {"percent", "2"}, {"amount", "5000"}}}}})},
        {u"DailyTier"_s, table<DailyTier>({{u"bonus-rules.json"_s, u"items[].formula.tiers[]"_s}})},
        {u"BonusConditionItem"_s,
         table<BonusConditionItem>({}, {QJsonObject{{"metric", "REVENUE"}, {"cmp", "GTE"}, {"threshold", 100000}},
                                        QJsonObject{{"op", "OR"}}})},
        {u"AdjustmentTypeDraft"_s,
         table<AdjustmentTypeDraft>({}, {QJsonObject{{"name", "Опоздание"}, {"defaultAmount", "2000"},
                                                     {"kind", "PENALTY"}, {"active", true}}})},
        {u"ShiftPlanDraft"_s,
         table<ShiftPlanDraft>({}, {QJsonObject{{"positionId", "pos-cook"}, {"startTime", "09:00"},
                                                {"endTime", "18:00"}, {"effectiveFrom", "2027-01-01"},
                                                {"restaurantId", "r-abay"}}})},
        {u"DayMarkDraft"_s,
         table<DayMarkDraft>({}, {QJsonObject{{"employeeId", "e-aliya"}, {"restaurantId", "r-abay"},
                                              {"date", "2027-01-05"}, {"dayTypeId", "dt-holiday"},
                                              {"reason", "Праздник"}}})},
        {u"RoleRecord"_s, table<RoleRecord>({{u"roles.json"_s, u"items[]"_s}, {u"roles/role-*.json"_s, u""_s}},
                                            {QJsonObject{{"nameKk", "Аспаз"}}})},
        {u"RoleHolder"_s, table<RoleHolder>({{u"roles/role-*.json"_s, u"holders[]"_s}})},
        {u"PermissionEntry"_s,
         table<PermissionEntry>({{u"permissions.json"_s, u"items[]"_s}},
                                {QJsonObject{{"requires", QJsonArray{"orders.view"}}}})},
        {u"RoleNavDefault"_s, table<RoleNavDefault>({}, {QJsonObject{{"updatedAt", "2026-12-30T14:43:00.000Z"}}})},
        {u"RoleAssignment"_s,
         table<RoleAssignment>({}, {QJsonObject{{"id", "ra-1"},
                                                {"role", QJsonObject{{"id", "role-cook"}, {"code", "COOK"},
                                                                     {"name", "Повар"}}},
                                                {"scopeType", "RESTAURANT"},
                                                {"restaurantId", "r-abay"},
                                                {"cityId", "c-almaty"},
                                                {"revokedAt", "2026-12-30T14:43:00Z"}}})},
        {u"AssignedRole"_s, table<AssignedRole>({}, {QJsonObject{{"id", "role-cook"}, {"code", "COOK"},
                                                                 {"name", "Повар"}}})},
        {u"PermissionDenial"_s, table<PermissionDenial>({}, {QJsonObject{{"permission", "finance.view"}}})},
        {u"ShiftQrSettings"_s, table<ShiftQrSettings>({}, {QJsonObject{{"mode", "ROTATING"}, {"version", 3}}})},
        {u"CheckinPoint"_s, table<CheckinPoint>({{u"devices.json"_s, u"items[]"_s}})},
        {u"TeamMood"_s, table<TeamMood>({{u"team-mood.json"_s, u""_s}})},
        {u"TeamMoodSettings"_s, table<TeamMoodSettings>({{u"team-mood/settings.json"_s, u""_s}})},
        {u"MoodFigures"_s, table<MoodFigures>({{u"team-mood.json"_s, u"total"_s}})},
        {u"MoodPoint"_s, table<MoodPoint>({{u"team-mood.json"_s, u"series[]"_s}})},
        {u"MoodBranch"_s, table<MoodBranch>({{u"team-mood.json"_s, u"restaurants[]"_s}})},
        {u"MoodPosition"_s, table<MoodPosition>({{u"team-mood.json"_s, u"positions[]"_s}})},
        {u"MoodComment"_s, table<MoodComment>({{u"team-mood.json"_s, u"comments[]"_s}})},
        {u"CalendarMonth"_s, table<CalendarMonth>({{u"calendar.json"_s, u""_s}})},
        {u"CalendarDay"_s, table<CalendarDay>({{u"calendar.json"_s, u"days[]"_s}})},
        {u"CalendarMark"_s,
         table<CalendarMark>({{u"calendar.json"_s, u"days[].effective"_s}}, {QJsonObject{{"dayId", 9}}})},
        {u"CalendarEvent"_s, table<CalendarEvent>({{u"calendar.json"_s, u"events[]"_s}})},
        {u"CalendarCountry"_s, table<CalendarCountry>({{u"calendar.json"_s, u"countries[]"_s}})},
        // Purchasing and the suppliers' money.
        {u"PurchaseOrder"_s, table<PurchaseOrder>({{u"purchase-orders.json"_s, u"items[]"_s}})},
        {u"PurchaseOrderLine"_s, table<PurchaseOrderLine>({{u"purchase-orders.json"_s, u"items[].lines[]"_s}})},
        {u"PurchaseOrderEvent"_s,
         table<PurchaseOrderEvent>({{u"purchase-orders.json"_s, u"items[].events[]"_s}},
                                   {QJsonObject{{"occurredAt", "2026-12-30T14:43:00Z"}, {"comment", "Позже"}}})},
        {u"SupplierMessage"_s, table<SupplierMessage>({{u"purchase-orders/pur-301/message.json"_s, u""_s}})},
        {u"GoodsReceipt"_s, table<GoodsReceipt>({{u"goods-receipts.json"_s, u"items[]"_s}},
                                                {QJsonObject{{"id", "gr-9"}, {"version", 3},
                                                             {"purchaseOrderId", "pur-301"}}})},
        {u"GoodsReceiptLine"_s,
         table<GoodsReceiptLine>({{u"goods-receipts.json"_s, u"items[].lines[]"_s}},
                                 {QJsonObject{{"productName", "Молоко 3,2%"},
                                              {"purchaseUnit", "BOX"},
                                              {"baseQtyPerPurchaseUnit", 12},
                                              {"orderedQty", "10"},
                                              {"receivedQty", "9"},
                                              {"rejectedQty", "1"},
                                              {"rejectReason", "Брак"},
                                              {"overReceiptReason", "Акция"},
                                              {"unitPrice", "450.5"},
                                              {"lotNo", "L-7"},
                                              {"productionDate", "2026-12-20"},
                                              {"expiryDate", "2027-01-05"},
                                              {"trackExpiry", true}}})},
        {u"SupplierProduct"_s, table<SupplierProduct>({{u"supplier-products.json"_s, u"items[]"_s}})},
        {u"SupplierProductTerms"_s,
         table<SupplierProductTerms>({{u"supplier-products.json"_s, u"items[].terms"_s}})},
        {u"SupplierRecord"_s,
         table<SupplierRecord>({{u"suppliers.json"_s, u"items[]"_s}},
                               {QJsonObject{{"id", "sup-9"},
                                            {"version", 2},
                                            {"mergedIntoId", "sup-sut"},
                                            {"iban", "KZ12"},
                                            {"bankBic", "HSBKKZKX"},
                                            {"bankName", "Народный банк"},
                                            {"beneficiaryCode", "17"}}})},
        {u"PriceChangeEntry"_s, table<PriceChangeEntry>({{u"suppliers/sup-sut/price-journal.json"_s, u"items[]"_s},
                                                         {u"suppliers/sup-almafood/price-journal.json"_s, u"items[]"_s}},
                                                        {QJsonObject{{"reasonCode", "INFLATION"}}})},
        {u"MeasureUnit"_s, table<MeasureUnit>({{u"units.json"_s, u"items[]"_s}})},
        {u"CatalogueStockItem"_s, table<CatalogueStockItem>({{u"inventory-items.json"_s, u"items[]"_s}})},
        {u"SimilarSupplier"_s, table<SimilarSupplier>({{u"suppliers-similar.json"_s, u"items[]"_s}})},
        {u"PurchasePriceRow"_s, table<PurchasePriceRow>({{u"analytics/purchase-prices.json"_s, u"rows[]"_s}})},
        {u"PurchaseCheaper"_s,
         table<PurchaseCheaper>({{u"analytics/purchase-prices.json"_s, u"rows[].cheaper"_s}})},
        {u"PurchaseGroup"_s, table<PurchaseGroup>({{u"analytics/purchases.json"_s, u"rows[]"_s}},
                                                  {QJsonObject{{"quantity", "12.5"}, {"unit", "KG"}}})},
        {u"PurchaseDiscrepancy"_s,
         table<PurchaseDiscrepancy>({{u"analytics/purchases.json"_s, u"discrepancies[]"_s}})},
        {u"OpeningDebt"_s,
         table<OpeningDebt>({{u"supplier-opening-debts.json"_s, u"items[]"_s}},
                            {QJsonObject{{"id", 5},
                                         {"deleted", true},
                                         {"reversalOf", "sod-1"},
                                         {"reversedBy", 9},
                                         {"version", 3}}})},
        {u"OpeningDebtLine"_s, table<OpeningDebtLine>({{u"supplier-opening-debts.json"_s, u"items[].lines[]"_s}})},
        {u"OpeningDebtRevision"_s,
         table<OpeningDebtRevision>({{u"supplier-opening-debts/sod-1/revisions.json"_s, u"items[]"_s},
                                     {u"supplier-opening-debts/sod-5/revisions.json"_s, u"items[]"_s}},
                                    {QJsonObject{{"reason", "Ошибка"},
                                                 {"before", QJsonObject{{"asOf", "2026-12-01"}}}}})},
        {u"OpeningDebtSnapshot"_s,
         table<OpeningDebtSnapshot>({{u"supplier-opening-debts/sod-1/revisions.json"_s, u"items[].after"_s}})},
        {u"OpeningDebtSnapshot::Line"_s,
         table<OpeningDebtSnapshot::Line>(
             {{u"supplier-opening-debts/sod-1/revisions.json"_s, u"items[].after.lines[]"_s}})},
        {u"SupplierLedger"_s, table<SupplierLedger>({{u"supplier-debts/sup-arman/reconciliation-act.json"_s, u""_s},
                                                     {u"supplier-debts/sup-arman/operations.json"_s, u""_s}})},
        {u"SupplierLedgerEntry"_s,
         table<SupplierLedgerEntry>({{u"supplier-debts/sup-arman/reconciliation-act.json"_s, u"items[]"_s}})},
        {u"SupplierBalances"_s, table<SupplierBalances>({{u"supplier-debts.json"_s, u""_s}})},
        {u"SupplierBalanceRow"_s, table<SupplierBalanceRow>({{u"supplier-debts.json"_s, u"items[]"_s}})},
        {u"PaymentCheck"_s, table<PaymentCheck>({{u"supplier-payment-check.json"_s, u""_s}})},
        {u"PaymentCheckFinding"_s, table<PaymentCheckFinding>({{u"supplier-payment-check.json"_s, u"items[]"_s}})},
        {u"SupplierInvoices"_s, table<SupplierInvoices>({{u"supplier-debt-invoices.json"_s, u""_s}})},
        {u"SupplierInvoice"_s,
         table<SupplierInvoice>({{u"supplier-debt-invoices.json"_s, u"items[]"_s}},
                                {QJsonObject{{"id", "inv-9"},
                                             {"externalNo", "СФ-17"},
                                             {"restaurantName", "Абая 52"},
                                             {"paidOn", "2026-12-30"}}})},
        {u"TillSupplier"_s, table<TillSupplier>({{u"suppliers-from-till.json"_s, u"items[]"_s}},
                                                {QJsonObject{{"id", "ts-9"},
                                                             {"phone", "+77017770303"},
                                                             {"similar", QJsonArray{QJsonObject{{"id", "sup-sut"}}}}}})},
        {u"TillSupplier::Similar"_s,
         table<TillSupplier::Similar>({{u"suppliers-similar.json"_s, u"items[]"_s}})},
        {u"SupplierOpenItems"_s, table<SupplierOpenItems>({{u"supplier-debts/sup-arman/open-items.json"_s, u""_s}})},
        {u"SupplierOpenItem"_s,
         table<SupplierOpenItem>({{u"supplier-debts/sup-arman/open-items.json"_s, u"items[]"_s}})},
        {u"PaymentOrder"_s, table<PaymentOrder>({{u"payment-orders.json"_s, u"items[]"_s}})},
        {u"PaymentOrderParty"_s, table<PaymentOrderParty>({{u"payment-orders.json"_s, u"items[].sender"_s},
                                                           {u"payment-orders.json"_s, u"items[].beneficiary"_s}})},
        {u"PaymentOrderBankFile"_s,
         table<PaymentOrderBankFile>({}, {QJsonObject{{"fileName", "po-1.txt"}, {"content", "{1:F01}"}}})},
        {u"SupplierPayAccount"_s,
         table<SupplierPayAccount>({}, {QJsonObject{{"id", "acc-1"},
                                                    {"displayName", "Kaspi"},
                                                    {"type", "BANK"},
                                                    {"status", "ACTIVE"},
                                                    {"bankDetails", QJsonObject{{"iban", "KZ12"}}}}})},
        {u"AccountBankDetails"_s,
         table<AccountBankDetails>({}, {QJsonObject{{"holderName", "ТОО Овелка"},
                                                    {"holderTaxId", "123456789012"},
                                                    {"iban", "KZ12"},
                                                    {"bankBic", "HSBKKZKX"},
                                                    {"bankName", "Народный банк"},
                                                    {"holderCode", "17"}}})},
        {u"SupplierReturn"_s,
         table<SupplierReturn>({{u"supplier-returns.json"_s, u"items[]"_s}},
                               {QJsonObject{{"id", 9},
                                            {"postedAt", "2026-12-30T14:43:00Z"},
                                            {"postedByName", "Ерлан"},
                                            {"amount", "1500"},
                                            {"stockDocumentId", "sd-1"},
                                            {"correctedByReturnId", "sr-2"},
                                            {"correctionOfReturnId", 1}}})},
        {u"SupplierReturnLine"_s, table<SupplierReturnLine>({{u"supplier-returns.json"_s, u"items[].lines[]"_s}},
                                                            {QJsonObject{{"comment", "Помято"}}})},
        // The network's sites.
        {u"Banner"_s, table<Banner>({{u"site-banners.json"_s, u"items[]"_s}},
                                    {QJsonObject{{"linkProblem", "GONE"},
                                                 {"linkName", "Весна"},
                                                 {"cityId", "c-almaty"},
                                                 {"restaurantIds", QJsonArray{"r-abay"}}}})},
        {u"BannerPicture"_s, table<BannerPicture>({{u"site-banners.json"_s, u"items[].pictures[]"_s}})},
        {u"BannerChoices"_s, table<BannerChoices>({{u"site-banners/choices.json"_s, u""_s}})},
        {u"BannerCity"_s, table<BannerCity>({{u"site-banners/choices.json"_s, u"cities[]"_s}})},
        {u"BannerBranch"_s, table<BannerBranch>({{u"site-banners/choices.json"_s, u"cities[].restaurants[]"_s}})},
        {u"BannerShape"_s, table<BannerShape>({{u"site-banners/choices.json"_s, u"shapes[]"_s}})},
        {u"BannerChoice"_s, table<BannerChoice>({{u"site-banners/choices.json"_s, u"products[]"_s}})},
        {u"InfoPage"_s, table<InfoPage>({{u"site-info-pages.json"_s, u"items[]"_s}}, {QJsonObject{{"cityName", "Алматы"}}})},
        {u"InfoPageBanner"_s, table<InfoPageBanner>({{u"site-info-pages.json"_s, u"items[].banners[]"_s}})},
        {u"SiteDocumentVersion"_s, table<SiteDocumentVersion>({{u"site-documents.json"_s, u"items[]"_s}})},
        {u"SiteContacts"_s, table<SiteContacts>({{u"site-contacts.json"_s, u""_s}})},
        {u"SiteCityContacts"_s, table<SiteCityContacts>({{u"site-contacts.json"_s, u"cities[]"_s}})},
        {u"SiteBranchContacts"_s, table<SiteBranchContacts>({{u"site-contacts.json"_s, u"restaurants[]"_s}},
                                                            {QJsonObject{{"opensAt", "10:00"}, {"closesAt", "23:00"}}})},
        {u"SiteSeller"_s, table<SiteSeller>({{u"site-contacts.json"_s, u"restaurants[].seller"_s}})},
        {u"AppConnect"_s, table<AppConnect>({{u"network/app-connect.json"_s, u""_s}}, {QJsonObject{}})},
        {u"StoreApp"_s, table<StoreApp>({{u"network/app-connect.json"_s, u"storeLinks.courier"_s},
                                         {u"network/app-connect.json"_s, u"storeLinks.staff"_s}})},
        {u"StoreReviewAccount"_s,
         table<StoreReviewAccount>({{u"company-settings/store-review.json"_s, u""_s}},
                                   {QJsonObject{{"enabled", true},
                                                {"phone", "+77000000000"},
                                                {"code", 123456},
                                                {"since", "2026-12-01"}}})},
        // Guests: campaigns and the CRM.
        {u"CampaignSummary"_s,
         table<CampaignSummary>({{u"campaigns.json"_s, u"items[]"_s}},
                                {QJsonObject{{"id", 7}, {"bonusAmount", "500"}, {"bonusLifetimeDays", 30}}})},
        {u"CampaignMessageCounts"_s, table<CampaignMessageCounts>({{u"campaigns.json"_s, u"items[].messages"_s}})},
        {u"CampaignResultGroup"_s, table<CampaignResultGroup>({{u"campaigns.json"_s, u"items[].groups[]"_s}})},
        {u"CampaignResult"_s, table<CampaignResult>({{u"campaigns.json"_s, u"items[]"_s}})},
        {u"CampaignCreated"_s, table<CampaignCreated>({{u"campaigns.json"_s, u"items[]"_s}})},
        {u"CampaignSendResult"_s, table<CampaignSendResult>({{u"campaigns/_any/send.post.json"_s, u"answer"_s}})},
        {u"AudiencePreview"_s,
         table<AudiencePreview>({{u"crm/audiences/preview.post.json"_s, u"answer"_s}}, {QJsonObject{{"hasMore", true}}})},
        {u"AudiencePerson"_s, table<AudiencePerson>({{u"crm/audiences/preview.post.json"_s, u"answer.people[]"_s}})},
        {u"MessageTemplate"_s, table<MessageTemplate>({{u"message-templates.json"_s, u"items[]"_s}})},
        {u"CustomerListEntry"_s, table<CustomerListEntry>({{u"crm/customers.json"_s, u"items[]"_s}})},
        {u"CustomerList"_s, table<CustomerList>({{u"crm/customers.json"_s, u""_s}})},
        {u"SystemSegment"_s, table<SystemSegment>({{u"crm/segments.json"_s, u"system[]"_s},
                                                   {u"crm/segments.json"_s, u"noOrders"_s}})},
        {u"OwnSegment"_s, table<OwnSegment>({{u"crm/segments.json"_s, u"items[]"_s}})},
        {u"CrmSegments"_s, table<CrmSegments>({{u"crm/segments.json"_s, u""_s}})},
        {u"SegmentPreview"_s, table<SegmentPreview>({{u"crm/segments/preview.post.json"_s, u"answer"_s}})},
        {u"SegmentSampleGuest"_s,
         table<SegmentSampleGuest>({{u"crm/segments/preview.post.json"_s, u"answer.sample[]"_s}})},
        {u"CrmAudience"_s, table<CrmAudience>({{u"crm/audiences.json"_s, u"items[]"_s}})},
        {u"AudienceResult"_s, table<AudienceResult>({{u"crm/audiences.json"_s, u"items[]"_s}})},
        {u"AudienceResultGroup"_s, table<AudienceResultGroup>({{u"crm/audiences.json"_s, u"items[].groups[]"_s}})},
        {u"LostGuest"_s, table<LostGuest>({{u"crm/churn*.json"_s, u"items[]"_s}})},
        {u"ChurnFigures"_s, table<ChurnFigures>({{u"crm/churn.json"_s, u""_s}, {u"crm/churn.2026-11.json"_s, u""_s}})},
        {u"ChurnFigures::WinBack"_s, table<ChurnFigures::WinBack>({{u"crm/churn.json"_s, u"winBack"_s}})},
        {u"CrmDashboard"_s, table<CrmDashboard>({{u"crm/dashboard.json"_s, u""_s}})},
        {u"CrmRate"_s, table<CrmRate>({{u"crm/dashboard.json"_s, u"repeatRate"_s},
                                       {u"crm/dashboard.json"_s, u"reactivationRate"_s}})},
        {u"CrmDashboard::Segment"_s, table<CrmDashboard::Segment>({{u"crm/dashboard.json"_s, u"segments[]"_s}})},
        {u"CrmDashboard::Value"_s, table<CrmDashboard::Value>({{u"crm/dashboard.json"_s, u"ltv"_s}})},
        {u"CrmDashboard::AvgCheck"_s,
         table<CrmDashboard::AvgCheck>({{u"crm/dashboard.json"_s, u"avgCheckBySegment[]"_s}})},
        {u"CrmDashboard::Cohort"_s, table<CrmDashboard::Cohort>({{u"crm/dashboard.json"_s, u"cohorts[]"_s}})},
        {u"CrmTask"_s, table<CrmTask>({{u"crm/tasks.json"_s, u"items[]"_s}},
                                      {QJsonObject{{"id", "t-9"}, {"autoCause", "CHURN"}, {"result", "Позвонили"}}})},
        {u"CrmAssignee"_s, table<CrmAssignee>({{u"crm/assignees.json"_s, u"items[]"_s}})},
        {u"Customer360"_s, table<Customer360>({{u"crm/customers/g-*.json"_s, u""_s}},
                                              {QJsonObject{{"id", "g-9"},
                                                           {"name", "Сауле"},
                                                           {"phone", "+77027770404"},
                                                           {"segments", QJsonObject{{"lifecycle", "LOYAL"}}},
                                                           {"version", 3}}})},
        {u"Customer360Metrics"_s, table<Customer360Metrics>({{u"crm/customers/g-*.json"_s, u"metrics"_s}})},
        {u"Customer360Rfm"_s, table<Customer360Rfm>({{u"crm/customers/g-*.json"_s, u"rfm"_s}})},
        {u"Customer360Tally"_s,
         table<Customer360Tally>({{u"crm/customers/g-*.json"_s, u"favoriteCategories[]"_s}})},
        {u"Customer360Order"_s, table<Customer360Order>({{u"crm/customers/g-*.json"_s, u"recentOrders[]"_s}})},
        {u"Customer360Consent"_s, table<Customer360Consent>({{u"crm/customers/g-*.json"_s, u"consents[]"_s}})},
        {u"Customer360Task"_s, table<Customer360Task>({{u"crm/customers/g-*.json"_s, u"tasks[]"_s}})},
        {u"Customer360Address"_s, table<Customer360Address>({{u"crm/customers/g-*.json"_s, u"addresses[]"_s}})},
        {u"Customer360Archive"_s, table<Customer360Archive>({{u"crm/customers/g-*.json"_s, u"archive"_s}})},
        {u"Customer360ArchiveSummary"_s,
         table<Customer360ArchiveSummary>({{u"crm/customers/g-*.json"_s, u"archive.summaries[]"_s}})},
        {u"Customer360ArchiveOrder"_s,
         table<Customer360ArchiveOrder>({{u"crm/customers/g-*.json"_s, u"archive.orders[]"_s}})},
        {u"Customer360Merged"_s, table<Customer360Merged>({{u"crm/customers/g-*.json"_s, u"merged[]"_s}})},
        {u"ConsentEvent"_s,
         table<ConsentEvent>({{u"crm/customers/_any/consent-history.json"_s, u"items[]"_s}})},
        {u"GuestNotes"_s, table<GuestNotes>({{u"customers/_any/notes*.json"_s, u""_s}})},
        {u"GuestNote"_s, table<GuestNote>({{u"customers/_any/notes*.json"_s, u"notes[]"_s}})},
        {u"DuplicatePair"_s, table<DuplicatePair>({{u"crm/duplicates.json"_s, u"items[]"_s}})},
        {u"DuplicateCustomer"_s, table<DuplicateCustomer>({{u"crm/duplicates.json"_s, u"items[].a"_s},
                                                           {u"crm/duplicates.json"_s, u"items[].b"_s}})},
        {u"GuestImportBatch"_s, table<GuestImportBatch>({{u"guest-imports.json"_s, u"items[]"_s}})},
        {u"GuestImportResult"_s, table<GuestImportResult>({{u"guest-imports.post.json"_s, u"answer"_s}})},
        {u"GuestImportCounts"_s, table<GuestImportCounts>({{u"guest-imports.post.json"_s, u"answer.summary"_s}}, {QJsonObject{{"skip", 2}}})},
        // Loyalty and promotions.
        {u"LoyaltySettings"_s, table<LoyaltySettings>({{u"loyalty/settings.json"_s, u""_s}})},
        {u"BonusProgramVersion"_s, table<BonusProgramVersion>({{u"loyalty/settings.json"_s, u"current"_s}})},
        {u"BonusTier"_s, table<BonusTier>({{u"loyalty/settings.json"_s, u"current.tiers[]"_s}})},
        {u"BonusWallet"_s, table<BonusWallet>({{u"loyalty/customers/g-saule/wallet.json"_s, u""_s},
                                              {u"loyalty/customers/g-aigerim/wallet.json"_s, u""_s}})},
        {u"BonusExpiry"_s, table<BonusExpiry>({{u"loyalty/customers/g-saule/wallet.json"_s, u"expiring[]"_s}})},
        {u"BonusMovement"_s, table<BonusMovement>({{u"loyalty/customers/g-saule/wallet.json"_s, u"history[]"_s}})},
        {u"CashbackRule"_s, table<CashbackRule>({{u"loyalty/cashback-rules.json"_s, u"items[]"_s}})},
        {u"BonusProgramDraft"_s,
         table<BonusProgramDraft>({}, {QJsonObject{{"lifetimeDays", 180},
                                                   {"spendMaxPercent", "30"},
                                                   {"earnWithSpend", true},
                                                   {"spendWithPromotions", false},
                                                   {"earnOnAggregators", false},
                                                   {"welcomePoints", "500"},
                                                   {"reviewPoints", "100"},
                                                   {"expiryReminderDays", 7},
                                                   {"tierWindowDays", 90},
                                                   {"tiers", QJsonArray{QJsonObject{{"name", "Золото"},
                                                                                    {"minOrders", 10},
                                                                                    {"cashbackPercent", "7"}}}},
                                                   {"comment", "Весна"}}})},
        {u"PromotionTemplate"_s, table<PromotionTemplate>({{u"promotion-templates.json"_s, u"items[]"_s}})},
        {u"Promotion"_s, table<Promotion>({{u"promotions.json"_s, u"items[]"_s}})},
        {u"PromotionVersion"_s, table<PromotionVersion>({{u"promotions.json"_s, u"items[].current"_s},
                                                         {u"promotion-templates.json"_s, u"items[].draft"_s}},
                                                        {QJsonObject{{"templateCode", "HAPPY_HOURS"}}})},
        {u"PromotionParams"_s, table<PromotionParams>(
             {{u"promotions.json"_s, u"items[].current.params"_s}},
             {QJsonObject{{"variantId", 41}},
              QJsonObject{{"steps", QJsonArray{QJsonObject{{"from", "5000"}, {"percent", 5}}}}},
              QJsonObject{{"items", QJsonArray{QJsonObject{{"productId", "p-1"}, {"quantity", 2}}}}, {"price", "3990"}}})},
        {u"PromotionStep"_s, table<PromotionStep>({}, {QJsonObject{{"from", "5000"}, {"percent", 5}}})},
        {u"PromotionBundleItem"_s,
         table<PromotionBundleItem>({}, {QJsonObject{{"productId", 17}, {"quantity", 2}}})},
        {u"PromotionConditions"_s,
         table<PromotionConditions>({{u"promotions.json"_s, u"items[].current.conditions"_s}},
                                     {QJsonObject{{"orderNo", 1}, {"repeatWithinDays", 30}, {"inactiveDays", 60}}})},
        {u"PromotionHours"_s, table<PromotionHours>({{u"promotions.json"_s, u"items[].current.conditions.hours"_s}})},
        {u"PromotionBirthdayDays"_s,
         table<PromotionBirthdayDays>({{u"promotions.json"_s, u"items[].current.conditions.birthdayDays"_s}})},
        {u"PromotionEconomics"_s, table<PromotionEconomics>({{u"promotions/pr-autumn/economics.json"_s, u""_s}})},
        {u"PromotionProduct"_s,
         table<PromotionProduct>({}, {QJsonObject{{"id", "p-1"},
                                                  {"name", "Капучино"},
                                                  {"variants", QJsonArray{QJsonObject{{"id", "v-1"},
                                                                                      {"name", "0,3 л"}}}}}})},
        {u"PromotionProductVariant"_s,
         table<PromotionProductVariant>({}, {QJsonObject{{"id", "v-1"}, {"name", "0,3 л"}}})},
        {u"PromoCode"_s, table<PromoCode>({{u"promo-codes.json"_s, u"items[]"_s}})},
        // Ratings, reviews and the guests' chats.
        {u"Ratings"_s, table<Ratings>({{u"ratings.json"_s, u""_s}})},
        {u"RatingAverage"_s, table<RatingAverage>({{u"ratings.json"_s, u"restaurants[]"_s}})},
        {u"RatingItem"_s, table<RatingItem>({{u"ratings.json"_s, u"items[]"_s}})},
        {u"Heatmap"_s,
         table<Heatmap>({}, {QJsonObject{{"total", 3},
                                        {"cells", QJsonArray{QJsonObject{{"lat", 43.25}, {"lng", 76.9}, {"count", 3}},
                                                             QJsonObject{{"lat", "43"}, {"lng", 76.9}}}}}})},
        {u"HeatmapCell"_s, table<HeatmapCell>({}, {QJsonObject{{"lat", 43.25}, {"lng", 76.9}, {"count", 3}}})},
        {u"HeatmapOrder"_s, table<HeatmapOrder>({{u"analytics/delivery-heatmap/orders.json"_s, u"items[]"_s}})},
        {u"ReviewInviteSettings"_s, table<ReviewInviteSettings>({{u"review-invite-settings.json"_s, u""_s}})},
        {u"ReviewInviteBranch"_s, table<ReviewInviteBranch>({{u"review-invite-settings.json"_s, u"branches[]"_s}})},
        {u"ReviewCaseList"_s, table<ReviewCaseList>({{u"review-cases.json"_s, u""_s}}, {QJsonObject{{"inWork", 2}}})},
        {u"ReviewCaseItem"_s, table<ReviewCaseItem>({{u"review-cases.json"_s, u"items[]"_s}})},
        {u"ReviewCase"_s, table<ReviewCase>({{u"review-cases.json"_s, u"items[]"_s}})},
        {u"ReviewMessage"_s, table<ReviewMessage>({{u"review-cases.json"_s, u"items[].messages[]"_s}})},
        {u"ReviewCompensation"_s, table<ReviewCompensation>({}, {QJsonObject{{"kind", "PROMO_CODE"}, {"ref", "SORRY10"}}})},
        {u"ChatList"_s, table<ChatList>({{u"guest-chats.json"_s, u""_s}},
                                        {QJsonObject{{"items", QJsonArray()}, {"newCount", 2}, {"inWorkCount", 1}}})},
        {u"ChatSummary"_s, table<ChatSummary>({{u"guest-chats.json"_s, u"items[]"_s}})},
        {u"GuestChat"_s, table<GuestChat>({{u"guest-chats.json"_s, u"items[]"_s}})},
        {u"ChatMessage"_s, table<ChatMessage>({{u"guest-chats.json"_s, u"items[].messages[]"_s}})},
        {u"ChatOrder"_s, table<ChatOrder>({{u"guest-chats.json"_s, u"items[].lastOrder"_s}})},
        {u"ChatAssignee"_s, table<ChatAssignee>({{u"guest-chats.json"_s, u"items[].candidates[]"_s}})},
        {u"QuickReply"_s, table<QuickReply>({{u"guest-chats/quick-replies.json"_s, u"items[]"_s}}, {QJsonObject{{"id", "qr-1"}}})},
        {u"WhatsappSettings"_s, table<WhatsappSettings>({{u"whatsapp/settings.json"_s, u""_s}},
                                 {QJsonObject{{"phoneError", 190}, {"templatesError", QJsonObject{{"code", 4}}}}})},
        {u"WhatsappPhone"_s, table<WhatsappPhone>({{u"whatsapp/settings.json"_s, u"phone"_s}})},
        {u"WhatsappTemplate"_s, table<WhatsappTemplate>({{u"whatsapp/settings.json"_s, u"templates[]"_s}})},
        {u"WhatsappTestResult"_s, table<WhatsappTestResult>({{u"whatsapp/test.post.json"_s, u"answer"_s}})},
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
