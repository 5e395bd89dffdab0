#include "state/common/rights_table.h"

#include "state/common/business_controller.h"
#include "state/common/today_api.h"
#include "state/control/control_api.h"
#include "state/control/journal_api.h"
#include "state/control/receipts_control_api.h"
#include "state/delivery/dispatch_api.h"
#include "state/finance/finance_api.h"
#include "state/guests/guest_care_api.h"
#include "state/guests/loyalty_api.h"
#include "state/guests/whatsapp_api.h"
#include "state/menu/menu_api.h"
#include "state/menu/recipe_api.h"
#include "state/orders/orders_api.h"
#include "state/purchase/purchase_api.h"
#include "state/purchase/supplier_debts_api.h"
#include "state/reports/analytics_api.h"
#include "state/settings/integrations_api.h"
#include "state/settings/network_settings_api.h"
#include "state/settings/receipt_templates_api.h"
#include "state/sites/banners_api.h"
#include "state/sites/site_documents_api.h"
#include "state/sites/store_review_api.h"
#include "state/staff/checklists_api.h"
#include "state/staff/pay_rules_api.h"
#include "state/staff/staff_api.h"
#include "state/stock/production_api.h"
#include "state/stock/stock_api.h"

#include <QHash>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Test = std::function<bool(BusinessController&)>;

struct Row {
    // A section id, or "section/page".
    QString place;
    Test allowed;
};

bool has(const BusinessController& c, const char* right) {
    return c.permissions().contains(QLatin1String(right));
}

bool network(const BusinessController& c, const char* right) {
    return c.onNetwork(QLatin1String(right));
}

bool admin(const BusinessController& c) {
    return c.networkSettings();
}

Test holding(const char* right) {
    return [right](BusinessController& c) { return has(c, right); };
}

Test always() {
    return [](BusinessController&) { return true; };
}

// The finance pages that read money, not only the tills.
Test reading(const char* right = nullptr) {
    return [right](BusinessController& c) { return readsFinance(c) && (!right || has(c, right)); };
}

// The branch section's pages; the section is there when one of them is.
const std::vector<Row>& branchPages() {
    static const std::vector<Row> rows{
        {u"branch"_s, [](BusinessController& c) { return ReceiptTemplatesApi::canSetUpTickets(c); }},
        {u"hours"_s, [](BusinessController& c) { return GuestCareApi::canManageHours(c); }},
        {u"calendar"_s, holding("restaurant.hours.manage")},
        {u"devices"_s, [](BusinessController& c) { return c.canManageDevices(); }},
        {u"zones"_s, [](BusinessController& c) { return c.canSeeZones(); }},
        {u"shiftQr"_s, [](BusinessController& c) { return StaffApi::canManageEmployees(c); }},
    };
    return rows;
}

bool seesReports(BusinessController& c) {
    return ControlApi::canSeeControl(c) || c.canSeeCouriers() || has(c, "pnl.view") ||
           AnalyticsApi::canSeePurchaseAnalytics(c) || ReceiptsControlApi::canSeeRiskJournal(c) ||
           c.canSeeCrm() || StockApi::canSeeStock(c);
}

bool seesBranch(BusinessController& c) {
    for (const Row& row : branchPages()) {
        if (row.allowed(c))
            return true;
    }
    return false;
}

