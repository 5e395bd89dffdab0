#include "ui/common/branch_time.h"

#include "ui/common/branch_clock.h"
#include "ui/common/chosen_branch_zone.h"

#include <limits>

BranchClock chosenBranchClock() {
    const auto& chosen = chosenBranchZone();
    return BranchClock(chosen ? chosen() : std::nullopt);
}

namespace {
int digitsAt(QStringView text, qsizetype from, qsizetype count) {
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The server's own shape of an instant, "2024-03-01T10:00:00Z", with milliseconds or an
// offset, read without Qt's general parser: long lists turn thousands of them. Any other text
// (none when this answers none) goes to that parser. Milliseconds since the epoch in UTC.
std::optional<qint64> serverInstantMsecs(QStringView text) {
    if (text.size() < 20 || text[4] != u'-' || text[7] != u'-' || text[10] != u'T' || text[13] != u':' ||
        text[16] != u':')
        return std::nullopt;
    const int year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2), day = digitsAt(text, 8, 2);
    const int hour = digitsAt(text, 11, 2), minute = digitsAt(text, 14, 2), second = digitsAt(text, 17, 2);
    qsizetype at = 19;
    int ms = 0;
    if (text[at] == u'.') {
        if (text.size() < at + 4 || (ms = digitsAt(text, at + 1, 3)) < 0)
            return std::nullopt;
        at += 4;
    }
    const bool zulu = at + 1 == text.size() && text[at] == u'Z';
    int offset = 0;
    if (!zulu) {
        if (at + 6 != text.size() || (text[at] != u'+' && text[at] != u'-') || text[at + 3] != u':')
            return std::nullopt;
        const int h = digitsAt(text, at + 1, 2), m = digitsAt(text, at + 4, 2);
        if (h < 0 || h > 14 || m < 0 || m > 59)
            return std::nullopt;
        offset = (h * 60 + m) * 60 * (text[at] == u'-' ? -1 : 1);
    }
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, ms);
    if (year < 0 || !date.isValid() || !time.isValid())
        return std::nullopt;
    constexpr qint64 kEpochDay = 2440588; // 1970-01-01
    return ((date.toJulianDay() - kEpochDay) * 86400 + time.msecsSinceStartOfDay() / 1000 - offset) * 1000 + ms;
}

std::optional<QDateTime> serverInstant(QStringView text) {
    const std::optional<qint64> msecs = serverInstantMsecs(text);
    if (!msecs)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*msecs, Qt::UTC);
}

// The moment a value names, and whether it names an instant (rather than a local time).
std::optional<std::pair<QDateTime, bool>> momentOf(const QVariant& value) {
    QDateTime moment;
    bool utc = false;
    if (value.metaType().id() == QMetaType::QDateTime) {
        moment = value.toDateTime();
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
    if (msecs >= _from && msecs < _to)
        return _offset;
    const QTimeZone& zone = _clock.zone();
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
    _offset = zone.offsetFromUtc(at);
    if (!zone.hasTransitions()) {
        _from = msecs;
        _to = msecs + 1;
        return _offset;
    }
    // The stretch between the last transition at or before this instant and the next one.
    const QDateTime before = zone.previousTransition(at.addMSecs(1)).atUtc;
    const QDateTime after = zone.nextTransition(at).atUtc;
    _from = before.isValid() ? before.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    _to = after.isValid() ? after.toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
    return _offset;
}

std::optional<BranchWallClock::Wall> BranchWallClock::of(const QJsonValue& value) {
    std::optional<qint64> msecs;
    if (value.isString())
        msecs = serverInstantMsecs(value.toString());
    if (!msecs) {
        const std::optional<QDateTime> moment = branchTime(value.toVariant(), _clock);
        if (!moment)
            return std::nullopt;
        return Wall{moment->date(), moment->time()};
    }
    const qint64 local = *msecs + qint64(_offsetAt(*msecs)) * 1000;
    constexpr qint64 kEpochDay = 2440588;
    constexpr qint64 kDay = 86400000;
    const qint64 day = local >= 0 ? local / kDay : (local - kDay + 1) / kDay;
    return Wall{QDate::fromJulianDay(kEpochDay + day), QTime::fromMSecsSinceStartOfDay(int(local - day * kDay))};
}
