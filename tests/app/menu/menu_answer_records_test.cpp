// The menu's load answers read into records: a branch's menu, the place's summary and prices; the
// version every record that is changed later sends back; and the body a dish's PATCH sends.
#include "api/api_exception.h"
#include "state/menu/addon_group_records.h"
#include "state/menu/addon_records.h"
#include "state/menu/dish_records.h"
#include "state/menu/menu_category_records.h"
#include "state/menu/menu_save.h"
#include "state/menu/menu_snapshot.h"
#include "state/stock/inventory_item_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;
using Whole = std::optional<qint64>;

// A missing text prints as "-", so a row can tell an unset optional from an empty string, which
// prints as nothing between its bars.
QString textOf(const Text& text) {
    return text ? *text : u"-"_s;
}

// category|id|name|label|price|state|stop reason|by add-ons|dish from
QString sizeLine(const BranchMenuSize& s) {
    // Joining the fields lets one text column hold the whole expected size, and a mismatch shows
    // all nine fields at once. The label and the price are optional and go through textOf; the
    // other texts print empty when the answer lacks them.
    return QStringList{s.category,
                       s.sale.id,
                       s.name,
                       textOf(s.sizeLabel),
                       textOf(s.sale.price),
                       s.sale.availability,
                       s.sale.stopReason,
                       s.sale.stoppedByModifiers ? u"yes"_s : u"no"_s,
                       s.stop.availableFrom ? u"yes"_s : u"no"_s}
        .join(u'|');
}

// Builds the three nested levels that BranchMenu::fromJson walks, with one entry at each. The
// lists are put in whatever the arguments hold, so a row made of empty objects still has a valid
// shape; broken shapes are tried in branchMenuShape instead.
Obj menuOf(const Obj& category, const Obj& dish, const Obj& size) {
    Obj d = dish;
    d.insert("variants", Arr{size});
    Obj c = category;
    c.insert("products", Arr{d});
    return Obj{{"categories", Arr{c}}};
}
} // namespace

// versionsRead passes this optional through addColumn and QFETCH, which need the type known to
// Qt's meta-type system. The macro specialises a Qt template, so it has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Whole)

class MenuAnswerRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void branchMenuSizes_data() {
        QTest::addColumn<Obj>("menu");
        QTest::addColumn<QString>("read");
        QTest::newRow("full") << menuOf(Obj{{"id", "c1"}, {"name", "Супы"}}, Obj{{"availableFrom", "12:00"}},
                                        Obj{{"id", "v1"},
                                            {"name", "Борщ 300 г"},
                                            {"sizeLabel", "300 г"},
                                            {"price", "1990.50"},
                                            {"availability", "ACTIVE"},
                                            {"stopReason", "Нет свёклы"},
                                            {"stoppedByModifiers", true}})
                              << "Супы|v1|Борщ 300 г|300 г|1990.50|ACTIVE|Нет свёклы|yes|yes";
        // Empty objects still give one size: category, id and name print as nothing, the unset
        // label and price as "-", and both flags as "no".
        QTest::newRow("members missing") << menuOf(Obj{}, Obj{}, Obj{}) << "|||-|-|||no|no";
        // A null availableFrom counts as no time at all, so the last field is "no", the same as
        // when the member is missing.
        QTest::newRow("numbers by their digits")
            << menuOf(Obj{{"name", 5}}, Obj{{"availableFrom", QJsonValue::Null}},
                      Obj{{"id", 42}, {"name", 7}, {"sizeLabel", 300}, {"price", 1990}})
            << "5|42|7|300|1990|||no|no";
        // A state sent as a number keeps its digits.
        QTest::newRow("wrong types") << menuOf(Obj{{"name", Arr{}}}, Obj{},
                                               Obj{{"id", true},
                                                   {"price", Obj{}},
                                                   {"availability", 3},
                                                   {"stoppedByModifiers", "true"}})
                                     << "|||-|-|3||no|no";
        // The state is kept as text and not matched against a known list, so a value without a
        // meaning here still reaches the page unchanged.
        QTest::newRow("an unknown state as it came")
            << menuOf(Obj{}, Obj{}, Obj{{"id", "v2"}, {"availability", "PAUSED_BY_PARTNER"}})
            << "|v2||-|-|PAUSED_BY_PARTNER||no|no";
    }
    void branchMenuSizes() {
        QFETCH(Obj, menu);
        const BranchMenu read = BranchMenu::fromJson(menu);
        // Checked before first(), which must not be called on an empty list; a failed QCOMPARE
        // returns from the test.
        QCOMPARE(read.sizes.size(), 1);
        QTEST(sizeLine(read.sizes.first()), "read");
    }

    // Every level must be a list; sizes come in answer order and the later of an id wins by id.
    void branchMenuShape() {
        // The break moves one level down each time: no categories, categories as an object,
        // products as a number, variants as a text. Each has to throw, because reading it as an
        // empty menu would hide a bad answer.
        for (const Obj& bad :
             {Obj{}, Obj{{"categories", Obj{}}}, Obj{{"categories", Arr{Obj{{"products", 1}}}}},
              Obj{{"categories", Arr{Obj{{"products", Arr{Obj{{"variants", "v1"}}}}}}}}})
            QVERIFY_THROWS_EXCEPTION(FormatException, BranchMenu::fromJson(bad));
        const Obj menu{
            {"categories",
             Arr{Obj{{"name", "Супы"},
                     {"products", Arr{Obj{{"variants", Arr{Obj{{"id", "v1"}}, Obj{{"id", "v2"}}}}}}}},
                 Obj{{"name", "Акции"}, {"products", Arr{Obj{{"variants", Arr{Obj{{"id", "v1"}}}}}}}}}}};
        const BranchMenu read = BranchMenu::fromJson(menu);
        QStringList ids;
        for (const BranchMenuSize& s : read.sizes)
            ids << s.sale.id;
        // v1 stands in both categories. The list keeps both entries, while byId has room for one
        // per id, so the entry under the second category replaces the first.
        QCOMPARE(ids, (QStringList{"v1", "v2", "v1"}));
        QCOMPARE(read.byId().value("v1").category, u"Акции"_s);
    }

    // The summary's branches and entries, the prices' entries; what is not an object reads empty.
    void summaryAndPrices() {
        const MenuSummary summary = MenuSummary::fromJson(
            Obj{{"restaurantIds", Arr{"r1", 2, "r3"}}, {"items", Arr{Obj{{"id", "p1"}}, "p2"}}});
        // A branch id sent as a number reads as an empty text, unlike a size's id, but it keeps
        // its place: three entries in, three out. In the same way the item "p2", which is no
        // object, still counts and has an empty id.
        QCOMPARE(summary.restaurantIds, (QStringList{"r1", "", "r3"}));
        QCOMPARE(summary.items.size(), 2);
        QCOMPARE(summary.items[0].id, u"p1"_s);
        QCOMPARE(summary.items[1].id, QString());
        // Lists of the wrong type read as empty here and do not throw, unlike the levels of a
        // branch's menu.
        const MenuSummary empty = MenuSummary::fromJson(Obj{{"restaurantIds", "r1"}, {"items", Obj{}}});
        QVERIFY(empty.restaurantIds.isEmpty() && empty.items.isEmpty());
        const MenuScopePrices prices =
            MenuScopePrices::fromJson(Obj{{"items", Arr{Obj{{"variantId", "v1"}, {"price", "3290.00"}}}}});
        QCOMPARE(prices.items.size(), 1);
        QCOMPARE(prices.items[0].price, Text(u"3290.00"_s));
        QVERIFY(MenuScopePrices::fromJson(Obj{}).items.isEmpty());
    }

    // The version a change sends in If-Match is read one way by every record a card changes.
    void versionsRead_data() {
        QTest::addColumn<QJsonValue>("version");
        QTest::addColumn<Whole>("read");
        QTest::newRow("whole") << QJsonValue(7) << Whole(7);
        // This is 2^53 + 1, the first whole number a double cannot hold. Read through a double it
        // would come out as 9007199254740992, and the change would name the wrong version.
        QTest::newRow("large") << QJsonValue(qint64(9007199254740993)) << Whole(9007199254740993);
        // A fraction gives no version; it is not cut to 4. The text "7" in the next row is not
        // converted either.
        QTest::newRow("fraction") << QJsonValue(4.5) << Whole();
        QTest::newRow("text") << QJsonValue("7") << Whole();
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << Whole();
    }
    void versionsRead() {
        QFETCH(QJsonValue, version);
        QFETCH(Whole, read);
        Obj json{{"id", "x1"}, {"code", "BORSCH"}};
        // The undefined value stands for a missing member, so the key is left out of the object
        // altogether.
        if (!version.isUndefined())
            json.insert("version", version);
        QCOMPARE(Dish::fromJson(json).version, read);
        QCOMPARE(DishSize::fromJson(json).version, read);
        QCOMPARE(MenuCategory::fromJson(json).version, read);
        QCOMPARE(AddonGroup::fromJson(json).version, read);
        QCOMPARE(Addon::fromJson(json).version, read);
        QCOMPARE(InventoryItem::fromJson(json).version, read);
        QCOMPARE(Dish::fromJson(json).code, u"BORSCH"_s);
        // raw holds the answer whole, including a version that could not be read as a number.
        QCOMPARE(MenuCategory::fromJson(json).raw, json);
        QCOMPARE(AddonGroup::fromJson(json).raw, json);
        QCOMPARE(Addon::fromJson(json).raw, json);
    }

    // The dish's PATCH sends only what differs from the stored dish; a cleared category or mark
    // goes as null.
    void dishChanges_data() {
        QTest::addColumn<Obj>("stored");
        QTest::addColumn<Obj>("sent");
        const Obj same{
            {"id", "p1"},          {"name", "Плов"},     {"nameKk", "Палау"}, {"description", "С бараниной"},
            {"descriptionKk", ""}, {"categoryId", "c1"}, {"isNew", true},     {"newUntil", "2026-07-01"}};
        // The stored descriptionKk is "" and the save's is a null QString. Qt compares the two as
        // equal, so nothing is sent for it.
        QTest::newRow("nothing differs") << same << Obj{};
        // Members the stored dish lacks count as different once the save fills them. The emptied
        // descriptionKk goes as "", not as null, and the id is not part of the body.
        QTest::newRow("all differ")
            << Obj{{"id", "p1"}, {"name", "Щи"}, {"categoryId", "c2"}, {"descriptionKk", "Қой"}}
            << Obj{{"name", "Плов"},          {"nameKk", "Палау"},  {"description", "С бараниной"},
                   {"descriptionKk", ""},     {"categoryId", "c1"}, {"isNew", true},
                   {"newUntil", "2026-07-01"}};
    }
    void dishChanges() {
        QFETCH(Obj, stored);
        const DishSave save{.name = u"Плов"_s,
                            .nameKk = u"Палау"_s,
                            .description = u"С бараниной"_s,
                            .descriptionKk = QString(),
                            .categoryId = u"c1"_s,
                            .isNew = true,
                            .newUntil = u"2026-07-01"_s};
        const Dish dish = Dish::fromJson(stored);
        // edited gives the dish as it should be after the save, and changedBody compares it with
        // the stored one, member by member.
        QTEST(changedBody(dish, save.edited(dish)), "sent");
        // The stored dish has a category and a newUntil, so dropping both shows as two nulls. It
        // has no isNew, which already equals the save's false, so that stays out of the body.
        const DishSave cleared{.name = u"Плов"_s, .categoryId = std::nullopt, .isNew = false};
        const Dish marked =
            Dish::fromJson(Obj{{"name", "Плов"}, {"categoryId", "c1"}, {"newUntil", "2026-07-01"}});
        QCOMPARE(changedBody(marked, cleared.edited(marked)),
                 (Obj{{"categoryId", QJsonValue()}, {"newUntil", QJsonValue()}}));
    }
};

TABRO_TEST(MenuAnswerRecordsTest)
#include "menu_answer_records_test.moc"
