// The dispatch board's records as the board, order and employee answers give them.
#include "state/delivery/dispatch_records.h"

#include "format/display_forms.h"
#include "format/json_number.h"
#include "state/common/loose_fields.h"

#include <QStringList>

using namespace Qt::StringLiterals;

Courier Courier::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    Courier out;
    out.userId = f.text(u"userId"_s);
    out.name = f.text(u"name"_s);
    out.status = f.text(u"status"_s);
    out.unavailableReason = f.optText(u"unavailableReason"_s);
    if (const std::optional<JsonFields> shift = f.optFields(u"shift"_s))
        out.checkInAt = shift->optDateTime(u"checkInAt"_s);
    out.activeDeliveries = f.optInteger(u"activeDeliveries"_s).value_or(0);
    out.cashOnHand = f.optDecimal(u"cashOnHand"_s);
    if (const std::optional<JsonFields> vehicle = f.optFields(u"vehicle"_s)) {
        out.vehicleType = vehicle->optText(u"type"_s);
        out.vehiclePlate = vehicle->optText(u"plate"_s);
    }
    return out;
}

CourierSettlement CourierSettlement::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    CourierSettlement out;
    out.id = f.text(u"id"_s);
    out.courierName = f.optText(u"courierName"_s).value_or(QString());
    out.method = f.optText(u"method"_s).value_or(QString());
    out.amount = f.decimal(u"amount"_s);
    out.reference = f.optText(u"reference"_s);
    out.createdAt = f.dateTime(u"createdAt"_s);
    return out;
}

BoardBatch BoardBatch::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    BoardBatch out;
    out.id = f.text(u"id"_s);
    out.source = f.optText(u"source"_s).value_or(QString());
    out.explanation = BatchExplanation::fromJson(f.optJsonObject(u"explanation"_s).value_or(QJsonObject()));
    return out;
}

BatchExplanation BatchExplanation::fromJson(const QJsonObject& json) {
    BatchExplanation out{.mode = looseString(json, "mode"_L1),
                         .courier = looseOptString(json, "courier"_L1),
                         .pairs = looseList(json, "pairs"_L1,
                                            [](const QJsonObject& pair) {
                                                return BatchPair{
                                                    .orderNumber =
                                                        jsonInteger(pair.value("orderNumber"_L1)).value_or(0),
                                                    .accepted = looseTrue(pair.value("accepted"_L1)),
                                                    .reason = looseString(pair, "reason"_L1)};
                                            }),
                         .travel = looseString(json, "travel"_L1),
                         .speed = looseOptString(json, "speed"_L1)};
    if (const QJsonValue transfer = json.value("transfer"_L1); transfer.isObject())
        out.transferReason = looseString(transfer.toObject(), "reason"_L1);
    if (const QJsonValue lead = json.value("lead"_L1); lead.isObject())
        out.lead = Lead{.orderNumber = jsonInteger(lead.toObject().value("orderNumber"_L1)).value_or(0),
                        .slackMinutes = looseOptText(lead.toObject(), u"slackMinutes"_s)};
    return out;
}

CardTransfer CardTransfer::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    f.text(u"reason"_s);
    return CardTransfer{.fromCourierUserId = f.text(u"fromCourierUserId"_s),
                        .fromName = f.text(u"fromName"_s),
                        .at = f.dateTime(u"at"_s)};
}

TransferHint TransferHint::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    f.text(u"reason"_s);
    return TransferHint{.toCourierUserId = f.text(u"toCourierUserId"_s),
                        .toName = f.text(u"toName"_s),
                        .holderDeliverAt = f.dateTime(u"holderDeliverAt"_s),
                        .newDeliverAt = f.dateTime(u"newDeliverAt"_s)};
}

CourierDay CourierDay::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    return CourierDay{.userId = f.text(u"userId"_s),
                      .deliveredThisShift = f.integer(u"deliveredThisShift"_s),
                      .earnedThisShift = f.optDecimal(u"earnedThisShift"_s),
                      .returnAt = f.optDateTime(u"returnAt"_s)};
}

