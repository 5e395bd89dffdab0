// A branch's warehouses and defaults read from the server's object: the full object, members
// missing or of another type, empty ids naming no warehouse.
#include "state/stock/warehouse_settings_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;

Obj full() {
    return Obj{
        {"warehouses", Arr{Obj{{"id", "w1"}, {"name", "Кухня"}, {"active", true}},
                           Obj{{"id", "w2"}, {"name", "Бар"}, {"active", false}}}},
        {"mainWarehouseId", "w1"},
        {"receiptWarehouseId", "w2"},
        {"stations", Arr{Obj{{"stationId", "st1"}, {"stationName", "Горячий цех"}, {"warehouseId", "w2"}}}}};
}

} // namespace

class WarehouseSettingsRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theFullObject() {
        const BranchWarehouseSettings s = BranchWarehouseSettings::fromJson(full());
        QCOMPARE(s.warehouses, (QList<BranchWarehouse>{{.id = u"w1"_s, .name = u"Кухня"_s, .active = true},
                                                       {.id = u"w2"_s, .name = u"Бар"_s, .active = false}}));
        QCOMPARE(s.mainWarehouseId, Text(u"w1"_s));
        QCOMPARE(s.receiptWarehouseId, Text(u"w2"_s));
        QCOMPARE(s.stations,
                 (QList<WarehouseStation>{
                     {.stationId = u"st1"_s, .stationName = u"Горячий цех"_s, .warehouseId = u"w2"_s}}));
    }

    // One member changed at a time; "-" for none.
    void oddMembers_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("read");
        const QJsonValue missing(QJsonValue::Undefined);
        QTest::newRow("no main") << u"mainWarehouseId"_s << missing << u"-"_s;
        QTest::newRow("empty main") << u"mainWarehouseId"_s << QJsonValue("") << u"-"_s;
        QTest::newRow("main a number") << u"mainWarehouseId"_s << QJsonValue(3) << u"-"_s;
        QTest::newRow("receipt null: the main one") << u"receiptWarehouseId"_s << QJsonValue() << u"-"_s;
        QTest::newRow("active as text is off")
            << u"warehouses"_s << QJsonValue(Arr{Obj{{"id", "w1"}, {"name", "Кухня"}, {"active", "true"}}})
            << u"w1 Кухня off"_s;
        QTest::newRow("a warehouse without members")
            << u"warehouses"_s << QJsonValue(Arr{Obj{{"id", 5}, {"name", Arr{}}}}) << u"  off"_s;
        QTest::newRow("warehouses not a list") << u"warehouses"_s << QJsonValue("x") << QString();
        QTest::newRow("a station's empty warehouse is the main one")
            << u"stations"_s
            << QJsonValue(Arr{Obj{{"stationId", "st1"}, {"stationName", "Бар"}, {"warehouseId", ""}}})
            << u"st1 Бар -"_s;
        QTest::newRow("a station that is no object keeps its place")
            << u"stations"_s << QJsonValue(Arr{7}) << u"  -"_s;
    }
    void oddMembers() {
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        QFETCH(QString, read);
        Obj json = full();
        if (value.isUndefined())
            json.remove(member);
        else
            json.insert(member, value);
        const BranchWarehouseSettings s = BranchWarehouseSettings::fromJson(json);
        const auto shown = [](const Text& id) { return id.value_or(u"-"_s); };
        QStringList got;
        if (member == u"warehouses")
            for (const BranchWarehouse& w : s.warehouses)
                got << w.id + u' ' + w.name + (w.active ? u" on"_s : u" off"_s);
        else if (member == u"stations")
            for (const WarehouseStation& st : s.stations)
                got << st.stationId + u' ' + st.stationName + u' ' + shown(st.warehouseId);
        else
            got << shown(member == u"mainWarehouseId" ? s.mainWarehouseId : s.receiptWarehouseId);
        QCOMPARE(got.join(u'|'), read);
    }
};

TABRO_TEST(WarehouseSettingsRecordTest)
#include "warehouse_settings_record_test.moc"
