#pragma once
// Keeps a downloaded installer on disk between runs and starts it silently. The updater sees
// only this interface; the file keeping is portable, and only the folders and the way a
// process is started differ on Windows.

#include "update/app_version.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class UpdateInstaller {
public:
    virtual ~UpdateInstaller() = default;

    // Replaces whatever was kept before. Raises on a write failure.
    virtual void keep(const QString& appKey, const AppVersion& version, const QByteArray& bytes) = 0;
    // None when nothing sound can be read; never raises.
    virtual std::optional<KeptUpdate> kept(const QString& appKey) const = 0;
    // Marks the kept installer as started once; never raises.
    virtual void tried(const QString& appKey) = 0;
    // Removes the kept installer; never raises.
    virtual void forget(const QString& appKey) = 0;
    // Starts a copy of the installer and returns once it runs. Raises when the copy does not
    // hold bytes of the expected digest or the process cannot start.
    virtual void run(const QByteArray& bytes, const QString& fileName, const QString& sha256) = 0;
};

// Where the installer's files go.
struct UpdateInstallerPlaces {
    QString updatesFolder;  // the kept installers, one folder per app key
    QString logFolder;      // where the installer writes its log
    QString tempFolder;     // where each run gets its own copy
};

// The places under the user's local application data folder, or under the temporary folder
// when that is not known; Windows separators.
UpdateInstallerPlaces windowsUpdatePlaces(const QString& localAppData, const QString& tempFolder);

class UpdateInstallerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Keeps installers in the given folders and starts them with the silent arguments of the
// installer the update server provides.
class FolderUpdateInstaller : public UpdateInstaller {
public:
    // Starts the program with the arguments, detached; raises UpdateInstallerError when it
    // cannot be started.
    using Starter = std::function<void(const QString& program, const QStringList& arguments)>;

    FolderUpdateInstaller(UpdateInstallerPlaces places, Starter starter);

    void keep(const QString& appKey, const AppVersion& version, const QByteArray& bytes) override;
    std::optional<KeptUpdate> kept(const QString& appKey) const override;
    void tried(const QString& appKey) override;
    void forget(const QString& appKey) override;
    void run(const QByteArray& bytes, const QString& fileName, const QString& sha256) override;

    QString folder(const QString& appKey) const;
    const UpdateInstallerPlaces& places() const { return _places; }

    // "/SILENT", "/SUPPRESSMSGBOXES", "/NORESTART", "/CLOSEAPPLICATIONS", "/LOG=<log file>".
    static QStringList installerArguments(const QString& logFolder, const QString& fileName);
    // A detached process start that works on every platform.
    static void startDetached(const QString& program, const QStringList& arguments);

private:
    UpdateInstallerPlaces _places;
    Starter _starter;
};

#ifdef Q_OS_WIN
// The installer of the shipped Windows program: the user's local application data folder.
class WindowsUpdateInstaller : public FolderUpdateInstaller {
public:
    WindowsUpdateInstaller();
};
#endif

// The installer of this platform.
std::shared_ptr<UpdateInstaller> platformUpdateInstaller();
