// The stock area's part of the shell: the stock section's page, a document opened by its id
// ({"id"}) and the state label of a found document.

#include "i18n/common/strings.h"
#include "ui/common/area_registry.h"
#include "ui/stock/doc_template.h"
#include "ui/stock/document_screen.h"
#include "ui/stock/stock_screen.h"

namespace {

[[maybe_unused]] const bool stockSection = AreaRegistry::addSection(
    QStringLiteral("stock"), [](BusinessController& c) -> QWidget* { return new StockScreen(c); });

[[maybe_unused]] const bool documentPage = AreaRegistry::addPage(
    QStringLiteral("document"), [](BusinessController& c, const PageRef& ref, QWidget* window) -> QWidget* {
        return new DocumentScreen(c, ref.id, window);
    });

[[maybe_unused]] const bool documentState = AreaRegistry::addLabel(
    QStringLiteral("stockDocumentState"), [](const SearchDocument& document, const QString& type) {
        return DocStatusBadge::label(appStrings().docs(), stockDocState(StockDocument::found(document)), type);
    });

} // namespace
