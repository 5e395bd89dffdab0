// The cash order the server assembles, read from its object: every member, and how missing
// members, members of another type, numbers and unknown codes read.
#include "state/finance/cash_order_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
} // namespace

// Registers CashOrder with Qt's meta-type system, through which QTest carries a column's value
// from addColumn to QFETCH. The macro specialises a Qt template, so it stands at global scope,
// outside the anonymous namespace, and ahead of the first use as a column type.
Q_DECLARE_METATYPE(CashOrder)

class CashOrderRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest finds this slot by its name and runs it before reads(), which then runs once per row.
    // The expected orders use designated initialisers, so a member that a row doesn't name must
    // come out of fromJson with its default value.
    void reads_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<CashOrder>("order");
        // Every value in this row is different, so two keys swapped in fromJson would show. The
        // amount is text and must stay as sent: "12500.50" keeps its last zero.
        QTest::newRow("full") << Obj{{"form", "KO1"},
                                     {"number", "101"},
                                     {"organization", "ТОО «Овелка»"},
                                     {"taxId", "123456789012"},
                                     {"restaurantName", "Абая"},
                                     {"day", "2026-12-19"},
                                     {"person", "Ким Дмитрий"},
                                     {"basis", "Размен"},
                                     {"corresponding", "1010, Сейф"},
                                     {"amount", "12500.50"},
                                     {"amountInWords", "Двенадцать тысяч"},
                                     {"categoryChange", Obj{{"beforeName", "Хоз"}, {"afterName", "Такси"}}},
                                     {"status", "REVERSED"},
                                     {"approvedByName", "Сарсенова А."},
                                     {"cashierName", "Ким Д."}}
                              << CashOrder{.form = u"KO1"_s,
                                           .number = u"101"_s,
                                           .organization = u"ТОО «Овелка»"_s,
                                           .taxId = u"123456789012"_s,
                                           .restaurantName = u"Абая"_s,
                                           .day = u"2026-12-19"_s,
                                           .person = u"Ким Дмитрий"_s,
                                           .basis = u"Размен"_s,
                                           .corresponding = u"1010, Сейф"_s,
                                           .amount = u"12500.50"_s,
                                           .amountInWords = u"Двенадцать тысяч"_s,
                                           .categoryChange = CashCategoryChange{.beforeName = u"Хоз"_s,
                                                                                .afterName = u"Такси"_s},
                                           .status = u"REVERSED"_s,
                                           .approvedByName = u"Сарсенова А."_s,
                                           .cashierName = u"Ким Д."_s};
        // No member is required: an empty object reads without an error and equals a default
        // order.
        QTest::newRow("missing") << Obj{} << CashOrder{};
        // A change map without names is still a change: both read as no category.
        QTest::newRow("null and empty")
            << Obj{{"taxId", QJsonValue::Null}, {"categoryChange", Obj{}}, {"number", QJsonValue::Null}}
            << CashOrder{.categoryChange = CashCategoryChange{}};
        // A value of the wrong type reads as if its key were absent. Numbers are taken per member:
        // form and day drop 1 and 20261219 here, while the next row accepts numbers for number,
        // amount and taxId.
        QTest::newRow("another type") << Obj{{"form", 1},
                                             {"organization", true},
                                             {"taxId", QJsonArray{"1"}},
                                             {"day", 20261219},
                                             {"categoryChange", "Хоз"},
                                             {"status", false},
                                             {"cashierName", Obj{}}}
                                      << CashOrder{};
        // A number keeps its digits: an order number, an amount without an exponent.
        QTest::newRow("numbers") << Obj{{"number", 101}, {"amount", 1e21}, {"taxId", qint64(123456789012)}}
                                 << CashOrder{.number = u"101"_s,
                                              .taxId = u"123456789012"_s,
                                              .amount = u"1000000000000000000000"_s};
        // Codes are not checked on reading: KO9 and HELD pass through as text. Choosing a layout
        // for such a form is left to the page that prints it.
        QTest::newRow("unknown form") << Obj{{"form", "KO9"}, {"status", "HELD"}}
                                      << CashOrder{.form = u"KO9"_s, .status = u"HELD"_s};
    }
    // The whole record is compared by its operator==, so a new member is covered only once that
    // operator compares it and a row sets it.
    void reads() {
        // QFETCH looks the column up by the variable's name, so json and order must match the
        // names and types given to addColumn.
        QFETCH(Obj, json);
        QFETCH(CashOrder, order);
        QCOMPARE(CashOrder::fromJson(json), order);
    }
};

// The .moc include that follows is needed because a Q_OBJECT class defined in a .cpp gets its
// meta-object code from there; without it the test does not link.
TABRO_TEST(CashOrderRecordTest)
#include "cash_order_record_test.moc"
