#pragma once
// The settings page that tells how an employee gets onto the staff apps and offers the store
// links of the network's three apps, as the server gives them.

#include "state/sites/app_connect_api.h"
#include "ui/app_screen.h"

#include <optional>

class QStackedWidget;

class AppConnectScreen : public AppScreen {
    Q_OBJECT
public:
    explicit AppConnectScreen(BusinessController& controller, QWidget* parent = nullptr);
    const std::optional<AppConnect>& appConnect() const { return _connect; }
    bool failed() const { return _failed; }

private:
    void _load();
    void _rebuild();

    std::optional<AppConnect> _connect;
    bool _failed = false;
    QStackedWidget* _stack;
    QWidget* _page = nullptr;
};
