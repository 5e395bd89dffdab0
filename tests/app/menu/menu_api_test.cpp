// Every menu call against what reaches the server: method, path, query, body, version and key.
#include "menu_fixture.h"
#include "state/menu/menu_api.h"
#include "state/menu/menu_snapshot.h"
#include "test_main.h"

#include <QTest>
#include <QTimeZone>

namespace {

// Drops the result, so calls that return different types fit one table. The task is taken by value
// and lives in this coroutine's frame until it ends; an exception from it passes through co_await
// to whoever awaits the outer task.
template <typename T> QCoro::Task<void> ended(QCoro::Task<T> call) {
    co_await std::move(call);
}

using Call = std::function<QCoro::Task<void>(MenuApi)>;
// Wraps a row's lambda into the common Call type. The MenuApi is a parameter of the inner lambda
// and is gone once that returns, while the request may still be under way, so a call must not
// refer back to its MenuApi after it has started.
template <typename F> Call call(F f) {
    return [f](MenuApi api) { return ended(f(api)); };
}

// How a request's Idempotency-Key must look: none (reads), a fresh one, or the caller's.
const QString none = QStringLiteral("none");
// Both words are markers for the check at the end of the table test and are not header values. Any
// other text in a row's key is compared with the header itself, as "card-1" is.
const QString fresh = QStringLiteral("fresh");

// One call and the request it must make. The defaults suit a change without a version: no If-Match
// and a fresh key. A read therefore has to name none itself. A body written as {} is a null value
// and one left out is undefined; the test takes both to mean that no body is sent.
struct Expected {
    const char* name;
    Call run;
    QByteArray method;
    QString target; // after "/api/v1", with the query as sent
    QJsonValue body = QJsonValue::Undefined;
    QByteArray ifMatch = {};
    QString key = fresh;
};

// A record the server gave earlier, as the calls that change it take it.
template <typename Record> Record record(const QString& id, int version) {
    // Nothing but the id and the version is filled in, so in an update the body can hold only what
    // edit changed afterwards.
    return Record::fromJson({{"id", id}, {"version", version}});
}

// The record with one change made, as a card hands the edited record to an update.
template <typename Record, typename F> Record edit(Record record, F change) {
    // The record came in by value, so the change lands on a copy. The caller's own record stays as
    // the server gave it, and the update finds its body by comparing the two.
    change(record);
    return record;
}

// True only if the task throws and the server's log did not grow while it was awaited. A task that
// ends normally gives false, and so does one that throws after a request was logged. The kind of
// exception does not matter here.
template <typename T> bool failsBeforeSending(MenuFixture& m, QCoro::Task<T> task) {
    const qsizetype before = m.server().requests().size();
    try {
        awaitTask(std::move(task));
    } catch (const std::exception&) {
        return m.server().requests().size() == before;
    }
    return false;
}

} // namespace

class MenuApiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The load's answers are read once, into what the page uses: the dishes with add-on groups
    // (an id sent as a number by its digits), the categories answered as dishes and no other
    // answer, the branches of the place's summary; prices that fail are none.
    void snapshotReadsItsAnswersOnce() {
        MenuFixture m;
        // Builds the answer shape the list calls share: an object with the list under "items".
        const auto items = [](const QJsonArray& list) {
            return FakeResponse::json(QJsonObject{{"items", list}});
        };
        // The second productId is a number and has to end up as "7", or the page would not find
        // that dish by its text id.
        m.server().on("GET", m.path("/product-modifier-groups"),
                      items({QJsonObject{{"productId", "p1"}, {"groupId", "g1"}},
                             QJsonObject{{"productId", 7}, {"groupId", "g1"}}}));
        // The second answer has another kind, so its target c2 must not appear among the
        // categories marked as not being add-ons.
        m.server().on("GET", m.path("/menu/hint-answers"),
                      items({QJsonObject{{"kind", "NOT_ADDONS"}, {"targetId", "c1"}},
                             QJsonObject{{"kind", "SOMETHING_ELSE"}, {"targetId", "c2"}}}));
        m.server().on("GET", m.path("/menu/availability-summary"),
                      FakeResponse::json(QJsonObject{{"restaurantIds", QJsonArray{"r1", "r2"}},
                                                     {"items", QJsonArray{QJsonObject{{"id", "p1"}}}}}));
        // The one request of the load that fails in this test. The snapshot must still come back,
        // with its prices unset.
        m.server().on("GET", m.path("/menu/prices"), FakeResponse::error(500, "X", "boom"));
        const MenuSnapshot snapshot = awaitTask(MenuApi(m.c()).snapshot());
        // withAddons is an optional, so the comparison also checks that the set is there and not
        // merely empty.
        QCOMPARE(snapshot.withAddons, std::optional(QSet<QString>{"p1", "7"}));
        QCOMPARE(snapshot.notAddons, QSet<QString>{"c1"});
        // The number of branches comes from the summary's restaurantIds, r1 and r2, and not from
        // its items, of which there is one.
        QCOMPARE(snapshot.scope.branches, 2);
        QVERIFY(snapshot.scope.entryOf("p1"));
        QVERIFY(!snapshot.scope.prices);
        // The test sets no answer for the products, so the dishes here are those the fixture
        // serves.
        QVERIFY(!snapshot.catalogue.products.isEmpty());
    }

    // The view is on branch r2 of city c1. Bodies are compared whole, so a key that should be
    // left out shows up as a difference.
    void callsReachTheServerAsTheyShould() {
        MenuFixture m;
        // An empty list under "items" is enough for the calls to finish, as the table looks at
        // requests and not at results. The branch menu needs its own answer below, because without
        // a list of categories reading it throws FormatException.
        for (const char* method : {"GET", "POST", "PUT", "PATCH", "DELETE"})
            m.server().on(method, m.path("/**"), FakeResponse::json(QJsonObject{{"items", QJsonArray()}}));
        m.server().on("GET", m.path("/menu"), FakeResponse::json(QJsonObject{{"categories", QJsonArray()}}));
        const QJsonArray slots{QJsonObject{{"slot", 1}}};
        // Midnight on 5 March at UTC+5 is 19:00 on 4 March in UTC, so the price row expects
        // "2025-03-04T19:00:00Z". The day changes along with the hour, which makes a missing
        // conversion plain to see.
        const QDateTime from(QDate(2025, 3, 5), QTime(0, 0), QTimeZone(5 * 3600));
        // Some ids hold a slash on purpose: r/3 must reach the path as r%2F3, since a bare slash
        // would split it into two segments and name another resource. Where a row gives no branch,
        // r2 comes from the view.
        const QList<Expected> table{
            // Loading and the list's own changes.
            {"catalog", call([](MenuApi a) { return a.catalog(); }), "GET", "/products", {}, {}, none},
            {"categories",
             call([](MenuApi a) { return a.menuCategoryList(); }),
             "GET",
             "/menu-categories",
             {},
             {},
             none},
            {"stations",
             call([](MenuApi a) { return a.productionStations(); }),
             "GET",
             "/production-stations",
             {},
             {},
             none},
            {"groups",
             call([](MenuApi a) { return a.menuModifierGroups(); }),
             "GET",
             "/modifier-groups",
             {},
             {},
             none},
            {"add-ons", call([](MenuApi a) { return a.menuModifiers(); }), "GET", "/modifiers", {}, {}, none},
            {"links",
             call([](MenuApi a) { return a.productModifierGroups(); }),
             "GET",
             "/product-modifier-groups",
             {},
             {},
             none},
            {"hints",
             call([](MenuApi a) { return a.menuHintAnswers(); }),
             "GET",
             "/menu/hint-answers",
             {},
             {},
             none},
            {"stops here",
             call([](MenuApi a) { return a.branchAvailability(); }),
             "GET",
             "/restaurants/r2/availability",
             {},
             {},
             none},
            {"stops of a branch",
             call([](MenuApi a) { return a.branchAvailability(QStringLiteral("r/3")); }),
             "GET",
             "/restaurants/r%2F3/availability",
             {},
             {},
             none},
            {"add-on stops",
             call([](MenuApi a) { return a.branchModifierAvailability(); }),
             "GET",
             "/restaurants/r2/modifier-availability",
             {},
             {},
             none},
            {"branch menu",
             call([](MenuApi a) { return a.branchMenu(QStringLiteral("POS")); }),
             "GET",
             "/menu?restaurantId=r2&channel=POS",
             {},
             {},
             none},
            {"branch menu of an aggregator",
             call([](MenuApi a) {
                 // The aggregator becomes a third query parameter because it is given; the row
                 // above leaves it out, and its query ends after the channel.
                 return a.branchMenu(QStringLiteral("AGGREGATOR"), QStringLiteral("WOLT"));
             }),
             "GET",
             "/menu?restaurantId=r2&channel=AGGREGATOR&aggregator=WOLT",
             {},
             {},
             none},
            {"summary",
             call([](MenuApi a) { return a.menuAvailabilitySummary(); }),
             "GET",
             "/menu/availability-summary?restaurantId=r2",
             {},
             {},
             none},
            {"scope prices",
             call([](MenuApi a) { return a.menuScopePrices(); }),
             "GET",
             "/menu/prices?restaurantId=r2",
             {},
             {},
             none},
            {"stop one dish", call([](MenuApi a) {
                 // The scope is not passed in but taken from the view. Fields of the target that
                 // are left unset, here the categories and the channels, must not appear in the
                 // body even as empty lists.
                 return a.setMenuAvailability("STOP", false,
                                              {.productIds = {"p1"}, .reason = QStringLiteral("нет")});
             }),
             "POST", "/menu/availability",
             QJsonObject{{"productIds", QJsonArray{"p1"}},
                         {"scope", QJsonObject{{"restaurantId", "r2"}}},
                         {"kind", "STOP"},
                         {"on", false},
                         {"reason", "нет"}}},
            {"a category's channel", call([](MenuApi a) {
                 // The slash in c/1 stays as it is, because the id travels in the JSON body;
                 // percent-encoding is for ids in the path.
                 return a.setMenuAvailability("CHANNEL", true,
                                              {.categoryIds = {"c/1"}, .channels = QStringList{"WEB"}});
             }),
             "POST", "/menu/availability",
             QJsonObject{{"categoryIds", QJsonArray{"c/1"}},
                         {"scope", QJsonObject{{"restaurantId", "r2"}}},
                         {"kind", "CHANNEL"},
                         {"channels", QJsonArray{"WEB"}},
                         {"on", true}}},
            {"network price", call([](MenuApi a) { return a.addPrice("v1", 1250, "NETWORK"); }), "POST",
             "/product-variants/v1/prices", QJsonObject{{"scopeType", "NETWORK"}, {"price", "1250"}}},
            {"city price of here", call([](MenuApi a) { return a.addPrice("v1", 990, "CITY"); }), "POST",
             "/product-variants/v1/prices",
             QJsonObject{{"scopeType", "CITY"}, {"cityId", "c1"}, {"price", "990"}}},
            {"branch price with everything", call([from](MenuApi a) {
                 // The scope's type decides which id goes along: RESTAURANT takes the view's
                 // branch r2, CITY its city c1, and NETWORK none, as the two rows above show. The
                 // price comes in as a number and goes out as text, 1000 as "1000".
                 return a.addPrice("v1", 1000, "RESTAURANT",
                                   {.channel = QStringLiteral("WEB"),
                                    .aggregator = QStringLiteral("WOLT"),
                                    .from = from,
                                    .reason = QStringLiteral("акция")});
             }),
             "POST", "/product-variants/v1/prices",
             QJsonObject{{"scopeType", "RESTAURANT"},
                         {"restaurantId", "r2"},
                         {"channel", "WEB"},
                         {"aggregator", "WOLT"},
                         {"price", "1000"},
                         {"validFrom", "2025-03-04T19:00:00Z"},
                         {"reason", "акция"}}},
            {"undo", call([](MenuApi a) { return a.undoMenuChange("ch/1"); }), "POST",
             "/menu/changes/ch%2F1/undo", QJsonObject()},
            {"not add-ons", call([](MenuApi a) { return a.answerMenuHint("c1"); }), "PUT",
             "/menu/hint-answers/NOT_ADDONS/c1", QJsonObject{{"targetType", "CATEGORY"}}},
            // Dishes and sizes.
            {"new dish",
             call([](MenuApi a) { return a.createProduct("c1", "Борщ", "", "card-1"); }),
             "POST",
             "/products",
             QJsonObject{{"categoryId", "c1"}, {"code", "BORSCH"}, {"name", "Борщ"}},
             {},
             "card-1"},
            {"new dish with a description",
             call([](MenuApi a) { return a.createProduct("c1", "Плов", "с бараниной", "card-2"); }),
             "POST",
             "/products",
             QJsonObject{
                 {"categoryId", "c1"}, {"code", "PLOV"}, {"name", "Плов"}, {"description", "с бараниной"}},
             {},
             "card-2"},
            {"dish change", call([](MenuApi a) {
                 // Only what the edit changed goes.
                 const Dish given = Dish::fromJson(
                     {{"id", "p/1"}, {"version", 12}, {"name", "Борщ"}, {"nameKk", "Борщ"}, {"isNew", true}});
                 // The id and the version come from the first record and the body from comparing
                 // both. nameKk and isNew are equal in the two, so they stay out. Version 12 is
                 // sent inside double quotes, the form HTTP gives an entity tag.
                 return a.updateProduct(given, edit(given, [](Dish& d) { d.name = "Щи"; }));
             }),
             "PATCH", "/products/p%2F1", QJsonObject{{"name", "Щи"}}, "\"12\""},
            {"photo off", call([](MenuApi a) { return a.removeProductPhoto("p1"); }), "DELETE",
             "/products/p1/image", QJsonObject()},
            {"new size",
             call([](MenuApi a) {
                 // The size's code is made from the dish's code and the label: "0,5 л" turns into
                 // 0_5_L, with the comma and the space as underscores, which gives BORSCH_0_5_L.
                 // The assemblyOnly and kind members are absent because the draft does not set
                 // them.
                 return a.createVariant(Dish::fromJson({{"id", "p1"}, {"code", "BORSCH"}}),
                                        {.name = "Борщ",
                                         .sizeLabel = QStringLiteral("0,5 л"),
                                         .productionRequired = true,
                                         .stationId = QStringLiteral("st1")},
                                        "size-1");
             }),
             "POST",
             "/products/p1/variants",
             QJsonObject{{"code", "BORSCH_0_5_L"},
                         {"name", "Борщ"},
                         {"sizeLabel", "0,5 л"},
                         {"productionRequired", true},
                         {"stationId", "st1"}},
             {},
             "size-1"},
            {"new bundle size without a label",
             call([](MenuApi a) {
                 // With no label the code is the dish's own, without a trailing underscore.
                 // productionRequired is sent even when it is false, whereas assemblyOnly and kind
                 // appear because this draft turns them on.
                 return a.createVariant(Dish::fromJson({{"id", "p1"}, {"code", "BORSCH"}}),
                                        {.name = "Сет", .assemblyOnly = true, .composite = true}, "size-2");
             }),
             "POST",
             "/products/p1/variants",
             QJsonObject{{"code", "BORSCH"},
                         {"name", "Сет"},
                         {"productionRequired", false},
                         {"assemblyOnly", true},
                         {"kind", "COMPOSITE"}},
             {},
             "size-2"},
            {"size change", call([](MenuApi a) {
                 // The stored size has to be active, or setting active to false would be no
                 // difference and the body would be empty.
                 const DishSize given = DishSize::fromJson({{"id", "v1"}, {"version", 3}, {"active", true}});
                 return a.updateVariant(given, edit(given, [](DishSize& v) { v.active = false; }));
             }),
             "PATCH", "/product-variants/v1", QJsonObject{{"active", false}}, "\"3\""},
            {"size change clearing its Kazakh texts", call([](MenuApi a) {
                 // Both Kazakh texts are filled in first, since clearing a text that was empty
                 // already would change nothing and send nothing.
                 const DishSize given = DishSize::fromJson({{"id", "v1"},
                                                            {"version", 3},
                                                            {"nameKk", "Борщ"},
                                                            {"sizeLabelKk", "үлкен"},
                                                            {"sizeLabel", "L"}});
                 return a.updateVariant(given, edit(given, [](DishSize& v) {
                                            // A cleared text must go as an explicit null. The body
                                            // holds only what changed, so a member that is left
                                            // out means "as before" and the old text would stay.
                                            v.nameKk.clear();
                                            v.sizeLabelKk.clear();
                                            v.sizeLabel = "XL";
                                        }));
             }),
             "PATCH", "/product-variants/v1",
             QJsonObject{
                 {"nameKk", QJsonValue::Null}, {"sizeLabelKk", QJsonValue::Null}, {"sizeLabel", "XL"}},
             "\"3\""},
            {"on sale", call([](MenuApi a) { return a.setVariantOnSale("v1", true, ""); }), "POST",
             "/product-variants/v1/activate", QJsonObject{{"reason", ""}}},
            {"off sale", call([](MenuApi a) { return a.setVariantOnSale("v1", false, "сезон"); }), "POST",
             "/product-variants/v1/deactivate", QJsonObject{{"reason", "сезон"}}},
            {"stop on every channel",
             call([](MenuApi a) { return a.setStopList("v1", std::nullopt, "r1", true); }), "PUT",
             "/product-variants/v1/availability",
             QJsonObject{{"restaurantId", "r1"}, {"status", "STOP_LIST"}}},
            {"return on one channel", call([](MenuApi a) {
                 // The flag picks the status: false sends ACTIVE, true sends STOP_LIST. An unset
                 // channel, as in the row above, leaves the key out and so covers them all. The
                 // branch is the caller's r1 and not the view's r2.
                 return a.setStopList("v1", QStringLiteral("WEB"), "r1", false, QStringLiteral("есть"));
             }),
             "PUT", "/product-variants/v1/availability",
             QJsonObject{
                 {"restaurantId", "r1"}, {"channel", "WEB"}, {"status", "ACTIVE"}, {"reason", "есть"}}},
            {"cost here",
             call([](MenuApi a) { return a.variantCost("v1"); }),
             "GET",
             "/product-variants/v1/cost?restaurantId=r2",
             {},
             {},
             none},
            {"prices",
             call([](MenuApi a) { return a.prices("v1"); }),
             "GET",
             "/product-variants/v1/prices",
             {},
             {},
             none},
            {"end a price", call([](MenuApi a) { return a.endPrice("v1", "pr/9"); }), "POST",
             "/product-variants/v1/prices/pr%2F9/end", QJsonObject()},
            {"composition",
             call([](MenuApi a) { return a.composition("v1"); }),
             "GET",
             "/product-variants/v1/composition",
             {},
             {},
             none},
            {"new composition", call([](MenuApi a) {
                 // The whole composition is sent, not a difference, and the version is passed as a
                 // plain number because there is no record to take it from. The quantity stays a
                 // JSON number, while the price delta stays text, so "150.5" keeps its digits.
                 return a.putComposition("v1",
                                         {CompositionSlot{.code = "pizza",
                                                          .name = "Пицца",
                                                          .quantity = 2,
                                                          .options = {{"p30", "150.5", true}}}},
                                         4);
             }),
             "PUT", "/product-variants/v1/composition",
             QJsonObject{{"slots", QJsonArray{QJsonObject{
                                       {"code", "pizza"},
                                       {"name", "Пицца"},
                                       {"quantity", 2},
                                       {"options", QJsonArray{QJsonObject{{"productVariantId", "p30"},
                                                                          {"priceDelta", "150.5"},
                                                                          {"isDefault", true}}}}}}}},
             "\"4\""},
            {"packaging",
             call([](MenuApi a) { return a.packaging("v1"); }),
             "GET",
             "/product-variants/v1/packaging",
             {},
             {},
             none},
            {"new packaging", call([](MenuApi a) {
                 // The packaging follows the same pattern: the full list with its version, 7, in
                 // If-Match. The quantity "1.5" is text on both sides.
                 return a.putPackaging("v1", {{.orderType = "DELIVERY", .itemId = "i-box", .qty = "1.5"}}, 7);
             }),
             "PUT", "/product-variants/v1/packaging",
             QJsonObject{{"items", QJsonArray{QJsonObject{
                                       {"orderType", "DELIVERY"}, {"itemId", "i-box"}, {"qty", "1.5"}}}}},
             "\"7\""},
            {"visibility",
             call([](MenuApi a) { return a.aggregatorVisibility("p1"); }),
             "GET",
             "/products/p1/aggregator-visibility",
             {},
             {},
             none},
            {"visible in a city", call([](MenuApi a) {
                 // The scope's id is given by the caller here and is not read from the view. The
                 // type decides its key, so CITY sends c1 as cityId.
                 return a.setAggregatorVisibility("p1", "WOLT", "CITY", QStringLiteral("c1"), true);
             }),
             "PUT", "/products/p1/aggregator-visibility",
             QJsonObject{{"scopeType", "CITY"}, {"cityId", "c1"}, {"aggregator", "WOLT"}, {"visible", true}}},
            {"visibility reset for the network", call([](MenuApi a) {
                 // A network scope has no id, so the body names just the type and the aggregator.
                 // There is no "visible" member either, as a reset sets no value of its own.
                 return a.resetAggregatorVisibility("p1", "WOLT", "NETWORK", std::nullopt);
             }),
             "POST", "/products/p1/aggregator-visibility/reset",
             QJsonObject{{"scopeType", "NETWORK"}, {"aggregator", "WOLT"}}},
            {"aggregators",
             call([](MenuApi a) { return a.networkAggregators(); }),
             "GET",
             "/aggregators",
             {},
             {},
             none},
            {"till aggregators",
             call([](MenuApi a) { return a.importAggregators(); }),
             "GET",
             "/aggregators?till=true",
             {},
             {},
             none},
            {"checks", call([](MenuApi a) { return a.menuChecks(); }), "GET", "/menu/checks", {}, {}, none},
            // Categories.
            {"new category",
             call([](MenuApi a) { return a.createCategory("Супы", 3, "cat-1"); }),
             "POST",
             "/menu-categories",
             QJsonObject{{"code", "SUPY"}, {"name", "Супы"}, {"sortOrder", 3}},
             {},
             "cat-1"},
            {"category change", call([](MenuApi a) {
                 // The record is read without an "active" member and must not come out as active,
                 // or setting it to true would leave nothing to send.
                 const auto given = record<MenuCategory>("c1", 2);
                 return a.updateCategory(given, edit(given, [](MenuCategory& c) { c.active = true; }));
             }),
             "PATCH", "/menu-categories/c1", QJsonObject{{"active", true}}, "\"2\""},
            {"category stop here", call([](MenuApi a) {
                 // No branch is given, so the stop applies to the view's r2. The next row names
                 // r3, which takes its place.
                 return a.setCategoryStop("c1", QStringLiteral("WEB"), true, QStringLiteral("ремонт"));
             }),
             "PUT", "/menu-categories/c1/availability",
             QJsonObject{
                 {"restaurantId", "r2"}, {"channel", "WEB"}, {"status", "STOP_LIST"}, {"reason", "ремонт"}}},
            {"category return in a branch", call([](MenuApi a) {
                 // The channel and the reason are both unset and must be missing from the body,
                 // not sent as nulls. That differs from an update, where a null clears a stored
                 // value.
                 return a.setCategoryStop("c1", std::nullopt, false, std::nullopt, QStringLiteral("r3"));
             }),
             "PUT", "/menu-categories/c1/availability",
             QJsonObject{{"restaurantId", "r3"}, {"status", "ACTIVE"}}},
            // Add-on groups and add-ons.
            {"new group",
             call([](MenuApi a) { return a.createModifierGroup("Соусы", "grp-1", 2, 0); }),
             "POST",
             "/modifier-groups",
             QJsonObject{{"code", "SOUSY"}, {"name", "Соусы"}, {"minSelect", 0}, {"maxSelect", 2}},
             {},
             "grp-1"},
            {"new group without a maximum",
             call([](MenuApi a) { return a.createModifierGroup("Соусы", "grp-2", std::nullopt, 1); }),
             "POST",
             "/modifier-groups",
             QJsonObject{{"code", "SOUSY"}, {"name", "Соусы"}, {"minSelect", 1}},
             {},
             "grp-2"},
            {"group change", call([](MenuApi a) {
                 // The group starts without a maximum, so 3 is a difference and goes as a number.
                 const auto given = record<AddonGroup>("g1", 1);
                 return a.updateModifierGroup(given, edit(given, [](AddonGroup& g) { g.maxSelect = 3; }));
             }),
             "PATCH", "/modifier-groups/g1", QJsonObject{{"maxSelect", 3}}, "\"1\""},
            {"group change clearing the maximum", call([](MenuApi a) {
                 // The stored maximum is needed here: resetting one that was never set would give
                 // an empty body, and the null would go untested.
                 const AddonGroup given =
                     AddonGroup::fromJson({{"id", "g1"}, {"version", 1}, {"maxSelect", 3}});
                 return a.updateModifierGroup(given, edit(given, [](AddonGroup& g) { g.maxSelect.reset(); }));
             }),
             "PATCH", "/modifier-groups/g1", QJsonObject{{"maxSelect", QJsonValue::Null}}, "\"1\""},
            {"attach", call([](MenuApi a) {
                 return a.attachGroup("g1", {"p1", "p2"});
             }),
             "POST", "/modifier-groups/g1/attach", QJsonObject{{"productIds", QJsonArray{"p1", "p2"}}}},
            {"detach", call([](MenuApi a) { return a.detachDishGroup("p1", "g1"); }), "DELETE",
             "/products/p1/modifier-groups/g1", QJsonObject()},
            {"group order", call([](MenuApi a) {
                 // The order of the ids is the message itself, so g2 before g1 has to arrive just
                 // as given, without sorting.
                 return a.orderDishGroups("p1", {"g2", "g1"});
             }),
             "POST", "/products/p1/modifier-group-order", QJsonObject{{"groupIds", QJsonArray{"g2", "g1"}}}},
            {"new add-on",
             call([](MenuApi a) { return a.createModifier("g1", "Сыр", "300.00", "mod-1"); }),
             "POST",
             "/modifiers",
             QJsonObject{{"groupId", "g1"},
                         {"code", "SYR"},
                         {"name", "Сыр"},
                         {"kind", "ADD"},
                         {"priceDelta", "300.00"}},
             {},
             "mod-1"},
            {"new add-on of another kind",
             call([](MenuApi a) {
                 // A call that names no kind sends ADD, as the row above shows. Here the kind is
                 // given, and the excluded stock item goes along because it is set. The name's
                 // space turns into an underscore in the code, BEZ_LUKA.
                 return a.createModifier("g1", "Без лука", "0", "mod-2", "REMOVE", QStringLiteral("i-onion"));
             }),
             "POST",
             "/modifiers",
             QJsonObject{{"groupId", "g1"},
                         {"code", "BEZ_LUKA"},
                         {"name", "Без лука"},
                         {"kind", "REMOVE"},
                         {"priceDelta", "0"},
                         {"excludeItemId", "i-onion"}},
             {},
             "mod-2"},
            {"add-on change", call([](MenuApi a) {
                 // Add-ons are updated like dishes, with the version of the first record in
                 // If-Match and the difference as the body.
                 const auto given = record<Addon>("m1", 5);
                 return a.updateModifier(given, edit(given, [](Addon& m) { m.name = "Соус"; }));
             }),
             "PATCH", "/modifiers/m1", QJsonObject{{"name", "Соус"}}, "\"5\""},
            {"add-on sizes", call([slots](MenuApi a) {
                 // A row goes as it came, members this program does not know included.
                 return a.replaceModifierVariants(record<Addon>("m1", 5),
                                                  {AddonSizeRow::fromJson(slots.at(0).toObject())});
             }),
             "PUT", "/modifiers/m1/variants", QJsonObject{{"items", slots}}, "\"5\""},
            {"add-on deltas", call([](MenuApi a) {
                 // Two rules show here. The net quantity is sent when it differs from the
                 // quantity, 0.4 against 0.5, and left out when both are "1". The unit is sent in
                 // either case, as null when it is unset.
                 return a.replaceModifierDeltas(
                     record<Addon>("m1", 6), {{.itemId = "i1", .qty = "0.5", .netQty = QStringLiteral("0.4")},
                                              {.itemId = "i2",
                                               .qty = "1",
                                               .netQty = QStringLiteral("1"),
                                               .unit = QStringLiteral("KG")}});
             }),
             "PUT", "/modifiers/m1/deltas",
             QJsonObject{{"items", QJsonArray{QJsonObject{{"itemId", "i1"},
                                                          {"qty", "0.5"},
                                                          {"unit", QJsonValue::Null},
                                                          {"netQty", "0.4"}},
                                              QJsonObject{{"itemId", "i2"}, {"qty", "1"}, {"unit", "KG"}}}}},
             "\"6\""},
            {"add-on stop",
             call([](MenuApi a) { return a.setModifierStop("m1", QStringLiteral("APP"), "r1", true); }),
             "PUT", "/modifiers/m1/availability",
             QJsonObject{{"restaurantId", "r1"}, {"channel", "APP"}, {"status", "STOP_LIST"}}},
            // Bulk and stock items.
            {"move", call([](MenuApi a) { return a.menuBulk("MOVE", {"p1"}, QStringLiteral("c2")); }), "POST",
             "/menu/bulk",
             QJsonObject{{"action", "MOVE"}, {"productIds", QJsonArray{"p1"}}, {"categoryId", "c2"}}},
            {"detach in bulk", call([](MenuApi a) {
                 // The category and the group are neighbouring optional arguments. Passing the
                 // first as unset must leave out categoryId and put g1 under groupId.
                 return a.menuBulk("DETACH_GROUP", {"p1"}, std::nullopt, QStringLiteral("g1"));
             }),
             "POST", "/menu/bulk",
             QJsonObject{{"action", "DETACH_GROUP"}, {"productIds", QJsonArray{"p1"}}, {"groupId", "g1"}}},
            {"new stock item",
             call([](MenuApi a) {
                 // The arguments are nearly all texts, so two of them swapped would still compile.
                 // Each value here is different, which makes a swap show in the body or the key.
                 return a.createInventoryItem("ml", "FOOD", "item-1", "Бульон", "SEMI_FINISHED",
                                              QStringLiteral("f1"));
             }),
             "POST",
             "/inventory-items",
             QJsonObject{{"code", "BULON"},
                         {"name", "Бульон"},
                         {"type", "SEMI_FINISHED"},
                         {"category", "FOOD"},
                         {"baseUnit", "ml"},
                         {"folderId", "f1"}},
             {},
             "item-1"},
            {"stock item change", call([](MenuApi a) {
                 // Unlike the other updates, this one takes a set of changes with unset members
                 // instead of an edited record. Only the name is set, so only the name goes; the
                 // record gives the id and the version.
                 return a.updateInventoryItem(record<InventoryItem>("i1", 9), {.name = QStringLiteral("Соль")});
             }),
             "PATCH", "/inventory-items/i1", QJsonObject{{"name", "Соль"}}, "\"9\""},
            {"conversion", call([](MenuApi a) { return a.addItemConversion("i1", "1000", "kg"); }), "POST",
             "/inventory-items/i1/conversions", QJsonObject{{"fromUnit", "kg"}, {"factorToBase", "1000"}}},
            {"item categories",
             call([](MenuApi a) { return a.itemCategories(); }),
             "GET",
             "/inventory-item-categories",
             {},
             {},
             none},
        };
        // Collected over the whole table. A key used a second time would let the server take a new
        // change for a repeat of an earlier one and not carry it out.
        QSet<QByteArray> freshKeys;
        for (const Expected& row : table) {
            // Clears the requests of the row before, so the count below is this row's alone. The
            // answers set up above have to stay in place for the rows that follow.
            m.server().clearLog();
            awaitTask(row.run(MenuApi(m.c())));
            const QList<FakeRequest> sent = m.server().requests();
            // One call must make exactly one request. The check also guards first() below, since a
            // failed QVERIFY2 returns from the test; it prints the row's name, as the rows are not
            // separate Qt Test rows.
            QVERIFY2(sent.size() == 1, row.name);
            const FakeRequest& r = sent.first();
            QVERIFY2(r.method == row.method, row.name);
            // The raw target is compared and not a decoded path, so percent-encoding, the query
            // and the order of its parameters are all checked as sent.
            QCOMPARE(QString::fromUtf8(r.rawTarget), QString(m.path(row.target)));
            // No body is not the same as an empty object. The undo row expects QJsonObject(), so
            // it goes to the comparison below and needs {} to be sent, while reads must send no
            // bytes at all.
            if (row.body.isUndefined() || row.body.isNull())
                QVERIFY2(r.body.isEmpty(), row.name);
            else
                QCOMPARE(r.json(), row.body);
            // Rows without a version hold an empty ifMatch, so for them this checks that no
            // version was sent.
            QCOMPARE(r.header("If-Match"), row.ifMatch);
            if (row.key == none) {
                QVERIFY2(!r.hasHeader("Idempotency-Key"), row.name);
            } else if (row.key == fresh) {
                QVERIFY2(!r.header("Idempotency-Key").isEmpty(), row.name);
                // Not being empty is not enough: a constant key would pass the check above and
                // fail here on the second row that expects a fresh one.
                QVERIFY2(!freshKeys.contains(r.header("Idempotency-Key")), row.name);
                freshKeys.insert(r.header("Idempotency-Key"));
            } else {
                // The caller's key must arrive unchanged, so that a card which repeats its create
                // sends the same key and the server can recognise the repeat.
                QCOMPARE(r.header("Idempotency-Key"), row.key.toUtf8());
            }
        }
    }

    // The photo goes up as the picture's own bytes; the product order gets a key made for it.
    void photoBytesAndOrderKey() {
        MenuFixture m;
        m.server().on("PUT", m.path("/**"), FakeResponse::json(QJsonObject{{"imageUrl", "x"}}));
        m.server().on("POST", m.path("/**"), FakeResponse::json(QJsonObject{{"items", QJsonArray()}}));
        // The length is given by hand and counts the escapes as one byte each: eight bytes before
        // "rest" and four in it. The bytes hold line breaks and one value above 0x7F, which
        // handling them as text could change.
        const QByteArray png("\x89PNG\r\n\x1a\nrest", 12);
        awaitTask(MenuApi(m.c()).putProductPhoto("p1", png, "image/png"));
        awaitTask(MenuApi(m.c()).orderProducts("c1", {"p2", "p1"}));
        // Each call was awaited before the next began, so the photo is at index 0 and the order at
        // index 1.
        const QList<FakeRequest> sent = m.server().requests();
        QCOMPARE(sent[0].body, png);
        QCOMPARE(sent[0].header("Content-Type"), QByteArray("image/png"));
        QCOMPARE(sent[1].path, m.path("/menu-categories/c1/product-order"));
        QCOMPARE(sent[1].json(), QJsonValue(QJsonObject{{"productIds", QJsonArray{"p2", "p1"}}}));
        const QByteArray key = sent[1].header("Idempotency-Key");
        // A UUID as text has 36 characters, 32 digits and four hyphens. Index 14 is where the
        // third group starts, after 8 + 1 + 4 + 1 characters, and its first digit is the version,
        // so the key must be a version 7 UUID.
        QCOMPARE(key.size(), 36);
        QCOMPARE(key.at(14), '7');
    }

    // The view's place decides the scope: nothing for the network, the city's id for a city.
    void scopeFollowsThePlace_data() {
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QJsonObject>("body");
        // For the network the scope is an empty object in the body and no query at all, not even a
        // lone question mark.
        QTest::newRow("network") << "NETWORK" << QString() << QJsonObject();
        QTest::newRow("city") << "CITY"
                              << "?cityId=c1" << QJsonObject{{"cityId", "c1"}};
    }
    void scopeFollowsThePlace() {
        QFETCH(QString, scope);
        QFETCH(QString, query);
        QFETCH(QJsonObject, body);
        MenuFixture m;
        m.server().on("GET", m.path("/menu/**"), FakeResponse::json(QJsonObject{{"items", QJsonArray()}}));
        m.server().on("POST", m.path("/menu/availability"),
                      FakeResponse::json(QJsonObject{{"changeId", "ch1"}}));
        // The fixture begins on a branch, so the place is changed first. The log is cleared
        // afterwards so that a request made by the change cannot shift the indexes used below.
        awaitTask(m.c().setPlace(scope == u"CITY" ? ViewPlace::city("c1") : ViewPlace::network()));
        m.server().clearLog();
        // The expected scope is checked on its own first, then as the body's "scope" further down,
        // so a failure shows whether building it or sending it went wrong.
        QCOMPARE(MenuApi(m.c()).menuScope(), body);
        awaitTask(MenuApi(m.c()).menuAvailabilitySummary());
        awaitTask(MenuApi(m.c()).menuScopePrices());
        const MenuChange change =
            awaitTask(MenuApi(m.c()).setMenuAvailability("STOP", true, {.productIds = {"p1"}}));
        const QList<FakeRequest> sent = m.server().requests();
        QCOMPARE(QString::fromUtf8(sent[0].rawTarget), m.path("/menu/availability-summary" + query));
        QCOMPARE(QString::fromUtf8(sent[1].rawTarget), m.path("/menu/prices" + query));
        // For the network this compares with an empty object, which a missing member would not
        // equal, so the scope has to be sent even when it holds nothing.
        QCOMPARE(sent[2].json()["scope"], QJsonValue(body));
        QCOMPARE(change.changeId, std::optional(u"ch1"_qs));
    }

    // The calls that need a branch fail before sending anything when there is none; the cost
    // is then asked for without one.
    void withoutBranchNothingIsSent() {
        // Signing in needs a branch: only a state before sign-in has none.
        MenuFixture m(menuRights(), false);
        // The precondition of the whole test: with a branch in place, the calls below would have
        // no reason to fail.
        QVERIFY(!m.c().currentBranch());
        MenuApi api(m.c());
        QVERIFY(failsBeforeSending(m, api.branchMenu("POS")));
        QVERIFY(failsBeforeSending(m, api.branchAvailability()));
        QVERIFY(failsBeforeSending(m, api.branchModifierAvailability()));
        // The table shows this call falling back on the view's branch when none is given; here
        // there is none to fall back on.
        QVERIFY(failsBeforeSending(m, api.setCategoryStop("c1", std::nullopt, true)));
        QVERIFY(failsBeforeSending(m, api.addPrice("v1", 100, "RESTAURANT")));
        // A city price needs the view's place as well, because the city's id is read from it and
        // not passed in.
        QVERIFY(failsBeforeSending(m, api.addPrice("v1", 100, "CITY")));
        // Of the calls in this test, the cost is the one that should reach the server, so it is
        // the one given an answer.
        m.server().on("GET", m.path("/product-variants/v1/cost"),
                      FakeResponse::json(QJsonObject{{"cost", "10"}}));
        awaitTask(api.variantCost("v1"));
        // The full target is compared, so an empty "?restaurantId=" left at the end would fail.
        // The table has the same call on a branch, where the parameter is present.
        QCOMPARE(QString::fromUtf8(m.server().requests().last().rawTarget),
                 m.path("/product-variants/v1/cost"));
    }

    // An update needs the record's version; an answer of the wrong shape fails the call; the
    // server's refusals pass unchanged, a stale version among them.
    void wrongShapesAndRefusalsFail() {
        MenuFixture m;
        MenuApi api(m.c());
        // Without a version there is nothing to put in If-Match, and sending the change anyway
        // could overwrite somebody else's. The edited dish does differ, so an empty change is not
        // what stops the call.
        QVERIFY(failsBeforeSending(m, api.updateProduct(Dish::fromJson({{"id", "p1"}}), Dish{.name = "x"})));
        // The version is there but as the text "7", which the record reads as no version, so the
        // update must stop just as if it were missing.
        QVERIFY(failsBeforeSending(
            m, api.updateModifier(Addon::fromJson({{"id", "m1"}, {"version", "7"}}), Addon{})));
        // This record has a version but no id, so there is no path to send the change to.
        QVERIFY(failsBeforeSending(
            m, api.updateCategory(MenuCategory::fromJson({{"version", 1}}), MenuCategory{})));
        // The object is right but "items" is a number. It must fail, or a broken answer would look
        // like a menu without dishes.
        m.server().queue("GET", m.path("/products"), FakeResponse::json(QJsonObject{{"items", 5}}));
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(api.catalog()));
        // Here the outer shape is wrong: a list where an object is expected.
        m.server().queue("GET", m.path("/menu/checks"), FakeResponse::json(QJsonArray{}));
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(api.menuChecks()));
        // Changes whose answers nothing reads still fail on an answer of another shape.
        m.server().queue("PUT", m.path("/product-variants/v1/availability"),
                         FakeResponse::json(QJsonArray{}));
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(api.setStopList("v1", std::nullopt, "r2", true)));
        m.server().queue("POST", m.path("/products/p1/modifier-group-order"),
                         FakeResponse::json(QJsonObject{{"items", 5}}));
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(api.orderDishGroups("p1", {"g1"})));
        // The record below carries version 3, and the fixture is told to treat that as stale, with
        // 4 as the newer one.
        m.staleVersion("PATCH", "/products/p1", 3, 4);
        try {
            // The name has to differ between the two records so that there is a change to send and
            // the refusal comes from the server.
            awaitTask(api.updateProduct(record<Dish>("p1", 3),
                                        edit(record<Dish>("p1", 3), [](Dish& d) { d.name = "x"; })));
            // If the call returned normally the catch block would be skipped, so the missing
            // exception has to be reported here.
            QFAIL("a stale version went through");
        } catch (const ApiException& e) {
            // ApiException covers other refusals too; the check makes sure that this one can be
            // told apart as a version conflict.
            QVERIFY(e.versionConflict());
        }
        // One request means the update was not tried again by itself. A repeat with the newer
        // version would write over a change the user has not seen.
        QCOMPARE(m.server().count("PATCH", m.path("/products/p1")), 1);
        // A gateway that is down has to surface as OfflineException, apart from the refusals that
        // arrive as ApiException.
        m.gatewayDown("GET", "/modifiers");
        QVERIFY_THROWS_EXCEPTION(OfflineException, awaitTask(api.menuModifiers()));
    }

    // A group made for one call is gone before the answer comes; a create that conflicts on
    // its code and then meets a failure stops there with the failure.
    void callsOutliveTheirGroupAndStopAtAFailure() {
        MenuFixture m;
        // The delay keeps the answer back until after the next statement, at whose end the
        // temporary MenuApi is destroyed. The task must by then hold all it needs itself.
        m.slow("GET", "/products", QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "p1"}}}}}, 100);
        QCoro::Task<QList<Dish>> later = MenuApi(m.c()).catalog();
        QCOMPARE(awaitTask(std::move(later)).size(), 1);
        // The first create meets one conflict on its code, after which createCategory tries again;
        // the second request is then made to fail in another way.
        m.codeConflicts("POST", "/menu-categories", 1);
        m.failAt(2);
        QVERIFY_THROWS_EXCEPTION(ApiException, awaitTask(MenuApi(m.c()).createCategory("Супы", 1, "cat-9")));
        // Two requests show both halves: the conflict did lead to a second try, and the failure
        // did not lead to a third.
        QCOMPARE(m.server().requests("POST", m.path("/menu-categories")).size(), 2);
    }

    // Either managing right is enough to see the menu but gives no more than its own action, and
    // recipe.view gives sight alone. The last row holds a right from another area, so it tests an
    // unrelated right and not an empty list.
    void rights_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("sees");
        QTest::addColumn<bool>("stops");
        QTest::addColumn<bool>("prices");
        QTest::newRow("stop list only") << QStringList{"stoplist.manage"} << true << true << false;
        QTest::newRow("prices only") << QStringList{"price.manage"} << true << false << true;
        QTest::newRow("recipes only") << QStringList{"recipe.view"} << true << false << false;
        QTest::newRow("none") << QStringList{"crm.view"} << false << false << false;
    }
    void rights() {
        QFETCH(QStringList, rights);
        // The fixture is set up with just the row's rights. The three checks take the context
        // directly and need no MenuApi object.
        MenuFixture m(rights);
        QTEST(MenuApi::canSeeMenu(m.c()), "sees");
        QTEST(MenuApi::canManageStopList(m.c()), "stops");
        QTEST(MenuApi::canManagePrices(m.c()), "prices");
    }
};

TABRO_TEST(MenuApiTest)
#include "menu_api_test.moc"
