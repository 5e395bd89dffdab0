#pragma once
// The rules of the stock document editor without its widgets: whether its draft may be saved
// and the cost share of a processing output. Quantities and shares are exact decimal texts.

#include "state/stock/document_draft.h"
#include "state/stock/stock_document_records.h"
#include "state/stock/write_off_reason_records.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The roles of a processing line.
inline const QString processingOutput = QStringLiteral("OUTPUT");
inline const QString processingInput = QStringLiteral("INPUT");

// Whether the draft may be saved: lines (a processing has outputs and inputs); for more than a
// draft's lines also a reason of a write-off, a destination of a transfer and no moment ahead.
bool documentDraftReady(const DocumentDraft& draft, bool linesOnly, bool momentAhead);
// The share of the cost given to an output, as a fraction of one with six decimals, for a typed
// percent above 0 and up to 100; none for anything else.
std::optional<QString> processingShareOf(const QString& typed);
// The percent of a share: whole when it is whole, else with two decimals.
QString processingPercentOf(const QString& share);

// The record of the id; none without an id or a match.
template <typename Record>
std::optional<Record> documentEntryById(const QList<Record>& list, const std::optional<QString>& id) {
    if (id)
        for (const Record& entry : list)
            if (entry.id == *id)
                return entry;
    return std::nullopt;
}
