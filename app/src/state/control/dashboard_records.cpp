#include "state/control/dashboard_records.h"

#include "api/api_exception.h"
#include "format/json_number.h"
#include "state/common/loose_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {


// A decimal as text: a text, or a number's shortest digits; "" for anything else.
QString decimal(const QJsonValue& value) {
    return looseOptText(value).value_or(QString());
}

QList<DashboardKpi> kpisOf(const QJsonObject& json) {
    return looseObjects(json.value("kpis"_L1), DashboardKpi::fromJson);
}

DashboardEffect effectOf(const QJsonObject& e) {
    return {.id = looseString(e, "id"_L1),
            .name = looseString(e, "name"_L1),
            .treatment = decimal(e.value("treatment"_L1)),
            .control = decimal(e.value("control"_L1)),
            .conversionUplift = looseOptText(e.value("conversionUplift"_L1)),
            .final = looseTrue(e.value("final"_L1))};
}

} // namespace

DashboardKpi DashboardKpi::fromJson(const QJsonObject& json) {
    DashboardKpi kpi{.code = looseString(json, "code"_L1),
                     .name = looseString(json, "name"_L1),
                     .unit = looseString(json, "unit"_L1),
                     .status = looseString(json, "status"_L1),
                     .trend = looseString(json, "trend"_L1),
                     .period = looseString(json, "period"_L1),
                     .value = looseOptText(json.value("value"_L1)),
                     .previous = looseOptText(json.value("previous"_L1)),
                     .delta = looseOptText(json.value("delta"_L1)),
                     .deltaPct = looseOptText(json.value("deltaPct"_L1)),
                     .note = looseOptText(json.value("note"_L1)),
                     .description = looseOptString(json, "description"_L1),
                     .formula = looseOptString(json, "formula"_L1)};
    if (const QJsonValue drill = json.value("drillDown"_L1); drill.isObject())
        kpi.drillPath = looseString(drill.toObject(), "path"_L1);
    return kpi;
}

const DashboardKpi* kpiOfCode(const QList<DashboardKpi>& kpis, const QString& code) {
    for (const DashboardKpi& kpi : kpis)
        if (kpi.code == code)
            return &kpi;
    return nullptr;
}

ControlDashboard ControlDashboard::fromJson(const QJsonObject& json) {
    const QJsonObject scope = json.value("scope"_L1).toObject();
    const QJsonObject period = json.value("period"_L1).toObject();
    ControlDashboard d{
        .scopeLevel = looseString(scope, "level"_L1),
        .scopeName = looseString(scope, "name"_L1),
        .period = {.from = looseString(period, "from"_L1),
                   .to = looseString(period, "to"_L1),
                   .comparison = decimal(period.value("comparison"_L1)),
                   .previousFrom = looseOptString(period, "previousFrom"_L1),
                   .previousTo = looseOptString(period, "previousTo"_L1)},
        .kpis = kpisOf(json),
        .children = looseObjects(json.value("children"_L1),
                              [](const QJsonObject& child) {
                                  return DashboardChild{
                                      .id = looseString(child, "id"_L1),
                                      .name = looseString(child, "name"_L1),
                                      .level = looseString(child, "level"_L1),
                                      .openP1 = clampedInt(jsonWhole(child.value("openP1"_L1),
                                                                     WholeRounding::towardZero, OutOfRange::clamp)
                                                               .value_or(0)),
                                      .kpis = kpisOf(child)};
                              }),
        .problems = ProblemCounts::fromJson(json.value("problems"_L1).toObject())};
    if (json.contains("customers"_L1)) {
        const QJsonObject customers = json.value("customers"_L1).toObject();
        d.customers = DashboardCustomers{
            .avgCheckBySegment = looseObjects(customers.value("avgCheckBySegment"_L1),
                                           [](const QJsonObject& s) {
                                               return DashboardSegment{
                                                   .lifecycle = looseString(s, "lifecycle"_L1),
                                                   .avgCheck = looseOptText(s.value("avgCheck"_L1)),
                                                   .orders = decimal(s.value("orders"_L1))};
                                           }),
            .campaigns = looseObjects(customers.value("campaigns"_L1), effectOf),
            .audiences = looseObjects(customers.value("audiences"_L1), effectOf)};
    }
    return d;
}

RevenueRow RevenueRow::fromJson(const QJsonObject& json) {
    return {.key = decimal(json.value("key"_L1)),
            .label = looseString(json, "label"_L1),
            .netRevenue = looseOptText(json.value("netRevenue"_L1)),
            .orders = decimal(json.value("orders"_L1))};
}

DrillPage DrillPage::fromJson(const QJsonObject& json) {
    const QJsonValue rows = json.value("rows"_L1);
    if (!rows.isArray())
        throw FormatException(u"the drill-down answer has no list of rows"_s);
    DrillPage page{.from = looseOptText(json.value("from"_L1)),
                   .to = looseOptText(json.value("to"_L1)),
                   .formula = looseString(json, "formula"_L1)};
    page.rows.reserve(rows.toArray().size());
    for (const QJsonValue& entry : rows.toArray()) {
        const QJsonObject row = entry.toObject();
        page.rows << DrillItem{.id = looseOptText(row.value("id"_L1)).value_or(QString()),
                               .type = looseString(row, "type"_L1),
                               .label = looseString(row, "label"_L1),
                               .value = looseOptText(row.value("value"_L1)),
                               .path = looseString(row, "path"_L1)};
    }
    if (const std::optional<qint64> next = jsonInteger(json.value("nextOffset"_L1)); next && *next >= 0 && *next <= qint64(9e15))
        page.nextOffset = next;
    return page;
}
