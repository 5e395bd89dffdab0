// Version order, manifest entries and the installer's file name decide what gets downloaded
// and where it lands on disk.
#include "test_main.h"
#include "update/app_version.h"
#include "update/install_source.h"

#include <QJsonDocument>
#include <QTimeZone>
#include <QTest>

namespace {

// Pins down how versions are ordered, how a manifest entry is read or refused, how an app's latest
// entry is found and how a url becomes a local file name. The parsing tests start from the one
// valid entry built here and replace, or remove, a single key, so a refusal can only come from
// that key. Table tests take their rows from the slot of the same name ending in _data. The rows
// about newer versions count on the running app being 1.0.1 build 18, which appInfo checks
// separately.
QJsonObject entry() {
    return QJsonObject{{"version", "1.0.2"},
                       {"build", 19},
                       {"url", "https://updates.example/files/setup-1.0.2.exe"},
                       {"size", 1234},
                       {"sha256", QString(64, u'A')},
                       {"date", "2026-03-01T10:00:00+05:00"}};
}
} // namespace

class AppVersionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void compareVersions_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("equal") << "1.2.3" << "1.2.3" << 0;
        QTest::newRow("missing part is 0") << "1.2" << "1.2.0" << 0;
        // Compared as text "10" would sort before "9"; as numbers 10 is greater than 9, so the
        // answer is 1.
        QTest::newRow("numbers, not text") << "1.10" << "1.9" << 1;
        QTest::newRow("older") << "1.0.1" << "1.0.2" << -1;
        // The part "2a" is worth 0 as a whole, not 2: 1.0 against 1.1 gives -1.
        QTest::newRow("letters count as 0") << "1.2a" << "1.1" << -1;
        QTest::newRow("letters vs zero") << "1.a" << "1.0" << 0;
        QTest::newRow("longer newer") << "1.0.0.1" << "1.0" << 1;
        // 99999999999 does not fit a 32-bit int, yet it must still rank above 2 instead of
        // wrapping round or falling back to 0.
        QTest::newRow("huge part") << "1.99999999999" << "1.2" << 1;
    }
    void compareVersions() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(compareAppVersions(a, b), order);
        // Swapping the sides must flip the sign, so each row also covers the opposite direction.
        QCOMPARE(compareAppVersions(b, a), -order);
    }

    void newerThanRunning_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("build");
        QTest::addColumn<bool>("newer");
        QTest::newRow("same version, later build") << "1.0.1" << 19 << true;
        QTest::newRow("same version and build") << "1.0.1" << 18 << false;
        // The build number only breaks a tie between equal versions: 99 against 18 does not lift
        // 1.0.0 above 1.0.1.
        QTest::newRow("older version, big build") << "1.0.0" << 99 << false;
        QTest::newRow("newer version, small build") << "1.0.2" << 1 << true;
        QTest::newRow("1.0.1 written as 1.0.1.0") << "1.0.1" << 17 << false;
    }
    void newerThanRunning() {
        QFETCH(QString, version);
        QFETCH(int, build);
        QFETCH(bool, newer);
        AppVersion v;
        v.version = version;
        v.build = build;
        // The running version comes from the build itself while the rows are written against 1.0.1
        // build 18, so raising the app's version means rewriting the rows.
        const TabroAppInfo info = TabroAppInfo::current();
        QCOMPARE(v.isNewerThan(info.version, info.build), newer);
    }

    void appInfo() {
        const TabroAppInfo info = TabroAppInfo::current();
        QCOMPARE(info.version, QString("1.0.1"));
        QCOMPARE(info.build, 18);
        QCOMPARE(info.installSource, TabroInstallSource::unknown);
        QVERIFY(info.bundleId.isEmpty());
    }

    void entryFromJson() {
        const std::optional<AppVersion> v = AppVersion::fromJson(entry());
        QVERIFY(v);
        // The entry carries 64 capital A's; reading it lowers the case, so digests can be compared
        // as plain text.
        QCOMPARE(v->sha256, QString(64, u'a'));
        // 10:00 at +05:00 is 05:00 in UTC, and the next check wants the time spec itself to be
        // UTC, not just the same instant.
        QCOMPARE(v->date, QDateTime(QDate(2026, 3, 1), QTime(5, 0), QTimeZone::utc()));
        QCOMPARE(v->date.timeSpec(), Qt::UTC);
        // Written back and read again it is the same entry.
        const std::optional<AppVersion> again = AppVersion::fromJson(v->toJson());
        QVERIFY(again);
        QCOMPARE(again->toJson(), v->toJson());

        // An unreadable date does not make an entry unusable: it falls back to the start of 1970
        // in UTC.
        QJsonObject noDate = entry();
        noDate.insert("date", "not a date");
        QCOMPARE(AppVersion::fromJson(noDate)->date, QDateTime::fromSecsSinceEpoch(0, QTimeZone::utc()));
    }

    void unusableEntries_data() {
        QTest::addColumn<QString>("key");
        // The column holds a QJsonValue so that a row can put a value of the wrong type under a
        // key.
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("size 0") << "size" << QJsonValue(0);
        QTest::newRow("63 hex digits") << "sha256" << QJsonValue(QString(63, u'a'));
        // 63 digits and a "g" make 64 characters, so the length is right and only the character
        // check can refuse it.
        QTest::newRow("not hex") << "sha256" << QJsonValue(QString(63, u'a') + "g");
        QTest::newRow("relative url") << "url" << QJsonValue("files/setup.exe");
        QTest::newRow("build as text") << "build" << QJsonValue("19");
        QTest::newRow("fractional build") << "build" << QJsonValue(19.5);
        // compareAppVersions ranks four-part versions, but a manifest entry may not carry one.
        QTest::newRow("four-part version") << "version" << QJsonValue("1.0.2.3");
        QTest::newRow("version with letter") << "version" << QJsonValue("1.0a");
        // Undefined is the table's sign for a missing key; the test removes the key instead of
        // inserting a value.
        QTest::newRow("version missing") << "version" << QJsonValue(QJsonValue::Undefined);
        // Beyond 64 bits a number has no integer value (casting it is undefined behaviour).
        QTest::newRow("build 1e19") << "build" << QJsonValue(1e19);
        QTest::newRow("build -1e19") << "build" << QJsonValue(-1e19);
        QTest::newRow("size 1e19") << "size" << QJsonValue(1e19);
        // 2^63 is one more than the largest signed 64-bit integer and is exact as a double, so it
        // probes the very edge of the range check.
        QTest::newRow("size 2^63") << "size" << QJsonValue(9223372036854775808.0);
        // "$" also matches before a final line feed; the whole text must match.
        QTest::newRow("sha256 with a line feed") << "sha256" << QJsonValue(QString(64, u'a') + "\n");
        QTest::newRow("version with a line feed") << "version" << QJsonValue("1.0\n");
    }
    void unusableEntries() {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QJsonObject o = entry();
        if (value.isUndefined())
            o.remove(key);
        else
            o.insert(key, value);
        QVERIFY(!AppVersion::fromJson(o));
    }

    void latestOfManifest() {
        const QJsonObject good{{"apps", QJsonObject{{"business", QJsonObject{{"latest", entry()}}},
                                                     {"other", QJsonObject{{"latest", 1}}}}}};
        QCOMPARE(AppVersion::latestOf(QJsonDocument(good).toJson(), "business")->build, 19);
        // The name must match in full: "business-android" does not fall back to "business".
        QVERIFY(!AppVersion::latestOf(QJsonDocument(good).toJson(), "business-android"));
        QVERIFY(!AppVersion::latestOf(QJsonDocument(good).toJson(), "other"));
        QVERIFY(!AppVersion::latestOf("not json", "business"));
        QVERIFY(!AppVersion::latestOf(R"({"apps": []})", "business"));
        // From here the JSON is valid but has the wrong shape: first the root is an array, then
        // the app's own entry is a string.
        QVERIFY(!AppVersion::latestOf(R"([{"apps": {}}])", "business"));
        QVERIFY(!AppVersion::latestOf(R"({"apps": {"business": "1.0.2"}})", "business"));
    }

    // The name becomes a path inside the kept folder: nothing in it may climb out.
    void plainFileName_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "https://h/files/setup-1.0.2.exe" << "setup-1.0.2.exe";
        QTest::newRow("case kept") << "https://h/Setup.EXE" << "Setup.EXE";
        QTest::newRow("no path") << "https://h" << "setup.exe";
        QTest::newRow("trailing slash") << "https://h/files/" << "setup.exe";
        // Decoded, the last segment is "../../evil.exe". Slashes become underscores, each pair of
        // dots shrinks to one and the leading dot goes, which leaves "_._evil.exe".
        QTest::newRow("encoded slashes") << "https://h/files/..%2F..%2Fevil.exe" << "_._evil.exe";
        QTest::newRow("encoded backslash") << "https://h/a%5C..%5Cb.exe" << "a_._b.exe";
        QTest::newRow("dots only") << "https://h/.." << "setup.exe";
        // A foreign extension is kept and ".exe" added after it, not swapped.
        QTest::newRow("other extension") << "https://h/setup.msi" << "setup.msi.exe";
        QTest::newRow("no extension") << "https://h/setup" << "setup.exe";
        QTest::newRow("query ignored") << "https://h/setup.exe?x=../y" << "setup.exe";
        // Windows reserves NUL as a device name even when an extension follows, so the name gets
        // an underscore in front.
        QTest::newRow("reserved device") << "https://h/nul.exe" << "_nul.exe";
        QTest::newRow("spaces and colon") << "https://h/my%20setup:1.exe" << "my_setup_1.exe";
    }
    void plainFileName() {
        QFETCH(QString, url);
        QFETCH(QString, name);
        AppVersion v;
        v.url = QUrl(url);
        QCOMPARE(v.fileName(), name);
    }
};

TABRO_TEST(AppVersionTest)
#include "app_version_test.moc"
