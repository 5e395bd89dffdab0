// The negative balances report read from the server's object: full, members missing or of
// another type, counts past the range of int, unknown codes kept.
#include "state/stock/stock_negatives_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

// Gives JSON objects to StockNegatives::fromJson and compares what comes back with a whole
// expected StockNegatives. answers_data() lists the cases and answers() runs once for each. A
// member that an expected value leaves out has to stay at its default, so the short rows also tell
// which input is passed over.
Q_DECLARE_METATYPE(StockNegatives)

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;

// A whole hour of 5 March 2024 in UTC: utc(10) is the moment written "2024-03-05T10:00:00Z", so
// the comparison does not hang on the time zone of the machine.
QDateTime utc(int hour) {
    return QDateTime(QDate(2024, 3, 5), QTime(hour, 0), QTimeZone::utc());
}
} // namespace

class StockNegativesRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs this with answers() by the _data ending. The column names and types have to
    // match the QFETCH lines there.
    void answers_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<StockNegatives>("read");
        // The total is 3 while one item is listed: the count comes from the server's member and is
        // not the length of the list.
        QTest::newRow("full")
            << Obj{{"total", 3},
                   {"truncated", true},
                   {"items", Arr{Obj{{"itemId", "i1"},
                                     {"itemName", "Мука"},
                                     {"baseUnit", "g"},
                                     {"cases", 2},
                                     {"lastAt", "2024-03-05T10:00:00Z"},
                                     {"movements", Arr{Obj{{"movementId", "m1"},
                                                           {"documentId", "d1"},
                                                           {"documentType", "WRITE_OFF"},
                                                           {"movementType", "SALE_CONSUMPTION"},
                                                           {"occurredAt", "2024-03-05T09:00:00Z"},
                                                           {"quantity", "-1500.5"},
                                                           {"offline", true}}}}}}}}
            << StockNegatives{.items = {NegativeItem{
                                  .itemId = u"i1"_s,
                                  .itemName = u"Мука"_s,
                                  .baseUnit = u"g"_s,
                                  .cases = 2,
                                  .lastAt = utc(10),
                                  .movements = {NegativeMovement{.movementId = u"m1"_s,
                                                                 .documentId = u"d1"_s,
                                                                 .documentType = u"WRITE_OFF"_s,
                                                                 .movementType = u"SALE_CONSUMPTION"_s,
                                                                 .occurredAt = utc(9),
                                                                 .quantity = u"-1500.5"_s,
                                                                 .offline = true}}}},
                              .total = 3,
                              .truncated = true};
        QTest::newRow("empty") << Obj{} << StockNegatives{};
        // Counts are shown whole; a quantity the server wrote as a number keeps its digits.
        QTest::newRow("numbers")
            << Obj{{"total", 4.7},
                   {"items", Arr{Obj{{"cases", 1e300},
                                     {"movements", Arr{Obj{{"quantity", -0.001}, {"movementId", 7}}}}}}}}
            << StockNegatives{.items = {NegativeItem{.cases = std::numeric_limits<int>::max(),
                                                     .movements = {NegativeMovement{
                                                         .movementId = u"7"_s, .quantity = u"-0.001"_s}}}},
                              .total = 4};
        // A count or flag sent as text is not converted, so "3", "2" and "true" leave the
        // defaults. A list entry that is no object, here the 7, still yields an empty item, hence
        // the two items expected.
        QTest::newRow("of other types") << Obj{{"total", "3"},
                                               {"truncated", "true"},
                                               {"items", Arr{Obj{{"itemId", Arr{}},
                                                                 {"itemName", 5},
                                                                 {"cases", "2"},
                                                                 {"lastAt", "yesterday"},
                                                                 {"movements", Obj{}}},
                                                             7}}}
                                        << StockNegatives{.items = {NegativeItem{}, NegativeItem{}}};
        // A movement whose members are all of a wrong type stays in the list as an empty one. The
        // number 3 is no document type, although the "numbers" row takes 7 as a movement id, and 1
        // does not count as true.
        QTest::newRow("odd movement members")
            << Obj{{"items", Arr{Obj{{"movements", Arr{Obj{{"documentType", 3},
                                                           {"occurredAt", 12},
                                                           {"quantity", true},
                                                           {"offline", 1}}}}}}}}
            << StockNegatives{.items = {NegativeItem{.movements = {NegativeMovement{}}}}};
    }
    void answers() {
        QFETCH(QJsonObject, json);
        QFETCH(StockNegatives, read);
        // In the "numbers" row 4.7 loses its fraction and reads as 4, while 1e300 stops at the
        // largest int; a plain cast of so large a double to int would be undefined.
        QCOMPARE(StockNegatives::fromJson(json), read);
    }
};

TABRO_TEST(StockNegativesRecordsTest)
#include "stock_negatives_records_test.moc"
