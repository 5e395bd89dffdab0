// The devices area's part of the shell: the equipment screen as the branch section's "devices"
// page.

#include "state/common/business_controller.h"
#include "ui/common/area_registry.h"
#include "ui/devices/equipment_screen.h"

namespace {

[[maybe_unused]] const bool devicesPage =
    AreaRegistry::addSection(QStringLiteral("devices"), [](BusinessController& c) -> QWidget* {
        auto* screen = new EquipmentScreen(c);
        // Keyed by the branch: another branch makes a fresh screen with fresh data.
        screen->setObjectName(QStringLiteral("equipment-") +
                              (c.currentBranch() ? c.currentBranch()->id : QString()));
        return screen;
    });

} // namespace
