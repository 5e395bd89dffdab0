#pragma once
// Updater options for tests that start the whole program: installers in a temporary folder,
// a manifest that is never fetched (not https), and timers that never fire on their own.

#include "update/tabro_update.h"
#include "update/update_installer.h"

#include <QTemporaryDir>
#include <QUrl>

#include <memory>

// Records the interval it was armed with (-1 when cancelled); the check timer's interval tells
// that a check ended.
class HeldTimer final : public TabroUpdateTimer {
public:
    explicit HeldTimer(std::shared_ptr<int> interval) : _interval(std::move(interval)) {}
    void arm(int ms, std::function<void()>) override { *_interval = ms; }
    void cancel() override { *_interval = -1; }

private:
    std::shared_ptr<int> _interval;
};

inline TabroUpdateOptions heldUpdateOptions(const QTemporaryDir& folder, std::shared_ptr<int> checkArmed) {
    TabroUpdateOptions update;
    update.manifestUrl = QUrl(QStringLiteral("http://127.0.0.1:9/manifest.json"));
    update.installer = std::make_shared<FolderUpdateInstaller>(
        UpdateInstallerPlaces{folder.filePath(QStringLiteral("updates")), folder.filePath(QStringLiteral("logs")),
                              folder.path()},
        [](const QString&, const QStringList&) { throw UpdateInstallerError("no installer runs here"); });
    update.timers = [checkArmed](const QString& name) {
        return std::make_unique<HeldTimer>(name == u"check" ? checkArmed : std::make_shared<int>(-1));
    };
    return update;
}
