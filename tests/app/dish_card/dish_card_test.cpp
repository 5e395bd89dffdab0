// The dish card against a scripted server: what a save sends and in which order, how prices
// are taken and compared, the figures and checks, the photo, stops and the header.
#include "../menu_cards/card_host.h"
#include "app_language.h"
#include "dish_json.h"
#include "kit_test_theme.h"
#include "menu_maps.h"
#include "test_main.h"

#include "state/common/branch_records.h"
#include "ui/common/branch_clock.h"
#include "ui/common/card_parts.h"
#include "ui/menu/dish_card.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/date_time_pickers.h"

#include <QCalendarWidget>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

// Checks the dish card by driving its widgets through their keys and reading back the requests the
// fake server logged. A test builds a MenuFixture, lays a DishServer's routes over it, then
// constructs a Shown, which displays the card and waits for its first reads; routes, prices and
// the chosen place must therefore be ready before Shown. After the clicks, a test compares the
// logged writes, the ids the host collected in saved and created, and the card's dirty state. The
// clock is pinned to noon UTC on 1 June 2026. The metatype lets a ViewPlace travel through a test
// data column.
Q_DECLARE_METATYPE(ViewPlace)

namespace {

// Builds the menu a card is opened on: one category, one active station st1 and the given dishes.
// An empty list suits a new dish, and categories = false gives the menu that the "no category" row
// needs.
MenuData snapshot(const QList<QJsonObject>& products, bool categories = true) {
    MenuMaps f;
    if (categories)
        f.categories = {QJsonObject{{"id", "cat1"}, {"name", "Горячее"}}};
    f.stations = {QJsonObject{{"id", "st1"}, {"name", "Горячий цех"}, {"active", true}}};
    f.products = products;
    return menuDataOf(f);
}

// The server of one dish: reads from maps the test fills, writes answered as the server does.
struct DishServer {
    // Held by reference, so the fixture must outlive this object. Its server also keeps the
    // handlers after a DishServer is gone, as happens in figuresAndChecks, which builds one per
    // loop turn.
    MenuFixture& m;
    // Keyed by size id. The maps are shared pointers because each handler keeps its own copy of
    // the pointer: a test can change the data after the routes are set, and a handler never refers
    // to a destroyed DishServer.
    std::shared_ptr<QHash<QString, QJsonArray>> prices = std::make_shared<QHash<QString, QJsonArray>>();
    // Size id to unit cost, as decimal text. An id that is missing here answers 404, which is how
    // a size without a recipe looks to the card.
    std::shared_ptr<QHash<QString, QString>> costs = std::make_shared<QHash<QString, QString>>();
    // The body of the checks answer, read anew on each request. A test puts costMinPercent and
    // costMaxPercent here; left alone it is an empty object.
    std::shared_ptr<QJsonObject> checks = std::make_shared<QJsonObject>();
    // Keyed by branch id, not by size: a row names its size in productVariantId, so one branch's
    // list may hold several sizes or sizes of other dishes.
    std::shared_ptr<QHash<QString, QJsonArray>> stops = std::make_shared<QHash<QString, QJsonArray>>();
    // Counts the sizes created so far. It is raised before use, so the first new size is v-new1
    // and the second v-new2, and the tests can predict the price paths.
    std::shared_ptr<int> made = std::make_shared<int>(0);
    Records products;
    Records variants;

    // Seeds the product records with the dish and the size records with the dish's own variants
    // array, so both start from the same data. Tests that create a dish pass dish({}), which
    // brings no sizes along.
    DishServer(MenuFixture& fixture, const QJsonObject& product)
        : m(fixture), products(fixture, "products", {product}), variants(fixture, "product-variants", [&] {
              QList<QJsonObject> list;
              for (const QJsonValue& v : product.value("variants").toArray())
                  list << v.toObject();
              return list;
          }()) {
        const auto p = prices;
        m.server().on("GET", m.path("/product-variants/*/prices"), [p](const FakeRequest& r) {
            // The id is the last but one path part: /api/v1/product-variants/v1/prices gives v1.
            // An id without an entry yields an empty list, which means "no price" and not a failed
            // read.
            return FakeResponse::json(QJsonObject{{"items", p->value(r.path.section(u'/', -2, -2))}});
        });
        const auto c = costs;
        m.server().on("GET", m.path("/product-variants/*/cost"), [c](const FakeRequest& r) {
            const QString id = r.path.section(u'/', -2, -2);
            return c->contains(id) ? FakeResponse::json(QJsonObject{{"unitCost", c->value(id)}})
                                   : FakeResponse::error(404, "NOT_FOUND", "no recipe");
        });
        const auto k = checks;
        m.server().on("GET", m.path("/menu/checks"),
                      [k](const FakeRequest&) { return FakeResponse::json(*k); });
        const auto s = stops;
        m.server().on("GET", m.path("/restaurants/*/availability"), [s](const FakeRequest& r) {
            return FakeResponse::json(QJsonObject{{"items", s->value(r.path.section(u'/', -2, -2))}});
        });
        // Echoes the sent body with the fields a server would add. The id is the same at each
        // call, so a dish created twice shows up in the request log and not in the ids.
        m.server().on("POST", m.path("/products"), [](const FakeRequest& r) {
            QJsonObject made = r.json().toObject();
            made.insert("id", "p-new");
            made.insert("version", 1);
            made.insert("active", true);
            return FakeResponse::json(made, 201);
        });
        const auto n = made;
        // Echoes the size like the product above, but with a counted id, since one save can create
        // several sizes and each one's later requests must be told apart.
        m.server().on("POST", m.path("/products/*/variants"), [n](const FakeRequest& r) {
            QJsonObject v = r.json().toObject();
            v.insert("id", QString("v-new" + QString::number(++*n)));
            v.insert("version", 1);
            return FakeResponse::json(v, 201);
        });
        // A fixed id, so the draft that follows goes to /recipes/rec1/versions whichever size it
        // belongs to.
        m.server().on("POST", m.path("/recipes"), FakeResponse::json(QJsonObject{{"id", "rec1"}}, 201));
        m.server().on("GET", m.path("/recipes/*/versions"),
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        m.server().on("POST", m.path("/recipes/*/versions"),
                      FakeResponse::json(QJsonObject{{"id", "ver1"}, {"status", "DRAFT"}}, 201));
        // Answers with a bare id and does not touch the prices map. A test that wants the new
        // price to appear on the next read has to set its own route, as sizePricesUnderASavedSize
        // does.
        m.server().on("POST", m.path("/product-variants/*/prices"),
                      FakeResponse::json(QJsonObject{{"id", "pr"}}, 201));
    }
    // Adds a network-wide row already in force at the pinned clock. Keys in extra replace the
    // defaults of the same name. Rows pile up: a second call for one size gives it two prices
    // unless the test empties the list first.
    void price(const QString& variant, const QString& amount, QJsonObject extra = {}) {
        // The row id comes from the size, so v1 gets pr-v1, and its row in the size's details is
        // found as price-pr-v1.
        QJsonObject row{{"id", QString("pr-" + variant)},
                        {"scopeType", "NETWORK"},
                        {"price", amount},
                        {"validFrom", "2026-01-01T00:00:00Z"}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            row.insert(it.key(), it.value());
        (*prices)[variant].append(row);
    }
};

// Both sizes are cooked in the kitchen: the last argument of size() is true for a cooked size and
// false for a bought one.
QJsonObject twoSizes() {
    return dish({size("v1", "Плов 300 г", "300 г", true), size("v2", "Плов 500 г", "500 г", true)});
}

// Method and path of every write, the base left off.
QStringList writeLines(const FakeServer& server) {
    // Cuts the length of /api/v1 off the front without checking that it is there: a PATCH to
    // /api/v1/products/p1 becomes "PATCH /products/p1". The lines keep the order of sending, so
    // comparing the whole list checks order and number at once.
    QStringList lines;
    for (const FakeRequest& r : requestlog::writes(server))
        lines << QString::fromLatin1(r.method) + u' ' + r.path.mid(QStringLiteral("/api/v1").size());
    return lines;
}

// A card on display in its host window. Without a product it is the card of a new dish; otherwise
// the product is parsed as the menu would hold it and the card gets the key of p1.
struct Shown {
    MenuFixture& m;
    CardHost h;
    DishCard* card = nullptr;
    Shown(MenuFixture& fixture, const MenuData& data, std::optional<QJsonObject> product) : m(fixture) {
        card =
            h.show(new DishCard(m.c(), data, product ? std::optional(Dish::fromJson(*product)) : std::nullopt,
                                h.calls(), product ? "card-dish-p1" : "card-dish-new"));
        // The card starts reading prices, costs and stops as soon as it is shown. Waiting here
        // means a test begins with those answers in, unless it says otherwise.
        settle();
    }
    // Polls until no request is under way. As in any helper, a failed QTRY check leaves this
    // method and not the test that called it; the failure is still recorded.
    void settle() { QTRY_COMPARE(m.c().api().client()->inFlight(), 0); }
    // Index 1 is the station st1 of snapshot(), as the stationId sent by
    // newDishSendsEachStepInOrder shows.
    void chooseStation(int index) {
        auto* combo = h.find<QComboBox>("productStation");
        combo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand.
        Q_EMIT combo->activated(index);
    }
    // Waits for the button before pressing it, as it is closed until the card has something to
    // save. If it never opens, the check returns before the press. Callers still poll saved or
    // created afterwards rather than comparing at once.
    void save() {
        QTRY_VERIFY(h.enabled("saveDish"));
        h.press("saveDish");
        settle();
    }
};

} // namespace

// The slots run one after another in one process, so what outlives a test must be put right by
// hand: the clock is set in init, while a replaced photo picker is restored by the test that
// replaced it.
class DishCardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        // Runs before each test and each data row. A fixed moment keeps price validity, the date
        // picker's limits and the stop times independent of the day the tests run.
        BranchClock::menuNow() = [] { return QDateTime(QDate(2026, 6, 1), QTime(12, 0), QTimeZone::utc()); };
    }