BoardCard BoardCard::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    BoardCard out;
    out.deliveryId = f.text(u"deliveryId"_s);
    out.orderId = f.optText(u"orderId"_s);
    out.orderStatus = f.optText(u"orderStatus"_s);
    out.orderNumber = f.integer(u"orderNumber"_s);
    out.restaurantName = f.optText(u"restaurantName"_s).value_or(QString());
    out.column = f.text(u"column"_s);
    out.status = f.text(u"status"_s);
    out.problem = f.optText(u"problem"_s);
    out.problemText = f.optText(u"problemText"_s);
    out.ertAt = f.optDateTime(u"ertAt"_s);
    out.readyAt = f.optDateTime(u"readyAt"_s);
    out.slaDueAt = f.optDateTime(u"slaDueAt"_s);
    out.promisedDueAt = f.optDateTime(u"promisedDueAt"_s);
    if (const std::optional<JsonFields> position = f.optFields(u"courierPosition"_s))
        out.courierPositionAt = position->optDateTime(u"at"_s);
    out.expectedAt = f.dateTime(u"expectedAt"_s);
    out.expectedLateMinutes = f.optInteger(u"expectedLateMinutes"_s).value_or(0);
    if (const std::optional<JsonFields> zone = f.optFields(u"zone"_s)) {
        out.zoneName = zone->optText(u"name"_s);
        out.zoneColor = zone->optText(u"color"_s);
    }
    out.address = f.optText(u"address"_s).value_or(QString());
    out.direction = f.optText(u"direction"_s);
    out.distanceKm = f.optDecimal(u"distanceKm"_s);
    out.itemCount = f.optInteger(u"itemCount"_s).value_or(0);
    out.total = f.optDecimal(u"total"_s).value_or(u"0"_s);
    if (const std::optional<JsonFields> courier = f.optFields(u"courier"_s)) {
        out.courierUserId = courier->optText(u"userId"_s);
        out.courierName = courier->optText(u"name"_s);
    }
    out.batchId = f.optText(u"batchId"_s);
    out.routeSeq = f.optInteger(u"routeSeq"_s);
    out.source = f.optText(u"source"_s);
    out.paymentStatus = f.optText(u"paymentStatus"_s);
    out.intendedPaymentMethod = f.optText(u"intendedPaymentMethod"_s);
    out.cashChangeFrom = f.optDecimal(u"cashChangeFrom"_s);
    out.comment = f.optText(u"comment"_s);
    out.courierBackAt = f.optDateTime(u"courierBackAt"_s);
    out.transfer = f.optRecord(u"transfer"_s, CardTransfer::fromJson);
    out.transferHint = f.optRecord(u"transferHint"_s, TransferHint::fromJson);
    return out;
}

std::optional<BoardBatch> Board::batch(const std::optional<QString>& id) const {
    if (!id)
        return std::nullopt;
    for (const BoardBatch& b : batches)
        if (b.id == *id)
            return b;
    return std::nullopt;
}

std::optional<CourierDay> Board::today(const QString& userId) const {
    for (const CourierDay& day : couriersToday)
        if (day.userId == userId)
            return day;
    return std::nullopt;
}

Board Board::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    Board out;
    out.cards = f.optRecords(u"cards"_s, BoardCard::fromJson);
    out.couriers = f.optRecords(u"couriers"_s, Courier::fromJson);
    out.batches = f.optRecords(u"batches"_s, BoardBatch::fromJson);
    out.couriersToday = f.optRecords(u"couriersToday"_s, CourierDay::fromJson);
    out.travel = f.optText(u"travel"_s).value_or(u"STRAIGHT"_s);
    if (const std::optional<JsonFields> speed = f.optFields(u"speed"_s))
        out.speedNote = speed->optText(u"note"_s);
    if (const std::optional<JsonFields> settings = f.optFields(u"settings"_s)) {
        out.autoAssign = settings->optTruth(u"autoAssign"_s);
        out.peakMode = settings->optTruth(u"peakMode"_s);
        out.batchMax = settings->optNumber(u"batchMax"_s);
        out.peakBatchMax = settings->optNumber(u"peakBatchMax"_s);
        out.settings = f.record(u"settings"_s, DispatchSettings::fromJson);
    }
    return out;
}

DispatchSettings DispatchSettings::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    DispatchSettings out;
    out.courierChoice = f.optText(u"courierChoice"_s).value_or(out.courierChoice);
    out.roadRoutes = f.optTruth(u"roadRoutes"_s).value_or(false);
    out.liveSpeed = f.optTruth(u"liveSpeed"_s).value_or(false);
    out.returningCouriers = f.optTruth(u"returningCouriers"_s).value_or(false);
    out.returningMinutes = f.optNumber(u"returningMinutes"_s).value_or(out.returningMinutes);
    out.returningToleranceMinutes =
        f.optNumber(u"returningToleranceMinutes"_s).value_or(out.returningToleranceMinutes);
    out.transferGainMinutes = f.optNumber(u"transferGainMinutes"_s).value_or(out.transferGainMinutes);
    out.roadRoutesAvailable = f.optTruth(u"roadRoutesAvailable"_s).value_or(false);
    return out;
}

