// Every record declared by a member table, held against the objects the stand-in server sends
// for it: each key of its table occurs there, each object reads, and what the record writes back
// reads again to the same record. A table with a misspelled key or a member it drops fails.
#include "record_table_check.h"
#include "stand_in_sample.h"
#include "state/common/record_fields.h"
#include "state/delivery/address_check_records.h"
#include "state/delivery/courier_stats_records.h"
#include "state/delivery/dispatch_records.h"
#include "state/delivery/street_rename_records.h"
#include "state/guests/campaign_records.h"
#include "state/guests/crm_customer_records.h"
#include "state/guests/crm_figure_records.h"
#include "state/guests/crm_task_records.h"
#include "state/guests/customer_360_records.h"
#include "state/guests/duplicates_api.h"
#include "state/guests/guest_import_api.h"
#include "state/guests/loyalty_api.h"
#include "state/guests/promotion_records.h"
#include "state/guests/rating_records.h"
#include "state/guests/reviews_api.h"
#include "state/guests/whatsapp_api.h"
#include "state/orders/order_records.h"
#include "state/stock/inventory_folder_records.h"
#include "state/stock/inventory_item_records.h"
#include "state/stock/production_records.h"
#include "state/stock/production_station_records.h"
#include "state/stock/stock_movement_records.h"
#include "state/stock/stock_negatives_records.h"
#include "state/stock/warehouse_settings_records.h"
#include "state/stock/write_off_reason_records.h"
#include "test_main.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Where samples of a record stand: a data file and a path in it, "[]" for each entry of a list
// ("cards[]", "items[].lines[]"; "" for the file's object itself).
struct SampleAt {
    QString file;
    QString path;
};

void collect(const QJsonValue& value, QStringList steps, QList<QJsonObject>& out) {
    if (steps.isEmpty()) {
        if (value.isObject())
            out << value.toObject();
        return;
    }
    QString step = steps.takeFirst();
    const bool each = step.endsWith(u"[]"_s);
    if (each)
        step.chop(2);
    const QJsonValue inner = step.isEmpty() ? value : value.toObject().value(step);
    if (!each)
        return collect(inner, steps, out);
    for (const QJsonValue& entry : inner.toArray())
        collect(entry, steps, out);
}

QList<QJsonObject> samples(const QList<SampleAt>& places, const QList<QJsonObject>& more) {
    QList<QJsonObject> out;
    const QString data = tabroSourceDir() + u"/tools/devserver/data/"_s;
    for (const SampleAt& at : places) {
        // "orders/*.json": every file of the folder that matches.
        const QFileInfo where(data + at.file);
        const QStringList names =
            at.file.contains(u'*') ? QDir(where.path()).entryList({where.fileName()}, QDir::Files, QDir::Name)
                                   : QStringList{where.fileName()};
        for (const QString& name : names) {
            QFile file(where.path() + u'/' + name);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QJsonValue sample = standInDated(QJsonDocument::fromJson(file.readAll()).object());
            collect(sample, at.path.isEmpty() ? QStringList() : at.path.split(u'.'), out);
        }
    }
    return out + more;
}

using Check = std::function<QStringList()>;

template <class R> Check table(QList<SampleAt> places, QList<QJsonObject> more = {}) {
    return [places, more] { return recordTableProblems<R>(samples(places, more)); };
}

