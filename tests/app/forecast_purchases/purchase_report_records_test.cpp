// The purchases answers read from the server's objects: full answers, members missing or of
// another type (read as none), counts out of range, codes kept as they came.
#include "state/purchase/purchase_report_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;
using Count = std::optional<qint64>;
} // namespace

// Each test builds a QJsonObject in memory, runs it through a static fromJson and compares the
// fields, so no server or widget takes part. The two answer tests read one full answer with odd
// entries beside good ones, then one whose lists are of the wrong type. counts() runs once per row
// of counts_data().
class PurchaseReportRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pricesAnswer() {
        const PurchasePricesAnswer a = PurchasePricesAnswer::fromJson(
            Obj{{"rows",
                 Arr{Obj{{"supplierProductId", "sp1"},
                         {"itemName", "Молоко"},
                         {"supplierName", "Молочный двор"},
                         {"unit", "box"},
                         {"startPrice", "480.00"},
                         {"lastPrice", 520.5},
                         {"changePct", "12.34"},
                         {"grown", true},
                         {"decrease", "0.00"},
                         {"loss", "1920.00"},
                         {"quantity", 240},
                         {"amount", "124800.00"},
                         {"switchSupplier", true},
                         {"cheaper", Obj{{"supplierName", "Фермер"}, {"price", "495.00"}, {"saving", 6000}}}},
                     Obj{{"supplierProductId", 17}, {"grown", "true"}, {"cheaper", "Фермер"}}, "junk"}},
                {"priceIncreasePct", 5},
                {"totalLoss", "150.00"}});
        // True only because "rows" is a list; the second answer below gives an object there and
        // reads as false with no rows.
        QVERIFY(a.hasRows);
        // The entry that is no object reads as an empty row.
        QCOMPARE(a.rows.size(), 3);
        // "junk" keeps its place in the list, so row indexes stay equal to the indexes in the JSON
        // array.
        QCOMPARE(a.rows.at(2), PurchasePriceRow());
        // The JSON carries no such count, so it comes from the rows: the first has grown as true,
        // the second has the text "true", which does not count.
        QCOMPARE(a.grownCount, 1);
        QCOMPARE(a.switchCount, 1);
        const PurchasePriceRow& milk = a.rows.at(0);
        QCOMPARE(milk.unit, u"box"_s); // an unknown unit code stays as it came
        // A JSON number turns into its shortest text, 520.5 to "520.5", while an amount sent as
        // text keeps its zeros, as "495.00" does below.
        QCOMPARE(milk.lastPrice, Text(u"520.5"_s));
        QCOMPARE(milk.quantity, Text(u"240"_s));
        QVERIFY(milk.grown && milk.switchSupplier);
        // The outer parentheses are needed: without them the preprocessor would split the braced
        // list at its commas into extra macro arguments.
        QCOMPARE(milk.cheaper, (PurchaseCheaper{u"Фермер"_s, Text(u"495.00"_s), Text(u"6000"_s)}));
        const PurchasePriceRow& odd = a.rows.at(1);
        // An id sent as the number 17 is read as its digits.
        QCOMPARE(odd.supplierProductId, u"17"_s);
        QVERIFY(!odd.grown);
        // A text where an object belongs gives no offer at all, not an offer with empty fields.
        QCOMPARE(odd.cheaper, std::nullopt);
        QCOMPARE(odd.changePct, std::nullopt);
        QCOMPARE(a.priceIncreasePct, Text(u"5"_s));
        // A total that did not come stays none and is not turned into zero.
        QCOMPARE(a.totalDecrease, std::nullopt);

