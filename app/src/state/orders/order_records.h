#pragma once
// The orders as the order list and the order card show them: a page of the list with its cursor
// and counts, one order in full with its items, payments, refunds, payment corrections and
// status history, and the branch's preorders. Each answer is read once; every member reads as far as it can,
// as the screens always did: a member of another type reads as absent, sums keep the text the server wrote.

#include "state/common/record_info.h"
#include "state/delivery/door_payment_records.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A sum of money as the server wrote it, with its value when it is a money text.
struct OrderSum {
    // A text as it came, a number's shortest digits; null for null or absent.
    QString text;
    // Tiyn; null and absent are 0, anything but a money text (a JSON number too) is none.
    std::optional<qint64> tiyn;

    bool positive() const { return tiyn && *tiyn > 0; }
    static OrderSum of(const QJsonValue& value);

    bool operator==(const OrderSum&) const = default;
};

// An order's or a correction's number: a whole number's digits, or a text from older records;
// empty when there is none.
QString orderNumberOf(const QJsonValue& value);

struct OrderModifier {
    QString name;
    // A text or a number's shortest digits; none else.
    std::optional<QString> priceDelta;

    bool operator==(const OrderModifier&) const = default;
    RECORD_FIELDS(OrderModifier)
};

struct OrderItem {
    QString id;
    QString name;
    QString sizeLabel;
    QString variantCode;
    QString comment;
    QList<OrderModifier> modifiers;
    // Decimal text as the server wrote it.
    QString quantity;
    OrderSum lineTotal;
    // None when absent or null.
    std::optional<OrderSum> paidTotal;
    OrderSum refunded;
    // What may still be given back for the line.
    OrderSum refundable;

    bool operator==(const OrderItem&) const = default;
    RECORD_FIELDS(OrderItem)
};

struct OrderPayment {
    QString id;
    QString paymentTypeName;
    QString method;
    // A text only; "" else.
    QString paymentTypeId;
    // The name the payment goes by: the first of paymentTypeName, displayName and name that is
    // present and not null, "" when that one is no text.
    QString shownName;
    // Codes as they came.
    QString status;
    QString provider;
    QString kind;
    OrderSum amount;
    OrderSum refunded;
    // Moved onto another payment by a correction ("correctedBy" given), and that correction's number.
    bool corrected = false;
    QString correctedByNo;
    // Made by a correction ("correctionId" given), and its number.
    bool fromCorrection = false;
    QString correctionNo;
    // Taken at the door by a courier ("collectedBy" given); older records name only the courier.
    bool collected = false;
    QString collectedByName;
    std::optional<QString> completedAt;
    std::optional<QString> createdAt;
    // What the door payment line of the delivery pages shows of it.
    CollectedPayment door;

    bool atDoor() const { return collected || !collectedByName.isEmpty(); }
    RECORD_FIELDS(OrderPayment)

    bool operator==(const OrderPayment&) const = default;
};

struct OrderRefund {
    QString id;
    OrderSum amount;
    QString channel;
    QString reason;

    bool operator==(const OrderRefund&) const = default;
    RECORD_FIELDS(OrderRefund)
};

// One way of a correction's side.
struct OrderCorrectionWay {
    QString paymentTypeName;
    QString method;
    OrderSum amount;

    bool operator==(const OrderCorrectionWay&) const = default;
    RECORD_FIELDS(OrderCorrectionWay)
};

struct OrderCorrection {
    QString number;
    std::optional<QString> createdAt;
    QString createdByName;
    QString reason;
    QList<OrderCorrectionWay> before;
    QList<OrderCorrectionWay> after;

    bool operator==(const OrderCorrection&) const = default;
    RECORD_FIELDS(OrderCorrection)
};

struct OrderHistoryEntry {
    // No "from" (absent or null): the order's creation.
    bool created = false;
    QString to;
    QString reason;
    std::optional<QString> at;

    bool operator==(const OrderHistoryEntry&) const = default;
    RECORD_FIELDS(OrderHistoryEntry)
};

struct OrderGuest {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> phone;

