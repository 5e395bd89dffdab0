#pragma once
// The dispatch board's typed records: the board with its cards, couriers and batches, the
// orders that came back from delivery and the staff a returned order can be sold to. The reader
// fails the whole answer on a missing key. The delivery the card shows is read as far as it
// goes instead: a member of another type reads as none, so one odd field never hides the card.

#include "state/common/model_reader.h"
#include "state/common/record_info.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// ---- Dispatch board ----------------------------------------------------------------------

struct Courier {
    bool operator==(const Courier&) const = default;

    QString userId;
    QString name;
    // "AVAILABLE", "BUSY", "UNAVAILABLE", "OFFLINE" or another code.
    QString status;
    std::optional<QString> unavailableReason;
    std::optional<QDateTime> checkInAt;
    qint64 activeDeliveries = 0;
    std::optional<QString> cashOnHand;
    // From "vehicle": its type code ("CAR", "MOTORBIKE", ...) and plate, each when given.
    std::optional<QString> vehicleType;
    std::optional<QString> vehiclePlate;

    RECORD_FIELDS(Courier)
};

// Cash a courier handed in, as the courier cash settlements list it.
struct CourierSettlement {
    QString id;
    QString courierName;
    // "CASH_TO_TILL", "KASPI_GOLD_TRANSFER" or another code.
    QString method;
    QString amount;
    std::optional<QString> reference;
    QDateTime createdAt;

    bool operator==(const CourierSettlement&) const = default;
    RECORD_FIELDS(CourierSettlement)
};

// One order the server weighed pairing with the batch's lead.
struct BatchPair {
    qint64 orderNumber = 0;
    // Only a JSON true.
    bool accepted = false;
    QString reason;

    bool operator==(const BatchPair&) const = default;
    RECORD_FIELDS(BatchPair)
};

// How the server came to build a batch; members it did not send are none or empty.
struct BatchExplanation {
    // "FASTEST" or another code, as it came.
    QString mode;
    // Present when "transfer" is an object: its reason ("" when it gives none).
    std::optional<QString> transferReason;
    // Present when "lead" is an object.
    struct Lead {
        qint64 orderNumber = 0;
        // Decimal minutes as the server wrote them.
        std::optional<QString> slackMinutes;

        bool operator==(const Lead&) const = default;
        RECORD_FIELDS(Lead)
    };
    std::optional<Lead> lead;
    std::optional<QString> courier;
    QList<BatchPair> pairs;
    // "ROADS" or another code.
    QString travel;
    std::optional<QString> speed;

    bool operator==(const BatchExplanation&) const = default;
    RECORD_FIELDS(BatchExplanation)
};

struct BoardBatch {
    bool operator==(const BoardBatch&) const = default;

    QString id;
    // "AUTO" for a batch the server formed.
    QString source;
    BatchExplanation explanation;

    RECORD_FIELDS(BoardBatch)
};

// The delivery was passed from another courier.
struct CardTransfer {
    QString fromCourierUserId;
    QString reason;
    QString fromName;
    QDateTime at;

    bool operator==(const CardTransfer&) const = default;
    RECORD_FIELDS(CardTransfer)
};

// A handover to another courier that would bring the delivery sooner.
struct TransferHint {
    QString toCourierUserId;
    QString reason;
    QString toName;
    QDateTime holderDeliverAt;
    QDateTime newDeliverAt;

    bool operator==(const TransferHint&) const = default;
    RECORD_FIELDS(TransferHint)
};

// A courier's shift so far.
struct CourierDay {
    QString userId;
    qint64 deliveredThisShift = 0;
    std::optional<QString> earnedThisShift;
    std::optional<QDateTime> returnAt;

    bool operator==(const CourierDay&) const = default;
    RECORD_FIELDS(CourierDay)
};

