#pragma once
// The section the staff list adds under an existing employee's card: sign-in, how shifts are
// marked, training mode, the week's hours, what the employee does now and the actions on shifts
// and pay days. The buttons act through the tab, which reloads after each change.

#include "state/staff/staff_records.h"
#include "ui/common/branch_clock.h"

class BusinessController;
class StaffTab;
class TabroChip;
class QWidget;

class EmployeeShiftSection {
public:
    EmployeeShiftSection(StaffTab& tab, BusinessController& controller, BranchClock clock);
    QWidget* section(const StaffEmployee& employee) const;

private:
    TabroChip* _nowChip(const StaffEmployee& employee) const;

    StaffTab& _tab;
    BusinessController& _controller;
    BranchClock _clock;
};
