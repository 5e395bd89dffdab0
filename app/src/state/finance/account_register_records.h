#pragma once
// The register of one money account (GET /financial-accounts/{id}/register): the period's
// balances and totals and its entries, read once. A member of another type reads as none, codes
// stay as they came, amounts are the exact decimal text the server sent; dates and times stay the
// texts they came as, the screens show them in the branch's calendar.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// What an entry points at: its category, its other account, its other party or its source.
struct RegisterRef {
    // "FINANCIAL_ACCOUNT", "SUPPLIER", "TILL_SESSION", … as it came; "" for a category.
    QString entityType;
    QString entityId;
    QString name;

    RECORD_FIELDS(RegisterRef)
    bool operator==(const RegisterRef&) const = default;
};

// The last change of an entry's category.
struct RegisterChange {
    QString byName;
    // The date-time text as it came.
    QString at;
    std::optional<QString> before;
    std::optional<QString> after;

    bool operator==(const RegisterChange&) const = default;
    RECORD_FIELDS(RegisterChange)
};

// One entry of the register.
struct AccountRegisterLine {
    QString entryId;
    QString transactionId;
    // "SHIFT", "EXPENSE", … as it came.
    QString kind;
    // For an entry of a till shift: "CASH_SALE", "CASH_OUT", …; "" for none.
    QString shiftKind;
    std::optional<QString> cashOperationType;
    // The document number, a number by its digits.
    std::optional<QString> number;
    // "POSTED", "REVERSED" or another, as it came.
    QString status;
    // Signed: a leading "-" is money out.
    std::optional<QString> amount;
    std::optional<QString> balanceAfter;
    // The accounting date (a date or a date-time text) and when it was posted, as they came.
    QString occurredAt;
    QString postedAt;
    QString postedByName;
    std::optional<QString> comment;
    std::optional<RegisterRef> category;
    std::optional<RegisterRef> counterAccount;
    std::optional<RegisterRef> counterparty;
    std::optional<RegisterRef> source;
    std::optional<RegisterChange> changed;
    // True only for a JSON true.
    bool reversible = false;
    bool classifiable = false;

    bool reversed() const { return status == QLatin1String("REVERSED"); }
    bool outgoing() const { return amount && amount->startsWith(u'-'); }
    RECORD_FIELDS(AccountRegisterLine)
    bool operator==(const AccountRegisterLine&) const = default;
};

struct AccountRegister {
    // The period's ends as the ISO date texts they came as.
    QString from;
    QString to;
    std::optional<QString> opening;
    std::optional<QString> totalIn;
    std::optional<QString> totalOut;
    std::optional<QString> change;
    std::optional<QString> closing;
    // Every entry of the period before the kinds and the search narrowed them; none when the
    // answer has no whole number of them.
    std::optional<int> count;
    // The entries that pass the kinds and the search, in the server's order.
    QList<AccountRegisterLine> lines;

    // The listed entry of that id; none when it is not listed.
    std::optional<AccountRegisterLine> line(const QString& entryId) const;
    RECORD_FIELDS(AccountRegister)
    bool operator==(const AccountRegister&) const = default;
};
