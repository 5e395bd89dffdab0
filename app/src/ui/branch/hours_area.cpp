// The branch area's part of the shell: the opening hours as the branch section's "hours" page.

#include "state/common/business_controller.h"
#include "ui/branch/hours_screen.h"
#include "ui/common/area_registry.h"

namespace {

[[maybe_unused]] const bool hoursPage = AreaRegistry::addSection(
    QStringLiteral("hours"), [](BusinessController& c) -> QWidget* { return new HoursScreen(c); });

} // namespace
