/*
 * Turns dispatch actions into server requests and, where the answer matters, into typed records. A
 * method puts the branch and ids into a query, path or body, starts the call on the controller's
 * client and usually leaves the answer to readRecord, readItems or dropAnswer. Apart from the two
 * board reads and the two static coroutines, the methods are plain functions that return another
 * function's task, so their arguments are used up before they return. The branch is looked up
 * afresh by each call that needs it, and the only state held is the controller reference. Reads
 * that take several requests carry a QPointer to the client and the branch id instead, because
 * both must hold across suspensions.
 */
#include "state/delivery/dispatch_api.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "format/display_forms.h"
#include "state/common/answers.h"
#include "state/common/chosen_branch.h"
#include "state/common/record_edits.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The QPointer turns null when the client is destroyed, which can happen while a coroutine is
// suspended. Callers therefore come here again before each request rather than keep the reference
// over a co_await. The throw happens inside the coroutine, so it reaches whoever awaits the task.
CoreApi& clientOf(const QPointer<CoreApi>& api) {
    if (!api)
        throw std::logic_error("no server client");
    return *api;
}

// The answer object read as one record.
template <class Record> QCoro::Task<Record> readRecord(QCoro::Task<QJsonValue> call) {
    // The task is a by-value parameter and so lives in this coroutine's frame; the method that
    // started the call can return at once.
    const QJsonValue answer = co_await std::move(call);
    co_return Record::fromJson(answerObject(answer));
}

// The answer's items, each read as a record; a bad one names its place in the list.
template <class Record> QCoro::Task<QList<Record>> readItems(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    QList<Record> out;
    const QList<QJsonObject> items = answerItems(answer);
    // The index counts from zero, so a failure in the third entry is reported under items[2]. One
    // bad entry fails the whole list; no partial list is returned.
    for (qsizetype i = 0; i < items.size(); ++i)
        out.append(JsonFields::within(u"items[%1]"_s.arg(i), [&] { return Record::fromJson(items.at(i)); }));
    co_return out;
}

// Awaiting the call still matters though its value is thrown away: a failed request rethrows here,
// and the task finishes only once the server has answered.
QCoro::Task<void> dropAnswer(QCoro::Task<QJsonValue> call) {
    co_await std::move(call);
}

QString settingsPath(const BusinessController& c) {
    return apiPath({u"restaurants"_s, chosenBranchId(c), u"dispatch-settings"_s});
}

} // namespace

QCoro::Task<Board> DispatchApi::board() const {
    // An undefined `last` switches the comparison in boardSince off, so the board is always filled
    // there and can be dereferenced below without a check.
    auto call = boardSince(QJsonValue(QJsonValue::Undefined));
    BoardRead read = co_await std::move(call);
    co_return std::move(*read.board);
}

QCoro::Task<DispatchApi::BoardRead> DispatchApi::boardSince(QJsonValue last) const {
    const ApiQuery query{{u"restaurantId"_s, chosenBranchId(_c)}};
    auto call = _c.api().get(u"/dispatch/board"_s, query);
    QJsonValue answer = co_await std::move(call);
    // The undefined test comes first so that a first read is parsed whatever came back. On a match
    // the whole JSON values are equal, and the caller gets the answer without a board and keeps
    // the one it has.
    if (!last.isUndefined() && answer == last)
        co_return BoardRead{.board = std::nullopt, .answer = std::move(answer)};
    // The board is read before the answer is moved into the result. If the reading throws, the
    // caller gets no new answer to compare with, so the next poll reads the board again.
    Board board = Board::fromJson(answerObject(answer));
    co_return BoardRead{.board = std::move(board), .answer = std::move(answer)};
}

QCoro::Task<QList<ReturnedOrder>> DispatchApi::returnedOrders() const {
    // The branch id is taken once here, so the list belongs to one branch even if another is
    // chosen while the orders are still being read.
    return _returnedOrders(QPointer<CoreApi>(&_c.api()), chosenBranchId(_c));
}

QCoro::Task<QList<ReturnedOrder>> DispatchApi::_returnedOrders(QPointer<CoreApi> api, QString branchId) {
    const ApiQuery query{{u"restaurantId"_s, branchId}, {u"status"_s, u"RETURNED"_s}};
    auto listCall = clientOf(api).get(u"/orders"_s, query);
    const QJsonValue list = co_await std::move(listCall);
    // Three listed orders cost four requests, and an empty list costs one. A failure on any order
    // ends the coroutine, and the orders already read are dropped with it.
    QList<ReturnedOrder> out;
    // One after the other: the server is asked for one order at a time.
    for (const QJsonObject& item : answerItems(list)) {
        auto orderCall = clientOf(api).get(apiPath({u"orders"_s, item.value(u"id").toString()}));
        const QJsonValue order = co_await std::move(orderCall);
        out.append(ReturnedOrder::fromJson(answerObject(order)));
    }
    co_return out;
}

