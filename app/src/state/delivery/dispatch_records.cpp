// The dispatch board's records as the board, order and employee answers give them.
#include "state/delivery/dispatch_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The reason of a transfer object, "" when it gives none; none unless it is an object.
struct TransferReason : KindOf<std::optional<QString>, true> {
    // Keeps "no transfer" apart from "a transfer without a reason". An absent, null or text value
    // gives none, {} gives "", and {"reason": "X"} gives "X". A caller can thus test the optional
    // to learn whether there was a transfer at all, and must not treat "" as the absence of one.
    static Value read(const QJsonValue& value) {
        return value.isObject() ? Value(looseString(value.toObject(), "reason"_L1)) : std::nullopt;
    }
    // None becomes JSON null, not an empty object, so reading it back gives none again. Only the
    // reason is written: other members the transfer object had are not kept in the record.
    static QJsonValue write(const Value& reason) {
        return reason ? QJsonValue(QJsonObject{{u"reason"_s, *reason}}) : QJsonValue();
    }
};

// Each entry of a list as its text; "" for an entry that is none.
struct IdTexts : KindOf<QStringList, true> {
    // Never fails. A value that is no array converts to an empty one and so gives an empty list.
    static QStringList read(const QJsonValue& list) {
        QStringList ids;
        // An entry that is no text keeps its place as "" instead of being skipped, so the list
        // stays as long as the server's and positions still match: ["a", 5, "b"] gives "a", "",
        // "b". Whoever uses the ids has to expect empty ones.
        for (const QJsonValue& id : list.toArray())
            ids << (id.isString() ? id.toString() : QString());
        return ids;
    }
    static QJsonValue write(const QStringList& ids) { return Texts::write(ids); }
};

// Whole minutes within int; none for a fraction, a text or a number past int.
struct Minutes : KindOf<std::optional<int>, true> {
    // Anything unsuitable reads as none and does not fail, so one odd figure leaves the rest of
    // the zone readable.
    static Value read(const QJsonValue& value) {
        const std::optional<qint64> whole = jsonInteger(value);
        // The value is compared with its clamped self while it is still 64 bits wide, because the
        // cast below would not keep a larger one. 45 clamps to 45 and passes; 3000000000 clamps to
        // 2147483647, differs, and reads as none rather than as a wrong number of minutes.
        if (!whole || *whole != clampedInt(*whole))
            return std::nullopt;
        return int(*whole);
    }
};

// How many entries a list has, when it is one.
struct EntryCount : KindOf<qint64> {
    // Counts entries without looking into them, so two order lines of three pieces each give 2,
    // not 6. An empty list gives 0.
    static qint64 read(const QJsonValue& value) {
        // Stricter than the loose kinds above: toArray() would turn a value of another type into
        // an empty list and show a false 0, so such a value fails the reading instead. A missing
        // "items" key is a different case, which the table settles with orDefault() and the
        // member's initial 0.
        if (!value.isArray())
            record_fields::fail(u"must be a list, not "_s + jsonKindName(value));
        return value.toArray().size();
    }
    // A count cannot give the list back, so there is nothing to write but null. The field that
    // uses this kind is marked readOnly() in its table.
    static QJsonValue write(qint64) { return QJsonValue(); }
};

// The text of a delivery address object, older ones giving it as "address".
struct AddressText : KindOf<std::optional<QString>> {
    // Unlike the transfer reason above, a value that is no object is an error here and not none. A
    // missing "deliveryAddress" is covered by orDefault() in the returned order's table.
    static Value read(const QJsonValue& value) {
        if (!value.isObject())
            record_fields::fail(u"must be an object, not "_s + jsonKindName(value));
        const JsonFields address(value.toObject());
        // "text" wins when both keys are there: {"text": "A", "address": "B"} gives "A",
        // {"address": "B"} gives "B", and an object with neither gives none. Swapping the two
        // lookups would change which text is shown for an answer that carries both.
        if (std::optional<QString> text = address.optText(u"text"_s))
            return text;
        return address.optText(u"address"_s);
    }
    // The text goes out under "text" whichever key it came from, so an address read from the older
    // {"address": "B"} is written as {"text": "B"}. None is written as null.
    static QJsonValue write(const Value& text) {
        return text ? QJsonObject{{u"text"_s, *text}} : QJsonValue();
    }
};

} // namespace

