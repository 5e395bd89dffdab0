// The snapshot's rules over small hand-made menus: marks, recipe gaps, stops and flags.
#include "api/api_exception.h"
#include "i18n/common/strings.h"
#include "i18n/menu/menu_texts.h"
#include "menu_maps.h"
#include "state/common/record_answers.h"
#include "test_main.h"
#include "ui/menu/menu_data.h"
#include "ui/menu/menu_rows.h"

#include <QJsonArray>
#include <QTest>

// Builds small menus as JSON, turns them into MenuData and checks what the menu screen derives
// from them. The helpers below make a plain size, dish, recipe or branch row, and a test overrides
// just the members it is about. Most tests then pass a MenuMaps to menuDataOf and question the
// resulting snapshot, either directly or through dishMark, dishMarkText and recipeGapNote. The
// last test instead reads a whole branch menu through BranchMenu. The tests share no state, so
// they can run in any order.
Q_DECLARE_METATYPE(DishMark)

namespace {

// Members of extra replace the defaults, because insert overwrites a key that is already there.
// The id doubles as the name. A default size is active and made in the kitchen, so it counts as a
// recipe gap until a recipe for its id is supplied.
QJsonObject size(const QString& id, QJsonObject extra = {}) {
    QJsonObject s{{"id", id}, {"name", id}, {"active", true}, {"productionRequired", true}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        s.insert(it.key(), it.value());
    return s;
}

// By default the dish is active and has its Kazakh name, so only its sizes or the extra members
// can give it a fault. Extra can override a member but not take it away.
QJsonObject dish(const QJsonArray& sizes, QJsonObject extra = {}) {
    QJsonObject d{{"id", "p1"}, {"name", "Плов"}, {"nameKk", "Палау"}, {"active", true}, {"variants", sizes}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        d.insert(it.key(), it.value());
    return d;
}

// The recipe is tied to its size by productVariantId; its own id plays no part in that link. With
// active set to false the recipe exists but still leaves the size a gap.
QJsonObject recipeOf(const QString& variant, bool active = true) {
    return {{"id", QString("r-" + variant)}, {"productVariantId", variant}, {"hasActiveVersion", active}};
}

// The row does not carry its size's id; the tests give that as the key of the availability map.
QJsonObject row(const QString& availability, QJsonObject extra = {}) {
    QJsonObject r{{"availability", availability}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

// The tests compare against Russian literals, so the language is fixed here and does not depend on
// the locale of the machine.
const MenuTexts& texts() {
    return stringsFor(QStringLiteral("ru")).menu();
}

} // namespace

// Qt Test runs a slot once for every row of the slot with the same name and _data at its end, and
// once when there is none. Renaming one of a pair without the other leaves the test without its
// rows.
class MenuDataTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row breaks exactly the rule of its mark, with every later rule broken as well, so a
    // rule checked out of order shows.
    void marksInOrder_data() {
        QTest::addColumn<QJsonObject>("product");
        QTest::addColumn<QJsonObject>("availability");
        QTest::addColumn<QJsonArray>("stops");
        QTest::addColumn<bool>("recipesSeen");
        // A column's type must be known to Qt's meta-type system, which is why DishMark is
        // declared to it at the top.
        QTest::addColumn<DishMark>("mark");
        QTest::addColumn<QString>("text");
        // This size has no station, and the only recipe the test ever supplies is for v2, so v1
        // has none either. Both faults wait behind the earlier marks.
        const QJsonArray bare{size("v1", {{"stationMissing", true}})};
        const QJsonObject untranslated{{"nameKk", QJsonValue::Null}};
        const QJsonObject autoRow{{"v1", row("INACTIVE")}};
        const QJsonArray manual{QJsonObject{{"productVariantId", "v1"}, {"status", "STOP_LIST"}}};
        QJsonObject noActive = dish(bare);
        // The member has to be removed from the finished object, since dish() always sets it. A
        // missing flag must read as hidden, not as active.
        noActive.remove("active");
        QTest::newRow("active missing")
            << noActive << autoRow << manual << true << DishMark::hidden << "Скрыто";
        // The text "true" is not the boolean true, so the dish stays hidden.
        QTest::newRow("active not true")
            << dish(bare, {{"active", "true"}}) << autoRow << manual << true << DishMark::hidden << "Скрыто";
        QTest::newRow("no sizes") << dish({}) << QJsonObject() << QJsonArray() << true << DishMark::noSizes
                                  << "Нет размеров";
        QTest::newRow("manual stop beats no recipe")
            << dish(bare, untranslated) << autoRow << manual << true << DishMark::stop << "Стоп";
        // The size is switched off and has no recipe, so two rules apply at once. The recipe mark
        // has to win over notSelling.
        QTest::newRow("no recipe") << dish(QJsonArray{
                                          size("v1", {{"active", false}, {"stationMissing", true}})})
                                   << QJsonObject() << QJsonArray() << true << DishMark::noRecipe
                                   << "Нет техкарты";
        // The same kind of size as above, but the recipes were not given at all. A gap cannot be
        // judged then, so the mark falls through to notSelling.
        QTest::newRow("recipes not seen")
            << dish(QJsonArray{size("v1", {{"active", false}})}) << QJsonObject() << QJsonArray() << false
            << DishMark::notSelling << "Не продаётся";
        // v1 has no recipe here either, but its branch row is INACTIVE, and a size that does not
        // sell in the branch is no recipe gap. That lets the automatic stop show, ahead of the
        // missing station and the missing translation.
        QTest::newRow("auto stop of a switched-off size")
            << dish(bare, untranslated) << autoRow << QJsonArray() << true << DishMark::autoStop
            << "Не продаётся";
        QTest::newRow("no station") << dish(QJsonArray{size("v2", {{"stationMissing", true}})}, untranslated)
                                    << QJsonObject() << QJsonArray() << true << DishMark::noStation
                                    << "Не указан цех";
        // The dish has its Kazakh name but a description with no Kazakh counterpart, and that
        // alone is enough for the mark. In the next row the description is empty, so there is
        // nothing to translate, and an empty nameKk counts as given.
        QTest::newRow("untranslated description")
            << dish(QJsonArray{size("v2")}, {{"description", "С бараниной"}}) << QJsonObject() << QJsonArray()
            << true << DishMark::untranslated << "Без перевода";
        QTest::newRow("empty texts are translated")
            << dish(QJsonArray{size("v2")}, {{"nameKk", ""}, {"description", ""}}) << QJsonObject()
            << QJsonArray() << true << DishMark::onSale << "В продаже";
    }
    void marksInOrder() {
        QFETCH(QJsonObject, product);
        QFETCH(QJsonObject, availability);
        QFETCH(QJsonArray, stops);
        QFETCH(bool, recipesSeen);
        MenuMaps fields{.products = {product}};
        // Leaving recipes unset means they are not known, which differs from a list that lacks the
        // size's recipe: only the latter can yield noRecipe.
        if (recipesSeen)
            fields.recipes = QList<QJsonObject>{recipeOf("v2")};
        for (auto it = availability.begin(); it != availability.end(); ++it)
            fields.availability.insert(it.key(), it.value().toObject());
        for (const QJsonValue& stop : stops)
            fields.variantStops.append(stop.toObject());
        const MenuData data = menuDataOf(fields);
        const DishMark mark = dishMark(data, Dish::fromJson(product));
        QTEST(mark, "mark");
        // The text is worked out from the mark together with the data, because an automatic stop
        // takes its wording from the branch row.
        QTEST(dishMarkText(mark, texts(), data, Dish::fromJson(product)), "text");
    }

    // Without a branch there is no selling state, so nothing is stopped.
    void withoutBranchNothingStops() {
        const QJsonObject product = dish(QJsonArray{size("v1")});
        const MenuData data =
            menuDataOf(MenuMaps{.products = {product}, .recipes = QList<QJsonObject>{recipeOf("v1")}});
        QCOMPARE(dishMark(data, Dish::fromJson(product)), DishMark::onSale);
        QVERIFY(!data.autoStopOf(Dish::fromJson(product)));
        QVERIFY(data.manualStops(Dish::fromJson(product)).isEmpty());
    }

    // The rows with a time expect the same plain wording as a stop without one: the hour 12:00
    // appears in no text. A reason the texts do not know, such as X, falls back to the general "Не
    // продаётся".
    void autoStopReasons_data() {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QJsonValue>("availableFrom");
        QTest::addColumn<QString>("text");
        QTest::newRow("no product") << row("STOP_LIST", {{"stopReason", "NO_PRODUCT"}}) << QJsonValue("12:00")
                                    << "Нет продукта";
        QTest::newRow("out of schedule") << row("OUT_OF_SCHEDULE") << QJsonValue("12:00") << "Вне расписания";
        QTest::newRow("stopped add-ons")
            << row("STOP_LIST", {{"stopReason", "X"}, {"stoppedByModifiers", true}}) << QJsonValue("12:00")
            << "Не продаётся";
        QTest::newRow("switched off") << row("INACTIVE") << QJsonValue(QJsonValue::Null) << "Не продаётся";
    }
    void autoStopReasons() {
        QFETCH(QJsonObject, record);
        QFETCH(QJsonValue, availableFrom);
        // The record has no time of its own yet, so the only time here comes from the dish's map.
        // It is added to the record afterwards for the second path.
        QTEST(autoStopLabel(MenuAvailability::of(QJsonObject{{"availableFrom", availableFrom}}, record), texts()), "text");
        // The list's mark reads the dish's time from the branch row.
        record.insert("productAvailableFrom", availableFrom);
        const QJsonObject product = dish(QJsonArray{size("v1")});
        // The mark is passed in by hand, so this checks the wording alone and not whether dishMark
        // would choose autoStop.
        const MenuData data = menuDataOf(MenuMaps{.products = {product}, .availability = {{"v1", record}}});
        QTEST(dishMarkText(DishMark::autoStop, texts(), data, Dish::fromJson(product)), "text");
    }

    // A gap is a kitchen size without an active recipe of its own that sells in the branch.
    void recipeGaps() {
        const QJsonObject product = dish(QJsonArray{
            size("v1", {{"sizeLabel", "0,3 л"}}),          // a recipe of another size only
            size("v2", {{"sizeLabel", "Большая порция"}}), // its recipe has no active version
            size("v3", {{"sizeLabel", "x"}, {"productionRequired", false}}), // bought
            size("v4", {{"sizeLabel", "y"}}),                                // switched off here
            size("v5"),                                                      // no label
            size("v6", {{"sizeLabel", "z"}}),                                // has its recipe
        });
        // The recipe of v9 belongs to no size of this dish and must not cover v1. An inactive
        // version leaves v2 a gap, while v4 drops out through its branch row.
        const MenuData data = menuDataOf(MenuMaps{
            .products = {product},
            .recipes = QList<QJsonObject>{recipeOf("v6"), recipeOf("v2", false), recipeOf("v9")},
            .availability = {{"v4", row("INACTIVE")}},
        });
        QStringList gaps;
        for (const DishSize& s : data.sizesWithoutRecipe(Dish::fromJson(product)))
            gaps.append(s.id);
        QCOMPARE(gaps, QStringList({"v1", "v2", "v5"}));
        // v5 is a gap too but has no label, so the note names only two of the three. Spaces inside
        // a label become no-break spaces, which keeps "0,3 л" on one line.
        QCOMPARE(recipeGapNote(data, Dish::fromJson(product), texts()),
                 u"без техкарты: 0,3\u00A0л, Большая\u00A0порция"_qs);
        const QJsonObject unlabelled = dish(QJsonArray{size("v5")});
        // When no gap has a label there is nothing to name, so the result is no note at all and
        // not a heading with an empty list.
        QCOMPARE(recipeGapNote(data, Dish::fromJson(unlabelled), texts()), std::nullopt);
    }

    // A semi-finished item's recipe is found under "item:" and its id.
    void itemRecipesAndFlags() {
        const QJsonObject recipe{{"id", "r"}, {"outputItemId", "i1"}, {"hasActiveVersion", true}};
        const QJsonObject flag{{"id", "f"}, {"outputItemId", "i1"}, {"targetName", "Бульон"}};
        const MenuData data =
            menuDataOf(MenuMaps{.items = {QJsonObject{{"id", "i1"}, {"type", "SEMI_FINISHED"}},
                                          QJsonObject{{"id", "i2"}, {"type", "RAW"}}},
                                .recipes = QList<QJsonObject>{recipe},
                                .flags = {flag}});
        QCOMPARE(data.flagsOf("item:i1"), recordsOf<RecipeReviewFlag>({flag}));
        // The bare id finds nothing, so an item and a size with equal ids cannot pick up each
        // other's flags.
        QVERIFY(data.flagsOf("i1").isEmpty());
        // A size with the id "item:i1" is a way to ask for that key in the recipes: no gap is
        // reported, so the item's recipe is filed there.
        QVERIFY(data.sizesWithoutRecipe(Dish::fromJson(dish(QJsonArray{size("item:i1")}))).isEmpty());
        QCOMPARE(data.semis().size(), 1);
        // withItem returns a new snapshot and leaves the old one as it was. The last two checks
        // hold it to that: i3 is found in the new one only.
        const MenuData more = data.withItem(InventoryItem{.id = "i3", .type = "SEMI_FINISHED"});
        QCOMPARE(more.semis().size(), 2);
        QVERIFY(more.item("i3"));
        QVERIFY(!data.item("i3"));
    }

    // Flags of a semi-finished item, or of a size no dish holds, show on no dish card; grouped
    // by target name in the order met, with a missing name as "null".
    void orphanFlags() {
        const QJsonObject product = dish(QJsonArray{size("v1"), size("v2")});
        const QList<QJsonObject> flags{
            {{"id", "f1"}, {"productVariantId", "v1"}, {"targetName", "Плов"}},
            {{"id", "f2"}, {"outputItemId", "i1"}, {"targetName", "Бульон"}},
            {{"id", "f3"}, {"productVariantId", "gone"}},
            {{"id", "f4"}, {"productVariantId", "v2"}, {"outputItemId", "i1"}, {"targetName", "Бульон"}},
            {{"id", "f5"}, {"productVariantId", "gone2"}, {"targetName", QJsonValue::Null}},
        };
        const MenuData data = menuDataOf(MenuMaps{.products = {product}, .flags = flags});
        const auto orphans = data.orphanFlags();
        // f1 is left out because v1 is on the dish and no item is named. f2 and f4 share a name,
        // and f3 without a name joins f5, whose name is null, which makes two groups.
        QCOMPARE(orphans.size(), 2);
        QCOMPARE(orphans[0].first, u"Бульон"_qs);
        QCOMPARE(orphans[0].second, recordsOf<RecipeReviewFlag>({flags[1], flags[3]}));
        QCOMPARE(orphans[1].first, u"null"_qs);
        QCOMPARE(orphans[1].second, recordsOf<RecipeReviewFlag>({flags[2], flags[4]}));
        QVERIFY(data.dishFlagged(Dish::fromJson(product)));
        // f4 names both a size and an item. It is still found under v2 although it also stands
        // among the orphans, so the two answers can overlap.
        QCOMPARE(data.flagsOf("v2"), recordsOf<RecipeReviewFlag>({flags[3]}));
    }

    // Stops by status only, in the records' order; add-ons of other kinds are not in the menu.
    void stopsAndAddOns() {
        const QJsonObject product = dish(QJsonArray{size("v1"), size("v2")});
        const QList<QJsonObject> stops{
            {{"productVariantId", "v2"}, {"status", "STOP_LIST"}, {"channel", "*"}},
            {{"productVariantId", "v1"}, {"status", "INACTIVE"}},
            {{"productVariantId", "v1"}, {"status", "STOP_LIST"}, {"channel", "WEB"}},
            {{"productVariantId", "v9"}, {"status", "STOP_LIST"}},
        };
        const MenuData data = menuDataOf(
            MenuMaps{.products = {product},
                     .groups = {QJsonObject{{"id", "g1"}}},
                     .modifiers = {QJsonObject{{"id", "m1"}, {"groupId", "g1"}, {"kind", "ADD"}},
                                   QJsonObject{{"id", "m2"}, {"groupId", "g1"}, {"kind", "REMOVE"}},
                                   QJsonObject{{"id", "m3"}, {"groupId", "g1"}, {"kind", "ADD"}}},
                     .variantStops = stops,
                     .modifierStops = {QJsonObject{{"modifierId", "m1"}, {"status", "ACTIVE"}},
                                       QJsonObject{{"modifierId", "m3"}, {"status", "STOP_LIST"}}}});
        // The order is that of the stop records, v2 before v1, not that of the dish's sizes. The
        // INACTIVE record and the one for v9 are left out. The outer parentheses keep the macro
        // from splitting the list at its comma.
        QCOMPARE(data.manualStops(Dish::fromJson(product)),
                 (QList<MenuStop>{MenuStop::fromJson(stops[0]), MenuStop::fromJson(stops[2])}));
        QCOMPARE(data.addons().size(), 2);
        // Another kind is offered to no dish, yet found by id and listed with its group.
        QVERIFY(data.modifier("m2"));
        QStringList ofGroup;
        for (const Addon& m : data.addonsOf("g1"))
            ofGroup.append(m.id);
        QCOMPARE(ofGroup, QStringList({"m1", "m3"}));
        QStringList wholeGroup;
        for (const Addon& m : data.groupModifiers("g1"))
            wholeGroup.append(m.id);
        QCOMPARE(wholeGroup, QStringList({"m1", "m2", "m3"}));
        // The copy must carry over add-ons of other kinds too, not just the ones offered to
        // dishes.
        QVERIFY(data.withItem(InventoryItem{.id = "i1"}).modifier("m2"));
        // m1 has a record among the stops, but its status is ACTIVE, so a record alone does not
        // stop an add-on.
        QVERIFY(!data.modifierStopped("m1"));
        QVERIFY(data.modifierStopped("m3"));
        QVERIFY(data.group("g1"));
        QVERIFY(data.product("p1"));
        // Ids are looked up per kind, so the dish's id does not answer as a category.
        QVERIFY(!data.category("p1"));
    }

    // The branch menu becomes its sizes in answer order, each with its category and its dish's time.
    void branchMenuRows() {
        const QJsonObject menu{
            {"categories",
             QJsonArray{QJsonObject{{"id", "c1"},
                                    {"name", "Супы"},
                                    {"products", QJsonArray{QJsonObject{
                                                     {"id", "p1"},
                                                     {"availableFrom", "12:00"},
                                                     {"variants", QJsonArray{QJsonObject{{"id", "v1"}},
                                                                             QJsonObject{{"id", "v2"}}}}}}}},
                        QJsonObject{{"id", "c2"}, {"products", QJsonArray{}}}}}};
        const BranchMenu read = BranchMenu::fromJson(menu);
        // The second category has an empty product list and no name; it adds no sizes and is not
        // an error.
        QCOMPARE(read.sizes.size(), 2);
        QCOMPARE(read.sizes[1].sale.id, u"v2"_qs);
        QCOMPARE(read.sizes[1].category, u"Супы"_qs);
        // The time is the dish's: its sizes have none of their own.
        const auto byId = read.byId();
        QVERIFY(byId["v1"].stop.availableFrom);
        QVERIFY(byId["v2"].stop.availableFrom);
        QVERIFY_THROWS_EXCEPTION(FormatException, BranchMenu::fromJson(QJsonObject{{"items", QJsonArray()}}));
        // A category without its products member is refused, unlike c2 above with an empty one. A
        // broken answer therefore cannot pass for an empty menu.
        QVERIFY_THROWS_EXCEPTION(
            FormatException,
            BranchMenu::fromJson(QJsonObject{{"categories", QJsonArray{QJsonObject{{"id", "c1"}}}}}));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its generated moc code has to be included
// below, after the class is complete.
TABRO_TEST(MenuDataTest)
#include "menu_data_test.moc"
