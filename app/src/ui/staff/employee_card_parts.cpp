#include "ui/staff/employee_card_parts.h"

#include "theme/tabro_style.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

#include <QLabel>
#include <QVBoxLayout>

namespace employee_card_parts {

QLabel* iconLabel(QWidget* parent, const TabroIcon& icon, const QColor& color, int size) {
    auto* label = new QLabel(parent);
    label->setPixmap(icon.toIcon(color).pixmap(size, size));
    label->setFixedSize(size, size);
    return label;
}

TabroButton* textButton(QWidget* parent, const QString& key, const QString& label, const TabroIcon& icon,
                        std::function<void()> action) {
    return new TabroButton({.label = label,
                            .action = std::move(action),
                            .glyph = icon,
                            .kind = TabroButtonKind::text,
                            .compact = true,
                            .key = key},
                           parent);
}

QWidget* column(QWidget* parent, int spacing, QVBoxLayout** layout) {
    auto* box = new QWidget(parent);
    auto* lines = new QVBoxLayout(box);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(spacing);
    if (layout)
        *layout = lines;
    return box;
}

void showItems(QLayout* layout) {
    for (int i = 0; i < layout->count(); ++i)
        if (QWidget* widget = layout->itemAt(i)->widget())
            widget->show();
}

FieldBox fieldBox(const QString& caption, QWidget* control, const std::optional<QString>& hint) {
    QVBoxLayout* lines = nullptr;
    QWidget* box = column(nullptr, 4, &lines);
    QLabel* top = tabroMakeLabel(box, caption);
    tabroStyleLabel(top, 12, 400, TabroTheme::of().neutrals.muted);
    lines->addWidget(top);
    control->setParent(box);
    lines->addWidget(control);
    QLabel* under = tabroMakeLabel(box, hint.value_or(QString()));
    tabroStyleLabel(under, 12, 400, TabroTheme::of().neutrals.muted);
    under->setVisible(hint.has_value());
    lines->addWidget(under);
    return {box, top, under};
}

} // namespace employee_card_parts
