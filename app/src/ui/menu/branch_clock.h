#pragma once
// The branch clock's hook for the network's time zone; the root view sets it on every rebuild.
// The clock itself comes with the menu catalogue.

#include <QString>

#include <functional>
#include <optional>

struct BranchClock {
    static std::function<std::optional<QString>()>& networkZone();
};
