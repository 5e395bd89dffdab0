#pragma once
// A module of our own in the data folder beside the app library, loaded the first time what it
// holds is used, so that a start which never uses it does not load the libraries it needs.

#include <QFunctionPointer>
#include <QLibrary>
#include <QString>

#include <memory>
#include <vector>

class TabroModule {
public:
    // name: the file's base name (QLibrary adds the platform's prefix and suffix); what: for the
    // one warning when it cannot be loaded.
    TabroModule(const char* name, const char* symbol, const char* what);

    // The module's entry point, loaded once and kept for the run (its code may still be on the
    // stack); null when it cannot be loaded, with one warning.
    QFunctionPointer entry();
    // For tests: the folder it is looked for in from now on (empty: the default); the next
    // entry() loads afresh from there.
    void setFolder(const QString& folder);

private:
    const char* _name;
    const char* _symbol;
    const char* _what;
    QString _folder;
    bool _tried = false;
    QFunctionPointer _entry = nullptr;
    // Every one loaded; a QLibrary that goes leaves its library loaded, as what it made may
    // outlive any owner here.
    std::vector<std::unique_ptr<QLibrary>> _loaded;
};
