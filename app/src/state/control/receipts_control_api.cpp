/*
 * Turns each call into one HTTP request through the controller's core API and reads the JSON
 * answer back into typed records. The usual path is to build the query or body, start the request,
 * await it, and pass the answer through answerObject or answerItems before a record is read from
 * it. Calls that return nothing still await the request, so they finish only after it does. The
 * methods are static coroutines that share no state; the controller comes by reference, so it must
 * outlive a call that is still running.
 */
#include "state/control/receipts_control_api.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "format/display_forms.h"
#include "state/common/answers.h"
#include "state/common/loose_fields.h"
#include "state/common/record_answers.h"
#include "state/common/record_fields.h"

namespace {
// Tells none from empty: none leaves the key out of the query, while a given but empty text is
// still appended with an empty value. The key must be a Latin-1 text.
void addWhenGiven(ApiQuery& query, const char* key, const std::optional<QString>& value) {
    if (value)
        query.append({QLatin1String(key), *value});
}

// "from", "to", then the branch and the city when given.
ApiQuery periodQuery(const ControlPeriod& period) {
    // Both dates go every time. A period with a city and no branch gives from, to and cityId;
    // callers with more filters append them to the list returned here.
    ApiQuery query{{QStringLiteral("from"), ymd(period.from)}, {QStringLiteral("to"), ymd(period.to)}};
    addWhenGiven(query, "restaurantId", period.restaurantId);
    addWhenGiven(query, "cityId", period.cityId);
    return query;
}

// Shared by the creators of cancel and delivery reasons. An empty Kazakh name leaves its key out
// of the body instead of sending an empty text.
QJsonObject reasonBody(const QString& name, const QString& nameKk) {
    QJsonObject body{{QStringLiteral("name"), name}};
    if (!nameKk.isEmpty())
        body.insert(QStringLiteral("nameKk"), nameKk);
    return body;
}
} // namespace

QCoro::Task<CompanySettings> ReceiptsControlApi::companySettings(BusinessController& c) {
    // A QCoro task starts running when it is called, so the request begins here and the co_await
    // below waits for its result. The other calls follow the same two steps.
    auto settingsCall = c.api().get(QStringLiteral("/company-settings"));
    const QJsonValue answer = co_await std::move(settingsCall);
    co_return CompanySettings::fromJson(answerObject(answer));
}

// The changes are taken by value so that the coroutine's frame owns them while it is suspended; a
// reference to a caller's temporary could dangle. The header's overload for a typed change ends
// here too, once its record has become a JSON object.
QCoro::Task<CompanySettings> ReceiptsControlApi::saveCompanySettings(BusinessController& c,
                                                                     QJsonObject changes) {
    auto saveCall = c.api().patch(QStringLiteral("/company-settings"), changes);
    const QJsonValue answer = co_await std::move(saveCall);
    co_return CompanySettings::fromJson(answerObject(answer));
}

QCoro::Task<void> ReceiptsControlApi::setStationTicket(BusinessController& c, QString branchId, QString stationId,
                                                       QJsonObject body) {
    // The path names the branch first and the station below it, so the same station can hold other
    // settings in another branch. No record is read from the answer: a caller that needs the
    // stored state has to fetch it.
    const QString path = apiPath({QStringLiteral("restaurants"), branchId, QStringLiteral("stations"), stationId});
    auto ticketCall = c.api().put(path, body);
    co_await std::move(ticketCall);
}

QCoro::Task<CancelReport> ReceiptsControlApi::cancelReport(BusinessController& c, ControlPeriod period) {
    auto reportCall = c.api().get(QStringLiteral("/reports/cancellations"), periodQuery(period));
    const QJsonValue answer = co_await std::move(reportCall);
    co_return CancelReport::fromJson(answerObject(answer));
}

// Takes the same period query as cancelReport and narrows it by reason. The id and the code are
// independent filters, so both, one or neither may be sent.
QCoro::Task<QList<CancelledOrder>> ReceiptsControlApi::cancelReportOrders(BusinessController& c,
                                                                          CancelOrdersQuery query) {
    ApiQuery q = periodQuery(query.period);
    addWhenGiven(q, "reasonId", query.reasonId);
    addWhenGiven(q, "reasonCode", query.reasonCode);
    auto ordersCall = c.api().get(QStringLiteral("/reports/cancellations/orders"), q);
    const QJsonValue answer = co_await std::move(ordersCall);
    co_return recordsOf<CancelledOrder>(answerItems(answer));
}

QCoro::Task<ExceptionsAnswer> ReceiptsControlApi::exceptionsReport(BusinessController& c, ControlPeriod period) {
    auto reportCall = c.api().get(QStringLiteral("/control/exceptions"), periodQuery(period));
    const QJsonValue answer = co_await std::move(reportCall);
    co_return ExceptionsAnswer::fromJson(answerObject(answer));
}

