// The controller's calls of the dispatch board and the delivery card.
#include "state/answers.h"
#include "state/business_controller.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Throws when no branch is chosen. The callers are coroutines that ask for the branch before they
// send anything, so no request goes out and the exception reaches whoever awaits the task.
QString branchOf(const std::optional<Branch>& branch) {
    if (!branch)
        throw std::logic_error("no current branch");
    return branch->id;
}

// The server client for the rest of a call: the controller's own may not outlive the run.
CoreApi& clientOf(const QPointer<CoreApi>& api) {
    // A QPointer turns null once its object is destroyed, so the check holds only until the next
    // suspension. Call this again after each co_await rather than keeping the reference.
    if (!api)
        throw std::logic_error("no server client");
    return *api;
}

} // namespace

QCoro::Task<Board> BusinessController::board() {
    const ApiQuery query{{u"restaurantId"_s, branchOf(_currentBranch)}};
    auto boardCall = _api->get(u"/dispatch/board"_s, query);
    // Nothing after this await touches a member of the controller; the board is read from the
    // local answer alone.
    const QJsonValue answer = co_await std::move(boardCall);
    co_return Board::fromJson(answerObject(answer));
}

// The list supplies only the ids, and each record is read from its full order: three returned
// orders cost four requests. A failure in any of them ends the whole call, so the caller gets the
// complete list or an exception, not a part.
QCoro::Task<QList<ReturnedOrder>> BusinessController::returnedOrders() {
    // The pointer is copied into the coroutine's frame because the loop needs the client after
    // each await, when reading it through the controller may no longer be possible.
    const QPointer<CoreApi> api = _api;
    const ApiQuery query{{u"restaurantId"_s, branchOf(_currentBranch)}, {u"status"_s, u"RETURNED"_s}};
    auto listCall = clientOf(api).get(u"/orders"_s, query);
    const QJsonValue list = co_await std::move(listCall);
    QList<ReturnedOrder> out;
    // One after the other: a branch may have many, and the server is asked for one at a time.
    for (const QJsonObject& item : answerItems(list)) {
        auto orderCall = clientOf(api).get(apiPath({u"orders"_s, item.value(u"id").toString()}));
        const QJsonValue order = co_await std::move(orderCall);
        out.append(ReturnedOrder::fromJson(answerObject(order)));
    }
    co_return out;
}

QCoro::Task<QList<Employee>> BusinessController::employees() {
    const ApiQuery query{{u"restaurantId"_s, branchOf(_currentBranch)}, {u"status"_s, u"ACTIVE"_s}};
    auto employeesCall = _api->get(u"/employees"_s, query);
    const QJsonValue answer = co_await std::move(employeesCall);
    QList<Employee> out;
    const QList<QJsonObject> items = answerItems(answer);
    // An index loop, since the position goes into the text given to within: the third employee is
    // read under "items[2]".
    for (qsizetype i = 0; i < items.size(); ++i)
        out.append(JsonFields::within(u"items[%1]"_s.arg(i), [&] { return Employee::fromJson(items.at(i)); }));
    co_return out;
}

// The percent is sent as the text "50", not as a JSON number. The answer's content is dropped;
// awaiting it only lets a failure through.
QCoro::Task<void> BusinessController::sellToStaff(QString orderId, QString staffUserId, QString reason) {
    // The discount is fixed; no price or amount goes with it.
    const QJsonObject body{{u"staffUserId"_s, staffUserId}, {u"discountPercent"_s, u"50"_s}, {u"reason"_s, reason}};
    auto saleCall = _api->post(apiPath({u"orders"_s, orderId, u"sell-to-staff"_s}), body);
    co_await std::move(saleCall);
}

QCoro::Task<QJsonObject> BusinessController::delivery(QString id) {
    auto deliveryCall = _api->get(apiPath({u"deliveries"_s, id}));
    const QJsonValue answer = co_await std::move(deliveryCall);
    co_return answerObject(answer);
}

// Two steps: the branch's undelivered deliveries are listed for the order, then the first one that
// names it is fetched in full. Further matches are not looked at, and without a match no second
// request is made.
QCoro::Task<std::optional<QJsonObject>> BusinessController::deliveryOfOrder(QString orderId) {
    const QPointer<CoreApi> api = _api;
    const ApiQuery query{{u"restaurantId"_s, branchOf(_currentBranch)},
                         {u"status"_s, u"NOT_DELIVERED"_s},
                         {u"orderId"_s, orderId}};
    auto listCall = clientOf(api).get(u"/deliveries"_s, query);
    const QJsonValue list = co_await std::move(listCall);
    for (const QJsonObject& item : answerItems(list)) {
        // The order is compared here as well, so an item of another order in the list is skipped.
        // An orderId that is missing or no string reads as an empty text.
        if (item.value(u"orderId").toString() != orderId)
            continue;
        auto deliveryCall = clientOf(api).get(apiPath({u"deliveries"_s, item.value(u"id").toString()}));
        const QJsonValue answer = co_await std::move(deliveryCall);
        co_return answerObject(answer);
    }
    co_return std::nullopt;
}

// The key depends on the delivery alone: delivery "7" gives "back-on-the-way:7" whatever the
// reason, so two calls with different reasons share it.
QCoro::Task<void> BusinessController::backOnTheWay(QString deliveryId, QString reason) {
    auto backCall = _api->postOnce(apiPath({u"deliveries"_s, deliveryId, u"back-on-the-way"_s}),
                                   QJsonObject{{u"reason"_s, reason}}, u"back-on-the-way:"_s + deliveryId);
    co_await std::move(backCall);
}

QCoro::Task<void> BusinessController::handover(QString deliveryId, QString courierUserId) {
    auto handoverCall = _api->post(apiPath({u"deliveries"_s, deliveryId, u"handover"_s}),
                                   QJsonObject{{u"courierUserId"_s, courierUserId}});
    co_await std::move(handoverCall);
}

// Answered from the permissions already held, without a request.
bool BusinessController::canTakeBackDelivered() const {
    return _permissions.contains(u"delivery.reassign"_s);
}
