#include "dev_server.h"
#include "test_main.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class DevServerTest : public QObject {
    Q_OBJECT
    QTemporaryDir _dir;
    QNetworkAccessManager _net;

    QNetworkReply* send(const FakeServer& server, const QByteArray& method, const QString& path, const QByteArray& body = {}) {
        QNetworkRequest request(QUrl(server.url(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = _net.sendCustomRequest(request, method, body);
        QSignalSpy done(reply, &QNetworkReply::finished);
        done.wait(5000);
        return reply;
    }

private Q_SLOTS:
    void answersFromItsDataFiles() {
        // The shipped sample data answers the program's first call.
        const DevServer dev(QStringLiteral(TABRO_SOURCE_DIR "/tools/devserver/data"));
        FakeServer server;
        server.setFallback([&dev](const FakeRequest& r) { return dev.answer(r); });
        QVERIFY(server.listen());
        std::unique_ptr<QNetworkReply> reply(send(server, "GET", "/api/v1/version"));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        const QJsonObject version = QJsonDocument::fromJson(reply->readAll()).object();
        QVERIFY(version["minAppVersions"].toObject()["business"].isString());
    }

    void refusesPathsOutsideItsData_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("parent") << "/api/v1/../secret";
        QTest::newRow("encoded parent") << "/api/v1/%2E%2E/secret";
        QTest::newRow("dots in a name") << "/api/v1/a..b";
        QTest::newRow("no prefix") << "/version";
        QTest::newRow("prefix only") << "/api/v1/";
    }
    void refusesPathsOutsideItsData() {
        QFETCH(QString, path);
        const DevServer dev(_dir.path());
        QCOMPARE(dev.fileFor(path), QString());
    }

    void echoesWritesWithANewVersion() {
        const DevServer dev(_dir.path());
        FakeServer server;
        server.setFallback([&dev](const FakeRequest& r) { return dev.answer(r); });
        QVERIFY(server.listen());
        std::unique_ptr<QNetworkReply> put(send(server, "PUT", "/api/v1/items/7", R"({"id":"7","name":"Соль","version":4})"));
        QCOMPARE(put->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        const QJsonObject saved = QJsonDocument::fromJson(put->readAll()).object();
        QCOMPARE(saved["version"].toInteger(), 5);
        QCOMPARE(saved["name"].toString(), QStringLiteral("Соль"));

        std::unique_ptr<QNetworkReply> missing(send(server, "GET", "/api/v1/nothing-here"));
        QCOMPARE(missing->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
    }
};

TABRO_TEST(DevServerTest)
#include "dev_server_test.moc"
