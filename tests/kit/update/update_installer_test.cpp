// The kept installer on disk between runs, and the silent start of a checked copy.
#include "test_main.h"
#include "update/update_installer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The three paths go in by position as updates, logs and temporary folder. All are plain strings,
// so swapping two would still compile. They sit under one QTemporaryDir, which removes them when
// it goes out of scope, so it has to outlive the installer.
UpdateInstallerPlaces placesIn(const QTemporaryDir& dir) {
    return UpdateInstallerPlaces{dir.filePath("updates"), dir.filePath("logs"), dir.filePath("tmp")};
}

// Size and digest are computed from the same bytes that get stored, so the record matches its
// installer unless a test damages it. The date is fixed because keepReadTriedForget builds the
// value twice and compares the JSON of both.
AppVersion version(const QByteArray& bytes, const QString& url = "https://h/files/setup-1.0.2.exe") {
    AppVersion v;
    v.version = "1.0.2";
    v.build = 1;
    v.url = QUrl(url);
    v.size = bytes.size();
    v.sha256 = sha256Hex(bytes);
    v.date = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    return v;
}

// Damages one field of the record and leaves the rest valid. The file is closed between reading
// and writing because an open QFile can't be opened again. A failed QVERIFY returns from this
// helper, not from the test that called it.
void rewriteAbout(const QString& path, const std::function<void(QJsonObject&)>& change) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonObject about = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    change(about);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(about).toJson());
}

// One call to the start function, recorded in place of a real process.
struct Start {
    QString program;
    QStringList arguments;
};

} // namespace

class UpdateInstallerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keepReadTriedForget() {
        QTemporaryDir dir;
        // No start function is given: this test doesn't call run().
        FolderUpdateInstaller installer(placesIn(dir), nullptr);
        QVERIFY(!installer.kept("business"));

