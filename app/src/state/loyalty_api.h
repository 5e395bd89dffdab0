#pragma once
// Loyalty and promotions: who sees the promo section.

#include "state/business_controller.h"
#include "state/rights.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

class LoyaltyApi {
public:
    explicit LoyaltyApi(BusinessController& controller) : _c(controller) {}
    static bool canSeeLoyalty(const BusinessController& c) {
        return holdsAny(c.permissions(), {"loyalty.manage", "campaign.manage"});
    }

    // A guest's consents and policy acceptances as recorded, in the server's order ("items").
    QCoro::Task<QList<QJsonObject>> consentHistory(QString customerId) {
        return _consentHistory(_c, std::move(customerId));
    }

private:
    static QCoro::Task<QList<QJsonObject>> _consentHistory(BusinessController& c, QString customerId);

    BusinessController& _c;
};
