// The readers of the server's answers about orders, refunds, couriers, dispatch and delivery zones:
// any JSON either reads or fails with a read error that says what is wrong, nothing else; a
// record with a writer, written and read again, writes the same. The first byte picks the reader.
#include "record_reading.h"

#include "state/delivery/address_check_records.h"
#include "state/delivery/courier_stats_records.h"
#include "state/delivery/dispatch_records.h"
#include "state/delivery/street_rename_records.h"
#include "state/delivery/zone_records.h"
#include "state/orders/order_history_records.h"
#include "state/orders/order_reason_records.h"
#include "state/orders/order_receipt_records.h"

namespace {
// Lists 39 parsers for couriers, dispatch, zones, streets and order history. CourierStatsReport is
// there twice, once for the whole report and once for courierNames, which takes a JSON object of
// its own and so can be reached without fromJson succeeding first; its result is dropped. Zone,
// ZoneArea, DeliveryMap and ParsedZoneFile are also read by the branch and zone harness, which
// writes their areas back itself.
const std::vector<RecordReader> readers = {
    {"AddressCheckIssue::fromJson", readRecord<&AddressCheckIssue::fromJson>},
    {"AddressCheck::fromJson", readRecord<&AddressCheck::fromJson>},
    {"CourierStats::fromJson", readRecord<&CourierStats::fromJson>},
    {"CourierStatsReport::fromJson", readRecord<&CourierStatsReport::fromJson>},
    {"CourierStatsReport::courierNames",
     [](const ReaderInput& in) { (void)CourierStatsReport::courierNames(in.object(0)); }},
    {"CourierStatsItem::fromJson", readRecord<&CourierStatsItem::fromJson>},
    {"Courier::fromJson", readRecord<&Courier::fromJson>},
    {"CourierSettlement::fromJson", readRecord<&CourierSettlement::fromJson>},
    {"BatchExplanation::fromJson", readRecord<&BatchExplanation::fromJson>},
    {"BoardBatch::fromJson", readRecord<&BoardBatch::fromJson>},
    {"CardTransfer::fromJson", readRecord<&CardTransfer::fromJson>},
    {"TransferHint::fromJson", readRecord<&TransferHint::fromJson>},
    {"CourierDay::fromJson", readRecord<&CourierDay::fromJson>},
    {"BoardCard::fromJson", readRecord<&BoardCard::fromJson>},
    {"DispatchSettings::fromJson", readRecord<&DispatchSettings::fromJson>},
    {"Board::fromJson", readRecord<&Board::fromJson>},
    {"ReturnedOrder::fromJson", readRecord<&ReturnedOrder::fromJson>},
    {"Distribution::fromJson", readRecord<&Distribution::fromJson>},
    {"Delivery::fromJson", readRecord<&Delivery::fromJson>},
    {"Employee::fromJson", readRecord<&Employee::fromJson>},
    {"ModeMetrics::fromJson", readRecord<&ModeMetrics::fromJson>},
    {"DispatchMetrics::fromJson", readRecord<&DispatchMetrics::fromJson>},
    {"MetricsDelivery::fromJson", readRecord<&MetricsDelivery::fromJson>},
    {"StreetRename::fromJson", readRecord<&StreetRename::fromJson>},
    {"StreetRenames::fromJson", readRecord<&StreetRenames::fromJson>},
    {"GeoPoint::fromJson", readRecord<&GeoPoint::fromJson>},
    {"Zone::fromJson", readRecord<&Zone::fromJson>},
    {"ZoneArea::fromJson", readRecord<&ZoneArea::fromJson>},
    {"DeliveryMap::fromJson", readRecord<&DeliveryMap::fromJson>},
    {"ProposedZone::fromJson", readRecord<&ProposedZone::fromJson>},
    {"ParsedPolygon::fromJson", readRecord<&ParsedPolygon::fromJson>},
    {"ParsedZoneFile::fromJson", readRecord<&ParsedZoneFile::fromJson>},
    {"OrderHistoryItem::fromJson", readRecord<&OrderHistoryItem::fromJson>},
    {"OrderHistoryState::fromJson", readRecord<&OrderHistoryState::fromJson>},
    {"OrderHistoryDetails::fromJson", readRecord<&OrderHistoryDetails::fromJson>},
    {"OrderHistoryEvent::fromJson", readRecord<&OrderHistoryEvent::fromJson>},
    {"OrderHistory::fromJson", readRecord<&OrderHistory::fromJson>},
    {"OrderReason::fromJson", readRecord<&OrderReason::fromJson>},
    {"OrderUnitEconomics::fromJson", readRecord<&OrderUnitEconomics::fromJson>},
};
} // namespace

// libFuzzer calls this many times in one process, so a run must not leave state behind that
// changes the next one. The input may be empty, and data is valid only during the call, so nothing
// may keep the pointer after returning.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The pointer and the full length travel together, because the bytes have no terminator and
    // the length is the only bound on reading. With a length of 1 there is a byte to pick a reader
    // but no JSON text after it, so short inputs have to be expected further down.
    return fuzzRecordReaders(readers, data, size);
}
