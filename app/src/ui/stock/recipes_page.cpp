/*
 * Lists the recipes of dishes and stock items by name, filters them as the user types and opens
 * the one tapped. load() fetches recipes, dishes and items, and recipeLines joins them into the
 * sorted lines kept in _lines. _rebuild makes the visible rows from _lines and _search alone, so
 * it has to run after a change to either. open() sends a dish to the menu page, and for a stock
 * item opens a window and then loads again.
 */
#include "ui/stock/recipes_page.h"

#include "async/spawn.h"
#include "i18n/stock/goods_texts.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/menu/menu_api.h"
#include "state/stock/inventory_item_records.h"
#include "state/menu/recipe_api.h"
#include "state/common/record_answers.h"
#include "state/stock/stock_api.h"
#include "ui/common/guard.h"
#include "ui/common/page.h"
#include "ui/common/retext.h"
#include "ui/stock/semi_recipe_window.h"
#include "ui/stock/stock_common.h"
#include "widgets/components.h"
#include "widgets/states.h"
#include "widgets/tabro_spinner.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

// Matches each recipe to a dish size by its variant id or to a stock item by its output id; a
// recipe that matches neither is left out. Dish lines target the dish, not the size, so two sizes
// of one dish give two lines with the same target.
QList<RecipeLine> recipeLines(const QList<Recipe>& recipes, const QList<Dish>& products,
                              const QList<InventoryItem>& items) {
    // Maps a size id to the line's name and the dish id. "Tea" with the size "0.5 l" is named
    // "Tea, 0.5 l"; with a blank size label it is just "Tea".
    QHash<QString, QPair<QString, QString>> sizes;
    for (const Dish& product : products)
        for (const DishSize& size : product.sizes)
            sizes.insert(size.id, {size.sizeLabel.isEmpty() ? product.name : product.name + QStringLiteral(", ") + size.sizeLabel,
                                   product.id});
    QHash<QString, InventoryItem> byId;
    for (const InventoryItem& item : items)
        byId.insert(item.id, item);
    QList<RecipeLine> lines;
    for (const Recipe& recipe : recipes) {
        const bool active = recipe.hasActiveVersion;
        // A missing id becomes an empty text, so missing and empty are treated alike by the checks
        // below.
        const QString variant = recipe.productVariantId.value_or(QString());
        const QString output = recipe.outputItemId.value_or(QString());
        // The dish size is tried first. A recipe whose variant is unknown can still be listed
        // through its output item.
        if (!variant.isEmpty() && sizes.contains(variant)) {
            // value() returns a temporary; binding it to a const reference keeps it alive for as
            // long as the two names are used.
            const auto& [label, productId] = sizes.value(variant);
            lines.append({.active = active, .dish = true, .name = label, .targetId = productId});
        } else if (!output.isEmpty() && byId.contains(output)) {
            const InventoryItem item = byId.value(output);
            // The whole item travels with the line, because open() hands it to the recipe window.
            lines.append(
                {.active = active, .dish = false, .item = item, .name = item.name, .targetId = output});
        }
    }
    // Case is ignored, and lines with equal names keep the order in which their recipes came.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const RecipeLine& a, const RecipeLine& b) { return a.name.toLower() < b.name.toLower(); });
    return lines;
}

