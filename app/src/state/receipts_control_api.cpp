/*
 * Sends the requests for company settings, station tickets, cancellation reports, exceptions and
 * risk events. The report calls start from one shared period query, and some add optional filters
 * of their own; the answer is then unwrapped into one object or a list of objects. Each coroutine
 * uses the controller before its first suspension and not after it.
 */
#include "state/receipts_control_api.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "format/display_forms.h"
#include "state/answers.h"

namespace {
// Presence is tested, not content: an optional holding an empty text still adds its key.
void addWhenGiven(ApiQuery& query, const char* key, const std::optional<QString>& value) {
    if (value)
        query.append({QLatin1String(key), *value});
}

// "from", "to", then the branch and the city when given.
ApiQuery periodQuery(const ControlPeriod& period) {
    // Both dates go in regardless, so a period without a branch or a city gives exactly two
    // entries.
    ApiQuery query{{QStringLiteral("from"), ymd(period.from)}, {QStringLiteral("to"), ymd(period.to)}};
    addWhenGiven(query, "restaurantId", period.restaurantId);
    addWhenGiven(query, "cityId", period.cityId);
    return query;
}
} // namespace

QCoro::Task<QJsonObject> ReceiptsControlApi::companySettings(BusinessController& c) {
    auto settingsCall = c.api().get(QStringLiteral("/company-settings"));
    const QJsonValue answer = co_await std::move(settingsCall);
    co_return answerObject(answer);
}

QCoro::Task<QJsonObject> ReceiptsControlApi::saveCompanySettings(BusinessController& c, QJsonObject changes) {
    auto saveCall = c.api().patch(QStringLiteral("/company-settings"), changes);
    const QJsonValue answer = co_await std::move(saveCall);
    co_return answerObject(answer);
}

QCoro::Task<void> ReceiptsControlApi::setStationTicket(BusinessController& c, QString branchId, QString stationId,
                                                       QJsonObject body) {
    // The ids are handed over as separate path segments: branch 7 and station 3 give restaurants,
    // 7, stations, 3.
    const QString path = apiPath({QStringLiteral("restaurants"), branchId, QStringLiteral("stations"), stationId});
    auto ticketCall = c.api().put(path, body);
    // The answer is dropped, but the await still matters: the task ends when the call does, and an
    // exception from it reaches the caller here.
    co_await std::move(ticketCall);
}

QCoro::Task<QJsonObject> ReceiptsControlApi::cancelReport(BusinessController& c, ControlPeriod period) {
    auto reportCall = c.api().get(QStringLiteral("/reports/cancellations"), periodQuery(period));
    const QJsonValue answer = co_await std::move(reportCall);
    co_return answerObject(answer);
}

QCoro::Task<QList<QJsonObject>> ReceiptsControlApi::cancelReportOrders(BusinessController& c,
                                                                       CancelOrdersQuery query) {
    ApiQuery q = periodQuery(query.period);
    // The two reason filters are independent; when both are given, both are sent.
    addWhenGiven(q, "reasonId", query.reasonId);
    addWhenGiven(q, "reasonCode", query.reasonCode);
    auto ordersCall = c.api().get(QStringLiteral("/reports/cancellations/orders"), q);
    const QJsonValue answer = co_await std::move(ordersCall);
    co_return answerItems(answer);
}

QCoro::Task<QJsonObject> ReceiptsControlApi::exceptionsReport(BusinessController& c, ControlPeriod period) {
    auto reportCall = c.api().get(QStringLiteral("/control/exceptions"), periodQuery(period));
    const QJsonValue answer = co_await std::move(reportCall);
    co_return answerObject(answer);
}

QCoro::Task<QList<QJsonObject>> ReceiptsControlApi::riskEvents(BusinessController& c, RiskEventsQuery query) {
    ApiQuery q = periodQuery(query.period);
    addWhenGiven(q, "userId", query.userId);
    addWhenGiven(q, "approvedBy", query.approvedBy);
    addWhenGiven(q, "kind", query.kind);
    // False adds no key at all, which is not the same request as afterKitchen=false.
    if (query.afterKitchen)
        q.append({QStringLiteral("afterKitchen"), QStringLiteral("true")});
    auto eventsCall = c.api().get(QStringLiteral("/control/risk-events"), q);
    const QJsonValue answer = co_await std::move(eventsCall);
    co_return answerItems(answer);
}
