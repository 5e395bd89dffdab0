/*
 * Finds the app library in the data folder, checks its interface number against this program's and
 * passes control to its start function. Callers get an object only from a successful load(), so
 * start() can call the resolved pointer without testing it. Both write the reason through error
 * only on failure, and it must not be null.
 */
#include "app_loader.h"

#include "native_plugin.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

// Defined here because the header only forward-declares QLibrary, and unique_ptr needs the
// complete type to delete it.
AppLibrary::~AppLibrary() = default;

QString AppLibrary::fileName() {
    return hostLibraryFileName(QStringLiteral("app"));
}

std::unique_ptr<AppLibrary> AppLibrary::load(const QString& dataDir, QString* error) {
    const QString path = QDir(dataDir).filePath(fileName());
    if (!QFileInfo(path).isFile()) {
        *error = QStringLiteral("the app library is missing: %1").arg(QDir::toNativeSeparators(path));
        return nullptr;
    }
    std::unique_ptr<AppLibrary> app(new AppLibrary);
    // The library stays loaded for the whole run: nothing unloads it.
    app->_library = std::make_unique<QLibrary>(path);
    if (!app->_library->load()) {
        *error = QStringLiteral("the app library cannot be loaded: %1").arg(app->_library->errorString());
        return nullptr;
    }
    const auto abi = reinterpret_cast<TabroAppAbiFn>(app->_library->resolve(kTabroAppAbiSymbol));
    app->_start = reinterpret_cast<TabroAppStartFn>(app->_library->resolve(kTabroAppStartSymbol));
    if (!abi || !app->_start) {
        *error = QStringLiteral("the app library has no entry point: %1").arg(QDir::toNativeSeparators(path));
        return nullptr;
    }
    // Checked before the start function is called, since a library built for another interface may
    // expect different arguments.
    if (abi() != kTabroAppAbi) {
        *error = QStringLiteral("the app library does not fit this program (interface %1, expected %2): %3")
                     .arg(abi())
                     .arg(kTabroAppAbi)
                     .arg(QDir::toNativeSeparators(path));
        return nullptr;
    }
    return app;
}

bool AppLibrary::start(TabroHost* host, QString* error) const {
    QString reason;
    if (_start(host, &reason))
        return true;
    *error = QStringLiteral("the app could not start: %1").arg(reason.isEmpty() ? QStringLiteral("no reason given") : reason);
    return false;
}
