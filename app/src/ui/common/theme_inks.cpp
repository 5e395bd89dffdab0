#include "ui/common/theme_inks.h"

#include "widgets/kit_control.h"

#include <QLabel>

void followTheme(QWidget* widget, std::function<void(const TabroTheme&)> colour) {
    colour(TabroTheme::of(widget));
    QObject::connect(TabroThemeNotifier::instance(), &TabroThemeNotifier::changed, widget,
                     [widget, colour = std::move(colour)] { colour(TabroTheme::of(widget)); });
}

void inkLabel(QLabel* label, double pixelSize, int weight, LabelInk ink) {
    followTheme(label, [label, pixelSize, weight, ink](const TabroTheme& th) {
        tabroStyleLabel(label, pixelSize, weight,
                        ink == LabelInk::text        ? th.neutrals.text
                        : ink == LabelInk::muted     ? th.neutrals.muted
                        : ink == LabelInk::attention ? th.attention.foreground
                                                     : th.problem.foreground);
    });
}

QLabel* inkedLabel(QWidget* parent, const QString& text, double pixelSize, int weight, LabelInk ink,
                   const QString& key) {
    QLabel* label = tabroMakeLabel(parent, text);
    if (!key.isEmpty())
        label->setObjectName(key);
    inkLabel(label, pixelSize, weight, ink);
    return label;
}
