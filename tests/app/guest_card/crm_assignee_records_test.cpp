// Who a new guest task may be given to, read from the server's list: both members, members
// missing or of another type read as empty, so the choice never shows a stray value.
#include "state/guests/crm_task_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

class CrmAssigneeRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void assignee_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("name");
        QTest::newRow("full") << QJsonObject{{"userId", "u7"}, {"name", "Дана"}} << u"u7"_s << u"Дана"_s;
        QTest::newRow("missing") << QJsonObject{} << QString() << QString();
        QTest::newRow("of another type")
            << QJsonObject{{"userId", 7}, {"name", QJsonArray{"Дана"}}} << QString() << QString();
        QTest::newRow("null") << QJsonObject{{"userId", QJsonValue()}, {"name", "Дана"}} << QString()
                              << u"Дана"_s;
    }
    void assignee() {
        QFETCH(QJsonObject, json);
        const CrmAssignee read = CrmAssignee::fromJson(json);
        QTEST(read.userId, "userId");
        QTEST(read.name, "name");
    }
};

TABRO_TEST(CrmAssigneeRecordsTest)
#include "crm_assignee_records_test.moc"
