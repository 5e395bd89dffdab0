#include "theme/theme_choice.h"

#include "store/settings_store.h"

TabroThemeChoice::TabroThemeChoice(std::optional<TabroThemeMode> value, SettingsStore& store, QObject* parent)
    : QObject(parent), _value(value), _store(store) {}

QString TabroThemeChoice::nameOf(TabroThemeMode mode) {
    switch (mode) {
    case TabroThemeMode::light:
        return QStringLiteral("light");
    case TabroThemeMode::dark:
        return QStringLiteral("dark");
    case TabroThemeMode::system:
        return QStringLiteral("system");
    }
    return QStringLiteral("system");
}

QCoro::Task<std::unique_ptr<TabroThemeChoice>> TabroThemeChoice::restore(SettingsStore& store) {
    std::optional<TabroThemeMode> mode;
    try {
        const std::optional<QString> saved = co_await store.read(key);
        for (TabroThemeMode m : {TabroThemeMode::light, TabroThemeMode::dark, TabroThemeMode::system}) {
            if (saved && *saved == nameOf(m))
                mode = m;
        }
    } catch (const std::exception&) {
    }
    co_return std::make_unique<TabroThemeChoice>(mode, store);
}

bool TabroThemeChoice::isDark(bool systemDark) const {
    switch (mode()) {
    case TabroThemeMode::light:
        return false;
    case TabroThemeMode::dark:
        return true;
    case TabroThemeMode::system:
        return systemDark;
    }
    return systemDark;
}

QCoro::Task<void> TabroThemeChoice::choose(TabroThemeMode mode) {
    const bool differs = _value != mode;
    _value = mode;
    if (differs)
        Q_EMIT changed();
    co_await keep();
}

QCoro::Task<void> TabroThemeChoice::keep() {
    try {
        std::optional<QString> name;
        if (_value)
            name = nameOf(*_value);
        co_await _store.write(key, name);
    } catch (const std::exception&) {
    }
}
