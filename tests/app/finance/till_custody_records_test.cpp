// The cash on cashiers read from the server's objects: a custody row and a ledger entry, full,
// with members missing or of another type (read as none), and codes kept as they came.
#include "state/finance/till_custody_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Text = std::optional<QString>;

// Feeds JSON objects to two record readers and checks the members they fill. Custody rows go
// through a table whose columns hold the expected values, while ledger entries are checked in one
// slot, first a full object and then an odd one. Optional members tell "none" apart from an empty
// text, so absent amounts, times and references are compared with an empty optional. This helper
// builds the expected time in UTC from the same ISO text that the JSON carries.
QDateTime utc(const QString& text) {
    return QDateTime::fromString(text, Qt::ISODate).toUTC();
}
} // namespace

class TillCustodyRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rows_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("key");    // accountId/userId
        QTest::addColumn<QString>("branch"); // restaurantName as grouped
        QTest::addColumn<bool>("responsible");
        QTest::addColumn<Text>("amount");
        QTest::addColumn<bool>("since");
        QTest::newRow("full") << Obj{{"restaurantName", "Абая"}, {"userId", "u1"},
                                     {"name", "Ким Дмитрий"},    {"accountId", "a1"},
                                     {"accountName", "Касса 1"}, {"responsible", true},
                                     {"amount", "1000.10"},      {"since", "2026-12-20T03:00:00Z"}}
                              << u"a1/u1"_s << u"Абая"_s << true << Text(u"1000.10"_s) << true;
        // Whole-number ids become text, giving "3/7", and the amount 250.5 becomes "250.5". The
        // absent branch is an empty string, not none.
        QTest::newRow("whole-number ids, number amount")
            << Obj{{"userId", 7}, {"accountId", 3}, {"amount", 250.5}} << u"3/7"_s << QString() << false
            << Text(u"250.5"_s) << false;
        // Both ids are missing, so the joined key is the bare separator.
        QTest::newRow("branch a number or a truth value is grouped by its text")
            << Obj{{"restaurantName", 12}} << u"/"_s << u"12"_s << false << Text() << false;
        // Conversion differs by member: true becomes text for the branch but is no amount. The
        // text "true" does not make the cashier responsible, an object is no id, and the number 5
        // is no time.
        QTest::newRow("members of other types") << Obj{{"restaurantName", true},
                                                       {"userId", Obj{}},
                                                       {"responsible", "true"},
                                                       {"amount", true},
                                                       {"since", 5}}
                                                << u"/"_s << u"true"_s << false << Text() << false;
    }
    void rows() {
        QFETCH(QJsonObject, json);
        const TillCustodyRow row = TillCustodyRow::fromJson(json);
        // `QTEST` compares with the column of the given name in the current row. The explicit
        // `QString` matters because a sum of strings may be a builder expression, whose type would
        // not match the column's.
        QTEST(QString(row.accountId + u"/"_s + row.userId), "key");
        QTEST(row.restaurantName, "branch");
        QTEST(row.responsible, "responsible");
        QTEST(row.amount, "amount");
        // The table checks just whether a time was read; the exact moment of a time is compared in
        // the entries test.
        QTEST(row.since.has_value(), "since");
    }

    void entries() {
        const TillCustodyEntry full = TillCustodyEntry::fromJson(Obj{{"id", "e1"},
                                                                     {"kind", "NEW_KIND"},
                                                                     {"amount", "-150.00"},
                                                                     {"balanceAfter", "850.00"},
                                                                     {"occurredAt", "2026-12-19T05:00:00Z"},
                                                                     {"createdByName", "Ахметова Алия"},
                                                                     {"tillSessionId", "ts-1"},
                                                                     {"tillSessionNumber", 117},
                                                                     {"handoverId", "h1"},
                                                                     {"reason", "Пересчёт"},
                                                                     {"comment", "Ок"}});
        QCOMPARE(full.id, u"e1"_s);
        // A kind not known in advance is kept as it came, so an entry with a new code is not lost
        // or renamed.
        QCOMPARE(full.kind, u"NEW_KIND"_s);
        QCOMPARE(full.amount, Text(u"-150.00"_s));
        QCOMPARE(full.balanceAfter, Text(u"850.00"_s));
        QCOMPARE(full.occurredAt, std::optional(utc(u"2026-12-19T05:00:00Z"_s)));
        // The shift number arrives as the number 117 and is kept as text.
        QCOMPARE(full.tillSessionNumber, Text(u"117"_s));
        QCOMPARE(full.handoverId, Text(u"h1"_s));

        const TillCustodyEntry odd = TillCustodyEntry::fromJson(Obj{{"id", 4},
                                                                    {"amount", Obj{}},
                                                                    {"occurredAt", "утром"},
                                                                    {"tillSessionId", QJsonValue()},
                                                                    {"handoverId", true},
                                                                    {"createdByName", QJsonArray{}}});
        QCOMPARE(odd.id, u"4"_s);
        // A missing kind is an empty string, while the optional members below become none.
        QCOMPARE(odd.kind, QString());
        QCOMPARE(odd.amount, std::nullopt);
        // The text is not a date, so the entry keeps no time but is still read.
        QCOMPARE(odd.occurredAt, std::nullopt);
        // No shift to open, no handover to fetch, the system as the author.
        QCOMPARE(odd.tillSessionId, std::nullopt);
        // A truth value is not taken as an id here, though a number is accepted as the entry's own
        // id above.
        QCOMPARE(odd.handoverId, std::nullopt);
        QCOMPARE(odd.createdByName, std::nullopt);
    }
};

TABRO_TEST(TillCustodyRecordsTest)
#include "till_custody_records_test.moc"
