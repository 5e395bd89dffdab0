// The orders behind a report figure and the receipt lines behind a purchases figure, read from
// the server's objects: full answers, members missing or of another type, counts out of range.
#include "state/reports/report_orders_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;
} // namespace

// Each test builds the server's JSON by hand and reads it through fromJson or purchaseLinesOf, so
// no server, controller or widget takes part.
class ReportOrdersRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ordersPage() {
        // Three entries of falling quality: a full order, an object whose members have the wrong
        // types, and a bare string that is no object.
        const AnalyticsOrdersPage page = AnalyticsOrdersPage::fromJson(
            Obj{{"count", 250},
                {"totalRevenue", "1250000.00"},
                {"totalCost", 400000.5},
                {"revenueBasis", "ITEMS"},
                {"items", Arr{Obj{{"id", "o1"},
                                  {"orderNo", 1042},
                                  {"staffSale", true},
                                  {"channel", "DRONE"},
                                  {"restaurantName", "Достык"},
                                  {"businessDate", "2025-03-05"},
                                  {"cost", "1200.00"},
                                  {"total", "5000.00"},
                                  {"revenue", 3000}},
                              Obj{{"id", 17}, {"staffSale", "yes"}, {"channel", 3}}, "junk"}}});
        QCOMPARE(page.count, 250);
        // The cost arrives as the number 400000.5 and is kept as text, so an amount compares equal
        // whether the server sends a number or a string.
        QCOMPARE(page.totalCost, Text(u"400000.5"_s));
        QVERIFY(page.itemsBasis());
        // "junk" is dropped, not turned into an empty order, so three entries give two items.
        QCOMPARE(page.items.size(), 2);
        // A channel the program does not know stays as it came.
        QCOMPARE(page.items[0],
                 (AnalyticsOrder{Text(u"o1"_s), Text(u"1042"_s), true, u"DRONE"_s, u"Достык"_s,
                                 u"2025-03-05"_s, Text(u"1200.00"_s), Text(u"5000.00"_s), Text(u"3000"_s)}));
        // A numeric id is still accepted and becomes "17", but "yes" is not read as true and the
        // number 3 is not read as a channel. Both fall back to the defaults of AnalyticsOrder.
        QCOMPARE(page.items[1], (AnalyticsOrder{.id = Text(u"17"_s)}));
        QVERIFY(!AnalyticsOrdersPage::fromJson(Obj{{"revenueBasis", "ORDERS"}}).itemsBasis());
    }

    void count_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<qint64>("read");
        QTest::newRow("whole") << QJsonValue(100) << qint64(100);
        QTest::newRow("fraction") << QJsonValue(2.5) << qint64(0);
        // 1e300 does not fit into qint64, so it must read as 0 and not as some converted value.
        QTest::newRow("beyond 64 bits") << QJsonValue(1e300) << qint64(0);
        QTest::newRow("text") << QJsonValue("100") << qint64(0);
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << qint64(0);
    }
    void count() {
        QFETCH(QJsonValue, value);
        QFETCH(qint64, read);
        Obj json;
        // The undefined value stands for an absent key, so the object stays empty for that row.
        if (!value.isUndefined())
            json.insert("count", value);
        QCOMPARE(AnalyticsOrdersPage::fromJson(json).count, read);
    }

    void receiptLines() {
        const QList<PurchaseLine> lines = purchaseLinesOf(
            Obj{{"items", Arr{Obj{{"receiptId", 55},
                                  {"quantity", 12.5},
                                  {"stockDocumentId", "doc-1"},
                                  {"occurredAt", "2025-03-03"},
                                  {"supplierName", "Фермер"},
                                  {"itemName", "Молоко"},
                                  {"unit", "crate"},
                                  {"price", "495.00"},
                                  {"restaurantName", "Достык"},
                                  {"amount", "6187.50"}},
                              Obj{{"stockDocumentId", QJsonValue()}, {"unit", 4}, {"price", true}}}}});
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0],
                 (PurchaseLine{u"55"_s, Text(u"12.5"_s), Text(u"doc-1"_s), u"2025-03-03"_s, u"Фермер"_s,
                               u"Молоко"_s, u"crate"_s, Text(u"495.00"_s), u"Достык"_s, Text(u"6187.50"_s)}));
        // A null document, a numeric unit and a boolean price leave the line equal to a default
        // one, yet the line itself is kept.
        QCOMPARE(lines[1], PurchaseLine());
        // Text in place of the array gives no lines.
        QVERIFY(purchaseLinesOf(Obj{{"items", "none"}}).isEmpty());
    }
};

TABRO_TEST(ReportOrdersRecordsTest)
#include "report_orders_records_test.moc"
