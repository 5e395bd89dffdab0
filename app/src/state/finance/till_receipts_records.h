#pragma once
// The full report of one till shift, receipt by receipt (GET /till-sessions/{id}/receipts).
// Read once; a member of another type reads as none, a list that is absent or no list is empty
// (an entry of it that is no map reads as an empty one), codes stay as they came, amounts keep the server's
// digits and counts are whole numbers within the range of int.

#include "state/common/record_info.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct TillReceiptDiscount {
    QString name;
    // "MANUAL", "PROMOTION", "PROMO_CODE", "LOYALTY", "AGGREGATOR", or as it came.
    QString kind;
    std::optional<QString> amount;
    std::optional<QString> appliedByName;
    std::optional<QString> approvedByName;

    bool operator==(const TillReceiptDiscount&) const = default;
    RECORD_FIELDS(TillReceiptDiscount)
};

// One payment taken in the shift.
struct TillReceipt {
    std::optional<QString> paymentId;
    std::optional<QDateTime> at;
    std::optional<QString> orderNo;
    std::optional<QString> cashierName;
    std::optional<QString> amount;
    // "DELIVERY", "PICKUP", "DINE_IN", or as it came.
    QString orderType;
    // A text or a number's digits.
    std::optional<QString> table;
    bool prepaid = false;
    std::optional<QString> orderTotal;
    QList<TillReceiptDiscount> discounts;
    // The other payment types of a mixed payment.
    QStringList otherTypes;

    RECORD_FIELDS(TillReceipt)
    bool operator==(const TillReceipt&) const = default;
};

struct TillReceiptRefund {
    std::optional<QString> refundId;
    std::optional<QDateTime> at;
    std::optional<QString> orderNo;
    std::optional<QString> byName;
    // Positive as the server sends it.
    std::optional<QString> amount;
    std::optional<QString> reason;

    bool operator==(const TillReceiptRefund&) const = default;
    RECORD_FIELDS(TillReceiptRefund)
};

// The receipts of one payment type.
struct TillReceiptSection {
    std::optional<QString> paymentTypeId;
    QString name;
    QList<TillReceipt> receipts;
    QList<TillReceiptRefund> refunds;
    std::optional<int> salesCount;
    std::optional<QString> salesSum;
    std::optional<int> refundsCount;
    // Positive as the server sends it.
    std::optional<QString> refundsSum;
    std::optional<QString> total;

    RECORD_FIELDS(TillReceiptSection)
    bool operator==(const TillReceiptSection&) const = default;
};

struct TillReceiptsReport {
    std::optional<QString> number;
    std::optional<QDate> businessDate;
    // The branch whose time the report is shown in (a text id only).
    std::optional<QString> restaurantId;
    std::optional<QString> companyName;
    std::optional<QString> restaurantName;
    std::optional<QString> cashierName;
    std::optional<QDateTime> openedAt;
    std::optional<QDateTime> closedAt;
    // None while the shift is not accepted.
    std::optional<QString> acceptedByName;
    QList<TillReceiptSection> sections;
    std::optional<int> salesCount;
    std::optional<QString> total;

    RECORD_FIELDS(TillReceiptsReport)
    bool operator==(const TillReceiptsReport&) const = default;
};
