/*
 * Ties a widget's colours to the shared theme notifier. The label helpers all come down to
 * followTheme() on a widget, which colours at once and leaves later changes to restyleOnTheme().
 * What is kept is the ink, a function of the theme, and not the colour it gave.
 */
#include "ui/common/theme_inks.h"

#include "widgets/kit_control.h"

#include <QLabel>

void restyleOnTheme(QWidget* part, std::function<void(const TabroTheme&)> colour) {
    // The part is the connection's context object, so the connection ends with it and the captured
    // pointer is not used after its death. The theme is looked up when the signal comes.
    QObject::connect(TabroThemeNotifier::instance(), &TabroThemeNotifier::changed, part,
                     [part, colour = std::move(colour)] { colour(TabroTheme::of(part)); });
}

void followTheme(QWidget* widget, std::function<void(const TabroTheme&)> colour) {
    // The first colouring has to run before the function is moved into the connection.
    colour(TabroTheme::of(widget));
    restyleOnTheme(widget, std::move(colour));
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

ThemeInk inkOf(LabelInk ink) {
    switch (ink) {
    case LabelInk::text:
        return textInk;
    case LabelInk::muted:
        return mutedInk;
    case LabelInk::attention:
        return [](const TabroTheme& th) { return th.attention.foreground; };
    case LabelInk::problem:
        // Leaves the switch for the return below it, which also gives every path through the
        // function a result.
        break;
    }
    return [](const TabroTheme& th) { return th.problem.foreground; };
}

QLabel* followTheme(QLabel* label, double pixelSize, int weight, ThemeInk ink) {
    followTheme(static_cast<QWidget*>(label), [label, pixelSize, weight, ink = std::move(ink)](const TabroTheme& th) {
        tabroStyleLabel(label, pixelSize, weight, ink(th));
    });
    return label;
}

void inkLabel(QLabel* label, double pixelSize, int weight, LabelInk ink) {
    followTheme(label, pixelSize, weight, inkOf(ink));
}

QLabel* themedLabel(const QString& text, double pixelSize, int weight, ThemeInk ink, const QString& key) {
    // Made without a parent, so the caller has to put it in a layout or give it one.
    QLabel* label = tabroMakeLabel(nullptr, text);
    if (!key.isEmpty())
        label->setObjectName(key);
    return followTheme(label, pixelSize, weight, std::move(ink));
}

QLabel* inkedLabel(QWidget* parent, const QString& text, double pixelSize, int weight, LabelInk ink,
                   const QString& key) {
    QLabel* label = tabroMakeLabel(parent, text);
    if (!key.isEmpty())
        label->setObjectName(key);
    inkLabel(label, pixelSize, weight, ink);
    return label;
}
