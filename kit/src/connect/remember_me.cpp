#include "connect/remember_me.h"

QCoro::Task<std::optional<QString>> TabroDeviceSecrets::read(QString) { co_return std::nullopt; }
QCoro::Task<void> TabroDeviceSecrets::write(QString, std::optional<QString>) { co_return; }
QCoro::Task<std::optional<QString>> TabroDeviceInstallMark::read() { co_return std::nullopt; }
QCoro::Task<void> TabroDeviceInstallMark::write(QString) { co_return; }

TabroRememberMe::TabroRememberMe(TabroDeviceSecrets secrets, TabroDeviceInstallMark installMark)
    : _secrets(secrets), _installMark(installMark) {}
std::unique_ptr<TabroRememberMe> TabroRememberMe::device(TabroSecureStorage& storage, SettingsStore& prefs) {
    return std::make_unique<TabroRememberMe>(TabroDeviceSecrets(storage), TabroDeviceInstallMark(prefs));
}
QCoro::Task<void> TabroRememberMe::load() { co_return; }
QCoro::Task<void> TabroRememberMe::learned(bool, bool) { co_return; }
QCoro::Task<void> TabroRememberMe::choose(bool) { co_return; }
QCoro::Task<void> TabroRememberMe::keep(std::optional<QString>, bool) { co_return; }
QCoro::Task<std::optional<QString>> TabroRememberMe::token() { co_return std::nullopt; }
QCoro::Task<void> TabroRememberMe::forget() { co_return; }
std::optional<bool> TabroRememberMe::effectiveChoice() const { return std::nullopt; }
QCoro::Task<void> TabroRememberMe::_sameInstall() { co_return; }
QCoro::Task<void> TabroRememberMe::_wipe() { co_return; }