    // A new dish with one cooked and one bought size, so that both paths of the save are seen in
    // one run.
    void newDishSendsEachStepInOrder() {
        MenuFixture m;
        DishServer server(m, dish({}));
        Shown s(m, snapshot({}), std::nullopt);
        // An untouched new card offers nothing to save.
        QVERIFY(!s.h.enabled("saveDish"));
        s.h.type("productName", "Лагман");
        s.chooseStation(1);
        s.h.press("newVariant");
        // A size not yet saved is addressed as new-0, new-1 in its fields, while its "bought"
        // switch carries the bare position, as in sizeBought-1.
        s.h.type("sizeLabel-new-0", "300 г");
        s.h.type("price-new-0", "3 290");
        s.h.press("newVariant");
        QTRY_VERIFY(s.h.find("sizeBought-1"));
        s.h.press("sizeBought-1");
        s.h.type("price-new-1", "990");
        s.save();
        QTRY_COMPARE(s.h.saved, QStringList{"p-new"});
        // A size is finished before the next one starts, because its recipe and price need the id
        // the server has just returned. The cooked size takes four requests: size, recipe, draft
        // version, price. The bought one takes two, as it has no recipe, which with the product
        // makes seven.
        QCOMPARE(writeLines(m.server()),
                 (QStringList{"POST /products", "POST /products/p-new/variants", "POST /recipes",
                              "POST /recipes/rec1/versions", "POST /product-variants/v-new1/prices",
                              "POST /products/p-new/variants", "POST /product-variants/v-new2/prices"}));
        const QList<FakeRequest> writes = requestlog::writes(m.server());
        // The card exposes the key it created the product with, so a repeated request could be
        // recognised as the same creation.
        QCOMPARE(writes[0].header("Idempotency-Key"), s.card->createKey().toLatin1());
        const QJsonObject kitchen = writes[1].json().toObject();
        // The size's name is not typed: it is the dish name and the size label joined, "Лагман"
        // and "300 г".
        QCOMPARE(kitchen.value("name").toString(), QStringLiteral("Лагман 300 г"));
        QCOMPARE(kitchen.value("stationId").toString(), QStringLiteral("st1"));
        QCOMPARE(kitchen.value("productionRequired").toBool(), true);
        const QJsonObject bought = writes[5].json().toObject();
        QCOMPARE(bought.value("productionRequired").toBool(), false);
        // A bought size leaves the key out altogether instead of sending an empty place.
        QVERIFY(!bought.contains("stationId"));
        // Both requests go to the same path. With a shared key the second size could be taken for
        // a repeat of the first and never be created.
        QVERIFY(writes[1].header("Idempotency-Key") != writes[5].header("Idempotency-Key"));
        // Typed as "3 290": the grouping space is dropped before sending.
        QCOMPARE(writes[4].json().toObject().value("price").toString(), QStringLiteral("3290"));
        QCOMPARE(writes[4].json().toObject().value("scopeType").toString(), QStringLiteral("NETWORK"));
    }

    // The save breaks at the first size's recipe, when the product and that size already exist.
    // The retry has to go on from there, using the ids received.
    void failureAfterTheProductIsHandedOverAndRetried() {
        MenuFixture m;
        DishServer server(m, dish({}));
        Shown s(m, snapshot({}), std::nullopt);
        s.h.type("productName", "Лагман");
        s.chooseStation(1);
        s.h.press("newVariant");
        s.h.type("sizeLabel-new-0", "300 г");
        s.h.press("newVariant");
        s.h.type("sizeLabel-new-1", "500 г");
        // A queued answer is used up by one request and comes before the standing route, so the
        // first POST /recipes fails and those of the retry succeed.
        m.server().queue("POST", m.path("/recipes"), FakeResponse::error(500, "INTERNAL_ERROR", "boom"));
        s.save();
        // The host learns the new id through created although the save is unfinished. saved stays
        // empty and the card stays dirty, as the recipe and the second size are still to be sent.
        QTRY_COMPARE(s.h.created, QStringList{"p-new"});
        QVERIFY(s.h.saved.isEmpty());
        QVERIFY(s.card->dirty());
        // Empties the log so that the list below holds the retry alone.
        m.server().clearLog();
        s.save();
        QTRY_COMPARE(s.h.saved, QStringList{"p-new"});
        // No second product, no second first size: its draft, then the second size.
        QCOMPARE(writeLines(m.server()),
                 (QStringList{"POST /recipes", "POST /recipes/rec1/versions", "POST /products/p-new/variants",
                              "POST /recipes", "POST /recipes/rec1/versions"}));
    }

    // One field of one size is edited. Neither the product nor the other size may be written, and
    // the body must hold that single field.
    void savedDishSendsOnlyWhatChanged() {
        MenuFixture m;
        const QJsonObject plov =
            dish({size("v1", "Плов 300 г", "300 г", true), size("v2", "Плов особый", "500 г", true)});
        DishServer server(m, plov);
        Shown s(m, snapshot({plov}), plov);
        // One Kazakh label: one size PATCH.
        s.h.press("expandSize-v1");
        QTRY_VERIFY(s.h.find("variantSizeKk-v1"));
        s.h.type("variantSizeKk-v1", "300 г");
        s.save();
        QTRY_COMPARE(s.h.saved.size(), 1);
        QCOMPARE(writeLines(m.server()), QStringList{"PATCH /product-variants/v1"});
        QCOMPARE(requestlog::writes(m.server())[0].json().toObject(), (QJsonObject{{"sizeLabelKk", "300 г"}}));
        // The size's version goes along in quotes, the form HTTP gives an entity tag, so that the
        // server can turn down a write based on an older state.
        QCOMPARE(requestlog::writes(m.server())[0].header("If-Match"), QByteArray("\"1\""));
    }

    // v1 is called "Плов 300 г", exactly dish name plus label, so it follows the new name. v2 is
    // called "Плов особый" where the rule would give "Плов 500 г", so it counts as named by hand
    // and stays.
    void newDishNameCarriesOverToSizesNamedAfterIt() {
        MenuFixture m;
        const QJsonObject plov =
            dish({size("v1", "Плов 300 г", "300 г", true), size("v2", "Плов особый", "500 г", true)});
        DishServer server(m, plov);
        Shown s(m, snapshot({plov}), plov);
        s.h.type("productName", "Плов узбекский");
        s.save();
        QTRY_COMPARE(s.h.saved.size(), 1);
        // The product goes first, then the sizes whose names follow it.
        QCOMPARE(writeLines(m.server()), (QStringList{"PATCH /products/p1", "PATCH /product-variants/v1"}));
        QCOMPARE(requestlog::writes(m.server())[0].json().toObject(), (QJsonObject{{"name", "Плов узбекский"}}));
        QCOMPARE(requestlog::writes(m.server())[1].json().toObject(), (QJsonObject{{"name", "Плов узбекский 300 г"}}));
    }