        const PurchasePricesAnswer none = PurchasePricesAnswer::fromJson(Obj{{"rows", Obj{}}});
        QVERIFY(!none.hasRows);
        QVERIFY(none.rows.isEmpty());
    }

    // Counts come as whole numbers or their digits; anything else is none.
    void counts_data() {
        QTest::addColumn<QJsonValue>("value");
        // QFETCH in counts() must use the same column names and types as here; a mismatch only
        // shows when the test runs.
        QTest::addColumn<Count>("read");
        QTest::newRow("number") << QJsonValue(3) << Count(3);
        QTest::newRow("digits") << QJsonValue(" 12 ") << Count(12);
        QTest::newRow("zero") << QJsonValue(0) << Count(0);
        // A fraction is refused, not rounded to 2 or 3.
        QTest::newRow("fraction") << QJsonValue(2.5) << Count();
        // Converting a double this large to qint64 is undefined in C++, so the range has to be
        // checked before the conversion.
        QTest::newRow("beyond 64 bits") << QJsonValue(1e300) << Count();
        // Twenty digits; the largest qint64 is 9223372036854775807, which has nineteen.
        QTest::newRow("digits beyond 64 bits") << QJsonValue("99999999999999999999") << Count();
        QTest::newRow("words") << QJsonValue("три") << Count();
        QTest::newRow("truth value") << QJsonValue(true) << Count();
        // Here the key is present and holds null; in the next row the key is left out.
        QTest::newRow("null") << QJsonValue() << Count();
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << Count();
    }
    void counts() {
        QFETCH(QJsonValue, value);
        QFETCH(Count, read);
        Obj json;
        // Undefined stands for a missing member, so fromJson gets an empty object.
        if (!value.isUndefined()) {
            json.insert("receipts", value);
            json.insert("discrepancies", value);
        }
        const PurchaseGroup group = PurchaseGroup::fromJson(json);
        QCOMPARE(group.receipts, read);
        QCOMPARE(group.discrepancies, read);
        // The whole answer reads its own receipts by the same rules, even though "discrepancies"
        // holds no list here.
        QCOMPARE(PurchasesAnswer::fromJson(json).receipts, read);
    }

    void purchasesAnswer() {
        const PurchasesAnswer a = PurchasesAnswer::fromJson(
            Obj{{"totalAmount", 98400},
                {"receipts", 3},
                {"rows", Arr{Obj{{"key", "2025-03-03"},
                                 {"label", "2025-03-03"},
                                 {"receipts", 3},
                                 {"quantity", "12.5"},
                                 {"unit", "kg"},
                                 {"amount", "98400.00"},
                                 {"discrepancies", 1},
                                 {"discrepancyAmount", "1040.00"}}}},
                {"discrepancies",
                 Arr{Obj{{"id", "d1"},
                         {"itemName", "Молоко"},
                         {"supplierName", "Молочный двор"},
                         {"restaurantName", "Достык"},
                         {"createdAt", "2025-03-03T09:40:00Z"},
                         {"kindName", "Отказ"},
                         {"expected", 24},
                         {"actual", "22.5"},
                         {"amount", "1040.00"},
                         {"status", "DISPUTED"},
                         {"stockDocumentId", "doc-1"}},
                     Obj{{"id", "d2"}, {"status", "RESOLVED"}, {"stockDocumentId", QJsonValue()}},
                     Obj{{"status", 1}}}}});
        QCOMPARE(a.totalAmount, Text(u"98400"_s));
        QCOMPARE(a.receipts, Count(3));
        QCOMPARE(a.rows.size(), 1);
        // The braces fill the fields by position, so the order here must follow the order in which
        // PurchaseGroup declares them.
        QCOMPARE(a.rows.at(0), (PurchaseGroup{u"2025-03-03"_s, u"2025-03-03"_s, Count(3), Text(u"12.5"_s),
                                              u"kg"_s, Text(u"98400.00"_s), Count(1), Text(u"1040.00"_s)}));
        QVERIFY(a.hasDiscrepancies);
        QCOMPARE(a.discrepancies.size(), 3);
        const PurchaseDiscrepancy& first = a.discrepancies[0];
        // A status the program does not know is open, and kept as it came.
        QCOMPARE(first.status, u"DISPUTED"_s);
        QVERIFY(!first.resolved());
        QCOMPARE(first.expected, Text(u"24"_s));
        QCOMPARE(first.createdAt, u"2025-03-03T09:40:00Z"_s);
        QCOMPARE(first.stockDocumentId, Text(u"doc-1"_s));
        QVERIFY(a.discrepancies[1].resolved());
        // An explicit null reads as none, just like a member left out.
        QCOMPARE(a.discrepancies[1].stockDocumentId, std::nullopt);
        // The number 1 is not turned into "1" here, unlike the numeric id in pricesAnswer(): a
        // status that is not text reads as empty.
        QVERIFY(a.discrepancies[2].status.isEmpty());
        QCOMPARE(a.discrepancies[2].id, QString());

        const PurchasesAnswer none =
            PurchasesAnswer::fromJson(Obj{{"rows", "x"}, {"discrepancies", QJsonValue()}});
        // A null list counts as not sent, which sets it apart from a list that came empty.
        QVERIFY(!none.hasDiscrepancies);
        QVERIFY(none.rows.isEmpty());
        QCOMPARE(none.totalAmount, std::nullopt);
    }
};

TABRO_TEST(PurchaseReportRecordsTest)
#include "purchase_report_records_test.moc"
