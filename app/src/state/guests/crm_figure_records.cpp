#include "state/guests/crm_figure_records.h"

#include "state/common/money.h"

#include <QJsonArray>

LostGuest LostGuest::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    return LostGuest{.customerId = f.text(QStringLiteral("customerId")),
                     .name = f.optText(QStringLiteral("name")),
                     .phone = f.text(QStringLiteral("phone")),
                     .lastOrderAt = f.text(QStringLiteral("lastOrderAt")),
                     .orders = f.integer(QStringLiteral("orders")),
                     .revenue = f.optDecimal(QStringLiteral("revenue")),
                     .daysWithout = f.integer(QStringLiteral("daysWithout")),
                     .contactedAt = f.optText(QStringLiteral("contactedAt"))};
}

ChurnFigures ChurnFigures::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    const JsonFields winBack = f.fields(QStringLiteral("winBack"));
    return ChurnFigures{.lost = f.decimal(QStringLiteral("lost")),
                        .share = f.decimal(QStringLiteral("share")),
                        .base = f.integer(QStringLiteral("base")),
                        .lostNow = f.decimal(QStringLiteral("lostNow")),
                        .churnDays = f.integer(QStringLiteral("churnDays")),
                        .winBack = {.enabled = winBack.truth(QStringLiteral("enabled")),
                                    .everyDays = winBack.integer(QStringLiteral("everyDays")),
                                    .sentLast30Days = winBack.integer(QStringLiteral("sentLast30Days"))},
                        .items = f.records(QStringLiteral("items"), LostGuest::fromJson)};
}

CrmRate CrmRate::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    return CrmRate{.percent = f.optDecimal(QStringLiteral("percent")),
                   .numerator = f.decimal(QStringLiteral("numerator")),
                   .denominator = f.decimal(QStringLiteral("denominator")),
                   .methodology = f.optText(QStringLiteral("methodology")).value_or(QString())};
}

CrmDashboard CrmDashboard::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    const JsonFields ltv = f.fields(QStringLiteral("ltv"));
    const auto segment = [](const QJsonObject& s) {
        const JsonFields g(s);
        return Segment{.code = g.text(QStringLiteral("code")), .customers = g.decimal(QStringLiteral("customers"))};
    };
    const auto avgCheck = [](const QJsonObject& a) {
        const JsonFields g(a);
        return AvgCheck{.lifecycle = g.text(QStringLiteral("lifecycle")),
                        .avgCheck = g.optDecimal(QStringLiteral("avgCheck")),
                        .orders = g.decimal(QStringLiteral("orders"))};
    };
    const auto cohort = [](const QJsonObject& c) {
        const JsonFields g(c);
        Cohort out{.month = g.text(QStringLiteral("month")), .customers = g.decimal(QStringLiteral("customers")),
                   .retention = {}};
        const QJsonArray retention = g.list(QStringLiteral("retention"));
        for (qsizetype i = 0; i < retention.size(); ++i) {
            const QJsonValue percent = retention.at(i);
            if (!percent.isString() && !percent.isDouble())
                throw ModelReadError(g.pathOf(QStringLiteral("retention[%1]").arg(i)),
                                     QStringLiteral("must be a decimal text"));
            out.retention.append(jsonDecimalText(percent));
        }
        return out;
    };
    return CrmDashboard{.from = f.optText(QStringLiteral("from")),
                        .to = f.optText(QStringLiteral("to")),
                        .metricsAsOf = f.optText(QStringLiteral("metricsAsOf")),
                        .customers = f.decimal(QStringLiteral("customers")),
                        .segments = f.optRecords(QStringLiteral("segments"), segment),
                        .repeatRate = f.record(QStringLiteral("repeatRate"), CrmRate::fromJson),
                        .reactivationRate = f.record(QStringLiteral("reactivationRate"), CrmRate::fromJson),
                        .ownChannelShare = f.record(QStringLiteral("ownChannelShare"), CrmRate::fromJson),
                        .avgIntervalDays = f.optDecimal(QStringLiteral("avgIntervalDays")),
                        .ltv = {.horizonDays = ltv.decimal(QStringLiteral("horizonDays")),
                                .revenuePerCustomer = ltv.optDecimal(QStringLiteral("revenuePerCustomer")),
                                .marginPerCustomer = ltv.optDecimal(QStringLiteral("marginPerCustomer")),
                                .customers = ltv.decimal(QStringLiteral("customers")),
                                .methodology = ltv.optText(QStringLiteral("methodology")).value_or(QString())},
                        .avgCheckBySegment = f.optRecords(QStringLiteral("avgCheckBySegment"), avgCheck),
                        .cohorts = f.optRecords(QStringLiteral("cohorts"), cohort)};
}
