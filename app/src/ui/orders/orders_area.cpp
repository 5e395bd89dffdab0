// The orders area's part of the shell: the orders section's page and an order's card opened by
// its id ({"id"}).

#include "ui/common/area_registry.h"
#include "ui/orders/order_card_dialog.h"
#include "ui/orders/orders_screen.h"
#include "ui/orders/preorders_screen.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;

[[maybe_unused]] const bool ordersSection = AreaRegistry::addSection(
    QStringLiteral("orders"), [](BusinessController& c) -> QWidget* { return new OrdersScreen(c, 20s); });

[[maybe_unused]] const bool orderPage = AreaRegistry::addPage(
    QStringLiteral("order"), [](BusinessController& c, const PageRef& ref, QWidget* window) -> QWidget* {
        return new OrderCardDialog(c, ref.id, window);
    });

[[maybe_unused]] const bool preordersSection = AreaRegistry::addSection(
    QStringLiteral("preorders"), [](BusinessController& c) -> QWidget* { return new PreordersScreen(c); });

} // namespace