struct BoardCard {
    QString deliveryId;
    std::optional<QString> orderId;
    std::optional<QString> orderStatus;
    qint64 orderNumber = 0;
    QString restaurantName;
    QString column;
    QString status;
    std::optional<QString> problem;
    std::optional<QString> problemText;
    std::optional<QDateTime> ertAt;
    std::optional<QDateTime> readyAt;
    std::optional<QDateTime> slaDueAt;
    std::optional<QDateTime> promisedDueAt;
    std::optional<QDateTime> courierPositionAt;
    QDateTime expectedAt;
    qint64 expectedLateMinutes = 0;
    std::optional<QString> zoneName;
    std::optional<QString> zoneColor;
    QString address;
    std::optional<QString> direction;
    std::optional<QString> distanceKm;
    qint64 itemCount = 0;
    QString total;
    std::optional<QString> courierUserId;
    std::optional<QString> courierName;
    std::optional<QString> batchId;
    std::optional<qint64> routeSeq;
    std::optional<QString> source;
    std::optional<QString> paymentStatus;
    std::optional<QString> intendedPaymentMethod;
    std::optional<QString> cashChangeFrom;
    std::optional<QString> comment;
    std::optional<QDateTime> courierBackAt;
    std::optional<CardTransfer> transfer;
    std::optional<TransferHint> transferHint;

    bool paid() const { return paymentStatus == QStringLiteral("PAID"); }
    bool operator==(const BoardCard&) const = default;
    RECORD_FIELDS(BoardCard)
};

// A branch's dispatch settings as the board's settings object gives them; absent keys take the
// server's defaults.
struct DispatchSettings {
    QString courierChoice = QStringLiteral("QUEUE");
    bool roadRoutes = false;
    bool liveSpeed = false;
    bool returningCouriers = false;
    qint64 returningMinutes = 10;
    qint64 returningToleranceMinutes = 2;
    qint64 transferGainMinutes = 5;
    bool roadRoutesAvailable = false;

    bool operator==(const DispatchSettings&) const = default;
    RECORD_FIELDS(DispatchSettings)
};

struct Board {
    QList<BoardCard> cards;
    QList<Courier> couriers;
    QList<BoardBatch> batches;
    QList<CourierDay> couriersToday;
    // "STRAIGHT" when the server names none.
    QString travel;
    std::optional<QString> speedNote;
    // From the settings object, each when given.
    std::optional<bool> autoAssign;
    std::optional<bool> peakMode;
    std::optional<qint64> batchMax;
    std::optional<qint64> peakBatchMax;
    std::optional<DispatchSettings> settings;

    std::optional<BoardBatch> batch(const std::optional<QString>& id) const;
    std::optional<CourierDay> today(const QString& userId) const;
    bool operator==(const Board&) const = default;
    RECORD_FIELDS(Board)
};

// An order that came back from delivery, read from the full order.
struct ReturnedOrder {
    QString id;
    qint64 number = 0;
    QString total;
    qint64 itemCount = 0;
    std::optional<QString> address;
    std::optional<QDateTime> returnedAt;
    std::optional<QString> returnReason;
    // None while no decision was taken.
    std::optional<QString> returnOutcome;
    std::optional<QString> returnOutcomeReason;
    // As it came; "" when no text.
    QString status;

    bool operator==(const ReturnedOrder&) const = default;

    RECORD_FIELDS(ReturnedOrder)
};

// ---- The server's distribution -------------------------------------------------------------

// A batch the distribution formed.
struct AssignedBatch {
    QString courierUserId;
    // In their order; "" for an entry that is no text.
    QStringList deliveryIds;
    BatchExplanation explanation;

    bool operator==(const AssignedBatch&) const = default;
    RECORD_FIELDS(AssignedBatch)
};

// An order split off a batch, or one left waiting.
struct DistributionNote {
    // A whole number; 0 when absent or of another type.
    qint64 orderNumber = 0;
    // For a waiting order "NO_COURIER" or another code, as it came.
    QString reason;

    bool operator==(const DistributionNote&) const = default;
    RECORD_FIELDS(DistributionNote)
};

// What POST /dispatch/auto-assign did.
struct Distribution {
    QList<AssignedBatch> batches;
    QList<DistributionNote> split;
    QList<DistributionNote> waiting;

    bool operator==(const Distribution&) const = default;
    RECORD_FIELDS(Distribution)
};

// ---- Delivery card ---------------------------------------------------------------------------

struct DeliveryAddress {
    QString canonicalText;
    QString text;
    // Texts, or a number's digits; none for anything else.
    std::optional<QString> apartment;
    std::optional<QString> entrance;
    std::optional<QString> floor;
    std::optional<QString> intercom;
    // A code, as it came.
    std::optional<QString> intercomStatus;
    QString comment;
    // The address has a "point" on the map.
    bool hasPoint = false;

    bool operator==(const DeliveryAddress&) const = default;
    RECORD_FIELDS(DeliveryAddress)
};

