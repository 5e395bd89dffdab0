#pragma once
// A stock document as the document editor leaves it for a save, and the bodies that store it: a
// new document (a copy or a correction as well), a fix or revision, and what the stock queue
// shows of one kept offline. Quantities are exact decimal texts.

#include "state/stock/stock_document_records.h"
#include "state/stock/write_off_reason_records.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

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
    std::optional<QString> correctionOf{};
    QList<StockDraftLine> lines{};
};

// The editor's change of a draft: its lines, and the write-off's expense category when it changed
// (none: the reason's own, sent as null).
struct StockDraftChange {
    std::optional<QString> expenseCategoryId;
    QList<StockDraftLine> lines;

    QJsonObject toJson() const;
    bool operator==(const StockDraftChange&) const = default;
};

// The body of a new document (a copy or a correction as well).
QJsonObject documentCreationBody(const DocumentDraft& draft);
// The body of a fix or revision. A revision sends the moment when it moved from the source's, or
// when the source's did not read; a fix never does.
QJsonObject documentChangeBody(const DocumentDraft& draft, bool revision,
                               const std::optional<QDateTime>& sourceMoment);
// What the stock queue shows of a document kept offline: its lines' names and quantities, and a
// write-off's reason title from the reasons listed.
QJsonObject documentQueueView(const DocumentDraft& draft, const QList<WriteOffReason>& reasons);
