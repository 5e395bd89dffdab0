// The accountant's day read from the server's answer: a full day, members missing or of another
// type, counts out of range, unknown codes kept, and the key a case is known by on display.
#include "state/finance/accountant_day_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// Feeds hand-built JSON to AccountantDay::fromJson and AccountantCounter::fromJson and compares
// the records that come back. fullDay checks a well-formed answer member by member, while
// oddCounters_data fills a table that Qt Test hands to oddCounters one row at a time, and oddDays
// covers the outer object. The odd cases compare whole records, so they also prove that members
// not mentioned stay at their defaults. The metatype declaration lets AccountantCounter serve as a
// column of that table.
Q_DECLARE_METATYPE(AccountantCounter)

class AccountantDayRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullDay() {
        const AccountantDay day = AccountantDay::fromJson(QJsonObject{
            {"today", "2026-03-15"},
            {"counters",
             QJsonArray{QJsonObject{{"code", "UNCLASSIFIED"},
                                    {"title", "Без статьи"},
                                    {"amount", "-12500.50"},
                                    {"count", 25},
                                    {"items", QJsonArray{QJsonObject{{"entityType", "FINANCIAL_TRANSACTION"},
                                                                     {"entityId", "t1"},
                                                                     {"title", "Аренда"},
                                                                     {"note", "без статьи"},
                                                                     {"day", "2026-03-14"},
                                                                     {"amount", -300.25}}}}},
                        QJsonObject{{"code", "NEW_COUNTER"}, {"title", "Новое"}}}}});
        QCOMPARE(day.today, u"2026-03-15"_s);
        // QCOMPARE leaves the method on a mismatch, so the size has to be checked before the list
        // is indexed.
        QCOMPARE(day.counters.size(), 2);
        const AccountantCounter& counter = day.counters[0];
        QCOMPARE(counter.code, u"UNCLASSIFIED"_s);
        // The amount stays text, so the final zero of -12500.50 survives; a trip through a double
        // would drop it.
        QCOMPARE(counter.amount, std::optional(u"-12500.50"_s));
        QCOMPARE(counter.count, std::optional<qint64>(25));
        QCOMPARE(counter.items.size(), 1);
        const AccountantCase& item = counter.items[0];
        QCOMPARE(item.entityType, u"FINANCIAL_TRANSACTION"_s);
        QCOMPARE(item.title, u"Аренда"_s);
        QCOMPARE(item.note, u"без статьи"_s);
        // A number amount reads as its exact digits.
        QCOMPARE(item.amount, std::optional(u"-300.25"_s));
        // The key joins entityId and day with a hyphen: t1 and 2026-03-14 give t1-2026-03-14.
        QCOMPARE(item.key(), u"t1-2026-03-14"_s);
        QCOMPARE(day.counters[1].code, u"NEW_COUNTER"_s);
        // This counter came with a code and a title only: its count is absent rather than 0.
        QVERIFY(!day.counters[1].count && day.counters[1].items.isEmpty());
    }

    // Each row: a counter differing from an empty one, and what it reads.
    void oddCounters_data() {
        // Names and types of the columns must match the QFETCH calls in oddCounters.
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<AccountantCounter>("record");
        QTest::newRow("empty") << QJsonObject{} << AccountantCounter{};
        QTest::newRow("an empty amount is none") << QJsonObject{{"amount", ""}} << AccountantCounter{};
        // The text "25" is not turned into a count, although a number is accepted where text is
        // expected.
        QTest::newRow("members of another type") << QJsonObject{{"code", true},
                                                                {"title", QJsonArray{}},
                                                                {"amount", false},
                                                                {"count", "25"},
                                                                {"items", QJsonObject{}}}
                                                 << AccountantCounter{};
        QTest::newRow("a fraction is no count") << QJsonObject{{"count", 2.5}} << AccountantCounter{};
        // 1e30 is a whole number, so the fraction rule alone would let it pass; qint64 ends near
        // 9.2e18.
        QTest::newRow("a count past 64 bits is none") << QJsonObject{{"count", 1e30}} << AccountantCounter{};
        QTest::newRow("a code as a number reads as its digits")
            << QJsonObject{{"code", 7}} << AccountantCounter{.code = u"7"_s};
        // The odd element still takes its place, so the list keeps its length.
        QTest::newRow("a case that is no object reads as one without members")
            << QJsonObject{{"items", QJsonArray{"x"}}} << AccountantCounter{.items = {AccountantCase{}}};
        // A null day reads the same as a missing one.
        QTest::newRow("ids as numbers read as their digits")
            << QJsonObject{{"items", QJsonArray{QJsonObject{{"entityId", 42}, {"day", QJsonValue()}}}}}
            << AccountantCounter{.items = {{.entityId = u"42"_s}}};
    }
    void oddCounters() {
        QFETCH(QJsonObject, json);
        QFETCH(AccountantCounter, record);
        // A failure names the row but not the member that differs.
        QVERIFY(AccountantCounter::fromJson(json) == record);
    }

    void oddDays() {
        QVERIFY(AccountantDay::fromJson(QJsonObject{}) == AccountantDay{});
        // Both elements become counters, the bare 1 as well as the empty object, hence the size of
        // 2.
        const AccountantDay day =
            AccountantDay::fromJson(QJsonObject{{"today", 5}, {"counters", QJsonArray{1, QJsonObject{}}}});
        QCOMPARE(day.today, u"5"_s);
        QCOMPARE(day.counters.size(), 2);
        QVERIFY(AccountantDay::fromJson(QJsonObject{{"counters", "x"}}).counters.isEmpty());
    }
};

TABRO_TEST(AccountantDayRecordsTest)
#include "accountant_day_records_test.moc"