    void validationStopsSendNothing_data() {
        // The number says which rule is broken; everything else is filled in properly, so a row
        // can fail for one reason. It is also the index into the list of error keys below.
        QTest::addColumn<int>("failing");
        QTest::newRow("empty name") << 0;
        QTest::newRow("no category") << 1;
        QTest::newRow("kitchen size without a place") << 2;
        QTest::newRow("price not whole tenge") << 3;
    }
    void validationStopsSendNothing() {
        QFETCH(int, failing);
        MenuFixture m;
        DishServer server(m, dish({}));
        // Row 1 opens the card on a menu without categories, since the test never picks one
        // itself.
        Shown s(m, snapshot({}, failing != 1), std::nullopt);
        s.h.press("newVariant");
        if (failing != 0)
            s.h.type("productName", "Лагман");
        // A newly added size is a cooked one by default, so leaving the station out is enough to
        // break row 2.
        if (failing != 2)
            s.chooseStation(1);
        // A comma fraction is not a whole amount of tenge, and the price is refused instead of
        // being rounded.
        if (failing == 3)
            s.h.type("price-new-0", "12,5");
        // Pressed directly and not through save(), as no request is expected to follow.
        s.h.press("saveDish");
        // An empty log proves something only after the queued work has run; checked at once, it
        // would also pass for a save that was just about to send.
        QVERIFY(queuedWorkDone());
        QVERIFY(m.answered());
        QVERIFY(requestlog::writes(m.server()).isEmpty());
        const QString shown[] = {"productNameError", "", "productStationError", "priceError"};
        // The missing category has no error key of its own, so this row looks for labels in the
        // save bar instead.
        if (failing == 1)
            QVERIFY(s.h.window.findChild<SaveBar*>()->findChildren<QLabel*>().size() > 0);
        else
            QTRY_VERIFY(s.h.shows(shown[failing]));
    }

    // The user may edit recipes but has no right to prices: the amounts are shown as plain text
    // and the rest of the card still saves.
    void withoutPriceRightPricesStayAndTheRestIsSaved() {
        MenuFixture m(QStringList{"recipe.view", "recipe.edit"});
        const QJsonObject plov = dish({size("v1", "Плов 300 г", "300 г", true)});
        DishServer server(m, plov);
        server.price("v1", "3290.00");
        Shown s(m, snapshot({plov}), plov);
        // The same key serves both forms, so the type decides: no number field is found under
        // price-v1, but a label is.
        QVERIFY(!s.h.find<NumField>("price-v1"));
        QTRY_COMPARE(s.h.find<QLabel>("price-v1")->text(), tenge("3290.00"));
        s.h.type("productNameKk", "Палау");
        s.save();
        QTRY_COMPARE(s.h.saved.size(), 1);
        // No price request is sent, although the size has a price.
        QCOMPARE(writeLines(m.server()), QStringList{"PATCH /products/p1"});
    }

    // Prices are compared as amounts and not as text, and a price that could not be read is kept
    // apart from a price that does not exist.
    void pricesAreAmounts() {
        MenuFixture m;
        const QJsonObject plov = twoSizes();
        DishServer server(m, plov);
        server.price("v1", "3290.00");
        server.price("v2", "4100.00");
        // Must be queued before Shown, because the card reads the prices on opening and that first
        // read of v2 has to be the one that fails.
        m.server().queue("GET", m.path("/product-variants/v2/prices"),
                         FakeResponse::error(500, "INTERNAL_ERROR", "boom"));
        Shown s(m, snapshot({plov}), plov);
        QTRY_COMPARE(s.h.find<NumField>("price-v1")->text(), QStringLiteral("3 290"));
        // The same amount typed without its space is no change.
        s.h.type("price-v1", "3290");
        // "3290" and the shown "3 290" are the same amount as the server's "3290.00", so the card
        // does not count as edited.
        QVERIFY(!s.card->dirty());
        // A size whose prices failed keeps its field closed and sends nothing.
        QVERIFY(!s.h.find<NumField>("price-v2")->isEnabled());
        // The "no price" note would be untrue here: the amount is unknown, not absent.
        QVERIFY(!s.h.shows("noPrice-v2"));
        s.h.type("productNameKk", "Палау");
        s.save();
        QTRY_COMPARE(s.h.saved.size(), 1);
        QCOMPARE(writeLines(m.server()), QStringList{"PATCH /products/p1"});
    }

    // A reload arrives while one price is being edited. v1, left alone, takes the server's 3590;
    // v2 keeps the typed 4500 against both the old 4100 and the new 4200.
    void reloadUpdatesUntouchedPricesOnly() {
        MenuFixture m;
        const QJsonObject plov = twoSizes();
        DishServer server(m, plov);
        server.price("v1", "3290.00");
        server.price("v2", "4100.00");
        Shown s(m, snapshot({plov}), plov);
        QTRY_COMPARE(s.h.find<NumField>("price-v2")->text(), QStringLiteral("4 100"));
        s.h.type("price-v2", "4500");
        QVERIFY(s.card->dirty());
        (*server.prices)["v1"] = QJsonArray{};
        (*server.prices)["v2"] = QJsonArray{};
        // The lists were emptied first because price() appends: otherwise v1 would hold 3290 and
        // 3590 side by side, both in force.
        server.price("v1", "3590.00");
        server.price("v2", "4200.00");
        QJsonObject newer = plov;
        newer.insert("version", 5);
        newer.insert("description", "Из баранины");
        // Hands over the new menu as a reload would. The dish fields come from the snapshot, while
        // the prices are read from the server again, hence the wait that follows.
        s.card->takeInputs(snapshot({newer}));
        s.settle();
        QTRY_COMPARE(s.h.find<NumField>("price-v1")->text(), QStringLiteral("3 590"));
        QCOMPARE(s.h.find<NumField>("price-v2")->text(), QStringLiteral("4 500"));
        QCOMPARE(s.h.find<QLineEdit>("productDescription")->text(), QStringLiteral("Из баранины"));
        // 4500 still differs from the server's 4200, so there is something left to save.
        QVERIFY(s.card->dirty());
    }

    // The price shown in a size's field must be network-wide, bound to no channel and in force at
    // the given moment. Each row changes one of these, so a failure points at a single condition.
    void generalPrice_data() {
        QTest::addColumn<QJsonObject>("row");
        QTest::addColumn<bool>("general");
        const QJsonObject base{
            {"scopeType", "NETWORK"}, {"price", "3290.00"}, {"validFrom", "2026-01-01T00:00:00Z"}};
        // Copies the base row and sets one key, replacing it if present. The base itself stays as
        // it is for the next row.
        const auto with = [&](const char* key, const QJsonValue& v) {
            QJsonObject r = base;
            r.insert(QLatin1String(key), v);
            return r;
        };
        QTest::newRow("network, every channel") << base << true;
        QTest::newRow("one channel") << with("channel", "WEB") << false;
        QTest::newRow("a city") << with("scopeType", "CITY") << false;
        QTest::newRow("starts tomorrow") << with("validFrom", "2026-06-02T00:00:00Z") << false;
        // The start belongs to the period and the end does not. A price ending at 12:00 and its
        // successor starting at 12:00 therefore never hold at the same moment.
        QTest::newRow("starts exactly now") << with("validFrom", "2026-06-01T12:00:00Z") << true;
        QTest::newRow("ends exactly now") << with("validTo", "2026-06-01T12:00:00Z") << false;
    }
    void generalPrice() {
        QFETCH(QJsonObject, row);
        QFETCH(bool, general);
        // Passed in explicitly, so generalPrice is tested without the card's clock. It is the same
        // moment as in init, which the two boundary rows are built around.
        const QDateTime now(QDate(2026, 6, 1), QTime(12, 0), QTimeZone::utc());
        QCOMPARE(DishDraft::generalPrice({DishPrice::fromJson(row)}, now).has_value(), general);
        // The zero fraction is dropped and the thousands are set apart by a space.
        QCOMPARE(DishDraft::wholeText("3290.00"), QStringLiteral("3 290"));
    }