// A dotted name reaches into a nested object, so the check-in time comes from "checkInAt" inside
// "shift" and the plate from "plate" inside "vehicle". Members that are std::optional may be
// missing, and orDefault() leaves activeDeliveries at its initial 0. The user id, name and status
// have neither, so a courier without one of them fails the whole board. The tables for the batch
// explanation and the delivery card use the Loose kinds instead, which give an empty value or
// none; choosing between the two families decides whether a bad field costs one value or the whole
// answer.
RECORD_TABLE(Courier, FIELD(userId, Id), FIELD(name, Text), FIELD(status, Text),
             FIELD(unavailableReason, Text), member<&R::checkInAt, Instant>("shift.checkInAt"),
             FIELD(activeDeliveries, Whole).orDefault(), FIELD(cashOnHand, Decimal),
             member<&R::vehicleType, Text>("vehicle.type"), member<&R::vehiclePlate, Text>("vehicle.plate"))

RECORD_TABLE(CourierSettlement, FIELD(id, Id), FIELD(courierName, Text).orDefault(),
             FIELD(method, Text).orDefault(), FIELD(amount, Decimal), FIELD(reference, Text),
             FIELD(createdAt, Instant))

RECORD_TABLE(BatchPair, FIELD(orderNumber, LooseCount), FIELD(accepted, LooseTrue),
             FIELD(reason, LooseString))

RECORD_TABLE(BatchExplanation::Lead, FIELD(orderNumber, LooseCount), FIELD(slackMinutes, LooseOptText))

RECORD_TABLE(BatchExplanation, FIELD(mode, LooseString),
             member<&R::transferReason, TransferReason>("transfer"), FIELD(lead, LooseOptNested<R::Lead>),
             FIELD(courier, LooseOptString), FIELD(pairs, LooseList<BatchPair>), FIELD(travel, LooseString),
             FIELD(speed, LooseOptString))

RECORD_TABLE(BoardBatch, FIELD(id, Id), FIELD(source, Text).orDefault(),
             FIELD(explanation, Nested<BatchExplanation>).orDefault())

RECORD_TABLE(CardTransfer, FIELD(reason, Text), FIELD(fromCourierUserId, Id), FIELD(fromName, Text),
             FIELD(at, Instant))

RECORD_TABLE(TransferHint, FIELD(reason, Text), FIELD(toCourierUserId, Id), FIELD(toName, Text),
             FIELD(holderDeliverAt, Instant), FIELD(newDeliverAt, Instant))

RECORD_TABLE(CourierDay, FIELD(userId, Id), FIELD(deliveredThisShift, Whole), FIELD(earnedThisShift, Decimal),
             FIELD(returnAt, Instant))

RECORD_TABLE(BoardCard, FIELD(deliveryId, Id), FIELD(orderId, Id), FIELD(orderStatus, Text),
             FIELD(orderNumber, Whole), FIELD(restaurantName, Text).orDefault(), FIELD(column, Text),
             FIELD(status, Text), FIELD(problem, Text), FIELD(problemText, Text), FIELD(ertAt, Instant),
             FIELD(readyAt, Instant), FIELD(slaDueAt, Instant), FIELD(promisedDueAt, Instant),
             member<&R::courierPositionAt, Instant>("courierPosition.at"), FIELD(expectedAt, Instant),
             FIELD(expectedLateMinutes, Whole).orDefault(), member<&R::zoneName, Text>("zone.name"),
             member<&R::zoneColor, Text>("zone.color"), FIELD(address, Text).orDefault(),
             FIELD(direction, Text), FIELD(distanceKm, Decimal), FIELD(itemCount, Whole).orDefault(),
             FIELD(total, Decimal).orElse("0"), member<&R::courierUserId, Id>("courier.userId"),
             member<&R::courierName, Text>("courier.name"), FIELD(batchId, Id), FIELD(routeSeq, Whole),
             FIELD(source, Text), FIELD(paymentStatus, Text), FIELD(intendedPaymentMethod, Text),
             FIELD(cashChangeFrom, Decimal), FIELD(comment, Text), FIELD(courierBackAt, Instant),
             FIELD(transfer, Nested<CardTransfer>), FIELD(transferHint, Nested<TransferHint>))

