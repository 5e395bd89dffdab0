#pragma once
// The dispatch board's typed records: the board with its cards, couriers and batches, the
// orders that came back from delivery and the staff a returned order can be sold to. The reader
// fails the whole answer on a missing key.

#include "state/model_reader.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// ---- Dispatch board ----------------------------------------------------------------------

struct Courier {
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

    static Courier fromJson(const QJsonObject& json);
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

    static CourierSettlement fromJson(const QJsonObject& json);
};

struct BoardBatch {
    QString id;
    // "AUTO" for a batch the server formed.
    QString source;
    QJsonObject explanation;

    static BoardBatch fromJson(const QJsonObject& json);
};

struct BoardCard {
    QString deliveryId;
    std::optional<QString> orderId;
    qint64 orderNumber = 0;
    QString restaurantName;
    QString column;
    QString status;
    std::optional<QString> problem;
    std::optional<QString> problemText;
    QDateTime expectedAt;
    qint64 expectedLateMinutes = 0;
    QString address;
    std::optional<QString> courierUserId;
    std::optional<QString> courierName;
    std::optional<QString> batchId;

    static BoardCard fromJson(const QJsonObject& json);
};

struct Board {
    QList<BoardCard> cards;
    QList<Courier> couriers;
    QList<BoardBatch> batches;
    // "STRAIGHT" when the server names none.
    QString travel;
    std::optional<QString> speedNote;

    std::optional<BoardBatch> batch(const std::optional<QString>& id) const;
    static Board fromJson(const QJsonObject& json);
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

    static ReturnedOrder fromJson(const QJsonObject& json);
};

// A member of staff as the staff sale offers them; no user id without a sign-in.
struct Employee {
    QString id;
    QString fullName;
    std::optional<QString> userId;

    static Employee fromJson(const QJsonObject& json);
};
