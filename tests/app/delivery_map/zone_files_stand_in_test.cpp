// The stand-in server's answers for zone files and zone terms: a parse answer with every kind of
// polygon whatever the text, and zone creation, change and order answers the program can read.
#include "fake_server.h"
#include "stand_in_routes.h"
#include "state/delivery/zone_records.h"
#include "test_main.h"

#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The path goes in as it stands and no query is set, so a request that needs one is built by hand,
// as the list request in zoneWrites() is.
FakeRequest write(const QByteArray& method, const QString& path, const QJsonObject& body) {
    return {.method = method,
            .path = path,
            .headers = {{"content-type", "application/json"}},
            .body = QJsonDocument(body).toJson()};
}
// A body that isn't a JSON object reads as an empty object, so a wrong answer shows up in the
// comparisons of the calling test.
QJsonObject object(const FakeResponse& response) {
    return QJsonDocument::fromJson(response.body).object();
}
} // namespace

class ZoneFilesStandInTest : public QObject {
    Q_OBJECT
    const QString _data = standInData();

private Q_SLOTS:
    // The content sent is "x" in both rows. Only the branch in the path decides whether the first
    // polygon comes back tied to an existing zone.
    void aParseOfAnyText_data() {
        QTest::addColumn<QString>("branch");
        QTest::addColumn<bool>("matched");
        QTest::newRow("the sample branch") << u"r-dostyk"_s << true;
        QTest::newRow("any other branch") << u"r-abay"_s << false;
    }
    void aParseOfAnyText() {
        QFETCH(QString, branch);
        QFETCH(bool, matched);
        const DevServer dev(_data);
        const FakeResponse answer = dev.answer(
            write("POST", u"/api/v1/restaurants/%1/delivery-map/parse"_s.arg(branch), {{"content", "x"}}));
        QCOMPARE(answer.status, 200);
        const ParsedZoneFile file = ParsedZoneFile::fromJson(object(answer));
        // The checks below go by position, so the count comes first: a shorter list ends the test
        // here, before anything is indexed.
        QCOMPARE(file.items.size(), 4);
        QCOMPARE(file.items[0].zoneId.has_value(), matched);
        // Both new zones must be present before their names are read through the optionals below.
        QVERIFY(file.items[1].newZone && file.items[2].newZone);
        // The two names differ in letter case alone: equal once case-folded, unequal as written.
        // This gives the program a pair of new zones whose names clash.
        QCOMPARE(file.items[1].newZone->name.toCaseFolded(), file.items[2].newZone->name.toCaseFolded());
        QVERIFY(file.items[1].newZone->name != file.items[2].newZone->name);
        QVERIFY(file.items[3].problem);
        QVERIFY(file.branchPoint && file.branchPointName);
    }

    // All the requests go to one server object, because the list read after the creation has to
    // show the zone made before it.
    void zoneWrites() {
        const DevServer dev(_data);
        const FakeResponse created = dev.answer(
            write("POST", u"/api/v1/delivery-zones"_s,
                  {{"restaurantId", "r-dostyk"}, {"name", "Алатау"}, {"color", "#FF931E"}, {"fee", "1200"}}));
        QCOMPARE(created.status, 201);
        const Zone zone = Zone::fromJson(object(created));
        QCOMPARE(zone.name, u"Алатау"_s);
        QCOMPARE(zone.fee, u"1200"_s);
        // The next list of the branch's zones holds it.
        const FakeRequest list{.method = "GET",
                               .path = u"/api/v1/delivery-zones"_s,
                               .query = QUrlQuery(u"restaurantId=r-dostyk"_s)};
        // The zone is looked for by the id the creation answered with, so the sample zones in the
        // same list can't be mistaken for it.
        bool listed = false;
        for (const QJsonValue& item : object(dev.answer(list)).value("items").toArray())
            listed = listed || Zone::fromJson(item.toObject()).id == zone.id;
        QVERIFY(listed);

        const FakeResponse changed = dev.answer(write("PUT", u"/api/v1/delivery-zones/NEAR"_s,
                                                      {{"name", "Центр"},
                                                       {"color", "#56DB40"},
                                                       {"fee", "600"},
                                                       {"promisedMinutes", QJsonValue::Null},
                                                       {"minOrder", "3000"},
                                                       {"freeFrom", QJsonValue::Null},
                                                       {"reason", "дороже"}}));
        QCOMPARE(changed.status, 200);
        QCOMPARE(Zone::fromJson(object(changed)).fee, u"600"_s);
        // This path has the shape of the change above, with "order" where the zone id stood. The
        // new order is sent as the full sequence of ids, the second zone first.
        const FakeResponse order = dev.answer(write("PUT", u"/api/v1/delivery-zones/order"_s,
                                                    {{"restaurantId", "r-dostyk"},
                                                     {"zoneIds", QJsonArray{"r-dostyk-z2", "r-dostyk-z1"}},
                                                     {"reason", "так"}}));
        QCOMPARE(order.status, 200);
    }
};

TABRO_TEST(ZoneFilesStandInTest)
#include "zone_files_stand_in_test.moc"
