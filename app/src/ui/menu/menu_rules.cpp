/*
 * Decides which dishes and add-ons a view keeps, counts what each filter would keep, guesses
 * add-on categories by their names and builds the rows of the printed table. Every dish list goes
 * through dishShown, which tests the search, then the category, and hands the filter to dishKept.
 * The counts call dishKept directly and so pass over the search. No state is held between calls: a
 * result depends on the view and the data passed in.
 */
#include "ui/menu/menu_rules.h"

#include "format/display_forms.h"
#include "i18n/menu/menu_words_texts.h"
#include "ui/menu/menu_rows.h"

#include <QRegularExpression>

#include <algorithm>

QString MenuRules::filterKey(MenuFilter filter) {
    // No default label, so a compiler that checks enum switches can name a filter left out here;
    // the empty return is for a value outside the enum.
    switch (filter) {
    case MenuFilter::all:
        return QStringLiteral("all");
    case MenuFilter::noPhoto:
        return QStringLiteral("noPhoto");
    case MenuFilter::noRecipe:
        return QStringLiteral("noRecipe");
    case MenuFilter::stop:
        return QStringLiteral("stop");
    case MenuFilter::noAddons:
        return QStringLiteral("noAddons");
    case MenuFilter::hidden:
        return QStringLiteral("hidden");
    case MenuFilter::notOnWeb:
        return QStringLiteral("notOnWeb");
    case MenuFilter::untranslated:
        return QStringLiteral("untranslated");
    case MenuFilter::chef:
        return QStringLiteral("chef");
    }
    return {};
}

// Lowers only the text: view.search must already be in lower case, or a capital in it would never
// match. An empty search matches everything.
bool MenuRules::matches(const MenuView& view, const QString& text) {
    return view.search.isEmpty() || text.toLower().contains(view.search);
}

namespace {

// A dish without a category gets the empty key, so grouping, the category test and the folded set
// treat such dishes as one group.
QString categoryOf(const Dish& dish) {
    return dish.categoryId.value_or(QString());
}

// Whether the filter keeps the dish, its search and category already passed.
bool dishKept(const MenuView& view, const MenuData& data, const Dish& dish, MenuFilter filter) {
    const bool active = dish.active;
    switch (filter) {
    case MenuFilter::all:
        return active;
    case MenuFilter::noPhoto:
        return active && dish.imageUrl.isEmpty();
    case MenuFilter::noRecipe:
        return active && data.lacksRecipe(dish);
    // stop and chef do not test the active flag here, unlike the other cases.
    case MenuFilter::stop: {
        const DishMark mark = dishMark(data, dish);
        return mark == DishMark::stop || mark == DishMark::autoStop;
    }
    // While withAddons is unset, no dish is kept, rather than every active one.
    case MenuFilter::noAddons:
        return active && view.withAddons && !view.withAddons->contains(dish.id);
    case MenuFilter::hidden:
        return !active;
    // One branch with WEB off is enough: off in 1 of 5 branches keeps the dish.
    case MenuFilter::notOnWeb:
        return active && view.scope.summary &&
               _offIn(view.scope.summaryItems.value(dish.id), QStringLiteral("WEB")) >= 1;
    case MenuFilter::untranslated:
        return active && dish.untranslated;
    case MenuFilter::chef:
        return data.dishFlagged(dish);
    }
    return false;
}

// An add-on can pass only all, stop and hidden, so it adds 0 to the counts of the other filters.
bool addonKept(const MenuData& data, const Addon& addon, MenuFilter filter) {
    switch (filter) {
    case MenuFilter::all:
        return addon.active;
    case MenuFilter::stop:
        return addon.active && data.modifierStopped(addon.id);
    case MenuFilter::hidden:
        return !addon.active;
    default:
        return false;
    }
}

QList<Dish> shownDishes(const MenuView& view, const MenuData& data) {
    QList<Dish> dishes;
    for (const Dish& dish : data.dishes())
        if (MenuRules::dishShown(view, data, dish))
            dishes.append(dish);
    return dishes;
}

} // namespace

