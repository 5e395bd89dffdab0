#pragma once
// Opening debt documents to suppliers and their versions, as the supplier debt calls answer
// them, and the draft a page sends.

#include "state/common/record_info.h"

#include "state/purchase/supplier_payment_records.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct OpeningDebtLine {
    QString supplierId;
    QString supplierName;
    SupplierMoney amount;
    std::optional<QString> comment;

    bool operator==(const OpeningDebtLine&) const = default;
    RECORD_FIELDS(OpeningDebtLine)
};

struct OpeningDebt {
    QString id;
    qint64 number = 0; // shared by all the versions of the document
    QString asOf;      // yyyy-mm-dd
    QString status;    // "DRAFT", "POSTED", "CANCELLED" or as it came
    QList<OpeningDebtLine> lines;
    SupplierMoney total;
    std::optional<QString> postedByName;
    std::optional<QString> createdByName;
    bool deleted = false;
    // Set (possibly empty when the server named it otherwise than by an id text).
    std::optional<QString> reversalOf;
    std::optional<QString> reversedBy;
    std::optional<QString> latestRevisionId;
    qint64 revisionNo = 1;
    std::optional<QString> comment;
    // Sent back when the draft is saved.
    std::optional<qint64> version;

    // The newest version of its document.
    bool current() const { return latestRevisionId.value_or(id) == id; }
    bool operator==(const OpeningDebt&) const = default;
    RECORD_FIELDS(OpeningDebt)
};

// A document as one version of the history saw it.
struct OpeningDebtSnapshot {
    struct Line {
        QString name;
        SupplierMoney amount;
        bool operator==(const Line&) const = default;
        RECORD_FIELDS(Line)
    };
    QString asOf;
    SupplierMoney total;
    QList<Line> lines;

    bool operator==(const OpeningDebtSnapshot&) const = default;
    RECORD_FIELDS(OpeningDebtSnapshot)
};

struct OpeningDebtRevision {
    QString revisionNo;
    QString action; // "SAVE", "UNPOST", "POST", "DELETE", "RESTORE" or another code
    QString versionId;
    QString createdAt;
    std::optional<QString> actorName;
    std::optional<QString> reason;
    std::optional<OpeningDebtSnapshot> before;
    std::optional<OpeningDebtSnapshot> after;

    bool operator==(const OpeningDebtRevision&) const = default;
    RECORD_FIELDS(OpeningDebtRevision)
    // The answer of the revisions call: its items, in the server's order.
    static QList<OpeningDebtRevision> listOf(const QJsonObject& answer);
};

// A line as the page sends it: the amount already normalised, the comment trimmed.
struct OpeningDebtDraftLine {
    QString supplierId;
    QString amount;
    std::optional<QString> comment; // left out when empty

    bool operator==(const OpeningDebtDraftLine&) const = default;
};

// What a page sends to create, save or revise a document.
struct OpeningDebtDraft {
    QDate asOf;
    QList<OpeningDebtDraftLine> lines;
    // A revision carries the document's own comment over unchanged, and the user's reason.
    std::optional<QString> comment;
    std::optional<QString> reason;

    // asOf, comment (when set), lines, reason (when set and not empty).
    QJsonObject body() const;
    bool operator==(const OpeningDebtDraft&) const = default;
};
