#pragma once
// A cash operation type of the network (an item of GET /cash-operation-types): a kind of cash
// deposit into or withdrawal from a till and where its money goes. Read once; a member of
// another type reads as none, an empty text as none, codes stay as they came.

#include "state/common/record_info.h"
#include "state/common/money.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

struct CashOperationType {
    QString id;
    QString name;
    std::optional<QString> description;
    // "OUT", "IN", or as it came; "" when absent.
    QString direction;
    // "EXPENSE", "INCOME", "TRANSFER", or as it came.
    QString effect;
    // "NONE", "SUPPLIER", "EMPLOYEE", or as it came; "" when absent.
    QString counterpartyKind;
    bool branchSafe = false;
    std::optional<QString> categoryId;
    std::optional<QString> categoryName;
    std::optional<QString> accountId;
    std::optional<QString> accountName;
    // As the server wrote it; none for no limit.
    std::optional<QString> amountLimit;
    bool commentRequired = false;
    bool photoRequired = false;
    bool approvalRequired = false;
    bool smallPurchase = false;
    bool sourceChoice = false;
    // The branches offering it (texts only); empty: every branch.
    QStringList restaurantIds;
    // Turned off only when the server says false.
    bool active = true;

    RECORD_FIELDS(CashOperationType)
    bool operator==(const CashOperationType&) const = default;
};

// A type created or changed as the edit dialog leaves it; toJson is the body of the create call
// when no type was edited, else of the change.
struct CashOperationTypeChange {
    // The type edited; none for a new one.
    std::optional<CashOperationType> type;
    QString direction = QStringLiteral("OUT");
    QString counterpartyKind = QStringLiteral("NONE");
    // "CATEGORY", "SAFE" or "ACCOUNT".
    QString target = QStringLiteral("CATEGORY");
    std::optional<QString> categoryId;
    std::optional<QString> accountId;
    QString name;
    std::optional<Money> amountLimit;
    QString description;
    bool smallPurchase = false;
    bool sourceChoice = false;
    bool commentRequired = false;
    bool photoRequired = false;
    bool approvalRequired = false;
    bool active = true;
    // Empty: every branch.
    QStringList restaurantIds;

    QJsonObject toJson() const;
    bool operator==(const CashOperationTypeChange&) const = default;
};
