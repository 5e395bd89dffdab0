#include "state/settings/payment_connection_records.h"

#include "state/common/loose_fields.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

PaymentConnection PaymentConnection::fromJson(const QJsonObject& json) {
    return {.id = looseString(json, "id"_L1),
            .name = looseString(json, "name"_L1),
            .status = looseString(json, "status"_L1),
            .network = looseTrue(json.value("network"_L1)),
            .environment = looseString(json, "environment"_L1),
            .credentialsCode = looseString(json, "credentialsCode"_L1),
            .keysFound = looseTrue(json.value("keysFound"_L1)),
            .accountId = looseString(json, "accountId"_L1),
            .accountName = looseString(json, "accountName"_L1)};
}

BranchPaymentConnection BranchPaymentConnection::fromJson(const QJsonObject& json) {
    return {.restaurantId = looseString(json, "restaurantId"_L1),
            .connectionId = looseFilled(looseOptString(json, "connectionId"_L1)),
            .effectiveConnectionId = looseFilled(looseOptString(json, "effectiveConnectionId"_L1))};
}

PaymentConnections PaymentConnections::fromJson(const QJsonObject& json) {
    return {.enabled = json.value("enabled"_L1) != QJsonValue(false),
            .serverTerminal = looseTrue(json.value("serverTerminal"_L1)),
            .items = looseObjects(json.value("items"_L1), PaymentConnection::fromJson),
            .branches = looseObjects(json.value("branches"_L1), BranchPaymentConnection::fromJson)};
}

QJsonObject PaymentConnectionChange::toJson() const {
    QJsonObject body;
    if (accountId)
        body.insert(u"accountId"_s, *accountId);
    if (network)
        body.insert(u"network"_s, *network);
    if (status)
        body.insert(u"status"_s, *status);
    return body;
}
