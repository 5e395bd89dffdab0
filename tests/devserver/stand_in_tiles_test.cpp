// The stand-in's own map tiles, and the delivery maps of its sample branches that name them.
#include "stand_in_routes.h"
#include "test_main.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Puts hand-built requests straight to a DevServer, with no socket in between, and checks the
// delivery maps and tile pictures it answers with. The maps must point their tile template at the
// host the request named, falling back to a loopback address for a foreign host. The tile tests
// then fetch such paths from the same const server and decode the PNG bodies.
FakeRequest get(const QString& path, const QByteArray& host = "127.0.0.1:4567") {
    FakeRequest request;
    request.method = "GET";
    request.path = path;
    request.rawTarget = path.toUtf8();
    request.headers.insert("host", host);
    return request;
}

QByteArray contentType(const FakeResponse& answer) {
    // Header names are compared in lower case, the first match wins, and an answer without the
    // header gives an empty array.
    for (const auto& [name, value] : answer.headers)
        if (name.toLower() == "content-type")
            return value;
    return {};
}
} // namespace

class StandInTilesTest : public QObject {
    Q_OBJECT
    const DevServer _dev{standInData()};

private Q_SLOTS:
    void everyBranchMapNamesTheOwnTiles() {
        for (const QString& branch : {u"r-abay"_s, u"r-dostyk"_s, u"r-mangilik"_s}) {
            const FakeResponse answer = _dev.answer(get(u"/api/v1/restaurants/%1/delivery-map"_s.arg(branch)));
            QCOMPARE(answer.status, 200);
            const QJsonObject map = QJsonDocument::fromJson(answer.body).object();
            const QJsonObject tiles = map["tiles"].toObject();
            // Port 4567 comes from the default host of get(); the braces stay literal for the map
            // client to fill in.
            QCOMPARE(tiles["urlTemplate"].toString(), u"http://127.0.0.1:4567/tiles/{s}/{z}/{x}/{y}.png"_s);
            QVERIFY(!tiles["subdomains"].toArray().isEmpty());
            QVERIFY(map["areas"].toArray().size() >= 2);
            QVERIFY(map["center"].isObject());
        }
        // A host that is not this machine names nothing of its own.
        const FakeResponse foreign = _dev.answer(get(u"/api/v1/restaurants/r-abay/delivery-map"_s, "evil.example:80"));
        QVERIFY(foreign.body.contains("http://127.0.0.1:3000/tiles/"));
        QVERIFY(!foreign.body.contains("evil"));
    }

    void tilesArePicturesOfTheirNumbers() {
        const FakeResponse tile = _dev.answer(get(u"/tiles/a/12/2922/1505.png"_s));
        QCOMPARE(tile.status, 200);
        QCOMPARE(contentType(tile), QByteArray("image/png"));
        const QImage picture = QImage::fromData(tile.body, "PNG");
        QCOMPARE(picture.size(), QSize(256, 256));
        const QImage other = QImage::fromData(_dev.answer(get(u"/tiles/b/12/2923/1505.png"_s)).body, "PNG");
        // A null image would also differ from the first picture, so the comparison below proves
        // nothing without this check.
        QVERIFY(!other.isNull());
        QVERIFY(picture != other);

        // Zoom 1 has two columns, 0 and 1, so x = 2 lies outside the grid, while zoom 0 has the
        // single tile 0/0.
        QCOMPARE(_dev.answer(get(u"/tiles/a/1/2/0.png"_s)).status, 404);
        QCOMPARE(_dev.answer(get(u"/tiles/a/0/0/0.png"_s)).status, 200);
        FakeRequest post = get(u"/tiles/a/0/0/0.png"_s);
        post.method = "POST";
        QVERIFY(_dev.answer(post).status != 200);
    }
};

TABRO_TEST(StandInTilesTest)
#include "stand_in_tiles_test.moc"
