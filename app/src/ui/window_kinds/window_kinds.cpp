/*
 * Describes the semi-finished item's recipe window and registers two window kinds, PROBLEM and
 * SUPPLIERS, with the area registry. The registrations are initializers of namespace-scope
 * constants, so they run during static initialization without being called by name. Each
 * registered lambda turns a controller and a stored reference back into a window spec.
 */
#include "ui/window_kinds/window_kinds.h"

#include "i18n/common/strings.h"
#include "state/common/page_ref.h"
#include "state/stock/inventory_item_records.h"
#include "ui/purchase/suppliers_window.h"
#include "ui/stock/semi_recipe_window.h"

WindowSpec semiRecipeWindow(BusinessController& controller, InventoryItem item,
                            std::optional<QString> versionId) {
    const InventoryItem record = item;
    BusinessController* c = &controller;
    // The page lambda keeps its own copies of the item and version but only a pointer to the
    // controller, so the controller must outlive the spec.
    return WindowSpec{.kind = QStringLiteral("SEMI_RECIPE"),
                      .ref = PageRef{.itemId = record.id, .versionId = versionId},
                      .title = record.name,
                      .heightShare = 0.85,
                      .page = [c, item, versionId](QWidget* window) -> QWidget* {
                          return new SemiRecipeWindow(*c, item, versionId, window);
                      }};
}

// The kinds this file builds, added for the shell's window area.
namespace {

[[maybe_unused]] const bool problemKind =
    AreaRegistry::addWindowKind(QStringLiteral("PROBLEM"), [](BusinessController& c, const WindowRef& ref) {
        const PageRef read = ref.as<PageRef>();
        return problemWindow(c, read.id, read.title);
    });

// The stored reference is not needed: the suppliers window shows the whole list.
[[maybe_unused]] const bool suppliersKind = AreaRegistry::addWindowKind(
    QStringLiteral("SUPPLIERS"), [](BusinessController& c, const WindowRef&) { return suppliersWindow(c); });

} // namespace
