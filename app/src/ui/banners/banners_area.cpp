// The banners area's part of the shell: the guest-site banners section.

#include "ui/banners/banners_screen.h"
#include "ui/common/area_registry.h"

namespace {

[[maybe_unused]] const bool bannersSection = AreaRegistry::addSection(
    QStringLiteral("banners"), [](BusinessController& c) -> QWidget* { return new BannersScreen(c); });

} // namespace
