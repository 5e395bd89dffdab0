#pragma once
// What every document list and card shares: the display state of a document, its badge and
// the row record of one document in a list.

#include "state/purchase/supplier_return_records.h"
#include "state/stock/inventory_session_records.h"
#include "state/stock/stock_document_records.h"
#include "widgets/components.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class DocsTexts;

enum class DocState { draft, inWork, posted, reversed, waiting, refused, deleted };

// Stock documents (write-offs, processing, transfers, receipts, opening balances).
DocState stockDocState(const StockDocument& document);
// Inventory counts: an unlisted status is a count under way.
DocState countState(const InventorySession& count);
DocState countStateOf(const QString& status);
// Supplier returns.
DocState returnStateOf(const SupplierReturn& supplierReturn);

struct DocRowLine {
    QString name;
    QString quantity;
    std::optional<QString> amount;
};

// One document in a list, in display texts only.
struct DocRow {
    QString id;
    QString type;
    QString number;
    std::optional<QDateTime> occurredAt;
    QString date;
    QString subtitle;
    QString warehouse;
    std::optional<QString> total;
    QString author;
    DocState state = DocState::draft;
    std::optional<QList<DocRowLine>> lines;
    // The stock document a row stands for; none for a kept one, a count or a return.
    std::optional<StockDocument> document{};
    // The offline press a kept row stands for.
    std::optional<QString> pressId{};
    // The supplier return a row stands for.
    std::optional<SupplierReturn> supplierReturn{};

    // The list's own search; the query comes trimmed.
    bool matches(const QString& query) const;
    bool operator==(const DocRow& other) const { return id == other.id; }
};

// One offered action: none when the user may run it, else why not.
struct DocAction {
    QString id;
    std::optional<QString> reason;
    bool operator==(const DocAction& other) const = default;
};
// In the order the actions were decided; an absent action is not offered.
using DocActs = QList<DocAction>;

// The state's badge, in its tone, without an icon.
class DocStatusBadge : public StatusBadge {
    Q_OBJECT
public:
    explicit DocStatusBadge(DocState state, std::optional<QString> type = std::nullopt,
                            QWidget* parent = nullptr);

    using StatusBadge::label;
    static QString label(const DocsTexts& texts, DocState state,
                         const std::optional<QString>& type = std::nullopt);
    static TabroStatus tone(DocState state);
};
