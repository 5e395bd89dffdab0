// The updater against the fake servers: the version gate, the manifest check, the checked
// download, the kept installer and its start, with timers the test fires itself.
#include "async/awaiters.h"
#include "await_task.h"
#include "fake_server.h"
#include "reply_finished.h"
#include "test_main.h"
#include "update/tabro_update.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Stands in for the event loop's timer so that 1800 s pass at once.
class ManualTimer final : public TabroUpdateTimer {
public:
    // Only remembers the callback: no time passes until the test calls fire. Arming again replaces
    // the earlier callback and interval.
    void arm(int ms, std::function<void()> fire) override {
        interval = ms;
        _fire = std::move(fire);
    }
    void cancel() override {
        interval = -1;
        _fire = nullptr;
    }
    bool armed() const { return static_cast<bool>(_fire); }
    // Plays the moment the time runs out. On an unarmed timer the QVERIFY records a failure and
    // leaves this function before the call.
    void fire() {
        // The callback is taken out and the timer cleared before the call, because the callback
        // may arm this same timer again, as the recheck cycle does. Clearing afterwards would wipe
        // out the new arming.
        const std::function<void()> f = std::move(_fire);
        _fire = nullptr;
        interval = -1;
        QVERIFY(f);
        f();
    }
    // Milliseconds of the pending arming, or -1 when nothing is pending; the tests read it to see
    // which delay the updater chose.
    int interval = -1;

private:
    std::function<void()> _fire;
};

// One launch the installer asked for, recorded instead of run.
struct Start {
    QString program;
    QStringList arguments;
};

// Size and digest are computed from the bytes given, so an entry is true for exactly those bytes
// and serving others makes the download fail its check.
QJsonObject entryFor(const QString& version, int build, const QString& url, const QByteArray& bytes) {
    return QJsonObject{{"version", version}, {"build", build}, {"url", url}, {"size", bytes.size()},
                       {"sha256", sha256Hex(bytes)}, {"date", "2026-03-01T10:00:00Z"}};
}

QJsonObject manifestOf(const QJsonObject& latest) {
    return QJsonObject{{"apps", QJsonObject{{"business", QJsonObject{{"latest", latest}}}}}};
}

QCoro::Task<QJsonValue> getJson(QNetworkAccessManager* net, QUrl url) {
    QNetworkReply* reply = net->get(QNetworkRequest(url));
    co_await replyFinished(reply);
    // The deletion waits for the event loop, and nothing below suspends the coroutine again, so
    // the reply can still be read here.
    reply->deleteLater();
    // An HTTP error status such as 503 counts as an error as well as a refused connection; both
    // reach the updater as an exception. A body that is not JSON does not throw and gives an empty
    // object.
    if (reply->error() != QNetworkReply::NoError)
        throw std::runtime_error("version call failed");
    co_return QJsonDocument::fromJson(reply->readAll()).object();
}

const QByteArray installerBytes = "MZ installer 1.0.2";

// Two fake servers: the network's own server (for "/version") and the update server over
// https, whose certificate the updater is told to trust.
struct Rig {
    FakeServer api{FakeServer::Scheme::Http};
    FakeServer files{FakeServer::Scheme::Https};
    QNetworkAccessManager net;
    QTemporaryDir dir;
    std::shared_ptr<FolderUpdateInstaller> installer;
    QList<Start> starts;
    // Read at the moment of launch, so a test can set it after the rig is built.
    bool startFails = false;
    // Borrowed pointers by timer name: the updater owns the timers, so an entry is valid only as
    // long as the updater that asked for it.
    std::map<QString, ManualTimer*> timers;
    // Declared after the servers, the network manager and the folder, so it is destroyed before
    // them and its requests never outlive what they use.
    std::unique_ptr<TabroUpdate> updater;
    QList<TabroUpdateState> seen;

