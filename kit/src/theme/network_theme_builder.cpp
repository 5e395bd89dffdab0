#include "theme/network_theme_builder.h"

#include <QtDebug>

namespace {
// Runs a task that nobody awaits; it never lets a failure escape into the event loop.
// (The kit's shared spawn helper takes this over once it exists.)
QCoro::Task<void> detached(QCoro::Task<void> task) {
    try {
        co_await std::move(task);
    } catch (const std::exception& e) {
        qWarning("network theme: %s", e.what());
    }
}
} // namespace

NetworkThemeBuilder::NetworkThemeBuilder(NetworkThemeController& controller, Params params, QObject* parent)
    : QObject(parent), _controller(&controller), _params(std::move(params)) {
    connect(&controller, &NetworkThemeController::changed, this, [this] {
        if (_controller && _params.build)
            _params.build(_controller->theme());
    });
}

void NetworkThemeBuilder::start() {
    if (_controller && _params.build)
        _params.build(_controller->theme());
    sessionChanged();
}

void NetworkThemeBuilder::sessionChanged() {
    if (!_controller)
        return;
    const bool now = _params.signedIn && _params.signedIn();
    if (now && !_signedIn)
        detached(_controller->refresh(_params.load, _params.companyId ? _params.companyId() : std::nullopt));
    else if (!now && _signedIn)
        detached(_controller->reset());
    _signedIn = now;
}

#include "moc_network_theme_builder.cpp"