namespace {
// The journal's answer, its "items" checked to be a list of objects.
QCoro::Task<QJsonObject> riskEventsAnswer(BusinessController& c, RiskEventsQuery query) {
    ApiQuery q = periodQuery(query.period);
    addWhenGiven(q, "userId", query.userId);
    addWhenGiven(q, "approvedBy", query.approvedBy);
    addWhenGiven(q, "kind", query.kind);
    // Sent only when true: false means no filter, not a search for events from before the kitchen.
    if (query.afterKitchen)
        q.append({QStringLiteral("afterKitchen"), QStringLiteral("true")});
    auto eventsCall = c.api().get(QStringLiteral("/control/risk-events"), q);
    // After the wait, answerItems is called for its check alone and its list is dropped; the whole
    // object goes on, because both callers take "items" from it themselves. Without the check a
    // malformed "items" would pass for an empty journal, since RiskEvents::fromJson uses toArray,
    // which gives an empty array for anything but a list.
    const QJsonValue answer = co_await std::move(eventsCall);
    (void)answerItems(answer);
    co_return answerObject(answer);
}
} // namespace

QCoro::Task<RiskEvents> ReceiptsControlApi::riskJournal(BusinessController& c, RiskEventsQuery query) {
    // The query is moved into the helper, whose own coroutine frame keeps it for the length of the
    // request.
    auto answerCall = riskEventsAnswer(c, std::move(query));
    co_return RiskEvents::fromJson(co_await std::move(answerCall));
}

// The eager counterpart of riskJournal: the events are all read into records before the list is
// returned, which costs more on a long journal. Both go through riskEventsAnswer, so the same
// filters and the same check apply.
QCoro::Task<QList<RiskEvent>> ReceiptsControlApi::riskEvents(BusinessController& c, RiskEventsQuery query) {
    auto answerCall = riskEventsAnswer(c, std::move(query));
    const QJsonObject answer = co_await std::move(answerCall);
    co_return looseObjects(answer.value(QStringLiteral("items")), RiskEvent::fromJson);
}

QCoro::Task<ReceiptPreview> ReceiptsControlApi::receiptPreview(BusinessController& c, QString branchId) {
    // The branch id travels under the key "restaurantId", as it does in the period query.
    auto previewCall =
        c.api().post(QStringLiteral("/receipt-template/preview"), QJsonObject{{QStringLiteral("restaurantId"), branchId}});
    const QJsonValue answer = co_await std::move(previewCall);
    co_return ReceiptPreview::fromJson(answerObject(answer));
}

QCoro::Task<ReceiptDevice> ReceiptsControlApi::saveStationKk(BusinessController& c, QString stationId,
                                                             QString nameKk) {
    // The name is sent even when empty, because the empty text is what clears it; reasonBody, by
    // contrast, drops an empty name. The path has no branch in it, unlike that of
    // setStationTicket.
    auto saveCall = c.api().patch(apiPath({QStringLiteral("production-stations"), stationId}),
                                  QJsonObject{{QStringLiteral("nameKk"), nameKk}});
    const QJsonValue answer = co_await std::move(saveCall);
    co_return ReceiptDevice::fromJson(answerObject(answer));
}

namespace {
// Cancel and delivery reasons come in the same shape, so both lists are read here. The items keep
// the server's order.
QList<OrderReason> reasonsOf(const QJsonValue& answer) {
    QList<OrderReason> reasons;
    for (const QJsonObject& reason : answerItems(answer))
        reasons.append(OrderReason::fromJson(reason));
    return reasons;
}
} // namespace

QCoro::Task<QList<OrderReason>> ReceiptsControlApi::cancelReasons(BusinessController& c,
                                                                  bool includeInactive) {
    ApiQuery query;
    // With false the query stays empty and the key is not sent at all.
    if (includeInactive)
        query.append({QStringLiteral("includeInactive"), QStringLiteral("true")});
    auto reasonsCall = c.api().get(QStringLiteral("/cancel-reasons"), query);
    const QJsonValue answer = co_await std::move(reasonsCall);
    co_return reasonsOf(answer);
}

// Backs ReasonChange::toJson, which both update calls use for their body, so a change to this
// table alters what is sent for cancel and delivery reasons alike.
RECORD_TABLE(ReasonChange, FIELD(active, Truth), FIELD(nameKk, Text))

