#pragma once
// The network's optional modules: each one a network rule of the section "MODULES", switched
// on and off by the owner; switching off asks first, and one module switches at a time.

#include "state/settings/network_rules_api.h"
#include "ui/app_screen.h"

#include <QList>

#include <optional>

class PageLoading;
class QStackedWidget;
class QVBoxLayout;

// The last dot-separated part of a rule key.
QString moduleName(const QString& key);

class ModulesScreen : public AppScreen {
    Q_OBJECT
public:
    explicit ModulesScreen(BusinessController& controller, QWidget* parent = nullptr);
    const std::optional<QList<NetworkRule>>& modules() const { return _modules; }
    const std::optional<QString>& busyKey() const { return _busy; }

private:
    void _load();
    void _switch(const NetworkRule& module, bool value);
    void _rebuild();

    std::optional<QList<NetworkRule>> _modules;
    std::optional<QString> _busy;
    QStackedWidget* _stack;
    PageLoading* _loading;
    QWidget* _page = nullptr;
};
