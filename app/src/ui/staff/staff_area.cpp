// The staff area's part of the shell: the staff section's page and the branch section's
// shift QR page.

#include "ui/common/area_registry.h"
#include "ui/staff/shift_qr_tab.h"
#include "ui/staff/staff_screen.h"

namespace {

[[maybe_unused]] const bool staffSection = AreaRegistry::addSection(
    QStringLiteral("staff"), [](BusinessController& c) -> QWidget* { return new StaffScreen(c); });

[[maybe_unused]] const bool shiftQrPage = AreaRegistry::addSection(
    QStringLiteral("shiftQr"), [](BusinessController& c) -> QWidget* { return new ShiftQrTab(c); });

} // namespace
