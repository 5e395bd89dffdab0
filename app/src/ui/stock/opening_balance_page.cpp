/*
 * Stacks a title bar and a documents tab for one warehouse, with the tab fixed to the
 * OPENING_BALANCE kind. A separate free function leads to the editor, for a new draft or an
 * existing document.
 */
#include "ui/stock/opening_balance_page.h"

#include "i18n/common/strings.h"
#include "i18n/stock/stock_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/stock/documents_tab.h"
#include "ui/stock/opening_balance_editor.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

OpeningBalancePage::OpeningBalancePage(BusinessController& controller, Warehouse warehouse, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"openingBalancePage"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const QString name = warehouse.name;
    const QString title = Strings::of(this).stock().openingBalances();
    // An empty name leaves the bare title without a dangling separator; a name such as Main adds "
    // · Main".
    layout->addWidget(new TitledBar(name.isEmpty() ? title : title + u" · "_s + name, {}, nullptr,
                                    u"openingBalanceTitle"_s));
    // Moves the warehouse away, so the title has to read its name before this.
    _documents = new DocumentsTab(controller, std::move(warehouse), u"OPENING_BALANCE"_s, nullptr, this);
    layout->addWidget(_documents, 1);
}

QCoro::Task<std::optional<StockDocument>> openOpeningBalanceEditor(QWidget* context, BusinessController& controller,
                                                                 Warehouse warehouse,
                                                                 std::optional<StockDocument> document) {
    // No coroutine of its own: the editor's task goes straight to the caller, who awaits it.
    return OpeningBalanceEditorScreen::open(context, controller, std::move(warehouse), std::move(document));
}

#include "moc_opening_balance_page.cpp"
