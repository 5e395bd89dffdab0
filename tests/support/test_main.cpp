#include "test_main.h"

#include <QApplication>
#include <QDir>
#include <QMetaMethod>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <vector>

namespace {
struct Entry {
    const char* name;
    std::function<std::unique_ptr<QObject>()> make;
};

// Qt Test installs its crash handler for each class it runs and leaves it in place; the next
// class then keeps that handler as the one to pass a signal on to, and a crash there (an
// exception out of the event loop) re-raises into it without end, until the run's timeout.
// Each class starts from the handlers the program began with (the sanitizers' among them).
class FatalSignals {
public:
    FatalSignals() {
        for (std::size_t i = 0; i < kSignals.size(); ++i)
            sigaction(kSignals[i], nullptr, &_start[i]);
    }
    void restore() const {
        for (std::size_t i = 0; i < kSignals.size(); ++i)
            sigaction(kSignals[i], &_start[i], nullptr);
    }

private:
    static constexpr std::array kSignals{SIGABRT, SIGBUS, SIGFPE,  SIGILL, SIGSEGV,
                                         SIGHUP,  SIGINT, SIGQUIT, SIGTERM};
    std::array<struct sigaction, kSignals.size()> _start{};
};

std::vector<Entry>& registry() {
    static std::vector<Entry> entries;
    return entries;
}

QString gBaseSettings;
} // namespace

bool tabroRegisterTest(const char* name, std::function<std::unique_ptr<QObject>()> make) {
    registry().push_back({name, std::move(make)});
    return true;
}

QString tabroSourceDir() {
    return QStringLiteral(TABRO_SOURCE_DIR);
}

QString tabroBinDir() {
    return QStringLiteral(TABRO_BIN_DIR);
}

QString screenshotPath(const QString& fileName) {
    const QDir dir(QStringLiteral(TABRO_SCREENSHOT_DIR));
    QDir().mkpath(dir.path());
    return dir.filePath(fileName);
}

TempSettings::TempSettings() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, _dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, _dir.path());
}

TempSettings::~TempSettings() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, gBaseSettings);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, gBaseSettings);
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("OvelkaTests"));
    QApplication::setApplicationName(QStringLiteral("tests"));
    QStandardPaths::setTestModeEnabled(true);

    // No test ever touches the user's real preferences.
    QTemporaryDir settingsDir;
    gBaseSettings = settingsDir.path();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, gBaseSettings);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, gBaseSettings);

    QStringList args = app.arguments();
    // "--class=Name" may come several times: the classes named run, and no other.
    QStringList only;
    QStringList skipped;
    for (qsizetype i = args.size() - 1; i > 0; --i) {
        if (args[i].startsWith(QLatin1String("--class="))) {
            only << args[i].mid(8);
            args.removeAt(i);
        } else if (args[i].startsWith(QLatin1String("--skip-class="))) {
            skipped << args[i].mid(13);
            args.removeAt(i);
        }
    }

    // Test functions named on the command line ("name" or "name:row"): only the classes that
    // have one of them run, so a name does not fail in every other class.
    QStringList functions;
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i].startsWith(QLatin1Char('-'))) {
            if (args[i] == QLatin1String("-o") || args[i] == QLatin1String("-maxwarnings") ||
                args[i] == QLatin1String("-eventdelay") || args[i] == QLatin1String("-keydelay") ||
                args[i] == QLatin1String("-mousedelay"))
                ++i;
            continue;
        }
        functions << args[i].section(QLatin1Char(':'), 0, 0);
    }
    auto hasAny = [&functions](const QObject* test) {
        const QMetaObject* meta = test->metaObject();
        for (int m = meta->methodOffset(); m < meta->methodCount(); ++m) {
            if (functions.contains(QString::fromLatin1(meta->method(m).name())))
                return true;
        }
        return false;
    };

    // A class named that the program does not hold would leave its tests out of every entry.
    for (const QString& name : std::as_const(only) + skipped) {
        if (std::none_of(registry().begin(), registry().end(),
                         [&name](const Entry& entry) { return name == QLatin1String(entry.name); })) {
            std::fprintf(stderr, "no test class is named %s\n", qPrintable(name));
            return 1;
        }
    }

    int failed = 0;
    int ran = 0;
    const FatalSignals startSignals;
    for (const Entry& entry : registry()) {
        if ((!only.isEmpty() && !only.contains(QLatin1String(entry.name))) ||
            skipped.contains(QLatin1String(entry.name)))
            continue;
        std::unique_ptr<QObject> test = entry.make();
        if (!functions.isEmpty() && !hasAny(test.get()))
            continue;
        startSignals.restore();
        failed += QTest::qExec(test.get(), args) != 0 ? 1 : 0;
        ++ran;
    }
    // What the last test left posted runs before the program ends: a page that went hands its
    // waiting guards "none" from the event loop, and a wait left unanswered would be reported as
    // a leak at exit.
    for (int pass = 0; pass < 4; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (ran == 0) {
        std::fprintf(stderr, "no test class ran\n");
        return 1;
    }
    return failed;
}
