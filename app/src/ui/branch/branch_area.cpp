// The branch area's part of the shell: the card of the current branch as the branch section's
// "branch" page.

#include "ui/branch/branch_section.h"
#include "ui/common/area_registry.h"

namespace {

[[maybe_unused]] const bool branchPage = AreaRegistry::addSection(
    QStringLiteral("branch"), [](BusinessController& c) -> QWidget* { return new BranchSection(c); });

} // namespace
