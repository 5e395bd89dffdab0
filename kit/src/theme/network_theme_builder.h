#pragma once
// At the application's root: refreshes the network theme when a user signs in, resets it when
// the user signs out, and rebuilds the application's theme whenever the controller changes.

#include "theme/network_theme.h"

#include <QObject>
#include <QPointer>

class NetworkThemeBuilder : public QObject {
    Q_OBJECT
public:
    struct Params {
        std::function<bool()> signedIn;
        NetworkThemeController::Load load;
        std::function<std::optional<QString>()> companyId;
        std::function<void(const NetworkTheme&)> build;
    };

    NetworkThemeBuilder(NetworkThemeController& controller, Params params, QObject* parent = nullptr);

    // Builds once and looks at the session once; the app then calls sessionChanged on every
    // change of its signed-in state.
    void start();

public Q_SLOTS:
    void sessionChanged();

private:
    QPointer<NetworkThemeController> _controller;
    Params _params;
    bool _signedIn = false;
};
