// Entries of the day's expenses read from the server's objects: every member of a full entry,
// and how missing members, members of another type, numbers and unknown codes read.
#include "state/finance/daily_expense_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
} // namespace

Q_DECLARE_METATYPE(DailyExpense)

class DailyExpenseRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reads_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<DailyExpense>("entry");
        QTest::newRow("full") << Obj{{"kind", "CASH"},
                                     {"id", "c1"},
                                     {"restaurantId", "r1"},
                                     {"direction", "IN"},
                                     {"amount", "1234.50"},
                                     {"status", "POSTED"},
                                     {"typeName", "Размен"},
                                     {"categoryName", "Хозтовары"},
                                     {"accountName", "Сейф"},
                                     {"counterparty", "ИП Ахметов"},
                                     {"comment", "Утро"},
                                     {"reason", "Размен"},
                                     {"createdByName", "Ким Д."},
                                     {"occurredAt", "2026-03-05T04:30:00Z"},
                                     {"tillBalance", "15000.00"}}
                              << DailyExpense{.kind = u"CASH"_s,
                                              .id = u"c1"_s,
                                              .restaurantId = u"r1"_s,
                                              .direction = u"IN"_s,
                                              .amount = u"1234.50"_s,
                                              .status = u"POSTED"_s,
                                              .typeName = u"Размен"_s,
                                              .categoryName = u"Хозтовары"_s,
                                              .accountName = u"Сейф"_s,
                                              .counterparty = u"ИП Ахметов"_s,
                                              .comment = u"Утро"_s,
                                              .reason = u"Размен"_s,
                                              .createdByName = u"Ким Д."_s,
                                              .occurredAt = u"2026-03-05T04:30:00Z"_s,
                                              .tillBalance = u"15000.00"_s};
        QTest::newRow("missing") << Obj{} << DailyExpense{};
        // Empty texts and nulls are none: a company entry has no branch, a blank comment gives
        // way to the reason.
        QTest::newRow("null and empty") << Obj{{"restaurantId", QJsonValue::Null},
                                               {"amount", ""},
                                               {"comment", ""},
                                               {"reason", "Мыло"},
                                               {"accountName", QJsonValue::Null},
                                               {"tillBalance", QJsonValue::Null}}
                                        << DailyExpense{.reason = u"Мыло"_s};
        // Shown texts take a number by its digits and a truth value by its word; codes, the time
        // and lists or objects in a text's place read as none.
        QTest::newRow("another type") << Obj{{"id", 17},
                                             {"restaurantId", 3},
                                             {"direction", 1},
                                             {"status", true},
                                             {"typeName", false},
                                             {"counterparty", QJsonArray{"x"}},
                                             {"comment", Obj{{"a", 1}}},
                                             {"occurredAt", 20260305},
                                             {"amount", true}}
                                      << DailyExpense{.id = u"17"_s, .restaurantId = u"3"_s, .typeName = u"false"_s};
        // Amounts written as numbers keep their exact digits, without an exponent.
        QTest::newRow("numbers") << Obj{{"amount", 1e21}, {"tillBalance", 100.5}}
                                 << DailyExpense{.amount = u"1000000000000000000000"_s, .tillBalance = u"100.5"_s};
        QTest::newRow("unknown codes") << Obj{{"direction", "SIDEWAYS"}, {"status", "HELD"}}
                                       << DailyExpense{.direction = u"SIDEWAYS"_s, .status = u"HELD"_s};
    }
    void reads() {
        QFETCH(Obj, json);
        QFETCH(DailyExpense, entry);
        QCOMPARE(DailyExpense::fromJson(json), entry);
    }

};

TABRO_TEST(DailyExpenseRecordsTest)
#include "daily_expense_records_test.moc"
