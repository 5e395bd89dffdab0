#pragma once
// The work calendar's marks as texts and tones, shared by the calendar and the opening hours:
// a day's kind, its hours and a date's caption.

#include "state/staff/work_calendar_records.h"
#include "theme/tabro_theme.h"

#include <QString>

class SettingsTexts;
class Strings;

// "Выходной по переносу" for a day off moved by the state, else the kind's text.
QString calendarKindOf(const CalendarMark& mark, const SettingsTexts& texts);
// "с 10:00 до 23:00, самовывоз до 22:30"; a day without an opening time "Не работает". The last
// pickup and delivery are left out where they equal the closing time.
QString hoursText(const CalendarMark& mark, const Strings& strings);
// "8 марта, сб" for "2025-03-08"; a text that is no date stays as it is.
QString dayTitle(const QString& date, const Strings& strings);
// The tone a day kind is painted in; an unknown kind is neutral.
TabroStatus calendarTone(const QString& kind);
// Days of the month in the Gregorian calendar.
int calendarMonthDays(int year, int month);