QCoro::Task<void> ReceiptsControlApi::createCancelReason(BusinessController& c, QString name, bool writeOff,
                                                         QString nameKk) {
    QJsonObject body = reasonBody(name, nameKk);
    // The flag is sent when false too, unlike the optional Kazakh name. Delivery reasons have no
    // such flag.
    body.insert(QStringLiteral("writeOff"), writeOff);
    auto createCall = c.api().post(QStringLiteral("/cancel-reasons"), body);
    co_await std::move(createCall);
}

QCoro::Task<void> ReceiptsControlApi::updateCancelReason(BusinessController& c, QString id, ReasonChange change) {
    auto updateCall = c.api().patch(apiPath({QStringLiteral("cancel-reasons"), id}), change.toJson());
    co_await std::move(updateCall);
}

QCoro::Task<QList<OrderReason>> ReceiptsControlApi::deliveryReasons(BusinessController& c) {
    // Switched-off reasons are always asked for here, so a caller that offers reasons to choose
    // from has to filter them itself. In cancelReasons the caller decides.
    auto reasonsCall = c.api().get(QStringLiteral("/delivery-reasons"),
                                   ApiQuery{{QStringLiteral("includeInactive"), QStringLiteral("true")}});
    const QJsonValue answer = co_await std::move(reasonsCall);
    co_return reasonsOf(answer);
}

QCoro::Task<void> ReceiptsControlApi::createDeliveryReason(BusinessController& c, QString name, QString nameKk) {
    auto createCall = c.api().post(QStringLiteral("/delivery-reasons"), reasonBody(name, nameKk));
    co_await std::move(createCall);
}

QCoro::Task<void> ReceiptsControlApi::updateDeliveryReason(BusinessController& c, QString id, ReasonChange change) {
    auto updateCall = c.api().patch(apiPath({QStringLiteral("delivery-reasons"), id}), change.toJson());
    co_await std::move(updateCall);
}

QCoro::Task<void> ReceiptsControlApi::cancelOrderByReason(BusinessController& c, QString orderId, QString reasonId,
                                                          QString comment) {
    QJsonObject body{{QStringLiteral("reasonId"), reasonId}};
    // The trimmed text is both tested and sent: "  late " goes as "late", and a comment of three
    // blanks adds no "reason" key.
    const QString trimmed = comment.trimmed();
    if (!trimmed.isEmpty())
        body.insert(QStringLiteral("reason"), trimmed);
    auto cancelCall = c.api().post(apiPath({QStringLiteral("orders"), orderId, QStringLiteral("cancel")}), body);
    co_await std::move(cancelCall);
}

QCoro::Task<QList<TillApprovalRequest>> ReceiptsControlApi::approvalRequests(BusinessController& c,
                                                                             std::optional<QString> status) {
    ApiQuery query;
    // A status of none leaves the query empty, which asks for requests of every status.
    addWhenGiven(query, "status", status);
    auto requestsCall = c.api().get(QStringLiteral("/approval-requests"), query);
    const QJsonValue answer = co_await std::move(requestsCall);
    co_return recordsOf<TillApprovalRequest>(answerItems(answer));
}

QCoro::Task<void> ReceiptsControlApi::decideApproval(BusinessController& c, QString requestId,
                                                            bool approve, std::optional<QString> comment) {
    // Without a comment the body is an empty object. A given comment goes untrimmed, and an empty
    // one is sent as well, unlike in cancelOrderByReason.
    QJsonObject body;
    if (comment)
        body.insert(QStringLiteral("comment"), *comment);
    // The decision lies in the path and not in the body: true ends it in "approve", false in
    // "reject".
    const QString path = apiPath({QStringLiteral("approval-requests"), requestId,
                                  approve ? QStringLiteral("approve") : QStringLiteral("reject")});
    auto decideCall = c.api().post(path, body);
    co_await std::move(decideCall);
}

QCoro::Task<ApprovalPins> ReceiptsControlApi::approvalPins(BusinessController& c, QString restaurantId) {
    auto pinsCall =
        c.api().get(apiPath({QStringLiteral("restaurants"), restaurantId, QStringLiteral("approval-pins")}));
    const QJsonValue answer = co_await std::move(pinsCall);
    co_return ApprovalPins::fromJson(answerObject(answer));
}

// The answer is read as the same record approvalPins gives, so a caller can replace the state it
// shows without a second request.
QCoro::Task<ApprovalPins> ReceiptsControlApi::clearApprovalPinPause(BusinessController& c,
                                                                    QString restaurantId) {
    const QString path = apiPath({QStringLiteral("restaurants"), restaurantId,
                                  QStringLiteral("approval-pins"), QStringLiteral("clear-pause")});
    auto clearCall = c.api().post(path, QJsonObject{});
    const QJsonValue answer = co_await std::move(clearCall);
    co_return ApprovalPins::fromJson(answerObject(answer));
}
