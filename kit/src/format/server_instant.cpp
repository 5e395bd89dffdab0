#include "format/server_instant.h"

#include <QDate>
#include <QTime>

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

} // namespace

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
    return ((date.toJulianDay() - kEpochDay) * 86400 + time.msecsSinceStartOfDay() / 1000 - offset) * 1000 +
           ms;
}

std::optional<QDateTime> serverInstant(QStringView text) {
    const std::optional<qint64> msecs = serverInstantMsecs(text);
    if (!msecs)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*msecs, Qt::UTC);
}
