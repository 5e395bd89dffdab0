// The stand-in server's sample menu, read the way the menu screen reads it, for every place.
#include "i18n/common/strings.h"
#include "i18n/menu/menu_texts.h"
#include "menu_fixture.h"
#include "state/common/record_answers.h"
#include "state/menu/menu_api.h"
#include "test_main.h"
#include "ui/menu/menu_rows.h"

#include <QTest>

namespace {

// Path and query are taken by value because a coroutine copies its parameters into its own frame;
// reference parameters could dangle once the caller's temporaries are gone. The controller is a
// reference, so it must outlive the task. MenuApi's own list reader unwraps the answer.
QCoro::Task<QList<QJsonObject>> itemsAt(BusinessController& c, QString path, ApiQuery query) {
    auto listCall = c.api().get(path, query);
    const QJsonValue answer = co_await std::move(listCall);
    co_return MenuApi::_list(answer);
}

// Gathers the snapshot from eleven requests. The initialisers in the braces are evaluated in the
// order written, and each awaitTask must hand back its result before the next one starts, so the
// requests go out one after another.
MenuData load(BusinessController& c) {
    MenuApi api(c);
    // The controller must already have a current branch, since the result is dereferenced without
    // a check. Its id goes into the recipes query, so the recipe marks are those of this branch.
    const QString branch = c.currentBranch()->id;
    return MenuData(MenuCatalogue{
        .categories = awaitTask(api.menuCategoryList()),
        .products = awaitTask(api.catalog()),
        .stations = awaitTask(api.productionStations()),
        .groups = awaitTask(api.menuModifierGroups()),
        .modifiers = awaitTask(api.menuModifiers()),
        .items = recordsOf<InventoryItem>(awaitTask(itemsAt(c, "/inventory-items", {{"active", "true"}}))),
        .recipes = recordsOf<Recipe>(awaitTask(itemsAt(c, "/recipes", {{"restaurantId", branch}}))),
        .availability = awaitTask(api.branchMenu("POS")).byId(),
        .variantStops = awaitTask(api.branchAvailability()),
        .modifierStops = awaitTask(api.branchModifierAvailability()),
        .flags = recordsOf<RecipeReviewFlag>(awaitTask(itemsAt(c, "/recipe-review-flags", {{"status", "OPEN"}}))),
    });
}

} // namespace

class MenuSampleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every mark shows somewhere in the sample, each for the reason the sample gives it.
    void sampleMenuShowsEveryMark() {
        MenuFixture m{MenuFixture::Sample{}};
        BusinessController& c = m.c();
        QVERIFY(MenuApi::canSeeMenu(c) && MenuApi::canManagePrices(c) && MenuApi::canManageStopList(c));
        QVERIFY(c.permissions().contains("recipe.edit"));
        QCOMPARE(c.currentBranch()->id, u"r-abay"_qs);
        const MenuData data = load(c);
        QCOMPARE(data.categories().size(), 4);
        QVERIFY(data.dishes().size() >= 20);
        QCOMPARE(data.addons().size(), 9); // the add-on samples add the jalapeno and the latte's five
        const MenuTexts& texts = stringsFor("ru").menu();
        // Three rows share autoStop but expect different words: no product, outside the schedule,
        // not selling. That is why dishMarkText also takes the data and the dish, and why the mark
        // and the text are compared separately.
        const QList<std::tuple<const char*, DishMark, QString>> expected{
            {"p-old-steak", DishMark::hidden, "Скрыто"},
            {"p-new-salad", DishMark::noSizes, "Нет размеров"},
            {"p-borsch", DishMark::stop, "Стоп"},
            {"p-manty", DishMark::stop, "Стоп"},
            {"p-solyanka", DishMark::noRecipe, "Нет техкарты"},
            {"p-kuyrdak", DishMark::notSelling, "Не продаётся"},
            {"p-beshbarmak", DishMark::autoStop, "Нет продукта"},
            {"p-lunch", DishMark::autoStop, "Вне расписания"},
            {"p-cola", DishMark::autoStop, "Не продаётся"},
            {"p-okroshka", DishMark::noStation, "Не указан цех"},
            {"p-sorpa", DishMark::untranslated, "Без перевода"},
            {"p-plov", DishMark::onSale, "В продаже"},
            {"p-kazy", DishMark::onSale, "В продаже"},
        };
        for (const auto& [id, mark, text] : expected) {
            const std::optional<Dish> product = data.product(id);
            // The lookup has to succeed before the dereferences below. The id is kept as a const
            // char* so that it can also serve as the failure message.
            QVERIFY2(product, id);
            QCOMPARE(dishMark(data, *product), mark);
            QCOMPARE(dishMarkText(mark, texts, data, *product), text);
        }
        QVERIFY(data.modifierStopped("m-garlic"));
        QVERIFY(data.dishFlagged(*data.product("p-plov")));
        QStringList orphans;
        // The flags that match no dish come with the name they were raised for; the list
        // comparison below is ordered, so their order counts as well.
        for (const auto& [name, flags] : data.orphanFlags())
            orphans.append(name);
        QCOMPARE(orphans, QStringList({"Бульон говяжий", "Пельмени"}));
        // The stock sample adds its sauce and the cutlet its documents name, the label sample six more.
        QCOMPARE(data.semis().size(), 10);
        QCOMPARE(data.flagsOf("item:i-broth").size(), 1);

        MenuApi api(c);
        QCOMPARE(awaitTask(api.productModifierGroups()).size(), 6); // with the latte's two
        QCOMPARE(awaitTask(api.menuHintAnswers()).first().kind, u"NOT_ADDONS"_qs);
        // Every branch has its own menu and stops.
        const QList<Branch> branches = c.branches();
        // The loop runs over a copy of the branch list, so selecting a branch cannot disturb the
        // iteration. The selection comes first because the calls after it read the current branch.
        for (const Branch& branch : branches) {
            awaitTask(c.selectBranch(branch));
            QVERIFY(!awaitTask(api.branchMenu("POS")).sizes.isEmpty());
            QVERIFY(!awaitTask(api.branchAvailability()).isEmpty());
            // The result is not compared, so a branch without stopped modifiers passes too.
            awaitTask(api.branchModifierAvailability());
        }
    }

    // The summary and the prices follow the place; own prices show in two branches.
    void placeDataFollowsTheView_data() {
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("branches");
        QTest::addColumn<QString>("plovPrice");
        QTest::addColumn<int>("plovOwn");
        // Seen from the network or from Almaty, the price is 3290.00 and ownIn has two entries.
        // Seen from r-dostyk, the price in force is 3390.00 and ownIn is empty.
        QTest::newRow("network") << "NETWORK" << QString() << 3 << "3290.00" << 2;
        QTest::newRow("city") << "CITY"
                              << "c-almaty" << 2 << "3290.00" << 2;
        QTest::newRow("branch") << "RESTAURANT"
                                << "r-dostyk" << 1 << "3390.00" << 0;
    }
    void placeDataFollowsTheView() {
        QFETCH(QString, scope);
        QFETCH(QString, id);
        QFETCH(int, branches);
        QFETCH(int, plovOwn);
        MenuFixture m{MenuFixture::Sample{}};
        BusinessController& c = m.c();
        // Any scope other than the two named falls through to the network, so a mistyped scope in
        // a row would quietly test the network.
        const ViewPlace place = scope == u"CITY"         ? ViewPlace::city(id)
                                : scope == u"RESTAURANT" ? ViewPlace::restaurant(id)
                                                         : ViewPlace::network();
        awaitTask(c.setPlace(place));
        MenuApi api(c);
        const MenuSummary summary = awaitTask(api.menuAvailabilitySummary());
        QCOMPARE(summary.restaurantIds.size(), branches);
        std::optional<MenuSummaryEntry> okroshka;
        for (const MenuSummaryEntry& entry : summary.items)
            if (entry.id == u"p-okroshka"_qs)
                okroshka = entry;
        // The dish is off on the site in as many branches as the place covers, 3, 2 or 1, while
        // the till count stays 0: the two channels are counted apart.
        QCOMPARE(_offIn(okroshka, QStringLiteral("WEB")), branches);
        QCOMPARE(_offIn(okroshka, QStringLiteral("POS")), 0);
        std::optional<MenuScopePrice> plov;
        // Binding to the member keeps the whole answer alive for the loop only because awaitTask
        // yields a temporary by value.
        for (const MenuScopePrice& entry : awaitTask(api.menuScopePrices()).items)
            if (entry.variantId == u"v-plov-l"_qs)
                plov = entry;
        QVERIFY(plov);
        // QTEST reads the expected price straight from the row by its column name, which is why
        // plovPrice is not fetched above.
        QTEST(plov->price.value_or(QString()), "plovPrice");
        QCOMPARE(plov->ownIn.size(), plovOwn);
    }
};

TABRO_TEST(MenuSampleTest)
#include "menu_sample_test.moc"
