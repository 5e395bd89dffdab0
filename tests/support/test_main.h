#pragma once
// Test executables hold several Qt Test classes; each registers itself here and the
// shared main runs them all (or the one named with --class=Name).

#include "test_waits.h"
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

bool tabroRegisterTest(const char* name, std::function<std::unique_ptr<QObject>()> make);

#define TABRO_TEST(Class)                                                                                   \
    namespace {                                                                                             \
    const bool Class##Registered = tabroRegisterTest(#Class, [] { return std::make_unique<Class>(); });    \
    }

// Where screenshot tests leave their PNG files for a reviewer: the build folder's screenshots/.
QString screenshotPath(const QString& fileName);

// The source tree (sample data, golden files) and the folder of the built programs. Asked at run
// time rather than compiled into every test, so that a test's object does not differ from one
// clone to another and the compiler cache serves a second clone.
QString tabroSourceDir();
QString tabroBinDir();

// Points the user's preferences (QSettings) at a fresh temporary folder for as long as it lives.
class TempSettings {
public:
    TempSettings();
    ~TempSettings();
    QString path() const { return _dir.path(); }

private:
    QTemporaryDir _dir;
};