    bool operator==(const OrderGuest&) const = default;
    RECORD_FIELDS(OrderGuest)
};

struct OrderAddress {
    QString street;
    QString house;
    QString apartment;
    std::optional<QString> intercomStatus;

    bool operator==(const OrderAddress&) const = default;
    RECORD_FIELDS(OrderAddress)
};

// A discount on one line of the order.
struct OrderDiscount {
    // An id as text, or a whole number's digits; none else.
    std::optional<QString> orderItemId;
    // A text or a number's shortest digits; "" else.
    QString amount;

    bool operator==(const OrderDiscount&) const = default;
    RECORD_FIELDS(OrderDiscount)
};

struct OrderManualFee {
    OrderSum amount;
    QString reason;

    bool operator==(const OrderManualFee&) const = default;
    RECORD_FIELDS(OrderManualFee)
};

struct Order {
    QString id;
    QString number;
    // Codes as they came.
    QString status;
    QString source;
    QString orderType;
    QString restaurantId;
    bool training = false;
    // Server times as they came, none when absent, null or not a text.
    std::optional<QString> createdAt;
    std::optional<QString> completedAt;
    std::optional<QString> promisedAt;
    // The branch's business day (yyyy-mm-dd) as it came.
    QString businessDate;
    // Present when "tillShift" is an object: its number as text.
    std::optional<QString> tillShiftNumber;
    std::optional<QString> cashierName;
    // The guest of the order; older records carry the name and phone at the top only.
    OrderGuest customer;
    QString customerName;
    QString customerPhone;
    std::optional<OrderAddress> deliveryAddress;
    std::optional<QString> intendedPaymentMethod;
    std::optional<OrderSum> cashChangeFrom;
    std::optional<QString> returnReason;
    std::optional<QString> cancelReason;
    OrderSum total;
    OrderSum discountTotal;
    OrderSum deliveryFee;
    std::optional<OrderManualFee> deliveryFeeManual;
    QList<OrderItem> items;
    QList<OrderDiscount> discounts;
    QList<OrderPayment> payments;
    QList<OrderRefund> refunds;
    QList<OrderCorrection> paymentCorrections;
    QList<OrderHistoryEntry> history;

    // The guest's name and phone: the guest's own, else the ones at the top.
    QString guestName() const { return customer.name.value_or(customerName); }
    QString guestPhone() const { return customer.phone.value_or(customerPhone); }

    RECORD_FIELDS(Order)

    bool operator==(const Order&) const = default;
};

// What a payment correction's answer says: the correction document's number.
struct PaymentCorrectionDone {
    QString number;

    RECORD_FIELDS(PaymentCorrectionDone)

    bool operator==(const PaymentCorrectionDone&) const = default;
};

// A page of the orders list.
struct OrderListPage {
    QList<Order> items;
    // None on the last page (absent, empty or not a text).
    std::optional<QString> nextCursor;
    // Orders by status, when asked for; a count that is no whole number from 0 is left out.
    QHash<QString, qint64> statusCounts;

    RECORD_FIELDS(OrderListPage)
};

struct PreorderItem {
    // A number's shortest digits, a text as it came.
    QString qty;
    QString name;
    // The texts of the list, other entries left out.
    QStringList modifiers;

    bool operator==(const PreorderItem&) const = default;
    RECORD_FIELDS(PreorderItem)
};

struct Preorder {
    QString orderId;
    // A whole number within int; 0 for anything else.
    int number = 0;
    // The branch's business day (ISO), as it came.
    QString day;
    std::optional<QString> promisedAt;
    QString orderType;
    QString source;
    QString customerName;
    QString customerPhone;
    // A money text only.
    std::optional<QString> total;
    QList<PreorderItem> items;
    bool startsSoon = false;
    bool training = false;
    // Whole minutes within int; 0 for anything else.
    int startsInMinutes = 0;

    // Starts soon, and is no training order.
    bool soon() const { return startsSoon && !training; }

    RECORD_FIELDS(Preorder)
    bool operator==(const Preorder&) const = default;
};
