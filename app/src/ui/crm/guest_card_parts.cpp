#include "ui/crm/guest_card_parts.h"

#include "theme/tabro_style.h"
#include "widgets/kit_control.h"

#include <QLabel>

namespace GuestCard {

QLabel* label(QWidget* parent, const QString& text, double size, int weight, const QColor& color) {
    QLabel* l = tabroMakeLabel(parent, text);
    l->setTextFormat(Qt::PlainText);
    tabroStyleLabel(l, size, weight, color);
    return l;
}

void themed(QWidget* widget, std::function<void(const TabroTheme&)> colour) {
    colour(TabroTheme::of(widget));
    QObject::connect(TabroThemeNotifier::instance(), &TabroThemeNotifier::changed, widget,
                     [widget, colour = std::move(colour)] { colour(TabroTheme::of(widget)); });
}

QLabel* label(QWidget* parent, const QString& text, double size, int weight, Ink ink) {
    QLabel* l = tabroMakeLabel(parent, text);
    l->setTextFormat(Qt::PlainText);
    themed(l, [l, size, weight, ink](const TabroTheme& th) {
        tabroStyleLabel(l, size, weight,
                        ink == Ink::text        ? th.neutrals.text
                        : ink == Ink::muted     ? th.neutrals.muted
                        : ink == Ink::attention ? th.attention.foreground
                                                : th.problem.foreground);
    });
    return l;
}

TabroButton* textButton(const QString& text, const QString& key, TabroButtonInk ink, std::function<void()> press,
                        TabroIcon glyph) {
    return new TabroButton({.label = text,
                            .action = std::move(press),
                            .glyph = std::move(glyph),
                            .kind = TabroButtonKind::text,
                            .key = key,
                            .ink = ink});
}

} // namespace GuestCard
