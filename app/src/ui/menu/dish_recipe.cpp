/*
 * Shows the recipe of one size of a dish and keeps the widget showing it for as long as it can.
 * redraw() settles on a size, compares what it would show with what it showed last, and stops
 * there when they are equal. Otherwise it puts in a note for a size that is not cooked, refills
 * the RecipeBlock it has, or makes a new one. The size switch writes _sizeId and asks the card to
 * draw again, so a choice takes effect through the next redraw().
 */
#include "ui/menu/dish_recipe.h"

#include "async/awaiters.h"
#include "i18n/common/strings.h"
#include "state/menu/menu_api.h"
#include "theme/tabro_style.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/theme_inks.h"
#include "ui/menu/dish_block.h"
#include "ui/menu/menu_data.h"
#include "ui/menu/recipe_block.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

DishRecipe::DishRecipe(Params params, QWidget* parent) : QWidget(parent), _p(std::move(params)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
}

QWidget* DishRecipe::sizeSwitch() {
    const QList<DishSize> all = dishSizes(*_p.link.dish);
    // One size leaves nothing to choose between, so the section's header gets no switch.
    if (all.size() < 2)
        return nullptr;
    std::vector<TabroSegment> segments;
    for (const DishSize& s : all) {
        const QString& id = s.id;
        segments.push_back(
            {.value = id, .label = dishSizeTitle(s), .key = QStringLiteral("recipeSize-") + id});
    }
    const QPointer<DishRecipe> recipe(this);
    auto* choice = new TabroSegmented({.segments = segments,
                                       .selected = _sizeId.value_or(QString()),
                                       .onChanged =
                                           [recipe](const QVariant& v) {
                                               if (!recipe)
                                                   return;
                                               recipe->_sizeId = v.toString();
                                               // Drawing again may replace this very switch, so it
                                               // waits for the next turn of the event loop, when
                                               // the switch's own handler has returned. The recipe
                                               // is the timer's context, so its end cancels the
                                               // call.
                                               QTimer::singleShot(0, recipe, [recipe] {
                                                   if (recipe)
                                                       recipe->_p.onChosen();
                                               });
                                           },
                                       .compact = true});
    choice->setObjectName(QStringLiteral("recipeSize"));
    return choice;
}

void DishRecipe::redraw() {
    const QList<DishSize> all = dishSizes(*_p.link.dish);
    std::optional<DishSize> size;
    for (const DishSize& s : all)
        if (_sizeId && s.id == *_sizeId)
            size = s;
    // A chosen size the dish no longer has falls back to the first: with sizes S and M and L
    // chosen, S is shown. _sizeId itself keeps the old choice.
    if (!size && !all.isEmpty())
        size = all.first();
    std::optional<Shown> shown;
    if (size)
        shown = Shown{.size = *size, .dirty = _p.dirty(), .sizes = all.size()};
    // Two empty values are equal as well, so a dish without sizes stops here at its first redraw.
    // A value the section comes to depend on has to join Shown, or its change is passed over here.
    if (shown == _shown)
        return;
    _shown = std::move(shown);
    if (!size) {
        dish_block::replaceContent(this, nullptr);
        return;
    }
    const QString id = size->id;
    // The size's title is captured by value, because this is called again on a language change,
    // long after size is gone.
    const auto titleOf = [sizeTitle = dishSizeTitle(*size)](const Strings& s) {
        return s.menu().recipeOf(sizeTitle);
    };
    const QString title = titleOf(Strings::of(this));
    if (!size->cooked()) {
        BoundTexts& texts = boundTexts(this);
        auto* body = texts.text(themedLabel(QString(), 14, QFont::Normal, mutedInk), &MenuTexts::boughtNoRecipe);
        auto* section = new CardSection({.title = title, .trailing = sizeSwitch(), .body = body});
        section->setObjectName(QStringLiteral("recipeBlock"));
        texts.bind(section, [section, titleOf](const Strings& s) { section->setTitle(titleOf(s)); });
        // Forgotten so that the next cooked size makes a new block and does not refill the one
        // being replaced here.
        _recipe = nullptr;
        dish_block::replaceContent(this, section);
        return;
    }
    const QPointer<DishRecipe> recipe(this);
    // Stays empty unless the size is inactive and the user may edit recipes.
    std::function<QCoro::Task<void>(QString)> putOnSale;
    if (!size->active && _p.link.allows(QStringLiteral("recipe/edit")))
        putOnSale = [c = _p.link.controller, id](QString reason) -> QCoro::Task<void> {
            auto saleCall = MenuApi(*c).setVariantOnSale(id, true, reason);
            co_await std::move(saleCall);
        };
    // Unsaved edits on the card turn the main actions off. The version to open is passed on only
    // when the size shown is the one in focus.
    RecipeBlock::Params params{.controller = _p.link.controller,
                               .id = id,
                               .title = title,
                               .titleOf = titleOf,
                               .items = _p.link.data->items(),
                               .flags = _p.link.data->flagsOf(id),
                               .sizeSwitch = sizeSwitch(),
                               .mainActions = !_p.dirty(),
                               .putOnSale = putOnSale,
                               .onChanged =
                                   [recipe] {
                                       if (recipe)
                                           recipe->_p.onChanged();
                                   },
                               .onItemCreated = _p.onItemCreated,
                               .onFlagResolved =
                                   [recipe] {
                                       if (recipe)
                                           recipe->_p.link.onReload();
                                   },
                               .openVersionId = _p.focusSizeId == id ? _p.focusVersionId : std::nullopt};
    // The object name tells whose recipe the block holds. For the same size the widget stays and
    // only its params change; another size gets a block of its own, named below by the same
    // pattern.
    if (_recipe && _recipe->objectName() == QStringLiteral("recipe-") + id) {
        _recipe->setParams(params);
        return;
    }
    auto* block = new RecipeBlock(params);
    block->setObjectName(QStringLiteral("recipe-") + id);
    _recipe = block;
    dish_block::replaceContent(this, block);
}

#include "moc_dish_recipe.cpp"
