#pragma once
#include "native/tabro_host.h"

#include <QString>

#include <memory>

class QLibrary;

// The app library from the data folder beside the program, with its entry point resolved.
class AppLibrary {
public:
    ~AppLibrary();

    // The file name of the app library on this platform.
    static QString fileName();
    // Loads <dataDir>/<fileName()>; on failure answers nullptr and a one-line reason.
    static std::unique_ptr<AppLibrary> load(const QString& dataDir, QString* error);

    bool start(TabroHost* host, QString* error) const;

private:
    AppLibrary() = default;
    std::unique_ptr<QLibrary> _library;
    TabroAppStartFn _start = nullptr;
};
