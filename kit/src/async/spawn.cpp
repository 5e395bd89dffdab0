/*
 * Turns a caught exception into text, and logs and counts the failures that the coroutine wrappers
 * in the header hand over.
 */
#include "async/spawn.h"

#include <QtGlobal>

namespace {
int failures = 0;
}

QString tabroFailureText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return {};
    }
}

namespace tabro_async_detail {
void logFailure(const QString& what, std::exception_ptr error) {
    ++failures;
    // Work spawned without a label still gets a readable log line.
    const QString name = what.isEmpty() ? QStringLiteral("background work") : what;
    const QString text = tabroFailureText(error);
    if (text.isEmpty())
        qWarning("%s failed", qPrintable(name));
    else
        qWarning("%s failed: %s", qPrintable(name), qPrintable(text));
}
} // namespace tabro_async_detail

int spawnFailures() {
    return failures;
}
