#pragma once
// Small building blocks the employee card and its sections and dialogs share.

#include "theme/tabro_icon.h"

#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QLayout;
class QVBoxLayout;
class QWidget;
class TabroButton;
class TabroLabelStyles;

namespace employee_card_parts {

// An icon drawn in the theme's colour of its tone at paint time, so a theme change re-colours it.
enum class IconTone { icon, muted, problem };
QWidget* iconLabel(QWidget* parent, const TabroIcon& icon, IconTone tone, int size = 18);
TabroButton* textButton(QWidget* parent, const QString& key, const QString& label, const TabroIcon& icon,
                        std::function<void()> action);
QWidget* column(QWidget* parent, int spacing, QVBoxLayout** layout = nullptr);
// Shown at once: a layout shows what it is given only on the next turn of the event loop, and
// a part drawn anew would stand hidden for that turn.
void showItems(QLayout* layout);

// A caption over a control and a hint under it (hidden until shown when there is none), both
// styled through the card's label styles; their texts are bound by the caller.
struct FieldBox {
    QWidget* box;
    QLabel* caption;
    QLabel* hint;
};
FieldBox fieldBox(TabroLabelStyles& styles, QWidget* control, bool hint = true);
// The same with its texts, in a dialog's colours of the moment.
FieldBox fieldBox(const QString& caption, QWidget* control, const std::optional<QString>& hint = std::nullopt);

} // namespace employee_card_parts
