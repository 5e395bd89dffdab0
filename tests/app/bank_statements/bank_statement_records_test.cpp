// The bank statement record read from the server's object: a full statement with its lines,
// hints and register entries; members missing or of another type read as none; counts out of
// range kept within int; unknown statuses, codes and kinds kept as they came; and the bodies the
// line actions send.
#include "state/common/money.h"
#include "state/finance/bank_statement_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

// Drives the record readers and the action makers with tables of rows and no window or server. For
// the records, a row pairs a JSON object with the whole record expected; the test slot passes the
// JSON through `fromJson` and compares the two in one step. The actions run the other way: a
// static maker builds a `StatementLineAction`, and its name and JSON body are checked. The
// metatype declarations let a row carry these records, because `addColumn` and `QFETCH` store
// values through Qt's type system.
Q_DECLARE_METATYPE(BankStatement)
Q_DECLARE_METATYPE(StatementLine)
Q_DECLARE_METATYPE(StatementLineAction)

namespace {
// Gives an expected record a way to say outright that a member holds nothing, as with
// `bankOpening`, whose JSON value is null.
const std::optional<QString> none = std::nullopt;

// Builds a filled optional from a literal, decoded as UTF-8 so Cyrillic text survives. An empty
// literal would still give a filled optional holding an empty string, which is not equal to
// `none`.
std::optional<QString> t(const char* text) {
    return QString::fromUtf8(text);
}
} // namespace

// Qt Test pairs slots by name: `line_data` fills the table, then `line` runs once for each row.
// Renaming one of a pair without the other breaks that link.
class BankStatementRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void statement_data() {
        // The column names here must match the variable names given to `QFETCH` in `statement`,
        // since the lookup is by that text.
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<BankStatement>("expected");

