// A change answer of the menu read from its object: the undo is offered only for a change id
// given as a text that is not empty.
#include "state/menu/menu_change_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

class MenuChangeRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void read_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<std::optional<QString>>("changeId");
        QTest::newRow("named") << QJsonObject{{"changeId", "ch/1"}, {"updated", 3}}
                               << std::optional<QString>(QStringLiteral("ch/1"));
        QTest::newRow("missing") << QJsonObject{{"updated", 3}} << std::optional<QString>();
        QTest::newRow("empty") << QJsonObject{{"changeId", ""}} << std::optional<QString>();
        QTest::newRow("null") << QJsonObject{{"changeId", QJsonValue::Null}} << std::optional<QString>();
        QTest::newRow("a number") << QJsonObject{{"changeId", 17}} << std::optional<QString>();
        QTest::newRow("a list") << QJsonObject{{"changeId", QJsonArray{"ch1"}}} << std::optional<QString>();
    }
    void read() {
        QFETCH(QJsonObject, json);
        QTEST(MenuChange::fromJson(json).changeId, "changeId");
    }
};

TABRO_TEST(MenuChangeRecordTest)
#include "menu_change_record_test.moc"
