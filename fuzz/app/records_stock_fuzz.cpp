// The readers of the server's answers about stock documents, balances, production, and the purchase and
// supplier records: any JSON either reads or fails with a read error that says what is wrong, nothing else; a
// record with a writer, written and read again, writes the same. The first byte picks the reader.
#include "record_reading.h"

#include "state/purchase/opening_debt_records.h"
#include "state/purchase/purchase_report_records.h"
#include "state/purchase/supplier_catalogue_records.h"
#include "state/purchase/supplier_payment_records.h"
#include "state/purchase/supplier_return_records.h"
#include "state/stock/inventory_folder_records.h"
#include "state/stock/inventory_item_records.h"
#include "state/stock/inventory_session_records.h"
#include "state/stock/item_usage_records.h"
#include "state/stock/production_records.h"
#include "state/stock/production_station_records.h"
#include "state/stock/stock_balance_records.h"
#include "state/stock/stock_document_records.h"
#include "state/stock/stock_movement_records.h"
#include "state/stock/stock_negatives_records.h"
#include "state/stock/stock_report_records.h"
#include "state/stock/warehouse_records.h"
#include "state/stock/warehouse_settings_records.h"
#include "state/stock/write_off_reason_records.h"

namespace {
// Lists the stock and purchase readers as name and function pairs, from which the shared runner
// takes the one to call for an input. A record is covered only if it has an entry here: including
// its header adds nothing to the run. Nested records have entries of their own beside the records
// that hold them, as StockDocumentLine has beside StockDocument, so a line's reader can be reached
// without first building a valid document around it. Reordering the entries changes which reader
// an already saved input reaches.
const std::vector<RecordReader> readers = {
    {"OpeningDebtLine::fromJson", readRecord<&OpeningDebtLine::fromJson>},
    {"OpeningDebt::fromJson", readRecord<&OpeningDebt::fromJson>},
    {"OpeningDebtSnapshot::fromJson", readRecord<&OpeningDebtSnapshot::fromJson>},
    {"OpeningDebtRevision::fromJson", readRecord<&OpeningDebtRevision::fromJson>},
    {"OpeningDebtRevision::listOf",
     [](const ReaderInput& in) { (void)OpeningDebtRevision::listOf(in.object(0)); }},
    {"PurchasePriceRow::fromJson", readRecord<&PurchasePriceRow::fromJson>},
    {"PurchasePricesAnswer::fromJson", readRecord<&PurchasePricesAnswer::fromJson>},
    {"PurchaseGroup::fromJson", readRecord<&PurchaseGroup::fromJson>},
    {"PurchaseDiscrepancy::fromJson", readRecord<&PurchaseDiscrepancy::fromJson>},
    {"PurchasesAnswer::fromJson", readRecord<&PurchasesAnswer::fromJson>},
    {"SupplierRecord::fromJson", readRecord<&SupplierRecord::fromJson>},
    {"PriceChangeEntry::fromJson", readRecord<&PriceChangeEntry::fromJson>},
    {"MeasureUnit::fromJson", readRecord<&MeasureUnit::fromJson>},
    {"CatalogueStockItem::fromJson", readRecord<&CatalogueStockItem::fromJson>},
    {"SimilarSupplier::fromJson", readRecord<&SimilarSupplier::fromJson>},
    {"SupplierOpenItem::fromJson", readRecord<&SupplierOpenItem::fromJson>},
    {"SupplierOpenItems::fromJson", readRecord<&SupplierOpenItems::fromJson>},
    {"SupplierPayAccount::fromJson", readRecord<&SupplierPayAccount::fromJson>},
    {"PaymentOrderParty::fromJson", readRecord<&PaymentOrderParty::fromJson>},
    {"PaymentOrder::fromJson", readRecord<&PaymentOrder::fromJson>},
    {"PaymentOrder::idOf", [](const ReaderInput& in) { (void)PaymentOrder::idOf(in.object(0)); }},
    {"PaymentOrderBankFile::fromJson", readRecord<&PaymentOrderBankFile::fromJson>},
    {"SupplierReturnLine::fromJson", readRecord<&SupplierReturnLine::fromJson>},
    {"SupplierReturn::fromJson", readRecord<&SupplierReturn::fromJson>},
    {"InventoryFolder::fromJson", readRecord<&InventoryFolder::fromJson>},
    {"FolderDeletion::fromJson", readRecord<&FolderDeletion::fromJson>},
    {"ItemMove::fromJson", readRecord<&ItemMove::fromJson>},
    {"InventoryItemStock::fromJson", readRecord<&InventoryItemStock::fromJson>},
    {"InventoryItem::fromJson", readRecord<&InventoryItem::fromJson>},
    {"StockCategory::fromJson", readRecord<&StockCategory::fromJson>},
    {"ItemConversion::fromJson", readRecord<&ItemConversion::fromJson>},
    {"ItemLastReceipt::fromJson", readRecord<&ItemLastReceipt::fromJson>},
    {"ItemActivation::fromJson", readRecord<&ItemActivation::fromJson>},
    {"InventoryAttempt::fromJson", readRecord<&InventoryAttempt::fromJson>},
    {"InventoryLineChange::fromJson", readRecord<&InventoryLineChange::fromJson>},
    {"InventorySessionLine::fromJson", readRecord<&InventorySessionLine::fromJson>},
    {"InventorySession::fromJson", readRecord<&InventorySession::fromJson>},
    {"InventorySession::uncountedOf",
     [](const ReaderInput& in) { (void)InventorySession::uncountedOf(in.object(0)); }},
    {"ItemUsageVersion::fromJson", readRecord<&ItemUsageVersion::fromJson>},
    {"ItemUsageRecipe::fromJson", readRecord<&ItemUsageRecipe::fromJson>},
    {"ItemUsage::fromJson", readRecord<&ItemUsage::fromJson>},
    {"ItemReplaceChange::fromJson", readRecord<&ItemReplaceChange::fromJson>},
    {"ItemReplacePreview::fromJson", readRecord<&ItemReplacePreview::fromJson>},
    {"ItemReplaceResult::fromJson", readRecord<&ItemReplaceResult::fromJson>},
    {"RecipeRawLine::fromJson", readRecord<&RecipeRawLine::fromJson>},
    {"BoardByproduct::fromJson", readRecord<&BoardByproduct::fromJson>},
    {"LastOutput::fromJson", readRecord<&LastOutput::fromJson>},
    {"BoardLine::fromJson", readRecord<&BoardLine::fromJson>},
    {"ProductionOutput::fromJson", readRecord<&ProductionOutput::fromJson>},
    {"ProductionBatch::fromJson", readRecord<&ProductionBatch::fromJson>},
    {"BatchInput::fromJson", readRecord<&BatchInput::fromJson>},
    {"BatchByproduct::fromJson", readRecord<&BatchByproduct::fromJson>},
    {"BatchDetail::fromJson", readRecord<&BatchDetail::fromJson>},
    {"BatchLabel::fromJson", readRecord<&BatchLabel::fromJson>},
    {"WasteRow::fromJson", readRecord<&WasteRow::fromJson>},
    {"WasteReport::fromJson", readRecord<&WasteReport::fromJson>},
    {"KitchenItem::fromJson", readRecord<&KitchenItem::fromJson>},
    {"LabelTemplate::fromJson", readRecord<&LabelTemplate::fromJson>},
    {"LabelPreviewAnswer::fromJson", readRecord<&LabelPreviewAnswer::fromJson>},
    {"ProductionStation::fromJson", readRecord<&ProductionStation::fromJson>},
    {"StationSwitch::fromJson", readRecord<&StationSwitch::fromJson>},
    {"StockBalance::fromJson", readRecord<&StockBalance::fromJson>},
    {"StockBalances::fromJson", readRecord<&StockBalances::fromJson>},
    {"StockMinLevel::fromJson", readRecord<&StockMinLevel::fromJson>},
    {"StockDocumentLine::fromJson", readRecord<&StockDocumentLine::fromJson>},
    {"StockDocumentSelection::fromJson", readRecord<&StockDocumentSelection::fromJson>},
    {"StockDocumentRecost::fromJson", readRecord<&StockDocumentRecost::fromJson>},
    {"StockDocumentMovement::fromJson", readRecord<&StockDocumentMovement::fromJson>},
    {"StockDocument::fromJson", readRecord<&StockDocument::fromJson>},
    {"StockDocumentPage::fromJson", readRecord<&StockDocumentPage::fromJson>},
    {"StockRevisionSnapshot::fromJson", readRecord<&StockRevisionSnapshot::fromJson>},
    {"StockRevision::fromJson", readRecord<&StockRevision::fromJson>},
    {"StockRevision::listFromJson",
     [](const ReaderInput& in) { (void)StockRevision::listFromJson(in.object(0)); }},
    {"StockShortage::fromJson", readRecord<&StockShortage::fromJson>},
    {"StockDuplicateCandidate::fromJson", readRecord<&StockDuplicateCandidate::fromJson>},
    {"StockDuplicateCandidate::listFromDetails",
     [](const ReaderInput& in) { (void)StockDuplicateCandidate::listFromDetails(in.object(0)); }},
    {"KeptStockDocument::fromPress",
     [](const ReaderInput& in) {
         (void)KeptStockDocument::fromPress(in.object(0), in.object(1), in.object(2));
     }},
    {"StockMovement::fromJson", readRecord<&StockMovement::fromJson>},
    {"StockMovementPage::fromJson", readRecord<&StockMovementPage::fromJson>},
    {"StockLot::fromJson", readRecord<&StockLot::fromJson>},
    {"NegativeMovement::fromJson", readRecord<&NegativeMovement::fromJson>},
    {"NegativeItem::fromJson", readRecord<&NegativeItem::fromJson>},
    {"StockNegatives::fromJson", readRecord<&StockNegatives::fromJson>},
    {"StockFigure::fromJson", readRecord<&StockFigure::fromJson>},
    {"TurnoverRow::fromJson", readRecord<&TurnoverRow::fromJson>},
    {"StockTurnover::fromJson", readRecord<&StockTurnover::fromJson>},
    {"ItemCardMovement::fromJson", readRecord<&ItemCardMovement::fromJson>},
    {"ItemCardReport::fromJson", readRecord<&ItemCardReport::fromJson>},
    {"Warehouse::fromJson", readRecord<&Warehouse::fromJson>},
    {"BranchWarehouse::fromJson", readRecord<&BranchWarehouse::fromJson>},
    {"WarehouseStation::fromJson", readRecord<&WarehouseStation::fromJson>},
    {"BranchWarehouseSettings::fromJson", readRecord<&BranchWarehouseSettings::fromJson>},
    {"WriteOffReason::fromJson", readRecord<&WriteOffReason::fromJson>},
};
} // namespace

// The entry point that libFuzzer calls by its unmangled name, once for each input it tries. The
// process lives on between calls, so whatever a reader left in static state would be seen by the
// next input and make a failure hard to repeat from its saved bytes. The vector is const and fully
// built before fuzzing starts, so the set of readers and their order hold for the whole run. An
// input can be empty, and it is passed on with its size unchanged, since no byte is taken from it
// here.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Readers that are no plain fromJson go through lambdas, which pick the arguments by index.
    // KeptStockDocument::fromPress gets objects 0, 1 and 2 in that order; the explicit numbers
    // matter because C++ does not fix the order in which the arguments of a call are evaluated.
    // The list readers, such as StockRevision::listFromJson and
    // StockDuplicateCandidate::listFromDetails, get object 0 and find the list inside it
    // themselves. Their results are dropped, so these entries test that the call ends properly and
    // not what it returned. A new reader with several parameters fits the same pattern.
    return fuzzRecordReaders(readers, data, size);
}
