// The cash flow statement and its drill-down read from the server's objects:
// a full object, members missing or of another type (read as none), numbers out of range and
// unknown codes kept; the sections in the statement's order; the signed amount of an operation.
#include "state/finance/cashflow_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// addColumn and QFETCH in the drill table pass values through QVariant, which needs the type known
// to Qt. The macro specialises a Qt template, so it stands outside the anonymous namespace.
Q_DECLARE_METATYPE(CashflowDrill)

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;
using Sections = QList<std::pair<QString, Text>>;

// One statement line as the server sends it. The outflow is a JSON number while the other amounts
// are text, so one line checks both forms: 200 must come out as the text "200".
Obj line(const char* section, const char* code) {
    return Obj{{"section", section},  {"code", code},   {"name", "Выручка"},
               {"inflow", "1000.50"}, {"outflow", 200}, {"net", "800.50"}};
}
} // namespace

// The slots named with _data fill the rows for the slot of the same name without that ending; Qt
// Test pairs them by name, so the two must be renamed together.
class CashflowRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullReport() {
        // The object mixes the cases on purpose: an amount as a number, a null balance, sections
        // out of order with two unknown names, and a line whose section is unknown.
        const CashflowReport r = CashflowReport::fromJson(Obj{
            {"openingBalance", "4000000.00"},
            {"inflow", 12.5},
            {"outflow", "79600000.00"},
            {"closingBalance", QJsonValue()},
            {"sections",
             Obj{{"ZETA", "1.00"}, {"TRANSFER", "0.00"}, {"OPERATING", "3000.00"}, {"ALPHA", QJsonValue()}}},
            {"formula", "Остаток + приток − отток"},
            {"lines", Arr{line("OPERATING", "REVENUE"), line("NEW_SECTION", "X")}},
            {"periods", Arr{Obj{{"period", "2026-03"},
                                {"openingBalance", "1.00"},
                                {"inflow", "2.00"},
                                {"outflow", "3.00"},
                                {"closingBalance", "0.00"},
                                {"lines", Arr{Obj{{"section", "OPERATING"},
                                                  {"code", "RENT"},
                                                  {"name", "Аренда"},
                                                  {"net", "-3.00"}}}}}}}});
        // Amounts stay text, so the two decimals survive; a trip through a double would lose the
        // ".00".
        QCOMPARE(r.openingBalance, Text(u"4000000.00"_s));
        // A JSON number is turned into text as it stands, without padding: 12.5 gives "12.5", not
        // "12.50".
        QCOMPARE(r.inflow, Text(u"12.5"_s));
        // A null is no value, which differs from a balance of "0.00".
        QCOMPARE(r.closingBalance, std::nullopt);
        // The known sections in the statement's order, then the others as the answer holds them.
        QCOMPARE(r.sections, (Sections{{u"OPERATING"_s, u"3000.00"_s},
                                       {u"TRANSFER"_s, u"0.00"_s},
                                       {u"ALPHA"_s, std::nullopt},
                                       {u"ZETA"_s, u"1.00"_s}}));
        QCOMPARE(r.formula, u"Остаток + приток − отток"_s);
        // Both lines are kept, also the one whose section the statement does not know.
        QCOMPARE(r.lines.size(), 2);
        // The whole record is compared at once, with the numeric outflow 200 expected as text.
        QCOMPARE(r.lines[0], (CashflowLine{.section = u"OPERATING"_s,
                                           .code = u"REVENUE"_s,
                                           .name = u"Выручка"_s,
                                           .inflow = u"1000.50"_s,
                                           .outflow = u"200"_s,
                                           .net = u"800.50"_s}));
        QCOMPARE(r.lines[1].section, u"NEW_SECTION"_s);
        QCOMPARE(r.periods.size(), 1);
        QCOMPARE(r.periods[0].period, u"2026-03"_s);
        QCOMPARE(r.periods[0].closingBalance, Text(u"0.00"_s));
        // The period's line in the answer has no inflow or outflow, so the expected line leaves
        // both at their defaults.
        QCOMPARE(
            r.periods[0].lines,
            (QList<CashflowLine>{
                {.section = u"OPERATING"_s, .code = u"RENT"_s, .name = u"Аренда"_s, .net = u"-3.00"_s}}));
    }

    // Members of a wrong type must read like missing ones and must not stop the rest of the report
    // from being read.
    void oddReport() {
        const CashflowReport r = CashflowReport::fromJson(
            Obj{{"openingBalance", true},
                {"sections", Arr{"OPERATING"}},
                {"formula", 5},
                {"lines", "x"},
                {"periods", Arr{Obj{{"period", 202603}, {"inflow", Obj{}}, {"lines", Obj{}}}}}});
        QCOMPARE(r.openingBalance, std::nullopt);
        QVERIFY(r.sections.isEmpty());
        QVERIFY(r.formula.isEmpty());
        QVERIFY(r.lines.isEmpty());
        // The object in the array still makes one period, with its members at their defaults. The
        // numeric period 202603 is not turned into text, unlike a transaction id in the
        // drill-down.
        QCOMPARE(r.periods, (QList<CashflowPeriod>{{}}));
        // An empty object gives the same record as the default constructor.
        QVERIFY(CashflowReport::fromJson(Obj{}) == CashflowReport{});
    }

    void drill_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<CashflowDrill>("expected");
        // One item beside a count of 950 shows that the count is read from the answer and not
        // taken from the length of the list.
        QTest::newRow("full") << Obj{{"items", Arr{Obj{{"transactionId", "t1"},
                                                       {"type", "EXPENSE"},
                                                       {"documentRef", "Счёт 5"},
                                                       {"comment", "Ремонт"},
                                                       {"businessDate", "2026-03-04"},
                                                       {"occurredAt", "2026-03-04T10:00:00+05:00"},
                                                       {"inflow", "0.00"},
                                                       {"outflow", "1500.00"}}}},
                                     {"inflow", "0.00"},
                                     {"outflow", "1500.00"},
                                     {"total", "-1500.00"},
                                     {"truncated", true},
                                     {"count", 950}}
                              << CashflowDrill{.items = {{.transactionId = u"t1"_s,
                                                          .type = u"EXPENSE"_s,
                                                          .documentRef = u"Счёт 5"_s,
                                                          .comment = u"Ремонт"_s,
                                                          .businessDate = u"2026-03-04"_s,
                                                          .occurredAt = u"2026-03-04T10:00:00+05:00"_s,
                                                          .inflow = u"0.00"_s,
                                                          .outflow = u"1500.00"_s}},
                                               .inflow = u"0.00"_s,
                                               .outflow = u"1500.00"_s,
                                               .total = u"-1500.00"_s,
                                               .truncated = true,
                                               .count = 950};
        QTest::newRow("members missing") << Obj{} << CashflowDrill{};
        // The number 42 becomes the id "42", but the numeric reference 7 and the numeric date are
        // dropped. The text "true" does not set truncated, and the text "12" is no count.
        QTest::newRow("another type; an id by its digits, an unknown type kept")
            << Obj{{"items", Arr{Obj{{"transactionId", 42},
                                     {"type", "NEW_TYPE"},
                                     {"documentRef", 7},
                                     {"businessDate", 20260304},
                                     {"inflow", Arr{}}}}},
                   {"total", true},
                   {"truncated", "true"},
                   {"count", "12"}}
            << CashflowDrill{.items = {{.transactionId = u"42"_s, .type = u"NEW_TYPE"_s}}};
        // 5e12 does not fit an int, so the count stops at the upper bound of 1,000,000,000 instead
        // of wrapping round.
        QTest::newRow("count above the range")
            << Obj{{"count", 5e12}} << CashflowDrill{.count = 1'000'000'000};
        // A negative count falls back to the default. The fractional id 1.5 is dropped, yet its
        // item stays in the list as an empty one.
        QTest::newRow("count below zero or with a fraction")
            << Obj{{"count", -3}, {"items", Arr{Obj{{"transactionId", 1.5}}}}}
            << CashflowDrill{.items = {{}}};
        // 2.5 is neither rounded nor cut to 2; the count falls back to its default.
        QTest::newRow("a fractional count") << Obj{{"count", 2.5}} << CashflowDrill{};
    }
    void drill() {
        QFETCH(Obj, json);
        QFETCH(CashflowDrill, expected);
        const CashflowDrill got = CashflowDrill::fromJson(json);
        // The count, the flag and the items are compared one by one first, so a failure names the
        // part that differs. The last check on the whole record then covers the three amounts as
        // well.
        QCOMPARE(got.count, expected.count);
        QCOMPARE(got.truncated, expected.truncated);
        QCOMPARE(got.items, expected.items);
        QVERIFY(got == expected);
    }

    // A non-zero inflow is the amount; otherwise the amount is the outflow with a minus in front.
    void signedAmount_data() {
        QTest::addColumn<Text>("inflow");
        QTest::addColumn<Text>("outflow");
        QTest::addColumn<QString>("amount");
        QTest::newRow("inflow") << Text(u"250.50"_s) << Text(u"0.00"_s) << u"250.50"_s;
        // "0.00" counts as zero although the text is not empty, so the outflow "1500.00" is used
        // and gives "-1500.00".
        QTest::newRow("zero inflow: the outflow, negative")
            << Text(u"0.00"_s) << Text(u"1500.00"_s) << u"-1500.00"_s;
        QTest::newRow("no inflow") << Text() << Text(u"20.00"_s) << u"-20.00"_s;
        // An outflow that already has its minus gets no second one.
        QTest::newRow("an outflow already negative") << Text() << Text(u"-20.00"_s) << u"-20.00"_s;
        // With both missing the outflow stands in as "0", and the minus is still put in front,
        // hence "-0".
        QTest::newRow("neither") << Text() << Text() << u"-0"_s;
        // As a double "12.5e1" would be 125, but the exponent form is not accepted as an amount,
        // so the outflow "3.00" decides.
        QTest::newRow("an unreadable inflow counts as zero")
            << Text(u"12.5e1"_s) << Text(u"3.00"_s) << u"-3.00"_s;
    }
    void signedAmount() {
        QFETCH(Text, inflow);
        QFETCH(Text, outflow);
        QFETCH(QString, amount);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((CashflowOperation{.inflow = inflow, .outflow = outflow}.signedAmount()), amount);
    }
};

TABRO_TEST(CashflowRecordsTest)
#include "cashflow_records_test.moc"
