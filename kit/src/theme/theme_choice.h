#pragma once
// The user's light, dark or system choice, kept in the preferences.

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class SettingsStore;

enum class TabroThemeMode { light, dark, system };

class TabroThemeChoice : public QObject {
    Q_OBJECT
public:
    static inline const QString key = QStringLiteral("tabro.theme");

    TabroThemeChoice(std::optional<TabroThemeMode> value, SettingsStore& store, QObject* parent = nullptr);
    static QCoro::Task<std::unique_ptr<TabroThemeChoice>> restore(SettingsStore& store);

    // None: never chosen (the key is absent), which follows the system like an explicit "system".
    std::optional<TabroThemeMode> value() const { return _value; }
    TabroThemeMode mode() const { return _value.value_or(TabroThemeMode::system); }
    // Whether the application is dark, given the platform's brightness.
    bool isDark(bool systemDark) const;

    QCoro::Task<void> choose(TabroThemeMode mode);
    QCoro::Task<void> keep();

    static QString nameOf(TabroThemeMode mode);

Q_SIGNALS:
    void changed();

private:
    std::optional<TabroThemeMode> _value;
    SettingsStore& _store;
};
