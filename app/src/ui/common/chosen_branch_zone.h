#pragma once
// The time zone of the branch the user chose, for code that has no central state at hand.
// The root view sets it on every rebuild.

#include <QString>

#include <functional>
#include <optional>

std::function<std::optional<QString>()>& chosenBranchZone();
