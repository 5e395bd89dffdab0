#include "ui/menu/menu_data.h"

#include "i18n/menu.h"
#include "state/addon_record.h"
#include "state/inventory_item_record.h"
#include "state/menu_stop_record.h"
#include "state/recipe_records.h"
#include "ui/menu/menu_rows.h"

#include <QJsonArray>
#include <QSet>

#include <algorithm>

namespace {

const QString kItemPrefix = QStringLiteral("item:");

QString idOf(const QJsonObject& record) {
    return record.value(u"id").toString();
}

bool isTrue(const QJsonValue& value) {
    return value.isBool() && value.toBool();
}

bool absent(const QJsonValue& value) {
    return value.isNull() || value.isUndefined();
}

QHash<QString, qsizetype> indexById(const QList<QJsonObject>& records) {
    QHash<QString, qsizetype> index;
    index.reserve(records.size());
    for (qsizetype i = 0; i < records.size(); ++i)
        index.insert(idOf(records[i]), i); // a later duplicate wins, as a map of ids would
    return index;
}

std::optional<QJsonObject> lookUp(const QList<QJsonObject>& records, const QHash<QString, qsizetype>& index,
                                  const QString& id) {
    const auto found = index.constFind(id);
    if (found == index.constEnd())
        return std::nullopt;
    return records[*found];
}

} // namespace

struct MenuData::State {
    Fields f;
    QHash<QString, qsizetype> categoryAt, productAt, groupAt, modifierAt, itemAt;
    // Recipes with an active version, by the size or the stock item they belong to.
    QSet<QString> recipeVariants, recipeItems;
    // Positions of manual stop records by size id.
    QHash<QString, QList<qsizetype>> stopsAt;
    QSet<QString> stoppedModifiers;
    QHash<QString, QList<qsizetype>> flagsByVariant, flagsByItem;
    // The chef flags read, in f.flags order.
    QList<RecipeReviewFlag> flagRecords;
    QHash<QString, QList<qsizetype>> modifiersByGroup, everyByGroup;
    // Every add-on as loaded; f.modifiers keeps those of kind "ADD".
    QList<QJsonObject> everyModifier;
    // Positions of the semi-finished items in f.items.
    QList<qsizetype> semiAt;

    explicit State(Fields fields) : f(std::move(fields)) {
        QList<QJsonObject> adds;
        for (const QJsonObject& json : std::as_const(f.modifiers)) {
            const Addon addon = Addon::fromJson(json);
            everyByGroup[addon.groupId.value_or(QString())].append(everyModifier.size());
            everyModifier.append(json);
            if (addon.kind != u"ADD")
                continue;
            modifiersByGroup[addon.groupId.value_or(QString())].append(adds.size());
            adds.append(json);
        }
        f.modifiers = std::move(adds);
        categoryAt = indexById(f.categories);
        productAt = indexById(f.products);
        groupAt = indexById(f.groups);
        modifierAt = indexById(everyModifier);
        itemAt = indexById(f.items);
        for (qsizetype i = 0; i < f.items.size(); ++i)
            if (InventoryItem::fromJson(f.items[i]).type == u"SEMI_FINISHED")
                semiAt.append(i);
        if (f.recipes) {
            for (const QJsonObject& json : std::as_const(*f.recipes)) {
                const Recipe recipe = Recipe::fromJson(json);
                if (!recipe.hasActiveVersion)
                    continue;
                if (recipe.productVariantId)
                    recipeVariants.insert(*recipe.productVariantId);
                if (recipe.outputItemId)
                    recipeItems.insert(*recipe.outputItemId);
            }
        }
        for (qsizetype i = 0; i < f.variantStops.size(); ++i) {
            const MenuStop stop = MenuStop::fromJson(f.variantStops[i]);
            if (stop.manual())
                stopsAt[stop.productVariantId.value_or(QString())].append(i);
        }
        for (const QJsonObject& json : std::as_const(f.modifierStops)) {
            const MenuStop stop = MenuStop::fromJson(json);
            if (stop.manual())
                stoppedModifiers.insert(stop.modifierId.value_or(QString()));
        }
        flagRecords.reserve(f.flags.size());
        for (qsizetype i = 0; i < f.flags.size(); ++i) {
            const RecipeReviewFlag flag = RecipeReviewFlag::fromJson(f.flags[i]);
            if (flag.productVariantId)
                flagsByVariant[*flag.productVariantId].append(i);
            if (flag.outputItemId)
                flagsByItem[*flag.outputItemId].append(i);
            flagRecords.append(flag);
        }
    }

    bool hasRecipe(const QString& sizeId) const {
        if (sizeId.startsWith(kItemPrefix))
            return recipeItems.contains(sizeId.mid(kItemPrefix.size()));
        return recipeVariants.contains(sizeId);
    }