    void figuresAndChecks() {
        // (1000 - 650) / 1000 is 35 %.
        QCOMPARE(DishDraft::margin("1000", QString("650.00")), std::optional<qint64>(35));
        // A price that is not a whole amount gives no margin at all rather than a wrong one.
        QCOMPARE(DishDraft::margin("12,5", QString("650.00")), std::nullopt);
        // Labels with the same unit name it once at the end; the next line shows that differing
        // units both stay.
        QCOMPARE(DishDraft::sizeLine({"30 см", "40 см"}), QStringLiteral("30 / 40 см"));
        QCOMPARE(DishDraft::sizeLine({"30 см", "0,5 л"}), QStringLiteral("30 см / 0,5 л"));

        MenuFixture m;
        // Exactly 25 % of 50 is no message; 100 of 1000 under a 20 % minimum is one.
        for (const auto& [price, cost, message] :
             {std::tuple{QString("50.00"), QString("12.50"), QString()},
              std::tuple{QString("1000.00"), QString("100.00"),
                         QString("Себестоимость меньше 20\u00A0% цены")}}) {
            // Built anew in each turn with its own server maps and its own card, so nothing of the
            // first price and cost is left for the second.
            const QJsonObject plov = dish({size("v1", "Плов", "", true)});
            DishServer server(m, plov);
            // With limits of 20 and 25 %, a cost of 12.50 on 50.00 lies exactly on the upper
            // limit, which is still allowed. 100 on 1000 is 10 % and falls under the lower one.
            server.price("v1", price);
            (*server.costs)["v1"] = cost;
            *server.checks = QJsonObject{{"costMinPercent", "20"}, {"costMaxPercent", "25"}};
            Shown s(m, snapshot({plov}), plov);
            // The cost figure has to be there first. Before the cost has arrived there would be no
            // message either, and the check for its absence would pass for the wrong reason.
            QTRY_VERIFY(s.h.find("figureCost"));
            if (message.isEmpty()) {
                QVERIFY(!s.h.find("dishChecks"));
            } else {
                QTRY_VERIFY(s.h.find("dishChecks"));
                // The expected text has a no-break space before the percent sign; an ordinary
                // space would not compare equal.
                QCOMPARE(s.h.find<QLabel>("dishCheck")->text(), message);
            }
        }
    }