struct DeliveryZone {
    QString name;
    std::optional<QString> color;
    // Decimal text in tenge.
    std::optional<QString> fee;
    // Whole minutes within int; none for anything else.
    std::optional<int> slaMinutes;
    std::optional<int> promisedMinutes;

    bool operator==(const DeliveryZone&) const = default;
    RECORD_FIELDS(DeliveryZone)
};

// Codes as they came; amounts are decimal texts in tenge.
struct DeliveryPayment {
    QString timing;
    QString status;
    QString intendedMethod;
    std::optional<QString> due;
    std::optional<QString> total;
    std::optional<QString> changeFrom;

    bool operator==(const DeliveryPayment&) const = default;
    RECORD_FIELDS(DeliveryPayment)
};

struct DeliveryItem {
    QString name;
    // A text, or a number's shortest digits.
    QString quantity;

    bool operator==(const DeliveryItem&) const = default;
    RECORD_FIELDS(DeliveryItem)
};

// One change of the delivery's status.
struct DeliveryHistoryEntry {
    std::optional<QDateTime> occurredAt;
    // The status it went to, as it came.
    QString to;
    QString courierName;
    QString reason;

    bool operator==(const DeliveryHistoryEntry&) const = default;
    RECORD_FIELDS(DeliveryHistoryEntry)
};

// A courier who cannot finish the delivery passes it on.
struct DeliveryHandover {
    QString fromName;
    QString toName;
    QString reason;
    // "OPEN" while offered, or another code.
    QString status;

    bool operator==(const DeliveryHandover&) const = default;
    RECORD_FIELDS(DeliveryHandover)
};

// One delivery in full, as GET /deliveries/{id} gives it.
struct Delivery {
    QString id;
    std::optional<qint64> orderNumber;
    std::optional<qint64> lateMinutes;
    std::optional<DeliveryZone> zone;
    QString orderSource;
    std::optional<QDateTime> createdAt;
    QString restaurantName;
    // "DELIVERED", "NOT_DELIVERED" or another code.
    QString status;
    std::optional<QString> notDeliveredKind;
    std::optional<QString> notDeliveredReason;
    std::optional<QDateTime> notDeliveredAt;
    // "returnedToBranchAt" is given, in whatever form.
    bool returnedToBranch = false;
    std::optional<DeliveryHandover> handover;
    DeliveryAddress address;
    QString customerName;
    QString customerPhone;
    QString comment;
    DeliveryPayment payment;
    QString courierName;
    std::optional<QDateTime> slaDueAt;
    std::optional<QDateTime> promisedDueAt;
    QList<DeliveryItem> items;
    QList<DeliveryHistoryEntry> history;

    bool operator==(const Delivery&) const = default;
    RECORD_FIELDS(Delivery)
};

// A member of staff as the staff sale offers them; no user id without a sign-in.
struct Employee {
    QString id;
    QString fullName;
    std::optional<QString> userId;

    RECORD_FIELDS(Employee)
};

// ---- Dispatch metrics ------------------------------------------------------------------------

// One row of the metrics: a dispatch mode, a courier or a courier's shift. Figures are decimal
// texts as the server wrote them.
struct ModeMetrics {
    std::optional<QString> mode;
    std::optional<QString> courierUserId;
    std::optional<QString> name;
    std::optional<QString> shiftId;
    std::optional<QDateTime> checkInAt;
    qint64 deliveries = 0;
    std::optional<QString> onTimePercent;
    std::optional<QString> avgLateMinutes;
    std::optional<QString> kmPerOrder;
    std::optional<QString> courierWaitMinutes;
    std::optional<QString> orderWaitMinutes;

    bool operator==(const ModeMetrics&) const = default;
    RECORD_FIELDS(ModeMetrics)
};

struct DispatchMetrics {
    // Read for its shape: the screen does not show it.
    std::optional<ModeMetrics> total;
    QList<ModeMetrics> byMode;
    QList<ModeMetrics> byCourier;
    QList<ModeMetrics> byShift;

    bool operator==(const DispatchMetrics&) const = default;
    RECORD_FIELDS(DispatchMetrics)
};

// One delivery behind a metrics row.
struct MetricsDelivery {
    QString deliveryId;
    qint64 orderNumber = 0;
    QString courierName;
    QDateTime deliveredAt;
    std::optional<bool> onTime;
    std::optional<QString> lateMinutes;
    std::optional<QString> km;

    bool operator==(const MetricsDelivery&) const = default;
    RECORD_FIELDS(MetricsDelivery)
};
