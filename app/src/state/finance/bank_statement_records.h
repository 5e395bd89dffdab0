#pragma once
// A bank statement of an account (GET /bank-statements/{id}, the answer of an upload and of every
// line action; the items of an account's statement list are the same record) with its lines,
// their hints and the register entries behind them. Read once; a member of another type reads as
// none, amounts keep the server's digits, dates stay the texts they came as, statuses and kinds
// stay as they came.

#include "state/common/record_info.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// A register entry: the transaction that explains a line, or one the bank does not show.
struct StatementEntry {
    QString transactionId;
    // A date text as it came.
    std::optional<QString> day;
    std::optional<QString> side;
    std::optional<QString> comment;
    // Only the register-only entries carry one.
    std::optional<QString> amount;

    RECORD_FIELDS(StatementEntry)
    bool operator==(const StatementEntry&) const = default;
};

// A suggestion of the server for an open line.
struct StatementHint {
    // "SETTLEMENT", "SUPPLIER", "TRANSACTION" or another kind, as it came.
    QString kind;
    QString id;
    QString name;
    // SETTLEMENT only: the money lying on the clearing account.
    std::optional<QString> amount;
    // TRANSACTION only.
    std::optional<QString> day;

    RECORD_FIELDS(StatementHint)
    bool operator==(const StatementHint&) const = default;
};

struct StatementLine {
    QString id;
    // A text, or a number's digits.
    QString lineNo;
    std::optional<QString> day;
    // Signed: above zero money came in.
    std::optional<QString> amount;
    std::optional<QString> counterparty;
    std::optional<QString> counterpartyTaxId;
    std::optional<QString> purpose;
    // "OPEN", "MATCHED", "IGNORED" or another status, as it came.
    QString status;
    // "AUTO", "HAND", "POSTED" or another code, as it came.
    std::optional<QString> matchedBy;
    // Present when "transaction" is a map.
    std::optional<StatementEntry> transaction;
    std::optional<QString> ignoreReason;
    // Entries that are no maps are left out.
    QList<StatementHint> hints;

    bool open() const { return status == QLatin1String("OPEN"); }
    // The amount is above zero; an amount that is no amount is not.
    bool incoming() const;
    RECORD_FIELDS(StatementLine)
    bool operator==(const StatementLine&) const = default;
};

struct BankStatement {
    QString id;
    std::optional<QString> from;
    std::optional<QString> to;
    // Absent or no whole number: 0; kept within int.
    int lines = 0;
    int open = 0;
    QString formatName;
    QString fileName;
    QString createdByName;
    // A date-time text as it came.
    std::optional<QString> createdAt;
    QString accountName;
    // None when the bank's file held no balance.
    std::optional<QString> bankOpening;
    std::optional<QString> bankClosing;
    std::optional<QString> registerOpening;
    std::optional<QString> registerClosing;
    std::optional<QString> difference;
    std::optional<QString> openSum;
    // Entries that are no maps read as empty lines, in the server's order.
    QList<StatementLine> items;
    QList<StatementEntry> registerOnly;

    RECORD_FIELDS(BankStatement)
    bool operator==(const BankStatement&) const = default;
};

class Money;

// A line action as it is sent: the last segment of its path and its body.
struct StatementLineAction {
    QString action;
    QJsonObject body;

    static StatementLineAction match(const QString& transactionId);
    // Against a side of the given type: "CATEGORY", "SUPPLIER" or else an account.
    static StatementLineAction post(const QString& sideType, const QString& id);
    // The commission only when above zero, the day as the period's first and last.
    static StatementLineAction settle(const QString& clearingAccountId, const std::optional<Money>& commission,
                                      const std::optional<QDate>& day);
    static StatementLineAction ignore(const QString& reason);
    static StatementLineAction reopen();
};