const std::vector<Row>& rows() {
    static const std::vector<Row> table = [] {
        std::vector<Row> t{
            // Sections, in the order the workplace lists them.
            {u"today"_s, always()},
            {u"till-approvals"_s, [](BusinessController& c) { return ReceiptsControlApi::canApproveOperations(c); }},
            {u"approvals"_s, [](BusinessController& c) { return seesApprovals(c); }},
            {u"overview"_s, holding("control.view")},
            {u"problems"_s, holding("control.view")},
            {u"orders"_s, [](BusinessController& c) { return OrdersApi::canRefund(c); }},
            {u"preorders"_s, [](BusinessController& c) { return OrdersApi::canSeePreorders(c); }},
            {u"delivery"_s, [](BusinessController& c) { return c.canSeeDelivery(); }},
            {u"couriers"_s, [](BusinessController& c) { return c.canSeeCouriers(); }},
            {u"menu"_s, [](BusinessController& c) { return MenuApi::canSeeMenu(c); }},
            {u"stock"_s, [](BusinessController& c) { return StockApi::canSeeStock(c); }},
            {u"purchase"_s, [](BusinessController& c) { return PurchaseApi::canSeePurchase(c); }},
            {u"staff"_s, [](BusinessController& c) { return StaffApi::canSeeStaff(c); }},
            {u"payroll"_s, [](BusinessController& c) { return FinanceApi(c).canSeePayroll(); }},
            // Without the CRM it is the user's own tasks.
            {u"customers"_s, always()},
            {u"messages"_s, [](BusinessController& c) { return WhatsappApi::canSeeChats(c); }},
            {u"ratings"_s, [](BusinessController& c) { return GuestCareApi::canSeeRatings(c); }},
            {u"promo"_s, [](BusinessController& c) { return LoyaltyApi::canSeeLoyalty(c); }},
            {u"banners"_s, [](BusinessController& c) { return BannersApi::canManageBanners(c); }},
            {u"money"_s, [](BusinessController& c) { return seesFinance(c); }},
            {u"reports"_s, seesReports},
            {u"branch"_s, seesBranch},
            {u"settings"_s, [](BusinessController& c) { return seesNetworkSettings(c); }},
            {u"journal"_s, [](BusinessController& c) { return JournalApi::canSeeJournal(c); }},
            {u"integrations"_s, [](BusinessController& c) { return IntegrationsApi::canSeeIntegrations(c); }},

            // The stock section's pages.
            {u"stock/items"_s, always()},
            {u"stock/semis"_s, always()},
            {u"stock/recipes"_s, [](BusinessController& c) { return RecipeApi::canSeeRecipes(c); }},
            {u"stock/receipts"_s, always()},
            {u"stock/writeOffs"_s, always()},
            {u"stock/processing"_s, always()},
            {u"stock/cooking"_s, [](BusinessController& c) { return ProductionApi::canSeeProduction(c); }},
            {u"stock/transfers"_s, always()},
            {u"stock/returns"_s, always()},
            {u"stock/inventory"_s, always()},
            {u"stock/balances"_s, always()},
            {u"stock/movement"_s, always()},
            {u"stock/usage"_s, always()},
            {u"stock/reasons"_s, [](BusinessController& c) { return StockApi(c).canManageWriteOffReasons(); }},

            // The staff section's tabs.
            {u"staff/employees"_s, always()},
            {u"staff/timesheet"_s, always()},
            {u"staff/payRules"_s, [](BusinessController& c) { return PayRulesApi(c).canSeePayRules(); }},
            {u"staff/settlements"_s, [](BusinessController& c) { return PayRulesApi(c).canSeeSettlements(); }},
            {u"staff/checklists"_s, [](BusinessController& c) { return ChecklistsApi::canManageChecklists(c); }},
            {u"staff/mood"_s, [](BusinessController& c) { return StaffApi::canManageEmployees(c); }},

            // The ratings section's tabs; the delivery map also needs a branch chosen.
            {u"ratings/ratings"_s, holding("guest.rating.view")},
            {u"ratings/cases"_s, [](BusinessController& c) { return GuestCareApi::canSeeRatings(c); }},
            {u"ratings/map"_s, [](BusinessController& c) { return GuestCareApi::canSeeDeliveryMap(c); }},
            {u"ratings/invite"_s, holding("crm.view")},

            // The money section's pages.
            {u"money/tillShifts"_s, [](BusinessController& c) { return FinanceApi(c).canSeeTillReports(); }},
            {u"money/tillShiftTable"_s,
             [](BusinessController& c) {
                 return FinanceApi(c).canSeeTillReports() &&
                        (has(c, "finance.transaction.create") || has(c, "dds.view"));
             }},
            {u"money/tillReports"_s, [](BusinessController& c) { return FinanceApi(c).canSeeTillReports(); }},
            {u"money/custody"_s, [](BusinessController& c) { return FinanceApi(c).canSeeCustody(); }},
            {u"money/cashJournal"_s, [](BusinessController& c) { return FinanceApi(c).canSeeTillReports(); }},
            {u"money/cashBook"_s, reading()},
            {u"money/employeeDebts"_s, [](BusinessController& c) { return FinanceApi(c).canSeeEmployeeDebts(); }},
            {u"money/home"_s, reading()},
            {u"money/accounts"_s, reading()},
            {u"money/transactions"_s, reading()},
            {u"money/transfers"_s, reading()},
            {u"money/pettyCash"_s, reading()},
            {u"money/dailyExpenses"_s, reading()},
            {u"money/reconciliation"_s, reading()},
            {u"money/pnl"_s, reading("pnl.view")},
            {u"money/cashflow"_s, reading("dds.view")},
            {u"money/payments"_s, reading("dds.view")},
            {u"money/budget"_s, reading("pnl.view")},
            {u"money/sales"_s, reading("pnl.view")},
            {u"money/pivot"_s,
             [](BusinessController& c) { return readsFinance(c) && AnalyticsApi::canSeeAnalytics(c); }},
            {u"money/supplierInvoices"_s, holding("supplier.debt.view")},
            {u"money/paymentOrders"_s,
             [](BusinessController& c) {
                 return SupplierDebtsApi(c).canPaySuppliers() || has(c, "supplier.debt.view");
             }},
            {u"money/paymentCheck"_s, holding("supplier.debt.view")},
            {u"money/supplierBalance"_s, holding("supplier.debt.view")},
            {u"money/reconciliationAct"_s,
             [](BusinessController& c) { return SupplierDebtsApi(c).canSeeReconciliationAct(); }},
            {u"money/openingDebts"_s,
             [](BusinessController& c) {
                 const SupplierDebtsApi suppliers(c);
                 return suppliers.canManageOpeningDebts() || suppliers.canSeeSupplierDebts();
             }},
            {u"money/tillSuppliers"_s, [](BusinessController& c) { return SupplierDebtsApi(c).canSeeTillSuppliers(); }},
            {u"money/closing"_s, reading("pnl.view")},
            {u"money/paymentTypes"_s,
             [](BusinessController& c) { return network(c, "network.settings") || readsFinance(c); }},
            {u"money/cashTypes"_s, reading("finance.transaction.create")},
            {u"money/categories"_s,
             [](BusinessController& c) { return readsFinance(c) && FinanceApi(c).canSeeCategories(); }},

            // The reports section's tabs.
            {u"reports/sales"_s, holding("pnl.view")},
            {u"reports/pnl"_s, reading("pnl.view")},
            {u"reports/cashiers"_s, [](BusinessController& c) { return AnalyticsApi::canSeeAnalytics(c); }},
            {u"reports/noRevenue"_s, holding("pnl.view")},
            {u"reports/cancellations"_s,
             [](BusinessController& c) { return ReceiptsControlApi::canSeeCancelReport(c); }},
            {u"reports/menu"_s, [](BusinessController& c) { return AnalyticsApi::canSeeAnalytics(c); }},
            {u"reports/cost"_s, [](BusinessController& c) { return AnalyticsApi::canSeeCost(c); }},
            {u"reports/forecast"_s, [](BusinessController& c) { return AnalyticsApi::canSeeAnalytics(c); }},
            {u"reports/purchases"_s,
             [](BusinessController& c) { return AnalyticsApi::canSeePurchaseAnalytics(c); }},
            {u"reports/turnover"_s, [](BusinessController& c) { return StockApi::canSeeStock(c); }},
            {u"reports/negatives"_s, [](BusinessController& c) { return StockApi::canSeeStock(c); }},
            {u"reports/risk"_s, [](BusinessController& c) { return ReceiptsControlApi::canSeeRiskJournal(c); }},
            {u"reports/exceptions"_s,
             [](BusinessController& c) { return ReceiptsControlApi::canSeeRiskJournal(c); }},
            {u"reports/delivery"_s, [](BusinessController& c) { return c.canSeeCouriers(); }},
            {u"reports/guests"_s, holding("crm.view")},
            {u"reports/pivot"_s, [](BusinessController& c) { return AnalyticsApi::canSeeAnalytics(c); }},
            {u"reports/all"_s, holding("control.view")},
            {u"reports/indicators"_s, holding("control.view")},

            // The network settings' pages. "Network administrator" is "network.settings" held
            // network-wide, never the branch-level right.
            {u"settings/brand"_s, admin},
            {u"settings/branches"_s,
             [](BusinessController& c) {
                 return admin(c) || has(c, "site.document.manage") || network(c, "integration.manage") ||
                        network(c, "role.manage");
             }},
            {u"settings/place"_s, admin},
            {u"settings/stations"_s, [](BusinessController& c) { return network(c, "recipe.edit") || admin(c); }},
            {u"settings/modules"_s, admin},
            {u"settings/paymentTypes"_s, [](BusinessController& c) { return admin(c) && !seesFinance(c); }},
            {u"settings/onlinePayment"_s,
             [](BusinessController& c) {
                 return network(c, "network.settings") || network(c, "finance.transaction.create");
             }},
            {u"settings/till"_s, admin},
            {u"settings/receipts"_s,
             [](BusinessController& c) { return admin(c) || has(c, "device.manage") || has(c, "ert.manage"); }},
            {u"settings/whatsapp"_s, [](BusinessController& c) { return WhatsappApi::canSetUpWhatsapp(c); }},
            {u"settings/storeReview"_s,
             [](BusinessController& c) { return StoreReviewApi::canManageStoreReview(c); }},
            {u"settings/roles"_s, [](BusinessController& c) { return network(c, "role.manage"); }},
            {u"settings/apps"_s, [](BusinessController& c) { return network(c, "integration.manage"); }},
            {u"settings/notifications"_s, [](BusinessController& c) { return GuestCareApi::canSubscribe(c); }},
            {u"settings/rules"_s, [](BusinessController& c) { return admin(c) || has(c, "rule.manage"); }},
            {u"settings/thresholds"_s, admin},
            {u"settings/site"_s, [](BusinessController& c) { return SiteDocumentsApi::canManageSiteDocuments(c); }},
            {u"settings/siteOffer"_s, [](BusinessController& c) { return SiteDocumentsApi::canManageSiteDocuments(c); }},
            {u"settings/siteStaffPolicy"_s, [](BusinessController& c) { return SiteDocumentsApi::canManageSiteDocuments(c); }},
            {u"settings/siteContacts"_s, [](BusinessController& c) { return SiteDocumentsApi::canManageSiteDocuments(c); }},
            {u"settings/import"_s, admin},
            {u"settings/export"_s, holding("data.export")},
        };
        for (const Row& row : branchPages())
            t.push_back({u"branch/"_s + row.place, row.allowed});
        return t;
    }();
    return table;
}

