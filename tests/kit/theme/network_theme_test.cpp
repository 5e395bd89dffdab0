// The network theme: stored and restored, logo fetched safely and only when needed, and
// a refresh never brings back the brand of a network the user has left.
#include "async/awaiters.h"
#include "fake_server.h"
#include "reply_finished.h"
#include "test_main.h"

#include "store/settings_store.h"
#include "theme/network_theme.h"
#include "theme/network_theme_builder.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Encodes a one-colour 8x8 image in memory. The tests call it again for the expected value, so
// they rely on equal input giving equal bytes.
QByteArray png(QColor colour = Qt::red) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The palette is computed from the brand text, so the two always agree in a theme made here.
// Company and logo are passed on as given: an empty text stays an empty text and does not become
// nullopt.
NetworkTheme themeOf(const QString& company, const QString& brand, std::optional<QString> logo, const QString& version) {
    return NetworkTheme{company, brand, BrandPalette::compute(QColor(brand)), std::move(logo), version};
}

// The app's fetch: GET /network-theme on the server, through plain HTTP.
NetworkThemeController::Load serverLoad(QNetworkAccessManager& net, const QString& base) {
    // A QCoro task starts running when it is called, so net and base are read before the first
    // co_await. The captures live in the lambda and not in the coroutine frame: code after the
    // co_await may use them only if the lambda is still alive then.
    return [&net, base]() -> QCoro::Task<QJsonValue> {
        QNetworkRequest request(QUrl(base + u"/network-theme"));
        // A server that never answers ends the reply with an error after 5 seconds, so a test
        // waiting for the load cannot hang on it.
        request.setTransferTimeout(5000);
        QNetworkReply* reply = net.get(request);
        co_await replyFinished(reply);
        // The deletion waits for the event loop, so error() and readAll() below still work as long
        // as no co_await comes in between.
        reply->deleteLater();
        // QNetworkReply reports HTTP statuses such as 404 and 500 as errors too, so these also end
        // in the exception.
        if (reply->error() != QNetworkReply::NoError)
            throw std::runtime_error("theme not loaded");
        // A body that is not a JSON object turns into an empty object here and not into an
        // exception; judging it is left to the caller.
        co_return QJsonDocument::fromJson(reply->readAll()).object();
    };
}
} // namespace

// The slots share one settings path and one network manager, but each makes its own store,
// controller and, where needed, server. Controller calls are coroutines: QCoro::waitFor runs an
// event loop until one is done, so the result can be checked on the next line.
class NetworkThemeTest : public QObject {
    Q_OBJECT
    QTemporaryDir _dir;
    QNetworkAccessManager _net;
    QString ini() const { return _dir.filePath(QStringLiteral("prefs.ini")); }

private Q_SLOTS:
    // Runs before each slot, so that no slot starts with a theme stored by another. Within a slot
    // the file stays, which is what lets a second store play the next start of the app.
    void init() { QFile::remove(ini()); }

    void jsonForms() {
        const QJsonObject tabro = NetworkTheme::tabro().toJson();
        // A missing key would read as Undefined, which is not equal to Null, so these checks also
        // prove that the keys are written.
        QCOMPARE(tabro.value("companyId"), QJsonValue(QJsonValue::Null));
        QCOMPARE(tabro.value("brandColor"), QJsonValue(QJsonValue::Null));
        QCOMPARE(tabro.value("logoUrl"), QJsonValue(QJsonValue::Null));
        QCOMPARE(tabro.value("version").toString(), u"tabro|no-logo"_qs);
        QCOMPARE(tabro.value("palette").toObject(), BrandPalette::tabro().toJson());

        QJsonObject json = themeOf(u"c1"_qs, u"#3366FF"_qs, u"https://cdn.example/logo.png"_qs, u"v1"_qs).toJson();
        const auto back = NetworkTheme::fromJson(json);
        QVERIFY(back);
        QCOMPARE(back->toJson(), json);
        // Empty texts are not treated alike: company and logo become nullopt, while the brand
        // colour stays an empty text.
        json["companyId"] = "";
        json["logoUrl"] = "";
        json["brandColor"] = "";
        const auto empties = NetworkTheme::fromJson(json);
        QCOMPARE(empties->companyId, std::nullopt);
        QCOMPARE(empties->logoUrl, std::nullopt);
        QCOMPARE(empties->brandColor, std::optional(u""_qs));
        QJsonObject palette = json["palette"].toObject();
        palette["soft"] = "e2e7f5";  // no hash sign, lower case: still a palette
        json["palette"] = palette;
        QVERIFY(NetworkTheme::fromJson(json));
        // Five digits after the hash are no colour, and one bad palette entry rejects the whole
        // theme.
        palette["soft"] = "#E2E7F";
        json["palette"] = palette;
        QVERIFY(!NetworkTheme::fromJson(json));
        // Starts again from a good theme, because the palette in json is now broken and would hide
        // the reason for the next rejection. A number as version is refused, not converted to
        // text.
        json = themeOf(u"c1"_qs, u"#3366FF"_qs, std::nullopt, u"v1"_qs).toJson();
        json["version"] = 3;
        QVERIFY(!NetworkTheme::fromJson(json));
        QVERIFY(!NetworkTheme::fromJson(QJsonValue(u"theme"_qs)));
    }

