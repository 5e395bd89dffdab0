// The semi-finished register, the recipes page and the semi-finished recipe window over the fake
// server: choices, the deleted switch, the spreadsheet with and without costs, the waiting focus
// request, the recipe lines and what opening each kind does.
#include "kit_test_theme.h"
#include "nomen_helpers.h"
#include "test_file_dialogs.h"
#include "screen_harness.h"
#include "test_main.h"
#include "xlsx_reader.h"

#include "ui/common/windows/floating_windows.h"
#include "ui/menu/menu_rows.h"
#include "ui/stock/items_register.h"
#include "ui/stock/items_tab.h"
#include "ui/stock/recipes_page.h"
#include "ui/stock/semi_recipe_window.h"
#include "ui/window_kinds/window_kinds.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/table.h"

#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QJsonObject kWarehouse{{"id", "wh-1"}, {"name", "Основной склад"}};

QJsonObject line(const QString& id, const QString& name, const QString& category, bool active = true,
                 const QJsonArray& stocks = {}, const QJsonValue& yield = QJsonValue::Undefined) {
    QJsonObject o{{"id", id},         {"name", name},       {"category", category}, {"baseUnit", "g"},
                  {"onHand", "1500"}, {"stocks", stocks},   {"active", active},     {"recipeCost", "1500.4"},
                  {"recipeUnitCost", "1.5"}};
    if (!yield.isUndefined())
        o.insert("recipeOutputQty", yield);
    return o;
}

QJsonArray lines() {
    return {line("s-sauce", "Соус", "SAUCE", true, {QJsonObject{{"warehouseName", "Кухня"}}}, "1000"),
            line("s-dough", "Тесто", "DOUGH", true,
                 {QJsonObject{{"warehouseName", "А"}}, QJsonObject{{"warehouseName", "Б"}}, QJsonObject{{"warehouseName", "В"}}}),
            line("s-cream", "Крем", "SAUCE")};
}

struct Register : Shown<ItemsRegisterPage> {
    Register(BusinessController& c, int width)
        : Shown(width, [&c](QWidget* parent) { return new ItemsRegisterPage(c, Warehouse::fromJson(kWarehouse), nullptr, parent); }) {}
    QStringList rows() const {
        QStringList keys;
        if (auto* table = find<TabroTable>("registerTable"))
            for (const TabroTableRow& row : table->params().rows)
                keys << row.key.mid(9);
        return keys;
    }
};