struct Index {
    QHash<QString, Test> places;
    QStringList sections;
    QHash<QString, QStringList> pages;
};

const Index& index() {
    static const Index built = [] {
        Index i;
        for (const Row& row : rows()) {
            i.places.insert(row.place, row.allowed);
            const qsizetype slash = row.place.indexOf(u'/');
            if (slash < 0)
                i.sections.append(row.place);
            else
                i.pages[row.place.left(slash)].append(row.place.mid(slash + 1));
        }
        return i;
    }();
    return built;
}

struct Kind {
    QString kind;
    Test allowed;
};

const std::vector<Kind>& searchTable() {
    static const std::vector<Kind> table{
        {u"documents"_s, [](BusinessController& c) { return StockApi::canSeeStock(c); }},
        {u"suppliers"_s,
         [](BusinessController& c) {
             return holdsAny(c.permissions(), {"po.create", "po.send", "receipt.post", "writeoff.approve",
                                               "stock.document.create", "pnl.view", "supplier.debt.view"});
         }},
        {u"items"_s, [](BusinessController& c) { return StockApi::canSeeStock(c); }},
        {u"recipes"_s, [](BusinessController& c) { return RecipeApi::canSeeRecipes(c); }},
        {u"dishes"_s, [](BusinessController& c) { return MenuApi::canSeeMenu(c); }},
        {u"orders"_s,
         [](BusinessController& c) { return OrdersApi::canRefund(c) && c.currentBranch().has_value(); }},
        {u"staff"_s, [](BusinessController& c) { return StaffApi::canSeeStaff(c) && c.currentBranch().has_value(); }},
        {u"guests"_s, holding("crm.view")},
    };
    return table;
}

