#pragma once
// The network's bank statement formats (GET /bank-statement-formats): whether the user may edit
// them and each format with its file layout. Read once; a member of another type reads as none.
// The built-in format has no id.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// A format's file layout as the server holds it. Column numbers are kept as the form shows them:
// a text as it came, a whole number's digits; none for anything else.
struct StatementFormatTable {
    std::optional<QString> name;
    std::optional<QString> encoding;
    std::optional<QString> delimiter;
    std::optional<qint64> skipRows;
    std::optional<QString> dateFormat;
    std::optional<bool> decimalComma;
    std::optional<QString> dateColumn;
    std::optional<QString> amountColumn;
    std::optional<QString> inColumn;
    std::optional<QString> outColumn;
    std::optional<QString> purposeColumn;
    std::optional<QString> counterpartyColumn;
    std::optional<QString> taxIdColumn;
    std::optional<QString> docNoColumn;

    RECORD_FIELDS(StatementFormatTable)
    bool operator==(const StatementFormatTable&) const = default;
};

struct StatementFormatRecord {
    // A text id only; none for the built-in format.
    std::optional<QString> id;
    // A text, or a number's digits.
    QString name;
    // Only a JSON false switches a format off.
    bool active = true;
    StatementFormatTable table;

    bool builtIn() const { return !id; }
    RECORD_FIELDS(StatementFormatRecord)
    bool operator==(const StatementFormatRecord&) const = default;
};

struct StatementFormats {
    // Only a JSON true lets the user edit.
    bool canEdit = false;
    // Entries that are no maps read as empty formats (built-in ones, without an id).
    QList<StatementFormatRecord> items;

    RECORD_FIELDS(StatementFormats)
    bool operator==(const StatementFormats&) const = default;
};
