#pragma once
// One employee's shifts of the shown week, in a sheet the timesheet opens: each shift with its
// date, times, hours or problem, its pay and what can be done with it (the correction in place,
// the pay approvals). After any change the timesheet reloads, then the sheet closes, so it never
// shows stale data.

#include "state/staff/staff_records.h"
#include "ui/app_screen.h"
#include "ui/common/branch_clock.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;
class ShiftCorrectionForm;
class Strings;
class TabroButton;
class TabroChip;

class PersonWeek : public AppScreen {
    Q_OBJECT
public:
    // changed: the timesheet's reload, awaited before the sheet closes.
    PersonWeek(BusinessController& controller, TimesheetRow row, QList<TimesheetShift> shifts,
               BranchClock clock, std::function<QCoro::Task<void>()> changed, QWidget* parent = nullptr);

    const std::optional<QString>& correcting() const { return _correcting; }
    ShiftCorrectionForm* form() const { return _form; }
    // Makes the shift the one being corrected; none closes the form.
    void _correct(std::optional<QString> shiftId);
    // After a saved correction or a pay action: the timesheet reloads, then the sheet closes
    // when it is still shown.
    void _corrected();

private:
    void _rebuild();
    QWidget* _card(const TimesheetShift& shift);
    QString _secondLine(const Strings& strings, const TimesheetShift& shift) const;

    TimesheetRow _row;
    QList<TimesheetShift> _shifts;
    BranchClock _clock;
    std::function<QCoro::Task<void>()> _changed;
    std::optional<QString> _correcting;
    QVBoxLayout* _column;
    QList<QWidget*> _parts;
    QPointer<ShiftCorrectionForm> _form;
};
