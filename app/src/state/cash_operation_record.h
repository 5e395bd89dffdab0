#pragma once
// A cash-in or cash-out booked at a till (an item of GET /cash-operations, also the answer of a
// check mark), with the accountant's marks, newest first. Read once; a member of another type
// reads as none, codes stay as they came.

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One mark of the accountant.
struct CashOperationCheck {
    // "CHECKED", "QUESTION", "REJECTED", or as it came.
    QString status;
    // Present when the mark was made with an amount.
    std::optional<QString> actualAmount;

    bool operator==(const CashOperationCheck&) const = default;
};

struct CashOperation {
    QString id;
    // The number's digits; none when absent.
    std::optional<QString> number;
    QString typeName;
    std::optional<QDateTime> occurredAt;
    // The branch whose time the operation is shown in; none when it names none.
    std::optional<QString> restaurantId;
    std::optional<QString> createdByName;
    std::optional<QString> comment;
    std::optional<QString> amount;
    // "POSTED", "REVERSED", "TRAINING", or as it came.
    QString status;
    // Newest first.
    QList<CashOperationCheck> checks;

    // The newest mark, none without marks.
    std::optional<CashOperationCheck> newestCheck() const;
    // Its newest mark says "CHECKED".
    bool checked() const;
    static CashOperation fromJson(const QJsonObject& json);
    bool operator==(const CashOperation&) const = default;
};