    void applyStoresAndRestartRestores() {
        FakeServer server;
        QVERIFY(server.listen());
        server.on("GET", "/files/logo.png", FakeResponse::text(png(), 200, "image/png"));
        const QString logoUrl = server.url("/files/logo.png");
        {
            // The braces stand for one run of the app: store and controller are gone before a
            // second pair opens the same file below.
            PrefsStore store(ini());
            NetworkThemeController controller(store);
            QSignalSpy changed(&controller, &NetworkThemeController::changed);
            const NetworkTheme theme = themeOf(u"c1"_qs, u"#3366FF"_qs, logoUrl, u"v1"_qs);
            QCoro::waitFor(controller.apply(theme));
            QCOMPARE(changed.count(), 1);
            QCOMPARE(controller.logo(), std::optional(png()));
            // The store holds text, so the image is kept as base64; this is the form that
            // restore() has to read back.
            QCOMPARE(store.readNow(NetworkThemeController::logoKey), QString::fromLatin1(png().toBase64()));
            // The same theme again: nothing fetched, nobody told.
            QCoro::waitFor(controller.apply(theme));
            // Two applies, one request: the logo already held for this address is used again.
            QCOMPARE(server.count("GET", "/files/logo.png"), 1);
            QCOMPARE(changed.count(), 1);
            // Only a new brand colour text: not a visible change.
            NetworkTheme renamed = theme;
            // Only the case of the letters differs, and the copied theme keeps its palette, so
            // nothing on screen would change and the signal count stays at 1.
            renamed.brandColor = u"#3366ff"_qs;
            QCoro::waitFor(controller.apply(renamed));
            QCOMPARE(changed.count(), 1);
        }
        PrefsStore store(ini());
        NetworkThemeController restored(store);
        QSignalSpy changed(&restored, &NetworkThemeController::changed);
        QCoro::waitFor(restored.restore());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(restored.theme().companyId, std::optional(u"c1"_qs));
        QCOMPARE(restored.theme().palette, BrandPalette::compute(QColor(u"#3366FF"_qs)));
        QCOMPARE(restored.logo(), std::optional(png()));
        // Reset forgets both keys; the next start shows the kit's own theme.
        QCoro::waitFor(restored.reset());
        // One signal from restore() and one from reset() make 2.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(store.readNow(NetworkThemeController::themeKey), std::nullopt);
        QCOMPARE(store.readNow(NetworkThemeController::logoKey), std::nullopt);
        NetworkThemeController next(store);
        QCoro::waitFor(next.restore());
        QCOMPARE(next.theme().version, u"tabro|no-logo"_qs);
    }

