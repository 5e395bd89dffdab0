// The orders area's part of the shell: an order's card opened by its id ({"id"}).

#include "ui/common/area_registry.h"
#include "ui/orders/order_card_dialog.h"

namespace {

[[maybe_unused]] const bool orderPage = AreaRegistry::addPage(
    QStringLiteral("order"), [](BusinessController& c, const QJsonObject& ref, QWidget* window) -> QWidget* {
        return new OrderCardDialog(c, ref.value(u"id").toString(), window);
    });

} // namespace