ReturnedOrder ReturnedOrder::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    ReturnedOrder out;
    out.id = f.text(u"id"_s);
    out.number = f.integer(u"number"_s);
    out.total = f.optDecimal(u"total"_s).value_or(u"0"_s);
    out.itemCount = f.optList(u"items"_s).value_or(QJsonArray()).size();
    if (const std::optional<JsonFields> address = f.optFields(u"deliveryAddress"_s)) {
        out.address = address->optText(u"text"_s);
        if (!out.address)
            out.address = address->optText(u"address"_s);
    }
    out.returnedAt = f.optDateTime(u"returnedAt"_s);
    out.returnReason = f.optText(u"returnReason"_s);
    out.returnOutcome = f.optText(u"returnOutcome"_s);
    out.returnOutcomeReason = f.optText(u"returnOutcomeReason"_s);
    return out;
}

namespace {
// Each entry of a list as its text; "" for an entry that is none.
QStringList idsOf(const QJsonValue& list) {
    QStringList ids;
    for (const QJsonValue& id : list.toArray())
        ids << (id.isString() ? id.toString() : QString());
    return ids;
}
} // namespace

Distribution Distribution::fromJson(const QJsonObject& json) {
    const auto note = [](const QJsonObject& entry) {
        return DistributionNote{.orderNumber = jsonInteger(entry.value("orderNumber"_L1)).value_or(0),
                                .reason = looseString(entry, "reason"_L1)};
    };
    return {.batches = looseList(json, "batches"_L1,
                                 [](const QJsonObject& batch) {
                                     return AssignedBatch{.courierUserId =
                                                              looseString(batch, "courierUserId"_L1),
                                                          .deliveryIds = idsOf(batch.value("deliveryIds"_L1)),
                                                          .explanation = BatchExplanation::fromJson(
                                                              batch.value("explanation"_L1).toObject())};
                                 }),
            .split = looseList(json, "split"_L1, note),
            .waiting = looseList(json, "waiting"_L1, note)};
}

namespace {

// Whole minutes within int; none for a fraction, a text or a number past int.
std::optional<int> minutesOf(const QJsonValue& value) {
    const std::optional<qint64> whole = jsonInteger(value);
    if (!whole || *whole != clampedInt(*whole))
        return std::nullopt;
    return int(*whole);
}

// The name of a member object such as "courier": {"name": ...}.
QString nameIn(const QJsonObject& json, QLatin1StringView key) {
    return looseString(json.value(key).toObject(), "name"_L1);
}

DeliveryAddress addressOf(const QJsonObject& json) {
    const QJsonValue point = json.value("point"_L1);
    return {.canonicalText = looseString(json, "canonicalText"_L1),
            .text = looseString(json, "text"_L1),
            .apartment = looseOptText(json, u"apartment"_s),
            .entrance = looseOptText(json, u"entrance"_s),
            .floor = looseOptText(json, u"floor"_s),
            .intercom = looseOptText(json, u"intercom"_s),
            .intercomStatus = looseOptString(json, "intercomStatus"_L1),
            .comment = looseString(json, "comment"_L1),
            .hasPoint = !point.isUndefined() && !point.isNull()};
}

DeliveryZone zoneOf(const QJsonObject& json) {
    return {.name = looseString(json, "name"_L1),
            .color = looseOptString(json, "color"_L1),
            .fee = looseOptText(json, u"fee"_s),
            .slaMinutes = minutesOf(json.value("slaMinutes"_L1)),
            .promisedMinutes = minutesOf(json.value("promisedMinutes"_L1))};
}

DeliveryPayment paymentOf(const QJsonObject& json) {
    return {.timing = looseString(json, "timing"_L1),
            .status = looseString(json, "status"_L1),
            .intendedMethod = looseString(json, "intendedMethod"_L1),
            .due = looseOptText(json, u"due"_s),
            .total = looseOptText(json, u"total"_s),
            .changeFrom = looseOptText(json, u"changeFrom"_s)};
}

} // namespace

