/*
 * Reads the control answers from JSON into plain records and writes some of them back. Each
 * RECORD_TABLE ties the members of a struct to JSON keys and to a kind that decides how a value is
 * read. Three kinds for whole numbers are defined here, and they differ in whether digits in a
 * text count and whether 0 means none. The settings are the exception to the tables: their keys
 * are not fixed, so fromJson walks the object itself and threshold looks a key up later.
 */
#include "state/control/control_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/money.h"
#include "state/common/record_fields.h"

#include <QJsonValue>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A count as controlCount reads it.
struct ControlCount : KindOf<int, true> {
    static int read(const QJsonValue& value) { return controlCount(value); }
};

// A number clamped to 0…1e9; 0 for anything else.
struct ClampedCount : KindOf<int, true> {
    // Only a JSON number counts here, so the text "3" gives 0 where controlCount gives 3.
    static int read(const QJsonValue& value) {
        // The clamp must come before the cast, because turning a double outside the range of int
        // into int is undefined. The cast then cuts the fraction: 2.9 gives 2, -4 gives 0 and 5e12
        // gives 1000000000.
        return value.isDouble() ? int(std::clamp(value.toDouble(), 0.0, 1e9)) : 0;
    }
};

// The same, none when it is 0 (written back as 0).
struct FailedCount : KindOf<std::optional<int>, true> {
    // The test for 0 comes after clamping and cutting, so a negative number, 0.4 or a text also
    // ends as none, not only a plain 0.
    static Value read(const QJsonValue& value) {
        const int failed = ClampedCount::read(value);
        return failed != 0 ? Value(failed) : std::nullopt;
    }
    // None goes out as 0, which reads back as none, so a round trip keeps the value.
    static QJsonValue write(const Value& failed) { return failed.value_or(0); }
};

} // namespace

// Numbers and texts differ at the edges. The number 12.5 gives 12, but the text "12.5" gives 0
// because toLongLong takes whole numbers only.
int controlCount(const QJsonValue& value) {
    if (value.isString()) {
        bool ok = false;
        // The text is parsed as 64 bits first, so "3000000000" parses and is then clamped to int.
        // Digits too long for 64 bits fail the parse and give 0, not the largest int.
        const qint64 n = value.toString().toLongLong(&ok);
        return ok ? clampedInt(n) : 0;
    }
    // Null, a bool, an array or an object has no whole number, and value_or turns that into 0.
    return clampedInt(jsonWhole(value, WholeRounding::towardZero, OutOfRange::clamp).value_or(0));
}

RECORD_TABLE(CatalogueReport, FIELD(code, LooseOptString), FIELD(title, LooseString),
             FIELD(screen, LooseOptString), FIELD(allowed, LooseTrue))

RECORD_TABLE(CatalogueSection, FIELD(code, LooseString), FIELD(title, LooseString),
             FIELD(reports, LooseList<CatalogueReport>), FIELD(missing, LooseTexts))

RECORD_TABLE(KpiEntry, FIELD(code, LooseString), FIELD(name, LooseString), FIELD(group, LooseString),
             FIELD(period, LooseString), FIELD(description, LooseOptString), FIELD(formula, LooseString),
             FIELD(source, LooseString), FIELD(levels, LooseTexts),
             member<&R::byChannel, LooseTrue>("filters.channel"), member<&R::byZone, LooseTrue>("filters.zone"),
             FIELD(red, LooseOptString), FIELD(drillDown, LooseString))

RECORD_TABLE(PauseChannel, FIELD(integrationId, LooseString), FIELD(name, LooseString),
             FIELD(supported, LooseTrue), FIELD(status, LooseString))

RECORD_TABLE(PauseOption, FIELD(option, LooseString), FIELD(untilText, LooseString), FIELD(until, LooseInstant),
             FIELD(minutes, ControlCount))

RECORD_TABLE(RunningPause, FIELD(untilText, LooseString), FIELD(until, LooseInstant),
             FIELD(untilEndOfDay, LooseTrue), FIELD(startedByName, LooseString))

RECORD_TABLE(RunningExtra, FIELD(extraMinutes, ControlCount), FIELD(untilText, LooseString))

RECORD_TABLE(OnlinePauseState, FIELD(restaurantId, LooseString), FIELD(restaurantName, LooseString),
             FIELD(pause, LooseOptNested<RunningPause>), FIELD(extra, LooseOptNested<RunningExtra>),
             FIELD(channels, LooseList<PauseChannel>), FIELD(pauseOptions, LooseList<PauseOption>),
             FIELD(extraOptions, LooseList<PauseOption>))