const std::vector<Kind>& actionTable() {
    static const std::vector<Kind> table{
        // The guest card's task button.
        {u"guest/task"_s, [](BusinessController& c) { return c.canManageCrmTasks(); }},
        // The order card's payment correction.
        {u"order/paymentCorrection"_s, holding("order.payment.correct")},
        // Giving couriers orders on the dispatch board.
        {u"dispatch/assign"_s, holding("delivery.assign")},
        // Marking a returned order back in the branch, and taking a delivered one back on the way.
        {u"delivery/reassign"_s, [](BusinessController& c) { return DispatchApi::canTakeBackDelivered(c); }},
        // Changing the branch's delivery zones, its point and the streets' old names, where the
        // server lets its map change at all.
        {u"zone/edit"_s, holding("geo.manage")},
        // The network's till rules: the blind count and the tolerance of mixed-up payments.
        {u"tillSettings/manage"_s, [](BusinessController& c) { return c.networkSettings(); }},
        // The branch's work calendar: its days, events and country.
        {u"hours/manage"_s, holding("restaurant.hours.manage")},
        // Which cooks take orders on their own phones.
        {u"kitchenPhone/manage"_s, holding("kitchen.phone.manage")},
        // The network's kitchen stations, kept with the recipes.
        {u"station/manage"_s, [](BusinessController& c) { return c.onNetwork(u"recipe.edit"_s); }},
        // Cancelling an order the guest refused, from the dispatch board.
        {u"order/cancel"_s, [](BusinessController& c) { return IntegrationsApi::canCancelOrders(c); }},
        // Merging till suppliers into the network's.
        {u"tillSupplier/merge"_s, holding("supplier.merge")},
        // The employee card's roles (give, revoke, revoke all) and its new password.
        {u"employee/roles"_s, [](BusinessController& c) { return StaffApi::canManageRoles(c); }},
        {u"employee/password"_s, [](BusinessController& c) { return StaffApi::canSetPasswords(c); }},
        // A personal rate set from an employee's day.
        {u"employee/personalRate"_s, holding("payroll.manage")},
        // The pay rules' rates and the courier pay switch.
        {u"payRules/manage"_s, [](BusinessController& c) { return PayRulesApi(c).canManagePayRules(); }},
        // The guest card's notes and its bonus adjustment.
        {u"guest/notes"_s, [](BusinessController& c) { return GuestCareApi::canManageGuestNotes(c); }},
        {u"guest/bonus"_s, [](BusinessController& c) { return LoyaltyApi(c).canAdjustBonus(); }},
        // Sending and stopping a campaign.
        {u"campaign/send"_s, [](BusinessController& c) { return LoyaltyApi(c).canSendCampaigns(); }},
        // Opening a new branch belongs to the network's settings.
        {u"branch/new"_s, [](BusinessController& c) { return c.networkSettings(); }},
        // Editing dishes, add-ons, groups, categories, menu checks and stock items and their recipes.
        {u"recipe/edit"_s, holding("recipe.edit")},
        // Putting a dish, an add-on or a category on the stop list.
        {u"stopList/manage"_s, holding("stoplist.manage")},
        // A dish's prices.
        {u"price/manage"_s, holding("price.manage")},
        // Changing the warehouses, and counting stock.
        {u"inventory/post"_s, holding("inventory.post")},
        // Approving recipes an import brings.
        {u"recipe/approve"_s, holding("recipe.approve")},
        // Posting and fixing receipts, returns and transfers.
        {u"receipt/post"_s, holding("receipt.post")},
        // Returning goods to suppliers: a return's new draft, its posting and its cancelling.
        {u"return/post"_s, [](BusinessController& c) { return StockApi(c).canReturnToSupplier(); }},
        // The stock items' folders: new ones, their menu, dragging them.
        {u"folder/manage"_s, [](BusinessController& c) { return StockApi(c).canManageFolders(); }},
        // Replacing an item in every recipe that uses it: editing recipes and approving them.
        {u"recipe/replace"_s, [](BusinessController& c) { return StockApi(c).canReplaceInRecipes(); }},
        // Adding a supplier to the network's list, as from a receipt's supplier field.
        {u"supplier/manage"_s, [](BusinessController& c) { return PurchaseApi::canManageSuppliers(c); }},
        // A supplier's own page, with its debts; without it a found supplier opens the purchases.
        {u"supplier/page"_s, holding("supplier.debt.view")},
        // Changing a posted write-off's category.
        {u"writeOff/changeCategory"_s, holding("writeoff.category.change")},
        // Inviting guests to review and managing the invitations.
        {u"reviewInvite/manage"_s, holding("crm.manage")},
        // The network's site contacts, edited from the settings' branches.
        {u"siteContacts/edit"_s, holding("site.document.manage")},
        // A new branch from the settings' branches: the network's settings and a device right.
        {u"settingsBranch/new"_s,
         [](BusinessController& c) {
             return c.networkSettings() &&
                    (c.permissions().contains(u"device.manage"_s) || c.permissions().contains(u"ert.manage"_s));
         }},
        // Offering a promotion from a guest's chat.
        {u"chat/offerPromotion"_s, holding("loyalty.manage")},
        // Money operations entered by hand: new operations, accounts, statement uploads, line
        // explanations, payments from documents, a till's types confirmed.
        {u"money/createOperation"_s, holding("finance.transaction.create")},
        // Corrections of posted money: reversals, revisions, counts, a session's cancellation.
        {u"money/adjust"_s, holding("finance.adjust")},
        // Accepting a till's cash and its shortages.
        {u"till/accept"_s, holding("till.accept")},
        // Accepting a whole till report, its cash with the shift.
        {u"till/acceptFull"_s, holding("till.accept_full")},
        // Correcting what a till holder keeps in custody.
        {u"custody/adjust"_s, holding("till.custody.adjust")},
        // Recording and settling employees' debts.
        {u"employeeDebt/manage"_s, holding("employee.debt.manage")},
        // Closing a reconciliation.
        {u"reconciliation/close"_s, holding("reconciliation.close")},
        // Budget versions and the money categories' tree.
        {u"budget/manage"_s, holding("budget.manage")},
        // Calculating, approving and paying a payroll period.
        {u"payroll/manage"_s, holding("payroll.manage")},
        // Bonuses and deductions in a payroll period.
        {u"payroll/adjust"_s, holding("payroll.adjust")},
        // Closing and reopening a money period.
        {u"period/close"_s, holding("period.close")},
        // Entering and revising suppliers' opening debts.
        {u"supplierOpeningDebt/manage"_s, holding("supplier.opening_debt.manage")},
        // Working a problem: taking it, closing it with a result, its comments and tasks, the
        // screen that fixes it and a new check of every problem.
        {u"problem/work"_s, holding("problem.manage")},
        // Deciding a till's request from outside the till approvals.
        {u"tillRequest/decide"_s, [](BusinessController& c) { return ReceiptsControlApi::canApproveOperations(c); }},
        // Confirming a courier's cash transfer.
        {u"courierTransfer/confirm"_s, [](BusinessController& c) { return FinanceApi(c).canConfirmCourierTransfers(); }},
        // The network's bonus program and its cashback rules: a network setting, so the right
        // held network-wide.
        {u"loyalty/program"_s,
         [](BusinessController& c) { return has(c, "loyalty.manage") && c.networkScope(); }},
        // What employees earn: their salaries and rates.
        {u"employee/pay"_s, holding("payroll.view")},
    };
    return table;
}

