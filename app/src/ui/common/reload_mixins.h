#pragma once
// When a screen reloads by itself; what a reload means is the screen's own affair. Each is one
// line in the screen's constructor and dies with the screen, so nothing runs after it closed:
//
//     new ReloadOnLanguage(this, c.language(), [this] { load(); });
//     new PollWhileShown(this, std::chrono::seconds(30), [this] { refreshQuietly(); });

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

class QTimer;
class ShownWatch;
class TabroLanguage;

// The program's lifecycle as the platform reports it: none until the first report.
class AppLifecycle : public QObject {
    Q_OBJECT
public:
    explicit AppLifecycle(QObject* parent = nullptr) : QObject(parent) {}
    // Follows the application's state changes.
    static AppLifecycle* application();
    const std::optional<Qt::ApplicationState>& state() const { return _state; }
    void report(Qt::ApplicationState state);
    bool foreground() const { return !_state || *_state == Qt::ApplicationActive; }

Q_SIGNALS:
    void resumed();

private:
    std::optional<Qt::ApplicationState> _state;
};

// Reloads the screen when the interface language changes, also while it is hidden.
class ReloadOnLanguage : public QObject {
    Q_OBJECT
public:
    ReloadOnLanguage(QWidget* screen, TabroLanguage& language, std::function<void()> reloadInLanguage);
};

// Refreshes quietly when the screen's tab is shown again and when the program comes back to the
// foreground while it is shown. Opening a screen never refreshes, nor does the first show of a
// tab it was made in while hidden: its own start loads.
class RefreshWhenShown : public QObject {
    Q_OBJECT
public:
    RefreshWhenShown(QWidget* screen, std::function<void()> refreshQuietly,
                     AppLifecycle* lifecycle = AppLifecycle::application());
    bool shown() const { return _shown; }
    AppLifecycle* lifecycle() const { return _lifecycle; }
    void refresh() { _refresh(); }

private:
    void check(bool shown);
    std::function<void()> _refresh;
    QPointer<AppLifecycle> _lifecycle;
    ShownWatch* _watch;
    bool _shown = true;
    bool _seen = false;
};

// Also refreshes on a fixed period while the screen is shown and the program is in the
// foreground; a tick does not wait for the refresh an earlier tick started.
class PollWhileShown : public QObject {
    Q_OBJECT
public:
    PollWhileShown(QWidget* screen, std::chrono::milliseconds period, std::function<void()> refreshQuietly,
                   AppLifecycle* lifecycle = AppLifecycle::application());
    RefreshWhenShown* whenShown() const { return _whenShown; }
    // Ticks so far, refreshing or not.
    int ticks() const { return _ticks; }

private:
    RefreshWhenShown* _whenShown;
    QTimer* _timer;
    int _ticks = 0;
};
