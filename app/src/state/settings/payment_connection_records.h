#pragma once
// The network's online payment connections as GET /payment-connections answers them (the branch
// call answers the same shape). Read once; a member of another type reads as absent, codes stay
// as they came.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct PaymentConnection {
    QString id;
    QString name;
    // "ACTIVE", "PAUSED" or another, as it came.
    QString status;
    // The network's connection: only a JSON true.
    bool network = false;
    // "PRODUCTION", "SANDBOX" or another, as it came.
    QString environment;
    QString credentialsCode;
    bool keysFound = false;
    QString accountId;
    QString accountName;

    bool active() const { return status == QLatin1String("ACTIVE"); }
    RECORD_FIELDS(PaymentConnection)
    bool operator==(const PaymentConnection&) const = default;
};

// The connection a branch chose and the one it pays through now.
struct BranchPaymentConnection {
    QString restaurantId;
    // None: the branch follows the network.
    std::optional<QString> connectionId;
    // None: the branch has no online payment.
    std::optional<QString> effectiveConnectionId;

    RECORD_FIELDS(BranchPaymentConnection)
    bool operator==(const BranchPaymentConnection&) const = default;
};

struct PaymentConnections {
    // Only an explicit false switches it off.
    bool enabled = true;
    // Only an explicit true.
    bool serverTerminal = false;
    QList<PaymentConnection> items;
    QList<BranchPaymentConnection> branches;

    RECORD_FIELDS(PaymentConnections)
    bool operator==(const PaymentConnections&) const = default;
};

// A change of one connection; only the members given are sent.
struct PaymentConnectionChange {
    std::optional<QString> accountId;
    std::optional<bool> network;
    std::optional<QString> status;

    QJsonObject toJson() const;
    bool operator==(const PaymentConnectionChange&) const = default;
};