    void badStoredThemesAreIgnored() {
        PrefsStore store(ini());
        const QJsonObject noCompany = themeOf(u""_qs, u"#3366FF"_qs, std::nullopt, u"v1"_qs).toJson();
        // The three texts fail for different reasons: no JSON at all, a well-formed theme whose
        // company is empty, and JSON that is an array instead of an object. Each is read by a new
        // controller, which must stay on the kit's theme.
        for (const QString& stored : {u"not json"_qs, QString::fromUtf8(QJsonDocument(noCompany).toJson()), u"[1]"_qs}) {
            store.writeNow(NetworkThemeController::themeKey, stored);
            NetworkThemeController controller(store);
            QCoro::waitFor(controller.restore());
            QCOMPARE(controller.theme().version, u"tabro|no-logo"_qs);
        }
        // A good theme with a broken logo text keeps the theme, without a logo.
        const NetworkTheme theme = themeOf(u"c1"_qs, u"#3366FF"_qs, u"https://cdn.example/l.png"_qs, u"v1"_qs);
        store.writeNow(NetworkThemeController::themeKey, QString::fromUtf8(QJsonDocument(theme.toJson()).toJson()));
        // By default QByteArray::fromBase64 skips characters outside the alphabet instead of
        // failing, so decoding alone could turn this text into junk bytes. No logo may come out of
        // it.
        store.writeNow(NetworkThemeController::logoKey, u"@@not base64@@"_qs);
        NetworkThemeController controller(store);
        QCoro::waitFor(controller.restore());
        QCOMPARE(controller.theme().companyId, std::optional(u"c1"_qs));
        QCOMPARE(controller.logo(), std::nullopt);
    }

    // A logo is taken only from a safe address, within the size cap, and only when it is an image.
    void logoDownloadIsChecked() {
        FakeServer server;
        QVERIFY(server.listen());
        server.on("GET", "/files/good.png", FakeResponse::text(png(), 200, "image/png"));
        server.on("GET", "/files/page.html", FakeResponse::text("<html>not a logo</html>", 200, "text/html"));
        // One byte more than the cap is the smallest body that is over the limit.
        server.on("GET", "/files/huge.png", FakeResponse::text(QByteArray(NetworkThemeController::logoSizeCap + 1, 'x'), 200, "image/png"));
        server.on("GET", "/files/missing.png", FakeResponse::error(404, "NOT_FOUND"));
        server.on("GET", "/files/empty.png", FakeResponse::text({}, 200, "image/png"));
        // The first address is allowed and only the target is not, so the check has to cover
        // redirects as well as the address in the theme.
        server.on("GET", "/files/moved.png", FakeResponse::empty(302).header("Location", "http://203.0.113.7/logo.png"));
        // A relative target, which resolves to the fake server itself and is therefore allowed.
        server.on("GET", "/files/here.png", FakeResponse::empty(302).header("Location", "/files/good.png"));
        PrefsStore store(ini());
        NetworkThemeController controller(store);
        QSignalSpy changed(&controller, &NetworkThemeController::changed);
        QCoro::waitFor(controller.apply(themeOf(u"c1"_qs, u"#3366FF"_qs, server.url("/files/good.png"), u"v1"_qs)));
        QVERIFY(controller.logo());
        // With one signal from the first apply this is 2, the count expected once the redirected
        // logo is in. Dropping that logo in the loop makes it 3.
        int notified = changed.count() + 1;  // the redirected logo is a fresh download
        // A redirect within allowed addresses is followed; one to a plain http address outside is not.
        QCoro::waitFor(controller.apply(themeOf(u"c1"_qs, u"#3366FF"_qs, server.url("/files/here.png"), u"v1"_qs)));
        QVERIFY(controller.logo());
        // The page has to stay first in this list: only then is there still a logo to drop, and
        // the signal count below is checked for that entry alone.
        for (const char* bad : {"/files/page.html", "/files/huge.png", "/files/missing.png", "/files/empty.png",
                                "/files/moved.png"}) {
            QCoro::waitFor(controller.apply(themeOf(u"c1"_qs, u"#3366FF"_qs, server.url(QString::fromLatin1(bad)), u"v1"_qs)));
            QVERIFY2(!controller.logo(), bad);
            // A failed fetch must also clear the stored logo, or the next start would show the old
            // picture with the new theme.
            QCOMPARE(store.readNow(NetworkThemeController::logoKey), std::nullopt);
            // Shows that the address was really asked for, so the missing logo comes from the
            // answer and not from a request that was never sent.
            QVERIFY(server.count("GET", QString::fromLatin1(bad)) >= 1);
            // The string_view makes this compare the characters; == between two char pointers
            // would compare addresses.
            if (bad == std::string_view("/files/page.html"))
                QCOMPARE(changed.count(), ++notified);  // the held logo was dropped
            // A theme with a logo it could not fetch tries again next time.
        }
        // In these cases https passes for a public host, plain http passes only for this machine
        // or a private network, and other schemes are refused.
        QCOMPARE(NetworkThemeController::logoUrlAllowed(QUrl(u"https://cdn.example/l.png"_qs)), true);
        QCOMPARE(NetworkThemeController::logoUrlAllowed(QUrl(u"http://127.0.0.1:3000/l.png"_qs)), true);
        QCOMPARE(NetworkThemeController::logoUrlAllowed(QUrl(u"http://localhost/l.png"_qs)), true);
        QCOMPARE(NetworkThemeController::logoUrlAllowed(QUrl(u"http://192.168.1.5/l.png"_qs)), true);
        QCOMPARE(NetworkThemeController::logoUrlAllowed(QUrl(u"http://cdn.example/l.png"_qs)), false);
        QCOMPARE(NetworkThemeController::logoUrlAllowed(QUrl(u"http://8.8.8.8/l.png"_qs)), false);
        QCOMPARE(NetworkThemeController::logoUrlAllowed(QUrl(u"file:///etc/passwd"_qs)), false);
        QCOMPARE(NetworkThemeController::logoUrlAllowed(QUrl(u"ftp://cdn.example/l.png"_qs)), false);
    }