QCoro::Task<QList<Employee>> DispatchApi::employees() const {
    // Only the status filters the list: an employee without a user id stays in it, while
    // sellToStaff needs that id.
    const ApiQuery query{{u"restaurantId"_s, chosenBranchId(_c)}, {u"status"_s, u"ACTIVE"_s}};
    return readItems<Employee>(_c.api().get(u"/employees"_s, query));
}

QCoro::Task<void> DispatchApi::sellToStaff(QString orderId, QString staffUserId, QString reason) const {
    // The discount travels as the text "50", not as a number. The key below holds the order alone,
    // so a second call for the same order repeats the key even with another employee or reason.
    const QJsonObject body{
        {u"staffUserId"_s, staffUserId}, {u"discountPercent"_s, u"50"_s}, {u"reason"_s, reason}};
    return dropAnswer(
        _c.api().postKept(apiPath({u"orders"_s, orderId, u"sell-to-staff"_s}), body, u"sell-to-staff:"_s + orderId));
}

QCoro::Task<Delivery> DispatchApi::delivery(QString id) const {
    return readRecord<Delivery>(_c.api().get(apiPath({u"deliveries"_s, id})));
}

QCoro::Task<std::optional<Delivery>> DispatchApi::deliveryOfOrder(QString orderId) const {
    return _deliveryOfOrder(QPointer<CoreApi>(&_c.api()), chosenBranchId(_c), std::move(orderId));
}

QCoro::Task<std::optional<Delivery>> DispatchApi::_deliveryOfOrder(QPointer<CoreApi> api, QString branchId,
                                                                   QString orderId) {
    const ApiQuery query{
        {u"restaurantId"_s, branchId}, {u"status"_s, u"NOT_DELIVERED"_s}, {u"orderId"_s, orderId}};
    auto listCall = clientOf(api).get(u"/deliveries"_s, query);
    const QJsonValue list = co_await std::move(listCall);
    for (const QJsonObject& item : answerItems(list)) {
        // The order id is checked again on each item though the query already asks for it, so a
        // delivery of another order is never returned. The first match ends the search.
        if (item.value(u"orderId").toString() != orderId)
            continue;
        // The list item only supplies the id; the record is read from the delivery's own answer,
        // which makes two requests for a hit and one for a miss.
        auto deliveryCall = clientOf(api).get(apiPath({u"deliveries"_s, item.value(u"id").toString()}));
        const QJsonValue answer = co_await std::move(deliveryCall);
        co_return Delivery::fromJson(answerObject(answer));
    }
    co_return std::nullopt;
}

QCoro::Task<void> DispatchApi::backOnTheWay(QString deliveryId, QString reason) const {
    // The key is built from the delivery alone, so a retry with a reworded reason still repeats
    // it.
    return dropAnswer(_c.api().postOnce(apiPath({u"deliveries"_s, deliveryId, u"back-on-the-way"_s}),
                                        QJsonObject{{u"reason"_s, reason}},
                                        u"back-on-the-way:"_s + deliveryId));
}

QCoro::Task<void> DispatchApi::handover(QString deliveryId, QString courierUserId) const {
    return dropAnswer(_c.api().post(apiPath({u"deliveries"_s, deliveryId, u"handover"_s}),
                                    QJsonObject{{u"courierUserId"_s, courierUserId}}));
}

QCoro::Task<void> DispatchApi::assign(QString deliveryId, QString courierUserId,
                                      std::optional<QString> reason) const {
    QJsonObject body{{u"courierUserId"_s, courierUserId}};
    // Presence decides, not length: an empty text is sent as "", while none leaves the key out of
    // the body altogether.
    if (reason)
        body.insert(u"reason"_s, *reason);
    return dropAnswer(_c.api().post(apiPath({u"deliveries"_s, deliveryId, u"assign"_s}), body));
}

QCoro::Task<void> DispatchApi::unassign(QString deliveryId, QString reason) const {
    return dropAnswer(_c.api().post(apiPath({u"deliveries"_s, deliveryId, u"unassign"_s}),
                                    QJsonObject{{u"reason"_s, reason}}));
}

