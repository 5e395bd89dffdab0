#pragma once
// The courier statistics the server computes for a period and a place: the report, its CSV
// export, both over one query so the figures and the file always cover the same orders.

#include "state/business_controller.h"
#include "state/report_filter.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

class CourierStatsApi {
public:
    explicit CourierStatsApi(BusinessController& controller) : _c(controller) {}

    QCoro::Task<QJsonObject> courierReport(ReportFilter filter, std::optional<QString> courier = std::nullopt) const;
    // The server's CSV of the chosen sections, in the caller's order.
    QCoro::Task<QString> courierReportCsv(ReportFilter filter, QStringList sections,
                                          std::optional<QString> courier = std::nullopt) const;

private:
    // from and to, the place, then the courier; never the channel. Days that are not valid fail
    // here, before anything is sent.
    static ApiQuery _query(const ReportFilter& filter, const std::optional<QString>& courier);
    static QCoro::Task<QJsonObject> _courierReport(BusinessController& c, ReportFilter filter,
                                                   std::optional<QString> courier);
    static QCoro::Task<QString> _courierReportCsv(BusinessController& c, ReportFilter filter, QStringList sections,
                                                  std::optional<QString> courier);

    BusinessController& _c;
};
