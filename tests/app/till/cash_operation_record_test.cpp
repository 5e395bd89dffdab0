// A cash operation of a till read from the server's object: a full one, members missing or of
// another type (read as none), unknown codes kept, and which mark counts as the newest.
#include "state/cash_operation_record.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;

Obj fullOperation() {
    return Obj{{"id", "o1"},
               {"number", 117},
               {"typeName", "Инкассация"},
               {"occurredAt", "2026-12-19T05:12:00Z"},
               {"restaurantId", "r-abay"},
               {"createdByName", "Ким Дмитрий"},
               {"comment", "В банк"},
               {"amount", "5000.00"},
               {"status", "POSTED"},
               {"checks",
                Arr{Obj{{"status", "CHECKED"}, {"actualAmount", "4990.00"}}, Obj{{"status", "QUESTION"}}}}};
}
} // namespace

class CashOperationRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullOperationReadsEveryMember() {
        const CashOperation o = CashOperation::fromJson(fullOperation());
        QCOMPARE(o.id, u"o1"_s);
        QCOMPARE(o.number, Text(u"117"_s));
        QCOMPARE(o.typeName, u"Инкассация"_s);
        QCOMPARE(o.occurredAt,
                 std::optional(QDateTime::fromString(u"2026-12-19T05:12:00Z"_s, Qt::ISODate).toUTC()));
        QCOMPARE(o.restaurantId, Text(u"r-abay"_s));
        QCOMPARE(o.createdByName, Text(u"Ким Дмитрий"_s));
        QCOMPARE(o.comment, Text(u"В банк"_s));
        QCOMPARE(o.amount, Text(u"5000.00"_s));
        QCOMPARE(o.status, u"POSTED"_s);
        QCOMPARE(o.checks.size(), 2);
        QCOMPARE(o.newestCheck()->actualAmount, Text(u"4990.00"_s));
        QVERIFY(o.checked());
    }

    // One member changed at a time; what it reads as, and whether the operation counts as checked.
    void oddMembers_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("read"); // "none" for none
        QTest::addColumn<bool>("checked");
        const QJsonValue missing(QJsonValue::Undefined);
        QTest::newRow("number missing") << u"number"_s << missing << u"none"_s << true;
        QTest::newRow("number as text") << u"number"_s << QJsonValue("117") << u"117"_s << true;
        QTest::newRow("amount a number") << u"amount"_s << QJsonValue(5000.5) << u"5000.5"_s << true;
        QTest::newRow("amount null") << u"amount"_s << QJsonValue() << u"none"_s << true;
        QTest::newRow("unknown status kept") << u"status"_s << QJsonValue("ON_HOLD") << u"ON_HOLD"_s << true;
        QTest::newRow("status a number") << u"status"_s << QJsonValue(1) << QString() << true;
        QTest::newRow("time unreadable") << u"occurredAt"_s << QJsonValue("утром") << u"none"_s << true;
        QTest::newRow("branch a number names none")
            << u"restaurantId"_s << QJsonValue(4) << u"none"_s << true;
        QTest::newRow("no marks") << u"checks"_s << missing << u"0"_s << false;
        QTest::newRow("marks not a list")
            << u"checks"_s << QJsonValue(Obj{{"status", "CHECKED"}}) << u"0"_s << false;
        QTest::newRow("a later question unchecks")
            << u"checks"_s << QJsonValue(Arr{Obj{{"status", "QUESTION"}}, Obj{{"status", "CHECKED"}}})
            << u"2"_s << false;
        QTest::newRow("a newest mark that is no map")
            << u"checks"_s << QJsonValue(Arr{"CHECKED", Obj{{"status", "CHECKED"}}}) << u"2"_s << false;
        QTest::newRow("unknown mark kept")
            << u"checks"_s << QJsonValue(Arr{Obj{{"status", "DOUBT"}}}) << u"1"_s << false;
    }
    void oddMembers() {
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        QFETCH(QString, read);
        Obj json = fullOperation();
        if (value.isUndefined())
            json.remove(member);
        else
            json.insert(member, value);
        const CashOperation o = CashOperation::fromJson(json);
        const auto text = [](const Text& v) { return v ? *v : u"none"_s; };
        const QHash<QString, QString> got{
            {u"number"_s, text(o.number)},
            {u"amount"_s, text(o.amount)},
            {u"status"_s, o.status},
            {u"occurredAt"_s, o.occurredAt ? o.occurredAt->toString(Qt::ISODate) : u"none"_s},
            {u"restaurantId"_s, text(o.restaurantId)},
            {u"checks"_s, QString::number(o.checks.size())}};
        QCOMPARE(got.value(member), read);
        QTEST(o.checked(), "checked");
        if (member != u"id")
            QCOMPARE(o.id, u"o1"_s);
    }
};

TABRO_TEST(CashOperationRecordTest)
#include "cash_operation_record_test.moc"
