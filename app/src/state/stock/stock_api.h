#pragma once
// The stock operations of the central state: documents and their actions, warehouses, items,
// minimum levels, movements and reports, inventory counts, supplier returns, suppliers, goods
// receipts and write-off reasons, and the stock rights.
//
// A group is made as a temporary (StockApi(c).stockDocument(id)) and its tasks run past it:
// the members build their request at once and hand the controller and their arguments by value
// to static coroutines, which never touch `this`.
//
// Write-offs and receipts (their creation and posting) and counted inventory lines are kept in
// the stock queue when the server cannot be reached: the call then fails with PressKept, which
// carries the queued press. Every other operation passes OfflineException on.

#include "api/core_api.h"
#include "state/common/business_controller.h"
#include "state/common/rights.h"
#include "state/common/search_records.h"
#include "state/finance/money_transaction_records.h"
#include "state/purchase/goods_receipt_records.h"
#include "state/purchase/supplier_catalogue_records.h"
#include "state/purchase/purchase_drafts.h"
#include "state/purchase/supplier_return_records.h"
#include "state/stock/document_draft.h"
#include "state/stock/inventory_folder_records.h"
#include "state/stock/inventory_item_records.h"
#include "state/stock/inventory_session_records.h"
#include "state/stock/item_usage_records.h"
#include "state/stock/stock_balance_records.h"
#include "state/stock/stock_document_records.h"
#include "state/stock/stock_drafts.h"
#include "state/stock/stock_movement_records.h"
#include "state/stock/stock_negatives_records.h"
#include "state/stock/stock_report_records.h"
#include "state/stock/warehouse_records.h"
#include "state/stock/warehouse_settings_records.h"
#include "state/stock/write_off_reason_records.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

struct StockPress;
struct MeasureUnit;
struct OpeningBalanceDraft;
struct ReceiptBody;
struct SupplierReturnDraft;

// Which documents a list reads: its filters (none: any) and its page.
struct StockDocumentsQuery {
    std::optional<QString> warehouseId;
    std::optional<QString> type;
    std::optional<QDate> from;
    std::optional<QDate> to;
    std::optional<QString> search;
    std::optional<QString> status;
    int limit = 30;
    std::optional<QString> cursor;
    bool deleted = false;
};

// The named arguments of a quick search of documents.
struct StockDocumentSearch {
    std::optional<QString> q;
    std::optional<QString> type;
    int limit = 6;
};

// The named arguments of a posting; the type decides only whether it may be kept offline.
struct StockPosting {
    bool allowNegative = false;
    std::optional<QString> type;
};

// The named arguments of a page of one item's movements.
struct MovementsPage {
    std::optional<QString> cursor;
    std::optional<QDateTime> from;
    std::optional<QDateTime> to;
};

// Where and over which period a stock report reads: a warehouse, a branch or, with neither, the
// whole network.
struct StockReportScope {
    std::optional<QString> warehouseId;
    std::optional<QString> branchId;
    QDateTime from;
    QDateTime to;
};

// An item replaced by another in the recipe versions named, from a moment on or at once.
struct ItemReplacement {
    QString itemId;
    QString replacementId;
    std::optional<QDateTime> effectiveFrom;
    QString reason;
    QStringList versionIds;
};

// The named arguments of an item's last receipt.
struct LastReceiptOf {
    std::optional<QString> supplierId;
    std::optional<QString> supplierName;
};

// One position's count in an inventory; a recount carries its reason.
struct InventoryCount {
    QString itemId;
    QString actualQty;
    QString unit;
    std::optional<QString> reason;
};

// Which attempt of a counted line is final, and why.
struct InventoryFinal {
    QString attemptId;
    QString reason;
    std::optional<QString> reasonCode;
};

class StockApi {
public:
    explicit StockApi(BusinessController& controller) : _c(controller) {}

    static bool canSeeStock(const BusinessController& c) {
        return holdsAny(c.permissions(),
                        {"stock.view", "inventory.post", "receipt.post", "writeoff.approve"});
    }

