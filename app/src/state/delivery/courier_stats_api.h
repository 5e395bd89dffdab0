#pragma once
// The courier statistics the server computes for a period and a place: the report, its CSV
// export, both over one query so the figures and the file always cover the same orders.

#include "state/common/business_controller.h"
#include "state/delivery/courier_stats_records.h"
#include "state/reports/report_filter.h"

#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <QList>

#include <optional>

class CourierStatsApi {
public:
    explicit CourierStatsApi(BusinessController& controller) : _c(controller) {}

    QCoro::Task<CourierStatsReport> courierReport(ReportFilter filter,
                                                  std::optional<QString> courier = std::nullopt) const;
    // The server's CSV of the chosen sections, in the caller's order.
    QCoro::Task<QString> courierReportCsv(ReportFilter filter, QStringList sections,
                                          std::optional<QString> courier = std::nullopt) const;
    // The deliveries behind one figure of the report; an answer without an items list is a
    // format failure.
    QCoro::Task<QList<CourierStatsItem>>
    courierReportItems(ReportFilter filter, QString metric, std::optional<QString> courier = std::nullopt,
                       std::optional<QString> kind = std::nullopt,
                       std::optional<QString> zoneId = std::nullopt) const;
    // The query of the items: the report's, then metric, zoneId and kind when given.
    static ApiQuery _itemsQuery(const ReportFilter& filter, const QString& metric,
                                const std::optional<QString>& courier, const std::optional<QString>& kind,
                                const std::optional<QString>& zoneId);

private:
    // from and to, the place, then the courier; never the channel. Days that are not valid fail
    // here, before anything is sent.
    static ApiQuery _query(const ReportFilter& filter, const std::optional<QString>& courier);
    static QCoro::Task<CourierStatsReport> _courierReport(BusinessController& c, ReportFilter filter,
                                                          std::optional<QString> courier);
    static QCoro::Task<QString> _courierReportCsv(BusinessController& c, ReportFilter filter, QStringList sections,
                                                  std::optional<QString> courier);
    static QCoro::Task<QList<CourierStatsItem>> _courierReportItems(BusinessController& c, ApiQuery query);

    BusinessController& _c;
};
