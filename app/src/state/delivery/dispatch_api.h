#pragma once
// The dispatch board's and the delivery card's server calls: the board and the returned orders
// of the current branch, its active staff and the sale of a returned order to them, one
// delivery, handing it over and taking it back on the way.

#include "state/common/business_controller.h"
#include "state/delivery/dispatch_records.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

#include <QCoro/QCoroTask>

class DispatchApi {
public:
    explicit DispatchApi(BusinessController& controller) : _c(controller) {}

    static bool canTakeBackDelivered(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("delivery.reassign"));
    }
    // A returned order may go out again; writing off and selling to staff settle it.
    static bool canRedeliver(const BusinessController& c) {
        const QSet<QString>& rights = c.permissions();
        return rights.contains(QStringLiteral("order.return.manage")) ||
               rights.contains(QStringLiteral("order.create")) ||
               rights.contains(QStringLiteral("delivery.assign"));
    }
    static bool canSettleReturns(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("order.return.manage"));
    }

    QCoro::Task<Board> board() const;
    // The board read again: an answer the same as `last` is not read into a board twice, since
    // a poll mostly brings back what is already shown.
    struct BoardRead {
        std::optional<Board> board; // none: the same answer as `last`
        QJsonValue answer;
    };
    QCoro::Task<BoardRead> boardSince(QJsonValue last) const;
    // The list, then each order read whole, one after the other.
    QCoro::Task<QList<ReturnedOrder>> returnedOrders() const;
    QCoro::Task<QList<Employee>> employees() const;
    // At half price; no price or amount goes with it.
    QCoro::Task<void> sellToStaff(QString orderId, QString staffUserId, QString reason) const;
    QCoro::Task<Delivery> delivery(QString id) const;
    // The branch's not-delivered delivery of the order, or none when the server lists none.
    QCoro::Task<std::optional<Delivery>> deliveryOfOrder(QString orderId) const;
    // Exactly once per delivery: a retry after a lost answer sends the same key.
    QCoro::Task<void> backOnTheWay(QString deliveryId, QString reason) const;
    QCoro::Task<void> handover(QString deliveryId, QString courierUserId) const;
    // The reason goes only with a reassignment.
    QCoro::Task<void> assign(QString deliveryId, QString courierUserId, std::optional<QString> reason) const;
    QCoro::Task<void> unassign(QString deliveryId, QString reason) const;
    QCoro::Task<void> split(QString batchId, QString deliveryId, QString reason) const;
    // A broken-down vehicle; the answer is not read.
    QCoro::Task<void> courierProblem(QString courierUserId, QString reason) const;
    // A returned order: written off, sent out again (the reason only when the server asks for
    // one), or marked as back in the branch for its courier.
    QCoro::Task<void> writeOffReturn(QString orderId, QString reason) const;
    QCoro::Task<void> redeliver(QString orderId, std::optional<QString> reason = std::nullopt) const;
    QCoro::Task<void> returnedToBranch(QString deliveryId) const;

    // The server distributes the waiting deliveries now; its answer tells what it did.
    QCoro::Task<Distribution> autoAssign() const;
    QCoro::Task<void> setAutoAssign(bool on) const;
    QCoro::Task<void> setPeakMode(bool on) const;
    // Only the changed settings, as the settings sheet hands them.
    QCoro::Task<void> patchDispatchSettings(QJsonObject changes) const;
    // Only the members the edit changed.
    QCoro::Task<void> patchDispatchSettings(const DispatchSettings& given, const DispatchSettings& edited) const;
    // Dates as year-month-day; the row's keys of a drill-down go only when given.
    QCoro::Task<DispatchMetrics> dispatchMetrics(QDate from, QDate to) const;
    QCoro::Task<QList<MetricsDelivery>> dispatchMetricsDeliveries(QDate from, QDate to,
                                                                  std::optional<QString> courierUserId,
                                                                  std::optional<QString> mode,
                                                                  std::optional<QString> shiftId) const;

private:
    static QCoro::Task<QList<ReturnedOrder>> _returnedOrders(QPointer<CoreApi> api, QString branchId);
    static QCoro::Task<std::optional<Delivery>> _deliveryOfOrder(QPointer<CoreApi> api, QString branchId,
                                                                 QString orderId);

    BusinessController& _c;
};