    // Both servers listen before any test takes a url from them. The lambda keeps a pointer to
    // this rig, so a rig has to stay where it was built.
    Rig() {
        api.listen();
        files.listen();
        // The default minimum 1.0.0 is below the running 1.0.1, so the app is not blocked unless a
        // test replaces this answer.
        api.on("GET", "/api/v1/version", FakeResponse::json(QJsonObject{{"minAppVersions", QJsonObject{{"business", "1.0.0"}}}}));
        installer = std::make_shared<FolderUpdateInstaller>(
            UpdateInstallerPlaces{dir.filePath("updates"), dir.filePath("logs"), dir.filePath("tmp")},
            [this](const QString& program, const QStringList& arguments) {
                if (startFails)
                    throw UpdateInstallerError("cannot start");
                starts.append({program, arguments});
            });
    }

    QString fileUrl(const QString& name = "setup-1.0.2.exe") const { return files.url("/files/" + name); }

    // The entry describes bytes while the address sends served. Passing two different values
    // imitates a file damaged or swapped on its way.
    void offer(const QString& version, int build, const QByteArray& bytes = installerBytes,
               const QByteArray& served = installerBytes) {
        files.on("GET", "/manifest.json", FakeResponse::json(manifestOf(entryFor(version, build, fileUrl(), bytes))));
        files.on("GET", "/files/setup-1.0.2.exe", FakeResponse::text(served, 200, "application/octet-stream"));
    }

    // With trust off the fake server's certificate is not listed, so its https connections are
    // refused.
    TabroUpdateOptions options(bool trust = true) {
        TabroUpdateOptions o;
        o.manifestUrl = QUrl(files.url("/manifest.json"));
        o.installer = installer;
        if (trust)
            o.trustedCertificates = {FakeServer::certificate().toPem()};
        // The updater gets ownership of the timer, the rig keeps a plain pointer to fire it by
        // name.
        o.timers = [this](const QString& name) {
            auto timer = std::make_unique<ManualTimer>();
            timers[name] = timer.get();
            return timer;
        };
        // These limits run in real time, unlike the manual timers. Tests that delay an answer by
        // 100 or 150 ms count on staying under 300, and tests of stalled answers wait the limit
        // out.
        o.timings.requestTimeoutMs = 300;
        o.timings.downloadTimeoutMs = 300;
        return o;
    }

    TabroUpdate::ServerVersion serverVersion() {
        return [this]() { return getJson(&net, QUrl(api.url("/api/v1/version"))); };
    }

    // Replaces and destroys the rig's previous updater, so references from an earlier call must
    // not be used afterwards. The servers, their request counts, the kept files and the recorded
    // starts carry over, which is how a test plays the next start of the app. Without a call of
    // its own the updater asks the rig's version server.
    TabroUpdate& make(TabroUpdateOptions o, TabroUpdate::ServerVersion call = {}) {
        updater = std::make_unique<TabroUpdate>(TabroAppInfo::current(), call ? call : serverVersion(), std::move(o));
        // The states passed through, each change once.
        QObject::connect(updater.get(), &TabroUpdate::changed, [this, last = TabroUpdateState::none]() mutable {
            if (updater->state() != last)
                seen.append(last = updater->state());
        });
        return *updater;
    }
    TabroUpdate& make() { return make(options()); }

    // Throws if the updater has not yet asked for a timer of this name.
    ManualTimer& checkTimer() { return *timers.at("check"); }
    ManualTimer& watchdog() { return *timers.at("launchWatchdog"); }
    // Counts since the rig was built, across all updaters made in it.
    int manifestGets() const { return files.count("GET", "/manifest.json"); }
    int installerGets() const { return files.count("GET", "/files/setup-1.0.2.exe"); }
};

} // namespace

