// Delivery maps and zone files: strict reading, and points written back at six decimals.
#include "state/common/branch_records.h"
#include "test_main.h"

#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Checks that delivery maps and parsed zone files are read strictly from JSON, and that an area's
// points are written at six decimals. Two complete fixtures are read field by field. The failing
// map cases then spoil one fragment of the map fixture, while the failing zone files are small
// bodies of their own. A failing read must throw ModelReadError, and its path is compared so that
// a refusal for another reason does not pass. Fixture text goes through the JSON helper here,
// which aborts the run on a syntax error.
QJsonObject json(const QByteArray& text) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    // Without this stop a mistyped fixture would become an empty object, and a case that expects a
    // missing key could pass for the wrong reason.
    if (error.error != QJsonParseError::NoError)
        qFatal("fixture is not JSON: %s", qPrintable(error.errorString()));
    return doc.object();
}

// The map tests depend on details here: there is no "view", no "crs" in the tiles and no
// "freeFrom" in the zone, and slaMinutes has a fraction. The failing cases search this text for
// exact fragments, so a change of spacing or key order here may have to be repeated in their rows.
const QByteArray mapJson = R"({
    "restaurantName": "Абай", "cityName": "Алматы", "cityId": "c1", "geoProvider": "OSM",
    "center": {"lat": 43.238949, "lng": 76.889709}, "editable": true,
    "tiles": {"urlTemplate": "https:\/\/{s}.tile.example/{z}/{x}/{y}.png", "subdomains": ["a", "b"],
              "attribution": "© map data"},
    "zones": [{"id": "z1", "code": "C", "name": "Центр", "fee": "500.00", "slaMinutes": 40.5,
               "minOrder": "3000.00", "sortOrder": 1, "active": true}],
    "inactiveZones": [{"id": "z2", "code": "N", "name": "Север", "fee": "900.00", "active": true}],
    "areas": [{"zoneId": "z1", "polygon": [[43, 76], [43.5, 76.1], [43.2, 77]]}]
})";

// The first item refers to an existing zone and the second proposes a new one. In the first,
// verticesInFile is 4 but the polygon has three points, so the reader must not insist that they
// agree. The 3.0 in the second must be taken as a whole number.
const QByteArray zoneFileJson = R"({
    "items": [
        {"name": "Центр", "zoneId": "z1", "fee": "500.00", "verticesInFile": 4,
         "polygon": [[43.1, 76.1], [43.2, 76.2], [43.3, 76.1]]},
        {"name": "Новая", "text": "за рекой", "verticesInFile": 3.0, "problem": "SELF_CROSSING", "zoneCode": "X",
         "newZone": {"name": "Новая", "color": "#B42318", "fee": "700.00"},
         "polygon": [[43.4, 76.4], [43.5, 76.5], [43.6, 76.4]]}
    ],
    "branchPoint": {"lat": 43.25, "lng": 76.95, "name": "Кухня"}
})";

} // namespace

class ZoneRecordsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void deliveryMap() {
        const DeliveryMap map = DeliveryMap::fromJson(json(mapJson));
        QCOMPARE(map.restaurantName, u"Абай"_s);
        QCOMPARE(map.center->lat, 43.238949);
        // The fixture has no "view", and its absence must give an empty optional instead of an
        // error.
        QVERIFY(!map.view);
        QCOMPARE(map.subdomains, (QStringList{u"a"_s, u"b"_s}));
        // Default for tiles that name no crs; the second map below shows that a given one wins.
        QCOMPARE(map.crs, u"EPSG:3857"_s);
        // 40.5 is accepted and comes out as 40, neither refused nor raised to 41.
        QCOMPARE(map.zones.at(0).slaMinutes, std::optional<qint64>(40));
        QCOMPARE(map.zones.at(0).fee, u"500.00"_s);
        QCOMPARE(map.zones.at(0).freeFrom, std::nullopt);
        // Listed as inactive even though its own object says active.
        QCOMPARE(map.inactiveZones.size(), 1);
        QCOMPARE(map.inactiveZones.at(0).name, u"Север"_s);
        QCOMPARE(map.zone(u"z1"_s)->name, u"Центр"_s);
        // The lookup by id does not reach into inactiveZones: z2 was read, yet it is not found
        // here.
        QCOMPARE(map.zone(u"z2"_s), std::nullopt);
        QVERIFY(map.editable);
        // Whole-number coordinates are real numbers too.
        QCOMPARE(map.areas.at(0).polygon.at(0).lat, 43.0);
        QCOMPARE(map.areas.at(0).polygon.at(0).lng, 76.0);

