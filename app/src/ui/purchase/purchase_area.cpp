// The purchasing area's part of the shell: the page of the section "purchase".

#include "ui/common/area_registry.h"
#include "ui/purchase/purchase_screen.h"

namespace {

[[maybe_unused]] const bool purchaseSection = AreaRegistry::addSection(
    QStringLiteral("purchase"), [](BusinessController& c) -> QWidget* { return new PurchaseScreen(c); });

} // namespace
