#include "state/control/control_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/money.h"

#include <QJsonValue>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// An ISO date-time with its offset as an instant; none when it is no date-time. The server's own
// shape is read without Qt's general parser: a page of problems holds hundreds of them.
std::optional<QDateTime> instant(const QJsonValue& value) {
    return looseInstant(value);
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
                                                            .allowed = looseTrue(report.value("allowed"_L1))};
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
            .byChannel = looseTrue(filters.value("channel"_L1)),
            .byZone = looseTrue(filters.value("zone"_L1)),
            .red = looseOptString(json, "red"_L1),
            .drillDown = looseString(json, "drillDown"_L1)};
}

int controlCount(const QJsonValue& value) {
    if (value.isString()) {
        bool ok = false;
        const qint64 n = value.toString().toLongLong(&ok);
        return ok ? clampedInt(n) : 0;
    }
    return clampedInt(jsonWhole(value, WholeRounding::towardZero, OutOfRange::clamp).value_or(0));
}

PauseOption PauseOption::fromJson(const QJsonObject& json) {
    return {.option = looseString(json, "option"_L1),
            .untilText = looseString(json, "untilText"_L1),
            .until = instant(json.value("until"_L1)),
            .minutes = controlCount(json.value("minutes"_L1))};
}

OnlinePauseState OnlinePauseState::fromJson(const QJsonObject& json) {
    OnlinePauseState state;
    state.restaurantId = looseString(json, "restaurantId"_L1);
    state.restaurantName = looseString(json, "restaurantName"_L1);
    if (const QJsonValue pause = json.value("pause"_L1); pause.isObject()) {
        const QJsonObject p = pause.toObject();
        state.pause = RunningPause{.untilText = looseString(p, "untilText"_L1),
                                   .until = instant(p.value("until"_L1)),
                                   .untilEndOfDay = looseTrue(p.value("untilEndOfDay"_L1)),
                                   .startedByName = looseString(p, "startedByName"_L1)};
    }
    if (const QJsonValue extra = json.value("extra"_L1); extra.isObject())
        state.extra = RunningExtra{.extraMinutes = controlCount(extra.toObject().value("extraMinutes"_L1)),
                                   .untilText = looseString(extra.toObject(), "untilText"_L1)};
    state.channels = looseList(json, "channels"_L1, [](const QJsonObject& channel) {
        return PauseChannel{.integrationId = looseString(channel, "integrationId"_L1),
                            .name = looseString(channel, "name"_L1),
                            .supported = looseTrue(channel.value("supported"_L1)),
                            .status = looseString(channel, "status"_L1)};
    });
    state.pauseOptions = looseList(json, "pauseOptions"_L1, PauseOption::fromJson);
    state.extraOptions = looseList(json, "extraOptions"_L1, PauseOption::fromJson);
    return state;
}

namespace {
// A number's shortest digits or a text as it came; null for anything else.
QString asText(const QJsonValue& value) {
    return jsonDecimalText(value);
}
} // namespace

