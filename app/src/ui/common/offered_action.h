#pragma once
// The one place a screen asks whether to offer an action: its entry in the table of rights and,
// for a record of a branch, the branch within the user's reach. A control of an action the user
// may not take is hidden, so that nothing offered ends in the server's refusal.

#include <QString>

#include <optional>

class BusinessController;
class QWidget;

bool offersAction(BusinessController& c, const QString& action, const std::optional<QString>& branchId = std::nullopt);
// Shows the control only while the action passes; gives whether it does.
bool offerAction(QWidget* control, BusinessController& c, const QString& action,
                 const std::optional<QString>& branchId = std::nullopt);
