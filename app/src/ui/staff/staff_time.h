#pragma once
// The staff screens' texts of times, hours and shifts. Times are shown in the branch's zone
// through its clock, whatever the machine's zone; "now" is read through staffNow alone.

#include "state/staff/staff_records.h"
#include "theme/tabro_theme.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class BranchClock;
class Strings;

// The staff files' clock: the current time, by default the system's; tests replace it.
std::function<QDateTime()>& staffNow();

// Today in the branch: the branch's date of staffNow.
QDate branchToday(const BranchClock& clock);
// "09:05" of an ISO-8601 text (one without a zone is the machine's local time) in the branch's
// zone; "" for anything else.
QString _hhmm(const BranchClock& clock, const std::optional<QString>& moment);
QString _hhmm(const BranchClock& clock, const std::optional<QDateTime>& moment);
// The kit's duration text of the language.
QString _duration(int minutes, const Strings& strings);
// "05.03.2025".
QString _ddmmyyyy(const QDate& date);
// The server's hours, a number or a decimal text, as a short text with a decimal comma: the
// digits as the server wrote them, trailing decimal zeros dropped; "0" when absent or blank.
QString hoursNumber(const QString& hours);
QString hoursNumber(const std::optional<QString>& hours);
// hoursNumber with the hours unit.
QString hoursText(const Strings& strings, const QString& hours);
QString hoursText(const Strings& strings, const std::optional<QString>& hours);
// The text of a shift's problem; "" for a shift without one.
QString problemText(const TimesheetShift& shift, const BranchClock& clock, const Strings& strings);
// What the employee is doing now, from the week's shifts in the server's order: a problem
// outranks an open shift; closed and corrected shifts never show.
std::pair<QString, TabroStatus> nowOf(const QList<TimesheetShift>& shifts, const BranchClock& clock,
                                      const Strings& strings);
