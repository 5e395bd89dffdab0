#pragma once
// What waits for the user, as GET /me/decisions answers it: for each of the eleven kinds a count
// and the first items, the stock documents to post and those sent to others, the total and
// whether some kinds failed to read. Read once. In the eleven kinds a kind that is no object, an
// item that is no object and a required member missing or of another type make the answer
// malformed (ModelReadError); optional members of another type read as absent. The two document
// groups are read as far as they go.

#include "state/delivery/dispatch_records.h"
#include "state/finance/money_transaction_records.h"
#include "state/finance/payment_calendar_records.h"
#include "state/finance/payroll_records.h"
#include "state/finance/till_approval_records.h"
#include "state/finance/till_shift_records.h"

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One kind: how many wait in all (none unless a whole number) and the first ones.
template <typename Item> struct DecisionGroup {
    std::optional<int> count;
    QList<Item> items;

    bool operator==(const DecisionGroup&) const = default;
};

// Texts below are none when missing, null or empty; a number reads as its digits.
struct DecisionProblem {
    QString id;
    std::optional<QString> title;
    std::optional<QString> typeName;
    std::optional<QString> restaurantName;
    // "P1", "P2" or another code, as it came ("" when no text).
    QString severity;
    std::optional<QString> ownerName;

    bool operator==(const DecisionProblem&) const = default;
    RECORD_FIELDS(DecisionProblem)
};

struct DecisionPayroll {
    PayrollPeriod period;
    PayrollTotals totals;
    // As problemShiftsIn of the item's warnings.
    int problemShifts = 0;

    bool operator==(const DecisionPayroll&) const = default;
    RECORD_FIELDS(DecisionPayroll)
};

struct DecisionRecipe {
    QString versionId;
    std::optional<qint64> versionNo;
    std::optional<QString> name;
    std::optional<QString> changeReason;
    // Decimals in their text form.
    std::optional<QString> unitCost;
    std::optional<QString> costDeltaPct;

    bool operator==(const DecisionRecipe&) const = default;
    RECORD_FIELDS(DecisionRecipe)
};

struct DecisionTransfer {
    CourierSettlement settlement;
    // Names the branch.
    QString restaurantId;
    QString courierUserId;
    QString status;

    bool operator==(const DecisionTransfer&) const = default;
    RECORD_FIELDS(DecisionTransfer)
};

struct DecisionChat {
    QString id;
    std::optional<QString> guestName;
    std::optional<QString> phone;
    std::optional<QString> restaurantName;
    // Clamped to 0 and above; 0 when missing or no whole number.
    int unanswered = 0;

    bool operator==(const DecisionChat&) const = default;
    RECORD_FIELDS(DecisionChat)
};

struct DecisionReview {
    QString id;
    // Clamped to 0 and above.
    int orderNo = 0;
    // The food mark.
    std::optional<QString> food;
    std::optional<QString> restaurantName;
    std::optional<QString> comment;

    bool operator==(const DecisionReview&) const = default;
    RECORD_FIELDS(DecisionReview)
};

// A stock document to post or sent to others.
struct DecisionDocument {
    // "" when missing.
    QString id;
    QString type;
    QString docNo;
    std::optional<QString> supplierName;
    // Exact decimal text.
    std::optional<QString> totalAmount;
    std::optional<QString> createdByName;

    bool operator==(const DecisionDocument&) const = default;
    RECORD_FIELDS(DecisionDocument)
};

struct Decisions {
    DecisionGroup<DecisionProblem> problems;
    DecisionGroup<TillApprovalRequest> tillRequests;
    DecisionGroup<DecisionPayroll> payroll;
    DecisionGroup<MoneyTransaction> expenses;
    DecisionGroup<PaymentObligation> payments;
    DecisionGroup<DecisionRecipe> recipes;
    DecisionGroup<DecisionTransfer> courierTransfers;
    DecisionGroup<TillShift> tills;
    DecisionGroup<DecisionChat> chats;
    DecisionGroup<DecisionReview> reviews;
    DecisionGroup<ReturnedOrder> returnedOrders;
    DecisionGroup<DecisionDocument> stockDrafts;
    DecisionGroup<DecisionDocument> sent;
    // Missing = 0.
    int total = 0;
    // The "failed" list is there and not empty.
    bool failed = false;
    // The answer as it came, unread: a poll that brings the same answer changes nothing.
    QJsonObject answer;

    bool operator==(const Decisions&) const = default;
    RECORD_FIELDS(Decisions)
};
