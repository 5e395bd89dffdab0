#pragma once
// A cash-in or cash-out booked at a till (an item of GET /cash-operations, also the answer of a
// check mark, a photo upload), with the accountant's marks, newest first, its photos and its
// last category change. Read once; a member of another type reads as none, codes stay as they
// came. Texts and numbers shown as texts read a number by its shortest digits.

#include "state/common/record_info.h"
#include "state/common/lazy_records.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One mark of the accountant.
struct CashOperationCheck {
    QString id;
    // "CHECKED", "QUESTION", "REJECTED", or as it came.
    QString status;
    // Present when the mark was made with an amount.
    std::optional<QString> actualAmount;
    std::optional<QString> createdByName;
    std::optional<QDateTime> createdAt;
    std::optional<QString> comment;
    // The entry came as a map: one that did not still holds its place in the list.
    bool map = false;

    bool operator==(const CashOperationCheck&) const = default;
    RECORD_FIELDS(CashOperationCheck)
};

// A photo of the operation's document.
struct CashOperationPhoto {
    QString id;
    std::optional<QString> uploadedByName;
    std::optional<QDateTime> createdAt;

    bool operator==(const CashOperationPhoto&) const = default;
    RECORD_FIELDS(CashOperationPhoto)
};

// The last change of the operation's management category.
struct CashCategoryChange {
    // None: no category.
    std::optional<QString> beforeName;
    std::optional<QString> afterName;
    std::optional<QString> byName;
    std::optional<QDateTime> at;

    bool operator==(const CashCategoryChange&) const = default;
    RECORD_FIELDS(CashCategoryChange)
};

// The till shift the operation was made in.
struct CashOperationShift {
    QString id;
    // The number's digits.
    std::optional<QString> number;
    std::optional<QString> cashierName;

    bool operator==(const CashOperationShift&) const = default;
    RECORD_FIELDS(CashOperationShift)
};

struct CashOperation {
    QString id;
    // The number's digits; none when absent.
    std::optional<QString> number;
    QString typeName;
    std::optional<QDateTime> occurredAt;
    // The branch whose time the operation is shown in; none when it names none.
    std::optional<QString> restaurantId;
    std::optional<QString> restaurantName;
    std::optional<QString> createdByName;
    std::optional<QString> comment;
    std::optional<QString> amount;
    // "POSTED", "REVERSED", "TRAINING", or as it came.
    QString status;
    // "IN", "OUT", or as it came.
    QString direction;
    // "EXPENSE", "INCOME", "INTERNAL_TRANSFER", or as it came.
    QString transactionType;
    bool photoRequired = false;
    // Entries that are no map left out.
    QList<CashOperationPhoto> photos;
    // Newest first.
    QList<CashOperationCheck> checks;
    std::optional<CashCategoryChange> categoryChange;
    // The shift's id as the operation names it directly; "" when it does not.
    QString tillSessionId;
    std::optional<CashOperationShift> tillSession;
    std::optional<QString> categoryId;
    std::optional<QString> categoryName;
    std::optional<QString> accountDisplayName;
    std::optional<QString> accountName;
    std::optional<QString> counterparty;
    std::optional<QString> approvedByName;

    // The first entry of the marks, none without marks.
    std::optional<CashOperationCheck> newestCheck() const;
    // Its newest mark says "CHECKED".
    bool checked() const;
    // The marks that came as maps, newest first, and the status of the first of them: the
    // operation's check status, none without one.
    QList<CashOperationCheck> marks() const;
    std::optional<QString> lastCheck() const;
    // The shift's id, directly named or within the shift; "" when unknown.
    QString shiftId() const;
    RECORD_FIELDS(CashOperation)
    bool operator==(const CashOperation&) const = default;
};

// A list answer of operations, each read whole when first asked for.
using CashOperations = LazyRecords<CashOperation>;
CashOperations cashOperations(QList<QJsonObject> items);

// What a list of operations is grouped and found by, read from the object alone while the
// operation is not read whole: a month of a network is tens of thousands of them.
struct CashOperationPlace {
    QString id;
    std::optional<QDateTime> occurredAt;
    std::optional<QString> restaurantId;

    RECORD_FIELDS(CashOperationPlace)
    static CashOperationPlace of(const CashOperations& list, qsizetype i);
    // The id alone, as of() reads it.
    static QString idOf(const CashOperations& list, qsizetype i);
};
