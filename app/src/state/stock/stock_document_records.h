#pragma once
// A stock document as GET /stock-documents and its actions answer it, read once: the lists' rows,
// the card, its history and the transfer receipt take it. A member of another type reads as
// absent; codes (type, status, roles, reasons) stay as they came. Ids and links read a text or a
// whole number's digits; quantities, prices and amounts are their exact decimal texts; moments
// are instants, none when they do not read.

#include "state/common/record_info.h"
#include "state/common/search_records.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct StockDocumentLine {
    std::optional<QString> id;
    // A text or a number's digits, as shown.
    std::optional<QString> lineNo;
    std::optional<QString> itemId;
    std::optional<QString> itemName;
    // "OUTPUT" for what processing makes.
    std::optional<QString> role;
    // "DIRECT" or "RECIPE" for a line of a breakdown, with the selection it came from.
    std::optional<QString> origin;
    std::optional<QString> selectionId;
    std::optional<QString> lotNo;
    std::optional<QString> comment;
    // An ISO day as it came.
    std::optional<QString> expiryDate;
    std::optional<QString> inputQty;
    std::optional<QString> inputUnit;
    std::optional<QString> baseQty;
    std::optional<QString> baseUnit;
    std::optional<QString> conversionFactor;
    std::optional<QString> inputUnitPrice;
    std::optional<QString> amount;
    // A processing output's share of the cost, a fraction of one.
    std::optional<QString> costShare;
    // A transfer's line: what arrived, what is still on its way, and why they differ.
    std::optional<QString> receivedQty;
    std::optional<QString> inTransitQty;
    std::optional<QString> discrepancyReason;

    RECORD_FIELDS(StockDocumentLine)
    bool operator==(const StockDocumentLine&) const = default;
};

// What the user entered for a document entered by dishes, add-ons or items.
struct StockDocumentSelection {
    std::optional<QString> id;
    QString name;
    // "ITEM", "DISH" or "MODIFIER"; an item's "RAW", "SEMI_FINISHED", ...
    QString kind;
    std::optional<QString> itemType;
    // What it names, by its kind.
    std::optional<QString> itemId;
    std::optional<QString> productVariantId;
    std::optional<QString> modifierId;
    std::optional<QString> inputQty;
    std::optional<QString> inputUnit;
    std::optional<QString> amount;

    RECORD_FIELDS(StockDocumentSelection)
    bool operator==(const StockDocumentSelection&) const = default;
};

// A cost recalculation this document caused.
struct StockDocumentRecost {
    std::optional<QString> movementId;
    std::optional<QString> documentId;
    QString documentType;
    std::optional<QString> documentNo;
    std::optional<QString> amount;

    RECORD_FIELDS(StockDocumentRecost)
    bool operator==(const StockDocumentRecost&) const = default;
};

// A stock movement the document made.
struct StockDocumentMovement {
    std::optional<QString> id;
    QString type;
    std::optional<QString> recostOf;
    std::optional<QString> itemId;
    // Signed.
    std::optional<QString> quantity;
    std::optional<QString> baseUnit;
    std::optional<QString> amount;

    RECORD_FIELDS(StockDocumentMovement)
    bool operator==(const StockDocumentMovement&) const = default;
};

struct StockDocument {
    // "" when the document has none.
    QString id;
    std::optional<qint64> version;
    QString type;
    QString status;
    std::optional<QString> docNo;
    std::optional<QDateTime> occurredAt;
    std::optional<QDateTime> receivedAt;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> postedAt;
    // An ISO day as it came.
    std::optional<QString> invoiceDate;
    std::optional<QString> warehouseId;
    std::optional<QString> warehouseName;
    std::optional<QString> destinationWarehouseId;
    std::optional<QString> destinationName;
    std::optional<QString> supplierId;
    std::optional<QString> supplierName;
    std::optional<QString> externalNo;
    std::optional<QString> reasonCode;
    std::optional<QString> reasonName;
    std::optional<QString> expenseCategoryId;
    std::optional<QString> createdByName;
    std::optional<QString> postedByName;
    std::optional<QString> totalAmount;
    std::optional<QString> comment;
    std::optional<QString> cancelReason;
    // The process that made the document ("ORDER") and its id; none for one made by hand.
    std::optional<QString> sourceType;
    std::optional<QString> sourceId;
    // Links to other documents, as they came (an empty text stays empty).
    std::optional<QString> reversalOfDocumentId;
    std::optional<QString> reversedByDocumentId;
    std::optional<QString> correctionOfDocumentId;
    std::optional<QString> correctedByDocumentId;
    std::optional<QString> settlementDocumentId;
    std::optional<QString> latestRevisionId;
    // Absent or no whole number within int: none.
    std::optional<int> revisionNo;
    // Only a truth value true deletes; a text "true" does not.
    bool deleted = false;
    // None when the answer has no list of lines at all.
    std::optional<QList<StockDocumentLine>> lines;
    QList<StockDocumentSelection> selections;
    QList<StockDocumentRecost> recosts;
    QList<StockDocumentMovement> movements;
    // The object as it came, for the calls and forms that take it back whole (a draft's update,
    // the editor's copy, a receipt's fix form).
    QJsonObject raw;

