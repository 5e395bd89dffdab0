/*
 * Decides from the controller's rights which sections and actions a user gets. The getters are
 * static and store nothing, so they can be called in any order, and a result kept by a caller does
 * not follow a later change of rights. Most test a short list of right codes of which one is
 * enough; the two free functions at the end combine such tests with those of FinanceApi and of the
 * controller itself.
 */
#pragma once
// The rights getters of the feature call groups that decide which sections a user gets. Each
// group's calls join it in its own file as the feature is built.

#include "state/business_controller.h"
#include "state/finance_api.h"
#include "state/rights.h"

class ReceiptTemplatesApi {
public:
    static bool canSetUpTickets(const BusinessController& c) {
        return holdsAny(c.permissions(), {"device.manage", "ert.manage"});
    }
};

class ReceiptsControlApi {
public:
    static bool canApproveOperations(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("operation.approve"));
    }
    static bool canSeeRiskJournal(const BusinessController& c) {
        return holdsAny(c.permissions(), {"audit.view", "risk.view"});
    }
};

class StaffApi {
public:
    static bool canManageEmployees(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("employee.manage"));
    }
    static bool canSeeStaff(const BusinessController& c) {
        // employee.manage is in the list, so whoever passes canManageEmployees sees the section
        // too.
        return holdsAny(c.permissions(),
                        {"employee.manage", "timesheet.view", "shift.correct", "checklist.manage"});
    }
};

class OrdersApi {
public:
    static bool canRefund(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("refund.create"));
    }
    static bool canSeePreorders(const BusinessController& c) {
        // One right from any step of an order is enough. refund.create is among them, so canRefund
        // implies this.
        return holdsAny(c.permissions(), {"order.create", "order.accept", "order.cancel", "payment.create",
                                          "refund.create", "kitchen.start", "kitchen.ready", "assembly.ready",
                                          "assembly.override", "delivery.view"});
    }
};

class MenuApi {
public:
    static bool canSeeMenu(const BusinessController& c) {
        // The view right is not required: stoplist.manage alone opens the menu.
        return holdsAny(c.permissions(), {"recipe.view", "recipe.edit", "price.manage", "stoplist.manage"});
    }
};

class StockApi {
public:
    static bool canSeeStock(const BusinessController& c) {
        return holdsAny(c.permissions(),
                        {"stock.view", "inventory.post", "receipt.post", "writeoff.approve"});
    }
};

class PurchaseApi {
public:
    static bool canSeePurchase(const BusinessController& c) {
        return holdsAny(c.permissions(), {"po.create", "po.send"});
    }
};

class WhatsappApi {
public:
    static bool canSeeChats(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("guest.chat.reply"));
    }
};

class LoyaltyApi {
public:
    static bool canSeeLoyalty(const BusinessController& c) {
        return holdsAny(c.permissions(), {"loyalty.manage", "campaign.manage"});
    }
};

class BannersApi {
public:
    static bool canManageBanners(const BusinessController& c) {
        // loyalty.manage opens loyalty and banners alike; campaign.manage opens just the former,
        // site.banner.manage just the latter.
        return holdsAny(c.permissions(), {"loyalty.manage", "site.banner.manage"});
    }
};

class AnalyticsApi {
public:
    static bool canSeePurchaseAnalytics(const BusinessController& c) {
        // The list goes beyond analytics rights: po.create or receipt.post alone is enough, so
        // someone who orders or receives goods sees purchase figures without analytics.view.
        return holdsAny(c.permissions(), {"analytics.view", "pnl.view", "budget.manage", "period.close",
                                          "dds.view", "po.create", "receipt.post"});
    }
};

class JournalApi {
public:
    static bool canSeeJournal(const BusinessController& c) {
        // One journal right is enough for the section; which journals it then shows is not decided
        // here.
        return holdsAny(c.permissions(), {"journal.orders.view", "journal.finance.view", "journal.till.view",
                                          "journal.settings.view", "journal.system.view"});
    }
};

class IntegrationsApi {
public:
    static bool canSeeIntegrations(const BusinessController& c) {
        return holdsAny(c.permissions(), {"integration.view", "integration.manage"});
    }
};

// The approvals section: finance rights with something to approve, courier transfers to
// confirm, or tills to accept.
inline bool seesApprovals(const BusinessController& c) {
    // The finance branch needs both parts: recipe.approve without canSeeFinance does not pass it,
    // nor does canSeeFinance without one of the three rights. The courier test or till.accept is
    // enough without either.
    return (FinanceApi::canSeeFinance(c) &&
            holdsAny(c.permissions(), {"payroll.manage", "finance.transaction.create", "recipe.approve"})) ||
           FinanceApi::canConfirmCourierTransfers(c) ||
           c.permissions().contains(QStringLiteral("till.accept"));
}

// The settings section: the first test that holds.
inline bool seesNetworkSettings(const BusinessController& c) {
    // Two kinds of test are mixed: some rights are looked up in permissions(), others asked
    // through onNetwork. integration.manage is asked through onNetwork here but looked up in
    // permissions() by canSeeIntegrations, so swapping one for the other can change who gets the
    // section.
    return c.networkSettings() || c.permissions().contains(QStringLiteral("site.document.manage")) ||
           c.onNetwork(QStringLiteral("integration.manage")) || c.onNetwork(QStringLiteral("role.manage")) ||
           c.canSeeRules() || c.permissions().contains(QStringLiteral("notification.subscribe")) ||
           c.onNetwork(QStringLiteral("network.store_review.manage")) ||
           c.onNetwork(QStringLiteral("network.settings")) ||
           c.onNetwork(QStringLiteral("finance.transaction.create"));
}