        QJsonObject other = json(mapJson);
        // Unlike "tiles" or "geoProvider", this list may be absent and then reads as empty.
        other.remove(u"inactiveZones"_s);
        // value() hands out a copy, so the changed tiles have to be inserted again below;
        // otherwise the map would still read the default crs.
        QJsonObject tiles = other.value(u"tiles"_s).toObject();
        tiles.insert(u"crs"_s, u"EPSG:4326"_s);
        other.insert(u"tiles"_s, tiles);
        const DeliveryMap second = DeliveryMap::fromJson(other);
        QVERIFY(second.inactiveZones.isEmpty());
        QCOMPARE(second.crs, u"EPSG:4326"_s);
    }

    // A row replaces the fragment "from" by "to" in the good map and names the path the error must
    // carry. The result has to stay valid JSON, or the helper aborts before the reader is tried.
    void brokenMapsFail_data() {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("path");
        // Renaming the key has the same effect as removing it, without having to cut out the
        // nested object.
        QTest::newRow("no tiles") << QByteArray(R"("tiles")") << QByteArray(R"("tilesX")") << u"tiles"_s;
        QTest::newRow("no geo provider")
            << QByteArray(R"("geoProvider")") << QByteArray(R"("x")") << u"geoProvider"_s;
        QTest::newRow("subdomain not text")
            << QByteArray(R"(["a", "b"])") << QByteArray(R"(["a", 2])") << u"tiles.subdomains[1]"_s;
        // Indexes in paths start at zero, so the second point is [1]. The path stops at the point,
        // because the pair as a whole is wrong.
        QTest::newRow("point with one element")
            << QByteArray("[43.5, 76.1]") << QByteArray("[43.5]") << u"areas[0].polygon[1]"_s;
        QTest::newRow("point as text")
            << QByteArray("[43, 76]") << QByteArray(R"(["43", 76])") << u"areas[0].polygon[0]"_s;
        // The trailing comma goes with the key to keep the JSON valid. This fee text occurs in z1
        // alone; z2 has 900.00.
        QTest::newRow("zone without fee")
            << QByteArray(R"("fee": "500.00",)") << QByteArray() << u"zones[0].fee"_s;
        QTest::newRow("inactive zone without code")
            << QByteArray(R"("code": "N",)") << QByteArray() << u"inactiveZones[0].code"_s;
        // Here the comma before the key is cut, since lng is the last one in its object. A missing
        // key is named itself, whereas a value out of range below is reported for the whole
        // center.
        QTest::newRow("center without lng")
            << QByteArray(R"(, "lng": 76.889709)") << QByteArray() << u"center.lng"_s;
        // Beyond the earth a point would send the map's camera beyond its plane.
        QTest::newRow("center at longitude 3e8")
            << QByteArray(R"("lng": 76.889709)") << QByteArray(R"("lng": 3e8)") << u"center"_s;
        QTest::newRow("center at latitude 90.5")
            << QByteArray(R"("lat": 43.238949)") << QByteArray(R"("lat": 90.5)") << u"center"_s;
        QTest::newRow("area point at longitude 1e301")
            << QByteArray("[43.5, 76.1]") << QByteArray("[43.5, 1e301]") << u"areas[0].polygon[1]"_s;
    }
    void brokenMapsFail() {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, path);
        QByteArray text = mapJson;
        // If the fixture is edited and the fragment no longer occurs, the row fails here instead
        // of going on with a position of -1.
        QVERIFY(text.contains(from));
        // Replaces by position, so just the first occurrence changes.
        text.replace(text.indexOf(from), from.size(), to);
        try {
            DeliveryMap::fromJson(json(text));
            QFAIL("the map was read");
        } catch (const ModelReadError& error) {
            QCOMPARE(error.path(), path);
        }
    }

    void sixDecimals() {
        ZoneArea area{u"z1"_s, {GeoPoint{43.2566781234, 76.9287654321}, GeoPoint{43.25, -76.9123456}}};
        const QJsonObject written = area.toJson();
        QCOMPARE(written.value(u"zoneId"_s).toString(), u"z1"_s);
        const QJsonArray polygon = written.value(u"polygon"_s).toArray();
        // Latitude comes first. 43.2566781234 is cut to 43.256678, and 76.9287654321 to 76.928765,
        // as the seventh digits 1 and 4 round down.
        QCOMPARE(polygon.at(0).toArray(), (QJsonArray{43.256678, 76.928765}));
        QCOMPARE(polygon.at(1).toArray(), (QJsonArray{43.25, -76.912346}));
        // Half a millionth rounds away from zero on the digits as written.
        QCOMPARE(GeoPoint({0.0000005, -0.0000005}).toPair(), (QJsonArray{0.000001, -0.000001}));
        // 1e-7 is less than half a millionth and becomes plain zero; the exponent in its usual
        // text form must not upset the rounding.
        QCOMPARE(GeoPoint({76.9123456, 1e-7}).toPair(), (QJsonArray{76.912346, 0.0}));
        // The written body reads back to the same points.
        const ZoneArea back = ZoneArea::fromJson(written);
        QCOMPARE(back.polygon.at(1).lng, -76.912346);
    }

    void zoneFile() {
        const ParsedZoneFile file = ParsedZoneFile::fromJson(json(zoneFileJson));
        QCOMPARE(file.items.size(), 2);
        QCOMPARE(file.items.at(0).zoneId, std::optional<QString>(u"z1"_s));
        QCOMPARE(file.items.at(0).newZone.has_value(), false);
        QCOMPARE(file.items.at(1).newZone->fee, std::optional<QString>(u"700.00"_s));
        QCOMPARE(file.items.at(1).problem, std::optional<QString>(u"SELF_CROSSING"_s));
        QCOMPARE(file.items.at(1).polygon.size(), 3);
        QCOMPARE(file.branchPoint->lng, 76.95);
        // The name stands inside branchPoint in the JSON but is kept in a field beside the point,
        // so both must be empty when the key is missing.
        QCOMPARE(file.branchPointName, std::optional<QString>(u"Кухня"_s));

        QJsonObject bare = json(zoneFileJson);
        bare.remove(u"branchPoint"_s);
        const ParsedZoneFile noPoint = ParsedZoneFile::fromJson(bare);
        QVERIFY(!noPoint.branchPoint);
        QVERIFY(!noPoint.branchPointName);
    }

    void malformedZoneFilesFail_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("path");
        QTest::newRow("no items") << QByteArray(R"({"branchPoint": {"lat": 1, "lng": 2}})") << u"items"_s;
        // A wrong type is reported at the same path as a missing key.
        QTest::newRow("items not a list") << QByteArray(R"({"items": {}})") << u"items"_s;
        QTest::newRow("item not an object") << QByteArray(R"({"items": [[1, 2]]})") << u"items[0]"_s;
        QTest::newRow("no name") << QByteArray(R"({"items": [{"verticesInFile": 3, "polygon": []}]})")
                                 << u"items[0].name"_s;
        QTest::newRow("no vertex count")
            << QByteArray(R"({"items": [{"name": "A", "polygon": []}]})") << u"items[0].verticesInFile"_s;
        QTest::newRow("no polygon") << QByteArray(R"({"items": [{"name": "A", "verticesInFile": 3}]})")
                                    << u"items[0].polygon"_s;
        QTest::newRow("point not a pair")
            << QByteArray(
                   R"({"items": [{"name": "A", "verticesInFile": 3, "polygon": [[1, 2], {"lat": 1}]}]})")
            << u"items[0].polygon[1]"_s;
        QTest::newRow("proposed zone without name")
            << QByteArray(
                   R"({"items": [{"name": "A", "verticesInFile": 3, "polygon": [], "newZone": {"fee": "1.00"}}]})")
            << u"items[0].newZone.name"_s;
        QTest::newRow("branch point without lng")
            << QByteArray(R"({"items": [], "branchPoint": {"lat": 43.2, "name": "Кухня"}})")
            << u"branchPoint.lng"_s;
        QTest::newRow("point at longitude 1e301")
            << QByteArray(R"({"items": [{"name": "A", "verticesInFile": 3, "polygon": [[1, 2], [1, 1e301]]}]})")
            << u"items[0].polygon[1]"_s;
        QTest::newRow("branch point at latitude -91")
            << QByteArray(R"({"items": [], "branchPoint": {"lat": -91, "lng": 76.9}})") << u"branchPoint"_s;
        // The fee itself may be left out, as in the fixture's second item, but a present value of
        // the wrong type is still refused.
        QTest::newRow("fee as truth value")
            << QByteArray(R"({"items": [{"name": "A", "verticesInFile": 3, "polygon": [], "fee": true}]})")
            << u"items[0].fee"_s;
    }
    void malformedZoneFilesFail() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, path);
        try {
            ParsedZoneFile::fromJson(json(answer));
            QFAIL("the zone file was read");
        } catch (const ModelReadError& error) {
            QCOMPARE(error.path(), path);
            // The message names the key and what was wrong with it.
            const QString message = QString::fromUtf8(error.what());
            QVERIFY2(message.contains(u'"' + path + u'"') && message.contains(error.problem()), error.what());
        }
    }
};

TABRO_TEST(ZoneRecordsTest)

#include "zone_records_test.moc"
