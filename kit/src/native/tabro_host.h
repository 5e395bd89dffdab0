#pragma once
// What the host program hands the app library: the main window, the command line
// and the native services. Header only, so the host needs nothing else of the kit.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

// The user's secure store (the Windows credential store; in memory in tests).
// Operations finish through their callback, on the interface thread.
class TabroSecureStorage {
public:
    virtual ~TabroSecureStorage() = default;
    // ok is false when the store could not be opened or read; a missing key is ok with no value.
    virtual void read(const QString& key, std::function<void(bool ok, std::optional<QString> value)> done) = 0;
    virtual void write(const QString& key, const QString& value, std::function<void(bool ok)> done) = 0;
    virtual void remove(const QString& key, std::function<void(bool ok)> done) = 0;
};

class TabroSpeech {
public:
    virtual ~TabroSpeech() = default;
    virtual bool available() const = 0;
    virtual void say(const QString& text, const QString& languageTag) = 0;
};

class TabroLinkOpener {
public:
    virtual ~TabroLinkOpener() = default;
    virtual bool open(const QString& url) = 0;
};

class TabroHost {
public:
    virtual ~TabroHost() = default;
    // The command line as given, without the program path.
    virtual QStringList arguments() const = 0;
    // The main window; the app fills its client area through setRoot.
    virtual QWidget* mainWindow() const = 0;
    virtual void setRoot(QWidget* root) = 0;
    // The root view is built: the host shows the main window, whose first frame then
    // carries it. Later calls change nothing.
    virtual void showWindow() = 0;
    virtual TabroSecureStorage& secureStorage() = 0;
    virtual TabroSpeech& speech() = 0;
    virtual TabroLinkOpener& links() = 0;
};

// The app library's entry points, looked up by name by the host.
// tabroAppAbi must answer kTabroAppAbi; tabroAppStart builds the root view and answers
// false with a one-line reason when the app cannot start.
inline constexpr int kTabroAppAbi = 2;
extern "C" {
using TabroAppAbiFn = int (*)();
using TabroAppStartFn = bool (*)(TabroHost* host, QString* error);
}
inline constexpr const char* kTabroAppAbiSymbol = "tabroAppAbi";
inline constexpr const char* kTabroAppStartSymbol = "tabroAppStart";