    RECORD_FIELDS(StockDocument)
    // A link that names a document: none for an absent or empty one.
    static std::optional<QString> linked(const std::optional<QString>& id);
    // The lines, none counting as empty.
    const QList<StockDocumentLine>& lineList() const;
    bool reversed() const { return reversedByDocumentId.has_value(); }
    // The document with an action's answer laid over it: what the answer sends replaces what was
    // loaded, what it leaves out stays.
    StockDocument withAnswer(const StockDocument& answer) const;
    // The document as the shell's search found it: what the search answer holds of it.
    static StockDocument found(const SearchDocument& document);
    bool operator==(const StockDocument&) const = default;
};

// A line as the document editor holds it: taken from a document it starts from, or made by its
// dialogs. One of the three ids names what it counts; the name is shown and never sent.
struct StockDraftLine {
    std::optional<QString> itemId;
    std::optional<QString> productVariantId;
    std::optional<QString> modifierId;
    // As entered, in the unit.
    std::optional<QString> qty;
    std::optional<QString> unit;
    std::optional<QString> unitPrice;
    std::optional<QString> lotNo;
    // yyyy-MM-dd.
    std::optional<QString> expiryDate;
    // Taken over from the document; the editor never edits it.
    std::optional<QString> comment;
    // "INPUT" or "OUTPUT" in a processing.
    std::optional<QString> role;
    std::optional<QString> costShare;
    std::optional<QString> name;

    // The lines an editor starts from: a processing's outputs and what was chosen when there are
    // any (the lines the server laid out from the choice are not taken), else every line.
    static QList<StockDraftLine> listOf(const StockDocument& document);
    // The item line a save sent for the document's line: no name, comment or role.
    static StockDraftLine sentOf(const StockDocumentLine& line);
    // An opening balance's line: what is empty is left out.
    static StockDraftLine openingOf(const StockDocumentLine& line);
    bool output() const;
    // The line as a save sends it.
    QJsonObject toJson() const;
    static QJsonArray listToJson(const QList<StockDraftLine>& lines);
    bool operator==(const StockDraftLine&) const = default;
};

// The cursor of a stock list's next page: a non-empty "nextCursor" text; none at the end.
std::optional<QString> stockNextCursor(const QJsonObject& page);

// A page of documents: its records and the cursor of the next page (none at the end).
struct StockDocumentPage {
    QList<StockDocument> items;
    std::optional<QString> nextCursor;

    RECORD_FIELDS(StockDocumentPage)
};

// A member of a corrected document's versions, oldest first; a reversed member carries its
// reversal's time and reason.
struct StockDocumentVersion {
    StockDocument document;
    std::optional<QDateTime> fixedAt;
    std::optional<QString> fixReason;
    bool operator==(const StockDocumentVersion&) const = default;
};

// What a revision's document held before or after it.
struct StockRevisionSnapshot {
    struct Line {
        QString name;
        QString qty;
        std::optional<QString> unit;
        RECORD_FIELDS(Line)
        bool operator==(const Line&) const = default;
    };
    std::optional<QDateTime> occurredAt;
    std::optional<QString> totalAmount;
    QList<Line> lines;

    RECORD_FIELDS(StockRevisionSnapshot)
    bool operator==(const StockRevisionSnapshot&) const = default;
};

// One revision of a document (GET /stock-documents/{id}/revisions).
struct StockRevision {
    // Texts or numbers by their digits, as shown.
    QString revisionNo;
    // "SAVE", "UNPOST", "POST", "DELETE", "RESTORE" or as it came.
    QString action;
    std::optional<QString> versionId;
    std::optional<QDateTime> createdAt;
    std::optional<QString> actorName;
    std::optional<QString> reason;
    // Both or neither: a change is told only between two snapshots.
    std::optional<StockRevisionSnapshot> before;
    std::optional<StockRevisionSnapshot> after;

    RECORD_FIELDS(StockRevision)
    // The answer's "items".
    static QList<StockRevision> listFromJson(const QJsonObject& answer);
    bool operator==(const StockRevision&) const = default;
};

// A line of GET /stock-documents/{id}/shortages.
struct StockShortage {
    QString itemName;
    // The missing quantity as it came (the server may sign it).
    std::optional<QString> shortQty;
    QString baseUnit;

    RECORD_FIELDS(StockShortage)
    bool operator==(const StockShortage&) const = default;
};

// A document a "DUPLICATE_INVOICE" refusal names in its details' "candidates".
struct StockDuplicateCandidate {
    QString documentId;
    // "GOODS_RECEIPT" for a goods receipt, else a stock document.
    QString path;
    QString externalNo;
    QString supplierName;
    QString warehouseName;
    std::optional<QDateTime> occurredAt;

    RECORD_FIELDS(StockDuplicateCandidate)
    static QList<StockDuplicateCandidate> listFromDetails(const QJsonObject& details);
    bool operator==(const StockDuplicateCandidate&) const = default;
};

// A document kept in the offline stock queue as its press holds it: the type of the body first
// sent, the moment, supplier and comment of the body to send, and the display data saved with it.
struct KeptStockDocument {
    struct Line {
        std::optional<QString> name;
        std::optional<QString> qty;
        std::optional<QString> unit;
        bool operator==(const Line&) const = default;
    };
    // "WRITE_OFF" when the first body names none.
    QString type;
    std::optional<QDateTime> occurredAt;
    std::optional<QString> supplierName;
    std::optional<QString> comment;
    std::optional<QString> reason;
    QList<Line> lines;

    static KeptStockDocument fromPress(const QJsonObject& first, const QJsonObject& body, const QJsonObject& view);
    bool operator==(const KeptStockDocument&) const = default;
};
