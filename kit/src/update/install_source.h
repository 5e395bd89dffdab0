#pragma once
// Where the running app came from, and the fixed description of this build.

#include <QCoro/QCoroTask>
#include <QString>

enum class TabroInstallSource { appStore, appTester, googlePlay, server, testFlight, unknown };

// This desktop build is never installed by a store.
TabroInstallSource currentInstallSource();

struct TabroAppInfo {
    QString version;
    qint64 build = 0;
    TabroInstallSource installSource = TabroInstallSource::unknown;
    QString bundleId;

    // The values of this build.
    static TabroAppInfo current();
    static QCoro::Task<TabroAppInfo> load();
};