std::optional<BoardBatch> Board::batch(const std::optional<QString>& id) const {
    // Takes an optional so that a card's batchId can be passed as it is; a card outside any batch
    // gets none without a search.
    if (!id)
        return std::nullopt;
    for (const BoardBatch& b : batches)
        if (b.id == *id)
            return b;
    // Also reached when an id matches no batch on this board, so a caller cannot tell that case
    // from a missing id. A hit is returned as a copy and stays valid after the board is replaced.
    return std::nullopt;
}

// Gives none for a courier without an entry, and for everyone when the answer had no
// "couriersToday", since that list then stays empty. None therefore means the figures are unknown,
// not that they are zero. The first entry with the user id is the one returned, as a copy.
std::optional<CourierDay> Board::today(const QString& userId) const {
    for (const CourierDay& day : couriersToday)
        if (day.userId == userId)
            return day;
    return std::nullopt;
}

// Each key falls back on its own to the initial value in the struct: a settings object with only
// {"returningMinutes": 15} reads as 15 with a tolerance of 2, a transfer gain of 5, the choice
// "QUEUE" and the switches off. Changing an initial value in the header therefore changes what an
// absent key means here.
RECORD_TABLE(DispatchSettings, FIELD(courierChoice, Text).orDefault(), FIELD(roadRoutes, Truth).orDefault(),
             FIELD(liveSpeed, Truth).orDefault(), FIELD(returningCouriers, Truth).orDefault(),
             FIELD(returningMinutes, Number).orDefault(),
             FIELD(returningToleranceMinutes, Number).orDefault(),
             FIELD(transferGainMinutes, Number).orDefault(), FIELD(roadRoutesAvailable, Truth).orDefault())

// The settings' switches are read on their own too: the toolbar shows them without the rest.
RECORD_TABLE(Board, FIELD(cards, Records<BoardCard>).orDefault(),
             FIELD(couriers, Records<Courier>).orDefault(), FIELD(batches, Records<BoardBatch>).orDefault(),
             FIELD(couriersToday, Records<CourierDay>).orDefault(), FIELD(travel, Text).orElse("STRAIGHT"),
             member<&R::speedNote, Text>("speed.note"), member<&R::autoAssign, Truth>("settings.autoAssign"),
             member<&R::peakMode, Truth>("settings.peakMode"),
             member<&R::batchMax, Number>("settings.batchMax"),
             member<&R::peakBatchMax, Number>("settings.peakBatchMax"),
             FIELD(settings, Nested<DispatchSettings>))

RECORD_TABLE(ReturnedOrder, FIELD(id, Id), FIELD(number, Whole), FIELD(total, Decimal).orElse("0"),
             member<&R::itemCount, EntryCount>("items").orDefault().readOnly(),
             member<&R::address, AddressText>("deliveryAddress").orDefault(), FIELD(returnedAt, Instant),
             FIELD(returnReason, Text), FIELD(returnOutcome, Text), FIELD(returnOutcomeReason, Text),
             FIELD(status, LooseString))

RECORD_TABLE(AssignedBatch, FIELD(courierUserId, LooseString), FIELD(deliveryIds, IdTexts),
             FIELD(explanation, LooseNested<BatchExplanation>))

RECORD_TABLE(DistributionNote, FIELD(orderNumber, LooseCount), FIELD(reason, LooseString))

RECORD_TABLE(Distribution, FIELD(batches, LooseList<AssignedBatch>),
             FIELD(split, LooseList<DistributionNote>), FIELD(waiting, LooseList<DistributionNote>))

