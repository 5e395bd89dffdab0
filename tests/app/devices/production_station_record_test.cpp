// A production station and a switch's answer read from the server's objects: in full, members
// missing or of another type.
#include "state/stock/production_station_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
} // namespace

Q_DECLARE_METATYPE(ProductionStation)

class ProductionStationRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stations_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<ProductionStation>("read");
        QTest::newRow("full") << Obj{{"id", "st1"},           {"code", "hot"},
                                     {"name", "Горячий цех"}, {"nameKk", "Ыстық цех"},
                                     {"description", "Супы"}, {"active", false}}
                              << ProductionStation{.id = u"st1"_s,
                                                   .code = u"hot"_s,
                                                   .name = u"Горячий цех"_s,
                                                   .nameKk = u"Ыстық цех"_s,
                                                   .description = u"Супы"_s,
                                                   .active = false};
        QTest::newRow("nothing: a working station") << Obj{} << ProductionStation{};
        // An empty Kazakh name is kept: the paper line says it is printed in Kazakh.
        QTest::newRow("members of another type, an empty Kazakh name")
            << Obj{{"id", 4}, {"code", 5}, {"name", true}, {"nameKk", ""}, {"description", 7}, {"active", 0}}
            << ProductionStation{.nameKk = u""_s};
    }
    void stations() {
        QFETCH(Obj, json);
        QFETCH(ProductionStation, read);
        QVERIFY(ProductionStation::fromJson(json) == read);
    }

    // A new station sends its other texts only when filled; a change sends all three, so a
    // cleared one is cleared on the server.
    void bodies() {
        const StationFields bare{.name = u"Бар"_s};
        QCOMPARE(bare.createBody(u"bar"_s), (Obj{{"code", "bar"}, {"name", "Бар"}}));
        QCOMPARE(bare.changeBody(), (Obj{{"name", "Бар"}, {"nameKk", ""}, {"description", ""}}));
        const StationFields full{.name = u"Бар"_s, .nameKk = u"Бар"_s, .description = u"Напитки"_s};
        QCOMPARE(full.createBody(u"bar"_s),
                 (Obj{{"code", "bar"}, {"name", "Бар"}, {"nameKk", "Бар"}, {"description", "Напитки"}}));
        QVERIFY(!full.changeBody().contains(u"code"_s));
    }

    void switches() {
        QCOMPARE(StationSwitch::fromJson(Obj{{"ordersInWork", Obj{{"message", "3 заказа в работе"}}}})
                     .ordersInWork,
                 u"3 заказа в работе"_s);
        QVERIFY(StationSwitch::fromJson(Obj{{"ordersInWork", "3"}}).ordersInWork.isEmpty());
        QVERIFY(StationSwitch::fromJson(Obj{}).ordersInWork.isEmpty());
    }
};

TABRO_TEST(ProductionStationRecordTest)
#include "production_station_record_test.moc"
