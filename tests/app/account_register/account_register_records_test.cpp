// An account's register read from the server's answer: the full answer, members missing or of
// another type (read as none), amounts that are no amounts, counts out of range, codes kept.
#include "state/finance/account_register_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// Feeds hand-built JSON objects to the fromJson readers of a register line and of a whole
// register, and compares each result with an expected record. Two table-driven tests do this,
// taking their rows from the matching _data slots. Both tables share kFull and kFullLine, the same
// entry once as JSON and once as a record, so a change to one needs the same change to the other.
// The metatype declarations let the two record types travel through test columns and QFETCH.
Q_DECLARE_METATYPE(AccountRegisterLine)
Q_DECLARE_METATYPE(AccountRegister)

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;

// Two values are JSON numbers, the entry's number 17 and the counterparty's entityId 42, and the
// record must hold them as the texts "17" and "42". The category has no entityType and the change
// has no "before", so the full entry also covers partly filled nested objects.
const Obj kFull{
    {"entryId", "re-1"},
    {"transactionId", "ft-1"},
    {"kind", "SHIFT"},
    {"shiftKind", "CASH_OUT"},
    {"cashOperationType", "Инкассация"},
    {"number", 17},
    {"status", "REVERSED"},
    {"amount", "-1500.00"},
    {"balanceAfter", "8500.00"},
    {"occurredAt", "2026-03-04"},
    {"postedAt", "2026-03-05T04:10:00Z"},
    {"postedByName", "Иванова Анна"},
    {"comment", "за воду"},
    {"category", Obj{{"entityId", "c1"}, {"name", "Коммунальные"}}},
    {"counterAccount", Obj{{"entityType", "FINANCIAL_ACCOUNT"}, {"entityId", "fa-safe"}, {"name", "Сейф"}}},
    {"counterparty", Obj{{"entityType", "SUPPLIER"}, {"entityId", 42}, {"name", "Алма Фуд"}}},
    {"source", Obj{{"entityType", "TILL_SESSION"}, {"entityId", "ts-9"}, {"name", "Смена 9"}}},
    {"changed", Obj{{"byName", "Петров"}, {"at", "2026-03-06T10:00:00Z"}, {"after", "Коммунальные"}}},
    {"reversible", true},
    {"classifiable", true}};

// Designated initialisers must follow the order in which the members are declared, and a member
// not named here keeps its default.
const AccountRegisterLine kFullLine{
    .entryId = u"re-1"_s,
    .transactionId = u"ft-1"_s,
    .kind = u"SHIFT"_s,
    .shiftKind = u"CASH_OUT"_s,
    .cashOperationType = u"Инкассация"_s,
    .number = u"17"_s,
    .status = u"REVERSED"_s,
    .amount = u"-1500.00"_s,
    .balanceAfter = u"8500.00"_s,
    .occurredAt = u"2026-03-04"_s,
    .postedAt = u"2026-03-05T04:10:00Z"_s,
    .postedByName = u"Иванова Анна"_s,
    .comment = u"за воду"_s,
    .category = RegisterRef{.entityId = u"c1"_s, .name = u"Коммунальные"_s},
    .counterAccount =
        RegisterRef{.entityType = u"FINANCIAL_ACCOUNT"_s, .entityId = u"fa-safe"_s, .name = u"Сейф"_s},
    .counterparty = RegisterRef{.entityType = u"SUPPLIER"_s, .entityId = u"42"_s, .name = u"Алма Фуд"_s},
    .source = RegisterRef{.entityType = u"TILL_SESSION"_s, .entityId = u"ts-9"_s, .name = u"Смена 9"_s},
    .changed =
        RegisterChange{.byName = u"Петров"_s, .at = u"2026-03-06T10:00:00Z"_s, .after = u"Коммунальные"_s},
    .reversible = true,
    .classifiable = true};
} // namespace

class AccountRegisterRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QFETCH finds a column by name and type, so the names and types given here must match those
    // in line().
    void line_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<AccountRegisterLine>("expected");
        QTest::newRow("full") << kFull << kFullLine;
        QTest::newRow("missing") << Obj{} << AccountRegisterLine{};
        // A value of the wrong type is dropped, not converted: the text "true" and the number 1
        // are no booleans, and the numbers for kind, cashOperationType, occurredAt and comment do
        // not become text. One bad member does not make the reader refuse the entry.
        QTest::newRow("wrong types") << Obj{{"entryId", true},        {"kind", 3},
                                            {"cashOperationType", 5}, {"number", Arr{}},
                                            {"amount", Obj{}},        {"balanceAfter", false},
                                            {"occurredAt", 20260304}, {"comment", 7},
                                            {"category", "c1"},       {"counterparty", Arr{}},
                                            {"changed", "вчера"},     {"reversible", "true"},
                                            {"classifiable", 1}}
                                     << AccountRegisterLine{};
        // A default QJsonValue is JSON null, which has to read the same as a member that is
        // absent.
        QTest::newRow("null members") << Obj{{"cashOperationType", QJsonValue()},
                                             {"comment", QJsonValue()},
                                             {"source", QJsonValue()},
                                             {"number", QJsonValue()}}
                                      << AccountRegisterLine{};
        // A space or comma as in "1 500,00", or a second point as in "1.2.3", makes the text no
        // amount, and it is dropped whole instead of being read up to the odd character.
        QTest::newRow("amounts that are no amounts")
            << Obj{{"amount", "1 500,00"}, {"balanceAfter", "1.2.3"}} << AccountRegisterLine{};
        // Amounts may also come as JSON numbers. They take the digits they have, so -1500.5
        // becomes "-1500.5" with no zero added, while the text "-1500.00" in the full entry keeps
        // its zeros.
        QTest::newRow("amounts by their digits")
            << Obj{{"amount", -1500.5}, {"balanceAfter", 0}}
            << AccountRegisterLine{.amount = u"-1500.5"_s, .balanceAfter = u"0"_s};
        QTest::newRow("unknown codes kept")
            << Obj{{"kind", "CRYPTO"}, {"status", "HELD"}, {"source", Obj{{"entityType", "ROBOT"}}}}
            << AccountRegisterLine{
                   .kind = u"CRYPTO"_s, .status = u"HELD"_s, .source = RegisterRef{.entityType = u"ROBOT"_s}};
        // Any object gives a reference, even when neither member can be read; compare the row
        // above where the category is the text "c1" and gives none.
        QTest::newRow("a reference of odd members is still there")
            << Obj{{"category", Obj{{"entityId", Arr{}}, {"name", 1}}}}
            << AccountRegisterLine{.category = RegisterRef{}};
    }
    void line() {
        QFETCH(Obj, json);
        QFETCH(AccountRegisterLine, expected);
        QCOMPARE(AccountRegisterLine::fromJson(json), expected);
    }

    // The full entry is outgoing by the minus of "-1500.00" and reversed by its status; "10" with
    // POSTED is neither.
    void whatALineTells() {
        QVERIFY(kFullLine.reversed());
        QVERIFY(kFullLine.outgoing());
        const AccountRegisterLine posted{.status = u"POSTED"_s, .amount = u"10"_s};
        QVERIFY(!posted.reversed());
        QVERIFY(!posted.outgoing());
        QVERIFY(!AccountRegisterLine{}.outgoing());
    }

    void answer_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<AccountRegister>("expected");
        // The 7 in the lines is no object and is skipped without leaving an empty line, so one
        // line remains. The count stays 3 because it is read from its own member and not taken
        // from the lines.
        QTest::newRow("full") << Obj{{"from", "2026-03-01"},  {"to", "2026-03-31"},
                                     {"opening", "10000.00"}, {"totalIn", "0.00"},
                                     {"totalOut", "1500.00"}, {"change", "-1500.00"},
                                     {"closing", "8500.00"},  {"count", 3},
                                     {"lines", Arr{kFull, 7}}}
                              << AccountRegister{.from = u"2026-03-01"_s,
                                                 .to = u"2026-03-31"_s,
                                                 .opening = u"10000.00"_s,
                                                 .totalIn = u"0.00"_s,
                                                 .totalOut = u"1500.00"_s,
                                                 .change = u"-1500.00"_s,
                                                 .closing = u"8500.00"_s,
                                                 .count = 3,
                                                 .lines = {kFullLine}};
        QTest::newRow("missing") << Obj{} << AccountRegister{};
        QTest::newRow("wrong types") << Obj{{"from", 1}, {"opening", true}, {"count", "3"}, {"lines", Obj{}}}
                                     << AccountRegister{};
        // 1e12 is above 2147483647, the largest 32-bit int. It reads as the default count, neither
        // clamped nor wrapped round.
        QTest::newRow("counts out of range") << Obj{{"count", 1e12}} << AccountRegister{};
        QTest::newRow("a negative count") << Obj{{"count", -1}} << AccountRegister{};
        // 2.5 is not rounded to 2 or 3; only a whole number counts.
        QTest::newRow("a count with a fraction") << Obj{{"count", 2.5}} << AccountRegister{};
    }
    void answer() {
        QFETCH(Obj, json);
        QFETCH(AccountRegister, expected);
        QCOMPARE(AccountRegister::fromJson(json), expected);
    }

    void aLineById() {
        const AccountRegister answer = AccountRegister::fromJson(
            Obj{{"lines", Arr{Obj{{"entryId", "a"}, {"comment", "первая"}}, Obj{{"entryId", "b"}}}}});
        // The lookup's result and the comment are both optional: value_or unwraps the first, and
        // the comparison is made with the second.
        QCOMPARE(answer.line(u"a"_s).value_or(AccountRegisterLine()).comment, std::optional(u"первая"_s));
        // Line "b" has nothing but its id and is still found; an id that no line has gives none.
        QVERIFY(answer.line(u"b"_s));
        QVERIFY(!answer.line(u"c"_s));
    }
};

// The class carries Q_OBJECT inside a .cpp, so moc's output has to be included below, after the
// definition.
TABRO_TEST(AccountRegisterRecordsTest)
#include "account_register_records_test.moc"
