#include "native/tabro_module.h"

#include <QCoreApplication>
#include <QDir>

TabroModule::TabroModule(const char* name, const char* symbol, const char* what)
    : _name(name), _symbol(symbol), _what(what) {}

QFunctionPointer TabroModule::entry() {
    if (_tried)
        return _entry;
    _tried = true;
    // The modules ship in data/ beside the program, where the host finds the app library; the
    // tests and benchmarks are built into the same folder as the program, so they find the
    // build's own.
    const QString folder = _folder.isEmpty()
                               ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data"))
                               : _folder;
    auto library = std::make_unique<QLibrary>(QDir(folder).filePath(QLatin1String(_name)));
    _entry = library->load() ? library->resolve(_symbol) : nullptr;
    if (_entry)
        _loaded.push_back(std::move(library));
    else
        qWarning("%s is not available: %s", _what, qPrintable(library->errorString()));
    return _entry;
}

void TabroModule::setFolder(const QString& folder) {
    _folder = folder;
    _tried = false;
    _entry = nullptr;
}
