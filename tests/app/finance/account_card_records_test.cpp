// What an account's card lists, read from the server's objects: full objects, members missing or
// of another type (read as none), unknown codes kept, times in UTC whatever offset they came with.
#include "state/finance/account_card_records.h"
#include "state/finance/reconciliation_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// QTest columns hold their values in QVariant, which needs these types known to the meta-type
// system. The macro has to stand outside any namespace and before the first addColumn that uses
// the type.
Q_DECLARE_METATYPE(AccountCount)
Q_DECLARE_METATYPE(AccountTillCheck)
Q_DECLARE_METATYPE(AccountEntry)

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;

// A full hour of 4 March 2026 in UTC, the day used in the JSON below, so expected times can be
// written as an hour alone.
QDateTime utc(int hour) {
    return QDateTime(QDate(2026, 3, 4), QTime(hour, 0), Qt::UTC);
}
} // namespace

// Each kind of record is read by its fromJson and compared as a whole with an expected one.
// Expected values name just the members that should be filled; the rest keep their defaults, so a
// wrong value that slips through shows up as a difference.
class AccountCardRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void count_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<AccountCount>("expected");
        // The time comes with an offset of five hours, so 15:00 there is expected as 10:00 UTC.
        // The difference comes as a number and is kept as the text "-500"; the amounts come as
        // text and stay as written, with their decimals.
        QTest::newRow("full") << Obj{{"id", "mc1"},
                                     {"createdByName", "Иванова Анна"},
                                     {"createdAt", "2026-03-04T15:00:00+05:00"},
                                     {"reason", "Пересчёт смены"},
                                     {"categoryName", "Недостачи"},
                                     {"status", "REVERSED"},
                                     {"difference", -500},
                                     {"systemAmount", "10500.00"},
                                     {"countedAmount", "10000.00"}}
                              << AccountCount{.id = u"mc1"_s,
                                              .createdByName = u"Иванова Анна"_s,
                                              .createdAt = utc(10),
                                              .reason = u"Пересчёт смены"_s,
                                              .categoryName = u"Недостачи"_s,
                                              .status = u"REVERSED"_s,
                                              .difference = u"-500"_s,
                                              .systemAmount = u"10500.00"_s,
                                              .countedAmount = u"10000.00"_s};
        // An empty object gives the same record as the default constructor: a missing member is no
        // error.
        QTest::newRow("missing") << Obj{} << AccountCount{};
        // Booleans, arrays, objects and null, as well as a number where a time belongs, read as
        // none. The status is text, so it is kept although its code is unknown, and one bad member
        // does not spoil the others.
        QTest::newRow("wrong types")
            << Obj{{"id", true},          {"createdAt", 20260304},        {"reason", Arr{}},
                   {"difference", Obj{}}, {"systemAmount", QJsonValue()}, {"status", "NEW_STATUS"}}
            << AccountCount{.status = u"NEW_STATUS"_s};
        // Text that is no date leaves the time unset, as if the member were missing.
        QTest::newRow("a time that is no time") << Obj{{"createdAt", "вчера"}} << AccountCount{};
    }
    void count() {
        QFETCH(Obj, json);
        QFETCH(AccountCount, expected);
        const AccountCount read = AccountCount::fromJson(json);
        QCOMPARE(read, expected);
        // Only the exact code REVERSED counts as reversed. An unknown status such as NEW_STATUS,
        // or an empty one, does not.
        QCOMPARE(read.reversed(), expected.status == u"REVERSED"_s);
    }

    // Amounts and session numbers may come as text or as a number, and both end as text. A number
    // is written as it is, without padding: 42 gives "42", 300 gives "300" and 1200.5 gives
    // "1200.5", not "1200.50".
    void check_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<AccountTillCheck>("expected");
        // The time of confirmation is kept twice, as a time and as the text it came in. The
        // business date remains plain text, and the allocations keep the order of the array.
        QTest::newRow("full")
            << Obj{{"id", "tc1"},
                   {"tillSessionId", "ts9"},
                   {"sessionNumber", 42},
                   {"paymentTypeName", "Kaspi QR"},
                   {"businessDate", "2026-03-04"},
                   {"confirmedByName", "Петров"},
                   {"confirmedAt", "2026-03-04T12:00:00Z"},
                   {"restaurantId", "r1"},
                   {"amount", "1000.00"},
                   {"allocations",
                    Arr{Obj{{"accountId", "bank"}, {"amount", "700.00"}, {"accountName", "Банк"}},
                        Obj{{"accountId", "acq"}, {"amount", 300}, {"accountName", "Эквайринг"}}}}}
            << AccountTillCheck{
                   .id = u"tc1"_s,
                   .tillSessionId = u"ts9"_s,
                   .sessionNumber = u"42"_s,
                   .paymentTypeName = u"Kaspi QR"_s,
                   .businessDate = u"2026-03-04"_s,
                   .confirmedByName = u"Петров"_s,
                   .confirmedAt = utc(12),
                   .allocations = {{.accountId = u"bank"_s, .amount = u"700.00"_s, .accountName = u"Банк"_s},
                                   {.accountId = u"acq"_s,
                                    .amount = u"300"_s,
                                    .accountName = u"Эквайринг"_s}},
                   .restaurantId = u"r1"_s,
                   .amount = u"1000.00"_s,
                   .confirmedAtText = u"2026-03-04T12:00:00Z"_s};
        QTest::newRow("missing") << Obj{} << AccountTillCheck{};
        // An id has to be text, so the restaurantId 5 reads as none, though a session number may
        // be a number. In the allocations the string "x" still takes a place, as an empty
        // allocation, so two items in give two items out. The amount "n" is kept, since reading
        // does not check that an amount is numeric. A confirmedAt that is not text leaves both the
        // time and its text empty.
        QTest::newRow("wrong types") << Obj{{"sessionNumber", Obj{}},
                                            {"confirmedAt", true},
                                            {"restaurantId", 5},
                                            {"amount", false},
                                            {"allocations", Arr{"x", Obj{{"accountId", Arr{}},
                                                                         {"amount", "n"},
                                                                         {"accountName", Obj{}}}}}}
                                     << AccountTillCheck{.allocations = {{}, {.amount = u"n"_s}}};
        // A time the server wrote in another form stays as written for the order, unread as a time.
        QTest::newRow("time not a time")
            << Obj{{"confirmedAt", "вчера"}, {"amount", 1200.5}}
            << AccountTillCheck{.amount = u"1200.5"_s, .confirmedAtText = u"вчера"_s};
        // A single object in place of the array is not taken as one allocation: the list stays
        // empty.
        QTest::newRow("allocations of another type")
            << Obj{{"allocations", Obj{{"accountId", "bank"}}}} << AccountTillCheck{};
    }
    void check() {
        QFETCH(Obj, json);
        QFETCH(AccountTillCheck, expected);
        QCOMPARE(AccountTillCheck::fromJson(json), expected);
    }

    // The first allocation to the account names its amount, even one without an amount.
    void checkAmountFor() {
        const AccountTillCheck check{.allocations = {{.accountId = u"acq"_s, .amount = u"300"_s},
                                                     {.accountId = u"bank"_s},
                                                     {.accountId = u"bank"_s, .amount = u"700.00"_s}}};
        // The plain case: one allocation names the account and has an amount.
        QCOMPARE(check.amountFor(u"acq"_s), std::optional(u"300"_s));
        // The search stops at the first "bank", which has no amount, and does not go on to the
        // later one with 700.00.
        QCOMPARE(check.amountFor(u"bank"_s), std::nullopt);
        // An account with no allocation gives the same empty answer as one whose allocation has no
        // amount, so a caller can't tell the two apart.
        QCOMPARE(check.amountFor(u"safe"_s), std::nullopt);
    }

    void entry_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<AccountEntry>("expected");
        // This time has no offset, so it is expected as 09:00 local time, unlike the times above
        // that carry an offset or a Z. The expected value is therefore built without utc().
        QTest::newRow("full") << Obj{{"type", "EXPENSE"},
                                     {"status", "PENDING"},
                                     {"sourceType", "CASH_OPERATION"},
                                     {"reason", "Хозтовары"},
                                     {"postedAt", "2026-03-04T09:00:00"},
                                     {"amount", "-1500.00"}}
                              << AccountEntry{.type = u"EXPENSE"_s,
                                              .status = u"PENDING"_s,
                                              .sourceType = u"CASH_OPERATION"_s,
                                              .reason = u"Хозтовары"_s,
                                              .postedAt = QDateTime(QDate(2026, 3, 4), QTime(9, 0)),
                                              .amount = u"-1500.00"_s};
        QTest::newRow("missing") << Obj{} << AccountEntry{};
        // A null type, a number for the time, a boolean for the amount and an object for the
        // reason all read as none, which leaves an entry equal to a default one.
        QTest::newRow("wrong types") << Obj{{"type", QJsonValue()},
                                            {"postedAt", 5},
                                            {"amount", true},
                                            {"reason", Obj{}}}
                                     << AccountEntry{};
        // Codes are carried through as text, not matched against a list, so a type the server adds
        // later still reaches whoever shows it.
        QTest::newRow("unknown codes kept")
            << Obj{{"type", "CRYPTO"}, {"sourceType", "NEW_SOURCE"}}
            << AccountEntry{.type = u"CRYPTO"_s, .sourceType = u"NEW_SOURCE"_s};
    }
    void entry() {
        QFETCH(Obj, json);
        QFETCH(AccountEntry, expected);
        QCOMPARE(AccountEntry::fromJson(json), expected);
    }

    // The card's account: its status and holder beside the members the lists read.
    void account() {
        // The balance follows the rule for amounts: the number 2500 becomes the text "2500".
        QCOMPARE(MoneyAccountSummary::fromJson(Obj{{"id", "safe"},
                                                   {"name", "Сейф"},
                                                   {"type", "SAFE"},
                                                   {"balance", 2500},
                                                   {"status", "ACTIVE"},
                                                   {"holderName", "Иванова Анна"}}),
                 (MoneyAccountSummary{.id = u"safe"_s,
                                      .name = u"Сейф"_s,
                                      .type = u"SAFE"_s,
                                      .balance = u"2500"_s,
                                      .status = u"ACTIVE"_s,
                                      .holderName = u"Иванова Анна"_s}));
        // The status 1 is not turned into text, and a null holder reads as none. The id, name,
        // type and balance are missing here, so the result equals a default summary.
        QCOMPARE(MoneyAccountSummary::fromJson(Obj{{"status", 1}, {"holderName", QJsonValue()}}),
                 MoneyAccountSummary{});
    }
};

TABRO_TEST(AccountCardRecordsTest)
#include "account_card_records_test.moc"
