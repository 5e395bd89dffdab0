#pragma once
// A supplier return read once (GET /supplier-returns/{id} and the answers of its post, cancel
// and fix): the card, its actions, its printed row and the fix dialog take it. A member of
// another type reads as none; statuses and codes stay as they came; quantities and amounts are
// exact decimal texts; moments are instants. What a fix sends is written here too.

#include "state/common/record_info.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct SupplierReturnLine {
    // Ids as text, or a whole number's digits.
    QString id;
    // The goods receipt line it returns; sent back by a fix.
    std::optional<QString> receiptLineId;
    QString itemName;
    // In the item's base unit; none when empty.
    std::optional<QString> qty;
    QString baseUnit;
    std::optional<QString> reasonCode;
    // None when empty.
    std::optional<QString> comment;

    RECORD_FIELDS(SupplierReturnLine)
    bool operator==(const SupplierReturnLine&) const = default;
};

struct SupplierReturn {
    QString id;
    // A text or a number's digits.
    std::optional<QString> number;
    // "DRAFT", "POSTED" or as it came.
    QString status;
    QString supplierName;
    QString reason;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> postedAt;
    std::optional<QString> createdByName;
    std::optional<QString> postedByName;
    // None when empty.
    std::optional<QString> amount;
    // Links: none when absent or empty.
    std::optional<QString> stockDocumentId;
    std::optional<QString> correctedByReturnId;
    std::optional<QString> correctionOfReturnId;
    // Objects only.
    QList<SupplierReturnLine> lines;

    RECORD_FIELDS(SupplierReturn)
    bool operator==(const SupplierReturn&) const = default;
};

// What a fix of a posted return sends: every line with its new quantity, and why.
struct SupplierReturnCorrection {
    struct Line {
        SupplierReturnLine line;
        // As checked and normalised: a point for the decimal mark, no spaces.
        QString qty;
    };
    QList<Line> lines;
    // Left out when it trims to nothing.
    QString reason;

    QJsonObject toJson() const;
};
