/*
 * Supplies the small widgets the employee card and its dialogs are assembled from: a tinted icon,
 * a text button, a margin-free column and a captioned field. The field is built on the column, and
 * its string version on the one that takes label styles. A widget made without a parent belongs to
 * the caller until it is placed.
 */
#include "ui/staff/employee_card_parts.h"

#include "theme/tabro_style.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace employee_card_parts {

namespace {

class ToneIcon : public QWidget {
public:
    ToneIcon(QWidget* parent, TabroIcon icon, IconTone tone, int size) : QWidget(parent), _icon(icon), _tone(tone) {
        setFixedSize(size, size);
    }

protected:
    // The colour is looked up on each paint instead of being stored, so a repaint is enough to
    // follow a changed theme.
    void paintEvent(QPaintEvent*) override {
        const TabroTheme& t = TabroTheme::of(this);
        const QColor ink = _tone == IconTone::problem ? t.problem.foreground
                           : _tone == IconTone::muted ? t.neutrals.muted
                                                      : t.neutrals.icon;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        _icon.paint(painter, QRectF(rect()), ink);
    }

private:
    TabroIcon _icon;
    IconTone _tone;
};

} // namespace

QWidget* iconLabel(QWidget* parent, const TabroIcon& icon, IconTone tone, int size) {
    return new ToneIcon(parent, icon, tone, size);
}

// The key comes before the label and both are strings, so swapped arguments would still compile.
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

// Covers only widgets placed directly in the layout; spacers and nested layouts are skipped. It
// also reveals widgets hidden on purpose, so hide those afterwards.
void showItems(QLayout* layout) {
    for (int i = 0; i < layout->count(); ++i)
        if (QWidget* widget = layout->itemAt(i)->widget())
            widget->show();
}

FieldBox fieldBox(TabroLabelStyles& styles, QWidget* control, bool hint) {
    QVBoxLayout* lines = nullptr;
    QWidget* box = column(nullptr, 4, &lines);
    QLabel* top = styles.make(box, 12, 400, TabroLabelStyles::Tone::muted);
    lines->addWidget(top);
    // The box takes over the control and deletes it along with itself.
    control->setParent(box);
    lines->addWidget(control);
    QLabel* under = styles.make(box, 12, 400, TabroLabelStyles::Tone::muted);
    // The hint label exists even when hidden, so a caller can fill and show it later.
    under->setVisible(hint);
    lines->addWidget(under);
    return {box, top, under};
}

// No value hides the hint, but an empty string counts as one and leaves a visible blank label, as
// with the scope field of the role dialog before its first redraw.
FieldBox fieldBox(const QString& caption, QWidget* control, const std::optional<QString>& hint) {
    TabroLabelStyles styles;
    const FieldBox box = fieldBox(styles, control, hint.has_value());
    box.caption->setText(caption);
    box.hint->setText(hint.value_or(QString()));
    return box;
}

} // namespace employee_card_parts
