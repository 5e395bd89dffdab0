// A size's row of the branch menu read from its object: the full row, members missing or of
// another type, an unknown availability code kept (and never selling); and the dish's time given
// in a map of its own.
#include "state/menu/menu_availability_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

class MenuAvailabilityRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void read_data() {
        QTest::addColumn<QJsonObject>("json");
        // availability|sells|byModifiers|stopReason|availableFrom
        QTest::addColumn<QString>("read");
        QTest::newRow("full") << QJsonObject{{"availability", "STOPPED"},
                                             {"stoppedByModifiers", true},
                                             {"stopReason", "Нет мяса"},
                                             {"productAvailableFrom", "12:00"}}
                              << "STOPPED|0|1|1|1";
        QTest::newRow("selling") << QJsonObject{{"availability", "ACTIVE"}} << "ACTIVE|1|0|0|0";
        QTest::newRow("missing") << QJsonObject{} << "|0|0|0|0";
        // A reason or a time of any type but null counts as given.
        QTest::newRow("wrong types") << QJsonObject{{"availability", 1},
                                                    {"stoppedByModifiers", "true"},
                                                    {"stopReason", false},
                                                    {"productAvailableFrom", QJsonArray{}}}
                                     << "|0|0|1|1";
        QTest::newRow("nulls") << QJsonObject{{"stopReason", QJsonValue()},
                                              {"productAvailableFrom", QJsonValue()}}
                               << "|0|0|0|0";
    }
    void read() {
        QFETCH(QJsonObject, json);
        const MenuAvailability row = MenuAvailability::fromJson(json);
        QTEST(QStringList({row.availability, QString::number(row.sells()),
                           QString::number(row.stoppedByModifiers), QString::number(row.stopReason),
                           QString::number(row.availableFrom)})
                  .join(u'|'),
              "read");
        QCOMPARE(row.raw, json);
    }

    void theDishTimeApart() {
        const QJsonObject row{{"availability", "INACTIVE"}, {"productAvailableFrom", "12:00"}};
        QVERIFY(!MenuAvailability::of(QJsonObject{}, row).availableFrom);
        QVERIFY(MenuAvailability::of(QJsonObject{{"availableFrom", "10:00"}}, QJsonObject{}).availableFrom);
    }
};

TABRO_TEST(MenuAvailabilityRecordTest)
#include "menu_availability_record_test.moc"
