/*
 * Reads the controller's current branch on each call, so a later switch is picked up.
 */
#include "state/common/chosen_branch.h"

#include "api/no_branch.h"
#include "state/common/business_controller.h"

QString chosenBranchId(const BusinessController& c) {
    const std::optional<Branch>& branch = c.currentBranch();
    if (!branch)
        throw NoBranchChosen();
    return branch->id;
}
