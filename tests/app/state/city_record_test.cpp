// A city of the network read from the cities answer: the full object, missing members, members of
// another type, and the list shapes the answer may have.
#include "state/common/city_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(City)

class CityRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reads_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<City>("city");
        QTest::newRow("full") << QJsonObject{{"id", "c1"}, {"name", "Алматы"}, {"region", "юг"}}
                              << City{.id = u"c1"_s, .name = u"Алматы"_s};
        QTest::newRow("missing") << QJsonObject{} << City{};
        // An id is a text only; a name sent as a number shows its digits.
        QTest::newRow("numbers") << QJsonObject{{"id", 7}, {"name", 12}} << City{.name = u"12"_s};
        QTest::newRow("other types") << QJsonObject{{"id", QJsonArray{"c1"}}, {"name", true}} << City{};
    }
    void reads() {
        QFETCH(QJsonObject, json);
        QFETCH(City, city);
        QCOMPARE(City::fromJson(json), city);
    }

    void listsAndNames() {
        const QJsonArray list{QJsonObject{{"id", "c1"}, {"name", "Алматы"}}, "junk",
                              QJsonObject{{"id", "c2"}}};
        const QList<City> cities = citiesOf(QJsonObject{{"items", list}});
        QCOMPARE(cities, (QList<City>{{u"c1"_s, u"Алматы"_s}, {}, {u"c2"_s, QString()}}));
        QCOMPARE(citiesOf(list), cities);
        QVERIFY(citiesOf(QJsonObject{{"items", "c1"}}).isEmpty());
        QCOMPARE(cityName(cities, u"c1"_s), std::optional(u"Алматы"_s));
        // Known without a name, or not known at all: none.
        QCOMPARE(cityName(cities, u"c2"_s), std::nullopt);
        QCOMPARE(cityName(cities, u"c3"_s), std::nullopt);
    }
};

TABRO_TEST(CityRecordTest)
#include "city_record_test.moc"
