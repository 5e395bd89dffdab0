// The add-on card: what one save sends and in which order, the stops by branch with the sale
// switch, the dishes and their size prices, and the stock rows.
#include "../menu_cards/card_host.h"
#include "app_language.h"
#include "kit_test_theme.h"
#include "menu_maps.h"
#include "test_main.h"

#include "ui/common/card_parts.h"
#include "ui/menu/addon_card.h"
#include "ui/menu/group_card.h"
#include "ui/stock/item_picker.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include <functional>

namespace {

// Tests the add-on card against a fake server that keeps records and versions. Sample dishes,
// stock items and an add-on are packed into a menu snapshot, a card built on it is shown in a
// CardHost, and the test types and presses by widget key. What counts is then read in two places:
// the requests the server logged, in order and with their bodies, and the signals the host
// collected, such as saved, created and reloads. One save is a chain of requests in which each
// write must carry the version the previous answer returned, so most expectations depend on order.
// Much of the card's content arrives later or is rebuilt, which is why lookups are often awaited.
QJsonObject size(const QString& id, const QString& label, const QString& kind = QStringLiteral("SINGLE")) {
    return QJsonObject{{"id", id}, {"name", label}, {"sizeLabel", label}, {"kind", kind}};
}

// The category is only an id here; whether it exists is decided by the snapshot the dish is put
// in.
QJsonObject dish(const QString& id, const QString& name, const QString& category, QJsonArray sizes,
                 bool active = true) {
    return QJsonObject{
        {"id", id}, {"name", name}, {"categoryId", category}, {"active", active}, {"variants", sizes}};
}

// Only p1 and p2 can be offered by the card. p3 is no longer active, p4 has nothing but a
// COMPOSITE size, and p5 points to a category that the snapshot does not contain. Tests that count
// candidates rely on exactly these two.
QList<QJsonObject> sampleDishes() {
    return {dish("p1", "Маргарита", "cat1", {size("s1", "25 см"), size("s2", "30 см")}),
            dish("p2", "Кола", "cat2", {size("s3", "0,5 л")}),
            dish("p3", "Старая", "cat1", {size("s4", "25 см")}, false),
            dish("p4", "Комбо", "cat1", {size("s5", "Комбо", "COMPOSITE")}),
            dish("p5", "Без категории", "gone", {size("s6", "1 шт")})};
}

// The pepper leaves out "active" and is still offered as the replaced item in saveChain, so a
// missing flag does not hide an item.
QList<QJsonObject> sampleItems() {
    return {QJsonObject{{"id", "itm-cheese"}, {"name", "Сыр"}, {"baseUnit", "g"}, {"active", true}},
            QJsonObject{{"id", "itm-milk"}, {"name", "Молоко"}, {"baseUnit", "ml"}, {"active", true}},
            QJsonObject{{"id", "itm-pepper"}, {"name", "Перец"}, {"baseUnit", "g"}}};
}

// Offered with both sizes of the pizza and the size of a dish no longer sold; one general stock
// row and one for the large pizza only.
QJsonObject addon(QJsonArray deltas = {}) {
    // An empty argument means the two default rows, so this helper cannot build an add-on without
    // stock rows.
    if (deltas.isEmpty())
        deltas = {QJsonObject{{"itemId", "itm-cheese"},
                              {"productVariantId", QJsonValue::Null},
                              {"grossQtyDelta", "30.000"},
                              {"netQtyDelta", "30.000"},
                              {"costInclusion", "INCLUDE"}},
                  QJsonObject{{"itemId", "itm-milk"},
                              {"productVariantId", "s2"},
                              {"grossQtyDelta", "50"},
                              {"netQtyDelta", "45"},
                              {"costInclusion", "EXCLUDE"}}};
    // Version 4 is what the first write of an existing add-on must send as If-Match. The sizes
    // cover three cases: s1 has no price of its own, s2 has one, and s4 belongs to the inactive
    // dish p3, so the card does not list it but has to keep it.
    return QJsonObject{
        {"id", "m1"},
        {"version", 4},
        {"name", "Сырный"},
        {"nameKk", "Ірімшік"},
        {"article", "A-7"},
        {"priceDelta", "150.00"},
        {"groupId", "g1"},
        {"kind", "ADD"},
        {"active", true},
        {"variants",
         QJsonArray{
             QJsonObject{{"productVariantId", "s1"}, {"priceDelta", QJsonValue::Null}, {"isDefault", false}},
             QJsonObject{{"productVariantId", "s2"}, {"priceDelta", "200"}, {"isDefault", false}},
             QJsonObject{{"productVariantId", "s4"}, {"priceDelta", "100.00"}, {"isDefault", true}}}},
        {"deltas", deltas}};
}

// Categories and stock items are fixed; the rest can be replaced by a test. A record given to a
// card should also be in this snapshot, as the tests do by passing the same object to both.
MenuData
snapshot(QList<QJsonObject> modifiers = {addon()}, QList<QJsonObject> dishes = sampleDishes(),
         QList<QJsonObject> groups = {QJsonObject{{"id", "g1"}, {"name", "Соусы"}, {"active", true}}},
         QList<QJsonObject> modifierStops = {}) {
    return menuDataOf(MenuMaps{.categories = {QJsonObject{{"id", "cat1"}, {"name", "Пицца"}},
                                              QJsonObject{{"id", "cat2"}, {"name", "Напитки"}}},
                               .products = dishes,
                               .groups = groups,
                               .modifiers = modifiers,
                               .items = sampleItems(),
                               .modifierStops = modifierStops});
}

// The add-on as the server keeps it: every write answers with the record, a version behind is
// refused, the sizes and stock rows PUTs replace their lists.
struct AddonStore {
    // Shared, because the route handlers copy the pointer and may run at any time while the server
    // lives, even after this object is gone.
    std::shared_ptr<QHash<QString, QJsonObject>> byId = std::make_shared<QHash<QString, QJsonObject>>();

