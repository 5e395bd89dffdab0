// The network's aggregators, a dish's visibility rules and the cities, read from the server's
// objects: full, members missing or of another type (read as none), unknown levels kept.
#include "state/common/city_records.h"
#include "state/menu/aggregator_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

class AggregatorRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void visibilityRead_data() {
        QTest::addColumn<QJsonObject>("json");
        // Aggregator, level, city, branch, shown.
        QTest::addColumn<QString>("read");
        QTest::newRow("full") << QJsonObject{{"aggregator", "GLOVO"},
                                             {"scopeType", "CITY"},
                                             {"cityId", "c1"},
                                             {"restaurantId", "r1"},
                                             {"visible", false}}
                              << "GLOVO|CITY|c1|r1|hidden";
        QTest::newRow("missing: shown") << QJsonObject{} << "||||shown";
        QTest::newRow("unknown level, ids as numbers")
            << QJsonObject{{"scopeType", "ZONE"}, {"cityId", 7}, {"restaurantId", 12}} << "|ZONE|7|12|shown";
        QTest::newRow("wrong types: only a false hides")
            << QJsonObject{{"aggregator", true}, {"scopeType", QJsonArray{}}, {"visible", "false"}}
            << "||||shown";
    }
    void visibilityRead() {
        QFETCH(QJsonObject, json);
        const AggregatorVisibility r = AggregatorVisibility::fromJson(json);
        QTEST(QStringList({r.aggregator, r.scopeType, r.cityId, r.restaurantId,
                           r.visible ? QStringLiteral("shown") : QStringLiteral("hidden")})
                  .join(u'|'),
              "read");
    }

    void namesRead_data() {
        QTest::addColumn<QJsonObject>("json");
        // Aggregator code and title; city id and name.
        QTest::addColumn<QString>("read");
        QTest::newRow("full") << QJsonObject{{"code", "WOLT"},
                                             {"title", "Wolt"},
                                             {"id", "c1"},
                                             {"name", "Алматы"}}
                              << "WOLT|Wolt|c1|Алматы";
        QTest::newRow("missing") << QJsonObject{} << "|||";
        // A city id is a text only: a number is none.
        QTest::newRow("numbers by their digits, other types none")
            << QJsonObject{{"code", 5}, {"title", QJsonValue::Null}, {"id", 12}, {"name", QJsonObject{}}}
            << "5|||";
    }
    void namesRead() {
        QFETCH(QJsonObject, json);
        const NetworkAggregator a = NetworkAggregator::fromJson(json);
        const City c = City::fromJson(json);
        QTEST(QStringList({a.code, a.title, c.id, c.name}).join(u'|'), "read");
    }
};

TABRO_TEST(AggregatorRecordsTest)
#include "aggregator_records_test.moc"
