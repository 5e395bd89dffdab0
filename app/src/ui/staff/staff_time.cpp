/*
 * Turns moments, durations, hours and shifts into the short texts the staff screens show. Moments
 * go through the BranchClock before they are formatted, and hours go from hoursText through
 * hoursNumber to decimalText. nowOf relies on problemText for a problem shift and on _hhmm for an
 * open one. An absent or unreadable moment gives an empty text and blank hours give a zero, so
 * callers get no error to handle.
 */
#include "ui/staff/staff_time.h"

#include "format/display_forms.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "i18n/control/control_texts.h"
#include "i18n/staff/staff_texts.h"
#include "i18n/tabro_strings.h"
#include "ui/common/branch_clock.h"

#include <QVariant>

using namespace Qt::StringLiterals;

std::function<QDateTime()>& staffNow() {
    // One function object for the whole program, returned by reference so that it can be replaced.
    // Callers therefore write staffNow()(): the first call fetches the function, the second reads
    // the time.
    static std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    return now;
}

QDate branchToday(const BranchClock& clock) {
    return clock.of(staffNow()()).date();
}

QString _hhmm(const BranchClock& clock, const std::optional<QString>& moment) {
    if (!moment)
        return QString();
    const QDateTime parsed = QDateTime::fromString(*moment, Qt::ISODateWithMs);
    return parsed.isValid() ? clock.of(parsed).toString(u"HH:mm"_s) : QString();
}

QString _hhmm(const BranchClock& clock, const std::optional<QDateTime>& moment) {
    return moment ? clock.of(*moment).toString(u"HH:mm"_s) : QString();
}

QString _duration(int minutes, const Strings& strings) {
    return strings.common().duration(minutes);
}

QString _ddmmyyyy(const QDate& date) {
    return date.toString(u"dd.MM."_s) + QString::number(date.year());
}

QString hoursNumber(const QString& hours) {
    // The digits as the server wrote them (a number's shortest round-trip digits).
    const QString text = hours.trimmed();
    return text.isEmpty() ? u"0"_s : decimalText(text);
}

QString hoursNumber(const std::optional<QString>& hours) {
    return hoursNumber(hours.value_or(QString()));
}

QString hoursText(const Strings& strings, const QString& hours) {
    // The std::optional wrapper selects the other overload; the bare QString would call this one
    // again without end.
    return hoursText(strings, std::optional(hours));
}

QString hoursText(const Strings& strings, const std::optional<QString>& hours) {
    // The staff group has no hours unit of its own; its wording is the control group's.
    return strings.control().hoursUnit(hoursNumber(hours));
}

QString problemText(const TimesheetShift& shift, const BranchClock& clock, const Strings& strings) {
    if (!shift.problemShift())
        return QString();
    const StaffTexts& t = strings.staff();
    if (shift.problem == u"NOT_CLOSED")
        return t.notClosedSince(_hhmm(clock, shift.checkInAt));
    if (shift.problem == u"TOO_LONG")
        return t.tooLong(_duration(clampedInt(shift.minutes.value_or(0)), strings));
    return t.shiftWithProblem();
}

std::pair<QString, TabroStatus> nowOf(const QList<TimesheetShift>& shifts, const BranchClock& clock,
                                      const Strings& strings) {
    // Two passes, so that a problem shift listed after an open one is still found first. Within a
    // pass the earliest match wins.
    for (const TimesheetShift& shift : shifts)
        if (shift.problemShift())
            return {problemText(shift, clock, strings), TabroStatus::problem};
    for (const TimesheetShift& shift : shifts)
        if (shift.open())
            return {strings.staff().onShiftSince(_hhmm(clock, shift.start())), TabroStatus::success};
    return {strings.staff().notOnShift(), TabroStatus::neutral};
}