RECORD_TABLE(DeliveryAddress, FIELD(canonicalText, LooseString), FIELD(text, LooseString),
             FIELD(apartment, LooseOptText), FIELD(entrance, LooseOptText), FIELD(floor, LooseOptText),
             FIELD(intercom, LooseOptText), FIELD(intercomStatus, LooseOptString),
             FIELD(comment, LooseString), member<&R::hasPoint, Given>("point").readOnly())

RECORD_TABLE(DeliveryZone, FIELD(name, LooseString), FIELD(color, LooseOptString), FIELD(fee, LooseOptText),
             FIELD(slaMinutes, Minutes), FIELD(promisedMinutes, Minutes))

RECORD_TABLE(DeliveryPayment, FIELD(timing, LooseString), FIELD(status, LooseString),
             FIELD(intendedMethod, LooseString), FIELD(due, LooseOptText), FIELD(total, LooseOptText),
             FIELD(changeFrom, LooseOptText))

RECORD_TABLE(DeliveryItem, FIELD(name, LooseString), FIELD(quantity, LooseText))

RECORD_TABLE(DeliveryHistoryEntry, FIELD(occurredAt, LooseInstant), FIELD(to, LooseString),
             member<&R::courierName, LooseString>("courier.name"), FIELD(reason, LooseString))

RECORD_TABLE(DeliveryHandover, member<&R::fromName, LooseString>("from.name"),
             member<&R::toName, LooseString>("to.name"), FIELD(reason, LooseString),
             FIELD(status, LooseString))

RECORD_TABLE(Delivery, FIELD(id, LooseString), FIELD(orderNumber, LooseWhole), FIELD(lateMinutes, LooseWhole),
             FIELD(zone, LooseOptNested<DeliveryZone>), FIELD(orderSource, LooseString),
             FIELD(createdAt, LooseInstant), FIELD(restaurantName, LooseString), FIELD(status, LooseString),
             FIELD(notDeliveredKind, LooseOptString), FIELD(notDeliveredReason, LooseOptString),
             FIELD(notDeliveredAt, LooseInstant),
             member<&R::returnedToBranch, Given>("returnedToBranchAt").readOnly(),
             FIELD(handover, LooseOptNested<DeliveryHandover>), FIELD(address, LooseNested<DeliveryAddress>),
             FIELD(customerName, LooseString), FIELD(customerPhone, LooseString), FIELD(comment, LooseString),
             FIELD(payment, LooseNested<DeliveryPayment>),
             member<&R::courierName, LooseString>("courier.name"), FIELD(slaDueAt, LooseInstant),
             FIELD(promisedDueAt, LooseInstant), FIELD(items, LooseList<DeliveryItem>),
             FIELD(history, LooseList<DeliveryHistoryEntry>))

RECORD_TABLE(Employee, FIELD(id, Id), FIELD(fullName, Text), FIELD(userId, Id))

RECORD_TABLE(ModeMetrics, FIELD(mode, Text), FIELD(courierUserId, Id), FIELD(name, Text), FIELD(shiftId, Id),
             FIELD(checkInAt, Instant), FIELD(deliveries, Whole), FIELD(onTimePercent, Decimal),
             FIELD(avgLateMinutes, Decimal), FIELD(kmPerOrder, Decimal), FIELD(courierWaitMinutes, Decimal),
             FIELD(orderWaitMinutes, Decimal))

RECORD_TABLE(DispatchMetrics, FIELD(total, Nested<ModeMetrics>),
             FIELD(byMode, Records<ModeMetrics>).orDefault(),
             FIELD(byCourier, Records<ModeMetrics>).orDefault(),
             FIELD(byShift, Records<ModeMetrics>).orDefault())

RECORD_TABLE(MetricsDelivery, FIELD(deliveryId, Id), FIELD(orderNumber, Whole),
             FIELD(courierName, Text).orDefault(), FIELD(deliveredAt, Instant), FIELD(onTime, Truth),
             FIELD(lateMinutes, Decimal), FIELD(km, Decimal))
