#include "ui/staff/staff_time.h"

#include "i18n/staff.h"
#include "i18n/strings.h"
#include "i18n/control_texts.h"
#include "i18n/tabro_strings.h"
#include "format/display_forms.h"
#include "format/json_number.h"
#include "ui/common/branch_clock.h"

#include <QVariant>

using namespace Qt::StringLiterals;

int wholeMinutes(const QJsonValue& value) {
    return clampedInt(jsonWhole(value, WholeRounding::towardZero, OutOfRange::clamp).value_or(0));
}

std::function<QDateTime()>& staffNow() {
    static std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    return now;
}

QDate branchToday(const BranchClock& clock) {
    return clock.of(staffNow()()).date();
}

QString _hhmm(const BranchClock& clock, const QJsonValue& value) {
    if (!value.isString())
        return QString();
    const QDateTime moment = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!moment.isValid())
        return QString();
    return clock.of(moment).toString(u"HH:mm"_s);
}

QString _hhmm(const BranchClock& clock, const std::optional<QString>& moment) {
    return moment ? _hhmm(clock, QJsonValue(*moment)) : QString();
}

QString _duration(int minutes, const Strings& strings) {
    return strings.common().duration(minutes);
}

QString _ddmmyyyy(const QDate& date) {
    return date.toString(u"dd.MM."_s) + QString::number(date.year());
}

QString hoursNumber(const QJsonValue& value) {
    if (value.isString()) {
        const QString text = value.toString().trimmed();
        return text.isEmpty() ? u"0"_s : decimalText(text);
    }
    if (!value.isDouble())
        return u"0"_s;
    // A whole number keeps its exact digits; a fraction its shortest round-trip digits, which
    // are the ones the server wrote.
    if (const QVariant number = value.toVariant(); number.typeId() == QMetaType::LongLong)
        return decimalText(number.toLongLong());
    return decimalText(value.toDouble());
}

QString hoursText(const Strings& strings, const QJsonValue& value) {
    // The staff group has no hours unit of its own; its wording is the control group's.
    return strings.control().hoursUnit(hoursNumber(value));
}

QString problemText(const QJsonObject& shift, const BranchClock& clock, const Strings& strings) {
    if (shift.value(u"status"_s) != u"PROBLEM"_s)
        return QString();
    const StaffTexts& t = strings.staff();
    const QString problem = shift.value(u"problem"_s).toString();
    if (problem == u"NOT_CLOSED")
        return t.notClosedSince(_hhmm(clock, shift.value(u"checkInAt"_s)));
    if (problem == u"TOO_LONG")
        return t.tooLong(_duration(wholeMinutes(shift.value(u"minutes"_s)), strings));
    return t.shiftWithProblem();
}

std::pair<QString, TabroStatus> nowOf(const QList<QJsonObject>& shifts, const BranchClock& clock,
                                      const Strings& strings) {
    for (const QJsonObject& shift : shifts)
        if (shift.value(u"status"_s) == u"PROBLEM"_s)
            return {problemText(shift, clock, strings), TabroStatus::problem};
    for (const QJsonObject& shift : shifts)
        if (shift.value(u"status"_s) == u"OPEN"_s) {
            const QJsonValue effective = shift.value(u"effectiveCheckInAt"_s);
            const QJsonValue start = effective.isString() ? effective : shift.value(u"checkInAt"_s);
            return {strings.staff().onShiftSince(_hhmm(clock, start)), TabroStatus::success};
        }
    return {strings.staff().notOnShift(), TabroStatus::neutral};
}
