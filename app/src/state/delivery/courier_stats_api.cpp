/*
 * Asks the server for courier statistics in three forms: the report, its CSV text, and the
 * deliveries behind one figure. The three queries grow from one helper, which checks the period
 * and adds the place and courier. The public methods only forward to static coroutines that take
 * the controller by reference and the rest by value, so a running call does not depend on the
 * CourierStatsApi object. The controller itself has to outlive the call.
 */
#include "state/delivery/courier_stats_api.h"

#include "api/core_api.h"
#include "state/common/answers.h"

#include <stdexcept>

// Throws std::invalid_argument when either end of the period is not a valid date, so callers must
// be ready for a failure that never reached the network.
ApiQuery CourierStatsApi::_query(const ReportFilter& filter, const std::optional<QString>& courier) {
    if (!filter.from.isValid() || !filter.to.isValid())
        throw std::invalid_argument("the courier statistics need a valid period");
    ApiQuery query = filter.queryWithoutChannel();
    // Without a courier the parameter is left out entirely, which asks about no one courier in
    // particular.
    if (courier)
        query.append({QStringLiteral("courierUserId"), *courier});
    return query;
}

QCoro::Task<CourierStatsReport> CourierStatsApi::courierReport(ReportFilter filter,
                                                               std::optional<QString> courier) const {
    return _courierReport(_c, std::move(filter), std::move(courier));
}

QCoro::Task<CourierStatsReport> CourierStatsApi::_courierReport(BusinessController& c, ReportFilter filter,
                                                                std::optional<QString> courier) {
    auto reportCall = c.api().get(QStringLiteral("/delivery-stats/couriers"), _query(filter, courier));
    const QJsonValue answer = co_await std::move(reportCall);
    co_return CourierStatsReport::fromJson(answerObject(answer));
}

QCoro::Task<QString> CourierStatsApi::courierReportCsv(ReportFilter filter, QStringList sections,
                                                       std::optional<QString> courier) const {
    return _courierReportCsv(_c, std::move(filter), std::move(sections), std::move(courier));
}

QCoro::Task<QString> CourierStatsApi::_courierReportCsv(BusinessController& c, ReportFilter filter,
                                                        QStringList sections, std::optional<QString> courier) {
    ApiQuery query = _query(filter, courier);
    // The sections travel as one comma-joined value: "main" and "cash" become "main,cash". An
    // empty list still appends the entry.
    query.append({QStringLiteral("sections"), sections.join(u',')});
    auto csvCall = c.api().getText(QStringLiteral("/delivery-stats/couriers/export"), query);
    co_return co_await std::move(csvCall);
}

ApiQuery CourierStatsApi::_itemsQuery(const ReportFilter& filter, const QString& metric,
                                      const std::optional<QString>& courier, const std::optional<QString>& kind,
                                      const std::optional<QString>& zoneId) {
    ApiQuery query = _query(filter, courier);
    query.append({QStringLiteral("metric"), metric});
    if (zoneId)
        query.append({QStringLiteral("zoneId"), *zoneId});
    if (kind)
        query.append({QStringLiteral("kind"), *kind});
    return query;
}

QCoro::Task<QList<CourierStatsItem>>
CourierStatsApi::courierReportItems(ReportFilter filter, QString metric, std::optional<QString> courier,
                                    std::optional<QString> kind, std::optional<QString> zoneId) const {
    // The query is built here, before the coroutine is entered, so an invalid period throws from
    // this call itself. In the other two methods it is built inside the coroutine and the
    // exception comes out when the task is awaited.
    return _courierReportItems(_c, _itemsQuery(filter, metric, courier, kind, zoneId));
}

QCoro::Task<QList<CourierStatsItem>> CourierStatsApi::_courierReportItems(BusinessController& c,
                                                                          ApiQuery query) {
    auto itemsCall = c.api().get(QStringLiteral("/delivery-stats/couriers/items"), query);
    const QJsonValue answer = co_await std::move(itemsCall);
    QList<CourierStatsItem> items;
    for (const QJsonObject& item : answerItems(answer))
        items.append(CourierStatsItem::fromJson(item));
    co_return items;
}
