#include "ui/menu/menu_data.h"

#include "i18n/menu/menu_texts.h"
#include "state/menu/addon_records.h"
#include "state/menu/menu_stop_records.h"
#include "state/menu/recipe_records.h"
#include "state/stock/inventory_item_records.h"
#include "ui/menu/menu_rows.h"

#include <QSet>

#include <algorithm>

namespace {

const QString kItemPrefix = QStringLiteral("item:");

template <typename Record> QHash<QString, qsizetype> indexById(const QList<Record>& records) {
    QHash<QString, qsizetype> index;
    index.reserve(records.size());
    for (qsizetype i = 0; i < records.size(); ++i)
        index.insert(records[i].id, i); // a later duplicate wins, as a map of ids would
    return index;
}

template <typename Record>
std::optional<Record> lookUp(const QList<Record>& records, const QHash<QString, qsizetype>& index,
                             const QString& id) {
    const auto found = index.constFind(id);
    if (found == index.constEnd())
        return std::nullopt;
    return records[*found];
}

} // namespace

struct MenuData::State {
    MenuCatalogue f;
    QHash<QString, qsizetype> categoryAt, productAt, groupAt, modifierAt, itemAt;
    // Recipes with an active version, by the size or the stock item they belong to.
    QSet<QString> recipeVariants, recipeItems;
    // Positions of manual stop records by size id.
    QHash<QString, QList<qsizetype>> stopsAt;
    QSet<QString> stoppedModifiers;
    QHash<QString, QList<qsizetype>> flagsByVariant, flagsByItem;
    QHash<QString, QList<qsizetype>> modifiersByGroup, everyByGroup;
    // The stock items as the menu's cards name and offer them, in f.items' order.
    QList<MenuStockItem> stockItems;
    // The semi-finished items, in f.items' order.
    QList<InventoryItem> semis;
    // The add-ons of kind "ADD" (f.modifiers keeps every kind), and the branch's rows.
    QList<Addon> adds;
    QHash<QString, MenuAvailability> rows;

    explicit State(MenuCatalogue catalogue) : f(std::move(catalogue)) {
        for (qsizetype i = 0; i < f.modifiers.size(); ++i) {
            const Addon& addon = f.modifiers[i];
            everyByGroup[addon.groupId.value_or(QString())].append(i);
            if (addon.kind != u"ADD")
                continue;
            modifiersByGroup[addon.groupId.value_or(QString())].append(adds.size());
            adds.append(addon);
        }
        stockItems.reserve(f.items.size());
        for (const InventoryItem& item : std::as_const(f.items))
            stockItems.append(MenuStockItem::of(item));
        categoryAt = indexById(f.categories);
        productAt = indexById(f.products);
        groupAt = indexById(f.groups);
        modifierAt = indexById(f.modifiers);
        itemAt = indexById(f.items);
        rows.reserve(f.availability.size());
        for (auto it = f.availability.constBegin(); it != f.availability.constEnd(); ++it)
            rows.insert(it.key(), it->stop);
        for (qsizetype i = 0; i < f.items.size(); ++i)
            if (f.items[i].type == u"SEMI_FINISHED")
                semis.append(f.items[i]);
        if (f.recipes) {
            for (const Recipe& recipe : std::as_const(*f.recipes)) {
                if (!recipe.hasActiveVersion)
                    continue;
                if (recipe.productVariantId)
                    recipeVariants.insert(*recipe.productVariantId);
                if (recipe.outputItemId)
                    recipeItems.insert(*recipe.outputItemId);
            }
        }
        for (qsizetype i = 0; i < f.variantStops.size(); ++i) {
            const MenuStop& stop = f.variantStops[i];
            if (stop.byHand())
                stopsAt[stop.productVariantId].append(i);
        }
        for (const MenuStop& stop : std::as_const(f.modifierStops)) {
            if (stop.byHand())
                stoppedModifiers.insert(stop.modifierId);
        }
        for (qsizetype i = 0; i < f.flags.size(); ++i) {
            const RecipeReviewFlag& flag = f.flags[i];
            if (flag.productVariantId)
                flagsByVariant[*flag.productVariantId].append(i);
            if (flag.outputItemId)
                flagsByItem[*flag.outputItemId].append(i);
        }
    }

    QList<DishSize> withoutRecipe(const Dish& dish) const {
        QList<DishSize> gaps;
        if (!f.recipes)
            return gaps;
        for (const DishSize& size : dish.sizes) {
            if (!size.cooked())
                continue;
            const auto row = rows.constFind(size.id);
            if (row != rows.constEnd() && row->availability == u"INACTIVE")
                continue;
            if (!hasRecipe(size.id))
                gaps.append(size);
        }
        return gaps;
    }

    const MenuAvailability* autoStop(const Dish& dish) const {
        for (const DishSize& size : dish.sizes) {
            const auto row = rows.constFind(size.id);
            if (row != rows.constEnd() && !row->sells())
                return &*row;
        }
        return nullptr;
    }

