#pragma once
// The door payments a courier took in a day (GET /couriers/{id}/door-payments) and the door
// payment of an order as the order card's line shows it. The day's answer is read strictly when
// it arrives: a sum that is no money text or a count that is no whole number throws, naming
// where, so a malformed answer fails the load rather than a paint.

#include "state/common/record_info.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct DoorPayment {
    QString paymentId;
    QString orderId;
    QString orderNumber;
    // "CASH", "KASPI", "CARD", "HALYK" or another code, as it came.
    QString method;
    QString amount;
    // The server's text; none when absent.
    std::optional<QString> at;
    // Tiyn of the change given (cash); 0 when none.
    qint64 change = 0;
    QString changeText;
    QString externalRef;
    // Empty: no slip photo.
    QString slipPhotoId;

    // Kaspi without a slip photo; other methods never miss one.
    bool noPhoto() const { return method == u"KASPI" && slipPhotoId.isEmpty(); }

    bool operator==(const DoorPayment&) const = default;
    RECORD_FIELDS(DoorPayment)
};

struct DoorTotal {
    qint64 amount = 0; // tiyn
    qint64 count = 0;
    qint64 withoutPhoto = 0;
    // The method it totals; "" when absent.
    QString method;

    bool operator==(const DoorTotal&) const = default;
    RECORD_FIELDS(DoorTotal)
};

struct DoorPayments {
    QList<DoorPayment> items;
    // By method; a later total of a method replaces an earlier one.
    QHash<QString, DoorTotal> totals;

    bool operator==(const DoorPayments&) const = default;
    // Card totals that overflow when added fail the read too.
    RECORD_FIELDS(DoorPayments)
    // A missing method counts as nothing.
    DoorTotal total(const QString& method) const { return totals.value(method); }
    // HALYK and CARD added in tiyn.
    DoorTotal card() const;
};

// A payment of an order taken at the door: who took it, its slip number and photo. Read loosely:
// a member of another type reads as none.
struct CollectedPayment {
    QString id;
    QString method;
    QString collectedByName;
    QString externalRef;
    // Empty: no slip photo.
    QString slipPhotoId;

    RECORD_FIELDS(CollectedPayment)
    bool operator==(const CollectedPayment&) const = default;
};
