// The arrivals of a clearing account read from the server's answer: a full answer, members
// missing or of another type, number amounts as their exact digits.
#include "state/finance/arrivals_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// QtTest keeps column values by their meta type, so the record needs one before addColumn and
// QFETCH can use it.
Q_DECLARE_METATYPE(AccountArrivals)

class ArrivalsRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs a server answer with the whole record it must give; members not named in the
    // expected record keep their defaults.
    void answers_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<AccountArrivals>("record");
        QTest::newRow("full") << QJsonObject{{"days", QJsonArray{QJsonObject{{"day", "2026-03-10"},
                                                                             {"amount", "150000.50"},
                                                                             {"settled", "100000"},
                                                                             {"left", "50000.50"},
                                                                             {"expectedOn", "2026-03-12"},
                                                                             {"late", true}}}},
                                             {"suggested", "50000.50"},
                                             {"late", "50000.50"},
                                             {"closed", true}}
                              << AccountArrivals{.days = {{.day = u"2026-03-10"_s,
                                                           .amount = u"150000.50"_s,
                                                           .settled = u"100000"_s,
                                                           .left = u"50000.50"_s,
                                                           .expectedOn = u"2026-03-12"_s,
                                                           .late = true}},
                                                 .suggested = u"50000.50"_s,
                                                 .late = u"50000.50"_s,
                                                 .closed = true};
        // An answer without members is no failure: it reads as a default record with no days.
        QTest::newRow("empty") << QJsonObject{} << AccountArrivals{};
        // Amounts the server wrote as numbers keep their digits exactly.
        QTest::newRow("number amounts")
            << QJsonObject{{"suggested", 1234567.89},
                           {"late", 0},
                           {"days", QJsonArray{QJsonObject{{"amount", 0.1}, {"left", 1e3}}}}}
            << AccountArrivals{.days = {{.amount = u"0.1"_s, .left = u"1000"_s}},
                               .suggested = u"1234567.89"_s,
                               .late = u"0"_s};
        // Nothing is converted across types: true is no amount, the text "true" does not set
        // closed, and a text in place of the list gives no days.
        QTest::newRow("members of another type")
            << QJsonObject{{"suggested", true}, {"late", QJsonArray{}}, {"closed", "true"}, {"days", "x"}}
            << AccountArrivals{};
        // The day itself is kept with all its members at their defaults. An empty text counts the
        // same as null, and the number 1 does not make a day late.
        QTest::newRow("null and empty members of a day are none")
            << QJsonObject{{"days", QJsonArray{QJsonObject{{"amount", QJsonValue()},
                                                           {"settled", QJsonValue()},
                                                           {"expectedOn", ""},
                                                           {"late", 1}}}}}
            << AccountArrivals{.days = {ArrivalDay{}}};
        // The entry is not skipped: the 5 still yields one default day, so the list keeps the
        // server's length and order.
        QTest::newRow("a day that is no object reads as one without members")
            << QJsonObject{{"days", QJsonArray{5}}} << AccountArrivals{.days = {ArrivalDay{}}};
    }
    // The members are compared one by one so that a failure names the one that differs, where
    // comparing whole records would only say that they are unequal.
    void answers() {
        QFETCH(QJsonObject, json);
        QFETCH(AccountArrivals, record);
        const AccountArrivals read = AccountArrivals::fromJson(json);
        QCOMPARE(read.suggested, record.suggested);
        QCOMPARE(read.late, record.late);
        QCOMPARE(read.closed, record.closed);
        // Has to come before the loop: QCOMPARE leaves the function on a mismatch, so the index
        // below stays within both lists.
        QCOMPARE(read.days.size(), record.days.size());
        // The days are compared whole, and the message gives the index, as the comparison alone
        // would not tell which day differs.
        for (qsizetype i = 0; i < read.days.size(); ++i)
            QVERIFY2(read.days[i] == record.days[i], qPrintable(u"day %1"_s.arg(i)));
    }
};

// The class is declared in a .cpp, so the moc output included below has to follow its definition.
TABRO_TEST(ArrivalsRecordTest)
#include "arrivals_record_test.moc"
