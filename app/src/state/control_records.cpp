/*
 * Reads the JSON of the report catalogue, the KPI entries and the online pause into plain structs.
 * Reading is tolerant: a flag, time or minute count that does not fit becomes false, none or 0,
 * and the rest of the record is still read. Moments are kept both as the server's own text and as
 * an instant, so the text remains when the instant cannot be parsed. The minute counts of options
 * and of the running extra all go through pauseMinutes.
 */
#include "state/control_records.h"

#include "format/json_number.h"
#include "state/loose_fields.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {
// Only a JSON true counts; the text "true" and the number 1 both read as false.
bool isTrue(const QJsonValue& value) {
    return value.isBool() && value.toBool();
}

// An ISO date-time with its offset as an instant; none when it is no date-time.
std::optional<QDateTime> instant(const QJsonValue& value) {
    // A value that is no text gives an empty string here, which parses to an invalid date-time and
    // so ends as none.
    const QDateTime at = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    return at.isValid() ? std::optional(at) : std::nullopt;
}
} // namespace

CatalogueSection CatalogueSection::fromJson(const QJsonObject& json) {
    return {.code = looseString(json, "code"_L1),
            .title = looseString(json, "title"_L1),
            .reports = looseList(json, "reports"_L1,
                                 [](const QJsonObject& report) {
                                     // A report without "allowed" reads as not allowed, so access
                                     // has to be stated by the server.
                                     return CatalogueReport{.code = looseOptString(report, "code"_L1),
                                                            .title = looseString(report, "title"_L1),
                                                            .screen = looseOptString(report, "screen"_L1),
                                                            .allowed = isTrue(report.value("allowed"_L1))};
                                 }),
            .missing = looseTexts(json.value("missing"_L1))};
}

KpiEntry KpiEntry::fromJson(const QJsonObject& json) {
    // A missing "filters" gives an empty object, which leaves both filter flags false without a
    // check of its own.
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

int pauseMinutes(const QJsonValue& value) {
    if (value.isString()) {
        bool ok = false;
        // "45" gives 45, while "45 min" or a number too long for 64 bits fails the parse and gives
        // 0. A value that parses but exceeds an int is left to clampedInt.
        const qint64 n = value.toString().toLongLong(&ok);
        return ok ? clampedInt(n) : 0;
    }
    // A fraction is cut toward zero, so 12.9 gives 12; a number out of range is clamped, and
    // anything that yields no number gives 0.
    return clampedInt(jsonWhole(value, WholeRounding::towardZero, OutOfRange::clamp).value_or(0));
}

PauseOption PauseOption::fromJson(const QJsonObject& json) {
    return {.option = looseString(json, "option"_L1),
            .untilText = looseString(json, "untilText"_L1),
            .until = instant(json.value("until"_L1)),
            .minutes = pauseMinutes(json.value("minutes"_L1))};
}

OnlinePauseState OnlinePauseState::fromJson(const QJsonObject& json) {
    OnlinePauseState state;
    state.restaurantId = looseString(json, "restaurantId"_L1);
    state.restaurantName = looseString(json, "restaurantName"_L1);
    // A null, missing or mistyped "pause" leaves the member none, meaning that no pause is
    // running. An empty object still counts as a running pause, with empty texts and no end.
    if (const QJsonValue pause = json.value("pause"_L1); pause.isObject()) {
        const QJsonObject p = pause.toObject();
        state.pause = RunningPause{.untilText = looseString(p, "untilText"_L1),
                                   .until = instant(p.value("until"_L1)),
                                   .untilEndOfDay = isTrue(p.value("untilEndOfDay"_L1)),
                                   .startedByName = looseString(p, "startedByName"_L1)};
    }
    // Tested apart from the pause, so a state can hold both, either or neither.
    if (const QJsonValue extra = json.value("extra"_L1); extra.isObject())
        state.extra = RunningExtra{.extraMinutes = pauseMinutes(extra.toObject().value("extraMinutes"_L1)),
                                   .untilText = looseString(extra.toObject(), "untilText"_L1)};
    state.channels = looseList(json, "channels"_L1, [](const QJsonObject& channel) {
        return PauseChannel{.integrationId = looseString(channel, "integrationId"_L1),
                            .name = looseString(channel, "name"_L1),
                            .supported = isTrue(channel.value("supported"_L1)),
                            .status = looseString(channel, "status"_L1)};
    });
    // Both lists hold the same kind of option, so an extra time without "minutes" reads as 0, just
    // as a pause does.
    state.pauseOptions = looseList(json, "pauseOptions"_L1, PauseOption::fromJson);
    state.extraOptions = looseList(json, "extraOptions"_L1, PauseOption::fromJson);
    return state;
}
