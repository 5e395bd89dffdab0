#include "state/finance/period_close_records.h"

#include "state/common/loose_fields.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

PeriodCheck PeriodCheck::fromJson(const QJsonObject& json) {
    return {.code = looseText(json, u"code"_s),
            .message = looseString(json, "message"_L1),
            .count = looseText(json, u"count"_s)};
}

PeriodChecks PeriodChecks::fromJson(const QJsonObject& json) {
    PeriodChecks checks{.month = looseString(json, "month"_L1),
                        .checks = looseList(json, "checks"_L1, PeriodCheck::fromJson)};
    if (const QString status = looseString(json, "status"_L1); !status.isEmpty())
        checks.status = status;
    return checks;
}

FinancialPeriodRow FinancialPeriodRow::fromJson(const QJsonObject& json) {
    return {.month = looseString(json, "month"_L1),
            .status = looseString(json, "status"_L1),
            .closingStartedAt = looseOptString(json, "closingStartedAt"_L1),
            .closedAt = looseOptString(json, "closedAt"_L1)};
}

FinancialWeekRow FinancialWeekRow::fromJson(const QJsonObject& json) {
    return {.week = looseString(json, "week"_L1),
            .status = looseString(json, "status"_L1),
            .closingStartedAt = looseOptString(json, "closingStartedAt"_L1),
            .closedAt = looseOptString(json, "closedAt"_L1)};
}

ClosePeriodUnit ClosePeriodUnit::fromJson(const QJsonObject& json) {
    return {.unit = looseString(json, "unit"_L1),
            .name = looseString(json, "name"_L1),
            .description = looseString(json, "description"_L1),
            .system = looseTrue(json.value("system"_L1)),
            .enabled = looseTrue(json.value("enabled"_L1))};
}

QStringList closePeriodCodes(const QList<ClosePeriodUnit>& units, const QString& unit, bool on) {
    QStringList codes;
    for (const ClosePeriodUnit& u : units)
        if (u.unit == unit ? on : u.enabled)
            codes << u.unit;
    return codes;
}
