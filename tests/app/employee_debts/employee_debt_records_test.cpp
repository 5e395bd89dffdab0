// The debts, a debt's operations, the till surpluses and the employees read from the server's
// objects: full, members missing, of another type, numbers out of range and unknown kinds.
#include "state/finance/employee_debt_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
} // namespace

// Lets addColumn and QFETCH carry whole records as test data, so a row can state the complete
// expected value.
Q_DECLARE_METATYPE(EmployeeDebtList)
Q_DECLARE_METATYPE(EmployeeDebtOperations)
Q_DECLARE_METATYPE(TillSurplusList)
Q_DECLARE_METATYPE(DebtEmployee)

class EmployeeDebtRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs the server's object with the whole record expected from it. Members left out
    // of the expected record keep their defaults, so a row also checks that nothing else was
    // filled in.
    void debts_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<EmployeeDebtList>("read");
        QTest::newRow("full")
            << Obj{{"items", Arr{Obj{{"employeeId", "e1"},
                                     {"name", "Даулет"},
                                     {"debt", "1500.00"},
                                     {"toWithhold", "200.00"},
                                     {"open", "1234.50"},
                                     {"ageDays", 74},
                                     {"old", true}}}},
                   {"totals", Obj{{"debt", "1500.00"}, {"toWithhold", "200.00"}, {"open", "1234.50"}}}}
            << EmployeeDebtList{
                   .items = {{.employeeId = u"e1"_s,
                              .name = u"Даулет"_s,
                              .debt = u"1500.00"_s,
                              .toWithhold = u"200.00"_s,
                              .open = u"1234.50"_s,
                              .ageDays = 74,
                              .old = true}},
                   .totals = {.debt = u"1500.00"_s, .toWithhold = u"200.00"_s, .open = u"1234.50"_s}};
        // Amounts as numbers keep the digits the server wrote; an id as a number its digits.
        QTest::newRow("numbers where texts are usual")
            << Obj{{"items", Arr{Obj{{"employeeId", 7}, {"debt", 0.1}, {"open", 1234.5}}}},
                   {"totals", Obj{{"debt", 0.1}}}}
            << EmployeeDebtList{.items = {{.employeeId = u"7"_s, .debt = u"0.1"_s, .open = u"1234.5"_s}},
                                .totals = {.debt = u"0.1"_s}};
        // The defaults differ by place: missing totals read as 0.00, while a missing amount in a
        // row stays without a value, which the page shows as "нет".
        QTest::newRow("nothing: no rows, the totals 0.00") << Obj{} << EmployeeDebtList{};
        // An age past int, a fractional one or a text is no age; "old" only as true; entries that
        // are no objects are left out.
        QTest::newRow("other types and out of range")
            << Obj{{"items",
                    Arr{Obj{{"employeeId", 1.5},
                            {"name", 5},
                            {"debt", true},
                            {"ageDays", 3000000000.0},
                            {"old", "true"}},
                        Obj{{"ageDays", 2.5}, {"old", 1}}, Obj{{"ageDays", "5"}}, "e9", QJsonValue()}},
                   {"totals", Obj{{"debt", QJsonValue()}, {"open", Arr{}}}}}
            << EmployeeDebtList{.items = {{}, {}, {}}};
        // A wrong container counts as a missing one: an object in place of the list gives no rows,
        // and a text in place of the totals leaves them at their defaults.
        QTest::newRow("lists and totals of another type")
            << Obj{{"items", Obj{}}, {"totals", "1.00"}} << EmployeeDebtList{};
    }
    // In the row of other types the list has five entries. Three are objects and stay as default
    // records although none of their members could be read; the text and the null are dropped. An
    // unreadable member therefore never removes its row.
    void debts() {
        QFETCH(QJsonObject, json);
        QFETCH(EmployeeDebtList, read);
        QCOMPARE(EmployeeDebtList::fromJson(json), read);
    }

    void operations_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<EmployeeDebtOperations>("read");
        // The amounts agree, 100.00 - 150.00 = -50.00, but both balances are taken from the
        // server's object and not worked out from the lines.
        QTest::newRow("full, with a kind of no catalogue kept as it came")
            << Obj{{"opening", "100.00"},
                   {"closing", "-50.00"},
                   {"items", Arr{Obj{{"date", "2026-05-02"},
                                     {"kind", "BONUS_OFFSET"},
                                     {"label", "Смена № 5"},
                                     {"restaurantName", "Абая"},
                                     {"amount", "-150.00"}}}}}
            << EmployeeDebtOperations{.opening = u"100.00"_s,
                                      .closing = u"-50.00"_s,
                                      .items = {{.date = QDate(2026, 5, 2),
                                                 .kind = u"BONUS_OFFSET"_s,
                                                 .label = u"Смена № 5"_s,
                                                 .restaurantName = u"Абая"_s,
                                                 .amount = u"-150.00"_s}}};
        // The digits are kept as they came, so 0 reads as "0" and -1500 as "-1500", with no
        // decimals added. The closing balance is absent here and stays at its default although an
        // opening and a line are known.
        QTest::newRow("amounts as numbers")
            << Obj{{"opening", 0}, {"items", Arr{Obj{{"amount", -1500}}}}}
            << EmployeeDebtOperations{.opening = u"0"_s, .items = {{.amount = u"-1500"_s}}};
        // Dates are taken in the ISO form as text, so both "31.05.2026" and the number 20260502
        // give an invalid date. Kind and label accept no numbers, unlike ids and amounts. The bare
        // 7 is no object and is left out, which leaves two default lines.
        QTest::newRow("missing and of other types")
            << Obj{{"closing", QJsonValue()},
                   {"items", Arr{Obj{{"date", "31.05.2026"}, {"kind", 3}, {"label", 5}, {"amount", Obj{}}},
                                 Obj{{"date", 20260502}}, 7}}}
            << EmployeeDebtOperations{.items = {{}, {}}};
    }
    void operations() {
        QFETCH(QJsonObject, json);
        QFETCH(EmployeeDebtOperations, read);
        QCOMPARE(EmployeeDebtOperations::fromJson(json), read);
    }

    // The shift number and the business date are typed values, while the amounts stay texts. The
    // expected records show this: 117 is an int, "2026-05-30" a QDate and "500.00" the server's
    // own digits.
    void surpluses_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<TillSurplusList>("read");
        QTest::newRow("full") << Obj{{"items", Arr{Obj{{"tillSessionId", "s1"},
                                                       {"number", 117},
                                                       {"businessDate", "2026-05-30"},
                                                       {"restaurantName", "Абая"},
                                                       {"cashierName", "Даулет"},
                                                       {"employeeId", "e1"},
                                                       {"surplus", "500.00"},
                                                       {"left", "400.00"},
                                                       {"cashierDebt", "1500.00"}}}}}
                              << TillSurplusList{.items = {{.tillSessionId = u"s1"_s,
                                                            .number = 117,
                                                            .businessDate = QDate(2026, 5, 30),
                                                            .restaurantName = u"Абая"_s,
                                                            .cashierName = u"Даулет"_s,
                                                            .employeeId = u"e1"_s,
                                                            .surplus = u"500.00"_s,
                                                            .left = u"400.00"_s,
                                                            .cashierDebt = u"1500.00"_s}}};
        // The ids 9 and 4 become their digits, 0.3 stays "0.3" without a binary tail, and 10 gains
        // no decimals. The surplus itself is not sent and is not derived from what is left.
        QTest::newRow("numbers where texts are usual")
            << Obj{{"items",
                    Arr{Obj{{"tillSessionId", 9}, {"employeeId", 4}, {"left", 0.3}, {"cashierDebt", 10}}}}}
            << TillSurplusList{.items = {{.tillSessionId = u"9"_s,
                                          .employeeId = u"4"_s,
                                          .left = u"0.3"_s,
                                          .cashierDebt = u"10"_s}}};
        // A shift number past int or with a fraction is none; no cashier, no employee, no debt.
        QTest::newRow("missing, out of range and of other types")
            << Obj{{"items", Arr{Obj{{"number", 3000000000.0},
                                     {"businessDate", "вчера"},
                                     {"restaurantName", 2},
                                     {"cashierName", QJsonValue()},
                                     {"employeeId", 1.5},
                                     {"surplus", false}},
                                 Obj{{"number", 1.5}, {"businessDate", 20260530}}}}}
            << TillSurplusList{.items = {{}, {}}};
        // A text in place of the list reads as no surpluses, the same as an empty answer.
        QTest::newRow("no list") << Obj{{"items", "none"}} << TillSurplusList{};
    }
    void surpluses() {
        QFETCH(QJsonObject, json);
        QFETCH(TillSurplusList, read);
        QCOMPARE(TillSurplusList::fromJson(json), read);
    }

    void employees_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<DebtEmployee>("read");
        QTest::addColumn<QString>("title");
        // The values of DebtEmployee stand in the order id, full name, name. Both names are kept
        // in the record, and title() prefers the full one.
        QTest::newRow("full name first")
            << Obj{{"id", "e1"}, {"fullName", "Даулет Смагулов"}, {"name", "Даулет"}}
            << DebtEmployee{u"e1"_s, u"Даулет Смагулов"_s, u"Даулет"_s} << u"Даулет Смагулов"_s;
        // The number 5 is accepted as an id and becomes "5", but the number 3 is no name. The full
        // name stays empty, so title() falls back to the short name.
        QTest::newRow("the name without a full one") << Obj{{"id", 5}, {"fullName", 3}, {"name", "Мадина"}}
                                                     << DebtEmployee{u"5"_s, {}, u"Мадина"_s} << u"Мадина"_s;
        // A boolean is no id, and with neither name present the title is empty; the id is not
        // shown in its place.
        QTest::newRow("nothing") << Obj{{"id", true}} << DebtEmployee{} << QString();
    }
    void employees() {
        QFETCH(QJsonObject, json);
        QFETCH(DebtEmployee, read);
        QFETCH(QString, title);
        // The object passes through two steps, StaffEmployee::fromJson and then DebtEmployee::of,
        // so the row covers both. The title is asked of the expected record, which equals the one
        // just read once this comparison has passed.
        QCOMPARE(DebtEmployee::of(StaffEmployee::fromJson(json)), read);
        QCOMPARE(read.title(), title);
    }

    // The transaction a recorded debt made: a text or a whole number's digits, else none.
    void recordedDebt_data() {
        // Presence has a column of its own because a missing id is an empty optional, which is not
        // the same as an id with an empty text.
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("transactionId");
        // The other members of the answer, here the employee, have no influence on the result.
        QTest::newRow("full") << Obj{{"transactionId", "t1"}, {"employeeId", "e1"}} << true << u"t1"_s;
        QTest::newRow("a whole number") << Obj{{"transactionId", 42}} << true << u"42"_s;
        QTest::newRow("missing") << Obj{{"id", "d1"}} << false << QString();
        // Only whole numbers can stand for an id. 1.5 is neither rounded nor written out, the same
        // rule as for the employee ids in the lists above.
        QTest::newRow("a fraction") << Obj{{"transactionId", 1.5}} << false << QString();
        // The id is not searched for inside a nested object, even when that object has an id of
        // its own.
        QTest::newRow("of another type") << Obj{{"transactionId", Obj{{"id", "t1"}}}} << false << QString();
        QTest::newRow("null") << Obj{{"transactionId", QJsonValue()}} << false << QString();
    }
    void recordedDebt() {
        QFETCH(QJsonObject, json);
        QFETCH(bool, present);
        QFETCH(QString, transactionId);
        const RecordedEmployeeDebt read = RecordedEmployeeDebt::fromJson(json);
        // Presence is compared first. QCOMPARE leaves the function on a mismatch, so the optional
        // is read below only when it holds a value.
        QCOMPARE(read.transactionId.has_value(), present);
        if (present)
            QCOMPARE(*read.transactionId, transactionId);
    }
};

TABRO_TEST(EmployeeDebtRecordsTest)
#include "employee_debt_records_test.moc"
