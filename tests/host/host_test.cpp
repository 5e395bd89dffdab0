#include "app_loader.h"
#include "dev_server.h"
#include "fake_server.h"
#include "native_plugin.h"
#include "native_services.h"
#include "test_main.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {
struct Run {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString err;
};

// The build's own data folder, laid out as the program ships.
QDir builtData() {
    return QDir(QFileInfo(QStringLiteral(HOST_EXE)).dir().filePath(QStringLiteral("data")));
}

// The four Inter faces the build lays out in data/fonts.
const QStringList kTextFaces{QStringLiteral("Inter-Regular.otf"), QStringLiteral("Inter-Medium.otf"),
                             QStringLiteral("Inter-SemiBold.otf"), QStringLiteral("Inter-Bold.otf")};

bool copyTextFaces(const QTemporaryDir& dir) {
    if (!QDir(dir.path()).mkpath(QStringLiteral("data/fonts")))
        return false;
    for (const QString& face : kTextFaces)
        if (!QFile::copy(builtData().filePath(QStringLiteral("fonts/") + face),
                         dir.filePath(QStringLiteral("data/fonts/") + face)))
            return false;
    return true;
}

// A program folder as shipped: the host beside data/ with the given app library (or none), the
// network module, the text faces, the icon font unless told otherwise and, when asked, the
// native plug-in.
bool layOut(const QTemporaryDir& dir, const QString& appLibrary, bool nativePlugin = false, bool iconFont = true) {
    const QString exe = dir.filePath(QStringLiteral("ovelka_business"));
    if (!QFile::copy(QStringLiteral(HOST_EXE), exe))
        return false;
    QFile::setPermissions(exe, QFile::permissions(exe) | QFileDevice::ExeOwner);
    if (appLibrary.isEmpty())
        return true;
    return QDir(dir.path()).mkdir(QStringLiteral("data")) &&
           QFile::copy(appLibrary, dir.filePath(QStringLiteral("data/") + AppLibrary::fileName())) &&
           QFile::copy(QStringLiteral(NETWORK_MODULE),
                       dir.filePath(QStringLiteral("data/") + QFileInfo(QStringLiteral(NETWORK_MODULE)).fileName())) &&
           copyTextFaces(dir) &&
           (!nativePlugin ||
            QFile::copy(QStringLiteral(NATIVE_PLUGIN),
                        dir.filePath(QStringLiteral("data/") + ovelkaNativePluginFileName()))) &&
           (!iconFont || QFile::copy(builtData().filePath(QStringLiteral("MaterialIcons-Regular.ttf")),
                                     dir.filePath(QStringLiteral("data/MaterialIcons-Regular.ttf"))));
}

// The program's environment is this one with env set and the variables named in unset removed.
// The event loop runs meanwhile, so a fake server of this test answers the program.
Run start(const QTemporaryDir& dir, const QStringList& arguments, const QStringList& env = {},
          const QStringList& unset = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QString& pair : env)
        environment.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    for (const QString& name : unset)
        environment.remove(name);
    process.setProcessEnvironment(environment);
    process.start(dir.filePath(QStringLiteral("ovelka_business")), arguments);
    Run run;
    if (!tabroWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 90000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.status = process.exitStatus();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
} // namespace

class HostProgramTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void handsArgumentsAndShowsTheWindow() {
        QTemporaryDir dir;
        QVERIFY(layOut(dir, QStringLiteral(PROBE_LIB)));
        const QString out = dir.filePath(QStringLiteral("probe.json"));
        // Options the toolkit itself understands reach the app as well, in order.
        const QStringList arguments{QStringLiteral("first"), QStringLiteral("два слова"), QStringLiteral("--flag=1"),
                                    QStringLiteral("-style"), QStringLiteral("fusion"), QString()};
        const Run run = start(dir, arguments, {QStringLiteral("TABRO_PROBE_OUT=") + out});
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);

        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject probe = QJsonDocument::fromJson(file.readAll()).object();
        QStringList received;
        for (const QJsonValue& v : probe["arguments"].toArray())
            received << v.toString();
        QCOMPARE(received, arguments);
        QCOMPARE(probe["title"].toString(), QStringLiteral("Ovelka Zorizezo"));
        QCOMPARE(probe["size"].toArray(), (QJsonArray{1280, 720}));
        QCOMPARE(probe["minimumSize"].toArray(), (QJsonArray{1024, 640}));
        QCOMPARE(probe["position"].toArray(), (QJsonArray{10, 10}));
        QVERIFY(probe["rootFills"].toBool());
        QVERIFY(probe["hiddenUntilShown"].toBool());
        // The first frame paints the root view once: what showing it posted is not left to
        // paint the window a second time.
        QCOMPARE(probe["rootPaints"].toInt(), 1);
    }

    void failsWithOneLineAndCodeOne_data() {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QStringList>("env");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QString() << QStringList{} << QStringLiteral("the app library is missing: ");
        QTest::newRow("not a library") << QStringLiteral("garbage") << QStringList{}
                                       << QStringLiteral("the app library cannot be loaded: ");
        QTest::newRow("no entry point") << QStringLiteral(NOENTRY_LIB) << QStringList{}
                                        << QStringLiteral("the app library has no entry point: ");
        QTest::newRow("app refuses") << QStringLiteral(PROBE_LIB) << QStringList{QStringLiteral("TABRO_PROBE_FAIL=1")}
                                     << QStringLiteral("the app could not start: probe asked to fail");
    }
    void failsWithOneLineAndCodeOne() {
        QFETCH(QString, library);
        QFETCH(QStringList, env);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QString source = library;
        if (library == QLatin1String("garbage")) {
            source = dir.filePath(QStringLiteral("garbage.so"));
            QFile junk(source);
            QVERIFY(junk.open(QIODevice::WriteOnly));
            junk.write("this is not a shared library");
        }
        QVERIFY(layOut(dir, source));
        const Run run = start(dir, {}, env);
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 1);
        // The toolkit may warn about the environment; the program itself says one line.
        const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                      .filter(QRegularExpression(QStringLiteral("^ovelka_business: ")));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith(QStringLiteral("ovelka_business: ") + message), qPrintable(lines.first()));
        if (library.isEmpty())
            QVERIFY(lines.first().endsWith(QStringLiteral("data/") + AppLibrary::fileName()));
    }

    void noDisplayEndsWithCodeOne() {
        QTemporaryDir dir;
        QVERIFY(layOut(dir, QStringLiteral(PROBE_LIB)));
        const Run run = start(dir, {}, {QStringLiteral("QT_QPA_PLATFORM=no-such-platform")});
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("ovelka_business: the main window cannot be created")), qPrintable(run.err));
    }

    // Laid out without the icon font: the first frame draws no icon, so nothing looks for it.
    void realAppReachesItsFirstFrame() {
        QTemporaryDir dir;
        QVERIFY(layOut(dir, QStringLiteral(APP_LIB), false, false));
        const Run run = start(dir, {}, {QStringLiteral("OVELKA_EXIT_AFTER_FIRST_FRAME=1")});
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(!run.err.contains(QStringLiteral("icon font")), qPrintable(run.err));
        QVERIFY2(!run.err.contains(QStringLiteral("Inter could not be loaded")), qPrintable(run.err));
    }

    // The build lays the text faces and the icon font out beside the app library with their
    // licenses, so the program folder ships them.
    void theProgramFolderHoldsItsFontsAndTheirLicenses() {
        const QDir data = builtData();
        QVERIFY(QFileInfo::exists(data.filePath(AppLibrary::fileName())));
        const QRawFont font(data.filePath(QStringLiteral("MaterialIcons-Regular.ttf")), 24);
        QVERIFY(font.isValid());
        QCOMPARE(font.familyName(), QStringLiteral("Material Icons"));
        QVERIFY(font.supportsCharacter(QChar(0xe8b6))); // search
        QFile license(data.filePath(QStringLiteral("MaterialIcons-LICENSE.txt")));
        QVERIFY(license.open(QIODevice::ReadOnly));
        QVERIFY(license.readAll().contains("Apache License"));
        QFile copyright(data.filePath(QStringLiteral("MaterialIcons-COPYRIGHT.txt")));
        QVERIFY(copyright.open(QIODevice::ReadOnly));
        QVERIFY(copyright.readAll().contains("Material Design Authors"));
        for (const QString& face : kTextFaces) {
            const QRawFont inter(data.filePath(QStringLiteral("fonts/") + face), 14);
            QVERIFY2(inter.isValid(), qPrintable(face));
            QCOMPARE(inter.familyName(), QStringLiteral("Inter"));
        }
        QFile interCopyright(data.filePath(QStringLiteral("fonts/Inter-COPYRIGHT.txt")));
        QVERIFY(interCopyright.open(QIODevice::ReadOnly));
        QVERIFY(interCopyright.readAll().contains("Open Font License"));
    }

    // A session bus is named but not there: the keyring is asked through the native plug-in and
    // fails, and the start goes on to its first frame with nothing remembered. Without the
    // plug-in the store fails the same way, and the host says once that it cannot load it.
    void keyringThatFailsLeavesTheStartGoing_data() {
        QTest::addColumn<bool>("plugin");
        QTest::newRow("plug-in, no bus behind the address") << true;
        QTest::newRow("plug-in missing") << false;
    }
    void keyringThatFailsLeavesTheStartGoing() {
        QFETCH(bool, plugin);
        QTemporaryDir dir;
        QVERIFY(layOut(dir, QStringLiteral(APP_LIB), plugin));
        const Run run = start(
            dir, {},
            {QStringLiteral("OVELKA_EXIT_AFTER_FIRST_FRAME=1"),
             QStringLiteral("XDG_CONFIG_HOME=") + dir.filePath(QStringLiteral("config")),
             QStringLiteral("DBUS_SESSION_BUS_ADDRESS=unix:path=") + dir.filePath(QStringLiteral("no-bus"))},
            {QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("DISPLAY")});
        QCOMPARE(run.status, QProcess::NormalExit);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("secure store failed for tabro.remember.install")),
                 qPrintable(run.err));
        QCOMPARE(run.err.count(QStringLiteral("the native services (keyring, voice) cannot be loaded")),
                 plugin ? 0 : 1);
    }

    // The program as a new user starts it where no keyring can be reached: no D-Bus session
    // (nor the per-user bus, nor an X display to start one on). The real secure store fails,
    // and the README's sample user still signs in through the screen and reaches home, with
    // nothing remembered and no token in any file the program wrote.
    void signsInWithoutADBusSession() {
        QTemporaryDir dir;
        QVERIFY(layOut(dir, QStringLiteral(SIGNIN_DRIVER_LIB)));
        const DevServer dev(QStringLiteral(TABRO_SOURCE_DIR "/tools/devserver/data"));
        FakeServer server;
        server.setFallback([&dev](const FakeRequest& r) { return dev.answer(r); });
        QVERIFY(server.listen());
        const QString api = server.url(QStringLiteral("/api/v1"));
        QTemporaryDir home;
        {
            QSettings prefs(home.filePath(QStringLiteral("config/Ovelka/ovelka_business.conf")),
                            QSettings::IniFormat);
            prefs.setValue(QStringLiteral("coreUrl"), api);
        }
        const QString out = dir.filePath(QStringLiteral("signin.json"));
        const Run run =
            start(dir, {},
                  {QStringLiteral("TABRO_REAL_APP=") + QStringLiteral(APP_LIB),
                   QStringLiteral("TABRO_PROBE_OUT=") + out, QStringLiteral("TABRO_PROBE_LOGIN=+77010000001"),
                   QStringLiteral("TABRO_PROBE_PASSWORD=demo1234"),
                   QStringLiteral("XDG_CONFIG_HOME=") + home.filePath(QStringLiteral("config")),
                   QStringLiteral("XDG_DATA_HOME=") + home.filePath(QStringLiteral("data")),
                   QStringLiteral("XDG_CACHE_HOME=") + home.filePath(QStringLiteral("cache")),
                   QStringLiteral("OVELKA_DIRECTORY_URL=") + api,
                   // Refused at once: the update check ends without the network.
                   QStringLiteral("OVELKA_UPDATE_MANIFEST_URL=https://127.0.0.1:1/manifest.json"),
                   // The program ends right after the sign-in, with the home screen's
                   // first loads still under way; what they hold is not a leak of the run.
                   QStringLiteral("ASAN_OPTIONS=detect_leaks=0")},
                  {QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("XDG_RUNTIME_DIR"),
                   QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY")});
        QCOMPARE(run.status, QProcess::NormalExit);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));

        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject seen = QJsonDocument::fromJson(file.readAll()).object();
        QVERIFY2(seen[u"home"].toBool(), qPrintable(run.err));
        QCOMPARE(seen[u"tickOffered"].toBool(true), false);
        QCOMPARE(server.count("POST", QStringLiteral("/api/v1/auth/login")), 1);
        QVERIFY(server.count("GET", QStringLiteral("/api/v1/me")) >= 1);
        QCOMPARE(server.count("POST", QStringLiteral("/api/v1/auth/logout")), 0);

        // Logged once, by key name; no token in the log or in any file the program wrote.
        const QStringList lost =
            run.err.split(u'\n').filter(QStringLiteral("nothing is remembered on this machine"));
        QCOMPARE(lost.size(), 1);
        QVERIFY2(lost.first().contains(QStringLiteral("tabro.remember.")), qPrintable(lost.first()));
        QVERIFY(QFileInfo::exists(home.filePath(QStringLiteral("config/Ovelka/ovelka_business.conf"))));
        QDirIterator files(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile written(files.next());
            QVERIFY(written.open(QIODevice::ReadOnly));
            const QByteArray text = written.readAll();
            for (const char* token : {"dev-refresh-token", "dev-access-token"})
                QVERIFY2(!text.contains(token), qPrintable(written.fileName()));
        }
        for (const char* token : {"dev-refresh-token", "dev-access-token"})
            QVERIFY(!run.err.contains(QLatin1String(token)));
    }

    void linksOpenOnlyOverHttpsOrToThisMachine_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://example.kz/help" << true;
        QTest::newRow("http remote") << "http://example.kz/help" << false;
        QTest::newRow("http loopback") << "http://127.0.0.1:3000/x" << true;
        QTest::newRow("http localhost") << "http://localhost/x" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("no host") << "https:///path" << false;
    }
    void linksOpenOnlyOverHttpsOrToThisMachine() {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(SystemLinkOpener::allowed(QUrl(url, QUrl::StrictMode)), allowed);
    }
};

TABRO_TEST(HostProgramTest)
#include "host_test.moc"
