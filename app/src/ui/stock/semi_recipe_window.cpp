/*
 * Loads the stock items and, where rights allow, the review flags, joins them into one MenuData
 * snapshot and shows a semi-finished card built from it. A spinner fills the window until the
 * first snapshot exists. When the card reports a change, load() runs again and _showCard()
 * replaces the card with one made from the new data. openSemiRecipe() is the way in for other
 * pages and waits until the window is closed.
 */
#include "ui/stock/semi_recipe_window.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "state/common/business_controller.h"
#include "state/finance/finance_api.h"
#include "state/settings/import_api.h"
#include "state/stock/inventory_item_records.h"
#include "state/stock/stock_api.h"
#include "ui/common/guard.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/menu/menu_rows.h"
#include "ui/window_kinds/window_kinds.h"
#include "widgets/tabro_spinner.h"

#include <QVBoxLayout>

SemiRecipeWindow::SemiRecipeWindow(BusinessController& controller, InventoryItem item,
                                   std::optional<QString> versionId, QWidget* parent)
    : AppScreen(controller, parent), _item(std::move(item)), _versionId(std::move(versionId)) {
    setObjectName(QStringLiteral("semiRecipeWindow"));
    _layout = new QVBoxLayout(this);
    _layout->setContentsMargins(0, 0, 0, 0);
    _waiting = new QWidget(this);
    _waiting->setObjectName(QStringLiteral("semiRecipeLoading"));
    auto* box = new QVBoxLayout(_waiting);
    box->addStretch(1);
    box->addWidget(new TabroSpinner(36, _waiting), 0, Qt::AlignCenter);
    box->addStretch(1);
    _layout->addWidget(_waiting, 1);
    spawn(load(), QStringLiteral("semi recipe load"));
}

// Null until the first load has finished, since the card is made from its result.
SemiCard* SemiRecipeWindow::card() const { return _card; }

QCoro::Task<void> SemiRecipeWindow::load() {
    return calls().runAwaited(QStringLiteral("load"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto itemsCall = guard(this, [c] { return StockApi(*c).inventoryItems(); });
        const std::optional<QList<InventoryItem>> items = co_await ticket.step(itemsCall);
        // Without items the window stays as it is: the spinner on a first load, the present card
        // on a reload.
        if (!items)
            co_return;
        QList<RecipeReviewFlag> flags;
        const FinanceApi rights(controller());
        // Either right is enough to ask for the flags; with neither, no request is made and the
        // list stays empty.
        if (rights.has(QStringLiteral("recipe.view")) || rights.has(QStringLiteral("recipe.edit"))) {
            // No flags is what a failure here means; the card shows none.
            try {
                auto flagsCall = ImportApi(*c).reviewFlags();
                flags = co_await ticket.step(flagsCall);
            } catch (const TabroFlowEnded&) {
                // Has to be caught ahead of the general handler, which would take the end of the
                // flow for missing flags and go on to build a card.
                throw;
            } catch (...) {
                flags.clear();
            }
        }
        // Replaces the whole snapshot, and has to be set before _showCard(), which dereferences
        // it.
        _data = MenuData(MenuCatalogue{.items = *items, .flags = flags});
        _showCard();
    });
}

void SemiRecipeWindow::_showCard() {
    const QString id = _item.id;
    // The loaded record wins over the one the window was opened with, so a reload shows the item's
    // current values; the old one serves if the id is no longer in the data.
    const InventoryItem item = _data->item(id).value_or(_item);
    if (_waiting) {
        // deleteLater() waits for the event loop, so the spinner is hidden now to keep it from
        // sharing the layout with the card. The pointer is cleared because later reloads come
        // through here again.
        _waiting->hide();
        _waiting->deleteLater();
        _waiting = nullptr;
    }
    if (_card) {
        // A reload starts from the card's own onChanged, so the old card is deleted later and not
        // while its code may still be running.
        _card->hide();
        _card->deleteLater();
    }
    _card = new SemiCard({.controller = &controller(),
                          .data = *_data,
                          .item = item,
                          // The card is the window's child, even while it waits for deletion.
                          .onChanged = [this] { spawn(load(), QStringLiteral("semi recipe reload")); },
                          .onItemCreated =
                              [this](const InventoryItem& created) {
                                  // Offered at once: the card keeps its edits, the snapshot holds the item.
                                  if (_data)
                                      _data = _data->withItem(created);
                              },
                          .recipeVersionId = _versionId},
                         this);
    _card->setObjectName(QStringLiteral("card-semi-") + id);
    _layout->addWidget(_card, 1);
}

QCoro::Task<void> openSemiRecipe(QWidget* context, BusinessController& c, InventoryItem item,
                                 std::optional<QString> versionId) {
    // The wait is tied to the page that asked for the window, so the watch is set up on context
    // before the window opens.
    const TabroOwnerWatch<QWidget> page(context);
    auto windowCall = openWindow(context, semiRecipeWindow(c, std::move(item), std::move(versionId)));
    co_await page.step(windowCall);
}

#include "moc_semi_recipe_window.cpp"