QStringList kindsOf(const std::vector<Kind>& table) {
    QStringList out;
    for (const Kind& k : table)
        out.append(k.kind);
    return out;
}

bool allowsKind(const std::vector<Kind>& table, BusinessController& c, const QString& kind) {
    for (const Kind& k : table) {
        if (k.kind == kind)
            return k.allowed(c);
    }
    return false;
}

QStringList list(std::initializer_list<const char*> codes) {
    QStringList result;
    for (const char* code : codes)
        result.append(QLatin1String(code));
    return result;
}

const QHash<QString, QStringList>& actingTable() {
    static const QHash<QString, QStringList> table{
        {u"orders"_s, list({"refund.create", "order.cancel", "order.return.manage", "order.payment.correct"})},
        {u"preorders"_s, list({"order.create", "order.cancel"})},
        {u"delivery"_s, list({"delivery.assign", "delivery.reassign"})},
        {u"couriers"_s, list({"delivery.assign"})},
        {u"problems"_s, list({"problem.manage"})},
        {u"menu"_s, list({"stoplist.manage", "stoplist.override", "price.manage"})},
        {u"stock"_s, list({"stock.document.create", "receipt.post", "inventory.post", "writeoff.approve",
                           "processing.post", "stock.discrepancy.report", "writeoff.reason.manage", "recipe.edit",
                           "recipe.approve"})},
        {u"purchase"_s, list({"po.create", "po.send", "supplier.manage"})},
        {u"staff"_s, list({"employee.manage", "shift.correct", "shift.open_for_employee", "checklist.manage"})},
        {u"payroll"_s, list({"payroll.manage", "payroll.adjust"})},
        {u"money"_s, list({"finance.transaction.create", "finance.adjust", "reconciliation.close", "budget.manage",
                           "period.close", "till.accept", "till.accept_full", "till.custody.adjust",
                           "cash.operation"})},
        {u"reports"_s, list({"pnl.view", "dds.view", "analytics.manage", "data.export"})},
        {u"customers"_s, list({"crm.manage", "crm.task.manage", "customer.note.manage", "customer.task.branch"})},
        {u"messages"_s, list({"guest.chat.reply"})},
        {u"ratings"_s, list({"crm.manage", "crm.task.manage"})},
        {u"promo"_s, list({"loyalty.manage", "campaign.manage"})},
        {u"banners"_s, list({"loyalty.manage", "site.banner.manage"})},
        {u"branch"_s, list({"device.manage", "ert.manage", "restaurant.hours.manage", "geo.manage"})},
        {u"settings"_s, list({"network.settings", "role.manage", "rule.manage", "site.document.manage",
                              "integration.manage", "notification.subscribe"})},
        {u"integrations"_s, list({"integration.manage"})},
    };
    return table;
}

