// The menu page over the stand-in's sample menu: what it loads and in which order, which
// records the search, the filter and the chosen category keep, the rows' actions with their
// undo and price questions, the page's widths, the pick behind the unsaved-changes question.
#include "app_language.h"
#include "kept_widgets.h"
#include "kit_test_theme.h"
#include "menu_fixture.h"
#include "menu_maps.h"
#include "test_file_dialogs.h"
#include "test_main.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "ui/common/leave_guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/menu/bulk_button.h"
#include "ui/menu/dish_card.h"
#include "ui/menu/dish_row.h"
#include "ui/menu/menu_list.h"
#include "ui/menu/menu_rows.h"
#include "ui/menu/menu_export.h"
#include "ui/menu/menu_rules.h"
#include "ui/menu/menu_screen.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using Filter = MenuFilter;

// One menu page in a window of its own, with helpers that reach both real widgets and the rows the
// list only paints. The screen works on the fixture's controller, so tests declare the fixture
// first: locals are destroyed in reverse order, and the page goes before the controller.
struct Page {
    QWidget window;
    PageScope* scope;
    // Cleared by Qt when the screen is destroyed. The window owns the screen as its child, so
    // nothing here deletes it.
    QPointer<MenuScreen> screen;
    // A navigation wide leaves the page the rest of the window, as the home screen does.
    Page(BusinessController& c, int width, bool wide = true, int height = 700, int navigation = 0) {
        window.resize(width, height);
        scope = new PageScope(&window, PageScopeData{.title = QStringLiteral("Меню"), .wide = wide});
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        // The fixed rail takes its width off the page: a window of 1024 with a rail of 264 leaves
        // the screen 760.
        if (navigation > 0) {
            auto* rail = new QWidget(&window);
            rail->setFixedWidth(navigation);
            layout->addWidget(rail);
        }
        screen = new MenuScreen(c, &window);
        layout->addWidget(screen);
        window.show();
    }
    // Returns the first descendant of that type and name, or null. Dishes and headings have no
    // widget, so for them the list has to be asked instead.
    template <typename T = QWidget> T* find(const QString& name) const { return window.findChild<T*>(name); }
    // A part of a row the list paints (a button, the pick-all box), by its key.
    std::optional<TabroFoundPart> part(const QString& key) const { return screen->list()->part(key); }
    // A widget, a row the list paints or a part of one, by its name.
    bool shows(const QString& name) const {
        return find(name) || screen->list()->heading(name) || part(name);
    }
    // Tries the painted part first, then a painted heading, then a real widget. The painted ones
    // get their click on the list's viewport, since no widget of theirs exists to receive it.
    void click(const QString& name) const {
        QWidget* viewport = screen->list()->viewport();
        if (const std::optional<TabroFoundPart> found = part(name))
            return QTest::mouseClick(viewport, Qt::LeftButton, {}, found->box.center());
        if (const QRect row = screen->list()->headingRect(name); !row.isEmpty())
            return QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(row.left() + 4, row.center().y()));
        // If nothing has the name, the check fails and returns from this helper only; the calling
        // test runs on to its next check.
        QWidget* w = find(name);
        QVERIFY2(w, qPrintable(name));
        // A TabroButton takes the press on its inner face, so the click goes there rather than to
        // the outer widget. Other widgets are clicked 4 px from the left edge, at half height.
        if (auto* button = qobject_cast<TabroButton*>(w))
            QTest::mouseClick(button->face(), Qt::LeftButton);
        else
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2));
    }
    // The pick-all box's state, as the list paints it.
    Qt::CheckState pickAll() const {
        // A missing heading or a heading without a box also reads as unchecked. A test that means
        // an empty box must first see that the "pickAll" part is there, as pickAllIsTriState does.
        const MenuHeading* columns = screen->list()->heading(QStringLiteral("menuColumns"));
        return columns && columns->tick ? *columns->tick : Qt::Unchecked;
    }
};

QStringList pathsOf(const FakeServer& server) {
    return requestlog::paths(server, QString::fromLatin1(MenuFixture::base));
}

using requestlog::writes;

// By default a dish lacks nothing the filters look for: it has a Kazakh name, a picture and one
// active size, "v-" plus its id. A test that wants a gap takes one member away through extra.
QJsonObject dish(const QString& id, const QString& name, const QString& category, bool active = true,
                 QJsonObject extra = {}) {
    QJsonObject d{{"id", id},
                  {"name", name},
                  {"categoryId", category},
                  {"active", active},
                  {"nameKk", name},
                  {"imageUrl", QString("https://x/" + id)},
                  {"variants", QJsonArray{QJsonObject{{"id", QString("v-" + id)},
                                                      {"name", QString(name + " 300")},
                                                      {"sizeLabel", "300 г"},
                                                      {"active", true}}}}};
    // Extra members go in last, and insert replaces an existing key, so {"imageUrl", null} turns
    // the default picture into none.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        d.insert(it.key(), it.value());
    return d;
}

// Each record stands for one filter case. Dish a is stopped, b has no picture, c is hidden, d
// lacks a translation, and e is hidden and flagged. The add-ons are one active and one inactive.
// The expected lists and counts in dishRules_data are worked out from this set, so a change here
// moves those numbers.
MenuData smallMenu() {
    MenuMaps f;
    f.categories = {QJsonObject{{"id", "c1"}, {"name", "Супы"}, {"active", true}},
                    QJsonObject{{"id", "c2"}, {"name", "Горячее"}, {"active", true}}};
    f.products = {dish("a", "Борщ", "c1"), dish("b", "Лагман", "c2", true, {{"imageUrl", QJsonValue::Null}}),
                  dish("c", "Солянка", "c1", false),
                  dish("d", "Плов", "c2", true, {{"nameKk", QJsonValue::Null}}),
                  dish("e", "Манты", "c2", false)};
    f.modifiers = {
        QJsonObject{{"id", "m1"}, {"groupId", "g1"}, {"kind", "ADD"}, {"name", "Сыр"}, {"active", true}},
        QJsonObject{{"id", "m2"}, {"groupId", "g1"}, {"kind", "ADD"}, {"name", "Соус"}, {"active", false}}};
    f.groups = {QJsonObject{{"id", "g1"}, {"name", "Добавки"}}};
    // The first flag points at a size of dish e. The second names a stock item that no dish here
    // uses, so it is an orphan: it adds to the chef count without adding a dish to the list.
    f.flags = {QJsonObject{{"productVariantId", "v-e"}, {"targetName", "Манты"}},
               QJsonObject{{"outputItemId", "i1"}, {"targetName", "Тесто"}}};
    f.variantStops = {QJsonObject{{"productVariantId", "v-a"}, {"status", "STOP_LIST"}}};
    return menuDataOf(f);
}

// Counts the widgets given to an object and taken from it.
struct ChildWatch : QObject {
    // Works as an event filter, so the watched object needs no subclass. Counting begins at
    // construction; widgets added earlier are not included.
    explicit ChildWatch(QObject* watched) { watched->installEventFilter(this); }
    int added = 0;
    int removed = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        // Just the widget flag is read from the child, because a ChildAdded event can arrive while
        // the child is still being constructed. Timers, layouts and other plain objects are left
        // out of the count.
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved)
            if (static_cast<QChildEvent*>(event)->child()->isWidgetType())
                ++(event->type() == QEvent::ChildAdded ? added : removed);
        // Returning false lets the event go on to the watched object, so watching changes nothing
        // in its behaviour.
        return false;
    }
};

// The dish row in view for a dish id, or none.
MenuDishRow* rowOf(const MenuScreen& screen, const QString& id) {
    // Tests ask for the row again after anything that may rebuild the list, instead of keeping the
    // pointer.
    return screen.list()->dishRow(id);
}

// A click at a point of a dish row, on the list that paints it.
void clickRow(const MenuScreen& screen, const MenuDishRow* row, const QPoint& at) {
    // The point is relative to the row and is moved by the row's corner in the viewport: with the
    // corner at (0, 120), the point (16, 20) is clicked at (16, 140).
    QTest::mouseClick(screen.list()->viewport(), Qt::LeftButton, {}, row->rect().topLeft() + at);
}

// A menu of one category holding the dishes given.
MenuData oneCategory(QList<QJsonObject> dishes, QList<QJsonObject> stops = {},
                     QList<QJsonObject> flags = {}) {
    // Groups and modifiers stay empty, so any count taken over this menu comes from the dishes
    // alone.
    MenuMaps f;
    f.categories = {QJsonObject{{"id", "c1"}, {"name", "Супы"}, {"active", true}}};
    f.products = std::move(dishes);
    f.variantStops = std::move(stops);
    f.flags = std::move(flags);
    return menuDataOf(f);
}

// The name and the label differ ("300 г порция" against "300 г"), so a check on a row's text shows
// which of the two was used.
QJsonObject sizeOf(const QString& id, const QString& label, bool active) {
    return {{"id", id}, {"name", QString(label + " порция")}, {"sizeLabel", label}, {"active", active}};
}

QStringList idsOf(const QList<Dish>& dishes) {
    QStringList ids;
    for (const Dish& d : dishes)
        ids.append(d.id);
    return ids;
}

} // namespace

class MenuScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // The tests compare literal Russian text, so the language is fixed once before the first
        // of them.
        setAppStrings(stringsFor(u"ru"_qs));
        // The program is in the foreground before any page opens, as when the shell makes it.
        _front.show();
        _front.activateWindow();
        // Activation is reported through the event loop, so the state is waited for rather than
        // read at once.
        QTRY_COMPARE(qApp->applicationState(), Qt::ApplicationActive);
    }
    // Runs after each test and each data row. The current leave guard is shared by the whole
    // program, so one left by a closed page would answer for the page of the next test.
    void cleanup() { QTRY_VERIFY(!LeaveGuard::current()); }

    // ---- Loading --------------------------------------------------------------------------

    void fullLoadRequestsInOrderOneAtATime() {
        MenuFixture m;
        Page page(m.c(), 800);
        // The snapshot is available before the place's prices are, so the two are waited for in
        // this order; the presence of data() alone does not mean that loading has ended.
        QTRY_VERIFY(page.screen->data());
        QTRY_VERIFY(page.screen->prices());
        const QStringList expected{"GET /menu-categories",
                                   "GET /products",
                                   "GET /production-stations",
                                   "GET /modifier-groups",
                                   "GET /modifiers",
                                   "GET /product-modifier-groups",
                                   "GET /inventory-items",
                                   "GET /recipes",
                                   "GET /recipe-review-flags",
                                   "GET /menu/hint-answers",
                                   "GET /menu",
                                   "GET /restaurants/" + m.c().currentBranch()->id + "/availability",
                                   "GET /restaurants/" + m.c().currentBranch()->id + "/modifier-availability",
                                   "GET /menu/availability-summary",
                                   "GET /menu/prices"};
        // Only the first fifteen requests are compared, in order; whatever the page asks for after
        // the prices does not matter here.
        QCOMPARE(pathsOf(m.server()).mid(0, expected.size()), expected);
        QCOMPARE(page.screen->data()->dishes().size(), 21);
        // Waiting for the last answer keeps requests from still running when the page and the
        // fixture go out of scope.
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
    }

    void laterFailuresFallBack() {
        MenuFixture m;
        // The fourth request (add-on groups) and the dish-to-group links fail: lists stay empty,
        // the links are unknown, and nothing is shown.
        m.server().queue("GET", MenuFixture::path("/modifier-groups"), FakeResponse::error(500, "X", "boom"));
        m.server().queue("GET", MenuFixture::path("/product-modifier-groups"),
                         FakeResponse::error(500, "X", "boom"));
        // This answer succeeds but has none of the members the reader looks for, so the
        // availability comes out empty, just as the failed lists do.
        m.server().queue("GET", MenuFixture::path("/menu"), FakeResponse::json(QJsonObject{{"nothing", 1}}));
        Page page(m.c(), 800);
        QTRY_VERIFY(page.screen->data());
        QVERIFY(page.screen->data()->groups().isEmpty());
        QVERIFY(page.screen->data()->availability().isEmpty());
        // Unknown links are not the same as no links. If they were taken as none, every dish would
        // seem to lack add-ons; instead the view drops the subject and the filter chip is not
        // offered.
        QVERIFY(!page.screen->view().withAddons);
        QVERIFY(!page.find("filter-noAddons"));
        QVERIFY(!MessageArea::of(page.screen)->shown());
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
    }

    void quietReloadWhoseFirstStepFailsShowsNothing() {
        MenuFixture m;
        Page page(m.c(), 800);
        QTRY_VERIFY(page.screen->prices());
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        const auto before = page.screen->data()->dishes().size();
        m.server().clearLog();
        // The log has been cleared and nothing is in flight, so the first request to fail is the
        // first one of the quiet reload.
        m.failAt(1);
        page.screen->refreshQuietly();
        QTRY_COMPARE(m.server().requests().size(), 1);
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        QCOMPARE(page.screen->data()->dishes().size(), before);
        QVERIFY(!MessageArea::of(page.screen)->shown());
        // Counted a second time once everything is answered: the first count shows that the reload
        // began, this one that it stopped after its failed step. The old dishes stay in place.
        QCOMPARE(m.server().requests().size(), 1);
    }

    void focusedOpening_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("opens");
        QTest::newRow("loaded dish") << "p-lagman" << true;
        QTest::newRow("dish not loaded") << "p-gone" << false;
    }
    void focusedOpening() {
        QFETCH(QString, id);
        QFETCH(bool, opens);
        MenuFixture m;
        // Set before the page exists, because the page picks the request up while it loads.
        m.c().focusRequest = QPair<QString, QString>(QStringLiteral("product"), id);
        Page page(m.c(), 800); // narrow: no first pick of its own
        QTRY_VERIFY(page.screen->data());
        // The request is used up in both rows, also when the dish is not in the menu; left
        // standing, it would be acted on again later.
        QTRY_VERIFY(!m.c().focusRequest);
        QCOMPARE(page.screen->pick().has_value() && page.screen->pick()->id == id, opens);
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
    }

    void placeChangeDuringSlowScopeLoadKeepsTheNewPlace() {
        MenuFixture m;
        Page page(m.c(), 800);
        QTRY_VERIFY(page.screen->prices());
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        // The network's summary is slow; the branch's arrives first and stays.
        m.slow("GET", "/menu/availability-summary",
               QJsonObject{{"restaurantIds", QJsonArray{"old"}}, {"items", QJsonArray{}}}, 600);
        // Started without waiting, so that its answer, 600 ms late, is still on the way when the
        // place changes. Awaiting it here would remove the overlap under test.
        spawn(page.screen->reloadScope());
        awaitTask(m.c().setPlace(ViewPlace::restaurant(QStringLiteral("r-abay"))));
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        QVERIFY(page.screen->summary());
        // The late answer names the branch "old". Seeing r-abay after both answers have come shows
        // that an answer for a place no longer chosen is dropped, not written over the newer one.
        QCOMPARE(page.screen->summary()->restaurantIds, QStringList{"r-abay"});
    }

    void recipeVersionFocus_data() {
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<QString>("card");
        QTest::newRow("a size's version") << "rc-lagman"
                                          << "card-dish-p-lagman";
        QTest::newRow("a stock item's version") << "rc-broth"
                                                << "card-semi-i-broth";
    }
    void recipeVersionFocus() {
        QFETCH(QString, recipe);
        QFETCH(QString, card);
        MenuFixture m;
        // The focus request carries just the version's id. The page has to read the version to
        // learn its recipe, and the recipe decides which card opens: a dish card for a size, a
        // stock item's card otherwise.
        m.server().on("GET", MenuFixture::path("/recipe-versions/rv1"),
                      FakeResponse::json(QJsonObject{{"id", "rv1"}, {"recipeId", recipe}}));
        m.c().focusRequest = QPair<QString, QString>(QStringLiteral("recipe_version"), QStringLiteral("rv1"));
        Page page(m.c(), 800);
        if (card.startsWith(QStringLiteral("card-semi-"))) {
            // A stock item's recipe opens in its own window, over the page.
            const auto shown = [&card] {
                // Each top-level widget is searched, since page.find looks only below the page's
                // own window.
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (top->findChild<QWidget*>(card))
                        return true;
                return false;
            };
            QTRY_VERIFY(shown());
        } else {
            QTRY_VERIFY(page.find(card));
            // The pick remembers the version as well as the dish, so the card can open on that
            // version.
            QCOMPARE(page.screen->pick()->recipeVersionId, std::optional<QString>("rv1"));
        }
        QVERIFY(!m.c().focusRequest);
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
    }

    void semisOnlyWithSearchAndRight_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("shown");
        QTest::newRow("search and right") << menuRights() << "бульон" << true;
        QTest::newRow("no search") << menuRights() << "" << false;
        QTest::newRow("no right") << QStringList{"price.manage"} << "бульон" << false;
    }
    void semisOnlyWithSearchAndRight() {
        QFETCH(QStringList, rights);
        QFETCH(QString, search);
        QFETCH(bool, shown);
        MenuFixture m(rights);
        Page page(m.c(), 800);
        QTRY_VERIFY(page.screen->prices());
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        // The search is set after loading has finished, so a link that is missing in the other two
        // rows is missing by rule and not because its data had yet to arrive.
        page.screen->setSearch(search);
        QCOMPARE(page.shows("semiLink-i-broth"), shown);
        // The rows without a link end here; the checks below need its heading, and the pointer
        // would be null.
        if (!shown)
            return;
        // Its words alone, the marks beside them drawn as icons.
        const MenuHeading* link = page.screen->list()->heading(u"semiLink-i-broth"_qs);
        const QString words = link->title;
        QVERIFY(!words.contains(u'⌛') && !words.contains(u'↗') && words.startsWith(u"Полуфабрикат «"_qs));
        QVERIFY(link->marks.first && link->marks.second);
        page.click("semiLink-i-broth");
        // The link opens nothing itself. It leaves a focus request on the controller, the same
        // channel by which a dish or a recipe version reaches this page in the tests above.
        QCOMPARE(m.c().focusRequest, (std::optional<QPair<QString, QString>>({"inventory_item", "i-broth"})));
    }

    void looksLikeAddons_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("dishes");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<bool>("looks");
        QTest::newRow("name in any case") << "ДОБАВКИ к пицце" << QStringList{"Сыр"} << false << true;
        QTest::newRow("answered as dishes") << "Добавки" << QStringList{} << true << false;
        // Names of dishes count when at least half of them look like add-ons: one of three gives 2
        // against 3 and fails, two of four gives 4 against 4 and passes. A single dish would pass
        // that sum, 2 against 1, yet is not enough evidence on its own.
        QTest::newRow("one of three (2 x 1 < 3)")
            << "Разное" << QStringList{"топпинг", "Суп", "Плов"} << false << false;
        QTest::newRow("two of four (2 x 2 >= 4)")
            << "Разное" << QStringList{"топпинг", "Add-on соус", "Суп", "Плов"} << false << true;
        QTest::newRow("a single dish") << "Разное" << QStringList{"топпинг"} << false << false;
    }
    void looksLikeAddons() {
        QFETCH(QString, category);
        QFETCH(QStringList, dishes);
        QFETCH(bool, answered);
        QFETCH(bool, looks);
        QList<Dish> records;
        for (const QString& name : dishes)
            records.append(Dish::fromJson(QJsonObject{{"name", name}}));
        // The answers hold category ids. An answer outweighs even a category plainly named as
        // add-ons, as the second row shows.
        const QSet<QString> notAddons = answered ? QSet<QString>{"c1"} : QSet<QString>{};
        QCOMPARE(
            MenuRules::looksLikeAddons(MenuCategory::fromJson(QJsonObject{{"id", "c1"}, {"name", category}}),
                                       records, notAddons),
            looks);
    }

    void closedMidLoad() {
        MenuFixture m;
        m.slow("GET", "/products", QJsonObject{{"items", QJsonArray{}}}, 300);
        {
            // The inner block destroys the page while the products answer is still 300 ms away.
            // The fixture outlives it, so the load can come to its end without a page.
            Page page(m.c(), 1280);
            QTRY_VERIFY(m.c().api().client()->inFlight() > 0);
        }
        // Waits until the delayed answer has arrived. A continuation that still used the destroyed
        // page would run during this wait.
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
    }

    // ---- Rules ----------------------------------------------------------------------------

    void dishRules_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("count");
        // The count exceeds the list by one because active add-ons are counted too: dishes a, b
        // and d and add-on m1 make 4. In the same way "hidden" counts c, e and the inactive m2,
        // which makes 3.
        QTest::newRow("all: active only") << "" << int(Filter::all) << "" << QStringList{"a", "b", "d"} << 4;
        // The search text becomes "лагман 3" and matches the size name "Лагман 300", so sizes are
        // searched as well as dish names. The count stays at 4: counts ignore the search.
        QTest::newRow("capitals find a size name")
            << "ЛАГМАН 3" << int(Filter::all) << "" << QStringList{"b"} << 4;
        // Unlike the search, the category does limit the counts: b and d and the add-on give 3
        // instead of 4.
        QTest::newRow("category kept by counts")
            << "" << int(Filter::all) << "c2" << QStringList{"b", "d"} << 3;
        QTest::newRow("no photo") << "" << int(Filter::noPhoto) << "" << QStringList{"b"} << 1;
        QTest::newRow("stop") << "" << int(Filter::stop) << "" << QStringList{"a"} << 1;
        QTest::newRow("hidden") << "" << int(Filter::hidden) << "" << QStringList{"c", "e"} << 3;
        QTest::newRow("untranslated") << "" << int(Filter::untranslated) << "" << QStringList{"d"} << 1;
        QTest::newRow("chef: hidden too, orphans counted")
            << "" << int(Filter::chef) << "" << QStringList{"e"} << 2;
        QTest::newRow("no add-ons without links: none")
            << "" << int(Filter::noAddons) << "" << QStringList{} << 0;
    }
    void dishRules() {
        QFETCH(QString, search);
        QFETCH(int, filter);
        QFETCH(QString, category);
        QFETCH(QStringList, shown);
        QFETCH(int, count);
        const MenuData data = smallMenu();
        // The view expects its search already trimmed and in lower case; the caller does that, and
        // the rules compare with it as it stands.
        MenuView v{.search = search.trimmed().toLower(), .filter = Filter(filter)};
        if (!category.isEmpty())
            v.category = category;
        QCOMPARE(idsOf(MenuRules::byFilter(v, data)), shown);
        QCOMPARE(MenuRules::counts(v, data).of(Filter(filter)), count);
        // Counting leaves the view as it was.
        QCOMPARE(v.search, search.trimmed().toLower());
    }

    void onScreenSkipsFoldedOnlyWithoutNarrowing() {
        const MenuData data = smallMenu();
        // With c2 folded the screen keeps dish a alone, while byFilter still gives a, b and d:
        // folding hides rows without changing what the filter matches.
        MenuView v{.folded = {"c2"}};
        QCOMPARE(idsOf(MenuRules::onScreen(v, data)), QStringList{"a"});
        QCOMPARE(idsOf(MenuRules::byFilter(v, data)), (QStringList{"a", "b", "d"}));
        // The letter occurs in "Лагман" and "Плов", both in the folded c2. If folding still
        // applied during a search, the matches would be there but out of sight.
        v.search = "л";
        QCOMPARE(idsOf(MenuRules::onScreen(v, data)), idsOf(MenuRules::byFilter(v, data)));
    }

    void tableAndPrintedPage() {
        MenuMaps f;
        f.categories = {QJsonObject{{"id", "c1"}, {"name", "<b>Супы</b>"}, {"active", true}}};
        f.products = {
            QJsonObject{{"id", "a"},
                        {"name", "Борщ & co"},
                        {"categoryId", "c1"},
                        {"active", true},
                        {"variants",
                         QJsonArray{QJsonObject{{"id", "v1"}, {"sizeLabel", "300 г"}, {"price", "1890.00"}},
                                    QJsonObject{{"id", "v2"}}}}},
            QJsonObject{{"id", "b"}, {"name", "Без размеров"}, {"categoryId", "c1"}, {"active", true}}};
        const auto [header, rows] = MenuRules::table({}, menuDataOf(f), QStringLiteral("нет"));
        QCOMPARE(header, (QStringList{"Категория", "Блюдо", "Размер", "Цена"}));
        QCOMPARE(rows.size(), 2);
        // The cells keep the text exactly as stored, markup included; escaping belongs to the
        // printed page. The price 1890.00 is shown as "1 890 ₸" with no-break spaces, so it cannot
        // wrap inside a cell.
        QCOMPARE(rows[0],
                 (QStringList{"<b>Супы</b>", "Борщ & co", "300 г", QStringLiteral("1\u00A0890\u00A0₸")}));
        QCOMPARE(rows[1][3], QStringLiteral("нет"));
        const QString html = MenuExport::printPage(QStringLiteral("Меню"), header, rows);
        QVERIFY(html.startsWith("<!DOCTYPE html>"));
        QVERIFY(html.contains("&lt;b&gt;Супы&lt;/b&gt;"));
        QVERIFY(html.contains("Борщ &amp; co"));
        // No <b> may appear anywhere in the page, so the page's own template must not use that tag
        // either, or this check would no longer tell whether names are escaped.
        QVERIFY(!html.contains("<b>"));
    }

    // ---- Actions --------------------------------------------------------------------------

    void stopAsksReasonAndReturnConfirms() {
        MenuFixture m;
        // The place is set before the page opens, so the page loads for the whole network from the
        // start and the stop below applies to all of it.
        awaitTask(m.c().setPlace(ViewPlace::network()));
        m.server().clearLog();
        Page page(m.c(), 800);
        QTRY_VERIFY(page.screen->summary());
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        m.server().clearLog();
        // Taken as a copy: the stop reloads the menu and replaces the snapshot this record came
        // from, and the record is used again for the return.
        const Dish dishRecord = *page.screen->data()->product("p-lagman");
        // Started without waiting, because the action stays suspended until the reason is
        // confirmed. The second argument is the number of branches where the dish is stopped: 0
        // leads to a stop, more than 0 to a return.
        spawn(page.screen->rowActions().stop(dishRecord, 0));
        QTRY_VERIFY(page.find<QLineEdit>("reason"));
        QTest::keyClicks(page.find<QLineEdit>("reason"), "no meat");
        page.click("confirmReason");
        QTRY_COMPARE(writes(m.server(), "/menu/availability").size(), 1);
        const QJsonObject body = writes(m.server(), "/menu/availability")[0].json().toObject();
        QCOMPARE(body.value("kind").toString(), "STOP");
        QCOMPARE(body.value("on").toBool(), false);
        QCOMPARE(body.value("reason").toString(), "no meat");
        QCOMPARE(body.value("productIds").toArray(), QJsonArray{"p-lagman"});
        // A stop reloads everything, then says so with its undo for 10 s.
        QTRY_VERIFY(MessageArea::of(page.screen)->shown());
        const PageMessage shown = *MessageArea::of(page.screen)->shown();
        QCOMPARE(shown.text, QStringLiteral("«Лагман суп»: на стопе для всей сети"));
        QCOMPARE(shown.duration, std::optional<std::chrono::milliseconds>(std::chrono::seconds(10)));
        QCOMPARE(shown.actionLabel, QStringLiteral("Отменить"));
        // A request for the products shows a full reload, unlike a channel change, which reads
        // just the summary and the prices.
        QVERIFY(pathsOf(m.server()).contains("GET /products"));

        // Return: one branch of three: the confirmation counts it in the branch word.
        spawn(page.screen->rowActions().stop(dishRecord, 1));
        QTRY_VERIFY(page.find("confirmAction"));
        QCOMPARE(
            page.find<QLabel>("confirmAction.text")->text(),
            QStringLiteral(
                "Стоп снимется в 1 филиале: блюдо снова будет продаваться везде, где его не выключили."));
        page.click("confirmUnstop");
        // The log was not cleared after the stop, so the return is the second write and is found
        // at index 1.
        QTRY_COMPARE(writes(m.server(), "/menu/availability").size(), 2);
        QCOMPARE(writes(m.server(), "/menu/availability")[1].json().toObject().value("on").toBool(), true);
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
    }

    void channelReloadsOnlySummaryAndPrices() {
        MenuFixture m;
        awaitTask(m.c().setPlace(ViewPlace::network()));
        m.server().clearLog();
        Page page(m.c(), 800);
        QTRY_VERIFY(page.screen->summary());
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        // Cleared after the first load has settled, so that the exact list compared below holds
        // the requests of this one action.
        m.server().clearLog();
        spawn(page.screen->rowActions().channel({.name = QStringLiteral("Лагман"),
                                                 .code = QStringLiteral("WEB"),
                                                 .on = false,
                                                 .productId = QStringLiteral("p-lagman")}));
        QTRY_VERIFY(MessageArea::of(page.screen)->shown());
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        // Full equality, order included: one write, then the two reads. Turning a channel off does
        // not alter the dishes, so nothing else needs reading again.
        QCOMPARE(pathsOf(m.server()), (QStringList{"POST /menu/availability",
                                                   "GET /menu/availability-summary", "GET /menu/prices"}));
        QCOMPARE(MessageArea::of(page.screen)->shown()->text,
                 QStringLiteral("«Лагман»: сайт выключен для всей сети"));
    }

    void undoOffers_data() {
        QTest::addColumn<bool>("many");
        QTest::addColumn<bool>("withChange");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("label");
        QTest::newRow("single") << false << true << 10 << "Отменить";
        QTest::newRow("bulk") << true << true << 30 << "Отменить · 30 с";
        QTest::newRow("no change id") << false << false << 10 << "";
    }
    void undoOffers() {
        QFETCH(bool, many);
        QFETCH(bool, withChange);
        QFETCH(int, seconds);
        QFETCH(QString, label);
        MenuFixture m;
        Page page(m.c(), 800);
        QTRY_VERIFY(page.screen->prices());
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        // Calls the closing step directly, so no write precedes it and the text, the change id and
        // the "many" flag are the only inputs.
        page.screen->rowActions().done(QStringLiteral("готово"),
                           withChange ? std::optional<QString>("ch-demo") : std::nullopt, many);
        // A copy, because its action is called further down, where the undo replaces the message
        // on the page with another.
        const PageMessage shown = *MessageArea::of(page.screen)->shown();
        QCOMPARE(shown.duration, std::optional<std::chrono::milliseconds>(std::chrono::seconds(seconds)));
        QCOMPARE(shown.actionLabel, label);
        // Without a change id there is nothing to take back, so the message has neither a label
        // nor an action, though it still shows for 10 s.
        QCOMPARE(bool(shown.onAction), withChange);
        if (!withChange)
            return;
        m.server().clearLog();
        shown.onAction();
        QTRY_COMPARE(MessageArea::of(page.screen)->shown()->text, QStringLiteral("Отменено"));
        // The undo is the first request after the log was cleared; the reads that bring the page
        // up to date come after it.
        QCOMPARE(pathsOf(m.server()).first(), QStringLiteral("POST /menu/changes/ch-demo/undo"));
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
    }

    void ownPrices_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("sent"); // scope types in order
        QTest::newRow("keep theirs") << "priceKeepOwn" << QStringList{"NETWORK"};
        // r-abay stands twice among the own prices but is written once: the network first, then
        // each different place in the order it was found.
        QTest::newRow("everywhere, a branch once")
            << "priceEverywhere" << QStringList{"NETWORK", "RESTAURANT:r-abay", "CITY:c-astana"};
        QTest::newRow("cancel") << "priceCancel" << QStringList{};
    }
    void ownPrices() {
        QFETCH(QString, answer);
        QFETCH(QStringList, sent);
        MenuFixture m;
        awaitTask(m.c().setPlace(ViewPlace::network()));
        m.server().clearLog();
        Page page(m.c(), 800);
        QTRY_VERIFY(page.screen->prices());
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        m.server().clearLog();
        const QJsonObject price{
            {"variantId", "v-lagman"},
            {"ownIn", QJsonArray{QJsonObject{{"scopeType", "RESTAURANT"}, {"restaurantId", "r-abay"}},
                                 QJsonObject{{"scopeType", "RESTAURANT"}, {"restaurantId", "r-abay"}},
                                 QJsonObject{{"scopeType", "CITY"}, {"cityId", "c-astana"}}}}};
        // The outer optional says whether the save has ended, the inner one holds the refusal's
        // text. Two levels are needed because an ended save without a refusal would otherwise look
        // like one still running.
        std::optional<std::optional<QString>> result;
        spawn([&]() -> QCoro::Task<void> {
            auto saveCall = page.screen->rowActions().savePrice(DishSize::fromJson({{"id", "v-lagman"}}),
                                                                MenuScopePrice::fromJson(price), 2500);
            result = co_await std::move(saveCall);
        });
        QTRY_VERIFY(page.find("priceQuestion"));
        QCOMPARE(
            page.find<QLabel>("priceQuestion.text")->text(),
            QStringLiteral("Цена сети изменится. В 3 филиалах своя цена, там останется как есть. Сделать "
                           "везде одинаково?"));
        page.click(answer);
        QTRY_VERIFY(result);
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        QStringList got;
        for (const FakeRequest& r : writes(m.server(), "/prices")) {
            const QJsonObject body = r.json().toObject();
            QString scope = body.value("scopeType").toString();
            if (body.contains("restaurantId"))
                scope += ":" + body.value("restaurantId").toString();
            if (body.contains("cityId"))
                scope += ":" + body.value("cityId").toString();
            // The amount goes out as text, the number 2500 as "2500", and is the same for each
            // scope.
            QCOMPARE(body.value("price").toString(), QStringLiteral("2500"));
            got.append(scope);
        }
        QCOMPARE(got, sent);
        // Ends without an error in all three rows: cancelling writes nothing and is not reported
        // as a failure.
        QCOMPARE(*result, std::optional<QString>());
    }

    void refusedPricePartWayReloadsPrices() {
        MenuFixture m;
        Page page(m.c(), 800);
        QTRY_VERIFY(page.screen->prices());
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        // Two answers are queued for the same path and used in turn: the network's price is
        // accepted, the first branch's is refused.
        m.server().queue("POST", MenuFixture::path("/product-variants/v-lagman/prices"),
                         FakeResponse::json(QJsonObject{{"id", "pr1"}}));
        m.server().queue("POST", MenuFixture::path("/product-variants/v-lagman/prices"),
                         FakeResponse::error(422, "VALIDATION_FAILED", "Цена ниже себестоимости"));
        m.server().clearLog();
        const QJsonObject price{
            {"variantId", "v-lagman"},
            {"ownIn", QJsonArray{QJsonObject{{"scopeType", "RESTAURANT"}, {"restaurantId", "r-abay"}},
                                 QJsonObject{{"scopeType", "RESTAURANT"}, {"restaurantId", "r-dostyk"}}}}};
        std::optional<std::optional<QString>> result;
        spawn([&]() -> QCoro::Task<void> {
            auto saveCall = page.screen->rowActions().savePrice(DishSize::fromJson({{"id", "v-lagman"}}),
                                                                MenuScopePrice::fromJson(price), 2500);
            result = co_await std::move(saveCall);
        });
        QTRY_VERIFY(page.find("priceEverywhere"));
        page.click("priceEverywhere");
        QTRY_VERIFY(result);
        QVERIFY(result->has_value());
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        // Three places were due, but only two writes are sent: the refusal ends the series, and
        // r-dostyk is not tried.
        QCOMPARE(writes(m.server(), "/prices").size(), 2);
        // The network's price had already changed before the refusal, so the prices must be read
        // again or the page would go on showing the old one.
        QVERIFY(pathsOf(m.server()).contains("GET /menu/prices"));
    }

    // ---- Page -----------------------------------------------------------------------------

    void toolbarPlace_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("inTitle");
        QTest::newRow("900") << 900 << true;
        QTest::newRow("899") << 899 << false;
    }
    void toolbarPlace() {
        QFETCH(int, width);
        QFETCH(bool, inTitle);
        MenuFixture m;
        Page page(m.c(), width);
        QTRY_VERIFY(page.screen->data());
        QWidget* toolbar = page.find("menuToolbar");
        QVERIFY(toolbar && toolbar->isVisible());
        // Where the toolbar stands is read from the name of its parent widget. At 900 it sits in
        // the title's trailing place, one pixel less and it is elsewhere.
        QCOMPARE(toolbar->parentWidget()->objectName() == QStringLiteral("menuTitleTrailing"), inTitle);
        // The print button is the printer icon named "Печать", never a sign the typeface lacks.
        auto* print = page.find<TabroButton>("menuPrint");
        QCOMPARE(print->params().glyph, TabroIcon::named(u"print"));
        QVERIFY(print->params().label.isEmpty());
        QCOMPARE(print->accessibleName(), QStringLiteral("Печать"));
        QCOMPARE(print->toolTip(), QStringLiteral("Печать"));
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
    }

    // The page's forms follow its own width over the text scale, never the window's.
    void formsFollowThePagesClass_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("inTitle");
        QTest::addColumn<bool>("narrow");
        // The page is the window less a rail of 264, divided by the text scale. 1024 gives 760,
        // medium; 1600 gives 1336, wide. At scale 1.25, 1264 leaves 1000, which counts as 800,
        // medium, and 964 leaves 700, which counts as 560, narrow. Unscaled, 1000 would have been
        // wide and 700 medium.
        QTest::newRow("1024x640: a medium page of 760") << 1024 << 1.0 << false << false;
        QTest::newRow("1600x1000: a wide page") << 1600 << 1.0 << true << false;
        QTest::newRow("larger text: 1000 px is a medium page") << 1264 << 1.25 << false << false;
        QTest::newRow("larger text: 700 px is a narrow page") << 964 << 1.25 << false << true;
    }
    void formsFollowThePagesClass() {
        QFETCH(int, window);
        QFETCH(double, scale);
        QFETCH(bool, inTitle);
        QFETCH(bool, narrow);
        qApp->setProperty("tabroTextScale", scale);
        // The property belongs to the whole application, and a failed check returns early, so a
        // guard clears it. Being declared before the fixture and the page, it runs after both are
        // gone, and neither is laid out again on the way.
        const auto unscale = qScopeGuard([] { qApp->setProperty("tabroTextScale", QVariant()); });
        MenuFixture m;
        Page page(m.c(), window, true, 700, 264);
        QTRY_VERIFY(page.screen->data());
        QCOMPARE(page.screen->width(), window - 264);
        QCOMPARE(page.find("menuToolbar")->parentWidget()->objectName() == QStringLiteral("menuTitleTrailing"), inTitle);
        // In the narrow form the top controls become a row of the list itself, so they appear
        // among the widgets the list holds; in the other forms they stay outside it.
        QCOMPARE(page.screen->list()->madeRows().contains(page.find("menuTop")), narrow);
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
    }

    // Moving within a class re-forms nothing: the open card, the top controls and the toolbar
    // stay where they are; the next class moves the toolbar into the title.
    void aResizeWithinTheClassKeepsTheForm() {
        MenuFixture m;
        Page page(m.c(), 1024, true, 640, 264);
        QTRY_VERIFY(page.screen->data());
        spawn(page.screen->select(MenuPick{.kind = MenuKind::dish, .id = QStringLiteral("p-borsch")}));
        QTRY_VERIFY(page.find<DishCard>("card-dish-p-borsch"));
        const QPointer<DishCard> card = page.find<DishCard>("card-dish-p-borsch");
        const QPointer<QWidget> top = page.find("menuTop");
        QWidget* toolbar = page.find("menuToolbar");
        const QPointer<QWidget> holder = toolbar->parentWidget();
        // Less the rail these give pages of 640, 896 and 760, all within the medium class; 896
        // comes close to the 900 at which the toolbar moves.
        for (const int width : {904, 1160, 1024}) {
            page.window.resize(width, 640);
            QTRY_COMPARE(page.screen->width(), width - 264);
            // A rebuild could be queued instead of done during the resize, so pending work is let
            // through before checking that nothing was replaced.
            QVERIFY(queuedWorkDone());
            // The guarded pointer turns null when its widget is deleted, so a new card that
            // happened to get the same address would not pass for the old one.
            QCOMPARE(page.find<DishCard>("card-dish-p-borsch"), card.data());
            QCOMPARE(page.find("menuTop"), top.data());
            QVERIFY(!page.screen->list()->madeRows().contains(top));
            QCOMPARE(toolbar->parentWidget(), holder.data());
        }
        // 1164 less 264 is exactly 900, the first width of the next class.
        page.window.resize(1164, 640);
        QTRY_COMPARE(toolbar->parentWidget()->objectName(), QStringLiteral("menuTitleTrailing"));
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
    }

    void narrowListMovesTopControlsIntoTheList() {
        MenuFixture m;
        Page page(m.c(), 599, true);
        QTRY_VERIFY(page.screen->data());
        QTRY_VERIFY(page.screen->list()->madeRows().contains(page.find("menuTop")));
        // Typing there rebuilds the list around the field without taking its focus.
        auto* field = page.find<QLineEdit>("menuSearch");
        page.window.activateWindow();
        // A widget has keyboard focus only while its window is active; without this wait the focus
        // check below could fail for a reason unrelated to the list.
        QVERIFY(QTest::qWaitForWindowActive(&page.window));
        field->setFocus();
        QTest::keyClicks(field, "Bo");
        // The view holds the search in lower case, as the rules expect, while the field keeps what
        // was typed.
        QCOMPARE(page.screen->view().search, QStringLiteral("bo"));
        QVERIFY(field->hasFocus());
        QCOMPARE(field->text(), QStringLiteral("Bo"));
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
    }

    void firstPickOnceAndNeverWhenNarrow() {
        MenuFixture m;
        {
            Page narrow(m.c(), 900);
            QTRY_VERIFY(narrow.screen->data());
            QVERIFY(m.answered());
            QVERIFY(queuedWorkDone()); // a first pick is made at zero delay
            // At 900 the toolbar already sits in the title, yet no dish is picked by itself; that
            // needs a wider page, such as the 1280 used below.
            QVERIFY(!narrow.screen->pick());
        }
        Page page(m.c(), 1280);
        QTRY_VERIFY(page.screen->pick());
        QCOMPARE(page.screen->pick()->id, std::optional<QString>("p-borsch"));
        QTRY_VERIFY(page.find<DishCard>("card-dish-p-borsch"));
        spawn(page.screen->select(std::nullopt));
        QTRY_VERIFY(!page.screen->pick());
        // A refresh must not count as a first opening: after the user has closed the card, the
        // page stays without a pick although it is wide enough for one.
        page.screen->refreshQuietly();
        QVERIFY(m.answered());
        QVERIFY(queuedWorkDone());
        // Checked only after the answers and the queued work are through, because a pick made late
        // would be missed by an earlier look.
        QVERIFY(!page.screen->pick());
    }

    void unsavedEditsAskBeforeAnotherPick() {
        MenuFixture m;
        Page page(m.c(), 1280);
        QTRY_VERIFY(page.find<DishCard>("card-dish-p-borsch"));
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        QVERIFY(LeaveGuard::current());
        auto* card = page.find<DishCard>("card-dish-p-borsch");
        // Reports an edit through the card's own callback, so the test does not depend on which
        // field was changed.
        card->cardCalls().onDirty(true);
        // An immediate action saves with the edits still pending: the mark stays.
        card->cardCalls().onSaved(QStringLiteral("p-borsch"));
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        // The save callback triggers a reload, and neither of them may clear the mark, or the
        // edits still in the fields could be lost without a question.
        QVERIFY(page.screen->dirty());
        // The same pick asks nothing.
        spawn(page.screen->select(MenuPick{.kind = MenuKind::dish, .id = QStringLiteral("p-borsch")}));
        QVERIFY(queuedWorkDone());
        QVERIFY(!page.find("unsavedChanges"));
        // Another pick asks; staying keeps the card and its mark.
        spawn(page.screen->select(MenuPick{.kind = MenuKind::dish, .id = QStringLiteral("p-lagman")}));
        QTRY_VERIFY(page.find("unsavedChanges"));
        page.click("stayOnCard");
        QTRY_VERIFY(!page.find("unsavedChanges"));
        QCOMPARE(page.screen->pick()->id, std::optional<QString>("p-borsch"));
        QVERIFY(page.screen->dirty());
        // The shell's leave check asks the same.
        std::optional<bool> allowed;
        // Runs as a separate task, because the check does not return until the question is
        // answered, and the answer is given from this same test.
        spawn([&]() -> QCoro::Task<void> {
            auto allowCall = LeaveGuard::allow();
            allowed = co_await std::move(allowCall);
        });
        QTRY_VERIFY(page.find<TabroButton>("discardChanges"));
        QTest::mouseClick(page.find<TabroButton>("discardChanges")->face(), Qt::LeftButton);
        QTRY_COMPARE(allowed, std::optional<bool>(true));
        // Discarding also clears the page's mark, so leaving a second time would not ask again.
        QVERIFY(!page.screen->dirty());
    }

    void foldedAcrossRestartAndFoldAll() {
        MenuFixture m;
        {
            Page page(m.c(), 1280);
            QTRY_VERIFY(page.shows("fold-cat-soups"));
            page.click("fold-cat-soups");
            QTRY_VERIFY(page.screen->folded().contains("cat-soups"));
            // The first page is left only once its requests are done. The fold is then expected to
            // outlive it: the second page is new and shares nothing with the first except the
            // fixture.
            QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        }
        Page again(m.c(), 1280);
        QTRY_VERIFY(again.screen->folded().contains("cat-soups"));
        QTRY_VERIFY(again.part("foldAll"));
        again.click("foldAll");
        // More than one folded category shows that the button folded the others as well, since one
        // was folded already.
        QTRY_VERIFY(again.screen->folded().size() > 1);
        // Once everything is folded the same button offers the opposite action, which its tooltip
        // says.
        QTRY_COMPARE(again.part("foldAll")->tooltip, QStringLiteral("Развернуть все"));
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
    }

    void listMakesOnlyRowsInView() {
        MenuFixture m;
        Page page(m.c(), 1280, true, 500);
        QTRY_VERIFY(page.screen->data());
        QTRY_VERIFY(page.screen->list()->count() > 20);
        // The widgets the list holds and its painted dish rows together stay below the total. In a
        // window 500 px high most of the rows are out of view and must not be made.
        QVERIFY(page.screen->list()->madeCount() + page.screen->list()->dishRows().size() <
                page.screen->list()->count());
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
    }

    // Dishes, headings and add-ons are painted by the list: a reload and a search keystroke
    // make and destroy no widget on it, and the only widgets it holds are its kept top controls.
    void reloadAndKeystrokeMakeNoRowWidgets() {
        MenuFixture m;
        Page page(m.c(), 1280, true, 1000);
        QTRY_VERIFY(page.screen->prices());
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        MenuList* list = page.screen->list();
        QTRY_VERIFY(list->dishRows().size() > 3);
        QVERIFY(list->heading(u"dishArea"_qs) && list->part(u"foldAll"_qs));
        // Installed after the list has been filled and has settled, so it counts just what the
        // reload and the keystroke do.
        ChildWatch watch(list->viewport());
        // Checks that the list holds no other widgets than those it reports itself; a stray row
        // widget would raise the number of direct children above madeCount.
        const auto onlyOtherRows = [list] {
            QVERIFY(!list->dishRows().isEmpty());
            const QList<QWidget*> widgets =
                list->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            QCOMPARE(widgets.size(), list->madeCount());
            for (const QWidget* widget : widgets)
                QVERIFY(list->madeRows().contains(widget));
        };
        page.screen->refreshQuietly();
        QVERIFY(m.answered());
        QVERIFY(queuedWorkDone());
        onlyOtherRows();
        auto* field = page.find<QLineEdit>("menuSearch");
        QVERIFY(field);
        // The letter is sent as the event's text with an unknown key, because QTest::keyClicks
        // reduces each character to Latin-1, which has no Cyrillic.
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QStringLiteral("л"), Qt::NoModifier);
        QTRY_COMPARE(page.screen->view().search, QStringLiteral("л"));
        QVERIFY(queuedWorkDone());
        onlyOtherRows();
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        // Both numbers are needed: a widget that was made and then removed would leave the number
        // of children unchanged.
        QCOMPARE(watch.added, 0);
        QCOMPARE(watch.removed, 0);
        for (const QWidget* row : list->madeRows())
            QCOMPARE(row, page.find("menuTop"));
    }

    // The filter chips count again when the snapshot or the place's summary changes, and a
    // refresh that changes neither leaves the chips standing.
    void filterChipsFollowWhatTheyCount() {
        MenuFixture m;
        Page page(m.c(), 1280);
        QTRY_VERIFY(page.screen->prices());
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        const auto chip = [&page](const QString& key) { return page.find<TabroButton>("filter-" + key); };
        // Clears the summary that came with the loaded sample, so the chips for the site start
        // from nothing and the counts below come from the published menus alone.
        page.screen->publishScope(MenuScopeSnapshot::of(std::nullopt, std::nullopt));
        page.screen->publish(oneCategory({dish("a", "Борщ", "c1"), dish("b", "Лагман", "c1", false)}), {});
        QVERIFY(queuedWorkDone());
        QPointer<TabroButton> hidden = chip("hidden");
        QVERIFY(hidden);
        QVERIFY2(hidden->params().label.endsWith(u" 1"), qPrintable(hidden->params().label));
        QVERIFY(!chip("notOnWeb"));

        // No category was chosen before, so this changes nothing that the chips count, and the
        // same button has to remain.
        page.screen->setCategory(std::nullopt);
        QVERIFY(queuedWorkDone());
        QCOMPARE(chip("hidden"), hidden.data());

        page.screen->publish(oneCategory({dish("a", "Борщ", "c1", false), dish("b", "Лагман", "c1", false)}), {});
        QVERIFY(queuedWorkDone());
        // The old chip may be deleted through the event loop, so its end is waited for; only then
        // does the search by name surely find the new one, which counts both hidden dishes.
        QTRY_VERIFY(!hidden);
        QVERIFY2(chip("hidden")->params().label.endsWith(u" 2"), qPrintable(chip("hidden")->params().label));

        page.screen->publish(oneCategory({dish("a", "Борщ", "c1")}), {});
        // With the only dish active, nothing is hidden and that chip goes. The summary says the
        // dish is off on the site in one branch, which brings up the other chip with a count of 1.
        page.screen->publishScope(MenuScopeSnapshot::of(
            MenuSummary::fromJson(
                {{"items", QJsonArray{QJsonObject{
                               {"id", "a"}, {"channels", QJsonObject{{"WEB", QJsonObject{{"off", 1}}}}}}}}}),
            std::nullopt));
        QVERIFY(queuedWorkDone());
        QVERIFY(!chip("hidden"));
        QVERIFY(chip("notOnWeb"));
        QVERIFY(chip("notOnWeb")->params().label.endsWith(u" 1"));
    }

    // A new language words the chips where they stand: the same buttons, their counts kept; the
    // new-record buttons, made once, follow too.
    void aLanguageSwitchKeepsTheFilterChips() {
        MenuFixture m;
        Page page(m.c(), 1280);
        QTRY_VERIFY(page.screen->prices());
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        page.screen->publishScope(MenuScopeSnapshot::of(std::nullopt, std::nullopt));
        page.screen->publish(oneCategory({dish("a", "Борщ", "c1"), dish("b", "Лагман", "c1", false)}), {});
        QVERIFY(queuedWorkDone());
        const QPointer<TabroButton> hidden = page.find<TabroButton>("filter-hidden");
        QVERIFY(hidden);
        // The returned value is kept in a named variable to the end of the test; as an unnamed
        // temporary it would be destroyed in this same line.
        const auto russianAgain = switchAppLanguage(QStringLiteral("kk"));
        QVERIFY(queuedWorkDone());
        QCOMPARE(page.find<TabroButton>("filter-hidden"), hidden.data());
        // The expected words are looked up after the switch, so they are the Kazakh ones; the
        // count is carried over unchanged.
        QCOMPARE(hidden->params().label, appStrings().menu().filterName(QStringLiteral("hidden")) + u" 1");
        // There may be several such buttons, so all with this name are compared, not just the
        // first one found.
        for (TabroButton* made : page.screen->findChildren<TabroButton*>(QStringLiteral("newProduct")))
            QCOMPARE(made->params().label, appStrings().menu().dishWord());
    }

    // The list's note when nothing is found stays through a new language and a new theme: the
    // same label, in the new words and the theme's ink; the loading note follows the language.
    void aSwitchKeepsTheEmptyNote() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        MenuFixture m;
        Page page(m.c(), 1280);
        QTRY_VERIFY(page.screen->prices());
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        page.screen->publishScope(MenuScopeSnapshot::of(std::nullopt, std::nullopt));
        page.screen->publish(oneCategory({dish("a", "Борщ", "c1")}), {});
        page.screen->setSearch(QStringLiteral("zz"));
        QVERIFY(queuedWorkDone());
        const QPointer<QLabel> note = page.find<QLabel>("menuEmptyNote");
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->text(), appStrings().menu().nothingFound());

        const auto russianAgain = switchAppLanguage(QStringLiteral("kk"));
        QVERIFY(queuedWorkDone());
        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(queuedWorkDone());
        // Carries out the pending deleteLater calls. Without it a note that had been replaced
        // could still exist at this point, and the pointer check below would pass for the wrong
        // reason.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(note);
        QCOMPARE(page.find<QLabel>("menuEmptyNote"), note.data());
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), appStrings().menu().nothingFound());
        // The ink is read from the theme the label is under now, so the expected colour is the
        // dark theme's and a note still coloured for the light one fails.
        QCOMPARE(note->palette().color(QPalette::WindowText).rgb(), TabroTheme::of(note).neutrals.muted.rgb());
        // The loading note is not on show here, but it is still there and must be reworded, since
        // a later load would bring it up as it is.
        QCOMPARE(page.find<QLabel>("menuLoadingNote")->text(), appStrings().menu().loadingMenu());
    }

    // A new language and then a new theme keep the page's widgets where they stand (the same
    // objects): the search with its typed text, the category choice, the selection band and its
    // buttons, the card with its typed name and focus. The card's caption and the band are
    // worded in the new language.
    void languageAndThemeSwitchesKeepTheWidgets() {
        MenuFixture m;
        Page page(m.c(), 1280);
        QTRY_VERIFY(page.find<DishCard>("card-dish-p-borsch"));
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        // Selection keys carry a prefix before the record's id, "p:" for a dish.
        page.screen->bulk().toggle(QStringLiteral("p:p-borsch"));
        QVERIFY(queuedWorkDone());
        QTRY_VERIFY(page.find("bulkBand"));
        auto* search = page.find<QLineEdit>("menuSearch");
        QTest::keyClicks(search, QStringLiteral("zz"));
        auto* name = page.find<QLineEdit>("productName");
        QVERIFY(search && name);
        // Focus is given to the name last, after the typing in the search, because the closing
        // check expects it to be still there after both switches.
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral(" 2"));
        QTRY_COMPARE(page.screen->view().search, QStringLiteral("zz"));
        QVERIFY(queuedWorkDone());
        const QString typedName = name->text();
        QVERIFY(typedName.endsWith(u" 2"));
        // The order matters: the lambda below refers to the card as entry 0 and to the band as
        // entry 4.
        const QList<QPointer<QWidget>> kept{page.screen->card(),
                                            name,
                                            search,
                                            page.find("menuCategory"),
                                            page.find("bulkBand"),
                                            page.find("bulkHide"),
                                            page.find("menuChosen")};
        for (const QPointer<QWidget>& widget : kept)
            QVERIFY(widget);
        const auto same = [&] {
            for (qsizetype i = 0; i < kept.size(); ++i)
                QVERIFY2(kept[i], qPrintable(QString::number(i)));
            QCOMPARE(page.screen->card(), kept[0].data());
            QCOMPARE(page.find<QLineEdit>("productName"), name);
            QCOMPARE(page.find("bulkBand"), kept[4].data());
            QCOMPARE(name->text(), typedName);
            QCOMPARE(search->text(), QStringLiteral("zz"));
            QCOMPARE(QApplication::focusWidget(), name);
        };
        // A category's name is data and not a program text, so it can be taken before the switch
        // and is expected unchanged in the caption.
        const QString soups =
            page.screen->data()->category(*page.screen->data()->product("p-borsch")->categoryId)->name;

        const auto russianAgain = switchAppLanguage(QStringLiteral("kk"));
        const MenuTexts& kk = appStrings().menu();
        // The home screen words the page's title anew, after the page itself.
        PageScopeData titled = page.scope->data();
        titled.title = kk.menuWord();
        page.scope->setData(titled);
        QVERIFY(queuedWorkDone());
        same();
        QCOMPARE(page.find<QLabel>("masterCaption")->text(), kk.menuWord() + u" · " + soups);
        QCOMPARE(page.find<QLabel>("menuChosen")->text(), kk.selectedCount(1));
        QCOMPARE(page.find<MenuBulkButton>("bulkHide")->params().label, kk.bulkHide());
        QCOMPARE(search->placeholderText(), kk.findInMenu());

        kitTestTheme(TabroBrightness::dark);
        const auto lightAgain = qScopeGuard([] { kitTestTheme(); });
        QVERIFY(queuedWorkDone());
        same();
    }

    // A new language chosen as the user does reads the menu again: the same records keep the
    // open dish card's parts where they stand (its header, figures, photo, add-ons and sections),
    // with the typed name and the focus; a new theme then colours them there.
    void aReadInTheNewLanguageKeepsTheCard() {
        MenuFixture m;
        Page page(m.c(), 1280);
        QTRY_VERIFY(page.find<DishCard>("card-dish-p-borsch"));
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        QVERIFY(QTest::qWaitForWindowActive(&page.window));
        auto* name = page.find<QLineEdit>("productName");
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral(" 2"));
        QVERIFY(queuedWorkDone());
        const QString typedName = name->text();
        const QPointer<DishCard> card = page.find<DishCard>("card-dish-p-borsch");
        // Recorded after the typing has been dealt with, so any widget that goes missing later was
        // lost to the new language, the reload or the theme.
        const KeptWidgets kept(card);
        const qsizetype asked = m.server().requests().size();

        const auto russianAgain = switchAppLanguage(QStringLiteral("kk"));
        awaitTask(m.c().language().choose(QStringLiteral("kk")));
        // Waits first for a new request to appear. Nothing is in flight before the reload starts
        // either, so checking that alone could pass too early.
        QTRY_VERIFY(m.server().requests().size() > asked);
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        QVERIFY(queuedWorkDone());
        QVERIFY(card && page.find<DishCard>("card-dish-p-borsch") == card.data());
        // The message lists the names of the lost widgets, which shows at once which part of the
        // card was built anew.
        QVERIFY2(kept.gone().isEmpty(), qPrintable(kept.gone().join(u", ")));
        QCOMPARE(page.find<QLineEdit>("productName"), name);
        QCOMPARE(name->text(), typedName);
        QCOMPARE(QApplication::focusWidget(), name);

        // Then a new theme colours the same parts where they stand.
        const KitScope kit({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(queuedWorkDone());
        QVERIFY2(kept.gone().isEmpty(), qPrintable(kept.gone().join(u", ")));
        const TabroTheme& dark = TabroTheme::of(card);
        QVERIFY(dark.isDark());
        QCOMPARE(page.find<QLabel>("dishTitle")->palette().color(QPalette::WindowText).rgb(), dark.neutrals.text.rgb());
        QCOMPARE(page.find<QLabel>("dishSubtitle")->palette().color(QPalette::WindowText).rgb(),
                 dark.neutrals.muted.rgb());
        // Puts the controller's own language choice back; the application's strings are handled
        // separately by the value kept above.
        awaitTask(m.c().language().choose(QStringLiteral("ru")));
    }

    void pickAllIsTriState() {
        MenuFixture m;
        Page page(m.c(), 1280);
        QTRY_VERIFY(page.part("pickAll"));
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        QCOMPARE(page.pickAll(), Qt::Unchecked);
        page.screen->bulk().toggle(QStringLiteral("p:p-borsch"));
        QTRY_COMPARE(page.pickAll(), Qt::PartiallyChecked);
        QVERIFY(page.find("bulkBand"));
        // From the half-ticked state a click picks everything instead of clearing; the next click,
        // from the full state, clears it all.
        page.click("pickAll");
        QTRY_VERIFY(page.screen->bulk().picked().size() > 1);
        QCOMPARE(page.pickAll(), Qt::Checked);
        page.click("pickAll");
        QTRY_VERIFY(page.screen->bulk().picked().isEmpty());
        QCOMPARE(page.pickAll(), Qt::Unchecked);
    }

    // ---- Dish rows ------------------------------------------------------------------------

    void dishRowDetails_data() {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<int>("filter");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<QString>("chip"); // "" for none
        QTest::addColumn<bool>("neutral");
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QStringList>("priced"); // sizes in the price cell; empty: no cell
        // The first size is sold and the second is not, which lets a row show whether it prices
        // the active sizes or all of them.
        const QJsonArray both{sizeOf("v1", "300 г", true), sizeOf("v2", "500 г", false)};
        QTest::newRow("on sale: thumbnail, active sizes priced")
            << dish("a", "Борщ", "c1", true, {{"variants", both}, {"imageThumbUrl", "https://x/a-small"}})
            << int(Filter::all) << false << "" << false << "https://x/a-small" << QStringList{"v1"};
        // A hidden dish shows prices for both sizes, where a dish on sale shows just the active
        // one.
        QTest::newRow("hidden: every size priced, neutral chip")
            << dish("a", "Борщ", "c1", false, {{"variants", both}}) << int(Filter::hidden) << false
            << "Скрыто" << true << "https://x/a" << QStringList{"v1", "v2"};
        QTest::newRow("no active size: no price cell")
            << dish("a", "Борщ", "c1", true,
                    {{"variants", QJsonArray{sizeOf("v1", "300 г", false), sizeOf("v2", "500 г", false)}}})
            << int(Filter::all) << false << "Не продаётся" << false << "https://x/a" << QStringList{};
        QTest::newRow("stop: no chip")
            << dish("a", "Борщ", "c1", true, {{"variants", both}}) << int(Filter::all) << true << "" << false
            << "https://x/a" << QStringList{"v1"};
        QTest::newRow("chef: every row to check")
            << dish("a", "Борщ", "c1", true, {{"variants", both}}) << int(Filter::chef) << true << "Проверить"
            << false << "https://x/a" << QStringList{"v1"};
        QTest::newRow("no picture, no translation")
            << dish("a", "Борщ", "c1", true,
                    {{"variants", both}, {"imageUrl", QJsonValue::Null}, {"nameKk", QJsonValue::Null}})
            << int(Filter::all) << false << "Без перевода" << true << "" << QStringList{"v1"};
    }
    void dishRowDetails() {
        QFETCH(QJsonObject, record);
        QFETCH(int, filter);
        QFETCH(bool, stopped);
        QFETCH(QString, chip);
        QFETCH(bool, neutral);
        QFETCH(QString, photo);
        QFETCH(QStringList, priced);
        MenuFixture m;
        Page page(m.c(), 800);
        QTRY_VERIFY(page.screen->prices());
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        const QList<QJsonObject> stops{QJsonObject{{"productVariantId", "v1"}, {"status", "STOP_LIST"}}};
        // The flag is present in each row of the table, but the chip asking for a check is
        // expected under the chef filter only; elsewhere the flag must leave the row unmarked.
        const QList<QJsonObject> flags{QJsonObject{{"productVariantId", "v1"}, {"targetName", "Борщ"}}};
        page.screen->publish(oneCategory({record}, stopped ? stops : QList<QJsonObject>{}, flags),
                              std::nullopt, {});
        page.screen->setFilter(Filter(filter));
        MenuDishRow* row = rowOf(*page.screen, "a");
        QVERIFY(row);
        const MenuDishRow::Params& shown = row->params();
        QCOMPARE(shown.name, QStringLiteral("Борщ"));
        // The subtitle names both sizes in each case, also those without a price in the cell: the
        // label list and the price list follow different rules.
        QCOMPARE(shown.sizes, QStringLiteral("300 г · 500 г"));
        QCOMPARE(shown.chip.value_or(QString()), chip);
        // The tone has a meaning only where there is a chip, so it is left unchecked in the rows
        // without one.
        if (!chip.isEmpty())
            QCOMPARE(shown.chipTone == TabroStatus::neutral, neutral);
        QCOMPARE(shown.photo.value_or(QString()), photo);
        QCOMPARE(shown.noPhoto, photo.isEmpty());
        QStringList sizes;
        if (shown.price)
            for (const auto& [size, entry] : shown.price->rows)
                sizes.append(size.id);
        QCOMPARE(sizes, priced);
        // With no size to price the cell is absent altogether, not present and empty.
        QCOMPARE(bool(shown.price), !priced.isEmpty());
    }

    // Boxes: in a wide list for an editor, in a narrow one only while selecting; while
    // selecting a tap on the row ticks and clears its box and opens nothing.
    void pickBoxesAndSelectionTaps_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("selecting");
        QTest::addColumn<bool>("boxes");
        QTest::newRow("wide list, editor") << 1280 << false << true;
        QTest::newRow("narrow list") << 599 << false << false;
        QTest::newRow("narrow list, selecting") << 599 << true << true;
    }
    void pickBoxesAndSelectionTaps() {
        QFETCH(int, width);
        QFETCH(bool, selecting);
        QFETCH(bool, boxes);
        MenuFixture m;
        Page page(m.c(), width);
        QTRY_VERIFY(page.screen->prices());
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        // The wide page may already have made its first pick, so later the presence of a pick is
        // compared with this state and not with "none".
        const std::optional<MenuPick> before = page.screen->pick();
        page.screen->publish(oneCategory({dish("a", "Борщ", "c1"), dish("b", "Лагман", "c1")}), std::nullopt,
                              {});
        if (selecting) {
            page.click("menuSelect");
            QTRY_VERIFY(page.screen->bulk().selecting());
        }
        MenuDishRow* row = rowOf(*page.screen, "a");
        QVERIFY(row);
        // The box is optional: no value means that the row has none, false means one that is not
        // ticked.
        QCOMPARE(row->params().box.has_value(), boxes);
        QCOMPARE(row->partRect("pick-p:a").isValid(), boxes);
        if (!boxes)
            return;
        // A click on the box itself ticks the dish in both forms; a tap on the name does so only
        // while selecting, as the steps below show.
        clickRow(*page.screen, row, row->partRect("pick-p:a").center());
        QTRY_VERIFY(page.screen->bulk().picked().contains("p:a"));
        QTRY_COMPARE(rowOf(*page.screen, "a")->params().box, std::optional<bool>(true));
        if (!selecting)
            return;
        // Each change of the selection may rebuild the rows, so the row is looked up again before
        // its geometry is used.
        row = rowOf(*page.screen, "a");
        clickRow(*page.screen, row, row->nameRect().center());
        QTRY_VERIFY(!page.screen->bulk().picked().contains("p:a"));
        row = rowOf(*page.screen, "b");
        clickRow(*page.screen, row, row->nameRect().center());
        QTRY_VERIFY(page.screen->bulk().picked().contains("p:b"));
        // The taps on the names changed the selection alone: no card was opened or closed by them.
        QCOMPARE(page.screen->pick().has_value(), before.has_value());
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
    }

    // A press on a price opens the real cell under the place's key; another place gives
    // every row a new, unopened cell.
    void priceCellKeyFollowsThePlace() {
        MenuFixture m;
        awaitTask(m.c().setPlace(ViewPlace::network()));
        Page page(m.c(), 800);
        QTRY_VERIFY(page.screen->prices());
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        QTRY_VERIFY(rowOf(*page.screen, "p-lagman"));
        MenuDishRow* row = rowOf(*page.screen, "p-lagman");
        // The key joins the dish and the kind of place, so the same dish gets another key as soon
        // as the kind of place changes.
        QCOMPARE(row->params().priceKey, QStringLiteral("priceCell-p-lagman-NETWORK"));
        QString price;
        // The price may be painted under either of two part names, so the row's parts are searched
        // for both prefixes.
        for (const QString& part : row->parts())
            if (part.startsWith(u"rowPrice-") || part.startsWith(u"priceOpen-"))
                price = part;
        QVERIFY(!price.isEmpty());
        clickRow(*page.screen, row, row->partRect(price).center());
        // The real cell comes into being only after the press; until then the price is just
        // painted.
        QTRY_VERIFY(row->priceCell());
        QCOMPARE(row->priceCell()->objectName(), QStringLiteral("priceCell-p-lagman-NETWORK"));
        awaitTask(m.c().setPlace(ViewPlace::restaurant(QStringLiteral("r-abay"))));
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        QTRY_COMPARE(rowOf(*page.screen, "p-lagman")->params().priceKey,
                     QStringLiteral("priceCell-p-lagman-RESTAURANT"));
        // The cell opened for the network must not live on under the branch, where its price would
        // belong to another scope.
        QVERIFY(!rowOf(*page.screen, "p-lagman")->priceCell());
    }

    // Under the chef filter a tap opens the size whose flag comes first, on its version.
    void chefTapOpensTheFlaggedSize() {
        MenuFixture m;
        Page page(m.c(), 800);
        QTRY_VERIFY(page.screen->prices());
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        const QJsonObject record =
            dish("a", "Борщ", "c1", true,
                 {{"variants", QJsonArray{sizeOf("v1", "300 г", true), sizeOf("v2", "500 г", true)}}});
        // The flag is on the second size although the first is active too, so a tap that simply
        // took the first size would be noticed.
        page.screen->publish(
            oneCategory({record}, {},
                        {QJsonObject{
                            {"productVariantId", "v2"}, {"recipeVersionId", "rv9"}, {"targetName", "Борщ"}}}),
            std::nullopt, {});
        page.screen->setFilter(Filter::chef);
        MenuDishRow* row = rowOf(*page.screen, "a");
        QVERIFY(row);
        clickRow(*page.screen, row, row->nameRect().center());
        QTRY_VERIFY(page.screen->pick());
        QCOMPARE(page.screen->pick()->id, std::optional<QString>("a"));
        QCOMPARE(page.screen->pick()->productVariantId, std::optional<QString>("v2"));
        QCOMPARE(page.screen->pick()->recipeVersionId, std::optional<QString>("rv9"));
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
    }

    // The hint's two answers: off on the site and the app for the category, or "these are
    // dishes", after which the hint is gone.
    void addonsHintAnswers_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("message");
        QTest::newRow("off") << "addonsHintOff-cat-extras"
                             << "/menu/availability"
                             << "«Добавки к блюдам»: убрана с сайта и из приложения";
        QTest::newRow("dishes") << "addonsHintDishes-cat-extras"
                                << "/menu/hint-answers/NOT_ADDONS/cat-extras"
                                << "«Добавки к блюдам»: подсказка больше не покажется никому в сети";
    }
    void addonsHintAnswers() {
        QFETCH(QString, button);
        QFETCH(QString, written);
        QFETCH(QString, message);
        MenuFixture m;
        Page page(m.c(), 800);
        QTRY_VERIFY(page.screen->summary());
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        // The hint belongs to a category, so that category is chosen before its buttons are looked
        // for.
        page.screen->setCategory(QStringLiteral("cat-extras"));
        QTRY_VERIFY(page.shows(button));
        m.server().clearLog();
        page.click(button);
        QTRY_COMPARE(writes(m.server(), written).size(), 1);
        QTRY_VERIFY(MessageArea::of(page.screen)->shown());
        // Only the beginning is compared, since the message may go on after these words.
        QVERIFY2(MessageArea::of(page.screen)->shown()->text.startsWith(message),
                 qPrintable(MessageArea::of(page.screen)->shown()->text));
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        if (written == u"/menu/availability") {
            const QJsonObject body = writes(m.server(), written)[0].json().toObject();
            QCOMPARE(body.value("kind").toString(), "CHANNEL");
            // The default of true makes a missing member fail the check; with the usual default of
            // false it would look like the expected value.
            QCOMPARE(body.value("on").toBool(true), false);
            QCOMPARE(body.value("categoryIds").toArray(), QJsonArray{"cat-extras"});
            QCOMPARE(body.value("channels").toArray(), (QJsonArray{"WEB", "APP"}));
        } else {
            // The hint goes only after the answer has been saved and the page has taken it in, so
            // its absence is waited for.
            QTRY_VERIFY(!page.shows("addonsHint-cat-extras"));
        }
    }

    // Returning a dish stopped in several branches counts them in the plural.
    void returnConfirmationCountsBranches() {
        MenuFixture m;
        awaitTask(m.c().setPlace(ViewPlace::network()));
        Page page(m.c(), 800);
        QTRY_VERIFY(page.screen->summary());
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        spawn(page.screen->rowActions().stop(*page.screen->data()->product("p-lagman"), 3));
        QTRY_VERIFY(page.find("confirmAction"));
        // Russian changes the noun with the number: 1 takes "филиале", as in the stop test above,
        // and 3 takes "филиалах".
        QVERIFY2(page.find<QLabel>("confirmAction.text")->text().startsWith(u"Стоп снимется в 3 филиалах:"),
                 qPrintable(page.find<QLabel>("confirmAction.text")->text()));
        page.click("confirmUnstop");
        // The action is still running while its question is open, so the test waits for the
        // question to close before it lets the page go.
        QTRY_VERIFY(!page.find("confirmAction"));
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
    }

    // The undo stays offered while the message's timer runs, for 10 s or 30 s, and goes
    // with the message when it runs out.
    void undoEndsWithItsTimer_data() {
        QTest::addColumn<bool>("many");
        QTest::addColumn<int>("ms");
        QTest::newRow("one") << false << 10000;
        QTest::newRow("many") << true << 30000;
    }
    void undoEndsWithItsTimer() {
        QFETCH(bool, many);
        QFETCH(int, ms);
        MenuFixture m;
        Page page(m.c(), 800);
        QTRY_VERIFY(page.screen->prices());
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        MessageArea* area = MessageArea::of(page.screen);
        page.screen->rowActions().done(QStringLiteral("готово"), QStringLiteral("ch-demo"), many);
        auto* timer = area->findChild<QTimer*>();
        QVERIFY(timer && timer->isActive());
        // Read before the timer is started again below, because start(0) overwrites the interval.
        QCOMPARE(timer->interval(), ms);
        QVERIFY(page.find("menuUndo"));
        // The time runs out (started again at once instead of waiting).
        timer->start(0);
        QTRY_VERIFY(!area->shown());
        // The button may be deleted or merely hidden along with its message; both count as gone.
        QVERIFY(!page.find("menuUndo") || !page.find("menuUndo")->isVisible());
    }

private:
    // Kept as a member so that it stays open from the first test to the last. The pages close
    // their own windows, and without another one the application would have no window left between
    // tests.
    QWidget _front;

private Q_SLOTS:
    // ---- Pictures -------------------------------------------------------------------------

    void gallery_data() { Gallery::rows(); }
    void gallery() {
        // The theme comes from the shared gallery rows; both sizes are then shot under it.
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        // The wide size opens with a dish card beside the list, the other is too narrow for a
        // first pick. Each gets its own fixture and page, so nothing carries over between the
        // pictures.
        for (const QSize size : {QSize(1280, 720), QSize(800, 700)}) {
            MenuFixture m;
            Page page(m.c(), size.width(), true, size.height());
            QTRY_VERIFY(page.screen->prices());
            QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
            QTest::qWait(50); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
            QVERIFY(gallery.shoot(&page.window,
                                  QStringLiteral("menu_%1x%2").arg(size.width()).arg(size.height())));
        }
    }
};

TABRO_TEST(MenuScreenTest)
#include "menu_screen_test.moc"
