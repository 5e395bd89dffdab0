/*
 * Builds a compact secondary kit button from the given icon, label, action and key; the caller
 * places it, or the parent owns it when one is passed.
 */
#include "ui/suppliers/bar_button.h"

#include "widgets/controls.h"

TabroButton* barButton(const TabroIcon& icon, const QString& label, std::function<void()> action, const QString& key,
                       QWidget* parent) {
    return new TabroButton({.label = label,
                            .action = std::move(action),
                            .glyph = icon,
                            .kind = TabroButtonKind::secondary,
                            .compact = true,
                            .key = key},
                           parent);
}
