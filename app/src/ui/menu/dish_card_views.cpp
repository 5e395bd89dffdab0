#include "ui/menu/dish_card.h"

// The dish card's drawing: each section drawn again from the card's form and loaded details,
// which of them show, and the save bar.

#include "i18n/common/strings.h"
#include "state/menu/recipe_api.h"
#include "ui/common/card_parts.h"
#include "ui/menu/dish_block.h"
#include "ui/menu/dish_figures.h"
#include "ui/menu/dish_header.h"
#include "ui/menu/dish_main_fields.h"
#include "ui/menu/dish_recipe.h"
#include "ui/menu/dish_sizes.h"
#include "ui/menu/dish_stops.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

// ---- drawing -----------------------------------------------------------------------------------

void DishCard::retranslate() {
    // The other parts, the recipe's section too, bound their texts as they were made. The main
    // fields word themselves from what is typed.
    _fields->retranslate();
}

void DishCard::widthChanged(WidthClass now) {
    MenuRecordCard<Dish>::widthChanged(now);
    // The sizes span the card's column: cost and margin in columns from its medium width on.
    _sizes->setWide(now != WidthClass::narrow);
}

// The price, cost and margin tiles are small: they stand in a row while their own box, not yet
// laid out or 380 wide at the text scale, holds three of them.
bool DishCard::_drawFigures() {
    bool savedSizes = false;
    for (const DishSizeRow& row : _draft.rows)
        savedSizes = savedSizes || row.variant.has_value();
    const DishFigures figures(_draft.rows, _costs, this);
    const int room = _figuresHolder->width();
    dish_block::replaceContent(_figuresHolder, _record.has_value() && savedSizes
                                                   ? figures.tiles(room == 0 || room >= 380 * tabroTextScale(this))
                                                   : nullptr);
    return savedSizes;
}

void DishCard::redraw() {
    const bool canEdit = allows(QStringLiteral("recipe/edit"));
    const bool existing = _record.has_value();
    _fields->redraw(canEdit);
    _header->redraw(_fields->name().trimmed(), _fields->nameKk().trimmed(), _showMain);
    const bool savedSizes = _drawFigures();
    const DishFigures figures(_draft.rows, _costs, this);
    QWidget* checks = existing ? figures.checks(_checks) : nullptr;
    dish_block::replaceContent(_checksHolder, checks);
    _photo->redraw(existing);
    _stops->redraw(existing);
    const bool recipeShown = existing && _recipe->sizeId() && RecipeApi::canSeeRecipes(controller());
    if (recipeShown)
        _recipe->redraw();
    const bool active = existing && _dish->active;
    if (auto* remove = findChild<RemoveButton*>(QStringLiteral("removeDish")))
        remove->setVisible(active);
    if (auto* back = findChild<TabroButton*>(QStringLiteral("returnDishBottom")))
        back->setVisible(existing && !active);

    _sizes->enableProduced(!_dirty);

    std::optional<BarShape> bar;
    if (canEdit && (!existing || _dirty))
        bar = BarShape{.saveText =
                           [existing](const Strings& now) {
                               return existing ? now.common().save() : now.menu().createDish();
                           },
                       .saveKey = QStringLiteral("saveDish"),
                       .cancel = existing && !_saving,
                       .hint = !existing && !_dirty ? TextOf(&MenuTexts::newDishNote) : TextOf(),
                       .enabled = _dirty && !_saving};
    layOut({{_header, true},
            {_figuresHolder, existing && savedSizes},
            {_checksHolder, checks != nullptr},
            {_whereHolder, existing && active && _options.whereSold},
            {_fields, _showMain},
            {_photo, existing},
            {_sizes, true},
            {_aggregatorsHolder, existing && _hasAggregators},
            {_recipe, recipeShown},
            {_addonsHolder, existing},
            {_stops, existing && _stops->any()},
            {_scheduleHolder, existing},
            {_removeHolder, existing && canEdit}},
           bar);
}
