#pragma once
// The couriers of the current branch and their cash: the list with statuses and vehicles, the
// settlements that wait for confirmation, and what a dispatcher changes about them. Money goes
// to the server as decimal text.

#include "state/common/business_controller.h"
#include "state/delivery/dispatch_records.h"

#include <QList>
#include <QString>

#include <optional>

#include <QCoro/QCoroTask>

class CouriersApi {
public:
    explicit CouriersApi(BusinessController& controller) : _c(controller) {}

    // Whether the user dispatches: changes statuses and vehicles, accepts and settles cash.
    static bool canAssign(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("delivery.assign"));
    }
    // The operation name under which one courier's cash is accepted at one branch.
    static QString cashOperation(const QString& branchId, const QString& courierUserId) {
        return QStringLiteral("courier-cash:") + branchId + u':' + courierUserId;
    }

    // GET /couriers of the current branch. A money text that is no sum fails the whole read,
    // so nothing malformed reaches a paint.
    QCoro::Task<QList<Courier>> couriers() const;
    // The current branch's settlements still waiting ("PENDING"), money checked as above.
    QCoro::Task<QList<CourierSettlement>> pendingSettlements() const;
    // "AVAILABLE" or "UNAVAILABLE"; the reason is sent only when given.
    QCoro::Task<void> setCourierStatus(QString userId, bool available,
                                       std::optional<QString> reason = std::nullopt) const;
    // The plate is sent only when given.
    QCoro::Task<void> setVehicle(QString userId, QString type, std::optional<QString> plate = std::nullopt) const;
    // Exactly once per courier and branch until the server took it: a press repeated after a
    // lost answer reuses the first key. The amount is the decimal text as typed and normalised.
    QCoro::Task<void> acceptCourierCash(QString courierUserId, QString amount,
                                        std::optional<QString> reference = std::nullopt) const;
    QCoro::Task<void> confirmSettlement(QString id) const;
    QCoro::Task<void> rejectSettlement(QString id, QString reason) const;
    // The same waiting settlements of any one of the user's branches.
    QCoro::Task<QList<CourierSettlement>> pendingSettlementsOf(QString branchId) const;

private:
    BusinessController& _c;
};

// A typed cash amount as it goes to the server: trimmed, "," read as "."; none unless it is a
// plain decimal above zero (ASCII digits, then optionally "." and one or two digits).
std::optional<QString> courierCashAmount(const QString& typed);
// The cash on hand as the amount field starts: a trailing ".00" dropped.
QString courierCashPrefill(const QString& cashOnHand);