// Each record with its samples: the stand-in's where it has the record, small objects beside
// them for members its samples never carry.
const QList<std::pair<QString, Check>>& records() {
    static const QList<std::pair<QString, Check>> all{
        // Dispatch board.
        {u"Courier"_s,
         table<Courier>({{u"dispatch/board.json"_s, u"couriers[]"_s}},
                        {QJsonObject{{"userId", "u-9"},
                                     {"name", "Ерлан"},
                                     {"status", "AVAILABLE"},
                                     {"vehicle", QJsonObject{{"type", "CAR"}, {"plate", "123ABC02"}}}}})},
        {u"CourierSettlement"_s,
         table<CourierSettlement>({{u"courier-cash-settlements.json"_s, u"items[]"_s}})},
        {u"BoardCard"_s, table<BoardCard>({{u"dispatch/board.json"_s, u"cards[]"_s},
                                           {u"dispatch/board.r-mangilik.json"_s, u"cards[]"_s}})},
        {u"CardTransfer"_s, table<CardTransfer>({{u"dispatch/board.json"_s, u"cards[].transfer"_s}})},
        {u"TransferHint"_s, table<TransferHint>({{u"dispatch/board.json"_s, u"cards[].transferHint"_s}})},
        {u"BoardBatch"_s, table<BoardBatch>({{u"dispatch/board.json"_s, u"batches[]"_s}})},
        {u"BatchExplanation"_s,
         table<BatchExplanation>({{u"dispatch/board.json"_s, u"batches[].explanation"_s}})},
        {u"BatchPair"_s, table<BatchPair>({{u"dispatch/board.json"_s, u"batches[].explanation.pairs[]"_s}})},
        {u"CourierDay"_s, table<CourierDay>({{u"dispatch/board.json"_s, u"couriersToday[]"_s}})},
        {u"DispatchSettings"_s, table<DispatchSettings>({{u"dispatch/board.json"_s, u"settings"_s}})},
        {u"Board"_s, table<Board>({{u"dispatch/board.json"_s, u""_s}})},
        {u"Distribution"_s, table<Distribution>({{u"dispatch/auto-assign.post.json"_s, u"answer"_s}})},
        {u"AssignedBatch"_s,
         table<AssignedBatch>({{u"dispatch/auto-assign.post.json"_s, u"answer.batches[]"_s}})},
        {u"DistributionNote"_s,
         table<DistributionNote>({{u"dispatch/auto-assign.post.json"_s, u"answer.split[]"_s},
                                  {u"dispatch/auto-assign.post.json"_s, u"answer.waiting[]"_s}})},
        // Delivery card.
        {u"Delivery"_s,
         table<Delivery>({{u"deliveries/dl-m7201.json"_s, u""_s},
                          {u"deliveries/dl-m7202.json"_s, u""_s},
                          {u"deliveries/dl-m7203.json"_s, u""_s},
                          {u"deliveries/dl-m7204.json"_s, u""_s},
                          {u"deliveries/dl-m7205.json"_s, u""_s},
                          {u"deliveries/dl-m7206.json"_s, u""_s}},
                         {QJsonObject{{"id", "dl-9"},
                                      {"lateMinutes", 12},
                                      {"status", "NOT_DELIVERED"},
                                      {"notDeliveredKind", "CUSTOMER_ABSENT"},
                                      {"notDeliveredReason", "Не открыл дверь"},
                                      {"notDeliveredAt", "2026-12-30T14:43:00Z"},
                                      {"returnedToBranchAt", "2026-12-30T15:10:00Z"},
                                      {"handover", QJsonObject{{"from", QJsonObject{{"name", "Ерлан"}}},
                                                               {"to", QJsonObject{{"name", "Дамир"}}},
                                                               {"reason", "Пробито колесо"},
                                                               {"status", "OPEN"}}},
                                      {"comment", "Позвонить за 5 минут"}}})},
        // Courier statistics and the city map's checks.
        {u"CourierStatsReport"_s, table<CourierStatsReport>({{u"delivery-stats/couriers.json"_s, u""_s}})},
        {u"CourierStats"_s, table<CourierStats>({{u"delivery-stats/couriers.json"_s, u"couriers[]"_s}})},
        {u"CourierZoneStats"_s,
         table<CourierZoneStats>({{u"delivery-stats/couriers.json"_s, u"couriers[].main.zones[]"_s}})},
        {u"CourierReturnKind"_s,
         table<CourierReturnKind>({{u"delivery-stats/couriers.json"_s, u"couriers[].returns.byKind[]"_s}})},
        {u"CourierStatsItem"_s,
         table<CourierStatsItem>({{u"delivery-stats/couriers/items.json"_s, u"items[]"_s}})},
        {u"CourierManualFee"_s, table<CourierManualFee>({{u"delivery-stats/couriers/items.json"_s,
                                                          u"items[].deliveryFeeManual"_s}})},
        {u"AddressCheck"_s,
         table<AddressCheck>({{u"geo/address-check.json"_s, u"c-almaty"_s}}, {QJsonObject{{"total", 3}}})},
        {u"AddressCheckRun"_s, table<AddressCheckRun>({{u"geo/address-check.json"_s, u"c-almaty.run"_s}})},
        {u"AddressCheckEarlier"_s,
         table<AddressCheckEarlier>({{u"geo/address-check.json"_s, u"c-almaty.previous[]"_s}})},
        {u"AddressCheckIssue"_s,
         table<AddressCheckIssue>({{u"geo/address-check.json"_s, u"c-almaty.issues[]"_s}})},
        {u"StreetRenames"_s, table<StreetRenames>({{u"geo/street-renames.json"_s, u"c-almaty"_s}})},
        {u"StreetRename"_s, table<StreetRename>({{u"geo/street-renames.json"_s, u"c-almaty.renames[]"_s},
                                                 {u"geo/street-renames.json"_s, u"c-almaty.suggested[]"_s}})},
        // Orders.
        {u"Order"_s, table<Order>({{u"orders.json"_s, u"items[]"_s}, {u"orders/*.json"_s, u""_s}})},
        {u"OrderItem"_s,
         table<OrderItem>({{u"orders.json"_s, u"items[].items[]"_s}, {u"orders/*.json"_s, u"items[]"_s}})},
        {u"OrderModifier"_s, table<OrderModifier>({{u"orders/*.json"_s, u"items[].modifiers[]"_s}})},
        {u"OrderPayment"_s,
         table<OrderPayment>(
             {{u"orders.json"_s, u"items[].payments[]"_s}, {u"orders/*.json"_s, u"payments[]"_s}},
             {QJsonObject{{"id", "pay-9"}, {"amount", "1500.00"}, {"createdAt", "2026-12-30T14:43:00Z"}}})},
        {u"OrderRefund"_s, table<OrderRefund>({{u"orders.json"_s, u"items[].refunds[]"_s}})},
        {u"OrderCorrection"_s,
         table<OrderCorrection>({{u"orders.json"_s, u"items[].paymentCorrections[]"_s}})},
        {u"OrderCorrectionWay"_s,
         table<OrderCorrectionWay>({{u"orders.json"_s, u"items[].paymentCorrections[].before[]"_s},
                                    {u"orders.json"_s, u"items[].paymentCorrections[].after[]"_s}})},
        {u"OrderHistoryEntry"_s, table<OrderHistoryEntry>({{u"orders.json"_s, u"items[].history[]"_s},
                                                           {u"orders/*.json"_s, u"history[]"_s}})},
        {u"OrderGuest"_s,
         table<OrderGuest>({{u"orders.json"_s, u"items[].customer"_s}, {u"orders/*.json"_s, u"customer"_s}})},
        {u"OrderAddress"_s, table<OrderAddress>({{u"orders.json"_s, u"items[].deliveryAddress"_s},
                                                 {u"orders/*.json"_s, u"deliveryAddress"_s}})},
        {u"OrderDiscount"_s, table<OrderDiscount>({}, {QJsonObject{{"orderItemId", 17}, {"amount", 250.5}}})},
        {u"OrderManualFee"_s,
         table<OrderManualFee>({}, {QJsonObject{{"amount", "700"}, {"reason", "Далеко"}}})},
        {u"OrderListPage"_s,
         table<OrderListPage>({{u"orders.json"_s, u""_s}}, {QJsonObject{{"nextCursor", "c2"}}})},
        {u"Preorder"_s, table<Preorder>({{u"preorders*.json"_s, u"items[]"_s}})},
        {u"PreorderItem"_s, table<PreorderItem>({{u"preorders*.json"_s, u"items[].items[]"_s}})},
        // Kitchen production.
        {u"BoardLine"_s, table<BoardLine>({{u"production/board.json"_s, u"items[]"_s}})},
        {u"RecipeRawLine"_s, table<RecipeRawLine>({{u"production/board.json"_s, u"items[].lines[]"_s}})},
        {u"BoardByproduct"_s,
         table<BoardByproduct>({{u"production/board.json"_s, u"items[].byproducts[]"_s}})},
        {u"ProductionBatch"_s, table<ProductionBatch>({{u"production-batches.json"_s, u"items[]"_s}})},
        {u"BatchDetail"_s, table<BatchDetail>({{u"production-batches/pb-1.json"_s, u""_s},
                                               {u"production-batches/pb-2.json"_s, u""_s}})},
        {u"WasteReport"_s, table<WasteReport>({{u"reports/production-waste.json"_s, u""_s}})},
        {u"WasteRow"_s, table<WasteRow>({{u"reports/production-waste.json"_s, u"rows[]"_s}})},
        {u"LabelTemplate"_s, table<LabelTemplate>({{u"label-templates.json"_s, u"items[]"_s}})},
        // Stock.
        {u"StockNegatives"_s, table<StockNegatives>({{u"stock/reports/negatives.json"_s, u""_s}})},
        {u"NegativeItem"_s, table<NegativeItem>({{u"stock/reports/negatives.json"_s, u"items[]"_s}})},
        {u"NegativeMovement"_s,
         table<NegativeMovement>({{u"stock/reports/negatives.json"_s, u"items[].movements[]"_s}})},
        {u"StockMovement"_s, table<StockMovement>({{u"stock/movements*.json"_s, u"items[]"_s}})},
        {u"StockMovementPage"_s, table<StockMovementPage>({{u"stock/movements*.json"_s, u""_s}})},
        {u"StockLot"_s, table<StockLot>({{u"stock/lots*.json"_s, u"items[]"_s}})},
        {u"InventoryFolder"_s,
         table<InventoryFolder>({{u"inventory-folders.json"_s, u"items[]"_s}},
                                {QJsonObject{{"id", "f-9"}, {"name", "Соусы"}, {"version", 4}}})},
        {u"ItemMove"_s, table<ItemMove>({{u"inventory-items/move.post.json"_s, u"eachAnswer"_s}})},
        {u"BranchWarehouseSettings"_s,
         table<BranchWarehouseSettings>({{u"restaurants/r-abay/warehouses.json"_s, u""_s}})},
        {u"BranchWarehouse"_s,
         table<BranchWarehouse>({{u"restaurants/r-abay/warehouses.json"_s, u"warehouses[]"_s}})},
        {u"WarehouseStation"_s,
         table<WarehouseStation>({{u"restaurants/r-abay/warehouses.json"_s, u"stations[]"_s}})},
        {u"WriteOffReason"_s, table<WriteOffReason>({{u"write-off-reasons.json"_s, u"items[]"_s}})},
        {u"ProductionStation"_s, table<ProductionStation>({{u"production-stations.json"_s, u"items[]"_s}})},
        {u"InventoryItem"_s,
         table<InventoryItem>(
             {{u"inventory-items.json"_s, u"items[]"_s}},
             {QJsonObject{{"id", "itm-9"},
                          {"name", "Сливки 33%"},
                          {"nameKk", "Кілегей 33%"},
                          {"article", "CR-33"},
                          {"shelfLifeDays", 10},
                          {"onHand", "1200"},
                          {"recipeOutputQty", "1000"},
                          {"recipeCost", "850.5"},
                          {"recipeUnitCost", 0.85},
                          {"accountingUnitCost", "0.9"},
                          {"lastPurchasePrice", "900"},
                          {"stocks", QJsonArray{QJsonObject{{"warehouseName", "Основной"}}}}}})},
        {u"InventoryItemStock"_s,
         table<InventoryItemStock>({}, {QJsonObject{{"warehouseName", "Основной"}}})},
        {u"StockCategory"_s, table<StockCategory>({{u"inventory-item-categories.json"_s, u"items[]"_s}})},
        {u"KitchenItem"_s, table<KitchenItem>({{u"inventory-items.json"_s, u"items[]"_s}})},
        // Guests: campaigns and the CRM.
        {u"CampaignSummary"_s,
         table<CampaignSummary>({{u"campaigns.json"_s, u"items[]"_s}},
                                {QJsonObject{{"id", 7}, {"bonusAmount", "500"}, {"bonusLifetimeDays", 30}}})},
        {u"CampaignMessageCounts"_s, table<CampaignMessageCounts>({{u"campaigns.json"_s, u"items[].messages"_s}})},
        {u"CampaignResultGroup"_s, table<CampaignResultGroup>({{u"campaigns.json"_s, u"items[].groups[]"_s}})},
        {u"CampaignResult"_s, table<CampaignResult>({{u"campaigns.json"_s, u"items[]"_s}})},
        {u"CampaignCreated"_s, table<CampaignCreated>({{u"campaigns.json"_s, u"items[]"_s}})},
        {u"CampaignSendResult"_s, table<CampaignSendResult>({{u"campaigns/_any/send.post.json"_s, u"answer"_s}})},
        {u"AudiencePreview"_s,
         table<AudiencePreview>({{u"crm/audiences/preview.post.json"_s, u"answer"_s}}, {QJsonObject{{"hasMore", true}}})},
        {u"AudiencePerson"_s, table<AudiencePerson>({{u"crm/audiences/preview.post.json"_s, u"answer.people[]"_s}})},
        {u"MessageTemplate"_s, table<MessageTemplate>({{u"message-templates.json"_s, u"items[]"_s}})},
        {u"CustomerListEntry"_s, table<CustomerListEntry>({{u"crm/customers.json"_s, u"items[]"_s}})},
        {u"CustomerList"_s, table<CustomerList>({{u"crm/customers.json"_s, u""_s}})},
        {u"SystemSegment"_s, table<SystemSegment>({{u"crm/segments.json"_s, u"system[]"_s},
                                                   {u"crm/segments.json"_s, u"noOrders"_s}})},
        {u"OwnSegment"_s, table<OwnSegment>({{u"crm/segments.json"_s, u"items[]"_s}})},
        {u"CrmSegments"_s, table<CrmSegments>({{u"crm/segments.json"_s, u""_s}})},
        {u"SegmentPreview"_s, table<SegmentPreview>({{u"crm/segments/preview.post.json"_s, u"answer"_s}})},
        {u"SegmentSampleGuest"_s,
         table<SegmentSampleGuest>({{u"crm/segments/preview.post.json"_s, u"answer.sample[]"_s}})},
        {u"CrmAudience"_s, table<CrmAudience>({{u"crm/audiences.json"_s, u"items[]"_s}})},
        {u"AudienceResult"_s, table<AudienceResult>({{u"crm/audiences.json"_s, u"items[]"_s}})},
        {u"AudienceResultGroup"_s, table<AudienceResultGroup>({{u"crm/audiences.json"_s, u"items[].groups[]"_s}})},
        {u"LostGuest"_s, table<LostGuest>({{u"crm/churn*.json"_s, u"items[]"_s}})},
        {u"ChurnFigures"_s, table<ChurnFigures>({{u"crm/churn.json"_s, u""_s}, {u"crm/churn.2026-11.json"_s, u""_s}})},
        {u"ChurnFigures::WinBack"_s, table<ChurnFigures::WinBack>({{u"crm/churn.json"_s, u"winBack"_s}})},
        {u"CrmDashboard"_s, table<CrmDashboard>({{u"crm/dashboard.json"_s, u""_s}})},
        {u"CrmRate"_s, table<CrmRate>({{u"crm/dashboard.json"_s, u"repeatRate"_s},
                                       {u"crm/dashboard.json"_s, u"reactivationRate"_s}})},
        {u"CrmDashboard::Segment"_s, table<CrmDashboard::Segment>({{u"crm/dashboard.json"_s, u"segments[]"_s}})},
        {u"CrmDashboard::Value"_s, table<CrmDashboard::Value>({{u"crm/dashboard.json"_s, u"ltv"_s}})},
        {u"CrmDashboard::AvgCheck"_s,
         table<CrmDashboard::AvgCheck>({{u"crm/dashboard.json"_s, u"avgCheckBySegment[]"_s}})},
        {u"CrmDashboard::Cohort"_s, table<CrmDashboard::Cohort>({{u"crm/dashboard.json"_s, u"cohorts[]"_s}})},
        {u"CrmTask"_s, table<CrmTask>({{u"crm/tasks.json"_s, u"items[]"_s}},
                                      {QJsonObject{{"id", "t-9"}, {"autoCause", "CHURN"}, {"result", "Позвонили"}}})},
        {u"CrmAssignee"_s, table<CrmAssignee>({{u"crm/assignees.json"_s, u"items[]"_s}})},
        {u"Customer360"_s, table<Customer360>({{u"crm/customers/g-*.json"_s, u""_s}},
                                              {QJsonObject{{"id", "g-9"},
                                                           {"name", "Сауле"},
                                                           {"phone", "+77027770404"},
                                                           {"segments", QJsonObject{{"lifecycle", "LOYAL"}}},
                                                           {"version", 3}}})},
        {u"Customer360Metrics"_s, table<Customer360Metrics>({{u"crm/customers/g-*.json"_s, u"metrics"_s}})},
        {u"Customer360Rfm"_s, table<Customer360Rfm>({{u"crm/customers/g-*.json"_s, u"rfm"_s}})},
        {u"Customer360Tally"_s,
         table<Customer360Tally>({{u"crm/customers/g-*.json"_s, u"favoriteCategories[]"_s}})},
        {u"Customer360Order"_s, table<Customer360Order>({{u"crm/customers/g-*.json"_s, u"recentOrders[]"_s}})},
        {u"Customer360Consent"_s, table<Customer360Consent>({{u"crm/customers/g-*.json"_s, u"consents[]"_s}})},
        {u"Customer360Task"_s, table<Customer360Task>({{u"crm/customers/g-*.json"_s, u"tasks[]"_s}})},
        {u"Customer360Address"_s, table<Customer360Address>({{u"crm/customers/g-*.json"_s, u"addresses[]"_s}})},
        {u"Customer360Archive"_s, table<Customer360Archive>({{u"crm/customers/g-*.json"_s, u"archive"_s}})},
        {u"Customer360ArchiveSummary"_s,
         table<Customer360ArchiveSummary>({{u"crm/customers/g-*.json"_s, u"archive.summaries[]"_s}})},
        {u"Customer360ArchiveOrder"_s,
         table<Customer360ArchiveOrder>({{u"crm/customers/g-*.json"_s, u"archive.orders[]"_s}})},
        {u"Customer360Merged"_s, table<Customer360Merged>({{u"crm/customers/g-*.json"_s, u"merged[]"_s}})},
        {u"ConsentEvent"_s,
         table<ConsentEvent>({{u"crm/customers/_any/consent-history.json"_s, u"items[]"_s}})},
        {u"GuestNotes"_s, table<GuestNotes>({{u"customers/_any/notes*.json"_s, u""_s}})},
        {u"GuestNote"_s, table<GuestNote>({{u"customers/_any/notes*.json"_s, u"notes[]"_s}})},
        {u"DuplicatePair"_s, table<DuplicatePair>({{u"crm/duplicates.json"_s, u"items[]"_s}})},
        {u"DuplicateCustomer"_s, table<DuplicateCustomer>({{u"crm/duplicates.json"_s, u"items[].a"_s},
                                                           {u"crm/duplicates.json"_s, u"items[].b"_s}})},
        {u"GuestImportBatch"_s, table<GuestImportBatch>({{u"guest-imports.json"_s, u"items[]"_s}})},
        {u"GuestImportResult"_s, table<GuestImportResult>({{u"guest-imports.post.json"_s, u"answer"_s}})},
        {u"GuestImportCounts"_s, table<GuestImportCounts>({{u"guest-imports.post.json"_s, u"answer.summary"_s}}, {QJsonObject{{"skip", 2}}})},
        // Loyalty and promotions.
        {u"LoyaltySettings"_s, table<LoyaltySettings>({{u"loyalty/settings.json"_s, u""_s}})},
        {u"BonusProgramVersion"_s, table<BonusProgramVersion>({{u"loyalty/settings.json"_s, u"current"_s}})},
        {u"BonusTier"_s, table<BonusTier>({{u"loyalty/settings.json"_s, u"current.tiers[]"_s}})},
        {u"BonusWallet"_s, table<BonusWallet>({{u"loyalty/customers/g-saule/wallet.json"_s, u""_s},
                                              {u"loyalty/customers/g-aigerim/wallet.json"_s, u""_s}})},
        {u"BonusExpiry"_s, table<BonusExpiry>({{u"loyalty/customers/g-saule/wallet.json"_s, u"expiring[]"_s}})},
        {u"BonusMovement"_s, table<BonusMovement>({{u"loyalty/customers/g-saule/wallet.json"_s, u"history[]"_s}})},
        {u"CashbackRule"_s, table<CashbackRule>({{u"loyalty/cashback-rules.json"_s, u"items[]"_s}})},
        {u"BonusProgramDraft"_s,
         table<BonusProgramDraft>({}, {QJsonObject{{"lifetimeDays", 180},
                                                   {"spendMaxPercent", "30"},
                                                   {"earnWithSpend", true},
                                                   {"spendWithPromotions", false},
                                                   {"earnOnAggregators", false},
                                                   {"welcomePoints", "500"},
                                                   {"reviewPoints", "100"},
                                                   {"expiryReminderDays", 7},
                                                   {"tierWindowDays", 90},
                                                   {"tiers", QJsonArray{QJsonObject{{"name", "Золото"},
                                                                                    {"minOrders", 10},
                                                                                    {"cashbackPercent", "7"}}}},
                                                   {"comment", "Весна"}}})},
        {u"PromotionTemplate"_s, table<PromotionTemplate>({{u"promotion-templates.json"_s, u"items[]"_s}})},
        {u"Promotion"_s, table<Promotion>({{u"promotions.json"_s, u"items[]"_s}})},
        {u"PromotionVersion"_s, table<PromotionVersion>({{u"promotions.json"_s, u"items[].current"_s},
                                                         {u"promotion-templates.json"_s, u"items[].draft"_s}},
                                                        {QJsonObject{{"templateCode", "HAPPY_HOURS"}}})},
        {u"PromotionParams"_s, table<PromotionParams>(
             {{u"promotions.json"_s, u"items[].current.params"_s}},
             {QJsonObject{{"variantId", 41}},
              QJsonObject{{"steps", QJsonArray{QJsonObject{{"from", "5000"}, {"percent", 5}}}}},
              QJsonObject{{"items", QJsonArray{QJsonObject{{"productId", "p-1"}, {"quantity", 2}}}}, {"price", "3990"}}})},
        {u"PromotionStep"_s, table<PromotionStep>({}, {QJsonObject{{"from", "5000"}, {"percent", 5}}})},
        {u"PromotionBundleItem"_s,
         table<PromotionBundleItem>({}, {QJsonObject{{"productId", 17}, {"quantity", 2}}})},
        {u"PromotionConditions"_s,
         table<PromotionConditions>({{u"promotions.json"_s, u"items[].current.conditions"_s}},
                                     {QJsonObject{{"orderNo", 1}, {"repeatWithinDays", 30}, {"inactiveDays", 60}}})},
        {u"PromotionHours"_s, table<PromotionHours>({{u"promotions.json"_s, u"items[].current.conditions.hours"_s}})},
        {u"PromotionBirthdayDays"_s,
         table<PromotionBirthdayDays>({{u"promotions.json"_s, u"items[].current.conditions.birthdayDays"_s}})},
        {u"PromotionEconomics"_s, table<PromotionEconomics>({{u"promotions/pr-autumn/economics.json"_s, u""_s}})},
        {u"PromotionProduct"_s,
         table<PromotionProduct>({}, {QJsonObject{{"id", "p-1"},
                                                  {"name", "Капучино"},
                                                  {"variants", QJsonArray{QJsonObject{{"id", "v-1"},
                                                                                      {"name", "0,3 л"}}}}}})},
        {u"PromotionProductVariant"_s,
         table<PromotionProductVariant>({}, {QJsonObject{{"id", "v-1"}, {"name", "0,3 л"}}})},
        {u"PromoCode"_s, table<PromoCode>({{u"promo-codes.json"_s, u"items[]"_s}})},
        // Ratings, reviews and the guests' chats.
        {u"Ratings"_s, table<Ratings>({{u"ratings.json"_s, u""_s}})},
        {u"RatingAverage"_s, table<RatingAverage>({{u"ratings.json"_s, u"restaurants[]"_s}})},
        {u"RatingItem"_s, table<RatingItem>({{u"ratings.json"_s, u"items[]"_s}})},
        {u"Heatmap"_s,
         table<Heatmap>({}, {QJsonObject{{"total", 3},
                                        {"cells", QJsonArray{QJsonObject{{"lat", 43.25}, {"lng", 76.9}, {"count", 3}},
                                                             QJsonObject{{"lat", "43"}, {"lng", 76.9}}}}}})},
        {u"HeatmapCell"_s, table<HeatmapCell>({}, {QJsonObject{{"lat", 43.25}, {"lng", 76.9}, {"count", 3}}})},
        {u"HeatmapOrder"_s, table<HeatmapOrder>({{u"analytics/delivery-heatmap/orders.json"_s, u"items[]"_s}})},
        {u"ReviewInviteSettings"_s, table<ReviewInviteSettings>({{u"review-invite-settings.json"_s, u""_s}})},
        {u"ReviewInviteBranch"_s, table<ReviewInviteBranch>({{u"review-invite-settings.json"_s, u"branches[]"_s}})},
        {u"ReviewCaseList"_s, table<ReviewCaseList>({{u"review-cases.json"_s, u""_s}}, {QJsonObject{{"inWork", 2}}})},
        {u"ReviewCaseItem"_s, table<ReviewCaseItem>({{u"review-cases.json"_s, u"items[]"_s}})},
        {u"ReviewCase"_s, table<ReviewCase>({{u"review-cases.json"_s, u"items[]"_s}})},
        {u"ReviewMessage"_s, table<ReviewMessage>({{u"review-cases.json"_s, u"items[].messages[]"_s}})},
        {u"ReviewCompensation"_s, table<ReviewCompensation>({}, {QJsonObject{{"kind", "PROMO_CODE"}, {"ref", "SORRY10"}}})},
        {u"ChatList"_s, table<ChatList>({{u"guest-chats.json"_s, u""_s}},
                                        {QJsonObject{{"items", QJsonArray()}, {"newCount", 2}, {"inWorkCount", 1}}})},
        {u"ChatSummary"_s, table<ChatSummary>({{u"guest-chats.json"_s, u"items[]"_s}})},
        {u"GuestChat"_s, table<GuestChat>({{u"guest-chats.json"_s, u"items[]"_s}})},
        {u"ChatMessage"_s, table<ChatMessage>({{u"guest-chats.json"_s, u"items[].messages[]"_s}})},
        {u"ChatOrder"_s, table<ChatOrder>({{u"guest-chats.json"_s, u"items[].lastOrder"_s}})},
        {u"ChatAssignee"_s, table<ChatAssignee>({{u"guest-chats.json"_s, u"items[].candidates[]"_s}})},
        {u"QuickReply"_s, table<QuickReply>({{u"guest-chats/quick-replies.json"_s, u"items[]"_s}}, {QJsonObject{{"id", "qr-1"}}})},
        {u"WhatsappSettings"_s, table<WhatsappSettings>({{u"whatsapp/settings.json"_s, u""_s}},
                                 {QJsonObject{{"phoneError", 190}, {"templatesError", QJsonObject{{"code", 4}}}}})},
        {u"WhatsappPhone"_s, table<WhatsappPhone>({{u"whatsapp/settings.json"_s, u"phone"_s}})},
        {u"WhatsappTemplate"_s, table<WhatsappTemplate>({{u"whatsapp/settings.json"_s, u"templates[]"_s}})},
        {u"WhatsappTestResult"_s, table<WhatsappTestResult>({{u"whatsapp/test.post.json"_s, u"answer"_s}})},
    };
    return all;
}

} // namespace

