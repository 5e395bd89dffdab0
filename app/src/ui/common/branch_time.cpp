/*
 * Turns server values into a branch's local time, and document dates into server instants.
 * momentOf reads a value into a moment and a flag that says whether it names an instant; both
 * branchTime overloads shift only instants and hand local times back as read. chosenBranchClock
 * asks the chosenBranchZone hook at each call, so documentToday and documentNoon follow a change
 * of branch. BranchWallClock reaches its result by integer arithmetic over a cached offset, and
 * goes through branchTime for texts that serverInstantMsecs does not read.
 */
#include "ui/common/branch_time.h"

#include "format/server_instant.h"
#include "ui/common/branch_clock.h"
#include "ui/common/chosen_branch_zone.h"

#include <limits>

BranchClock chosenBranchClock() {
    const auto& chosen = chosenBranchZone();
    return BranchClock(chosen ? chosen() : std::nullopt);
}

namespace {
// The moment a value names, and whether it names an instant (rather than a local time).
std::optional<std::pair<QDateTime, bool>> momentOf(const QVariant& value) {
    QDateTime moment;
    bool utc = false;
    if (value.metaType().id() == QMetaType::QDateTime) {
        moment = value.toDateTime();
        // A date-time carrying a named zone or a fixed offset does not count as UTC here, so it is
        // later given back in the zone it came with.
        utc = moment.timeSpec() == Qt::UTC;
    } else {
        // A text with "Z" or an offset names an instant; one without names a local time.
        const QString text = value.isValid() ? value.toString() : QString();
        if (const std::optional<QDateTime> instant = serverInstant(text))
            return std::pair(*instant, true);
        moment = QDateTime::fromString(text, Qt::ISODateWithMs);
        utc = moment.timeSpec() != Qt::LocalTime;
    }
    if (!moment.isValid())
        return std::nullopt;
    return std::pair(moment, utc);
}
} // namespace

std::optional<QDateTime> branchTime(const QVariant& value, const std::optional<QString>& zone) {
    const auto moment = momentOf(value);
    if (!moment)
        return std::nullopt;
    if (!moment->second)
        return moment->first;
    return (zone ? BranchClock(zone) : chosenBranchClock()).of(moment->first);
}

std::optional<QDateTime> branchTime(const QVariant& value, const BranchClock& clock) {
    const auto moment = momentOf(value);
    if (!moment)
        return std::nullopt;
    return moment->second ? clock.of(moment->first) : moment->first;
}

std::optional<QString> zoneOf(const QList<Branch>& branches, const QString& restaurantId) {
    for (const Branch& branch : branches)
        if (branch.id == restaurantId)
            return branch.timezone;
    return std::nullopt;
}

QDate documentToday() {
    return chosenBranchClock().now().date();
}

QString documentNoon(const QDate& date) {
    const BranchClock clock = chosenBranchClock();
    return clock.at(date.year(), date.month(), date.day(), 12).toUTC().toString(Qt::ISODateWithMs);
}

BranchWallClock::BranchWallClock(const BranchClock& clock) : _clock(clock) {}

int BranchWallClock::_offsetAt(qint64 msecs) {
    // _from starts above _to, so the range is empty at first and the first call has to look the
    // offset up.
    if (msecs >= _from && msecs < _to)
        return _offset;
    const QTimeZone& zone = _clock.zone();
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
    _offset = zone.offsetFromUtc(at);
    // Without transitions there are no ends to find, so the range covers this one millisecond and
    // a different instant is looked up again.
    if (!zone.hasTransitions()) {
        _from = msecs;
        _to = msecs + 1;
        return _offset;
    }
    // The stretch between the last transition at or before this instant and the next one.
    const QDateTime before = zone.previousTransition(at.addMSecs(1)).atUtc;
    const QDateTime after = zone.nextTransition(at).atUtc;
    // The added millisecond above puts an instant that falls exactly on a transition into the
    // stretch it starts. An invalid transition means there is none on that side, and the range
    // runs to the limit.
    _from = before.isValid() ? before.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    _to = after.isValid() ? after.toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
    return _offset;
}

std::optional<BranchWallClock::Wall> BranchWallClock::of(const QJsonValue& value) {
    if (value.isString())
        return of(value.toString());
    const std::optional<QDateTime> moment = branchTime(value.toVariant(), _clock);
    if (!moment)
        return std::nullopt;
    return Wall{moment->date(), moment->time()};
}

std::optional<BranchWallClock::Wall> BranchWallClock::of(const QString& text) {
    if (const std::optional<qint64> msecs = serverInstantMsecs(text))
        return _wall(*msecs);
    const std::optional<QDateTime> moment = branchTime(QVariant(text), _clock);
    if (!moment)
        return std::nullopt;
    return Wall{moment->date(), moment->time()};
}

std::optional<BranchWallClock::Wall> BranchWallClock::of(const std::optional<QDateTime>& moment) {
    if (!moment || !moment->isValid())
        return std::nullopt;
    if (moment->timeSpec() != Qt::UTC)
        return Wall{moment->date(), moment->time()};
    return _wall(moment->toMSecsSinceEpoch());
}

BranchWallClock::Wall BranchWallClock::_wall(qint64 msecs) {
    const qint64 local = msecs + qint64(_offsetAt(msecs)) * 1000;
    constexpr qint64 kEpochDay = 2440588;
    constexpr qint64 kDay = 86400000;
    // Division in C++ rounds towards zero, so times before the epoch need a shift to round down.
    // For local = -1 this gives day -1, and the rest, -1 + 86400000 = 86399999, is 23:59:59.999 of
    // 31 December 1969.
    const qint64 day = local >= 0 ? local / kDay : (local - kDay + 1) / kDay;
    return Wall{QDate::fromJulianDay(kEpochDay + day), QTime::fromMSecsSinceStartOfDay(int(local - day * kDay))};
}
