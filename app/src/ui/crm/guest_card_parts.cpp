/*
 * Makes the labels and text buttons of the guest card, so that its blocks style them alike.
 */
#include "ui/crm/guest_card_parts.h"

#include "theme/tabro_style.h"
#include "widgets/kit_control.h"

#include <QLabel>

namespace GuestCard {

QLabel* label(QWidget* parent, const QString& text, double size, int weight, const QColor& color) {
    QLabel* l = tabroMakeLabel(parent, text);
    // QLabel otherwise detects rich text by itself, and a name or note holding tags would be shown
    // as markup.
    l->setTextFormat(Qt::PlainText);
    tabroStyleLabel(l, size, weight, color);
    return l;
}

QLabel* label(QWidget* parent, const QString& text, double size, int weight, Ink ink) {
    return inkedLabel(parent, text, size, weight, ink);
}

// The caller names the ink; the key goes to the button unchanged.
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
