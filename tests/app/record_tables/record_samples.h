/*
 * Turns a list of file-and-path places into a flat list of JSON objects and wraps that list in a
 * deferred check for one record type. A check made by table() calls samples(), which opens the
 * data files and lets collect() walk each path down to its objects; the result goes to
 * recordTableProblems, whose returned texts are the problems found. Nothing is cached between
 * calls, so each run of a check reads its files again. The four functions declared at the end hand
 * out named checks, which the test joins into one list and runs by name.
 */
#pragma once
// The samples a record's table is held against: where they stand in the stand-in's data and
// how they are read; the records themselves are listed in four files, so that the table
// checks compile side by side.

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
#include <utility>

namespace record_samples {

using namespace Qt::StringLiterals;

// Where samples of a record stand: a data file and a path in it, "[]" for each entry of a list
// ("cards[]", "items[].lines[]"; "" for the file's object itself).
struct SampleAt {
    // Relative to the data folder that samples() puts in front. A "*" works in the last segment
    // only, because only that segment is used as a name filter.
    QString file;
    // Steps are parted by dots, so a key that itself contains a dot cannot be reached.
    QString path;
};

// Walks one step per call and appends to out only when no steps are left. With "items[].lines[]",
// an object whose first item has lines a and b and whose second has line c yields a, b, c in that
// order. The steps are taken by value, so shortening them here leaves the caller's list whole.
inline void collect(const QJsonValue& value, QStringList steps, QList<QJsonObject>& out) {
    if (steps.isEmpty()) {
        // A text, number, list or missing member at the end of the path adds nothing and raises no
        // error, so a path that leads nowhere simply yields no samples.
        if (value.isObject())
            out << value.toObject();
        // Must return even when nothing was added: takeFirst() below needs a list that is not
        // empty.
        return;
    }
    QString step = steps.takeFirst();
    const bool each = step.endsWith(u"[]"_s);
    // Leaves the bare key for the lookup: "cards[]" becomes "cards", while a step of just "[]"
    // becomes empty.
    if (each)
        step.chop(2);
    // An empty step stays on the current value, which lets "rows[].[]" go through a list of lists:
    // the first step hands over each inner list, the second its entries. For a named step, a value
    // that is no object reads as an empty one, so the lookup gives an undefined value instead of
    // failing.
    const QJsonValue inner = step.isEmpty() ? value : value.toObject().value(step);
    if (!each)
        return collect(inner, steps, out);
    // Each entry gets its own copy of the remaining steps, so all of them follow the same rest of
    // the path. A missing member or one that is no list converts to an empty array, and the loop
    // does nothing.
    for (const QJsonValue& entry : inner.toArray())
        collect(entry, steps, out);
}

// The order of the result is fixed: places as listed, files of a pattern by name, objects in
// document order, then the extra ones. It matters because problem texts point at a sample by its
// index, as in "sample 0: …".
inline QList<QJsonObject> samples(const QList<SampleAt>& places, const QList<QJsonObject>& more) {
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
            // A file that does not open is passed over without a message; its samples are just
            // absent from the list.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            // The root is taken as an object, so paths start from its members. standInDated is
            // applied to the whole file before the walk, so every object collected comes from its
            // result.
            const QJsonValue sample = standInDated(QJsonDocument::fromJson(file.readAll()).object());
            collect(sample, at.path.isEmpty() ? QStringList() : at.path.split(u'.'), out);
        }
    }
    // Extra objects come last, so adding one at the end does not shift the indices of those before
    // it.
    return out + more;
}

// A sample as the stand-in answers it, with the members it fills in from the request ("@body.…").
inline QJsonObject answered(const SampleAt& at, const QJsonObject& fromBody) {
    // Takes the first object found at the place; when there is none, value(0) gives an empty
    // object and the result holds just the members of fromBody.
    QJsonObject out = samples({at}, {}).value(0);
    // insert() replaces a member of the same name, so a placeholder in the sample gives way to the
    // real value, and a key the sample lacks is added. Only top-level members are handled; a
    // nested object is replaced whole, not merged.
    for (auto it = fromBody.begin(); it != fromBody.end(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

using Check = std::function<QStringList()>;

// R is named by the caller, since it cannot be deduced from the arguments.
template <class R> Check table(QList<SampleAt> places, QList<QJsonObject> more = {}) {
    // Both lists are captured by copy because the check outlives this call. Files are opened when
    // the check is invoked, so building the whole list of checks costs no reading here, whereas
    // answered() reads as soon as it is called.
    return [places, more] { return recordTableProblems<R>(samples(places, more)); };
}

// Each record with its samples: the stand-in's where it has the record, small objects beside
// them for members its samples never carry.
using RecordChecks = QList<std::pair<QString, Check>>;
// The text in each pair becomes the test's row name and is also what the row looks its check up
// by. Two pairs with the same name would both run in each of their rows, so a name should stay
// unique across all four lists.
RecordChecks sharedToOrders();
RecordChecks moneyToTill();
RecordChecks tillToRecipes();
RecordChecks staffToRatings();

} // namespace record_samples
