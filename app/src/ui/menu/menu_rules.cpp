#include "ui/menu/menu_rules.h"

#include "format/display_forms.h"
#include "i18n/menu_words.h"
#include "ui/menu/menu_rows.h"

#include <QJsonArray>
#include <QRegularExpression>

QString menuIdOf(const QJsonObject& record) {
    return menuValueText(record.value(u"id"));
}

QStringList menuIdsOf(const QList<QJsonObject>& records) {
    QStringList ids;
    for (const QJsonObject& record : records)
        ids.append(menuIdOf(record));
    return ids;
}

bool menuActive(const QJsonObject& record) {
    const QJsonValue active = record.value(u"active");
    return active.isBool() && active.toBool();
}

bool menuGroupInactive(const QJsonObject& group) {
    return group.value(u"active").isBool() && !group.value(u"active").toBool();
}

std::optional<QString> menuChangeOf(const QJsonObject& answer) {
    const QJsonValue changeId = answer.value(u"changeId");
    return changeId.isString() && !changeId.toString().isEmpty() ? std::optional(changeId.toString())
                                                                 : std::nullopt;
}

QString MenuRules::filterKey(MenuFilter filter) {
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

bool MenuRules::matches(const MenuView& view, const QString& text) {
    return view.search.isEmpty() || text.toLower().contains(view.search);
}

namespace {

// Whether the filter keeps the dish, its search and category already passed.
bool dishKept(const MenuView& view, const MenuData& data, const QJsonObject& dish, MenuFilter filter,
              bool active) {
    switch (filter) {
    case MenuFilter::all:
        return active;
    case MenuFilter::noPhoto: {
        const QJsonValue image = dish.value(u"imageUrl");
        return active && (image.isNull() || image.isUndefined() || image.toString().isEmpty());
    }
    case MenuFilter::noRecipe:
        return active && data.lacksRecipe(dish);
    case MenuFilter::stop: {
        const DishMark mark = dishMark(data, dish);
        return mark == DishMark::stop || mark == DishMark::autoStop;
    }
    case MenuFilter::noAddons:
        return active && view.withAddons && !view.withAddons->contains(menuIdOf(dish));
    case MenuFilter::hidden:
        return !active;
    case MenuFilter::notOnWeb:
        return active && view.scope.summary &&
               _offIn(view.scope.summaryItems.value(menuIdOf(dish)), QStringLiteral("WEB")) >= 1;
    case MenuFilter::untranslated:
        return active && MenuData::untranslated(dish);
    case MenuFilter::chef:
        return data.dishFlagged(dish);
    }
    return false;
}

bool addonKept(const MenuData& data, const QJsonObject& addon, MenuFilter filter, bool active) {
    switch (filter) {
    case MenuFilter::all:
        return active;
    case MenuFilter::stop:
        return active && data.modifierStopped(menuIdOf(addon));
    case MenuFilter::hidden:
        return !active;
    default:
        return false;
    }
}

} // namespace

bool MenuRules::dishShown(const MenuView& view, const MenuData& data, const QJsonObject& dish) {
    if (!view.search.isEmpty()) {
        bool found = matches(view, menuValueText(dish.value(u"name")));
        if (!found)
            for (const QJsonObject& size : MenuData::variantsOf(dish))
                if (matches(view, menuValueText(size.value(u"name")))) {
                    found = true;
                    break;
                }
        if (!found)
            return false;
    }
    if (view.category && menuValueText(dish.value(u"categoryId")) != *view.category)
        return false;
    return dishKept(view, data, dish, view.filter, menuActive(dish));
}

bool MenuRules::addonShown(const MenuView& view, const MenuData& data, const QJsonObject& addon) {
    if (!matches(view, menuValueText(addon.value(u"name"))))
        return false;
    return addonKept(data, addon, view.filter, menuActive(addon));
}

MenuFilterCounts MenuRules::counts(const MenuView& view, const MenuData& data) {
    // One walk for every filter: the chips above the list ask for all of them at once.
    MenuFilterCounts counts;
    for (const QJsonObject& dish : data.products()) {
        if (view.category && menuValueText(dish.value(u"categoryId")) != *view.category)
            continue;
        const bool active = menuActive(dish);
        for (MenuFilter filter : MenuFilterCounts::filters)
            if (dishKept(view, data, dish, filter, active))
                ++counts.of(filter);
    }
    for (const QJsonObject& addon : data.modifiers()) {
        const bool active = menuActive(addon);
        for (MenuFilter filter : MenuFilterCounts::filters)
            if (addonKept(data, addon, filter, active))
                ++counts.of(filter);
    }
    counts.of(MenuFilter::chef) += int(data.orphanFlags().size());
    return counts;
}

QList<QJsonObject> MenuRules::byFilter(const MenuView& view, const MenuData& data) {
    QList<QJsonObject> dishes;
    for (const QJsonObject& dish : data.products())
        if (dishShown(view, data, dish))
            dishes.append(dish);
    return dishes;
}

QList<QJsonObject> MenuRules::onScreen(const MenuView& view, const MenuData& data) {
    QList<QJsonObject> dishes = byFilter(view, data);
    if (view.narrowing())
        return dishes;
    dishes.removeIf(
        [&](const QJsonObject& dish) { return view.folded.contains(menuValueText(dish.value(u"categoryId"))); });
    return dishes;
}

bool MenuRules::looksLikeAddons(const QJsonObject& category, const QList<QJsonObject>& dishes,
                                const QSet<QString>& notAddons) {
    if (notAddons.contains(menuIdOf(category)))
        return false;
    const QRegularExpression& words = addonWords();
    if (words.match(menuValueText(category.value(u"name"))).hasMatch())
        return true;
    if (dishes.size() < 2)
        return false;
    int matches = 0;
    for (const QJsonObject& dish : dishes)
        if (words.match(menuValueText(dish.value(u"name"))).hasMatch())
            ++matches;
    return 2 * matches >= dishes.size();
}

QPair<QStringList, QList<QStringList>> MenuRules::table(const MenuView& view, const MenuData& data,
                                                        const QString& none) {
    const QStringList header{QStringLiteral("Категория"), QStringLiteral("Блюдо"), QStringLiteral("Размер"),
                             QStringLiteral("Цена")};
    QHash<QString, QList<QJsonObject>> byCategory;
    for (const QJsonObject& dish : data.products())
        if (dishShown(view, data, dish))
            byCategory[menuValueText(dish.value(u"categoryId"))].append(dish);
    QList<QStringList> rows;
    for (const QJsonObject& category : data.categories())
        for (const QJsonObject& dish : byCategory.value(menuIdOf(category)))
            for (const QJsonObject& size : MenuData::variantsOf(dish)) {
                const QJsonValue label = size.value(u"sizeLabel");
                const QJsonValue price = size.value(u"price");
                rows.append({menuValueText(category.value(u"name")), menuValueText(dish.value(u"name")),
                             label.isNull() || label.isUndefined() ? QString() : menuValueText(label),
                             price.isNull() || price.isUndefined() ? none : tengeWhole(menuValueText(price))});
            }
    return {header, rows};
}