QCoro::Task<void> DispatchApi::split(QString batchId, QString deliveryId, QString reason) const {
    // The path names the batch and the body names the delivery to take out of it; both ids are
    // texts, so swapping them would still compile.
    return dropAnswer(_c.api().post(apiPath({u"delivery-batches"_s, batchId, u"split"_s}),
                                    QJsonObject{{u"deliveryId"_s, deliveryId}, {u"reason"_s, reason}}));
}

QCoro::Task<void> DispatchApi::courierProblem(QString courierUserId, QString reason) const {
    return dropAnswer(_c.api().post(apiPath({u"couriers"_s, courierUserId, u"problem"_s}),
                                    QJsonObject{{u"kind"_s, u"VEHICLE"_s}, {u"reason"_s, reason}}));
}

QCoro::Task<Distribution> DispatchApi::autoAssign() const {
    // The branch goes in the body here, not in a query as with the reads.
    return readRecord<Distribution>(
        _c.api().post(u"/dispatch/auto-assign"_s, QJsonObject{{u"restaurantId"_s, chosenBranchId(_c)}}));
}

QCoro::Task<void> DispatchApi::setAutoAssign(bool on) const {
    // This switch and the peak mode are not members of DispatchSettings, so the overload that
    // compares two settings cannot send them; each goes as a patch of one key.
    return patchDispatchSettings(QJsonObject{{u"autoAssign"_s, on}});
}

QCoro::Task<void> DispatchApi::setPeakMode(bool on) const {
    return patchDispatchSettings(QJsonObject{{u"peakMode"_s, on}});
}

QCoro::Task<void> DispatchApi::patchDispatchSettings(QJsonObject changes) const {
    return dropAnswer(_c.api().patch(settingsPath(_c), changes));
}

QCoro::Task<void> DispatchApi::patchDispatchSettings(const DispatchSettings& given,
                                                     const DispatchSettings& edited) const {
    // The body is built before the function returns, so the two references need not outlive the
    // call. As a coroutine this could read them after the caller's objects are gone. Raising
    // returningMinutes from 10 to 15 sends that key alone.
    return patchDispatchSettings(changedBody(given, edited));
}

QCoro::Task<DispatchMetrics> DispatchApi::dispatchMetrics(QDate from, QDate to) const {
    const ApiQuery query{{u"restaurantId"_s, chosenBranchId(_c)}, {u"from"_s, ymd(from)}, {u"to"_s, ymd(to)}};
    return readRecord<DispatchMetrics>(_c.api().get(u"/dispatch/metrics"_s, query));
}

QCoro::Task<QList<MetricsDelivery>>
DispatchApi::dispatchMetricsDeliveries(QDate from, QDate to, std::optional<QString> courierUserId,
                                       std::optional<QString> mode, std::optional<QString> shiftId) const {
    ApiQuery query{{u"restaurantId"_s, chosenBranchId(_c)}, {u"from"_s, ymd(from)}, {u"to"_s, ymd(to)}};
    // The filters are independent and combine freely. All three arguments have the same type and
    // are appended in another order than they are declared, so a caller that swaps them gets no
    // compile error.
    if (mode)
        query.append({u"mode"_s, *mode});
    if (courierUserId)
        query.append({u"courierUserId"_s, *courierUserId});
    if (shiftId)
        query.append({u"shiftId"_s, *shiftId});
    return readItems<MetricsDelivery>(_c.api().get(u"/dispatch/metrics/deliveries"_s, query));
}

QCoro::Task<void> DispatchApi::writeOffReturn(QString orderId, QString reason) const {
    return dropAnswer(_c.api().post(apiPath({u"orders"_s, orderId, u"write-off-return"_s}),
                                    QJsonObject{{u"reason"_s, reason}}));
}

QCoro::Task<void> DispatchApi::redeliver(QString orderId, std::optional<QString> reason) const {
    // Without a reason the request still carries an empty JSON object as its body.
    QJsonObject body;
    if (reason)
        body.insert(u"reason"_s, *reason);
    return dropAnswer(_c.api().post(apiPath({u"orders"_s, orderId, u"redeliver"_s}), body));
}

QCoro::Task<void> DispatchApi::returnedToBranch(QString deliveryId) const {
    // This takes the delivery's id, whereas writing off and sending out again take the order's.
    return dropAnswer(
        _c.api().post(apiPath({u"deliveries"_s, deliveryId, u"returned-to-branch"_s}), QJsonObject()));
}