    QList<QJsonObject> pick(const QList<QJsonObject>& records, const QList<qsizetype>& at) const {
        QList<QJsonObject> out;
        out.reserve(at.size());
        for (const qsizetype i : at)
            out.append(records[i]);
        return out;
    }
};

MenuData::MenuData() : MenuData(Fields{}) {}

const QList<QJsonObject>& MenuData::categories() const {
    return _s->f.categories;
}
const QList<QJsonObject>& MenuData::products() const {
    return _s->f.products;
}
const QList<QJsonObject>& MenuData::stations() const {
    return _s->f.stations;
}
const QList<QJsonObject>& MenuData::groups() const {
    return _s->f.groups;
}
const QList<QJsonObject>& MenuData::modifiers() const {
    return _s->f.modifiers;
}
const QList<QJsonObject>& MenuData::items() const {
    return _s->f.items;
}
const std::optional<QList<QJsonObject>>& MenuData::recipes() const {
    return _s->f.recipes;
}
const QHash<QString, QJsonObject>& MenuData::availability() const {
    return _s->f.availability;
}
const QList<QJsonObject>& MenuData::variantStops() const {
    return _s->f.variantStops;
}
const QList<QJsonObject>& MenuData::modifierStops() const {
    return _s->f.modifierStops;
}
const QList<QJsonObject>& MenuData::flags() const {
    return _s->f.flags;
}

MenuData::MenuData(Fields fields) : _s(std::make_shared<const State>(std::move(fields))) {}

QHash<QString, QJsonObject> MenuData::availabilityOf(const QJsonObject& branchMenu) {
    return menuAvailabilityOf(branchMenu);
}

QList<QJsonObject> MenuData::variantsOf(const QJsonObject& product) {
    QList<QJsonObject> sizes;
    for (const QJsonValue& size : product.value(u"variants").toArray())
        sizes.append(size.toObject());
    return sizes;
}

QList<QJsonObject> MenuData::flagsOf(const QString& target) const {
    if (target.startsWith(kItemPrefix))
        return _s->pick(_s->f.flags, _s->flagsByItem.value(target.mid(kItemPrefix.size())));
    return _s->pick(_s->f.flags, _s->flagsByVariant.value(target));
}

bool MenuData::dishFlagged(const QJsonObject& product) const {
    const QList<QJsonObject> sizes = variantsOf(product);
    return std::any_of(sizes.begin(), sizes.end(),
                       [this](const QJsonObject& size) { return _s->flagsByVariant.contains(idOf(size)); });
}

bool MenuData::untranslated(const QJsonObject& record) {
    if (absent(record.value(u"nameKk")))
        return true;
    const QJsonValue description = record.value(u"description");
    return description.isString() && !description.toString().isEmpty() &&
           absent(record.value(u"descriptionKk"));
}

QList<QJsonObject> MenuData::sizesWithoutRecipe(const QJsonObject& product) const {
    QList<QJsonObject> gaps;
    if (!_s->f.recipes)
        return gaps;
    for (const QJsonObject& size : variantsOf(product)) {
        if (!isTrue(size.value(u"productionRequired")))
            continue;
        const auto row = _s->f.availability.constFind(idOf(size));
        if (row != _s->f.availability.constEnd() && row->value(u"availability").toString() == u"INACTIVE")
            continue;
        if (!_s->hasRecipe(idOf(size)))
            gaps.append(size);
    }
    return gaps;
}

bool MenuData::lacksRecipe(const QJsonObject& product) const {
    return !sizesWithoutRecipe(product).isEmpty();
}

std::optional<QJsonObject> MenuData::autoStopped(const QJsonObject& product) const {
    for (const QJsonObject& size : variantsOf(product)) {
        const auto row = _s->f.availability.constFind(idOf(size));
        if (row != _s->f.availability.constEnd() && row->value(u"availability").toString() != u"ACTIVE")
            return *row;
    }
    return std::nullopt;
}

QList<QJsonObject> MenuData::manualStops(const QJsonObject& product) const {
    QList<qsizetype> at;
    for (const QJsonObject& size : variantsOf(product))
        at += _s->stopsAt.value(idOf(size));
    // In the order of the stop records, each once even when a size is listed twice.
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    return _s->pick(_s->f.variantStops, at);
}

bool MenuData::stoppedByHand(const QJsonObject& product) const {
    const QList<QJsonObject> sizes = variantsOf(product);
    return std::any_of(sizes.begin(), sizes.end(),
                       [this](const QJsonObject& size) { return _s->stopsAt.contains(idOf(size)); });
}

bool MenuData::modifierStopped(const QString& modifierId) const {
    return _s->stoppedModifiers.contains(modifierId);
}

QList<QJsonObject> MenuData::modifiersOf(const QString& groupId) const {
    return _s->pick(_s->f.modifiers, _s->modifiersByGroup.value(groupId));
}