Delivery Delivery::fromJson(const QJsonObject& json) {
    const QJsonValue returnedAt = json.value("returnedToBranchAt"_L1);
    Delivery out{.id = looseString(json, "id"_L1),
                 .orderNumber = jsonInteger(json.value("orderNumber"_L1)),
                 .lateMinutes = jsonInteger(json.value("lateMinutes"_L1)),
                 .orderSource = looseString(json, "orderSource"_L1),
                 .createdAt = looseInstant(json.value("createdAt"_L1)),
                 .restaurantName = looseString(json, "restaurantName"_L1),
                 .status = looseString(json, "status"_L1),
                 .notDeliveredKind = looseOptString(json, "notDeliveredKind"_L1),
                 .notDeliveredReason = looseOptString(json, "notDeliveredReason"_L1),
                 .notDeliveredAt = looseInstant(json.value("notDeliveredAt"_L1)),
                 .returnedToBranch = !returnedAt.isUndefined() && !returnedAt.isNull(),
                 .address = addressOf(json.value("address"_L1).toObject()),
                 .customerName = looseString(json, "customerName"_L1),
                 .customerPhone = looseString(json, "customerPhone"_L1),
                 .comment = looseString(json, "comment"_L1),
                 .payment = paymentOf(json.value("payment"_L1).toObject()),
                 .courierName = nameIn(json, "courier"_L1),
                 .slaDueAt = looseInstant(json.value("slaDueAt"_L1)),
                 .promisedDueAt = looseInstant(json.value("promisedDueAt"_L1)),
                 .items = looseList(json, "items"_L1,
                                    [](const QJsonObject& item) {
                                        return DeliveryItem{.name = looseString(item, "name"_L1),
                                                            .quantity = looseText(item, u"quantity"_s)};
                                    }),
                 .history = looseList(json, "history"_L1, [](const QJsonObject& entry) {
                     return DeliveryHistoryEntry{.occurredAt = looseInstant(entry.value("occurredAt"_L1)),
                                                 .to = looseString(entry, "to"_L1),
                                                 .courierName = nameIn(entry, "courier"_L1),
                                                 .reason = looseString(entry, "reason"_L1)};
                 })};
    if (const QJsonValue zone = json.value("zone"_L1); zone.isObject())
        out.zone = zoneOf(zone.toObject());
    if (const QJsonValue handover = json.value("handover"_L1); handover.isObject()) {
        const QJsonObject h = handover.toObject();
        out.handover = DeliveryHandover{.fromName = nameIn(h, "from"_L1),
                                        .toName = nameIn(h, "to"_L1),
                                        .reason = looseString(h, "reason"_L1),
                                        .status = looseString(h, "status"_L1)};
    }
    return out;
}

Employee Employee::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    Employee out;
    out.id = f.text(u"id"_s);
    out.fullName = f.text(u"fullName"_s);
    out.userId = f.optText(u"userId"_s);
    return out;
}

ModeMetrics ModeMetrics::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    ModeMetrics out;
    out.mode = f.optText(u"mode"_s);
    out.courierUserId = f.optText(u"courierUserId"_s);
    out.name = f.optText(u"name"_s);
    out.shiftId = f.optText(u"shiftId"_s);
    out.checkInAt = f.optDateTime(u"checkInAt"_s);
    out.deliveries = f.integer(u"deliveries"_s);
    out.onTimePercent = f.optDecimal(u"onTimePercent"_s);
    out.avgLateMinutes = f.optDecimal(u"avgLateMinutes"_s);
    out.kmPerOrder = f.optDecimal(u"kmPerOrder"_s);
    out.courierWaitMinutes = f.optDecimal(u"courierWaitMinutes"_s);
    out.orderWaitMinutes = f.optDecimal(u"orderWaitMinutes"_s);
    return out;
}

DispatchMetrics DispatchMetrics::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    // The total is read for its shape only: the screen does not show it.
    (void)f.optRecord(u"total"_s, ModeMetrics::fromJson);
    DispatchMetrics out;
    out.byMode = f.optRecords(u"byMode"_s, ModeMetrics::fromJson);
    out.byCourier = f.optRecords(u"byCourier"_s, ModeMetrics::fromJson);
    out.byShift = f.optRecords(u"byShift"_s, ModeMetrics::fromJson);
    return out;
}

MetricsDelivery MetricsDelivery::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    MetricsDelivery out;
    out.deliveryId = f.text(u"deliveryId"_s);
    out.orderNumber = f.integer(u"orderNumber"_s);
    out.courierName = f.optText(u"courierName"_s).value_or(QString());
    out.deliveredAt = f.dateTime(u"deliveredAt"_s);
    out.onTime = f.optTruth(u"onTime"_s);
    out.lateMinutes = f.optDecimal(u"lateMinutes"_s);
    out.km = f.optDecimal(u"km"_s);
    return out;
}