bool MenuRules::dishShown(const MenuView& view, const MenuData& data, const Dish& dish) {
    if (!view.search.isEmpty()) {
        const bool found = matches(view, dish.name) ||
                           std::any_of(dish.sizes.begin(), dish.sizes.end(),
                                       [&view](const DishSize& size) { return matches(view, size.name); });
        if (!found)
            return false;
    }
    if (view.category && categoryOf(dish) != *view.category)
        return false;
    return dishKept(view, data, dish, view.filter);
}

bool MenuRules::addonShown(const MenuView& view, const MenuData& data, const Addon& addon) {
    if (!matches(view, addon.name))
        return false;
    return addonKept(data, addon, view.filter);
}

MenuFilterCounts MenuRules::counts(const MenuView& view, const MenuData& data) {
    // One walk for every filter: the chips above the list ask for all of them at once.
    MenuFilterCounts counts;
    for (const Dish& dish : data.dishes()) {
        if (view.category && categoryOf(dish) != *view.category)
            continue;
        for (MenuFilter filter : MenuFilterCounts::filters)
            if (dishKept(view, data, dish, filter))
                ++counts.of(filter);
    }
    for (const Addon& addon : data.addons())
        for (MenuFilter filter : MenuFilterCounts::filters)
            if (addonKept(data, addon, filter))
                ++counts.of(filter);
    // The orphan flags are counted on top of the flagged dishes, whatever category is chosen.
    counts.of(MenuFilter::chef) += int(data.orphanFlags().size());
    return counts;
}

QList<Dish> MenuRules::byFilter(const MenuView& view, const MenuData& data) {
    return shownDishes(view, data);
}

QList<Dish> MenuRules::onScreen(const MenuView& view, const MenuData& data) {
    QList<Dish> dishes = shownDishes(view, data);
    // A search or a filter opens the folded categories, so a match is not hidden in one; a chosen
    // category alone does not, as narrowing() leaves it out.
    if (!view.narrowing())
        dishes.removeIf([&](const Dish& dish) { return view.folded.contains(categoryOf(dish)); });
    return dishes;
}

QHash<QString, QList<Dish>> MenuRules::byCategory(const MenuView& view, const MenuData& data) {
    QHash<QString, QList<Dish>> byCategory;
    for (const Dish& dish : data.dishes())
        if (dishShown(view, data, dish))
            byCategory[categoryOf(dish)].append(dish);
    return byCategory;
}

bool MenuRules::looksLikeAddons(const MenuCategory& category, const QList<Dish>& dishes,
                                const QSet<QString>& notAddons) {
    if (notAddons.contains(category.id))
        return false;
    const QRegularExpression& words = addonWords();
    if (words.match(category.name).hasMatch())
        return true;
    if (dishes.size() < 2)
        return false;
    int matches = 0;
    for (const Dish& dish : dishes)
        if (words.match(dish.name).hasMatch())
            ++matches;
    // Half is enough, and doubling avoids a rounded division: 1 match in 2 dishes gives 2 >= 2,
    // yes; 1 in 3 gives 2 >= 3, no.
    return 2 * matches >= dishes.size();
}

QPair<QStringList, QList<QStringList>> MenuRules::table(const MenuView& view, const MenuData& data,
                                                        const QString& none) {
    const QStringList header{QStringLiteral("Категория"), QStringLiteral("Блюдо"), QStringLiteral("Размер"),
                             QStringLiteral("Цена")};
    const QHash<QString, QList<Dish>> shown = byCategory(view, data);
    QList<QStringList> rows;
    // Walks the categories for their order, since the hash has none. A dish gives one row per
    // size, and one without sizes gives none.
    for (const MenuCategory& category : data.categories())
        for (const Dish& dish : shown.value(category.id))
            for (const DishSize& size : dish.sizes)
                rows.append(
                    {category.name, dish.name, size.sizeLabel, size.price ? tengeWholeOrAsIs(*size.price) : none});
    return {header, rows};
}
