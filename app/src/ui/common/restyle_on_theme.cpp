/*
 * Runs a colouring function for a widget again each time the theme notifier reports a change. The
 * registration is a child object of the widget, so nobody has to keep or delete it. For labels,
 * the first colour is set at creation and the later ones come through this registration.
 */
#include "ui/common/restyle_on_theme.h"

#include "widgets/kit_control.h"

#include <QLabel>
#include <QWidget>

RestyleOnTheme::RestyleOnTheme(QWidget* part, std::function<void(const TabroTheme&)> restyle)
    : QObject(part), _restyle(std::move(restyle)) {
    // With this object as the connection's context, Qt drops the connection when the part deletes
    // its children, so the lambda does not run on a dead part.
    connect(TabroThemeNotifier::instance(), &TabroThemeNotifier::changed, this,
            [this, part] { _restyle(TabroTheme::of(part)); });
}

void restyleOnTheme(QWidget* part, std::function<void(const TabroTheme&)> restyle) {
    new RestyleOnTheme(part, std::move(restyle));
}

QColor textInk(const TabroTheme& theme) {
    return theme.neutrals.text;
}

QColor mutedInk(const TabroTheme& theme) {
    return theme.neutrals.muted;
}

ThemeInk statusInk(TabroStatus status) {
    return [status](const TabroTheme& theme) { return theme.status(status).foreground; };
}

QLabel* themedLabel(const QString& text, double pixelSize, int weight, ThemeInk ink, const QString& key) {
    // There is no label yet to ask for its theme, so the first colour comes from TabroTheme::of()
    // without a widget.
    QLabel* label = tabroPlainLabel(text, pixelSize, weight, ink(TabroTheme::of()), key);
    return followTheme(label, pixelSize, weight, std::move(ink));
}

QLabel* followTheme(QLabel* label, double pixelSize, int weight, ThemeInk ink) {
    restyleOnTheme(label, [label, pixelSize, weight, ink = std::move(ink)](const TabroTheme& theme) {
        tabroStyleLabel(label, pixelSize, weight, ink(theme));
    });
    return label;
}

#include "moc_restyle_on_theme.cpp"
