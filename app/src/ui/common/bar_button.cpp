/*
 * Fills in the fixed look, compact and secondary, around the caller's label, icon, key and action;
 * an empty action is passed on as it is.
 */
#include "ui/common/bar_button.h"

#include "widgets/controls.h"

TabroButton* barButton(const QString& key, const QString& label, const TabroIcon& icon, std::function<void()> action,
                       QWidget* parent) {
    return new TabroButton({.label = label,
                            .action = std::move(action),
                            .glyph = icon,
                            .kind = TabroButtonKind::secondary,
                            .compact = true,
                            .key = key},
                           parent);
}
