#pragma once
// The finance document windows: one till shift's full report and its receipts, the stock
// consumption and the receipt journal of chosen shifts, one money account's register, and one
// order. Each builder gives the window's description; financeWindowKinds builds them again from a
// stored reference when pinned windows come back after a restart.

#include "state/finance/finance_window_ref.h"
#include "state/finance/money_account_records.h"
#include "ui/common/area_registry.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class BusinessController;

// The place note is the branch name when there is one; the page calls onChanged after it
// changed the shift.
WindowSpec tillSessionWindow(BusinessController& controller, QString id, QString branchName = {},
                             std::function<void()> onChanged = {});
WindowSpec tillReceiptsWindow(BusinessController& controller, QString id);
// shifts: the text naming the shifts, shown by the page.
WindowSpec tillConsumptionWindow(BusinessController& controller, QStringList ids, QString shifts);
WindowSpec tillJournalWindow(BusinessController& controller, QStringList ids);
// The reference keeps the account's id, name, displayName, type and status; the page gets the
// account as given.
WindowSpec accountRegisterWindow(BusinessController& controller, MoneyAccount account,
                                 std::optional<QDateTime> from = std::nullopt,
                                 std::optional<QDateTime> to = std::nullopt);
// number: as the server wrote it; none when unknown.
WindowSpec orderWindow(BusinessController& controller, QString id, KeptOrderNumber number = {});

// The six kinds, each building its window again from a stored reference.
WindowKinds financeWindowKinds(BusinessController& controller);
