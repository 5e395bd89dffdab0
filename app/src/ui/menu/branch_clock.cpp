/*
 * Keeps one shared hook, empty until a caller assigns it.
 */
#include "ui/menu/branch_clock.h"

std::function<std::optional<QString>()>& BranchClock::networkZone() {
    static std::function<std::optional<QString>()> hook;
    return hook;
}