RecipesPage::RecipesPage(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(QStringLiteral("recipesPage"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    _scroll = new QScrollArea(this);
    // Lets the body follow the width of the scroll area, which the centring further down depends
    // on.
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    root->addWidget(_scroll, 1);
    // The field and the frame around the lines are made once: typing and a new language keep
    // the field, its text and its focus; only the lines under it follow the search.
    auto* body = new QWidget;
    _outer = new QHBoxLayout(body);
    auto* inner = new QWidget(body);
    inner->setObjectName(QStringLiteral("recipesList"));
    inner->setMaximumWidth(960);
    // Centred by the layout, not by an alignment of its own, which would hold it at its hint's
    // width: the list fills up to 960.
    _outer->addWidget(inner, 1, Qt::AlignTop);
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    _field = new QLineEdit(inner);
    _field->setObjectName(QStringLiteral("recipesSearch"));
    column->addWidget(_field);
    boundTexts(this).hint(_field, &GoodsTexts::recipesSearch);
    _wait = new QWidget(inner);
    auto* waitBox = new QVBoxLayout(_wait);
    waitBox->addStretch(1);
    waitBox->addWidget(new TabroSpinner(36, _wait), 0, Qt::AlignCenter);
    waitBox->addStretch(1);
    _wait->setObjectName(QStringLiteral("recipesLoading"));
    column->addWidget(_wait, 1);
    _rows = new QWidget(inner);
    _rowsBox = new QVBoxLayout(_rows);
    _rowsBox->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_rows);
    column->addStretch(1);
    _scroll->setWidget(body);
    // The search works on the lines already loaded; typing sends no request.
    connect(_field, &QLineEdit::textChanged, this, [this](const QString& text) {
        _search = text;
        _rebuild();
    });
    // With no lines yet this sets the margins and shows the spinner alone, before the load is
    // started.
    _rebuild();
    spawn(load(), QStringLiteral("recipes load"));
}

QCoro::Task<void> RecipesPage::load() {
    return calls().runAwaited(QStringLiteral("load"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Captures the controller pointer and not the page, so no member is touched while the
        // three calls wait their turn. The join needs all three results, so nothing is shown from
        // a partial fetch.
        auto loadCall = guard(this, [c]() -> QCoro::Task<QList<RecipeLine>> {
            auto recipesCall = RecipeApi(*c).recipes();
            const QList<Recipe> recipes = co_await std::move(recipesCall);
            auto catalogCall = MenuApi(*c).catalog();
            const QList<Dish> products = co_await std::move(catalogCall);
            auto itemsCall = StockApi(*c).inventoryItems();
            const QList<InventoryItem> items = co_await std::move(itemsCall);
            co_return recipeLines(recipes, products, items);
        });
        const std::optional<QList<RecipeLine>> lines = co_await ticket.step(loadCall);
        // Without a result the lines from an earlier load stay on show.
        if (!lines)
            co_return;
        _lines = *lines;
        _rebuild();
    });
}

// An unset _lines means not loaded yet and shows the spinner; a set but empty one means there are
// no recipes and shows the empty text.
void RecipesPage::_rebuild() {
    const GoodsTexts& g = Strings::of(this).goods();
    _outer->setContentsMargins(pagePadding(this));
    _wait->setVisible(!_lines);
    _field->setVisible(_lines.has_value());
    _rows->setVisible(_lines.has_value());
    // The lines are the search's: a replaced list is hidden until it is deleted.
    while (QLayoutItem* item = _rowsBox->takeAt(0)) {
        if (QWidget* old = item->widget()) {
            old->hide();
            // Deletion waits for the event loop, so the old rows still exist while the new ones
            // are being added.
            old->deleteLater();
        }
        // takeAt() hands over the layout item but not the widget it manages, so the two are
        // disposed of separately.
        delete item;
    }
    if (!_lines)
        return;
    // Blank input lets every line through. " TEA " becomes "tea" and finds "Iced Tea, 0.5 l"; as
    // the size is part of the name, "0.5" finds it too.
    const QString query = _search.trimmed().toLower();
    QList<RecipeLine> passing;
    for (const RecipeLine& line : *_lines)
        if (query.isEmpty() || line.name.toLower().contains(query))
            passing << line;
    // The same text serves a page with no recipes and a search that finds none.
    if (passing.isEmpty()) {
        auto* none = new TabroEmpty({.title = g.noRecipes()}, _rows);
        none->setObjectName(QStringLiteral("recipesNone"));
        retextOnLanguage(none, [this, none] { none->titleLabel()->setText(Strings::of(this).goods().noRecipes()); });
        _rowsBox->addWidget(none);
        return;
    }
    auto* card = new QWidget(_rows);
    auto* box = new QVBoxLayout(card);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    for (qsizetype i = 0; i < passing.size(); ++i) {
        // A copy, because the callbacks below keep the line after the list of passing lines is
        // gone.
        const RecipeLine line = passing[i];
        auto* badge = new StatusBadge(line.active ? TabroStatus::success : TabroStatus::attention,
                                      line.active ? g.recipeActive() : g.recipeNoActive());
        auto* row = new TabroListRow({.title = line.name,
                                      .subtitle = line.dish ? g.kindDish() : g.kindSemi(),
                                      .trailing = badge,
                                      .onTap = [this, line] { spawn(open(line), QStringLiteral("recipe open")); },
                                      .last = i == passing.size() - 1},
                                     card);
        row->setObjectName(QStringLiteral("recipe-") + line.targetId);
        // Changes the texts of the existing row, so a new language needs no rebuild. The name is
        // data and is passed on unchanged.
        retextOnLanguage(row, [this, row, badge, line] {
            const GoodsTexts& words = Strings::of(this).goods();
            row->setTexts(line.name, line.dish ? words.kindDish() : words.kindSemi());
            badge->label()->setText(line.active ? words.recipeActive() : words.recipeNoActive());
        });
        box->addWidget(row);
    }
    _rowsBox->addWidget(card);
}

// The line is taken by value because the run may outlast the row that was tapped, which a rebuild
// deletes.
QCoro::Task<void> RecipesPage::open(RecipeLine line) {
    return calls().runAwaited(
        QStringLiteral("open"), [this, line](TabroCallTicket& ticket) -> QCoro::Task<void> {
            if (line.dish) {
                // Set before the page changes, so the request is in place when the menu opens.
                // Without a page scope or an open handler only the request is left behind.
                controller().focusRequest = QPair<QString, QString>(QStringLiteral("product"), line.targetId);
                if (PageScope* scope = PageScope::maybeOf(this); scope && scope->data().open)
                    scope->data().open(QStringLiteral("menu"));
                co_return;
            }
            // Lines from recipeLines that are not dishes carry their item; the empty one is only a
            // fallback for a line built elsewhere.
            auto windowCall = openSemiRecipe(this, controller(), line.item.value_or(InventoryItem()));
            co_await ticket.step(windowCall);
            // Awaited after the window has finished, so that a recipe changed there shows its new
            // state in the list.
            auto reloadCall = load();
            co_await ticket.step(reloadCall);
        });
}

#include "moc_recipes_page.cpp"
