#pragma once
// The approvals of the money section. The payroll page and the approval items share the title
// of a payroll period and the count of shifts that keep a calculated period from approval.

#include <QJsonObject>
#include <QString>

#include <optional>

class FinanceTexts;

// The shifts of the period detail's first "PROBLEM_SHIFTS" warning; 0 without one. A warning
// that lists no shift (no list, or an empty one) still counts one: the server flagged the
// period, so it stays blocked.
int problemShiftCount(const std::optional<QJsonObject>& detail);
// "С 1 по 15 января" from the period's dates; its name when a date is missing or unreadable.
QString periodTitle(const QJsonObject& period, const FinanceTexts& texts);
