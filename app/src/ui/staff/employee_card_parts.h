#pragma once
// Small building blocks the employee card and its sections and dialogs share.

#include "theme/tabro_icon.h"

#include <QString>

#include <functional>
#include <optional>

class QColor;
class QLabel;
class QLayout;
class QVBoxLayout;
class QWidget;
class TabroButton;

namespace employee_card_parts {

QLabel* iconLabel(QWidget* parent, const TabroIcon& icon, const QColor& color, int size = 18);
TabroButton* textButton(QWidget* parent, const QString& key, const QString& label, const TabroIcon& icon,
                        std::function<void()> action);
QWidget* column(QWidget* parent, int spacing, QVBoxLayout** layout = nullptr);
// Shown at once: a layout shows what it is given only on the next turn of the event loop, and
// a part drawn anew would stand hidden for that turn.
void showItems(QLayout* layout);

// A caption over a control and a hint under it.
struct FieldBox {
    QWidget* box;
    QLabel* caption;
    QLabel* hint;
};
FieldBox fieldBox(const QString& caption, QWidget* control,
                  const std::optional<QString>& hint = std::nullopt);

} // namespace employee_card_parts