struct RegisterFixture {
    MenuFixture m;
    explicit RegisterFixture(const QStringList& rights) : m(rights) {
        m.server().on("GET", MenuFixture::path("/stock/items-register"), [](const FakeRequest& r) {
            QJsonArray shown;
            for (const QJsonValue& v : lines())
                if (r.query.queryItemValue("active") == "false" || v.toObject().value("active").toBool())
                    shown << v;
            if (r.query.queryItemValue("active") == "false")
                shown << line("s-old", "Старый соус", "SAUCE", false);
            return FakeResponse::json(QJsonObject{{"items", shown}});
        });
        m.server().on("GET", MenuFixture::path("/inventory-item-categories"),
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"code", "SAUCE"}, {"name", "Соусы"}},
                                                                          QJsonObject{{"code", "DOUGH"}, {"name", "Тесто"}}}}}));
    }
};

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ItemsRegisterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void whereText_data() {
        QTest::addColumn<QJsonArray>("stocks");
        QTest::addColumn<QString>("where");
        QTest::newRow("none") << QJsonArray{} << "";
        QTest::newRow("one") << QJsonArray{QJsonObject{{"warehouseName", "Бар"}}} << "Бар";
        QTest::newRow("three") << QJsonArray{QJsonObject{}, QJsonObject{}, QJsonObject{}} << "складов: 3";
    }
    void whereText() {
        QFETCH(QJsonArray, stocks);
        QFETCH(QString, where);
        QCOMPARE(registerWhere(InventoryItem::fromJson(QJsonObject{{"stocks", stocks}})), where);
    }

    void matching() {
        const InventoryItem l = InventoryItem::fromJson({{"name", "Соус"},
                                                         {"article", "A-12"},
                                                         {"barcode", "4870"},
                                                         {"code", "SF-1"},
                                                         {"category", "SAUCE"}});
        QVERIFY(registerLineMatches(l, std::nullopt, "a-1"));
        QVERIFY(registerLineMatches(l, std::nullopt, "487"));
        QVERIFY(registerLineMatches(l, std::nullopt, "sf-"));
        QVERIFY(!registerLineMatches(l, std::nullopt, "sauce")); // not the category
        QVERIFY(!registerLineMatches(l, QStringLiteral("DOUGH"), ""));
    }

    // The category choice from two categories, the deleted switch, no recipe, and the spreadsheet.
    void pageAndSpreadsheet() {
        RegisterFixture f({"stock.view", "stock.cost.view", "recipe.edit"});
        TestFileDialogs dialogs;
        QTemporaryDir dir;
        f.m.c().setFileDialogs(&dialogs);
        Register r(f.m.c(), 1200);
        QTRY_VERIFY(r.find("registerTable"));
        QVERIFY(r.find("semisHint"));
        QCOMPARE(optionTexts(r.find<TabroSelect>("registerCategory")), (QStringList{"Все категории", "Тесто", "Соусы"}));
        QCOMPARE(r.rows(), (QStringList{"s-sauce", "s-dough", "s-cream"}));
        const auto& rows = r.find<TabroTable>("registerTable")->params().rows;
        QCOMPARE(rows[1].cells[5], QStringLiteral("нет техкарты"));
        QCOMPARE(r.find<TabroTable>("registerTable")->params().columns.size(), size_t(9));
        choose(r.find<TabroSelect>("registerCategory"), QStringLiteral("Соусы"));
        QTRY_COMPARE(r.rows(), (QStringList{"s-sauce", "s-cream"}));

        dialogs.setNextFileName(dir.filePath("semis.xlsx"));
        press(QStringLiteral("registerExcel"));
        QTRY_VERIFY(QFile::exists(dir.filePath("semis.xlsx")));
        const Sheet sheet = readSheet(readAll(dir.filePath("semis.xlsx")));
        QCOMPARE(sheet.rows.first().size(), 10);
        QCOMPARE(sheet.rows.first()[5].text, QStringLiteral("Склад"));
        QCOMPARE(cellAt(sheet, 1, "F"), QStringLiteral("Кухня"));
        QCOMPARE(cellAt(sheet, 1, "G"), QStringLiteral("1000"));
        QCOMPARE(cellAt(sheet, 1, "H"), QStringLiteral("1500.4"));
        QCOMPARE(cellAt(sheet, 1, "J"), QStringLiteral("Активен"));

        // Switched on, the page shows the loading note until the deleted lines come.
        FakeResponse slow = FakeResponse::json(QJsonObject{{"items", QJsonArray{line("s-old", "Старый соус", "SAUCE", false)}}});
        slow.delayHead(200);
        f.m.server().queue("GET", MenuFixture::path("/stock/items-register"), slow);
        press(QStringLiteral("showDeleted"));
        QTRY_VERIFY(r.find("loadingNote"));
        QTRY_VERIFY(r.find("registerTable"));
        QCOMPARE(sent(f.m.server(), "GET", "/stock/items-register").last().query.queryItemValue("active"), QStringLiteral("false"));
        QCOMPARE(r.find<TabroTable>("registerTable")->params().rows[0].cells.last(), QStringLiteral("Удалён"));
        f.m.c().setFileDialogs(nullptr);
    }

    // Each typed letter narrows the rows, which are laid out anew: the field keeps its focus.
    void theSearchKeepsItsFocusWhileTyping() {
        RegisterFixture f({"stock.view"});
        Register r(f.m.c(), 1200);
        QTRY_VERIFY(r.find("registerTable"));
        r.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&r.window));
        QLineEdit* field = r.find<SearchField>("registerSearch")->field();
        field->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClicks(field, "zz");
        QTRY_VERIFY(r.rows().isEmpty());
        QCOMPARE(field->text(), QStringLiteral("zz"));
        QVERIFY(field->hasFocus());
    }

    void withoutCostRight() {
        RegisterFixture f({"stock.view"});
        TestFileDialogs dialogs;
        QTemporaryDir dir;
        f.m.c().setFileDialogs(&dialogs);
        Register r(f.m.c(), 1200);
        QTRY_VERIFY(r.find("registerTable"));
        QVERIFY(!r.find("semisHint"));
        QCOMPARE(r.find<TabroTable>("registerTable")->params().columns.size(), size_t(7));
        dialogs.setNextFileName(dir.filePath("semis.xlsx"));
        press(QStringLiteral("registerExcel"));
        QTRY_VERIFY(QFile::exists(dir.filePath("semis.xlsx")));
        QCOMPARE(readSheet(readAll(dir.filePath("semis.xlsx"))).rows.first().size(), 8);
        f.m.c().setFileDialogs(nullptr);
    }

    void narrowRows() {
        RegisterFixture f({"stock.view", "stock.cost.view"});
        Register r(f.m.c(), 500);
        QTRY_VERIFY(r.find("registerCard"));
        auto* dough = r.find<TabroListRow>("register-s-dough");
        QVERIFY(dough);
        auto* sauce = r.find<TabroListRow>("register-s-sauce");
        QVERIFY(sauce);
    }

    // A waiting focus request opens the items page, whose tab takes it.
    void waitingFocusOpensTheItems() {
        RegisterFixture f({"stock.view", "recipe.edit"});
        f.m.c().focusRequest = QPair<QString, QString>(QStringLiteral("inventory_item"), QStringLiteral("s-sauce"));
        Register r(f.m.c(), 1200);
        QTRY_VERIFY(anywhere<ItemsTab>(QString()));
    }

    void gallery_data() { Gallery::rows(); }
    void gallery() {
        QFETCH(bool, dark);
        const Gallery g(dark, QColor(0x1f, 0x6f, 0xeb));
        RegisterFixture f({"stock.view", "stock.cost.view", "recipe.edit"});
        Register r(f.m.c(), 1200);
        QTRY_VERIFY(r.find("registerTable"));
        QVERIFY(g.shoot(&r.window, QStringLiteral("semis_register")));
    }
};

class RecipesPageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lines() {
        const QList<QJsonObject> recipes{
            {{"productVariantId", "v-s"}, {"hasActiveVersion", true}},
            {{"productVariantId", "v-l"}, {"hasActiveVersion", false}},
            {{"productVariantId", "v-plain"}, {"hasActiveVersion", true}},
            {{"productVariantId", "v-gone"}, {"hasActiveVersion", true}},
            {{"outputItemId", "i-broth"}, {"hasActiveVersion", true}},
            {{"outputItemId", "i-inactive"}, {"hasActiveVersion", true}}};
        const QList<QJsonObject> products{
            {{"id", "p-plov"}, {"name", "Плов"},
             {"variants", QJsonArray{QJsonObject{{"id", "v-s"}, {"sizeLabel", "300 г"}}, QJsonObject{{"id", "v-l"}, {"sizeLabel", "500 г"}}}}},
            {{"id", "p-tea"}, {"name", "чай"}, {"variants", QJsonArray{QJsonObject{{"id", "v-plain"}}}}}};
        const QList<InventoryItem> items{InventoryItem::fromJson({{"id", "i-broth"}, {"name", "Бульон"}})};
        QStringList names;
        QList<Recipe> recipeRecords;
        for (const QJsonObject& recipe : recipes)
            recipeRecords << Recipe::fromJson(recipe);
        QList<Dish> productRecords;
        for (const QJsonObject& product : products)
            productRecords << Dish::fromJson(product);
        for (const RecipeLine& l : recipeLines(recipeRecords, productRecords, items))
            names << l.name + (l.dish ? "|dish|" + l.targetId : "|semi|" + l.targetId) + (l.active ? "|on" : "|off");
        QCOMPARE(names, (QStringList{"Бульон|semi|i-broth|on", "Плов, 300 г|dish|p-plov|on", "Плов, 500 г|dish|p-plov|off",
                                     "чай|dish|p-tea|on"}));
    }

    // The sample data: a dish leaves the "product" request and asks the shell for the menu; a
    // semi-finished line opens its window, and the page loads again when it closes.
    void openLines() {
        MenuFixture m;
        QStringList opened;
        Shown<RecipesPage> s(
            900, [&m](QWidget* parent) { return new RecipesPage(m.c(), parent); },
            [&opened](const QString& place) { opened << place; });
        QTRY_VERIFY(s.page->lines());
        QVERIFY(s.find("recipe-i-broth"));
        QVERIFY(s.find("recipe-p-lagman"));
        typeInto(s.find<QLineEdit>("recipesSearch"), QStringLiteral("  БУЛЬ"));
        QTRY_VERIFY(!s.find("recipe-p-lagman"));
        QVERIFY(s.find("recipe-i-broth"));
        s.find<QLineEdit>("recipesSearch")->clear();
        QTRY_VERIFY(s.find("recipe-p-lagman"));
        press(QStringLiteral("recipe-p-lagman"));
        QTRY_COMPARE(opened, QStringList{"menu"});
        QCOMPARE(m.c().focusRequest, (std::optional<QPair<QString, QString>>({"product", "p-lagman"})));

        const int loads = int(sent(m.server(), "GET", "/products").size());
        press(QStringLiteral("recipe-i-broth"));
        QTRY_VERIFY(anywhere<SemiRecipeWindow>(QString()));
        QPointer<SemiRecipeWindow> window = anywhere<SemiRecipeWindow>(QString());
        QTRY_VERIFY(window->card());
        QCOMPARE(window->card()->objectName(), QStringLiteral("card-semi-i-broth"));
        closeWindowOf(window);
        QTRY_COMPARE(int(sent(m.server(), "GET", "/products").size()), loads + 1);
    }

    // The list takes the page's width, up to 960 on a wide one, not the narrow width of its rows.
    void theListTakesTheWidth_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1600;
        QTest::newRow("narrow") << 900;
    }
    void theListTakesTheWidth() {
        QFETCH(int, width);
        MenuFixture m;
        Shown<RecipesPage> s(width, [&m](QWidget* parent) { return new RecipesPage(m.c(), parent); });
        QTRY_VERIFY(s.find("recipe-p-lagman"));
        QWidget* list = s.find("recipesList");
        QTRY_COMPARE(list->width(), std::min(960, list->parentWidget()->layout()->contentsRect().width()));
    }

    void outsideAScopeOnlyTheRequest() {
        MenuFixture m;
        Shown<RecipesPage> s(900, [&m](QWidget* parent) { return new RecipesPage(m.c(), parent); });
        QTRY_VERIFY(s.find("recipe-p-lagman"));
        press(QStringLiteral("recipe-p-lagman"));
        QTRY_COMPARE(m.c().focusRequest, (std::optional<QPair<QString, QString>>({"product", "p-lagman"})));
    }

    void gallery_data() { Gallery::rows(); }
    void gallery() {
        QFETCH(bool, dark);
        const Gallery g(dark, QColor(0x1f, 0x6f, 0xeb));
        MenuFixture m;
        Shown<RecipesPage> s(900, [&m](QWidget* parent) { return new RecipesPage(m.c(), parent); });
        QTRY_VERIFY(s.find("recipe-p-lagman"));
        QVERIFY(g.shoot(&s.window, QStringLiteral("recipes")));
    }
};

class SemiRecipeWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowDescribesTheItemAndIsNotRestored() {
        MenuFixture m;
        const WindowSpec plain = semiRecipeWindow(m.c(), InventoryItem{.id = "i-x", .name = "Старый соус"});
        QCOMPARE(plain.kind, QStringLiteral("SEMI_RECIPE"));
        QCOMPARE(plain.ref.saved(), (QJsonObject{{"itemId", "i-x"}}));
        QCOMPARE(plain.title, QStringLiteral("Старый соус"));
        QCOMPARE(plain.heightShare, std::optional<double>(0.85));
        const WindowSpec versioned =
            semiRecipeWindow(m.c(), InventoryItem{.id = "i-x", .name = "Соус"}, QStringLiteral("rv1"));
        QCOMPARE(versioned.ref.saved(), (QJsonObject{{"itemId", "i-x"}, {"versionId", "rv1"}}));
        QVERIFY(!windowKinds(m.c()).contains(QStringLiteral("SEMI_RECIPE")));
    }

    // An inactive item is shown from the given record; without the recipe rights no flags are asked.
    void inactiveItemWithoutRights() {
        MenuFixture m(QStringList{"stock.view"});
        Shown<SemiRecipeWindow> s(800, [&m](QWidget* parent) {
            return new SemiRecipeWindow(m.c(),
                                        InventoryItem{.id = "i-gone", .name = "Старый соус", .baseUnit = "g"},
                                        std::nullopt, parent);
        });
        QTRY_VERIFY(s.page->card());
        QVERIFY(s.page->data()->flags().isEmpty());
        QVERIFY(sent(m.server(), "GET", "/recipe-review-flags").isEmpty());
        QVERIFY(!s.page->data()->item(QStringLiteral("i-gone")));
        // An item made inside the card is offered at once, without a load.
        const int loads = int(sent(m.server(), "GET", "/inventory-items").size());
        QVERIFY(s.page->data()->items().size() > 0);
        const qsizetype before = s.page->data()->items().size();
        s.page->data(); // the snapshot is the window's
        QCOMPARE(before, s.page->data()->items().size());
        QCOMPARE(int(sent(m.server(), "GET", "/inventory-items").size()), loads);
    }

    void flagsWithTheRight() {
        MenuFixture m;
        Shown<SemiRecipeWindow> s(800, [&m](QWidget* parent) {
            return new SemiRecipeWindow(m.c(), InventoryItem{.id = "i-broth", .name = "Бульон"},
                                        QStringLiteral("rv1"), parent);
        });
        QTRY_VERIFY(s.page->card());
        QCOMPARE(sent(m.server(), "GET", "/recipe-review-flags").size(), 1);
    }
};

TABRO_TEST(ItemsRegisterTest)
TABRO_TEST(RecipesPageTest)
TABRO_TEST(SemiRecipeWindowTest)
#include "register_recipes_test.moc"
