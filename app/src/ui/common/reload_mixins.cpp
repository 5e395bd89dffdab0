/*
 * Turns language changes, shows of a tab, returns to the foreground and a timer into calls of a
 * screen's reload function. RefreshWhenShown holds the function and the shown state;
 * PollWhileShown makes one of these and sends its ticks through it, so both paths run the same
 * function. The three reload objects have the screen as their parent, and their connections end
 * with them.
 */
#include "ui/common/reload_mixins.h"

#include "i18n/tabro_language.h"
#include "ui/common/announcers.h"

#include <QGuiApplication>
#include <QTimer>

AppLifecycle* AppLifecycle::application() {
    static AppLifecycle* lifecycle = [] {
        auto* made = new AppLifecycle(qApp);
        // Without a GUI application nothing is reported here, and foreground() then stays true.
        if (auto* app = qobject_cast<QGuiApplication*>(qApp))
            connect(app, &QGuiApplication::applicationStateChanged, made,
                    [made](Qt::ApplicationState state) { made->report(state); });
        return made;
    }();
    return lifecycle;
}

void AppLifecycle::report(Qt::ApplicationState state) {
    const bool wasForeground = _state == Qt::ApplicationActive;
    _state = state;
    // An empty _state does not equal active, so a first report of active also emits resumed().
    if (state == Qt::ApplicationActive && !wasForeground)
        Q_EMIT resumed();
}

ReloadOnLanguage::ReloadOnLanguage(QWidget* screen, TabroLanguage& language,
                                   std::function<void()> reloadInLanguage)
    : QObject(screen) {
    setObjectName(QStringLiteral("reloadOnLanguage"));
    connect(&language, &TabroLanguage::changed, this, std::move(reloadInLanguage));
}

RefreshWhenShown::RefreshWhenShown(QWidget* screen, std::function<void()> refreshQuietly,
                                   AppLifecycle* lifecycle)
    : QObject(screen), _refresh(std::move(refreshQuietly)), _lifecycle(lifecycle),
      _watch(new ShownWatch(screen, [this](bool shown) { check(shown); })) {
    setObjectName(QStringLiteral("refreshWhenShown"));
    // _shown starts true, so this call never refreshes; it only records the present state.
    check(_watch->shown());
    if (lifecycle)
        connect(lifecycle, &AppLifecycle::resumed, this, [this] {
            if (_shown)
                _refresh();
        });
}

void RefreshWhenShown::check(bool shown) {
    // The first show in a tab is the screen's start, which loads on its own: only a show after
    // that refreshes.
    const bool again = shown && !_shown && _seen;
    // _seen is set after "again" was worked out: for a tab made while hidden, the first show gives
    // false, and the next show after a hide gives true.
    if (shown && _watch->inTab())
        _seen = true;
    _shown = shown;
    if (again)
        _refresh();
}

PollWhileShown::PollWhileShown(QWidget* screen, std::chrono::milliseconds period,
                               std::function<void()> refreshQuietly, AppLifecycle* lifecycle)
    : QObject(screen), _whenShown(new RefreshWhenShown(screen, refreshQuietly, lifecycle)),
      _timer(new QTimer(this)) {
    setObjectName(QStringLiteral("pollWhileShown"));
    connect(_timer, &QTimer::timeout, this, [this] {
        ++_ticks;
        // With no lifecycle, the shown state alone decides whether a tick refreshes.
        const AppLifecycle* life = _whenShown->lifecycle();
        if (_whenShown->shown() && (!life || life->foreground()))
            _whenShown->refresh();
    });
    _timer->start(period);
}

#include "moc_reload_mixins.cpp"
