/*
 * Checks how the directory's address is chosen: a given option is taken, otherwise an environment
 * variable holding an https address or a local http one, otherwise the built-in constant.
 */
#include "app_start.h"
#include "connect/network_directory.h"
#include "test_main.h"

#include <QRegularExpression>
#include <QTest>

class DirectoryAddressTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after each data row as well, so a variable set for one row cannot reach the next.
    void cleanup() { qunsetenv(kDirectoryVariable); }

    void chosenFromOptionEnvironmentOrBuiltIn_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("expected");
        const QString builtIn = QString::fromLatin1(kTabroDirectoryUrl);
        QTest::newRow("nothing") << QString() << QString() << builtIn;
        QTest::newRow("https") << QString() << "https://dir.example.kz/api/v1" << "https://dir.example.kz/api/v1";
        QTest::newRow("stand-in server") << QString() << "http://127.0.0.1:3000/api/v1" << "http://127.0.0.1:3000/api/v1";
        // Differs from the accepted https row only in its scheme, so plain http alone sends it to
        // the built-in address.
        QTest::newRow("plain http elsewhere") << QString() << "http://dir.example.kz/api/v1" << builtIn;
        QTest::newRow("not an address") << QString() << "dir example" << builtIn;
        QTest::newRow("option wins") << "http://127.0.0.1:4000/api/v1" << "https://dir.example.kz/api/v1"
                                     << "http://127.0.0.1:4000/api/v1";
    }
    void chosenFromOptionEnvironmentOrBuiltIn() {
        QFETCH(QString, option);
        QFETCH(QString, environment);
        QFETCH(QString, expected);
        if (!environment.isEmpty())
            qputenv(kDirectoryVariable, environment.toUtf8());
        // These two rows are refused with a warning. It has to be announced before the call that
        // logs it, and an announced message that does not come fails the test.
        if (environment == QLatin1String("http://dir.example.kz/api/v1") || environment == QLatin1String("dir example"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("built-in directory")));
        QCOMPARE(directoryUrlOf(option.isEmpty() ? std::nullopt : std::optional<QString>(option)), expected);
    }
};

TABRO_TEST(DirectoryAddressTest)
#include "directory_address_test.moc"
