#pragma once
// A payment type as GET /payment-types lists it (and as a save answers it). Read once; a member
// of another type reads as absent, the kind stays as it came, the order limit is the exact
// decimal text the server sent.

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

struct PaymentType {
    QString id;
    QString name;
    // None when absent or not a text.
    std::optional<QString> displayName;
    QString receiptName;
    // "CASH", "CARD", "ONLINE", "AGGREGATOR", "NO_REVENUE", "PAYROLL" or another, as it came;
    // none when absent or empty.
    std::optional<QString> kind;
    // "CASH", "CARD", "KASPI", "HALYK", "ONLINE" or another, as it came; "" when absent.
    QString method;
    bool system = false;
    // None when absent or empty.
    std::optional<QString> categoryId;
    std::optional<QString> categoryName;
    std::optional<QString> accountId;
    std::optional<QString> accountName;
    // None for no limit.
    std::optional<QString> orderLimit;
    // None when absent: the card and the dialog read a missing flag differently.
    std::optional<bool> combinable;
    std::optional<bool> active;
    // The branches whose till offers the type, entries that are no text left out; empty for the
    // whole network.
    QStringList restaurantIds;
    bool tillManual = false;
    bool approvalRequired = false;
    // Any whole number within int as it came (the card marks one outside 0 to 60); none else.
    std::optional<int> arrivalDays;
    // 1 (Monday) to 7; none for anything else.
    std::optional<int> arrivalWeekday;

    // displayName when given, else name.
    QString title() const { return displayName.value_or(name); }
    static PaymentType fromJson(const QJsonObject& json);
    bool operator==(const PaymentType&) const = default;
};
