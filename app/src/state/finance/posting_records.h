#pragma once
// A posting of a financial transaction (an item of GET /financial-transactions/{id}/postings):
// the transaction it belongs to and how it relates to the one asked about, its type, day,
// amount, sides and comment. Read once; the texts shown "as text" take a number by its digits and
// a truth value as "true"/"false"; the relation stays the code it came as.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QString>

#include <optional>

struct Posting {
    QString transactionId;
    // "SELF", "REVERSAL", "REVERSED", "LINKED" or another code, as it came.
    QString relation;
    QString typeName;
    // A date text as it came.
    std::optional<QString> day;
    std::optional<QString> amount;
    QString debit;
    QString credit;
    // Present unless null or absent.
    std::optional<QString> comment;

    RECORD_FIELDS(Posting)
    bool operator==(const Posting&) const = default;
};