    bool stoppedByHand(const Dish& dish) const {
        return std::any_of(dish.sizes.begin(), dish.sizes.end(),
                           [this](const DishSize& size) { return stopsAt.contains(size.id); });
    }

    bool hasRecipe(const QString& sizeId) const {
        if (sizeId.startsWith(kItemPrefix))
            return recipeItems.contains(sizeId.mid(kItemPrefix.size()));
        return recipeVariants.contains(sizeId);
    }

    template <typename Record>
    QList<Record> pick(const QList<Record>& records, const QList<qsizetype>& at) const {
        QList<Record> out;
        out.reserve(at.size());
        for (const qsizetype i : at)
            out.append(records[i]);
        return out;
    }
};

MenuData::MenuData() : MenuData(MenuCatalogue{}) {}

const QList<MenuCategory>& MenuData::categories() const {
    return _s->f.categories;
}
const QList<Dish>& MenuData::dishes() const {
    return _s->f.products;
}
const QList<KitchenStation>& MenuData::stations() const {
    return _s->f.stations;
}
const QList<AddonGroup>& MenuData::groups() const {
    return _s->f.groups;
}
const QList<InventoryItem>& MenuData::items() const {
    return _s->f.items;
}
const std::optional<QList<Recipe>>& MenuData::recipes() const {
    return _s->f.recipes;
}
const QHash<QString, BranchMenuSize>& MenuData::availability() const {
    return _s->f.availability;
}
const QList<MenuStop>& MenuData::variantStops() const {
    return _s->f.variantStops;
}
const QList<MenuStop>& MenuData::modifierStops() const {
    return _s->f.modifierStops;
}
const QList<RecipeReviewFlag>& MenuData::flags() const {
    return _s->f.flags;
}

MenuData::MenuData(MenuCatalogue catalogue) : _s(std::make_shared<const State>(std::move(catalogue))) {}

bool MenuData::sameRecords(const MenuData& other) const {
    if (sameAs(other))
        return true;
    const MenuCatalogue& a = _s->f;
    const MenuCatalogue& b = other._s->f;
    const auto sameSizes = [](const QHash<QString, BranchMenuSize>& x, const QHash<QString, BranchMenuSize>& y) {
        if (x.size() != y.size())
            return false;
        for (auto it = x.cbegin(); it != x.cend(); ++it) {
            const auto there = y.constFind(it.key());
            if (there == y.cend())
                return false;
            const BranchMenuSize& one = *it;
            const BranchMenuSize& two = *there;
            if (one.category != two.category || one.name != two.name || one.sizeLabel != two.sizeLabel ||
                one.sale != two.sale || one.stop != two.stop)
                return false;
        }
        return true;
    };
    return a.categories == b.categories && a.products == b.products && a.stations == b.stations &&
           a.groups == b.groups && a.modifiers == b.modifiers && a.items == b.items && a.recipes == b.recipes &&
           sameSizes(a.availability, b.availability) && a.variantStops == b.variantStops &&
           a.modifierStops == b.modifierStops && a.flags == b.flags;
}

const QList<Addon>& MenuData::addons() const {
    return _s->adds;
}

QList<Addon> MenuData::addonsOf(const QString& groupId) const {
    return _s->pick(_s->adds, _s->modifiersByGroup.value(groupId));
}

QList<InventoryItem> MenuData::semis() const {
    return _s->semis;
}

QList<RecipeReviewFlag> MenuData::flagsOf(const QString& target) const {
    if (target.startsWith(kItemPrefix))
        return _s->pick(_s->f.flags, _s->flagsByItem.value(target.mid(kItemPrefix.size())));
    return _s->pick(_s->f.flags, _s->flagsByVariant.value(target));
}

bool MenuData::dishFlagged(const Dish& dish) const {
    return std::any_of(dish.sizes.begin(), dish.sizes.end(),
                       [this](const DishSize& size) { return _s->flagsByVariant.contains(size.id); });
}

QList<DishSize> MenuData::sizesWithoutRecipe(const Dish& dish) const {
    return _s->withoutRecipe(dish);
}

bool MenuData::lacksRecipe(const Dish& dish) const {
    return !_s->withoutRecipe(dish).isEmpty();
}

std::optional<MenuAvailability> MenuData::autoStopOf(const Dish& dish) const {
    if (const MenuAvailability* row = _s->autoStop(dish))
        return *row;
    return std::nullopt;
}

QList<MenuStop> MenuData::manualStops(const Dish& dish) const {
    QList<qsizetype> at;
    for (const DishSize& size : dish.sizes)
        at += _s->stopsAt.value(size.id);
    // In the order of the stop records, each once even when a size is listed twice.
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    return _s->pick(_s->f.variantStops, at);
}

bool MenuData::modifierStopped(const QString& modifierId) const {
    return _s->stoppedModifiers.contains(modifierId);
}

QList<Addon> MenuData::groupModifiers(const QString& groupId) const {
    return _s->pick(_s->f.modifiers, _s->everyByGroup.value(groupId));
}

