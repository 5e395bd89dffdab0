#include "ui/window_kinds/window_kinds.h"

#include "i18n/strings.h"
#include "ui/purchase/suppliers_window.h"
#include "ui/stock/semi_recipe_window.h"

WindowSpec semiRecipeWindow(BusinessController& controller, QJsonObject item,
                            std::optional<QString> versionId) {
    QJsonObject ref{{QStringLiteral("itemId"), item.value(u"id")}};
    if (versionId)
        ref.insert(QStringLiteral("versionId"), *versionId);
    BusinessController* c = &controller;
    return WindowSpec{.kind = QStringLiteral("SEMI_RECIPE"),
                      .ref = ref,
                      .title = item.value(u"name").toString(),
                      .heightShare = 0.85,
                      .page = [c, item, versionId](QWidget* window) -> QWidget* {
                          return new SemiRecipeWindow(*c, item, versionId, window);
                      }};
}

// The kinds this file builds, added for the shell's window area.
namespace {

[[maybe_unused]] const bool problemKind =
    AreaRegistry::addWindowKind(QStringLiteral("PROBLEM"), [](BusinessController& c, const QJsonObject& ref) {
        const QJsonValue id = ref.value(u"id");
        const QString idText = id.isString()   ? id.toString()
                               : id.isDouble() ? QString::number(id.toInteger())
                                               : QString();
        return problemWindow(c, idText, ref.value(u"title").toString());
    });

// The stored reference is not needed: the suppliers window shows the whole list.
[[maybe_unused]] const bool suppliersKind = AreaRegistry::addWindowKind(
    QStringLiteral("SUPPLIERS"), [](BusinessController& c, const QJsonObject&) { return suppliersWindow(c); });

} // namespace
