// The integrations area's part of the shell: the page of the section "integrations".

#include "ui/common/area_registry.h"
#include "ui/integrations/integrations_screen.h"

namespace {

[[maybe_unused]] const bool integrationsSection = AreaRegistry::addSection(
    QStringLiteral("integrations"), [](BusinessController& c) -> QWidget* { return new IntegrationsScreen(c); });

} // namespace
