// The staff area's part of the shell: the staff section's page.

#include "ui/common/area_registry.h"
#include "ui/staff/staff_screen.h"

namespace {

[[maybe_unused]] const bool staffSection = AreaRegistry::addSection(
    QStringLiteral("staff"), [](BusinessController& c) -> QWidget* { return new StaffScreen(c); });

} // namespace