RECORD_TABLE(LiveDevice, FIELD(online, LooseTrue), FIELD(kind, LooseString), FIELD(name, LooseText))

RECORD_TABLE(LiveOldestOrder, FIELD(number, LooseText), FIELD(ageMinutes, ControlCount), FIELD(late, LooseTrue))

RECORD_TABLE(LiveCouriers, FIELD(available, ControlCount), FIELD(busy, ControlCount),
             FIELD(unavailable, ControlCount))

RECORD_TABLE(LiveLateOrder, FIELD(number, LooseText), FIELD(lateMinutes, ControlCount))

RECORD_TABLE(LivePerson, FIELD(name, LooseText), FIELD(position, LooseText))

RECORD_TABLE(LiveProblem, FIELD(id, LooseString), FIELD(severity, LooseString), FIELD(title, LooseText),
             FIELD(typeName, LooseString), FIELD(restaurantName, LooseOptString))

RECORD_TABLE(LiveBranch, FIELD(name, LooseText), FIELD(state, LooseString), FIELD(businessDate, LooseString),
             FIELD(ordersToday, LooseText), FIELD(revenueToday, LooseOptText), FIELD(cashRegister, LooseOptText),
             FIELD(ordersInProgress, LooseText), FIELD(ordersInKitchen, ControlCount),
             FIELD(kitchenTasks, ControlCount), FIELD(lateOrders, ControlCount),
             FIELD(oldestOrder, LooseOptNested<LiveOldestOrder>), FIELD(couriers, LooseOptNested<LiveCouriers>),
             FIELD(devices, LooseList<LiveDevice>), FIELD(late, LooseList<LiveLateOrder>),
             FIELD(onShift, LooseList<LivePerson>), FIELD(problems, LooseList<LiveProblem>))

RECORD_TABLE(ProblemSummary, FIELD(id, LooseString), FIELD(severity, LooseString), FIELD(status, LooseString),
             FIELD(typeName, LooseString), FIELD(title, LooseString), FIELD(summary, LooseOptString),
             FIELD(restaurantId, LooseString), FIELD(restaurantName, LooseString), FIELD(ownerName, LooseString),
             FIELD(detectedAt, LooseInstant), FIELD(dueAt, LooseInstant), FIELD(overdue, LooseTrue))

int ProblemCounts::of(const QString& severity) const {
    // The match is exact and case-sensitive: "p1" or an empty code falls through to 0. The overdue
    // count has no code and cannot be asked for here.
    if (severity == "P1"_L1)
        return p1;
    if (severity == "P2"_L1)
        return p2;
    if (severity == "P3"_L1)
        return p3;
    return 0;
}

// The keys "P1" to "P3" are spelled out because the members are lower-case. These counts use
// ClampedCount and so ignore digits given as text, unlike the counts of a live card.
RECORD_TABLE(ProblemCounts, member<&R::p1, ClampedCount>("P1"), member<&R::p2, ClampedCount>("P2"),
             member<&R::p3, ClampedCount>("P3"), FIELD(overdue, ClampedCount))

RECORD_TABLE(ProblemList, FIELD(items, LooseList<ProblemSummary>), FIELD(counts, LooseNested<ProblemCounts>))

RECORD_TABLE(ProblemSweep, FIELD(created, ClampedCount), FIELD(updated, ClampedCount),
             FIELD(autoResolved, ClampedCount), FIELD(failed, FailedCount))

std::optional<QString> ControlSettings::threshold(const QString& key) const {
    // constFind keeps a missing key apart from one stored with an empty text, and does not add the
    // key to the hash as a lookup through operator[] on a changeable hash would.
    const auto it = thresholds.constFind(key);
    return it == thresholds.constEnd() ? std::nullopt : std::optional(*it);
}

// Every key of the object is taken as it is, so a new threshold needs no change here. A value that
// looseOptText cannot read leaves no entry, and threshold then returns none for its key.
ControlSettings ControlSettings::fromJson(const QJsonObject& json) {
    ControlSettings settings;
    for (auto it = json.constBegin(); it != json.constEnd(); ++it)
        if (const std::optional<QString> text = looseOptText(it.value()))
            settings.thresholds.insert(it.key(), *text);
    return settings;
}

// The missing value is tested first, since both later returns dereference it. A cleared field
// therefore goes out as null even when whole is set.
QJsonValue ThresholdChange::toJson() const {
    if (!value)
        return QJsonValue::Null;
    // The text must already be a whole number when whole is set: toLongLong gives 0 for one it
    // cannot parse. "15" goes out as the number 15.
    if (whole)
        return value->toLongLong();
    // A decimal stays a text, so "0.10" goes out with the same digits and never passes through a
    // double.
    return *value;
}