QList<QJsonObject> MenuData::groupModifiers(const QString& groupId) const {
    return _s->pick(_s->everyModifier, _s->everyByGroup.value(groupId));
}

QList<QPair<QString, QList<QJsonObject>>> MenuData::orphanFlags() const {
    QSet<QString> sizeIds;
    QList<QPair<QString, QList<QJsonObject>>> groups;
    // The chips ask on every count; without flags there is no size to gather.
    if (_s->f.flags.isEmpty())
        return groups;
    for (const QJsonObject& product : _s->f.products)
        for (const QJsonObject& size : variantsOf(product))
            sizeIds.insert(idOf(size));
    QHash<QString, qsizetype> groupAt;
    for (qsizetype i = 0; i < _s->f.flags.size(); ++i) {
        const RecipeReviewFlag& flag = _s->flagRecords[i];
        if (!flag.outputItemId && sizeIds.contains(flag.productVariantId.value_or(QString())))
            continue;
        auto found = groupAt.constFind(flag.targetName);
        if (found == groupAt.constEnd()) {
            found = groupAt.insert(flag.targetName, groups.size());
            groups.append({flag.targetName, {}});
        }
        groups[*found].second.append(_s->f.flags[i]);
    }
    return groups;
}

std::optional<QJsonObject> MenuData::item(const QString& id) const {
    return lookUp(_s->f.items, _s->itemAt, id);
}

QList<QJsonObject> MenuData::semis() const {
    return _s->pick(_s->f.items, _s->semiAt);
}

std::optional<QJsonObject> MenuData::category(const QString& id) const {
    return lookUp(_s->f.categories, _s->categoryAt, id);
}
std::optional<QJsonObject> MenuData::product(const QString& id) const {
    return lookUp(_s->f.products, _s->productAt, id);
}
std::optional<QJsonObject> MenuData::group(const QString& id) const {
    return lookUp(_s->f.groups, _s->groupAt, id);
}
std::optional<QJsonObject> MenuData::modifier(const QString& id) const {
    return lookUp(_s->everyModifier, _s->modifierAt, id);
}

MenuData MenuData::withItem(const QJsonObject& item) const {
    Fields fields = _s->f;
    fields.modifiers = _s->everyModifier;
    fields.items.append(item);
    return MenuData(std::move(fields));
}

DishMark dishMark(const MenuData& data, const QJsonObject& product) {
    if (!isTrue(product.value(u"active")))
        return DishMark::hidden;
    const QList<QJsonObject> sizes = MenuData::variantsOf(product);
    if (sizes.isEmpty())
        return DishMark::noSizes;
    if (data.stoppedByHand(product))
        return DishMark::stop;
    if (data.lacksRecipe(product))
        return DishMark::noRecipe;
    if (std::none_of(sizes.begin(), sizes.end(),
                     [](const QJsonObject& s) { return isTrue(s.value(u"active")); }))
        return DishMark::notSelling;
    if (data.autoStopped(product))
        return DishMark::autoStop;
    if (std::any_of(sizes.begin(), sizes.end(),
                    [](const QJsonObject& s) { return isTrue(s.value(u"stationMissing")); }))
        return DishMark::noStation;
    if (MenuData::untranslated(product))
        return DishMark::untranslated;
    return DishMark::onSale;
}

QString dishMarkText(DishMark mark, const MenuTexts& texts, const MenuData& data,
                     const QJsonObject& product) {
    switch (mark) {
    case DishMark::hidden:
        return texts.statusHidden();
    case DishMark::stop:
        return texts.markStop();
    case DishMark::autoStop: {
        const QJsonObject row = data.autoStopped(product).value_or(QJsonObject());
        return autoStopLabel(
            QJsonObject{{QStringLiteral("availableFrom"), row.value(u"productAvailableFrom")}}, row, texts);
    }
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

std::optional<QString> recipeGapNote(const MenuData& data, const QJsonObject& product,
                                     const MenuTexts& texts) {
    QStringList labels;
    for (const QJsonObject& size : data.sizesWithoutRecipe(product)) {
        const QJsonValue label = size.value(u"sizeLabel");
        if (label.isString())
            labels.append(label.toString().replace(u' ', QChar(0x00A0)));
    }
    if (labels.isEmpty())
        return std::nullopt;
    return texts.withoutRecipe(labels);
}

QString autoStopLabel(const QJsonObject& productAvailability, const QJsonObject& row,
                      const MenuTexts& texts) {
    const bool byModifiers = isTrue(row.value(u"stoppedByModifiers"));
    if (!byModifiers && !absent(row.value(u"stopReason")))
        return texts.noProduct();
    if (!byModifiers && !absent(productAvailability.value(u"availableFrom")))
        return texts.outOfSchedule();
    return texts.notSelling();
}
