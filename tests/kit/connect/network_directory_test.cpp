// The directory client, its probe and the logo download over real HTTP(S); the network
// link's text form and its keeper.
#undef QT_USE_QSTRINGBUILDER
#include "await_task.h"
#include "fake_server.h"
#include "test_main.h"
#include "trust_fake_certificate.h"

#include "connect/network_directory.h"
#include "store/settings_store.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSslConfiguration>
#include <QTest>

#include <stdexcept>

namespace {
// The outcome of a lookup as one text: the servers, or the problem with its details.
QString lookup(NetworkDirectory& directory) {
    // awaitTask rethrows what the lookup threw, so success and failure both end as one string that
    // a data row can hold.
    try {
        // An empty list of servers joins to an empty text, which no failure can produce because
        // each of those starts with a name.
        return awaitTask(directory.serversOf("+77012345678")).join(' ');
    } catch (const NetworkConnectError& error) {
        // Indexed by the enum's number, so the names have to stay in the order of
        // NetworkConnectProblem.
        static const char* names[] = {"tooManyTries", "directoryUnavailable", "directoryDown", "badAnswer"};
        QString text = QString::fromLatin1(names[int(error.problem)]);
        if (error.message)
            text += ":" + *error.message;
        // The wait comes after the message: a message of Подождите and 13 seconds read
        // tooManyTries:Подождите:13s.
        if (error.retryAfter)
            text += ":" + QString::number(error.retryAfter->count()) + "s";
        return text;
    }
}
} // namespace

