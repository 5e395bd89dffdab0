#include "ui/common/branch_time.h"

#include "ui/common/branch_clock.h"
#include "ui/common/chosen_branch_zone.h"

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
// (none when this answers none) goes to that parser.
std::optional<QDateTime> serverInstant(QStringView text) {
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
    return zulu ? QDateTime(date, time, Qt::UTC) : QDateTime(date, time, Qt::OffsetFromUTC, offset);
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
