// A warehouse's balances read from the server's answer: a full row, members missing or of another
// type (read as none), numbers kept as their exact digits, unknown item types kept; the answer's
// lists; and the row written back for the pages that take it whole.
#include "api/api_exception.h"
#include "state/stock/stock_balance_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(StockMinLevel)

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;

Obj fullRow() {
    return Obj{{"itemId", "i1"},        {"itemName", "Молоко"},      {"itemType", "RAW"},
               {"itemArticle", "M-1"},  {"itemCategory", "Молочка"}, {"baseUnit", "ml"},
               {"onHand", "-1500.250"}, {"reserved", "200"},         {"available", "0.000"},
               {"avgUnitCost", "0.45"}, {"value", "675.11"}};
}

// The members that were read, as one text: absent ones as "-".
QString readOf(const StockBalance& b) {
    const auto opt = [](const std::optional<QString>& v) { return v ? *v : u"-"_s; };
    return QStringList{b.itemId,    b.itemName,    b.itemType,      opt(b.itemArticle), opt(b.itemCategory),
                       b.baseUnit,  opt(b.onHand), opt(b.reserved), opt(b.available),   opt(b.avgUnitCost),
                       opt(b.value)}
        .join(u'|');
}
} // namespace

class StockBalanceRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rows_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<QString>("read");
        QTest::newRow("full") << fullRow()
                              << u"i1|Молоко|RAW|M-1|Молочка|ml|-1500.250|200|0.000|0.45|675.11"_s;
        QTest::newRow("empty") << Obj{} << u"|||-|-||-|-|-|-|-"_s;
        // Numbers keep the digits the server wrote, past what six decimals would keep.
        QTest::newRow("numbers as decimal texts")
            << Obj{{"itemId", 42},
                   {"itemArticle", 7},
                   {"onHand", -0.5},
                   {"reserved", 0},
                   {"available", 12345678.1234567},
                   {"avgUnitCost", 0.0000001},
                   {"value", 1e15}}
            << u"42|||7|-||-0.5|0|12345678.1234567|0.0000001|1000000000000000"_s;
        QTest::newRow("wrong types are none")
            << Obj{{"itemId", 1.5},          {"itemName", 3},         {"itemType", true},
                   {"itemArticle", Arr{}},   {"itemCategory", Obj{}}, {"baseUnit", 1},
                   {"onHand", QJsonValue()}, {"reserved", true},      {"available", Arr{"1"}},
                   {"avgUnitCost", Obj{}},   {"value", false}}
            << u"|||-|-||-|-|-|-|-"_s;
        QTest::newRow("an item id out of range is none") << Obj{{"itemId", 1e300}} << u"|||-|-||-|-|-|-|-"_s;
        QTest::newRow("unknown item type kept")
            << Obj{{"itemType", "GADGET"}} << u"||GADGET|-|-||-|-|-|-|-"_s;
    }
    void rows() {
        QFETCH(Obj, json);
        QFETCH(QString, read);
        const StockBalance balance = StockBalance::fromJson(json);
        QCOMPARE(readOf(balance), read);
        QVERIFY(balance.qty.isEmpty());
    }

    void answer() {
        const StockBalances balances =
            StockBalances::fromJson(Obj{{"items", Arr{fullRow(), Obj{{"itemId", "i2"}}}},
                                        {"hidden", Arr{Obj{{"itemId", "h1"}}, "x", 3}}});
        QCOMPARE(balances.items.size(), 2);
        QCOMPARE(balances.items[1].itemId, u"i2"_s);
        // Entries of the hidden list that are no object are left out.
        QCOMPARE(balances.hidden.size(), 1);
        QCOMPARE(balances.hidden[0].itemId, u"h1"_s);
        QVERIFY(StockBalances::fromJson(Obj{{"items", Arr{}}, {"hidden", "x"}}).hidden.isEmpty());
    }

    // Without a list of rows the answer is unreadable, not an empty warehouse.
    void answerWithoutRows_data() {
        QTest::addColumn<Obj>("json");
        QTest::newRow("no items") << Obj{{"hidden", Arr{}}};
        QTest::newRow("items of another type") << Obj{{"items", Obj{}}};
        QTest::newRow("a row that is no object") << Obj{{"items", Arr{fullRow(), 5}}};
    }
    void answerWithoutRows() {
        QFETCH(Obj, json);
        QVERIFY_THROWS_EXCEPTION(FormatException, StockBalances::fromJson(json));
    }

    // The row written back reads as the same record; a summary row carries its warehouses.
    void writtenBack() {
        StockBalance summary = StockBalance::fromJson(fullRow());
        summary.qty.insert(u"A"_s, u"1"_s);
        summary.qty.insert(u"B"_s, u"-1500.250"_s);
        const Obj json = summary.toJson();
        QCOMPARE(json.value("qty").toObject(), (Obj{{"A", "1"}, {"B", "-1500.250"}}));
        StockBalance again = StockBalance::fromJson(json);
        again.qty = summary.qty;
        QCOMPARE(again, summary);
        // Absent figures stay absent: the movements page shows them as unknown.
        const Obj bare = StockBalance::fromJson(Obj{{"itemId", "i1"}}).toJson();
        QCOMPARE(bare, (Obj{{"itemId", "i1"}, {"itemName", ""}, {"itemType", ""}, {"baseUnit", ""}}));
    }

    // A warehouse's minimum levels: the quantity by its exact digits, the version whole only.
    void minLevels_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<StockMinLevel>("read");
        QTest::newRow("full") << Obj{{"itemId", "i1"}, {"minQty", "1500.500"}, {"version", 3}}
                              << StockMinLevel{.itemId = u"i1"_s, .minQty = u"1500.500"_s, .version = 3};
        QTest::newRow("numbers") << Obj{{"itemId", 7}, {"minQty", 0.1}}
                                 << StockMinLevel{.itemId = u"7"_s, .minQty = u"0.1"_s};
        QTest::newRow("cleared") << Obj{{"itemId", "i1"}, {"minQty", QJsonValue()}, {"version", 4}}
                                 << StockMinLevel{.itemId = u"i1"_s, .version = 4};
        QTest::newRow("of other types")
            << Obj{{"itemId", Arr{}}, {"minQty", true}, {"version", "3"}} << StockMinLevel{};
        QTest::newRow("a version that is no whole number") << Obj{{"version", 2.5}} << StockMinLevel{};
        QTest::newRow("a version past the 64-bit range") << Obj{{"version", 1e20}} << StockMinLevel{};
    }
    void minLevels() {
        QFETCH(QJsonObject, json);
        QFETCH(StockMinLevel, read);
        QCOMPARE(StockMinLevel::fromJson(json), read);
    }
};

TABRO_TEST(StockBalanceRecordsTest)
#include "stock_balance_records_test.moc"
