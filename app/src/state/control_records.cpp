#include "state/control_records.h"

#include "state/loose_fields.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {
bool isTrue(const QJsonValue& value) {
    return value.isBool() && value.toBool();
}
} // namespace

CatalogueSection CatalogueSection::fromJson(const QJsonObject& json) {
    return {.code = looseString(json, "code"_L1),
            .title = looseString(json, "title"_L1),
            .reports = looseList(json, "reports"_L1,
                                 [](const QJsonObject& report) {
                                     return CatalogueReport{.code = looseOptString(report, "code"_L1),
                                                            .title = looseString(report, "title"_L1),
                                                            .screen = looseOptString(report, "screen"_L1),
                                                            .allowed = isTrue(report.value("allowed"_L1))};
                                 }),
            .missing = looseTexts(json.value("missing"_L1))};
}

KpiEntry KpiEntry::fromJson(const QJsonObject& json) {
    const QJsonObject filters = json.value("filters"_L1).toObject();
    return {.code = looseString(json, "code"_L1),
            .name = looseString(json, "name"_L1),
            .group = looseString(json, "group"_L1),
            .period = looseString(json, "period"_L1),
            .description = looseOptString(json, "description"_L1),
            .formula = looseString(json, "formula"_L1),
            .source = looseString(json, "source"_L1),
            .levels = looseTexts(json.value("levels"_L1)),
            .byChannel = isTrue(filters.value("channel"_L1)),
            .byZone = isTrue(filters.value("zone"_L1)),
            .red = looseOptString(json, "red"_L1),
            .drillDown = looseString(json, "drillDown"_L1)};
}
