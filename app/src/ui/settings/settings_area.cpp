// The settings area's part of the shell: the network settings section's page.

#include "ui/common/area_registry.h"
#include "ui/settings/network_settings.h"

namespace {

[[maybe_unused]] const bool settingsSection = AreaRegistry::addSection(
    QStringLiteral("settings"), [](BusinessController& c) -> QWidget* { return new NetworkSettingsScreen(c); });

} // namespace
