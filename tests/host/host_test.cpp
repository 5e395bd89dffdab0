#include "app_loader.h"
#include "native_services.h"
#include "test_main.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {
struct Run {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString err;
};

// A program folder as shipped: the host beside data/ with the given app library (or none).
bool layOut(const QTemporaryDir& dir, const QString& appLibrary) {
    const QString exe = dir.filePath(QStringLiteral("ovelka_business"));
    if (!QFile::copy(QStringLiteral(HOST_EXE), exe))
        return false;
    QFile::setPermissions(exe, QFile::permissions(exe) | QFileDevice::ExeOwner);
    if (appLibrary.isEmpty())
        return true;
    return QDir(dir.path()).mkdir(QStringLiteral("data")) &&
           QFile::copy(appLibrary, dir.filePath(QStringLiteral("data/") + AppLibrary::fileName()));
}

Run start(const QTemporaryDir& dir, const QStringList& arguments, const QStringList& env = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QString& pair : env)
        environment.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(environment);
    process.start(dir.filePath(QStringLiteral("ovelka_business")), arguments);
    Run run;
    if (!process.waitForFinished(60000)) {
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

    void realAppReachesItsFirstFrame() {
        QTemporaryDir dir;
        QVERIFY(layOut(dir, QStringLiteral(APP_LIB)));
        const Run run = start(dir, {}, {QStringLiteral("OVELKA_EXIT_AFTER_FIRST_FRAME=1")});
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);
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
