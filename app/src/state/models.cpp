/*
 * Turns the JSON of board, courier, metrics, return and settlement answers into plain value
 * records. A record's fromJson wraps its object in JsonFields and copies it key by key; larger
 * records hand nested lists to the fromJson of smaller ones, so Board::fromJson pulls in cards,
 * couriers, batches and courier days. Keys read with text, integer, decimal or dateTime are
 * required, while the opt readers accept a missing key. Some reads drop their result: the key
 * still goes through the reader's check though no field keeps it.
 */
#include "state/models.h"

#include <QLocale>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

// Goes through the amount's toApi() form to the overload in format/display_forms.h, so an amount
// held as Money and one held as text are shown alike.
QString tenge(const Money& money) {
    return tenge(money.toApi());
}

QString tengeWhole(const Money& money) {
    return tengeWhole(money.toApi());
}

// ---- Records ------------------------------------------------------------------------------

Branch Branch::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    Branch out;
    out.id = f.text(u"id"_s);
    out.name = f.text(u"name"_s);
    out.cityId = f.optText(u"cityId"_s);
    out.timezone = f.optText(u"timezone"_s);
    return out;
}

CardTransfer CardTransfer::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    CardTransfer out;
    out.fromCourierUserId = f.text(u"fromCourierUserId"_s);
    out.fromName = f.text(u"fromName"_s);
    out.at = f.dateTime(u"at"_s);
    // Read for the check alone: a transfer without a reason fails the answer, yet the reason is
    // not kept.
    f.text(u"reason"_s);
    return out;
}

TransferHint TransferHint::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    TransferHint out;
    out.toCourierUserId = f.text(u"toCourierUserId"_s);
    out.toName = f.text(u"toName"_s);
    out.holderDeliverAt = f.dateTime(u"holderDeliverAt"_s);
    out.newDeliverAt = f.dateTime(u"newDeliverAt"_s);
    f.text(u"reason"_s);
    return out;
}

// Flattens the nested courierPosition, zone and courier objects into fields of the card, so
// screens need not walk the JSON. One bad card fails the whole board, because Board::fromJson
// reads the cards as part of a single answer.
BoardCard BoardCard::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    BoardCard out;
    out.deliveryId = f.text(u"deliveryId"_s);
    out.orderId = f.optText(u"orderId"_s);
    out.orderStatus = f.optText(u"orderStatus"_s);
    out.orderNumber = f.integer(u"orderNumber"_s);
    out.restaurantName = f.text(u"restaurantName"_s);
    out.column = f.text(u"column"_s);
    out.status = f.text(u"status"_s);
    out.problem = f.optText(u"problem"_s);
    out.problemText = f.optText(u"problemText"_s);
    out.ertAt = f.optDateTime(u"ertAt"_s);
    out.readyAt = f.optDateTime(u"readyAt"_s);
    out.slaDueAt = f.optDateTime(u"slaDueAt"_s);
    out.promisedDueAt = f.optDateTime(u"promisedDueAt"_s);
    // The point is parsed by GeoPoint::fromJson and dropped, and only the moment of the position
    // is kept. A card without this key has no courierPositionAt.
    if (f.has(u"courierPosition"_s)) {
        f.record(u"courierPosition"_s, GeoPoint::fromJson);
        out.courierPositionAt = f.fields(u"courierPosition"_s).optDateTime(u"at"_s);
    }
    out.expectedAt = f.dateTime(u"expectedAt"_s);
    out.expectedLateMinutes = f.integer(u"expectedLateMinutes"_s);
    // Without a zone object both fields stay none. With one, name and colour are read
    // independently, so a zone may have a name and no colour.
    if (const auto zone = f.optFields(u"zone"_s)) {
        out.zoneName = zone->optText(u"name"_s);
        out.zoneColor = zone->optText(u"color"_s);
    }
    out.address = f.text(u"address"_s);
    out.direction = f.optText(u"direction"_s);
    out.distanceKm = f.optDecimal(u"distanceKm"_s);
    out.itemCount = f.integer(u"itemCount"_s);
    out.total = f.decimal(u"total"_s);
    // An unassigned card has no courier object and so neither id nor name; test courierUserId
    // before looking the courier up.
    if (const auto courier = f.optFields(u"courier"_s)) {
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
    f.optInteger(u"slackMinutes"_s);
    return out;
}

