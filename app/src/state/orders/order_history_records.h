#pragma once
// What the server recorded of one order (GET /orders/{id}/history), read once for the history
// dialog. A member of another type reads as absent; codes stay as they came. Amounts and
// quantities are texts as they came, or a number's shortest digits.

#include "state/common/record_info.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The order line an event concerns.
struct OrderHistoryItem {
    QString name;
    QString sizeLabel;
    // The modifiers' names: the history sends texts, an order's own lines objects with a name.
    QStringList modifiers;

    bool operator==(const OrderHistoryItem&) const = default;
    RECORD_FIELDS(OrderHistoryItem)
};

// A state before or after a change, or the data of a payment, refund or print: the members of
// every kind in one, each none when the server did not send it (or sent null).
struct OrderHistoryState {
    std::optional<QString> quantity;
    std::optional<QString> unitPrice;
    std::optional<QString> lineTotal;
    std::optional<QString> discountTotal;
    std::optional<QString> total;
    std::optional<QString> amount;
    std::optional<QString> paidTotal;
    std::optional<QString> orderTotal;
    // Texts only.
    std::optional<QString> method;
    std::optional<QString> paymentType;
    std::optional<QString> status;
    std::optional<QString> channel;
    std::optional<QString> printer;
    // Present when sent: a number by its whole part, anything else 0.
    std::optional<int> reprintNo;

    bool operator==(const OrderHistoryState&) const = default;
    RECORD_FIELDS(OrderHistoryState)
};

// The data of a discount change or a risky operation.
struct OrderHistoryDetails {
    std::optional<QString> amount;
    std::optional<QString> percent;
    std::optional<QString> code;
    QString kind;
    QString action;
    QString riskKind;
    bool approved = false; // "approvedBy" sent

    bool operator==(const OrderHistoryDetails&) const = default;
    RECORD_FIELDS(OrderHistoryDetails)
};

struct OrderHistoryEvent {
    QString id;
    std::optional<QDateTime> occurredAt;
    QString kind;
    QString userName;
    std::optional<OrderHistoryItem> item;
    // None when the member is no object.
    std::optional<OrderHistoryState> before;
    std::optional<OrderHistoryState> after;
    OrderHistoryDetails details;
    QString reason;
    QString comment;

    bool operator==(const OrderHistoryEvent&) const = default;
    RECORD_FIELDS(OrderHistoryEvent)
};

struct OrderHistory {
    // Item changes before this moment were not recorded.
    std::optional<QDateTime> itemsRecordedSince;
    // In the server's order; a missing list is empty, entries that are no objects are left out.
    QList<OrderHistoryEvent> items;

    bool operator==(const OrderHistory&) const = default;
    RECORD_FIELDS(OrderHistory)
};
