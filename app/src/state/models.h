/*
 * Holds the value records that the fromJson readers fill and the screens show. Records own their
 * data and refer to one another by id text: a card names its courier and batch, and Board::batch
 * and Board::today look such ids up. An optional member stands for something the answer may leave
 * out, a plain one for a required key or one with a default. Amounts, distances and percents stay
 * decimal text, and wording is put on late, as in BoardCard::channelLabel.
 */
#pragma once
// The typed records of the branch and delivery answers, with the display forms shared by
// every screen (format/display_forms.h). Readers fail the whole answer on a missing key.

#include "format/display_forms.h"
#include "state/model_reader.h"
#include "state/money.h"
#include "state/zone_models.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>
#include <stdexcept>

// ---- Display texts of amounts --------------------------------------------------------------

// The forms of format/display_forms.h for an amount.
QString tenge(const Money& money);
QString tengeWhole(const Money& money);

// ---- Branch and delivery records ----------------------------------------------------------

struct Branch {
    QString id;
    QString name;
    std::optional<QString> cityId;
    std::optional<QString> timezone;

    static Branch fromJson(const QJsonObject& json);
};

struct CardTransfer {
    QString fromCourierUserId;
    QString fromName;
    QDateTime at;

    static CardTransfer fromJson(const QJsonObject& json);
};

struct TransferHint {
    QString toCourierUserId;
    QString toName;
    QDateTime holderDeliverAt;
    QDateTime newDeliverAt;

    static TransferHint fromJson(const QJsonObject& json);
};

// One delivery on the board. A default-built card is not a usable one: the plain members get their
// meaning only from fromJson, which requires their keys.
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
    // When the courier's position was taken; the position itself is not part of the card.
    std::optional<QDateTime> courierPositionAt;
    QDateTime expectedAt;
    qint64 expectedLateMinutes = 0;
    std::optional<QString> zoneName;
    std::optional<QString> zoneColor;
    QString address;
    std::optional<QString> direction;
    std::optional<QString> distanceKm;
    qint64 itemCount = 0;
    // Decimal text, not a double, so no digits are lost between the answer and the display.
    // Convert it before doing sums.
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

    static BoardCard fromJson(const QJsonObject& json);

    // Compares the optional with the text directly, so a card without a payment status counts as
    // unpaid. The match is exact and case-sensitive.
    bool paid() const { return paymentStatus == QStringLiteral("PAID"); }

    // Where the order came from and how the guest pays, in the kit catalogue's words:
    // "Сайт · Наличные курьеру · Сдача с 5 000 ₸".
    template <class Strings> QString channelLabel(const Strings& strings) const {
        // Works with any catalogue type that has the methods called here, and is resolved at
        // compile time. Parts are added in display order and missing ones are skipped, so the
        // separator appears only between real parts; a card with neither source nor method gives
        // an empty string.
        QStringList parts;
        if (source)
            parts.append(strings.orderSource(*source));
        if (intendedPaymentMethod) {
            const QString& method = *intendedPaymentMethod;
            // Only online payment looks at paid() for its wording. A method outside the listed
            // codes still adds a part, through otherPayment(), so a new server code shows up as a
            // general wording.
            if (method == QStringLiteral("ONLINE"))
                parts.append(paid() ? strings.paidOnline() : strings.awaitingOnline());
            else if (method == QStringLiteral("CASH"))
                parts.append(strings.cashTo(true));
            else if (method == QStringLiteral("HALYK") || method == QStringLiteral("CARD"))
                parts.append(strings.cardTo(true));
            else if (method == QStringLiteral("KASPI"))
                parts.append(strings.kaspiTo(true));
            else
                parts.append(strings.otherPayment());
        }
        // Change is mentioned only while cash is still to be taken. With "CASH" and cashChangeFrom
        // "5000" the part is added; once the status is "PAID" it disappears, although the amount
        // is still on the card.
        if (cashChangeFrom && intendedPaymentMethod == QStringLiteral("CASH") && !paid())
            parts.append(strings.changeFrom(tengeWhole(*cashChangeFrom)));
        return parts.join(QStringLiteral(" \u00B7 "));
    }
};

