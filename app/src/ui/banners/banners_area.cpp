// The banners area's part of the shell: the guest-site banners section.

#include "ui/banners/banners_screen.h"
#include "ui/common/area_registry.h"
#include "ui/common/page.h"

namespace {

[[maybe_unused]] const bool bannersSection = AreaRegistry::addSection(
    QStringLiteral("banners"), [](BusinessController& c) -> QWidget* {
        // The screen has no title of its own: the section's title stands above it.
        return underPageTitle(new BannersScreen(c));
    });

} // namespace
