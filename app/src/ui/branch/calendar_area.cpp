// The branch area's part of the shell: the work calendar as the branch section's "calendar" page.

#include "state/common/business_controller.h"
#include "ui/branch/calendar_screen.h"
#include "ui/common/area_registry.h"

namespace {

[[maybe_unused]] const bool calendarPage = AreaRegistry::addSection(
    QStringLiteral("calendar"), [](BusinessController& c) -> QWidget* { return new WorkCalendarScreen(c); });

} // namespace