// A record whose table misspells a key, and one whose writer drops a member it reads.
struct Misspelled {
    QString name;
    RECORD_FIELDS(Misspelled)
};
struct Dropped {
    QString name;
    QString note;
    RECORD_FIELDS(Dropped)
};

namespace {
struct DropsIt {
    using Value = QString;
    static constexpr bool loose = true;
    static QString read(const QJsonValue& value) { return value.toString(); }
    static QJsonValue write(const QString&) { return QJsonValue(); }
};
} // namespace

RECORD_TABLE(Misspelled, member<&R::name, Text>("nmae"))
RECORD_TABLE(Dropped, FIELD(name, Text), FIELD(note, DropsIt))

class RecordTablesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tableHoldsAgainstSamples_data() {
        QTest::addColumn<QString>("record");
        for (const auto& [name, check] : records())
            QTest::newRow(qPrintable(name)) << name;
    }

    void tableHoldsAgainstSamples() {
        QFETCH(QString, record);
        for (const auto& [name, check] : records())
            if (name == record) {
                const QStringList problems = check();
                QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
            }
    }

    // A strict table names where a bad member is: through nested objects, dotted keys and lists.
    void strictTablesNameThePath_data() {
        QTest::addColumn<QJsonObject>("board");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("problem");
        const QJsonObject card{{"deliveryId", "d1"},
                               {"orderNumber", 7},
                               {"column", "READY"},
                               {"status", "READY"},
                               {"expectedAt", "2026-12-30T14:43:00Z"}};
        QJsonObject noExpected = card;
        noExpected.remove(u"expectedAt"_s);
        QJsonObject oddCourier = card;
        oddCourier.insert(u"courier"_s, QJsonObject{{"userId", 5}});
        QJsonObject oddTransfer = card;
        oddTransfer.insert(
            u"transfer"_s,
            QJsonObject{{"reason", "Ближе"}, {"fromCourierUserId", "u1"}, {"fromName", "Ерлан"}});
        QJsonObject fraction = card;
        fraction.insert(u"orderNumber"_s, 7.5);
        QTest::newRow("missing in a list entry") << QJsonObject{{"cards", QJsonArray{card, noExpected}}}
                                                 << u"cards[1].expectedAt"_s << u"is missing"_s;
        QTest::newRow("dotted key of another type")
            << QJsonObject{{"cards", QJsonArray{oddCourier}}} << u"cards[0].courier.userId"_s
            << u"must be a text, not a number"_s;
        QTest::newRow("nested record") << QJsonObject{{"cards", QJsonArray{oddTransfer}}}
                                       << u"cards[0].transfer.at"_s << u"is missing"_s;
        QTest::newRow("object on the way of another type")
            << QJsonObject{{"speed", "fast"}} << u"speed"_s << u"must be an object, not a text"_s;
        QTest::newRow("list entry no object")
            << QJsonObject{{"couriers", QJsonArray{1}}} << u"couriers[0]"_s << u"must be an object"_s;
        QTest::newRow("fraction for a whole number")
            << QJsonObject{{"cards", QJsonArray{fraction, card}}} << u"cards[0].orderNumber"_s
            << u"must be a whole number, not a fraction"_s;
    }

    void strictTablesNameThePath() {
        QFETCH(QJsonObject, board);
        QFETCH(QString, path);
        QFETCH(QString, problem);
        try {
            Board::fromJson(board);
            QFAIL("the board read");
        } catch (const ModelReadError& error) {
            QCOMPARE(error.path(), path);
            QCOMPARE(error.problem(), problem);
        }
    }

    // The check itself catches the faults it is there for.
    void checkCatchesBrokenTables() {
        const QList<QJsonObject> sample{QJsonObject{{"name", "Айгерим"}, {"note", "вечер"}}};
        QCOMPARE(recordTableProblems<Misspelled>(sample),
                 (QStringList{u"\"nmae\" occurs in no sample"_s,
                              u"sample 0: The server's answer cannot be read: \"nmae\" is missing"_s}));
        QCOMPARE(recordTableProblems<Dropped>(sample),
                 QStringList{u"sample 0: \"note\" is not written back"_s});
    }
};

TABRO_TEST(RecordTablesTest)
#include "record_tables_test.moc"
