#pragma once
// The rules of the stock document editor without its widgets: the state of its header and lines
// as one value, whether it may be saved, the bodies it sends, and the cost share of a processing
// output. Quantities and shares are exact decimal texts.

#include "state/stock/stock_document_records.h"
#include "state/stock/write_off_reason_records.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// The roles of a processing line.
inline const QString processingOutput = QStringLiteral("OUTPUT");
inline const QString processingInput = QStringLiteral("INPUT");

// What the editor holds for a save.
struct DocumentDraft {
    QString type;
    QString warehouseId;
    QString supplier;
    QString invoiceNo;
    std::optional<QDate> invoiceDate{};
    std::optional<QString> reasonCode{};
    // The write-off's expense category is offered: it is sent, null for the reason's own.
    bool categoryShown = false;
    std::optional<QString> categoryOverride{};
    std::optional<QString> destination{};
    // A processing's output warehouse.
    std::optional<QString> output{};
    QString comment;
    QString reason;
    // "Now": no moment is sent, and the moment cannot lie ahead.
    bool dateIsNow = true;
    QDateTime when{};
    // The day the invoice date defaults to while the moment is "now".
    QDate today{};
    // The document a correction stands for; none for anything else.
    std::optional<QJsonValue> correctionOf{};
    QList<StockDraftLine> lines{};
};

// Whether the draft may be saved: lines (a processing has outputs and inputs); for more than a
// draft's lines also a reason of a write-off, a destination of a transfer and no moment ahead.
bool documentDraftReady(const DocumentDraft& draft, bool linesOnly, bool momentAhead);
// The body of a new document (a copy or a correction as well).
QJsonObject documentCreationBody(const DocumentDraft& draft);
// The body of a fix or revision. A revision sends the moment when it moved from the source's, or
// when the source's did not read; a fix never does.
QJsonObject documentChangeBody(const DocumentDraft& draft, bool revision,
                               const std::optional<QDateTime>& sourceMoment);
// What the stock queue shows of a document kept offline: its lines' names and quantities, and a
// write-off's reason title from the reasons listed.
QJsonObject documentQueueView(const DocumentDraft& draft, const QList<WriteOffReason>& reasons);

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