    // Rights, read from the current permissions at each call.
    bool canSeeStock() const { return canSeeStock(_c); }
    bool canDraftStockDocuments() const;
    bool canDraftReceipt() const;
    bool canDraftWriteOff() const;
    bool canDraftProcessing() const;
    bool canPostReceipt() const;
    bool canPostWriteOff() const;
    bool canProcess() const;
    bool canPostNegative() const;
    bool canRunInventory() const;
    bool canManageWriteOffReasons() const;
    bool canChangeWriteOffCategory() const;
    bool canSeeStockCost() const;
    bool canReplaceInRecipes() const;
    bool canSeeUsage() const;
    bool canSetMinLevels() const;
    bool canManageFolders() const;
    bool canReturnToSupplier() const;

    // Documents.
    QCoro::Task<StockDocumentPage> stockDocuments(StockDocumentsQuery query = {});
    QCoro::Task<QList<SearchDocument>> findStockDocuments(StockDocumentSearch search = {});
    QCoro::Task<StockDocument> stockDocument(QString id);
    // Under "stock-draft:" + operation id. A repeat in this run that finds the first send's
    // draft brings that draft up to the body instead.
    QCoro::Task<StockDocument> createStockDocument(QString operationId, QJsonObject body,
                                                   QJsonObject view = {});
    // A new opening balance of its warehouse.
    QCoro::Task<StockDocument> createStockDocument(QString operationId, const OpeningBalanceDraft& draft);
    // A receipt card's draft: created under the card's key, changed under the draft's version, and
    // a posted receipt fixed with the reason typed.
    QCoro::Task<StockDocument> createReceiptDraft(QString key, const ReceiptBody& body, QString warehouseId);
    QCoro::Task<StockDocument> updateStockDraft(StockDocument draft, const ReceiptBody& changes);
    QCoro::Task<StockDocument> correctReceipt(QString id, const ReceiptBody& fix, QString typedReason);
    // The document editor's change of a draft, and any draft's new lines, under its version.
    // FormatException when the draft has no id or no whole version.
    QCoro::Task<StockDocument> updateStockDraft(StockDocument draft, const StockDraftChange& change);
    QCoro::Task<StockDocument> replaceStockLines(StockDocument draft, QList<StockDraftLine> lines);
    QCoro::Task<StockDocument> saveStockDocument(QString id, QJsonObject body);
    // The document editor's saves of its draft: a new document with what the stock queue shows
    // of it, a revision (sourceMoment: the document's moment as read) and a fix.
    QCoro::Task<StockDocument> createStockDocument(QString operationId, const DocumentDraft& draft,
                                                   const QList<WriteOffReason>& reasons);
    QCoro::Task<StockDocument> reviseStockDocument(QString id, const DocumentDraft& draft,
                                                   const std::optional<QDateTime>& sourceMoment);
    QCoro::Task<StockDocument> fixStockDocument(QString id, const DocumentDraft& draft);
    QCoro::Task<StockDocument> postStockDocument(QString id, StockPosting posting = {});
    // Queues the posting of a kept creation once; returns when it is saved, without waiting
    // for the queue's send.
    QCoro::Task<void> postKeptDocument(QString keptCreationId);
    QCoro::Task<StockDocument> cancelStockDocument(QString id, QString reason);
    QCoro::Task<StockDocument> reverseStockDocument(QString id, QString reason);
    QCoro::Task<StockDocument> restoreStockDocument(QString id);
    QCoro::Task<StockDocument> deleteStockDocument(QString id, QString reason);
    QCoro::Task<StockDocument> unpostStockDocument(QString id);
    QCoro::Task<void> dispatchTransfer(QString id);
    QCoro::Task<StockDocument> receiveTransfer(QString id, QList<ReceivedTransferLine> lines);
    QCoro::Task<void> settleTransfer(QString id, QString reason);
    QCoro::Task<QList<StockRevision>> stockRevisions(QString id);
    // The versions of a corrected document, oldest first: back to the oldest (at most 20
    // fetches), forward from it to at most 20 members; a reversed member carries its reversal's
    // time and reason. Empty for a document that was never corrected.
    QCoro::Task<QList<StockDocumentVersion>> correctionsChain(StockDocument document);
    QCoro::Task<QList<StockShortage>> documentShortages(QString id);
    QCoro::Task<QList<MoneyCategory>> writeOffCategories(bool all = false);