const QHash<QString, QStringList>& actingNetworkTable() {
    static const QHash<QString, QStringList> table{{u"overview"_s, list({"task.create", "analytics.manage"})}};
    return table;
}

const QHash<QString, QStringList>& quickActionTable() {
    static const QHash<QString, QStringList> table{
        {u"newReceipt"_s, list({"receipt.post", "stock.document.create", "po.create"})},
        {u"newWriteOff"_s, list({"writeoff.approve", "stock.document.create", "stock.discrepancy.report"})},
        {u"startInventory"_s, list({"inventory.post"})},
        {u"acceptTills"_s, list({"till.accept", "till.accept_full"})},
        {u"stopList"_s, list({"stoplist.manage"})},
        {u"dispatch"_s, list({"delivery.assign"})},
        {u"orderSupplies"_s, list({"po.create"})},
        {u"staffShifts"_s, list({"shift.correct"})},
    };
    return table;
}

const QStringList& found(const QHash<QString, QStringList>& table, const QString& key) {
    static const QStringList none;
    const auto at = table.constFind(key);
    return at == table.cend() ? none : *at;
}

} // namespace

const QStringList& RightsTable::actingRights(const QString& section) {
    return found(actingTable(), section);
}

const QStringList& RightsTable::actingNetworkRights(const QString& section) {
    return found(actingNetworkTable(), section);
}

