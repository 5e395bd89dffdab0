// The till approvals' part of the shell: the unlisted section "till-approvals", built afresh for
// every chosen branch.

#include "ui/common/area_registry.h"
#include "ui/payments/till_approvals_screen.h"

namespace {

[[maybe_unused]] const bool tillApprovalsSection =
    AreaRegistry::addSection(QStringLiteral("till-approvals"),
                             [](BusinessController& c) -> QWidget* { return new TillApprovalsScreen(c); });

} // namespace
