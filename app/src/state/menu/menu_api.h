#pragma once
// The menu catalogue's server calls: rights, the catalogue and its changes, and the codes that
// every create derives from a name.
//
// A group is made as a temporary (MenuApi(c).catalog()) and its tasks run past it: every
// member hands the controller and its arguments by value to a coroutine of its own file, which
// never looks at the group. A failure found before sending (no branch, no version, an id that
// cannot be a path segment) reaches the caller through the task, like a server error.

#include "state/common/business_controller.h"
#include "state/common/rights.h"
#include "state/menu/addon_group_records.h"
#include "state/menu/addon_records.h"
#include "state/menu/aggregator_records.h"
#include "state/menu/bundle_composition_records.h"
#include "state/menu/dish_records.h"
#include "state/menu/menu_category_records.h"
#include "state/menu/menu_change_records.h"
#include "state/menu/menu_hint_records.h"
#include "state/menu/menu_snapshot.h"
#include "state/settings/kitchen_records.h"
#include "state/stock/inventory_item_records.h"
#include "state/stock/stock_drafts.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// The server code made from a name: transliterated, upper-case, runs of other characters as one
// "_", at most 56 characters before an "M_" that keeps it starting with a letter.
QString menuCode(const QString& text);

// The named extras of a new price; each is left out of the body when absent.
struct MenuPriceOptions {
    std::optional<QString> cityId;
    std::optional<QString> restaurantId;
    std::optional<QString> channel;
    std::optional<QString> aggregator;
    std::optional<QDateTime> from;
    std::optional<QString> reason;
};

// The named extras of a stop or channel change of the view's scope.
struct MenuAvailabilityOptions {
    QStringList productIds;
    QStringList categoryIds;
    std::optional<QStringList> channels;
    std::optional<QString> reason;
};

// A new size of a dish; the code is made from the dish's code and the size label.
struct NewVariant {
    QString name;
    std::optional<QString> sizeLabel;
    bool productionRequired = false;
    std::optional<QString> stationId;
    bool assemblyOnly = false;
    bool composite = false;
};

class MenuApi {
public:
    explicit MenuApi(BusinessController& controller) : _c(controller) {}

