// Employee settlements read into records: the whole answer, members missing or of another type,
// money as the server wrote it, and row kinds the program does not know.
#include "state/finance/settlement_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// Both tests compare whole records, so a member left out of an expected initializer is asserted to
// hold its default. That is how ignored input is checked: it must leave the field as a fresh
// record has it.
class SettlementRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void day() {
        // Text is kept as written, so "1500.50" keeps its last zero, while a number turns into
        // text: 200 gives "200" and 0.1 gives "0.1". A boolean or null is no amount and leaves
        // received and balance unset.
        const Settlements s = Settlements::fromJson(QJsonObject{
            {"partial", true},
            {"totals", QJsonObject{{"accrued", "1500.50"}, {"withheld", 200}, {"paidOut", 0.1}, {"received", true},
                                   {"balance", QJsonValue::Null}, {"pendingMeals", "150.5"}}},
            {"items", QJsonArray{QJsonObject{{"employeeId", "e1"}, {"employeeName", "Айгерим"}, {"positionName", "Повар"},
                                             {"partial", "yes"}, {"balance", "-20.00"}},
                                 "not a line"}}});
        QVERIFY(s.partial);
        QCOMPARE(s.totals, (SettlementFigures{.accrued = u"1500.50"_s, .withheld = u"200"_s, .paidOut = u"0.1"_s,
                                              .pendingMeals = u"150.5"_s}));
        QCOMPARE(s.items.size(), 2);
        QCOMPARE(s.items.at(0), (SettlementLine{.employeeId = u"e1"_s, .employeeName = u"Айгерим"_s,
                                                .positionName = u"Повар"_s, .partial = false,
                                                .figures = {.balance = u"-20.00"_s}}));
        // An array element that is not an object still yields a default line, so the size stays 2
        // and positions match the server's array.
        QCOMPARE(s.items.at(1), SettlementLine());
        QCOMPARE(Settlements::fromJson(QJsonObject()), Settlements());
        // Only a JSON boolean sets the flag: the number 1 reads as false, and text in place of the
        // totals object does no harm.
        QVERIFY(!Settlements::fromJson(QJsonObject{{"partial", 1}, {"totals", "x"}}).partial);
    }

    void oneEmployee() {
        // Here the figures sit beside employeeName, not inside a "totals" object, yet they are
        // read into the nested figures member.
        const EmployeeSettlement e = EmployeeSettlement::fromJson(QJsonObject{
            {"employeeName", "Айгерим"},
            {"accrued", "100.00"},
            {"rows", QJsonArray{QJsonObject{{"date", "2026-03-01"}, {"restaurantName", "Абая"}, {"label", "Еда"},
                                            {"amount", -150.5}, {"kind", "MEAL"}, {"path", "orders/o1"}},
                                QJsonObject{{"kind", "BONUS_NEW"}, {"amount", "x"}, {"date", 20260301}, {"path", 5}}}}});
        QCOMPARE(e.employeeName, u"Айгерим"_s);
        QCOMPARE(e.figures.accrued, u"100.00"_s);
        QCOMPARE(e.rows.at(0), (SettlementRow{.date = u"2026-03-01"_s, .restaurantName = u"Абая"_s, .label = u"Еда"_s,
                                              .amount = u"-150.5"_s, .kind = u"MEAL"_s, .path = u"orders/o1"_s}));
        // An unknown kind is kept; a text amount as written; a day or path of another type empty.
        QCOMPARE(e.rows.at(1), (SettlementRow{.amount = u"x"_s, .kind = u"BONUS_NEW"_s}));
    }
};

TABRO_TEST(SettlementRecordsTest)
#include "settlement_records_test.moc"
