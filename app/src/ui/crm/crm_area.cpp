// The guests area's part of the shell: the guests section's page and a guest's card opened by
// its id ({"id"}).

#include "ui/common/area_registry.h"
#include "ui/crm/crm_screen.h"
#include "ui/crm/customer_360_screen.h"

namespace {

[[maybe_unused]] const bool customersSection = AreaRegistry::addSection(
    QStringLiteral("customers"), [](BusinessController& c) -> QWidget* { return new CrmScreen(c); });

[[maybe_unused]] const bool guestPage = AreaRegistry::addPage(
    QStringLiteral("guest"), [](BusinessController& c, const PageRef& ref, QWidget* window) -> QWidget* {
        return new Customer360Screen(c, ref.id, window);
    });

} // namespace
