// Ids from server records as request path segments: what the server receives decodes back to
// the id, and an id the HTTP client would bend is refused before anything is sent.
#include "api/api_paths.h"
#include "api/core_api.h"
#include "await_task.h"
#include "fake_server.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {
// A text as the server's JSON carries it, escapes and all.
QString fromJsonText(const char* json) {
    return QJsonDocument::fromJson(QByteArray("[\"") + json + "\"]").array().at(0).toString();
}
} // namespace

// Both tests have two halves. A value marked as not sent must throw while the path or query is
// built, before any server exists; the others travel through CoreApi to a local server and are
// compared with what arrived there.
class ApiPathTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void idsReachTheServerExactly_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("sent");
        QTest::newRow("dot inside") << "a.b" << true;
        QTest::newRow("two dots and a letter") << QString::fromUtf8("..é") << true;
        QTest::newRow("dot last") << "x." << true;
        QTest::newRow("dot and two letters") << ".xy" << true;
        QTest::newRow("percent") << "%" << true;
        // The id's own percent sign has to be escaped as %25. Sent as it stands, "%2E" would
        // decode to a dot at the server and name another record.
        QTest::newRow("encoded-looking") << "%2E" << true;
        QTest::newRow("slash") << "/" << true;
        QTest::newRow("question mark") << "?" << true;
        QTest::newRow("hash") << "#" << true;
        QTest::newRow("spaces") << " a b " << true;
        QTest::newRow("plus") << "+7 701" << true;
        QTest::newRow("Cyrillic") << QString::fromUtf8("Склад №1") << true;
        QTest::newRow("pair of surrogates") << QString::fromUtf8("😀") << true;
        // Qt reads "%2E" back as "." and then folds any two-character segment that starts with
        // ".", so no encoding of these survives: they are refused rather than sent elsewhere.
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("two dots") << ".." << false;
        QTest::newRow(".x") << ".x" << false;
        QTest::newRow("._") << "._" << false;
        QTest::newRow(".-") << ".-" << false;
        QTest::newRow(".~") << ".~" << false;
        QTest::newRow(".é") << QString::fromUtf8(".é") << false;
        QTest::newRow("dot, replacement character") << QString::fromUtf8(".\uFFFD") << false;
        QTest::newRow("dot, space") << ". " << false;
        // A lone surrogate has no UTF-8 form: it would go out as "?".
        QTest::newRow("lone high surrogate") << fromJsonText("x\\ud800") << false;
        QTest::newRow("lone low surrogate") << fromJsonText("\\udc00x") << false;
    }
    void idsReachTheServerExactly() {
        QFETCH(QString, id);
        QFETCH(bool, sent);
        if (!sent) {
            // The whole path and the single segment are both checked, so a caller that joins
            // segments by itself meets the same refusal.
            QVERIFY_THROWS_EXCEPTION(FormatException, apiPath({"stock-documents", id, "post"}));
            QVERIFY_THROWS_EXCEPTION(FormatException, pathSegment(id));
            return;
        }
        FakeServer server;
        QVERIFY(server.listen());
        server.setFallback([](const FakeRequest&) { return FakeResponse::json(QJsonObject{}); });
        CoreApi api(server.url(QStringLiteral("/api/v1")));
        awaitTask(api.post(apiPath({"stock-documents", id, "post"})));
        // The target is split as it came over the wire, because in a decoded path the id "/" would
        // add a part. The leading slash gives an empty first part, followed by api, v1,
        // stock-documents, the id and post: six parts, with the id at index 4.
        const QList<QByteArray> parts = server.requests().last().rawTarget.split('/');
        QCOMPARE(parts.size(), 6);
        QCOMPARE(parts[3], QByteArray("stock-documents"));
        QCOMPARE(QUrl::fromPercentEncoding(parts[4]), id);
        QCOMPARE(parts[5], QByteArray("post"));
    }

    void queriesReachTheServerExactly_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("sent");
        QTest::newRow("phone with plus") << "+7 701" << true;
        QTest::newRow("separators") << "a&b=c;d" << true;
        QTest::newRow("percent and hash") << "100% #1" << true;
        QTest::newRow("Cyrillic") << QString::fromUtf8("Соль йодированная") << true;
        QTest::newRow("lone high surrogate") << fromJsonText("x\\ud800") << false;
        QTest::newRow("lone low surrogate") << fromJsonText("\\udc00") << false;
    }
    void queriesReachTheServerExactly() {
        QFETCH(QString, value);
        QFETCH(bool, sent);
        if (!sent) {
            QVERIFY_THROWS_EXCEPTION(FormatException, apiQuery({{"q", value}}));
            // A query's name is held to the same rule as its value, so the text is tried on either
            // side.
            QVERIFY_THROWS_EXCEPTION(FormatException, apiQuery({{value, "1"}}));
            return;
        }
        FakeServer server;
        QVERIFY(server.listen());
        server.setFallback([](const FakeRequest&) { return FakeResponse::json(QJsonObject{}); });
        CoreApi api(server.url(QStringLiteral("/api/v1")));
        // The value is sent once as a value and once as a name. If "a&b=c;d" went out unescaped,
        // the server would see more pairs than these two.
        awaitTask(api.get(QStringLiteral("/items"), ApiQuery{{"q", value}, {value, "k"}}));
        const QList<QPair<QString, QString>> expected{{"q", value}, {value, "k"}};
        // The pairs are compared as a list, so their order must survive as well as their text.
        QCOMPARE(server.requests().last().query.queryItems(QUrl::FullyDecoded), expected);
    }
};

TABRO_TEST(ApiPathTest)

#include "api_paths_test.moc"