Courier Courier::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    Courier out;
    out.userId = f.text(u"userId"_s);
    out.name = f.text(u"name"_s);
    out.status = f.text(u"status"_s);
    out.unavailableReason = f.optText(u"unavailableReason"_s);
    // The check-in time is lifted out of the shift object. Both a missing shift and a shift
    // without that time give none, so checkInAt alone does not tell the two apart.
    if (const auto shift = f.optFields(u"shift"_s)) {
        out.checkInAt = shift->optDateTime(u"checkInAt"_s);
        shift->optText(u"restaurantName"_s);
    }
    if (const auto vehicle = f.optFields(u"vehicle"_s)) {
        out.vehicleType = vehicle->optText(u"type"_s);
        out.vehiclePlate = vehicle->optText(u"plate"_s);
    }
    out.activeDeliveries = f.integer(u"activeDeliveries"_s);
    out.cashOnHand = f.optDecimal(u"cashOnHand"_s);
    return out;
}

CourierDay CourierDay::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    CourierDay out;
    out.userId = f.text(u"userId"_s);
    out.deliveredThisShift = f.integer(u"deliveredThisShift"_s);
    out.earnedThisShift = f.optDecimal(u"earnedThisShift"_s);
    out.returnAt = f.optDateTime(u"returnAt"_s);
    f.integer(u"stopsLeft"_s);
    return out;
}

BoardBatch BoardBatch::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    BoardBatch out;
    out.id = f.text(u"id"_s);
    out.source = f.text(u"source"_s);
    out.explanation = f.jsonObject(u"explanation"_s);
    // The batch's courier and deliveries are required in the answer but not stored. The link from
    // a card to its batch runs through BoardCard::batchId instead.
    f.text(u"courierUserId"_s);
    f.list(u"deliveryIds"_s);
    return out;
}

// Starts from a default-built record and passes each field's present value to value_or, so the
// initialisers in the struct are the single source of defaults. For example, an answer with only
// "returningMinutes": 15 gives 15 there, while returningToleranceMinutes stays 2 and
// transferGainMinutes stays 5.
DispatchSettings DispatchSettings::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    DispatchSettings out;
    out.courierChoice = f.optText(u"courierChoice"_s).value_or(out.courierChoice);
    out.roadRoutes = f.optTruth(u"roadRoutes"_s).value_or(out.roadRoutes);
    out.liveSpeed = f.optTruth(u"liveSpeed"_s).value_or(out.liveSpeed);
    out.returningCouriers = f.optTruth(u"returningCouriers"_s).value_or(out.returningCouriers);
    out.returningMinutes = f.optNumber(u"returningMinutes"_s).value_or(out.returningMinutes);
    out.returningToleranceMinutes =
        f.optNumber(u"returningToleranceMinutes"_s).value_or(out.returningToleranceMinutes);
    out.transferGainMinutes = f.optNumber(u"transferGainMinutes"_s).value_or(out.transferGainMinutes);
    out.roadRoutesAvailable = f.optTruth(u"roadRoutesAvailable"_s).value_or(out.roadRoutesAvailable);
    f.optNumber(u"batchMax"_s);
    return out;
}

Board Board::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    Board out;
    out.cards = f.records(u"cards"_s, BoardCard::fromJson);
    out.couriers = f.records(u"couriers"_s, Courier::fromJson);
    out.batches = f.records(u"batches"_s, BoardBatch::fromJson);
    // The same "settings" object is read twice: four switches and limits go straight onto the
    // board as optionals, so "not sent" stays distinct from false or 0, and the rest goes to
    // DispatchSettings, which fills gaps with defaults. Without the object all five fields stay
    // none.
    if (const auto settings = f.optFields(u"settings"_s)) {
        out.autoAssign = settings->optTruth(u"autoAssign"_s);
        out.batchMax = settings->optNumber(u"batchMax"_s);
        out.peakMode = settings->optTruth(u"peakMode"_s);
        out.peakBatchMax = settings->optNumber(u"peakBatchMax"_s);
        out.settings = f.record(u"settings"_s, DispatchSettings::fromJson);
    }
    out.couriersToday = f.optRecords(u"couriersToday"_s, CourierDay::fromJson);
    if (const auto speed = f.optFields(u"speed"_s))
        out.speedNote = speed->optText(u"note"_s);
    // A missing value keeps the struct's "STRAIGHT", so travel never has to be tested for none.
    out.travel = f.optText(u"travel"_s).value_or(out.travel);
    return out;
}