    void themeWithoutLogoRemovesTheLogoKey() {
        FakeServer server;
        QVERIFY(server.listen());
        server.on("GET", "/files/logo.png", FakeResponse::text(png(), 200, "image/png"));
        PrefsStore store(ini());
        NetworkThemeController controller(store);
        QCoro::waitFor(controller.apply(themeOf(u"c1"_qs, u"#3366FF"_qs, server.url("/files/logo.png"), u"v1"_qs)));
        QVERIFY(store.readNow(NetworkThemeController::logoKey));
        // Created after the first apply, so it counts only the signal for the lost logo.
        QSignalSpy changed(&controller, &NetworkThemeController::changed);
        // Company, colour and version stay the same and only the logo goes, which must still be
        // announced once. The empty text reaches apply() directly, without fromJson() turning it
        // into nullopt, so apply() itself has to take it as no logo.
        NetworkTheme plain = themeOf(u"c1"_qs, u"#3366FF"_qs, u""_qs, u"v1"_qs);
        QCoro::waitFor(controller.apply(plain));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(controller.logo(), std::nullopt);
        QCOMPARE(store.readNow(NetworkThemeController::logoKey), std::nullopt);
    }

    void refreshFollowsTheSignedInCompany() {
        FakeServer server;
        QVERIFY(server.listen());
        const QString base = server.url("/api/v1");
        PrefsStore store(ini());
        NetworkThemeController controller(store);
        QCoro::waitFor(controller.apply(themeOf(u"old"_qs, u"#E11D48"_qs, std::nullopt, u"v9"_qs)));
        // Another company signs in: the old brand goes first, then the new one is adopted.
        server.on("GET", "/api/v1/network-theme",
                  FakeResponse::json(themeOf(u"new"_qs, u"#3366FF"_qs, std::nullopt, u"v1"_qs).toJson()));
        // Records the version held at the moment of each signal, so the test sees the order of the
        // steps and not just the end result.
        QStringList seen;
        connect(&controller, &NetworkThemeController::changed, this,
                [&] { seen << controller.theme().version; });
        QCoro::waitFor(controller.refresh(serverLoad(_net, base), u"new"_qs));
        // The kit's own theme must come first. If the old brand stayed until the answer arrived,
        // the list would hold only v1.
        QCOMPARE(seen, (QStringList{u"tabro|no-logo"_qs, u"v1"_qs}));
        // The server names another company: nothing is adopted.
        server.on("GET", "/api/v1/network-theme",
                  FakeResponse::json(themeOf(u"other"_qs, u"#FFD400"_qs, std::nullopt, u"v2"_qs).toJson()));
        QCoro::waitFor(controller.refresh(serverLoad(_net, base), u"new"_qs));
        QCOMPARE(controller.theme().version, u"v1"_qs);
        // A server failure leaves the theme as it is.
        server.on("GET", "/api/v1/network-theme", FakeResponse::error(500, "INTERNAL_ERROR"));
        // The 500 makes the load throw. refresh() has to absorb that and keep the theme it holds.
        QCoro::waitFor(controller.refresh(serverLoad(_net, base), u"new"_qs));
        QCOMPARE(controller.theme().companyId, std::optional(u"new"_qs));
    }

