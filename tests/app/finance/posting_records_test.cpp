// A posting read from the server's object: the full posting, members missing, the texts shown
// "as text" from numbers and truth values, an unknown relation kept, and a comment that is null.
#include "state/finance/posting_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// Compares whole records built from JSON with records written out by hand, one table row at a
// time. The metatype declaration lets a Posting be a column type in the test table, so it has to
// stand before the class that uses it. Members not named in an expected record keep their
// defaults, which means a value wrongly read into one of them fails the comparison too.
Q_DECLARE_METATYPE(Posting)

class PostingRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void posting_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<Posting>("expected");
        QTest::newRow("full") << QJsonObject{{"transactionId", "t1"}, {"relation", "SELF"},
                                             {"typeName", "Расход"},  {"day", "2024-03-10"},
                                             {"amount", "1500.50"},   {"debit", "Аренда"},
                                             {"credit", "Касса"},     {"comment", "за март"}}
                              << Posting{.transactionId = u"t1"_s,
                                         .relation = u"SELF"_s,
                                         .typeName = u"Расход"_s,
                                         .day = u"2024-03-10"_s,
                                         .amount = u"1500.50"_s,
                                         .debit = u"Аренда"_s,
                                         .credit = u"Касса"_s,
                                         .comment = u"за март"_s};
        // An empty object must give the same record as one built with no values at all.
        QTest::newRow("empty") << QJsonObject{} << Posting{};
        // Numbers and truth values become text for the id, type name, amount and debit: 7 reads
        // "7", 1500.5 reads "1500.5", true reads "true". The numeric day, the array and the null
        // leave their members at the default.
        QTest::newRow("other types") << QJsonObject{{"transactionId", 7},     {"relation", "ODD"},
                                                    {"typeName", 7},          {"day", 20240310},
                                                    {"amount", 1500.5},       {"debit", true},
                                                    {"credit", QJsonArray{}}, {"comment", QJsonValue()}}
                                     << Posting{.transactionId = u"7"_s,
                                                .relation = u"ODD"_s,
                                                .typeName = u"7"_s,
                                                .amount = u"1500.5"_s,
                                                .debit = u"true"_s};
        // The relation is stricter than the comment: the number 1 is dropped, while the comment 3
        // becomes "3". An object is no amount.
        QTest::newRow("amount of another type, comment a number")
            << QJsonObject{{"amount", QJsonObject{}}, {"relation", 1}, {"comment", 3}}
            << Posting{.comment = u"3"_s};
    }
    void posting() {
        QFETCH(QJsonObject, json);
        QFETCH(Posting, expected);
        QCOMPARE(Posting::fromJson(json), expected);
    }
};

TABRO_TEST(PostingRecordsTest)

#include "posting_records_test.moc"