QList<QPair<QString, QList<qsizetype>>> MenuData::orphanFlagsAt() const {
    QSet<QString> sizeIds;
    QList<QPair<QString, QList<qsizetype>>> groups;
    // The chips ask on every count; without flags there is no size to gather.
    if (_s->f.flags.isEmpty())
        return groups;
    for (const Dish& dish : _s->f.products)
        for (const DishSize& size : dish.sizes)
            sizeIds.insert(size.id);
    QHash<QString, qsizetype> groupAt;
    for (qsizetype i = 0; i < _s->f.flags.size(); ++i) {
        const RecipeReviewFlag& flag = _s->f.flags[i];
        if (!flag.outputItemId && sizeIds.contains(flag.productVariantId.value_or(QString())))
            continue;
        auto found = groupAt.constFind(flag.targetName);
        if (found == groupAt.constEnd()) {
            found = groupAt.insert(flag.targetName, groups.size());
            groups.append({flag.targetName, {}});
        }
        groups[*found].second.append(i);
    }
    return groups;
}

QList<QPair<QString, QList<RecipeReviewFlag>>> MenuData::orphanFlags() const {
    QList<QPair<QString, QList<RecipeReviewFlag>>> groups;
    for (const auto& [name, at] : orphanFlagsAt())
        groups.append({name, _s->pick(_s->f.flags, at)});
    return groups;
}

const QList<MenuStockItem>& MenuData::stockItems() const {
    return _s->stockItems;
}

std::optional<MenuStockItem> MenuData::stockItem(const QString& id) const {
    const auto found = _s->itemAt.constFind(id);
    return found == _s->itemAt.constEnd() ? std::nullopt : std::optional(_s->stockItems[*found]);
}

std::optional<InventoryItem> MenuData::item(const QString& id) const {
    return lookUp(_s->f.items, _s->itemAt, id);
}

std::optional<MenuCategory> MenuData::category(const QString& id) const {
    return lookUp(_s->f.categories, _s->categoryAt, id);
}
std::optional<Dish> MenuData::product(const QString& id) const {
    return lookUp(_s->f.products, _s->productAt, id);
}
std::optional<AddonGroup> MenuData::group(const QString& id) const {
    return lookUp(_s->f.groups, _s->groupAt, id);
}
std::optional<Addon> MenuData::modifier(const QString& id) const {
    return lookUp(_s->f.modifiers, _s->modifierAt, id);
}

DishMark MenuData::markOf(const Dish& dish) const {
    if (!dish.active)
        return DishMark::hidden;
    if (dish.sizes.isEmpty())
        return DishMark::noSizes;
    if (_s->stoppedByHand(dish))
        return DishMark::stop;
    if (!_s->withoutRecipe(dish).isEmpty())
        return DishMark::noRecipe;
    if (std::none_of(dish.sizes.begin(), dish.sizes.end(), [](const DishSize& s) { return s.active; }))
        return DishMark::notSelling;
    if (_s->autoStop(dish))
        return DishMark::autoStop;
    if (std::any_of(dish.sizes.begin(), dish.sizes.end(), [](const DishSize& s) { return s.stationMissing; }))
        return DishMark::noStation;
    if (dish.untranslated)
        return DishMark::untranslated;
    return DishMark::onSale;
}

MenuData MenuData::withItem(const InventoryItem& item) const {
    MenuCatalogue catalogue = _s->f;
    catalogue.items.append(item);
    return MenuData(std::move(catalogue));
}

DishMark dishMark(const MenuData& data, const Dish& dish) {
    return data.markOf(dish);
}

QString dishMarkText(DishMark mark, const MenuTexts& texts, const MenuData& data, const Dish& dish) {
    switch (mark) {
    case DishMark::hidden:
        return texts.statusHidden();
    case DishMark::stop:
        return texts.markStop();
    case DishMark::autoStop:
        return autoStopLabel(data.autoStopOf(dish).value_or(MenuAvailability()), texts);
    case DishMark::noRecipe:
        return texts.markNoRecipe();
    case DishMark::noSizes:
        return texts.markNoSizes();
    case DishMark::notSelling:
        return texts.notSelling();
    case DishMark::noStation:
        return texts.markNoStation();
    case DishMark::untranslated:
        return texts.markUntranslated();
    case DishMark::onSale:
        break;
    }
    return texts.onSale();
}

std::optional<QString> recipeGapNote(const MenuData& data, const Dish& dish, const MenuTexts& texts) {
    QStringList labels;
    for (DishSize size : data.sizesWithoutRecipe(dish))
        if (QString& label = size.sizeLabel; !label.isEmpty())
            labels.append(label.replace(u' ', QChar(0x00A0)));
    if (labels.isEmpty())
        return std::nullopt;
    return texts.withoutRecipe(labels);
}

QString autoStopLabel(const MenuAvailability& row, const MenuTexts& texts) {
    if (!row.stoppedByModifiers && row.stopReason)
        return texts.noProduct();
    if (!row.stoppedByModifiers && row.availableFrom)
        return texts.outOfSchedule();
    return texts.notSelling();
}