    // Signing out while the theme is still loading must not bring the network's brand back.
    void refreshFinishingAfterResetIsDropped() {
        FakeServer server;
        QVERIFY(server.listen());
        server.on("GET", "/api/v1/network-theme",
                  FakeResponse::json(themeOf(u"c1"_qs, u"#3366FF"_qs, std::nullopt, u"v1"_qs).toJson()).delayHead(300));
        PrefsStore store(ini());
        NetworkThemeController controller(store);
        // Begins the refresh without waiting for it. The server holds its answer back for 300 ms,
        // and the next line waits until the request has arrived, so the reset falls between
        // request and answer.
        auto refresh = controller.refresh(serverLoad(_net, server.url("/api/v1")), u"c1"_qs);
        QTRY_COMPARE(server.count("GET", "/api/v1/network-theme"), 1);
        QCoro::waitFor(controller.reset());
        // A QCoro task can only be moved. Waiting for it after the reset lets the late answer come
        // in, so the checks below see whatever it might have changed.
        QCoro::waitFor(std::move(refresh));
        QCOMPARE(controller.theme().version, u"tabro|no-logo"_qs);
        // The store counts as well as the shown theme: a key written by the late answer would
        // bring the brand back at the next start.
        QCOMPARE(store.readNow(NetworkThemeController::themeKey), std::nullopt);
    }

    void builderRefreshesOncePerSignIn() {
        FakeServer server;
        QVERIFY(server.listen());
        server.on("GET", "/api/v1/network-theme",
                  FakeResponse::json(themeOf(u"c1"_qs, u"#3366FF"_qs, std::nullopt, u"v1"_qs).toJson()));
        PrefsStore store(ini());
        NetworkThemeController controller(store);
        // The builder asks for this through a callback. Changing it does nothing by itself;
        // sessionChanged() must follow.
        bool signedIn = false;
        // The last callback writes here, so the list is declared before the builder and outlives
        // it.
        QStringList built;
        NetworkThemeBuilder builder(controller, {[&] { return signedIn; }, serverLoad(_net, server.url("/api/v1")),
                                                 [] { return std::optional(u"c1"_qs); },
                                                 [&](const NetworkTheme& theme) { built << theme.version; }});
        builder.start();
        // start() hands over the current theme at once, before the event loop runs.
        QCOMPARE(built, QStringList{u"tabro|no-logo"_qs});
        signedIn = true;
        // Repeated calls within one sign-in stand for session changes that are no new sign-in.
        // They must lead to a single request.
        builder.sessionChanged();
        builder.sessionChanged();
        builder.sessionChanged();
        // The kit's theme from start() and v1 from the server make 2 entries.
        QTRY_COMPARE(built.size(), 2);
        QCOMPARE(built.last(), u"v1"_qs);
        QCOMPARE(server.count("GET", "/api/v1/network-theme"), 1);
        signedIn = false;
        // Signing out brings the kit's theme back and also ends the once-only rule, so the next
        // sign-in asks the server again and the request count goes from 1 to 2.
        builder.sessionChanged();
        QTRY_COMPARE(built.last(), u"tabro|no-logo"_qs);
        signedIn = true;
        builder.sessionChanged();
        QTRY_COMPARE(server.count("GET", "/api/v1/network-theme"), 2);
        QTRY_COMPARE(built.last(), u"v1"_qs);
    }
};

TABRO_TEST(NetworkThemeTest)
#include "network_theme_test.moc"