        // Sums come in mixed forms on purpose: `bankClosing` is a string, `registerClosing` a
        // number and `bankOpening` a null. The two lists each hold one object and one entry of
        // another type.
        const QJsonObject full{
            {"id", "st1"},
            {"from", "2024-03-01"},
            {"to", "2024-03-31"},
            {"lines", 40},
            {"open", 3},
            {"formatName", "1С"},
            {"fileName", "march.txt"},
            {"createdByName", "Аружан"},
            {"createdAt", "2024-04-01T09:00:00Z"},
            {"accountName", "Расчётный счёт"},
            {"bankOpening", QJsonValue()},
            {"bankClosing", "1500.00"},
            {"registerOpening", "0.00"},
            {"registerClosing", 1200.5},
            {"difference", "299.50"},
            {"openSum", "-10.00"},
            {"items", QJsonArray{QJsonObject{{"id", "l1"}}, "not a line"}},
            {"registerOnly",
             QJsonArray{QJsonObject{{"transactionId", "t5"}, {"day", "2024-03-02"}, {"amount", "-5.00"}},
                        7}}};
        // A string sum keeps its text, so "1500.00" keeps both zeros, while the number 1200.5
        // becomes "1200.5" with none added. The lists treat a stray entry differently: `items`
        // goes from two entries to two, but `registerOnly` goes from two to one because the 7 is
        // dropped.
        QTest::newRow("full") << full
                              << BankStatement{.id = u"st1"_s,
                                               .from = t("2024-03-01"),
                                               .to = t("2024-03-31"),
                                               .lines = 40,
                                               .open = 3,
                                               .formatName = u"1С"_s,
                                               .fileName = u"march.txt"_s,
                                               .createdByName = u"Аружан"_s,
                                               .createdAt = t("2024-04-01T09:00:00Z"),
                                               .accountName = u"Расчётный счёт"_s,
                                               .bankOpening = none,
                                               .bankClosing = t("1500.00"),
                                               .registerOpening = t("0.00"),
                                               .registerClosing = t("1200.5"),
                                               .difference = t("299.50"),
                                               .openSum = t("-10.00"),
                                               // A list entry that is no map reads as an empty line.
                                               .items = {StatementLine{.id = u"l1"_s}, StatementLine{}},
                                               .registerOnly = {StatementEntry{.transactionId = u"t5"_s,
                                                                               .day = t("2024-03-02"),
                                                                               .amount = t("-5.00")}}};
        // An object with no members must equal a default-built record, which ties the reader's
        // fallbacks to the initial values of the struct.
        QTest::newRow("empty") << QJsonObject{} << BankStatement{};
        // The expected record names `open` alone, so the other members must stay at their
        // defaults. The string "40" is not parsed into a count, whereas 2.5 is a number and loses
        // its fraction to become 2. A date given as the number 20240301 is not turned into text.
        QTest::newRow("wrong types") << QJsonObject{{"id", true},
                                                    {"from", 20240301},
                                                    {"lines", "40"},
                                                    {"open", 2.5},
                                                    {"fileName", QJsonArray{}},
                                                    {"createdAt", 1},
                                                    {"bankClosing", QJsonObject{}},
                                                    {"items", "many"},
                                                    {"registerOnly", QJsonObject{}}}
                                     << BankStatement{.open = 2};
        // 1e12 lies far beyond the int limit of 2147483647, and converting such a double straight
        // to int is undefined in C++. The reader has to clamp first, to the largest int for 1e12
        // and the smallest for -1e12.
        QTest::newRow("counts out of range") << QJsonObject{{"lines", 1e12}, {"open", -1e12}}
                                             << BankStatement{.lines = std::numeric_limits<int>::max(),
                                                              .open = std::numeric_limits<int>::min()};
        // An id may arrive as a number and is then kept as its digits, 42 as "42"; the boolean id
        // in the wrong types row is not converted.
        QTest::newRow("number id") << QJsonObject{{"id", 42}} << BankStatement{.id = u"42"_s};
    }
    void statement() {
        QFETCH(QJsonObject, json);
        QFETCH(BankStatement, expected);
        // Comparing whole records also catches a value that landed in the wrong member, since the
        // members a row leaves out are expected at their defaults.
        QCOMPARE(BankStatement::fromJson(json), expected);
    }

    void line_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<StatementLine>("expected");

        // `lineNo` is sent as a number here though the record holds it as text. The two nulls, in
        // `ignoreReason` and the transaction's `comment`, have no counterpart in the expected
        // record and so must read as defaults.
        const QJsonObject full{
            {"id", "l1"},
            {"lineNo", 7},
            {"day", "2024-03-05"},
            {"amount", "-1450.50"},
            {"counterparty", "ТОО Ромашка"},
            {"counterpartyTaxId", "123456789012"},
            {"purpose", "Аренда за март"},
            {"status", "MATCHED"},
            {"matchedBy", "AUTO"},
            {"transaction", QJsonObject{{"transactionId", "t3"},
                                        {"day", "2024-03-05"},
                                        {"side", "Аренда"},
                                        {"comment", QJsonValue()}}},
            {"ignoreReason", QJsonValue()},
            {"hints",
             QJsonArray{QJsonObject{
                            {"kind", "SETTLEMENT"}, {"id", "acq"}, {"name", "Эквайринг"}, {"amount", "5.00"}},
                        "not a hint",
                        QJsonObject{{"kind", "ROCKET"}, {"id", 9}, {"name", "x"}, {"day", "2024-03-04"}}}}};
        // Three hint entries go in and two come out: the plain string between them is skipped
        // without ending the loop, so the hint after it is still read. The order of the remaining
        // hints is kept.
        QTest::newRow("full")
            << full
            << StatementLine{
                   .id = u"l1"_s,
                   .lineNo = u"7"_s,
                   .day = t("2024-03-05"),
                   .amount = t("-1450.50"),
                   .counterparty = t("ТОО Ромашка"),
                   .counterpartyTaxId = t("123456789012"),
                   .purpose = t("Аренда за март"),
                   .status = u"MATCHED"_s,
                   .matchedBy = t("AUTO"),
                   .transaction =
                       StatementEntry{.transactionId = u"t3"_s, .day = t("2024-03-05"), .side = t("Аренда")},
                   .hints = {StatementHint{.kind = u"SETTLEMENT"_s,
                                           .id = u"acq"_s,
                                           .name = u"Эквайринг"_s,
                                           .amount = t("5.00")},
                             // An unknown kind is kept; a number id reads by its digits.
                             StatementHint{
                                 .kind = u"ROCKET"_s, .id = u"9"_s, .name = u"x"_s, .day = t("2024-03-04")}}};
        QTest::newRow("empty") << QJsonObject{} << StatementLine{};
        // Conversion from numbers depends on the member: `status` 1 and `matchedBy` 2 stay at
        // their defaults and do not become "1" and "2". A single object under `hints` is not taken
        // as a list of one, and a bare string under `transaction` gives no entry.
        QTest::newRow("wrong types") << QJsonObject{{"id", QJsonArray{}},
                                                    {"lineNo", false},
                                                    {"day", 5},
                                                    {"amount", true},
                                                    {"counterparty", QJsonObject{}},
                                                    {"status", 1},
                                                    {"matchedBy", 2},
                                                    {"transaction", "t3"},
                                                    {"hints", QJsonObject{{"kind", "TRANSACTION"}}}}
                                     << StatementLine{};
        // A whole-number amount becomes "312840" with no decimals appended. "12a" shows why the
        // line number is text: an int could not hold it.
        QTest::newRow("number amount, unknown status")
            << QJsonObject{{"amount", 312840}, {"status", "DISPUTED"}, {"lineNo", "12a"}}
            << StatementLine{.lineNo = u"12a"_s, .amount = t("312840"), .status = u"DISPUTED"_s};
    }
    void line() {
        QFETCH(QJsonObject, json);
        QFETCH(StatementLine, expected);
        // The transaction and the hints are part of this comparison, so a mistake in a nested
        // record fails the row as well.
        QCOMPARE(StatementLine::fromJson(json), expected);
    }

    // Settling is offered for money that came in only: zero and an amount that is none are not.
    void incoming_data() {
        // The column holds a `QJsonValue` and not a string, so one table can cover text, a number
        // and a member that is absent.
        QTest::addColumn<QJsonValue>("amount");
        QTest::addColumn<bool>("incoming");
        // One hundredth is enough to count as incoming, so the amount must not be rounded to whole
        // units before its sign is tested.
        QTest::newRow("above zero") << QJsonValue("0.01") << true;
        QTest::newRow("number") << QJsonValue(10) << true;
        QTest::newRow("zero") << QJsonValue("0.00") << false;
        QTest::newRow("below zero") << QJsonValue("-5.00") << false;
        // Text that is no number must give false, the same answer as zero, and not an error.
        QTest::newRow("no amount") << QJsonValue("abc") << false;
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << false;
    }
    void incoming() {
        QFETCH(QJsonValue, amount);
        QFETCH(bool, incoming);
        // The status is the same for all rows, so the amount is what decides the result.
        QJsonObject json{{"status", "OPEN"}};
        // An undefined value marks the absent row. Skipping the insert leaves an object with
        // `status` alone, which is the case that row is about.
        if (!amount.isUndefined())
            json.insert(u"amount"_s, amount);
        QCOMPARE(StatementLine::fromJson(json).incoming(), incoming);
    }

    void action_data() {
        QTest::addColumn<StatementLineAction>("made");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QJsonObject>("body");
        // One day serves both ends of the settle period below, so both must come out as
        // "2024-03-05".
        const QDate day(2024, 3, 5);
        QTest::newRow("match") << StatementLineAction::match(u"t1"_s) << u"match"_s
                               << QJsonObject{{"transactionId", "t1"}};
        // The first argument selects the key of the body: CATEGORY gives `categoryId` and SUPPLIER
        // gives `supplierId`, while the action name stays "post".
        QTest::newRow("post to a category") << StatementLineAction::post(u"CATEGORY"_s, u"c1"_s) << u"post"_s
                                            << QJsonObject{{"categoryId", "c1"}};
        QTest::newRow("post to a supplier") << StatementLineAction::post(u"SUPPLIER"_s, u"s1"_s) << u"post"_s
                                            << QJsonObject{{"supplierId", "s1"}};
        // An account's kind, here PETTY, goes out under `counterAccountId`; the kind itself is not
        // sent.
        QTest::newRow("post to an account") << StatementLineAction::post(u"PETTY"_s, u"a1"_s) << u"post"_s
                                            << QJsonObject{{"counterAccountId", "a1"}};
        // The typed commission "1 250,5" has a grouping space and a decimal comma; it is sent as
        // "1250.50", with a point and two decimals.
        QTest::newRow("settle, all given")
            << StatementLineAction::settle(u"acq"_s, Money::tryInput(u"1 250,5"_s), day) << u"settle"_s
            << QJsonObject{{"clearingAccountId", "acq"},
                           {"commission", "1250.50"},
                           {"periodFrom", "2024-03-05"},
                           {"periodTo", "2024-03-05"}};
        // A commission of zero leaves the key out altogether, and a missing day leaves out both
        // period keys.
        QTest::newRow("settle, commission zero, no day")
            << StatementLineAction::settle(u"acq"_s, Money::tryInput(u"0"_s), std::nullopt) << u"settle"_s
            << QJsonObject{{"clearingAccountId", "acq"}};
        // The body equals the one for a zero commission, so the server sees no difference between
        // zero and nothing typed.
        QTest::newRow("settle, no commission")
            << StatementLineAction::settle(u"acq"_s, std::nullopt, std::nullopt) << u"settle"_s
            << QJsonObject{{"clearingAccountId", "acq"}};
        QTest::newRow("ignore") << StatementLineAction::ignore(u"дубль"_s) << u"ignore"_s
                                << QJsonObject{{"reason", "дубль"}};
        QTest::newRow("reopen") << StatementLineAction::reopen() << u"reopen"_s << QJsonObject{};
    }
    void action() {
        QFETCH(StatementLineAction, made);
        QFETCH(QString, action);
        QFETCH(QJsonObject, body);
        QCOMPARE(made.action, action);
        // Object comparison ignores the order of keys but fails on an extra one, so a member that
        // should be left out cannot slip through as null.
        QCOMPARE(made.body, body);
    }
};

TABRO_TEST(BankStatementRecordsTest)

#include "bank_statement_records_test.moc"