// Each test builds its own Rig, offers a version and drives the updater by awaiting its tasks.
// Results are read from three sides: the updater's state, the request counts of the fake servers
// and the installer's folder.
class TabroUpdateTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void minimumVersionGate_data() {
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<QString>("minimum");  // empty: none
        QTest::addColumn<bool>("blocked");
        const auto min = [](const QJsonValue& v) { return QJsonObject{{"minAppVersions", QJsonObject{{"business", v}}}}; };
        QTest::newRow("same as running") << QJsonValue(min("1.0.1")) << "1.0.1" << false;
        QTest::newRow("newer than running") << QJsonValue(min("1.0.2")) << "1.0.2" << true;
        // 1.0 counts as 1.0.0, which is below the running 1.0.1, so nothing is blocked although
        // the minimum is taken over.
        QTest::newRow("two parts, equal") << QJsonValue(min("1.0")) << "1.0" << false;
        QTest::newRow("two parts, newer") << QJsonValue(min("1.1")) << "1.1" << true;
        // A minimum that cannot be read counts as no minimum. Blocking on it would lock users out
        // over a typing mistake on the server.
        QTest::newRow("letter") << QJsonValue(min("1.2a")) << "" << false;
        QTest::newRow("four parts") << QJsonValue(min("1.2.3.4")) << "" << false;
        QTest::newRow("line feed after") << QJsonValue(min("9.0\n")) << "" << false;
        QTest::newRow("number") << QJsonValue(min(2)) << "" << false;
        QTest::newRow("other app only") << QJsonValue(QJsonObject{{"minAppVersions", QJsonObject{{"till", "9.0"}}}}) << ""
                                        << false;
        QTest::newRow("not an object") << QJsonValue(QJsonObject{{"minAppVersions", "9.0"}}) << "" << false;
    }
    void minimumVersionGate() {
        QFETCH(QJsonValue, answer);
        QFETCH(QString, minimum);
        QFETCH(bool, blocked);
        Rig rig;
        rig.api.on("GET", "/api/v1/version", FakeResponse::json(answer));
        TabroUpdate& updater = rig.make();
        QSignalSpy changed(&updater, &TabroUpdate::changed);
        awaitTask(updater.check());
        QCOMPARE(updater.minimumVersion().value_or(QString()), minimum);
        QCOMPARE(updater.blocked(), blocked);
        // A minimum that is taken over is announced once even when it does not block, and an
        // ignored one stays silent. No manifest is offered here, so no download adds signals of
        // its own.
        QCOMPARE(changed.count(), minimum.isEmpty() ? 0 : 1);
        QCOMPARE(rig.api.count("GET", "/api/v1/version"), 1);
    }

    // A server that cannot be reached, fails or answers late never keeps the app blocked.
    void blockLiftedWhenServerDoesNotAnswer() {
        Rig rig;
        rig.api.on("GET", "/api/v1/version", FakeResponse::json(QJsonObject{{"minAppVersions", QJsonObject{{"business", "2.0"}}}}));
        TabroUpdate& updater = rig.make();
        awaitTask(updater.check());
        QVERIFY(updater.blocked());

        // The 503 becomes an exception in getJson. The updater answers it by forgetting the
        // minimum it had, not by keeping the last known one.
        rig.api.on("GET", "/api/v1/version", FakeResponse::gatewayPage(503));
        awaitTask(updater.check());
        QVERIFY(!updater.blocked());
        QVERIFY(!updater.minimumVersion());

        rig.api.on("GET", "/api/v1/version", FakeResponse::json(QJsonObject{{"minAppVersions", QJsonObject{{"business", "2.0"}}}}));
        awaitTask(updater.check());
        QVERIFY(updater.blocked());

        // Late: the answer comes only after the limit has passed.
        QTimer release;
        release.setSingleShot(true);
        // An hour is far beyond the 300 ms limit, so the answer cannot arrive until the test
        // restarts this timer below.
        release.start(3'600'000);
        bool lateDone = false;
        // This version call stays suspended on the release timer. It refers to locals of this
        // test, which is why the test lets it finish before it ends.
        TabroUpdate& late = rig.make(rig.options(), [&]() -> QCoro::Task<QJsonValue> {
            co_await timerTimeout(&release);
            lateDone = true;
            co_return QJsonObject{{"minAppVersions", QJsonObject{{"business", "2.0"}}}};
        });
        // Returns once the request limit has passed, although the version call itself is still
        // waiting.
        awaitTask(late.check());
        QVERIFY(!late.blocked());
        // Now the late answer comes through, with a minimum of 2.0 that would block 1.0.1. The
        // check has already given up on it, so it must change nothing.
        release.start(0);
        QTRY_VERIFY(lateDone);
        QVERIFY(!late.blocked());
    }

    void recheckIntervals() {
        Rig rig;
        rig.offer("1.0.1", 18);  // nothing newer
        TabroUpdate& updater = rig.make();
        awaitTask(updater.check());
        QVERIFY(!rig.checkTimer().armed());  // no timer before start

        awaitTask(updater.start());
        // After a good check the next one is due in 30 minutes. The two version calls are the
        // direct check and the one start makes.
        QCOMPARE(rig.checkTimer().interval, 1'800'000);
        QCOMPARE(rig.api.count("GET", "/api/v1/version"), 2);

        rig.api.close();  // connection refused from now on
        rig.checkTimer().fire();
        // An unreachable version server shortens the wait to one minute.
        QTRY_COMPARE(rig.checkTimer().interval, 60'000);
        // The direct check, the start and this failed round make three: the manifest is fetched
        // even when the version call fails.
        QCOMPARE(rig.manifestGets(), 3);

        // The same port again, because the version call keeps asking the address it was given.
        rig.api.listen(rig.api.port());
        rig.checkTimer().fire();
        QTRY_COMPARE(rig.checkTimer().interval, 1'800'000);

        // Coming back to the app checks at once.
        const int versionCalls = rig.api.count("GET", "/api/v1/version");
        // Emitted by hand to imitate the system bringing the app to the front.
        Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
        QTRY_COMPARE(rig.api.count("GET", "/api/v1/version"), versionCalls + 1);
        QTRY_COMPARE(rig.checkTimer().interval, 1'800'000);

        // A second start runs no second cycle.
        const int before = rig.manifestGets();
        awaitTask(updater.start());
        QCOMPARE(rig.manifestGets(), before);

        updater.dispose();
        // Disposing cancels the timer but does not destroy it, so it can still be asked.
        QVERIFY(!rig.checkTimer().armed());
    }

    void newerVersionDownloadsVerifiesAndKeeps() {
        Rig rig;
        // Build 1 is lower than the running 18, but the higher version decides, so this counts as
        // newer.
        rig.offer("1.0.2", 1);
        TabroUpdate& updater = rig.make();
        awaitTask(updater.check());
        QCOMPARE(updater.state(), TabroUpdateState::ready);
        QCOMPARE(rig.seen, (QList<TabroUpdateState>{TabroUpdateState::downloading, TabroUpdateState::ready}));
        QCOMPARE(updater.kept()->bytes, installerBytes);
        // Asks the installer afresh, so the check covers what was stored on disk and not only what
        // the updater holds in memory.
        const std::optional<KeptUpdate> onDisk = rig.installer->kept(TabroUpdate::appKey);
        QVERIFY(onDisk);
        QCOMPARE(onDisk->bytes, installerBytes);
        QCOMPARE(onDisk->version.version, QString("1.0.2"));
        QVERIFY(!onDisk->tried);

        // The same installer is not fetched again.
        awaitTask(updater.check());
        // The second check still reads the manifest to learn what is latest; only the file is
        // spared.
        QCOMPARE(rig.manifestGets(), 2);
        QCOMPARE(rig.installerGets(), 1);

        // Installing runs a copy of it silently.
        awaitTask(updater.install());
        QCOMPARE(updater.state(), TabroUpdateState::installing);
        QCOMPARE(rig.starts.size(), 1);
        QCOMPARE(QFileInfo(rig.starts[0].program).fileName(), QString("setup-1.0.2.exe"));
        QCOMPARE(rig.starts[0].arguments.first(), QString("/SILENT"));
        // A user's install neither marks the installer tried nor arms the watchdog.
        QVERIFY(!rig.installer->kept(TabroUpdate::appKey)->tried);
        QVERIFY(!rig.watchdog().armed());
        // Nothing starts twice while installing.
        awaitTask(updater.install());
        QCOMPARE(rig.starts.size(), 1);
    }

    void nothingNewerDownloadsNothing_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("build");
        QTest::newRow("same build") << "1.0.1" << 18;
        QTest::newRow("older version") << "1.0.0" << 99;
    }
    void nothingNewerDownloadsNothing() {
        QFETCH(QString, version);
        QFETCH(int, build);
        Rig rig;
        rig.offer(version, build);
        TabroUpdate& updater = rig.make();
        awaitTask(updater.check());
        QCOMPARE(updater.state(), TabroUpdateState::none);
        // The state never left none: a version that is not newer does not even show a download.
        QVERIFY(rig.seen.isEmpty());
        // Pressed by the user it says it failed.
        awaitTask(updater.install());
        QCOMPARE(updater.state(), TabroUpdateState::failed);
        QCOMPARE(rig.installerGets(), 0);
        // again clears the failure. With no installer kept it returns to none; with one kept it
        // would return to ready, as failedStartUpLaunchChecksOnce shows.
        updater.again();
        QCOMPARE(updater.state(), TabroUpdateState::none);
    }

    // A file whose digest differs is never kept: quietly the state stays, loudly it fails.
    void badDigestRefused() {
        Rig rig;
        // The entry describes 18 bytes and the server sends 17 others, so neither size nor digest
        // agrees.
        rig.offer("1.0.2", 1, installerBytes, "MZ something else");
        TabroUpdate& updater = rig.make();
        awaitTask(updater.check());
        QCOMPARE(updater.state(), TabroUpdateState::none);
        QCOMPARE(rig.seen, (QList<TabroUpdateState>{TabroUpdateState::downloading, TabroUpdateState::none}));
        QVERIFY(!updater.kept());
        QVERIFY(!rig.installer->kept(TabroUpdate::appKey));
        // Even the app's folder is absent, so a refused file leaves nothing behind for the next
        // start to find.
        QVERIFY(!QDir(rig.dir.filePath("updates/business")).exists());

        // With nothing kept, install goes through check and download again, this time loudly: the
        // same bad file now ends in failed.
        awaitTask(updater.install());
        QCOMPARE(updater.state(), TabroUpdateState::failed);
        QVERIFY(rig.starts.isEmpty());

        // With a good installer already kept, a bad newer one leaves it in place.
        Rig kept;
        kept.offer("1.0.2", 1);
        TabroUpdate& first = kept.make();
        awaitTask(first.check());
        QCOMPARE(first.state(), TabroUpdateState::ready);
        const QByteArray newer = "MZ installer 1.0.3";
        // The entry carries the digest of the 1.0.3 bytes while its address still sends those of
        // 1.0.2, so the download is refused and the kept 1.0.2 must survive it.
        kept.files.on("GET", "/manifest.json", FakeResponse::json(manifestOf(entryFor("1.0.3", 1, kept.fileUrl(), newer))));
        awaitTask(first.check());
        QCOMPARE(first.state(), TabroUpdateState::ready);
        QCOMPARE(kept.installer->kept(TabroUpdate::appKey)->bytes, installerBytes);
    }

    void failedDownloads_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("status 404") << 0;
        QTest::newRow("body stalls past the limit") << 1;
        QTest::newRow("cut off") << 2;
        QTest::newRow("plain http address") << 3;
        QTest::newRow("certificate not trusted") << 4;
        QTest::newRow("manifest over plain http") << 5;
        QTest::newRow("redirect to plain http") << 6;
    }
    void failedDownloads() {
        QFETCH(int, kind);
        // Every kind of failure runs twice with a fresh rig: a quiet check has to end in none, an
        // install by the user in failed.
        for (const bool loud : {false, true}) {
            Rig rig;
            rig.offer("1.0.2", 1);
            if (kind == 0)
                rig.files.on("GET", "/files/setup-1.0.2.exe", FakeResponse::error(404, "NOT_FOUND"));
            if (kind == 1)
                rig.files.on("GET", "/files/setup-1.0.2.exe", FakeResponse::text(installerBytes).stallBody(-1));
            if (kind == 2)
                rig.files.on("GET", "/files/setup-1.0.2.exe", FakeResponse::dropped());
            // The manifest itself comes over https and is intact; only the installer's address in
            // it is plain http.
            if (kind == 3) {
                QString http = rig.fileUrl();
                http.replace("https:", "http:");
                rig.files.on("GET", "/manifest.json", FakeResponse::json(manifestOf(entryFor("1.0.2", 1, http, installerBytes))));
            }
            // Listens in every round, but only the redirect leads to it. Its request count shows
            // whether anything was fetched over plain http.
            FakeServer plain;
            plain.listen();
            plain.on("GET", "/setup-1.0.2.exe", FakeResponse::text(installerBytes));
            if (kind == 6) {
                rig.files.on("GET", "/files/setup-1.0.2.exe",
                             FakeResponse::empty(302).header("Location", plain.url("/setup-1.0.2.exe").toUtf8()));
            }
            TabroUpdateOptions options = rig.options(kind != 4);
            // Only the scheme changes; host and port remain those of the https server.
            if (kind == 5)
                options.manifestUrl.setScheme("http");
            TabroUpdate& updater = rig.make(options);
            awaitTask(loud ? updater.install() : updater.check());
            QCOMPARE(updater.state(), loud ? TabroUpdateState::failed : TabroUpdateState::none);
            QVERIFY(!rig.installer->kept(TabroUpdate::appKey));
            // These three kinds must be refused before the installer is requested. The redirect is
            // not among them, since its first request goes over https and reaches the server.
            if (kind >= 3 && kind <= 5)
                QCOMPARE(rig.installerGets(), 0);
            if (kind == 5)
                QCOMPARE(rig.manifestGets(), 0);
            QCOMPARE(plain.count("GET", "/setup-1.0.2.exe"), 0);
            QVERIFY(rig.starts.isEmpty());
        }
    }

    // A resume, the timer and the user at once: one check, one download.
    void overlappingChecksRunOnce() {
        Rig rig;
        rig.offer("1.0.2", 1);
        // The 100 ms delay keeps the first check running while the other two calls arrive; the
        // empty object means no minimum.
        rig.api.on("GET", "/api/v1/version", FakeResponse::json(QJsonObject{}).delayHead(100));
        TabroUpdate& updater = rig.make();
        const TabroSharedTask<void> a(updater.check());
        const TabroSharedTask<void> b(updater.checkAgain());
        QVERIFY(updater.checking());
        const TabroSharedTask<void> c(updater.check());
        awaitTask(a.wait());
        awaitTask(b.wait());
        awaitTask(c.wait());
        QVERIFY(!updater.checking());
        QCOMPARE(rig.api.count("GET", "/api/v1/version"), 1);
        QCOMPARE(rig.manifestGets(), 1);
        QCOMPARE(rig.installerGets(), 1);
        QCOMPARE(updater.state(), TabroUpdateState::ready);

        // The user's install while a quiet download runs joins it and installs what it kept.
        Rig second;
        second.offer("1.0.2", 1);
        second.files.on("GET", "/files/setup-1.0.2.exe", FakeResponse::text(installerBytes).delayHead(100));
        TabroUpdate& other = second.make();
        const TabroSharedTask<void> quiet(other.check());
        // Waits until the download has really begun, so that the install below meets it and not
        // the check before it.
        QTRY_COMPARE(other.state(), TabroUpdateState::downloading);
        awaitTask(other.install());  // refused while downloading
        awaitTask(quiet.wait());
        QCOMPARE(second.installerGets(), 1);
        // The install during the download leaves no launch pending: the state ends at ready, not
        // installing, after a single request.
        QCOMPARE(other.state(), TabroUpdateState::ready);
    }

    // A quiet check that ends while the user's install runs does not take its state away.
    void installDuringQuietCheckKeepsInstalling() {
        Rig rig;
        rig.offer("1.0.2", 1);
        TabroUpdate& updater = rig.make();
        awaitTask(updater.check());
        QCOMPARE(updater.state(), TabroUpdateState::ready);
        const QByteArray newer = "MZ installer 1.0.3";
        // The delayed answer holds the quiet check at the manifest while the user installs the
        // 1.0.2 already kept.
        rig.files.on("GET", "/manifest.json",
                     FakeResponse::json(manifestOf(entryFor("1.0.3", 1, rig.files.url("/files/new.exe"), newer))).delayHead(150));
        rig.files.on("GET", "/files/new.exe", FakeResponse::text(newer));
        const TabroSharedTask<void> quiet(updater.check());
        // The server has seen the second request, so the quiet check is surely under way before
        // install is called.
        QTRY_COMPARE(rig.manifestGets(), 2);
        awaitTask(updater.install());
        QCOMPARE(updater.state(), TabroUpdateState::installing);
        awaitTask(quiet.wait());
        QCOMPARE(updater.state(), TabroUpdateState::installing);
        // When the manifest finally names 1.0.3 the updater is already installing, so the newer
        // file is not even requested.
        QCOMPARE(rig.files.count("GET", "/files/new.exe"), 0);
        QCOMPARE(rig.starts.size(), 1);
    }

    // Installed at start-up: marked tried before it runs, watched for 120 s.
    void keptInstallerLaunchedAtStart() {
        Rig rig;
        rig.offer("1.0.2", 1);
        // Puts the installer in the folder as an earlier run of the app would have left it, not
        // yet tried.
        rig.installer->keep(TabroUpdate::appKey, *AppVersion::fromJson(entryFor("1.0.2", 1, rig.fileUrl(), installerBytes)),
                            installerBytes);
        TabroUpdate& updater = rig.make();
        // prepare only decides: it moves to installing without running anything, and start does
        // the launch. No change is signalled, so the list of seen states stays empty.
        awaitTask(updater.prepare());
        QCOMPARE(updater.state(), TabroUpdateState::installing);
        QVERIFY(updater.launching());
        QVERIFY(rig.seen.isEmpty());

        awaitTask(updater.start());
        QCOMPARE(rig.starts.size(), 1);
        QVERIFY(rig.installer->kept(TabroUpdate::appKey)->tried);
        QCOMPARE(rig.watchdog().interval, 120'000);
        QCOMPARE(rig.manifestGets(), 0);  // the installer should close the app; no check yet

        // The app was not replaced: offer the installer and check once.
        rig.watchdog().fire();
        QVERIFY(!updater.launching());
        QCOMPARE(updater.state(), TabroUpdateState::ready);
        // Firing the watchdog hands over to the ordinary cycle that start had put off: one check,
        // then the 30 minute timer.
        QTRY_COMPARE(rig.checkTimer().interval, 1'800'000);
        QCOMPARE(rig.api.count("GET", "/api/v1/version"), 1);

        // Next start: already tried, so it is only offered.
        TabroUpdate& next = rig.make();
        awaitTask(next.prepare());
        QCOMPARE(next.state(), TabroUpdateState::ready);
        QVERIFY(!next.launching());
        awaitTask(next.start());
        // Still the one launch of the first updater. The tried mark lives on disk, so an installer
        // that did not replace the app is not run again at every start.
        QCOMPARE(rig.starts.size(), 1);
    }

    void failedStartUpLaunchChecksOnce() {
        Rig rig;
        // The manifest offers only the running version, so the check after the failed launch finds
        // nothing to download and the state comes from the kept 1.0.2.
        rig.offer("1.0.1", 18);
        rig.installer->keep(TabroUpdate::appKey, *AppVersion::fromJson(entryFor("1.0.2", 1, rig.fileUrl(), installerBytes)),
                            installerBytes);
        rig.startFails = true;
        TabroUpdate& updater = rig.make();
        awaitTask(updater.prepare());
        awaitTask(updater.start());
        QVERIFY(!updater.launching());
        QCOMPARE(updater.state(), TabroUpdateState::ready);
        // The mark is set before the launch and stays when the launch fails, so the next start
        // will not try by itself again.
        QVERIFY(rig.installer->kept(TabroUpdate::appKey)->tried);
        QVERIFY(!rig.watchdog().armed());
        // A failed launch makes start go straight on to its normal check instead of waiting for
        // the watchdog.
        QCOMPARE(rig.api.count("GET", "/api/v1/version"), 1);

        // Pressed by the user, a start that fails ends in failed; "again" offers it again.
        awaitTask(updater.install());
        QCOMPARE(updater.state(), TabroUpdateState::failed);
        updater.again();
        QCOMPARE(updater.state(), TabroUpdateState::ready);
    }

    // A kept installer that is not newer or whose bytes changed on disk is deleted at start-up.
    void unsoundOrOldKeptInstallerDeleted_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("tamper");
        QTest::newRow("bytes changed") << "1.0.2" << true;
        QTest::newRow("not newer") << "1.0.1" << false;
    }
    void unsoundOrOldKeptInstallerDeleted() {
        QFETCH(QString, version);
        QFETCH(bool, tamper);
        Rig rig;
        // Build 18 makes 1.0.1 exactly the running version, while 1.0.2 is newer and can only be
        // rejected for its changed bytes.
        const AppVersion entry = *AppVersion::fromJson(entryFor(version, 18, rig.fileUrl(), installerBytes));
        rig.installer->keep(TabroUpdate::appKey, entry, installerBytes);
        if (tamper) {
            // The folder is named after the app and the file after the last part of its url. The
            // file is closed at the end of this block, so the new bytes are on disk before prepare
            // reads them.
            QFile file(rig.dir.filePath("updates/business/setup-1.0.2.exe"));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("MZ evil");
        }
        TabroUpdate& updater = rig.make();
        awaitTask(updater.prepare());
        QCOMPARE(updater.state(), TabroUpdateState::none);
        QVERIFY(!updater.launching());
        QVERIFY(!updater.kept());
        // The whole folder goes, the entry along with the file, so the next start does not meet it
        // again.
        QVERIFY(!QDir(rig.dir.filePath("updates/business")).exists());
    }

    // The app may drop the updater mid-download: the request ends and nothing runs on.
    void destroyedWhileDownloading() {
        Rig rig;
        rig.offer("1.0.2", 1);
        rig.files.on("GET", "/files/setup-1.0.2.exe", FakeResponse::text(installerBytes).stallBody(-1));
        TabroUpdateOptions options = rig.options();
        // Ten minutes, so that the stalled download cannot end by its own limit: only the
        // destruction below can end it.
        options.timings.downloadTimeoutMs = 600'000;
        TabroUpdate& updater = rig.make(options);
        const TabroSharedTask<void> running(updater.check());
        QTRY_COMPARE(updater.state(), TabroUpdateState::downloading);
        // From here the reference updater is dead, so the checks below go through the rig and the
        // task alone.
        rig.updater.reset();
        // The task is already finished when the destructor returns, with no turn of the event loop
        // in between; whoever awaits it is not left hanging.
        QVERIFY(running.isDone());
        QVERIFY(!rig.installer->kept(TabroUpdate::appKey));
        // What the aborted download still had queued runs against the gone updater, under the sanitizer.
        QCoreApplication::processEvents();
    }

    void laterHidesAndDisposeSilences() {
        Rig rig;
        rig.offer("1.0.2", 1);
        TabroUpdate& updater = rig.make();
        QSignalSpy changed(&updater, &TabroUpdate::changed);
        updater.later();
        QVERIFY(updater.hidden());
        QCOMPARE(changed.count(), 1);
        // After dispose both calls still complete, so a caller awaiting them is not stuck, but
        // they send no signal and fetch no manifest.
        updater.dispose();
        awaitTask(updater.check());
        awaitTask(updater.start());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(rig.manifestGets(), 0);
    }
};

TABRO_TEST(TabroUpdateTest)
#include "tabro_update_test.moc"
