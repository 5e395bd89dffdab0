/*
 * Loads the menu page's data through a chain of awaited API calls and gathers it into one
 * MenuSnapshot, building lookups by id on the way. loadSnapshot runs the chain and ends it with
 * loadScope, which MenuApi::scopeSnapshot() also runs by itself. A failure in the first three
 * calls ends the load, while the later lists fall back to empty or none. The parsers turn a branch
 * menu's nested JSON into flat sizes, and MenuScopeSnapshot::of indexes the summary and the
 * prices.
 */
#include "state/menu/menu_snapshot.h"

#include "api/api_exception.h"
#include "state/menu/menu_api.h"
#include "state/menu/menu_fields.h"
#include "state/menu/recipe_api.h"
#include "state/settings/import_api.h"
#include "state/stock/production_api.h"
#include "state/stock/stock_api.h"

#include <QJsonArray>

namespace {

// A missing or non-list value throws, but an item that is not an object stays in the list as an
// empty object. In BranchMenu::fromJson such a category or dish then throws one level down, having
// no list of its own, while such a size is read as an empty one.
QList<QJsonObject> objectsOf(const QJsonValue& value, const char* what) {
    if (!value.isArray())
        throw FormatException(QStringLiteral("the branch menu has no list of ") + QLatin1String(what));
    QList<QJsonObject> list;
    for (const QJsonValue& item : value.toArray())
        list.append(item.toObject());
    return list;
}

// The entries by their key; the first entry of a key counts.
template <typename Record, typename Key> QHash<QString, Record> firstBy(const QList<Record>& items, Key key) {
    QHash<QString, Record> entries;
    for (const Record& entry : items) {
        const QString& id = entry.*key;
        // The check is needed because QHash::insert would replace the value, and the last entry of
        // a key would win.
        if (!entries.contains(id))
            entries.insert(id, entry);
    }
    return entries;
}

// A list the page does without: its failure leaves it empty.
template <typename T> QCoro::Task<QList<T>> orEmpty(QCoro::Task<QList<T>> task) {
    // A failed call throws at the co_await, so the await has to stay inside the try.
    try {
        QList<T> list = co_await std::move(task);
        co_return list;
    } catch (...) {
        co_return QList<T>{};
    }
}

QCoro::Task<MenuScopeSnapshot> loadScope(BusinessController& c) {
    std::optional<MenuSummary> summary;
    std::optional<MenuScopePrices> prices;
    // Each call has its own try, so a failed summary does not keep the prices from being asked
    // for; the failed one stays none.
    try {
        auto summaryCall = MenuApi(c).menuAvailabilitySummary();
        summary = co_await std::move(summaryCall);
    } catch (...) {
    }
    try {
        auto pricesCall = MenuApi(c).menuScopePrices();
        prices = co_await std::move(pricesCall);
    } catch (...) {
    }
    co_return MenuScopeSnapshot::of(std::move(summary), std::move(prices));
}

// One request after another, in this order. The categories, the dishes and the stations are the
// page itself: their failure is the load's. Everything after them falls back on its own.
QCoro::Task<MenuSnapshot> loadSnapshot(BusinessController& c) {
    MenuSnapshot snapshot;
    MenuCatalogue& f = snapshot.catalogue;
    auto categoriesCall = MenuApi(c).menuCategoryList();
    f.categories = co_await std::move(categoriesCall);
    auto productsCall = MenuApi(c).catalog();
    f.products = co_await std::move(productsCall);
    auto stationsCall = MenuApi(c).productionStations();
    f.stations = co_await std::move(stationsCall);

    auto groupsCall = orEmpty(MenuApi(c).menuModifierGroups());
    f.groups = co_await std::move(groupsCall);
    auto modifiersCall = orEmpty(MenuApi(c).menuModifiers());
    f.modifiers = co_await std::move(modifiersCall);
    try {
        auto linksCall = MenuApi(c).productModifierGroups();
        const QList<AddonGroupLink> links = co_await std::move(linksCall);
        // Filled apart and stored only after the answer came, so a failure leaves none (not known)
        // while an empty answer leaves an empty set.
        QSet<QString> withAddons;
        for (const AddonGroupLink& link : links)
            withAddons.insert(link.productId);
        snapshot.withAddons = std::move(withAddons);
    } catch (...) {
    }
    // The page does without the items: their failure leaves them empty.
    try {
        auto itemsCall = StockApi(c).inventoryItems();
        f.items = co_await std::move(itemsCall);
    } catch (...) {
    }
    // Without the right no request is sent and recipes stays none, which differs from an empty
    // list that did load.
    if (RecipeApi::canSeeRecipes(c)) {
        try {
            auto recipesCall = RecipeApi(c).recipes();
            f.recipes = co_await std::move(recipesCall);
        } catch (...) {
            f.recipes = std::nullopt;
        }
    }
    if (ProductionApi::canSeeLabels(c)) {
        auto flagsCall = orEmpty(ImportApi(c).reviewFlags());
        f.flags = co_await std::move(flagsCall);
    }
    auto hintsCall = orEmpty(MenuApi(c).menuHintAnswers());
    const QList<MenuHintAnswer> hints = co_await std::move(hintsCall);
    for (const MenuHintAnswer& hint : hints)
        if (hint.notAddons() && hint.targetId)
            snapshot.notAddons.insert(*hint.targetId);
    // Without a current branch these three stay at their empty defaults and nothing is asked.
    if (c.currentBranch()) {
        try {
            auto menuCall = MenuApi(c).branchMenu(QStringLiteral("POS"));
            const BranchMenu menu = co_await std::move(menuCall);
            f.availability = menu.byId();
        } catch (...) {
            f.availability.clear();
        }
        auto stopsCall = orEmpty(MenuApi(c).branchAvailability());
        f.variantStops = co_await std::move(stopsCall);
        auto modifierStopsCall = orEmpty(MenuApi(c).branchModifierAvailability());
        f.modifierStops = co_await std::move(modifierStopsCall);
    }
    // loadScope catches the failures of its two calls, so this last step does not throw away what
    // was loaded before.
    auto scopeCall = loadScope(c);
    snapshot.scope = co_await std::move(scopeCall);
    co_return snapshot;
}

} // namespace

