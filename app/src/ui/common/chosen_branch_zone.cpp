/*
 * Shares one hook by reference; calling it while unset throws.
 */
#include "ui/common/chosen_branch_zone.h"

std::function<std::optional<QString>()>& chosenBranchZone() {
    static std::function<std::optional<QString>()> hook;
    return hook;
}
