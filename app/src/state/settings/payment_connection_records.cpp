/*
 * Maps the payment connection records to JSON through field tables and builds the body of a change
 * by hand, because there a member left out must stay distinct from one that is given.
 */
#include "state/settings/payment_connection_records.h"

#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

RECORD_TABLE(PaymentConnection, FIELD(id, LooseString), FIELD(name, LooseString), FIELD(status, LooseString),
             FIELD(network, LooseTrue), FIELD(environment, LooseString), FIELD(credentialsCode, LooseString),
             FIELD(keysFound, LooseTrue), FIELD(accountId, LooseString), FIELD(accountName, LooseString))

RECORD_TABLE(BranchPaymentConnection, FIELD(restaurantId, LooseString),
             FIELD(connectionId, Filled<LooseOptString>), FIELD(effectiveConnectionId, Filled<LooseOptString>))

RECORD_TABLE(PaymentConnections, FIELD(enabled, LooseNotFalse), FIELD(serverTerminal, LooseTrue),
             FIELD(items, LooseObjects<PaymentConnection>), FIELD(branches, LooseObjects<BranchPaymentConnection>))

QJsonObject PaymentConnectionChange::toJson() const {
    // An unset optional leaves its key out: network = false is sent as false, an unset network not
    // at all. With nothing set the body is an empty object.
    QJsonObject body;
    if (accountId)
        body.insert(u"accountId"_s, *accountId);
    if (network)
        body.insert(u"network"_s, *network);
    if (status)
        body.insert(u"status"_s, *status);
    return body;
}
