/*
 * Stateless helpers: the wording comes from the string tables passed in, and nothing is kept
 * between calls. Times are handled as plain text, while dates are parsed for their captions.
 * Unrecognised kinds, dates and months get a fallback value instead of an error.
 */
#include "ui/branch/calendar_marks.h"

#include "i18n/common/strings.h"
#include "i18n/settings/settings_texts.h"
#include "i18n/tabro_strings.h"

#include <QDate>
#include <QStringList>

using namespace Qt::StringLiterals;

QString calendarKindOf(const CalendarMark& mark, const SettingsTexts& texts) {
    if (mark.movedDayOff)
        return texts.movedDayOff();
    return texts.dayKind(mark.kind);
}

QString hoursText(const CalendarMark& mark, const Strings& strings) {
    const QString& opens = mark.opensAt;
    if (opens.isEmpty())
        return strings.settings().closed();
    const QString& closes = mark.closesAt;
    QStringList pieces{strings.common().fromTo(opens, closes)};
    const QString& pickup = mark.lastPickupAt;
    // The comparison is textual, not by time. Closing at "23:00" with pickup "22:30" and delivery
    // "23:00" adds the pickup piece only.
    if (!pickup.isEmpty() && pickup != closes)
        pieces << strings.settings().pickupUntil(pickup);
    const QString& delivery = mark.lastDeliveryAt;
    if (!delivery.isEmpty() && delivery != closes)
        pieces << strings.settings().deliveryUntil(delivery);
    return pieces.join(u", "_s);
}

QString dayTitle(const QString& date, const Strings& strings) {
    const QDate day = QDate::fromString(date, u"yyyy-MM-dd"_s);
    if (!day.isValid())
        return date;
    const TabroStrings& kit = strings.common();
    // QDate counts weekdays from 1 for Monday to 7 for Sunday, so 2025-03-08 passes 6.
    return kit.dayMonth(day.day(), day.month()) + u", "_s + kit.weekdayShort(day.dayOfWeek()).toLower();
}

TabroStatus calendarTone(const QString& kind) {
    if (kind == u"HOLIDAY")
        return TabroStatus::info;
    if (kind == u"SHORT")
        return TabroStatus::attention;
    if (kind == u"CLOSED")
        return TabroStatus::problem;
    return TabroStatus::neutral;
}

int calendarMonthDays(int year, int month) {
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Guards the array index below; a month such as 0 or 13 yields 0 days.
    if (month < 1 || month > 12)
        return 0;
    if (month == 2) {
        // Century years are leap only when divisible by 400: 1900 gives 28 days, 2000 gives 29.
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    return lengths[month - 1];
}
