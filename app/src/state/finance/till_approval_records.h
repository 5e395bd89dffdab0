#pragma once
// The tills' requests for a manager's approval (GET /approval-requests) and the branch's PIN
// state (GET /approval-pins), read once for the approvals page and the today page. A member
// of another type reads as absent (texts as ""); codes stay as they came; amounts are texts as
// they came, or a number's shortest digits.

#include "state/common/record_info.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct TillApprovalRefund {
    struct Payment {
        std::optional<QString> amount;
        QString method;

        bool operator==(const Payment&) const = default;
        RECORD_FIELDS(Payment)
    };
    std::optional<QString> total;
    QString channel;
    QList<Payment> payments;
    // The refunded lines' names; entries that are no texts are left out.
    QStringList items;

    bool operator==(const TillApprovalRefund&) const = default;
    RECORD_FIELDS(TillApprovalRefund)
};

// A cash operation or a payment without revenue the till asks to make.
struct TillApprovalMovement {
    QString direction;
    std::optional<QString> amount;
    QString typeName;

    bool operator==(const TillApprovalMovement&) const = default;
    RECORD_FIELDS(TillApprovalMovement)
};

struct TillApprovalRequest {
    // What the till asked with the request.
    struct Payload {
        // The request only asks to confirm a discount near a promotion's.
        bool confirm = false;
        std::optional<QString> percent;
        std::optional<QString> amount;
        QString employeeId;
        QString restaurantId;

        bool operator==(const Payload&) const = default;
        RECORD_FIELDS(Payload)
    };

    QString id;
    QString kind;
    QString status;
    QString restaurantName;
    std::optional<QString> orderNumber;
    std::optional<QString> orderTotal;
    QString cancelReason;
    QString reason;
    QString requestedByName;
    std::optional<QDateTime> createdAt;
    QString decidedByName;
    QString decisionComment;
    Payload payload;
    // An absent refund reads as an empty one.
    TillApprovalRefund refund;
    // Present only when sent as objects.
    std::optional<TillApprovalMovement> cashOperation;
    std::optional<TillApprovalMovement> noRevenue;

    bool operator==(const TillApprovalRequest&) const = default;
    RECORD_FIELDS(TillApprovalRequest)
};

// Who cannot confirm at the tills and whose confirmations are paused after wrong PINs.
struct ApprovalPins {
    struct Paused {
        QString name;
        qint64 seconds = 0;

        bool operator==(const Paused&) const = default;
        RECORD_FIELDS(Paused)
    };
    QStringList withoutPin;
    qint64 branchPauseSeconds = 0;
    QList<Paused> pausedCashiers;

    bool operator==(const ApprovalPins&) const = default;
    RECORD_FIELDS(ApprovalPins)
};
