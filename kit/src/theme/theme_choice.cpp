/*
 * Keeps the user's theme choice and decides from it whether the application is dark. The static
 * restore reads the saved name and builds the object; choose sets the value, emits changed and
 * then has keep write it back. The system's brightness is worked out apart from the object, and
 * the caller passes it to isDark.
 */
#include "theme/theme_choice.h"

#include "store/settings_store.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSettings>

namespace {
std::optional<QPalette>& platformPalette() {
    static std::optional<QPalette> palette;
    return palette;
}
std::function<bool()>& standIn() {
    static std::function<bool()> answer;
    return answer;
}
} // namespace

void tabroNotePlatformPalette(const QPalette& palette) {
    // Only the first call stores anything: tabroApplyTheme calls this on each theme change, and by
    // the second one the application's palette is already the kit's.
    if (!platformPalette())
        platformPalette() = palette;
}

void tabroSetSystemLooksDark(std::function<bool()> answer) {
    standIn() = std::move(answer);
}

bool tabroSystemLooksDark() {
    if (standIn())
        return standIn()();
#ifdef Q_OS_WIN
    // Qt 6.4's palette stays light on a dark Windows; the setting itself says which.
    const QSettings personalize(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
        QSettings::NativeFormat);
    if (const QVariant light = personalize.value(QStringLiteral("AppsUseLightTheme")); light.isValid())
        return light.toInt() == 0;
#endif
    // A window colour darker than its text means a dark look.
    const QPalette palette = platformPalette().value_or(QGuiApplication::palette());
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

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
            // An absent key, an unknown name or a failed read leaves mode empty, so the choice
            // follows the system.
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
    // Compares _value, not mode(): picking system when nothing was chosen yet counts as a change,
    // though mode() gives system before and after.
    const bool differs = _value != mode;
    _value = mode;
    // Listeners hear of the change before the write is awaited, so a failed write still leaves the
    // choice in force for this run.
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

#include "moc_theme_choice.cpp"
