// The menu area's part of the shell: the menu section's page.

#include "ui/common/area_registry.h"
#include "ui/menu/menu_screen.h"

namespace {

[[maybe_unused]] const bool menuSection = AreaRegistry::addSection(
    QStringLiteral("menu"), [](BusinessController& c) -> QWidget* { return new MenuScreen(c); });

} // namespace