    explicit AddonStore(MenuFixture& m, const QList<QJsonObject>& records = {addon()}) {
        for (const QJsonObject& r : records)
            byId->insert(r.value("id").toString(), r);
        const auto store = byId;
        // The new record gets the fixed id m-new and version 1, so later writes can be named in
        // advance. Name, price and kind are stored as they were sent.
        m.server().on("POST", m.path("/modifiers"), [store](const FakeRequest& r) {
            QJsonObject record = r.json().toObject();
            record.insert("id", "m-new");
            record.insert("version", 1);
            record.insert("active", true);
            store->insert("m-new", record);
            return FakeResponse::json(record, 201);
        });
        const auto write = [store](const FakeRequest& r, const std::function<void(QJsonObject&)>& change) {
            // The text before the leading slash counts as section 0. With two segments of base
            // path and "modifiers" after it, section 4 is the add-on's id.
            const QString id = r.path.section(u'/', 4, 4);
            QJsonObject record = store->value(id);
            const int version = record.value("version").toInt();
            // The version travels in quotes, as an entity tag does. A mismatch answers with a
            // conflict and the current version and changes nothing, so a card that sends a stale
            // version fails its save instead of passing unnoticed.
            if (r.header("If-Match") != "\"" + QByteArray::number(version) + "\"")
                return MenuFixture::conflict(QJsonObject{{"currentVersion", version}});
            // The change comes first and the version after it, so nothing in a request body can
            // set the version. After a create at 1, the following writes must send 1, 2 and 3 in
            // turn.
            change(record);
            record.insert("version", version + 1);
            store->insert(id, record);
            return FakeResponse::json(record);
        };
        m.server().on("PATCH", m.path("/modifiers/*"), [write](const FakeRequest& r) {
            return write(r, [&](QJsonObject& record) {
                // Only the keys in the body are overwritten; all other fields of the record stay,
                // which is what lets a save send just what changed.
                const QJsonObject body = r.json().toObject();
                for (auto it = body.begin(); it != body.end(); ++it)
                    record.insert(it.key(), it.value());
            });
        });
        // Both lists are replaced whole by the "items" of the body, so an entry the card leaves
        // out is lost. The handlers capture the pointer to a string literal, which stays valid
        // after the loop.
        for (const char* list : {"variants", "deltas"})
            m.server().on("PUT", m.path(QStringLiteral("/modifiers/*/") + QString::fromLatin1(list)),
                          [write, list](const FakeRequest& r) {
                              return write(r, [&](QJsonObject& record) {
                                  record.insert(QString::fromLatin1(list),
                                                r.json().toObject().value("items"));
                              });
                          });
    }
    // Returns a copy; an unknown id gives an empty object and does not add one to the store.
    QJsonObject operator[](const QString& id) const { return byId->value(id); }
};

// Branches in fixed zones, so the times do not depend on the zone database; the second is current.
void fixedBranches(MenuFixture& m) {
    m.server().on("GET", m.path("/restaurants"),
                  FakeResponse::json(QJsonObject{
                      {"items", QJsonArray{branchJson("r1", "Абая", "c1", "UTC+06:00"),
                                           branchJson("r2", "Достык", "c1", "UTC+06:00"),
                                           branchJson("r3", "Мангилик Ел", "c2", "UTC+05:00")}}}));
    // The branches have to be read again for the answer set above to take effect in the
    // controller.
    awaitTask(m.c().reloadBranches());
}

void stopsAnswer(MenuFixture& m, const QString& branch, QJsonArray items) {
    m.server().on("GET", m.path("/restaurants/" + branch + "/modifier-availability"),
                  FakeResponse::json(QJsonObject{{"items", items}}));
}

// The reason is left out rather than sent empty when there is none, and the card then says "не
// указана". The time is in UTC, so the expected texts differ by branch: 04:07 reads 10:07 at UTC+6
// and 09:07 at UTC+5.
QJsonObject stopRecord(const QString& channel, const QString& reason = {}, const QString& modifier = "m1") {
    QJsonObject r{{"modifierId", modifier},
                  {"status", "STOP_LIST"},
                  {"channel", channel},
                  {"updatedAt", "2026-03-05T04:07:00Z"}};
    if (!reason.isEmpty())
        r.insert("reason", reason);
    return r;
}

// Cuts off the base path, so a request reads as "PATCH /modifiers/m1" and whole saves can be
// compared as lists of such lines.
QString line(const FakeRequest& r) {
    return QString::fromLatin1(r.method) + u' ' + r.path.mid(int(qstrlen(MenuFixture::base)));
}

QStringList linesOf(const QList<FakeRequest>& requests) {
    QStringList out;
    for (const FakeRequest& r : requests)
        out << line(r);
    return out;
}

QJsonObject body(const FakeRequest& r) {
    return r.json().toObject();
}

// Setting the index from code does not make a combo box emit activated, which Qt keeps for the
// user's own choice, so it is emitted by hand. A failed check here leaves only this helper: the
// test is marked as failed, but the caller goes on.
void choose(CardHost& h, const QString& select, const QString& label) {
    auto* s = h.find<TabroSelect>(select);
    QVERIFY2(s, qPrintable(select));
    const int index = s->combo()->findText(label);
    QVERIFY2(index >= 0, qPrintable(label));
    s->combo()->setCurrentIndex(index);
    Q_EMIT s->combo()->activated(index);
}

QString text(const CardHost& h, const QString& label) {
    auto* l = h.find<QLabel>(label);
    return l ? l->text() : QStringLiteral("<none>");
}

} // namespace

// A refusal makes the program read the user's rights again; these reads are not the screen's.
inline bool rightsReread(const FakeRequest& r) {
    return r.method == "GET" && (r.path.endsWith(u"/me") || r.path.endsWith(u"/restaurants") || r.path.endsWith(u"/cities"));
}

class AddonCardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What each kind of edit sends, in order: the table of one save.
    void saveChain_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QStringList>("sent");
        // The create cannot carry everything: the Kazakh name and the article follow in a PATCH,
        // then the sizes and the stock rows each in a PUT, all to the id the create returned.
        QTest::newRow("new: create, texts, sizes")
            << "new"
            << QStringList{"POST /modifiers", "PATCH /modifiers/m-new", "PUT /modifiers/m-new/variants",
                           "PUT /modifiers/m-new/deltas"};
        QTest::newRow("Kazakh name only") << "nameKk" << QStringList{"PATCH /modifiers/m1"};
        QTest::newRow("a size ticked only") << "tick" << QStringList{"PUT /modifiers/m1/variants"};
        QTest::newRow("a stock row edited") << "gross" << QStringList{"PUT /modifiers/m1/deltas"};
        // The add-on of this row has a stock row for an item the menu does not know. Its name is
        // edited, and the stock rows must not be sent along.
        QTest::newRow("read-only rows never go") << "readOnly" << QStringList{"PATCH /modifiers/m1"};
    }
    void saveChain() {
        QFETCH(QString, edit);
        QFETCH(QStringList, sent);
        MenuFixture m;
        QJsonObject stored = addon();
        if (edit == u"readOnly")
            stored = addon({QJsonObject{{"itemId", "itm-gone"},
                                        {"productVariantId", QJsonValue::Null},
                                        {"grossQtyDelta", "-30"},
                                        {"netQtyDelta", "-30"}}});
        AddonStore store(m, {stored});
        CardHost h;
        AddonCard* card = nullptr;
        if (edit == u"new") {
            card = h.show(new AddonCard(m.c(), snapshot(), std::nullopt, QStringLiteral("g1"), h.calls(),
                                        "card-addon-new"));
            // The field for the replaced item exists only for this kind, so it is awaited before a
            // choice is made in it.
            choose(h, "addonKind", "Замена");
            QTRY_VERIFY(h.find("addonReplaces"));
            choose(h, "addonReplaces", "Перец");
            h.type("addonName", "Халапеньо");
            h.type("addonNameKk", "Халапеньо kk");
            h.type("addonArticle", "J-1");
            h.type("addonPrice", "150,5");
            h.press("addonDishOn-p2");
            // A stock row begins in the picker: the search narrows the items, the press adds the
            // row, and only then is there a gross field to fill.
            h.type("pickerSearch", "Сыр");
            QTRY_VERIFY(h.find("pickerItem-itm-cheese"));
            h.press("pickerItem-itm-cheese");
            QTRY_VERIFY(h.find("deltaGross-itm-cheese"));
            h.type("deltaGross-itm-cheese", "20");
        } else {
            // The same stored record goes into the snapshot and into the card, so the card starts
            // without differences and every request comes from the one edit made below.
            card = h.show(new AddonCard(m.c(), snapshot({stored}), Addon::fromJson(stored), std::nullopt,
                                        h.calls(), "card-addon-m1"));
            if (edit == u"nameKk" || edit == u"readOnly")
                h.type("addonNameKk", "Ірімшік соусы");
            else if (edit == u"tick")
                h.press("addonDishOn-p2");
            else
                h.type("deltaGross-itm-cheese", "40");
        }
        QTRY_VERIFY(h.enabled("saveAddon"));
        h.press("saveAddon");
        QTRY_VERIFY(!h.saved.isEmpty());
        const QList<FakeRequest> writes = requestlog::writes(m.server());
        // Compared as a whole list, so an extra request fails the test just as a missing or
        // misplaced one does.
        QCOMPARE(linesOf(writes), sent);
        QVERIFY(!card->dirty());

        if (edit == u"new") {
            QCOMPARE(h.saved, QStringList{"m-new"});
            QJsonObject create = body(writes[0]);
            // The code is made up by the card and differs from run to run. It is taken out and
            // checked only for not being empty, so the rest of the body can be compared exactly.
            QVERIFY(!create.take("code").toString().isEmpty());
            QCOMPARE(create, (QJsonObject{{"groupId", "g1"},
                                          {"name", "Халапеньо"},
                                          {"kind", "REPLACE"},
                                          {"priceDelta", "150.5"},
                                          {"excludeItemId", "itm-pepper"}}));
            // The key sent with the create is the card's own, which lets a server recognise a
            // repeated create as the same one.
            QCOMPARE(writes[0].header("Idempotency-Key"), card->createKey().toUtf8());
            QCOMPARE(body(writes[1]), (QJsonObject{{"nameKk", "Халапеньо kk"}, {"article", "J-1"}}));
            // Each write uses the version from the answer before it: the create gave 1, this PATCH
            // sends 1 and gets 2, the sizes send 2 and the stock rows 3. A card that held on to
            // its first version would be refused by the store.
            QCOMPARE(writes[1].header("If-Match"), QByteArray("\"1\""));
            QCOMPARE(
                body(writes[2]).value("items").toArray(),
                (QJsonArray{QJsonObject{
                    {"productVariantId", "s3"}, {"priceDelta", QJsonValue::Null}, {"isDefault", false}}}));
            QCOMPARE(writes[2].header("If-Match"), QByteArray("\"2\""));
            // The net was left empty and the row is not tied to a size, so only the item, quantity
            // and unit are sent.
            QCOMPARE(body(writes[3]).value("items").toArray(),
                     (QJsonArray{QJsonObject{{"itemId", "itm-cheese"}, {"qty", "20"}, {"unit", "g"}}}));
            QCOMPARE(writes[3].header("If-Match"), QByteArray("\"3\""));
        } else if (edit == u"nameKk") {
            QCOMPARE(body(writes[0]), (QJsonObject{{"nameKk", "Ірімшік соусы"}}));
            QCOMPARE(writes[0].header("If-Match"), QByteArray("\"4\""));
        } else if (edit == u"tick") {
            // The size of a dish no longer listed goes back as it was, price and default too.
            QCOMPARE(
                body(writes[0]).value("items").toArray(),
                (QJsonArray{
                    QJsonObject{
                        {"productVariantId", "s1"}, {"priceDelta", QJsonValue::Null}, {"isDefault", false}},
                    QJsonObject{{"productVariantId", "s2"}, {"priceDelta", "200"}, {"isDefault", false}},
                    QJsonObject{{"productVariantId", "s4"}, {"priceDelta", "100"}, {"isDefault", true}},
                    QJsonObject{{"productVariantId", "s3"},
                                {"priceDelta", QJsonValue::Null},
                                {"isDefault", false}}}));
        } else if (edit == u"gross") {
            // The row for one size travels unchanged.
            QCOMPARE(body(writes[0]).value("items").toArray(),
                     (QJsonArray{QJsonObject{{"itemId", "itm-cheese"}, {"qty", "40"}, {"unit", "g"}},
                                 QJsonObject{{"productVariantId", "s2"},
                                             {"itemId", "itm-milk"},
                                             {"qty", "50"},
                                             {"unit", "ml"},
                                             {"netQty", "45"},
                                             {"costInclusion", "EXCLUDE"}}}));
            QCOMPARE(writes[0].header("If-Match"), QByteArray("\"4\""));
        }
    }

    // The price rules of the card and of a size, and what each text sends.
    void priceRules_data() {
        // The first column is the card's price, the second that of the size s3. In the last column
        // "field" and "bar" say where the message must appear.
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("sizePrice");
        QTest::addColumn<QString>("sent");  // the create's priceDelta; empty: refused
        QTest::addColumn<QString>("error"); // under the price field, or in the save bar
        QTest::newRow("empty is free") << ""
                                       << ""
                                       << "0"
                                       << "";
        QTest::newRow("0 is free") << "0"
                                   << ""
                                   << "0"
                                   << "";
        QTest::newRow("decimal comma") << "150,5"
                                       << ""
                                       << "150.5"
                                       << "";
        // A plain 0 is accepted as free, but 0,00 is refused, for the size price below as well.
        QTest::newRow("0,00") << "0,00"
                              << ""
                              << ""
                              << "field";
        QTest::newRow("letters") << "сто"
                                 << ""
                                 << ""
                                 << "field";
        QTest::newRow("three decimals") << "1.234"
                                        << ""
                                        << ""
                                        << "field";
        QTest::newRow("size price of three decimals") << "150"
                                                      << "1.234"
                                                      << ""
                                                      << "bar";
        QTest::newRow("size price 0,00") << "150"
                                         << "0,00"
                                         << ""
                                         << "bar";
        // A size price of 0 goes out as "0" and makes that size free, which is not the same as an
        // empty one: that is sent as null, and the card's own price applies.
        QTest::newRow("size price free") << "150"
                                         << "0"
                                         << "150"
                                         << "";
    }
    void priceRules() {
        QFETCH(QString, price);
        QFETCH(QString, sizePrice);
        QFETCH(QString, sent);
        QFETCH(QString, error);
        MenuFixture m;
        AddonStore store(m);
        CardHost h;
        h.show(new AddonCard(m.c(), snapshot(), std::nullopt, QStringLiteral("g1"), h.calls(),
                             "card-addon-new"));
        h.type("addonName", "Соус");
        h.type("addonPrice", price);
        // The size's price field exists only while its dish is ticked, so the dish comes first and
        // the field is awaited.
        h.press("addonDishOn-p2");
        QTRY_VERIFY(h.find("addonSizePrice-s3"));
        h.type("addonSizePrice-s3", sizePrice);
        h.press("saveAddon");
        if (sent.isEmpty()) {
            const QString invalid = QStringLiteral("Цена добавки: число, например 150");
            if (error == u"field")
                QCOMPARE(text(h, "addonPriceError"), invalid);
            if (error == u"bar") {
                // The message in the save bar is looked for by its text among all labels that are
                // visible in the window. The card's own price is right in these rows, so the error
                // under its field must stay hidden.
                bool shown = false;
                for (QLabel* l : h.window.findChildren<QLabel*>())
                    shown = shown || (l->text() == invalid && l->isVisibleTo(&h.window));
                QVERIFY(shown);
                QVERIFY(!h.shows("addonPriceError"));
            }
            // The check comes before the first request, so a wrong size price does not leave
            // behind an add-on that was created without its sizes.
            QVERIFY(requestlog::writes(m.server()).isEmpty());
            return;
        }
        QTRY_COMPARE(h.saved, QStringList{"m-new"});
        const QList<FakeRequest> writes = requestlog::writes(m.server());
        QCOMPARE(body(writes[0]).value("priceDelta").toString(), sent);
        // No stock rows were added, so the last write of this chain is the PUT of the sizes, and
        // s3 is its only entry.
        const QJsonArray sizes = body(writes.last()).value("items").toArray();
        QCOMPARE(sizes[0].toObject().value("priceDelta"),
                 sizePrice.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(sizePrice));
    }

    // Rows checked before anything is sent; an empty net means the gross.
    void stockRowRules_data() {
        // All rows edit the cheese, whose stored net equals its gross; the milk row for one size
        // stays as it is.
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("net");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty gross") << ""
                                     << "" << false;
        QTest::newRow("zero gross") << "0"
                                    << "" << false;
        QTest::newRow("zero net") << "30"
                                  << "0" << false;
        QTest::newRow("empty net") << "35"
                                   << "" << true;
        QTest::newRow("own net") << "35"
                                 << "25,5" << true;
    }
    void stockRowRules() {
        QFETCH(QString, gross);
        QFETCH(QString, net);
        QFETCH(bool, valid);
        MenuFixture m;
        AddonStore store(m);
        CardHost h;
        h.show(new AddonCard(m.c(), snapshot(), Addon::fromJson(addon()), std::nullopt, h.calls(),
                             "card-addon-m1"));
        h.type("deltaGross-itm-cheese", gross);
        h.type("deltaNet-itm-cheese", net);
        // A wrong quantity does not disable the button; the rules are applied when it is pressed,
        // and the message then says what is wrong.
        QTRY_VERIFY(h.enabled("saveAddon"));
        h.press("saveAddon");
        if (!valid) {
            bool shown = false;
            for (QLabel* l : h.window.findChildren<QLabel*>())
                shown = shown || (l->text() == u"Количество позиции: число больше нуля, например 30" &&
                                  l->isVisibleTo(&h.window));
            QVERIFY(shown);
            QVERIFY(requestlog::writes(m.server()).isEmpty());
            return;
        }
        QTRY_COMPARE(h.saved, QStringList{"m1"});
        const QJsonObject row = body(requestlog::writes(m.server()).last()).value("items").toArray()[0].toObject();
        QCOMPARE(row.value("qty").toString(), gross);
        // Asks whether the key is there at all, because an absent netQty means "same as the
        // gross", while an empty one would be a different request.
        QCOMPARE(row.contains("netQty"), !net.isEmpty());
        // The decimal comma typed as "25,5" must be sent as the point form "25.5".
        if (!net.isEmpty())
            QCOMPARE(row.value("netQty").toString(), QStringLiteral("25.5"));
    }

    void newAddonChecks() {
        MenuFixture m;
        CardHost h;
        // Neither a group in the snapshot nor one given to the card, so there is nowhere to put
        // the new add-on.
        auto* card = h.show(new AddonCard(m.c(), snapshot({}, sampleDishes(), {}), std::nullopt, std::nullopt,
                                          h.calls(), "card-addon-new"));
        // Spaces alone do not make a new add-on dirty.
        h.type("addonName", "   ");
        QVERIFY(!h.enabled("saveAddon"));
        QVERIFY(!card->dirty());
        // No group to put it in.
        h.type("addonName", "Соус");
        h.press("saveAddon");
        bool shown = false;
        for (QLabel* l : h.window.findChildren<QLabel*>())
            shown = shown || (l->text() == u"Сначала добавьте группу добавок" && l->isVisibleTo(&h.window));
        QVERIFY(shown);
        // A replacing add-on must name what it replaces.
        CardHost r;
        r.show(new AddonCard(m.c(), snapshot(), std::nullopt, QStringLiteral("g1"), r.calls(),
                             "card-addon-new"));
        choose(r, "addonKind", "Замена");
        QTRY_VERIFY(r.find("addonReplaces"));
        r.type("addonName", "Соус");
        r.press("saveAddon");
        // This message belongs to a field, unlike the one about the missing group, which is only
        // looked for as text.
        QTRY_VERIFY(r.shows("addonReplacesError"));
        // Both cards in this test use the same server, so the one check covers the refused save of
        // each.
        QVERIFY(requestlog::writes(m.server()).isEmpty());
    }

    // The create went through, the PATCH did not: the screen adopts the add-on and the next save
    // sends only what still differs, under no second create.
    void failureAfterCreateAdoptsIt() {
        MenuFixture m;
        AddonStore store(m);
        // A queued answer is used once and before the regular handler, so the first PATCH fails
        // and the next one reaches the store.
        m.server().queue("PATCH", m.path("/modifiers/m-new"),
                         FakeResponse::error(500, "INTERNAL_ERROR", "boom"));
        CardHost h;
        auto* card = h.show(new AddonCard(m.c(), snapshot(), std::nullopt, QStringLiteral("g1"), h.calls(),
                                          "card-addon-new"));
        h.type("addonName", "Халапеньо");
        h.type("addonNameKk", "Халапеньо kk");
        h.type("addonPrice", "150");
        h.press("addonDishOn-p2");
        h.press("saveAddon");
        // The host hears of the created add-on although the save as a whole failed; otherwise the
        // screen would not know that the record exists.
        QTRY_COMPARE(h.created, QStringList{"m-new"});
        // The Kazakh name and the sizes have not reached the server, so the card has to stay dirty
        // and must not report a finished save.
        QVERIFY(card->dirty());
        QVERIFY(h.saved.isEmpty());
        // The chain ends at the failed PATCH: the PUT of the sizes is not tried.
        QCOMPARE(linesOf(requestlog::writes(m.server())), (QStringList{"POST /modifiers", "PATCH /modifiers/m-new"}));
        // The screen reloads and hands over the created add-on.
        card->takeInputs(snapshot({addon(), store["m-new"]}));
        // Clears the first save from the log, so the list below holds the second one alone.
        m.server().clearLog();
        QTRY_VERIFY(h.enabled("saveAddon"));
        h.press("saveAddon");
        QTRY_COMPARE(h.saved, QStringList{"m-new"});
        QCOMPARE(linesOf(requestlog::writes(m.server())),
                 (QStringList{"PATCH /modifiers/m-new", "PUT /modifiers/m-new/variants"}));
        // The name and the price were stored by the create and are not sent again; only the Kazakh
        // name still differs.
        QCOMPARE(body(requestlog::writes(m.server())[0]), (QJsonObject{{"nameKk", "Халапеньо kk"}}));
    }

    // Each branch asked in order; a failed one is skipped and named nowhere.
    void stopsPerBranch() {
        MenuFixture m;
        fixedBranches(m);
        // The third record belongs to another add-on, m2, and must affect neither the line of this
        // branch nor what is lifted there.
        stopsAnswer(m, "r1", {stopRecord("POS", "Нет сыра"), stopRecord("WEB"), stopRecord("*", {}, "m2")});
        m.server().on("GET", m.path("/restaurants/r2/modifier-availability"),
                      FakeResponse::error(500, "INTERNAL_ERROR", "boom"));
        stopsAnswer(m, "r3", {stopRecord("*")});
        m.server().on("PUT", m.path("/modifiers/m1/availability"), FakeResponse::json(QJsonObject{}));
        CardHost h;
        auto* card = h.show(new AddonCard(m.c(), snapshot(), Addon::fromJson(addon()), std::nullopt,
                                          h.calls(), "card-addon-m1"));
        QTRY_VERIFY(h.shows("stopsSection"));
        // Collects the branch ids in the order of the requests, with the same path section that
        // holds the add-on's id in the store.
        QStringList asked;
        for (const FakeRequest& r : m.server().requests())
            if (r.path.endsWith(u"/modifier-availability"))
                asked << r.path.section(u'/', 4, 4);
        QCOMPARE(asked, (QStringList{"r1", "r2", "r3"}));
        // Only branches that answered have an entry. r2 failed and is absent, rather than present
        // with an empty list.
        QCOMPARE(card->stops().keys().size(), 2);
        QVERIFY(h.find("stopBranch-r1") && h.find("stopBranch-r3"));
        QVERIFY(!h.find("stopBranch-r2"));
        // Each time in its branch's own zone.
        QCOMPARE(text(h, "stopLine-r1"),
                 QStringLiteral("Вручную, только Касса, с 05.03.2026 10:07 · Причина: Нет сыра"));
        QCOMPARE(text(h, "stopLine-r3"),
                 QStringLiteral("Вручную, везде, с 05.03.2026 09:07 · Причина: не указана"));

        m.server().clearLog();
        // The two stops of r1 were set for separate channels, so lifting them takes one write for
        // each. The stop of m2 in the same branch brings no third.
        h.press("lift-r1");
        QTRY_COMPARE(requestlog::writes(m.server()).size(), 2);
        QList<FakeRequest> writes = requestlog::writes(m.server());
        QCOMPARE(body(writes[0]),
                 (QJsonObject{{"restaurantId", "r1"}, {"channel", "POS"}, {"status", "ACTIVE"}}));
        QCOMPARE(body(writes[1]),
                 (QJsonObject{{"restaurantId", "r1"}, {"channel", "WEB"}, {"status", "ACTIVE"}}));
        // One reload for the whole action, after both writes, not one after each.
        QTRY_COMPARE(h.reloads, 1);
        m.server().clearLog();
        h.press("lift-r3");
        QTRY_COMPARE(requestlog::writes(m.server()).size(), 1);
        // A stop for all channels is lifted by a request without a channel key, not by one that
        // names "*".
        QCOMPARE(body(requestlog::writes(m.server())[0]), (QJsonObject{{"restaurantId", "r3"}, {"status", "ACTIVE"}}));
    }

    // Stopping in three branches: the second refuses, the third is never sent; menu and stops
    // are loaded again all the same.
    void stopStopsAtTheFirstFailure() {
        MenuFixture m;
        fixedBranches(m);
        for (const char* b : {"r1", "r2", "r3"})
            stopsAnswer(m, QString::fromLatin1(b), {});
        // The lasting answer is a success and the two queued ones are used up first: one success,
        // then a 403. A third write would therefore succeed, so only the card's own stopping keeps
        // the count at two.
        m.server().on("PUT", m.path("/modifiers/m1/availability"), FakeResponse::json(QJsonObject{}));
        m.server().queue("PUT", m.path("/modifiers/m1/availability"), FakeResponse::json(QJsonObject{}));
        m.server().queue("PUT", m.path("/modifiers/m1/availability"),
                         FakeResponse::error(403, "FORBIDDEN", "no"));
        CardHost h;
        h.show(new AddonCard(m.c(), snapshot(), Addon::fromJson(addon()), std::nullopt, h.calls(),
                             "card-addon-m1"));
        QTRY_VERIFY(h.find("saleStop"));
        m.server().clearLog();
        h.press("saleStop");
        QTRY_VERIFY(h.find("stopDialog"));
        // r2 is the current branch and is already chosen when the dialog opens, so only the other
        // two are pressed; its request below shows it.
        h.press("stopBranch-r1");
        h.press("stopBranch-r3");
        h.press("stopReasonChip-NO_PRODUCT");
        h.press("confirmStop");
        QTRY_COMPARE(h.reloads, 1);
        const QList<FakeRequest> writes = requestlog::writes(m.server());
        QCOMPARE(writes.size(), 2);
        // The reason is sent as the text of the chip, not its key, and no channel is given.
        QCOMPARE(body(writes[0]),
                 (QJsonObject{{"restaurantId", "r1"}, {"status", "STOP_LIST"}, {"reason", "Нет продукта"}}));
        QCOMPARE(body(writes[1]).value("restaurantId").toString(), QStringLiteral("r2"));
        // The 403 makes the program read the user's rights again, and those reads can come after
        // the card's own. The log is searched from the end, past them, for the last request that
        // belongs to the card.
        const auto lastOfTheCard = [&m] {
            const QList<FakeRequest>& all = m.server().requests();
            const auto found = std::find_if(all.crbegin(), all.crend(), [](const FakeRequest& r) { return !rightsReread(r); });
            return found == all.crend() ? QString() : found->path;
        };
        QTRY_VERIFY(lastOfTheCard().endsWith(u"/r3/modifier-availability"));
    }

    // The switch: the current branch's stops, the snapshot's when that branch did not load; no
    // section without stops; no switch or return buttons without the right.
    void saleSwitch() {
        MenuFixture m;
        fixedBranches(m);
        stopsAnswer(m, "r1", {});
        m.server().on("GET", m.path("/restaurants/r2/modifier-availability"),
                      FakeResponse::error(500, "INTERNAL_ERROR", "boom"));
        stopsAnswer(m, "r3", {});
        CardHost h;
        // The snapshot says the add-on is stopped, while r2, the current branch, fails to load and
        // the other two have no stops. A switch that shows "stopped" can then have taken it only
        // from the snapshot.
        auto* card = h.show(
            new AddonCard(m.c(),
                          snapshot({addon()}, sampleDishes(), {QJsonObject{{"id", "g1"}, {"name", "Соусы"}}},
                                   {QJsonObject{{"modifierId", "m1"}, {"status", "STOP_LIST"}}}),
                          Addon::fromJson(addon()), std::nullopt, h.calls(), "card-addon-m1"));
        // Two branches answered with empty lists and still count as loaded, unlike the failed one.
        QTRY_COMPARE(card->stops().size(), 2);
        QTRY_VERIFY(h.find<TabroSegmented>("saleSwitch"));
        QCOMPARE(h.find<TabroSegmented>("saleSwitch")->params().selected, QVariant(true));
        QVERIFY(!h.shows("stopsSection"));

        // A user who may only view still sees where the add-on is stopped; the controls that write
        // are not built, and the name field is disabled.
        MenuFixture viewer(QStringList{"recipe.view"});
        fixedBranches(viewer);
        stopsAnswer(viewer, "r1", {stopRecord("*")});
        stopsAnswer(viewer, "r2", {});
        stopsAnswer(viewer, "r3", {});
        CardHost v;
        v.show(new AddonCard(viewer.c(), snapshot(), Addon::fromJson(addon()), std::nullopt, v.calls(),
                             "card-addon-m1"));
        QTRY_VERIFY(v.shows("stopsSection"));
        QVERIFY(!v.find("saleSwitch"));
        QVERIFY(!v.find("lift-r1"));
        QVERIFY(!v.find("saveAddon"));
        QVERIFY(!v.find<QLineEdit>("addonName")->isEnabled());
    }

    // Only dishes on sale with a size that is no bundle, of a known category; search from nine.
    void dishCandidates_data() {
        // Added to the two sample dishes that qualify, 6 makes 8 and 7 makes 9, the two sides of
        // the limit from which the search is shown.
        QTest::addColumn<int>("extra");
        QTest::addColumn<bool>("search");
        QTest::newRow("8 candidates") << 6 << false;
        QTest::newRow("9 candidates") << 7 << true;
    }
    void dishCandidates() {
        QFETCH(int, extra);
        QFETCH(bool, search);
        MenuFixture m;
        QList<QJsonObject> dishes = sampleDishes();
        for (int i = 0; i < extra; ++i)
            dishes << dish(QStringLiteral("x%1").arg(i), QStringLiteral("Суп %1").arg(i), "cat2",
                           {size(QStringLiteral("xs%1").arg(i), "300 г")});
        CardHost h;
        auto* card = h.show(new AddonCard(m.c(), snapshot({addon()}, dishes), Addon::fromJson(addon()),
                                          std::nullopt, h.calls(), "card-addon-m1"));
        QCOMPARE(card->candidates().size(), 2 + extra);
        QVERIFY(h.shows("addonDish-p1") && h.shows("addonSizePrice-s1"));
        // Looked up with find, not shows: the rows must not exist at all, instead of merely being
        // hidden.
        for (const char* unlisted : {"addonDish-p3", "addonDish-p4", "addonDish-p5"})
            QVERIFY(!h.find(QString::fromLatin1(unlisted)));
        QCOMPARE(h.shows("addonDishSearch"), search);
        if (!search)
            return;
        // Spaces around the text and its case are ignored, so this finds "Кола" and leaves the
        // pizza out.
        h.type("addonDishSearch", "  КОЛ ");
        QTRY_VERIFY(!h.find("addonDish-p1"));
        QVERIFY(h.find("addonDish-p2"));
        // The search text is no part of the add-on, so typing there is no change to save.
        QVERIFY(!card->dirty());
        // The count ignores the search.
        QCOMPARE(h.find<TabroChip>("addonDishesCount")->text(), QStringLiteral("блюд: 1"));
        h.type("addonDishSearch", "нет такого");
        QTRY_VERIFY(h.shows("addonNothingFound"));
    }

    void dishTicks() {
        MenuFixture m;
        CardHost h;
        // Without any size the add-on is offered nowhere, which the chip says in a tone that asks
        // for attention.
        QJsonObject bare = addon();
        bare.insert("variants", QJsonArray{});
        auto* card = h.show(new AddonCard(m.c(), snapshot({bare}), Addon::fromJson(bare), std::nullopt,
                                          h.calls(), "card-addon-m1"));
        auto* chip = h.find<TabroChip>("addonDishesCount");
        QCOMPARE(chip->text(), QStringLiteral("нигде"));
        QVERIFY(chip->tone() == TabroStatus::attention);

        // The stored pizza offers both sizes: unticked it drops them, ticked again it appends
        // them at the end, and the card is clean again.
        CardHost p;
        auto* pizza = p.show(new AddonCard(m.c(), snapshot(), Addon::fromJson(addon()), std::nullopt,
                                           p.calls(), "card-addon-m1"));
        QVERIFY(p.find("addonSizePrice-s1") && p.find("addonSizePrice-s2"));
        // s1 has no price of its own, so its field is empty and hints at the card's 150; s2 has
        // its own 200, which stands in the field as text.
        QCOMPARE(p.find<NumField>("addonSizePrice-s1")->placeholderText().startsWith(u"150"), true);
        QCOMPARE(p.find<QLineEdit>("addonSizePrice-s2")->text(), QStringLiteral("200"));
        p.press("addonDishOn-p1");
        QTRY_VERIFY(!p.find("addonSizePrice-s1"));
        QVERIFY(pizza->dirty());
        p.press("addonDishOn-p1");
        QTRY_VERIFY(p.find("addonSizePrice-s1"));
        // Unticking leaves only s4, and ticking again appends s1 and s2 after it, so the order is
        // now s4, s1, s2 instead of the stored s1, s2, s4. The card still counts as clean: the
        // order makes no difference, and the price of s2 came back with it.
        QCOMPARE(pizza->_variantItems().last().productVariantId, QStringLiteral("s2"));
        QVERIFY(!pizza->dirty());
        Q_UNUSED(card);
    }

    void stockRows() {
        MenuFixture m;
        // A row of an item the menu does not know: the whole section is read-only.
        CardHost r;
        // The quantities are JSON numbers here and strings in the other samples; the card has to
        // read both.
        const QJsonObject unknown = addon({QJsonObject{{"itemId", "itm-gone"},
                                                       {"productVariantId", QJsonValue::Null},
                                                       {"grossQtyDelta", -30},
                                                       {"netQtyDelta", -30}}});
        r.show(new AddonCard(m.c(), snapshot({unknown}), Addon::fromJson(unknown), std::nullopt, r.calls(),
                             "card-addon-m1"));
        QVERIFY(!r.find<QLineEdit>("deltaGross-itm-gone")->isEnabled());
        QCOMPARE(r.find<QLineEdit>("deltaGross-itm-gone")->text(), QStringLiteral("-30"));
        QVERIFY(!r.find("removeDelta-itm-gone"));
        QVERIFY(!r.shows("addonItemPicker"));
        // The item's name is unknown, so the row carries a general label in its place rather than
        // the bare id.
        bool named = false;
        for (QLabel* l : r.find("deltaLine-itm-gone")->findChildren<QLabel*>())
            named = named || l->text() == u"Позиция номенклатуры";
        QVERIFY(named);

        // A stored negative gross of a known item is shown as it is and blocks the save.
        CardHost n;
        // Unlike the row above, this one belongs to a known item and can be edited, so it is
        // checked on save. Even an edit of the name alone is held back until the quantity is put
        // right.
        const QJsonObject negative = addon({QJsonObject{{"itemId", "itm-cheese"},
                                                        {"productVariantId", QJsonValue::Null},
                                                        {"grossQtyDelta", "-30"},
                                                        {"netQtyDelta", "-30"}}});
        n.show(new AddonCard(m.c(), snapshot({negative}), Addon::fromJson(negative), std::nullopt, n.calls(),
                             "card-addon-m1"));
        QCOMPARE(n.find<QLineEdit>("deltaGross-itm-cheese")->text(), QStringLiteral("-30"));
        n.type("addonNameKk", "Ірімшік соусы");
        n.press("saveAddon");
        QVERIFY(requestlog::writes(m.server()).isEmpty());
        // The button stays enabled, as the change to the name is still waiting to be saved.
        QVERIFY(n.enabled("saveAddon"));

        CardHost h;
        auto* card = h.show(new AddonCard(m.c(), snapshot(), Addon::fromJson(addon()), std::nullopt,
                                          h.calls(), "card-addon-m1"));
        // A net equal to the gross shows empty, the gross as its hint.
        QCOMPARE(h.find<QLineEdit>("deltaGross-itm-cheese")->text(), QStringLiteral("30"));
        QCOMPARE(h.find<QLineEdit>("deltaNet-itm-cheese")->text(), QString());
        QVERIFY(h.find<QLineEdit>("deltaNet-itm-cheese")->placeholderText().startsWith(u"30"));
        QCOMPARE(text(h, "deltaForSize"), QStringLiteral("Молоко: 50 мл только для «30 см»"));
        // The row's item is not offered again; one added and removed leaves the card clean.
        auto* picker = h.find<ItemPicker>("addonItemPicker");
        // The cheese already has a general row and is not offered. The milk is, because its
        // existing row is for one size only and does not stand in the way of a general one.
        h.type("pickerSearch", "Сыр");
        QVERIFY(picker->matches().isEmpty());
        h.type("pickerSearch", "Мол");
        QTRY_VERIFY(h.find("pickerItem-itm-milk"));
        h.press("pickerItem-itm-milk");
        QTRY_VERIFY(h.find("deltaLine-itm-milk"));
        QVERIFY(card->dirty());
        h.type("pickerSearch", "Мол");
        QVERIFY(picker->matches().isEmpty());
        // With the only added row removed, the rows equal the stored ones again, and the card
        // compares contents instead of remembering that something was touched.
        h.press("removeDelta-itm-milk");
        QTRY_VERIFY(!h.find("deltaLine-itm-milk"));
        QVERIFY(!card->dirty());
    }

    // The stock rows span the card's column, so the card's width class decides their form: a
    // table with a head from its medium width on; a resize within the class keeps the rows.
    void stockRowsFollowTheCardsWidthClass_data() {
        // 599 and 600 lie on either side of the limit. The third column is a second width on the
        // same side, 540 or 700, to which the card is resized afterwards.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<int>("within");
        QTest::newRow("599: captions over the fields") << 599 << false << 540;
        QTest::newRow("600: a table with a head") << 600 << true << 700;
    }
    void stockRowsFollowTheCardsWidthClass() {
        QFETCH(int, width);
        QFETCH(bool, wide);
        QFETCH(int, within);
        MenuFixture m;
        CardHost h;
        auto* card = h.show(new AddonCard(m.c(), snapshot(), Addon::fromJson(addon()), std::nullopt, h.calls(),
                                          "card-addon-m1"));
        QTRY_VERIFY(card->width() > 0);
        // The card's width cannot be set directly, so the window is changed by what the card
        // lacks. A card of 560 in a window of 600 that should become 599 needs a window of 639.
        h.window.resize(h.window.width() + width - card->width(), h.window.height());
        QTRY_COMPARE(card->width(), width);
        // A change of form is carried out as queued work; without waiting for it the old row could
        // be found and then deleted.
        QVERIFY(queuedWorkDone());
        QTRY_VERIFY(h.find("deltaLine-itm-cheese"));
        // The wide form lays the row's fields side by side in a QHBoxLayout; any other layout
        // counts as the narrow form.
        QCOMPARE(qobject_cast<QHBoxLayout*>(h.find("deltaLine-itm-cheese")->layout()) != nullptr, wide);
        // A QPointer turns null when its widget is deleted, so the checks after the second resize
        // can tell a kept row from a new one under the same key.
        const QPointer<QWidget> line = h.find("deltaLine-itm-cheese");
        h.window.resize(h.window.width() + within - card->width(), h.window.height());
        QTRY_COMPARE(card->width(), within);
        QVERIFY(queuedWorkDone());
        QVERIFY(line);
        QCOMPARE(h.find("deltaLine-itm-cheese"), line.data());
    }

    // A new language, then a new theme: the sale switch, the stock rows, the dishes and a new
    // add-on's choices stay, what is typed and the focus too, and read in the new language.
    void aSwitchKeepsTheCard() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        MenuFixture m;
        fixedBranches(m);
        for (const char* branch : {"r1", "r2", "r3"})
            stopsAnswer(m, QString::fromLatin1(branch), {});
        CardHost h;
        h.show(new AddonCard(m.c(), snapshot(), Addon::fromJson(addon()), std::nullopt, h.calls(),
                             "card-addon-m1"));
        QTRY_VERIFY(h.find<TabroSegmented>("saleSwitch"));
        CardHost n;
        n.show(new AddonCard(m.c(), snapshot(), std::nullopt, QStringLiteral("g1"), n.calls(), "card-addon-new"));
        QVERIFY(n.find<TabroSelect>("addonKind"));
        h.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        const QStringList keys{"saleSwitch", "deltaLine-itm-cheese", "deltaForSize", "addonDish-p1",
                               "addonDishesCount", "addonSizePrice-s1"};
        QList<QPointer<QWidget>> parts;
        for (const QString& key : keys)
            parts << h.find(key);
        const QPointer<TabroSelect> kind = n.find<TabroSelect>("addonKind");
        const QPointer<QLineEdit> gross = h.find<QLineEdit>("deltaGross-itm-cheese");
        // Makes sure every part was there to begin with, and names the missing one; otherwise a
        // null pointer would show up only as a part that was not kept.
        for (qsizetype i = 0; i < keys.size(); ++i)
            QVERIFY2(parts[i], qPrintable(keys[i]));
        QVERIFY(kind && gross);
        gross->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(gross->hasFocus());
        QTest::keyClicks(gross, "5");
        // Read back from the field rather than written out, since the result depends on where the
        // focus left the cursor or the selection.
        const QString typed = gross->text();
        // A part counts as kept only if its widget is alive and is still the one found under its
        // key. A rebuilt widget would look the same on screen but lose the focus and the text
        // being typed.
        const auto kept = [&] {
            for (qsizetype i = 0; i < keys.size(); ++i)
                if (!parts[i] || parts[i] != h.find(keys[i]))
                    return false;
            return kind && kind == n.find<TabroSelect>("addonKind") && gross &&
                   gross == h.find<QLineEdit>("deltaGross-itm-cheese") && gross->text() == typed &&
                   gross->hasFocus();
        };
        QVERIFY(kept());

        // The result is held in a variable so that it lasts to the end of the test and the new
        // language stays in force for the checks below.
        const auto russianAgain = switchAppLanguage(QStringLiteral("kk"));
        const Strings& kk = appStrings();
        QVERIFY(kept());
        // The expected texts are taken from the strings of the new language, so the test checks
        // that the kept widgets were given new texts, not what those texts say.
        QCOMPARE(h.find<TabroSegmented>("saleSwitch")->params().segments.at(1).label, kk.menu().markStop());
        QCOMPARE(text(h, "deltaForSize"),
                 kk.menu().deltaForSize(QStringLiteral("Молоко"), u"50 "_qs + kk.common().unit(QStringLiteral("ml")),
                                        QStringLiteral("30 см")));
        QCOMPARE(h.find<CardSection>("addonDishes")->title(), kk.menu().addonDishes());
        QCOMPARE(h.find<QLineEdit>("addonSizePrice-s1")->accessibleName(),
                 kk.menu().addonPriceForSize(QStringLiteral("25 см")));
        QCOMPARE(kind->combo()->itemText(0), kk.goods().modifierKindName(QStringLiteral("ADD")));

        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(kept());
        // The colour is compared with that of the theme in force at the field, so a label that
        // kept the light theme's colour would fail.
        QCOMPARE(h.find<QLabel>("deltaForSize")->palette().color(QPalette::WindowText).rgb(),
                 TabroTheme::of(gross).neutrals.muted.rgb());
    }

    // An add-on the card created as another kind opens again and its group says what it does;
    // only those that add are offered to dishes.
    void otherKindsStayReachable() {
        MenuFixture m;
        QJsonObject replacing = addon();
        replacing.insert("id", "m2");
        replacing.insert("kind", "REPLACE");
        const MenuData data = snapshot({addon(), replacing});
        QVERIFY(data.modifier("m2"));
        // The snapshot knows both add-ons, but the group's list of those to offer counts only m1,
        // whose kind is ADD.
        QCOMPARE(data.addonsOf("g1").size(), 1);
        CardHost h;
        h.show(
            new AddonCard(m.c(), data, Addon::fromJson(replacing), std::nullopt, h.calls(), "card-addon-m2"));
        QCOMPARE(h.find("addonHeader")->findChild<QLabel*>("cardSubtitle")->text(),
                 QStringLiteral("Замена · Соусы"));
        CardHost g;
        const QJsonObject group{{"id", "g1"}, {"name", "Соусы"}, {"active", true}, {"version", 1}};
        g.show(new GroupCard(m.c(), data, AddonGroup::fromJson(group), g.calls(), "card-group-g1"));
        // The group's own card lists both, so the replacing add-on can still be opened from there
        // although no dish is offered it.
        QVERIFY(g.find("groupAddon-m1") && g.find("groupAddon-m2"));
        bool said = false;
        for (QLabel* l : g.find("groupAddon-m2")->findChildren<QLabel*>())
            said = said || l->text() == u"Замена";
        QVERIFY(said);
    }

    // Closed while its save is on the way: the answer finds nothing to touch.
    void closedMidSave() {
        MenuFixture m;
        // The answer takes 300 ms, which leaves time to destroy the card while the request is on
        // its way.
        m.slow("PATCH", "/modifiers/m1", addon(), 300);
        // Held by a pointer so that the window and the card in it can be destroyed in the middle
        // of the test.
        auto h = std::make_unique<CardHost>();
        h->show(new AddonCard(m.c(), snapshot(), Addon::fromJson(addon()), std::nullopt, h->calls(),
                              "card-addon-m1"));
        h->type("addonNameKk", "Ірімшік соусы");
        h->press("saveAddon");
        // The card must not be closed before the request has left, or there would be no answer to
        // arrive late.
        QTRY_COMPARE(requestlog::writes(m.server()).size(), 1);
        h.reset();
        // Keeps the test and its server alive until the answer has been handled; a callback that
        // still used the destroyed card would fail here, inside this test.
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
    }

    void gallery_data() { Gallery::rows(); }
    void gallery() {
        QFETCH(bool, dark);
        const Gallery g(dark, QColor(0x1f, 0x6f, 0xeb));
        MenuFixture m;
        fixedBranches(m);
        stopsAnswer(m, "r1", {stopRecord("POS", "Нет сыра")});
        stopsAnswer(m, "r2", {});
        stopsAnswer(m, "r3", {});
        // Gives the existing add-on a cost to show in the pictures.
        m.server().on("GET", m.path("/stock/modifier-cost/m1"),
                      FakeResponse::json(QJsonObject{{"cost", "64.20"}}));
        CardHost fresh;
        fresh.window.resize(760, 900);
        fresh.show(new AddonCard(m.c(), snapshot(), std::nullopt, QStringLiteral("g1"), fresh.calls(),
                                 "card-addon-new"));
        QVERIFY(g.shoot(&fresh.window, QStringLiteral("addon_card_new")));
        CardHost h;
        h.window.resize(760, 1500);
        h.show(new AddonCard(m.c(), snapshot(), Addon::fromJson(addon()), std::nullopt, h.calls(),
                             "card-addon-m1"));
        // The stops arrive after the card is shown, so the picture is taken only once their
        // section is there.
        QTRY_VERIFY(h.shows("stopsSection"));
        QVERIFY(g.shoot(&h.window, QStringLiteral("addon_card_existing")));
        CardHost narrow;
        // At 420 the card lies below the 600 limit, so this picture shows the stock rows with
        // their captions over the fields.
        narrow.window.resize(420, 1500);
        narrow.show(new AddonCard(m.c(), snapshot(), Addon::fromJson(addon()), std::nullopt, narrow.calls(),
                                  "card-addon-m1"));
        QTRY_VERIFY(narrow.shows("stopsSection"));
        QVERIFY(g.shoot(&narrow.window, QStringLiteral("addon_card_narrow")));
    }
};

TABRO_TEST(AddonCardTest)
#include "addon_card_test.moc"