QString menuValueText(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    // The 'f' format keeps exponents out: 12.50 gives "12.5" and 1e21 gives a 1 with 21 zeros.
    if (value.isDouble())
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return value.isNull() || value.isUndefined() ? QStringLiteral("null") : QString();
}

BranchMenuSize BranchMenuSize::of(const QString& category, const QJsonObject& dish, const QJsonObject& size) {
    return {.category = category,
            .name = looseText(size, QStringLiteral("name")),
            .sizeLabel = looseOptText(size, QStringLiteral("sizeLabel")),
            .sale = SizeAvailability::fromJson(size),
            .stop = MenuAvailability::of(dish, size)};
}

BranchMenuSize BranchMenuSize::fromJson(const QJsonObject& json) {
    // With an empty dish, `of` has no "availableFrom" of the dish to read, so the stop is read
    // again from the size, which carries it as "productAvailableFrom".
    BranchMenuSize size = of(QString(), QJsonObject(), json);
    size.stop = MenuAvailability::fromJson(json);
    return size;
}

BranchMenu BranchMenu::fromJson(const QJsonObject& json) {
    BranchMenu menu;
    for (const QJsonObject& category : objectsOf(json.value(u"categories"), "categories")) {
        const QString name = looseText(category, QStringLiteral("name"));
        for (const QJsonObject& dish : objectsOf(category.value(u"products"), "dishes"))
            for (const QJsonObject& size : objectsOf(dish.value(u"variants"), "sizes"))
                menu.sizes.append(BranchMenuSize::of(name, dish, size));
    }
    return menu;
}

QHash<QString, BranchMenuSize> BranchMenu::byId() const {
    QHash<QString, BranchMenuSize> found;
    // insert replaces, so of two sizes with one id the last in answer order stays; firstBy does
    // the reverse.
    for (const BranchMenuSize& size : sizes)
        found.insert(size.sale.id, size);
    return found;
}

RECORD_TABLE(MenuSummary, FIELD(restaurantIds, EntryTexts), FIELD(items, LooseList<MenuSummaryEntry>))

RECORD_TABLE(MenuScopePrices, FIELD(items, LooseList<MenuScopePrice>))

MenuScopeSnapshot MenuScopeSnapshot::of(std::optional<MenuSummary> summary,
                                        std::optional<MenuScopePrices> prices) {
    MenuScopeSnapshot scope;
    // The lookups and the count are built before the moves below, which take the arguments'
    // contents.
    if (summary)
        scope.summaryItems = firstBy(summary->items, &MenuSummaryEntry::id);
    if (prices)
        scope.priceItems = firstBy(prices->items, &MenuScopePrice::variantId);
    scope.branches = summary ? int(summary->restaurantIds.size()) : 0;
    scope.summary = std::move(summary);
    scope.prices = std::move(prices);
    return scope;
}

std::optional<MenuSummaryEntry> MenuScopeSnapshot::entryOf(const QString& id) const {
    if (!summary)
        return std::nullopt;
    const auto found = summaryItems.constFind(id);
    return found == summaryItems.cend() ? std::nullopt : std::optional(*found);
}

std::optional<MenuScopePrice> MenuScopeSnapshot::priceOf(const QString& sizeId) const {
    const auto found = priceItems.constFind(sizeId);
    return found == priceItems.cend() ? std::nullopt : std::optional(*found);
}

// The coroutine is given the controller and not this object, so a temporary MenuApi may go before
// the load ends; the controller must outlive it.
QCoro::Task<MenuSnapshot> MenuApi::snapshot() const {
    return loadSnapshot(_c);
}

QCoro::Task<MenuScopeSnapshot> MenuApi::scopeSnapshot() const {
    return loadScope(_c);
}
