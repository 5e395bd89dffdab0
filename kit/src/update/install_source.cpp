#include "update/install_source.h"

TabroInstallSource currentInstallSource() {
    return TabroInstallSource::unknown;
}

TabroAppInfo TabroAppInfo::current() {
    return TabroAppInfo{QStringLiteral("1.0.1"), 18, currentInstallSource(), QString()};
}

QCoro::Task<TabroAppInfo> TabroAppInfo::load() {
    co_return current();
}
