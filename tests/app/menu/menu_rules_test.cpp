// The list rules read straight from values, with no page: which add-ons a filter keeps, the
// filters that read the place's summary and the add-on links, and how a summary and prices
// answer become the look-ups the rules use.
#include "test_main.h"
#include "ui/menu/menu_rules.h"

#include <QJsonArray>
#include <QTest>

Q_DECLARE_METATYPE(MenuFilter)

namespace {

// Cheese on sale, sauce on the stop list, a hidden crouton.
MenuData addons() {
    MenuData::Fields f;
    f.groups = {QJsonObject{{"id", "g1"}, {"name", "Добавки"}}};
    f.modifiers = {
        QJsonObject{{"id", "m1"}, {"groupId", "g1"}, {"kind", "ADD"}, {"name", "Сыр"}, {"active", true}},
        QJsonObject{{"id", "m2"}, {"groupId", "g1"}, {"kind", "ADD"}, {"name", "Соус"}, {"active", true}},
        QJsonObject{{"id", "m3"}, {"groupId", "g1"}, {"kind", "ADD"}, {"name", "Гренки"}, {"active", false}}};
    f.modifierStops = {QJsonObject{{"modifierId", "m2"}, {"status", "STOP_LIST"}},
                       QJsonObject{{"modifierId", "m1"}, {"status", "ACTIVE"}}};
    return MenuData(std::move(f));
}

QJsonObject dish(const QString& id) {
    return {{"id", id}, {"name", id}, {"categoryId", "c1"}, {"active", true}, {"imageUrl", "https://x/a"}};
}

QJsonObject webOff(const QString& id, int off) {
    return {{"id", id}, {"channels", QJsonObject{{"WEB", QJsonObject{{"off", off}}}}}};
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
        for (const QJsonObject& addon : data.modifiers())
            if (MenuRules::addonShown(view, data, addon))
                got.append(menuIdOf(addon));
        QCOMPARE(got, shown);
    }

    // "Not on the site" reads the place's summary, the first entry of a dish; "no add-ons"
    // reads the links, and keeps nothing while they are unknown.
    void filtersOverTheSummaryAndTheLinks() {
        MenuData::Fields f;
        f.categories = {QJsonObject{{"id", "c1"}, {"name", "Супы"}, {"active", true}}};
        f.products = {dish("a"), dish("b"), dish("c")};
        const MenuData data(std::move(f));
        MenuView view{.filter = MenuFilter::notOnWeb};
        QCOMPARE(MenuRules::byFilter(view, data).size(), 0);
        const QJsonObject summary{{"restaurantIds", QJsonArray{"r1", "r2"}},
                                  {"items", QJsonArray{webOff("a", 1), webOff("a", 0), webOff("b", 0)}}};
        view.scope = MenuScopeSnapshot::of(summary, std::nullopt);
        QCOMPARE(menuIdsOf(MenuRules::byFilter(view, data)), QStringList{"a"});
        QCOMPARE(MenuRules::count(view, data, MenuFilter::notOnWeb), 1);

        view.filter = MenuFilter::noAddons;
        QCOMPARE(MenuRules::byFilter(view, data).size(), 0);
        view.withAddons = QSet<QString>{"b"};
        QCOMPARE(menuIdsOf(MenuRules::byFilter(view, data)), (QStringList{"a", "c"}));
    }

    void scopeLookUps() {
        const QJsonObject summary{{"restaurantIds", QJsonArray{"r1", "r2", "r3"}},
                                  {"items", QJsonArray{webOff("a", 2), webOff("a", 0), QJsonObject{{"id", 7}}}}};
        const QJsonObject prices{{"items", QJsonArray{QJsonObject{{"variantId", "v1"}, {"price", "100"}},
                                                      QJsonObject{{"variantId", "v1"}, {"price", "200"}}}}};
        const MenuScopeSnapshot scope = MenuScopeSnapshot::of(summary, prices);
        QCOMPARE(scope.branches, 3);
        QCOMPARE(scope.entryOf("a"), std::optional(webOff("a", 2)));
        // An id the server sent as a number is found by its digits.
        QVERIFY(scope.entryOf("7"));
        QVERIFY(!scope.entryOf("b"));
        QCOMPARE(scope.priceOf("v1")->value("price").toString(), QStringLiteral("100"));

        const MenuScopeSnapshot none = MenuScopeSnapshot::of(std::nullopt, std::nullopt);
        QCOMPARE(none.branches, 0);
        QVERIFY(!none.entryOf("a"));
        QVERIFY(!none.priceOf("v1"));
    }
};

TABRO_TEST(MenuRulesTest)
#include "menu_rules_test.moc"