const QStringList& RightsTable::operationsRights() {
    static const QStringList rights = list({"delivery.assign", "device.manage", "stoplist.manage", "order.cancel"});
    return rights;
}

const QStringList& RightsTable::quickActionRights(const QString& id) {
    return found(quickActionTable(), id);
}

const QStringList& RightsTable::sections() {
    return index().sections;
}

const QStringList& RightsTable::pagesOf(const QString& section) {
    static const QStringList none;
    const auto found = index().pages.constFind(section);
    return found == index().pages.cend() ? none : *found;
}

bool RightsTable::listed(const QString& section, const std::optional<QString>& page) {
    return index().places.contains(page ? section + u'/' + *page : section);
}

bool RightsTable::allows(BusinessController& c, const QString& section, const std::optional<QString>& page) {
    const auto sectionTest = index().places.constFind(section);
    if (sectionTest == index().places.cend() || !(*sectionTest)(c))
        return false;
    return !page || listsFor(c, section, *page);
}

bool RightsTable::listsFor(BusinessController& c, const QString& section, const QString& page) {
    const auto pageTest = index().places.constFind(section + u'/' + page);
    return pageTest != index().places.cend() && (*pageTest)(c);
}

const QStringList& RightsTable::searchKinds() {
    static const QStringList kinds = kindsOf(searchTable());
    return kinds;
}