// Walks the list from the front and returns a copy of the first match, so changing the result does
// not change the board. An unknown id gives none, as does an empty list.
std::optional<BoardBatch> Board::batch(const QString& id) const {
    for (const BoardBatch& b : batches) {
        if (b.id == id)
            return b;
    }
    return std::nullopt;
}

// Looks up by the courier's user id, the same key as Courier::userId. None means that the day list
// holds no entry for the courier, which is not the same as zero deliveries.
std::optional<CourierDay> Board::today(const QString& userId) const {
    for (const CourierDay& day : couriersToday) {
        if (day.userId == userId)
            return day;
    }
    return std::nullopt;
}

// One reader serves the rows by mode, by courier and by shift. The naming fields are therefore all
// optional, and the delivery count is the only required key.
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
    DispatchMetrics out;
    out.byMode = f.records(u"byMode"_s, ModeMetrics::fromJson);
    out.byCourier = f.records(u"byCourier"_s, ModeMetrics::fromJson);
    out.byShift = f.records(u"byShift"_s, ModeMetrics::fromJson);
    // The total row must be present and readable as ModeMetrics, but its figures are not kept.
    f.record(u"total"_s, ModeMetrics::fromJson);
    return out;
}

MetricsDelivery MetricsDelivery::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    MetricsDelivery out;
    out.deliveryId = f.text(u"deliveryId"_s);
    out.orderNumber = f.integer(u"orderNumber"_s);
    out.courierName = f.text(u"courierName"_s);
    out.deliveredAt = f.dateTime(u"deliveredAt"_s);
    // Three states: true, false, or none when the answer gives no verdict. Don't collapse none
    // into late.
    out.onTime = f.optTruth(u"onTime"_s);
    out.lateMinutes = f.optDecimal(u"lateMinutes"_s);
    out.km = f.optDecimal(u"km"_s);
    f.text(u"mode"_s);
    f.optDateTime(u"dueAt"_s);
    f.optDecimal(u"courierWaitMinutes"_s);
    f.optDecimal(u"orderWaitMinutes"_s);
    return out;
}

ReturnedOrder ReturnedOrder::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    ReturnedOrder out;
    out.id = f.text(u"id"_s);
    out.number = f.integer(u"number"_s);
    out.total = f.decimal(u"total"_s);
    // Counts the entries of "items", not any quantity inside them: a list of three entries gives
    // 3. A missing list gives 0 and does not fail the answer.
    out.itemCount = f.optList(u"items"_s).value_or(QJsonArray()).size();
    if (const auto address = f.optFields(u"deliveryAddress"_s)) {
        // The order of the keys matters: "text" wins over "address", and the break stops at the
        // first key present. With both keys sent, "address" is not looked at; with neither, the
        // address stays none.
        for (const QString& key : {u"text"_s, u"address"_s}) {
            if (address->has(key)) {
                out.address = jsonDecimalText(address->object().value(key));
                break;
            }
        }
    }
    out.returnedAt = f.optDateTime(u"returnedAt"_s);
    out.returnReason = f.optText(u"returnReason"_s);
    out.returnOutcome = f.optText(u"returnOutcome"_s);
    out.returnOutcomeReason = f.optText(u"returnOutcomeReason"_s);
    f.text(u"status"_s);
    // These keys may be absent; reading them only runs the reader's check on those that are sent.
    for (const QString& key :
         {u"returnOutcomeOrderId"_s, u"redeliveryFee"_s, u"madeFromOrderId"_s, u"staffUserId"_s})
        f.optText(key);
    return out;
}

CourierSettlement CourierSettlement::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    CourierSettlement out;
    out.id = f.text(u"id"_s);
    out.courierName = f.text(u"courierName"_s);
    out.method = f.text(u"method"_s);
    out.amount = f.decimal(u"amount"_s);
    out.reference = f.optText(u"reference"_s);
    out.createdAt = f.dateTime(u"createdAt"_s);
    // Required keys that the record does not store: dropping one from the server's answer makes
    // the settlement unreadable.
    for (const QString& key : {u"restaurantId"_s, u"courierUserId"_s, u"status"_s})
        f.text(key);
    for (const QString& key : {u"transactionId"_s, u"rejectReason"_s, u"confirmedBy"_s})
        f.optText(key);
    f.optDateTime(u"confirmedAt"_s);
    return out;
}
