#pragma once
// One employee's pay, set from the employee list without touching the network's rules: a personal
// base rate from a chosen day, the working hours (or a day off) planned for one date, and a mark of
// a day with one of the network's day types. Each opens over the page that asks, reads what it
// needs first (a failure is shown and nothing opens), tells its success in a short message and
// reloads nothing. True when something was saved.

#include "state/staff/pay_rule_records.h"
#include "state/staff/staff_records.h"

#include <QCoro/QCoroTask>
#include <QString>

class BusinessController;
class Strings;
class QWidget;

// The Kazakh name in Kazakh when there is one, else the name.
QString dayTypeName(const DayType& dayType, const Strings& strings);

QCoro::Task<bool> personalRateDialog(QWidget* context, BusinessController& controller,
                                     StaffEmployee employee);
QCoro::Task<bool> dayPlanDialog(QWidget* context, BusinessController& controller, StaffEmployee employee);
QCoro::Task<bool> markDayDialog(QWidget* context, BusinessController& controller, StaffEmployee employee);
