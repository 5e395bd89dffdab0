#include "async/spawn.h"

#include <QtGlobal>

namespace {
int failures = 0;
}

namespace tabro_async_detail {
void logFailure(const QString& what, std::exception_ptr error) {
    ++failures;
    const QString name = what.isEmpty() ? QStringLiteral("background work") : what;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        qWarning("%s failed: %s", qPrintable(name), e.what());
    } catch (...) {
        qWarning("%s failed", qPrintable(name));
    }
}
} // namespace tabro_async_detail

int spawnFailures() {
    return failures;
}
