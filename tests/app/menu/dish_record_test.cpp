// A dish read from the server's object: the full answer, members missing or of another type (read
// as none), ids sent as numbers, unknown kinds kept; the production place its sizes give; and a
// size's price rows with exact amounts and their instants.
#include "state/menu/dish_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;
using Truth = std::optional<bool>;
} // namespace

// The macro specialises a Qt template, so it stands at global scope, outside the unnamed
// namespace. It lets an optional travel as a data column. QTEST asks for the column in the exact
// type of the value compared, so a member of type std::optional<QString> needs a Text column, not
// a QString one.
Q_DECLARE_METATYPE(Text)
Q_DECLARE_METATYPE(Truth)

class DishRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every member checked here is present and of its proper type, so a failure points to a wrong
    // key or a mixed-up member rather than to a fallback. The odd inputs are left to the
    // data-driven tests below.
    void fullAnswer() {
        // Kept as a separate object because it serves twice: nested in the dish, and as the
        // expected value of the size's own raw copy.
        const Obj size{{"id", "v1"},
                       {"version", 3},
                       {"name", "Плов 300 г"},
                       {"nameKk", "Палау"},
                       {"sizeLabel", "300 г"},
                       {"sizeLabelKk", "300 г"},
                       {"productionRequired", true},
                       {"assemblyOnly", false},
                       {"stationId", "st1"},
                       {"stationMissing", false},
                       {"active", true},
                       {"kind", "WEIGHED"}};
        const Obj json{{"id", "p1"},
                       {"name", "Плов"},
                       {"nameKk", "Палау"},
                       {"description", "С бараниной"},
                       {"descriptionKk", "Қой етімен"},
                       {"categoryId", "cat1"},
                       {"isNew", true},
                       {"newUntil", "2026-07-01"},
                       {"active", true},
                       {"imageUrl", "https://img/p1.jpg"},
                       {"imageThumbUrl", "https://img/p1s.jpg"},
                       {"variants", Arr{size}}};
        const Dish d = Dish::fromJson(json);
        QCOMPARE(d.id, u"p1"_s);
        QCOMPARE(d.name, u"Плов"_s);
        QCOMPARE(d.nameKk, u"Палау"_s);
        QCOMPARE(d.description, u"С бараниной"_s);
        QCOMPARE(d.descriptionKk, u"Қой етімен"_s);
        // Members that may be absent are optionals and are compared as Text, while names,
        // descriptions and image addresses are plain strings for which absence reads as empty
        // text.
        QCOMPARE(d.categoryId, Text(u"cat1"_s));
        QVERIFY(d.isNew);
        QCOMPARE(d.newUntil, Text(u"2026-07-01"_s));
        QVERIFY(d.active);
        QCOMPARE(d.imageUrl, u"https://img/p1.jpg"_s);
        QCOMPARE(d.imageThumbUrl, u"https://img/p1s.jpg"_s);
        // The dish keeps the whole object it was read from, the nested sizes included, not just
        // the members it understands.
        QCOMPARE(d.raw, json);
        // A failed QCOMPARE returns from the test, so the indexing on the next line is reached
        // only when there is a size to take.
        QCOMPARE(d.sizes.size(), 1);
        const DishSize& s = d.sizes[0];
        QCOMPARE(s.id, u"v1"_s);
        QCOMPARE(s.version, std::optional<qint64>(3));
        QCOMPARE(s.name, u"Плов 300 г"_s);
        QCOMPARE(s.nameKk, u"Палау"_s);
        QCOMPARE(s.sizeLabel, u"300 г"_s);
        QCOMPARE(s.sizeLabelKk, u"300 г"_s);
        // This flag has three states, yes, no and not told, while assemblyOnly, stationMissing and
        // active are plain booleans.
        QCOMPARE(s.productionRequired, std::optional(true));
        QVERIFY(!s.assemblyOnly);
        QCOMPARE(s.stationId, Text(u"st1"_s));
        QVERIFY(!s.stationMissing);
        QVERIFY(s.active);
        // A kind the program does not know stays as it came.
        QCOMPARE(s.kind, u"WEIGHED"_s);
        QCOMPARE(s.raw, size);
    }

    // The columns from sizeId onward describe the last size of the dish. Values in a row must
    // follow the order and the types of the addColumn calls, since Qt Test matches them by
    // position.
    void oddMembers_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Text>("categoryId");
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<Text>("newUntil");
        QTest::addColumn<int>("sizes");
        QTest::addColumn<QString>("sizeId");
        QTest::addColumn<Truth>("cooked");
        QTest::addColumn<Text>("stationId");
        QTest::addColumn<bool>("active");
        // With no sizes the last four values only fill their columns: oddMembers returns before it
        // looks at them.
        QTest::newRow("empty") << Obj{} << "" << Text() << false << Text() << 0 << "" << Truth() << Text()
                               << false;
        // A size whose members are all null still counts as a size, hence 1 rather than 0.
        QTest::newRow("nulls") << Obj{{"name", QJsonValue::Null},
                                      {"categoryId", QJsonValue::Null},
                                      {"newUntil", QJsonValue::Null},
                                      {"variants", Arr{Obj{{"productionRequired", QJsonValue::Null},
                                                           {"stationId", QJsonValue::Null}}}}}
                               << "" << Text() << false << Text() << 1 << "" << Truth() << Text() << false;
        // Ids sent as numbers read by their digits.
        QTest::newRow("numbers") << Obj{{"name", 12},
                                        {"categoryId", 7},
                                        {"variants",
                                         Arr{Obj{{"id", 41}, {"stationId", 3}, {"active", true}}}}}
                                 << "12" << Text("7") << false << Text() << 1 << "41" << Truth() << Text("3")
                                 << true;
        // Only a JSON true counts; a list where an object stands is an empty size, still in its place.
        QTest::newRow("wrong types")
            << Obj{{"name", Arr{}},
                   {"categoryId", Obj{}},
                   {"isNew", "true"},
                   {"newUntil", false},
                   {"variants",
                    Arr{Arr{}, Obj{{"productionRequired", "yes"}, {"stationId", Arr{}}, {"active", 1}}}}}
            << "" << Text() << false << Text() << 2 << "" << Truth() << Text() << false;
        // An object where the list belongs is not taken as a single size: the count is 0 and its
        // id "v1" appears nowhere.
        QTest::newRow("sizes not a list") << Obj{{"variants", Obj{{"id", "v1"}}}} << "" << Text() << false
                                          << Text() << 0 << "" << Truth() << Text() << false;
        // An explicit false must stay apart from a missing flag, so the expected value is
        // Truth(false) and not the empty Truth() of the other rows.
        QTest::newRow("bought size") << Obj{{"isNew", true},
                                            {"variants", Arr{Obj{{"productionRequired", false}}}}}
                                     << "" << Text() << true << Text() << 1 << "" << Truth(false) << Text()
                                     << false;
    }
    void oddMembers() {
        QFETCH(Obj, json);
        // Fetched into a variable instead of being left to QTEST, because the count also decides
        // whether there is a size to inspect.
        QFETCH(int, sizes);
        const Dish d = Dish::fromJson(json);
        QTEST(d.name, "name");
        QTEST(d.categoryId, "categoryId");
        QTEST(d.isNew, "isNew");
        QTEST(d.newUntil, "newUntil");
        QCOMPARE(d.sizes.size(), sizes);
        // Calling last() on an empty list is not allowed, so rows without sizes must end here.
        if (sizes == 0)
            return;
        // The last size is the telling one: in "wrong types" the first entry is a bare list and
        // the second holds the badly typed members. With a single size, first and last are the
        // same.
        const DishSize& s = d.sizes.last();
        QTEST(s.id, "sizeId");
        QTEST(s.productionRequired, "cooked");
        QTEST(s.stationId, "stationId");
        QTEST(s.active, "active");
    }

    // A size's price is exact decimal text; addresses are text only.
    void sizePriceAndPicture_data() {
        // One JSON value is tried in three places, as the size's price and as both image
        // addresses, so each row shows how the two readings differ: 1990.5 gives the price
        // "1990.5" but an empty address.
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<Text>("price");
        QTest::addColumn<QString>("image");
        QTest::newRow("number") << QJsonValue(1990.5) << Text("1990.5") << "";
        QTest::newRow("large whole") << QJsonValue(qint64(9007199254740993)) << Text("9007199254740993")
                                     << "";
        // A price sent as text keeps its trailing zeros: "1200.00" must not become "1200".
        QTest::newRow("text") << QJsonValue("1200.00") << Text("1200.00") << "1200.00";
        QTest::newRow("truth") << QJsonValue(true) << Text() << "";
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << Text() << "";
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << Text() << "";
    }
    void sizePriceAndPicture() {
        QFETCH(QJsonValue, value);
        Obj size{{"id", "v1"}};
        Obj dish{{"id", "p1"}};
        // An undefined value stands for a key that is left out altogether, which differs from the
        // "null" row, where the key is there and holds null.
        if (!value.isUndefined()) {
            size.insert("price", value);
            dish.insert("imageUrl", value);
            dish.insert("imageThumbUrl", value);
        }
        // The array takes a copy of the size as it is now, so the price has to be inserted before
        // this line.
        dish.insert("variants", Arr{size});
        const Dish d = Dish::fromJson(dish);
        QTEST(d.sizes[0].price, "price");
        QTEST(d.imageUrl, "image");
        QTEST(d.imageThumbUrl, "image");
    }

    // The version goes back to the server: only a whole number the server wrote counts.
    void sizeVersion_data() {
        // In the sent column -1 stands for no version, and the key is then an empty text.
        QTest::addColumn<QJsonValue>("version");
        QTest::addColumn<qint64>("sent");
        QTest::addColumn<QString>("key");
        QTest::newRow("whole") << QJsonValue(7) << qint64(7) << "7";
        // Again 2^53 + 1: a version that passed through a double would come back as a different
        // number.
        QTest::newRow("large") << QJsonValue(qint64(9007199254740993)) << qint64(9007199254740993)
                               << "9007199254740993";
        // A fraction is refused, not rounded: 4.5 gives neither 4 nor 5.
        QTest::newRow("fraction") << QJsonValue(4.5) << qint64(-1) << "";
        // Unlike a price, which may come as text, a version in quotes counts as none even when its
        // digits are whole.
        QTest::newRow("text") << QJsonValue("7") << qint64(-1) << "";
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << qint64(-1) << "";
    }
    void sizeVersion() {
        QFETCH(QJsonValue, version);
        QFETCH(qint64, sent);
        Obj json{{"id", "v1"}};
        if (!version.isUndefined())
            json.insert("version", version);
        const DishSize s = DishSize::fromJson(json);
        // Folding the optional into -1 lets a plain qint64 column hold both outcomes. It works as
        // long as no row expects a real version of -1.
        QCOMPARE(s.version.value_or(-1), sent);
        QTEST(s.versionKey(), "key");
    }

    // The place has three outcomes that must stay apart: a station id, an empty text, and no value
    // at all.
    void place_data() {
        QTest::addColumn<Arr>("sizes");
        QTest::addColumn<Text>("place");
        QTest::addColumn<bool>("missing");
        const Obj cooked1{{"productionRequired", true}, {"stationId", "st1"}};
        const Obj cooked2{{"productionRequired", true}, {"stationId", "st2"}};
        // Its station id differs from those of the cooked sizes, so the result tells which size
        // was chosen.
        const Obj bought{{"productionRequired", false}, {"stationId", "st9"}};
        QTest::newRow("no sizes") << Arr{} << Text() << false;
        // The bought size comes first but is passed over. Of the two cooked ones cooked2 stands
        // earlier, so "st2" wins over "st1".
        QTest::newRow("first cooked size decides") << Arr{bought, cooked2, cooked1} << Text("st2") << false;
        QTest::newRow("only bought: the first") << Arr{bought} << Text("st9") << false;
        // Here the place is known and is no station, which reads as an empty text. The next row,
        // the same size without assemblyOnly, gives no value instead.
        QTest::newRow("assembly without a kitchen")
            << Arr{Obj{{"productionRequired", true}, {"assemblyOnly", true}}} << Text("") << false;
        QTest::newRow("cooked without a station")
            << Arr{Obj{{"productionRequired", true}}} << Text() << false;
        // One size marked as lacking its station is enough to flag the whole dish, and the place
        // is then withheld even though the cooked size before it names "st1".
        QTest::newRow("a size lacks its place")
            << Arr{cooked1, Obj{{"stationMissing", true}}} << Text() << true;
    }
    void place() {
        QFETCH(Arr, sizes);
        const Dish d = Dish::fromJson(Obj{{"variants", sizes}});
        QTEST(d.place(), "place");
        QTEST(d.placeMissing(), "missing");
    }

    void priceRows_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<QString>("scope");
        QTest::addColumn<Text>("channel");
        QTest::addColumn<Text>("price");
        // Both instants are plain QDateTime columns in which an invalid value means that the row
        // has none.
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<Text>("reason");
        const QDateTime jan(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc());
        // The offset is given in seconds, 5 * 3600 = 18000. QDateTime equality compares instants,
        // so 09:30 at +05:00 equals 04:30 UTC and the test does not depend on the zone the reader
        // keeps.
        const QDateTime jun(QDate(2026, 6, 1), QTime(9, 30), QTimeZone(5 * 3600));
        QTest::newRow("full") << Obj{{"id", "pr1"},
                                     {"scopeType", "CITY"},
                                     {"cityId", "c1"},
                                     {"channel", "AGGREGATOR"},
                                     {"aggregator", "wolt"},
                                     {"price", "2790.50"},
                                     {"validFrom", "2026-01-01T00:00:00Z"},
                                     {"validTo", "2026-06-01T09:30:00+05:00"},
                                     {"reason", "Акция"}}
                              << "CITY" << Text("AGGREGATOR") << Text("2790.50") << jan << jun
                              << Text("Акция");
        QTest::newRow("missing") << Obj{} << "" << Text() << Text() << QDateTime() << QDateTime() << Text();
        // An amount sent as a number keeps its exact digits; an empty text is no channel, no reason.
        QTest::newRow("number and empty texts")
            << Obj{{"price", 3290}, {"channel", ""}, {"reason", ""}, {"validTo", QJsonValue::Null}} << ""
            << Text() << Text("3290") << QDateTime() << QDateTime() << Text();
        // A date packed into a number and a word that is no date both give no instant, and a
        // boolean channel or an object as price gives none rather than some text made from it.
        QTest::newRow("wrong types") << Obj{{"scopeType", Arr{}},
                                            {"channel", true},
                                            {"price", Obj{}},
                                            {"validFrom", 20260101},
                                            {"validTo", "soon"}}
                                     << "" << Text() << Text() << QDateTime() << QDateTime() << Text();
        // The scope is kept as text, not matched against a fixed list, so a value new to the
        // program survives reading.
        QTest::newRow("unknown scope kept") << Obj{{"scopeType", "ZONE"}} << "ZONE" << Text() << Text()
                                            << QDateTime() << QDateTime() << Text();
    }
    void priceRows() {
        QFETCH(Obj, json);
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        const DishPrice p = DishPrice::fromJson(json);
        QTEST(p.scopeType, "scope");
        QTEST(p.channel, "channel");
        QTEST(p.price, "price");
        // An absent instant becomes an invalid QDateTime, and two invalid ones compare equal,
        // which matches the rows that expect none.
        QCOMPARE(p.validFrom.value_or(QDateTime()), from);
        QCOMPARE(p.validTo.value_or(QDateTime()), to);
        QTEST(p.reason, "reason");
        // Checked for each row, so the raw object must come through unchanged even when its
        // members could not be read.
        QCOMPARE(p.raw, json);
    }

    // The size's unit cost and the network's cost checks: exact decimal texts, none for anything
    // but a text or a number.
    void costFigures_data() {
        QTest::addColumn<QJsonObject>("json");
        // Unit cost, lower and upper check, least line quantity; "-" for none.
        QTest::addColumn<QString>("read");
        QTest::newRow("texts") << QJsonObject{{"unitCost", "412.50"},
                                              {"costMinPercent", "20"},
                                              {"costMaxPercent", "35.5"},
                                              {"minBaseQty", "0.5"}}
                               << "412.50|20|35.5|0.5";
        // Numbers are written with their shortest exact digits and without an exponent: 0.1 stays
        // "0.1", and 1e20 becomes a 1 followed by twenty zeros.
        QTest::newRow("numbers keep their digits") << QJsonObject{{"unitCost", 0.1},
                                                                  {"costMinPercent", 20},
                                                                  {"costMaxPercent", 1e20},
                                                                  {"minBaseQty", 0.3}}
                                                   << "0.1|20|100000000000000000000|0.3";
        QTest::newRow("missing") << QJsonObject{} << "-|-|-|-";
        QTest::newRow("wrong types") << QJsonObject{{"unitCost", true},
                                                    {"costMinPercent", QJsonValue::Null},
                                                    {"costMaxPercent", QJsonArray{}},
                                                    {"minBaseQty", false}}
                                     << "-|-|-|-";
    }
    // A single object feeds two readers, DishSize::unitCostOf for the unit cost and
    // MenuCostChecks::fromJson for the three limits, so every row exercises both.
    void costFigures() {
        QFETCH(QJsonObject, json);
        const auto shown = [](const std::optional<QString>& t) { return t.value_or(u"-"_s); };
        const MenuCostChecks checks = MenuCostChecks::fromJson(json);
        // The four texts are joined in the order the data describes. One comparison then covers
        // them all, and a failure shows the whole set at once.
        QTEST(QStringList({shown(DishSize::unitCostOf(json)), shown(checks.costMinPercent),
                           shown(checks.costMaxPercent), shown(checks.minBaseQty)})
                  .join(u'|'),
              "read");
    }

    // A size's packaging: lines in their places (a line that is no object reads empty), an item
    // only when named, the version a whole number only.
    void packaging_data() {
        QTest::addColumn<QJsonObject>("json");
        // The version, then each line as "order type/item/qty".
        QTest::addColumn<QString>("read");
        // The second line has a type the program need not know, which is kept, an empty item id,
        // which counts as no item and shows as "-", and a numeric quantity, which reads as "2".
        QTest::newRow("full")
            << QJsonObject{{"version", 4},
                           {"items",
                            QJsonArray{
                                QJsonObject{{"orderType", "DELIVERY"}, {"itemId", "i1"}, {"qty", "0.5"}},
                                QJsonObject{{"orderType", "SOMETHING_NEW"}, {"itemId", ""}, {"qty", 2}}}}}
            << "4 DELIVERY/i1/0.5 SOMETHING_NEW/-/2";
        QTest::newRow("missing") << QJsonObject{} << "-";
        // The version 2.5 is no whole number, hence the leading "-". The bare text "i1" and the
        // object with badly typed members each give "/-/": empty type, no item, empty quantity.
        // Neither is dropped, so later lines would keep their positions.
        QTest::newRow("wrong types")
            << QJsonObject{{"version", 2.5},
                           {"items", QJsonArray{"i1", QJsonObject{{"orderType", true},
                                                                  {"itemId", QJsonArray{}},
                                                                  {"qty", QJsonValue::Null}}}}}
            << "- /-/ /-/";
        // A version in quotes is refused as it is for a size, and an object in place of the list
        // gives no lines, leaving just "-".
        QTest::newRow("items not a list") << QJsonObject{{"version", "3"}, {"items", QJsonObject{}}} << "-";
    }
    void packaging() {
        QFETCH(QJsonObject, json);
        const SizePackagingRecord p = SizePackagingRecord::fromJson(json);
        // The version is dereferenced only when it is set, and the "-" keeps its slot so that the
        // lines always start at the second part.
        QStringList parts{p.version ? QString::number(*p.version) : u"-"_s};
        for (const SizePackagingLine& line : p.items)
            parts << line.orderType + u'/' + line.itemId.value_or(u"-"_s) + u'/' + line.qty;
        QTEST(parts.join(u' '), "read");
    }
};

// The moc include has to follow because a class with Q_OBJECT is defined in this source file
// rather than in a header. Its name must match the file's own.
TABRO_TEST(DishRecordTest)
#include "dish_record_test.moc"
