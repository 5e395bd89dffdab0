// A till shift's receipts report read from the server's object: full, with members missing or
// of another type (read as none), counts out of range, lists absent or odd, and codes kept as
// they came.
#include "state/finance/till_receipts_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;
using Count = std::optional<int>;

// Brings a text with any zone to UTC, so expected moments can be written as the server would send
// them.
QDateTime utc(const QString& text) {
    return QDateTime::fromString(text, Qt::ISODate).toUTC();
}
} // namespace

// QTest runs each private slot as a test, except that a slot ending in _data only supplies the
// rows for the slot of the same name: odd_data() feeds odd().
class TillReceiptsRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The numbers and texts are mixed on purpose: the shift number, one order number, the table
    // and the discount's amount come as JSON numbers, while other amounts and the refund's order
    // number come as text.
    void full() {
        const TillReceiptsReport r = TillReceiptsReport::fromJson(
            Obj{{"number", 12},
                {"businessDate", "2024-03-05T00:00:00Z"},
                {"restaurantId", "r1"},
                {"companyName", "Tabro"},
                {"restaurantName", "Абая"},
                {"cashierName", "Ким Дмитрий"},
                {"openedAt", "2024-03-05T03:00:00Z"},
                {"closedAt", "2024-03-05T15:00:00Z"},
                {"acceptedByName", "Сейтова Алия"},
                {"salesCount", 3},
                {"total", "7300.00"},
                {"sections",
                 Arr{Obj{{"paymentTypeId", "pt-cash"},
                         {"name", "Наличные"},
                         {"salesCount", 2},
                         {"salesSum", "8000.00"},
                         {"refundsCount", 1},
                         {"refundsSum", "700.00"},
                         {"total", "7300.00"},
                         {"receipts", Arr{Obj{{"paymentId", "p1"},
                                              {"at", "2024-03-05T04:10:00Z"},
                                              {"orderNo", 41},
                                              {"cashierName", "Ким Дмитрий"},
                                              {"amount", "5000.00"},
                                              {"orderType", "TAKEAWAY_NEW"},
                                              {"table", 7},
                                              {"prepaid", true},
                                              {"orderTotal", "6000.00"},
                                              {"discounts", Arr{Obj{{"name", "Весна"},
                                                                    {"kind", "PROMO_CODE"},
                                                                    {"amount", 900},
                                                                    {"appliedByName", "Ким Дмитрий"},
                                                                    {"approvedByName", "Сейтова Алия"}}}},
                                              {"otherTypes", Arr{"Kaspi QR", 5, true, Obj{}}}}}},
                         {"refunds", Arr{Obj{{"refundId", "rf1"},
                                             {"at", "2024-03-05T05:00:00+05:00"},
                                             {"orderNo", "40"},
                                             {"byName", "Ким Дмитрий"},
                                             {"amount", "700.00"},
                                             {"reason", "холодное"}}}}}}}});
        // Sent as the number 12 and read as the text "12", with no decimals added.
        QCOMPARE(r.number, Text(u"12"_s));
        // The date arrives with a time and a zone, and only the calendar day is kept.
        QCOMPARE(r.businessDate, std::optional(QDate(2024, 3, 5)));
        QCOMPARE(r.restaurantId, Text(u"r1"_s));
        QCOMPARE(r.openedAt, std::optional(utc(u"2024-03-05T03:00:00Z"_s)));
        QCOMPARE(r.closedAt, std::optional(utc(u"2024-03-05T15:00:00Z"_s)));
        QCOMPARE(r.acceptedByName, Text(u"Сейтова Алия"_s));
        QCOMPARE(r.salesCount, Count(3));
        QCOMPARE(r.total, Text(u"7300.00"_s));
        // QCOMPARE leaves the test when it fails, so first() below is not reached with an empty
        // list.
        QCOMPARE(r.sections.size(), 1);
        const TillReceiptSection& cash = r.sections.first();
        QCOMPARE(cash.paymentTypeId, Text(u"pt-cash"_s));
        QCOMPARE(cash.refundsCount, Count(1));
        QCOMPARE(cash.refundsSum, Text(u"700.00"_s));
        const TillReceipt& p = cash.receipts.first();
        // A numeric order number and a numeric table both become text, 41 to "41" and 7 to "7".
        // That lets a table such as "12А" share the same member.
        QCOMPARE(p.orderNo, Text(u"41"_s));
        QCOMPARE(p.table, Text(u"7"_s));
        // A plain string, not an optional one. The code is kept as sent, so an order type this
        // client has no word for still gets through the reading.
        QCOMPARE(p.orderType, u"TAKEAWAY_NEW"_s);
        QVERIFY(p.prepaid);
        // Compared as a whole discount. The amount was the number 900, so it comes out as "900"
        // and not "900.00".
        QCOMPARE(p.discounts.first(), (TillReceiptDiscount{.name = u"Весна"_s,
                                                           .kind = u"PROMO_CODE"_s,
                                                           .amount = u"900"_s,
                                                           .appliedByName = u"Ким Дмитрий"_s,
                                                           .approvedByName = u"Сейтова Алия"_s}));
        // Names of other payment types are texts or numbers; anything else is left out.
        QCOMPARE(p.otherTypes, (QStringList{u"Kaspi QR"_s, u"5"_s}));
        const TillReceiptRefund& refund = cash.refunds.first();
        // 05:00 at +05:00 is midnight UTC, so the offset has to be applied and not dropped.
        QCOMPARE(refund.at, std::optional(utc(u"2024-03-05T00:00:00Z"_s)));
        // QDateTime's == compares moments, so the check above would also pass for a value still
        // held at +05:00. This one pins that the value is held in UTC.
        QCOMPARE(refund.at->timeSpec(), Qt::UTC);
        QCOMPARE(refund.reason, Text(u"холодное"_s));
    }

    // Each row pairs an object with the whole report expected from it. A default
    // TillReceiptsReport{} means that nothing was read and nothing failed.
    void odd_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<TillReceiptsReport>("want");
        QTest::newRow("members missing") << Obj{} << TillReceiptsReport{};
        // Types are not converted here: the text "3" is no count, the number 5 is no restaurantId,
        // 20240305 is no date, and "вчера" is text but no ISO time. A map in place of the sections
        // list gives no sections.
        QTest::newRow("members of other types")
            << Obj{{"number", Obj{}},          {"businessDate", 20240305}, {"restaurantId", 5},
                   {"cashierName", true},      {"openedAt", 17},           {"closedAt", "вчера"},
                   {"acceptedByName", Arr{}},  {"salesCount", "3"},        {"total", true},
                   {"sections", Obj{{"a", 1}}}}
            << TillReceiptsReport{};
        // 1e12 does not fit an int, whose largest value is 2147483647, so the count is none and
        // not a clipped number. Being negative is no reason to drop a count: the row of odd
        // entries expects -3 to be kept.
        QTest::newRow("counts out of range") << Obj{{"salesCount", 1e12}} << TillReceiptsReport{};
        // 2.5 is neither rounded nor cut to 2; the count is none.
        QTest::newRow("a fractional count") << Obj{{"salesCount", 2.5}} << TillReceiptsReport{};
        // An entry that is no map holds its place as an empty one.
        QTest::newRow("odd entries of the lists")
            << Obj{{"sections",
                    Arr{5, Obj{{"receipts", Arr{"x"}}, {"refunds", Arr{Arr{}}}, {"refundsCount", -3}}}}}
            << TillReceiptsReport{
                   .sections = {TillReceiptSection{}, TillReceiptSection{.receipts = {TillReceipt{}},
                                                                         .refunds = {TillReceiptRefund{}},
                                                                         .refundsCount = -3}}};
        // A bad member costs only itself: the section and its receipt stay, both with default
        // values. The text "true" does not set prepaid, and a text in place of a list gives an
        // empty list, not a list of one.
        QTest::newRow("receipt members of other types")
            << Obj{{"sections", Arr{Obj{{"name", 5},
                                        {"receipts", Arr{Obj{{"prepaid", "true"},
                                                             {"orderType", 1},
                                                             {"table", true},
                                                             {"discounts", "none"},
                                                             {"otherTypes", "Kaspi"},
                                                             {"amount", Obj{}}}}}}}}}
            << TillReceiptsReport{.sections = {TillReceiptSection{.receipts = {TillReceipt{}}}}};
    }
    // Runs once for each row of odd_data(). The names and types fetched must match the columns
    // declared there.
    void odd() {
        QFETCH(Obj, json);
        QFETCH(TillReceiptsReport, want);
        // Whole reports are compared, so a failure names the row but not the member that differs.
        QVERIFY(TillReceiptsReport::fromJson(json) == want);
    }
};

// The .moc include after this is needed because a class with Q_OBJECT is declared in a .cpp.
TABRO_TEST(TillReceiptsRecordsTest)
#include "till_receipts_records_test.moc"