LiveBranch LiveBranch::fromJson(const QJsonObject& json) {
    LiveBranch live;
    live.name = asText(json.value("name"_L1));
    live.state = looseString(json, "state"_L1);
    live.businessDate = looseString(json, "businessDate"_L1);
    live.ordersToday = asText(json.value("ordersToday"_L1));
    const auto given = [&json](QLatin1StringView key) -> std::optional<QString> {
        const QJsonValue value = json.value(key);
        if (value.isNull() || value.isUndefined())
            return std::nullopt;
        return asText(value);
    };
    live.revenueToday = given("revenueToday"_L1);
    live.cashRegister = given("cashRegister"_L1);
    live.ordersInProgress = asText(json.value("ordersInProgress"_L1));
    live.ordersInKitchen = controlCount(json.value("ordersInKitchen"_L1));
    live.kitchenTasks = controlCount(json.value("kitchenTasks"_L1));
    live.lateOrders = controlCount(json.value("lateOrders"_L1));
    if (const QJsonValue oldest = json.value("oldestOrder"_L1); oldest.isObject()) {
        const QJsonObject o = oldest.toObject();
        live.oldestOrder = LiveOldestOrder{.number = asText(o.value("number"_L1)),
                                           .ageMinutes = controlCount(o.value("ageMinutes"_L1)),
                                           .late = looseTrue(o.value("late"_L1))};
    }
    if (const QJsonValue couriers = json.value("couriers"_L1); couriers.isObject()) {
        const QJsonObject c = couriers.toObject();
        live.couriers = LiveCouriers{.available = controlCount(c.value("available"_L1)),
                                     .busy = controlCount(c.value("busy"_L1)),
                                     .unavailable = controlCount(c.value("unavailable"_L1))};
    }
    live.devices = looseList(json, "devices"_L1, [](const QJsonObject& d) {
        return LiveDevice{.online = looseTrue(d.value("online"_L1)),
                          .kind = looseString(d, "kind"_L1),
                          .name = asText(d.value("name"_L1))};
    });
    live.late = looseList(json, "late"_L1, [](const QJsonObject& o) {
        return LiveLateOrder{.number = asText(o.value("number"_L1)),
                             .lateMinutes = controlCount(o.value("lateMinutes"_L1))};
    });
    live.onShift = looseList(json, "onShift"_L1, [](const QJsonObject& p) {
        return LivePerson{.name = asText(p.value("name"_L1)), .position = asText(p.value("position"_L1))};
    });
    live.problems = looseList(json, "problems"_L1, [](const QJsonObject& p) {
        return LiveProblem{.id = looseString(p, "id"_L1),
                           .severity = looseString(p, "severity"_L1),
                           .title = asText(p.value("title"_L1)),
                           .typeName = looseString(p, "typeName"_L1),
                           .restaurantName = looseOptString(p, "restaurantName"_L1)};
    });
    return live;
}

namespace {
int clampedNumber(const QJsonValue& value) {
    return value.isDouble() ? int(std::clamp(value.toDouble(), 0.0, 1e9)) : 0;
}
} // namespace

ProblemSummary ProblemSummary::fromJson(const QJsonObject& json) {
    return {.id = looseString(json, "id"_L1),
            .severity = looseString(json, "severity"_L1),
            .status = looseString(json, "status"_L1),
            .typeName = looseString(json, "typeName"_L1),
            .title = looseString(json, "title"_L1),
            .summary = looseOptString(json, "summary"_L1),
            .restaurantId = looseString(json, "restaurantId"_L1),
            .restaurantName = looseString(json, "restaurantName"_L1),
            .ownerName = looseString(json, "ownerName"_L1),
            .detectedAt = instant(json.value("detectedAt"_L1)),
            .dueAt = instant(json.value("dueAt"_L1)),
            .overdue = looseTrue(json.value("overdue"_L1))};
}

int ProblemCounts::of(const QString& severity) const {
    if (severity == "P1"_L1)
        return p1;
    if (severity == "P2"_L1)
        return p2;
    if (severity == "P3"_L1)
        return p3;
    return 0;
}

ProblemCounts ProblemCounts::fromJson(const QJsonObject& counts) {
    return {.p1 = clampedNumber(counts.value("P1"_L1)),
            .p2 = clampedNumber(counts.value("P2"_L1)),
            .p3 = clampedNumber(counts.value("P3"_L1)),
            .overdue = clampedNumber(counts.value("overdue"_L1))};
}

ProblemList ProblemList::fromJson(const QJsonObject& json) {
    return {.items = looseList(json, "items"_L1, ProblemSummary::fromJson),
            .counts = ProblemCounts::fromJson(json.value("counts"_L1).toObject())};
}

ProblemSweep ProblemSweep::fromJson(const QJsonObject& json) {
    const int failed = clampedNumber(json.value("failed"_L1));
    return {.created = clampedNumber(json.value("created"_L1)),
            .updated = clampedNumber(json.value("updated"_L1)),
            .autoResolved = clampedNumber(json.value("autoResolved"_L1)),
            .failed = failed != 0 ? std::optional(failed) : std::nullopt};
}

std::optional<QString> ControlSettings::threshold(const QString& key) const {
    const auto it = thresholds.constFind(key);
    return it == thresholds.constEnd() ? std::nullopt : std::optional(*it);
}

ControlSettings ControlSettings::fromJson(const QJsonObject& json) {
    ControlSettings settings;
    for (auto it = json.constBegin(); it != json.constEnd(); ++it)
        if (const std::optional<QString> text = looseOptText(it.value()))
            settings.thresholds.insert(it.key(), *text);
    return settings;
}
