// The suppliers area's part of the shell: a supplier's operations opened by reference
// ({"id", "name"}).

#include "ui/common/area_registry.h"
#include "ui/suppliers/supplier_operations_screen.h"

namespace {

[[maybe_unused]] const bool supplierPage = AreaRegistry::addPage(
    QStringLiteral("supplier"), [](BusinessController& c, const PageRef& ref, QWidget* window) -> QWidget* {
        return new SupplierOperationsScreen(c, ref.id, ref.name, window);
    });

} // namespace
