#pragma once
// The user's light, dark or system choice, kept in the preferences.

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class QPalette;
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

// Whether the system looks dark: on Windows its "apps use light theme" setting, elsewhere the
// platform's own palette (as it was before the kit put its palette in force).
bool tabroSystemLooksDark();
// The platform's palette, noted once before the kit first replaces it.
void tabroNotePlatformPalette(const QPalette& palette);
// Tests stand in for the system's answer; none restores the real one.
void tabroSetSystemLooksDark(std::function<bool()> answer);
