// The list rules read straight from values, with no page: which add-ons a filter keeps, the
// filters that read the place's summary and the add-on links, and how a summary and prices
// answer become the look-ups the rules use.
#include "menu_maps.h"
#include "test_main.h"
#include "ui/menu/menu_rules.h"

#include <QJsonArray>
#include <QTest>

Q_DECLARE_METATYPE(MenuFilter)

namespace {

// Cheese on sale, sauce on the stop list, a hidden crouton.
MenuData addons() {
    MenuMaps f;
    f.groups = {QJsonObject{{"id", "g1"}, {"name", "Добавки"}}};
    f.modifiers = {
        QJsonObject{{"id", "m1"}, {"groupId", "g1"}, {"kind", "ADD"}, {"name", "Сыр"}, {"active", true}},
        QJsonObject{{"id", "m2"}, {"groupId", "g1"}, {"kind", "ADD"}, {"name", "Соус"}, {"active", true}},
        QJsonObject{{"id", "m3"}, {"groupId", "g1"}, {"kind", "ADD"}, {"name", "Гренки"}, {"active", false}}};
    f.modifierStops = {QJsonObject{{"modifierId", "m2"}, {"status", "STOP_LIST"}},
                       QJsonObject{{"modifierId", "m1"}, {"status", "ACTIVE"}}};
    return menuDataOf(f);
}

QJsonObject dish(const QString& id) {
    return {{"id", id}, {"name", id}, {"categoryId", "c1"}, {"active", true}, {"imageUrl", "https://x/a"}};
}

QStringList idsOf(const QList<Dish>& dishes) {
    QStringList ids;
    for (const Dish& each : dishes)
        ids.append(each.id);
    return ids;
}

QJsonObject webOff(const QString& id, int off) {
    return {{"id", id}, {"channels", QJsonObject{{"WEB", QJsonObject{{"off", off}}}}}};
}

// Twelve dishes in two categories whose traits overlap in every combination the filters read
// (hidden, no photo, untranslated, a size without its recipe, stopped by hand or in the branch,
// flagged by the chef), three add-ons and a flag on no dish.
MenuData mixedMenu() {
    MenuMaps f;
    f.categories = {QJsonObject{{"id", "c1"}, {"name", "Супы"}, {"active", true}},
                    QJsonObject{{"id", "c2"}, {"name", "Горячее"}, {"active", true}}};
    f.recipes = QList<QJsonObject>{};
    for (int d = 0; d < 12; ++d) {
        const QString id = QStringLiteral("d%1").arg(d), size = QStringLiteral("v%1").arg(d);
        QJsonObject dish{{"id", id},
                         {"name", id},
                         {"categoryId", d % 2 ? "c2" : "c1"},
                         {"active", d % 5 != 4},
                         {"variants", QJsonArray{QJsonObject{{"id", size},
                                                             {"active", true},
                                                             {"productionRequired", d % 3 == 0}}}}};
        if (d % 4 != 1)
            dish.insert("imageUrl", "https://x/a");
        if (d % 3 != 2)
            dish.insert("nameKk", id);
        f.products.append(dish);
        if (d % 6 == 0)
            f.recipes->append(QJsonObject{{"productVariantId", size}, {"hasActiveVersion", true}});
        if (d % 4 == 2)
            f.variantStops.append(QJsonObject{{"productVariantId", size}, {"status", "STOP_LIST"}});
        if (d % 7 == 3)
            f.availability.insert(size, QJsonObject{{"availability", "STOP"}});
        if (d % 5 == 1)
            f.flags.append(QJsonObject{{"productVariantId", size}, {"targetName", id}});
    }
    f.flags.append(QJsonObject{{"outputItemId", "i1"}, {"targetName", "Тесто"}});
    f.groups = {QJsonObject{{"id", "g1"}, {"name", "Добавки"}}};
    f.modifiers = {
        QJsonObject{{"id", "m1"}, {"groupId", "g1"}, {"kind", "ADD"}, {"name", "Сыр"}, {"active", true}},
        QJsonObject{{"id", "m2"}, {"groupId", "g1"}, {"kind", "ADD"}, {"name", "Соус"}, {"active", true}},
        QJsonObject{{"id", "m3"}, {"groupId", "g1"}, {"kind", "ADD"}, {"name", "Гренки"}, {"active", false}}};
    f.modifierStops = {QJsonObject{{"modifierId", "m2"}, {"status", "STOP_LIST"}}};
    return menuDataOf(f);
}

// What a filter's chip counted on its own: the dishes and add-ons it keeps with the search left
// aside, and for the chef's checks the flags on no dish.
int chipCount(MenuView view, const MenuData& data, MenuFilter filter) {
    view.filter = filter;
    view.search.clear();
    int count = int(MenuRules::byFilter(view, data).size());
    for (const Addon& addon : data.addons())
        count += MenuRules::addonShown(view, data, addon);
    if (filter == MenuFilter::chef)
        count += int(data.orphanFlags().size());
    return count;
}

} // namespace

class MenuRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addonsByFilterAndSearch_data() {
        QTest::addColumn<MenuFilter>("filter");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("all: the active ones") << MenuFilter::all << "" << QStringList{"m1", "m2"};
        QTest::newRow("stop: the stopped active one") << MenuFilter::stop << "" << QStringList{"m2"};
        QTest::newRow("hidden") << MenuFilter::hidden << "" << QStringList{"m3"};
        QTest::newRow("a dish filter keeps none") << MenuFilter::noPhoto << "" << QStringList{};
        QTest::newRow("search in any case") << MenuFilter::all << "сы" << QStringList{"m1"};
    }
    void addonsByFilterAndSearch() {
        QFETCH(MenuFilter, filter);
        QFETCH(QString, search);
        QFETCH(QStringList, shown);
        const MenuData data = addons();
        const MenuView view{.search = search, .filter = filter};
        QStringList got;
        for (const Addon& addon : data.addons())
            if (MenuRules::addonShown(view, data, addon))
                got.append(addon.id);
        QCOMPARE(got, shown);
    }

    // "Not on the site" reads the place's summary, the first entry of a dish; "no add-ons"
    // reads the links, and keeps nothing while they are unknown.
    void filtersOverTheSummaryAndTheLinks() {
        MenuMaps f;
        f.categories = {QJsonObject{{"id", "c1"}, {"name", "Супы"}, {"active", true}}};
        f.products = {dish("a"), dish("b"), dish("c")};
        const MenuData data = menuDataOf(f);
        MenuView view{.filter = MenuFilter::notOnWeb};
        QCOMPARE(MenuRules::byFilter(view, data).size(), 0);
        const QJsonObject summary{{"restaurantIds", QJsonArray{"r1", "r2"}},
                                  {"items", QJsonArray{webOff("a", 1), webOff("a", 0), webOff("b", 0)}}};
        view.scope = MenuScopeSnapshot::of(MenuSummary::fromJson(summary), std::nullopt);
        QCOMPARE(idsOf(MenuRules::byFilter(view, data)), QStringList{"a"});
        QCOMPARE(MenuRules::counts(view, data).of(MenuFilter::notOnWeb), 1);

        view.filter = MenuFilter::noAddons;
        QCOMPARE(MenuRules::byFilter(view, data).size(), 0);
        view.withAddons = QSet<QString>{"b"};
        QCOMPARE(idsOf(MenuRules::byFilter(view, data)), (QStringList{"a", "c"}));
    }

    // One walk counts every filter as each chip did by itself, whatever the view holds.
    void countsAsEachFilterAlone_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("summary");
        QTest::addColumn<bool>("links");
        QTest::newRow("the whole menu") << "" << "" << false << false;
        QTest::newRow("a search counts for nothing") << "d1" << "" << false << false;
        QTest::newRow("one category") << "" << "c2" << false << false;
        QTest::newRow("summary and links") << "" << "" << true << true;
        QTest::newRow("summary and links in a category") << "" << "c1" << true << true;
    }
    void countsAsEachFilterAlone() {
        QFETCH(QString, search);
        QFETCH(QString, category);
        QFETCH(bool, summary);
        QFETCH(bool, links);
        const MenuData data = mixedMenu();
        MenuView view{.search = search, .filter = MenuFilter::hidden};
        if (!category.isEmpty())
            view.category = category;
        if (summary) {
            QJsonArray items;
            for (int d = 0; d < 12; ++d)
                items.append(webOff(QStringLiteral("d%1").arg(d), d % 3 == 1));
            view.scope = MenuScopeSnapshot::of(MenuSummary::fromJson({{"items", items}}), std::nullopt);
        }
        if (links)
            view.withAddons = QSet<QString>{"d0", "d3", "d4"};
        const MenuFilterCounts counts = MenuRules::counts(view, data);
        for (MenuFilter filter : MenuFilterCounts::filters)
            QVERIFY2(counts.of(filter) == chipCount(view, data, filter),
                     qPrintable(MenuRules::filterKey(filter) + QStringLiteral(": %1 against %2")
                                                                 .arg(counts.of(filter))
                                                                 .arg(chipCount(view, data, filter))));
        // The fixture gives every filter something to count in the whole menu.
        if (category.isEmpty() && links)
            for (MenuFilter filter : MenuFilterCounts::filters)
                QVERIFY2(counts.of(filter) > 0, qPrintable(MenuRules::filterKey(filter)));
    }

    void scopeLookUps() {
        const QJsonObject summary{{"restaurantIds", QJsonArray{"r1", "r2", "r3"}},
                                  {"items", QJsonArray{webOff("a", 2), webOff("a", 0), QJsonObject{{"id", 7}}}}};
        const QJsonObject prices{{"items", QJsonArray{QJsonObject{{"variantId", "v1"}, {"price", "100"}},
                                                      QJsonObject{{"variantId", "v1"}, {"price", "200"}}}}};
        const MenuScopeSnapshot scope =
            MenuScopeSnapshot::of(MenuSummary::fromJson(summary), MenuScopePrices::fromJson(prices));
        QCOMPARE(scope.branches, 3);
        QCOMPARE(scope.entryOf("a"), std::optional(MenuSummaryEntry::fromJson(webOff("a", 2))));
        // An id the server sent as a number is found by its digits.
        QVERIFY(scope.entryOf("7"));
        QVERIFY(!scope.entryOf("b"));
        QCOMPARE(scope.priceOf("v1")->price, std::optional<QString>(QStringLiteral("100")));

        const MenuScopeSnapshot none = MenuScopeSnapshot::of(std::nullopt, std::nullopt);
        QCOMPARE(none.branches, 0);
        QVERIFY(!none.entryOf("a"));
        QVERIFY(!none.priceOf("v1"));
    }
};

TABRO_TEST(MenuRulesTest)
#include "menu_rules_test.moc"
