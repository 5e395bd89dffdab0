#pragma once
#include "native/tabro_host.h"

#include <QStringList>
#include <QUrl>

#include <memory>

class HostWindow;
class QTextToSpeech;

// The user's credential store through qtkeychain, under one service name.
class KeychainSecureStorage : public TabroSecureStorage {
public:
    void read(const QString& key, std::function<void(bool, std::optional<QString>)> done) override;
    void write(const QString& key, const QString& value, std::function<void(bool)> done) override;
    void remove(const QString& key, std::function<void(bool)> done) override;
};

// The system voice, made on first use so that start-up does not pay for it.
class SystemSpeech : public TabroSpeech {
public:
    ~SystemSpeech() override;
    bool available() const override;
    void say(const QString& text, const QString& languageTag) override;

private:
    QTextToSpeech* engine() const;
    mutable std::unique_ptr<QTextToSpeech> _engine;
};

// Opens links in the system's browser: https anywhere, plain http only to this machine.
class SystemLinkOpener : public TabroLinkOpener {
public:
    bool open(const QString& url) override;
    static bool allowed(const QUrl& url);
};

class HostServices : public TabroHost {
public:
    HostServices(HostWindow* window, QStringList arguments);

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
    KeychainSecureStorage _secure;
    SystemSpeech _speech;
    SystemLinkOpener _links;
};
