#include "native/tabro_printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {
struct PrintingModule {
    QString folder;
    bool tried = false;
    std::unique_ptr<QLibrary> library; // never unloaded: its code may still be on the stack
    std::unique_ptr<TabroPrinting> printing;
};

PrintingModule& module() {
    static PrintingModule loaded;
    return loaded;
}

// The module ships in data/ beside the program, where the host finds the app library; the tests
// and benchmarks are built into the same folder as the program, so they find the build's own.
QString defaultFolder() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data"));
}
} // namespace

TabroPrinting* tabroPrinting() {
    PrintingModule& m = module();
    if (!m.tried) {
        m.tried = true;
        const QString folder = m.folder.isEmpty() ? defaultFolder() : m.folder;
        // QLibrary adds the platform's prefix and suffix (libtabro_print.so, tabro_print.dll).
        auto library = std::make_unique<QLibrary>(QDir(folder).filePath(QLatin1String(kTabroPrintingModule)));
        const auto make = library->load() ? reinterpret_cast<TabroPrintingFn>(library->resolve(kTabroPrintingSymbol))
                                          : nullptr;
        if (make) {
            m.printing.reset(make());
            m.library = std::move(library);
        } else {
            qWarning("printing is not available: %s", qPrintable(library->errorString()));
        }
    }
    return m.printing.get();
}

void tabroSetPrintingFolder(const QString& folder) {
    PrintingModule& m = module();
    m.folder = folder;
    m.tried = false;
    m.printing.reset();
}
