// The dispatch board as the "delivery" section's page; the shell keys it by the branch.

#include "state/common/business_controller.h"
#include "ui/common/area_registry.h"
#include "ui/delivery/dispatch_screen.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;

[[maybe_unused]] const bool deliverySection = AreaRegistry::addSection(
    QStringLiteral("delivery"), [](BusinessController& c) -> QWidget* { return new DispatchScreen(c, 15s); });

} // namespace
