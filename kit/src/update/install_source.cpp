/*
 * Supplies fixed constants; build 18 with an unknown source makes TabroUpdate::enabled() true, so
 * the updater runs.
 */
#include "update/install_source.h"

TabroInstallSource currentInstallSource() {
    return TabroInstallSource::unknown;
}

TabroAppInfo TabroAppInfo::current() {
    return TabroAppInfo{
        .version = QStringLiteral("1.0.1"), .build = 18, .installSource = currentInstallSource()};
}

QCoro::Task<TabroAppInfo> TabroAppInfo::load() {
    co_return current();
}
