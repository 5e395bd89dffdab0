#pragma once
#include "native/tabro_host.h"

#include <QStringList>
#include <QUrl>

#include <memory>

class HostWindow;
class QLibrary;

// The native plug-in (native_plugin.h) in the data folder, loaded when a service first needs
// it; its services live until this ends and the plug-in until the process ends.
class NativePlugin {
public:
    explicit NativePlugin(QString dataDir);
    ~NativePlugin();
    // None when the plug-in cannot be loaded.
    TabroSecureStorage* secureStorage();
    TabroSpeech* speech();

private:
    QLibrary* library();

    QString _path;
    bool _tried = false;
    std::unique_ptr<QLibrary> _library;
    std::unique_ptr<TabroSecureStorage> _storage;
    std::unique_ptr<TabroSpeech> _speech;
};

// The user's keyring through the plug-in. Where no keyring can be reached, or the plug-in is
// missing, every call fails on the next turn of the event loop, as a keyring that fails does.
class KeychainSecureStorage : public TabroSecureStorage {
public:
    explicit KeychainSecureStorage(NativePlugin& plugin) : _plugin(plugin) {}
    void read(const QString& key, std::function<void(bool, std::optional<QString>)> done) override;
    void write(const QString& key, const QString& value, std::function<void(bool)> done) override;
    void remove(const QString& key, std::function<void(bool)> done) override;

private:
    TabroSecureStorage* store();
    NativePlugin& _plugin;
};

// The system voice through the plug-in; unavailable without it.
class SystemSpeech : public TabroSpeech {
public:
    explicit SystemSpeech(NativePlugin& plugin) : _plugin(plugin) {}
    bool available() const override;
    void say(const QString& text, const QString& languageTag) override;

private:
    NativePlugin& _plugin;
};

// Opens links in the system's browser: https anywhere, plain http only to this machine.
class SystemLinkOpener : public TabroLinkOpener {
public:
    bool open(const QString& url) override;
    static bool allowed(const QUrl& url);
};

class HostServices : public TabroHost {
public:
    // dataDir: the folder of the app library and the native plug-in.
    HostServices(HostWindow* window, QStringList arguments, const QString& dataDir);

    QStringList arguments() const override { return _arguments; }
    QWidget* mainWindow() const override;
    void setRoot(QWidget* root) override;
    void showWindow() override;
    TabroSecureStorage& secureStorage() override { return _secure; }
    TabroSpeech& speech() override { return _speech; }
    TabroLinkOpener& links() override { return _links; }

private:
    HostWindow* _window;
    QStringList _arguments;
    NativePlugin _plugin;
    KeychainSecureStorage _secure{_plugin};
    SystemSpeech _speech{_plugin};
    SystemLinkOpener _links;
};