    // Warehouses. The branch ones fail without a chosen branch, sending nothing.
    // The active ones only.
    QCoro::Task<QList<Warehouse>> allWarehouses();
    QCoro::Task<QList<Warehouse>> branchWarehouses();
    QCoro::Task<BranchWarehouseSettings> branchWarehouseSettings();
    QCoro::Task<void> saveBranchWarehouseSettings(WarehouseDefaults defaults);
    QCoro::Task<void> createWarehouse(QString operationId, QString name);
    QCoro::Task<void> updateWarehouse(QString id, WarehouseChange change);

    // Items, folders, units and replacement.
    // The active items, each read into the record the caller takes (made for InventoryItem,
    // SearchItem and CatalogueStockItem).
    template <typename Record = InventoryItem> QCoro::Task<QList<Record>> inventoryItems();
    QCoro::Task<QList<InventoryItem>> allInventoryItems();
    QCoro::Task<QList<InventoryFolder>> inventoryFolders();
    QCoro::Task<InventoryFolder> createFolder(QString name, std::optional<QString> parentId,
                                              std::optional<QString> nameKk = std::nullopt);
    // FormatException when the folder has no id or no version.
    QCoro::Task<InventoryFolder> updateFolder(InventoryFolder folder, FolderChange change);
    QCoro::Task<FolderDeletion> deleteFolder(QString id, std::optional<QString> moveTo);
    QCoro::Task<QList<ItemMove>> moveItems(QStringList itemIds, QString folderId);
    QCoro::Task<QList<ItemConversion>> itemConversions(QString itemId);
    QCoro::Task<QList<MeasureUnit>> measureUnits();
    QCoro::Task<ItemUsage> itemUsage(QString itemId);
    QCoro::Task<ItemReplacePreview> replacePreview(QString itemId, QString replacementId,
                                                   std::optional<QDateTime> effectiveFrom);
    QCoro::Task<ItemReplaceResult> replaceItem(ItemReplacement replacement);
    QCoro::Task<ItemActivation> setItemActive(QString itemId, bool active, QString reason);
    // The answer's "receipt": none when the item has none.
    QCoro::Task<std::optional<ItemLastReceipt>> lastReceipt(QString itemId, LastReceiptOf of = {});
    // The modifier's cost in the chosen branch, as exact decimal text; none when the server names none.
    QCoro::Task<std::optional<QString>> modifierCost(QString modifierId);

    // Minimum levels and lots. No quantity clears the level.
    QCoro::Task<QList<StockMinLevel>> minLevels(QString warehouseId);
    QCoro::Task<void> setMinLevel(QString warehouseId, QString itemId, std::optional<QString> minQty,
                                  std::optional<qint64> version);
    QCoro::Task<QList<StockLot>> itemLots(QString warehouseId, QString itemId);

    // Movements, balances and reports; moments go as UTC.
    QCoro::Task<StockMovementPage> itemMovements(QString warehouseId, QString itemId, int limit,
                                                 MovementsPage page = {});
    QCoro::Task<StockMovementPage> kindMovements(QString itemId, QString kind, StockReportScope scope);
    QCoro::Task<QList<InventoryItem>> itemsRegister(bool active, std::optional<QString> type = std::nullopt);
    QCoro::Task<StockBalances> stockBalances(QString warehouseId, bool includeEmpty);
    QCoro::Task<StockBalances> balancesOf(std::optional<QDateTime> asOf, bool includeEmpty,
                                          QString warehouseId);
    QCoro::Task<StockTurnover> stockTurnover(StockReportScope scope,
                                             std::optional<QString> itemType = std::nullopt);
    QCoro::Task<ItemCardReport> itemCard(QString itemId, StockReportScope scope);
    QCoro::Task<StockNegatives> stockNegatives(QDateTime from, QString branchId, QDateTime to);
    QCoro::Task<QList<InventoryItem>> unusedItems();