// Lookups and logo downloads go to servers on local ports, so timeouts, refused connections and
// redirects are real. The tests of addresses, codes, links and the keeper need no network.
class NetworkDirectoryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void construction() {
        QCOMPARE(NetworkDirectory("https://dir.example.kz/api/v1///").base(),
                 QString("https://dir.example.kz/api/v1"));
        QCOMPARE(NetworkDirectory().base(), QString::fromLatin1(kTabroDirectoryUrl));
        // These three pass by not throwing. Plain http is accepted for the machine itself, and an
        // empty address means that no directory is set.
        NetworkDirectory("http://localhost:3000/api/v1");
        NetworkDirectory("http://127.0.0.1/api/v1");
        NetworkDirectory("");
        for (const char* bad :
             {"http://dir.example.kz/api/v1", "http://192.168.1.5/api", "ftp://dir.example.kz"}) {
            try {
                NetworkDirectory directory{QString::fromLatin1(bad)};
                // QFAIL returns from the test, so it is reached only when the constructor accepted
                // the address.
                QFAIL(bad);
            } catch (const std::invalid_argument& error) {
                // Only part of the text is compared, so the message may carry more, such as the
                // address.
                QVERIFY(
                    QString::fromLatin1(error.what()).contains("the directory of networks is https only"));
            }
        }
    }

    void serverList() {
        FakeServer dir;
        QVERIFY(dir.listen());
        const QString local = "http://127.0.0.1:4000/api/v1";
        dir.on("POST", "/api/v1/directory/sign-in",
               FakeResponse::json(QJsonObject{
                   {"servers",
                    QJsonArray{QJsonObject{{"serverUrl", local}}, QJsonObject{{"serverUrl", local + "/"}},
                               QJsonObject{{"serverUrl", "http://10.0.2.2:3000/api/v1"}},
                               QJsonObject{{"serverUrl", "http://shop.example.kz/api/v1"}},
                               QJsonObject{{"serverUrl", 5}}, "https://bare.example.kz",
                               QJsonObject{{"serverUrl", "https://net.example.kz/api/v1//"}},
                               QJsonObject{{"serverUrl", "ftp://net.example.kz"}}}}}));
        NetworkDirectory directory(dir.url("/api/v1"), dir.url("/probe"));
        // Eight entries shrink to three, in the order given. The second equals the first once its
        // slash is cut, the shop is plain http on an outside host, 5 is not text, the bare string
        // is not an object, and ftp is no server address.
        QCOMPARE(lookup(directory), local + " http://10.0.2.2:3000/api/v1 https://net.example.kz/api/v1");
        const FakeRequest sent = dir.requests().at(0);
        // The whole body is compared, so any field sent besides the phone fails the test.
        QCOMPARE(sent.json().toObject(), (QJsonObject{{"phone", "+77012345678"}}));
        QCOMPARE(sent.header("Accept"), QByteArray("application/json"));
        QCOMPARE(sent.header("Content-Type"), QByteArray("application/json"));

        // From an https directory plain http is never taken, not even to localhost.
        TrustFakeCertificate trust;
        FakeServer secure(FakeServer::Scheme::Https);
        QVERIFY(secure.listen());
        secure.on("POST", "/api/v1/directory/sign-in",
                  FakeResponse::json(
                      QJsonObject{{"servers", QJsonArray{QJsonObject{{"serverUrl", local}},
                                                         QJsonObject{{"serverUrl", "https://a.kz/"}}}}}));
        NetworkDirectory https(secure.url("/api/v1"), dir.url("/probe"));
        // The local address taken from the http directory above is dropped here, and the remaining
        // one loses its slash.
        QCOMPARE(lookup(https), QString("https://a.kz"));
    }

    // The answer column names a script for the directory and the probe column one for the internet
    // check; the body of the test turns both into fake responses. Expected is the text that
    // lookup() returns.
    void answersAndFailures_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("probe"); // "up", "down"
        QTest::addColumn<QString>("expected");
        // No servers for this phone is a valid result, not an error. A missing servers field, in
        // the next row, is an error.
        QTest::newRow("empty list") << "empty"
                                    << "up"
                                    << "";
        QTest::newRow("missing servers") << "noServers"
                                         << "up"
                                         << "badAnswer";
        QTest::newRow("not json") << "html"
                                  << "up"
                                  << "badAnswer";
        // The redirect itself is the bad answer. The Location it names is checked afterwards to
        // have had no request.
        QTest::newRow("redirect") << "302"
                                  << "up"
                                  << "badAnswer";
        QTest::newRow("404") << "404"
                             << "up"
                             << "directoryDown";
        QTest::newRow("500") << "500"
                             << "up"
                             << "directoryDown";
        // The 12.2 seconds in the body are rounded up to 13, so nobody retries too early, and they
        // win over the header's 99. The spaces around the message are trimmed.
        QTest::newRow("429 details") << "429details"
                                     << "up"
                                     << "tooManyTries:Подождите:13s";
        // A message of spaces only counts as none, and with no wait in the body the header's 30 is
        // used.
        QTest::newRow("429 header, blank message") << "429header"
                                                   << "up"
                                                   << "tooManyTries:30s";
        // A wait beyond 64 bits of seconds counts as none given: the header's, or none at all.
        QTest::newRow("429 wait 1e19, header") << "429huge"
                                               << "up"
                                               << "tooManyTries:40s";
        QTest::newRow("429 wait 1e19, no header") << "429hugeAlone"
                                                  << "up"
                                                  << "tooManyTries";
        // When the directory cannot be reached, the probe decides who is to blame: if it answers,
        // the internet works and the directory is down.
        QTest::newRow("no directory, internet") << "closed"
                                                << "up"
                                                << "directoryDown";
        // Any answer from the probe proves that there is internet, even a 500.
        QTest::newRow("no directory, probe says 500") << "closed"
                                                      << "500"
                                                      << "directoryDown";
        QTest::newRow("no internet") << "closed"
                                     << "down"
                                     << "directoryUnavailable";
        // The answer comes after 2000 ms but the client waits only 300, so a slow directory ends
        // like a closed one.
        QTest::newRow("directory too slow") << "slow"
                                            << "up"
                                            << "directoryDown";
        // Without an address there is nothing to ask, and with the probe down too the result is
        // the missing internet.
        QTest::newRow("no directory set") << "unset"
                                          << "down"
                                          << "directoryUnavailable";
    }
    void answersAndFailures() {
        QFETCH(QString, answer);
        QFETCH(QString, probe);
        QFETCH(QString, expected);
        FakeServer dir;
        FakeServer probeServer;
        QVERIFY(dir.listen());
        QVERIFY(probeServer.listen());
        const QString route = "/api/v1/directory/sign-in";
        // Some answers need no branch here: for unset, the directory is simply built with an empty
        // address further down.
        if (answer == "empty")
            dir.on("POST", route, FakeResponse::json(QJsonObject{{"servers", QJsonArray()}}));
        else if (answer == "noServers")
            dir.on("POST", route, FakeResponse::json(QJsonObject{{"list", QJsonArray()}}));
        else if (answer == "html")
            dir.on("POST", route, FakeResponse::text("<html>", 200, "text/html"));
        else if (answer == "302")
            dir.on("POST", route,
                   FakeResponse::empty(302).header("Location", dir.url("/elsewhere").toUtf8()));
        else if (answer == "404" || answer == "500")
            dir.on("POST", route, FakeResponse::error(answer.toInt(), "X"));
        else if (answer == "429details")
            dir.on("POST", route,
                   FakeResponse::json(
                       QJsonObject{
                           {"error", QJsonObject{{"message", " Подождите "},
                                                 {"details", QJsonObject{{"retryAfterSeconds", 12.2}}}}}},
                       429)
                       .header("Retry-After", "99"));
        else if (answer == "429huge" || answer == "429hugeAlone") {
            // 1e19 is above the largest signed 64-bit number, about 9.22e18, so converting it to
            // whole seconds would overflow. It has to be discarded before the conversion.
            FakeResponse tooMany = FakeResponse::json(
                QJsonObject{{"error", QJsonObject{{"details", QJsonObject{{"retryAfterSeconds", 1e19}}}}}},
                429);
            dir.on("POST", route, answer == "429huge" ? tooMany.header("Retry-After", "40") : tooMany);
        } else if (answer == "429header")
            dir.on("POST", route, FakeResponse::error(429, "TOO_MANY", "  ").header("Retry-After", "30"));
        else if (answer == "slow")
            dir.on("POST", route, FakeResponse::json(QJsonObject{{"servers", QJsonArray()}}).delayHead(2000));
        else if (answer == "closed")
            dir.close();
        // Down closes the probe's server, so its port refuses connections, as opposed to answering
        // with an error.
        if (probe == "up")
            probeServer.on("GET", "/generate_204", FakeResponse::empty(204));
        else if (probe == "500")
            probeServer.on("GET", "/generate_204", FakeResponse::error(500, "X"));
        else
            probeServer.close();
        // The base ends with a slash, yet the request has to reach the route without a doubled
        // one. The last argument is the time limit that the slow row runs into.
        NetworkDirectory directory(answer == "unset" ? QString() : dir.url("/api/v1/"),
                                   probeServer.url("/generate_204"), std::chrono::milliseconds(300));
        QCOMPARE(lookup(directory), expected);
        if (answer == "302")
            QCOMPARE(dir.count("GET", "/elsewhere"), 0); // redirects are not followed
    }

    void errorTexts() {
        QCOMPARE(NetworkConnectError(NetworkConnectProblem::tooManyTries).messageIn(),
                 QString("Слишком много попыток. Подождите 10 минут и попробуйте снова"));
        // The directory's own message, when there is one, replaces the built-in text.
        QCOMPARE(NetworkConnectError(NetworkConnectProblem::tooManyTries, QString("Ждите")).messageIn(),
                 QString("Ждите"));
        QCOMPARE(NetworkConnectError(NetworkConnectProblem::directoryUnavailable).messageIn(),
                 QString("Для первого подключения нужен интернет. Подключите устройство к интернету или "
                         "Wi-Fi и нажмите «Повторить»"));
        QCOMPARE(NetworkConnectError(NetworkConnectProblem::directoryDown).messageIn(),
                 QString("Не получилось связаться с Ovelka. Проверьте интернет и попробуйте ещё раз, или "
                         "обратитесь в поддержку"));
        // what() holds the user's text as UTF-8, so it has to be read with fromUtf8; Latin-1 would
        // garble the Cyrillic.
        QCOMPARE(QString::fromUtf8(NetworkConnectError(NetworkConnectProblem::badAnswer).what()),
                 QString("Не получилось проверить сеть. Попробуйте ещё раз"));
    }

    void logos() {
        TrustFakeCertificate trust;
        FakeServer host(FakeServer::Scheme::Https);
        QVERIFY(host.listen());
        // 1048576 bytes, 1024 × 1024, is the largest logo taken; the next file is one byte longer
        // and gives none.
        host.on("GET", "/max.png", FakeResponse::text(QByteArray(1048576, 'x'), 200, "image/png"));
        host.on("GET", "/big.png", FakeResponse::text(QByteArray(1048577, 'x'), 200, "image/png"));
        host.on("GET", "/empty.png", FakeResponse::text(QByteArray(), 200, "image/png"));
        // A 304 has no body and is not a fresh picture, so it counts as no logo.
        host.on("GET", "/304.png", FakeResponse::empty(304));
        // Logos come from their own full addresses, so a directory without a base can still
        // download them.
        NetworkDirectory directory("");
        QCOMPARE(awaitTask(directory.logo(host.url("/max.png")))->size(), 1048576);
        QCOMPARE(awaitTask(directory.logo(host.url("/big.png"))), std::nullopt);
        QCOMPARE(awaitTask(directory.logo(host.url("/empty.png"))), std::nullopt);
        QCOMPARE(awaitTask(directory.logo(host.url("/304.png"))), std::nullopt);
        QCOMPARE(awaitTask(directory.logo(std::nullopt)), std::nullopt);
        FakeServer plain;
        QVERIFY(plain.listen());
        plain.on("GET", "/logo.png", FakeResponse::text("png", 200, "image/png"));
        QCOMPARE(awaitTask(directory.logo(plain.url("/logo.png"))), std::nullopt);
        // The plain http address is turned down before anything is sent: the server saw no request
        // at all.
        QCOMPARE(plain.requests().size(), 0);
    }

    void rules() {
        for (const char* good : {"https://net.example.kz/api/v1", "http://localhost:3000",
                                 "http://127.0.0.1/api", "http://10.0.2.2:3000/api/v1"})
            QVERIFY2(isTabroServerUrl(QString::fromLatin1(good)), good);
        for (const char* bad : {"http://192.168.1.5:3000", "http://net.example.kz", "ftp://net.example.kz",
                                "https://", "not a url", ""})
            QVERIFY2(!isTabroServerUrl(QString::fromLatin1(bad)), bad);

        // Spaces and hyphens are removed wherever they stand and letters are raised to capitals
        // before the length is checked.
        QCOMPARE(normalizeNetworkCode(" ab3-c 9x "), QString("AB3C9X"));
        QCOMPARE(normalizeNetworkCode(QString::fromUtf8("АВ3-С9Х")),
                 QString("AB3C9X")); // Cyrillic look-alikes
        // Letters are matched by shape, not by sound: у becomes Y, р becomes P and н becomes H.
        QCOMPARE(normalizeNetworkCode(QString::fromUtf8("ктмнру")), QString("KTMHPY"));
        // A code has exactly six characters. 0, 1, I, L and O are refused, not corrected, since
        // they are easily mistaken for each other.
        for (const char* bad : {"AB3C9", "AB3C9XY", "AB0C9X", "AB1C9X", "ABIC9X", "ABLC9X", "ABOC9X", ""})
            QVERIFY2(!normalizeNetworkCode(QString::fromLatin1(bad)), bad);
    }

    void linkTextForm() {
        // The picture bytes contain a zero, so their length of 6 is given; without it the array
        // would end after PNG. The quotes in the name check the escaping.
        const NetworkLink link{QString("AB3C9X"),
                               QString("net-1"),
                               "Сеть \"Ы\"",
                               "https://net.example.kz/api/v1",
                               QString("https://cdn.example.kz/l.png"),
                               QByteArray("\x89PNG\0\1", 6)};
        const QString text = link.toJsonText();
        // The order of the keys is part of the text form. QJsonObject sorts its keys, which would
        // put logo before name, so dumping one would not pass.
        QVERIFY(text.startsWith("{\"code\":\"AB3C9X\",\"networkId\":\"net-1\",\"name\":"));
        QVERIFY(text.indexOf("\"serverUrl\"") < text.indexOf("\"logoUrl\"") &&
                text.indexOf("\"logoUrl\"") < text.indexOf("\"logo\":"));
        QCOMPARE(NetworkLink::fromJsonText(text), link);
        const NetworkLink bare{std::nullopt, QString("n"), "N", "http://localhost:3000/api/v1",
                               std::nullopt, std::nullopt};
        // A missing code is written as an explicit null, and reading that null back gives a link
        // without a code.
        QVERIFY(bare.toJsonText().contains("\"code\":null"));
        QCOMPARE(NetworkLink::fromJsonText(bare.toJsonText()), bare);
        // A code typed in another form is kept normalised.
        QCOMPARE(
            NetworkLink::fromJsonText("{\"code\":\"ab3-c9x\",\"name\":\"N\",\"serverUrl\":\"https://a.kz\"}")
                ->code,
            QString("AB3C9X"));

        // In turn: a code with a 0, neither code nor network id, plain http, no name, an id that
        // is a number, a logo that does not decode, an array, and broken JSON. One bad field
        // rejects the whole link, so no half-read link is returned.
        for (const char* bad :
             {"{\"code\":\"AB0C9X\",\"name\":\"N\",\"serverUrl\":\"https://a.kz\"}",
              "{\"name\":\"N\",\"serverUrl\":\"https://a.kz\"}",
              "{\"networkId\":\"n\",\"name\":\"N\",\"serverUrl\":\"http://a.kz\"}",
              "{\"networkId\":\"n\",\"serverUrl\":\"https://a.kz\"}",
              "{\"networkId\":5,\"name\":\"N\",\"serverUrl\":\"https://a.kz\"}",
              "{\"networkId\":\"n\",\"name\":\"N\",\"serverUrl\":\"https://a.kz\",\"logo\":\"@@\"}",
              "[\"n\"]", "{broken"})
            QVERIFY2(!NetworkLink::fromJsonText(QString::fromUtf8(bad)), bad);
        QVERIFY(!NetworkLink::fromJsonText(std::nullopt));
    }

    void loginNetworkAndJoin() {
        // A logoUrl of the wrong type only loses the logo, while a blank name or an id that is not
        // text, checked next, rejects the network.
        QCOMPARE(TabroLoginNetwork::fromJson(QJsonObject{{"id", "n1"}, {"name", " Кафе "}, {"logoUrl", 3}}),
                 (TabroLoginNetwork{"n1", "Кафе", std::nullopt, std::nullopt}));
        QVERIFY(!TabroLoginNetwork::fromJson(QJsonObject{{"id", "n1"}, {"name", "  "}}));
        QVERIFY(!TabroLoginNetwork::fromJson(QJsonObject{{"id", 1}, {"name", "x"}}));
        QVERIFY(!TabroLoginNetwork::fromJson(QJsonValue("x")));
        // withLogo returns the network with the picture added, so the downloaded bytes travel on
        // into the link.
        const TabroLoginNetwork offered =
            TabroLoginNetwork{"n1", "Кафе", QString("https://l/x.png"), std::nullopt}.withLogo(
                QByteArray("img"));
        // linkAt adds the server address. The code stays empty because this network came from a
        // sign-in; its id identifies it.
        const NetworkLink link = offered.linkAt("https://net.example.kz/api/v1");
        QCOMPARE(link, (NetworkLink{std::nullopt, QString("n1"), "Кафе", "https://net.example.kz/api/v1",
                                    QString("https://l/x.png"), QByteArray("img")}));

        MemoryStore prefs;
        // The keeper knows no store, only these two functions. Both hold prefs by reference, so it
        // has to live as long as they are called.
        const auto read = [&prefs](QString key) { return prefs.read(key); };
        // Writing nullopt is how the keeper removes the entry; manual() below leaves no key
        // behind.
        const auto write = [&prefs](QString key, std::optional<QString> value) {
            return prefs.write(key, value);
        };
        QCOMPARE(awaitTask(NetworkJoin::restore(read)), std::nullopt);
        NetworkJoin join(std::make_shared<NetworkDirectory>(""), write);
        // joined() sets the link in memory and in the store, which is why a separate restore
        // through read finds the same one.
        awaitTask(join.joined(link));
        QCOMPARE(join.link(), link);
        QCOMPARE(awaitTask(NetworkJoin::restore(read)), link);
        // Choosing the server by hand forgets the network in both places, so the next start does
        // not bring it back.
        awaitTask(join.manual());
        QCOMPARE(join.link(), std::nullopt);
        QVERIFY(!prefs.values().contains("tabro.networkLink"));
        // A damaged entry restores as none and stays where it is.
        awaitTask(prefs.write("tabro.networkLink", QString("{\"networkId\":\"n\"")));
        QCOMPARE(awaitTask(NetworkJoin::restore(read)), std::nullopt);
        QVERIFY(prefs.values().contains("tabro.networkLink"));
    }
};

// The class has Q_OBJECT in a .cpp file, so its moc file is included at the end, after the class
// it needs to see.
TABRO_TEST(NetworkDirectoryTest)
#include "network_directory_test.moc"