        const QByteArray bytes = "MZ installer one";
        installer.keep("business", version(bytes), bytes);
        const QString folder = dir.filePath("updates/business");
        // The exact listing also proves that no ".part" file stays behind after a finished keep.
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), (QStringList{"setup-1.0.2.exe", "update.json"}));
        std::optional<KeptUpdate> kept = installer.kept("business");
        QVERIFY(kept);
        QCOMPARE(kept->bytes, bytes);
        QCOMPARE(kept->version.toJson(), version(bytes).toJson());
        QVERIFY(!kept->tried);

        installer.tried("business");
        QVERIFY(installer.kept("business")->tried);

        // A new keep replaces the whole folder, old installer and mark included.
        const QByteArray other = "MZ installer two";
        installer.keep("business", version(other, "https://h/Setup.EXE"), other);
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), (QStringList{"Setup.EXE", "update.json"}));
        kept = installer.kept("business");
        QCOMPARE(kept->bytes, other);
        QVERIFY(!kept->tried);

        installer.forget("business");
        QVERIFY(!QDir(folder).exists());
        QVERIFY(!installer.kept("business"));
        installer.forget("business");  // nothing to forget is fine
        // Marking an update that isn't there must not create the folder or a record in it.
        installer.tried("business");
        QVERIFY(!QDir(folder).exists());
    }

    // What a crash or an odd edit leaves behind reads as no kept update or as not tried.
    void brokenKeptUpdates() {
        QTemporaryDir dir;
        FolderUpdateInstaller installer(placesIn(dir), nullptr);
        const QByteArray bytes = "MZ";
        const QString folder = dir.filePath("updates/business");

        installer.keep("business", version(bytes), bytes);
        // The mark counts only as a JSON boolean. The string "true" reads as not tried, and the
        // kept update itself stays usable.
        rewriteAbout(folder + "/update.json", [](QJsonObject& about) { about.insert("tried", "true"); });
        QVERIFY(!installer.kept("business")->tried);

        // Only the ".part" file: the rename never happened.
        QVERIFY(QFile::rename(folder + "/setup-1.0.2.exe", folder + "/setup-1.0.2.exe.part"));
        // update.json is still in place here, so the record alone isn't enough: the installer it
        // belongs to must exist under its final name.
        QVERIFY(!installer.kept("business"));

        // Keeping again restores a whole folder, so the next failure can come only from the digest
        // edited below.
        installer.keep("business", version(bytes), bytes);
        rewriteAbout(folder + "/update.json", [](QJsonObject& about) { about.insert("sha256", "short"); });
        QVERIFY(!installer.kept("business"));

        // Written by hand because rewriteAbout() can produce nothing but well-formed JSON.
        QFile about(folder + "/update.json");
        QVERIFY(about.open(QIODevice::WriteOnly | QIODevice::Truncate));
        about.write("{not json");
        about.close();
        QVERIFY(!installer.kept("business"));
    }

    void windowsPlaces() {
        const UpdateInstallerPlaces local = windowsUpdatePlaces("C:\\Users\\a\\AppData\\Local", "C:\\Temp");
        QCOMPARE(local.updatesFolder, QString("C:\\Users\\a\\AppData\\Local\\Ovelka\\updates"));
        QCOMPARE(local.logFolder, QString("C:\\Users\\a\\AppData\\Local\\Ovelka\\logs"));
        const UpdateInstallerPlaces temp = windowsUpdatePlaces(QString(), "C:\\Temp\\");
        QCOMPARE(temp.updatesFolder, QString("C:\\Temp\\Ovelka\\updates"));
        QCOMPARE(temp.logFolder, QString("C:\\Temp\\Ovelka\\logs"));
    }

    // The log takes the installer's name without ".exe", whatever its case. Another ending stays:
    // "setup.bin" logs to "setup.bin.log".
    void silentArguments_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("log");
        QTest::newRow("exe") << "setup-1.0.2.exe" << "/LOG=L:\\logs\\setup-1.0.2.log";
        QTest::newRow("upper case") << "Setup.EXE" << "/LOG=L:\\logs\\Setup.log";
        QTest::newRow("no exe ending") << "setup.bin" << "/LOG=L:\\logs\\setup.bin.log";
    }
    // The order is part of the check. The log path comes last, and runStartsACheckedCopy reads it
    // from there.
    void silentArguments() {
        QFETCH(QString, file);
        QFETCH(QString, log);
        QCOMPARE(FolderUpdateInstaller::installerArguments("L:\\logs", file),
                 (QStringList{"/SILENT", "/SUPPRESSMSGBOXES", "/NORESTART", "/CLOSEAPPLICATIONS", log}));
    }

    // The copy in its own temporary folder is what starts, and only with the expected digest.
    void runStartsACheckedCopy() {
        QTemporaryDir dir;
        QList<Start> starts;
        FolderUpdateInstaller installer(placesIn(dir), [&](const QString& program, const QStringList& arguments) {
            starts.append({program, arguments});
        });
        const QByteArray bytes = "MZ the installer";
        // The digest is passed in upper case to show that its comparison ignores case.
        installer.run(bytes, "setup-1.0.2.exe", sha256Hex(bytes).toUpper());
        QCOMPARE(starts.size(), 1);
        const QFileInfo program(starts[0].program);
        QCOMPARE(program.fileName(), QString("setup-1.0.2.exe"));
        QVERIFY(program.absolutePath().startsWith(dir.filePath("tmp/ovelka-update-")));
        // The copy must still be on disk after run() returns, since the started program runs from
        // it.
        QFile copy(program.absoluteFilePath());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), bytes);
        // The last separator is a backslash on every platform, because the argument is meant for a
        // Windows installer.
        QCOMPARE(starts[0].arguments.last(), "/LOG=" + dir.filePath("logs") + "\\setup-1.0.2.log");
        // Nothing above made the log folder, so run() has to create it.
        QVERIFY(QDir(dir.filePath("logs")).exists());

        // A second run gets a fresh folder of its own.
        installer.run(bytes, "setup-1.0.2.exe", sha256Hex(bytes));
        QCOMPARE(starts.size(), 2);
        QVERIFY(QFileInfo(starts[1].program).absolutePath() != program.absolutePath());

        // The first call has a good name and a wrong digest, the next two a right digest and a
        // name with a path in it. The backslash is refused on Unix too, where it would be a legal
        // character. The unchanged count below shows that a refusal comes before any start.
        QVERIFY_THROWS_EXCEPTION(UpdateInstallerError, installer.run(bytes, "setup.exe", sha256Hex("other")));
        QVERIFY_THROWS_EXCEPTION(UpdateInstallerError, installer.run(bytes, "../setup.exe", sha256Hex(bytes)));
        QVERIFY_THROWS_EXCEPTION(UpdateInstallerError, installer.run(bytes, "a\\setup.exe", sha256Hex(bytes)));
        QCOMPARE(starts.size(), 2);
    }

    // The real start: a process runs detached with the silent arguments.
    void startDetachedRunsTheInstaller() {
#ifndef Q_OS_UNIX
        QSKIP("uses a shell script as the installer");
#else
        QTemporaryDir dir;
        FolderUpdateInstaller installer(placesIn(dir), &FolderUpdateInstaller::startDetached);
        const QString out = dir.filePath("args.txt");
        // The script writes its arguments one per line to a ".tmp" file and then renames it. The
        // wait below looks for the final name, so it can't catch a half-written list.
        const QByteArray script = "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + out.toUtf8() + ".tmp' && mv '" + out.toUtf8() +
                                  ".tmp' '" + out.toUtf8() + "'\n";
        installer.run(script, "setup-1.0.2.exe", sha256Hex(script));
        QTRY_VERIFY(QFile::exists(out));
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The last line ends with a newline, which would otherwise add an empty entry to the list.
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines, FolderUpdateInstaller::installerArguments(dir.filePath("logs"), "setup-1.0.2.exe"));

        // Bytes that are no program fail to start, and the caller hears of it.
        const QByteArray junk = "\x7f" "not a program";
        // The digest fits these bytes, so the error comes from the failed start and not from the
        // check before it.
        QVERIFY_THROWS_EXCEPTION(UpdateInstallerError, installer.run(junk, "setup.exe", sha256Hex(junk)));
#endif
    }
};

TABRO_TEST(UpdateInstallerTest)
#include "update_installer_test.moc"