    // Inventory counts. A counted line is kept offline.
    QCoro::Task<QList<InventorySession>> inventorySessions(QString warehouseId);
    QCoro::Task<InventorySession> inventorySession(QString id);
    QCoro::Task<InventorySession> createInventorySession(QString operationId, NewInventoryCount count);
    QCoro::Task<InventorySession> inventoryStep(QString id, QString step);
    QCoro::Task<void> countInventoryLine(QString countId, QString operationId, InventoryCount count);
    QCoro::Task<InventorySession> chooseInventoryFinal(QString countId, QString lineId,
                                                       InventoryFinal choice);
    QCoro::Task<InventorySession> reviewInventoryWithoutUncounted(QString id, QString reason);
    // FormatException when the count has no id or no whole version.
    QCoro::Task<InventorySession> approveInventory(InventorySession count);
    QCoro::Task<InventorySession> cancelInventory(QString id, QString reason);

    // Supplier returns, suppliers and goods receipts.
    QCoro::Task<QList<SupplierReturn>> supplierReturns(QString warehouseId);
    QCoro::Task<SupplierReturn> supplierReturn(QString id);
    QCoro::Task<SupplierReturn> createSupplierReturn(QString operationId, const SupplierReturnDraft& draft);
    QCoro::Task<SupplierReturn> correctSupplierReturn(QString id, SupplierReturnCorrection correction);
    QCoro::Task<SupplierReturn> cancelSupplierReturn(QString id, QString reason);
    QCoro::Task<SupplierReturn> postSupplierReturn(QString id);
    // Exactly once per creation form: operationId is the form's own, renewed once it created one.
    QCoro::Task<SupplierRecord> createSupplier(QString operationId, QString name, SupplierDetails details = {});
    // The active suppliers' names; empty, without asking, for a user who buys nothing.
    QCoro::Task<QStringList> supplierNames();
    QCoro::Task<GoodsReceiptRecord> goodsReceipt(QString id);
    // The receipts not yet posted or cancelled, and the posted ones, each with its lines; one
    // without an id is left out.
    QCoro::Task<QList<GoodsReceiptRecord>> openGoodsReceipts(QString warehouseId);
    QCoro::Task<QList<GoodsReceiptRecord>> postedGoodsReceipts(QString warehouseId);

    // Write-off reasons.
    QCoro::Task<QList<WriteOffReason>> writeOffReasons(bool all = false);
    QCoro::Task<void> createWriteOffReason(QString operationId, WriteOffReasonChange reason);
    QCoro::Task<void> updateWriteOffReason(QString id, WriteOffReasonChange changes);

private:
    bool _holds(const char* right) const;

    // The request is made inside the task, so that a request that cannot be made (no chosen
    // branch, an id that cannot be a path) fails the task instead of the call.
    using Request = std::function<QCoro::Task<QJsonValue>()>;
    static QCoro::Task<QJsonObject> _object(Request request);
    static QCoro::Task<QList<QJsonObject>> _items(Request request);
    static QCoro::Task<void> _sent(Request request);
    static QCoro::Task<QJsonObject> _create(BusinessController& c, QString operationId, QJsonObject body,
                                            QJsonObject view);
    static QCoro::Task<StockDocument> _correct(BusinessController& c, QString id, QJsonObject body);
    static QCoro::Task<StockDocument> _patchDraft(BusinessController& c, StockDocument draft, QJsonObject changes);
    static QCoro::Task<QJsonObject> _post(BusinessController& c, QString id, StockPosting posting);
    static QCoro::Task<void> _postKept(BusinessController& c, QString keptCreationId);
    static QCoro::Task<void> _count(BusinessController& c, QString countId, QString operationId,
                                    InventoryCount count);
    static QCoro::Task<QStringList> _supplierNames(QCoro::Task<QJsonValue> call);
    static QCoro::Task<QList<GoodsReceiptRecord>> _receipts(QCoro::Task<QList<QJsonObject>> call);
    static QCoro::Task<QList<StockDocumentVersion>> _chain(BusinessController& c, StockDocument document);
    static QCoro::Task<QList<StockRevision>> _revisions(QCoro::Task<QJsonObject> call);

    BusinessController& _c;
};

// Whether the user may create and edit a draft of the type, and whether post it; no for any
// type but receipts, write-offs, opening balances, transfers and processing.
bool canDraftStock(BusinessController& c, const QString& type);
bool canPostStock(BusinessController& c, const QString& type);
