#pragma once
// Purchasing: who sees the purchase section, and the suppliers other sections choose from.

#include "state/business_controller.h"
#include "state/rights.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>

class PurchaseApi {
public:
    static bool canSeePurchase(const BusinessController& c) {
        return holdsAny(c.permissions(), {"po.create", "po.send"});
    }
    static bool canDraftGoodsReceipt(const BusinessController& c) {
        return holdsAny(c.permissions(), {"receipt.post", "po.create"});
    }
    static bool canListSuppliers(const BusinessController& c) {
        return holdsAny(c.permissions(), {"po.create", "po.send", "receipt.post", "writeoff.approve",
                                          "stock.document.create", "pnl.view"});
    }
    // The network's suppliers, merged ones too; an empty list, with nothing sent, for a user
    // who may not list them.
    static QCoro::Task<QList<QJsonObject>> suppliers(BusinessController& c);
};
