#pragma once
// A till shift as the server keeps it: the list form (GET /till-sessions) and the full form with
// its report (GET /till-sessions/{id}, also the answer of every accept and confirm call), and the
// operations of a shift. Read once; a member of another type reads as none. Amounts are the
// decimal texts the server sent (a JSON number by its shortest digits); counts are whole numbers
// within 64 bits; codes stay as they came. Times are instants in UTC when the server gave a zone,
// else the local time as it stands, so that each screen shows them in the branch's own zone.

#include "state/common/record_info.h"
#include "state/finance/money_account_records.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A server time: a text with "Z" or an offset is an instant (in UTC), one without is a local time;
// none for anything else.
std::optional<QDateTime> tillMoment(const QJsonValue& value);

// An account a payment type is bound to.
struct TillTypeAccount {
    std::optional<QString> accountId;
    QString accountName;
    QString accountType;

    RECORD_FIELDS(TillTypeAccount)
    bool operator==(const TillTypeAccount&) const = default;
};

// A payment type line of the shift's report.
struct TillTypeLine {
    // "" when the line names none.
    QString paymentTypeId;
    QString displayName;
    QString name;
    // "CASH" gets the cash note; as it came.
    QString kind;
    std::optional<QString> net;
    std::optional<qint64> payments;
    std::optional<QString> refunds;
    std::optional<QString> atDoor;
    // In their text form; an entry that is no text or number reads as "".
    QStringList refundIds;
    QList<TillTypeAccount> accounts;

    // displayName, else name.
    QString title() const { return displayName.isEmpty() ? name : displayName; }
    RECORD_FIELDS(TillTypeLine)
    bool operator==(const TillTypeLine&) const = default;
};

struct TillCheckAllocation {
    std::optional<QString> transactionId;
    QString accountName;
    std::optional<QString> amount;

    bool operator==(const TillCheckAllocation&) const = default;
    RECORD_FIELDS(TillCheckAllocation)
};

// The confirmation of one payment type.
struct TillTypeCheck {
    QString paymentTypeId;
    std::optional<QString> amount;
    std::optional<QString> confirmedByName;
    std::optional<QDateTime> confirmedAt;
    QList<TillCheckAllocation> allocations;

    RECORD_FIELDS(TillTypeCheck)
    bool operator==(const TillTypeCheck&) const = default;
};

// A cash handover between cashiers that opened or closed the shift.
struct TillHandover {
    std::optional<QString> id;
    std::optional<QDateTime> confirmedAt;
    std::optional<QDateTime> createdAt;
    std::optional<QString> fromName;
    std::optional<QString> toName;
    std::optional<QString> fromCounted;
    std::optional<QString> toCounted;
    std::optional<QString> difference;
    std::optional<QString> reason;
    std::optional<QString> fromComment;

    // When it was confirmed, else made.
    std::optional<QDateTime> at() const { return confirmedAt ? confirmedAt : createdAt; }
    RECORD_FIELDS(TillHandover)
    bool operator==(const TillHandover&) const = default;
};

struct TillMixupHint {
    std::optional<QString> surplus;
    std::optional<QString> amount;
    QString paymentTypeName;
    // The digits of the order's number.
    std::optional<QString> orderNo;
    std::optional<QDateTime> at;
    QString byName;

    bool operator==(const TillMixupHint&) const = default;
    RECORD_FIELDS(TillMixupHint)
};

struct TillCategoryLine {
    std::optional<QString> categoryId;
    QString name;
    std::optional<QString> quantity;
    std::optional<QString> amount;

    bool operator==(const TillCategoryLine&) const = default;
    RECORD_FIELDS(TillCategoryLine)
};

struct TillCashLine {
    // "OPENING" for the opening balance.
    QString code;
    QString name;
    std::optional<QString> amount;

    bool operator==(const TillCashLine&) const = default;
    RECORD_FIELDS(TillCashLine)
};

struct TillPaymentWay {
    QString name;
    std::optional<QString> amount;

    bool operator==(const TillPaymentWay&) const = default;
    RECORD_FIELDS(TillPaymentWay)
};

struct TillPaymentCorrection {
    std::optional<QString> number;
    std::optional<QString> orderNo;
    // The cash part moved, none when the correction names none.
    std::optional<QString> cash;
    QList<TillPaymentWay> before;
    QList<TillPaymentWay> after;
    std::optional<QString> reason;

    bool operator==(const TillPaymentCorrection&) const = default;
    RECORD_FIELDS(TillPaymentCorrection)
};

