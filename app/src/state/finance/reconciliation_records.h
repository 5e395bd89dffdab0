#pragma once
// The daily reconciliation of a branch's (or the company's) money accounts: the day with its
// account lines (GET /reconciliations/{id} and the answer of every change), the summaries of the
// list, the material behind a line's variance, and the accounts of the money dashboard. Read
// once; a member of another type reads as none, codes stay as they came, amounts are the exact
// decimal text the server sent.

#include "state/common/record_info.h"
#include "state/finance/money_account_records.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The money account a line is for, as far as the reconciliation names it.
struct ReconciliationAccount {
    QString id;
    QString name;
    // The account type code as it came ("CASH_REGISTER", "BANK", …).
    QString type;

    bool operator==(const ReconciliationAccount&) const = default;
    RECORD_FIELDS(ReconciliationAccount)
};

// One account of the day.
struct ReconciliationAccountLine {
    QString id;
    ReconciliationAccount account;
    std::optional<QString> systemBalance;
    // None while nobody entered it.
    std::optional<QString> actualBalance;
    // Negative when money is missing.
    std::optional<QString> variance;
    // True only for a JSON true.
    bool settled = false;
    // "" for none.
    QString explanation;
    QString explainedDocumentRef;
    QString actualComment;

    RECORD_FIELDS(ReconciliationAccountLine)
    bool operator==(const ReconciliationAccountLine&) const = default;
};

// A day's reconciliation; a summary of the list is the same without lines.
struct Reconciliation {
    QString id;
    // The ISO date text as it came; none for anything but a text.
    std::optional<QString> businessDate;
    // "OPEN", "ISSUE", "CLOSED", or as it came.
    QString status;
    // "" for the company's own accounts.
    QString restaurantName;
    std::optional<QString> totalSystem;
    std::optional<QString> totalActual;
    std::optional<QString> totalVariance;
    QList<ReconciliationAccountLine> lines;

    bool closed() const { return status == QLatin1String("CLOSED"); }
    // The line of that id, none when the day has none.
    std::optional<ReconciliationAccountLine> line(const QString& lineId) const;
    RECORD_FIELDS(Reconciliation)
    bool operator==(const Reconciliation&) const = default;
};

// An operation of the account on the day, or one posted after the cut-off.
struct InvestigatedOperation {
    QString transactionId;
    // The transaction type code as it came.
    QString type;
    QString label;
    std::optional<QString> amount;
    // The date-time text as it came: the screen shows it in the branch's time.
    std::optional<QString> occurredAt;

    bool operator==(const InvestigatedOperation&) const = default;
    RECORD_FIELDS(InvestigatedOperation)
};

struct CourierCashAtCut {
    QString courierName;
    std::optional<QString> balance;

    bool operator==(const CourierCashAtCut&) const = default;
    RECORD_FIELDS(CourierCashAtCut)
};

struct PendingExpense {
    std::optional<QString> amount;
    QString categoryName;

    bool operator==(const PendingExpense&) const = default;
    RECORD_FIELDS(PendingExpense)
};

// What may explain a line's variance (GET …/lines/{lineId}/operations); a missing list is empty.
struct VarianceInvestigation {
    std::optional<QString> openingBalance;
    QList<InvestigatedOperation> operations;
    QList<InvestigatedOperation> late;
    QList<CourierCashAtCut> courierCash;
    QList<PendingExpense> pending;
    // The server's own hints, texts only.
    QStringList hints;

    // The day's operations, then the late ones, each transaction once; ones without an id are left out.
    QList<InvestigatedOperation> candidates() const;
    RECORD_FIELDS(VarianceInvestigation)
    bool operator==(const VarianceInvestigation&) const = default;
};

// An account of the money dashboard's "accounts", or of GET /financial-accounts.
using MoneyAccountSummary = MoneyAccount;

// The dashboard's accounts; none when the answer has no list of them.
std::optional<QList<MoneyAccount>> dashboardAccounts(const QJsonObject& dashboard);
