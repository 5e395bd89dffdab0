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

// Points the user's preferences (QSettings) at a fresh temporary folder for as long as it lives.
class TempSettings {
public:
    TempSettings();
    ~TempSettings();
    QString path() const { return _dir.path(); }

private:
    QTemporaryDir _dir;
};
