// The loyalty area's part of the shell: the page of the section "promo".

#include "ui/common/area_registry.h"
#include "ui/loyalty/loyalty_screen.h"

namespace {

[[maybe_unused]] const bool promoSection = AreaRegistry::addSection(
    QStringLiteral("promo"), [](BusinessController& c) -> QWidget* { return new LoyaltyScreen(c); });

} // namespace