struct Courier {
    QString userId;
    QString name;
    QString status;
    std::optional<QString> unavailableReason;
    std::optional<QDateTime> checkInAt;
    std::optional<QString> vehicleType;
    std::optional<QString> vehiclePlate;
    qint64 activeDeliveries = 0;
    std::optional<QString> cashOnHand;

    static Courier fromJson(const QJsonObject& json);
};

struct CourierDay {
    QString userId;
    qint64 deliveredThisShift = 0;
    std::optional<QString> earnedThisShift;
    std::optional<QDateTime> returnAt;

    static CourierDay fromJson(const QJsonObject& json);
};

// A group of deliveries under one id. The explanation stays raw JSON, so whoever shows it must
// cope with missing members.
struct BoardBatch {
    QString id;
    QString source;
    QJsonObject explanation;

    static BoardBatch fromJson(const QJsonObject& json);
};

// The initialisers are live behaviour, not placeholders: fromJson falls back to them for each key
// the server leaves out, so changing one changes how a partial answer is read.
struct DispatchSettings {
    QString courierChoice = QStringLiteral("QUEUE");
    bool roadRoutes = false;
    bool liveSpeed = false;
    bool returningCouriers = false;
    qint64 returningMinutes = 10;
    qint64 returningToleranceMinutes = 2;
    qint64 transferGainMinutes = 5;
    bool roadRoutesAvailable = false;

    static DispatchSettings fromJson(const QJsonObject& json);
};

// One complete answer held by value, so a copy stays valid when a newer board replaces it. Lookups
// are linear and build no index.
struct Board {
    QList<BoardCard> cards;
    QList<Courier> couriers;
    QList<BoardBatch> batches;
    // None means that the answer had no such setting, so test for a value before treating it as
    // off.
    std::optional<bool> autoAssign;
    std::optional<qint64> batchMax;
    std::optional<bool> peakMode;
    std::optional<qint64> peakBatchMax;
    std::optional<DispatchSettings> settings;
    QList<CourierDay> couriersToday;
    std::optional<QString> speedNote;
    QString travel = QStringLiteral("STRAIGHT");

    static Board fromJson(const QJsonObject& json);
    std::optional<BoardBatch> batch(const QString& id) const;
    std::optional<CourierDay> today(const QString& userId) const;
};

// A row of figures for a mode, a courier or a shift; which naming fields are filled depends on the
// list it came from. A figure of none means not given, not zero.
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

    static ModeMetrics fromJson(const QJsonObject& json);
};

struct DispatchMetrics {
    QList<ModeMetrics> byMode;
    QList<ModeMetrics> byCourier;
    QList<ModeMetrics> byShift;

    static DispatchMetrics fromJson(const QJsonObject& json);
};

struct MetricsDelivery {
    QString deliveryId;
    qint64 orderNumber = 0;
    QString courierName;
    QDateTime deliveredAt;
    std::optional<bool> onTime;
    std::optional<QString> lateMinutes;
    std::optional<QString> km;

    static MetricsDelivery fromJson(const QJsonObject& json);
};

struct ReturnedOrder {
    QString id;
    qint64 number = 0;
    QString total;
    // The number of entries in the order's item list, 0 when the list was not sent.
    qint64 itemCount = 0;
    std::optional<QString> address;
    std::optional<QDateTime> returnedAt;
    std::optional<QString> returnReason;
    std::optional<QString> returnOutcome;
    std::optional<QString> returnOutcomeReason;

    static ReturnedOrder fromJson(const QJsonObject& json);
};

struct CourierSettlement {
    QString id;
    QString courierName;
    QString method;
    QString amount;
    // The one part of a settlement that may be missing; method, amount and creation time are
    // required.
    std::optional<QString> reference;
    QDateTime createdAt;

    static CourierSettlement fromJson(const QJsonObject& json);
};
