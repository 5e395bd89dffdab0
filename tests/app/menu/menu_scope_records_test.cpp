// The availability summary's entries and the scope prices read from the server's objects: the
// full entry, members missing or of another type (read as none), counts out of range, ids sent
// as numbers, unknown scopes kept; amounts stay exact decimal text.
#include "state/menu/menu_scope_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;
} // namespace

// Makes the optional text usable as a test table column, so a row can tell "no price" from an
// empty one. The macro specialises a Qt template, so it has to stand at global scope, after the
// alias.
Q_DECLARE_METATYPE(Text)

class MenuScopeRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void summaryEntry_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("stopOff");
        QTest::addColumn<int>("webOff");
        QTest::addColumn<QStringList>("webOffIn");
        QTest::addColumn<int>("appOff");
        QTest::newRow("full") << Obj{{"id", "p1"},
                                     {"stop", Obj{{"off", 2}}},
                                     {"channels",
                                      Obj{{"WEB", Obj{{"off", 3}, {"offIn", Arr{"b1", "b2", "b3"}}}},
                                          {"APP", Obj{{"off", 1}, {"offIn", Arr{"b2"}}}}}}}
                              << "p1" << 2 << 3 << QStringList{"b1", "b2", "b3"} << 1;
        QTest::newRow("empty") << Obj{} << "" << 0 << 0 << QStringList{} << 0;
        QTest::newRow("id as a number") << Obj{{"id", 7}} << "7" << 0 << 0 << QStringList{} << 0;
        // The count and the list are read independently. "3" is text, so the count is 0, yet offIn
        // still yields b1 after dropping the number 5; nothing makes the count agree with the
        // list. The APP member is an array, so its count is 0 as well.
        QTest::newRow("wrong types")
            << Obj{{"id", true},
                   {"stop", 4},
                   {"channels", Obj{{"WEB", Obj{{"off", "3"}, {"offIn", Arr{"b1", 5}}}}, {"APP", Arr{}}}}}
            << "" << 0 << 0 << QStringList{"b1"} << 0;
        // The id is still read when the channels member is unusable: one bad member does not spoil
        // the entry.
        QTest::newRow("channels not an object")
            << Obj{{"id", "c1"}, {"channels", Arr{Obj{{"off", 1}}}}} << "c1" << 0 << 0 << QStringList{} << 0;
        // A count past the 64-bit range is none; a fraction is cut; a huge whole one is clamped.
        QTest::newRow("out of range")
            << Obj{{"stop", Obj{{"off", 1e30}}},
                   {"channels", Obj{{"WEB", Obj{{"off", 2.7}}}, {"APP", Obj{{"off", qint64(1) << 40}}}}}}
            << "" << 0 << 2 << QStringList{} << std::numeric_limits<int>::max();
    }
    // In the last row 1e30 gives 0, 2.7 gives 2, and 2^40, which is 1099511627776, fits 64 bits
    // but not an int and becomes 2147483647.
    void summaryEntry() {
        QFETCH(Obj, json);
        const MenuSummaryEntry entry = MenuSummaryEntry::fromJson(json);
        QTEST(entry.id, "id");
        QTEST(entry.stopOff, "stopOff");
        // Without a channel, offIn answers with the stop count, so stops and channels are asked
        // for through the same method.
        QTEST(entry.offIn(std::nullopt), "stopOff");
        QTEST(entry.offIn(QStringLiteral("WEB")), "webOff");
        QTEST(entry.offBranches(QStringLiteral("WEB")), "webOffIn");
        QTEST(entry.offIn(QStringLiteral("APP")), "appOff");
        // No row mentions this channel, and an absent channel counts as 0 rather than as an error.
        QCOMPARE(entry.offIn(QStringLiteral("AGGREGATOR")), 0);
        // The object is also kept whole as it came, odd members included.
        QCOMPARE(entry.raw, json);
    }

    // In the "numbers" row the literal 9007199254740993.0 is 2^53 + 1, which a double cannot hold.
    // It is already 9007199254740992 before the reader sees it, hence the expected text ending in
    // 2.
    void scopePrice_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<QString>("variantId");
        QTest::addColumn<Text>("price");
        // Each own price as scope|city|branch|price, "-" for none.
        QTest::addColumn<QStringList>("own");
        QTest::newRow("full") << Obj{{"variantId", "v1"},
                                     {"price", "1290.50"},
                                     {"ownIn",
                                      Arr{Obj{{"scopeType", "CITY"}, {"cityId", "c1"}, {"price", "1390.00"}},
                                          Obj{{"scopeType", "RESTAURANT"},
                                              {"cityId", "c1"},
                                              {"restaurantId", "b1"},
                                              {"price", "1490.00"}}}}}
                              << "v1" << Text("1290.50")
                              << QStringList{"CITY|c1|-|1390.00", "RESTAURANT|c1|b1|1490.00"};
        QTest::newRow("empty") << Obj{} << "" << Text() << QStringList{};
        // A number keeps the digits the server wrote; ids sent as numbers read by their digits.
        QTest::newRow("numbers") << Obj{{"variantId", 41},
                                        {"price", 1290.1},
                                        {"ownIn", Arr{Obj{{"scopeType", "RESTAURANT"},
                                                          {"restaurantId", 12},
                                                          {"price", 9007199254740993.0}}}}}
                                 << "41" << Text("1290.1") << QStringList{"RESTAURANT|-|12|9007199254740992"};
        // An entry of ownIn that is an object is kept even if none of its members can be read,
        // giving "|-|-|-": empty scope, no city, no branch, no price. The text and the number
        // beside it are dropped. The id 2.5 is no id because it is not whole.
        QTest::newRow("wrong types")
            << Obj{{"variantId", Arr{}},
                   {"price", true},
                   {"ownIn", Arr{"b1", 3, Obj{{"scopeType", 5}, {"restaurantId", 2.5}, {"price", Obj{}}}}}}
            << "" << Text() << QStringList{"|-|-|-"};
        QTest::newRow("own prices not a list")
            << Obj{{"variantId", "v1"}, {"price", QJsonValue::Null}, {"ownIn", Obj{{"scopeType", "CITY"}}}}
            << "v1" << Text() << QStringList{};
        // REGION is not among the scopes used in the other rows, yet the entry stays with its code
        // and city, and its missing price reads as none.
        QTest::newRow("unknown scope kept")
            << Obj{{"variantId", "v1"}, {"ownIn", Arr{Obj{{"scopeType", "REGION"}, {"cityId", "c9"}}}}}
            << "v1" << Text() << QStringList{"REGION|c9|-|-"};
    }
    void scopePrice() {
        QFETCH(Obj, json);
        const MenuScopePrice price = MenuScopePrice::fromJson(json);
        QTEST(price.variantId, "variantId");
        QTEST(price.price, "price");
        // A missing value prints as "-" and an empty text as nothing, so the flattened strings
        // keep the two apart.
        const auto text = [](const Text& t) { return t.value_or(QStringLiteral("-")); };
        QStringList own;
        // Joining the entries in list order makes the comparison check their order and number
        // along with their contents.
        for (const MenuOwnPrice& p : price.ownIn)
            own.append(p.scopeType + u'|' + text(p.cityId) + u'|' + text(p.restaurantId) + u'|' +
                       text(p.price));
        QTEST(own, "own");
    }
};

TABRO_TEST(MenuScopeRecordsTest)
#include "menu_scope_records_test.moc"