    // Rights, read at each call.
    static bool canSeeMenu(const BusinessController& c) {
        return holdsAny(c.permissions(), {"recipe.view", "recipe.edit", "price.manage", "stoplist.manage"});
    }
    static bool canManageStopList(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("stoplist.manage"));
    }
    static bool canManagePrices(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("price.manage"));
    }

    // The view's place as a scope: {} for the network, {"cityId"} or {"restaurantId"}.
    QJsonObject menuScope() const;
    // The answer's "items", each an object; any other shape is a FormatException.
    static QList<QJsonObject> _list(const QJsonValue& answer);
    // The body of an aggregator visibility level: the id under the key of its scope type.
    static QJsonObject _level(const QString& scopeType, const std::optional<QString>& scopeId,
                              const QString& aggregator);
    static QJsonObject _attachTarget(const QStringList& productIds);

    // Loading.
    QCoro::Task<QList<Dish>> catalog() const;
    QCoro::Task<QList<MenuCategory>> menuCategoryList() const;
    QCoro::Task<QList<KitchenStation>> productionStations() const;
    QCoro::Task<QList<AddonGroup>> menuModifierGroups() const;
    QCoro::Task<QList<Addon>> menuModifiers() const;
    QCoro::Task<QList<AddonGroupLink>> productModifierGroups() const;
    QCoro::Task<QList<MenuHintAnswer>> menuHintAnswers() const;
    // The branch's stop records of sizes and of add-ons: the given branch, else the current one.
    QCoro::Task<QList<MenuStop>> branchAvailability(std::optional<QString> restaurantId = std::nullopt) const;
    QCoro::Task<QList<MenuStop>>
    branchModifierAvailability(std::optional<QString> restaurantId = std::nullopt) const;
    // The current branch's menu for a channel; fails before sending without a current branch.
    QCoro::Task<BranchMenu> branchMenu(QString channel,
                                       std::optional<QString> aggregator = std::nullopt) const;
    QCoro::Task<MenuSummary> menuAvailabilitySummary() const;
    QCoro::Task<MenuScopePrices> menuScopePrices() const;
    // The menu page's whole load, one request after another (state/menu/menu_snapshot.h): fails
    // only when the categories, the dishes or the stations do.
    QCoro::Task<MenuSnapshot> snapshot() const;
    // Its last part: the place's availability summary and prices, each none when it fails.
    QCoro::Task<MenuScopeSnapshot> scopeSnapshot() const;

    // Changes from the menu list.
    QCoro::Task<MenuChange> setMenuAvailability(QString kind, bool on,
                                                MenuAvailabilityOptions options = {}) const;
    // The created price row.
    QCoro::Task<DishPrice> addPrice(QString variantId, qint64 price, QString scopeType,
                                    MenuPriceOptions options = {}) const;
    QCoro::Task<MenuChange> undoMenuChange(QString changeId) const;
    QCoro::Task<void> answerMenuHint(QString categoryId) const;

    // The changes whose answers nothing reads give nothing; an answer of another shape than the
    // server's still fails.

    // Products and sizes.
    QCoro::Task<Dish> createProduct(QString categoryId, QString name, QString description, QString key) const;
    // A change sends what the edited record changed (a cleared member as null) against the given
    // record's id and version; it gives the changed record.
    QCoro::Task<Dish> updateProduct(Dish product, Dish edited) const;
    QCoro::Task<void> putProductPhoto(QString productId, QByteArray bytes, QString contentType) const;
    QCoro::Task<void> removeProductPhoto(QString productId) const;
    QCoro::Task<DishSize> createVariant(Dish product, NewVariant variant, QString key) const;
    QCoro::Task<DishSize> updateVariant(DishSize variant, DishSize edited) const;
    QCoro::Task<void> setVariantOnSale(QString variantId, bool onSale, QString reason) const;
    QCoro::Task<void> setStopList(QString variantId, std::optional<QString> channel, QString restaurantId,
                                  bool stopped, std::optional<QString> reason = std::nullopt) const;
    // The size's unit cost, exact decimal text (none when the answer names none); with the current
    // branch's "restaurantId" when a branch is chosen.
    QCoro::Task<std::optional<QString>> variantCost(QString variantId) const;
    QCoro::Task<QList<DishPrice>> prices(QString variantId) const;
    QCoro::Task<void> endPrice(QString variantId, QString priceId) const;
    QCoro::Task<SizeComposition> composition(QString variantId) const;
    QCoro::Task<SizeComposition> putComposition(QString variantId, QList<CompositionSlot> slots,
                                                qint64 version) const;
    QCoro::Task<SizePackagingRecord> packaging(QString variantId) const;
    // Each line goes with its order type, item and quantity.
    QCoro::Task<void> putPackaging(QString variantId, QList<SizePackagingLine> lines, qint64 version) const;
    QCoro::Task<QList<AggregatorVisibility>> aggregatorVisibility(QString productId) const;
    QCoro::Task<void> setAggregatorVisibility(QString productId, QString aggregator, QString scopeType,
                                              std::optional<QString> scopeId, bool visible) const;
    QCoro::Task<void> resetAggregatorVisibility(QString productId, QString aggregator, QString scopeType,
                                                std::optional<QString> scopeId) const;
    QCoro::Task<QList<NetworkAggregator>> networkAggregators() const;
    QCoro::Task<QList<NetworkAggregator>> importAggregators() const;
    QCoro::Task<MenuCostChecks> menuChecks() const;

    // Categories.
    QCoro::Task<MenuCategory> createCategory(QString name, int sortOrder, QString key) const;
    QCoro::Task<MenuCategory> updateCategory(MenuCategory category, MenuCategory edited) const;
    QCoro::Task<void> orderProducts(QString categoryId, QStringList productIds) const;
    // The given branch, else the current one; fails before sending without either.
    QCoro::Task<void> setCategoryStop(QString categoryId, std::optional<QString> channel, bool stopped,
                                      std::optional<QString> reason = std::nullopt,
                                      std::optional<QString> restaurantId = std::nullopt) const;

    // Add-on groups and add-ons.
    QCoro::Task<AddonGroup> createModifierGroup(QString name, QString key, std::optional<int> maxSelect,
                                                int minSelect) const;
    QCoro::Task<AddonGroup> updateModifierGroup(AddonGroup group, AddonGroup edited) const;
    QCoro::Task<MenuChange> attachGroup(QString groupId, QStringList productIds) const;
    QCoro::Task<void> detachDishGroup(QString productId, QString groupId) const;
    QCoro::Task<void> orderDishGroups(QString productId, QStringList groupIds) const;
    QCoro::Task<Addon> createModifier(QString groupId, QString name, QString priceDelta, QString key,
                                      QString kind = QStringLiteral("ADD"),
                                      std::optional<QString> excludeItemId = std::nullopt) const;
    QCoro::Task<Addon> updateModifier(Addon modifier, Addon edited) const;
    // The rows go as they came, members this program does not know included.
    QCoro::Task<Addon> replaceModifierVariants(Addon modifier, QList<AddonSizeRow> rows) const;
    QCoro::Task<Addon> replaceModifierDeltas(Addon modifier, QList<AddonDeltaLine> lines) const;
    QCoro::Task<void> setModifierStop(QString modifierId, std::optional<QString> channel,
                                      QString restaurantId, bool stopped,
                                      std::optional<QString> reason = std::nullopt) const;

    // Bulk: "MOVE" (with categoryId), "DETACH_GROUP" (with groupId), "SHOW", "HIDE".
    QCoro::Task<MenuChange> menuBulk(QString action, QStringList productIds,
                                     std::optional<QString> categoryId = std::nullopt,
                                     std::optional<QString> groupId = std::nullopt) const;

    // Stock items.
    QCoro::Task<InventoryItem> createInventoryItem(QString baseUnit, QString category, QString key,
                                                   QString name, QString type,
                                                   std::optional<QString> folderId = std::nullopt) const;
    QCoro::Task<InventoryItem> updateInventoryItem(InventoryItem item, InventoryItemChanges changes) const;
    QCoro::Task<ItemConversion> addItemConversion(QString itemId, QString factorToBase,
                                                  QString fromUnit) const;
    QCoro::Task<QList<StockCategory>> itemCategories() const;

    // Sends send(code), then code_2 .. code_20 while the server refuses the code as taken; the
    // 20th refusal and every other failure reach the caller unchanged.
    using CodeSend = std::function<QCoro::Task<QJsonObject>(QString code)>;
    static QCoro::Task<QJsonObject> _withCode(QString code, CodeSend send);
    // POST under the caller's idempotency key; the answer must be an object.
    QCoro::Task<QJsonObject> _create(QString path, QJsonObject body, QString key) const;

private:
    BusinessController& _c;
};
