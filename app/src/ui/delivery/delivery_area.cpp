// The delivery area's part of the shell: the zone editor as the branch section's "zones" page.

#include "state/common/business_controller.h"
#include "ui/common/area_registry.h"
#include "ui/delivery/zone_editor_screen.h"

namespace {

[[maybe_unused]] const bool zonesPage =
    AreaRegistry::addSection(QStringLiteral("zones"), [](BusinessController& c) -> QWidget* {
        return new ZoneEditorScreen(c, c.currentBranch() ? std::optional(c.currentBranch()->id) : std::nullopt);
    });

} // namespace