    void photoTypesAndSignatures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("sent"); // the content type, or empty when refused
        QTest::newRow("upper-case JPG") << "a.JPG" << QByteArray("\xFF\xD8\xFF\xE0rest") << "image/jpeg";
        QTest::newRow("png") << "b.png" << QByteArray("\x89PNG\r\n\x1A\nrest") << "image/png";
        // The length is given because the data holds zero bytes. Without it QByteArray would stop
        // at the first one and keep 5 bytes instead of 16.
        QTest::newRow("webp") << "w.webp" << QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16) << "image/webp";
        // The type comes from the bytes, not from the name.
        QTest::newRow("named png, a jpeg") << "f.png" << QByteArray("\xFF\xD8\xFF\xE0rest") << "image/jpeg";
        QTest::newRow("named jpg, a png") << "g.jpg" << QByteArray("\x89PNG\r\n\x1A\nrest") << "image/png";
        QTest::newRow("gif") << "c.gif" << QByteArray("GIF89a") << "";
        QTest::newRow("named jpg, not one") << "d.jpg" << QByteArray("<html>") << "";
        // Starts with a proper JPEG signature, so the size alone is the reason for refusal: three
        // bytes plus the cap is three over the limit.
        QTest::newRow("over the cap")
            << "e.jpg" << QByteArray("\xFF\xD8\xFF") + QByteArray(dishPhotoCap, 'x') << "";
    }
    // Uploads a file through a replaced picker and compares what reaches the server. A refused
    // file must cause no request at all, just an error on the card.
    void photoTypesAndSignatures() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, sent);
        MenuFixture m;
        const QJsonObject plov = dish({size("v1", "Плов", "", true)});
        DishServer server(m, plov);
        m.server().on("PUT", m.path("/products/p1/image"), FakeResponse::json(plov));
        Shown s(m, snapshot({plov}), plov);
        // pickDishPhoto() returns a reference to a picker shared by the whole process, so the
        // previous one is kept to be put back.
        const DishPhotoPicker was = pickDishPhoto();
        // Stands in for the file dialog, which would wait for a user. The name and the bytes are
        // captured by value, so the picker does not depend on the test's own variables.
        pickDishPhoto() = [name, bytes](QWidget*,
                                        TabroFileDialogs&) -> QCoro::Task<std::optional<DishPhotoFile>> {
            co_return DishPhotoFile{.name = name, .bytes = bytes};
        };
        s.h.type("productNameKk", "Палау"); // the card's edits survive the upload
        s.h.press("uploadPhoto");
        s.settle();
        // Put back after the upload has used it but before the checks: a failing check returns
        // from the test at once and would leave this picker to the tests that follow.
        pickDishPhoto() = was;
        const QList<FakeRequest> writes = requestlog::writes(m.server());
        if (sent.isEmpty()) {
            QVERIFY(writes.isEmpty());
            QTRY_VERIFY(s.h.find("errorText"));
        } else {
            // One request: the unsaved Kazakh name is not sent along with the photo.
            QCOMPARE(writes.size(), 1);
            QCOMPARE(writes[0].header("Content-Type"), sent.toLatin1());
            QCOMPARE(writes[0].body, bytes);
            QTRY_COMPARE(s.h.saved, QStringList{"p1"});
            // The host is told of a save, which may bring a reload, yet the typed name is neither
            // sent nor lost.
            QVERIFY(s.card->dirty());
            QCOMPARE(s.h.find<QLineEdit>("productNameKk")->text(), QStringLiteral("Палау"));
        }
    }

    // Three branches and two sizes make six requests. The fourth fails, and the card must neither
    // go on to the last branch nor hide that part of the work was done.
    void stopsGoBranchByBranchAndStopAtAFailure() {
        MenuFixture m;
        const QJsonObject plov = twoSizes();
        DishServer server(m, plov);
        auto puts = std::make_shared<int>(0);
        m.server().on("PUT", m.path("/product-variants/*/availability"), [puts](const FakeRequest&) {
            // Counted over all sizes and branches. The fourth request is v2 in r2, so one branch
            // is complete and the next one half done when the failure comes.
            return ++*puts == 4 ? FakeResponse::error(500, "INTERNAL_ERROR", "boom")
                                : FakeResponse::json(QJsonObject{});
        });
        // Set before the card is shown, because the place in view decides which branches the
        // dialog offers ticked.
        awaitTask(m.c().setPlace(ViewPlace::network()));
        Shown s(m, snapshot({plov}), plov);
        // The whole network: every branch offered ticked.
        QTRY_VERIFY(s.h.find("saleStop"));
        s.h.press("saleStop");
        QTRY_VERIFY(s.h.find("stopDialog"));
        auto* dialog = s.h.find("stopDialog");
        for (const char* b : {"stopBranch-r1", "stopBranch-r2", "stopBranch-r3"})
            QVERIFY(dialog->findChild<QAbstractButton*>(b)->isChecked());
        typeInto(s.h.find<QLineEdit>("stopReason"), "Нет баранины");
        // Removes the reads made on opening, so the availability reads counted below are those
        // made after the failure.
        m.server().clearLog();
        QTest::mouseClick(s.h.find<TabroButton>("confirmStop")->face(), Qt::LeftButton);
        QTRY_VERIFY(s.h.find("errorText"));
        s.settle();
        QStringList sent;
        for (const FakeRequest& r : requestlog::writes(m.server())) {
            const QJsonObject body = r.json().toObject();
            sent << r.path.section(u'/', -2, -2) + u'@' + body.value("restaurantId").toString();
            QCOMPARE(body.value("status").toString(), QStringLiteral("STOP_LIST"));
            QCOMPARE(body.value("reason").toString(), QStringLiteral("Нет баранины"));
            // The stop is not tied to a channel, so the key is left out.
            QVERIFY(!body.contains("channel"));
        }
        // Both sizes of a branch are sent before the next branch is begun. The failed request is
        // in the log too; nothing for r3 follows it.
        QCOMPARE(sent, (QStringList{"v1@r1", "v2@r1", "v1@r2", "v2@r2"}));
        // The menu reloads in spite of the failure, as three stops were accepted.
        QCOMPARE(s.h.reloads, 1);
        int reread = 0;
        for (const FakeRequest& r : m.server().requests())
            reread += r.method == "GET" && r.path.endsWith("/availability") ? 1 : 0;
        // One availability read per branch, r3 included although nothing was sent there: the card
        // shows what the server holds now and not what it tried to send.
        QCOMPARE(reread, 3);
    }

    void stopsSectionByBranch() {
        // The sign-in is held back, so that the branches with their time zones are in place before
        // signIn() runs.
        MenuFixture m(menuRights(), false);
        m.server().on("GET", m.path("/restaurants"),
                      FakeResponse::json(
                          QJsonObject{{"items", QJsonArray{branchJson("r1", "Абая", "c1", "Asia/Almaty"),
                                                           branchJson("r2", "Достык", "c1", "Asia/Almaty"),
                                                           branchJson("r3", "Гинза", "c2", "Asia/Tokyo")}}}));
        m.signIn();
        const QJsonObject plov = twoSizes();
        DishServer server(m, plov);
        // 06:00 UTC is 11:00 in Almaty and 15:00 in Tokyo. The same record thus shows two
        // different times, and a mix-up of zones would be seen.
        const QJsonObject stop{{"productVariantId", "v1"},
                               {"channel", "*"},
                               {"status", "STOP_LIST"},
                               {"updatedAt", "2026-06-01T06:00:00Z"}};
        (*server.stops)["r1"] = QJsonArray{stop};
        (*server.stops)["r2"] =
            QJsonArray{QJsonObject{{"productVariantId", "v1"}, {"channel", "*"}, {"status", "INACTIVE"}}};
        // r3 gets the same stop for one channel, and beside it a row for v9, a size this dish does
        // not have, which must not appear in the line.
        QJsonObject web = stop;
        web.insert("channel", "WEB");
        (*server.stops)["r3"] =
            QJsonArray{web, QJsonObject{{"productVariantId", "v9"}, {"status", "STOP_LIST"}}};
        Shown s(m, snapshot({plov}), plov);
        QTRY_VERIFY(s.h.find("stopsSection"));
        // Each branch's time in its own zone; the first record's channel says where.
        QCOMPARE(s.h.find<QLabel>("stopLine-r1")->text(),
                 QStringLiteral("300 г · Вручную, везде, с 01.06.2026 11:00 · Причина: не указана"));
        QCOMPARE(s.h.find<QLabel>("stopLine-r3")->text(),
                 QStringLiteral("300 г · Вручную, только Сайт, с 01.06.2026 15:00 · Причина: не указана"));
        QCOMPARE(s.h.find<QLabel>("stopLine-r2")->text(),
                 QStringLiteral("300 г · Не продаётся в этом филиале (везде) · Причина: не указана"));
        // A branch that does not sell the dish has nothing to give back.
        QVERIFY(s.h.find("lift-r1"));
        QVERIFY(!s.h.find("lift-r2"));
        // r2 counts as well: a branch where the dish is INACTIVE is one where it cannot be bought,
        // just like one with a manual stop.
        QCOMPARE(s.h.find<QLabel>("dishStoppedIn")->text(), QStringLiteral("на стопе в 3 филиалах"));
        m.server().on("PUT", m.path("/product-variants/*/availability"), FakeResponse::json(QJsonObject{}));
        m.server().clearLog();
        s.h.press("lift-r1");
        s.settle();
        // The dish has two sizes but just one is stopped in r1, so a single request is enough.
        QTRY_COMPARE(requestlog::writes(m.server()).size(), 1);
        QCOMPARE(requestlog::writes(m.server())[0].json().toObject(),
                 (QJsonObject{{"restaurantId", "r1"}, {"status", "ACTIVE"}}));
    }

    // The card starts from the place in view: the branch itself, the branches of the city, or all
    // of them. In the fixture r1 and r2 belong to c1 and r3 does not.
    void branchesOfferedFirst_data() {
        QTest::addColumn<ViewPlace>("place");
        QTest::addColumn<QStringList>("ticked");
        QTest::newRow("a branch") << ViewPlace::restaurant("r2") << QStringList{"r2"};
        QTest::newRow("a city") << ViewPlace::city("c1") << QStringList{"r1", "r2"};
        QTest::newRow("the network") << ViewPlace::network() << QStringList{"r1", "r2", "r3"};
    }
    void branchesOfferedFirst() {
        QFETCH(ViewPlace, place);
        QFETCH(QStringList, ticked);
        MenuFixture m;
        const QJsonObject plov = dish({size("v1", "Плов 300 г", "300 г", true)});
        DishServer server(m, plov);
        // The place is set before Shown, so the list checked is the one the card opens with.
        awaitTask(m.c().setPlace(place));
        Shown s(m, snapshot({plov}), plov);
        QCOMPARE(s.card->whereBranches(), ticked);
    }

    void headerFollowsItsWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("beside");
        QTest::addColumn<int>("side");
        // Two things change, at different widths: below a header of 440 the buttons move under the
        // picture, and in a still narrower window the picture shrinks from 80 to 56. The middle
        // row has the first without the second.
        QTest::newRow("wide") << 900 << true << 80;
        // The header is the window less the card's margins and maybe a scroll bar: 362 to 376.
        QTest::newRow("under the picture") << 430 << false << 80;
        QTest::newRow("small picture") << 360 << false << 56;
    }
    void headerFollowsItsWidth() {
        QFETCH(int, width);
        QFETCH(bool, beside);
        QFETCH(int, side);
        MenuFixture m;
        const QJsonObject plov = dish({size("v1", "Плов 300 г", "300 г", true)});
        DishServer server(m, plov);
        Shown s(m, snapshot({plov}), plov);
        s.h.window.resize(width, 1200);
        QTRY_VERIFY(s.h.find("dishActions"));
        // The card draws its header again on changes: found afresh each time.
        const auto now = [&](const char* key) { return s.h.find(key); };
        // Checks that the window width really gave the header the intended size; without this the
        // rows would depend on unseen margins. Polled, because the layout follows a resize with a
        // delay.
        QTRY_COMPARE(now("dishHeader")->width() >= 440, beside);
        QTRY_COMPARE(now("dishPicture")->width(), side);
        // The buttons are beside the picture if they begin to the right of its right edge; in the
        // narrow forms they begin further left.
        QTRY_COMPARE(now("dishActions")->geometry().left() > now("dishPicture")->geometry().right(), beside);
        QCOMPARE(s.h.shows("cardNoPhoto"), true);
    }

    // Russian grammar takes the singular for numbers ending in 1 except those ending in 11, so 1
    // and 21 agree while 11 goes with 2. A rule that looked at the last digit alone would fail on
    // eleven.
    void stoppedBranchesWord_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << 1 << "на стопе в 1 филиале";
        QTest::newRow("two") << 2 << "на стопе в 2 филиалах";
        QTest::newRow("eleven") << 11 << "на стопе в 11 филиалах";
        QTest::newRow("twenty-one") << 21 << "на стопе в 21 филиале";
    }
    void stoppedBranchesWord() {
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(appStrings().menu().stoppedInBranches(count), text);
    }

    // The sizes span the card's column, so the card's width class decides their form; a resize
    // within the class keeps the rows and the figures.
    void sizesFollowTheCardsWidthClass_data() {
        // 599 and 600 lie on the two sides of the limit. The third column is another width on the
        // same side, to which the card is resized afterwards.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<int>("within");
        QTest::newRow("599: cost and margin under the row") << 599 << false << 560;
        QTest::newRow("600: cost and margin in columns") << 600 << true << 700;
    }
    void sizesFollowTheCardsWidthClass() {
        QFETCH(int, width);
        QFETCH(bool, wide);
        QFETCH(int, within);
        MenuFixture m;
        const QJsonObject plov = twoSizes();
        DishServer server(m, plov);
        server.price("v1", "3290.00");
        (*server.costs)["v1"] = "1000.00";
        Shown s(m, snapshot({plov}), plov);
        QTRY_VERIFY(s.h.find("sizesSection"));
        // The difference between window and card is used next, and it means nothing until the card
        // has been laid out.
        QTRY_VERIFY(s.card->width() > 0);
        // A window can be resized but the card within it cannot, so the window is changed by what
        // the card lacks: for 599 with the card at 700, it shrinks by 101.
        s.h.window.resize(s.h.window.width() + width - s.card->width(), 1200);
        QTRY_COMPARE(s.card->width(), width);
        QTRY_COMPARE(s.h.find("sizesHeadCost") != nullptr, wide);
        QCOMPARE(s.h.find("sizesHeadMargin") != nullptr, wide);
        QTRY_VERIFY(s.h.find("dishFigures"));
        // Narrow rows carry the figures on a line of their own.
        QTRY_VERIFY(s.h.find("sizesSection")->isVisible());
        QVERIFY(s.h.find("variant-v2")->isVisible());
        // A QPointer turns null when its widget is deleted. A plain pointer could not tell a kept
        // row from a new one placed at the same address.
        const QPointer<QWidget> row = s.h.find("variant-v2");
        const QPointer<QWidget> figures = s.h.find("dishFigures");
        s.h.window.resize(s.h.window.width() + within - s.card->width(), 1200);
        QTRY_COMPARE(s.card->width(), within);
        // A redraw might be queued rather than done within the resize; letting it run first makes
        // the comparison below meaningful.
        QVERIFY(queuedWorkDone());
        // Checked before the comparisons, since a deleted row and a missing one would both be null
        // and compare equal.
        QVERIFY(row && figures);
        QCOMPARE(s.h.find("variant-v2"), row.data());
        QCOMPARE(s.h.find("dishFigures"), figures.data());
    }

    // A new theme re-colours the sizes where they stand: their names and the list's head.
    void sizesFollowTheTheme() {
        // The test begins in the default theme, so the later switch to dark is a real change of
        // colours.
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        MenuFixture m;
        const QJsonObject plov = twoSizes();
        DishServer server(m, plov);
        Shown s(m, snapshot({plov}), plov);
        QTRY_VERIFY(s.h.find<QLabel>("sizeTitle-v1"));
        const QPointer<QLabel> name = s.h.find<QLabel>("sizeTitle-v1");
        const QPointer<QWidget> head = s.h.find("sizesHead");
        QVERIFY(head);

        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        // The label must be the very one from before the switch, re-coloured and not replaced. The
        // colours are read straight after apply(), so they have to change within that call.
        QVERIFY(name && name == s.h.find<QLabel>("sizeTitle-v1"));
        const TabroTheme& dark = TabroTheme::of(name);
        // rgb() compares the red, green and blue parts and leaves the transparency out.
        QCOMPARE(name->palette().color(QPalette::WindowText).rgb(), dark.neutrals.text.rgb());
        for (const QLabel* l : head->findChildren<QLabel*>())
            QCOMPARE(l->palette().color(QPalette::WindowText).rgb(), dark.neutrals.muted.rgb());
    }

    void photoRemovalAndBusyButtons() {
        MenuFixture m;
        QJsonObject plov = dish({size("v1", "Плов", "", true)});
        plov.insert("imageUrl", "https://img.example/p1.jpg");
        DishServer server(m, plov);
        m.server().on("DELETE", m.path("/products/p1/image"), FakeResponse::json(QJsonObject{}));
        // The answer is held back for 300 ms, which leaves time to see the buttons while the
        // upload runs. It is queued for one request.
        FakeResponse slowPut = FakeResponse::json(plov);
        slowPut.delayHead(300);
        m.server().queue("PUT", m.path("/products/p1/image"), std::move(slowPut));
        Shown s(m, snapshot({plov}), plov);
        const DishPhotoPicker was = pickDishPhoto();
        pickDishPhoto() = [](QWidget*, TabroFileDialogs&) -> QCoro::Task<std::optional<DishPhotoFile>> {
            co_return DishPhotoFile{.name = "a.png", .bytes = QByteArray("\x89PNG\r\n\x1A\nrest")};
        };
        // No settle() straight after this press: it would wait for the upload to end, and the busy
        // state would be over before it is checked.
        s.h.press("uploadPhoto");
        // While the upload runs neither button can start another.
        QTRY_VERIFY(!s.h.enabled("uploadPhoto"));
        QVERIFY(!s.h.enabled("removePhoto"));
        s.settle();
        pickDishPhoto() = was;
        // The upload's answer still carries an image address, so there is a photo to remove and
        // the button opens again.
        QTRY_VERIFY(s.h.enabled("removePhoto"));
        m.server().clearLog();
        // Removal asks first; nothing is sent until the confirmation is pressed.
        s.h.press("removePhoto");
        QTRY_VERIFY(s.h.find("confirmRemovePhoto"));
        s.h.press("confirmRemovePhoto");
        s.settle();
        QTRY_COMPARE(writeLines(m.server()), QStringList{"DELETE /products/p1/image"});
        // The same id twice: once for the upload and once for the removal.
        QTRY_COMPARE(s.h.saved, (QStringList{"p1", "p1"}));
    }

    void newMarkDayBounds_data() {
        QTest::addColumn<QString>("until");
        QTest::addColumn<QDate>("opens");
        // Today is 1 June 2026. 1 May is before the first day that can be chosen, so the picker
        // opens on 1 July as if no day were set; 15 September is within the limits and is kept.
        QTest::newRow("a past day opens a month on") << "2026-05-01" << QDate(2026, 7, 1);
        QTest::newRow("no day opens a month on") << "" << QDate(2026, 7, 1);
        QTest::newRow("a future day opens on itself") << "2026-09-15" << QDate(2026, 9, 15);
    }
    void newMarkDayBounds() {
        QFETCH(QString, until);
        QFETCH(QDate, opens);
        MenuFixture m;
        QJsonObject plov = dish({size("v1", "Плов", "", true)});
        plov.insert("isNew", true);
        // Without a day the key is left out altogether, as in a dish that was marked new with no
        // end.
        if (!until.isEmpty())
            plov.insert("newUntil", until);
        DishServer server(m, plov);
        Shown s(m, snapshot({plov}), plov);
        s.h.press("editProduct");
        QTRY_VERIFY(s.h.find("productNewUntilPick"));
        s.h.press("productNewUntilPick");
        QTRY_VERIFY(s.h.window.findChild<TabroDatePicker*>());
        auto* picker = s.h.window.findChild<TabroDatePicker*>();
        QCOMPARE(picker->picked(), opens);
        // The first day on offer is today by the pinned clock, and the last is the end of a year
        // well ahead; both would drift if the real date were used.
        QCOMPARE(picker->calendar()->minimumDate(), QDate(2026, 6, 1));
        QCOMPARE(picker->calendar()->maximumDate(), QDate(2028, 12, 31));
        // Emitted by hand in place of clicks in the calendar. The card must take the day over,
        // show it in its text and count it as an edit.
        Q_EMIT picker->done(QDate(2026, 8, 20));
        QTRY_COMPARE(s.h.find<QLabel>("productNewUntilText")->text().contains(u"20.08.2026"), true);
        QVERIFY(s.card->dirty());
    }

    // Hiding is a request of its own. The name typed beforehand is neither sent with it nor lost,
    // so the card is still dirty afterwards.
    void hidingSendsOnlyActive() {
        MenuFixture m;
        const QJsonObject plov = dish({size("v1", "Плов 300 г", "300 г", true)});
        DishServer server(m, plov);
        Shown s(m, snapshot({plov}), plov);
        s.h.type("productNameKk", "Палау");
        s.h.press("removeDish");
        QTRY_VERIFY(s.h.find("confirmRemoveDish"));
        s.h.press("confirmRemoveDish");
        QTRY_COMPARE(s.h.saved, QStringList{"p1"});
        QCOMPARE(requestlog::writes(m.server()).size(), 1);
        QCOMPARE(requestlog::writes(m.server())[0].json().toObject(), (QJsonObject{{"active", false}}));
        QVERIFY(s.card->dirty());
    }

    // Putting a size on sale first asks for a reason and then fails on a rule. The card has to put
    // the rule into words for the user.
    void saleAsksAReasonAndNamesTheRule() {
        MenuFixture m;
        const QJsonObject plov = dish({size("v1", "Плов 300 г", "300 г", true, {{"active", false}})});
        DishServer server(m, plov);
        // The rule is named in details.rule, while code and message are general. The expected text
        // below can therefore come from the rule alone.
        m.server().on(
            "POST", m.path("/product-variants/v1/activate"),
            FakeResponse::json(
                QJsonObject{{"error", QJsonObject{{"code", "VALIDATION_ERROR"},
                                                  {"message", "rule"},
                                                  {"details", QJsonObject{{"rule", "NO_VALID_RECIPE"}}}}}},
                422));
        Shown s(m, snapshot({plov}), plov);
        s.h.press("expandSize-v1");
        QTRY_VERIFY(s.h.find("onSale-v1"));
        s.h.press("onSale-v1");
        QTRY_VERIFY(s.h.find<QLineEdit>("reason"));
        typeInto(s.h.find<QLineEdit>("reason"), "Новинка");
        s.h.press("confirmReason");
        QTRY_COMPARE(writeLines(m.server()), QStringList{"POST /product-variants/v1/activate"});
        QCOMPARE(requestlog::writes(m.server())[0].json().toObject(), (QJsonObject{{"reason", "Новинка"}}));
        QTRY_VERIFY(s.h.find<QLabel>("errorText"));
        // Compares the beginning, so the message may go on after it.
        QVERIFY(s.h.find<QLabel>("errorText")
                    ->text()
                    .startsWith(u"Пока нельзя продавать: у размера нет утверждённой техкарты"));
        QVERIFY(s.h.saved.isEmpty());
    }

    // A bought size is switched to cooked and needs a place of preparation at once. It takes over
    // that of the dish's cooked size: a station or assembly only.
    void productionSwitchCarriesThePlace_data() {
        QTest::addColumn<bool>("assembly");
        QTest::addColumn<QJsonObject>("sent");
        QTest::newRow("a station") << false
                                   << QJsonObject{{"productionRequired", true}, {"stationId", "st1"}};
        QTest::newRow("assembly only")
            << true << QJsonObject{{"productionRequired", true}, {"assemblyOnly", true}};
    }
    void productionSwitchCarriesThePlace() {
        QFETCH(bool, assembly);
        QFETCH(QJsonObject, sent);
        MenuFixture m;
        QJsonObject kitchen = size("v1", "Плов 300 г", "300 г", true);
        if (assembly) {
            // The two are alternatives, so the station goes when assembly is set.
            kitchen.remove("stationId");
            kitchen.insert("assemblyOnly", true);
        }
        const QJsonObject plov = dish({kitchen, size("v2", "Плов 500 г", "500 г", false)});
        DishServer server(m, plov);
        Shown s(m, snapshot({plov}), plov);
        s.h.press("expandSize-v2");
        QTRY_VERIFY(s.h.find("produced-v2"));
        // Not while the card holds edits.
        s.h.type("productNameKk", "Палау");
        QVERIFY(!s.h.find("produced-v2")->isEnabled());
        // Back to the original value, which leaves no edits, so the switch opens again without a
        // save.
        s.h.type("productNameKk", "");
        QVERIFY(s.h.find("produced-v2")->isEnabled());
        s.h.press("produced-v2");
        s.settle();
        QTRY_COMPARE(s.h.saved, QStringList{"p1"});
        QCOMPARE(writeLines(m.server()), QStringList{"PATCH /product-variants/v2"});
        // The whole body is compared, so in the assembly row a stationId sent along would be
        // noticed.
        QCOMPARE(requestlog::writes(m.server())[0].json().toObject(), sent);
    }

    // With no edits to protect, the card takes everything from the new menu, but what the user has
    // unfolded stays unfolded.
    void cleanCardRetakesAReloadWithOpenRowsKept() {
        MenuFixture m;
        const QJsonObject plov = twoSizes();
        DishServer server(m, plov);
        Shown s(m, snapshot({plov}), plov);
        s.h.press("expandSize-v1");
        QTRY_VERIFY(s.h.find("sizeDetails-v1"));
        QJsonObject newer = plov;
        // Qt's JSON values are copies: changing the size means taking it out and putting both it
        // and the array back, otherwise newer would keep the old label.
        QJsonArray variants = newer.value("variants").toArray();
        QJsonObject first = variants[0].toObject();
        first.insert("sizeLabel", "350 г");
        variants[0] = first;
        newer.insert("variants", variants);
        newer.insert("version", 5);
        s.card->takeInputs(snapshot({newer}));
        s.settle();
        QTRY_VERIFY(s.h.find("sizeDetails-v1"));
        QCOMPARE(s.h.find<QLineEdit>("variantSize-v1")->text(), QStringLiteral("350 г"));
        // Taking over the server's values is not an edit.
        QVERIFY(!s.card->dirty());
    }

    // Packaging belongs to each unfolded size, composition to a COMPOSITE one alone, and the
    // aggregators to the dish as a whole.
    void blocksSitWhereTheyBelong() {
        MenuFixture m;
        QJsonObject set = size("v2", "Сет", "", false);
        set.insert("kind", "COMPOSITE");
        const QJsonObject plov = dish({size("v1", "Плов 300 г", "300 г", true), set});
        DishServer server(m, plov);
        m.server().on("GET", m.path("/aggregators"),
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"code", "wolt"}, {"title", "Wolt"}}}}}));
        m.server().on("GET", m.path("/products/p1/aggregator-visibility"),
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        m.server().on("GET", m.path("/product-variants/*/packaging"), FakeResponse::json(QJsonObject{{"version", 1}}));
        m.server().on("GET", m.path("/product-variants/v2/composition"), FakeResponse::json(QJsonObject{{"version", 1}}));
        Shown s(m, snapshot({plov}), plov);
        QTRY_VERIFY(s.h.shows("dishAggregators"));
        // A size's blocks are created when it is unfolded, so there is nothing to find before.
        QVERIFY(!s.h.find("packaging-v1"));
        s.h.press("expandSize-v1");
        QTRY_VERIFY(s.h.shows("addPack-v1"));
        // v1 is an ordinary size and has no composition even when open.
        QVERIFY(!s.h.find("composition-v1"));
        // An edit of the block outlives the sizes section being drawn again.
        s.h.press("addPack-v1");
        QTRY_VERIFY(s.h.find("packQty-v1-0"));
        s.h.type("variantSizeKk-v1", "300 г");
        // Unfolding a second size draws the section again while v1 still has an unsaved packaging
        // line; the checks below find that line and its save button in place.
        s.h.press("expandSize-v2");
        QTRY_VERIFY(s.h.shows("addSlot-v2"));
        QTRY_VERIFY(s.h.shows("packQty-v1-0"));
        QVERIFY(s.h.find("savePackaging-v1"));
    }

    void gallery_data() { Gallery::rows(); }
    // Takes pictures of the new and the saved card, wide and narrow, in the theme of the data row.
    // The data is chosen so that stops, figures and checks have something to show.
    void gallery() {
        QFETCH(bool, dark);
        const Gallery g(dark, QColor(0x1f, 0x6f, 0xeb));
        MenuFixture m;
        const QJsonObject plov =
            dish({size("v1", "Плов 300 г", "300 г", true), size("v2", "Плов 500 г", "500 г", false)});
        DishServer server(m, plov);
        // With the cost of 980 set below, this price gives a share of about 39 %, above the upper
        // limit of 35.
        server.price("v1", "2490.00");
        server.price("v2", "3290.00");
        (*server.costs)["v1"] = "980.00";
        *server.checks = QJsonObject{{"costMinPercent", "20"}, {"costMaxPercent", "35"}};
        (*server.stops)["r1"] = QJsonArray{QJsonObject{{"productVariantId", "v1"},
                                                       {"channel", "WEB"},
                                                       {"status", "STOP_LIST"},
                                                       {"reason", "Нет баранины"},
                                                       {"updatedAt", "2026-06-01T06:00:00Z"}}};
        for (const auto& [width, name] :
             {std::pair{900, QString("wide")}, std::pair{380, QString("narrow")}}) {
            Shown fresh(m, snapshot({}), std::nullopt);
            fresh.h.window.resize(width, 900);
            fresh.h.press("newVariant");
            QVERIFY(g.shoot(&fresh.h.window, "dish_card_new_" + name));
            Shown s(m, snapshot({plov}), plov);
            s.h.window.resize(width, 1600);
            QTRY_VERIFY(s.h.find("stopsSection"));
            s.h.press("expandSize-v1");
            s.settle();
            // The recipe block arrives after the size is unfolded; a picture taken earlier would
            // lack it.
            QTRY_VERIFY(s.h.find("recipeBlock") && s.h.find("recipeBlock")->isVisible());
            QVERIFY(g.shoot(&s.h.window, "dish_card_" + name));
        }
    }

    // The card is destroyed while its save is under way. The late answer then finds no card, and
    // the test passes if that does no harm.
    void closedMidSave() {
        MenuFixture m;
        const QJsonObject plov = dish({size("v1", "Плов 300 г", "300 г", true)});
        DishServer server(m, plov);
        m.slow("PATCH", "/products/p1", plov, 200);
        // On the heap, so that it can be destroyed in the middle of the test and not at its end.
        auto* s = new Shown(m, snapshot({plov}), plov);
        s->h.type("productName", "Плов узбекский");
        // Pressed directly, since save() would wait for the answer and there would be nothing left
        // under way.
        s->h.press("saveDish");
        delete s;
        // Waits for the delayed answer, so that its handling happens within this test. settle() is
        // not available, as it went with the Shown.
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
    }

    // A saved size's price rows sit in its details; a price added there shows once the card
    // reloaded its details, and the menu reloads too.
    void sizePricesUnderASavedSize() {
        MenuFixture m;
        const QJsonObject plov = dish({size("v1", "Плов 300 г", "300 г", true)});
        DishServer server(m, plov);
        server.price("v1", "2490.00");
        const auto rows = server.prices;
        // Replaces the plain route of DishServer, which stores nothing. The new row goes into the
        // same list the read route serves, so the card's next read of the prices contains it.
        m.server().on("POST", m.path("/product-variants/v1/prices"), [rows](const FakeRequest& r) {
            QJsonObject row = r.json().toObject();
            row.insert("id", "pr-new");
            // A start before the pinned clock, so the new price is in force like the first one.
            row.insert("validFrom", "2026-01-01T00:00:00Z");
            (*rows)["v1"].append(row);
            return FakeResponse::json(row, 201);
        });
        Shown s(m, snapshot({plov}), plov);
        s.h.press("expandSize-v1");
        QTRY_VERIFY(s.h.find("price-pr-v1"));
        s.h.press("newPrice-v1");
        QTRY_VERIFY(s.h.find("priceAmount"));
        s.h.type("priceAmount", "2590");
        s.h.press("savePrice");
        // The form sends the price but the row comes from a fresh read, so finding it shows that
        // the card asked again.
        QTRY_VERIFY(s.h.find("price-pr-new"));
        // One addition, one reload of the menu.
        QCOMPARE(s.h.reloads, 1);
    }

    // A new language words the card where it stands: what was typed in a size's price and in the
    // new price form stays in the same fields, the focus too, while the sizes, the figures, the
    // size's blocks and the save bar read in the new language; nothing is asked again.
    void aLanguageSwitchKeepsWhatWasTyped() {
        MenuFixture m;
        const QJsonObject plov = dish({size("v1", "Плов 300 г", "300 г", true)});
        DishServer server(m, plov);
        server.price("v1", "2490.00");
        (*server.costs)["v1"] = "900.00";
        Shown s(m, snapshot({plov}), plov);
        // A widget can have the keyboard focus only in an active window, and the focus is part of
        // what is checked.
        QVERIFY(QTest::qWaitForWindowActive(&s.h.window));
        QTRY_VERIFY(s.h.find("figureCost"));
        s.h.type("price-v1", "2590");
        s.h.press("expandSize-v1");
        QTRY_VERIFY(s.h.find("newPrice-v1"));
        s.h.press("newPrice-v1");
        QTRY_VERIFY(s.h.find<QLineEdit>("priceAmount"));
        s.settle();
        const QPointer<QLineEdit> amount = s.h.find<QLineEdit>("priceAmount");
        // Activated again before the focus is set, since what was opened in between may have taken
        // the activity away.
        s.h.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s.h.window));
        amount->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(amount->hasFocus());
        typeInto(amount, "2700");
        const QPointer<NumField> price = s.h.find<NumField>("price-v1");
        // The text is taken as the field shows it, so the later comparison does not depend on how
        // the thousands are set apart; the line below just makes sure that the typing arrived.
        const QString typed = price->text();
        QVERIFY2(typed.endsWith(u"590"), qPrintable(typed));
        const QPointer<QWidget> figures = s.h.find("dishFigures");
        const QPointer<QWidget> sizes = s.h.find("sizesSection");
        const QPointer<TabroSelect> scope = s.h.find<TabroSelect>("priceScope");
        const QPointer<SaveBar> bar = s.h.find<SaveBar>("saveBar");
        QVERIFY(price && figures && sizes && scope && bar);
        // From here on the log must stay empty, which the last check of the test relies on.
        m.server().clearLog();

        const auto russianAgain = switchAppLanguage(QStringLiteral("kk"));
        // Taken after the switch, so the expected words are those of the new language.
        const Strings& kk = appStrings();
        QCOMPARE(s.h.find<NumField>("price-v1"), price.data());
        QCOMPARE(price->text(), typed);
        QCOMPARE(s.h.find<QLineEdit>("priceAmount"), amount.data());
        QCOMPARE(amount->text(), QStringLiteral("2700"));
        QVERIFY(amount->hasFocus());
        QCOMPARE(s.h.find("dishFigures"), figures.data());
        QCOMPARE(s.h.find("sizesSection"), sizes.data());
        QCOMPARE(s.h.find<TabroSelect>("priceScope"), scope.data());
        QCOMPARE(s.h.find<SaveBar>("saveBar"), bar.data());
        QCOMPARE(static_cast<CardSection*>(sizes.data())->title(), kk.menu().sizesAndPrices());
        QCOMPARE(s.h.find("figureCost")->findChildren<QLabel*>().value(0)->text(), kk.menu().costColumn());
        // The whole network is the last entry of the list. The entries of an existing list have to
        // be worded anew, as the list itself is kept.
        QCOMPARE(scope->combo()->itemText(scope->combo()->count() - 1), kk.menu().wholeNetwork());
        QCOMPARE(bar->saveButton()->params().label, kk.common().save());
        QCOMPARE(s.h.find<QPushButton>("removeDish")->text(), kk.menu().removeFromMenu());
        QStringList shown;
        // These two texts are looked for among all labels of the window, without relying on a key
        // for either.
        for (const QLabel* label : s.h.window.findChildren<QLabel*>())
            shown << label->text();
        for (const QString& text : {kk.menu().pricesOfSize(), kk.menu().separatePrice()})
            QVERIFY2(shown.contains(text), qPrintable(text));
        // Texts come from the program and not from the server, so a change of language needs no
        // request.
        QVERIFY(m.server().requests().isEmpty());
    }

    // The recipe section of a size, cooked or bought, stays through a new language and a new
    // theme and takes the new words where it stands.
    void aSwitchKeepsTheRecipeSection_data() {
        QTest::addColumn<bool>("kitchen");
        QTest::newRow("cooked") << true;
        QTest::newRow("bought") << false;
    }
    void aSwitchKeepsTheRecipeSection() {
        QFETCH(bool, kitchen);
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        MenuFixture m;
        const QJsonObject plov = dish({size("v1", "Плов 300 г", "300 г", kitchen)});
        DishServer server(m, plov);
        Shown s(m, snapshot({plov}), plov);
        s.h.press("expandSize-v1");
        s.settle();
        QTRY_VERIFY(s.h.find("recipeBlock") && s.h.find("recipeBlock")->isVisible());
        const QPointer<CardSection> section = s.h.find<CardSection>("recipeBlock");
        const QPointer<QWidget> block = s.h.find("recipe-v1");
        // The block with the recipe itself exists for a cooked size alone. For a bought one the
        // pointer is null from the start, and kept() then checks that none has appeared.
        QCOMPARE(bool(block), kitchen);
        // Asks anew at each call: the section must be alive and still the one found under its key.
        // Used after the language and again after the theme.
        const auto kept = [&] {
            return section && section == s.h.find<CardSection>("recipeBlock") && block == s.h.find("recipe-v1");
        };

        const auto russianAgain = switchAppLanguage(QStringLiteral("kk"));
        const MenuTexts& kk = appStrings().menu();
        QVERIFY(kept());
        // The title names the size, so the new language's phrase must be filled with the label
        // again.
        QCOMPARE(section->title(), kk.recipeOf(QStringLiteral("300 г")));
        // A bought size shows a sentence instead of a recipe; it must be in the new language too.
        if (!kitchen) {
            QStringList shown;
            for (const QLabel* label : section->findChildren<QLabel*>())
                shown << label->text();
            QVERIFY2(shown.contains(kk.boughtNoRecipe()), qPrintable(shown.join(u" | ")));
        }

        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(kept());
    }

    // A new dish's save bar says "create" in the language of the moment, on the same bar.
    void theNewDishsSaveBarFollowsTheLanguage() {
        MenuFixture m;
        DishServer server(m, dish({}));
        Shown s(m, snapshot({}), std::nullopt);
        s.h.type("productName", "Лагман");
        QTRY_VERIFY(s.h.find<SaveBar>("saveBar"));
        const QPointer<SaveBar> bar = s.h.find<SaveBar>("saveBar");
        // A dish that does not exist yet is created, not saved, so the button differs from that of
        // a saved dish.
        QCOMPARE(bar->saveButton()->params().label, appStrings().menu().createDish());
        const auto russianAgain = switchAppLanguage(QStringLiteral("kk"));
        QCOMPARE(s.h.find<SaveBar>("saveBar"), bar.data());
        // The text is asked for again here, so the same expression now stands for the new
        // language's word.
        QCOMPARE(bar->saveButton()->params().label, appStrings().menu().createDish());
        // The typed name is still in its field after the switch.
        QCOMPARE(s.h.find<QLineEdit>("productName")->text(), QStringLiteral("Лагман"));
    }
};

TABRO_TEST(DishCardTest)
#include "dish_card_test.moc"