bool RightsTable::allowsSearch(BusinessController& c, const QString& kind) {
    return allowsKind(searchTable(), c, kind);
}

const QStringList& RightsTable::actions() {
    static const QStringList kinds = kindsOf(actionTable());
    return kinds;
}

bool RightsTable::allowsAction(BusinessController& c, const QString& action) {
    return allowsKind(actionTable(), c, action);
}

bool RightsTable::reaches(BusinessController& c, const std::optional<QString>& branchId) {
    if (!branchId || branchId->isEmpty() || c.networkScope())
        return true;
    for (const Branch& branch : c.branches())
        if (branch.id == *branchId)
            return true;
    return false;
}

bool RightsTable::allowsActionOn(BusinessController& c, const QString& action, const std::optional<QString>& branchId) {
    return allowsAction(c, action) && reaches(c, branchId);
}

bool RightsTable::allowsWindow(BusinessController& c, const QString& kind) {
    // Each kind shows what a page shows, and asks that page's rights.
    static const QHash<QString, std::pair<QString, std::optional<QString>>> pages{
        {u"PROBLEM"_s, {u"problems"_s, std::nullopt}},
        {u"SUPPLIERS"_s, {u"purchase"_s, std::nullopt}},
        {u"ORDER"_s, {u"orders"_s, std::nullopt}},
        {u"COURIER_RECONCILIATION"_s, {u"couriers"_s, std::nullopt}},
        {u"TILL_SESSION"_s, {u"money"_s, u"tillShifts"_s}},
        {u"TILL_RECEIPTS"_s, {u"money"_s, u"tillShifts"_s}},
        {u"TILL_CONSUMPTION"_s, {u"money"_s, u"tillShifts"_s}},
        {u"TILL_JOURNAL"_s, {u"money"_s, u"tillShifts"_s}},
        {u"ACCOUNT_REGISTER"_s, {u"money"_s, u"accounts"_s}},
    };
    const auto page = pages.constFind(kind);
    return page != pages.cend() && allows(c, page->first, page->second);
}