// Cash operations of one type.
struct TillCashOperationGroup {
    std::optional<QString> typeId;
    QString name;
    std::optional<qint64> operations;
    // "OUT" or "IN", as it came.
    QString direction;
    std::optional<QString> amount;

    bool operator==(const TillCashOperationGroup&) const = default;
    RECORD_FIELDS(TillCashOperationGroup)
};

struct TillShiftReport {
    // "Z" for a Z-report.
    QString kind;
    std::optional<QString> salesNet;
    QList<TillTypeLine> byType;
    // The "amount" of "kaspiTransfers", when that is a map.
    bool hasKaspiTransfers = false;
    std::optional<QString> kaspiTransfers;
    // "noRevenue": its "orders" and "cost", when that is a map.
    bool hasNoRevenue = false;
    std::optional<qint64> noRevenueOrders;
    std::optional<QString> noRevenueCost;
    QList<TillCategoryLine> byCategory;
    QList<TillCashLine> cashLines;
    std::optional<QString> cashExpected;
    QList<TillPaymentCorrection> paymentCorrections;
    QList<TillCashOperationGroup> cashOperations;

    RECORD_FIELDS(TillShiftReport)
    bool operator==(const TillShiftReport&) const = default;
};

struct TillShift {
    QString id;
    std::optional<QString> number;
    // OPEN, CLOSED, NEEDS_REVIEW, CASH_ACCEPTED, ACCEPTED, or as it came.
    QString status;
    // None when the shift names no branch by a text.
    std::optional<QString> restaurantId;
    // A date text; a number by its digits.
    QString businessDate;
    std::optional<QDateTime> openedAt;
    // None while the shift is open.
    std::optional<QDateTime> closedAt;
    std::optional<QString> cashierName;
    // None when "report" is no map.
    std::optional<TillShiftReport> report;
    std::optional<QString> acceptedByName;
    std::optional<QDateTime> acceptedAt;
    std::optional<QString> acceptComment;
    bool blind = false;
    std::optional<QString> undistributed;
    bool cashRequired = false;
    // Only a JSON false: the approvals count a shift that does not say as needing its cash accepted.
    bool cashNotRequired = false;
    // The cash acceptance: present once the cash was accepted (also when its time is unreadable).
    bool cashAccepted = false;
    std::optional<QDateTime> cashAcceptedAt;
    std::optional<QString> cashAcceptedByName;
    std::optional<QString> cashCounted;
    std::optional<QString> cashDifference;
    std::optional<QString> cashComment;
    // The counts at opening and closing.
    std::optional<QString> openingExpected;
    std::optional<QString> openingCounted;
    std::optional<QString> openingDifference;
    std::optional<QString> openingReason;
    std::optional<QString> closingExpected;
    std::optional<QString> closingCounted;
    std::optional<QString> closingDifference;
    std::optional<QString> closingReason;
    bool closedByOther = false;
    std::optional<QString> threshold;
    QList<TillMixupHint> mixupHints;
    std::optional<QString> deductionId;
    QString deductionStatus;
    std::optional<QString> deductionCancelReason;
    std::optional<TillHandover> openedByHandover;
    std::optional<TillHandover> closedByHandover;
    QList<TillTypeCheck> checks;

    // The payment type lines of the report; none without a report.
    const QList<TillTypeLine>& types() const;
    // The first check of the type, none while it is not confirmed.
    std::optional<TillTypeCheck> checkOf(const QString& paymentTypeId) const;
    RECORD_FIELDS(TillShift)
    bool operator==(const TillShift&) const = default;
};

// An operation of a shift (GET /till-sessions/{id}/operations): a receipt of a payment type, an
// order payment, a cash movement.
struct TillOperation {
    QString id;
    // "REFUND", "ORDER", ... as it came.
    QString kind;
    std::optional<QDateTime> at;
    // The time as the server wrote it, for keeping the server's order.
    QString atText;
    QString title;
    std::optional<QString> payer;
    std::optional<QString> byName;
    std::optional<QString> detail;
    std::optional<QString> comment;
    std::optional<QString> amount;
    // Present when the operation belongs to an order.
    std::optional<QString> orderId;

    RECORD_FIELDS(TillOperation)
    bool operator==(const TillOperation&) const = default;
};

// A money account offered as a target of a shift's payment types (an entry of the network's
// financial accounts).
using TillAccount = MoneyAccount;

// Each of the accounts an opener holds as the server sent them.
QList<TillAccount> tillAccounts(const QList<QJsonObject>& accounts);
